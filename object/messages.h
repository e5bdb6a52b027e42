/* messages.h: editing, fix and dump messages. */
#ifndef QURVEL_MESSAGES_H
#define QURVEL_MESSAGES_H

#include "records.h"

/* editing */
void funcbox_list(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);
void funcbox_add(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);
void funcbox_set(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);
void funcbox_clear(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);
void funcbox_clearall(t_funcbox *x);

/* fix marks */
void funcbox_fix(t_funcbox *x, t_atom_long index, t_atom_long value);
void funcbox_fixall(t_funcbox *x);
void funcbox_clearfix(t_funcbox *x);
void funcbox_getfix(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);

/* dumps */
/* An outlet list carries at most this many atoms (its count is a short). */
#define DUMP_MAX_OUTLET_ATOMS 32767L
/* A sampled dump runs on the host's main thread: more samples than this would stall the host
 * for minutes (and ask for gigabytes as one list), so such a count is refused. */
#define DUMP_MAX_SAMPLES 10000000L
void funcbox_dump(t_funcbox *x, t_symbol *s);
void funcbox_listdump(t_funcbox *x, t_symbol *s);
void funcbox_linedump(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);
void funcbox_listlinedump(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);

#endif
