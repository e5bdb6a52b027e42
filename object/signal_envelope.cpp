/* signal_envelope.cpp: an envelope plays a line from its first point to its last, X moving at a
 * constant rate. While the note is held (from play to release) a loop between two points
 * starts again at the first of them when it reaches the second, and otherwise a sustain point
 * holds X where it lies; release lets X go on from where it is to the last point. Every
 * landmark is read again each vector, so X follows the points as they are edited. */
#include "signal_envelope.h"

#include <math.h>

int landmarks_read(const t_srcversion *v, long line, long sustain, long loop_start,
                   long loop_end, t_landmarks *out)
{
    if (!v || line < 0 || line >= source_nlines(v))
        return 0;
    long count = source_count(v, line);
    if (count <= 0 || !source_point_x(v, line, 0, &out->first)
        || !source_point_x(v, line, count - 1, &out->last))
        return 0;
    if (count < 2 || !source_point_x(v, line, 1, &out->second))
        out->second = out->first;
    out->has_sustain = sustain >= 0 && sustain < count
                       && source_point_x(v, line, sustain, &out->sustain);
    out->has_loop = loop_start >= 0 && loop_start < loop_end && loop_end < count
                    && source_point_x(v, line, loop_start, &out->loop_start)
                    && source_point_x(v, line, loop_end, &out->loop_end);
    return 1;
}

void envelope_command(t_envelope *e, const t_sigcommand *c, const t_landmarks *lm,
                      double first_value, double sample_rate, int retrigger)
{
    switch (c->kind) {
    case SIGNAL_PLAY:
        if (!lm)
            return;
        /* Legato: the new note starts where the output is and meets the line at the end of its
         * first segment. From silence, or with retrigger, it starts at the first point. */
        e->offset = e->state == ENVELOPE_SOUNDING && !retrigger ? e->last - first_value : 0.;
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

int envelope_next(t_envelope *e, const t_landmarks *lm, double *x, double *weight)
{
    if (e->state != ENVELOPE_SOUNDING)
        return 0;
    double at = e->x;
    *x = at;
    *weight = e->offset != 0. && lm->second > lm->first && at < lm->second
                  ? (lm->second - at) / (lm->second - lm->first)
                  : 0.;
    if (at >= lm->last) {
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
