/* registry.h: the process-wide name registry, sharing one function between boxes, and the
 * messages refer, derefer and duplicate. None of the registry operations posts. */
#ifndef QURVEL_REGISTRY_H
#define QURVEL_REGISTRY_H

#include "records.h"

t_registry_entry *registry_lookup(const char *name);
int registry_register(const char *name, t_funcbox *x);     /* 1 success, 0 failure */
t_funcdata *registry_join(const char *name, t_funcbox *x); /* none: not joined */
/* 1 when x was a member; the function its last member left in *orphan, for the caller to
 * free (none while other members stay). */
int registry_leave(const char *name, t_funcbox *x, t_funcdata **orphan);
/* Gives up x->data (leaves its name, or frees its own function); clears
 * hover_point and selected_point. x->data is none afterwards until the caller sets it. */
void funcbox_drop_data(t_funcbox *x);
void redraw_sharers(const char *name, t_funcbox *x);
/* Redraws the other boxes of x's name, then x. */
void redraw_all(t_funcbox *x);
/* 1 when other boxes use x's function too, by x's name. */
int funcbox_shares(const t_funcbox *x);
/* Every other box that shares x's function drops hover_point and selected_point when they
 * name `point`; with point none, whatever they name (their points were all replaced). */
void sharers_forget(t_funcbox *x, t_point *point);
/* The same for the points of the line whose first point is `head`, which is about to be freed
 * whole: what the sharers name on other lines stays. */
void sharers_forget_line(t_funcbox *x, t_point *head);

/* Unlinks and frees point p of line `line` of x's function, keeping heads and counts, after
 * forgetting every pointer that names it: x's selection (with its hover) and hover, the
 * function's drag pointers, and those of the boxes sharing it. p none: nothing. */
void funcbox_remove_point(t_funcbox *x, long line, t_point *p);

void funcbox_refer(t_funcbox *x, t_symbol *s);
void funcbox_derefer(t_funcbox *x);
void funcbox_duplicate(t_funcbox *x, t_symbol *s);

#endif
