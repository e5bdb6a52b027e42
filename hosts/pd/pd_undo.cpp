/* pd_undo.cpp: a mouse edit of the box as a step of Pd's own undo, so that Ctrl+Z in the
 * patch's window takes it back as it takes back Pd's own edits.
 *
 * Pd 0.52 and later keep "object state" steps: two messages that Pd sends the object to undo
 * and to redo. The box keeps its own history already, so the step's messages only move that
 * history: `_pdundo undo` and `_pdundo redo`, answered with the box's undo and redo. A mouse
 * edit is what bangs the box's change outlet during a mouse or key event of the box (the
 * object bangs it for such changes only); a gesture that changes nothing adds no step, and a
 * gesture, from press to release, adds one step however often it bangs, as the box records one.
 *
 * The box also records a step at a press on a point that the gesture then leaves as it was, and
 * Pd holds none for it: so Pd's undo goes on through the box's steps that change nothing, to
 * the one that does, and Pd's redo likewise. */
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
 * end puts that back and adds the step when the event changed the function and its gesture
 * has none yet. */
static t_pd_box *event_begin(t_pd_box *b, int gesture_begins)
{
    t_pd_box *outer = g_mouse_box;
    g_mouse_box = b;
    b->mouse_edit = 0;
    if (gesture_begins)
        b->gesture_step = 0;
    return outer;
}

static void event_end(t_pd_box *b, t_pd_box *outer)
{
    g_mouse_box = outer;
    if (b->mouse_edit) {
        b->mouse_edit = 0;
        if (!b->gesture_step)
            undo_join(b);
        b->gesture_step = 1;
    }
}

void undo_mouse(t_pd_box *b, int event, double x, double y, long modifiers)
{
    t_pd_box *outer = event_begin(b, event == BRIDGE_MOUSE_DOWN);
    sdk_box_mouse(b->object, event, x, y, modifiers);
    event_end(b, outer);
}

/* A key is a gesture of its own. */
void undo_key(t_pd_box *b, long code, long modifiers, long character)
{
    t_pd_box *outer = event_begin(b, 1);
    sdk_box_key(b->object, code, modifiers, character);
    event_end(b, outer);
}

void undo_outlet_bang(void *outlet)
{
    if (g_mouse_box && outlet == g_mouse_box->change_outlet)
        g_mouse_box->mouse_edit = 1;
}

/* ---- Pd's undo and redo of a step ---- */

/* The box whose history Pd is moving, and whether the box applied a step of it: it asks for
 * its redraw when it does, and asks nothing when its history has no more. */
static t_pd_box *g_stepping_box = NULL;
static int g_step_applied = 0;

void undo_redraw_asked(t_pd_box *b)
{
    if (b && b == g_stepping_box)
        g_step_applied = 1;
}

/* What the box saves: its points and attributes. */
typedef struct _box_state {
    t_bridge_atom *atoms;
    int count, room, whole; /* whole: not cut short by memory */
} t_box_state;

static void keep_atom(void *context, const t_bridge_atom *a)
{
    t_box_state *state = (t_box_state *)context;
    if (state->count == state->room) {
        int room = state->room ? state->room * 2 : 256;
        void *atoms = resizebytes(state->atoms, sizeof(t_bridge_atom) * (size_t)state->room,
                                  sizeof(t_bridge_atom) * (size_t)room);
        if (!atoms) {
            state->whole = 0;
            return;
        }
        state->atoms = (t_bridge_atom *)atoms;
        state->room = room;
    }
    if (state->whole)
        state->atoms[state->count++] = *a;
}

static void box_state_read(t_object *x, t_box_state *state)
{
    state->count = 0;
    state->whole = 1;
    sdk_box_save(x, keep_atom, state);
}

/* Two states known whole and the same, number for number. */
static int box_states_same(const t_box_state *a, const t_box_state *b)
{
    if (!a->whole || !b->whole || a->count != b->count)
        return 0;
    for (int i = 0; i < a->count; i++) {
        const t_bridge_atom *p = &a->atoms[i], *q = &b->atoms[i];
        if (p->kind != q->kind || p->number != q->number || p->symbol != q->symbol)
            return 0;
    }
    return 1;
}

/* Pd's undo or redo of a step undo_join added: the box's, past those that change nothing. */
static void undo_step(t_object *x, t_symbol *which)
{
    t_pd_box *b = pd_box_of(x);
    if (!b || (which != gensym("undo") && which != gensym("redo")))
        return;
    t_box_state before = { NULL, 0, 0, 1 }, after = { NULL, 0, 0, 1 };
    box_state_read(x, &before);
    t_pd_box *outer = g_stepping_box;
    g_stepping_box = b;
    for (;;) {
        g_step_applied = 0;
        sdk_box_message(x, which, 0, NULL);
        if (!g_step_applied)
            break;
        box_state_read(x, &after);
        if (!box_states_same(&before, &after))
            break;
    }
    g_stepping_box = outer;
    freebytes(before.atoms, sizeof(t_bridge_atom) * (size_t)before.room);
    freebytes(after.atoms, sizeof(t_bridge_atom) * (size_t)after.room);
}

void undo_setup(void)
{
    g_undo_selector = gensym("_pdundo");
    class_addmethod(g_qurvel_class, PD_METHOD(undo_step), g_undo_selector, A_SYMBOL, A_NULL);
}
