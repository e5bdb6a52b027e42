/* messages_edit.cpp: the point editing messages list, add, set, clear and clearall.
 *
 * Each edit records one undo step before its first change and ends with redraw_all. Each
 * is an editing row (edit.h): it holds the function's lock, and readers on other threads
 * read the version published when it ends.
 */
#include "host.h"
#include "messages.h"

#include "data.h"
#include "display.h"
#include "refusals.h"
#include "registry.h"
#include "shared_fields.h"
#include "undo.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>

/* --- list ----------------------------------------------------------------------------------- */

void funcbox_list(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    if (argc == 0)
        object_warn((t_object *)x, "list: no arguments");
    else if (argc == 1)
        object_warn((t_object *)x, "list: bad arguments");
    else if (argc == 3)
        funcbox_set(x, s, argc, argv);
    else
        funcbox_add(x, s, argc, argv);
}

/* --- add ------------------------------------------------------------------------------------ */

static int atom_is_sym(const t_atom *a)
{
    return atom_gettype(a) == A_SYM;
}

/* A point whose X or Y is not a finite number would break the X order of its line and every
 * evaluation after it; its control points would break the curve. */
static int values_finite(const double *v, int n)
{
    for (int k = 0; k < n; k++)
        if (!isfinite(v[k]))
            return 0;
    return 1;
}

/* An add reads its groups in message order and merges them into their lines in runs: the
 * groups of one line in a row are made into points, sorted by X (stable: points of equal X
 * keep the message's order) and merged into the line in one pass. The result is the line
 * that adding them one by one gives, each after every point of X smaller or equal. So are
 * the control points: clamping only narrows each X towards a neighbour's, the nearest of
 * which is the final one, except that a point first or last of its line when it would have
 * gone in is also held inside the set domain, as it was then. The run marks those points
 * with these flags until the merge has clamped them. */
enum {
    RUN_FIRST = 1u << 16,   /* lowest X of its run so far: first of its line, unless a point
                               of the line lies left of it */
    RUN_LAST = 1u << 17,    /* highest X of its run so far, or equal to it */
    ADD_MARKS = RUN_FIRST | RUN_LAST
};

typedef struct _add_run {
    long line;                  /* the line the run goes into */
    t_point *first;             /* its points in message order, linked by next; none: empty */
    t_point *last;
    long count;
    double lo, hi;              /* the lowest and highest X of the run so far */
} t_add_run;

static void add_run_push(t_add_run *run, t_point *p)
{
    if (!run->first || p->x < run->lo) {
        p->flags |= RUN_FIRST;
        run->lo = p->x;
    }
    if (!run->first || !(p->x < run->hi)) {
        p->flags |= RUN_LAST;
        run->hi = p->x;
    }
    p->next = NULL;
    if (run->last)
        run->last->next = p;
    else
        run->first = p;
    run->last = p;
    run->count++;
}

/* Sorts a chain linked by next by X, keeping the order of equal X: a merge sort of runs
 * that doubles, allocating nothing. */
static t_point *chain_sort(t_point *list)
{
    for (long width = 1;; width *= 2) {
        t_point *rest = list, *head = NULL, **tail = &head;
        long merges = 0;
        while (rest) {
            merges++;
            t_point *a = rest, *b = rest;
            long na = 0, nb = width;
            while (b && na < width) {
                b = b->next;
                na++;
            }
            while (na > 0 || (nb > 0 && b)) {
                t_point *take;
                if (na > 0 && (nb == 0 || !b || !(b->x < a->x))) {
                    take = a;
                    a = a->next;
                    na--;
                } else {
                    take = b;
                    b = b->next;
                    nb--;
                }
                *tail = take;
                tail = &take->next;
            }
            rest = b;
        }
        *tail = NULL;
        list = head;
        if (merges <= 1)
            return list;
    }
}

/* The clamp of a new point once both its neighbours are final (see above). */
static void add_clamp(t_funcbox *x, t_point *p, int first, int last)
{
    clamp_control_points(p, x);
    if (first && x->setdomain[0] > p->b0[0])
        p->b0[0] = x->setdomain[0];
    if (last && x->setdomain[1] < p->b1[0])
        p->b1[0] = x->setdomain[1];
    p->flags &= ~(uint32_t)ADD_MARKS;
    point_pixels(x, p);
}

/* Merges the run into its line in one pass: the line's points are followed until a new one
 * goes in, and once the new ones are all in, the rest of the line is linked on as it is. A
 * new point is clamped when the point after it is linked, or at the end. */
static void add_run_merge(t_funcbox *x, t_add_run *run)
{
    t_funcdata *data = x->data;
    if (!run->first)
        return;
    t_point *fresh = chain_sort(run->first);
    t_point *old = data->heads[run->line];
    t_point *tail = NULL, *head = old;
    int took_old = 0;
    /* the new point waiting for its next, and whether it would have gone first or last */
    t_point *waiting = NULL;
    int waiting_first = 0, waiting_last = 0;

    while (fresh) {
        t_point *take;
        int is_new = 0;
        if (old && !(fresh->x < old->x)) {
            /* a line point of X smaller or equal goes before: walked over while no new point
             * waits */
            take = old;
            old = old->next;
            took_old = 1;
            if (!waiting) {
                tail = take;
                continue;
            }
        } else {
            take = fresh;
            fresh = fresh->next;
            is_new = 1;
        }
        take->prev = tail;
        if (tail)
            tail->next = take;
        else
            head = take;
        tail = take;
        if (waiting) {
            add_clamp(x, waiting, waiting_first, waiting_last);
            waiting = NULL;
        }
        if (is_new) {
            waiting = take;
            waiting_first = (take->flags & RUN_FIRST) && !took_old;
            waiting_last = (take->flags & RUN_LAST) && !old;
        }
    }
    tail->next = old;
    if (old)
        old->prev = tail;
    if (waiting)
        add_clamp(x, waiting, waiting_first, waiting_last);
    data->heads[run->line] = head;
    data->counts[run->line] += (int32_t)run->count;
    run->first = run->last = NULL;
    run->count = 0;
}

/* One group of the add syntax, read: the line it goes into, its values and the control
 * points it gives. */
typedef struct _add_group {
    long line;
    double x, y;
    double b0[2], b1[2];
    uint32_t flags;             /* POINT_B0 and POINT_B1 for the control points given */
} t_add_group;

/* A warning of the add message. */
static void add_report(t_funcbox *x, const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    object_warn((t_object *)x, "%s", text);
}

/* Names the lines a line prefix may give, for the refusal of one the box does not have. */
static void add_refuse_line(t_funcbox *x, t_atom_long n, long nlines)
{
    if (nlines == 1)
        add_report(x,
                    "add: unknown argument l: line %lld does not exist; the box has line 0 only",
                    (long long)n);
    else
        add_report(x,
                    "add: unknown argument l: line %lld does not exist; the box has lines 0 to "
                    "%ld", (long long)n, nlines - 1);
}

/* Reads the group that begins at atom *i (at least two atoms are left), after a line prefix
 * that moves *line. Returns 1 with *g read and *i past the group, or 0 when the group is
 * refused, which is then reported. The pass that only checks the message has `adding` 0, the
 * one that adds 1. The unknown symbols among control points, which do not refuse the message,
 * are warned about once, by the second. */
static int add_read_group(t_funcbox *x, const char *who, long argc, t_atom *argv, long *i,
                          long *line, t_add_group *g, int adding)
{
    t_funcdata *data = x->data;
    long k = *i;

    if (atom_is_sym(&argv[k]) && atom_is_sym(&argv[k + 1])) {
        add_report(x, "add: unknown arguments");
        return 0;
    }
    if (atom_is_sym(&argv[k])) {
        t_symbol *sym = atom_getsym(&argv[k]);
        if (sym != g_sym.l) {
            add_report(x, "add: unknown argument %s", sym->s_name);
            return 0;
        }
        /* a line that does not exist, or a prefix with no point after it, is a bad group:
         * the reader never addresses a missing line nor reads past the atoms */
        t_atom_long n = atom_getlong(&argv[k + 1]);
        if (argc - k < 4) {
            add_report(x, "add: unknown argument l: l %lld has no point after it",
                        (long long)n);
            return 0;
        }
        if (n < 0 || (data->heads && n >= data->nlines)) {
            add_refuse_line(x, n, data->nlines);
            return 0;
        }
        *line = (long)n;
        k += 2;
    }
    if (!data->heads || !data->counts || *line < 0 || *line >= data->nlines) {
        add_report(x, "add: line %ld does not exist", *line);
        return 0;
    }
    g->line = *line;
    g->x = atom_getfloat(&argv[k]);
    g->y = atom_getfloat(&argv[k + 1]);
    k += 2;
    const double v[2] = { g->x, g->y };
    if (!values_finite(v, 2)) {
        add_report(x, "%s: point values must be finite numbers", who);
        return 0;
    }
    g->b0[0] = g->b0[1] = g->b1[0] = g->b1[1] = 0.0;
    g->flags = 0;
    while (argc - k >= 3 && atom_is_sym(&argv[k]) && !atom_is_sym(&argv[k + 1])
           && !atom_is_sym(&argv[k + 2])) {
        t_symbol *sym = atom_getsym(&argv[k]);
        if (sym == g_sym.l)
            break;
        k++;
        if (sym == g_sym.b0 || sym == g_sym.b1) {
            double *c = sym == g_sym.b0 ? g->b0 : g->b1;
            g->flags |= sym == g_sym.b0 ? POINT_B0 : POINT_B1;
            c[0] = atom_getfloat(&argv[k]);
            c[1] = atom_getfloat(&argv[k + 1]);
            k += 2;
            if (!values_finite(c, 2)) {
                add_report(x, "%s: point values must be finite numbers", who);
                return 0;
            }
        } else if (adding) {
            /* only the symbol goes: its two numbers begin the next group */
            add_report(x, "add: unknown symbol, %s", sym->s_name);
        }
    }
    *i = k;
    return 1;
}

void funcbox_add(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    t_add_run run = { 0, 0, 0, 0, 0, 0 };
    long i = 0;
    long line;
    long placed = 0;
    t_add_group g;

    /* a list of numbers comes here too: its own refusals name it */
    const char *who = s == g_sym.list ? "list" : "add";
    if (argc < 2) {
        object_warn((t_object *)x, "add: not enough arguments");
        return;
    }
    /* The whole message is read before anything changes: one that is refused records no undo
     * step, tells the host of no change and leaves the function as it was. */
    line = x->line;
    while (argc - i >= 2)
        if (!add_read_group(x, who, argc, argv, &i, &line, &g, 0))
            return;

    int recorded = record_edit(x);
    i = 0;
    line = x->line;
    while (argc - i >= 2) {
        /* read once already: this cannot refuse, but a refusal would still be taken back */
        int read = add_read_group(x, who, argc, argv, &i, &line, &g, 1);
        if (read && run.first && line != run.line)
            add_run_merge(x, &run);
        t_point *p = read ? point_new(g.x, g.y) : NULL;
        if (!p) {
            add_run_merge(x, &run);
            if (read && !FIELD_LOAD(x->noerror))
                object_error((t_object *)x, "add: critical memory error.");
            /* With the step recorded, the message is taken back whole. Without one, the points
             * of the groups before stay: the function changed, and the host is told so. */
            if (recorded) {
                record_take_back(x);
            } else if (placed) {
                qelem_set(x->modified_qelem);
                redraw_all(x);
            }
            return;
        }
        placed++;
        run.line = line;
        if (g.flags & POINT_B0) {
            p->b0[0] = g.b0[0];
            p->b0[1] = g.b0[1];
        }
        if (g.flags & POINT_B1) {
            p->b1[0] = g.b1[0];
            p->b1[1] = g.b1[1];
        }
        p->flags |= g.flags;
        add_run_push(&run, p);
    }
    add_run_merge(x, &run);
    qelem_set(x->modified_qelem);
    redraw_all(x);
}

/* --- set ------------------------------------------------------------------------------------ */

void funcbox_set(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    t_funcdata *data = x->data;
    t_point *p;
    t_atom_long index, k;
    double vx, vy;
    long i;

    (void)s;
    if (argc != 3) {
        object_post((t_object *)x, "set: Unsupported type in list");
        return;
    }
    for (i = 0; i < 3; i++) {
        if (atom_is_sym(&argv[i])) {
            object_post((t_object *)x, "set: Unsupported type in list");
            return;
        }
    }
    index = atom_getlong(&argv[0]);
    vx = atom_getfloat(&argv[1]);
    vy = atom_getfloat(&argv[2]);
    {
        const double v[2] = { vx, vy };
        if (!values_finite(v, 2)) {
            object_warn((t_object *)x, "%s: point values must be finite numbers",
                        s == g_sym.list ? "list" : "set");
            return;
        }
    }

    /* an index of 0 or less names the first point */
    p = funcdata_head(data, x->line);
    for (k = 0; p && k < index; k++)
        p = p->next;
    if (!p) {
        refuse_index(x, s == g_sym.list ? "list" : "set", index, working_line_count(x));
        return;
    }

    record_edit(x);
    if (vx < x->setdomain[0])
        vx = x->setdomain[0];
    else if (vx > x->setdomain[1])
        vx = x->setdomain[1];
    if (vy < x->setrange[0])
        vy = x->setrange[0];
    else if (vy > x->setrange[1])
        vy = x->setrange[1];

    int moves;
    t_point *after = point_resort_place(p, vx, &moves);
    p->x = vx;
    p->y = vy;
    if (moves)
        point_relink(p, after, &data->heads[x->line]);
    clamp_control_points(p, x);

    point_pixels(x, p);
    redraw_all(x);
}

/* --- clear and clearall --------------------------------------------------------------------- */

/* 1 when a non-symbol atom among the indices names `index` (truncated as atom_getlong does);
 * negative indices name nothing. */
static int clear_named(long argc, t_atom *argv, t_atom_long index)
{
    long i;

    for (i = 0; i < argc; i++) {
        if (!atom_is_sym(&argv[i]) && atom_getlong(&argv[i]) == index)
            return 1;
    }
    return 0;
}

/* The largest index named, -1 when none is. */
static t_atom_long clear_last_named(long argc, t_atom *argv)
{
    t_atom_long last = -1, n;
    long i;

    for (i = 0; i < argc; i++) {
        if (atom_is_sym(&argv[i]))
            continue;
        n = atom_getlong(&argv[i]);
        if (n > last)
            last = n;
    }
    return last;
}

void funcbox_clear(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    t_funcdata *data = x->data;
    long line = x->line;
    t_point *p, *next;
    t_atom_long index, last;
    long i;

    (void)s;
    record_edit(x);

    if (argc == 0) {
        p = funcdata_head(data, line);
        /* the drag pointers may name points of other lines: only those on this one go */
        int mirror = point_on_line(data->mirror_point, p);
        int grab = point_on_line(data->grab_point, p);
        int grab_mirror = point_on_line(data->grab_mirror, p);
        sharers_forget_line(x, p);
        if (p) {
            data->heads[line] = 0;
            data->counts[line] = 0;
            if (mirror)
                data->mirror_point = 0;
            if (grab)
                data->grab_point = 0;
            if (grab_mirror)
                data->grab_mirror = 0;
        }
        x->hover_point = 0;
        x->selected_point = 0;
        line_free(p);
        redraw_all(x);
        return;
    }

    long count = working_line_count(x);
    for (i = 0; i < argc; i++) {
        if (atom_is_sym(&argv[i]))
            object_warn((t_object *)x, "clear: doesn't understand %s",
                        atom_getsym(&argv[i])->s_name);
        else if (atom_getlong(&argv[i]) < 0 || atom_getlong(&argv[i]) >= count)
            refuse_index(x, "clear", atom_getlong(&argv[i]), count);
    }
    /* Indices name the line as it was before this message: one walk that counts the original
     * positions and removes each point some index names, once however often it is named.
     * Allocates nothing, so it cannot fail half-way. */
    last = clear_last_named(argc, argv);
    p = funcdata_head(data, line);
    for (index = 0; p && index <= last; index++) {
        next = p->next;
        if (clear_named(argc, argv, index))
            funcbox_remove_point(x, line, p);
        p = next;
    }
    redraw_all(x);
}

void funcbox_clearall(t_funcbox *x)
{
    t_funcdata *data = x->data;
    long i;

    t_point *gone = 0;
    record_edit(x);
    if (data->heads && data->counts) {
        for (i = 0; i < data->nlines; i++) {
            retired_push(&gone, data->heads[i]);
            data->heads[i] = 0;
            data->counts[i] = 0;
        }
    }
    x->hover_point = 0;
    x->selected_point = 0;
    funcdata_forget(data, 0);
    sharers_forget(x, 0);
    retired_free(gone);
    redraw_all(x);
}
