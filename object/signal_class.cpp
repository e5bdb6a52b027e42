/* signal_class.cpp: the class qurvel~, its attributes and messages, and the life of one box.
 *
 * Everything here runs on the main thread. What the perform routine reads of the attributes is
 * stored with one atomic store per value, after it was checked, so that the audio thread sees
 * either the old value or the new one; play, stop and release go through the mailbox. */
#include "signal_records.h"

#include "signal_mailbox.h"
#include "signal_perform.h"
#include "signal_source.h"

#include "registry.h"

#include <math.h>
#include <stddef.h>
#include <stdio.h>

static t_class *g_sigfunc_class = NULL;

enum { SIGFUNC_MIN_ITER = 5, SIGFUNC_MAX_ITER = 30, SIGFUNC_MIN_EPS = -20, SIGFUNC_MAX_EPS = 10 };

static int has_name(const t_sigfunc *x)
{
    return x->name && x->name->s_name[0];
}

/* -------------------------------------------------------------------------------------------
 * Checks against the function as it is now (main thread)
 * ----------------------------------------------------------------------------------------- */

/* 0 (and an error posted under `what`) when play cannot go: no name, a name no box holds, a
 * line beyond the function's, @sustain or @loop beyond the line's points. The main thread is
 * the editor's, so it reads the function itself. */
static int check_function(t_sigfunc *x, const char *what)
{
    if (!has_name(x)) {
        object_error((t_object *)x, "%s: no @name: qurvel~ plays the function of the qurvel "
                     "boxes of a name", what);
        return 0;
    }
    const t_registry_entry *entry = registry_lookup(x->name->s_name);
    const t_funcdata *d = entry ? entry->data : NULL;
    if (!d) {
        object_error((t_object *)x, "%s: no qurvel box holds the name %s", what, x->name->s_name);
        return 0;
    }
    if (x->line >= d->nlines) {
        object_error((t_object *)x, "%s: line %ld is beyond the %ld lines of %s", what,
                     (long)x->line, (long)d->nlines, x->name->s_name);
        return 0;
    }
    long count = d->counts[x->line];
    if (count == 0) {
        object_error((t_object *)x, "%s: line %ld of %s has no points", what, (long)x->line,
                     x->name->s_name);
        return 0;
    }
    int ok = 1;
    if (x->sustain >= count) {
        object_error((t_object *)x, "%s: @sustain %ld is beyond the %ld points of line %ld", what,
                     (long)x->sustain, count, (long)x->line);
        ok = 0;
    }
    if (x->loop[0] >= 0 && x->loop[1] >= count) {
        object_error((t_object *)x, "%s: @loop %ld %ld is beyond the %ld points of line %ld",
                     what, (long)x->loop[0], (long)x->loop[1], count, (long)x->line);
        ok = 0;
    }
    return ok;
}

/* -------------------------------------------------------------------------------------------
 * Messages
 * ----------------------------------------------------------------------------------------- */

static void put_command(t_sigfunc *x, int32_t kind, double duration_ms, const char *what)
{
    if (!mailbox_put(&x->mailbox, kind, duration_ms))
        object_error((t_object *)x, "%s: more than %d commands before the next signal vector; "
                     "this one is dropped", what, (int)MAILBOX_SIZE);
}

/* play [DURATION_MS]: from the first point to the last in that time; without it X is ms. */
static void sigfunc_play(t_sigfunc *x, t_symbol *s, long argc, t_atom *argv)
{
    (void)s;
    double duration = 0.;
    if (argc > 1) {
        object_error((t_object *)x, "play: one duration in milliseconds at most");
        return;
    }
    if (argc == 1) {
        if (atom_gettype(argv) != A_LONG && atom_gettype(argv) != A_FLOAT) {
            object_error((t_object *)x, "play: the duration must be a number of milliseconds");
            return;
        }
        duration = atom_getfloat(argv);
        if (!(duration > 0.) || !isfinite(duration)) {
            object_error((t_object *)x, "play: the duration must be above 0 ms");
            return;
        }
    }
    if (!check_function(x, "play"))
        return;
    put_command(x, SIGNAL_PLAY, duration, "play");
}

static void sigfunc_stop(t_sigfunc *x)
{
    put_command(x, SIGNAL_STOP, 0., "stop");
}

static void sigfunc_release(t_sigfunc *x)
{
    put_command(x, SIGNAL_RELEASE, 0., "release");
}

/* The bang of an ended envelope, on the scheduler: the perform routine set the clock. */
static void sigfunc_end_tick(t_sigfunc *x)
{
    outlet_bang(x->out_end);
}

static void sigfunc_assist(t_sigfunc *x, void *b, long io, long index, char *s)
{
    (void)x;
    (void)b;
    const char *text = "";
    if (io == ASSIST_INLET)
        text = "(signal) X of the transfer curve; play, stop, release: the envelope";
    else if (index == 0)
        text = "(signal) Y of the line: at the input's X, or along the envelope";
    else
        text = "bang when an envelope reaches its last point";
    /* snprintf, not the host's sprintf (see the qurvel box's assist); the buffer holds 512. */
    snprintf(s, 512, "%s", text);
}

/* -------------------------------------------------------------------------------------------
 * Attribute setters: checked, then stored for the audio thread
 * ----------------------------------------------------------------------------------------- */

static int one_number(long argc, t_atom *argv)
{
    return argc >= 1 && argv && (atom_gettype(argv) == A_LONG || atom_gettype(argv) == A_FLOAT);
}

static t_max_err sigfunc_set_name(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    t_symbol *name = argc >= 1 && argv && atom_gettype(argv) == A_SYM ? atom_getsym(argv)
                                                                      : gensym("");
    if (!source_set_name(x->source, name)) {
        object_error((t_object *)x, "name: not enough memory to read %s", name->s_name);
        return MAX_ERR_GENERIC;
    }
    x->name = name;
    return MAX_ERR_NONE;
}

static t_max_err sigfunc_set_line(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (!one_number(argc, argv) || atom_getlong(argv) < 0) {
        object_error((t_object *)x, "line: a line index, 0 or above");
        return MAX_ERR_GENERIC;
    }
    SHARED_STORE(&x->line, (t_int32)atom_getlong(argv));
    return MAX_ERR_NONE;
}

static t_max_err sigfunc_set_sustain(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (!one_number(argc, argv) || atom_getlong(argv) < -1) {
        object_error((t_object *)x, "sustain: a point index, 0 or above (-1: none)");
        return MAX_ERR_GENERIC;
    }
    SHARED_STORE(&x->sustain, (t_int32)atom_getlong(argv));
    return MAX_ERR_NONE;
}

static t_max_err sigfunc_set_loop(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (argc < 2 || !one_number(1, argv) || !one_number(1, argv + 1)) {
        object_error((t_object *)x, "loop: two point indices, START END (-1 -1: none)");
        return MAX_ERR_GENERIC;
    }
    t_atom_long start = atom_getlong(argv), end = atom_getlong(argv + 1);
    int none = start == -1 && end == -1;
    if (!none && (start < 0 || end <= start)) {
        object_error((t_object *)x, "loop: START must be a point index before END (-1 -1: none)");
        return MAX_ERR_GENERIC;
    }
    /* The end first: the audio thread takes a loop only when its start is before its end, so
     * while the two are stored one after the other it sees no loop, or the old or new one. */
    SHARED_STORE(&x->loop[0], (t_int32)-1);
    SHARED_STORE(&x->loop[1], (t_int32)end);
    SHARED_STORE(&x->loop[0], (t_int32)start);
    return MAX_ERR_NONE;
}

static t_max_err sigfunc_set_retrigger(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (!one_number(argc, argv)) {
        object_error((t_object *)x, "retrigger: 0 or 1");
        return MAX_ERR_GENERIC;
    }
    SHARED_STORE(&x->retrigger, (char)(atom_getlong(argv) != 0));
    return MAX_ERR_NONE;
}

static t_atom_long clipped(t_atom_long v, t_atom_long lo, t_atom_long hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

static t_max_err sigfunc_set_iter(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (!one_number(argc, argv))
        return MAX_ERR_GENERIC;
    SHARED_STORE(&x->iter, (t_int32)clipped(atom_getlong(argv), SIGFUNC_MIN_ITER, SIGFUNC_MAX_ITER));
    return MAX_ERR_NONE;
}

static t_max_err sigfunc_set_eps(t_sigfunc *x, void *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (!one_number(argc, argv))
        return MAX_ERR_GENERIC;
    SHARED_STORE(&x->eps, (t_int32)clipped(atom_getlong(argv), SIGFUNC_MIN_EPS, SIGFUNC_MAX_EPS));
    return MAX_ERR_NONE;
}

/* -------------------------------------------------------------------------------------------
 * Life of a box
 * ----------------------------------------------------------------------------------------- */

static void *sigfunc_new(t_symbol *s, long argc, t_atom *argv)
{
    (void)s;
    t_sigfunc *x = (t_sigfunc *)object_alloc(g_sigfunc_class);
    if (!x)
        return NULL;
    /* Set up as a signal object first: the free routine undoes every step, made or not. */
    z_dsp_setup((t_pxobject *)x, 1);
    int full = 0;
    x->source = source_new(&full);
    x->end_clock = x->source ? clock_new(x, QURVEL_METHOD(sigfunc_end_tick)) : NULL;
    if (!x->source || !x->end_clock) {
        object_error(NULL, full ? "qurvel~: too many qurvel~ boxes and reading threads at once "
                                  "(%d at most); this one is not made"
                                : "qurvel~: not enough memory to make the box",
                     (int)READERS_MAX);
        object_free(x);
        return NULL;
    }
    x->name = gensym("");
    x->sustain = -1;
    x->loop[0] = -1;
    x->loop[1] = -1;
    x->iter = 10;
    x->eps = -6;
    x->sample_rate = 44100.;
    /* Right to left: the rightmost outlet is made first. */
    x->out_end = bangout(x);
    x->out_signal = outlet_new(x, "signal");
    attr_args_process(x, (short)argc, argv);
    return x;
}

static void sigfunc_free(t_sigfunc *x)
{
    /* Out of the chain first: after this no perform routine reads the box. */
    z_dsp_free((t_pxobject *)x);
    if (x->end_clock) {
        clock_unset((t_clock *)x->end_clock);
        freeobject((t_object *)x->end_clock);
    }
    source_free(x->source);
}

#define SIGFUNC_ATTR(name, type, setter, label)                                                   \
    class_addattr(c, attr_offset_new(#name, gensym(type), 0, NULL, QURVEL_METHOD(setter),          \
                                     (long)offsetof(t_sigfunc, name)));                            \
    class_attr_addattr_parse(c, #name, "label", gensym("symbol"), 0, label)

void signal_class_register(void)
{
    t_class *c = class_new("qurvel~", QURVEL_METHOD(sigfunc_new), QURVEL_METHOD(sigfunc_free),
                           (long)sizeof(t_sigfunc), NULL, A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(sigfunc_dsp64), "dsp64", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(sigfunc_assist), "assist", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(sigfunc_play), "play", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(sigfunc_stop), "stop", 0);
    class_addmethod(c, QURVEL_METHOD(sigfunc_release), "release", 0);
    SIGFUNC_ATTR(name, "symbol", sigfunc_set_name, "\"Name of the function played\"");
    SIGFUNC_ATTR(line, "int32", sigfunc_set_line, "\"Line played\"");
    SIGFUNC_ATTR(sustain, "int32", sigfunc_set_sustain, "\"Sustain point (-1: none)\"");
    class_addattr(c, attr_offset_array_new("loop", gensym("int32"), 2, 0, NULL,
                                           QURVEL_METHOD(sigfunc_set_loop), 0,
                                           (long)offsetof(t_sigfunc, loop)));
    class_attr_addattr_parse(c, "loop", "label", gensym("symbol"), 0,
                             "\"Loop start and end points (-1 -1: none)\"");
    SIGFUNC_ATTR(retrigger, "char", sigfunc_set_retrigger, "\"Retrigger from the first point\"");
    class_attr_addattr_parse(c, "retrigger", "style", gensym("symbol"), 0, "onoff");
    SIGFUNC_ATTR(iter, "int32", sigfunc_set_iter, "\"Maximum Iteration for Root Finder\"");
    SIGFUNC_ATTR(eps, "int32", sigfunc_set_eps, "\"Root Finder Precision (Power of 10)\"");
    class_dspinit(c);
    class_register(gensym("box"), c);
    g_sigfunc_class = c;
}
