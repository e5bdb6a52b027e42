/* sdk_runtime.cpp: outlets, queue elements, defer, the critical region and memory, as the
 * object calls them, over the Pd half; and Pd's symbols and console for the SDK layer. */
#include "sdk_internal.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define SDK_SEND_ATOMS 64

extern "C" {

/* ---- Memory and the critical region ---- */

t_ptr sysmem_newptr(t_ptr_size size)
{
    return (t_ptr)malloc(size ? (size_t)size : 1);
}

void sysmem_freeptr(void *ptr)
{
    free(ptr);
}

/* Pd runs messages, the clock and the editor on one thread: nothing can enter between. */
void critical_enter(t_critical x)
{
    (void)x;
}

void critical_exit(t_critical x)
{
    (void)x;
}

/* ---- Outlets ---- */

static void *outlet_make(void *x)
{
    t_sdk_box *b = sdk_box_of(x);
    if (!b || b->noutlets == SDK_MAX_OUTLETS)
        return NULL;
    return &b->outlets[b->noutlets++];
}

void *outlet_new(void *x, C74_CONST char *s)
{
    t_sdk_outlet *o = (t_sdk_outlet *)outlet_make(x);
    if (o)
        o->signal = s && !strcmp(s, "signal");
    return o;
}

void *bangout(void *x)
{
    return outlet_make(x);
}

void *listout(void *x)
{
    return outlet_make(x);
}

static void *pd_outlet(void *o)
{
    return o ? ((t_sdk_outlet *)o)->pd : NULL;
}

void *outlet_bang(t_outlet *o)
{
    if (pd_outlet(o))
        bridge_outlet_bang(pd_outlet(o));
    return NULL;
}

void *outlet_float(t_outlet *o, double f)
{
    if (pd_outlet(o))
        bridge_outlet_float(pd_outlet(o), f);
    return NULL;
}

/* The atoms as the bridge's, in local when they fit, else in a buffer the caller frees.
 * Atoms that are not numbers or symbols (objects) do not cross to Pd. */
static t_bridge_atom *bridge_atoms(long argc, const t_atom *argv, t_bridge_atom *local, int *n)
{
    t_bridge_atom *out = argc <= SDK_SEND_ATOMS
        ? local : (t_bridge_atom *)calloc((size_t)argc, sizeof(t_bridge_atom));
    *n = 0;
    for (long i = 0; out && i < argc; i++)
        if (argv[i].a_type == A_LONG || argv[i].a_type == A_FLOAT || argv[i].a_type == A_SYM)
            sdk_to_bridge(&argv[i], &out[(*n)++]);
    return out;
}

static void outlet_send(void *o, t_symbol *s, long ac, t_atom *av)
{
    void *pd = pd_outlet(o);
    t_bridge_atom local[SDK_SEND_ATOMS];
    int n = 0;
    t_bridge_atom *atoms = pd ? bridge_atoms(ac, av, local, &n) : NULL;
    if (!atoms)
        return;
    bridge_outlet_message(pd, s, n, atoms);
    if (atoms != local)
        free(atoms);
}

void *outlet_list(t_outlet *o, t_symbol *s, short ac, t_atom *av)
{
    (void)s;
    outlet_send(o, gensym("list"), ac, av);
    return NULL;
}

void *outlet_anything(t_outlet *o, C74_CONST t_symbol *s, short ac, C74_CONST t_atom *av)
{
    outlet_send(o, (t_symbol *)s, ac, (t_atom *)av);
    return NULL;
}

/* A bound receiver is a Pd object: the message is sent to it. */
t_max_err object_method_typed(void *x, t_symbol *s, long ac, t_atom *av, t_atom *rv)
{
    (void)rv;
    t_bridge_atom local[SDK_SEND_ATOMS];
    int n = 0;
    t_bridge_atom *atoms = x ? bridge_atoms(ac, av, local, &n) : NULL;
    if (!atoms)
        return MAX_ERR_GENERIC;
    bridge_send(x, (void *)s, n, atoms);
    if (atoms != local)
        free(atoms);
    return MAX_ERR_NONE;
}

/* What is bound to "_preset" in Pd is a receiver, not a preset buffer: each entry (the box,
 * the class name, then a message to the box) is sent to it as that message, which a patch
 * can keep (in a [text], say) and send back to the box. */
void binbuf_insert(void *x, t_symbol *s, short argc, t_atom *argv)
{
    (void)s;
    if (!x || argc < 3 || argv[2].a_type != A_SYM)
        return;
    object_method_typed(x, argv[2].a_w.w_sym, argc - 3, argv + 3, NULL);
}

t_max_err object_notify(void *x, t_symbol *s, void *data)
{
    (void)data;
    if (s == gensym("modified"))
        bridge_box_modified(x);
    return MAX_ERR_NONE;
}

/* ---- Queue elements and defer ---- */

void *qelem_new(void *obj, method fn)
{
    return bridge_clock_new(obj, (void (*)(void *))(void (*)(void))fn);
}

void qelem_set(void *q)
{
    if (q)
        bridge_clock_set(q);
}

void qelem_free(void *q)
{
    if (q)
        bridge_clock_free(q);
}

/* Pd's one thread runs its clocks, its messages and its drawing: it is the main thread of the
 * SDK, with the scheduler inside it, as the Max host is with overdrive off. There no thread is
 * a scheduler thread, isr() is false, and defer runs its body at once, on that thread, before
 * the message that deferred it returns; so a dump comes out where it was sent. */
void *defer(void *ob, method fn, t_symbol *sym, short argc, t_atom *argv)
{
    typedef void (*body_fn)(void *, t_symbol *, short, t_atom *);
    if (!fn)
        return NULL;
    if (argc < 0 || !argv)
        argc = 0;
    ((body_fn)(void (*)(void))fn)(ob, sym, argc, argv);
    return NULL;
}

short systhread_ismainthread(void)
{
    return 1;
}

short systhread_istimerthread(void)
{
    return 0;
}

long isr(void)
{
    return 0;
}

}  // extern "C"

/* ---- What the SDK layer asks of the host (sdk/sdk_host.h) ---- */

t_symbol *sdk_host_symbol(const char *name)
{
    return (t_symbol *)bridge_symbol(name);
}

void sdk_host_console(t_object *box, t_sdk_console kind, const char *text)
{
    if (kind != SDK_CONSOLE_POST)
        bridge_box_error(box, text);
    else if (box)
        bridge_box_post(box, text);
    else
        bridge_post(text);
}

void sdk_host_remark(t_object *box, const char *text)
{
    bridge_error(box, text);
}

void sdk_to_max(const t_bridge_atom *in, t_atom *out)
{
    if (in->kind == BRIDGE_SYMBOL)
        atom_setsym(out, (t_symbol *)in->symbol);
    else if (in->kind == BRIDGE_LONG)
        atom_setlong(out, (t_atom_long)in->number);
    else
        atom_setfloat(out, in->number);
}

void sdk_to_bridge(const t_atom *in, t_bridge_atom *out)
{
    out->symbol = NULL;
    out->number = 0;
    if (in->a_type == A_SYM) {
        out->kind = BRIDGE_SYMBOL;
        out->symbol = in->a_w.w_sym;
    } else if (in->a_type == A_LONG) {
        out->kind = BRIDGE_LONG;
        out->number = (double)in->a_w.w_long;
    } else {
        out->kind = BRIDGE_FLOAT;
        out->number = atom_getfloat(in);
    }
}
