// test_threads.cpp: numbers arriving on a second thread, as the host's scheduler delivers them,
// while the main thread edits the function by message and with the mouse and paints it, and
// moves the box between its own function and one it shares with another box by name.
//
// Every state the function goes through keeps all its Y values, and those of its control
// points, inside the set range [-1, 1]: points are added only there, `set` and the drags clamp
// into it, and the control points are clamped into it. A straight or Bezier segment stays
// inside the hull of its points, so every answer of a consistent state lies in [-1, 1]. An
// answer read from a half-made state (a freed point, a half-linked line) would not, or would
// not come at all. So: each float is answered exactly once, with a finite Y in [-1, 1]; each
// sample of a sampled dump has one of the X of the samples and a Y in [-1, 1].
//
// The loop runs for a bounded time; nothing is asserted about how much it did in that time.
#include "host.h"
#include "records.h"
#include "runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Answers : runtime::Watcher {
    std::mutex lock;
    long floats = 0;            // outlet 0 floats
    long samples = 0;           // outlet 1 lists of two
    std::vector<std::string> wrong;

    void bad(const std::string &s)
    {
        if (wrong.size() < 20)
            wrong.push_back(s);
    }
    void outlet(t_object *, int index, t_symbol *selector, long argc, const t_atom *argv) override
    {
        std::lock_guard<std::mutex> g(lock);
        if (index == 0) {
            floats++;
            double y = argc == 1 ? atom_getfloat(argv) : NAN;
            if (argc != 1 || !(y >= -1.0 && y <= 1.0))
                bad(std::string("out0 ") + selector->s_name + " " + std::to_string(y));
        } else if (index == 1 && argc == 2) {
            samples++;
            double x = atom_getfloat(&argv[0]), y = atom_getfloat(&argv[1]);
            bool known = x == 0 || x == 250 || x == 500 || x == 750 || x == 1000;
            if (!known || !(y >= -1.0 && y <= 1.0))
                bad("out1 " + std::to_string(x) + " " + std::to_string(y));
        } else if (index == 1 || index == 0) {
            bad(std::string("out") + std::to_string(index) + " " + selector->s_name);
        }
    }
    void console(t_object *, runtime::Console kind, const std::string &text) override
    {
        // The root finder may give up on a steep curve (its report is allowed); any other
        // error is not.
        std::lock_guard<std::mutex> g(lock);
        if (kind == runtime::Console::error && text.rfind("Value of ", 0) != 0)
            bad("error: " + text);
    }
    void notify(t_object *, t_symbol *) override {}
    void received(const std::string &, t_symbol *, long, const t_atom *) override {}
    void remark(const std::string &text) override
    {
        std::lock_guard<std::mutex> g(lock);
        bad("host: " + text);
    }
    void painted(t_object *) override {}
};

// A small deterministic generator: the same session on every run.
struct Lcg {
    uint64_t s;
    uint32_t next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return (uint32_t)(s >> 33);
    }
    double unit() { return next() / 2147483648.0; }          // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
};

t_atom fl(double v)
{
    t_atom a;
    atom_setfloat(&a, v);
    return a;
}

void message(t_object *b, const char *sel, std::vector<t_atom> atoms = {})
{
    runtime::send(b, gensym(sel), (long)atoms.size(), atoms.data());
}

// One edit of the main thread, chosen by the generator. Values stay in the set range; mouse
// presses stay inside the plot rectangle (6, 6, 188, 88), where pixels map into it.
void edit(t_object *a, Lcg &g)
{
    switch (g.next() % 9) {
    case 0: {
        std::vector<t_atom> pts;
        int n = 1 + g.next() % 4;
        for (int i = 0; i < n; i++) {
            double x = g.between(0, 1000);
            pts.push_back(fl(x));
            pts.push_back(fl(g.between(-1, 1)));
            if (g.next() % 2) {
                pts.push_back(fl(0));
                atom_setsym(&pts.back(), gensym(g.next() % 2 ? "b0" : "b1"));
                pts.push_back(fl(x + g.between(-200, 200)));
                pts.push_back(fl(g.between(-3, 3)));       // clamped into the set range
            }
        }
        message(a, "add", pts);
        break;
    }
    case 1: {
        t_atom i;
        atom_setlong(&i, g.next() % 6);
        message(a, "set", {i, fl(g.between(-100, 1100)), fl(g.between(-2, 2))});
        break;
    }
    case 2: {
        t_atom i;
        atom_setlong(&i, g.next() % 6);
        message(a, "clear", {i});
        break;
    }
    case 3:
        if (g.next() % 4 == 0)
            message(a, "clear");
        else
            message(a, "undo");
        break;
    case 4:
        switch (g.next() % 4) {
        case 0:
            message(a, "clearall");
            break;
        case 1: {
            // between the function B holds and one of A's own: the data the numbers read
            // is replaced under them
            t_atom name;
            atom_setsym(&name, gensym(g.next() % 2 ? "p" : "q"));
            message(a, "refer", {name});
            break;
        }
        case 2:
            message(a, "duplicate");
            break;
        default:
            message(a, "redo");
        }
        break;
    default: {
        static const long mods[] = {0, 0, 4, 8, 2, 6, 32};
        double x = g.between(6, 194), y = g.between(6, 94);
        runtime::mouse(a, runtime::Mouse::enter, x, y, 0);
        runtime::mouse(a, runtime::Mouse::move, x, y, 0);
        runtime::mouse(a, runtime::Mouse::down, x, y, mods[g.next() % 7]);
        for (int k = 0; k < 3; k++) {
            x = g.between(-20, 220);        // drags are bounded by the object itself
            y = g.between(-20, 120);
            runtime::mouse(a, runtime::Mouse::drag, x, y, g.next() % 3 == 0 ? 2 : 0);
        }
        runtime::mouse(a, runtime::Mouse::up, x, y, 0);
        if (g.next() % 5 == 0)
            runtime::mouse(a, runtime::Mouse::leave, x, y, 0);
        break;
    }
    }
}

}  // namespace

TEST(Threads, NumbersOnASecondThreadWhileEditingAndPainting)
{
    runtime::init(ext_main);
    runtime::reset();
    Answers answers;
    runtime::set_watcher(&answers);
    t_atom pname[2];
    atom_setsym(&pname[0], gensym("@name"));
    atom_setsym(&pname[1], gensym("p"));
    t_object *b = runtime::box_new("B", "qurvel", 2, pname);
    ASSERT_TRUE(b);
    message(b, "add", {fl(100), fl(-0.5), fl(900), fl(0.5)});
    for (int mode = 0; mode < 3; mode++) {
        t_atom args[4];
        atom_setsym(&args[0], gensym("@editmode"));
        atom_setlong(&args[1], mode);
        atom_setsym(&args[2], gensym("@undos"));
        atom_setlong(&args[3], 4);
        t_object *a = runtime::box_new("A", "qurvel", 4, args);
        ASSERT_TRUE(a);
        message(a, "add", {fl(0), fl(0), fl(500), fl(1), fl(1000), fl(-1)});
        runtime::after_step();

        std::atomic<bool> stop(false);
        long sent = 0;
        std::thread numbers([&] {
            // The host's scheduler: what it defers (the dumps) runs on the main thread.
            runtime::set_scheduler_thread();
            Lcg g{(uint64_t)mode * 7 + 1};
            t_atom five;
            atom_setlong(&five, 5);
            while (!stop.load()) {
                message(a, "float", {fl(g.between(-100, 1100))});
                sent++;
                if (g.next() % 16 == 0)
                    message(a, "linedump", {five});
                // Readers that walk the lines on this thread: the marks, and a preset stored
                // from the scheduler as a patch's preset object does.
                if (g.next() % 32 == 0)
                    message(a, "getfix");
                if (g.next() % 32 == 0) {
                    t_atom one;
                    atom_setlong(&one, 1);
                    message(a, "getfix", {one});
                }
                if (g.next() % 64 == 0)
                    runtime::preset_store(mode + 1);
            }
        });
        Lcg g{(uint64_t)mode * 13 + 5};
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
        long edits = 0;
        while (std::chrono::steady_clock::now() < end) {
            edit(a, g);
            runtime::after_step();      // the deferred dump bodies, then paints
            edits++;
        }
        stop = true;
        numbers.join();
        runtime::after_step();
        {
            std::lock_guard<std::mutex> lock(answers.lock);
            EXPECT_EQ(answers.floats, sent) << "every float is answered exactly once";
            std::printf("[ threads ] edit mode %d: %ld edits and paints, %ld numbers and %ld "
                        "samples answered\n", mode, edits, answers.floats, answers.samples);
            answers.floats = answers.samples = 0;
        }
        runtime::box_free(a);
    }
    runtime::box_free(b);
    runtime::set_watcher(nullptr);
    runtime::reset();
    for (const std::string &w : answers.wrong)
        ADD_FAILURE() << w;
}

namespace {

// The working line of a box as "x y [fix]" groups, read on the main thread.
std::string line_text(t_object *box)
{
    const t_funcbox *x = (const t_funcbox *)box;
    std::string out;
    for (const t_point *p = x->data->heads[x->line]; p; p = p->next) {
        char group[64];
        std::snprintf(group, sizeof group, "%s%g %g%s", out.empty() ? "" : " | ", p->x, p->y,
                      (p->flags & POINT_FIX) ? " fix" : "");
        out += group;
    }
    return out;
}

}  // namespace

// The main thread walks the lines without the region (paint, the hover), so an edit sent from
// another thread must not change them there: it waits for the main thread's next step, and
// edits keep the order in which they were sent.
TEST(Threads, EditsSentFromASecondThreadRunOnTheMainThreadInOrder)
{
    runtime::init(ext_main);
    runtime::reset();
    Answers answers;
    runtime::set_watcher(&answers);
    t_object *a = runtime::box_new("A", "qurvel", 0, nullptr);
    ASSERT_TRUE(a);
    message(a, "add", {fl(0), fl(0), fl(1000), fl(1)});
    runtime::after_step();

    std::thread editor([&] {
        t_atom i[2];
        atom_setlong(&i[0], 1);
        atom_setlong(&i[1], 1);
        message(a, "clear");
        message(a, "add", {fl(100), fl(0.5), fl(900), fl(-0.5), fl(500), fl(0.25)});
        message(a, "fix", {i[0], i[1]});
        message(a, "setrange", {fl(-2), fl(2)});
    });
    editor.join();
    EXPECT_EQ(line_text(a), "0 0 | 1000 1") << "nothing changes off the main thread";
    runtime::after_step();
    EXPECT_EQ(line_text(a), "100 1 | 500 0.5 fix | 900 -1");

    // Edits in a stream from the other thread while this one paints and hovers: each lands
    // whole in a step of this thread, so every line read here is in X order.
    std::atomic<bool> done(false);
    std::thread stream([&] {
        Lcg g{3};
        for (int k = 0; k < 2000; k++) {
            if (k % 16 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            t_atom n;
            atom_setlong(&n, g.next() % 4);
            switch (g.next() % 5) {
            case 0: message(a, "add", {fl(g.between(0, 1000)), fl(g.between(-1, 1))}); break;
            case 1: message(a, "clear", {n}); break;
            case 2: message(a, "undo"); break;
            case 3: message(a, "set", {n, fl(g.between(0, 1000)), fl(g.between(-1, 1))}); break;
            default: message(a, "domain", {fl(0), fl(g.between(500, 1000))});
            }
        }
        done = true;
    });
    Lcg g{5};
    while (!done.load()) {
        runtime::mouse(a, runtime::Mouse::move, g.between(6, 194), g.between(6, 94), 0);
        runtime::after_step();
        const t_funcbox *x = (const t_funcbox *)a;
        double last = -1e300;
        for (const t_point *p = x->data->heads[x->line]; p; p = p->next) {
            ASSERT_LE(last, p->x) << "a line in X order";
            last = p->x;
        }
    }
    stream.join();
    runtime::after_step();

    // Edits still waiting when the box is freed go with it, unsent: nothing runs on the freed
    // box, and nothing is left over (the sanitizers' leak check).
    std::thread last([&] { message(a, "add", {fl(1), fl(0.5)}); message(a, "undo"); });
    last.join();
    ASSERT_TRUE(((const t_funcbox *)a)->edits) << "queued on the box";
    runtime::box_free(a);
    runtime::after_step();
    runtime::set_watcher(nullptr);
    runtime::reset();
    for (const std::string &w : answers.wrong)
        ADD_FAILURE() << w;
}
