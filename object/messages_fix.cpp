/* messages_fix.cpp: fix, fixall, clearfix and getfix, on the working line only.
 *
 * The marks are no undo steps and not saved. They change flags, which an evaluation on
 * another thread reads for the control points in use, so each change is made inside the
 * global critical region; the reports are built inside it and sent after leaving it.
 */
#include "host.h"
#include "messages.h"

#include "data.h"
#include "refusals.h"
#include "registry.h"

void funcbox_fix(t_funcbox *x, t_atom_long index, t_atom_long value)
{
    if (!systhread_ismainthread()) {
        t_atom args[2];
        atom_setlong(&args[0], index);
        atom_setlong(&args[1], value);
        funcbox_edit_elsewhere(x, "fix", 2, args);
        return;
    }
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
    critical_enter(0);
    if (value == 0)
        p->flags &= ~(uint32_t)POINT_FIX;
    else if (value == 1)
        p->flags |= POINT_FIX;
    critical_exit(0);
    funcdata_marks_changed(data);
    redraw_all(x);
}

static void fix_every_point(t_funcbox *x, int on)
{
    t_point *p = funcdata_head(x->data, x->line);

    if (!p)
        return;
    line_set_fix(p, on);
    funcdata_marks_changed(x->data);
    redraw_all(x);
}

void funcbox_fixall(t_funcbox *x)
{
    if (funcbox_edit_elsewhere(x, "fixall", 0, NULL))
        return;
    fix_every_point(x, 1);
}

void funcbox_clearfix(t_funcbox *x)
{
    if (funcbox_edit_elsewhere(x, "clearfix", 0, NULL))
        return;
    fix_every_point(x, 0);
}

/* Without indices: one list "fix" and a mark per point. The buffer is counted and filled in
 * one stay in the region so that both see the same line; when it cannot be had nothing is
 * sent. */
static void getfix_all(t_funcbox *x)
{
    t_funcdata *data;
    t_point *p;
    t_atom *atoms;
    long n = 0, i;

    critical_enter(0);
    data = x->data;
    for (p = funcdata_head(data, x->line); p; p = p->next)
        n++;
    if (n == 0 || (unsigned long)n >= 32767UL) {
        /* an outlet list holds at most 32767 atoms */
        critical_exit(0);
        if (n)
            object_error((t_object *)x, "getfix: too many points for one list (%ld)", n);
        return;
    }
    atoms = (t_atom *)sysmem_newptr((long)sizeof(t_atom) * (n + 1));
    if (!atoms) {
        critical_exit(0);
        if (!x->noerror)
            object_error((t_object *)x, "getfix: not enough memory");
        return;
    }
    atom_setsym(&atoms[0], g_sym.fix);
    for (i = 1, p = funcdata_head(data, x->line); p; p = p->next, i++)
        atom_setlong(&atoms[i], (p->flags & POINT_FIX) ? 1 : 0);
    critical_exit(0);
    outlet_list(x->out_dump, g_sym.list, (short)(n + 1), atoms);
    sysmem_freeptr(atoms);
}

/* getfix may come on the scheduler's thread, where a refer on the main thread may replace and
 * free the function at any moment: x->data is read only inside the region. */
void funcbox_getfix(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    t_funcdata *data;
    long i;

    (void)s;
    critical_enter(0);
    int empty = !funcdata_head(x->data, x->line);
    critical_exit(0);
    if (empty)
        return;
    if (argc == 0) {
        getfix_all(x);
        return;
    }
    for (i = 0; i < argc; i++) {
        long type = atom_gettype(&argv[i]);
        if (type == A_LONG) {
            t_atom_long index = atom_getlong(&argv[i]);
            t_atom_long k;
            t_point *p;
            t_atom out[3];
            int mark = -1;

            critical_enter(0);
            data = x->data;
            p = funcdata_head(data, x->line);
            if (p && index >= 0 && index < data->counts[x->line]) {
                for (k = 0; p && k < index; k++)
                    p = p->next;
                if (p)
                    mark = (p->flags & POINT_FIX) ? 1 : 0;
            }
            critical_exit(0);
            if (mark < 0)
                continue;
            atom_setsym(&out[0], g_sym.fix);
            atom_setlong(&out[1], index);
            atom_setlong(&out[2], mark);
            outlet_list(x->out_dump, g_sym.list, 3, out);
        } else if (type == A_SYM) {
            object_post((t_object *)x, "getfix: doesn't understand symbol");
        } else {
            object_post((t_object *)x, "getfix: doesn't understand float");
        }
    }
}
