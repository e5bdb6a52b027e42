/* host.h: the class, the box's construction and destruction, assist and the modified task. */
#ifndef QURVEL_HOST_H
#define QURVEL_HOST_H

#include "records.h"

/* ext_main, the entry point the host calls once at load, is declared by the host's ext.h:
 * it registers the class. */

void *funcbox_new(t_symbol *s, long argc, t_atom *argv);
void funcbox_free(t_funcbox *x);
void funcbox_assist(t_funcbox *x, void *b, long m, long a, char *s);
void funcbox_modified(t_funcbox *x);

#endif
