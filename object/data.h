/* data.h: points and lines, the function data record, and control point bounds. */
#ifndef QURVEL_DATA_H
#define QURVEL_DATA_H

#include "records.h"

/* --- points and lines ---------------------------------------------------------------------
 * Only these operations allocate, link, unlink or free points. The lines are the writers':
 * every caller holds the function's lock (edit.h), and readers on other threads read the
 * published versions instead (reader.h). */

/* A new unlinked point (x, y), every other field 0; none when memory runs out. */
t_point *point_new(double x, double y);
/* The point after which a point of X x goes in the line whose first point is `first`: the
 * last with X <= x; none when it goes first. `start`, when given, is a point of the same line
 * with X <= x from which the scan may begin (a restore or copy in rising X); a start right of
 * x is ignored. */
t_point *line_place(t_point *first, double x, t_point *start);
/* line_place, giving up after `steps` steps along the line: then *found is 0 (else 1). */
t_point *line_place_within(t_point *first, double x, t_point *start, long steps, int *found);
/* Links `point` after `after`, or before `first` when `after` is none (with `first` none too
 * the point stays alone). The caller keeps heads and counts. */
void point_link(t_point *point, t_point *after, t_point *first);
/* Makes a point (x, y) and links it into the line whose first point is `first` (none for an
 * empty line), after every point with X <= x, scanning from `start` as line_place does.
 * Returns the point, or none when memory runs out (line unchanged). The caller makes it the
 * line's head when it has no prev, and adds 1 to the count. */
t_point *point_insert(t_point *first, double x, double y, t_point *start);
/* Where point goes when its X becomes x, so that X order holds again; a point never passes
 * a neighbour of equal X. Returns the point it then follows (none: it goes first) with
 * *moves 1, or *moves 0 when it stays. Reads only. */
t_point *point_resort_place(const t_point *point, double x, int *moves);
/* Moves point to follow `after` (none: to the front of the line whose head is *head, updated):
 * this only relinks. */
void point_relink(t_point *point, t_point *after, t_point **head);
/* Unlinks the point from its chain (none: nothing); it is then the caller's, alone. The
 * caller moved the head beforehand. */
void point_unlink(t_point *point);
/* Unlinks and frees the point (none: nothing). The caller moved the head beforehand. */
void point_remove(t_point *point);
/* Frees every point of the chain holding `point` (any point of it; none: nothing). */
void line_free(t_point *point);
/* A pile of chains taken out of the function and freed at the end of the step: each chain's
 * first point links the next chain of the pile through its prev. */
void retired_push(t_point **pile, t_point *first);
void retired_free(t_point *pile);
/* Sets (on) or clears POINT_FIX on every point of the chain from `first`. */
void line_set_fix(t_point *first, int on);
/* Copies the chain starting at `first` into new points with every field but the links.
 * Linear in the length. Returns 1 and the copy's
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
/* Sets to none each of mirror_point, grab_point and grab_mirror that names `point`; with
 * point none, all three. */
void funcdata_forget(t_funcdata *data, t_point *point);
/* Whether `point` lies on the line whose first point is `first` (none: no). */
int point_on_line(const t_point *point, const t_point *first);
/* The first point of line `line`, or none when the line does not exist or is empty. */
t_point *funcdata_head(const t_funcdata *data, long line);

/* --- control point bounds ----------------------------------------------------------------- */

/* Pulls the control points of `point` and the facing ones of its neighbours into their
 * segments, and its control Y values into setrange. None: nothing. */
void clamp_control_points(t_point *point, t_funcbox *x);

#endif
