/* messages_fix.cpp: fix, fixall, clearfix and getfix, on the working line only.
 *
 * The marks are no undo steps and not saved. fix, fixall and clearfix are edits: they run
 * under the function's lock and give it a new stamp, so that the version published at their
 * end carries the marks. getfix is a reader: it answers from the version published last.
 */
#include "host.h"
#include "messages.h"

#include "data.h"
#include "eval.h"
#include "refusals.h"
#include "registry.h"
#include "shared_fields.h"

void funcbox_fix(t_funcbox *x, t_atom_long index, t_atom_long value)
{
    t_funcdata *data = x->data;
    t_point *p = funcdata_head(data, x->line);
    t_atom_long i;

    if (!p || index < 0 || index >= data->counts[x->line]) {
        refuse_index(x, "fix", index, working_line_count(x));
        return;
    }
    for (i = 0; p && i < index; i++)
        p = p->next;
    if (!p)
        return;
    if (value != 0 && value != 1)
        object_warn((t_object *)x, "fix: value %lld changes nothing: fix INDEX 1 fixes the point, "
                    "fix INDEX 0 frees it", (long long)value);
    uint32_t was = p->flags;
    if (value == 0)
        p->flags &= ~(uint32_t)POINT_FIX;
    else if (value == 1)
        p->flags |= POINT_FIX;
    if (p->flags != was)
        funcdata_changed(data);
    redraw_all(x);
}

static void fix_every_point(t_funcbox *x, int on)
{
    t_point *p = funcdata_head(x->data, x->line);

    if (!p)
        return;
    line_set_fix(p, on);
    funcdata_changed(x->data);
    redraw_all(x);
}

void funcbox_fixall(t_funcbox *x)
{
    fix_every_point(x, 1);
}

void funcbox_clearfix(t_funcbox *x)
{
    fix_every_point(x, 0);
}

/* Without indices: one list "fix" and a mark per point of the line; when the list cannot be
 * had nothing is sent. */
static void getfix_all(t_funcbox *x, const t_vline *line)
{
    long n = line->count, i;
    t_atom *atoms;

    if ((unsigned long)n >= 32767UL) {
        /* an outlet list holds at most 32767 atoms */
        object_error((t_object *)x, "getfix: too many points for one list (%ld)", n);
        return;
    }
    atoms = (t_atom *)sysmem_newptr((long)sizeof(t_atom) * (n + 1));
    if (!atoms) {
        if (!FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "getfix: not enough memory");
        return;
    }
    atom_setsym(&atoms[0], g_sym.fix);
    for (i = 0; i < n; i++)
        atom_setlong(&atoms[i + 1], (line->points[i].flags & POINT_FIX) ? 1 : 0);
    outlet_list(x->out_dump, g_sym.list, (short)(n + 1), atoms);
    sysmem_freeptr(atoms);
}

static void getfix_of(t_funcbox *x, const t_vline *line, long argc, t_atom *argv)
{
    if (argc == 0) {
        getfix_all(x, line);
        return;
    }
    for (long i = 0; i < argc; i++) {
        long type = atom_gettype(&argv[i]);
        if (type == A_LONG) {
            t_atom_long index = atom_getlong(&argv[i]);
            if (index < 0 || index >= line->count)
                continue;
            t_atom out[3];
            atom_setsym(&out[0], g_sym.fix);
            atom_setlong(&out[1], index);
            atom_setlong(&out[2], (line->points[index].flags & POINT_FIX) ? 1 : 0);
            outlet_list(x->out_dump, g_sym.list, 3, out);
        } else if (type == A_SYM) {
            object_post((t_object *)x, "getfix: doesn't understand symbol");
        } else {
            object_post((t_object *)x, "getfix: doesn't understand float");
        }
    }
}

/* One version answers the whole message, whatever its answers set off. */
void funcbox_getfix(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    (void)s;
    t_reader *r = box_reader(x, "getfix");
    if (!r)
        return;
    reader_enter(r);
    const t_vline *line = version_line(slot_current(box_slot(x)), FIELD_LOAD(x->line));
    if (line && line->count > 0)
        getfix_of(x, line, argc, argv);
    reader_end(r);
}
