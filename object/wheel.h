/* wheel.h: the mouse wheel over the box. */
#ifndef QURVEL_WHEEL_H
#define QURVEL_WHEEL_H

#include "records.h"

/* The modifier with which the wheel scrolls the view instead of zooming it. */
#define WHEEL_SCROLL_MODIFIER eCommandKey

/* The host's `mousewheel` method. With wheelzoom on, the wheel zooms the view around the
 * pointer (zoom_x, with shift zoom_y), and with command held scrolls it (X, with shift Y),
 * through the zoom attributes' own setters. Returns 1 when it used the wheel, 0 when the host
 * should have it (wheelzoom off). */
long funcbox_mousewheel(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers,
                        double wheel_x, double wheel_y);

#endif
