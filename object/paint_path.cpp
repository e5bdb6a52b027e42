/* paint_path.cpp: the stroked path of a paint, clipped, with thin curves as lines, each
 * pixel column's run of lines reduced to its extent, and the columns crossed many times
 * filled (see paint_path.h). */
#include "paint_path.h"

#include <math.h>
#include <stdlib.h>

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
/* A column is filled when the line has at least DENSE_VERTICES vertices in it, spans at least
 * DENSE_HEIGHT pixels there and travels its height DENSE_TRAVEL times at least (down and up
 * again): then its strokes lie side by side across the column and overlap into one area. A
 * column that the line crosses once, however steeply and in however many segments, or that a
 * line nearly level crosses, is stroked: there a filled extent would be a block a column wide
 * where the stroke is a band a pen wide. */
#define DENSE_VERTICES 4
#define DENSE_HEIGHT 2.0
#define DENSE_TRAVEL 2.0

/* Inline: these run for every vertex and every curve of a frame. */
static inline double dmin(double a, double b) { return a < b ? a : b; }
static inline double dmax(double a, double b) { return a > b ? a : b; }
/* The pixel column of x, for x within the clip rectangle (far inside a long's range). */
static inline double column_of(double x)
{
    double t = (double)(long long)x;
    return t > x ? t - 1 : t;
}

void pathops_begin(t_pathops *ops, t_jgraphics *g)
{
    ops->count = 0;
    ops->g = g;
    ops->direct = 0;
}

static void op_draw(t_jgraphics *g, int32_t kind, const double *v)
{
    switch (kind) {
    case PATHOP_MOVE:
        jgraphics_move_to(g, v[0], v[1]);
        break;
    case PATHOP_LINE:
        jgraphics_line_to(g, v[0], v[1]);
        break;
    case PATHOP_CURVE:
        jgraphics_curve_to(g, v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    default:
        jgraphics_oval(g, v[0], v[1], v[2], v[3]);
        break;
    }
}

void pathops_add(t_pathops *ops, int32_t kind, const double *v)
{
    if (!ops->direct && ops->count == ops->capacity) {
        long want = ops->capacity ? 2 * ops->capacity : 256;
        t_pathop *grown = (t_pathop *)realloc(ops->ops, sizeof(t_pathop) * (size_t)want);
        if (grown) {
            ops->ops = grown;
            ops->capacity = want;
        } else {
            pathops_replay(ops, ops->g);
            ops->count = 0;
            ops->direct = 1;
        }
    }
    if (ops->direct) {
        op_draw(ops->g, kind, v);
        return;
    }
    t_pathop *op = &ops->ops[ops->count++];
    op->kind = kind;
    int n = kind == PATHOP_CURVE ? 6 : kind == PATHOP_OVAL ? 4 : 2;
    for (int i = 0; i < n; i++)
        op->v[i] = v[i];
}

void pathops_replay_range(const t_pathops *ops, t_jgraphics *g, long from, long to)
{
    for (long i = from < 0 ? 0 : from; i < to && i < ops->count; i++)
        op_draw(g, ops->ops[i].kind, ops->ops[i].v);
}

int pathops_replay(const t_pathops *ops, t_jgraphics *g)
{
    pathops_replay_range(ops, g, 0, ops->count);
    return ops->count > 0 || ops->direct;
}

int pathops_stroke_pieces(const t_pathops *ops, t_jgraphics *g, long per)
{
    if (ops->direct || per <= 0) {
        int any = pathops_replay(ops, g);
        if (any)
            jgraphics_stroke(g);
        return any;
    }
    long segments = 0;
    for (long i = 0; i < ops->count; i++) {
        const t_pathop *op = &ops->ops[i];
        op_draw(g, op->kind, op->v);
        if (op->kind == PATHOP_MOVE || op->kind == PATHOP_OVAL || ++segments < per ||
            i + 1 == ops->count)
            continue;
        const double *end = op->kind == PATHOP_CURVE ? &op->v[4] : op->v;
        jgraphics_stroke(g);
        jgraphics_move_to(g, end[0], end[1]);
        segments = 0;
    }
    if (ops->count)
        jgraphics_stroke(g);
    return ops->count > 0;
}

void pathops_free(t_pathops *ops)
{
    free(ops->ops);
    ops->ops = NULL;
    ops->count = ops->capacity = 0;
}

static inline void emit_move(t_pathops *out, double x, double y)
{
    double v[2] = { x, y };
    pathops_add(out, PATHOP_MOVE, v);
}

static inline void emit_line(t_pathops *out, double x, double y)
{
    double v[2] = { x, y };
    pathops_add(out, PATHOP_LINE, v);
}

void path_begin(t_pathpen *pen, t_pathops *out, double w, double h, double width,
                t_pathstore *store)
{
    double margin = CLIP_MARGIN + (width > 1 ? (width - 1) / 2 : 0);
    pen->out = out;
    pen->half = width / 2;
    pen->clip[0] = -margin;
    pen->clip[1] = -margin;
    pen->clip[2] = w + margin;
    pen->clip[3] = h + margin;
    pen->x = pen->y = 0;
    pen->at = 0;
    pen->has_last = 0;
    pen->last_x = pen->last_y = 0;
    pen->drawn = 0;
    pen->drawn_x = pen->drawn_y = 0;
    pen->order = 0;
    pen->column = 0;
    pen->folded = 0;
    pen->gathered = 0;
    pen->reach_lo = pen->reach_hi = 0;
    pen->travel = 0;
    pen->filled_last = 0;
    pen->filled_column = 0;
    pen->store = store;
    if (store)
        store->count = 0;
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
        emit_move(pen->out, x, y);
}

static void draw_segment(t_pathpen *pen, double ax, double ay, double bx, double by)
{
    if (!clip_segment(pen->clip, &ax, &ay, &bx, &by) || (ax == bx && ay == by))
        return;
    draw_from(pen, ax, ay);
    emit_line(pen->out, bx, by);
    pen->drawn = 1;
    pen->drawn_x = bx;
    pen->drawn_y = by;
    pen->pieces++;
}

/* A vertex of the path as kept: the segment to it from the one kept before. */
static void keep_vertex(t_pathpen *pen, double x, double y)
{
    pen->filled_last = 0;
    if (pen->has_last)
        draw_segment(pen, pen->last_x, pen->last_y, x, y);
    pen->has_last = 1;
    pen->last_x = x;
    pen->last_y = y;
}

/* The column's extent, cut to the clip rectangle, as a filled column; 0 when it cannot be
 * kept (the column is then stroked). */
static int store_column(t_pathpen *pen)
{
    t_pathstore *s = pen->store;
    if (s->count == s->capacity) {
        long want = s->capacity ? 2 * s->capacity : 256;
        t_pathcolumn *grown = (t_pathcolumn *)realloc(s->columns, sizeof(t_pathcolumn) * (size_t)want);
        if (!grown)
            return 0;
        s->columns = grown;
        s->capacity = want;
    }
    double top = dmax(pen->reach_lo - pen->half, pen->clip[1]);
    double bottom = dmin(pen->reach_hi + pen->half, pen->clip[3]);
    if (top < bottom) {
        t_pathcolumn *c = &s->columns[s->count++];
        c->column = pen->column;
        c->top = top;
        c->bottom = bottom;
    }
    return 1;
}

/* A column crossed many times is filled: the stroke goes to its first vertex, unless the
 * column before was filled and is its neighbour (their extents meet where the line crosses
 * from one to the other), and goes on from its last. */
static int fold_fill(t_pathpen *pen)
{
    double height = pen->reach_hi - pen->reach_lo;
    if (!pen->store || pen->gathered < DENSE_VERTICES || height < DENSE_HEIGHT ||
        pen->travel < DENSE_TRAVEL * height)
        return 0;
    int joined = pen->filled_last && fabs(pen->column - pen->filled_column) == 1;
    if (!joined)
        keep_vertex(pen, pen->first.x, pen->first.y);
    if (!store_column(pen))
        return 0;
    pen->has_last = 1;
    pen->last_x = pen->latest.x;
    pen->last_y = pen->latest.y;
    pen->filled_last = 1;
    pen->filled_column = pen->column;
    return 1;
}

/* Keeps the column's first and last vertex, which join it to its neighbours, and its lowest
 * and highest: the line's extent there. */
static void fold_flush(t_pathpen *pen)
{
    if (!pen->folded)
        return;
    pen->folded = 0;
    if (fold_fill(pen))
        return;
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
static inline void fold_add(t_pathpen *pen, double x, double y)
{
    t_pathvertex v = { x, y, pen->order++ };
    if (!(pen->clip[0] <= x && x <= pen->clip[2])) {
        fold_flush(pen);
        keep_vertex(pen, x, y);
        return;
    }
    double column = column_of(x);
    if (pen->folded && column == pen->column) {
        pen->travel += fabs(y - pen->latest.y);
        pen->latest = v;
        pen->gathered++;
        if (y < pen->low.y)
            pen->low = v;
        if (y > pen->high.y)
            pen->high = v;
        pen->reach_lo = dmin(pen->reach_lo, y);
        pen->reach_hi = dmax(pen->reach_hi, y);
        return;
    }
    /* Into the neighbouring column: the height where the line crosses between them belongs
     * to the extent of both. */
    double lo = y, hi = y, travel = 0;
    if (pen->folded && fabs(column - pen->column) == 1) {
        double edge = dmax(column, pen->column);
        double cross = pen->latest.y + (y - pen->latest.y) * ((edge - pen->latest.x) / (x - pen->latest.x));
        if (isfinite(cross)) {
            pen->reach_lo = dmin(pen->reach_lo, cross);
            pen->reach_hi = dmax(pen->reach_hi, cross);
            lo = dmin(lo, cross);
            hi = dmax(hi, cross);
            pen->travel += fabs(cross - pen->latest.y);
            travel = fabs(y - cross);
        }
    }
    fold_flush(pen);
    pen->first = pen->low = pen->high = pen->latest = v;
    pen->column = column;
    pen->gathered = 1;
    pen->reach_lo = lo;
    pen->reach_hi = hi;
    pen->travel = travel;
    pen->folded = 1;
}

/* The path goes on unjoined after a piece left out. */
static void break_path(t_pathpen *pen)
{
    fold_flush(pen);
    pen->has_last = 0;
    pen->filled_last = 0;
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

/* The squared distance from (px, py) to the line through (ax, ay) and (bx, by), or to the
 * point a when the two are one. */
static double line_distance2(double px, double py, double ax, double ay, double bx, double by)
{
    double vx = bx - ax, vy = by - ay, ux = px - ax, uy = py - ay;
    double v2 = vx * vx + vy * vy;
    if (!(v2 > 0))
        return ux * ux + uy * uy;
    double cross = ux * vy - uy * vx;
    return cross * cross / v2;
}

/* One coordinate of the cubic c (x at k 0, y at k 1) at t. */
static double cubic_at(const double *c, int k, double t)
{
    double u = 1 - t;
    return u * u * u * c[k] + 3 * u * u * t * c[2 + k] + 3 * u * t * t * c[4 + k] +
           t * t * t * c[6 + k];
}

/* A curve within one pixel column: the lines through its highest and lowest points, in the
 * order of the curve, to its end. Its hull, and so the curve, lies in the column, so these
 * are within a pixel of it and the column's fold takes them as its extent. */
static void curve_in_column(t_pathpen *pen, const double *c)
{
    /* the roots in (0, 1) of the derivative of y, over 3: a t^2 + b t + k */
    double a = -c[1] + 3 * c[3] - 3 * c[5] + c[7], b = 2 * (c[1] - 2 * c[3] + c[5]),
           k = c[3] - c[1];
    double t[2];
    int n = 0;
    if (fabs(a) < 1e-12 * (fabs(b) + fabs(k)) || a == 0) {
        if (b != 0)
            t[n++] = -k / b;
    } else {
        double disc = b * b - 4 * a * k;
        if (disc >= 0) {
            double r = sqrt(disc);
            double q = b < 0 ? -(b - r) / 2 : -(b + r) / 2;
            t[n++] = q / a;
            if (q != 0)
                t[n++] = k / q;
        }
    }
    if (n == 2 && t[1] < t[0]) {
        double s = t[0];
        t[0] = t[1];
        t[1] = s;
    }
    double from_x = c[0], from_y = c[1];
    for (int i = 0; i < n; i++) {
        if (!(t[i] > 0 && t[i] < 1))
            continue;
        double x = cubic_at(c, 0, t[i]), y = cubic_at(c, 1, t[i]);
        piece_line(pen, from_x, from_y, x, y);
        from_x = x;
        from_y = y;
    }
    piece_line(pen, from_x, from_y, c[6], c[7]);
}

/* c: the curve's four points, x y pairs. */
static void curve_piece(t_pathpen *pen, const double *c, int depth)
{
    const double *clip = pen->clip;
    double lox = c[0], hix = c[0], loy = c[1], hiy = c[1];
    for (int i = 2; i < 8; i += 2) {
        lox = dmin(lox, c[i]);
        hix = dmax(hix, c[i]);
        loy = dmin(loy, c[i + 1]);
        hiy = dmax(hiy, c[i + 1]);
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
    if (safe && lox >= clip[0] && hix <= clip[2] && column_of(lox) == column_of(hix)) {
        curve_in_column(pen, c);
        return;
    }
    if (!safe) {
        split = 1;
    } else {
        double d = dmax(segment_distance2(c[2], c[3], c[0], c[1], c[6], c[7]),
                        segment_distance2(c[4], c[5], c[0], c[1], c[6], c[7]));
        if (d <= FLAT * FLAT) {
            piece_line(pen, c[0], c[1], c[6], c[7]);
            return;
        }
        /* Near the chord's line counts, not only near the chord: control points on the line
         * beyond an end make a curve that runs out past the end and back, which the graphics
         * stroke as a faint sliver. */
        split = dmax(line_distance2(c[2], c[3], c[0], c[1], c[6], c[7]),
                     line_distance2(c[4], c[5], c[0], c[1], c[6], c[7])) <= THIN * THIN;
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
    pathops_add(pen->out, PATHOP_CURVE, c + 2);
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

/* One polygon of the run of neighbouring columns from..to (indices into the store, in path
 * order), walked from left to right whichever way the path went, so that every polygon turns
 * the same way and overlapping ones fill as their union. Each column's extent is widened by
 * half the pen sideways too, as a stroke through it reaches: over each pixel wide stretch,
 * from the middle of one column to the middle of the next for a pen of width 1, the area
 * spans what any column reaching it spans. */
static void area_run(t_pathops *g, const t_pathcolumn *cols, long from, long to, double half)
{
    long n = (to > from ? to - from : from - to) + 1;
    long lo = from, dir = to >= from ? 1 : -1;
    if (cols[to].column < cols[from].column) {
        lo = to;
        dir = -dir;
    }
    long reach = (long)(2 * half + 0.5);  /* the columns before one that reach it */
    long stretches = n + reach;
    double x0 = cols[lo].column - half;
    /* along the top from left to right, then back along the bottom */
    for (long j = 0; j < stretches; j++) {
        long k0 = j - reach > 0 ? j - reach : 0, k1 = j < n - 1 ? j : n - 1;
        double top = cols[lo + k0 * dir].top;
        for (long k = k0 + 1; k <= k1; k++)
            top = dmin(top, cols[lo + k * dir].top);
        if (j == 0)
            emit_move(g, x0, top);
        else
            emit_line(g, x0 + (double)j, top);
        emit_line(g, x0 + (double)j + 1, top);
    }
    for (long j = stretches - 1; j >= 0; j--) {
        long k0 = j - reach > 0 ? j - reach : 0, k1 = j < n - 1 ? j : n - 1;
        double bottom = cols[lo + k0 * dir].bottom;
        for (long k = k0 + 1; k <= k1; k++)
            bottom = dmax(bottom, cols[lo + k * dir].bottom);
        emit_line(g, x0 + (double)j + 1, bottom);
        emit_line(g, x0 + (double)j, bottom);
    }
}

int path_area(t_pathpen *pen, t_pathops *area)
{
    t_pathstore *s = pen->store;
    if (!s || s->count == 0)
        return 0;
    const t_pathcolumn *cols = s->columns;
    long from = 0;
    double step = 0;
    for (long i = 1; i <= s->count; i++) {
        double d = i < s->count ? cols[i].column - cols[i - 1].column : 0;
        int goes_on = i < s->count && fabs(d) == 1 && (i - 1 == from || d == step);
        if (goes_on) {
            step = d;
            continue;
        }
        area_run(area, cols, from, i - 1, pen->half);
        from = i;
        step = 0;
    }
    s->count = 0;
    return 1;
}

void path_store_free(t_pathstore *store)
{
    free(store->columns);
    store->columns = NULL;
    store->count = store->capacity = 0;
}
