/* display.cpp: the mapping between values and pixels.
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
    funcdata_changed(data);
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
    funcdata_changed(x->data);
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
