/* keyboard.cpp: deleting, nudging and selecting points with the keys (keyboard.h). */
#include "keyboard.h"

#include "data.h"
#include "edit.h"
#include "display.h"
#include "mouse.h"
#include "registry.h"
#include "undo.h"

#include <math.h>

/* The selected point, when it lies on the working line: a message may have changed the line
 * since the selection. */
static t_point *selection(t_funcbox *x)
{
    const t_funcdata *d = x->data;
    t_point *s = x->selected_point;
    if (!s || !d || !d->heads || x->line < 0 || x->line >= d->nlines
        || !point_on_line(s, d->heads[x->line]))
        return NULL;
    return s;
}

/* The partner that follows p in the symmetry modes, none when it is fixed or there is none. */
static t_point *follower(t_funcbox *x, t_point *p)
{
    t_point *m = x->editmode == 1 || x->editmode == 2 ? partner_of(x, p) : NULL;
    return m && !(m->flags & POINT_FIX) ? m : NULL;
}

static void edited(t_funcbox *x)
{
    funcdata_changed(x->data);
    qelem_set(x->modified_qelem);
    edit_bang_later(x);
    redraw_all(x);
}

static long key_delete(t_funcbox *x)
{
    t_point *p = selection(x);
    if (!p || (p->flags & POINT_FIX))
        return p != NULL;   /* a fixed point stays, and the key is still the box's */
    t_point *m = follower(x, p);
    record_edit(x);
    funcbox_remove_point(x, x->line, m);
    funcbox_remove_point(x, x->line, p);
    x->selected_point = NULL;
    x->hover_point = NULL;
    x->data->mirror_point = NULL;
    edited(x);
    return 1;
}

/* dx, dy in pixels; the axis not moved keeps its value exactly. */
static long key_nudge(t_funcbox *x, double dx, double dy)
{
    t_point *p = selection(x);
    if (!p || (p->flags & POINT_FIX))
        return p != NULL;
    t_point *m = follower(x, p);
    x->data->mirror_point = m;
    set_dotrange(p, x, -1);
    pixels_follow(x);
    double vx, vy;
    pixel_to_value(x, p->px + dx, p->py + dy, &vx, &vy);
    if (dx == 0 || !isfinite(vx))
        vx = p->x;
    if (dy == 0 || !isfinite(vy))
        vy = p->y;
    if (vx < dotrange.x_lo)
        vx = dotrange.x_lo;
    if (vx > dotrange.x_hi)
        vx = dotrange.x_hi;
    if (vy < dotrange.y_lo)
        vy = dotrange.y_lo;
    if (vy > dotrange.y_hi)
        vy = dotrange.y_hi;
    if (vx == p->x && vy == p->y)
        return 1;   /* against a bound: nothing to record */
    record_edit(x);
    mouse_move_point(x, p, m, vx, vy);
    edited(x);
    return 1;
}

/* The next (step 1) or previous (step -1) point of the working line after the selection that
 * can be selected; from the first (or last) point when nothing is selected. */
static long key_select(t_funcbox *x, int step)
{
    const t_funcdata *d = x->data;
    if (!d || !d->heads || x->line < 0 || x->line >= d->nlines || !d->heads[x->line])
        return 0;
    t_point *p = selection(x);
    if (p) {
        p = step > 0 ? p->next : p->prev;
    } else {
        p = d->heads[x->line];
        if (step < 0)
            while (p->next)
                p = p->next;
    }
    while (p && (p->flags & POINT_FIX))
        p = step > 0 ? p->next : p->prev;
    if (!p)
        return 1;   /* at the end of the line: the selection stays */
    x->selected_point = p;
    x->hover_point = NULL;
    x->hover_part = -1;
    x->data->mirror_point = follower(x, p);
    jbox_redraw((t_jbox *)x);
    return 1;
}

static long key_escape(t_funcbox *x)
{
    if (!x->selected_point)
        return 0;
    x->selected_point = NULL;
    x->hover_point = NULL;
    if (x->data)
        x->data->mirror_point = NULL;
    jbox_redraw((t_jbox *)x);
    return 1;
}

long funcbox_key(t_funcbox *x, t_object *patcherview, long keycode, long modifiers,
                 long textcharacter)
{
    (void)patcherview;
    (void)textcharacter;
    if (!x->allowedit || !x->data)
        return 0;
    double step = (modifiers & eShiftKey) ? 10 : 1;
    switch (keycode) {
    case JKEY_DELETE:
    case JKEY_BACKSPACE:
        return key_delete(x);
    case JKEY_LEFTARROW:
        return key_nudge(x, -step, 0);
    case JKEY_RIGHTARROW:
        return key_nudge(x, step, 0);
    case JKEY_UPARROW:
        return key_nudge(x, 0, -step);
    case JKEY_DOWNARROW:
        return key_nudge(x, 0, step);
    case JKEY_TAB:
        return key_select(x, (modifiers & eShiftKey) ? -1 : 1);
    case JKEY_ESC:
        return key_escape(x);
    default:
        return 0;
    }
}
