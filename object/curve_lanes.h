/* curve_lanes.h: a batch of curved values found four at a time, on processors that can. */
#ifndef QURVEL_CURVE_LANES_H
#define QURVEL_CURVE_LANES_H

#include "eval.h"

/* Finds every job of the batch as curve_jobs_run does, bit for bit, in lanes of four searches
 * taken in step; 0, having done nothing, when this processor has no such lanes. */
int curve_lanes_run(t_curvejob *jobs, int32_t n, double tolerance, long iter);

#endif
