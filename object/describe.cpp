/* describe.cpp: the box's state as dictionary entries for its host (describe.h). */
#include "describe.h"

#include "host.h"
#include "messages.h"
#include "shared_fields.h"
#include "undo.h"

#include <stdio.h>

/* Index of target on the box's working line, -1 when none or not on it. */
static long working_index(const t_funcbox *x, const t_point *target)
{
    const t_funcdata *d = x->data;
    if (!target || !d || !d->heads || x->line < 0 || x->line >= d->nlines)
        return -1;
    long i = 0;
    for (const t_point *p = d->heads[x->line]; p; p = p->next, i++)
        if (p == target)
            return i;
    return -1;
}

static t_max_err append_longs(t_dictionary *d, const char *key, const t_atom_long *v, long n)
{
    t_atom a[8];
    for (long i = 0; i < n; i++)
        atom_setlong(a + i, v[i]);
    return dictionary_appendatoms(d, gensym(key), n, a);
}

/* One line's points, DESCRIBE_STRIDE atoms each, in one buffer from the host's memory that is
 * given back before returning. The walk follows the links, not the count, for one point past
 * the count at most: a host that compares the two sees a count that is not the line's. */
static t_max_err describe_line(t_funcbox *x, t_dictionary *d, int32_t line)
{
    const t_funcdata *f = x->data;
    char key[24];
    snprintf(key, sizeof key, "line %d", (int)line);
    long count = f->counts ? f->counts[line] : 0;
    long room = (count > 0 ? count + 1 : 1) * DESCRIBE_STRIDE;
    t_atom *atoms = (t_atom *)sysmem_newptr(room * (long)sizeof(t_atom));
    if (!atoms)
        return MAX_ERR_OUT_OF_MEM;
    long n = 0;
    for (const t_point *p = f->heads ? f->heads[line] : NULL; p && n < room; p = p->next) {
        int b0 = (p->flags & POINT_B0) != 0, b1 = (p->flags & POINT_B1) != 0;
        atom_setfloat(atoms + n++, p->x);
        atom_setfloat(atoms + n++, p->y);
        atom_setlong(atoms + n++, (t_atom_long)p->flags);
        atom_setfloat(atoms + n++, b0 ? p->b0[0] : 0);
        atom_setfloat(atoms + n++, b0 ? p->b0[1] : 0);
        atom_setfloat(atoms + n++, b1 ? p->b1[0] : 0);
        atom_setfloat(atoms + n++, b1 ? p->b1[1] : 0);
    }
    t_max_err err = dictionary_appendatoms(d, gensym(key), n, atoms);
    sysmem_freeptr(atoms);
    return err;
}

/* The count each line keeps, nlines atoms in a buffer from the host's memory. */
static t_max_err describe_counts(t_funcbox *x, t_dictionary *d)
{
    const t_funcdata *f = x->data;
    t_atom *atoms = (t_atom *)sysmem_newptr((f->nlines > 0 ? f->nlines : 1) * (long)sizeof(t_atom));
    if (!atoms)
        return MAX_ERR_OUT_OF_MEM;
    for (int32_t i = 0; i < f->nlines; i++)
        atom_setlong(atoms + i, f->counts ? f->counts[i] : 0);
    t_max_err err = dictionary_appendatoms(d, gensym("counts"), f->nlines, atoms);
    sysmem_freeptr(atoms);
    return err;
}

t_max_err funcbox_describe(t_funcbox *x, t_dictionary *d)
{
    if (!x || !d || !x->data)
        return MAX_ERR_GENERIC;
    t_atom_long head[1] = {DESCRIBE_FORMAT};
    t_max_err err = append_longs(d, "describe", head, 1);
    t_atom_long nlines[1] = {x->data->nlines};
    if (!err)
        err = append_longs(d, "nlines", nlines, 1);
    /* The function's identity: boxes that share one answer the same number. */
    t_atom_long function[1] = {(t_atom_long)(intptr_t)x->data};
    if (!err)
        err = append_longs(d, "function", function, 1);
    if (!err)
        err = describe_counts(x, d);
    for (int32_t i = 0; !err && i < x->data->nlines; i++)
        err = describe_line(x, d, i);
    if (!err) {
        t_atom_long state[7] = {working_index(x, x->hover_point), x->hover_part,
                                working_index(x, x->selected_point), x->dragged,
                                x->mouse_inside, FIELD_LOAD(x->has_input), x->cp_pending};
        err = append_longs(d, "state", state, 7);
    }
    if (!err) {
        t_atom_long limits[6] = {FUNCBOX_MAX_LINES, FUNCBOX_MAX_UNDOS, HISTORY_BUDGET_TIMES,
                                 (t_atom_long)HISTORY_BUDGET_FLOOR, DUMP_MAX_SAMPLES,
                                 DUMP_MAX_OUTLET_ATOMS};
        err = append_longs(d, "limits", limits, 6);
    }
    return err ? MAX_ERR_OUT_OF_MEM : MAX_ERR_NONE;
}
