/* pd_signal.cpp: qurvel~ as a Pd signal class of the same external as qurvel, so that both read
 * one registry of names: making and freeing the box, its messages, and its place in Pd's DSP
 * chain, where each vector is handed to the object's perform routine as doubles. */
#include "pd_internal.h"
#include "pd_numbers.h"
extern "C" {
#include "m_imp.h"
}

#include <string.h>

t_class *g_qurvel_tilde_class = NULL;

/* The Pd half's record of a signal box (the box header's pd). */
typedef struct _pd_signal {
    t_glist *glist;             /* the canvas it was made on, whose cords dsp reads */
    double *in;                 /* the vector in and out, as the object computes them */
    double *out;
    long n;                     /* their length */
} t_pd_signal;

static t_pd_signal *signal_of(void *box)
{
    return box ? (t_pd_signal *)((t_box_header *)box)->pd : NULL;
}

static void to_bridge_atoms(int argc, const t_atom *argv, t_bridge_atom *out)
{
    for (int i = 0; i < argc; i++) {
        out[i].symbol = NULL;
        out[i].number = 0;
        if (argv[i].a_type == A_FLOAT) {
            double d = pd_float_to_double(argv[i].a_w.w_float);
            out[i].kind = d == (double)(long long)d && d > -9e15 && d < 9e15 ? BRIDGE_LONG
                                                                            : BRIDGE_FLOAT;
            out[i].number = d;
        } else {
            out[i].kind = BRIDGE_SYMBOL;
            out[i].symbol = argv[i].a_type == A_SYMBOL ? argv[i].a_w.w_symbol : &s_;
        }
    }
}

static void *tilde_new(t_symbol *s, int argc, t_atom *argv)
{
    (void)s;
    t_bridge_atom *atoms = (t_bridge_atom *)getbytes(sizeof(t_bridge_atom) * (size_t)(argc + 1));
    if (!atoms)
        return NULL;
    to_bridge_atoms(argc, argv, atoms);
    void *box = sdk_signal_new(argc, atoms);
    freebytes(atoms, sizeof(t_bridge_atom) * (size_t)(argc + 1));
    return box;
}

static void buffers_free(t_pd_signal *p)
{
    if (p->in)
        freebytes(p->in, sizeof(double) * (size_t)p->n);
    if (p->out)
        freebytes(p->out, sizeof(double) * (size_t)p->n);
    p->in = p->out = NULL;
    p->n = 0;
}

static void tilde_free(t_object *x)
{
    sdk_signal_free(x);
    t_pd_signal *p = signal_of(x);
    if (p) {
        buffers_free(p);
        freebytes(p, sizeof(t_pd_signal));
        ((t_box_header *)x)->pd = NULL;
    }
}

static void tilde_anything(t_object *x, t_symbol *s, int argc, t_atom *argv)
{
    t_bridge_atom *atoms = (t_bridge_atom *)getbytes(sizeof(t_bridge_atom) * (size_t)(argc + 1));
    if (!atoms)
        return;
    to_bridge_atoms(argc, argv, atoms);
    sdk_box_message(x, s, argc, atoms);   /* what it cannot take, the SDK layer says */
    freebytes(atoms, sizeof(t_bridge_atom) * (size_t)(argc + 1));
}

/* Whether a signal cord reaches the box's left inlet: then the input is X. */
static int inlet_has_signal(t_object *x, t_glist *glist)
{
    if (!glist)
        return 0;
    t_linetraverser t;
    t_outconnect *oc;
    linetraverser_start(&t, glist);
    while ((oc = linetraverser_next(&t)))
        if (t.tr_ob2 == x && t.tr_inno == 0 && obj_issignaloutlet(t.tr_ob, t.tr_outno))
            return 1;
    return 0;
}

static t_int *tilde_perform(t_int *w)
{
    t_object *x = (t_object *)w[1];
    t_sample *in = (t_sample *)w[2];
    t_sample *out = (t_sample *)w[3];
    long n = (long)w[4];
    t_pd_signal *p = signal_of(x);
    /* In and out may be one vector: the input is read whole before the output is written. */
    for (long i = 0; i < n; i++)
        p->in[i] = in[i];
    sdk_signal_perform(x, p->in, p->out, n);
    for (long i = 0; i < n; i++)
        out[i] = (t_sample)p->out[i];
    return w + 5;
}

static void tilde_dsp(t_object *x, t_signal **sp)
{
    t_pd_signal *p = signal_of(x);
    long n = sp[0]->s_n;
    if (!p)
        return;
    if (p->n != n) {
        buffers_free(p);
        p->in = (double *)getbytes(sizeof(double) * (size_t)n);
        p->out = (double *)getbytes(sizeof(double) * (size_t)n);
        if (!p->in || !p->out) {
            buffers_free(p);
            pd_error(x, "qurvel~: not enough memory for a vector of %ld", n);
            return;
        }
        p->n = n;
    }
    sdk_signal_dsp(x, sp[0]->s_sr, n, inlet_has_signal(x, p->glist));
    dsp_add(tilde_perform, 4, x, sp[0]->s_vec, sp[1]->s_vec, (t_int)n);
}

void signal_setup(void)
{
    long size = sdk_signal_size();
    if (size < (long)sizeof(t_box_header))
        return;
    g_qurvel_tilde_class = class_new(gensym("qurvel~"), PD_NEW(tilde_new), PD_METHOD(tilde_free),
                                     (size_t)size, CLASS_DEFAULT, A_GIMME, 0);
    CLASS_MAINSIGNALIN(g_qurvel_tilde_class, t_box_header, scalar);
    class_addmethod(g_qurvel_tilde_class, PD_METHOD(tilde_dsp), gensym("dsp"), A_CANT, 0);
    class_addanything(g_qurvel_tilde_class, PD_METHOD(tilde_anything));
}

/* ---- The bridge, Pd's side, for the signal class ---- */

extern "C" {

void *bridge_signal_alloc(void)
{
    t_object *x = (t_object *)pd_new(g_qurvel_tilde_class);
    if (!x)
        return NULL;
    t_pd_signal *p = (t_pd_signal *)getbytes(sizeof(t_pd_signal));
    if (!p) {
        pd_free(&x->ob_pd);
        return NULL;
    }
    p->glist = canvas_getcurrent();
    ((t_box_header *)x)->pd = p;
    return x;
}

void bridge_signal_outlets(void *box, int n, const int *signal, void **outlets)
{
    for (int i = 0; i < n; i++)
        outlets[i] = outlet_new((t_object *)box, signal[i] ? &s_signal : 0);
}

double bridge_sample_rate(void)
{
    return sys_getsr();
}

}  // extern "C"
