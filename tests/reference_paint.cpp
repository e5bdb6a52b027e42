// reference_paint.cpp: the box painted with the calls it made before its paint was made
// lean: every segment, flat stretch, circle, ring and square a figure of its own, begun,
// filled or stroked, and done before the next, each straight segment a curve whose control
// points lie on its ends. The picture that the box's paint is compared with, and the cost
// that it is measured against. What is not stroking it takes from the box: the plot, the
// drag trace's pieces and the point the legend names come from the box's frame, and the
// legend is the box's own.
#include "reference_paint.h"

#include "data.h"
#include "display.h"
#include "paint_frame.h"
#include "paint_legend.h"

namespace {

static double box_width(const t_funcbox *x) { return 2 * x->plot_x + x->plot_w; }
static double box_height(const t_funcbox *x) { return 2 * x->plot_y + x->plot_h; }

static void set_color(t_jgraphics *g, const t_jrgba *c)
{
    t_jrgba copy = *c;
    jgraphics_set_source_jrgba(g, &copy);
}

static void stroke_line(t_jgraphics *g, double x0, double y0, double x1, double y1)
{
    jgraphics_set_line_width(g, 1);
    jgraphics_move_to(g, x0, y0);
    jgraphics_line_to(g, x1, y1);
    jgraphics_stroke(g);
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

/* One curve from (ax, ay) to (bx, by), a figure of its own. */
static void figure_curve(t_jgraphics *g, double ax, double ay, double c1x, double c1y, double c2x,
                         double c2y, double bx, double by)
{
    jgraphics_set_line_width(g, 1);
    jgraphics_move_to(g, ax, ay);
    jgraphics_curve_to(g, c1x, c1y, c2x, c2y, bx, by);
    jgraphics_stroke(g);
}

static void figure_segment(t_funcbox *x, t_jgraphics *g, const t_point *a, const t_point *b)
{
    double c1x = a->px, c1y = a->py, c2x = b->px, c2y = b->py;
    if (a->flags & POINT_B1)
        value_to_pixel(x, a->b1[0], a->b1[1], &c1x, &c1y);
    if (b->flags & POINT_B0)
        value_to_pixel(x, b->b0[0], b->b0[1], &c2x, &c2y);
    figure_curve(g, a->px, a->py, c1x, c1y, c2x, c2y, b->px, b->py);
}

/* The flat stretch from the plot's left edge to a first point, drawn only when the point lies
 * right of that edge. */
static void paint_left_flat(t_funcbox *x, t_jgraphics *g, const t_point *p)
{
    if (x->plot_x < p->px)
        stroke_line(g, x->plot_x, p->py, p->px, p->py);
}

static void paint_right_flat(t_funcbox *x, t_jgraphics *g, const t_point *p)
{
    if (x->plot_x + x->plot_w > p->px)
        stroke_line(g, p->px, p->py, x->plot_x + x->plot_w, p->py);
}

/* Each piece of the frame's drag trace a figure of its own; a piece without control points
 * (a flat stretch, a straight segment) a curve whose control points lie on its ends. */
static void paint_drag_trace(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    set_color(g, &x->dragcolor);
    for (long i = 0; i < f->trace_pieces; i++) {
        const t_pixelpoint *a = &f->trace[2 * i], *b = &f->trace[2 * i + 1];
        bool b1 = a->flags & POINT_B1, b0 = b->flags & POINT_B0;
        figure_curve(g, a->px, a->py, b1 ? a->b1x : a->px, b1 ? a->b1y : a->py,
                     b0 ? b->b0x : b->px, b0 ? b->b0y : b->py, b->px, b->py);
    }
}

static void paint_line(t_funcbox *x, t_jgraphics *g, long line)
{
    const t_jrgba *color = line == x->line ? &x->linecolor : &x->bglinecolor;
    for (t_point *p = funcdata_head(x->data, line); p; p = p->next) {
        set_color(g, color);
        jgraphics_set_line_width(g, 1);
        if (p->prev)
            figure_segment(x, g, p->prev, p);
        else
            paint_left_flat(x, g, p);
        if (!p->next)
            paint_right_flat(x, g, p);
    }
}

static void paint_lines(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    paint_drag_trace(x, g, f);
    if (x->hideotherlines) {
        paint_line(x, g, x->line);
        return;
    }
    for (long i = 0; i < x->data->nlines; i++)
        paint_line(x, g, i);
}

static void paint_points(t_funcbox *x, t_jgraphics *g)
{
    double left = x->plot_x, right = x->plot_x + x->plot_w;
    double top = x->plot_y, bottom = x->plot_y + x->plot_h;
    const t_point *lit = x->selected_point ? x->selected_point : x->hover_point;
    const double half = MARK_SIZE / 2;

    for (t_point *p = funcdata_head(x->data, x->line); p; p = p->next) {
        if (p->prev)
            jgraphics_move_to(g, p->prev->px, p->prev->py);
        else
            jgraphics_move_to(g, 0, 0);
        if (!(left <= p->px && p->px <= right && top <= p->py && p->py <= bottom))
            continue;
        set_color(g, p == lit ? &x->pointhovercolor : &x->pointcolor);
        jgraphics_oval(g, p->px - half, p->py - half, MARK_SIZE, MARK_SIZE);
        /* A point on or beyond a bound of the function's range is drawn hollow. */
        if (x->setrange[0] < p->y && p->y < x->setrange[1]) {
            jgraphics_fill(g);
        } else {
            jgraphics_set_line_width(g, 1);
            jgraphics_stroke(g);
        }
        if (p->flags & POINT_FIX) {
            set_color(g, &x->pointfixcolor);
            jgraphics_oval(g, p->px - half, p->py - half, MARK_SIZE, MARK_SIZE);
            jgraphics_set_line_width(g, 1);
            jgraphics_stroke(g);
        }
    }
}

static void paint_control_point(t_funcbox *x, t_jgraphics *g, const t_point *p,
                                const double *c)
{
    double qx, qy;
    value_to_pixel(x, c[0], c[1], &qx, &qy);
    set_color(g, &x->assistlinecolor);
    stroke_line(g, p->px, p->py, qx, qy);
    jgraphics_rectangle(g, qx - MARK_SIZE / 2, qy - MARK_SIZE / 2, MARK_SIZE, MARK_SIZE);
    jgraphics_fill(g);
}

static void paint_control_points(t_funcbox *x, t_jgraphics *g)
{
    const t_point *p = x->selected_point;
    if (!p || (p->flags & POINT_FIX))
        return;
    if (p->flags & POINT_B0)
        paint_control_point(x, g, p, p->b0);
    if (p->flags & POINT_B1)
        paint_control_point(x, g, p, p->b1);
}

static void paint_read_line(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    set_color(g, &x->readlinecolor);
    stroke_line(g, f->read_px, x->plot_y, f->read_px, x->plot_y + x->plot_h);
}

}  // namespace

void reference_paint(void *box, t_object *patcherview)
{
    t_funcbox *x = (t_funcbox *)box;
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(patcherview);
    if (!g)
        return;
    const t_paintframe *f = paint_frame_fill(x, patcherview);
    paint_background(x, g);
    if (!f || !f->has_lines)
        return;
    paint_lines(x, g, f);
    paint_points(x, g);
    paint_control_points(x, g);
    if (f->has_read)
        paint_read_line(x, g, f);
    if (x->mouse_inside && x->legend)
        paint_legend(x, g, f);
}
