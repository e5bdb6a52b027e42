/* grid.h: the grid drawn behind the lines, and mouse edits snapped to its crossings.
 *
 * Grid lines lie at whole multiples of each step (0 is always on the grid), in function units;
 * a step of 0 draws and snaps nothing on its axis, so with one step set only that axis
 * snaps. */
#ifndef QURVEL_GRID_H
#define QURVEL_GRID_H

#include "records.h"

/* The modifier that suspends snapping while it is held: the command key, which the mouse's
 * other gestures leave free. */
#define GRID_SNAP_SUSPEND eCommandKey

/* `grid DX DY`: two finite numbers, each 0 or above. Refuses (-1, with a warning naming the
 * attribute and its range) anything else, keeping the steps. */
t_max_err funcbox_set_grid(t_funcbox *x, t_object *attr, long argc, t_atom *argv);

/* Whether a mouse edit made with these modifiers lands on the grid. */
int grid_snaps(const t_funcbox *x, long modifiers);
/* Moves (vx, vy) to the nearest grid value on each axis that has a step; a value the grid
 * cannot hold (a step so fine that the multiple is not finite) stays. */
void grid_snap(const t_funcbox *x, double *vx, double *vy);
/* Draws the grid lines of the view inside the plot, thinned to one line in every few pixels
 * at most, so that a fine grid costs what the pixels cost. */
void paint_grid(t_funcbox *x, t_jgraphics *g);

#endif
