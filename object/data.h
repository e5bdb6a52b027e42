/* data.h: points and lines, the function data record, and control point bounds. */
#ifndef QURVEL_DATA_H
#define QURVEL_DATA_H

#include "records.h"

/* --- points and lines ---------------------------------------------------------------------
 * Only these four operations allocate, link, unlink or free points. Link changes and frees
 * happen inside the host's global critical region; callers that also clear pointers naming a
 * freed point, or change heads/counts, hold the (recursive) region around the whole step so
 * that a reader on another thread never meets a freed point. */

/* Makes a point (x, y) and links it into the line whose first point is `first` (none for an
 * empty line), after every point with X <= x. `start`, when given, is a point of the same
 * line with X <= x from which the scan may begin (a restore or copy in rising X); a start
 * right of x is ignored. Returns the point, or none when memory runs out (line unchanged).
 * The caller makes it the line's head when it has no prev, and adds 1 to the count. */
t_point *point_insert(t_point *first, double x, double y, t_point *start);
/* After the caller changed point->x: moves it along its chain until X order holds again;
 * a point never passes a neighbour of equal X. Takes no region. */
void point_resort(t_point *point);
/* Unlinks and frees the point (none: nothing). The caller moved the head beforehand. */
void point_remove(t_point *point);
/* Frees every point of the chain holding `point` (any point of it; none: nothing). */
void line_free(t_point *point);
/* Copies the chain starting at `first` into new points with every field but the links.
 * Linear in the length. Returns 1 and the copy's head in *head (none for an empty line), or
 * 0 with nothing allocated left over when memory runs out. */
int line_copy(const t_point *first, t_point **head);

/* --- function data ------------------------------------------------------------------------ */

/* A new empty function of x->nlines lines with a history of x->undos; none when memory runs
 * out ("new: ciritical error. cannot instantiate object." when only the arrays failed and
 * noerror is off). The caller owns the result. */
t_funcdata *funcdata_new(t_funcbox *x);
/* Releases the record with its points and history. None: nothing. */
void funcdata_free(t_funcdata *data);
/* A deep copy of x->data with a new, empty history; none when memory runs out ("Not enough
 * memory to create a command!" unless noerror). The caller owns the result. */
t_funcdata *funcdata_copy(t_funcbox *x);
/* Sets to none each of eval_cache, mirror_point, grab_point and grab_mirror that names
 * `point`; with point none, all four. */
void funcdata_forget(t_funcdata *data, t_point *point);
/* The first point of line `line`, or none when the line does not exist or is empty. */
t_point *funcdata_head(const t_funcdata *data, long line);

/* --- control point bounds ----------------------------------------------------------------- */

/* Pulls the control points of `point` and the facing ones of its neighbours into their
 * segments, and its control Y values into setrange. None: nothing. */
void clamp_control_points(t_point *point, t_funcbox *x);

#endif
