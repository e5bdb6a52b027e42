/* signal_perform.h: qurvel~ in the signal chain: dsp64 and the perform routine. */
#ifndef QURVEL_SIGNAL_PERFORM_H
#define QURVEL_SIGNAL_PERFORM_H

#include "signal_records.h"

void sigfunc_dsp64(t_sigfunc *x, t_object *dsp64, short *count, double samplerate,
                   long maxvectorsize, long flags);
void sigfunc_perform64(t_sigfunc *x, t_object *dsp64, double **ins, long numins, double **outs,
                       long numouts, long sampleframes, long flags, void *userparam);

#endif
