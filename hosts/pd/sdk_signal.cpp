/* sdk_signal.cpp: the SDK's audio names over Pd, for qurvel~: the signal class's life, its
 * attributes' names checked as the box is typed, dsp64 and perform64, and the scheduler's clocks.
 *
 * Pd computes its signals on the thread that runs its clocks and messages, one vector at a
 * time: a perform routine and a message never run at once there, and a clock set from the
 * perform routine fires at the next tick of the same thread. */
#include "sdk_internal.h"

#include <stdlib.h>
#include <string.h>

extern "C" {

void class_dspinit(t_class *c)
{
    (void)c;
}

/* Pd gives every signal class its main inlet; the object's count is what Pd has. */
void z_dsp_setup(t_pxobject *x, long nsignals)
{
    (void)x;
    (void)nsignals;
}

/* Pd takes a freed object out of its chain itself, before the next vector. */
void z_dsp_free(t_pxobject *x)
{
    (void)x;
}

void dsp_add64(t_object *chain, t_object *x, t_perfroutine64 f, long flags, void *userparam)
{
    (void)chain;
    t_sdk_box *r = sdk_box_of(x);
    if (!r)
        return;
    r->perform = f;
    r->perform_flags = flags;
    r->perform_param = userparam;
}

float sys_getsr(void)
{
    return (float)bridge_sample_rate();
}

t_clock *clock_new(void *obj, method fn)
{
    return (t_clock *)bridge_clock_new(obj, (void (*)(void *))(void (*)(void))fn);
}

void clock_delay(t_clock *x, long n)
{
    if (x)
        bridge_clock_delay(x, (double)n);
}

void clock_unset(t_clock *x)
{
    if (x)
        bridge_clock_unset(x);
}

/* The object frees its clocks with it (clock_free). */
void freeobject(void *op)
{
    if (op)
        bridge_clock_free(op);
}

}  // extern "C"

/* ---- What the Pd half asks ---- */

long sdk_signal_size(void)
{
    return g_sdk_signal_class ? g_sdk_signal_class->size : 0;
}

static int signal_has_attr(void *context, t_symbol *name)
{
    return sdk_find_attr((t_sdk_class *)context, name) != NULL;
}

static void no_group(void *context, t_symbol *name, long argc, const t_atom *argv)
{
    (void)context, (void)name, (void)argc, (void)argv;
}

void *sdk_signal_new(int argc, const t_bridge_atom *argv)
{
    t_sdk_class *c = g_sdk_signal_class;
    if (!c)
        return NULL;
    t_atom *atoms = (t_atom *)malloc(sizeof(t_atom) * (size_t)(argc > 0 ? argc : 1));
    if (!atoms)
        return NULL;
    for (int i = 0; i < argc; i++)
        sdk_to_max(&argv[i], &atoms[i]);
    /* A typed name of no attribute is named as the box is typed; the object applies the rest. */
    sdk_argument_groups(c->name->s_name, argc, atoms, signal_has_attr, no_group, c);
    typedef void *(*new_fn)(t_symbol *, long, t_atom *);
    void *x = ((new_fn)(void (*)(void))c->newfn)(c->name, argc, atoms);
    free(atoms);
    t_sdk_box *r = sdk_box_of(x);
    if (!r)
        return x;
    /* Pd makes outlets left to right, the reverse of the order the object made them in. */
    int signal[SDK_MAX_OUTLETS];
    void *pd[SDK_MAX_OUTLETS];
    for (int i = 0; i < r->noutlets; i++)
        signal[i] = r->outlets[r->noutlets - 1 - i].signal;
    bridge_signal_outlets(x, r->noutlets, signal, pd);
    for (int i = 0; i < r->noutlets; i++)
        r->outlets[r->noutlets - 1 - i].pd = pd[i];
    return x;
}

void sdk_signal_free(void *box)
{
    t_sdk_box *r = sdk_box_of(box);
    if (!r)
        return;
    typedef void (*free_fn)(void *);
    if (g_sdk_signal_class && g_sdk_signal_class->freefn)
        ((free_fn)(void (*)(void))g_sdk_signal_class->freefn)(box);
    free(r);
    ((t_box_header *)box)->sdk = NULL;
}

void sdk_signal_dsp(void *box, double sample_rate, long vector_size, int connected)
{
    t_sdk_box *r = sdk_box_of(box);
    const t_sdk_method *m = sdk_find_method(g_sdk_signal_class, gensym("dsp64"));
    if (!r || !m)
        return;
    r->perform = NULL;
    short count[SDK_MAX_OUTLETS + 1] = {};
    count[0] = (short)(connected ? 1 : 0);
    typedef void (*dsp64_fn)(void *, t_object *, short *, double, long, long);
    ((dsp64_fn)(void (*)(void))m->fn)(box, NULL, count, sample_rate, vector_size, 0);
}

void sdk_signal_perform(void *box, double *in, double *out, long n)
{
    t_sdk_box *r = sdk_box_of(box);
    if (!r || !r->perform) {
        memset(out, 0, sizeof(double) * (size_t)n);
        return;
    }
    double *ins[1] = {in}, *outs[1] = {out};
    r->perform((t_object *)box, NULL, ins, 1, outs, 1, n, r->perform_flags, r->perform_param);
}
