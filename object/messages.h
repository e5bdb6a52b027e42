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
void funcbox_dump(t_funcbox *x, t_symbol *s);
void funcbox_listdump(t_funcbox *x, t_symbol *s);
void funcbox_linedump(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);
void funcbox_listlinedump(t_funcbox *x, t_symbol *s, long argc, t_atom *argv);

#endif
