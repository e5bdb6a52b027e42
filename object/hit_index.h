/* hit_index.h: the working line's points in line order with their cached pixel X, kept by a
 * box between mouse moves so that the hover hit test finds its candidates by binary search
 * where the view keeps X order, instead of walking every point. */
#ifndef QURVEL_HIT_INDEX_H
#define QURVEL_HIT_INDEX_H

#include "records.h"

typedef struct _hitindex {
    const t_funcdata *data;     /* the function it was built from */
    uint64_t stamp;             /* that function's change stamp then */
    long line;                  /* the working line it holds */
    long count;                 /* points held */
    long room;                  /* entries the arrays have */
    t_point **points;           /* the line's points, first to last */
    double *px;                 /* their pixel X at the time */
    int8_t sorted;              /* 1 when px never falls along the line: the search applies */
} t_hitindex;

/* The first point of x's working line, in line order, whose square of `tolerance` pixels
 * around its cached position holds the mouse; none when none does. The index is built again
 * when the function changed since; without memory for it, or where the pixel X of the line
 * do not rise, every point is tried in turn. */
t_point *hit_index_find(t_funcbox *x, t_pt mouse, double tolerance);
/* Releases x's index. */
void hit_index_free(t_funcbox *x);

#endif
