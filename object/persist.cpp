/* persist.cpp: the points in the saved patcher, in presets, and their restore at creation.
 *
 * The host saves and restores every attribute itself; what is carried here is the points.
 * - The saved form is one atom list under "add", in the syntax the add message reads: per line
 *   that has points "l" and its index, then per point x y, "b0" x y and "b1" x y for the
 *   control points in use. Fix marks and pixel positions are not part of it.
 * - A preset is a series of messages that rebuild the function when the host sends them back:
 *   clearall, the four bounds, per line its points, and last the working line.
 * - The restore hands each saved list to add in one piece: add keeps the line prefix of one
 *   group for the groups after it, so a list split in parts would lose its lines.
 */
#include "persist.h"

#include "aids.h"

#include "data.h"
#include "messages.h"

#include <limits.h>
#include <stddef.h>

/* Atoms of one point in the saved form: x y, then three per control point in use. */
static long point_atoms(const t_point *p)
{
    long n = 2;
    if (p->flags & POINT_B0)
        n += 3;
    if (p->flags & POINT_B1)
        n += 3;
    return n;
}

/* Writes the group of one point at `a`; returns the atom after it. */
static t_atom *write_point(t_atom *a, const t_point *p)
{
    atom_setfloat(a++, p->x);
    atom_setfloat(a++, p->y);
    if (p->flags & POINT_B0) {
        atom_setsym(a++, g_sym.b0);
        atom_setfloat(a++, p->b0[0]);
        atom_setfloat(a++, p->b0[1]);
    }
    if (p->flags & POINT_B1) {
        atom_setsym(a++, g_sym.b1);
        atom_setfloat(a++, p->b1[0]);
        atom_setfloat(a++, p->b1[1]);
    }
    return a;
}

/* -------------------------------------------------------------------------------------------
 * Save with the patcher
 * ----------------------------------------------------------------------------------------- */

/* Appends the saved list under "add"; writes nothing for a function without points. When the
 * atom buffer cannot be had it reports "save: critical error." (unless noerror) and the
 * patcher is saved without the points. The buffer is this function's and freed before it
 * returns; the dictionary keeps its own copy of the atoms. */
void funcbox_jsave(t_funcbox *x, t_dictionary *d)
{
    aids_jsave(x, d);
    if (!x || !d || !x->data || x->data->nlines < 1)
        return;
    t_funcdata *data = x->data;

    /* Counted from the chains rather than from counts, so that the buffer holds exactly what
     * the fill below writes. */
    long total = 0;
    for (long i = 0; i < data->nlines; i++) {
        const t_point *head = funcdata_head(data, i);
        if (!head)
            continue;
        total += 2;
        for (const t_point *p = head; p; p = p->next)
            total += point_atoms(p);
    }
    if (total == 0)
        return;

    t_atom *buf = NULL;
    if ((size_t)total <= (size_t)LONG_MAX / sizeof(t_atom))
        buf = (t_atom *)sysmem_newptr((long)((size_t)total * sizeof(t_atom)));
    if (!buf) {
        /* The points are lost from the file, not only a notice of memory: said whatever
         * noerror says, and which box it is. */
        object_error((t_object *)x, "save: critical error.");
        object_error((t_object *)x, "save: not enough memory for the %ld atoms of this box's "
                     "points: the patcher is saved without them", total);
        return;
    }

    t_atom *a = buf;
    for (long i = 0; i < data->nlines; i++) {
        const t_point *head = funcdata_head(data, i);
        if (!head)
            continue;
        atom_setsym(a++, g_sym.l);
        atom_setlong(a++, (t_atom_long)i);
        for (const t_point *p = head; p; p = p->next)
            a = write_point(a, p);
    }
    dictionary_appendatoms(d, g_sym.add, total, buf);
    sysmem_freeptr(buf);
}

/* -------------------------------------------------------------------------------------------
 * Presets
 * ----------------------------------------------------------------------------------------- */

/* Box, class name, selector, x y, and two control points of three atoms each. */
#define PRESET_ATOMS_MAX 11

typedef struct _preset_entry {
    void *buffer;               /* the preset buffer bound to "_preset" */
    t_atom atoms[PRESET_ATOMS_MAX];
    long count;                 /* atoms used */
} t_preset_entry;

/* Starts an entry addressed to the box: the box, its class name and the selector. */
static void entry_begin(t_preset_entry *e, t_funcbox *x, t_symbol *classname, t_symbol *sel)
{
    atom_setobj(&e->atoms[0], x);
    atom_setsym(&e->atoms[1], classname);
    atom_setsym(&e->atoms[2], sel);
    e->count = 3;
}

static void entry_insert(t_preset_entry *e)
{
    binbuf_insert(e->buffer, g_sym.empty, e->count, e->atoms);
}

static void entry_pair(t_preset_entry *e, t_funcbox *x, t_symbol *classname, t_symbol *sel,
                       const double *pair)
{
    entry_begin(e, x, classname, sel);
    atom_setfloat(&e->atoms[e->count++], pair[0]);
    atom_setfloat(&e->atoms[e->count++], pair[1]);
    entry_insert(e);
}

static void entry_line(t_preset_entry *e, t_funcbox *x, t_symbol *classname, long line)
{
    entry_begin(e, x, classname, g_sym.line);
    atom_setlong(&e->atoms[e->count++], (t_atom_long)line);
    entry_insert(e);
}

/* The messages that rebuild the function, into e's buffer. clearall first: recalling must not
 * add the points to whatever the box shows then. The bounds come while the lines are empty,
 * since setdomain and setrange rescale the points of the working line, and the working line
 * last, since each line's entries move it. */
static void preset_write(t_preset_entry *e, t_funcbox *x)
{
    t_symbol *classname = gensym("qurvel");
    entry_begin(e, x, classname, g_sym.clearall);
    entry_insert(e);
    entry_pair(e, x, classname, g_sym.setdomain, x->setdomain);
    entry_pair(e, x, classname, g_sym.setrange, x->setrange);
    entry_pair(e, x, classname, g_sym.domain, x->domain);
    entry_pair(e, x, classname, g_sym.range, x->range);

    t_funcdata *data = x->data;
    long nlines = data ? data->nlines : 0;
    for (long i = 0; i < nlines; i++) {
        const t_point *head = funcdata_head(data, i);
        if (!head)
            continue;
        entry_line(e, x, classname, i);
        for (const t_point *p = head; p; p = p->next) {
            entry_begin(e, x, classname, g_sym.add);
            e->count = write_point(&e->atoms[e->count], p) - e->atoms;
            entry_insert(e);
        }
    }
    entry_line(e, x, classname, x->line);
}

/* Writes the messages that rebuild the function into the preset buffer. Without a buffer it
 * reports "preset: error!" (tagged with no box, whatever noerror says) and writes nothing. Allocates
 * nothing: every entry is built in one array on the stack. It runs under the function's lock,
 * on whatever thread stores the preset. */
void funcbox_preset(t_funcbox *x)
{
    t_preset_entry e;
    e.buffer = g_sym.preset ? g_sym.preset->s_thing : NULL;
    if (!e.buffer) {
        object_error(NULL, "preset: error!");
        return;
    }
    preset_write(&e, x);
}

/* -------------------------------------------------------------------------------------------
 * Restore at creation
 * ----------------------------------------------------------------------------------------- */

/* Replays the saved lists of the dictionary through add, in the order of its keys. A list
 * that add cannot read is reported and taken back by add; the box is made all the same. The
 * key list is the host's and given back to it; the atoms stay the dictionary's. */
void funcbox_restore(t_funcbox *x, t_dictionary *d)
{
    if (!x || !d)
        return;
    long numkeys = 0;
    t_symbol **keys = NULL;
    if (dictionary_getkeys(d, &numkeys, &keys) != MAX_ERR_NONE || !keys)
        return;
    for (long i = 0; i < numkeys; i++) {
        t_symbol *key = keys[i];
        if (key != g_sym.add && key != g_sym.addpoints)
            continue;
        long argc = 0;
        t_atom *argv = NULL;
        if (dictionary_getatoms(d, key, &argc, &argv) != MAX_ERR_NONE || (argc > 0 && !argv))
            continue;
        funcbox_add(x, g_sym.add, argc, argv);
    }
    dictionary_freekeys(d, numkeys, keys);
}
