/* host.h: the class, the box's construction and destruction, assist and the modified task. */
#ifndef QURVEL_HOST_H
#define QURVEL_HOST_H

#include "records.h"

/* ext_main, the entry point the host calls once at load, is declared by the host's ext.h:
 * it registers the class. */

/* The largest nlines and undos a box is made with; a larger value (typed in the box, saved
 * in a patcher) is taken as the limit, with a warning. Every edit copies the per-line arrays
 * of the function for undo, and the history keeps up to twice undos such copies with their
 * points: these bound the memory one box can be made to ask for. */
#define FUNCBOX_MAX_LINES 1024
#define FUNCBOX_MAX_UNDOS 1000

void *funcbox_new(t_symbol *s, long argc, t_atom *argv);
void funcbox_free(t_funcbox *x);
void funcbox_assist(t_funcbox *x, void *b, long m, long a, char *s);
void funcbox_modified(t_funcbox *x);


#endif
