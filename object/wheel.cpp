/* wheel.cpp: zooming and scrolling the view with the wheel (wheel.h). */
#include "wheel.h"

#include "attributes.h"
#include "display.h"

#include <math.h>

/* One notch of the wheel (an increment of 1) zooms by this factor, and scrolls this share of
 * the window. */
#define WHEEL_ZOOM_PER_NOTCH 1.25
#define WHEEL_SCROLL_PER_NOTCH 0.1

/* The zoom pair to its new values through the attribute's setter, as a message would. The
 * factors are fractions of the display domain (or range): a scroll stops at its ends, keeping
 * the window's width, and zooming out stops at the whole of it. */
static void set_zoom(t_funcbox *x, int vertical, double lo, double hi)
{
    if (!isfinite(lo) || !isfinite(hi) || lo == hi)
        return;
    double from = fmin(lo, hi), to = fmax(lo, hi);
    if (to - from >= 1) {
        from = 0;
        to = 1;
    } else if (from < 0) {
        to -= from;
        from = 0;
    } else if (to > 1) {
        from -= to - 1;
        to = 1;
    }
    /* the shift's rounding must not leave an end a hair outside */
    from = fmax(from, 0);
    to = fmin(to, 1);
    int reversed = lo > hi;
    lo = reversed ? to : from;
    hi = reversed ? from : to;
    t_atom a[2];
    atom_setfloat(a, lo);
    atom_setfloat(a + 1, hi);
    if (vertical)
        funcbox_set_zoom_y(x, NULL, 2, a);
    else
        funcbox_set_zoom_x(x, NULL, 2, a);
}

long funcbox_mousewheel(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers,
                        double wheel_x, double wheel_y)
{
    if (!x->wheelzoom)
        return 0;
    plot_follow_box(x, patcherview);
    int vertical = (modifiers & eShiftKey) != 0;
    const double *zoom = vertical ? x->zoom_y : x->zoom_x;
    double lo = zoom[0], hi = zoom[1];
    if (modifiers & WHEEL_SCROLL_MODIFIER) {
        /* Wheel up (or right) shows larger values. */
        double notches = vertical ? wheel_y : wheel_y + wheel_x;
        double shift = notches * WHEEL_SCROLL_PER_NOTCH * (hi - lo);
        set_zoom(x, vertical, lo + shift, hi + shift);
        return 1;
    }
    /* The pointer's place as a fraction of the plot, on the zoomed axis: what lies under it
     * stays under it. */
    double f = vertical ? (x->plot_h > 0 ? 1 - (pt.y - x->plot_y) / x->plot_h : 0.5)
                        : (x->plot_w > 0 ? (pt.x - x->plot_x) / x->plot_w : 0.5);
    f = f < 0 ? 0 : f > 1 ? 1 : f;
    double at = lo + f * (hi - lo);
    /* Wheel up zooms in. */
    double k = pow(WHEEL_ZOOM_PER_NOTCH, -wheel_y);
    set_zoom(x, vertical, at - (at - lo) * k, at + (hi - at) * k);
    return 1;
}
