/* eval.cpp: the value of a line at X, the bracketing root finder, and the number handlers
 * int, float and nth.
 *
 * Threads. A number may arrive on any thread while other threads edit. It reads the version
 * of the function published last (reader.h): it never waits for an editor, never walks a line
 * (a binary search, or the box's cursor for a rising X) and never allocates. Every evaluation
 * keeps its curve coefficients on its own stack. line_value walks the present points, for a
 * writer that holds the function's lock.
 */
#include "eval.h"

#include "curve_lanes.h"
#include "data.h"
#include "refusals.h"
#include "root_formulas.h"
#include "shared_fields.h"

#include <math.h>

/* --- curve value functions ------------------------------------------------------------------ */

/* The value functions over a coefficient store of the caller's: the evaluation of a published
 * version keeps its coefficients on its own stack, so that readers on several threads share
 * nothing. */
static double poly_cubic(const double *c, double t)
{
    return cubic_of(c[0], c[1], c[2], c[3], t);
}

static double poly_quadratic(const double *c, double t)
{
    return quadratic_of(c[0], c[1], c[2], t);
}

double curve_cubic(const double *c, double t)
{
    return poly_cubic(c, t);
}

double curve_quadratic(const double *c, double t)
{
    return poly_quadratic(c, t);
}

/* Power-basis coefficients of one coordinate; `shift` is subtracted from c0 so that the root
 * of the X polynomial is the wanted parameter. The order of the terms is the one the values
 * are pinned to: changing it changes results in their last bits. */
static void coeffs_cubic(double *c, double p0, double c1, double c2, double p1, double shift)
{
    c[1] = 3.0 * (c1 - p0);
    c[2] = 3.0 * (c2 - c1) - c[1];
    c[3] = p1 - c[2] - c[1] - p0;
    c[0] = p0 - shift;
}

static void coeffs_quadratic(double *c, double p0, double q, double p1, double shift)
{
    c[1] = 2.0 * (q - p0);
    c[2] = p1 - c[1] - p0;
    c[3] = 0.0;
    c[0] = p0 - shift;
}

int nearly_equal(double a, double b, double tolerance)
{
    double d;

    if (a == b)
        return 1;
    /* relative to the larger magnitude, so that b = 0 gives d = 1 and only exact zero passes */
    if (fabs(a) < fabs(b))
        d = fabs(a - b) / fabs(b);
    else
        d = fabs(a - b) / fabs(a);
    return d <= tolerance;
}

/* --- root finder ---------------------------------------------------------------------------- */

/* Keeps a bracket [A, B] around the root and alternates bisection with inverse quadratic
 * interpolation through A, the midpoint and the end the midpoint replaces. Comparisons that
 * meet a NaN are false, which sends step 4 to the interpolation and step 6 to its second
 * branch; the loop is bounded by max_iterations whatever the values. */
/* The function a root is looked for, over its coefficients: the caller's own, or (the box's
 * segments) a polynomial of them. */
typedef struct _rootfn {
    t_root_function plain;      /* none: the polynomial below */
    const double *coeffs;       /* c0..c3, the function's */
    int cubic;                  /* 1 cubic, 0 quadratic */
} t_rootfn;

/* Inlined into the steps: a call per value would be most of a search's time. */
__attribute__((always_inline)) static inline double rootfn_at(const t_rootfn *fn, double t)
{
    if (fn->plain)
        return fn->plain(fn->coeffs, t);
    return fn->cubic ? poly_cubic(fn->coeffs, t) : poly_quadratic(fn->coeffs, t);
}

/* 1 when the search is over before any step (an end is a root, or no sign change). */
__attribute__((always_inline)) static inline int root_start(t_rootrun *r, const t_rootfn *fn,
                                                          double a, double b)
{
    r->status = 0;
    double fa = rootfn_at(fn, a);
    if (fa == 0.0) {
        r->result = a;
        return 1;
    }
    double fb = rootfn_at(fn, b);
    if (fb == 0.0) {
        r->result = b;
        return 1;
    }
    if (fa * fb > 0.0) {
        r->status = 1;
        r->result = a;
        return 1;
    }
    r->A = a;
    r->fA = fa;
    r->B = b;
    r->fB = fb;
    r->xprev = a;
    r->m = 0.0;
    r->i = 0;
    return 0;
}

/* One step; 1 when the search is over (result and status set). */
__attribute__((always_inline)) static inline int root_step(t_rootrun *r, const t_rootfn *fn,
                                                         double tolerance, long max_iterations)
{
    if (r->i >= max_iterations) {
        r->status = 2;
        r->result = r->m;
        return 1;
    }
    r->i++;
    double A = r->A, fA = r->fA, B = r->B, fB = r->fB, fP, x, fx;
    double m = (A + B) * 0.5;
    r->m = m;
    double fm = rootfn_at(fn, m);
    if (fm == 0.0 || fabs(m - A) < tolerance) {
        r->result = m;
        return 1;
    }
    if (fm * fA > 0.0) {
        fP = fA;
        A = B;
        fA = fB;
    } else {
        fP = fB;
    }
    if (halving_better(fm, fA, fP)) {
        r->A = A;
        r->fA = fA;
        r->B = m;
        r->fB = fm;
        return 0;
    }
    /* fP and fm lie on the same side of 0 with |fP| > |fm| here, so neither
     * denominator is zero */
    x = interpolated(A, fA, m, fm, fP);
    fx = rootfn_at(fn, x);
    if (fx == 0.0 || fabs(x - r->xprev) < tolerance) {
        r->result = x;
        return 1;
    }
    r->xprev = x;
    if (fx * fA < 0.0) {
        r->A = A;
        r->fA = fA;
        r->B = x;
        r->fB = fx;
    } else {
        r->A = x;
        r->fA = fx;
        r->B = m;
        r->fB = fm;
    }
    return 0;
}

static double find_root_of(const t_rootfn *fn, double a, double b, double tolerance,
                           long max_iterations, long *status)
{
    t_rootrun r;
    if (!root_start(&r, fn, a, b))
        while (!root_step(&r, fn, tolerance, max_iterations))
            ;
    *status = r.status;
    return r.result;
}

double find_root(t_root_function f, const double *coeffs, double a, double b, double tolerance,
                 long max_iterations, long *status)
{
    t_rootfn fn = { f, coeffs, 0 };
    return find_root_of(&fn, a, b, tolerance, max_iterations, status);
}

/* --- one segment ---------------------------------------------------------------------------- */

/* Coordinates this large make the differences and coefficients of a segment overflow,
 * though every value on it is finite; scaled by HUGE_SCALE they no longer do. */
#define HUGE_COORDINATE 0x1p1000
#define HUGE_SCALE 0x1p-30

static int coordinate_huge(const double *c)
{
    return c && (fabs(c[0]) >= HUGE_COORDINATE || fabs(c[1]) >= HUGE_COORDINATE);
}

static const double *scale_pair(const double *c, double *scaled)
{
    if (!c)
        return 0;
    scaled[0] = c[0] * HUGE_SCALE;
    scaled[1] = c[1] * HUGE_SCALE;
    return scaled;
}

/* The value of one segment at X with the caller's coefficient store; *root_failed is 1 when
 * the root finder gave up (the value is then 0 and *status its status). */
static double segment_core(long kind, const double *p0, const double *c1, const double *c2,
                           const double *p1, double at, double tolerance, long iter,
                           double *coeffs, long *status, int *root_failed);

double segment_compute(long kind, const double *p0, const double *c1, const double *c2,
                       const double *p1, double at, double tolerance, long iter,
                       double *coeffs, long *status, int *root_failed)
{
    /* A segment of huge coordinates is evaluated with every coordinate and X scaled down by a
     * power of two and its value scaled back up: the same arithmetic bit for bit wherever the
     * unscaled one stays finite (a power of two changes no rounding), and finite where it
     * would overflow. */
    if (p0 && p1
        && (coordinate_huge(p0) || coordinate_huge(p1) || coordinate_huge(c1)
            || coordinate_huge(c2) || fabs(at) >= HUGE_COORDINATE)) {
        double s0[2], s1[2], sc1[2], sc2[2];
        double value = segment_core(kind, scale_pair(p0, s0), scale_pair(c1, sc1),
                                    scale_pair(c2, sc2), scale_pair(p1, s1), at * HUGE_SCALE,
                                    tolerance, iter, coeffs, status, root_failed);
        return value / HUGE_SCALE;
    }
    return segment_core(kind, p0, c1, c2, p1, at, tolerance, iter, coeffs, status,
                        root_failed);
}

static double segment_core(long kind, const double *p0, const double *c1, const double *c2,
                           const double *p1, double at, double tolerance, long iter,
                           double *coeffs, long *status, int *root_failed)
{
    const double *q;
    double t;
    long found;

    *root_failed = 0;
    if (!p0 || !p1) {
        *status = 1;
        return 0.0;
    }
    if (kind == 1) {
        double span = p1[0] - p0[0];
        if (nearly_equal(span, 0.0, 0.00001)) {
            *status = 1;
            return p0[1];
        }
        *status = 0;
        return p0[1] + (at - p0[0]) / span * (p1[1] - p0[1]);
    }
    if (kind == 2) {
        q = c1 ? c1 : c2;
        if (!q) {
            *status = 1;
            return 0.0;
        }
    } else if (kind == 3) {
        q = 0;
        if (!c1 || !c2) {
            *status = 1;
            return 0.0;
        }
    } else {
        *status = 1;
        return 0.0;
    }

    t_rootfn fn = { NULL, coeffs, kind == 3 };
    if (kind == 2)
        coeffs_quadratic(coeffs, p0[0], q[0], p1[0], at);
    else
        coeffs_cubic(coeffs, p0[0], c1[0], c2[0], p1[0], at);
    t = find_root_of(&fn, 0.0, 1.0, tolerance, iter, &found);
    if (found != 0) {
        *root_failed = 1;
        *status = found;
        return 0.0;
    }
    *status = 0;
    if (kind == 2) {
        coeffs_quadratic(coeffs, p0[1], q[1], p1[1], 0.0);
        return poly_quadratic(coeffs, t);
    }
    coeffs_cubic(coeffs, p0[1], c1[1], c2[1], p1[1], 0.0);
    return poly_cubic(coeffs, t);
}

int curve_job_set(t_curvejob *job, long kind, const double *p0, const double *c1,
                  const double *c2, const double *p1, double at)
{
    if (!p0 || !p1 || coordinate_huge(p0) || coordinate_huge(p1) || coordinate_huge(c1)
        || coordinate_huge(c2) || fabs(at) >= HUGE_COORDINATE)
        return 0;
    if (kind == 2) {
        const double *q = c1 ? c1 : c2;
        if (!q)
            return 0;
        coeffs_quadratic(job->cx, p0[0], q[0], p1[0], at);
        coeffs_quadratic(job->cy, p0[1], q[1], p1[1], 0.0);
    } else if (kind == 3 && c1 && c2) {
        coeffs_cubic(job->cx, p0[0], c1[0], c2[0], p1[0], at);
        coeffs_cubic(job->cy, p0[1], c1[1], c2[1], p1[1], 0.0);
    } else {
        return 0;
    }
    job->cubic = kind == 3;
    return 1;
}

void curve_jobs_run(t_curvejob *jobs, int32_t n, double tolerance, long iter)
{
    if (curve_lanes_run(jobs, n, tolerance, iter))
        return;
    int32_t left = 0;
    for (int32_t k = 0; k < n; k++) {
        t_rootfn fn = { NULL, jobs[k].cx, jobs[k].cubic };
        jobs[k].running = !root_start(&jobs[k].run, &fn, 0.0, 1.0);
        left += jobs[k].running;
    }
    while (left > 0)
        for (int32_t k = 0; k < n; k++) {
            if (!jobs[k].running)
                continue;
            t_rootfn fn = { NULL, jobs[k].cx, jobs[k].cubic };
            if (root_step(&jobs[k].run, &fn, tolerance, iter)) {
                jobs[k].running = 0;
                left--;
            }
        }
    for (int32_t k = 0; k < n; k++) {
        t_curvejob *j = &jobs[k];
        j->failed = j->run.status != 0;
        j->y = j->failed ? 0.0
               : j->cubic ? poly_cubic(j->cy, j->run.result) : poly_quadratic(j->cy, j->run.result);
    }
}

/* Posts the root finder's failure at X, unless noerror. */
static void report_unsolved(t_funcbox *x, double at)
{
    if (!FIELD_LOAD(x->noerror))
        object_error((t_object *)x,
                     "Value of %f could not be calculated. Need to adjust @eps or @iter", at);
}

/* The work of segment_value with the coefficients on the caller's stack: evaluations of
 * different functions run at once on different threads. */
static double segment_value_of(t_funcbox *x, long kind, const double *p0, const double *c1,
                               const double *c2, const double *p1, double at, long *status)
{
    int root_failed;
    double coeffs[4];
    double value = segment_compute(kind, p0, c1, c2, p1, at, double_load(&x->tolerance),
                                   FIELD_LOAD(x->iter), coeffs, status, &root_failed);
    if (root_failed)
        report_unsolved(x, at);
    return value;
}

double segment_value(t_funcbox *x, long kind, const double *p0, const double *c1,
                     const double *c2, const double *p1, double at, long *status)
{
    return segment_value_of(x, kind, p0, c1, c2, p1, at, status);
}

/* The segment [left, right]: its kind from the control points in use, evaluated at X. */
static double segment_between(t_funcbox *x, const t_point *left, const t_point *right,
                              double at, long *status)
{
    double p0[2] = { left->x, left->y };
    double p1[2] = { right->x, right->y };
    double c1[2] = { left->b1[0], left->b1[1] };
    double c2[2] = { right->b0[0], right->b0[1] };
    int has1 = (left->flags & POINT_B1) != 0;
    int has2 = (right->flags & POINT_B0) != 0;

    return segment_value_of(x, 1 + has1 + has2, p0, has1 ? c1 : 0, has2 ? c2 : 0, p1, at,
                            status);
}

/* --- lines ---------------------------------------------------------------------------------- */

/* One line of the version at X, with the cursor (none: a search from nothing); *ok 0 when the
 * curve could not be solved (posted, unless noerror; the value is then 0). */
static double version_line_value(t_funcbox *x, const t_version *v, int32_t line, double at,
                                 t_cursor *cursor, int *ok)
{
    double y = version_value(v, line, at, cursor, double_load(&x->tolerance),
                             FIELD_LOAD(x->iter), ok);
    if (!*ok)
        report_unsolved(x, at);
    return y;
}

/* The working line at X with the box's cursor, which readers on several threads share: it is
 * taken and put back whole field by field, and any mix of two readers' cursors is one a
 * search checks before it trusts it. */
double version_working_value(t_funcbox *x, const t_version *v, double at)
{
    t_cursor c;
    c.line = FIELD_LOAD(x->cursor.line);
    c.index = FIELD_LOAD(x->cursor.index);
    int ok;
    double y = version_line_value(x, v, FIELD_LOAD(x->line), at, &c, &ok);
    FIELD_STORE(x->cursor.line, c.line);
    FIELD_STORE(x->cursor.index, c.index);
    return y;
}

/* The thread's reader, or none after reporting that the reader table is full. */
t_reader *box_reader(t_funcbox *x, const char *what)
{
    t_reader *r = reader_of_thread();
    if (!r)
        object_error((t_object *)x, "%s: too many threads read at once; nothing is answered",
                     what);
    return r;
}

double working_line_value(t_funcbox *x, double at)
{
    t_reader *r = box_reader(x, "float");
    if (!r)
        return 0.0;
    reader_enter(r);
    double y = version_working_value(x, slot_current(box_slot(x)), at);
    reader_end(r);
    return y;
}

double line_value(t_funcbox *x, long line, double at, long *code)
{
    t_funcdata *data;
    t_point *p, *n;
    double value;
    long status;

    data = x->data;
    if (data && (line < 0 || line >= data->nlines)) {
        *code = 1;
        return 0.0;
    }
    if (!data || !data->heads || !data->counts) {
        *code = 2;
        return 0.0;
    }
    p = data->heads[line];
    if (data->counts[line] <= 0 || !p) {
        *code = 3;
        return 0.0;
    }
    if (at < p->x) {
        value = p->y;
    } else {
        n = p->next;
        while (n && !(n->x > at)) {
            p = n;
            n = n->next;
        }
        if (!n) {
            value = p->y;
        } else {
            value = segment_between(x, n->prev, n, at, &status);
            if (status != 0) {
                *code = 4;
                return 0.0;
            }
        }
    }
    *code = 0;
    return value;
}

/* --- number handlers ------------------------------------------------------------------------ */

void funcbox_int(t_funcbox *x, t_atom_long n)
{
    funcbox_float(x, (double)n);
}

/* readmultiline: every line's Y at X as "line Y" pairs, the empty lines left out. */
static void output_every_line(t_funcbox *x, const t_version *v, double f)
{
    t_atom pair[2];
    int32_t nlines = version_nlines(v);

    for (int32_t i = 0; i < nlines; i++) {
        if (version_count(v, i) <= 0)
            continue;
        int ok;
        double y = version_line_value(x, v, i, f, NULL, &ok);
        if (!ok) {
            /* shown whatever noerror says: a line that cannot answer is a fault, not a
             * choice of the patch */
            object_error((t_object *)x, "int/float: unexpected error (line = %d, code = %d)",
                         (int)i, 4);
            continue;
        }
        atom_setlong(&pair[0], i);
        atom_setfloat(&pair[1], y);
        outlet_list(x->out_value, 0, 2, pair);
    }
}

/* A number reads the version published last, on whatever thread it comes: it waits for no
 * editor, walks no line and allocates nothing. */
void funcbox_float(t_funcbox *x, double f)
{
    /* The read line moves only when the X does: the same X again asks for no paint. */
    int moved = input_mark(x, f);
    t_reader *r = box_reader(x, "float");
    if (!r)
        return;
    reader_enter(r);
    const t_version *v = slot_current(box_slot(x));
    if (FIELD_LOAD(x->readmultiline)) {
        /* the version stays whole while its lines go out, whatever they set off */
        output_every_line(x, v, f);
        reader_end(r);
    } else {
        double y = version_working_value(x, v, f);
        reader_end(r);
        outlet_float(x->out_value, y);
    }
    if (FIELD_LOAD(x->readline) && moved)
        jbox_redraw((t_jbox *)x);
}

void funcbox_nth(t_funcbox *x, t_atom_long index)
{
    t_reader *r = box_reader(x, "nth");
    if (!r)
        return;
    reader_enter(r);
    const t_version *v = slot_current(box_slot(x));
    int32_t line = FIELD_LOAD(x->line);
    double px, y = 0;
    int found = index >= 0 && index <= INT32_MAX
        && version_point(v, line, (int32_t)index, &px, &y);
    long count = version_count(v, line);
    reader_end(r);
    if (!found) {
        refuse_index(x, "nth", index, count);
        return;
    }
    outlet_float(x->out_value, y);
}
