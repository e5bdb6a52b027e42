/* messages_edit.cpp: the point editing messages list, add, set, clear and clearall.
 *
 * Each edit records one undo step before its first change and ends with redraw_all. Every
 * change of links, of heads or counts, of the values a reader on another thread evaluates
 * (x, y, control points, flags), and the unlinking of points together with clearing the
 * pointers that name them, happens inside the host's global critical region: a number
 * arriving on another thread then never walks a half-linked line. Walks and frees happen
 * outside it (only this thread edits; a point is freed once no reader can reach it), so that
 * the region is held for a few steps at a time. It is recursive, so the point operations may
 * take it again inside.
 */
#include "host.h"
#include "messages.h"

#include "data.h"
#include "display.h"
#include "refusals.h"
#include "registry.h"
#include "undo.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>

/* --- list ----------------------------------------------------------------------------------- */

void funcbox_list(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    if (funcbox_edit_elsewhere(x, "list", argc, argv))
        return;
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

/* The links of one message go in as few short stays in the region as they can. Points that
 * go after the last point of their line (a restore, or any message in rising X) are made
 * into a chain of their own, which no reader can reach, and linked on in one step. Points
 * that go between others are linked where they go: a stay goes on from point to point while
 * each finds its place within ADD_PLACE_STEPS of the one before, and ends after
 * ADD_HOLD_POINTS points, before a longer walk, a report or the end. */
#define ADD_PLACE_STEPS 64
#define ADD_HOLD_POINTS 32

typedef struct _add_links {
    int held;                   /* 1 while this message holds the region */
    long points;                /* points linked in this stay */
    long line;                  /* the line the chain below goes onto */
    t_point *first;             /* the chain of new points not linked yet; its prev is the
                                   line's last point (none for an empty line), which does not
                                   know it yet */
    t_point *last;
    long count;
} t_add_links;

static void add_hold_end(t_add_links *a)
{
    if (a->held)
        critical_exit(0);
    a->held = 0;
    a->points = 0;
}

static void add_hold_begin(t_add_links *a)
{
    if (!a->held)
        critical_enter(0);
    a->held = 1;
}

/* Links the waiting chain on, then leaves the region: before a report, a roll back, the end. */
static void add_settle(t_funcdata *data, t_add_links *a)
{
    if (a->first) {
        add_hold_begin(a);
        if (a->first->prev)
            a->first->prev->next = a->first;
        else
            data->heads[a->line] = a->first;
        data->counts[a->line] += (int32_t)a->count;
        a->first = a->last = NULL;
        a->count = 0;
    }
    add_hold_end(a);
}

/* Makes the point of a group and puts it where it goes: onto the waiting chain, at the end of
 * its line as a new chain, or linked into the line. Returns none when memory runs out (the
 * line unchanged); *chained tells a point of the chain. */
static t_point *add_place(t_funcdata *data, t_add_links *a, long line, double vx, double vy,
                          t_point *start, int *chained)
{
    t_point *p;
    *chained = 1;
    if (a->first && line == a->line && !(a->last->x > vx)) {
        p = point_new(vx, vy);
        if (p) {
            p->prev = a->last;
            a->last->next = p;
            a->last = p;
            a->count++;
        }
        return p;
    }
    t_point *after = NULL;
    int found = 0;
    if (a->held && !a->first)
        after = line_place_within(data->heads[line], vx, start, ADD_PLACE_STEPS, &found);
    if (!found) {
        add_settle(data, a);
        after = line_place(data->heads[line], vx, start);
    }
    if (after ? !after->next : !data->heads[line]) {
        add_settle(data, a);
        p = point_new(vx, vy);
        if (p) {
            p->prev = after;
            a->line = line;
            a->first = a->last = p;
            a->count = 1;
        }
        return p;
    }
    *chained = 0;
    p = point_new(vx, vy);
    if (p) {
        add_hold_begin(a);
        point_link(p, after, data->heads[line]);
        if (!p->prev)
            data->heads[line] = p;
        data->counts[line]++;
    }
    return p;
}

/* One group of the add syntax, read: the line it goes into, its values and the control
 * points it gives. */
typedef struct _add_group {
    long line;
    double x, y;
    double b0[2], b1[2];
    uint32_t flags;             /* POINT_B0 and POINT_B1 for the control points given */
} t_add_group;

/* A report of the add message, made after the message's stay in the region ends (none
 * while checking): a report is never made inside it. */
static void add_report(t_funcbox *x, t_add_links *links, const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (links)
        add_settle(x->data, links);
    object_warn((t_object *)x, "%s", text);
}

/* Names the lines a line prefix may give, for the refusal of one the box does not have. */
static void add_refuse_line(t_funcbox *x, t_add_links *links, t_atom_long n, long nlines)
{
    if (nlines == 1)
        add_report(x, links,
                    "add: unknown argument l: line %lld does not exist; the box has line 0 only",
                    (long long)n);
    else
        add_report(x, links,
                    "add: unknown argument l: line %lld does not exist; the box has lines 0 to "
                    "%ld", (long long)n, nlines - 1);
}

/* Reads the group that begins at atom *i (at least two atoms are left), after a line prefix
 * that moves *line. Returns 1 with *g read and *i past the group, or 0 when the group is
 * refused, which is then reported. The pass that only checks the message gives no `links`;
 * the one that adds gives its own, whose stay in the region ends before any report (a report
 * must never be made inside it). The unknown symbols among control points, which do not
 * refuse the message, are warned about once, by the second. */
static int add_read_group(t_funcbox *x, const char *who, long argc, t_atom *argv, long *i,
                          long *line, t_add_group *g, t_add_links *links)
{
    t_funcdata *data = x->data;
    long k = *i;

    if (atom_is_sym(&argv[k]) && atom_is_sym(&argv[k + 1])) {
        add_report(x, links, "add: unknown arguments");
        return 0;
    }
    if (atom_is_sym(&argv[k])) {
        t_symbol *sym = atom_getsym(&argv[k]);
        if (sym != g_sym.l) {
            add_report(x, links, "add: unknown argument %s", sym->s_name);
            return 0;
        }
        /* a line that does not exist, or a prefix with no point after it, is a bad group:
         * the reader never addresses a missing line nor reads past the atoms */
        t_atom_long n = atom_getlong(&argv[k + 1]);
        if (argc - k < 4) {
            add_report(x, links, "add: unknown argument l: l %lld has no point after it",
                        (long long)n);
            return 0;
        }
        if (n < 0 || (data->heads && n >= data->nlines)) {
            add_refuse_line(x, links, n, data->nlines);
            return 0;
        }
        *line = (long)n;
        k += 2;
    }
    if (!data->heads || !data->counts || *line < 0 || *line >= data->nlines) {
        add_report(x, links, "add: line %ld does not exist", *line);
        return 0;
    }
    g->line = *line;
    g->x = atom_getfloat(&argv[k]);
    g->y = atom_getfloat(&argv[k + 1]);
    k += 2;
    const double v[2] = { g->x, g->y };
    if (!values_finite(v, 2)) {
        add_report(x, links, "%s: point values must be finite numbers", who);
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
                add_report(x, links, "%s: point values must be finite numbers", who);
                return 0;
            }
        } else if (links) {
            /* only the symbol goes: its two numbers begin the next group */
            add_report(x, links, "add: unknown symbol, %s", sym->s_name);
        }
    }
    *i = k;
    return 1;
}

void funcbox_add(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    if (funcbox_edit_elsewhere(x, "add", argc, argv))
        return;
    t_add_links links = { 0, 0, 0, 0, 0, 0 };
    t_funcdata *data = x->data;
    long i = 0;
    long line;
    /* the point the previous group of `last_line` inserted: groups in rising X (the saved
     * form) then insert in one step each instead of walking the line from its head */
    long last_line = -1;
    t_point *last = 0;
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
        if (!add_read_group(x, who, argc, argv, &i, &line, &g, NULL))
            return;

    int recorded = record_edit(x);
    i = 0;
    line = x->line;
    while (argc - i >= 2) {
        t_point *p;
        int chained;

        /* read once already: this cannot refuse, but a refusal would still be taken back */
        int read = add_read_group(x, who, argc, argv, &i, &line, &g, &links);
        p = read ? add_place(data, &links, line, g.x, g.y, line == last_line ? last : 0,
                             &chained)
                 : NULL;
        if (!p) {
            add_settle(data, &links);
            if (read && !x->noerror)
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
        last_line = line;
        last = p;
        point_pixels(x, p);

        /* The chain is no reader's; its first point's clamp reaches the line's last point. */
        int in_region = !chained || p == links.first;
        if (in_region)
            add_hold_begin(&links);
        if (g.flags & POINT_B0) {
            p->b0[0] = g.b0[0];
            p->b0[1] = g.b0[1];
        }
        if (g.flags & POINT_B1) {
            p->b1[0] = g.b1[0];
            p->b1[1] = g.b1[1];
        }
        p->flags |= g.flags;
        clamp_control_points(p, x);
        if (chained || ++links.points >= ADD_HOLD_POINTS)
            add_hold_end(&links);
    }
    add_settle(data, &links);
    qelem_set(x->modified_qelem);
    redraw_all(x);
}

/* --- set ------------------------------------------------------------------------------------ */

void funcbox_set(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    if (funcbox_edit_elsewhere(x, "set", argc, argv))
        return;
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

    /* its new place is found before the region: inside it the point is only relinked */
    int moves;
    t_point *after = point_resort_place(p, vx, &moves);
    critical_enter(0);
    p->x = vx;
    p->y = vy;
    if (moves)
        point_relink(p, after, &data->heads[x->line]);
    clamp_control_points(p, x);
    critical_exit(0);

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
    if (funcbox_edit_elsewhere(x, "clear", argc, argv))
        return;
    t_funcdata *data = x->data;
    long line = x->line;
    t_point *p, *next;
    t_atom_long index, last;
    long i;

    (void)s;
    record_edit(x);

    if (argc == 0) {
        p = funcdata_head(data, line);
        /* the drag pointers may name points of other lines: only those on this one go; which
         * they are is found before the region (only this thread moves them) */
        int mirror = point_on_line(data->mirror_point, p);
        int grab = point_on_line(data->grab_point, p);
        int grab_mirror = point_on_line(data->grab_mirror, p);
        sharers_forget_line(x, p);
        critical_enter(0);
        if (p) {
            data->heads[line] = 0;
            data->counts[line] = 0;
            if (data->eval_line == line)
                data->eval_cache = 0;
            if (mirror)
                data->mirror_point = 0;
            if (grab)
                data->grab_point = 0;
            if (grab_mirror)
                data->grab_mirror = 0;
        }
        x->hover_point = 0;
        x->selected_point = 0;
        critical_exit(0);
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
    if (funcbox_edit_elsewhere(x, "clearall", 0, NULL))
        return;
    t_funcdata *data = x->data;
    long i;

    t_point *gone = 0;
    record_edit(x);
    critical_enter(0);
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
    critical_exit(0);
    retired_free(gone);
    redraw_all(x);
}
