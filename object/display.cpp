/* display.cpp: the mapping between values and pixels, and paint.
 *
 * Points cache their pixel position (px, py); paint and the hit tests read the cache, so the
 * whole of it is rebuilt only when the box size or the view window changes. Control points
 * are not cached: they are mapped every time they are drawn or tested.
 *
 * A degenerate view (a zero span, or a plot rectangle of no width or height, as a box of 12
 * pixels or less gives) has no inverse. There every value maps to the plot's edge of the low
 * value (left, bottom) and every pixel to the window's low value, so that nothing divides by
 * zero and the results stay finite; the values of the points are never written here.
 */
#include "display.h"

#include "data.h"
#include "registry.h"

#include <math.h>
#include <stdio.h>

/* Box margin on each of the four sides of the plot rectangle, pixels. */
#define PLOT_MARGIN 6.0
/* Side of the square drawn for a point and for a control point, pixels. */
#define MARK_SIZE 5.0

/* -------------------------------------------------------------------------------------------
 * View geometry
 * ----------------------------------------------------------------------------------------- */

void update_plot_rect(t_funcbox *x, t_rect rect)
{
    /* Exact comparison on purpose: the host passes the same doubles while the size holds, and
     * only a real change of size may cost a refresh of every point. */
    if (rect.width == 2 * x->plot_x + x->plot_w && rect.height == 2 * x->plot_y + x->plot_h)
        return;
    x->plot_x = PLOT_MARGIN;
    x->plot_y = PLOT_MARGIN;
    x->plot_w = rect.width - 2 * PLOT_MARGIN;
    x->plot_h = rect.height - 2 * PLOT_MARGIN;
    refresh_pixels(x);
}

/* Without a rectangle from the host the last geometry stands: a made-up size would refresh
 * every point to a plot of no size. */
void plot_follow_box(t_funcbox *x, t_object *patcherview)
{
    t_rect rect = { 0, 0, 0, 0 };
    if (jbox_get_rect_for_view((t_object *)x, patcherview, &rect) == MAX_ERR_NONE)
        update_plot_rect(x, rect);
}

void update_view(t_funcbox *x)
{
    double d0 = x->domain[0], d1 = x->domain[1];
    double r0 = x->range[0], r1 = x->range[1];
    x->view_xlo = d0 + (d1 - d0) * x->zoom_x[0];
    x->view_xspan = (d0 + (d1 - d0) * x->zoom_x[1]) - x->view_xlo;
    x->view_ylo = r0 + (r1 - r0) * x->zoom_y[0];
    x->view_yspan = (r0 + (r1 - r0) * x->zoom_y[1]) - x->view_ylo;
}

/* The fraction of the window at which a value lies along one axis, 0 at the low value. A zero
 * span has no such fraction: everything is taken to lie at the low value. */
static double view_fraction(double v, double lo, double span)
{
    return span == 0 ? 0 : (v - lo) / span;
}

void value_to_pixel(const t_funcbox *x, double vx, double vy, double *px, double *py)
{
    double fx = view_fraction(vx, x->view_xlo, x->view_xspan);
    double fy = view_fraction(vy, x->view_ylo, x->view_yspan);
    double w = x->plot_w > 0 ? x->plot_w : 0;
    double h = x->plot_h > 0 ? x->plot_h : 0;
    *px = fx * w + x->plot_x;
    /* Y grows upwards in values and downwards in pixels. */
    *py = (1 - fy) * h + x->plot_y;
    /* A span tiny beside the distance from its low value overflows: keep to the low edge. */
    if (!isfinite(*px))
        *px = x->plot_x;
    if (!isfinite(*py))
        *py = x->plot_y + h;
}

void pixel_to_value(const t_funcbox *x, double px, double py, double *vx, double *vy)
{
    if (x->plot_w > 0)
        *vx = (px - x->plot_x) / x->plot_w * x->view_xspan + x->view_xlo;
    else
        *vx = x->view_xlo;
    if (x->plot_h > 0)
        *vy = (1 - (py - x->plot_y) / x->plot_h) * x->view_yspan + x->view_ylo;
    else
        *vy = x->view_ylo;
    if (!isfinite(*vx))
        *vx = x->view_xlo;
    if (!isfinite(*vy))
        *vy = x->view_ylo;
}

/* The box's plot rectangle and view window, in the order of pixel_view. */
static void view_of(const t_funcbox *x, double *view)
{
    view[0] = x->plot_x;
    view[1] = x->plot_y;
    view[2] = x->plot_w;
    view[3] = x->plot_h;
    view[4] = x->view_xspan;
    view[5] = x->view_yspan;
    view[6] = x->view_xlo;
    view[7] = x->view_ylo;
}

/* Whether every cached position of x's function is known to hold x's geometry. */
static int pixels_hold_view_of(const t_funcbox *x)
{
    const t_funcdata *data = x->data;
    if (!data->pixel_view_known)
        return 0;
    double view[8];
    view_of(x, view);
    for (int i = 0; i < 8; i++)
        if (view[i] != data->pixel_view[i])
            return 0;
    return 1;
}

void refresh_pixels(t_funcbox *x)
{
    t_funcdata *data = x->data;
    if (!data || !data->heads)
        return;
    for (long i = 0; i < data->nlines; i++)
        for (t_point *p = data->heads[i]; p; p = p->next)
            value_to_pixel(x, p->x, p->y, &p->px, &p->py);
    view_of(x, data->pixel_view);
    data->pixel_view_known = 1;
}

void pixels_touched(t_funcbox *x)
{
    if (x->data && !pixels_hold_view_of(x))
        x->data->pixel_view_known = 0;
}

void point_pixels(t_funcbox *x, t_point *p)
{
    value_to_pixel(x, p->x, p->y, &p->px, &p->py);
    pixels_touched(x);
}

/* Boxes of one name may differ in size or view while their points hold one pixel cache: the
 * box about to read it takes it over first. A box of its own keeps the cache as it is, so
 * that it behaves as it always did (an undo's positions stand until the next refresh). */
void pixels_follow(t_funcbox *x)
{
    if (!x->data || !x->data->heads || !funcbox_shares(x))
        return;
    if (!pixels_hold_view_of(x))
        refresh_pixels(x);
}

/* -------------------------------------------------------------------------------------------
 * Paint
 * - Every figure is a path of its own, begun, filled or stroked, and done before the next.
 * - Every stroke sets width 1 first.
 * - Later steps draw over earlier ones: background, drag trace, lines, points, control
 *   points, read line, legend.
 * ----------------------------------------------------------------------------------------- */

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

void paint_segment(t_funcbox *x, t_jgraphics *g, const t_point *a, const t_point *b)
{
    double c1x = a->px, c1y = a->py, c2x = b->px, c2y = b->py;
    if (a->flags & POINT_B1)
        value_to_pixel(x, a->b1[0], a->b1[1], &c1x, &c1y);
    if (b->flags & POINT_B0)
        value_to_pixel(x, b->b0[0], b->b0[1], &c2x, &c2y);
    jgraphics_set_line_width(g, 1);
    jgraphics_move_to(g, a->px, a->py);
    jgraphics_curve_to(g, c1x, c1y, c2x, c2y, b->px, b->py);
    jgraphics_stroke(g);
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

/* The curve around the grabbed point (and its partner) as it was at the press. The copies'
 * links lead to the live neighbours, which the drag never relinks; the trace is left out
 * once the grab pointers were cleared (the points were replaced by a message or an undo),
 * since the copies' links may then name freed points. It is left out too once a copy's links
 * differ from its live point's: a neighbour was removed (clear by message, alt-click) or a
 * point put between them while the button was held, and the copy may name a freed point.
 * The grab pointers are live or none, so their links are safe to compare. */
static void paint_drag_trace(t_funcbox *x, t_jgraphics *g)
{
    t_funcdata *d = x->data;
    if (!d->grab_point)
        return;
    const t_point *gp = &d->grab_copy;
    const t_point *m = d->mirror_point && d->grab_mirror ? &d->grab_mirror_copy : NULL;
    if (gp->prev != d->grab_point->prev || gp->next != d->grab_point->next)
        return;
    if (m && (m->prev != d->grab_mirror->prev || m->next != d->grab_mirror->next))
        return;

    set_color(g, &x->dragcolor);
    jgraphics_set_line_width(g, 1);
    if (!gp->prev)
        paint_left_flat(x, g, gp);
    else
        paint_segment(x, g, m && gp->prev == d->grab_mirror ? m : gp->prev, gp);
    if (!gp->next)
        paint_right_flat(x, g, gp);
    else
        paint_segment(x, g, gp, m && gp->next == d->grab_mirror ? m : gp->next);

    if (!m)
        return;
    if (!m->prev)
        paint_left_flat(x, g, m);
    else if (m->prev != d->grab_point)
        paint_segment(x, g, m->prev, m);
    if (!m->next)
        paint_right_flat(x, g, m);
    else if (m->next != d->grab_point)
        paint_segment(x, g, m, m->next);
}

static void paint_line(t_funcbox *x, t_jgraphics *g, long line)
{
    const t_jrgba *color = line == x->line ? &x->linecolor : &x->bglinecolor;
    for (t_point *p = funcdata_head(x->data, line); p; p = p->next) {
        set_color(g, color);
        jgraphics_set_line_width(g, 1);
        if (p->prev)
            paint_segment(x, g, p->prev, p);
        else
            paint_left_flat(x, g, p);
        if (!p->next)
            paint_right_flat(x, g, p);
    }
}

static void paint_lines(t_funcbox *x, t_jgraphics *g)
{
    if (x->dragged)
        paint_drag_trace(x, g);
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

static void paint_read_line(t_funcbox *x, t_jgraphics *g, double last_input_x)
{
    double rx, ry;
    value_to_pixel(x, last_input_x, 0, &rx, &ry);
    set_color(g, &x->readlinecolor);
    stroke_line(g, rx, x->plot_y, rx, x->plot_y + x->plot_h);
}

static void draw_text(t_funcbox *x, t_jgraphics *g, t_jtextlayout *layout, t_jfont *font,
                      const char *text, long justification)
{
    /* justification: the host's justification bits, or-ed */
    jtextlayout_set(layout, text, font, 4, 2, 2 * (x->plot_x - 4) + x->plot_w,
                    2 * (x->plot_y - 2) + x->plot_h,
                    (t_jgraphics_text_justification)justification,
                    (t_jgraphics_textlayout_flags)0);
    t_jrgba color = x->textcolor;
    jtextlayout_settextcolor(layout, &color);
    jtextlayout_draw(layout, g);
}

/* The font and the layout live for this one paint: made here, released before returning.
 * When the host cannot make either, the legend is left out. */
static void paint_legend(t_funcbox *x, t_jgraphics *g)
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
    char text[128];

    const t_point *shown = x->hover_point ? x->hover_point : x->selected_point;
    if (shown) {
        double vx = shown->x, vy = shown->y;
        if (shown == x->hover_point && x->hover_part == 0) {
            vx = shown->b0[0];
            vy = shown->b0[1];
        } else if (shown == x->hover_point && x->hover_part == 1) {
            vx = shown->b1[0];
            vy = shown->b1[1];
        }
        snprintf(text, sizeof(text), "X: %.4f  Y: %.4f", vx, vy);
        draw_text(x, g, layout, font, text,
                  JGRAPHICS_TEXT_JUSTIFICATION_LEFT | JGRAPHICS_TEXT_JUSTIFICATION_TOP);
    }
    /* The function's own count: a box that joined a shared function keeps its nlines
     * attribute, which need not be how many lines there are to choose from. */
    if (x->data->nlines >= 2) {
        snprintf(text, sizeof(text), "%ld/%ld", (long)x->line, (long)x->data->nlines - 1);
        draw_text(x, g, layout, font, text,
                  JGRAPHICS_TEXT_JUSTIFICATION_RIGHT | JGRAPHICS_TEXT_JUSTIFICATION_TOP);
    }
    const char *mode = x->editmode == 1 ? "Vertical Symmetry Mode"
                       : x->editmode == 2 ? "Diagonal Symmetry Mode"
                                          : NULL;
    if (mode)
        draw_text(x, g, layout, font, mode,
                  JGRAPHICS_TEXT_JUSTIFICATION_RIGHT | JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM);

    jtextlayout_destroy(layout);
    jfont_destroy(font);
}

/* Paint runs on the thread that edits, so no point it reads can change or go away while it
 * draws: it walks the lines without the region. It holds the region only to read what a
 * number on another thread writes (has_input, last_input_x): a number never waits for a
 * frame. */
void funcbox_paint(t_funcbox *x, t_object *patcherview)
{
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(patcherview);
    if (!g)
        return;
    critical_enter(0);
    int has_input = x->has_input;
    double last_input_x = x->last_input_x;
    critical_exit(0);
    plot_follow_box(x, patcherview);
    pixels_follow(x);
    paint_background(x, g);
    if (!x->data || !x->data->heads)
        return;
    paint_lines(x, g);
    paint_points(x, g);
    paint_control_points(x, g);
    if (x->readline && has_input)
        paint_read_line(x, g, last_input_x);
    if (x->mouse_inside && x->legend)
        paint_legend(x, g);
}
