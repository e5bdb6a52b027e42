/* version.cpp: building a version of a function's points, and reading values from one.
 *
 * A version is read by any number of threads at once and never changes: a read keeps its
 * position in a t_cursor of its caller and its curve coefficients on its own stack.
 */
#include "reader.h"

#include "eval.h"
#include "records.h"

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
    sysmem_freeptr(line);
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
    line->first_x = i > 0 ? line->points[0].x : 0.0;
    line->last_x = i > 0 ? line->points[i - 1].x : 0.0;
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

/* The search starts where X would lie were the points evenly spaced, and gallops from there
 * to a bracket of the answer, then halves it: one or two probes near the guess when the
 * points are spread evenly (a line sampled from a curve, a restore), at most twice a plain
 * binary search's otherwise. */
static int32_t upper_index(const t_vline *l, double x)
{
    const t_vpoint *p = l->points;
    int32_t count = l->count, lo = 0, hi = count;
    double first = l->first_x, last = l->last_x;
    if (count > 8 && last > first && x > first && x < last) {
        double at = (x - first) / (last - first) * (double)(count - 1);
        int32_t guess = at >= 0 && at < (double)count ? (int32_t)at : count / 2;
        if (p[guess].x > x) {
            /* the answer is at or before guess: gallop down to a point not right of X */
            int32_t step = 1;
            hi = guess;
            while (hi - step > 0 && p[hi - step].x > x) {
                hi -= step;
                step *= 2;
            }
            lo = hi - step > 0 ? hi - step : 0;
        } else {
            int32_t step = 1;
            lo = guess + 1;
            while (lo + step <= count && !(p[lo + step - 1].x > x)) {
                lo += step;
                step *= 2;
            }
            hi = lo + step - 1 < count ? lo + step - 1 : count;
        }
    }
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (p[mid].x > x)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

double version_value(const t_version *v, int32_t line, double x, t_cursor *cursor,
                     double tolerance, int32_t iter, int *ok)
{
    *ok = 1;
    const t_vline *l = version_line(v, line);
    if (!l || l->count <= 0)
        return 0.0;
    const t_vpoint *p = l->points;
    int32_t n = l->count, r = -1;
    /* A rising X stays on the cursor's segment or moves on by one or two. */
    if (cursor && cursor->line == l) {
        for (int32_t step = 0; step < 3 && r < 0; step++)
            if (is_upper(p, n, cursor->index + step, x))
                r = cursor->index + step;
    }
    if (r < 0)
        r = upper_index(l, x);
    if (cursor) {
        cursor->line = l;
        cursor->index = r;
    }
    if (r == n)
        return p[n - 1].y;
    if (r == 0)
        return p[0].y;
    const t_vpoint *a = &p[r - 1], *b = &p[r];
    double p0[2] = { a->x, a->y }, p1[2] = { b->x, b->y };
    int has1 = (a->flags & POINT_B1) != 0, has2 = (b->flags & POINT_B0) != 0;
    double coeffs[4];
    long status;
    int root_failed;
    double y = segment_compute(1 + has1 + has2, p0, has1 ? a->b1 : NULL, has2 ? b->b0 : NULL,
                               p1, x, tolerance, iter, coeffs, &status, &root_failed);
    if (root_failed) {
        *ok = 0;
        return 0.0;
    }
    return y;
}
