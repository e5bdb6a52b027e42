/* signal_envelope.cpp: an envelope plays a line from its first point to its last, X moving at a
 * constant rate. While the note is held (from play to release) a loop between two points
 * starts again at the first of them when it reaches the second, and otherwise a sustain point
 * holds X where it lies; release lets X go on from where it is to the last point. Every
 * landmark is read again each vector, so X follows the points as they are edited. */
#include "signal_envelope.h"

#include <math.h>

/* The X of point i, 0 when there is none. */
static int point_x(const t_version *v, long line, long i, double *x)
{
    double y;
    return version_point(v, (int32_t)line, (int32_t)i, x, &y);
}

int landmarks_read(const t_version *v, long line, long sustain, long loop_start,
                   long loop_end, t_landmarks *out)
{
    if (!v || line < 0 || line >= version_nlines(v))
        return 0;
    long count = version_count(v, (int32_t)line);
    if (count <= 0 || !point_x(v, line, 0, &out->first) || !point_x(v, line, count - 1, &out->last))
        return 0;
    if (count < 2 || !point_x(v, line, 1, &out->second))
        out->second = out->first;
    out->has_sustain = sustain >= 0 && sustain < count && point_x(v, line, sustain, &out->sustain);
    out->has_loop = loop_start >= 0 && loop_start < loop_end && loop_end < count
                    && point_x(v, line, loop_start, &out->loop_start)
                    && point_x(v, line, loop_end, &out->loop_end);
    return 1;
}

void envelope_command(t_envelope *e, const t_sigcommand *c, const t_landmarks *lm,
                      double sample_rate, int retrigger)
{
    switch (c->kind) {
    case SIGNAL_PLAY:
        if (!lm)
            return;
        /* Legato: the new note starts where the output is, its first segment played as if its
         * first point lay there, so it meets the line at that segment's end (within the range
         * of the segment's points and the start). From silence, or with retrigger, it starts
         * at the first point. */
        e->gliding = e->state == ENVELOPE_SOUNDING && !retrigger;
        e->from = e->last;
        e->x = lm->first;
        e->step = c->duration_ms > 0 ? (lm->last - lm->first) / (c->duration_ms * sample_rate / 1000.)
                                     : 1000. / sample_rate;
        e->state = ENVELOPE_SOUNDING;
        e->held = 1;
        break;
    case SIGNAL_STOP:
        e->state = ENVELOPE_IDLE;
        e->held = 0;
        break;
    case SIGNAL_RELEASE:
        e->held = 0;
        break;
    }
}

int envelope_next(t_envelope *e, const t_landmarks *lm, double *x, int *glide)
{
    if (e->state != ENVELOPE_SOUNDING)
        return 0;
    double at = e->x;
    *x = at;
    if (at >= lm->second)
        e->gliding = 0;
    *glide = e->gliding;
    /* A sustain point at the last point holds there too: the note ends at its release. */
    int holding_last = e->held && !lm->has_loop && lm->has_sustain && lm->sustain >= lm->last;
    if (at >= lm->last && !holding_last) {
        *x = lm->last;
        e->state = ENVELOPE_IDLE;
        e->held = 0;
        e->ended = 1;
        return 1;
    }
    double next = at + e->step;
    if (e->held && lm->has_loop && at <= lm->loop_end && next >= lm->loop_end) {
        /* Back to the loop's start, keeping what the step went past its end; a loop of two points
         * at one X holds there, as a sustain point does. */
        double span = lm->loop_end - lm->loop_start;
        next = span > 0 ? lm->loop_start + fmod(next - lm->loop_end, span) : lm->loop_end;
    } else if (e->held && !lm->has_loop && lm->has_sustain && at <= lm->sustain
               && next >= lm->sustain) {
        next = lm->sustain;
    }
    if (next > lm->last)
        next = lm->last;
    e->x = next;
    return 1;
}

void envelope_lost(t_envelope *e)
{
    if (e->state == ENVELOPE_SOUNDING)
        e->ended = 1;
    e->state = ENVELOPE_IDLE;
    e->held = 0;
    e->last = 0.;
}
