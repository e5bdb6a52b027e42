/* signal_perform.cpp: one vector of qurvel~ on the audio thread. It takes the function's
 * published version once for the vector, so every sample of a vector reads one state of the
 * function, and an edit is heard from the next vector on. It never waits, locks or allocates:
 * the version is read where it stands, the commands come through the mailbox, and the end of an
 * envelope is told by setting a clock, whose bang the scheduler sends. */
#include "signal_perform.h"

#include "signal_envelope.h"
#include "signal_mailbox.h"
#include "signal_source.h"

#include "eval.h"
#include "records.h"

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

static double value_at(t_sigfunc *x, const t_version *v, long line, double at,
                       double tolerance, long iter)
{
    int ok = 1;
    double y = version_value(v, (int32_t)line, at, &x->cursor, tolerance, (int32_t)iter, &ok);
    return ok ? y : 0.;
}

/* The first segment of the line at X with its first point's Y at `from`: a legato note's
 * start. Its control points stay where they are, so the value stays within their range and
 * the start's, and a straight segment is a straight glide to the segment's end. */
static double glide_at(const t_version *v, long line, double at, double from, double tolerance,
                       long iter)
{
    const t_vline *l = version_line(v, (int32_t)line);
    if (!l || l->count < 2)
        return from;
    const t_vpoint *a = &l->points[0], *b = &l->points[1];
    /* An edit may have moved the segment away from X: flat beyond its ends, as the line is. */
    if (!(at > a->x))
        return from;
    if (!(at < b->x))
        return b->y;
    double p0[2] = { a->x, from }, p1[2] = { b->x, b->y };
    int has1 = (a->flags & POINT_B1) != 0, has2 = (b->flags & POINT_B0) != 0;
    double coeffs[4];
    long status;
    int root_failed;
    double y = segment_compute(1 + has1 + has2, p0, has1 ? a->b1 : NULL, has2 ? b->b0 : NULL, p1,
                               at, tolerance, iter, coeffs, &status, &root_failed);
    return root_failed ? 0. : y;
}

static void transfer_vector(t_sigfunc *x, const t_version *v, const double *in, double *out,
                            long n, long line, double tolerance, long iter)
{
    /* The envelope's commands change nothing here; taken, they leave room for more. */
    t_sigcommand c;
    while (mailbox_take(&x->mailbox, &c))
        ;
    if (!v || line >= version_nlines(v)) {
        for (long i = 0; i < n; i++)
            out[i] = 0.;
        return;
    }
    /* Each X is read before its Y is written: the host may hand one buffer as both. */
    version_values(v, (int32_t)line, in, out, (int32_t)n, &x->cursor, tolerance, (int32_t)iter);
}

static void envelope_vector(t_sigfunc *x, const t_version *v, double *out, long n, long line,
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
        envelope_command(e, &c, have ? &lm : NULL, x->sample_rate, retrigger);
    }
    if (!have) {
        envelope_lost(e);
        for (long i = 0; i < n; i++)
            out[i] = 0.;
        return;
    }
    for (long i = 0; i < n; i++) {
        double at;
        int glide;
        if (envelope_next(e, &lm, &at, &glide))
            e->last = glide ? glide_at(v, line, at, e->from, tolerance, iter)
                            : value_at(x, v, line, at, tolerance, iter);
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
    const t_version *v = source_begin(x->source);
    if (x->transfer)
        transfer_vector(x, v, ins[0], outs[0], sampleframes, line, tolerance, iter);
    else
        envelope_vector(x, v, outs[0], sampleframes, line, tolerance, iter);
    source_end(x->source);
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
    x->cursor.line = NULL;
    x->cursor.index = 0;
    dsp_add64(dsp64, (t_object *)x, (t_perfroutine64)sigfunc_perform64, 0, NULL);
}
