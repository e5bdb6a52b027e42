/* eval.h: the value of a line at X, the root finder, and the number handlers. */
#ifndef QURVEL_EVAL_H
#define QURVEL_EVAL_H

#include "records.h"

/* power-basis coefficients c0..c3 of one coordinate of the curve being evaluated; shared by
 * every box, meaningful only inside one curved-segment evaluation (inside the region) */
extern double curve_coeffs[4];

double curve_cubic(double t);
double curve_quadratic(double t);
int nearly_equal(double a, double b, double tolerance);
/* status: 0 root found, 1 no sign change, 2 iterations ran out */
double find_root(double (*f)(double), double a, double b, double tolerance,
                 long max_iterations, long *status);
/* kind 1 straight, 2 quadratic, 3 cubic; points are (x, y) pairs; c1/c2 may be none as the
 * kind allows. status 0 computed, else not computed. */
double segment_value(t_funcbox *x, long kind, const double *p0, const double *c1,
                     const double *c2, const double *p1, double at, long *status);
/* The value of one segment for any thread: the coefficients go to the caller's store of four,
 * the root finder's failure to *root_failed (1: value 0, nothing posted). */
double segment_compute(long kind, const double *p0, const double *c1, const double *c2,
                       const double *p1, double at, double tolerance, long iter,
                       double *coeffs, long *status, int *root_failed);
/* The working line at X, walking from the cursor eval_cache. */
double working_line_value(t_funcbox *x, double at);
/* Any line at X from its first point; code 0 computed, 1 no such line, 2 no tables,
 * 3 empty line, 4 not computed. */
double line_value(t_funcbox *x, long line, double at, long *code);

void funcbox_int(t_funcbox *x, t_atom_long n);
void funcbox_float(t_funcbox *x, double f);
void funcbox_nth(t_funcbox *x, t_atom_long index);

#endif
