/* paint.cpp: the box's paint. paint_frame_fill reads what shows; everything here draws from
 * that frame, in the order that later steps draw over earlier ones: background, drag trace,
 * lines, points, control points, read line, legend.
 *
 * The graphics draw each call as it comes, so paint asks for little: a line of one colour is
 * one path and one stroke (straight segments as lines, curves as curves, clipped to the box,
 * a pixel column of many segments as its extent: paint_path.h), and a point's marker is not
 * drawn again where the one before it, of the same look, already covers it. */
#include "paint.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

/* Side of the square drawn for a control point and diameter of a point's circle, pixels. */
#define MARK_SIZE 5.0
/* A point's marker whose centre lies within this distance, on both axes, of a marker drawn
 * just before it in the same look lands on pixels that one covers: it is not drawn again.
 * The last MARKS_KEPT markers drawn since the look last changed are looked at, so that a line
 * that goes to and fro (its points alternately at two heights) is thinned as well. */
#define MARK_COVERED 1.0
#define MARKS_KEPT 4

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

void paint_segment(t_pathpen *pen, const t_pixelpoint *a, const t_pixelpoint *b)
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

/* Begins a stroked path in colour c: width 1, its segments joined bevelled (each segment
 * stroked alone ends square at the joint, and a bevel fills the least beyond that). */
static void stroke_begin(t_funcbox *x, t_jgraphics *g, t_pathpen *pen, const t_jrgba *c)
{
    set_color(g, c);
    jgraphics_set_line_width(g, 1);
    jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_BEVEL);
    path_begin(pen, g, box_width(x), box_height(x));
}

/* Strokes the path; the rectangles drawn after it keep their square corners. */
static void stroke_end(t_jgraphics *g, t_pathpen *pen)
{
    if (path_end(pen))
        jgraphics_stroke(g);
    jgraphics_set_line_join(g, JGRAPHICS_LINE_JOIN_MITER);
}

static void paint_trace(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    if (!f->trace_pieces)
        return;
    t_pathpen pen;
    stroke_begin(x, g, &pen, &x->dragcolor);
    for (long i = 0; i < f->trace_pieces; i++) {
        const t_pixelpoint *a = &f->trace[2 * i], *b = &f->trace[2 * i + 1];
        path_move(&pen, a->px, a->py);
        paint_segment(&pen, a, b);
    }
    stroke_end(g, &pen);
}

/* A line is drawn flat at the height of its first point from the plot's left edge, and flat
 * at the height of its last point to the right edge. */
static void paint_line(t_funcbox *x, t_jgraphics *g, const t_pixelline *line,
                       const t_jrgba *color)
{
    if (line->count == 0)
        return;
    const t_pixelpoint *p = line->points;
    const t_pixelpoint *last = &p[line->count - 1];
    t_pathpen pen;
    stroke_begin(x, g, &pen, color);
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
    stroke_end(g, &pen);
}

/* Every line from index 0 up: a line with a higher index is drawn over the working line. */
static void paint_lines(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    paint_trace(x, g, f);
    for (long i = 0; f->lines_read && i < f->nlines; i++)
        if (f->lines[i].drawn)
            paint_line(x, g, &f->lines[i], i == f->working ? &x->linecolor : &x->bglinecolor);
}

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

/* The markers drawn last, all of one look. */
typedef struct _marks {
    uint32_t look;
    int count;                  /* 0..MARKS_KEPT */
    int next;                   /* the slot the next one takes */
    double x[MARKS_KEPT], y[MARKS_KEPT];
} t_marks;

/* Whether p's marker lands where one of the markers just drawn, of its look, lies. */
static int marks_cover(const t_marks *m, uint32_t look, const t_pixelpoint *p)
{
    if (m->count == 0 || look != m->look)
        return 0;
    for (int i = 0; i < m->count; i++)
        if (fabs(m->x[i] - p->px) < MARK_COVERED && fabs(m->y[i] - p->py) < MARK_COVERED)
            return 1;
    return 0;
}

static void marks_add(t_marks *m, uint32_t look, const t_pixelpoint *p)
{
    if (look != m->look)
        m->count = m->next = 0;
    m->look = look;
    m->x[m->next] = p->px;
    m->y[m->next] = p->py;
    m->next = (m->next + 1) % MARKS_KEPT;
    if (m->count < MARKS_KEPT)
        m->count++;
}

/* The working line's points inside the plot rectangle (edges included). */
static void paint_points(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    if (!f->lines_read || f->working < 0 || f->working >= f->nlines)
        return;
    const t_pixelline *line = &f->lines[f->working];
    double left = x->plot_x, right = x->plot_x + x->plot_w;
    double top = x->plot_y, bottom = x->plot_y + x->plot_h;
    t_marks marks;
    marks.look = 0;
    marks.count = marks.next = 0;
    for (long i = 0; i < line->count; i++) {
        const t_pixelpoint *p = &line->points[i];
        if (!(left <= p->px && p->px <= right && top <= p->py && p->py <= bottom))
            continue;
        uint32_t look = p->flags & (POINT_FIX | PIXEL_LIT | PIXEL_HOLLOW);
        if (marks_cover(&marks, look, p))
            continue;
        paint_marker(x, g, p);
        marks_add(&marks, look, p);
    }
}

static void paint_control_point(t_funcbox *x, t_jgraphics *g, const t_pixelpoint *p, double qx,
                                double qy)
{
    t_pathpen pen;
    stroke_begin(x, g, &pen, &x->assistlinecolor);
    path_move(&pen, p->px, p->py);
    path_line(&pen, qx, qy);
    stroke_end(g, &pen);
    const double half = MARK_SIZE / 2;
    if (qx + half < pen.clip[0] || qx - half > pen.clip[2] || qy + half < pen.clip[1] ||
        qy - half > pen.clip[3])
        return;
    jgraphics_rectangle(g, qx - half, qy - half, MARK_SIZE, MARK_SIZE);
    jgraphics_fill(g);
}

static void paint_control_points(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    if (!f->has_selected)
        return;
    const t_pixelpoint *p = &f->selected;
    if (p->flags & POINT_B0)
        paint_control_point(x, g, p, p->b0x, p->b0y);
    if (p->flags & POINT_B1)
        paint_control_point(x, g, p, p->b1x, p->b1y);
}

static void paint_read_line(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    t_pathpen pen;
    stroke_begin(x, g, &pen, &x->readlinecolor);
    path_move(&pen, f->read_px, x->plot_y);
    path_line(&pen, f->read_px, x->plot_y + x->plot_h);
    stroke_end(g, &pen);
}

/* The legend's texts take their corners of the box unless one would hide the point it names,
 * which is the point under the mouse when there is one: then it takes the other corner of the
 * same edge, when that one is clear. The host measures no text for the box, so a text is taken
 * as wide as LEGEND_CHAR_W a character (wider than the font's widest digit) and a line high,
 * and the point with its mark around it. */
#define LEGEND_CHAR_W 6.5
#define LEGEND_LINE_H 14.0

static int legend_hides(const t_funcbox *x, const t_paintframe *f, const char *text, int left,
                        int top)
{
    const double w = (double)strlen(text) * LEGEND_CHAR_W, pad = MARK_SIZE / 2 + 1;
    const double box_w = 2 * x->plot_x + x->plot_w, box_h = 2 * x->plot_y + x->plot_h;
    const double x0 = left ? 4 : box_w - 4 - w, y0 = top ? 2 : box_h - 2 - LEGEND_LINE_H;
    return f->has_shown && f->shown_px + pad > x0 && f->shown_px - pad < x0 + w &&
           f->shown_py + pad > y0 && f->shown_py - pad < y0 + LEGEND_LINE_H;
}

/* 1 when the text, laid in its corner (left or right, at the edge `top` says), moves to the
 * other corner of that edge. */
static int legend_moves(const t_funcbox *x, const t_paintframe *f, const char *text, int left,
                        int top)
{
    return legend_hides(x, f, text, left, top) && !legend_hides(x, f, text, !left, top);
}

static void draw_text(t_funcbox *x, t_jgraphics *g, t_jtextlayout *layout, t_jfont *font,
                      const char *text, long justification, double right_inset)
{
    /* justification: the host's justification bits, or-ed; right_inset: pixels taken off the
     * right of the rectangle, kept for another text */
    jtextlayout_set(layout, text, font, 4, 2, 2 * (x->plot_x - 4) + x->plot_w - right_inset,
                    2 * (x->plot_y - 2) + x->plot_h,
                    (t_jgraphics_text_justification)justification,
                    (t_jgraphics_textlayout_flags)0);
    t_jrgba color = x->textcolor;
    jtextlayout_settextcolor(layout, &color);
    jtextlayout_draw(layout, g);
}

/* The font and the layout live for this one paint: made here, released before returning.
 * When the host cannot make either, the legend is left out. */
static void paint_legend(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    t_jfont *font =
        jfont_create("Arial", JGRAPHICS_FONT_SLANT_NORMAL, JGRAPHICS_FONT_WEIGHT_NORMAL, 10.5);
    t_jtextlayout *layout = jtextlayout_create();
    if (!font || !layout) {
        if (layout)
            jtextlayout_destroy(layout);
        if (font)
            jfont_destroy(font);
        return;
    }
    const long left = JGRAPHICS_TEXT_JUSTIFICATION_LEFT, right = JGRAPHICS_TEXT_JUSTIFICATION_RIGHT;
    char text[128];
    /* The coordinates and the line count share the top edge: when the coordinates move to
     * the right, the count stands on their left, off the point as they are. */
    double count_inset = 0;
    if (f->has_shown) {
        snprintf(text, sizeof(text), "X: %.4f  Y: %.4f", f->shown_x, f->shown_y);
        int moved = legend_moves(x, f, text, 1, 1);
        if (moved)
            count_inset = (double)strlen(text) * LEGEND_CHAR_W + LEGEND_CHAR_W;
        draw_text(x, g, layout, font, text, (moved ? right : left) | JGRAPHICS_TEXT_JUSTIFICATION_TOP, 0);
    }
    /* The function's own count: a box that joined a shared function keeps its nlines
     * attribute, which need not be how many lines there are to choose from. */
    if (f->nlines >= 2) {
        snprintf(text, sizeof(text), "%ld/%ld", (long)f->working, (long)f->nlines - 1);
        draw_text(x, g, layout, font, text, right | JGRAPHICS_TEXT_JUSTIFICATION_TOP, count_inset);
    }
    const char *mode = x->editmode == 1 ? "Vertical Symmetry Mode"
                       : x->editmode == 2 ? "Diagonal Symmetry Mode"
                                          : NULL;
    if (mode)
        draw_text(x, g, layout, font, mode,
                  (legend_moves(x, f, mode, 0, 0) ? left : right) |
                      JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM,
                  0);

    jtextlayout_destroy(layout);
    jfont_destroy(font);
}

void funcbox_paint(t_funcbox *x, t_object *patcherview)
{
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(patcherview);
    if (!g)
        return;
    const t_paintframe *f = paint_frame_fill(x, patcherview);
    paint_background(x, g);
    if (!f || !f->has_lines)
        return;
    paint_lines(x, g, f);
    paint_points(x, g, f);
    paint_control_points(x, g, f);
    if (f->has_read)
        paint_read_line(x, g, f);
    if (x->mouse_inside && x->legend)
        paint_legend(x, g, f);
}
