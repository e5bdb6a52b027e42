/* paint.cpp: the box's paint. paint_frame_fill reads what shows; everything here draws from
 * that frame, in the order that later steps draw over earlier ones: background, drag trace,
 * lines, points, control points, read line, legend.
 *
 * The graphics draw each call as it comes, so paint asks for little, and what it asks is
 * bounded by the box's pixels rather than the function's points: a line of one colour is one
 * stroked path and one filled area (straight segments as lines, curves as curves, clipped to
 * the box, a pixel column of many segments as its extent, filled where the line crosses it
 * many times: paint_path.h); the markers of one look are one path, at most one marker in
 * each marker-sized cell of the plot. */
#include "paint.h"

#include "display.h"
#include "edit.h"
#include "grid.h"
#include "paint_legend.h"
#include "shared_fields.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Side of a cell of the markers' occupancy grid: at most one circle of a look in a cell.
 * Cells of a whole marker leave gaps where the circles of steep strokes side by side made
 * one band (a dense waveform loses 6% of its pixels to them); at three pixels the band
 * stays, and the circles a frame draws stay bounded by the plot's area. */
#define CELL_SIDE 3.0
/* Neighbouring points closer than this, on both axes, are a chain: their circles merge into
 * a band that a stroke of the marker's width along them draws to within a fifth of a pixel
 * (a circle's edge dips that little between centres so close). */
#define MARK_CHAIN 2.0

static double box_width(const t_funcbox *x) { return 2 * x->plot_x + x->plot_w; }
static double box_height(const t_funcbox *x) { return 2 * x->plot_y + x->plot_h; }

static void set_color(t_jgraphics *g, const t_jrgba *c)
{
    t_jrgba copy = *c;
    jgraphics_set_source_jrgba(g, &copy);
}

static void paint_background(t_funcbox *x, t_jgraphics *g)
{
    double w = box_width(x), h = box_height(x);
    set_color(g, &x->bgcolor);
    jgraphics_rectangle(g, 0, 0, w, h);
    jgraphics_fill(g);
    set_color(g, &x->bordercolor);
    jgraphics_set_line_width(g, 1);
    jgraphics_rectangle(g, 0, 0, w, h);
    jgraphics_stroke(g);
}

/* Adds the segment from a to b to the path: a curve shaped by a's b1 and b's b0 when either
 * is in use, a straight piece otherwise. */
static void paint_segment(t_pathpen *pen, const t_pixelpoint *a, const t_pixelpoint *b)
{
    if (!(a->flags & POINT_B1) && !(b->flags & POINT_B0)) {
        path_line(pen, b->px, b->py);
        return;
    }
    double c1x = a->px, c1y = a->py, c2x = b->px, c2y = b->py;
    if (a->flags & POINT_B1) {
        c1x = a->b1x;
        c1y = a->b1y;
    }
    if (b->flags & POINT_B0) {
        c2x = b->b0x;
        c2y = b->b0y;
    }
    path_curve(pen, c1x, c1y, c2x, c2y, b->px, b->py);
}

/* Draws a stroked path in colour c: width 1, its segments joined bevelled (each segment
 * stroked alone ends square at the joint, and a bevel fills the least beyond that). */
static void stroke_style(t_jgraphics *g, const t_jrgba *c)
{
    set_color(g, c);
    jgraphics_set_line_width(g, 1);
    jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_BEVEL);
}

/* Begins recording the drawing of a path into d, of the given width, clipped to the box. */
static void drawn_begin(t_funcbox *x, t_jgraphics *g, t_pathpen *pen, t_drawnpath *d,
                        double width, t_pathstore *area)
{
    pathops_begin(&d->stroke, g);
    pathops_begin(&d->area, g);
    path_begin(pen, &d->stroke, box_width(x), box_height(x), width, area);
}

static int drawn_whole(const t_drawnpath *d)
{
    return !d->stroke.direct && !d->area.direct;
}

/* Segments of a line's pen stroked at a time. The rasteriser's work on one path grows
 * faster than its size once many of its edges share a row, as a steep line's do (a dense
 * waveform's line took 1.7 times as long in one stroke); a piece ends where the next begins,
 * and of the bevel joining them at width 1 at most a sliver of a pixel goes. */
#define STROKE_PIECE 16

static void show_stroke(t_jgraphics *g, const t_drawnpath *d)
{
    if (pathops_replay(&d->stroke, g))
        jgraphics_stroke(g);
}

/* The stroke of a path of the line's pen, in pieces. */
static void show_line_stroke(t_jgraphics *g, const t_drawnpath *d)
{
    pathops_stroke_pieces(&d->stroke, g, STROKE_PIECE);
}

static void show_area(t_jgraphics *g, const t_drawnpath *d)
{
    if (pathops_replay(&d->area, g))
        jgraphics_fill(g);
}

/* The working line's filled columns, each column's filled span (empty: top above bottom),
 * for the markers that would show nothing the area does not; none kept when its memory
 * cannot be had. */
static void cover_keep(t_funcbox *x, t_paintframe *f, const t_pathstore *area)
{
    long columns = (long)box_width(x) + 1;
    f->cover_columns = 0;
    if (columns <= 0)
        return;
    if (columns > f->cover_capacity) {
        double *grown = (double *)realloc(f->cover, sizeof(double) * 2 * (size_t)columns);
        if (!grown)
            return;
        f->cover = grown;
        f->cover_capacity = columns;
    }
    for (long c = 0; c < columns; c++) {
        f->cover[2 * c] = 1;
        f->cover[2 * c + 1] = 0;
    }
    for (long i = 0; i < area->count; i++) {
        const t_pathcolumn *col = &area->columns[i];
        if (col->column >= 0 && col->column < (double)columns) {
            long c = (long)col->column;
            f->cover[2 * c] = col->top;
            f->cover[2 * c + 1] = col->bottom;
        }
    }
    f->cover_columns = columns;
}

/* Strokes the path recorded by pen into d, then records and fills the columns it left to
 * the area in the same colour (kept first as the working line's cover when cover is given);
 * the rectangles drawn after it keep their square corners. */
static void stroke_end(t_jgraphics *g, t_pathpen *pen, t_drawnpath *d, t_funcbox *cover_box,
                       t_paintframe *cover)
{
    path_end(pen);
    show_line_stroke(g, d);
    if (cover)
        cover_keep(cover_box, cover, pen->store);
    path_area(pen, &d->area);
    show_area(g, d);
    jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_MITER);
}

/* A figure of this frame only, stroked in colour c. */
static void figure_begin(t_funcbox *x, t_jgraphics *g, t_paintframe *f, t_pathpen *pen,
                         const t_jrgba *c)
{
    stroke_style(g, c);
    drawn_begin(x, g, pen, &f->scratch, 1, NULL);
}

static void figure_end(t_funcbox *x, t_jgraphics *g, t_paintframe *f, t_pathpen *pen)
{
    stroke_end(g, pen, &f->scratch, x, NULL);
}

static void paint_trace(t_funcbox *x, t_jgraphics *g, t_paintframe *f)
{
    if (!f->trace_pieces)
        return;
    t_pathpen pen;
    figure_begin(x, g, f, &pen, &x->dragcolor);
    for (long i = 0; i < f->trace_pieces; i++) {
        const t_pixelpoint *a = &f->trace[2 * i], *b = &f->trace[2 * i + 1];
        path_move(&pen, a->px, a->py);
        paint_segment(&pen, a, b);
    }
    figure_end(x, g, f, &pen);
}

/* A line is drawn flat at the height of its first point from the plot's left edge, and flat
 * at the height of its last point to the right edge; drawn as recorded when the frame is
 * reused. Returns whether its drawing was recorded whole. */
static int paint_line(t_funcbox *x, t_jgraphics *g, t_paintframe *f, t_pixelline *line,
                      const t_jrgba *color, int working)
{
    if (line->count == 0)
        return 1;
    stroke_style(g, color);
    if (f->reuse) {
        show_line_stroke(g, &line->path);
        show_area(g, &line->path);
        jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_MITER);
        return 1;
    }
    const t_pixelpoint *p = line->points;
    const t_pixelpoint *last = &p[line->count - 1];
    t_pathpen pen;
    drawn_begin(x, g, &pen, &line->path, 1, &f->area);
    if (x->plot_x < p[0].px) {
        path_move(&pen, x->plot_x, p[0].py);
        path_line(&pen, p[0].px, p[0].py);
    } else {
        path_move(&pen, p[0].px, p[0].py);
    }
    for (long i = 1; i < line->count; i++)
        paint_segment(&pen, &p[i - 1], &p[i]);
    if (x->plot_x + x->plot_w > last->px)
        path_line(&pen, x->plot_x + x->plot_w, last->py);
    stroke_end(g, &pen, &line->path, x, working ? f : NULL);
    return drawn_whole(&line->path);
}

/* Every line from index 0 up: a line with a higher index is drawn over the working line.
 * Returns whether every line's drawing was recorded whole. */
static int paint_lines(t_funcbox *x, t_jgraphics *g, t_paintframe *f)
{
    paint_trace(x, g, f);
    if (!f->reuse)
        f->cover_columns = 0;
    int whole = f->lines_read;
    for (long i = 0; f->lines_read && i < f->nlines; i++)
        if (f->lines[i].drawn)
            whole &= paint_line(x, g, f, &f->lines[i],
                                i == f->working ? &x->linecolor : &x->bglinecolor,
                                i == f->working);
    return whole;
}

/* A marker that always shows, on top of the others: its own figures. */
static void paint_marker(t_funcbox *x, t_jgraphics *g, const t_pixelpoint *p)
{
    const double half = MARK_SIZE / 2;
    set_color(g, (p->flags & PIXEL_LIT) ? &x->pointhovercolor : &x->pointcolor);
    jgraphics_oval(g, p->px - half, p->py - half, MARK_SIZE, MARK_SIZE);
    if (p->flags & PIXEL_HOLLOW) {
        jgraphics_set_line_width(g, 1);
        jgraphics_stroke(g);
    } else {
        jgraphics_fill(g);
    }
    if (p->flags & POINT_FIX) {
        set_color(g, &x->pointfixcolor);
        jgraphics_oval(g, p->px - half, p->py - half, MARK_SIZE, MARK_SIZE);
        jgraphics_set_line_width(g, 1);
        jgraphics_stroke(g);
    }
}

/* The occupancy grid of the markers: cells of CELL_SIDE over the plot rectangle, cleared;
 * none when its memory cannot be had (then every marker is drawn). */
typedef struct _markgrid {
    uint8_t *cells;
    long columns, rows;
    double left, top;
} t_markgrid;

static int markgrid_make(t_funcbox *x, t_paintframe *f, t_markgrid *grid)
{
    double w = x->plot_w > 0 ? x->plot_w : 0, h = x->plot_h > 0 ? x->plot_h : 0;
    grid->columns = (long)(w / CELL_SIDE) + 1;
    grid->rows = (long)(h / CELL_SIDE) + 1;
    grid->left = x->plot_x;
    grid->top = x->plot_y;
    grid->cells = NULL;
    long need = grid->columns * grid->rows;
    if (need > f->cell_capacity) {
        uint8_t *grown = (uint8_t *)realloc(f->cells, (size_t)need);
        if (!grown)
            return 0;
        f->cells = grown;
        f->cell_capacity = need;
    }
    memset(f->cells, 0, (size_t)need);
    grid->cells = f->cells;
    return 1;
}

/* Takes p's cell for a marker of its look (filled or hollow: one of each may share a cell);
 * 0 when a marker of that look holds it already. */
static int markgrid_take(t_markgrid *grid, const t_pixelpoint *p)
{
    if (!grid->cells)
        return 1;
    long cx = (long)((p->px - grid->left) * (1 / CELL_SIDE));
    long cy = (long)((p->py - grid->top) * (1 / CELL_SIDE));
    if (cx >= grid->columns)
        cx = grid->columns - 1;
    if (cy >= grid->rows)
        cy = grid->rows - 1;
    uint8_t bit = (p->flags & PIXEL_HOLLOW) ? 2 : 1;
    uint8_t *cell = &grid->cells[cy * grid->columns + cx];
    if (*cell & bit)
        return 0;
    *cell |= bit;
    return 1;
}

static int in_plot(const t_funcbox *x, const t_pixelpoint *p)
{
    return x->plot_x <= p->px && p->px <= x->plot_x + x->plot_w && x->plot_y <= p->py &&
           p->py <= x->plot_y + x->plot_h;
}

/* Whether the working line's filled area covers the whole of p's circle: then the circle
 * would show nothing the line does not. */
static int covered(const t_paintframe *f, const t_pixelpoint *p)
{
    const double half = MARK_SIZE / 2;
    double from = floor(p->px - half), to = floor(p->px + half);
    if (!(from >= 0 && to < (double)f->cover_columns))
        return 0;
    for (long c = (long)from; c <= (long)to; c++)
        if (!(f->cover[2 * c] <= p->py - half && f->cover[2 * c + 1] >= p->py + half))
            return 0;
    return 1;
}

/* A plain marker: not fixed, which always shows on its own. The highlighted point is drawn
 * over the plain ones as it changes, which leaves their drawings as they are. */
static int plain_marker(const t_pixelpoint *p, uint32_t hollow)
{
    return !(p->flags & POINT_FIX) && (p->flags & PIXEL_HOLLOW) == hollow;
}

/* Marks each point whose filled marker makes one band with the next point's (PIXEL_CHAINED),
 * and each point in the plot (PIXEL_SHOWN), once a frame: the passes over the markers read
 * the marks. Returns which looks beyond the plain filled one there are (PIXEL_HOLLOW, and
 * POINT_FIX for the fixed points), so that passes for none are left out. */
static uint32_t chain_marks(const t_funcbox *x, t_pixelline *line)
{
    t_pixelpoint *p = line->points;
    uint32_t looks = 0;
    for (long i = 0; i < line->count; i++) {
        uint32_t flags = p[i].flags & ~(uint32_t)(PIXEL_CHAINED | PIXEL_SHOWN);
        if (in_plot(x, &p[i])) {
            flags |= PIXEL_SHOWN;
            looks |= flags & (PIXEL_HOLLOW | POINT_FIX);
        }
        p[i].flags = flags;
        if (i > 0) {
            t_pixelpoint *a = &p[i - 1];
            if ((a->flags & flags & PIXEL_SHOWN) && plain_marker(a, 0) && plain_marker(&p[i], 0) &&
                fabs(a->px - p[i].px) <= MARK_CHAIN && fabs(a->py - p[i].py) <= MARK_CHAIN)
                a->flags |= PIXEL_CHAINED;
        }
    }
    return looks;
}

/* Whether the filled markers of the points at i and i + 1 make one band. */
static inline int chained(const t_pixelline *line, long i)
{
    return i >= 0 && i < line->count && (line->points[i].flags & PIXEL_CHAINED);
}

static void chain_style(t_funcbox *x, t_jgraphics *g)
{
    set_color(g, &x->pointcolor);
    jgraphics_set_line_width(g, MARK_SIZE);
    jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_ROUND);
}

static void chain_style_end(t_jgraphics *g)
{
    jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_MITER);
    jgraphics_set_line_width(g, 1);
}

/* The filled markers of points in chains, as one stroke of the marker's width through each
 * chain (its columns crossed to and fro filled), round at its joins; the circles at the
 * chains' ends make their round ends. Recorded into the frame's chain drawing. */
static void paint_marker_chains(t_funcbox *x, t_jgraphics *g, t_paintframe *f,
                                const t_pixelline *line)
{
    t_pathpen pen;
    int begun = 0;
    pathops_begin(&f->chain.stroke, g);
    pathops_begin(&f->chain.area, g);
    for (long i = 0; i + 1 < line->count; i++) {
        if (!chained(line, i))
            continue;
        if (!begun) {
            chain_style(x, g);
            path_begin(&pen, &f->chain.stroke, box_width(x), box_height(x), MARK_SIZE, &f->area);
            begun = 1;
        }
        const t_pixelpoint *a = &line->points[i], *b = &line->points[i + 1];
        if (!chained(line, i - 1))
            path_move(&pen, a->px, a->py);
        path_line(&pen, b->px, b->py);
    }
    if (!begun)
        return;
    path_end(&pen);
    show_stroke(g, &f->chain);
    path_area(&pen, &f->chain.area);
    show_area(g, &f->chain);
    chain_style_end(g);
}

/* Circles handed to the graphics per fill: the rasteriser's work on one path grows faster
 * than its size once many circles share its rows (a frame of 8,000 circles in one path took
 * half as long again as in paths of a few dozen), and the markers come in the order of their
 * points, so a few dozen lie close together. */
#define MARKS_BATCH 32

static void marks_draw(t_jgraphics *g, uint32_t hollow)
{
    if (hollow) {
        jgraphics_set_line_width(g, 1);
        jgraphics_stroke(g);
    } else {
        jgraphics_fill(g);
    }
}

/* Fills or strokes (rings) the circles recorded in marks, a batch at a time; those handed to
 * the graphics as they came, when the record could not grow, all at once. */
static void marks_finish(t_jgraphics *g, const t_pathops *marks, uint32_t hollow)
{
    if (marks->direct) {
        pathops_replay(marks, g);
        marks_draw(g, hollow);
        return;
    }
    for (long from = 0; from < marks->count; from += MARKS_BATCH) {
        pathops_replay_range(marks, g, from, from + MARKS_BATCH);
        marks_draw(g, hollow);
    }
}

/* The circles of one look, filled or stroked, in one path: those whose cells they took. A
 * filled one inside a chain (chained to both its neighbours) is the chain's stroke's.
 * Recorded into marks. */
static void paint_plain_markers(t_funcbox *x, t_jgraphics *g, const t_paintframe *f,
                                const t_pixelline *line, const t_markgrid *grid_in,
                                uint32_t hollow, t_pathops *marks)
{
    t_markgrid grid = *grid_in;
    const double half = MARK_SIZE / 2;
    long drawn = 0;
    pathops_begin(marks, g);
    for (long i = 0; i < line->count; i++) {
        const t_pixelpoint *p = &line->points[i];
        if (!plain_marker(p, hollow) || !(p->flags & PIXEL_SHOWN))
            continue;
        if (!hollow && chained(line, i - 1) && chained(line, i))
            continue;
        if (covered(f, p))
            continue;
        if (!markgrid_take(&grid, p))
            continue;
        if (drawn++ == 0)
            set_color(g, &x->pointcolor);
        double v[4] = { p->px - half, p->py - half, MARK_SIZE, MARK_SIZE };
        pathops_add(marks, PATHOP_OVAL, v);
    }
    if (drawn)
        marks_finish(g, marks, hollow);
}

/* Draws the fixed points shown, which always show on their own, and keeps their indices;
 * returns 0 when the indices could not all be kept. */
static int paint_fixed(t_funcbox *x, t_jgraphics *g, t_paintframe *f, const t_pixelline *line)
{
    int whole = 1;
    f->fixed_count = 0;
    for (long i = 0; i < line->count; i++) {
        const t_pixelpoint *p = &line->points[i];
        if (!(p->flags & POINT_FIX) || !(p->flags & PIXEL_SHOWN))
            continue;
        paint_marker(x, g, p);
        if (f->fixed_count == f->fixed_capacity) {
            long want = f->fixed_capacity ? 2 * f->fixed_capacity : 64;
            int32_t *grown = (int32_t *)realloc(f->fixed, sizeof(int32_t) * (size_t)want);
            if (!grown) {
                whole = 0;
                continue;
            }
            f->fixed = grown;
            f->fixed_capacity = want;
        }
        f->fixed[f->fixed_count++] = (int32_t)i;
    }
    return whole;
}

/* The drawings of the markers kept from the frame they were made in. */
static void show_markers(t_funcbox *x, t_jgraphics *g, const t_paintframe *f,
                         const t_pixelline *line)
{
    if (f->chain.stroke.count || f->chain.area.count) {
        chain_style(x, g);
        show_stroke(g, &f->chain);
        show_area(g, &f->chain);
        chain_style_end(g);
    }
    if (f->filled_marks.count) {
        set_color(g, &x->pointcolor);
        marks_finish(g, &f->filled_marks, 0);
    }
    if (f->hollow_marks.count) {
        set_color(g, &x->pointcolor);
        marks_finish(g, &f->hollow_marks, PIXEL_HOLLOW);
    }
    for (long i = 0; i < f->fixed_count; i++)
        if (f->fixed[i] < line->count)
            paint_marker(x, g, &line->points[f->fixed[i]]);
}

/* The working line's points inside the plot rectangle (edges included): where they lie
 * closer together than a marker, the band their circles make; elsewhere at most one circle
 * of a look in a cell, since more would only darken the pixels that one covers; then the
 * fixed points, which always show; and over them the highlighted point. A reused frame draws
 * the markers as they were recorded. Returns whether they were recorded whole. */
static int paint_points(t_funcbox *x, t_jgraphics *g, t_paintframe *f)
{
    if (!f->lines_read || f->working < 0 || f->working >= f->nlines)
        return 1;
    t_pixelline *line = &f->lines[f->working];
    int whole = 1;
    if (f->reuse) {
        show_markers(x, g, f, line);
    } else {
        uint32_t looks = chain_marks(x, line);
        t_markgrid grid;
        markgrid_make(x, f, &grid);
        paint_marker_chains(x, g, f, line);
        paint_plain_markers(x, g, f, line, &grid, 0, &f->filled_marks);
        pathops_begin(&f->hollow_marks, g);
        if (looks & PIXEL_HOLLOW)
            paint_plain_markers(x, g, f, line, &grid, PIXEL_HOLLOW, &f->hollow_marks);
        f->fixed_count = 0;
        if (looks & POINT_FIX)
            whole = paint_fixed(x, g, f, line);
        whole &= drawn_whole(&f->chain) && !f->filled_marks.direct && !f->hollow_marks.direct;
    }
    if (f->has_lit && in_plot(x, &f->lit))
        paint_marker(x, g, &f->lit);
    return whole;
}

static void paint_control_point(t_funcbox *x, t_jgraphics *g, t_paintframe *f,
                                const t_pixelpoint *p, double qx, double qy)
{
    t_pathpen pen;
    figure_begin(x, g, f, &pen, &x->assistlinecolor);
    path_move(&pen, p->px, p->py);
    path_line(&pen, qx, qy);
    figure_end(x, g, f, &pen);
    const double half = MARK_SIZE / 2;
    if (qx + half < pen.clip[0] || qx - half > pen.clip[2] || qy + half < pen.clip[1] ||
        qy - half > pen.clip[3])
        return;
    jgraphics_rectangle(g, qx - half, qy - half, MARK_SIZE, MARK_SIZE);
    jgraphics_fill(g);
}

static void paint_control_points(t_funcbox *x, t_jgraphics *g, t_paintframe *f)
{
    if (!f->has_selected)
        return;
    const t_pixelpoint *p = &f->selected;
    if (p->flags & POINT_B0)
        paint_control_point(x, g, f, p, p->b0x, p->b0y);
    if (p->flags & POINT_B1)
        paint_control_point(x, g, f, p, p->b1x, p->b1y);
}

static void paint_read_line(t_funcbox *x, t_jgraphics *g, t_paintframe *f)
{
    t_pathpen pen;
    figure_begin(x, g, f, &pen, &x->readlinecolor);
    path_move(&pen, f->read_px, x->plot_y);
    path_line(&pen, f->read_px, x->plot_y + x->plot_h);
    figure_end(x, g, f, &pen);
}

/* The colours and the grid a paint draws with. */
static void looks_of(const t_funcbox *x, t_jrgba *c, double *grid)
{
    const t_jrgba *all[12] = { &x->bgcolor, &x->bordercolor, &x->linecolor, &x->bglinecolor,
                               &x->pointcolor, &x->pointfixcolor, &x->pointhovercolor,
                               &x->dragcolor, &x->assistlinecolor, &x->readlinecolor,
                               &x->textcolor, &x->gridcolor };
    for (int i = 0; i < 12; i++)
        c[i] = *all[i];
    grid[0] = x->grid[0];
    grid[1] = x->grid[1];
}

static inline double dmin(double a, double b) { return a < b ? a : b; }
static inline double dmax(double a, double b) { return a > b ? a : b; }

/* Room around a mark for its pen and its antialiased edge. */
#define OVERLAY_MARGIN (MARK_SIZE / 2 + 2.5)
/* The height of the legend's band at the top and at the bottom of the box. */
#define LEGEND_BAND 20.0

static void overlay_set(double *r, double x0, double y0, double x1, double y1, double margin)
{
    r[0] = x0 - margin;
    r[1] = y0 - margin;
    r[2] = x1 - x0 + 2 * margin;
    r[3] = y1 - y0 + 2 * margin;
}

/* The rectangles of the marks a paint of x as it is draws over the kept drawings (each a
 * PAINT_OVERLAYS kind at most once); their count. */
static int overlays_of(const t_funcbox *x, double (*r)[4])
{
    int n = 0;
    const t_point *lit = x->selected_point ? x->selected_point : x->hover_point;
    if (lit)
        overlay_set(r[n++], lit->px, lit->py, lit->px, lit->py, OVERLAY_MARGIN);
    const t_point *sel = x->selected_point;
    if (sel && !(sel->flags & POINT_FIX) && (sel->flags & (POINT_B0 | POINT_B1))) {
        double lo[2] = { sel->px, sel->py }, hi[2] = { sel->px, sel->py };
        for (int k = 0; k < 2; k++) {
            if (!(sel->flags & (k ? POINT_B1 : POINT_B0)))
                continue;
            const double *c = k ? sel->b1 : sel->b0;
            double qx, qy;
            value_to_pixel(x, c[0], c[1], &qx, &qy);
            lo[0] = dmin(lo[0], qx);
            lo[1] = dmin(lo[1], qy);
            hi[0] = dmax(hi[0], qx);
            hi[1] = dmax(hi[1], qy);
        }
        overlay_set(r[n++], lo[0], lo[1], hi[0], hi[1], OVERLAY_MARGIN);
    }
    int has_input = FIELD_LOAD(x->has_input);
    double last_input_x = double_load(&x->last_input_x);
    double w = box_width(x), h = box_height(x);
    if (FIELD_LOAD(x->readline) && has_input) {
        double rx, ry;
        value_to_pixel(x, last_input_x, 0, &rx, &ry);
        overlay_set(r[n++], rx, 0, rx, h, 2);
    }
    /* the legend: the value named and the line count along the top, the edit mode along
     * the bottom */
    if (x->mouse_inside && x->legend) {
        int named = x->hover_point || x->selected_point || (x->readout && x->readout_shown);
        if (named || (x->data && x->data->nlines >= 2))
            overlay_set(r[n++], 0, 0, w, LEGEND_BAND, 0);
        if (x->editmode == 1 || x->editmode == 2)
            overlay_set(r[n++], 0, h - LEGEND_BAND, w, h, 0);
    }
    return n;
}

/* Under the paint's locks: it reads the points the box names, as a paint does. */
static int changes_of(t_funcbox *x, double *rects, int max)
{
    const t_paintframe *f = x->paint_frame;
    if (!f || !f->painted || f->painted_trace || x->dragged || !paint_frame_holds(x))
        return -1;
    t_jrgba looks[12];
    double grid[2];
    looks_of(x, looks, grid);
    if (memcmp(looks, f->looks, sizeof(looks)) || memcmp(grid, f->looks_grid, sizeof(grid)))
        return -1;
    double now[PAINT_OVERLAYS][4];
    int n = overlays_of(x, now);
    if (n + f->overlay_count > max)
        return -1;
    memcpy(rects, f->overlays, sizeof(double) * 4 * (size_t)f->overlay_count);
    memcpy(rects + 4 * f->overlay_count, now, sizeof(double) * 4 * (size_t)n);
    return n + f->overlay_count;
}

int paint_changes(void *box, double *rects, int max)
{
    t_funcbox *x = (t_funcbox *)box;
    t_edit e;
    paint_begin(x, &e, "paint");
    int n = changes_of(x, rects, max);
    paint_end(x, &e);
    return n;
}

/* Keeps what the paint of frame f drew with, for paint_changes. */
static void painted_keep(const t_funcbox *x, t_paintframe *f)
{
    looks_of(x, f->looks, f->looks_grid);
    f->painted_trace = f->trace_pieces > 0;
    f->overlay_count = overlays_of(x, f->overlays);
    f->painted = 1;
}

void funcbox_paint(t_funcbox *x, t_object *patcherview)
{
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(patcherview);
    if (!g)
        return;
    t_paintframe *f = paint_frame_fill(x, patcherview);
    paint_background(x, g);
    paint_grid(x, g);
    if (f)
        f->painted = 0;
    if (!f || !f->has_lines)
        return;
    int whole = paint_lines(x, g, f);
    whole &= paint_points(x, g, f);
    f->kept = (int8_t)whole;
    paint_control_points(x, g, f);
    if (f->has_read)
        paint_read_line(x, g, f);
    if (x->mouse_inside && x->legend)
        paint_legend(x, g, f);
    painted_keep(x, f);
}
