/* pd_undo.cpp: a mouse edit of the box as a step of Pd's own undo, so that Ctrl+Z in the
 * patch's window takes it back as it takes back Pd's own edits.
 *
 * Pd 0.52 and later keep "object state" steps: two messages that Pd sends the object to undo
 * and to redo. The box keeps its own history already, so the step's messages only move that
 * history: `_pdundo undo` and `_pdundo redo`, answered with the box's undo and redo. A mouse
 * edit is what bangs the box's change outlet during a mouse or key event of the box (the
 * object bangs it for such changes only); a gesture that changes nothing adds no step. */
#include "pd_internal.h"

/* Pd 0.52 and later declare it; a Pd before 0.52 that loads this build leaves it null. */
#if PD_MAJOR_VERSION > 0 || PD_MINOR_VERSION >= 52
#define PD_OBJECT_UNDO 1
#pragma weak pd_undo_set_objectstate
#else
#define PD_OBJECT_UNDO 0
#endif

static t_symbol *g_undo_selector = NULL;
/* The box whose mouse event is under way: a bang of its change outlet now is a mouse edit.
 * Mouse events come one at a time, on Pd's one thread. */
static t_pd_box *g_mouse_box = NULL;

int undo_with_pd(void)
{
#if PD_OBJECT_UNDO
    return pd_undo_set_objectstate != NULL;
#else
    return 0;
#endif
}

static void undo_join(t_pd_box *b)
{
#if PD_OBJECT_UNDO
    if (!undo_with_pd() || !b->glist)
        return;
    t_atom undo, redo;
    SETSYMBOL(&undo, gensym("undo"));
    SETSYMBOL(&redo, gensym("redo"));
    /* The glist that holds the box: Pd finds the box again by its index there. */
    pd_undo_set_objectstate(b->glist, &b->object->ob_pd, g_undo_selector, 1, &undo, 1, &redo);
#else
    (void)b;
#endif
}

/* Around one event of the box: begin returns the box of an event it came inside of (none),
 * end puts that back and adds the step when the event changed the function. */
static t_pd_box *event_begin(t_pd_box *b)
{
    t_pd_box *outer = g_mouse_box;
    g_mouse_box = b;
    b->mouse_edit = 0;
    return outer;
}

static void event_end(t_pd_box *b, t_pd_box *outer)
{
    g_mouse_box = outer;
    if (b->mouse_edit) {
        b->mouse_edit = 0;
        undo_join(b);
    }
}

void undo_mouse(t_pd_box *b, int event, double x, double y, long modifiers)
{
    t_pd_box *outer = event_begin(b);
    sdk_box_mouse(b->object, event, x, y, modifiers);
    event_end(b, outer);
}

void undo_key(t_pd_box *b, long code, long modifiers, long character)
{
    t_pd_box *outer = event_begin(b);
    sdk_box_key(b->object, code, modifiers, character);
    event_end(b, outer);
}

void undo_outlet_bang(void *outlet)
{
    if (g_mouse_box && outlet == g_mouse_box->change_outlet)
        g_mouse_box->mouse_edit = 1;
}

/* Pd's undo or redo of a step undo_join added. */
static void undo_step(t_object *x, t_symbol *which)
{
    if (which == gensym("undo") || which == gensym("redo"))
        sdk_box_message(x, which, 0, NULL);
}

void undo_setup(void)
{
    g_undo_selector = gensym("_pdundo");
    class_addmethod(g_qurvel_class, PD_METHOD(undo_step), g_undo_selector, A_SYMBOL, A_NULL);
}
