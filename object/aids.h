/* aids.h: the editing aids' attributes (grid, gridcolor, snap, readout, wheelzoom): their
 * defaults, and their place in the saved patcher.
 *
 * The host saves none of them: a patcher saved with every aid at its default is the patcher
 * the box saved before it had aids. The box writes an aid into its dictionary itself when it
 * differs from its default, and the host gives it back through the attribute's setter when
 * the box is made, as it does every attribute it finds there. */
#ifndef QURVEL_AIDS_H
#define QURVEL_AIDS_H

#include "records.h"

/* The defaults as the class declares them; aids_jsave compares against the same values. */
#define AIDS_GRID_DEFAULT "0. 0."
#define AIDS_GRIDCOLOR_DEFAULT ".75 .75 .75 1."
#define AIDS_GRIDCOLOR_VALUES {0.75, 0.75, 0.75, 1.0}

/* Writes each aid that differs from its default into d, under its own name. A key that cannot
 * be written is left out: the aid then opens at its default. */
void aids_jsave(t_funcbox *x, t_dictionary *d);

#endif
