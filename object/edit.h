/* edit.h: the threading rule of editing handlers, applied by the registering wrapper.
 *
 * Every handler whose row in the method or attribute tables edits runs between edit_begin and
 * edit_end, on the thread that delivered it: the box's lock, the registry's when the box
 * shares its function by name, then its function's (all recursive, so an edit may call
 * another), and at the outermost end a new version of the function is published when its
 * stamp moved. Paint takes the same locks and publishes nothing: it changes pixels only. Rows
 * that move a box between functions (refer, derefer, duplicate) take the box's lock and the
 * registry's: every function they leave or join is a named one, edited under the registry's
 * lock, or the box's own; the function they leave may be freed inside. No lock is held while
 * the box sends: an edit's bang goes out after the last lock (edit_bang_later), the readers'
 * rows (numbers, dumps, getfix) hold none. Readers take none of these locks.
 * Order: box, then the registry, then function.
 */
#ifndef QURVEL_EDIT_H
#define QURVEL_EDIT_H

#include "records.h"

/* What edit_begin took, for its edit_end. */
typedef struct _edit {
    t_funcdata *data;           /* the function locked; none for a sharing row */
    const char *what;           /* the message or attribute, for the report of a failure */
    int current;                /* paint: the version held the present values at the start */
    int shared;                 /* the registry's lock was taken */
} t_edit;

/* A version that cannot be made for lack of memory is reported ("%s: not enough memory for
 * the readers: numbers answer from the points before it"); the next edit publishes again. */
void edit_begin(t_funcbox *x, t_edit *e, const char *what);
void edit_end(t_funcbox *x, t_edit *e);
void paint_begin(t_funcbox *x, t_edit *e, const char *what);
void paint_end(t_funcbox *x, t_edit *e);
void share_begin(t_funcbox *x, t_edit *e, const char *what);
void share_end(t_funcbox *x, t_edit *e);

/* The bang of outlet 3, sent when the edit's last lock is given. */
void edit_bang_later(t_funcbox *x);

/* A recursive lock for writers: a writer waits for another only for its short stay. */
void writelock_take(t_writelock *lock);
void writelock_give(t_writelock *lock);
/* 1 when the calling thread holds it. */
int writelock_held(const t_writelock *lock);

/* The registry's lock: its entries, their boxes lists, and the functions shared by name. */
extern t_writelock g_registry_lock;

/* The rule of each row, for the tests that walk the tables. */
enum { ROW_READS = 0, ROW_EDITS = 1, ROW_SHARES = 2, ROW_PAINTS = 3 };

typedef struct _row_rule {
    const char *name;           /* the message or attribute */
    int rule;                   /* ROW_READS, ROW_EDITS, ROW_SHARES, ROW_PAINTS */
    const char *args;           /* the argument types, as the host's letters: "G" gimme,
                                   "L" long, "F" float, "S" symbol, "D" optional symbol,
                                   "C" a box method, "" none */
} t_row_rule;

/* The method table's rows, each with its rule, and the attributes whose setters edit
 * (host.cpp); every other attribute is set as the host sets it. */
const t_row_rule *funcbox_method_rules(long *count);
const t_row_rule *funcbox_attr_rules(long *count);

#endif
