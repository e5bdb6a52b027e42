/* signal_perform.cpp: one vector of qurvel~ on the audio thread. It takes the function's
 * published version once for the vector, so every sample of a vector reads one state of the
 * function, and an edit is heard from the next vector on. It never waits, locks or allocates:
 * the version is read where it stands, the commands come through the mailbox, and the end of an
 * envelope is told by setting a clock, whose bang the scheduler sends. */
#include "signal_perform.h"

#include "signal_envelope.h"
#include "signal_mailbox.h"
#include "signal_source.h"

#include <math.h>

/* The root finder's tolerance for the present @eps, computed again only when it changed. */
static double audio_tolerance(t_sigfunc *x)
{
    t_int32 eps = SHARED_LOAD(&x->eps);
    if (eps != x->audio_eps || x->audio_tolerance == 0.) {
        x->audio_eps = eps;
        x->audio_tolerance = pow(10., (double)eps);
    }
    return x->audio_tolerance;
}

static double value_at(t_sigfunc *x, const t_srcversion *v, long line, double at,
                       double tolerance, long iter)
{
    int ok = 1;
    double y = source_value(v, line, at, &x->cursor, tolerance, iter, &ok);
    return ok ? y : 0.;
}

static void transfer_vector(t_sigfunc *x, const t_srcversion *v, const double *in, double *out,
                            long n, long line, double tolerance, long iter)
{
    /* The envelope's commands change nothing here; taken, they leave room for more. */
    t_sigcommand c;
    while (mailbox_take(&x->mailbox, &c))
        ;
    if (!v || line >= source_nlines(v)) {
        for (long i = 0; i < n; i++)
            out[i] = 0.;
        return;
    }
    for (long i = 0; i < n; i++)
        out[i] = value_at(x, v, line, in[i], tolerance, iter);
}

static void envelope_vector(t_sigfunc *x, const t_srcversion *v, double *out, long n, long line,
                            double tolerance, long iter)
{
    t_envelope *e = &x->env;
    t_landmarks lm;
    int have = landmarks_read(v, line, SHARED_LOAD(&x->sustain), SHARED_LOAD(&x->loop[0]),
                              SHARED_LOAD(&x->loop[1]), &lm);
    int retrigger = SHARED_LOAD(&x->retrigger);
    t_sigcommand c;
    /* Every command that came since the last vector, in order: they all land on this
     * vector's first sample. */
    while (mailbox_take(&x->mailbox, &c)) {
        double first = have ? value_at(x, v, line, lm.first, tolerance, iter) : 0.;
        envelope_command(e, &c, have ? &lm : NULL, first, x->sample_rate, retrigger);
    }
    if (!have) {
        envelope_lost(e);
        for (long i = 0; i < n; i++)
            out[i] = 0.;
        return;
    }
    for (long i = 0; i < n; i++) {
        double at, weight;
        if (envelope_next(e, &lm, &at, &weight))
            e->last = value_at(x, v, line, at, tolerance, iter) + e->offset * weight;
        out[i] = e->last;
    }
}

void sigfunc_perform64(t_sigfunc *x, t_object *dsp64, double **ins, long numins, double **outs,
                       long numouts, long sampleframes, long flags, void *userparam)
{
    (void)dsp64;
    (void)numins;
    (void)flags;
    (void)userparam;
    if (numouts < 1)
        return;
    long line = SHARED_LOAD(&x->line);
    long iter = SHARED_LOAD(&x->iter);
    double tolerance = audio_tolerance(x);
    const t_srcversion *v = source_begin(x->source, SOURCE_AUDIO);
    if (x->transfer)
        transfer_vector(x, v, ins[0], outs[0], sampleframes, line, tolerance, iter);
    else
        envelope_vector(x, v, outs[0], sampleframes, line, tolerance, iter);
    source_end(x->source, SOURCE_AUDIO);
    if (x->env.ended) {
        x->env.ended = 0;
        clock_delay((t_clock *)x->end_clock, 0);
    }
}

void sigfunc_dsp64(t_sigfunc *x, t_object *dsp64, short *count, double samplerate,
                   long maxvectorsize, long flags)
{
    (void)maxvectorsize;
    (void)flags;
    x->transfer = count[0] > 0;
    x->sample_rate = samplerate;
    x->cursor = 0;
    dsp_add64(dsp64, (t_object *)x, (t_perfroutine64)sigfunc_perform64, 0, NULL);
}
