// qurvel_latency.cpp: does a number wait for the editor? One thread sends a box a number
// every 5 us, as the host's scheduler does, while the main thread edits the box at 60 frames
// a second: nothing, paint, hover, a drag, an add of 1,000 random points and its undo, the
// load and free of a second box, or edits during which the main thread is stopped for 5 ms
// at a random moment (a signal whose handler sleeps, as a thread preempted while it holds
// whatever it holds). For each scenario, at 10,000 and 100,000 points, it prints the share of
// numbers answered within 100 us of when they were due, the 99.9th percentile of the
// lateness, and the longest hold of the host's critical region by each operation of the main
// thread; then the goals, and "N passed, M failed".
//
// usage: qurvel_latency [--seconds S] [--raise]
//   S of numbers per scenario, default 1; --raise runs the sender at nice -20 where the
//   system lets it (as root), as a host may raise its scheduler thread: by default it runs at
//   the normal priority, where the goals hold.
#include "bench_host.h"
#include "box_description.h"
#include "runtime.h"

#include <cairo.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

const long kPeriodNs = 5000;            // a number every 5 us
const long kOnTimeNs = 100000;          // answered within 100 us of when due
const double kFrameSeconds = 1.0 / 60;  // the editor's frames
const int kWidth = 800, kHeight = 400;
const double kOnTimeGoal = 0.999;       // at 100,000 points, in every scenario
const long kStopNs = 5000000;           // how long a stop holds the editor
const long long kHoldGoalNs = 100000;   // no hold by the editor over 100 us

struct Lcg {
    uint64_t s = 12345;
    uint32_t next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return (uint32_t)(s >> 33);
    }
    double between(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }
};

// With --raise the sender runs above the others, where the system lets it (as root), so that
// other programs on the machine delay it less.
bool g_raise = false;
bool g_raised = false;
void raise_priority()
{
    if (g_raise)
        g_raised = setpriority(PRIO_PROCESS, (id_t)syscall(SYS_gettid), -20) == 0;
}

// The stops of the editor. The signal goes to the main thread only; its handler sleeps there,
// whatever that thread holds at the moment (the object's lock, the host's region, the
// allocator's), and counts the stops that came while an edit ran, and those begun and ended,
// so that the sender can tell a number that was sent while a stop lasted. Only lock-free
// atomics and clock_nanosleep are touched, as a handler may.
std::atomic<bool> g_editing{false};
std::atomic<long> g_stops_inside{0};
std::atomic<long> g_stops_begun{0};
std::atomic<long> g_stops_ended{0};
void stop_handler(int)
{
    g_stops_begun.fetch_add(1);
    if (g_editing.load(std::memory_order_relaxed))
        g_stops_inside.fetch_add(1, std::memory_order_relaxed);
    struct timespec t = { 0, kStopNs };
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &t, &t) != 0) {
    }
    g_stops_ended.fetch_add(1);
}

// The numbers of one scenario: how late each was answered, in nanoseconds. The record is
// written before the numbers start, so that its pages are there: a page fault of the sender
// waits for whatever the main thread does to the memory map (a large free, say), which is
// no wait of the host's.
struct Numbers {
    std::atomic<bool> run{true};
    std::vector<long> late;
    long count = 0;
    long late_in_stop = 0;      // numbers late whose send overlapped a stop of the editor

    explicit Numbers(double seconds) : late((size_t)(seconds * 1e9 / kPeriodNs * 8) + 100000, 1) {}

    void send_until_stopped(t_object *box)
    {
        runtime::set_scheduler_thread();
        raise_priority();
        t_symbol *f = gensym("float");
        Clock::time_point start = Clock::now();
        for (long i = 0; run.load(std::memory_order_relaxed); i++) {
            Clock::time_point due = start + nanoseconds(i * kPeriodNs);
            while (Clock::now() < due) {
            }
            t_atom a;
            atom_setfloat(&a, std::fmod((double)i * 0.37, 1000.0));
            long ended = g_stops_ended.load();
            runtime::send(box, f, 1, &a);
            long l = (long)std::chrono::duration_cast<nanoseconds>(Clock::now() - due).count();
            if (l > kOnTimeNs && g_stops_begun.load() > ended)
                late_in_stop++;
            if (count < (long)late.size())
                late[(size_t)count++] = l;
        }
        late.resize((size_t)count);
    }
};

struct Result {
    std::string scenario;
    long points = 0;
    long numbers = 0;
    double on_time = 0;
    double p999_us = 0;
    std::map<std::string, long long> holds;   // operation -> longest hold, ns
    long stops = -1;                          // stops inside an edit; -1 where none are sent
    long late_in_stop = 0;
};

// The box under test: one smooth line of n points over [0, 1000], 800 x 400 pixels.
t_object *make_box(const std::string &id, long n)
{
    std::vector<t_atom> av(5);
    atom_setsym(&av[0], gensym("@patching_rect"));
    atom_setfloat(&av[1], 0);
    atom_setfloat(&av[2], 0);
    atom_setfloat(&av[3], kWidth);
    atom_setfloat(&av[4], kHeight);
    t_object *box = runtime::box_new(id, "qurvel", (long)av.size(), av.data());
    if (!box)
        return nullptr;
    std::vector<t_atom> pts;
    pts.reserve((size_t)n * 2);
    for (long i = 0; i < n; i++) {
        t_atom a;
        double x = 1000.0 * (double)i / (double)(n - 1);
        atom_setfloat(&a, x);
        pts.push_back(a);
        atom_setfloat(&a, 0.8 * std::sin(x * 0.006));
        pts.push_back(a);
    }
    runtime::send(box, gensym("add"), (long)pts.size(), pts.data());
    runtime::after_step();
    return box;
}

// The state the operations of a scenario share.
struct Editor {
    t_object *box = nullptr;
    long points = 0;
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    std::string saved;          // the patcher text of a box of `points` points
    Lcg rng;
    long frame = 0;
    double drag_x = 0, drag_y = 0;
    std::map<std::string, long long> holds;

    // Runs one operation and keeps its longest hold of the region.
    template <typename F> void op(const std::string &name, F f)
    {
        runtime::hold_meter_take();
        f();
        long long held = runtime::hold_meter_take();
        long long &worst = holds[name];
        worst = std::max(worst, held);
    }
    // The frame: what the operations queued, then the paint of every box that asked (the box
    // under test at least, which the numbers' read line keeps asking for).
    void paint()
    {
        op("paint", [&] {
            runtime::run_tasks();
            std::vector<t_object *> painted = runtime::paint_requested();
            if (std::find(painted.begin(), painted.end(), box) == painted.end())
                runtime::box_paint_to(box, cr);
        });
    }
    void message(const char *name, std::vector<t_atom> atoms = {})
    {
        op(name, [&] { runtime::send(box, gensym(name), (long)atoms.size(), atoms.data()); });
    }
};

// Waits for each edit of the main thread and stops it once, at a moment drawn between the
// edit's start and the length of the edit before it (at least 50 us), so that the stops fall
// inside edits of any length; an edit over before the moment is not stopped.
struct Stopper {
    std::atomic<bool> run{true};
    std::atomic<long> last_edit_ns{50000};
    pthread_t editor = pthread_self();
    Lcg rng;

    void stop_edits()
    {
        while (run.load()) {
            if (!g_editing.load()) {
                std::this_thread::sleep_for(std::chrono::microseconds(20));
                continue;
            }
            Clock::time_point at = Clock::now()
                + nanoseconds((long)rng.between(0, (double)std::max(50000L, last_edit_ns.load())));
            while (g_editing.load() && Clock::now() < at) {
            }
            if (g_editing.load())
                pthread_kill(editor, SIGUSR1);
            while (g_editing.load() && run.load())
                std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }
};
Stopper *g_stopper = nullptr;

typedef void (*Frame)(Editor &);

void idle(Editor &) {}

void paint(Editor &e) { e.paint(); }

void hover(Editor &e)
{
    double x = e.rng.between(6, kWidth - 6), y = e.rng.between(6, kHeight - 6);
    e.op("mousemove", [&] { runtime::mouse(e.box, runtime::Mouse::move, x, y, 0); });
    e.paint();
}

void drag(Editor &e)
{
    double dy = (e.frame % 2) ? 30 : -30;
    e.op("mousedrag", [&] {
        runtime::mouse(e.box, runtime::Mouse::drag, e.drag_x, e.drag_y + dy, 0);
    });
    e.paint();
}

void add_then_undo(Editor &e)
{
    if (e.frame % 2 == 0) {
        std::vector<t_atom> pts;
        for (int i = 0; i < 1000; i++) {
            t_atom a;
            atom_setfloat(&a, e.rng.between(0, 1000));
            pts.push_back(a);
            atom_setfloat(&a, e.rng.between(-1, 1));
            pts.push_back(a);
        }
        e.message("add", pts);
    } else {
        e.message("undo");
    }
    e.paint();
}

// `set` of the first point to the far end of the line and back: the point passes every other
// one, and the walk to its new place is no part of the hold.
void set_across(Editor &e)
{
    t_atom at[3];
    atom_setlong(&at[0], e.frame % 2 == 0 ? 0 : e.points - 1);
    atom_setfloat(&at[1], e.frame % 2 == 0 ? 1000 : 0);
    atom_setfloat(&at[2], e.rng.between(-1, 1));
    e.message("set", {at[0], at[1], at[2]});
    e.paint();
}

void load_and_free(Editor &e)
{
    if (e.frame % 2 == 0) {
        e.op("load", [&] {
            std::string why;
            runtime::patcher_load_text(e.saved, why);
        });
    } else {
        e.op("free", [&] {
            if (t_object *b = runtime::box_find("L"))
                runtime::box_free(b);
        });
    }
    e.paint();
}

// One edit a frame, an add of 1,000 random points, its undo, and `set` of the first point to
// the far end and back, each open to a stop; then the paint.
void edit_stopped(Editor &e)
{
    static const char *const kinds[] = { "add", "undo", "set", "set" };
    const char *kind = kinds[e.frame % 4];
    std::vector<t_atom> atoms;
    if (e.frame % 4 == 0) {
        for (int i = 0; i < 1000; i++) {
            t_atom a;
            atom_setfloat(&a, e.rng.between(0, 1000));
            atoms.push_back(a);
            atom_setfloat(&a, e.rng.between(-1, 1));
            atoms.push_back(a);
        }
    } else if (e.frame % 4 != 1) {
        bool there = e.frame % 4 == 2;
        t_atom at[3];
        atom_setlong(&at[0], there ? 0 : e.points - 1);
        atom_setfloat(&at[1], there ? 1000 : 0);
        atom_setfloat(&at[2], e.rng.between(-1, 1));
        atoms.assign(at, at + 3);
    }
    Clock::time_point start = Clock::now();
    g_editing = true;
    e.message(kind, atoms);
    g_editing = false;
    g_stopper->last_edit_ns = (long)std::chrono::duration_cast<nanoseconds>(Clock::now() - start).count();
    e.paint();
}

struct Scenario {
    const char *name;
    Frame frame;
};

const Scenario kScenarios[] = {
    { "idle", idle },
    { "paint", paint },
    { "hover", hover },
    { "drag", drag },
    { "add 1,000 random points, then undo", add_then_undo },
    { "set the first point last, and back", set_across },
    { "load and free a box", load_and_free },
    { "edits, stopped 5 ms at random moments", edit_stopped },
};

Result run(const Scenario &s, long n, double seconds)
{
    Editor e;
    e.points = n;
    {
        // the saved form of a box of n points, for the load: made and freed before the box
        // under test, so that the text holds that box alone
        t_object *l = make_box("L", n);
        e.saved = runtime::patcher_text();
        runtime::box_free(l);
        runtime::after_step();
    }
    e.box = make_box("T", n);
    e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    e.cr = cairo_create(e.surface);
    runtime::mouse(e.box, runtime::Mouse::enter, kWidth / 2.0, kHeight / 2.0, 0);
    if (s.frame == drag) {
        // grab the point in the middle of the line, where the box says it is
        BoxDescription d;
        std::string why;
        if (!box_describe(e.box, d, why) || d.lines.empty() || (long)d.lines[0].size() <= n / 2) {
            fprintf(stderr, "qurvel_latency: no middle point to grab: %s\n", why.c_str());
            exit(2);
        }
        const BoxPoint &p = d.lines[0][(size_t)(n / 2)];
        benchhost::default_pixel(kWidth, kHeight, p.x, p.y, &e.drag_x, &e.drag_y);
        runtime::mouse(e.box, runtime::Mouse::move, e.drag_x, e.drag_y, 0);
        runtime::mouse(e.box, runtime::Mouse::down, e.drag_x, e.drag_y, 0);
    }
    runtime::after_step();
    runtime::hold_meter_start();

    Numbers numbers(seconds);
    Stopper stopper;
    std::thread stops;
    if (s.frame == edit_stopped) {
        g_stops_inside = 0;
        g_stopper = &stopper;
        stops = std::thread([&] { stopper.stop_edits(); });
    }
    std::thread sender([&] { numbers.send_until_stopped(e.box); });
    Clock::time_point start = Clock::now();
    Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds));
    for (e.frame = 0;; e.frame++) {
        Clock::time_point next = start + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(
                                                 kFrameSeconds * (double)(e.frame + 1)));
        if (next > end)
            break;
        s.frame(e);
        std::this_thread::sleep_until(next);
    }
    numbers.run = false;
    sender.join();
    stopper.run = false;
    if (stops.joinable())
        stops.join();
    g_stopper = nullptr;

    if (s.frame == drag)
        runtime::mouse(e.box, runtime::Mouse::up, e.drag_x, e.drag_y, 0);
    if (t_object *b = runtime::box_find("L"))
        runtime::box_free(b);
    runtime::box_free(e.box);
    runtime::after_step();
    cairo_destroy(e.cr);
    cairo_surface_destroy(e.surface);

    Result r;
    r.scenario = s.name;
    r.points = n;
    r.numbers = (long)numbers.late.size();
    long on_time = 0;
    for (long l : numbers.late)
        on_time += l <= kOnTimeNs;
    r.on_time = r.numbers ? (double)on_time / (double)r.numbers : 0;
    if (r.numbers) {
        size_t k = (size_t)((double)(r.numbers - 1) * 0.999);
        std::nth_element(numbers.late.begin(), numbers.late.begin() + (long)k, numbers.late.end());
        r.p999_us = (double)numbers.late[k] / 1000.0;
    }
    r.holds = e.holds;
    if (s.frame == edit_stopped) {
        r.stops = g_stops_inside.load();
        r.late_in_stop = numbers.late_in_stop;
    }
    return r;
}

std::string holds_text(const Result &r)
{
    std::string s;
    for (const auto &h : r.holds) {
        char buf[96];
        std::snprintf(buf, sizeof(buf), "%s%s %.1f us", s.empty() ? "" : ", ", h.first.c_str(),
                      (double)h.second / 1000.0);
        s += buf;
    }
    return s.empty() ? "-" : s;
}

}  // namespace

int main(int argc, char **argv)
{
    double seconds = 1.0;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--raise") == 0) {
            g_raise = true;
        } else {
            std::fprintf(stderr, "usage: qurvel_latency [--seconds S] [--raise]\n");
            return 2;
        }
    }
    if (!(seconds > 0))
        seconds = 1.0;
    runtime::init(ext_main);
    runtime::set_watcher(nullptr);
    struct sigaction stop = {};
    stop.sa_handler = stop_handler;
    stop.sa_flags = SA_RESTART;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGUSR1, &stop, nullptr);

    std::vector<Result> results;
    std::printf("%-38s %8s %9s %9s %11s  %s\n", "scenario (60 frames a second)", "points",
                "numbers", "on time", "99.9th pct", "longest hold by the editor");
    for (long n : { 10000L, 100000L }) {
        for (const Scenario &s : kScenarios) {
            Result r = run(s, n, seconds);
            std::printf("%-38s %8ld %9ld %8.2f%% %8.1f us  %s", r.scenario.c_str(), r.points,
                        r.numbers, 100.0 * r.on_time, r.p999_us, holds_text(r).c_str());
            if (r.stops >= 0)
                std::printf("; %ld stops inside an edit, %ld numbers late while one lasted",
                            r.stops, r.late_in_stop);
            std::printf("\n");
            std::fflush(stdout);
            results.push_back(r);
        }
    }

    int passed = 0, failed = 0;
    std::printf("\ngoals: at least %.1f%% on time in every scenario at 100,000 points; no hold "
                "by the editor over %lld us\n",
                100 * kOnTimeGoal, kHoldGoalNs / 1000);
    for (const Result &r : results) {
        if (r.points == 100000) {
            bool ok = r.on_time >= kOnTimeGoal;
            (ok ? passed : failed)++;
            std::printf("%s on time, %s, %ld points: %.2f%%\n", ok ? "ok  " : "FAIL",
                        r.scenario.c_str(), r.points, 100.0 * r.on_time);
        }
        for (const auto &h : r.holds) {
            bool ok = h.second <= kHoldGoalNs;
            (ok ? passed : failed)++;
            std::printf("%s hold, %s, %s, %ld points: %.1f us\n", ok ? "ok  " : "FAIL",
                        r.scenario.c_str(), h.first.c_str(), r.points, (double)h.second / 1000.0);
        }
    }
    std::printf("the sending thread ran at %s\n",
                g_raised ? "nice -20 (--raise)"
                         : g_raise ? "the normal priority (raising it needs root)"
                                   : "the normal priority");
    std::printf("%d passed, %d failed\n", passed, failed);
    return 0;
}
