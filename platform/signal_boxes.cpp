// signal_boxes.cpp: the host's own signal boxes that a patch playing a signal object needs:
// sig~ (a constant), phasor~ (a ramp from 0 to 1), cycle~ (a cosine), noise~ (white noise),
// *~ and +~ (a signal times or plus a number or a second signal), line~ (ramps to targets)
// and dac~ (the sound card's two channels: here it takes the signals and plays nothing).
//
// They are signal objects as a plug-in's are: z_dsp_setup in the constructor, dsp64 adds the
// perform routine, which reads and writes the vectors it is given. A number sent to one
// while the chain runs is taken at the next vector: the message handlers store it in an atomic
// that the perform routine reads, and line~ hands over a whole ramp in one release store.
#include "host_internal.h"

#include <atomic>
#include <cmath>

namespace {

enum t_sigkind { SIG_SIG, SIG_PHASOR, SIG_CYCLE, SIG_NOISE, SIG_TIMES, SIG_PLUS, SIG_LINE, SIG_DAC };

struct t_sigclass {
    const char *name;
    long kind;
    int inlets;                 // signal inlets (every inlet takes a signal or a number)
};

const t_sigclass sig_classes[] = {
    {"sig~", SIG_SIG, 1},     {"phasor~", SIG_PHASOR, 1}, {"cycle~", SIG_CYCLE, 1},
    {"noise~", SIG_NOISE, 1}, {"*~", SIG_TIMES, 2},       {"+~", SIG_PLUS, 2},
    {"line~", SIG_LINE, 1},   {"dac~", SIG_DAC, 2},
};
const size_t SIG_CLASSES = sizeof sig_classes / sizeof sig_classes[0];

t_class *g_sig_classes[SIG_CLASSES];

const long LINE_MAX_PAIRS = 64;

struct t_linepair {
    double target;
    double ms;
};

struct t_sigbox {
    t_pxobject ob;              // header: the host's signal object
    long kind;
    void *out;
    std::atomic<double> *value; // sig~ value, phasor~/cycle~ frequency, *~/+~ right operand
    bool connected[2];          // which inlets have cords, from dsp64
    double phase;
    uint32_t seed;
    double rate;
    // line~: the ramps handed over by the main thread (`ramps`, `nramps`, then `handed`
    // released), and the audio thread's own progress through them.
    t_linepair ramps[LINE_MAX_PAIRS];
    long nramps;
    std::atomic<long> *handed; // a count of hand-overs; the audio thread takes a new one
    long taken;
    t_linepair running[LINE_MAX_PAIRS];
    long nrunning, next;
    double current, step;
    long left;                  // samples left in the present ramp
};

const t_sigclass *sig_class_of(const t_object *x) {
    if (!x) return nullptr;
    for (size_t i = 0; i < SIG_CLASSES; ++i)
        if (g_sig_classes[i] && host::object_class(x) == g_sig_classes[i]) return &sig_classes[i];
    return nullptr;
}

void sig_perform(t_sigbox *x, t_object *, double **ins, long, double **outs, long, long n, long,
                 void *) {
    if (x->kind == SIG_DAC) return;
    double *out = outs[0];
    const double *in0 = ins[0];
    double v = x->value->load(std::memory_order_acquire);
    switch (x->kind) {
    case SIG_SIG:
        for (long i = 0; i < n; ++i) out[i] = v;
        break;
    case SIG_PHASOR:
    case SIG_CYCLE:
        for (long i = 0; i < n; ++i) {
            double f = x->connected[0] ? in0[i] : v;
            double ph = x->phase;
            out[i] = x->kind == SIG_PHASOR ? ph : std::cos(6.283185307179586 * ph);
            ph += f / x->rate;
            x->phase = ph - std::floor(ph);
        }
        break;
    case SIG_NOISE:
        for (long i = 0; i < n; ++i) {
            uint32_t s = x->seed;
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            x->seed = s;
            out[i] = (double)s / 2147483648.0 - 1.0;
        }
        break;
    case SIG_TIMES:
    case SIG_PLUS: {
        const double *in1 = ins[1];
        for (long i = 0; i < n; ++i) {
            double b = x->connected[1] ? in1[i] : v;
            out[i] = x->kind == SIG_TIMES ? in0[i] * b : in0[i] + b;
        }
        break;
    }
    case SIG_DAC:
        break;
    case SIG_LINE: {
        long handed = x->handed->load(std::memory_order_acquire);
        if (handed != x->taken) {
            x->taken = handed;
            x->nrunning = x->nramps;
            for (long i = 0; i < x->nramps; ++i) x->running[i] = x->ramps[i];
            x->next = 0;
            x->left = 0;
        }
        for (long i = 0; i < n; ++i) {
            while (x->left == 0 && x->next < x->nrunning) {
                const t_linepair &p = x->running[x->next++];
                long samples = (long)std::lround(p.ms * x->rate / 1000.);
                if (samples <= 0) {
                    x->current = p.target;
                } else {
                    x->step = (p.target - x->current) / (double)samples;
                    x->left = samples;
                }
            }
            if (x->left > 0) {
                x->current += x->step;
                // The last sample lands on the target exactly, whatever the steps summed to.
                if (--x->left == 0) x->current = x->running[x->next - 1].target;
            }
            out[i] = x->current;
        }
        break;
    }
    }
}

void sig_dsp64(t_sigbox *x, t_object *dsp64, short *count, double samplerate, long, long) {
    const t_sigclass *sc = sig_class_of(&x->ob.z_ob);
    for (int i = 0; i < 2; ++i) x->connected[i] = sc && i < sc->inlets && count[i] > 0;
    x->rate = samplerate;
    dsp_add64(dsp64, (t_object *)x, (t_perfroutine64)sig_perform, 0, nullptr);
}

// line~: a number jumps there; pairs TARGET MS ramp to each target in turn.
void line_set(t_sigbox *x, long argc, const t_atom *argv) {
    if (argc <= 0) return;
    // Written only while no hand-over is being read: the audio thread copies the ramps when it
    // sees a new count, and the main thread writes them before publishing that count.
    long n = 0;
    if (argc == 1) {
        x->ramps[n++] = t_linepair{atom_getfloat(argv), 0.};
    } else {
        for (long i = 0; i + 1 < argc && n < LINE_MAX_PAIRS; i += 2)
            x->ramps[n++] = t_linepair{atom_getfloat(argv + i), atom_getfloat(argv + i + 1)};
    }
    x->nramps = n;
    x->handed->fetch_add(1, std::memory_order_release);
}

void sig_anything(t_sigbox *x, t_symbol *s, long argc, t_atom *argv) {
    static t_symbol *s_float = gensym("float"), *s_int = gensym("int"), *s_list = gensym("list");
    bool number = (s == s_float || s == s_int || s == s_list) && argc > 0 && argv[0].a_type != A_SYM;
    if (!number) {
        host::report_remark(std::string(sig_class_of(&x->ob.z_ob)->name) + ": doesn't understand \"" +
                            s->s_name + "\"");
        return;
    }
    if (x->kind == SIG_LINE) line_set(x, argc, argv);
    else if (x->kind == SIG_PHASOR && argc > 1) x->phase = atom_getfloat(argv + 1);
    else if (x->kind != SIG_TIMES && x->kind != SIG_PLUS) x->value->store(atom_getfloat(argv));
}

void *sig_new(t_symbol *s, long argc, t_atom *argv) {
    const t_sigclass *sc = nullptr;
    t_class *c = nullptr;
    for (size_t i = 0; i < SIG_CLASSES; ++i)
        if (s && s->s_name == std::string(sig_classes[i].name)) {
            sc = &sig_classes[i];
            c = g_sig_classes[i];
        }
    if (!sc || !c) return nullptr;
    t_sigbox *x = (t_sigbox *)object_alloc(c);
    if (!x) return nullptr;
    x->kind = sc->kind;
    x->value = new std::atomic<double>(0.);
    x->handed = new std::atomic<long>(0);
    x->seed = 0x9E3779B9u;
    x->rate = 44100;
    // The first number typed in the box: the value, frequency or operand.
    for (long i = 0; i < argc; ++i)
        if (argv[i].a_type == A_LONG || argv[i].a_type == A_FLOAT) {
            x->value->store(atom_getfloat(argv + i));
            x->current = atom_getfloat(argv + i);
            break;
        }
    z_dsp_setup(&x->ob, sc->inlets);
    if (sc->kind != SIG_DAC) x->out = outlet_new(x, "signal");
    return x;
}

void sig_free(t_sigbox *x) {
    z_dsp_free(&x->ob);
    delete x->value;
    delete x->handed;
}

}  // namespace

namespace host {

void signal_boxes_register() {
    if (g_sig_classes[0]) return;
    for (size_t i = 0; i < SIG_CLASSES; ++i) {
        t_class *c = class_new(sig_classes[i].name, as_method(sig_new), as_method(sig_free),
                               (long)sizeof(t_sigbox), nullptr, A_GIMME, 0);
        class_addmethod(c, as_method(sig_dsp64), "dsp64", A_CANT, 0);
        class_addmethod(c, as_method(sig_anything), "anything", A_GIMME, 0);
        class_dspinit(c);
        class_register(gensym("box"), c);
        g_sig_classes[i] = c;
    }
}

bool signal_box_ports(t_object *x, int &inlets, int &outlets) {
    const t_sigclass *sc = sig_class_of(x);
    if (!sc) return false;
    inlets = sc->inlets;
    outlets = sc->kind == SIG_DAC ? 0 : 1;
    return true;
}

bool signal_box_inlet(t_object *x, int inlet, t_symbol *s, long argc, const t_atom *argv) {
    const t_sigclass *sc = sig_class_of(x);
    if (!sc || inlet < 1 || inlet >= sc->inlets) return false;
    if (sc->kind == SIG_DAC) return true;
    static t_symbol *s_float = gensym("float"), *s_int = gensym("int"), *s_list = gensym("list");
    if ((s == s_float || s == s_int || s == s_list) && argc > 0 && argv[0].a_type != A_SYM)
        ((t_sigbox *)x)->value->store(atom_getfloat(argv));
    return true;
}

}  // namespace host
