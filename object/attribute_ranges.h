/* attribute_ranges.h: the values each number attribute takes, in one table that the setters
 * check against, that the warnings name and that the class registers as the attributes' min
 * and max (the inspector and the reference page show them).
 *
 * - Every number attribute takes finite numbers only: a symbol, an infinity or a value that is
 *   not a number is refused, with a warning that names the attribute and what it takes, and
 *   the attribute keeps its value.
 * - Outside its bounds a value is refused likewise, or taken as the nearer bound, or stored as
 *   given, as the attribute's row says (t_beyond).
 * - A whole-number attribute reads a fraction as the host's atom_getlong does (cut toward 0)
 *   and checks what it read. */
#ifndef QURVEL_ATTRIBUTE_RANGES_H
#define QURVEL_ATTRIBUTE_RANGES_H

#include "records.h"

/* What a value outside the bounds does */
typedef enum _beyond {
    BEYOND_REFUSED,     /* refused: the attribute keeps its value */
    BEYOND_CLIPPED,     /* taken as the nearer bound */
    BEYOND_STORED,      /* stored as given; what reads it treats it as its low bound */
    BEYOND_LIMITED      /* below: refused; above: taken as the high bound, a limit of size */
} t_beyond;

typedef struct _attr_range {
    const char *name;       /* the attribute */
    double lo, hi;          /* the bounds, both taken; -HUGE_VAL and HUGE_VAL for none */
    int8_t whole;           /* a whole number, read as a long */
    int8_t beyond;          /* t_beyond */
    const char *unit;       /* what a limit counts ("lines"), for BEYOND_LIMITED */
} t_attr_range;

/* The row called name, none when there is none: each number attribute has the row of its
 * name, and the colour attributes share the row "rgba" (each of their numbers). */
const t_attr_range *attr_range_find(const char *name);

/* Checks the first n atoms given to the attribute attr against row and writes what they give
 * into values (n doubles; whole numbers already cut). Returns 1 when they are taken, clipped
 * or stored, 0 when refused; a value refused, clipped or stored outside the bounds is told
 * through object_warn on x, whatever noerror says. values is written only when it returns 1. */
int attr_range_take(t_funcbox *x, const char *attr, const t_attr_range *row, long n,
                    const t_atom *argv, double *values);

/* Registers row's bounds as attr's min and max (an unbounded end registers none). */
void attr_range_register(t_class *c, const char *attr, const t_attr_range *row);

/* The same for every row named after its attribute. */
void attr_ranges_register(t_class *c);

#endif
