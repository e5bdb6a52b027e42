/* paint.h: the box's paint, drawn from the frame that paint_frame_fill reads. */
#ifndef QURVEL_PAINT_H
#define QURVEL_PAINT_H

#include "paint_frame.h"
#include "paint_path.h"
#include "records.h"

void funcbox_paint(t_funcbox *x, t_object *patcherview);
/* Adds the segment from a to b to the path: a curve shaped by a's b1 and b's b0 when either
 * is in use, a straight piece otherwise. */
void paint_segment(t_pathpen *pen, const t_pixelpoint *a, const t_pixelpoint *b);

#endif
