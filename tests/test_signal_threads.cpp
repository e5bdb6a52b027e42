// test_signal_threads.cpp: qurvel~ on the host's audio thread, running free, while the main
// thread edits the function it plays: drags with the mouse, adds, sets, clears, undoes and
// redoes, frees the box that holds the name and makes it again, frees and makes a second box
// of the name, and plays and releases an envelope.
//
// The audio thread must allocate and free nothing (the counting allocator counts every call of
// the object's allocator made on it), and every sample must come from a consistent state of
// the function: all points and control points stay inside the set range [-1, 1], where a
// straight or Bezier segment stays too, so every sample is finite and in [-1, 1] (0 while no
// box holds the name). Built with ThreadSanitizer (scripts/tsan.sh) any race fails the run.
// The loop runs for a bounded time; nothing is asserted about how much it did in that time.
#include "host.h"
#include "records.h"
#include "runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The same session on every run.
struct Steps {
    uint64_t s;
    uint32_t next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return (uint32_t)(s >> 33);
    }
    double in(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }
};

t_object *make(const char *id, const char *cls, std::vector<t_atom> args)
{
    return runtime::box_new(id, cls, (long)args.size(), args.data());
}

std::vector<t_atom> words(std::initializer_list<const char *> ws)
{
    std::vector<t_atom> out;
    for (const char *w : ws) {
        t_atom a;
        char *end = nullptr;
        double d = std::strtod(w, &end);
        if (end && !*end && *w)
            atom_setfloat(&a, d);
        else
            atom_setsym(&a, gensym(w));
        out.push_back(a);
    }
    return out;
}

void send(t_object *box, const char *sel, std::vector<t_atom> atoms = {})
{
    if (box)
        runtime::send(box, gensym(sel), (long)atoms.size(), atoms.data());
}

// One edit of the shared function through box `a`, inside the set range.
void edit(t_object *a, Steps &g)
{
    t_atom v[6];
    switch (g.next() % 7) {
    case 0:
        for (int i = 0; i < 6; i += 2) {
            atom_setfloat(&v[i], g.in(0, 1000));
            atom_setfloat(&v[i + 1], g.in(-1, 1));
        }
        runtime::send(a, gensym("add"), 6, v);
        break;
    case 1:
        atom_setlong(&v[0], g.next() % 5);
        atom_setfloat(&v[1], g.in(-100, 1100));
        atom_setfloat(&v[2], g.in(-2, 2));
        runtime::send(a, gensym("set"), 3, v);
        break;
    case 2:
        atom_setlong(&v[0], g.next() % 5);
        runtime::send(a, gensym("clear"), 1, v);
        break;
    case 3:
        send(a, g.next() % 2 ? "undo" : "redo");
        break;
    default: {
        double x = g.in(6, 194), y = g.in(6, 94);
        runtime::mouse(a, runtime::Mouse::down, x, y, g.next() % 3 == 0 ? 4 : 0);
        for (int k = 0; k < 3; k++)
            runtime::mouse(a, runtime::Mouse::drag, g.in(-20, 220), g.in(-20, 120), 0);
        runtime::mouse(a, runtime::Mouse::up, x, y, 0);
    }
    }
}

}  // namespace

TEST(Threads, SignalPlaysWhileTheMainThreadEditsAndFreesItsBoxes)
{
    runtime::init(ext_main);
    runtime::reset();
    runtime::set_watcher(nullptr);
    t_object *a = make("A", "qurvel", words({"@name", "F"}));
    ASSERT_TRUE(a);
    send(a, "add", words({"0", "-1", "500", "1", "b0", "300", "-1", "1000", "0"}));
    t_object *b = make("B", "qurvel", words({"@name", "F"}));
    ASSERT_TRUE(make("P", "phasor~", words({"30"})));
    ASSERT_TRUE(make("M", "*~", words({"1200"})));
    t_object *q = make("Q", "qurvel~", words({"@name", "F"}));
    t_object *e = make("E", "qurvel~", words({"@name", "F", "@sustain", "1", "@loop", "1", "3"}));
    ASSERT_TRUE(q && e);
    std::string why;
    ASSERT_TRUE(runtime::connect(runtime::box_find("P"), 0, runtime::box_find("M"), 0, why));
    ASSERT_TRUE(runtime::connect(runtime::box_find("M"), 0, q, 0, why));
    // Files of this process's own: the sanitizer builds may run this test at the same time.
    std::string own = ::testing::TempDir() + "signal-threads-" + std::to_string(getpid());
    std::string transfer = own + "-transfer.txt", envelope = own + "-envelope.txt";
    ASSERT_TRUE(runtime::dsp_record(q, 0, transfer, why));
    ASSERT_TRUE(runtime::dsp_record(e, 0, envelope, why));
    runtime::after_step();
    ASSERT_TRUE(runtime::dsp_on(44100, 64, why)) << why;
    runtime::dsp_run(true);

    Steps g{7};
    long edits = 0, frees = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < end) {
        edit(g.next() % 2 ? a : (b ? b : a), g);
        switch (g.next() % 16) {
        case 0:
            // The box that holds the name goes, with the function when it was the last.
            runtime::box_free(a);
            a = make("A", "qurvel", words({"@name", "F"}));
            send(a, "add", words({"0", "0.5", "1000", "-0.5"}));
            frees++;
            break;
        case 1:
            if (b) {
                runtime::box_free(b);
                b = nullptr;
            } else {
                b = make("B", "qurvel", words({"@name", "F"}));
            }
            frees++;
            break;
        case 2:
            send(e, "play", words({"20"}));
            break;
        case 3:
            send(e, "release");
            break;
        }
        runtime::after_step();
        edits++;
    }
    runtime::dsp_run(false);
    long long samples = runtime::dsp_samples();
    long allocations = runtime::audio_thread_allocations();
    runtime::dsp_off();
    EXPECT_GT(samples, 0);
    EXPECT_EQ(allocations, 0) << "the audio thread allocated or freed";
    for (const std::string &path : {transfer, envelope}) {
        std::ifstream in(path);
        double v;
        long n = 0, bad = 0;
        while (in >> v) {
            n++;
            if (!(v >= -1.0 && v <= 1.0))
                bad++;
        }
        EXPECT_GT(n, 0) << path;
        EXPECT_EQ(bad, 0) << path << ": samples outside [-1, 1] of " << n;
        std::remove(path.c_str());
    }
    std::printf("[ threads ] qurvel~: %lld samples while %ld edits and %ld frees of boxes\n",
                samples, edits, frees);
    runtime::reset();
}
