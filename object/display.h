/* display.h: the mapping between values and pixels. */
#ifndef QURVEL_DISPLAY_H
#define QURVEL_DISPLAY_H

#include "records.h"

void update_plot_rect(t_funcbox *x, t_rect rect);
/* The plot area from the box's rectangle in the view: paint and the mouse events that map
 * pixels ask for it, so that a press before any paint maps as the box is shown. */
void plot_follow_box(t_funcbox *x, t_object *patcherview);
void update_view(t_funcbox *x);
void value_to_pixel(const t_funcbox *x, double vx, double vy, double *px, double *py);
void pixel_to_value(const t_funcbox *x, double px, double py, double *vx, double *vy);
/* Sets px, py of every point of every line from its values. */
void refresh_pixels(t_funcbox *x);
/* Sets p's px, py from its values under x's geometry. */
void point_pixels(t_funcbox *x, t_point *p);
/* After x set some cached positions itself: the cache is no longer known to hold one
 * geometry unless it held x's already. */
void pixels_touched(t_funcbox *x);
/* Before x reads the cache (paint, hit test, release): when x shares its function and the
 * cache may hold another geometry than x's, refreshes it under x's. */
void pixels_follow(t_funcbox *x);

#endif
