/* data.h: points and lines, the function data record, and control point bounds. */
#ifndef QURVEL_DATA_H
#define QURVEL_DATA_H

#include "records.h"

/* --- points and lines ---------------------------------------------------------------------
 * Only these operations allocate, link, unlink or free points. Link changes happen inside the
 * host's global critical region; frees happen outside it, of points no reader can reach any
 * more. Callers that also clear pointers naming an unlinked point, or change heads/counts,
 * hold the (recursive) region around the whole step and free after leaving it. */

/* A new unlinked point (x, y), every other field 0; none when memory runs out. */
t_point *point_new(double x, double y);
/* The point after which a point of X x goes in the line whose first point is `first`: the
 * last with X <= x; none when it goes first. `start`, when given, is a point of the same line
 * with X <= x from which the scan may begin (a restore or copy in rising X); a start right of
 * x is ignored. Walks without the region (only the editing thread changes links). */
t_point *line_place(t_point *first, double x, t_point *start);
/* line_place, giving up after `steps` steps along the line: then *found is 0 (else 1). */
t_point *line_place_within(t_point *first, double x, t_point *start, long steps, int *found);
/* Links `point` after `after`, or before `first` when `after` is none (with `first` none too
 * the point stays alone), inside the region. The caller keeps heads and counts. */
void point_link(t_point *point, t_point *after, t_point *first);
/* Makes a point (x, y) and links it into the line whose first point is `first` (none for an
 * empty line), after every point with X <= x, scanning from `start` as line_place does.
 * Returns the point, or none when memory runs out (line unchanged). The caller makes it the
 * line's head when it has no prev, and adds 1 to the count. */
t_point *point_insert(t_point *first, double x, double y, t_point *start);
/* Where point goes when its X becomes x, so that X order holds again; a point never passes
 * a neighbour of equal X. Returns the point it then follows (none: it goes first) with
 * *moves 1, or *moves 0 when it stays. Reads only, without the region: the editing thread
 * alone changes links. */
t_point *point_resort_place(const t_point *point, double x, int *moves);
/* Moves point to follow `after` (none: to the front of the line whose head is *head, updated).
 * The caller holds the region: this only relinks. */
void point_relink(t_point *point, t_point *after, t_point **head);
/* Unlinks the point from its chain inside the region (none: nothing); it is then the
 * caller's, alone. The caller moved the head beforehand. */
void point_unlink(t_point *point);
/* Unlinks and frees the point (none: nothing). The caller moved the head beforehand and does
 * not hold the region. */
void point_remove(t_point *point);
/* Frees every point of the chain holding `point` (any point of it; none: nothing). The chain
 * must be out of every reader's reach: no region is taken. */
void line_free(t_point *point);
/* A pile of chains taken out of readers' reach inside a region and freed after it: each
 * chain's first point links the next chain of the pile through its prev. */
void retired_push(t_point **pile, t_point *first);
void retired_free(t_point *pile);
/* Sets (on) or clears POINT_FIX on every point of the chain from `first`, a few hundred
 * points to a stay in the region. */
void line_set_fix(t_point *first, int on);
/* Copies the chain starting at `first` into new points with every field but the links.
 * Linear in the length; takes no region (the copy is the caller's). Returns 1 and the copy's
 * head in *head (none for an empty line), or 0 with nothing allocated left over when memory
 * runs out. */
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
/* Gives the function a new stamp, one it never had: called by every change of its points,
 * their links or their pixel positions, before what it changes is read again. */
void funcdata_changed(t_funcdata *data);
/* Notes a change of the fix marks, for those who keep what the marks show. */
void funcdata_marks_changed(t_funcdata *data);
/* Publishes a version of the function's present points in its slot, unless the one there is
 * of the same stamp. Returns 1, or 0 when memory ran out (the version there stays). */
int funcdata_publish(t_funcdata *data);
/* The version in the slot when it holds the present values (none when not known to), for an
 * undo snapshot to hold. */
t_version *funcdata_present_version(const t_funcdata *data);
/* Publishes a version known to hold the present values (an undo snapshot's). */
void funcdata_publish_held(t_funcdata *data, t_version *v);
/* Moves the function, held by box x alone, to the slot of `name` (registering it under that
 * name), publishing its points there; x's readers follow before the old slot goes. Returns 1,
 * or 0 when memory ran out (nothing changed). */
int funcdata_move_slot(t_funcdata *data, t_symbol *name, t_funcbox *x);
/* Points x's readers at its data's slot (none without data). Called whenever x->data changes,
 * before the slot it leaves can be released. */
void funcbox_use_slot(t_funcbox *x);
/* Sets to none each of eval_cache, mirror_point, grab_point and grab_mirror that names
 * `point`; with point none, all four. */
void funcdata_forget(t_funcdata *data, t_point *point);
/* Whether `point` lies on the line whose first point is `first` (none: no). Walks back
 * without the region. */
int point_on_line(const t_point *point, const t_point *first);
/* Where a walk of the line of `first` for X `at` best starts: the last point with X <= at, or
 * the first point (none for an empty line). Walks without the region. */
t_point *line_cursor(t_point *first, double at);
/* Puts the cursor on line `line` where a walk for X `at` best starts: the last point with
 * X <= at, or the first point. The walk goes without the region, the cursor is set inside it.
 * An empty or missing line: nothing. */
void funcdata_place_cursor(t_funcdata *data, long line, double at);
/* The first point of line `line`, or none when the line does not exist or is empty. */
t_point *funcdata_head(const t_funcdata *data, long line);

/* --- control point bounds ----------------------------------------------------------------- */

/* Pulls the control points of `point` and the facing ones of its neighbours into their
 * segments, and its control Y values into setrange. None: nothing. */
void clamp_control_points(t_point *point, t_funcbox *x);

#endif
