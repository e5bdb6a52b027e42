/* signal_envelope.h: the envelope's course along a line, one sample at a time (audio thread). */
#ifndef QURVEL_SIGNAL_ENVELOPE_H
#define QURVEL_SIGNAL_ENVELOPE_H

#include "signal_records.h"
#include "reader.h"

/* The landmarks of line `line` for @sustain and @loop; 0 when there is no version, no such line
 * or the line has no points. */
int landmarks_read(const t_version *v, long line, long sustain, long loop_start,
                   long loop_end, t_landmarks *out);

/* Applies one command; `lm` is none when the line has no points (a play then does nothing). */
void envelope_command(t_envelope *e, const t_sigcommand *c, const t_landmarks *lm,
                      double sample_rate, int retrigger);

/* The X of this sample and whether it lies on a legato note's first segment (played from
 * e->from), then one step on; 0 when the envelope is not sounding (the output stays at
 * e->last). Reaching the last point ends it: that sample is the last point's, and e->ended
 * is set. */
int envelope_next(t_envelope *e, const t_landmarks *lm, double *x, int *glide);

/* The line went away under a sounding envelope (emptied, or its name let go of): it ends. */
void envelope_lost(t_envelope *e);

#endif
