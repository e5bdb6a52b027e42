/* paint.h: the box's paint, drawn from the frame that paint_frame_fill reads. */
#ifndef QURVEL_PAINT_H
#define QURVEL_PAINT_H

#include "paint_frame.h"
#include "paint_path.h"
#include "records.h"

void funcbox_paint(t_funcbox *x, t_object *patcherview);

#endif
