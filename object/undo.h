/* undo.h: bounded rings of commands, snapshots, and the messages undo and redo. Rings,
 * histories, commands and snapshots come from malloc; copied points from sysmem_newptr. */
#ifndef QURVEL_UNDO_H
#define QURVEL_UNDO_H

#include "records.h"

/* --- rings -------------------------------------------------------------------------------- */
t_ring *ring_new(long capacity);          /* none when capacity < 1 or out of memory */
void ring_push(t_ring *ring, void *entry); /* a full ring releases its oldest entry */
void *ring_pop(t_ring *ring);             /* none when empty; the caller owns the entry */
void *ring_drop_oldest(t_ring *ring);     /* none when empty; the caller owns the entry */
void ring_clear(t_ring *ring);            /* releases every entry, newest first */
void ring_free(t_ring *ring);

t_history *history_new(long capacity);    /* none when capacity < 1 or out of memory */
void history_free(t_history *history);    /* none: nothing */
long history_capacity(const t_history *history);  /* 0 for none */
/* The bytes the history may hold for a function of `bytes`: HISTORY_BUDGET_TIMES its size,
 * and HISTORY_BUDGET_FLOOR at least. */
#define HISTORY_BUDGET_TIMES 8
#define HISTORY_BUDGET_FLOOR (64LL << 20)
int64_t history_budget(int64_t bytes);
/* The bytes the points and arrays of a function take. */
int64_t funcdata_bytes(const t_funcdata *data);
/* Every snapshot of the history that names x forgets it (x left the function or is freed):
 * such a snapshot is then installed through the box that sends undo or redo. */
void history_forget_box(t_history *history, t_funcbox *x);

/* --- commands ----------------------------------------------------------------------------- */
/* A snapshot of x's function and attributes; none on failure ("Not enough memory to create a
 * command!" unless noerror). The caller owns the result. */
t_command *command_new(t_funcbox *x);
/* Swaps the snapshot with the present state of its box (or of `sender` when its box left):
 * the function takes the snapshot's arrays and points, the snapshot the function's, with
 * sender's attributes. Returns 0 when the snapshot does not fit the function: nothing
 * changed. */
int command_apply(t_snapshot *snapshot, t_funcbox *sender);
/* Frees a command that was never applied, with its snapshot. Takes a t_command *. */
void command_release(void *command);

/* Records the present state before an edit (nothing without history). Returns 1 when a step
 * was recorded, 0 without history or memory. */
int record_edit(t_funcbox *x);
/* Takes back the edit whose step record_edit just recorded, when it could not be completed:
 * the step's state goes back in and the step is gone, the host is not told of a change, and
 * the half-done state is freed. Without a recorded step it does nothing. */
void record_take_back(t_funcbox *x);
void funcbox_undo(t_funcbox *x);
void funcbox_redo(t_funcbox *x);

#endif
