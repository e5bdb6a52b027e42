/* undo.cpp: bounded rings of commands, snapshots of a function, and the messages undo and redo.
 *
 * Ownership: a history owns its two rings, a ring its live commands, a command its snapshot,
 * and a snapshot its arrays and points. An undo or redo swaps those with the function's own,
 * so that the snapshot then holds the state it replaced: neither copies nor frees a point. A
 * ring drops entries only through its release (command_release), never silently: a
 * snapshot's points are no reader's.
 *
 * The history is bounded twice: by its capacity in steps, and by a budget in bytes a few
 * times the size of its function (history_budget), the oldest steps dropped first.
 *
 * A snapshot names the box that took it so that undo restores that box's domain, range and
 * centres. The history belongs to the function data, which several boxes may share; a box
 * that leaves the function or is freed is forgotten by every snapshot (history_forget_box),
 * and such a snapshot is installed through the box that sends undo or redo.
 */
#include "host.h"
#include "undo.h"

#include "data.h"
#include "registry.h"
#include "shared_fields.h"

#include <stdint.h>
#include <string.h>

/* -------------------------------------------------------------------------------------------
 * Rings
 * ----------------------------------------------------------------------------------------- */

/* Returns a new empty ring owned by the caller, or none (nothing left allocated). */
t_ring *ring_new(long capacity)
{
    if (capacity < 1 || capacity > INT32_MAX)
        return NULL;
    t_ring *ring = (t_ring *)malloc(sizeof(t_ring));
    if (!ring)
        return NULL;
    ring->items = (void **)malloc(sizeof(void *) * (size_t)capacity);
    if (!ring->items) {
        free(ring);
        return NULL;
    }
    ring->count = 0;
    ring->capacity = (int32_t)capacity;
    ring->top = -1;
    ring->release = command_release;
    return ring;
}

/* The ring takes ownership of the entry. In a full ring the slot after top holds the oldest
 * entry, which is released before it is overwritten. */
void ring_push(t_ring *ring, void *entry)
{
    if (!ring)
        return;
    int32_t next = ring->top + 1;
    if (next == ring->capacity)
        next = 0;
    if (ring->count == ring->capacity && ring->release)
        ring->release(ring->items[next]);
    ring->items[next] = entry;
    ring->top = next;
    if (ring->count < ring->capacity)
        ring->count++;
}

/* Returns the newest entry, now owned by the caller, or none when the ring is empty. */
void *ring_pop(t_ring *ring)
{
    if (!ring || ring->count == 0)
        return NULL;
    void *entry = ring->items[ring->top];
    ring->top--;
    if (ring->top == -1)
        ring->top = ring->capacity - 1;
    ring->count--;
    return entry;
}

/* The slot of the oldest entry lies count - 1 slots before top. */
void *ring_drop_oldest(t_ring *ring)
{
    if (!ring || ring->count == 0)
        return NULL;
    int32_t slot = ring->top - (ring->count - 1);
    if (slot < 0)
        slot += ring->capacity;
    ring->count--;
    return ring->items[slot];
}

void ring_clear(t_ring *ring)
{
    if (!ring)
        return;
    if (!ring->release) {
        ring->top = -1;
        ring->count = 0;
        return;
    }
    while (ring->count > 0)
        ring->release(ring_pop(ring));
}

void ring_free(t_ring *ring)
{
    if (!ring)
        return;
    ring_clear(ring);
    free(ring->items);
    free(ring);
}

/* Returns a history owned by the caller, or none (nothing left allocated). */
t_history *history_new(long capacity)
{
    if (capacity < 1)
        return NULL;
    t_history *history = (t_history *)malloc(sizeof(t_history));
    if (!history)
        return NULL;
    history->undo_ring = ring_new(capacity);
    history->redo_ring = history->undo_ring ? ring_new(capacity) : NULL;
    if (!history->redo_ring) {
        ring_free(history->undo_ring);
        free(history);
        return NULL;
    }
    return history;
}

void history_free(t_history *history)
{
    if (!history)
        return;
    ring_free(history->undo_ring);
    ring_free(history->redo_ring);
    free(history);
}

long history_capacity(const t_history *history)
{
    return history && history->undo_ring ? history->undo_ring->capacity : 0;
}

static void ring_forget_box(t_ring *ring, t_funcbox *x)
{
    if (!ring)
        return;
    int32_t slot = ring->top;
    for (int32_t i = 0; i < ring->count; i++) {
        t_command *command = (t_command *)ring->items[slot];
        if (command && command->snapshot && command->snapshot->box == x)
            command->snapshot->box = NULL;
        slot = slot == 0 ? ring->capacity - 1 : slot - 1;
    }
}

int64_t history_budget(int64_t bytes)
{
    int64_t budget = bytes * HISTORY_BUDGET_TIMES;
    return budget > HISTORY_BUDGET_FLOOR ? budget : HISTORY_BUDGET_FLOOR;
}

static int64_t lines_bytes(const int32_t *counts, long nlines)
{
    int64_t points = 0;
    for (long i = 0; i < nlines; i++)
        points += counts[i] > 0 ? counts[i] : 0;
    long slots = nlines > 0 ? nlines : 1;
    return points * (int64_t)sizeof(t_point)
        + slots * (int64_t)(sizeof(int32_t) + sizeof(t_point *));
}

int64_t funcdata_bytes(const t_funcdata *data)
{
    return data && data->counts ? lines_bytes(data->counts, data->nlines) : 0;
}

static int64_t ring_bytes(const t_ring *ring)
{
    int64_t bytes = 0;
    int32_t slot = ring->top;
    for (int32_t i = 0; i < ring->count; i++) {
        const t_command *command = (const t_command *)ring->items[slot];
        if (command && command->snapshot)
            bytes += command->snapshot->bytes;
        slot = slot == 0 ? ring->capacity - 1 : slot - 1;
    }
    return bytes;
}

/* Drops the oldest steps, of undo first, while the history holds more than the budget of the
 * function it belongs to; the newest step of each ring stays. What it frees no reader can
 * reach. */
static void history_trim(t_history *history, const t_funcdata *data)
{
    int64_t budget = history_budget(funcdata_bytes(data));
    int64_t held = ring_bytes(history->undo_ring) + ring_bytes(history->redo_ring);
    t_ring *rings[2] = { history->undo_ring, history->redo_ring };
    for (int k = 0; k < 2; k++) {
        while (held > budget && rings[k]->count > 1) {
            t_command *oldest = (t_command *)ring_drop_oldest(rings[k]);
            held -= oldest && oldest->snapshot ? oldest->snapshot->bytes : 0;
            command_release(oldest);
        }
    }
}

void history_forget_box(t_history *history, t_funcbox *x)
{
    if (!history)
        return;
    ring_forget_box(history->undo_ring, x);
    ring_forget_box(history->redo_ring, x);
}

/* -------------------------------------------------------------------------------------------
 * Commands
 * ----------------------------------------------------------------------------------------- */

/* Frees the snapshot's copied lines and arrays (still its own: not yet applied), then it. */
static void snapshot_free(t_snapshot *snapshot)
{
    if (!snapshot)
        return;
    if (snapshot->heads) {
        for (long i = 0; i < snapshot->nlines; i++)
            line_free(snapshot->heads[i]);
        sysmem_freeptr(snapshot->heads);
    }
    if (snapshot->counts)
        sysmem_freeptr(snapshot->counts);
    version_drop(snapshot->version);
    free(snapshot);
}

/* Returns a command owned by the caller, or none with nothing left allocated and x's function
 * untouched ("Not enough memory to create a command!" unless noerror). */
t_command *command_new(t_funcbox *x)
{
    const t_funcdata *data = x->data;
    if (!data)
        return NULL;
    t_command *command = NULL;
    t_snapshot *snapshot = (t_snapshot *)calloc(1, sizeof(t_snapshot));
    if (snapshot) {
        snapshot->box = x;
        snapshot->nlines = data->nlines;
        /* One entry at least, as in the function data: a record of no lines still snapshots. */
        long slots = data->nlines > 0 ? data->nlines : 1;
        snapshot->counts = (int32_t *)sysmem_newptr((long)sizeof(int32_t) * slots);
        snapshot->heads = (t_point **)sysmem_newptr((long)sizeof(t_point *) * slots);
        /* Cleared before anything can fail: snapshot_free walks whatever heads array there is. */
        for (long i = 0; i < slots; i++) {
            if (snapshot->counts)
                snapshot->counts[i] = 0;
            if (snapshot->heads)
                snapshot->heads[i] = NULL;
        }
    }
    int ok = snapshot && snapshot->counts && snapshot->heads;
    if (ok) {
        for (long i = 0; ok && i < data->nlines; i++) {
            snapshot->counts[i] = data->counts[i];
            ok = line_copy(data->heads[i], &snapshot->heads[i]);
        }
    }
    if (ok) {
        snapshot->bytes = lines_bytes(snapshot->counts, snapshot->nlines)
            + (int64_t)(sizeof(t_snapshot) + sizeof(t_command));
        snapshot->setdomain[0] = x->setdomain[0];
        snapshot->setdomain[1] = x->setdomain[1];
        snapshot->setrange[0] = x->setrange[0];
        snapshot->setrange[1] = x->setrange[1];
        snapshot->center_x = x->center_x;
        snapshot->center_y = x->center_y;
        command = (t_command *)malloc(sizeof(t_command));
        ok = command != NULL;
    }
    if (!ok) {
        if (!FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "Not enough memory to create a command!");
        snapshot_free(snapshot);
        return NULL;
    }
    snapshot->version = funcdata_present_version(data);
    if (snapshot->version)
        version_hold(snapshot->version);
    command->snapshot = snapshot;
    command->apply = command_apply;
    return command;
}

/* The box is the one that took the snapshot while it still uses this function, otherwise the
 * sender. Only pointers change: what the function held goes into the snapshot, freed by
 * nobody here, and undo and redo allocate and free nothing. */
static int snapshot_install(t_snapshot *snapshot, t_funcbox *sender, int notify);

int command_apply(t_snapshot *snapshot, t_funcbox *sender)
{
    return snapshot_install(snapshot, sender, 1);
}

/* The body of command_apply; `notify` 0 leaves the host untold, for a state that is put back
 * as it was before an edit that did not happen. */
static int snapshot_install(t_snapshot *snapshot, t_funcbox *sender, int notify)
{
    t_funcbox *b = snapshot->box;
    if (!b || (sender && b->data != sender->data))
        b = sender;
    if (!b || !b->data || b->data->nlines != snapshot->nlines)
        return 0;
    t_funcdata *data = b->data;
    t_funcbox *taker = sender ? sender : b;
    /* the versions swap with the lines: each side keeps the one of its points */
    t_version *incoming = snapshot->version;
    snapshot->version = funcdata_present_version(data);
    if (snapshot->version)
        version_hold(snapshot->version);
    funcdata_changed(data);

    double setdomain[2] = { taker->setdomain[0], taker->setdomain[1] };
    double setrange[2] = { taker->setrange[0], taker->setrange[1] };
    double center_x = taker->center_x, center_y = taker->center_y;

    /* The swap clears every pointer into the old lines with it. */
    int32_t *old_counts = data->counts;
    t_point **old_heads = data->heads;
    data->counts = snapshot->counts;
    data->heads = snapshot->heads;
    /* The snapshot's positions hold the geometry of whichever box took it, at that time. */
    data->pixel_view_known = 0;
    funcdata_forget(data, NULL);
    b->hover_point = NULL;
    b->selected_point = NULL;
    b->dragged = 0;
    sharers_forget(b, NULL);
    /* the bounds go with the points; the dumps read setdomain on other threads */
    double_store(&b->setdomain[0], snapshot->setdomain[0]);
    double_store(&b->setdomain[1], snapshot->setdomain[1]);
    b->setrange[0] = snapshot->setrange[0];
    b->setrange[1] = snapshot->setrange[1];
    b->center_x = snapshot->center_x;
    b->center_y = snapshot->center_y;
    snapshot->counts = old_counts;
    snapshot->heads = old_heads;
    snapshot->bytes = lines_bytes(old_counts, snapshot->nlines)
        + (int64_t)(sizeof(t_snapshot) + sizeof(t_command));

    if (incoming) {
        funcdata_publish_held(data, incoming);
        version_drop(incoming);
    }

    snapshot->box = taker;
    snapshot->setdomain[0] = setdomain[0];
    snapshot->setdomain[1] = setdomain[1];
    snapshot->setrange[0] = setrange[0];
    snapshot->setrange[1] = setrange[1];
    snapshot->center_x = center_x;
    snapshot->center_y = center_y;

    if (notify && b->modified_qelem)
        qelem_set(b->modified_qelem);
    redraw_all(b);
    return 1;
}

void command_release(void *entry)
{
    t_command *command = (t_command *)entry;
    if (!command)
        return;
    snapshot_free(command->snapshot);
    free(command);
}

/* -------------------------------------------------------------------------------------------
 * Recording, undo and redo
 * ----------------------------------------------------------------------------------------- */

int record_edit(t_funcbox *x)
{
    /* Every edit records first, with history or without: its stamp goes here, after the
     * snapshot took the version of the points it copies. */
    if (!x->data || !x->data->history) {
        funcdata_changed(x->data);
        return 0;
    }
    t_command *command = command_new(x);
    funcdata_changed(x->data);
    if (!command)
        return 0;
    ring_push(x->data->history->undo_ring, command);
    ring_clear(x->data->history->redo_ring);
    history_trim(x->data->history, x->data);
    return 1;
}

void record_take_back(t_funcbox *x)
{
    t_history *history = x->data ? x->data->history : NULL;
    t_command *command = history ? (t_command *)ring_pop(history->undo_ring) : NULL;
    if (!command)
        return;
    /* The half-done state goes out with the command that now holds it. */
    snapshot_install(command->snapshot, x, 0);
    command_release(command);
}

/* Moves one step from `from` to `to`: the newest command of `from` is swapped with the present
 * state and goes onto `to`, holding it. Nothing is allocated, so a step cannot fail. */
static void history_step(t_funcbox *x, t_ring *from, t_ring *to)
{
    t_command *command = (t_command *)ring_pop(from);
    if (!command->apply(command->snapshot, x)) {
        command_release(command);
        return;
    }
    ring_push(to, command);
    history_trim(x->data->history, x->data);
}

void funcbox_undo(t_funcbox *x)
{
    t_history *history = x->data ? x->data->history : NULL;
    if (!history || history->undo_ring->count == 0)
        return;
    history_step(x, history->undo_ring, history->redo_ring);
}

void funcbox_redo(t_funcbox *x)
{
    t_history *history = x->data ? x->data->history : NULL;
    if (!history || history->redo_ring->count == 0)
        return;
    history_step(x, history->redo_ring, history->undo_ring);
}
