/* line_pick.h: a click on a line that is not the working line makes it the working line. */
#ifndef QURVEL_LINE_PICK_H
#define QURVEL_LINE_PICK_H

#include "records.h"

/* The modifier of the picking click: the command key, which the mouse's other gestures leave
 * free. */
#define LINE_PICK_MODIFIER eCommandKey

/* When pt (box pixels) lies within the hit tolerance of a drawn line other than the working
 * line (none are drawn with hideotherlines on), makes the nearest such line the working line
 * through the `line` attribute's own setter and returns 1; returns 0 and changes nothing
 * otherwise. */
int line_pick(t_funcbox *x, t_pt pt);

#endif
