/* undo.cpp: bounded rings of commands, snapshots of a function, and the messages undo and redo.
 *
 * Ownership: a history owns its two rings, a ring its live commands, a command its snapshot,
 * and a snapshot its arrays and copied points until command_apply hands those to the function
 * data. A ring drops entries only through its release (command_release), never silently.
 *
 * A snapshot names the box that took it so that undo restores that box's domain, range and
 * centres. The history belongs to the function data, which several boxes may share; a box
 * that leaves the function or is freed is forgotten by every snapshot (history_forget_box),
 * and such a snapshot is installed through the box that sends undo or redo.
 */
#include "undo.h"

#include "data.h"
#include "registry.h"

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
        if (!x->noerror)
            object_error((t_object *)x, "Not enough memory to create a command!");
        snapshot_free(snapshot);
        return NULL;
    }
    command->snapshot = snapshot;
    command->apply = command_apply;
    return command;
}

/* Takes the snapshot's arrays and points into the function data; the snapshot keeps only its
 * record, which the caller frees. The box is the one that took the snapshot while it still
 * uses this function, otherwise the sender. */
void command_apply(t_snapshot *snapshot, t_funcbox *sender)
{
    t_funcbox *b = snapshot->box;
    if (!b || (sender && b->data != sender->data))
        b = sender;
    /* Not handed over, the snapshot keeps its points and the caller's release frees them. */
    if (!b || !b->data || b->data->nlines != snapshot->nlines)
        return;
    t_funcdata *data = b->data;

    /* The swap, the frees and the clearing of every pointer into the old lines form one step
     * of the region: a number evaluated on another thread sees the old lines or the new ones,
     * and never a cursor or a drag pointer naming a freed point. */
    critical_enter(0);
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
    if (old_heads) {
        for (long i = 0; i < data->nlines; i++)
            line_free(old_heads[i]);
        sysmem_freeptr(old_heads);
    }
    if (old_counts)
        sysmem_freeptr(old_counts);
    critical_exit(0);
    snapshot->counts = NULL;
    snapshot->heads = NULL;

    b->setdomain[0] = snapshot->setdomain[0];
    b->setdomain[1] = snapshot->setdomain[1];
    b->setrange[0] = snapshot->setrange[0];
    b->setrange[1] = snapshot->setrange[1];
    b->center_x = snapshot->center_x;
    b->center_y = snapshot->center_y;

    if (b->modified_qelem)
        qelem_set(b->modified_qelem);
    redraw_all(b);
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

void record_edit(t_funcbox *x)
{
    if (!x->data || !x->data->history)
        return;
    t_command *command = command_new(x);
    if (!command)
        return;
    ring_push(x->data->history->undo_ring, command);
    ring_clear(x->data->history->redo_ring);
}

/* Moves one step from `from` to `to`: the present state goes onto `to`, the newest command of
 * `from` is installed. Returns 0 when the present state could not be saved: nothing changed. */
static int history_step(t_funcbox *x, t_ring *from, t_ring *to)
{
    t_command *present = command_new(x);
    if (!present)
        return 0;
    ring_push(to, present);
    t_command *command = (t_command *)ring_pop(from);
    command->apply(command->snapshot, x);
    /* Its arrays and points now belong to the function data: only the records are left. */
    command_release(command);
    return 1;
}

void funcbox_undo(t_funcbox *x)
{
    t_history *history = x->data ? x->data->history : NULL;
    if (!history || history->undo_ring->count == 0)
        return;
    if (!history_step(x, history->undo_ring, history->redo_ring))
        object_error((t_object *)x, "undo: Unexpected error. Cannot undo.");
}

void funcbox_redo(t_funcbox *x)
{
    t_history *history = x->data ? x->data->history : NULL;
    if (!history || history->redo_ring->count == 0)
        return;
    if (!history_step(x, history->redo_ring, history->undo_ring))
        object_error((t_object *)x, "redo: Unexpected error. Cannot redo.");
}
