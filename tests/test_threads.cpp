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
#include "edit.h"
#include "host.h"
#include "records.h"
#include "runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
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

// What a row of the tables is sent as. A message row: message texts, sent in turn. A host row
// (the mouse, the keys, the wheel, paint, save, describe): a call the main thread makes.
using HostCall = std::function<void(t_object *, Lcg &)>;

struct MessageRow {
    const char *name;
    std::vector<const char *> texts;
};

// Every value stays in the set range [-1, 1], as in the test above: setrange is sent as it
// stands (a setrange that moved would rescale the working line alone, and the other line's
// values would leave the range), setdomain rescales X only.
const MessageRow message_rows[] = {
    {"list", {"list 300 0.5", "list 1 400 -0.25"}},
    {"add", {"add 100 0.5 b1 200 0.9 700 -0.5", "add l 1 300 -0.5 800 0.5", "add 50 0 950 0"}},
    {"clear", {"clear 1", "clear 0 2", "clear"}},
    {"clearall", {"clearall"}},
    {"clearfix", {"clearfix"}},
    {"fix", {"fix 0 1", "fix 1 0"}},
    {"fixall", {"fixall"}},
    {"set", {"set 0 50 0.1", "set 2 990 -0.9"}},
    {"undo", {"undo"}},
    {"redo", {"redo"}},
    {"refer", {"refer p", "refer q"}},
    {"derefer", {"derefer"}},
    {"duplicate", {"duplicate"}},
    {"preset", {}},             // the preset object's store, below
    // attributes
    {"line", {"line 1", "line 0"}},
    {"setdomain", {"setdomain 0 500", "setdomain 0 1000"}},
    {"setrange", {"setrange -1 1"}},
    {"domain", {"domain 100 900", "domain 0 1000"}},
    {"range", {"range -2 2", "range -1 1"}},
    {"zoom_x", {"zoom_x 0.25 0.75", "zoom_x 0 1"}},
    {"zoom_y", {"zoom_y 0.1 0.9", "zoom_y 0 1"}},
    {"hidepoints", {"hidepoints 1", "hidepoints 0"}},
    {"hideotherlines", {"hideotherlines 1", "hideotherlines 0"}},
    {"grid", {"grid 100 0.25", "grid 0 0"}},
};

// A press inside the plot rectangle (6, 6, 188, 88), a few drag steps, the release.
void drag(t_object *a, Lcg &g, long modifiers)
{
    double x = g.between(6, 194), y = g.between(6, 94);
    runtime::mouse(a, runtime::Mouse::move, x, y, 0);
    runtime::mouse(a, runtime::Mouse::down, x, y, modifiers);
    for (int k = 0; k < 3; k++)
        runtime::mouse(a, runtime::Mouse::drag, g.between(-20, 220), g.between(-20, 120), 0);
    runtime::mouse(a, runtime::Mouse::up, x, y, 0);
}

const std::pair<const char *, HostCall> host_rows[] = {
    {"paint", [](t_object *, Lcg &) { runtime::after_step(); }},
    {"mousedown", [](t_object *a, Lcg &g) { drag(a, g, 0); }},
    {"mousedrag", [](t_object *a, Lcg &g) { drag(a, g, 2); }},
    {"mouseup", [](t_object *a, Lcg &g) { drag(a, g, 8); }},
    {"mousedoubleclick", [](t_object *a, Lcg &g) {
         runtime::mouse(a, runtime::Mouse::doubleclick, g.between(6, 194), g.between(6, 94), 0);
     }},
    {"mouseenter", [](t_object *a, Lcg &g) {
         runtime::mouse(a, runtime::Mouse::enter, g.between(6, 194), g.between(6, 94), 0);
     }},
    {"mouseleave", [](t_object *a, Lcg &g) {
         runtime::mouse(a, runtime::Mouse::leave, g.between(6, 194), g.between(6, 94), 0);
     }},
    {"mousemove", [](t_object *a, Lcg &g) {
         runtime::mouse(a, runtime::Mouse::move, g.between(6, 194), g.between(6, 94), 0);
     }},
    {"mousewheel", [](t_object *a, Lcg &g) {
         runtime::wheel(a, g.between(6, 194), g.between(6, 94), 0, 0, g.between(-2, 2));
     }},
    {"key", [](t_object *a, Lcg &g) {
         static const long keys[] = {JKEY_LEFTARROW, JKEY_RIGHTARROW, JKEY_UPARROW,
                                     JKEY_DOWNARROW, JKEY_TAB, JKEY_DELETE, JKEY_ESC};
         runtime::key(a, keys[g.next() % 7], 0, 0);
     }},
    // the box's own save of its points; the host's reads of the attributes around it are the
    // host's, made on its main thread without the box
    {"jsave", [](t_object *a, Lcg &) {
         t_dictionary *d = runtime::dictionary_new();
         object_method(a, gensym("jsave"), d);
         runtime::dictionary_free(d);
     }},
    {"describe", [](t_object *a, Lcg &) {
         t_dictionary *d = runtime::dictionary_new();
         object_method(a, gensym("describe"), d);
         runtime::dictionary_free(d);
     }},
};

// The attributes that readers read while they are set elsewhere (records.h names them).
const char *const reader_attributes[] = {"iter 20", "iter 10", "eps -8", "eps -6", "readline 0",
                                         "readline 1", "noerror 1", "noerror 0",
                                         "cleardump 1", "cleardump 0"};

const MessageRow *message_row(const char *name)
{
    for (const MessageRow &r : message_rows)
        if (std::string(r.name) == name)
            return &r;
    return nullptr;
}

const HostCall *host_row(const char *name)
{
    for (const auto &r : host_rows)
        if (std::string(r.first) == name)
            return &r.second;
    return nullptr;
}

std::vector<std::vector<t_atom>> parsed(const char *text)
{
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    EXPECT_TRUE(runtime::parse_messages(text, messages, why)) << text << ": " << why;
    return messages;
}

// Values and samples of a box whose set range stays inside [-1, 1]; any error but the root
// finder's is wrong.
struct InRange : Answers {
    void outlet(t_object *, int index, t_symbol *selector, long argc, const t_atom *argv) override
    {
        std::lock_guard<std::mutex> g(lock);
        for (long i = 0; (index == 0 || index == 1) && i < argc; i++) {
            double v = atom_getfloat(&argv[i]);
            bool is_x = index == 1 && i % 2 == 0;    // samples are X, Y pairs
            if (atom_gettype(&argv[i]) != A_FLOAT && index == 0 && selector == gensym("float"))
                bad("out0 not a float");
            if (!is_x && index == 0 && !(v >= -1.0 && v <= 1.0))
                bad(std::string("out0 ") + std::to_string(v));
            if (index == 1 && !is_x && !(v >= -1.0 && v <= 1.0))
                bad("out1 " + std::to_string(v));
        }
    }
};

}  // namespace

// Each row of the method and attribute tables that edits is sent from a second thread, as a
// patch may send it from wherever it runs, while the scheduler's thread asks for numbers and
// dumps and the main thread paints, drags, types and saves: under ThreadSanitizer
// (scripts/tsan.sh) a row whose handler breaks the threading rule is a reported race. A new
// editing row with no way to send it here fails the test. The attributes that readers read
// are set from that thread too.
TEST(Threads, EveryEditingRowFromASecondThread)
{
    runtime::init(ext_main);
    runtime::reset();
    InRange answers;
    runtime::set_watcher(&answers);

    std::vector<std::vector<std::vector<t_atom>>> sent;     // per row, its messages
    std::vector<const char *> preset_rows;
    std::vector<const HostCall *> calls;
    long n = 0;
    const t_row_rule *rules = funcbox_method_rules(&n);
    for (long i = 0; i < n; i++) {
        if (rules[i].rule == ROW_READS)
            continue;
        if (std::string(rules[i].args) == "C") {
            const HostCall *call = host_row(rules[i].name);
            EXPECT_TRUE(call) << rules[i].name << ": an editing host call the test cannot make";
            if (call)
                calls.push_back(call);
            continue;
        }
        const MessageRow *row = message_row(rules[i].name);
        EXPECT_TRUE(row) << rules[i].name << ": an editing message the test does not send";
        if (row && row->texts.empty())
            preset_rows.push_back(row->name);
        else if (row)
            for (const char *text : row->texts)
                sent.push_back(parsed(text));
    }
    const t_row_rule *attrs = funcbox_attr_rules(&n);
    for (long i = 0; i < n; i++) {
        const MessageRow *row = message_row(attrs[i].name);
        EXPECT_TRUE(row) << attrs[i].name << ": an editing attribute the test does not set";
        if (row)
            for (const char *text : row->texts)
                sent.push_back(parsed(text));
    }
    for (const char *text : reader_attributes)
        sent.push_back(parsed(text));
    ASSERT_FALSE(sent.empty());

    t_atom args[4];
    atom_setsym(&args[0], gensym("@name"));
    atom_setsym(&args[1], gensym("p"));
    atom_setsym(&args[2], gensym("@nlines"));
    atom_setlong(&args[3], 2);
    t_object *b = runtime::box_new("B", "qurvel", 4, args);
    ASSERT_TRUE(b);
    message(b, "add", {fl(100), fl(-0.5), fl(900), fl(0.5)});
    t_object *a = runtime::box_new("A", "qurvel", 2, args + 2);   // @nlines 2
    ASSERT_TRUE(a);
    message(a, "add", {fl(0), fl(0), fl(500), fl(1), fl(1000), fl(-1)});
    runtime::after_step();

    std::atomic<bool> stop(false);
    std::thread numbers([&] {
        runtime::set_scheduler_thread();
        Lcg g{11};
        static const char *const reads[] = {"linedump 5", "dump", "listdump", "getfix",
                                            "listlinedump 4", "nth 1"};
        while (!stop.load()) {
            message(a, "float", {fl(g.between(-100, 1100))});
            if (g.next() % 8 == 0)
                for (const auto &m : parsed(reads[g.next() % 6]))
                    runtime::send(a, nullptr, (long)m.size(), m.data());
        }
    });
    std::atomic<long> rounds(0);
    std::thread editor([&] {
        Lcg g{17};
        for (int round = 0; round < 300; round++) {
            for (size_t k = 0; k < sent.size(); k++) {
                const std::vector<std::vector<t_atom>> &m = sent[(k + g.next()) % sent.size()];
                for (const auto &one : m)
                    runtime::send(a, nullptr, (long)one.size(), one.data());
            }
            if (!preset_rows.empty())
                runtime::preset_store(1);
            rounds++;
        }
    });
    Lcg g{23};
    while (rounds.load() < 300) {
        for (const HostCall *call : calls)
            (*call)(a, g);
    }
    editor.join();
    stop = true;
    numbers.join();
    runtime::after_step();
    runtime::box_free(a);
    runtime::box_free(b);
    runtime::after_step();
    runtime::set_watcher(nullptr);
    runtime::reset();
    for (const std::string &w : answers.wrong)
        ADD_FAILURE() << w;
}

namespace {

// What the boxes send, in the order it happens, as text.
struct Said : Answers {
    std::vector<std::string> said;
    void outlet(t_object *, int index, t_symbol *selector, long argc, const t_atom *argv) override
    {
        std::lock_guard<std::mutex> g(lock);
        std::string text = "out" + std::to_string(index) + " " + selector->s_name;
        for (long i = 0; i < argc; i++)
            text += " " + runtime::atom_text(argv[i]);
        said.push_back(text);
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> g(lock);
        std::vector<std::string> got;
        got.swap(said);
        return got;
    }
};

}  // namespace

// An edit runs on the thread that delivers it: a number sent after it on the same thread
// answers from the edited function, on the main thread, on another thread and on the host's
// scheduler. A dump sent there after edits sends what they left, wherever its body runs.
TEST(Threads, ReadYourWritesOnEveryThread)
{
    runtime::init(ext_main);
    runtime::reset();
    Said said;
    runtime::set_watcher(&said);
    t_atom name[2];
    atom_setsym(&name[0], gensym("@name"));
    atom_setsym(&name[1], gensym("flat"));
    t_object *flat = runtime::box_new("S", "qurvel", 2, name);
    ASSERT_TRUE(flat);
    message(flat, "add", {fl(0), fl(0.75), fl(1000), fl(0.75)});

    // each edit, then the value at X 250 that must follow it
    const std::pair<const char *, const char *> steps[] = {
        {"add 0 0 1000 1", "out0 float 0.25"},
        {"set 1 1000 0", "out0 float 0.0"},
        {"add 500 1", "out0 float 0.5"},
        {"undo", "out0 float 0.0"},
        {"redo", "out0 float 0.5"},
        {"clear 1", "out0 float 0.0"},
        {"refer flat", "out0 float 0.75"},
        {"derefer", "out0 float 0.0"},
        {"add 0 0.5 b1 250 0.5 1000 0.5", "out0 float 0.5"},
        {"clearall", "out0 float 0.0"},
    };
    const char *const where[] = {"main", "thread", "scheduler"};
    for (const char *thread : where) {
        SCOPED_TRACE(thread);
        t_object *a = runtime::box_new("A", "qurvel", 0, nullptr);
        ASSERT_TRUE(a);
        said.take();
        auto job = [&] {
            for (const auto &step : steps) {
                for (const auto &m : parsed(step.first))
                    runtime::send(a, nullptr, (long)m.size(), m.data());
                message(a, "float", {fl(250)});
            }
            // a dump after edits, then another edit: the dump sends what the edits before it
            // left, whether its body runs at once or waits for the main thread
            for (const auto &m : parsed("add 100 0.1 900 0.9, dump"))
                runtime::send(a, nullptr, (long)m.size(), m.data());
        };
        if (std::string(thread) == "main") {
            job();
        } else if (std::string(thread) == "thread") {
            std::thread t(job);
            t.join();
        } else {
            runtime::scheduler_call(job);
        }
        runtime::after_step();
        std::vector<std::string> got = said.take();
        std::vector<std::string> want;
        for (const auto &step : steps)
            want.push_back(step.second);
        want.push_back("out2 list 100.0 0.1");
        want.push_back("out2 list 900.0 0.9");
        EXPECT_EQ(got, want);
        runtime::box_free(a);
        runtime::after_step();
    }
    runtime::box_free(flat);
    runtime::set_watcher(nullptr);
    runtime::reset();
    for (const std::string &w : said.wrong)
        ADD_FAILURE() << w;
}
