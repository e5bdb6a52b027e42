/* paint_path.cpp: the stroked path of a paint, clipped, with thin curves as lines and each
 * pixel column's run of lines reduced to its extent (see paint_path.h). */
#include "paint_path.h"

#include <math.h>

/* How far beyond the box a piece is still drawn: the pen of width 1 reaches half a pixel
 * across, and butt ends and bevel joins reach no further. */
#define CLIP_MARGIN 2.0
/* A curve whose control points all lie within this reach of the box goes to the graphics as
 * a curve; beyond it the graphics would take long to flatten it, and it is split first. */
#define SAFE_REACH 4096.0
/* Control points within THIN pixels of the chord: the curve goes as lines, each of whose
 * control points lie within FLAT pixels of its chord. */
#define THIN 1.0
#define FLAT 0.1
/* Halvings of one curve at most; a piece that still reaches far goes as its chord. */
#define MAX_DEPTH 48

void path_begin(t_pathpen *pen, t_jgraphics *g, double w, double h)
{
    pen->g = g;
    pen->clip[0] = -CLIP_MARGIN;
    pen->clip[1] = -CLIP_MARGIN;
    pen->clip[2] = w + CLIP_MARGIN;
    pen->clip[3] = h + CLIP_MARGIN;
    pen->x = pen->y = 0;
    pen->at = 0;
    pen->has_last = 0;
    pen->last_x = pen->last_y = 0;
    pen->drawn = 0;
    pen->drawn_x = pen->drawn_y = 0;
    pen->order = 0;
    pen->column = 0;
    pen->folded = 0;
    pen->pieces = 0;
}

enum { OUT_LEFT = 1, OUT_RIGHT = 2, OUT_TOP = 4, OUT_BOTTOM = 8 };

static int outcode(const double *clip, double x, double y)
{
    return (x < clip[0] ? OUT_LEFT : 0) | (x > clip[2] ? OUT_RIGHT : 0) |
           (y < clip[1] ? OUT_TOP : 0) | (y > clip[3] ? OUT_BOTTOM : 0);
}

/* Where the line through a and b meets the level v of one axis (u the other axis): from the
 * end whose u is the smaller, so that a line between a far end and a near one is cut as
 * exactly as the near end allows. Differences are taken by halves: the ends may be near the
 * largest doubles. */
static double cut_at(double v, double au, double av, double bu, double bv)
{
    double slope = (bu / 2 - au / 2) / (bv / 2 - av / 2);
    if (fabs(bu) < fabs(au)) {
        au = bu;
        av = bv;
    }
    return au + 2 * ((v / 2 - av / 2) * slope);
}

/* The part of the segment a..b inside the clip rectangle (cut as Cohen and Sutherland do);
 * 0 when none is. */
static int clip_segment(const double *clip, double *ax, double *ay, double *bx, double *by)
{
    for (int round = 0; round < 8; round++) {
        int ca = outcode(clip, *ax, *ay), cb = outcode(clip, *bx, *by);
        if (!(ca | cb))
            return 1;
        if (ca & cb)
            return 0;
        int c = ca ? ca : cb;
        double *x = ca ? ax : bx, *y = ca ? ay : by;
        double nx, ny;
        if (c & (OUT_TOP | OUT_BOTTOM)) {
            ny = clip[(c & OUT_TOP) ? 1 : 3];
            nx = cut_at(ny, *ax, *ay, *bx, *by);
        } else {
            nx = clip[(c & OUT_LEFT) ? 0 : 2];
            ny = cut_at(nx, *ay, *ax, *by, *bx);
        }
        if (!isfinite(nx) || !isfinite(ny))
            return 0;
        *x = nx;
        *y = ny;
    }
    return 0;
}

/* The graphics' current point becomes (x, y), moving there unless it is there already. */
static void draw_from(t_pathpen *pen, double x, double y)
{
    if (!pen->drawn || pen->drawn_x != x || pen->drawn_y != y)
        jgraphics_move_to(pen->g, x, y);
}

static void draw_segment(t_pathpen *pen, double ax, double ay, double bx, double by)
{
    if (!clip_segment(pen->clip, &ax, &ay, &bx, &by) || (ax == bx && ay == by))
        return;
    draw_from(pen, ax, ay);
    jgraphics_line_to(pen->g, bx, by);
    pen->drawn = 1;
    pen->drawn_x = bx;
    pen->drawn_y = by;
    pen->pieces++;
}

/* A vertex of the path as kept: the segment to it from the one kept before. */
static void keep_vertex(t_pathpen *pen, double x, double y)
{
    if (pen->has_last)
        draw_segment(pen, pen->last_x, pen->last_y, x, y);
    pen->has_last = 1;
    pen->last_x = x;
    pen->last_y = y;
}

/* Keeps the column's first and last vertex, which join it to its neighbours, and its lowest
 * and highest: the line's extent there. */
static void fold_flush(t_pathpen *pen)
{
    if (!pen->folded)
        return;
    pen->folded = 0;
    t_pathvertex v[4] = { pen->first, pen->low, pen->high, pen->latest };
    /* in the order they came, each once */
    for (int i = 1; i < 4; i++)
        for (int j = i; j > 0 && v[j].order < v[j - 1].order; j--) {
            t_pathvertex t = v[j];
            v[j] = v[j - 1];
            v[j - 1] = t;
        }
    for (int i = 0; i < 4; i++)
        if (i == 0 || v[i].order != v[i - 1].order)
            keep_vertex(pen, v[i].x, v[i].y);
}

/* A vertex the path reaches by a straight piece (or begins at): gathered into its pixel
 * column while it lies across the box, kept at once elsewhere. */
static void fold_add(t_pathpen *pen, double x, double y)
{
    t_pathvertex v = { x, y, pen->order++ };
    if (!(pen->clip[0] <= x && x <= pen->clip[2])) {
        fold_flush(pen);
        keep_vertex(pen, x, y);
        return;
    }
    double column = floor(x);
    if (pen->folded && column == pen->column) {
        pen->latest = v;
        if (y < pen->low.y)
            pen->low = v;
        if (y > pen->high.y)
            pen->high = v;
        return;
    }
    fold_flush(pen);
    pen->first = pen->low = pen->high = pen->latest = v;
    pen->column = column;
    pen->folded = 1;
}

/* The path goes on unjoined after a piece left out. */
static void break_path(t_pathpen *pen)
{
    fold_flush(pen);
    pen->has_last = 0;
}

static void piece_line(t_pathpen *pen, double x0, double y0, double x1, double y1)
{
    if (!pen->has_last && !pen->folded)
        fold_add(pen, x0, y0);
    fold_add(pen, x1, y1);
}

void path_move(t_pathpen *pen, double x, double y)
{
    break_path(pen);
    pen->at = 1;
    pen->x = x;
    pen->y = y;
    fold_add(pen, x, y);
}

void path_line(t_pathpen *pen, double x, double y)
{
    if (!pen->at) {
        path_move(pen, x, y);
        return;
    }
    piece_line(pen, pen->x, pen->y, x, y);
    pen->x = x;
    pen->y = y;
}

/* The squared distance from (px, py) to the segment from (ax, ay) to (bx, by). */
static double segment_distance2(double px, double py, double ax, double ay, double bx,
                                double by)
{
    double vx = bx - ax, vy = by - ay, ux = px - ax, uy = py - ay;
    double v2 = vx * vx + vy * vy;
    if (v2 > 0) {
        double t = (ux * vx + uy * vy) / v2;
        if (t >= 1) {
            ux -= vx;
            uy -= vy;
        } else if (t > 0) {
            ux -= t * vx;
            uy -= t * vy;
        }
    }
    return ux * ux + uy * uy;
}

/* c: the curve's four points, x y pairs. */
static void curve_piece(t_pathpen *pen, const double *c, int depth)
{
    const double *clip = pen->clip;
    double lox = c[0], hix = c[0], loy = c[1], hiy = c[1];
    for (int i = 2; i < 8; i += 2) {
        lox = fmin(lox, c[i]);
        hix = fmax(hix, c[i]);
        loy = fmin(loy, c[i + 1]);
        hiy = fmax(hiy, c[i + 1]);
    }
    if (hix < clip[0] || lox > clip[2] || hiy < clip[1] || loy > clip[3]) {
        break_path(pen);
        return;
    }
    int safe = lox >= clip[0] - SAFE_REACH && hix <= clip[2] + SAFE_REACH &&
               loy >= clip[1] - SAFE_REACH && hiy <= clip[3] + SAFE_REACH;
    int split = 0;
    if (depth >= MAX_DEPTH) {
        piece_line(pen, c[0], c[1], c[6], c[7]);
        return;
    }
    if (!safe) {
        split = 1;
    } else {
        double d1 = segment_distance2(c[2], c[3], c[0], c[1], c[6], c[7]);
        double d2 = segment_distance2(c[4], c[5], c[0], c[1], c[6], c[7]);
        double d = fmax(d1, d2);
        if (d <= FLAT * FLAT) {
            piece_line(pen, c[0], c[1], c[6], c[7]);
            return;
        }
        split = d <= THIN * THIN;
    }
    if (split) {
        /* de Casteljau at the middle, by halves: the points may be near the largest doubles */
        double a[8], b[8];
        for (int k = 0; k < 2; k++) {
            double p0 = c[k], p1 = c[2 + k], p2 = c[4 + k], p3 = c[6 + k];
            double m01 = p0 / 2 + p1 / 2, m12 = p1 / 2 + p2 / 2, m23 = p2 / 2 + p3 / 2;
            double m012 = m01 / 2 + m12 / 2, m123 = m12 / 2 + m23 / 2;
            double mid = m012 / 2 + m123 / 2;
            a[k] = p0;
            a[2 + k] = m01;
            a[4 + k] = m012;
            a[6 + k] = mid;
            b[k] = mid;
            b[2 + k] = m123;
            b[4 + k] = m23;
            b[6 + k] = p3;
        }
        curve_piece(pen, a, depth + 1);
        curve_piece(pen, b, depth + 1);
        return;
    }
    fold_flush(pen);
    draw_from(pen, c[0], c[1]);
    jgraphics_curve_to(pen->g, c[2], c[3], c[4], c[5], c[6], c[7]);
    pen->drawn = 1;
    pen->drawn_x = c[6];
    pen->drawn_y = c[7];
    pen->has_last = 1;
    pen->last_x = c[6];
    pen->last_y = c[7];
    pen->pieces++;
}

void path_curve(t_pathpen *pen, double x1, double y1, double x2, double y2, double x3,
                double y3)
{
    if (!pen->at)
        path_move(pen, x1, y1);
    double c[8] = { pen->x, pen->y, x1, y1, x2, y2, x3, y3 };
    curve_piece(pen, c, 0);
    pen->x = x3;
    pen->y = y3;
}

int path_end(t_pathpen *pen)
{
    fold_flush(pen);
    return pen->pieces > 0;
}
