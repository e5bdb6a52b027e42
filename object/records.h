/* records.h: the records the object's modules share, and its process-wide values.
 *
 * Ownership in one place:
 *   - the registry (g_registry) owns its entries; an entry owns its boxes list, not the boxes;
 *   - a t_funcdata owns its counts and heads arrays, every point of its lines and its history;
 *     it belongs to one box, or to all the boxes of one name together;
 *   - a history owns its two rings, a ring its live commands, a command its snapshot, and a
 *     snapshot its arrays and points; command_apply swaps those with the function's own.
 * Memory: points, function data records, their arrays and atom buffers come from
 * sysmem_newptr; list items, registry entries, rings, histories, commands and snapshots from
 * malloc/calloc.
 *
 * Threads, the one rule. Any thread may deliver any message, the host's scheduler and audio
 * threads included.
 *   - Writers: every row of the method and attribute tables that edits (host.cpp) runs on the
 *     delivering thread inside edit_begin/edit_end (edit.h): the box's lock, the registry's
 *     for a box that shares by name, the function's. Everything below is written only there,
 *     and by the constructor and destructor on the main thread, but for the fields named next.
 *   - Readers (int, float, nth, the dumps, getfix) take no lock and never wait: they read the
 *     function through the box's `slot` inside an epoch (reader.h), never the points, and of
 *     the box only these, each loaded and stored whole (shared_fields.h): `line`, `slot`,
 *     `cursor`, `tolerance`, `iter`, `noerror`, `readline`, `readmultiline`, `cleardump`,
 *     `setdomain`, and the outlets. They write only `cursor`, `has_input` and
 *     `last_input_x`, which paint and the mouse load whole.
 *   - A version is replaced in one atomic store and freed after every reader that could hold it
 *     (reader.h); a point, a line or a function leaves the writers' records only under the
 *     locks, and no reader ever held it.
 */
#ifndef QURVEL_RECORDS_H
#define QURVEL_RECORDS_H

#include "host_api.h"
#include "reader.h"

#include <stdint.h>

/* -------------------------------------------------------------------------------------------
 * Points and lines
 * ----------------------------------------------------------------------------------------- */

enum {
    POINT_FIX = 1,  /* fixed: the mouse does not move, select or delete it */
    POINT_B0 = 4,   /* control point b0 (shapes the segment coming from prev) is in use */
    POINT_B1 = 8,   /* control point b1 (shapes the segment going to next) is in use */
};

typedef struct _point {
    double px;                  /* cached pixel X inside the box (view mapping) */
    double py;                  /* cached pixel Y inside the box */
    double x;                   /* X value, in function units */
    double y;                   /* Y value, in function units */
    double b0[2];               /* incoming control point (x, y), valid while POINT_B0 */
    double b1[2];               /* outgoing control point (x, y), valid while POINT_B1 */
    struct _point *next;        /* following point of the line; none at the last */
    struct _point *prev;        /* preceding point; none at the first */
    uint32_t flags;             /* POINT_FIX, POINT_B0, POINT_B1 */
} t_point;

/* -------------------------------------------------------------------------------------------
 * Undo history
 * ----------------------------------------------------------------------------------------- */

typedef struct _ring {
    void **items;               /* capacity slots; the count slots ending at top are live */
    int32_t count;              /* live entries, 0..capacity */
    int32_t capacity;           /* slots, at least 1 */
    int32_t top;                /* slot of the newest entry; -1 before the first push */
    void (*release)(void *);    /* called on each entry the ring drops; may be none */
} t_ring;

typedef struct _history {
    t_ring *undo_ring;          /* commands that restore earlier states, newest on top */
    t_ring *redo_ring;          /* commands that restore undone states, newest on top */
} t_history;

struct _funcbox;

typedef struct _snapshot {
    struct _funcbox *box;       /* the box that took it; none once that box left the function */
    int32_t *counts;            /* points per line, nlines entries */
    t_point **heads;            /* first point of each copied line, none for an empty line */
    double setdomain[2];        /* the box's setdomain at the time */
    double setrange[2];         /* the box's setrange at the time */
    double center_x;            /* the box's center_x at the time */
    double center_y;            /* the box's center_y at the time */
    int32_t nlines;             /* entries of counts and heads: what command_release frees */
    int64_t bytes;              /* what the snapshot holds, records included: the history's
                                   budget counts it */
    t_version *version;         /* the published version of its points, held, so that undo
                                   and redo publish without allocating; none when unknown */
} t_snapshot;

typedef struct _command {
    t_snapshot *snapshot;       /* the saved state, owned by the command */
    int (*apply)(t_snapshot *, struct _funcbox *);  /* swaps it with the present state:
                                                       command_apply; the box is the one to use
                                                       when the taker left */
} t_command;

/* -------------------------------------------------------------------------------------------
 * Writers' lock (edit.h)
 * ----------------------------------------------------------------------------------------- */

typedef struct _writelock {
    int32_t held;               /* 1 while a thread holds it; atomic */
    uintptr_t owner;            /* the holding thread's thread_id, 0 when free; atomic */
    int32_t depth;              /* nested takes by the owner */
} t_writelock;

/* -------------------------------------------------------------------------------------------
 * Function data
 * ----------------------------------------------------------------------------------------- */

typedef struct _funcdata {
    t_retired retired;          /* the record's own grace: readers may hold its slot `own` */
    int32_t nlines;             /* number of lines; fixed for the life of the record */
    int32_t *counts;            /* points in each line */
    t_point **heads;            /* first point of each line; none for an empty line */
    t_point *mirror_point;      /* partner of the point edited with the mouse, in symmetry modes */
    t_point *grab_point;        /* the point grabbed or added at the last mousedown */
    t_point *grab_mirror;       /* the partner of grab_point at that mousedown, or none */
    t_point grab_copy;          /* copy of grab_point, links included, taken at that mousedown */
    t_point grab_mirror_copy;   /* copy of grab_mirror, taken at the same time */
    t_history *history;         /* the undo history; none when the record has none */
    double pixel_view[8];       /* the geometry every cached pixel position was set under:
                                   plot x, y, w, h, then view xspan, yspan, xlo, ylo */
    uint64_t stamp;             /* changes with every change of its points or their pixels; never
                                   the same for two states in the process (funcdata_changed) */
    uint8_t pixel_view_known;   /* 0 once positions of other geometries (another box's edit, a
                                   snapshot's) may be mixed in: pixel_view then says nothing */
    t_slot own;                 /* its own slot, found by no name: where a function of no name
                                   publishes */
    t_slot *slot;               /* where its versions are published: &own, or the slot of its
                                   name while registered (then held once by the record) */
    t_writelock lock;           /* serialises the edits of every box using it */
    uint64_t published_stamp;   /* the stamp whose values the slot's version holds */
} t_funcdata;

/* -------------------------------------------------------------------------------------------
 * Item list (circular, doubly linked; an all-zero t_list is empty)
 * ----------------------------------------------------------------------------------------- */

typedef struct _listitem {
    void *data;                 /* the element held; never interpreted by the list */
    struct _listitem *next;     /* following item; the last item's next is the first */
    struct _listitem *prev;     /* preceding item; the first item's prev is the last */
} t_listitem;

typedef struct _list {
    t_listitem *head;           /* first item; none when empty */
    t_listitem *tail;           /* last item; none when empty */
    int32_t count;              /* number of items */
} t_list;

typedef struct _registry_entry {
    const char *name;           /* the name's text, owned by the host's symbol table */
    t_funcdata *data;           /* the shared function */
    t_list *boxes;              /* member boxes (t_funcbox *), in the order they joined */
} t_registry_entry;

/* -------------------------------------------------------------------------------------------
 * The box
 * ----------------------------------------------------------------------------------------- */

typedef struct _funcbox {
    t_box_header box;           /* the host's box header (host_api.h); first member. The
                                   host's box calls take the box itself, (t_jbox *)x */
    void *modified_qelem;       /* schedules the notice that the patcher changed */
    t_funcdata *data;           /* the function shown and edited, own or shared by name */
    double plot_x, plot_y, plot_w, plot_h;              /* plot area inside the box, pixels */
    double view_xspan, view_yspan, view_xlo, view_ylo;  /* visible window, function units */
    t_point *hover_point;       /* point under the mouse, or the selected point whose control
                                   point is under it; none when neither */
    t_point *selected_point;    /* point whose control points are shown; none when none */
    double center_x, center_y;  /* centre of the symmetry edit modes, function units */
    double tolerance;           /* root finder tolerance, 10 to the power eps */
    double last_input_x;        /* last X received by int or float (the read line) */
    double anchor_x;            /* pixel X of the control-press that picks a control point */
    t_symbol *name;             /* attribute name; the empty symbol when sharing nothing */
    t_jrgba bgcolor, bordercolor, linecolor, bglinecolor, pointcolor, pointfixcolor,
        pointhovercolor, dragcolor, assistlinecolor, readlinecolor, textcolor;
    double domain[2], range[2], zoom_x[2], zoom_y[2], setdomain[2], setrange[2];
    int32_t nlines, undos, line, editmode, iter, eps;
    int8_t clickadd, clicksustain, clickmove, autosustain, legend, allowedit, hidepoints,
        hideotherlines, readline, cleardump, noerror, readmultiline;
    int8_t hover_part;          /* -1 the point itself, 0 its b0, 1 its b1 */
    uint8_t dragged;            /* 1 once a drag changed something, until the release */
    uint8_t has_input;          /* 1 after int/float, cleared by a mousedown (read line) */
    uint8_t mouse_inside;       /* 1 while the mouse is over the box */
    uint8_t cp_pending;         /* 1 after a control-press, until a drag picks b0 or b1 */
    uint8_t bang_pending;       /* 1 when an edit asked for outlet 3's bang, until it goes */
    void *out_value;            /* outlet 0: interpolated Y */
    void *out_sample;           /* outlet 1: sampled points */
    void *out_dump;             /* outlet 2: point dumps and fix reports */
    void *out_bang;             /* outlet 3: bang when changed with the mouse */
    struct _paintframe *paint_frame;  /* what paint read for its last frame, kept for its
                                         memory; none before the first paint */
    struct _hitindex *hit_index;      /* the hover hit test's index of the working line; none
                                         before the first hover */
    t_slot *slot;                     /* data's slot, for readers on any thread: stored
                                         atomically whenever data changes, before the old
                                         slot can be retired */
    t_cursor cursor;                  /* where the box's last number stopped; any thread */
    t_writelock lock;                 /* taken by every editing row before its function's */
    /* Editing aids (grid.cpp, keyboard.cpp, wheel.cpp). Each attribute's default leaves the
     * box as it is without them: no grid, no snap, no readout, the wheel not taken. */
    double grid[2];             /* grid steps in X and Y, function units; 0 for none on an axis */
    t_jrgba gridcolor;          /* colour of the grid lines */
    int8_t snap;                /* 1: added and dragged points land on the grid's crossings */
    int8_t readout;             /* 1: the legend names the value under the pointer */
    int8_t wheelzoom;           /* 1: the wheel zooms (and with command scrolls) the view */
    uint8_t readout_shown;      /* 1 while the readout names readout_pt: readout on, the
                                   pointer over empty space of the box */
    t_pt readout_pt;            /* the pointer, box pixels, while readout_shown */
    uint8_t drag_snapped;       /* 1 when the last drag step put the point on the grid: the
                                   release keeps those values rather than the pixel's */
} t_funcbox;

/* -------------------------------------------------------------------------------------------
 * Process-wide values, made by the entry point and never changed afterwards
 * ----------------------------------------------------------------------------------------- */

typedef struct _symbols {
    t_symbol *list, *empty, *preset, *add, *addpoints, *clear, *clearall, *domain, *range,
        *setdomain, *setrange, *line, *l, *b0, *b1, *fix;
} t_symbols;

extern t_class *g_funcbox_class;   /* host.cpp */
extern t_symbols g_sym;            /* host.cpp */
extern t_list *g_registry;         /* data: none when making it failed */

#endif
