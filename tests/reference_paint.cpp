// reference_paint.cpp: the box painted with the calls it made before its paint was made
// lean: every segment, flat stretch, circle, ring and square a figure of its own, begun,
// filled or stroked, and done before the next, each straight segment a curve whose control
// points lie on its ends. The picture that the box's paint is compared with, and the cost
// that it is measured against.
#include "reference_paint.h"

#include "data.h"
#include "display.h"
#include "registry.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

#define MARK_SIZE 5.0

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

static void figure_segment(t_funcbox *x, t_jgraphics *g, const t_point *a, const t_point *b)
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
        figure_segment(x, g, m && gp->prev == d->grab_mirror ? m : gp->prev, gp);
    if (!gp->next)
        paint_right_flat(x, g, gp);
    else
        figure_segment(x, g, gp, m && gp->next == d->grab_mirror ? m : gp->next);

    if (!m)
        return;
    if (!m->prev)
        paint_left_flat(x, g, m);
    else if (m->prev != d->grab_point)
        figure_segment(x, g, m->prev, m);
    if (!m->next)
        paint_right_flat(x, g, m);
    else if (m->next != d->grab_point)
        figure_segment(x, g, m, m->next);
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

static void paint_read_line(t_funcbox *x, t_jgraphics *g)
{
    double rx, ry;
    value_to_pixel(x, x->last_input_x, 0, &rx, &ry);
    set_color(g, &x->readlinecolor);
    stroke_line(g, rx, x->plot_y, rx, x->plot_y + x->plot_h);
}

static void draw_text(t_funcbox *x, t_jgraphics *g, t_jtextlayout *layout, t_jfont *font,
                      const char *text, long justification, double right_less = 0,
                      double left_less = 0)
{
    /* justification: the host's justification bits, or-ed */
    jtextlayout_set(layout, text, font, 4 + left_less, 2,
                    2 * (x->plot_x - 4) + x->plot_w - right_less - left_less,
                    2 * (x->plot_y - 2) + x->plot_h,
                    (t_jgraphics_text_justification)justification,
                    (t_jgraphics_textlayout_flags)0);
    t_jrgba color = x->textcolor;
    jtextlayout_settextcolor(layout, &color);
    jtextlayout_draw(layout, g);
}

/* Whether a text of n characters (6.5 pixels each, 14 high) from left_x, at the edge given
 * by `bottom`, covers the pixel (px, py) within 3.5 pixels. */
static bool text_covers(const t_funcbox *x, double left_x, size_t n, bool bottom, double px, double py)
{
    double w = 6.5 * (double)n, top_y = bottom ? box_height(x) - 16 : 2;
    return fabs(px - (left_x + w / 2)) < w / 2 + 3.5 && fabs(py - (top_y + 7)) < 7 + 3.5;
}

/* The same in the corner given by `right` and `bottom`. */
static bool corner_covers(const t_funcbox *x, size_t n, bool right, bool bottom, double px, double py)
{
    return text_covers(x, right ? box_width(x) - 4 - 6.5 * (double)n : 4, n, bottom, px, py);
}

/* The corner a text takes: its own, or the other of its edge when its own covers the named
 * point and the other does not. */
static bool other_side(const t_funcbox *x, const char *text, bool right, bool bottom, bool named,
                       double px, double py)
{
    size_t n = strlen(text);
    return named && corner_covers(x, n, right, bottom, px, py) &&
           !corner_covers(x, n, !right, bottom, px, py);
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
    double px = 0, py = 0;
    bool coords_right = false;
    size_t coords_chars = 0;
    if (shown) {
        double vx = shown->x, vy = shown->y;
        if (shown == x->hover_point && x->hover_part == 0) {
            vx = shown->b0[0];
            vy = shown->b0[1];
        } else if (shown == x->hover_point && x->hover_part == 1) {
            vx = shown->b1[0];
            vy = shown->b1[1];
        }
        value_to_pixel(x, vx, vy, &px, &py);
        snprintf(text, sizeof(text), "X: %.4f  Y: %.4f", vx, vy);
        coords_right = other_side(x, text, false, false, true, px, py);
        coords_chars = strlen(text);
        draw_text(x, g, layout, font, text,
                  (coords_right ? JGRAPHICS_TEXT_JUSTIFICATION_RIGHT : JGRAPHICS_TEXT_JUSTIFICATION_LEFT) |
                      JGRAPHICS_TEXT_JUSTIFICATION_TOP);
    }
    /* The function's own count: a box that joined a shared function keeps its nlines
     * attribute, which need not be how many lines there are to choose from. */
    if (x->data->nlines >= 2) {
        snprintf(text, sizeof(text), "%ld/%ld", (long)x->line, (long)x->data->nlines - 1);
        // Coordinates that stay on the left take the count after them when it would cover
        // the point in its corner, and is clear of it there.
        size_t n = strlen(text);
        double after = 6.5 * (double)(coords_chars + 1);
        bool after_coords = shown && !coords_right && corner_covers(x, n, true, false, px, py) &&
                      !text_covers(x, 4 + after, n, false, px, py) &&
                      4 + after + 6.5 * (double)n <= box_width(x) - 4;
        if (after_coords)
            draw_text(x, g, layout, font, text,
                      JGRAPHICS_TEXT_JUSTIFICATION_LEFT | JGRAPHICS_TEXT_JUSTIFICATION_TOP, 0, after);
        else
            draw_text(x, g, layout, font, text,
                      JGRAPHICS_TEXT_JUSTIFICATION_RIGHT | JGRAPHICS_TEXT_JUSTIFICATION_TOP,
                      coords_right ? after : 0);
    }
    const char *mode = x->editmode == 1 ? "Vertical Symmetry Mode"
                       : x->editmode == 2 ? "Diagonal Symmetry Mode"
                                          : NULL;
    if (mode)
        draw_text(x, g, layout, font, mode,
                  (other_side(x, mode, true, true, shown != NULL, px, py)
                       ? JGRAPHICS_TEXT_JUSTIFICATION_LEFT
                       : JGRAPHICS_TEXT_JUSTIFICATION_RIGHT) |
                      JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM);

    jtextlayout_destroy(layout);
    jfont_destroy(font);
}

}  // namespace

void reference_paint(void *box, t_object *patcherview)
{
    t_funcbox *x = (t_funcbox *)box;
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(patcherview);
    if (!g)
        return;
    /* Without a rectangle from the host the last geometry stands: a made-up size would
     * refresh every point to a plot of no size. */
    t_rect rect = { 0, 0, 0, 0 };
    int have_rect = jbox_get_rect_for_view((t_object *)x, patcherview, &rect) == MAX_ERR_NONE;

    critical_enter(0);
    if (have_rect)
        update_plot_rect(x, rect);
    pixels_follow(x);
    paint_background(x, g);
    if (!x->data || !x->data->heads) {
        critical_exit(0);
        return;
    }
    paint_lines(x, g);
    paint_points(x, g);
    paint_control_points(x, g);
    if (x->readline && x->has_input)
        paint_read_line(x, g);
    if (x->mouse_inside && x->legend)
        paint_legend(x, g);
    critical_exit(0);
}
