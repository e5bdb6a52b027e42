/* reader.h: published versions of a function, and readers that take them without waiting.
 *
 * The scheme, in one place.
 *
 *   Versions. A version is an immutable copy of a function's values: per line a flat array of
 *   points (x, y, b0, b1, flags) in line order. The editor builds a new version after each
 *   edit and installs it in the function's slot with one atomic store; a version never
 *   changes after that store. A version holds values only: pixel positions belong to a box.
 *   Lines that an edit left alone are shared with the previous version (each line counts the
 *   versions holding it), so a drag republishes one line.
 *
 *   Slots. A slot is where the versions of one function appear. A function of no name has a
 *   slot of its own; a function shared by name publishes into the named slot, which any code
 *   in the process may acquire by name before a box holds the name, and which outlives the
 *   function: when the last box of the name goes, the slot holds no version until a box of
 *   that name publishes again. Slots are counted by their holders (the function, outside
 *   readers), made and dropped by writers only.
 *
 *   Readers and epochs. A process-wide epoch counter grows by one at each retirement. A reader
 *   announces the epoch it began in (reader_begin) and withdraws it (reader_end); between the
 *   two it may follow any version or slot pointer it loaded. A replaced version (or a dropped
 *   slot) is retired with the epoch current at its replacement, and freed by a later writer
 *   once every announced epoch is greater than that, or none is announced: then no reader can
 *   still hold it. Readers never lock, allocate, wait or retry; a reader that stays inside
 *   delays frees only, never a writer.
 *
 *   Threads. reader_begin, reader_end and the version_ reads may run on any thread, the audio
 *   and scheduler threads included. Everything else here is a writer's: it takes the small
 *   retirement lock, and slot_acquire, slot_release, reader_new and reader_free may allocate.
 */
#ifndef QURVEL_READER_H
#define QURVEL_READER_H

#include "host_api.h"

#include <stdint.h>

/* -------------------------------------------------------------------------------------------
 * Records
 * ----------------------------------------------------------------------------------------- */

/* What a retired record carries until its grace period is over; the first member of each
 * record that readers may hold. */
typedef struct _retired {
    struct _retired *next;      /* the next retired record, older first in the pile */
    uint64_t epoch;             /* the epoch at retirement: freed once every reader is past */
    void (*release)(struct _retired *);  /* frees the record */
} t_retired;

typedef struct _vpoint {
    double x;                   /* X value, function units */
    double y;                   /* Y value */
    double b0[2];               /* incoming control point, meaningful with POINT_B0 */
    double b1[2];               /* outgoing control point, meaningful with POINT_B1 */
    uint32_t flags;             /* POINT_FIX, POINT_B0, POINT_B1 */
} t_vpoint;

typedef struct _vline {
    int32_t count;              /* points in the line */
    int32_t holders;            /* versions holding the line (writers only, atomically) */
    t_vpoint *points;           /* count points in line order; none when count is 0 */
    int32_t buckets;            /* cells of `grid`; 0 for none (a short line, or no memory) */
    const struct _vcell *grid;  /* cells of equal width from the first point's X to the last's:
                                   a value's segment is found in O(1) on an even line */
    void *grid_block;           /* the memory of `grid` (aligned within it) */
    double grid_x0;             /* the first point's X */
    double grid_scale;          /* cells per unit of X */
} t_vline;

/* One cell of a line's grid: the index of the first point in the cell or right of it, and that
 * point with its two neighbours, so that a value at random X on an even straight line reads
 * one cache line. */
typedef struct _vcell {
    double x[3], y[3];          /* points r - 1, r and r + 1 (those that exist) */
    int32_t r;                  /* the first point whose cell is this one or later */
    uint32_t straight;          /* bit 0: r - 1 .. r is a straight segment evaluated unscaled;
                                   bit 1: r .. r + 1 is */
    double unused;              /* to the size of a cache line */
} t_vcell;

typedef struct _version {
    t_retired retired;          /* the grace period of the version */
    int32_t nlines;             /* lines, fixed for the function */
    t_vline **lines;            /* nlines lines, each shared with neighbouring versions */
    uint64_t stamp;             /* the function's stamp the version was built from */
    int32_t holders;            /* slots and undo snapshots holding it (writers, atomically);
                                   retired when the last lets go */
} t_version;

typedef struct _slot {
    t_retired retired;          /* the grace period of a dropped slot */
    t_symbol *name;             /* the name it is found by; none for a function's own slot */
    int32_t holders;            /* slot_acquire minus slot_release (writers only) */
    t_version *current;         /* the published version, none for "nothing"; swapped
                                   atomically, read with acquire */
    struct _slot *next;         /* the next named slot (writers only) */
} t_slot;

typedef struct _reader {
    uint64_t epoch;             /* the epoch announced by reader_begin; 0 outside; atomic */
    int32_t depth;              /* nested begins on the reader's thread */
    int32_t used;               /* 1 while the entry belongs to a reader; atomic */
} t_reader;

/* Where the last evaluation of one reader stopped on a line: the line it was on (compared by
 * identity only, never followed) and the index of the segment's right point there. Any value
 * is safe: a stale cursor only costs a search. All zero is "no cursor". */
typedef struct _cursor {
    const t_vline *line;
    int32_t index;
    int32_t jumping;            /* 1 when most X of the last batch (version_values) were far from
                                   the one before: the next batch asks for its cells ahead */
} t_cursor;

/* -------------------------------------------------------------------------------------------
 * Slots (writers)
 * ----------------------------------------------------------------------------------------- */

/* The slot of `name`, made when no one holds it yet; with none or the empty symbol a slot of
 * its own, found by no name. Counted: each acquire wants one slot_release. None when memory
 * runs out. */
t_slot *slot_acquire(t_symbol *name);
/* Drops one hold; the last one publishes nothing and retires the slot. None: nothing. */
void slot_release(t_slot *slot);
/* Installs `version` (none for nothing) in one atomic store and lets go of the version it
 * replaces. The slot holds the version once more (a new version starts held by no one, so
 * the slot is then its only holder). Writers of one slot are serialised by their caller. */
void slot_publish(t_slot *slot, t_version *version);
/* The version published now, for a writer that holds the function (no grace needed). */
const t_version *slot_peek(const t_slot *slot);

/* -------------------------------------------------------------------------------------------
 * Readers (reader_new and reader_free by writers; begin, end and reads on any thread)
 * ----------------------------------------------------------------------------------------- */

/* Entries of the reader table: every thread reading at once, and every reader of its own. */
#define READERS_MAX 256
/* A reader for one thread at a time; none when every entry of the reader table is taken. */
t_reader *reader_new(void);
/* Gives the entry back; the reader must be outside begin/end. None: nothing. */
void reader_free(t_reader *reader);
/* Enters (begins may nest on the reader's thread) and returns the slot's version, none when
 * it holds nothing or slot is none. Valid until the matching reader_end. Wait-free. */
const t_version *reader_begin(t_reader *reader, t_slot *slot);
void reader_end(t_reader *reader);
/* The reader of the calling thread, claimed at its first use and given back when the thread
 * ends; none when the table is full. For the object's own readers (numbers, dumps). */
t_reader *reader_of_thread(void);
/* reader_begin without a slot: after it, slot pointers loaded from live records are safe to
 * follow until reader_end. */
void reader_enter(t_reader *reader);
/* The version published in a slot, for a reader inside begin/end (or a writer). */
const t_version *slot_current(t_slot *slot);

/* -------------------------------------------------------------------------------------------
 * Reading a version (any thread; no lock, no allocation, O(log n) per value)
 * ----------------------------------------------------------------------------------------- */

int32_t version_nlines(const t_version *v);
/* Points on `line`; 0 for none, a missing line or no version. */
int32_t version_count(const t_version *v, int32_t line);
/* Point i of `line`: 1 and its x and y, or 0 when there is no such point (x, y untouched). */
int version_point(const t_version *v, int32_t line, int32_t i, double *x, double *y);
/* The line's record, none when missing: for readers that want the control points too. */
const t_vline *version_line(const t_version *v, int32_t line);
/* Y of `line` at X, as the box's number answers it: the first point's Y left of the line, the
 * last point's right of it, 0 for an empty or missing line. The segment is found by binary
 * search, or in O(1) from `cursor` (may be none) when X moved little. *ok is 0 when a curved
 * segment's parameter was not found within `tolerance` and `iter` (the value is then 0),
 * else 1. */
double version_value(const t_version *v, int32_t line, double x, t_cursor *cursor,
                     double tolerance, int32_t iter, int *ok);
/* version_value for n values of X (xs and ys may be one array), as n calls would give them,
 * with the line looked up once and a straight segment's set-up kept while X stays on it.
 * Returns how many curved values were not found (each 0). */
int32_t version_values(const t_version *v, int32_t line, const double *xs, double *ys,
                       int32_t n, t_cursor *cursor, double tolerance, int32_t iter);

/* -------------------------------------------------------------------------------------------
 * Building versions (writers)
 * ----------------------------------------------------------------------------------------- */

struct _funcdata;
/* A version of the function's present points, sharing with `previous` (may be none) every
 * line that is equal to the one there. None when memory runs out. */
t_version *version_build(const struct _funcdata *data, const t_version *previous);
/* Frees a version no reader can hold (never published, or past its grace). None: nothing. */
void version_free(t_version *v);
/* One more holder for a held version (an undo snapshot keeps the version of its points). */
void version_hold(t_version *v);
/* One holder less; the last retires the version. None: nothing. */
void version_drop(t_version *v);
/* Whether `v` (may be none) holds exactly the function's present values and nothing
 * else: a pass that compares and allocates nothing. */
int version_matches(const struct _funcdata *data, const t_version *v);
/* Lets another thread run: a writer waiting for another writer's short stay. */
void thread_yield(void);
/* A number that tells the calling thread from every other live thread, never 0. */
uintptr_t thread_id(void);
/* Retires a record at the present epoch, and frees what every reader is past. */
void epoch_retire(t_retired *record);
/* Frees every retired record whose grace is over; returns how many are still waiting. */
long epoch_collect(void);

#endif
