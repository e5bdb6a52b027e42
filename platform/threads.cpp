// threads.cpp: the global critical region, queue elements, defer, the scheduler thread, and
// what the host does between two steps.
//
// One queue holds the queue elements that were set and the deferred bodies, in the order the
// main thread will run them: qelem_set and defer_low add at the back; qelem_front, and defer
// on a scheduler thread, at the front, so that what the scheduler hands over overtakes
// whatever waits (the latest of them first). defer on any other thread runs its body at once,
// on that thread. A step runs exactly what was queued before it started, wherever it stands
// in the queue: a task that sets a queue element again (or defers once more) waits for the
// next step, so a self-renewing task cannot hold the host forever.
#include "host_internal.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace {

std::recursive_mutex g_critical;

// The hold meter of the calling thread: its depth in the region always, the start of its
// outermost hold and the longest one while it measures.
thread_local int t_critical_depth = 0;
thread_local bool t_hold_metered = false;
thread_local std::chrono::steady_clock::time_point t_hold_since;
thread_local long long t_hold_longest = 0;

struct t_qelemrec {
    void *obj;
    method fn;
    bool queued;
};

struct t_task {
    unsigned long long seq;
    t_qelemrec *q;              // a queue element, or none for a deferred body
    void *ob;
    method fn;
    t_symbol *s;
    std::vector<t_atom> atoms;
};

std::mutex g_queue_mutex;
std::list<t_task> g_queue;
unsigned long long g_next_seq = 0;
// While run_tasks runs a step: the oldest task still due (what is put at the front meanwhile
// goes before it, what is put at the back after it), and the first number not due.
bool g_stepping = false;
std::list<t_task>::iterator g_due;
unsigned long long g_due_limit = 0;

// Every task leaves the queue here, so that the step's place stays valid.
std::list<t_task>::iterator erase_task(std::list<t_task>::iterator it) {
    if (g_stepping && it == g_due) ++g_due;
    return g_queue.erase(it);
}

std::mutex g_main_mutex;
bool g_main_set = false;
std::thread::id g_main;

// Set on the threads that play the host's scheduler: the one scheduler_call runs on, and any
// that runtime::set_scheduler_thread marked.
thread_local bool t_on_scheduler = false;

// The host's own scheduler thread, made at the first scheduler_call: it runs one job at a
// time, handed over under its lock, and is stopped and joined by runtime::reset. Never by a
// destructor at exit: where the host is a library (Windows), that runs after the system has
// ended every other thread, and the join would wait forever.
struct t_scheduler_thread {
    std::mutex lock;
    std::condition_variable changed;
    std::thread thread;
    const std::function<void()> *job = nullptr;   // the job to run, none while idle
    bool stop = false;

    void loop() {
        t_on_scheduler = true;
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            changed.wait(held, [&] { return job || stop; });
            if (!job) return;
            const std::function<void()> *now = job;
            held.unlock();
            (*now)();
            held.lock();
            job = nullptr;
            changed.notify_all();
        }
    }
};

// Made once and kept for the life of the process, for the reason above.
t_scheduler_thread &scheduler_thread() {
    static t_scheduler_thread *s = new t_scheduler_thread;
    return *s;
}

std::mutex g_redraw_mutex;
std::vector<host::t_objrec *> g_redraws;   // in order of first request
// A box asked for a redraw on another thread since the main thread last looked: a number
// moving the read line on the scheduler must not wait for the list's lock, which the main
// thread holds while it edits and paints.
std::atomic<bool> g_redraws_elsewhere{false};

void remove_qelem_locked(t_qelemrec *q) {
    for (auto it = g_queue.begin(); it != g_queue.end(); ++it)
        if (it->q == q) {
            erase_task(it);
            break;
        }
    q->queued = false;
}

typedef void (*defer_fn)(void *, t_symbol *, short, t_atom *);

// A deferred body with a copy of its atoms, at the front or the back of the queue.
void queue_body(bool front, void *ob, method fn, t_symbol *sym, short argc, t_atom *argv) {
    t_task t{0, nullptr, ob, fn, sym, std::vector<t_atom>(argv, argv + argc)};
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    t.seq = g_next_seq++;
    if (front)
        g_queue.push_front(std::move(t));
    else
        g_queue.push_back(std::move(t));
}

void queue_qelem(t_qelemrec *r, bool front) {
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    if (r->queued) return;
    r->queued = true;
    t_task t{g_next_seq++, r, nullptr, nullptr, nullptr, {}};
    if (front)
        g_queue.push_front(std::move(t));
    else
        g_queue.push_back(std::move(t));
}

}  // namespace

namespace host {

bool on_main_thread() {
    std::lock_guard<std::mutex> lock(g_main_mutex);
    return !g_main_set || std::this_thread::get_id() == g_main;
}

void set_main_thread() {
    std::lock_guard<std::mutex> lock(g_main_mutex);
    g_main = std::this_thread::get_id();
    g_main_set = true;
}

void queue_drop_object(void *obj) {
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    for (auto it = g_queue.begin(); it != g_queue.end();) {
        bool mine = it->q ? it->q->obj == obj : it->ob == obj;
        if (mine) {
            if (it->q) it->q->queued = false;
            it = erase_task(it);
        } else {
            ++it;
        }
    }
}

void scheduler_stop() {
    if (t_on_scheduler) return;   // a job cannot wait for its own thread
    t_scheduler_thread &s = scheduler_thread();
    std::unique_lock<std::mutex> held(s.lock);
    if (!s.thread.joinable()) return;
    s.changed.wait(held, [&] { return !s.job; });
    s.stop = true;
    s.changed.notify_all();
    held.unlock();
    s.thread.join();
    held.lock();
    s.stop = false;
}

void queue_clear() {
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    for (auto &t : g_queue)
        if (t.q) t.q->queued = false;
    g_queue.clear();
    g_due = g_queue.end();
}

void redraw_list_add(t_objrec *r) {
    if (!on_main_thread()) {
        r->redraw_asked_elsewhere.store(true, std::memory_order_release);
        g_redraws_elsewhere.store(true, std::memory_order_release);
        return;
    }
    std::lock_guard<std::mutex> lock(g_redraw_mutex);
    if (r->redraw_queued.load(std::memory_order_relaxed)) return;
    g_redraws.push_back(r);
    r->redraw_queued.store(true, std::memory_order_release);
}

// On the main thread: the boxes asked for elsewhere join the list, in the order of the boxes.
static void redraws_take_elsewhere() {
    if (!g_redraws_elsewhere.exchange(false, std::memory_order_acq_rel)) return;
    for (t_object *o : runtime::boxes()) {
        t_objrec *r = obj_rec(o);
        if (r && r->redraw_asked_elsewhere.exchange(false, std::memory_order_acq_rel))
            redraw_list_add(r);
    }
}

void redraw_forget(t_objrec *r) {
    r->redraw_asked_elsewhere.store(false, std::memory_order_release);
    std::lock_guard<std::mutex> lock(g_redraw_mutex);
    for (auto it = g_redraws.begin(); it != g_redraws.end(); ++it)
        if (*it == r) {
            g_redraws.erase(it);
            break;
        }
    r->redraw_queued.store(false, std::memory_order_release);
}

void redraw_clear() {
    std::lock_guard<std::mutex> lock(g_redraw_mutex);
    for (t_objrec *r : g_redraws) r->redraw_queued.store(false, std::memory_order_release);
    g_redraws.clear();
}

bool redraw_pending(t_objrec *r) {
    return r && (r->redraw_queued.load(std::memory_order_acquire)
                 || r->redraw_asked_elsewhere.load(std::memory_order_acquire));
}

}  // namespace host

extern "C" {

void critical_enter(t_critical x) {
    (void)x;   // every region is the global one
    g_critical.lock();
    if (t_critical_depth++ == 0 && t_hold_metered)
        t_hold_since = std::chrono::steady_clock::now();
}

void critical_exit(t_critical x) {
    (void)x;
    if (--t_critical_depth == 0 && t_hold_metered) {
        long long held = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now() - t_hold_since)
                             .count();
        if (held > t_hold_longest)
            t_hold_longest = held;
    }
    g_critical.unlock();
}

void *qelem_new(void *obj, method fn) {
    t_qelemrec *q = new t_qelemrec;
    q->obj = obj;
    q->fn = fn;
    q->queued = false;
    return q;
}

void qelem_set(void *q) {
    if (q) queue_qelem((t_qelemrec *)q, false);
}

// Like qelem_set, at the front; a queue element already set stays where it is.
void qelem_front(void *q) {
    if (q) queue_qelem((t_qelemrec *)q, true);
}

void qelem_unset(void *q) {
    t_qelemrec *r = (t_qelemrec *)q;
    if (!r) return;
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    if (r->queued) remove_qelem_locked(r);
}

void qelem_free(void *q) {
    t_qelemrec *r = (t_qelemrec *)q;
    if (!r) return;
    {
        std::lock_guard<std::mutex> lock(g_queue_mutex);
        if (r->queued) remove_qelem_locked(r);
    }
    delete r;
}

// Both return none, as the host's do whether they ran the body at once or queued it.
void *defer(void *ob, method fn, t_symbol *sym, short argc, t_atom *argv) {
    if (!fn) return nullptr;
    if (argc < 0 || !argv) argc = 0;
    if (!t_on_scheduler) {
        host::handler_as<defer_fn>(fn)(ob, sym, argc, argv);
        return nullptr;
    }
    queue_body(true, ob, fn, sym, argc, argv);
    return nullptr;
}

// Always queued at the back, from the main thread too.
void *defer_low(void *ob, method fn, t_symbol *sym, short argc, t_atom *argv) {
    if (!fn) return nullptr;
    if (argc < 0 || !argv) argc = 0;
    queue_body(false, ob, fn, sym, argc, argv);
    return nullptr;
}

short systhread_ismainthread(void) {
    return host::on_main_thread() ? 1 : 0;
}

short systhread_istimerthread(void) {
    return t_on_scheduler ? 1 : 0;
}

long isr(void) {
    return t_on_scheduler ? 1 : 0;
}

}  // extern "C"

namespace runtime {

void set_scheduler_thread() {
    t_on_scheduler = true;
}

bool on_scheduler_thread() {
    return t_on_scheduler;
}

void scheduler_call(const std::function<void()> &job) {
    if (t_on_scheduler) {   // a job that calls again would wait for itself
        job();
        return;
    }
    t_scheduler_thread &s = scheduler_thread();
    std::unique_lock<std::mutex> held(s.lock);
    if (!s.thread.joinable()) s.thread = std::thread([] { scheduler_thread().loop(); });
    // One job at a time: a second caller waits for the first one's job to end.
    s.changed.wait(held, [&] { return !s.job; });
    s.job = &job;
    s.changed.notify_all();
    s.changed.wait(held, [&] { return s.job != &job; });
}

// Runs the tasks queued before the step began, in the queue's order; what is queued meanwhile
// waits for the next step, the front before the older tasks still due then. Each task is
// found in constant time however many are put at the front while the step runs.
void run_tasks() {
    bool outer_stepping;
    unsigned long long outer_limit;
    {
        std::lock_guard<std::mutex> lock(g_queue_mutex);
        outer_stepping = g_stepping;
        outer_limit = g_due_limit;
        g_stepping = true;
        g_due_limit = g_next_seq;
        g_due = g_queue.begin();
    }
    for (;;) {
        t_task t;
        {
            std::lock_guard<std::mutex> lock(g_queue_mutex);
            if (g_due == g_queue.end() || g_due->seq >= g_due_limit) break;
            t = std::move(*g_due);
            erase_task(g_due);
            // Unset before the task runs, so that the task (or another thread) may set it
            // again for the next step.
            if (t.q) {
                t.q->queued = false;
                t.ob = t.q->obj;
                t.fn = t.q->fn;
            }
        }
        if (t.q) {
            host::handler_as<void (*)(void *)>(t.fn)(t.ob);
        } else {
            host::handler_as<defer_fn>(t.fn)(t.ob, t.s, (short)t.atoms.size(),
                             t.atoms.empty() ? nullptr : t.atoms.data());
        }
    }
    std::lock_guard<std::mutex> lock(g_queue_mutex);
    // A step run inside another ran everything that one had left: the outer one ends too.
    g_stepping = outer_stepping;
    g_due_limit = outer_limit;
    g_due = g_queue.end();
}

std::vector<t_object *> redraws_pending() {
    host::redraws_take_elsewhere();
    std::lock_guard<std::mutex> lock(g_redraw_mutex);
    std::vector<t_object *> out;
    for (host::t_objrec *r : g_redraws) out.push_back(r->obj);
    return out;
}

std::vector<t_object *> paint_requested() {
    std::vector<host::t_objrec *> todo;
    host::redraws_take_elsewhere();
    {
        std::lock_guard<std::mutex> lock(g_redraw_mutex);
        todo.swap(g_redraws);
        for (host::t_objrec *r : todo) r->redraw_queued.store(false, std::memory_order_release);
    }
    std::vector<t_object *> painted;
    for (host::t_objrec *r : todo)
        if (host::paint_box(r)) {
            host::report_painted(r->obj);
            painted.push_back(r->obj);
        }
    return painted;
}

void hold_meter_start() {
    t_hold_metered = true;
    t_hold_longest = 0;
}

long long hold_meter_take() {
    long long longest = t_hold_longest;
    t_hold_longest = 0;
    return longest;
}

void after_step() {
    run_tasks();
    paint_requested();
}

}  // namespace runtime
