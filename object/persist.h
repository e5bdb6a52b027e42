/* persist.h: the points in the saved patcher and in presets, and their restore. */
#ifndef QURVEL_PERSIST_H
#define QURVEL_PERSIST_H

#include "records.h"

void funcbox_jsave(t_funcbox *x, t_dictionary *d);
void funcbox_preset(t_funcbox *x);
/* Replays the "add" and "addpoints" keys of the box's dictionary through add. */
void funcbox_restore(t_funcbox *x, t_dictionary *d);

#endif
