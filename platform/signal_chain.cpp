// signal_chain.cpp: the host's signal chain: the SDK's names a signal object calls
// (class_dspinit, z_dsp_setup, dsp_add64 ...), the compiled chain of perform routines, the
// audio thread that runs it and the recording of signal outlets.
//
// dsp_on calls each signal box's dsp64 in creation order with the count of cords at each of its
// signal inlets and outlets; what the box adds with dsp_add64 becomes its perform entry. The
// entries run in an order where every box comes after the boxes that feed its inlets. Each
// signal outlet has a vector of its own; an inlet with one cord reads its source's vector, an
// inlet with several the sum of theirs, an inlet with none a vector of zeros.
//
// Threads: the chain is built, changed and dropped on the main thread while the audio thread
// waits between vectors (g_chain_mutex held by whichever of them uses it); the audio thread
// computes vectors only when the main thread asks (tick) or lets it run free (run). Recording
// appends to buffers reserved before the vector, so that the audio thread allocates nothing.
#include "host_internal.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

typedef void (*dsp64_fn)(void *, t_object *, short *, double, long, long);

struct t_perform {
    t_object *obj;
    t_perfroutine64 fn;
    long flags;
    void *userparam;
};

struct t_inlet_feed {
    std::vector<const double *> sources;     // the outlets' vectors that reach it
    std::vector<double> sum;                 // the sum, when more than one does
};

struct t_sigentry {
    host::t_objrec *r;
    std::vector<t_perform> performs;         // in the order dsp_add64 added them
    std::vector<t_inlet_feed> feeds;         // one per signal inlet
    std::vector<std::vector<double>> outs;   // one per signal outlet, left to right
    std::vector<double *> in_ptrs, out_ptrs;
};

struct t_recording {
    host::t_objrec *r;
    int outlet;
    std::string path;
    std::vector<double> samples;             // as computed; a WAV file keeps them as floats
    bool live;                               // the box is still there
};

std::mutex g_chain_mutex;                    // the chain, its entries and recordings
std::vector<t_sigentry *> g_entries;         // in perform order
std::vector<t_recording *> g_recordings;
std::vector<double> g_zeros;
bool g_on = false;
double g_rate = 44100;
long g_vector = 64;
std::atomic<long long> g_samples{0};
std::vector<std::string> g_record_failures;

t_sigentry *g_adding = nullptr;              // the entry whose dsp64 is running

// The audio thread and what it is asked.
std::mutex g_audio_mutex;
std::condition_variable g_audio_cv;
std::thread g_audio;
long g_vectors_asked = 0;                    // vectors still to compute
bool g_free_running = false;
bool g_audio_quit = false;

host::t_objrec *obj_rec_of(t_object *x) { return host::obj_rec(x); }

int signal_outlet_count(host::t_objrec *r) {
    int n = 0;
    for (host::t_outletrec *o : r->outlets) n += o->type == "signal";
    return n;
}

// The position of outlet `outlet` (0 leftmost) among the box's signal outlets, -1 for none.
int signal_outlet_slot(host::t_objrec *r, int outlet) {
    if (outlet < 0 || outlet >= (int)r->outlets.size()) return -1;
    int slot = 0;
    for (int i = 0; i < outlet; ++i)
        slot += r->outlets[r->outlets.size() - 1 - (size_t)i]->type == "signal";
    return r->outlets[r->outlets.size() - 1 - (size_t)outlet]->type == "signal" ? slot : -1;
}

bool has_dsp64(host::t_objrec *r) {
    static t_symbol *s_dsp64 = gensym("dsp64");
    return r && r->signal_inlets >= 0 && host::class_find_method(r->cls, s_dsp64);
}

// One vector of the whole chain; the caller holds g_chain_mutex.
void compute_vector() {
    for (t_sigentry *e : g_entries) {
        for (size_t i = 0; i < e->feeds.size(); ++i) {
            t_inlet_feed &f = e->feeds[i];
            if (f.sources.empty()) {
                e->in_ptrs[i] = g_zeros.data();
            } else if (f.sources.size() == 1) {
                e->in_ptrs[i] = const_cast<double *>(f.sources[0]);
            } else {
                std::fill(f.sum.begin(), f.sum.end(), 0.);
                for (const double *s : f.sources)
                    for (long k = 0; k < g_vector; ++k) f.sum[(size_t)k] += s[k];
                e->in_ptrs[i] = f.sum.data();
            }
        }
        for (t_perform &p : e->performs)
            p.fn(p.obj, (t_object *)&g_chain_mutex, e->in_ptrs.data(), (long)e->in_ptrs.size(),
                 e->out_ptrs.data(), (long)e->out_ptrs.size(), g_vector, p.flags, p.userparam);
    }
    for (t_recording *rec : g_recordings) {
        if (!rec->live) continue;
        const double *v = nullptr;
        for (t_sigentry *e : g_entries)
            if (e->r == rec->r) v = e->outs[(size_t)signal_outlet_slot(rec->r, rec->outlet)].data();
        // Room was reserved for this vector before it was asked for.
        for (long k = 0; v && k < g_vector && rec->samples.size() < rec->samples.capacity(); ++k)
            rec->samples.push_back(v[k]);
    }
    g_samples.fetch_add(g_vector, std::memory_order_relaxed);
}

void audio_thread_main() {
    host::memory_audio_thread(true);
    std::unique_lock<std::mutex> lock(g_audio_mutex);
    for (;;) {
        g_audio_cv.wait(lock, [] { return g_audio_quit || g_vectors_asked > 0 || g_free_running; });
        if (g_audio_quit) return;
        lock.unlock();
        {
            std::lock_guard<std::mutex> chain(g_chain_mutex);
            compute_vector();
        }
        lock.lock();
        if (g_vectors_asked > 0) --g_vectors_asked;
        g_audio_cv.notify_all();
    }
}

void audio_thread_stop() {
    if (!g_audio.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(g_audio_mutex);
        g_audio_quit = true;
        g_free_running = false;
        g_vectors_asked = 0;
    }
    g_audio_cv.notify_all();
    g_audio.join();
    g_audio_quit = false;
}

// Reserves room in every recording for n more vectors (main thread, chain held).
void recordings_reserve(long vectors) {
    for (t_recording *rec : g_recordings)
        rec->samples.reserve(rec->samples.size() + (size_t)(vectors * g_vector));
}

void wav_u32(FILE *f, uint32_t v) {
    unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                          (unsigned char)(v >> 24)};
    fwrite(b, 1, 4, f);
}
void wav_u16(FILE *f, uint16_t v) {
    unsigned char b[2] = {(unsigned char)v, (unsigned char)(v >> 8)};
    fwrite(b, 1, 2, f);
}

bool ends_with(const std::string &s, const char *tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Writes one recording; false with the system's reason.
bool recording_write(const t_recording &rec, std::string &why) {
    FILE *f = std::fopen(rec.path.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    if (ends_with(rec.path, ".txt")) {
        for (double v : rec.samples) {
            t_atom a;
            atom_setfloat(&a, v);
            std::fprintf(f, "%s\n", runtime::atom_text(a).c_str());
        }
    } else {
        // RIFF WAVE, format 3 (IEEE float), one channel of 32-bit samples, little endian.
        uint32_t data = (uint32_t)(rec.samples.size() * 4);
        fwrite("RIFF", 1, 4, f);
        wav_u32(f, 36 + data);
        fwrite("WAVEfmt ", 1, 8, f);
        wav_u32(f, 16);
        wav_u16(f, 3);
        wav_u16(f, 1);
        wav_u32(f, (uint32_t)g_rate);
        wav_u32(f, (uint32_t)g_rate * 4);
        wav_u16(f, 4);
        wav_u16(f, 32);
        fwrite("data", 1, 4, f);
        wav_u32(f, data);
        for (double v : rec.samples) {
            float single = (float)v;
            uint32_t bits;
            std::memcpy(&bits, &single, 4);
            wav_u32(f, bits);
        }
    }
    bool ok = std::fclose(f) == 0;
    if (!ok) why = std::strerror(errno);
    return ok;
}

void entries_clear() {
    for (t_sigentry *e : g_entries) delete e;
    g_entries.clear();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The SDK's names
// ---------------------------------------------------------------------------------------------

extern "C" {

void class_dspinit(t_class *c) { (void)c; }

void class_dspinitjbox(t_class *c) { (void)c; }

void z_dsp_setup(t_pxobject *x, long nsignals) {
    host::t_objrec *r = obj_rec_of((t_object *)x);
    if (!r) return;
    r->signal_inlets = nsignals > 0 ? nsignals : 0;
    x->z_count = (short)r->signal_inlets;
    x->z_disabled = 0;
}

void z_dsp_free(t_pxobject *x) {
    if (host::t_objrec *r = obj_rec_of((t_object *)x)) host::dsp_forget_box(r);
}

void dsp_add64(t_object *chain, t_object *x, t_perfroutine64 f, long flags, void *userparam) {
    (void)chain;
    if (!g_adding || !f) return;
    g_adding->performs.push_back(t_perform{x, f, flags, userparam});
}

float sys_getsr(void) { return (float)g_rate; }
int sys_getblksize(void) { return (int)g_vector; }
int sys_getmaxblksize(void) { return (int)g_vector; }
int sys_getdspstate(void) { return g_on ? 1 : 0; }

}  // extern "C"

namespace host {

int signal_inlet_count(t_objrec *r) { return r && r->signal_inlets > 0 ? (int)r->signal_inlets : 0; }

bool outlet_is_signal(t_objrec *r, int outlet) { return r && signal_outlet_slot(r, outlet) >= 0; }

void dsp_forget_box(t_objrec *r) {
    // The free comes on the main thread; the audio thread is between vectors while we hold the
    // chain, and finds the box gone at the next one.
    std::lock_guard<std::mutex> lock(g_chain_mutex);
    for (t_sigentry *e : g_entries) {
        if (e->r != r) continue;
        for (t_sigentry *other : g_entries)
            for (t_inlet_feed &f : other->feeds)
                for (const std::vector<double> &out : e->outs)
                    f.sources.erase(std::remove(f.sources.begin(), f.sources.end(), out.data()),
                                    f.sources.end());
    }
    for (auto it = g_entries.begin(); it != g_entries.end(); ++it)
        if ((*it)->r == r) {
            delete *it;
            g_entries.erase(it);
            break;
        }
    for (t_recording *rec : g_recordings)
        if (rec->r == r) rec->live = false;
}

}  // namespace host

namespace runtime {

bool dsp_on(double sample_rate, long vector_size, std::string &why) {
    if (!(sample_rate >= 1 && sample_rate <= 768000)) {
        why = "bad sample rate (1 .. 768000)";
        return false;
    }
    if (vector_size < 1 || vector_size > MAXSIGSIZE) {
        why = "bad vector size (1 .. " + std::to_string(MAXSIGSIZE) + ")";
        return false;
    }
    if (g_on) dsp_off();
    std::vector<host::t_objrec *> boxes;
    for (t_object *b : runtime::boxes())
        if (host::t_objrec *r = host::obj_rec(b))
            if (has_dsp64(r)) boxes.push_back(r);
    // The order: Kahn's, taking the earliest made of the boxes whose feeders have run.
    std::vector<host::t_cord> sig;
    for (const host::t_cord &c : host::cords()) {
        t_object *from = runtime::box_find(c.from), *to = runtime::box_find(c.to);
        host::t_objrec *fr = host::obj_rec(from), *tr = host::obj_rec(to);
        if (!fr || !tr || !has_dsp64(fr) || !has_dsp64(tr)) continue;
        if (!host::outlet_is_signal(fr, c.outlet) || c.inlet >= host::signal_inlet_count(tr)) continue;
        sig.push_back(c);
    }
    std::vector<host::t_objrec *> order, left = boxes;
    while (!left.empty()) {
        size_t pick = left.size();
        for (size_t i = 0; i < left.size() && pick == left.size(); ++i) {
            bool ready = true;
            for (const host::t_cord &c : sig)
                if (c.to == left[i]->id)
                    for (host::t_objrec *l : left)
                        if (l->id == c.from) ready = false;
            if (ready) pick = i;
        }
        if (pick == left.size()) {
            why = "the signal cords make a loop through " + left[0]->id;
            return false;
        }
        order.push_back(left[pick]);
        left.erase(left.begin() + (long)pick);
    }

    std::lock_guard<std::mutex> lock(g_chain_mutex);
    g_rate = sample_rate;
    g_vector = vector_size;
    g_zeros.assign((size_t)vector_size, 0.);
    g_samples.store(0);
    host::memory_audio_reset();
    for (host::t_objrec *r : order) {
        t_sigentry *e = new t_sigentry;
        e->r = r;
        e->feeds.resize((size_t)host::signal_inlet_count(r));
        e->outs.assign((size_t)signal_outlet_count(r), std::vector<double>((size_t)vector_size, 0.));
        e->in_ptrs.assign(e->feeds.size(), nullptr);
        for (std::vector<double> &o : e->outs) e->out_ptrs.push_back(o.data());
        g_entries.push_back(e);
    }
    for (t_sigentry *e : g_entries) {
        std::vector<short> count(e->feeds.size() + e->outs.size(), 0);
        for (const host::t_cord &c : sig) {
            if (c.to == e->r->id) {
                for (t_sigentry *from : g_entries)
                    if (from->r->id == c.from)
                        e->feeds[(size_t)c.inlet].sources.push_back(
                            from->outs[(size_t)signal_outlet_slot(from->r, c.outlet)].data());
                ++count[(size_t)c.inlet];
            }
            if (c.from == e->r->id) ++count[e->feeds.size() + (size_t)signal_outlet_slot(e->r, c.outlet)];
        }
        for (t_inlet_feed &f : e->feeds)
            if (f.sources.size() > 1) f.sum.assign((size_t)vector_size, 0.);
        static t_symbol *s_dsp64 = gensym("dsp64");
        const host::t_methodrec *m = host::class_find_method(e->r->cls, s_dsp64);
        g_adding = e;
        host::handler_as<dsp64_fn>(m->fn)(e->r->obj, (t_object *)&g_chain_mutex, count.data(),
                                          sample_rate, vector_size, 0);
        g_adding = nullptr;
    }
    g_on = true;
    g_audio = std::thread(audio_thread_main);
    return true;
}

void dsp_off() {
    audio_thread_stop();
    std::lock_guard<std::mutex> lock(g_chain_mutex);
    g_record_failures.clear();
    for (t_recording *rec : g_recordings) {
        std::string why;
        if (!recording_write(*rec, why)) g_record_failures.push_back("cannot write " + rec->path + ": " + why);
        delete rec;
    }
    g_recordings.clear();
    entries_clear();
    g_on = false;
}

bool dsp_is_on() { return g_on; }

void dsp_tick(long samples) {
    if (!g_on || samples <= 0) return;
    long vectors = (samples + g_vector - 1) / g_vector;
    for (long v = 0; v < vectors; ++v) {
        {
            std::lock_guard<std::mutex> chain(g_chain_mutex);
            recordings_reserve(1);
        }
        {
            std::unique_lock<std::mutex> lock(g_audio_mutex);
            g_vectors_asked = 1;
            g_audio_cv.notify_all();
            g_audio_cv.wait(lock, [] { return g_vectors_asked == 0; });
        }
        host::clock_advance(1000. * (double)g_vector / g_rate);
        host::clocks_fire_due();
        runtime::run_tasks();
    }
}

void dsp_run(bool free_running) {
    if (!g_on) return;
    if (free_running) {
        // Room for a free run of about 45 s at 44.1 kHz; what comes after is not recorded.
        std::lock_guard<std::mutex> chain(g_chain_mutex);
        recordings_reserve((1L << 21) / g_vector);
    }
    std::lock_guard<std::mutex> lock(g_audio_mutex);
    g_free_running = free_running;
    g_audio_cv.notify_all();
}

long long dsp_samples() { return g_samples.load(std::memory_order_relaxed); }

bool dsp_record(t_object *box, int outlet, const std::string &path, std::string &why) {
    host::t_objrec *r = host::obj_rec(box);
    if (!r || !host::outlet_is_signal(r, outlet)) {
        why = "no signal outlet " + std::to_string(outlet) + " on " + runtime::box_id(box);
        return false;
    }
    std::lock_guard<std::mutex> lock(g_chain_mutex);
    g_recordings.push_back(new t_recording{r, outlet, path, {}, true});
    return true;
}

std::vector<std::string> dsp_record_failures() { return g_record_failures; }

long audio_thread_allocations() { return host::memory_audio_calls(); }

}  // namespace runtime
