/* paint.h: the box's paint, drawn from the frame that paint_frame_fill reads. */
#ifndef QURVEL_PAINT_H
#define QURVEL_PAINT_H

#include "paint_frame.h"
#include "paint_path.h"
#include "records.h"

void funcbox_paint(t_funcbox *x, t_object *patcherview);
/* What the box's next paint would change of its last one's picture, for a host that keeps
 * the picture and paints only where it changes: the count of rectangles (box pixels: x, y,
 * width, height) put in rects, which has room for max, outside which the picture stays as
 * it is (0: nothing changes); -1 when the whole box may change. */
int paint_changes(void *box, double *rects, int max);

#endif
