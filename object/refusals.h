/* refusals.h: the warnings that tell a user what a refused or clipped value should have been:
 * the index a line has no point at (attribute values: attribute_ranges.h). */
#ifndef QURVEL_REFUSALS_H
#define QURVEL_REFUSALS_H

#include "records.h"

/* "WHO: no point INDEX: the working line has COUNT points (0 to COUNT - 1)", through
 * object_warn: an index out of range names the line's size. */
void refuse_index(t_funcbox *x, const char *who, t_atom_long index, long count);

/* The points of x's working line, 0 when it has none (or no tables). */
long working_line_count(const t_funcbox *x);

#endif
