/* sdk_names.h: what every file of the Pd build's SDK side sees first (the SDK layer's files
 * too, by the build's -include): shared_names.h (made by the build from shared_names.txt)
 * renames the SDK names that Pd also exports to __wrap_NAME before the SDK headers declare
 * them. The object's files are linked with `ld --wrap` of the same names, so that its calls
 * reach this side and never Pd's functions of the same names. */
#ifndef QURVEL_PD_SDK_NAMES_H
#define QURVEL_PD_SDK_NAMES_H

#include "shared_names.h"

#include "ext.h"
#include "ext_obex.h"

/* The SDK declares these only when no macro of the name exists: here under their new names. */
extern "C" {
t_symbol *gensym(C74_CONST char *s);
t_atom_float atom_getfloat(const t_atom *a);
void *outlet_float(t_outlet *x, double f);
}

#endif
