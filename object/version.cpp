/* version.cpp: building a version of a function's points, and reading values from one.
 *
 * A version is read by any number of threads at once and never changes: a read keeps its
 * position in a t_cursor of its caller and its curve coefficients on its own stack.
 */
#include "reader.h"

#include "eval.h"
#include "records.h"

#include <math.h>
#include <stddef.h>
#include <string.h>

/* -------------------------------------------------------------------------------------------
 * Building
 * ----------------------------------------------------------------------------------------- */

static void vpoint_from(t_vpoint *v, const t_point *p)
{
    v->x = p->x;
    v->y = p->y;
    v->b0[0] = p->b0[0];
    v->b0[1] = p->b0[1];
    v->b1[0] = p->b1[0];
    v->b1[1] = p->b1[1];
    v->flags = p->flags;
}

/* Bit for bit, so that a NaN left in a value still compares equal to itself. */
static int vpoint_same(const t_vpoint *a, const t_vpoint *b)
{
    return memcmp(a, b, offsetof(t_vpoint, flags)) == 0 && a->flags == b->flags;
}

static void vline_drop(t_vline *line)
{
    if (!line || __atomic_sub_fetch(&line->holders, 1, __ATOMIC_ACQ_REL) > 0)
        return;
    if (line->points)
        sysmem_freeptr(line->points);
    if (line->grid_block)
        sysmem_freeptr(line->grid_block);
    sysmem_freeptr(line);
}

/* Below this a coordinate is evaluated unscaled (see segment_compute). */
#define PLAIN_COORDINATE 0x1p1000

static int straight_plain(const t_vpoint *a, const t_vpoint *b)
{
    return !(a->flags & POINT_B1) && !(b->flags & POINT_B0) && b->x > a->x
           && fabs(a->x) < PLAIN_COORDINATE && fabs(a->y) < PLAIN_COORDINATE
           && fabs(b->x) < PLAIN_COORDINATE && fabs(b->y) < PLAIN_COORDINATE;
}

/* Lines shorter than this are searched; a longer one gets a grid of one cell a point. */
#define GRID_MIN_POINTS 32

static int32_t grid_cell(const t_vline *line, double x)
{
    int32_t c = (int32_t)((x - line->grid_x0) * line->grid_scale);
    return c < line->buckets ? c : line->buckets - 1;
}

/* The grid of a line whose X values are finite and in order; none otherwise (or without
 * memory), and the line is searched. A cell holds the count of points in the cells before it:
 * as the cell of an X never falls when X grows, every point before that index lies left of
 * any X of the cell, so a search from there forward finds the segment. */
static void vline_grid(t_vline *line)
{
    const t_vpoint *p = line->points;
    int32_t n = line->count;
    line->buckets = 0;
    line->grid = NULL;
    line->grid_block = NULL;
    if (n < GRID_MIN_POINTS)
        return;
    for (int32_t i = 0; i < n; i++)
        if (!isfinite(p[i].x) || (i > 0 && p[i].x < p[i - 1].x))
            return;
    double span = p[n - 1].x - p[0].x, scale = (double)n / span;
    if (!(span > 0.0) || !isfinite(span) || !isfinite(scale))
        return;
    char *block = (char *)sysmem_newptr((long)(sizeof(t_vcell) * (size_t)n + 63));
    if (!block)
        return;
    t_vcell *grid = (t_vcell *)(((uintptr_t)block + 63) & ~(uintptr_t)63);
    line->grid_x0 = p[0].x;
    line->grid_scale = scale;
    line->buckets = n;
    int32_t i = 0;
    for (int32_t c = 0; c < n; c++) {
        while (i < n && grid_cell(line, p[i].x) < c)
            i++;
        t_vcell *cell = &grid[c];
        cell->r = i;
        cell->straight = 0;
        cell->unused = 0.0;
        for (int32_t k = 0; k < 3; k++) {
            int32_t at = i - 1 + k;
            cell->x[k] = at >= 0 && at < n ? p[at].x : 0.0;
            cell->y[k] = at >= 0 && at < n ? p[at].y : 0.0;
        }
        if (i >= 1 && i < n && straight_plain(&p[i - 1], &p[i]))
            cell->straight |= 1;
        if (i + 1 < n && straight_plain(&p[i], &p[i + 1]))
            cell->straight |= 2;
    }
    line->grid = grid;
    line->grid_block = block;
}

/* The line from `first` of `count` points, or `old` itself (held once more) when equal to it.
 * One pass: the points are compared with old's while they agree, and copied from the first
 * that differs. None when memory runs out. */
static t_vline *vline_build(const t_point *first, int32_t count, t_vline *old)
{
    const t_point *p = first;
    int32_t i = 0;
    t_vpoint here;

    if (count < 0)
        count = 0;
    if (old && old->count == count) {
        for (; p && i < count; p = p->next, i++) {
            vpoint_from(&here, p);
            if (!vpoint_same(&here, &old->points[i]))
                break;
        }
        if (i == count && !p) {
            __atomic_add_fetch(&old->holders, 1, __ATOMIC_ACQ_REL);
            return old;
        }
    } else {
        i = 0;
        p = first;
    }
    t_vline *line = (t_vline *)sysmem_newptr((long)sizeof(t_vline));
    if (!line)
        return NULL;
    line->holders = 1;
    line->points = NULL;
    line->buckets = 0;
    line->grid = NULL;
    line->grid_block = NULL;
    if (count > 0) {
        line->points = (t_vpoint *)sysmem_newptr((long)sizeof(t_vpoint) * count);
        if (!line->points) {
            sysmem_freeptr(line);
            return NULL;
        }
        memset(line->points, 0, sizeof(t_vpoint) * (size_t)count);
    }
    if (i > 0)
        memcpy(line->points, old->points, sizeof(t_vpoint) * (size_t)i);
    for (; p && i < count; p = p->next, i++)
        vpoint_from(&line->points[i], p);
    /* The chain is the truth: a count that ran ahead of it is cut to what is there. */
    line->count = i;
    vline_grid(line);
    return line;
}

static int vline_matches(const t_point *p, int32_t count, const t_vline *line)
{
    if (!line || line->count != (count > 0 ? count : 0))
        return 0;
    t_vpoint here;
    int32_t i = 0;
    for (; p && i < line->count; p = p->next, i++) {
        vpoint_from(&here, p);
        if (!vpoint_same(&here, &line->points[i]))
            return 0;
    }
    return i == line->count && !p;
}

int version_matches(const t_funcdata *data, const t_version *v)
{
    int32_t nlines = data->heads && data->counts ? data->nlines : 0;
    if (!v) {
        for (int32_t i = 0; i < nlines; i++)
            if (data->heads[i])
                return 0;
        return 1;
    }
    if (v->nlines != nlines)
        return 0;
    for (int32_t i = 0; i < nlines; i++)
        if (!vline_matches(data->heads[i], data->counts[i], v->lines[i]))
            return 0;
    return 1;
}

t_version *version_build(const t_funcdata *data, const t_version *previous)
{
    if (!data)
        return NULL;
    t_version *v = (t_version *)sysmem_newptr((long)sizeof(t_version));
    if (!v)
        return NULL;
    memset(v, 0, sizeof(t_version));
    int32_t nlines = data->heads && data->counts ? data->nlines : 0;
    long slots = nlines > 0 ? nlines : 1;
    v->lines = (t_vline **)sysmem_newptr((long)sizeof(t_vline *) * slots);
    if (!v->lines) {
        sysmem_freeptr(v);
        return NULL;
    }
    v->nlines = nlines;
    v->stamp = data->stamp;
    v->holders = 0;
    int same_shape = previous && previous->nlines == nlines;
    for (int32_t i = 0; i < nlines; i++) {
        v->lines[i] = vline_build(data->heads[i], data->counts[i],
                                  same_shape ? previous->lines[i] : NULL);
        if (!v->lines[i]) {
            v->nlines = i;
            version_free(v);
            return NULL;
        }
    }
    return v;
}

void version_free(t_version *v)
{
    if (!v)
        return;
    if (v->lines) {
        for (int32_t i = 0; i < v->nlines; i++)
            vline_drop(v->lines[i]);
        sysmem_freeptr(v->lines);
    }
    sysmem_freeptr(v);
}

/* -------------------------------------------------------------------------------------------
 * Reading
 * ----------------------------------------------------------------------------------------- */

int32_t version_nlines(const t_version *v)
{
    return v ? v->nlines : 0;
}

const t_vline *version_line(const t_version *v, int32_t line)
{
    if (!v || line < 0 || line >= v->nlines)
        return NULL;
    return v->lines[line];
}

int32_t version_count(const t_version *v, int32_t line)
{
    const t_vline *l = version_line(v, line);
    return l ? l->count : 0;
}

int version_point(const t_version *v, int32_t line, int32_t i, double *x, double *y)
{
    const t_vline *l = version_line(v, line);
    if (!l || i < 0 || i >= l->count)
        return 0;
    *x = l->points[i].x;
    *y = l->points[i].y;
    return 1;
}

/* Whether r is the index of the first point right of X (count when none is): every point
 * before it is not right of X, and it is. An X that is not a number is right of no point. */
static int is_upper(const t_vpoint *p, int32_t count, int32_t r, double x)
{
    if (r < 0 || r > count)
        return 0;
    return (r == 0 || !(p[r - 1].x > x)) && (r == count || p[r].x > x);
}

static int32_t upper_index(const t_vpoint *p, int32_t count, double x)
{
    int32_t lo = 0, hi = count;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (p[mid].x > x)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

/* The index of the first point of the line right of X (count when none is). A rising X stays
 * on the cursor's segment or moves on by one or two; else the grid's cell gives a place a few
 * points before it, and a long run of points at one X is searched. */
static int32_t locate(const t_vline *l, double x, const t_cursor *cursor)
{
    const t_vpoint *p = l->points;
    int32_t n = l->count;
    if (cursor && cursor->line == l)
        for (int32_t step = 0; step < 3; step++)
            if (is_upper(p, n, cursor->index + step, x))
                return cursor->index + step;
    if (l->buckets > 0 && x >= l->grid_x0 && x < p[n - 1].x) {
        /* the answer is below n: the last point is right of X */
        int32_t r = l->grid[grid_cell(l, x)].r;
        for (int32_t step = 0; step < 8; step++, r++)
            if (p[r].x > x)
                return r;
        return r + upper_index(p + r, n - r, x);
    }
    return upper_index(p, n, x);
}

/* The segment ending at point r, 0 < r < count, as segment_compute takes it: its ends into p0
 * and p1, its control points in use into *c1 and *c2 (none when unused); returns its kind. */
static long segment_parts(const t_vpoint *p, int32_t r, double *p0, double *p1,
                          const double **c1, const double **c2)
{
    const t_vpoint *a = &p[r - 1], *b = &p[r];
    p0[0] = a->x;
    p0[1] = a->y;
    p1[0] = b->x;
    p1[1] = b->y;
    *c1 = (a->flags & POINT_B1) ? a->b1 : NULL;
    *c2 = (b->flags & POINT_B0) ? b->b0 : NULL;
    return 1 + (*c1 != NULL) + (*c2 != NULL);
}

/* The value of the segment ending at point r, 0 < r < count. */
static double segment_at(const t_vpoint *p, int32_t r, double x, double tolerance, int32_t iter,
                         int *ok)
{
    double p0[2], p1[2], coeffs[4];
    const double *c1, *c2;
    long kind = segment_parts(p, r, p0, p1, &c1, &c2), status;
    int root_failed;
    double y = segment_compute(kind, p0, c1, c2, p1, x, tolerance, iter, coeffs, &status,
                               &root_failed);
    if (root_failed) {
        *ok = 0;
        return 0.0;
    }
    return y;
}

double version_value(const t_version *v, int32_t line, double x, t_cursor *cursor,
                     double tolerance, int32_t iter, int *ok)
{
    *ok = 1;
    const t_vline *l = version_line(v, line);
    if (!l || l->count <= 0)
        return 0.0;
    const t_vpoint *p = l->points;
    int32_t n = l->count, r = locate(l, x, cursor);
    if (cursor) {
        cursor->line = l;
        cursor->index = r;
    }
    if (r == n)
        return p[n - 1].y;
    if (r == 0)
        return p[0].y;
    return segment_at(p, r, x, tolerance, iter, ok);
}

/* Curved values waiting to be found together, and where each goes. */
enum { CURVE_BATCH = 32 };
typedef struct _curvequeue {
    t_curvejob jobs[CURVE_BATCH];
    int32_t at[CURVE_BATCH];
    int32_t n;
} t_curvequeue;

/* Finds the waiting values and puts them in place; returns how many were not found. */
static int32_t queue_flush(t_curvequeue *q, double *ys, double tolerance, int32_t iter)
{
    int32_t failed = 0;
    curve_jobs_run(q->jobs, q->n, tolerance, iter);
    for (int32_t k = 0; k < q->n; k++) {
        ys[q->at[k]] = q->jobs[k].y;
        failed += q->jobs[k].failed;
    }
    q->n = 0;
    return failed;
}

int32_t version_values(const t_version *v, int32_t line, const double *xs, double *ys,
                       int32_t n, t_cursor *cursor, double tolerance, int32_t iter)
{
    const t_vline *l = version_line(v, line);
    if (!l || l->count <= 0) {
        for (int32_t i = 0; i < n; i++)
            ys[i] = 0.0;
        return 0;
    }
    const t_vpoint *p = l->points;
    int32_t count = l->count, failed = 0;
    t_cursor here = { l, cursor && cursor->line == l ? cursor->index : 0, 0 };
    int32_t strays = 0;             /* values the cursor did not find */
    /* The straight segment X was last on, [lo, hi): its value is the segment's own formula,
     * term for term, without finding it again. */
    double lo = 0.0, hi = 0.0, y0 = 0.0, span = 1.0, dy = 0.0;
    /* Curved values are found a batch at a time: one search's steps wait on each other, those
     * of different values do not. Each Y is written after its X was read, so xs may be ys. */
    t_curvequeue queue;
    queue.n = 0;
    /* X that jumped about in the last vector (noise) is looked up in the grid first, and
     * each cell asked for before the first is needed: one cache line a value. */
    int jumping = l->buckets > 0 && cursor && cursor->jumping;
    if (jumping)
        for (int32_t i = 0; i < n; i++)
            if (xs[i] >= l->grid_x0 && xs[i] < p[count - 1].x)
                __builtin_prefetch(&l->grid[grid_cell(l, xs[i])]);
    for (int32_t i = 0; i < n; i++) {
        double x = xs[i];
        if (x >= lo && x < hi) {
            ys[i] = y0 + (x - lo) / span * dy;
            continue;
        }
        int32_t r = -1;
        if (jumping && x >= l->grid_x0 && x < p[count - 1].x) {
            /* the points before the cell's r lie left of X: its segment is r's or the next */
            const t_vcell *cell = &l->grid[grid_cell(l, x)];
            int k = cell->r >= 1 && x < cell->x[1] ? 0
                    : x >= cell->x[1] && x < cell->x[2] && cell->r + 1 < count ? 1 : -1;
            if (k >= 0)
                r = cell->r + k;
            if (k >= 0 && (cell->straight >> k & 1)) {
                strays++;
                here.index = r;
                lo = cell->x[k];
                hi = cell->x[k + 1];
                y0 = cell->y[k];
                span = hi - lo;
                dy = cell->y[k + 1] - y0;
                ys[i] = y0 + (x - lo) / span * dy;
                continue;
            }
        }
        if (r < 0)
            r = locate(l, x, &here);
        strays += r < here.index || r > here.index + 2;
        here.index = r;
        if (r == count) {
            ys[i] = p[count - 1].y;
        } else if (r == 0) {
            ys[i] = p[0].y;
        } else if (straight_plain(&p[r - 1], &p[r])) {
            lo = p[r - 1].x;
            hi = p[r].x;
            y0 = p[r - 1].y;
            span = hi - lo;
            dy = p[r].y - y0;
            ys[i] = y0 + (x - lo) / span * dy;
        } else {
            double p0[2], p1[2];
            const double *c1, *c2;
            long kind = segment_parts(p, r, p0, p1, &c1, &c2);
            if (curve_job_set(&queue.jobs[queue.n], kind, p0, c1, c2, p1, x)) {
                queue.at[queue.n++] = i;
                if (queue.n == CURVE_BATCH)
                    failed += queue_flush(&queue, ys, tolerance, iter);
            } else {
                int ok = 1;
                ys[i] = segment_at(p, r, x, tolerance, iter, &ok);
                failed += !ok;
            }
        }
    }
    failed += queue_flush(&queue, ys, tolerance, iter);
    here.jumping = strays > n / 2;
    if (cursor)
        *cursor = here;
    return failed;
}
