/* data.cpp: points and lines, the function data record, and control point bounds.
 *
 * The four point operations below are the only code that allocates, links, unlinks or frees a
 * t_point; the whole-record operations free lines through line_free and copy them through
 * line_copy, so the locking rule lives in one place: link changes and frees happen inside the
 * host's global critical region, which is recursive, so callers may hold it around a larger
 * step (changing heads and counts, clearing pointers that name a freed point).
 */
#include "data.h"

#include "undo.h"

#include <string.h>

/* -------------------------------------------------------------------------------------------
 * Points and lines
 * ----------------------------------------------------------------------------------------- */

/* Returns the new point (owned by the line it was linked into, or by the caller when the line
 * was empty), or none when memory runs out; the line is then unchanged. */
t_point *point_insert(t_point *first, double x, double y, t_point *start)
{
    /* Allocate before entering: the region is held only while links change. */
    t_point *point = (t_point *)sysmem_newptr((long)sizeof(t_point));
    if (!point)
        return NULL;
    memset(point, 0, sizeof(t_point));
    point->x = x;
    point->y = y;

    critical_enter(0);
    if (first) {
        /* Every point before `start` has X <= start's X, so the scan from there meets the same
         * insertion place as a scan from the first point. A start strictly right of x would
         * pass that place: it is ignored. The test is "not greater" rather than "<=" so that a
         * NaN met while copying a line in order still appends, keeping the source order. */
        t_point *p = (start && !(start->x > x)) ? start : first;
        for (;;) {
            if (p->x > x) {
                point->next = p;
                point->prev = p->prev;
                if (p->prev)
                    p->prev->next = point;
                p->prev = point;
                break;
            }
            if (!p->next) {
                p->next = point;
                point->prev = p;
                break;
            }
            p = p->next;
        }
    }
    critical_exit(0);
    return point;
}

/* A moved point goes only past neighbours strictly on the wrong side of it, so among points of
 * equal X it keeps the place it had. */
void point_resort(t_point *point)
{
    if (!point)
        return;
    while (point->next && point->x > point->next->x) {
        t_point *n = point->next;
        t_point *before = point->prev;
        if (before)
            before->next = n;
        n->prev = before;
        point->next = n->next;
        if (n->next)
            n->next->prev = point;
        n->next = point;
        point->prev = n;
    }
    while (point->prev && point->prev->x > point->x) {
        t_point *r = point->prev;
        t_point *after = point->next;
        if (after)
            after->prev = r;
        r->next = after;
        point->prev = r->prev;
        if (r->prev)
            r->prev->next = point;
        r->prev = point;
        point->next = r;
    }
}

/* Frees the point; the caller has moved the line's head off it and drops one from its count. */
void point_remove(t_point *point)
{
    critical_enter(0);
    if (point) {
        if (point->prev)
            point->prev->next = point->next;
        if (point->next)
            point->next->prev = point->prev;
        sysmem_freeptr(point);
    }
    critical_exit(0);
}

void line_free(t_point *point)
{
    if (!point)
        return;
    critical_enter(0);
    while (point->prev)
        point = point->prev;
    while (point) {
        t_point *next = point->next;
        sysmem_freeptr(point);
        point = next;
    }
    critical_exit(0);
}

/* Returns 1 with the copy's head in *head (the caller owns the copied chain), or 0 with *head
 * none and nothing left allocated. Each copied point is inserted with the previous copy as the
 * start of the scan, so the copy costs one step per point. */
int line_copy(const t_point *first, t_point **head)
{
    t_point *copy = NULL;
    t_point *last = NULL;
    *head = NULL;
    for (const t_point *q = first; q; q = q->next) {
        t_point *p = point_insert(copy, q->x, q->y, last);
        if (!p) {
            line_free(copy);
            return 0;
        }
        p->px = q->px;
        p->py = q->py;
        p->b0[0] = q->b0[0];
        p->b0[1] = q->b0[1];
        p->b1[0] = q->b1[0];
        p->b1[1] = q->b1[1];
        p->flags = q->flags;
        if (!p->prev)
            copy = p;
        last = p;
    }
    *head = copy;
    return 1;
}

/* -------------------------------------------------------------------------------------------
 * Function data
 * ----------------------------------------------------------------------------------------- */

/* A record with its arrays, every count 0 and every head none, or none. A negative line count
 * means no line; the arrays always get one entry at least so that a record of no lines is not
 * mistaken for a failed allocation. `arrays_failed` tells the caller which step failed. */
static t_funcdata *funcdata_alloc(long nlines, int *arrays_failed)
{
    *arrays_failed = 0;
    t_funcdata *data = (t_funcdata *)sysmem_newptr((long)sizeof(t_funcdata));
    if (!data)
        return NULL;
    memset(data, 0, sizeof(t_funcdata));
    data->nlines = (int32_t)(nlines > 0 ? nlines : 0);
    long slots = data->nlines > 0 ? data->nlines : 1;
    data->counts = (int32_t *)sysmem_newptr((long)sizeof(int32_t) * slots);
    data->heads = (t_point **)sysmem_newptr((long)sizeof(t_point *) * slots);
    /* Cleared before anything can fail: funcdata_free walks whatever heads array there is. */
    for (long i = 0; i < slots; i++) {
        if (data->counts)
            data->counts[i] = 0;
        if (data->heads)
            data->heads[i] = NULL;
    }
    if (!data->counts || !data->heads) {
        *arrays_failed = 1;
        funcdata_free(data);
        return NULL;
    }
    return data;
}

/* Returns a new empty function owned by the caller, or none. Only a failure of the arrays is
 * reported: a missing history leaves a working function without undo. */
t_funcdata *funcdata_new(t_funcbox *x)
{
    int arrays_failed;
    t_funcdata *data = funcdata_alloc(x->nlines, &arrays_failed);
    if (!data) {
        if (arrays_failed && !x->noerror)
            object_error((t_object *)x, "new: ciritical error. cannot instantiate object.");
        return NULL;
    }
    if (x->undos >= 1)
        data->history = history_new(x->undos);
    return data;
}

void funcdata_free(t_funcdata *data)
{
    if (!data)
        return;
    /* No reader can still reach a record being freed through a box, but the lines and arrays go
     * inside the region all the same, like every other free of points. */
    critical_enter(0);
    if (data->heads) {
        for (long i = 0; i < data->nlines; i++)
            line_free(data->heads[i]);
        sysmem_freeptr(data->heads);
        data->heads = NULL;
    }
    if (data->counts) {
        sysmem_freeptr(data->counts);
        data->counts = NULL;
    }
    data->eval_cache = NULL;
    data->mirror_point = NULL;
    data->grab_point = NULL;
    data->grab_mirror = NULL;
    critical_exit(0);
    history_free(data->history);
    sysmem_freeptr(data);
}

/* Returns a copy owned by the caller, or none with everything made so far released and the
 * source untouched. */
t_funcdata *funcdata_copy(t_funcbox *x)
{
    if (!x || !x->data)
        return NULL;
    const t_funcdata *src = x->data;
    int arrays_failed;
    t_funcdata *copy = funcdata_alloc(src->nlines, &arrays_failed);
    if (copy) {
        for (long i = 0; i < src->nlines; i++) {
            copy->counts[i] = src->counts[i];
            if (!line_copy(src->heads[i], &copy->heads[i])) {
                funcdata_free(copy);
                copy = NULL;
                break;
            }
        }
    }
    if (!copy) {
        if (!x->noerror)
            object_error((t_object *)x, "Not enough memory to create a command!");
        return NULL;
    }
    /* The copy starts a history of its own, empty: commands of the source name its boxes. */
    if (src->history)
        copy->history = history_new(history_capacity(src->history));
    return copy;
}

void funcdata_forget(t_funcdata *data, t_point *point)
{
    if (!data)
        return;
    if (!point || data->eval_cache == point)
        data->eval_cache = NULL;
    if (!point || data->mirror_point == point)
        data->mirror_point = NULL;
    if (!point || data->grab_point == point)
        data->grab_point = NULL;
    if (!point || data->grab_mirror == point)
        data->grab_mirror = NULL;
}

t_point *funcdata_head(const t_funcdata *data, long line)
{
    if (!data || !data->heads || line < 0 || line >= data->nlines)
        return NULL;
    return data->heads[line];
}

/* -------------------------------------------------------------------------------------------
 * Control point bounds
 * ----------------------------------------------------------------------------------------- */

/* Strict comparisons throughout: a coordinate already on its bound stays as it is. Flags are
 * not looked at, so a control point switched off is kept in bounds for when it comes back. */
void clamp_control_points(t_point *point, t_funcbox *x)
{
    if (!point || !x)
        return;
    t_point *p = point->prev;
    t_point *n = point->next;
    if (p) {
        if (p->x > point->b0[0])
            point->b0[0] = p->x;
        if (point->x < p->b1[0])
            p->b1[0] = point->x;
    } else if (x->setdomain[0] > point->b0[0]) {
        point->b0[0] = x->setdomain[0];
    }
    if (n) {
        if (n->x < point->b1[0])
            point->b1[0] = n->x;
        if (point->x > n->b0[0])
            n->b0[0] = point->x;
    } else if (x->setdomain[1] < point->b1[0]) {
        point->b1[0] = x->setdomain[1];
    }
    for (int k = 0; k < 2; k++) {
        double *cy = k == 0 ? &point->b0[1] : &point->b1[1];
        if (*cy < x->setrange[0])
            *cy = x->setrange[0];
        else if (*cy > x->setrange[1])
            *cy = x->setrange[1];
    }
}
