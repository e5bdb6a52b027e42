/* paint_legend.h: the legend a paint draws last while the mouse is over the box: the
 * coordinates of the point the frame names, the working line among the lines, the edit mode. */
#ifndef QURVEL_PAINT_LEGEND_H
#define QURVEL_PAINT_LEGEND_H

#include "paint_frame.h"
#include "records.h"

void paint_legend(t_funcbox *x, t_jgraphics *g, const t_paintframe *f);

#endif
