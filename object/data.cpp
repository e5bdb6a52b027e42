/* data.cpp: points and lines, the function data record, and control point bounds.
 *
 * The four point operations below are the only code that allocates, links, unlinks or frees a
 * t_point; the whole-record operations free lines through line_free and copy them through
 * line_copy.
 *
 * Threads: the points are the writers' (records.h): every caller holds the function's lock.
 * Readers on other threads never reach them: they read published versions.
 */
#include "data.h"

#include "shared_fields.h"
#include "undo.h"

#include <limits.h>
#include <string.h>

/* -------------------------------------------------------------------------------------------
 * Points and lines
 * ----------------------------------------------------------------------------------------- */

t_point *point_new(double x, double y)
{
    t_point *point = (t_point *)sysmem_newptr((long)sizeof(t_point));
    if (!point)
        return NULL;
    memset(point, 0, sizeof(t_point));
    point->x = x;
    point->y = y;
    return point;
}

/* Every point before `start` has X <= start's X, so the scan from there meets the same place
 * as a scan from the first point. A start strictly right of x would pass that place: it is
 * ignored. The test is "not greater" rather than "<=" so that a NaN met while copying a line
 * in order still appends, keeping the source order. */
t_point *line_place_within(t_point *first, double x, t_point *start, long steps, int *found)
{
    *found = 1;
    if (!first)
        return NULL;
    t_point *p = (start && !(start->x > x)) ? start : first;
    if (p->x > x)
        return NULL;
    while (p->next && !(p->next->x > x)) {
        if (steps-- <= 0) {
            *found = 0;
            return NULL;
        }
        p = p->next;
    }
    return p;
}

t_point *line_place(t_point *first, double x, t_point *start)
{
    int found;
    return line_place_within(first, x, start, LONG_MAX, &found);
}

void point_link(t_point *point, t_point *after, t_point *first)
{
    if (after) {
        point->prev = after;
        point->next = after->next;
        if (after->next)
            after->next->prev = point;
        after->next = point;
    } else if (first) {
        point->next = first;
        point->prev = NULL;
        first->prev = point;
    }
}

/* Returns the new point (owned by the line it was linked into, or by the caller when the line
 * was empty), or none when memory runs out; the line is then unchanged. */
t_point *point_insert(t_point *first, double x, double y, t_point *start)
{
    t_point *point = point_new(x, y);
    if (!point)
        return NULL;
    point_link(point, line_place(first, x, start), first);
    return point;
}

/* A moved point goes only past neighbours strictly on the wrong side of it, so among points of
 * equal X it keeps the place it had. */
t_point *point_resort_place(const t_point *point, double x, int *moves)
{
    *moves = 0;
    t_point *after = point->next;
    if (after && x > after->x) {
        while (after->next && x > after->next->x)
            after = after->next;
        *moves = 1;
        return after;
    }
    t_point *before = point->prev;
    if (before && before->x > x) {
        while (before && before->x > x)
            before = before->prev;
        *moves = 1;
        return before;
    }
    return point->prev;
}

void point_relink(t_point *point, t_point *after, t_point **head)
{
    if (*head == point)
        *head = point->next;
    if (point->prev)
        point->prev->next = point->next;
    if (point->next)
        point->next->prev = point->prev;
    point->prev = after;
    if (after) {
        point->next = after->next;
        if (after->next)
            after->next->prev = point;
        after->next = point;
    } else {
        point->next = *head;
        if (*head)
            (*head)->prev = point;
        *head = point;
    }
}

void point_unlink(t_point *point)
{
    if (!point)
        return;
    if (point->prev)
        point->prev->next = point->next;
    if (point->next)
        point->next->prev = point->prev;
    point->next = NULL;
    point->prev = NULL;
}

/* Frees the point; the caller has moved the line's head off it and drops one from its count. */
void point_remove(t_point *point)
{
    if (!point)
        return;
    point_unlink(point);
    sysmem_freeptr(point);
}

void line_free(t_point *point)
{
    if (!point)
        return;
    while (point->prev)
        point = point->prev;
    while (point) {
        t_point *next = point->next;
        sysmem_freeptr(point);
        point = next;
    }
}

void retired_push(t_point **pile, t_point *first)
{
    if (!first)
        return;
    first->prev = *pile;
    *pile = first;
}

void retired_free(t_point *pile)
{
    while (pile) {
        t_point *older = pile->prev;
        pile->prev = NULL;
        line_free(pile);
        pile = older;
    }
}

void line_set_fix(t_point *first, int on)
{
    for (; first; first = first->next) {
        if (on)
            first->flags |= POINT_FIX;
        else
            first->flags &= ~(uint32_t)POINT_FIX;
    }
}

/* Returns 1 with the copy's head in *head (the caller owns the copied chain), or 0 with *head
 * none and nothing left allocated. The copy is no reader's until its owner installs it, so it
 * is linked each point after the one before. */
int line_copy(const t_point *first, t_point **head)
{
    t_point *copy = NULL;
    t_point *last = NULL;
    *head = NULL;
    for (const t_point *q = first; q; q = q->next) {
        t_point *p = (t_point *)sysmem_newptr((long)sizeof(t_point));
        if (!p) {
            line_free(copy);
            return 0;
        }
        *p = *q;
        p->next = NULL;
        p->prev = last;
        if (last)
            last->next = p;
        else
            copy = p;
        last = p;
    }
    *head = copy;
    return 1;
}

/* -------------------------------------------------------------------------------------------
 * Function data
 * ----------------------------------------------------------------------------------------- */

/* The last stamp given; the writers of every function give them. */
static uint64_t g_last_stamp = 0;

void funcdata_changed(t_funcdata *data)
{
    if (data)
        data->stamp = __atomic_add_fetch(&g_last_stamp, 1, __ATOMIC_RELAXED);
}

t_version *funcdata_present_version(const t_funcdata *data)
{
    if (!data || !data->slot || data->published_stamp != data->stamp)
        return NULL;
    return (t_version *)slot_peek(data->slot);
}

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
    funcdata_changed(data);
    data->nlines = (int32_t)(nlines > 0 ? nlines : 0);
    long slots = data->nlines > 0 ? data->nlines : 1;
    data->counts = (int32_t *)sysmem_newptr((long)sizeof(int32_t) * slots);
    data->heads = (t_point **)sysmem_newptr((long)sizeof(t_point *) * slots);
    data->slot = &data->own;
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

/* A history of `capacity` steps for a new function, none for a capacity below 1. Without
 * memory for it the function works without undo, which the user is told: every later edit
 * would otherwise be lost to undo without a word. */
static t_history *funcdata_history(t_funcbox *x, long capacity)
{
    if (capacity < 1)
        return NULL;
    t_history *history = history_new(capacity);
    if (!history)
        object_error((t_object *)x, "undos: not enough memory for a history of %ld steps: "
                     "this box's edits cannot be undone", capacity);
    return history;
}

/* Returns a new empty function owned by the caller, or none. A failure of the arrays is
 * reported (unless noerror), and so is a missing history, which leaves a working function
 * without undo. */
t_funcdata *funcdata_new(t_funcbox *x)
{
    int arrays_failed;
    t_funcdata *data = funcdata_alloc(x->nlines, &arrays_failed);
    if (!data) {
        if (arrays_failed && !FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "new: ciritical error. cannot instantiate object.");
        return NULL;
    }
    data->history = funcdata_history(x, x->undos);
    return data;
}

static void funcdata_release_record(t_retired *r)
{
    sysmem_freeptr(r);    /* the grace header is the record's first member */
}

/* Readers never reach the points; the record itself goes after the readers of its own slot. */
void funcdata_free(t_funcdata *data)
{
    if (!data)
        return;
    /* Readers of a named slot outlive the function: they see nothing from now on. */
    if (data->slot && data->slot != &data->own) {
        slot_publish(data->slot, NULL);
        slot_release(data->slot);
    }
    data->slot = NULL;
    slot_publish(&data->own, NULL);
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
    data->mirror_point = NULL;
    data->grab_point = NULL;
    data->grab_mirror = NULL;
    history_free(data->history);
    /* a reader on another thread may still read the record's own slot: it goes after them */
    data->retired.release = funcdata_release_record;
    epoch_retire(&data->retired);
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
        if (!FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "Not enough memory to create a command!");
        return NULL;
    }
    /* The copy starts a history of its own, empty: commands of the source name its boxes. */
    if (src->history)
        copy->history = funcdata_history(x, history_capacity(src->history));
    /* the same values: the source's version serves the copy's readers too */
    t_version *v = funcdata_present_version(src);
    if (v)
        funcdata_publish_held(copy, v);
    return copy;
}

/* The version of the function's points into *out, none for a function without points (read
 * as no version at all: nothing to allocate). 0 when memory ran out. */
static int version_of(const t_funcdata *data, const t_version *previous, t_version **out)
{
    int any = 0;
    for (long i = 0; data->heads && i < data->nlines && !any; i++)
        any = data->heads[i] != NULL;
    *out = any ? version_build(data, previous) : NULL;
    return !any || *out;
}

int funcdata_publish(t_funcdata *data)
{
    if (!data || !data->slot)
        return 0;
    if (data->published_stamp == data->stamp)
        return 1;
    const t_version *previous = slot_peek(data->slot);
    /* pixels move without values (a new view, a paint): nothing to publish then */
    if (version_matches(data, previous)) {
        data->published_stamp = data->stamp;
        return 1;
    }
    t_version *v;
    if (!version_of(data, previous, &v))
        return 0;
    slot_publish(data->slot, v);
    data->published_stamp = data->stamp;
    return 1;
}

void funcdata_publish_held(t_funcdata *data, t_version *v)
{
    slot_publish(data->slot, v);
    data->published_stamp = data->stamp;
}

int funcdata_move_slot(t_funcdata *data, t_symbol *name, t_funcbox *x)
{
    t_slot *slot = slot_acquire(name);
    if (!slot)
        return 0;
    /* the version there now goes along, held by both slots a moment */
    t_version *v = funcdata_present_version(data);
    if (!v && !version_of(data, slot_peek(data->slot), &v)) {
        slot_release(slot);
        return 0;
    }
    slot_publish(slot, v);
    t_slot *old = data->slot;
    data->slot = slot;
    /* x's readers move on before the old slot is emptied */
    funcbox_use_slot(x);
    slot_publish(old, NULL);
    if (old != &data->own)
        slot_release(old);
    return 1;
}

void funcbox_use_slot(t_funcbox *x)
{
    __atomic_store_n(&x->slot, x->data ? x->data->slot : NULL, __ATOMIC_SEQ_CST);
}

void funcdata_forget(t_funcdata *data, t_point *point)
{
    if (!data)
        return;
    if (!point || data->mirror_point == point)
        data->mirror_point = NULL;
    if (!point || data->grab_point == point)
        data->grab_point = NULL;
    if (!point || data->grab_mirror == point)
        data->grab_mirror = NULL;
}

int point_on_line(const t_point *point, const t_point *first)
{
    if (!point || !first)
        return 0;
    while (point->prev)
        point = point->prev;
    return point == first;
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
