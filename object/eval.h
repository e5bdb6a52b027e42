/* eval.h: the value of a line at X, the root finder, and the number handlers. */
#ifndef QURVEL_EVAL_H
#define QURVEL_EVAL_H

#include "records.h"

/* A function whose root find_root looks for, at t, over the coefficients its caller gives. */
typedef double (*t_root_function)(const double *coeffs, double t);

/* The polynomials of the power-basis coefficients c0..c3 (c0..c2 for the quadratic). */
double curve_cubic(const double *c, double t);
double curve_quadratic(const double *c, double t);
int nearly_equal(double a, double b, double tolerance);
/* The root of f(coeffs, t) in [a, b]. status: 0 root found, 1 no sign change, 2 iterations
 * ran out */
double find_root(t_root_function f, const double *coeffs, double a, double b, double tolerance,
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
/* The search for one root, kept between its steps so that several searches can be stepped in
 * turn (their work then overlaps in the processor) and each goes exactly as alone. */
typedef struct _rootrun {
    double A, fA, B, fB;        /* the bracket */
    double xprev;               /* the last interpolated point */
    double m;                   /* the last midpoint: the answer when the steps run out */
    long i;                     /* steps taken */
    double result;              /* the root, once over */
    long status;                /* 0 found, 1 no sign change, 2 steps ran out */
} t_rootrun;

/* The value of a curved segment at one X, set up and then found with others in a batch: each
 * batch's searches are stepped in turn, and each value is bit for bit segment_compute's. */
typedef struct _curvejob {
    double cx[4];               /* the X polynomial's coefficients, less the X sought */
    double cy[4];               /* the Y polynomial's */
    int cubic;                  /* 1 cubic, 0 quadratic */
    int running;                /* its search is not over */
    t_rootrun run;
    double y;                   /* the value, after curve_jobs_run */
    int failed;                 /* 1: the root was not found (y is 0) */
} t_curvejob;
/* 0 for a segment a job does not take (straight, a control point missing, coordinates so
 * large segment_compute scales them): evaluate it with segment_compute. */
int curve_job_set(t_curvejob *job, long kind, const double *p0, const double *c1,
                  const double *c2, const double *p1, double at);
void curve_jobs_run(t_curvejob *jobs, int32_t n, double tolerance, long iter);
/* The working line at X as a number answers it, from the published version with the box's
 * cursor; any thread. */
double working_line_value(t_funcbox *x, double at);
/* The same within a reader's stay, from the version v it holds. */
double version_working_value(t_funcbox *x, const t_version *v, double at);
/* The calling thread's reader, or none after posting "<what>: too many threads read at
 * once" (the reader table is full). */
t_reader *box_reader(t_funcbox *x, const char *what);
/* Any line of the present points at X, walked from its first point, for a writer holding the
 * function's lock; code 0 computed, 1 no such line, 2 no tables,
 * 3 empty line, 4 not computed. */
double line_value(t_funcbox *x, long line, double at, long *code);

void funcbox_int(t_funcbox *x, t_atom_long n);
void funcbox_float(t_funcbox *x, double f);
void funcbox_nth(t_funcbox *x, t_atom_long index);

#endif
