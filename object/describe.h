/* describe.h: what a box holds, told to its host in the host's own dictionary.
 *
 * A host that loads the object at run time cannot know its private record: the script
 * player, the reference generator, the fuzzers and the tests ask the box instead, through the
 * A_CANT method "describe", so a host and an object of different revisions disagree loudly (a
 * missing or differently shaped key) rather than read the wrong bytes. The keys:
 *   "describe"  DESCRIBE_FORMAT, the shape of what follows;
 *   "nlines"    the number of lines;
 *   "function"  a number that names the function: the boxes that share one give the same;
 *   "counts"    the count of points each line keeps;
 *   "line N"    for each line N, DESCRIBE_STRIDE numbers per point:
 *               x y flags b0x b0y b1x b1y (a control point's numbers are 0 while its flag is
 *               off; flags are the POINT_ bits);
 *   "state"     hover part selected dragged inside input pending: the mouse state, with hover
 *               and selected as indexes on the working line (-1 when none or not on it);
 *   "limits"    FUNCBOX_MAX_LINES FUNCBOX_MAX_UNDOS HISTORY_BUDGET_TIMES
 *               HISTORY_BUDGET_FLOOR DUMP_MAX_SAMPLES DUMP_MAX_OUTLET_ATOMS. */
#ifndef QURVEL_DESCRIBE_H
#define QURVEL_DESCRIBE_H

#include "records.h"

#define DESCRIBE_FORMAT 1
#define DESCRIBE_STRIDE 7

/* Appends the keys above to d. Returns MAX_ERR_NONE, or MAX_ERR_OUT_OF_MEM with d holding
 * only the keys written before the failure; nothing else changes. */
t_max_err funcbox_describe(t_funcbox *x, t_dictionary *d);

#endif
