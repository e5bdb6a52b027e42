// clocks.cpp: the scheduler's clocks and its logical time.
//
// A clock may be set from any thread: a signal object sets one from its perform routine to
// send a message at the next scheduler tick, as it may not send one from the audio thread.
// Setting takes no lock and allocates nothing (two atomic stores), so the audio thread never
// waits on it; making, freeing and firing clocks belong to the main thread, which alone
// changes the list of clocks.
//
// Time passes only as the signal chain computes vectors (clock_advance); a clock set to go off
// now fires at the next vector boundary or the end of the step, whichever comes first.
#include "host_internal.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

struct t_clockrec {
    t_object ob;                        // header: k_clock_class, this record
    void *owner;
    method fn;
    std::atomic<double> due{0};
    std::atomic<unsigned long long> armed{0};   // 0 unset; else the order it was set in
};

host::t_hostclass k_clock_class{false};

std::mutex g_clocks_mutex;              // guards the list against a reset while firing
std::vector<t_clockrec *> g_clocks;
std::atomic<double> g_now{0};
std::atomic<unsigned long long> g_set_order{0};

t_clockrec *clock_of(void *x) {
    return host::object_is(x, k_clock_class) ? (t_clockrec *)x : nullptr;
}

}  // namespace

namespace host {

double clock_now() { return g_now.load(std::memory_order_acquire); }

void clock_advance(double ms) {
    g_now.store(g_now.load(std::memory_order_relaxed) + ms, std::memory_order_release);
}

void clocks_fire_due() {
    double now = clock_now();
    for (;;) {
        // One at a time, the earliest first: a clock's task may set, make or free clocks.
        t_clockrec *next = nullptr;
        unsigned long long next_order = 0;
        {
            std::lock_guard<std::mutex> lock(g_clocks_mutex);
            for (t_clockrec *c : g_clocks) {
                unsigned long long order = c->armed.load(std::memory_order_acquire);
                if (!order || c->due.load(std::memory_order_relaxed) > now) continue;
                if (!next || c->due.load() < next->due.load() ||
                    (c->due.load() == next->due.load() && order < next_order)) {
                    next = c;
                    next_order = order;
                }
            }
            if (!next) return;
            next->armed.store(0, std::memory_order_release);
        }
        handler_as<void (*)(void *)>(next->fn)(next->owner);
    }
}

}  // namespace host

extern "C" {

t_clock *clock_new(void *obj, method fn) {
    t_clockrec *c = new t_clockrec;
    host::object_header_set(&c->ob, &k_clock_class, c);
    c->owner = obj;
    c->fn = fn;
    std::lock_guard<std::mutex> lock(g_clocks_mutex);
    g_clocks.push_back(c);
    return (t_clock *)c;
}

void clock_fdelay(t_clock *x, double ms) {
    t_clockrec *c = clock_of(x);
    if (!c) return;
    c->due.store(host::clock_now() + (ms > 0 ? ms : 0), std::memory_order_relaxed);
    c->armed.store(++g_set_order, std::memory_order_release);
}

void clock_delay(t_clock *x, long ms) { clock_fdelay(x, (double)ms); }

void clock_unset(t_clock *x) {
    if (t_clockrec *c = clock_of(x)) c->armed.store(0, std::memory_order_release);
}

void clock_getftime(double *time) {
    if (time) *time = host::clock_now();
}

// Frees a clock; any other object goes to object_free.
void freeobject(void *op) {
    t_clockrec *c = clock_of(op);
    if (!c) {
        object_free(op);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(g_clocks_mutex);
        g_clocks.erase(std::remove(g_clocks.begin(), g_clocks.end(), c), g_clocks.end());
    }
    delete c;
}

}  // extern "C"
