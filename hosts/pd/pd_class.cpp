/* pd_class.cpp: qurvel as a Pd external: the class, making and freeing a box, the messages it
 * receives, what a saved patch keeps of it, and the Pd half of the bridge (symbols, outlets,
 * the console, clocks). */
#include "pd_internal.h"
#include "pd_numbers.h"

#include <stdlib.h>
#include <string.h>

// Carries calls both ways between Pd and the object behind the bridge. Messages from Pd have their
// atoms converted by with_bridge_atoms and go on to the sdk_box_* functions; the bridge_*
// functions take the object's calls, and those that send atoms convert them back with
// with_pd_atoms. A box is made in a round trip: qurvel_new calls sdk_box_new, the Pd object itself
// comes from bridge_object_alloc, and the widget is attached last. qurvel_setup has to create the
// class before any of this can run.
#define LOCAL_ATOMS 64

t_class *g_qurvel_class = NULL;

// One address is cast both to t_object and to t_box_header, so a larger t_object would run over
// the header's own pointers.
static_assert(sizeof(t_object) <= sizeof(((t_box_header *)0)->pd_object),
              "Pd's object header fits the room the box header keeps for it");

t_pd_box *pd_box_of(void *box)
{
    // The result is NULL until bridge_object_alloc fills the header and again once qurvel_free has
    // cleared it, so callers test it.
    return box ? (t_pd_box *)((t_box_header *)box)->pd : NULL;
}

/* ---- Atoms ---- */

/* A number as a box typed with it in a host of doubles would hold it: a whole number is a
 * long. Creation arguments may hold exact numbers as symbols (a saved patch's). */
static void to_bridge(const t_atom *in, t_bridge_atom *out, int exact)
{
    out->symbol = NULL;
    out->number = 0;
    double d = 0;
    if (in->a_type == A_FLOAT) {
        // Widened by way of the decimal text: 0.1 arrives as 0.1, not as 0.10000000149.
        d = pd_float_to_double(in->a_w.w_float);
        out->kind = (d == (double)(long long)d && d > -9e15 && d < 9e15) ? BRIDGE_LONG
                                                                          : BRIDGE_FLOAT;
        out->number = d;
    } else if (in->a_type == A_SYMBOL && exact && exact_number_read(in->a_w.w_symbol->s_name, &d)) {
        // An exact number is a float even when whole: "=16777217" does not become a long.
        out->kind = BRIDGE_FLOAT;
        out->number = d;
    } else {
        // An atom that is neither number nor symbol, a pointer for instance, turns into &s_, so a
        // BRIDGE_SYMBOL from here has a symbol whose name can be read.
        out->kind = BRIDGE_SYMBOL;
        out->symbol = in->a_type == A_SYMBOL ? in->a_w.w_symbol : &s_;
    }
}

static void to_pd(const t_bridge_atom *in, t_atom *out)
{
    if (in->kind == BRIDGE_SYMBOL)
        SETSYMBOL(out, (t_symbol *)in->symbol);
    else
        SETFLOAT(out, (t_float)in->number);
}

/* Runs f with the atoms as the bridge's, on the stack when few. */
template <typename F> static void with_bridge_atoms(int argc, const t_atom *argv, int exact, F f)
{
    t_bridge_atom local[LOCAL_ATOMS] = {};
    t_bridge_atom *atoms = argc <= LOCAL_ATOMS ? local
                                               : (t_bridge_atom *)getbytes(sizeof(t_bridge_atom) * (size_t)argc);
    // Without memory f is not run: a message is dropped, and qurvel_new returns NULL.
    if (!atoms)
        return;
    for (int i = 0; i < argc; i++)
        to_bridge(&argv[i], &atoms[i], exact);
    f(argc, atoms);
    if (atoms != local)
        freebytes(atoms, sizeof(t_bridge_atom) * (size_t)argc);
}

template <typename F> static void with_pd_atoms(int argc, const t_bridge_atom *argv, F f)
{
    // The array belongs to this call, so a message that comes back into the box while f runs
    // cannot overwrite the atoms being sent.
    t_atom local[LOCAL_ATOMS] = {};
    t_atom *atoms = argc <= LOCAL_ATOMS ? local : (t_atom *)getbytes(sizeof(t_atom) * (size_t)argc);
    if (!atoms)
        return;
    for (int i = 0; i < argc; i++)
        to_pd(&argv[i], &atoms[i]);
    f(argc, atoms);
    if (atoms != local)
        freebytes(atoms, sizeof(t_atom) * (size_t)argc);
}

/* ---- The class ---- */

static void *qurvel_new(t_symbol *s, int argc, t_atom *argv)
{
    (void)s;
    void *box = NULL;
    // The 1 lets "=0.123456789" be read as a number here; message() passes 0, and there it stays a
    // symbol.
    with_bridge_atoms(argc, argv, 1, [&](int n, t_bridge_atom *atoms) {
        box = sdk_box_new(n, atoms);
    });
    t_pd_box *b = pd_box_of(box);
    if (b)
        widget_attach(b);
    return box;
}

static void qurvel_free(t_object *x)
{
    t_pd_box *b = pd_box_of(x);
    if (b)
        widget_detach(b);
    // The proxy is already gone, so no mouse event reaches a half-freed object. The record and its
    // clock must outlast this call, since the object's own free function can still ask for a
    // redraw, which reads both.
    sdk_box_free(x);
    if (b) {
        if (b->redraw_clock)
            clock_free(b->redraw_clock);
        freebytes(b, sizeof(t_pd_box));
        ((t_box_header *)x)->pd = NULL;
    }
}

/* What the box cannot take, the SDK layer says in Pd's console. */
static void message(t_object *x, t_symbol *s, int argc, t_atom *argv)
{
    with_bridge_atoms(argc, argv, 0, [&](int n, t_bridge_atom *atoms) {
        sdk_box_message(x, s, n, atoms);
    });
}

static void qurvel_float(t_object *x, t_floatarg f)
{
    /* float, as a number box in a host of doubles sends it: never the int method. */
    t_bridge_atom a = { BRIDGE_FLOAT, pd_float_to_double((float)f), NULL };
    sdk_box_message(x, &s_float, 1, &a);
}

static void qurvel_list(t_object *x, t_symbol *s, int argc, t_atom *argv)
{
    (void)s;
    message(x, &s_list, argc, argv);
}

static void qurvel_anything(t_object *x, t_symbol *s, int argc, t_atom *argv)
{
    message(x, s, argc, argv);
}

/* The size of the box in Pd, which has no handle to drag it by. */
static void qurvel_size(t_object *x, t_floatarg width, t_floatarg height)
{
    // A refused size leaves the old one in force, and the box is then drawn again at that. The
    // redraw asked for in here renews the picture alone; widget_resized also renews the border and
    // the cords.
    sdk_box_set_size(x, width, height);
    t_pd_box *b = pd_box_of(x);
    if (b)
        widget_resized(b);
}

static void qurvel_bang(t_object *x)
{
    message(x, &s_bang, 0, NULL);
}

/* A number the patch cannot keep as a float goes in its exact form. */
static void save_atom(void *context, const t_bridge_atom *a)
{
    t_binbuf *b = (t_binbuf *)context;
    t_atom atom;
    // 0.1 stays a float; 0.123456789 would be cut to 0.123457 by %g, so it is saved as the symbol
    // "=0.123456789", which to_bridge reads back.
    if (a->kind != BRIDGE_SYMBOL && !pd_float_keeps(a->number)) {
        // The longest text is 25 characters: the equals sign, a minus, 17 digits, a point and an
        // exponent such as e-308.
        char text[40];
        exact_number_text(a->number, text, sizeof(text));
        SETSYMBOL(&atom, gensym(text));
    } else {
        to_pd(a, &atom);
    }
    binbuf_add(b, 1, &atom);
}

static void qurvel_save(t_gobj *z, t_binbuf *b)
{
    t_object *x = (t_object *)z;
    // The line reads `#X obj 40 60 qurvel @key value ...;`, and what sdk_box_save adds before the
    // semicolon comes back to qurvel_new as creation arguments.
    binbuf_addv(b, "ssiis", gensym("#X"), gensym("obj"), (int)x->te_xpix, (int)x->te_ypix,
                gensym("qurvel"));
    sdk_box_save(x, save_atom, b);
    binbuf_addsemi(b);
}

extern "C" __attribute__((visibility("default"))) void qurvel_setup(void)
{
    /* Once: the loader of qurvel~ calls it too, whichever box a patch makes first. */
    if (g_qurvel_class)
        return;
    long size = sdk_setup();
    if (size < (long)sizeof(t_box_header))
        return;
    g_qurvel_class = class_new(gensym("qurvel"), PD_NEW(qurvel_new), PD_METHOD(qurvel_free),
                               (size_t)size, CLASS_DEFAULT, A_GIMME, 0);
    class_addfloat(g_qurvel_class, PD_METHOD(qurvel_float));
    class_addlist(g_qurvel_class, PD_METHOD(qurvel_list));
    class_addbang(g_qurvel_class, PD_METHOD(qurvel_bang));
    class_addanything(g_qurvel_class, PD_METHOD(qurvel_anything));
    class_addmethod(g_qurvel_class, PD_METHOD(qurvel_size), gensym("size"), A_FLOAT, A_FLOAT, A_NULL);
    class_setsavefn(g_qurvel_class, qurvel_save);
    widget_setup();
    signal_setup();
    undo_setup();
}

/* ---- The bridge, Pd's side ---- */

extern "C" {

void *bridge_symbol(const char *name)
{
    return gensym(name);
}

void *bridge_object_alloc(void)
{
    t_object *x = (t_object *)pd_new(g_qurvel_class);
    if (!x)
        return NULL;
    t_pd_box *b = (t_pd_box *)getbytes(sizeof(t_pd_box));
    if (!b) {
        // This runs qurvel_free on an object with neither record set; its tests for NULL let it
        // pass.
        pd_free(&x->ob_pd);
        return NULL;
    }
    b->object = x;
    b->glist = canvas_getcurrent();
    ((t_box_header *)x)->pd = b;
    return x;
}

void bridge_object_free(void *box)
{
    pd_free((t_pd *)box);
}

void bridge_post(const char *text)
{
    post("%s", text);
}

/* The console names the box's class, as Pd's own objects do. */
static const char *class_name_of(void *box)
{
    return box ? class_getname(*(t_pd *)box) : "qurvel";
}

void bridge_box_post(void *box, const char *text)
{
    post("%s: %s", class_name_of(box), text);
}

void bridge_box_error(void *box, const char *text)
{
    pd_error(box, "%s: %s", class_name_of(box), text);
}

void bridge_error(void *box, const char *text)
{
    pd_error(box, "%s", text);
}

void bridge_box_outlets(void *box, int n, void **outlets)
{
    for (int i = 0; i < n; i++)
        outlets[i] = outlet_new((t_object *)box, 0);
    t_pd_box *b = pd_box_of(box);
    if (b && n > 3)
        b->change_outlet = outlets[3];
}

void bridge_outlet_bang(void *outlet)
{
    undo_outlet_bang(outlet);
    outlet_bang((t_outlet *)outlet);
}

void bridge_outlet_float(void *outlet, double f)
{
    outlet_float((t_outlet *)outlet, (t_float)f);
}

void bridge_outlet_message(void *outlet, void *selector, int argc, const t_bridge_atom *argv)
{
    with_pd_atoms(argc, argv, [&](int n, t_atom *atoms) {
        if (selector == &s_list)
            outlet_list((t_outlet *)outlet, &s_list, n, atoms);
        else
            outlet_anything((t_outlet *)outlet, (t_symbol *)selector, n, atoms);
    });
}

void bridge_send(void *thing, void *selector, int argc, const t_bridge_atom *argv)
{
    with_pd_atoms(argc, argv, [&](int n, t_atom *atoms) {
        pd_typedmess((t_pd *)thing, (t_symbol *)selector, n, atoms);
    });
}

void *bridge_clock_new(void *owner, void (*fn)(void *))
{
    return clock_new(owner, PD_METHOD(fn));
}

void bridge_clock_set(void *clock)
{
    // With a delay of 0, fn runs from Pd's scheduler after the current message is done, not inside
    // this call. Setting a waiting clock again does not add a second run.
    clock_delay((t_clock *)clock, 0);
}

void bridge_clock_delay(void *clock, double ms)
{
    clock_delay((t_clock *)clock, ms);
}

void bridge_clock_unset(void *clock)
{
    clock_unset((t_clock *)clock);
}

void bridge_clock_free(void *clock)
{
    clock_free((t_clock *)clock);
}

void bridge_box_redraw(void *box)
{
    t_pd_box *b = pd_box_of(box);
    undo_redraw_asked(b);
    if (b)
        widget_redraw(b);
}

void bridge_box_modified(void *box)
{
    t_pd_box *b = pd_box_of(box);
    if (b && b->glist)
        canvas_dirty(glist_getcanvas(b->glist), 1);
}

}  // extern "C"
