// test_faults.cpp: every allocation the object makes, made to fail.
//
// A session is a few steps in the script syntax (boxes, messages, mouse events, save, load,
// presets). It is played once clean, counting the allocations each step asks for; then, for
// every step and every allocation n of it, it is played again with the nth allocation of that
// step failing (once, then from n on for the rest of the step). After each failing step:
//   - every box's function is whole: counts match the chains, heads begin them, X is in order,
//     and no pointer of a box or a function names a point that is not in its lines;
//   - in the single-failure mode, the step's console and outlet lines and the state after it
//     are one of the outcomes the table gives for that step, and every outcome given is met by
//     some failure, so that each documented failure path is shown to be reached;
//   - once the session's boxes are freed, no allocation of the object is left outstanding.
// Outcomes are hand work from the object's documented failure behaviour: the state is the one
// before the step, the one after the clean step, or a state written out in full.
#include "function_whole.h"
#include "host_fixture.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace {

enum class State { before, after, given };

struct Outcome {
    const char *lines;      // the step's lines, one per '\n'; a line "*" stands for the clean
                            // run's lines of this step
    State state;
    const char *given;      // the state for State::given, as state_text writes it
};

struct Step {
    const char *text;
    std::vector<Outcome> outcomes;  // what a failing allocation of this step may give
};

struct Session {
    const char *name;
    std::vector<Step> steps;
};

// ---------------------------------------------------------------------------------------------
// What the outcomes are written in
// ---------------------------------------------------------------------------------------------

// Every box in creation order, as a host reads it: "ID name=NAME\n" and per line
// "  i [count]: groups\n".
std::string state_text()
{
    std::string s;
    for (t_object *b : runtime::boxes()) {
        std::vector<t_atom> name;
        runtime::attr_get(b, "name", name);
        s += runtime::box_id(b) + " name="
             + (name.size() == 1 && name[0].a_type == A_SYM ? name[0].a_w.w_sym->s_name : "(none)")
             + "\n";
        BoxDescription d = described(b);
        for (size_t i = 0; i < d.lines.size(); i++)
            s += "  " + std::to_string(i) + " [" + std::to_string(d.counts[i])
                 + "]: " + described_line(d, (long)i) + "\n";
    }
    return s;
}

// "" when every box's function is whole, else what is wrong.
std::string broken_invariant()
{
    for (t_object *b : runtime::boxes()) {
        std::string why = function_broken(b);
        if (!why.empty())
            return why;
    }
    return "";
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// The outcome's lines with "*" replaced by the clean run's lines.
std::string expected_lines(const Outcome &o, const std::vector<std::string> &clean)
{
    std::string s;
    std::istringstream in(o.lines);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "*")
            s += joined(clean);
        else if (!line.empty())
            s += line + "\n";
    }
    return s;
}

// The lines without the reports of a version that could not be published for the readers.
std::string without_stale_reports(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        if (l.find(": not enough memory for the readers: numbers answer from the points before "
                   "it") == std::string::npos)
            s += l + "\n";
    return s;
}

// ---------------------------------------------------------------------------------------------
// Playing a session
// ---------------------------------------------------------------------------------------------

struct Played {
    std::vector<long> asked;                  // allocations each step asked for
    std::vector<long> painting;               // of those, the paint's at the step's end
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> states;          // after each step; states[0] before the first
    std::string broken;                       // first broken invariant after the failing step
    long leaked = 0;                          // allocations outstanding once boxes are freed
};

class Faults : public HostTest {
protected:
    std::string patcher_path;
    // Over every session of the run, for the report.
    static long sessions_played;
    static long failures_single;
    static long failures_persistent;
    long sessions_at_start = 0, single_at_start = 0;

    void SetUp() override
    {
        HostTest::SetUp();
        sessions_at_start = sessions_played;
        single_at_start = failures_single;
        patcher_path = ::testing::TempDir() + "qurvel_faults_" + std::to_string(getpid())
                       + ".json";
    }
    void TearDown() override
    {
        std::remove(patcher_path.c_str());
        HostTest::TearDown();
    }

    // One step in the script syntax (a subset: what the sessions need).
    void step(const std::string &text)
    {
        std::istringstream in(text);
        std::string word, rest;
        in >> word;
        std::getline(in, rest);
        if (word == "new") {
            std::istringstream r(rest);
            std::string id, args;
            r >> id;
            std::getline(r, args);
            box(id, args);
        } else if (word == "free") {
            std::istringstream r(rest);
            std::string id;
            r >> id;
            if (!runtime::box_find(id)) {
                rec.add("skip: no box " + id);
                return;
            }
            runtime::box_free(runtime::box_find(id));
        } else if (word == "mouse") {
            std::istringstream r(rest);
            std::string id, ev;
            double x = 0, y = 0;
            long mods = 0;
            r >> id >> ev >> x >> y;
            r >> mods;
            if (!runtime::box_find(id)) {
                rec.add("skip: no box " + id);
                return;
            }
            static const char *const names[] = {"enter", "leave", "move", "down", "drag", "up",
                                                "doubleclick"};
            int k = 0;
            while (k < 7 && ev != names[k])
                k++;
            ASSERT_LT(k, 7) << text;
            runtime::mouse(runtime::box_find(id), (runtime::Mouse)k, x, y, mods);
        } else if (word == "save") {
            std::string why;
            ASSERT_TRUE(runtime::patcher_save(patcher_path, why)) << why;
        } else if (word == "load") {
            std::string why;
            if (!runtime::patcher_load(patcher_path, why))
                rec.add("host: " + why);
        } else if (word == "preset") {
            std::istringstream r(rest);
            std::string op;
            int slot = 0;
            r >> op >> slot;
            if (op == "store")
                runtime::preset_store(slot);
            else
                runtime::preset_recall(slot);
        } else {
            // After a failed creation the session goes on without the box.
            t_object *b = runtime::box_find(word);
            if (!b) {
                rec.add("skip: no box " + word);
                return;
            }
            send(b, rest);
        }
        runtime::after_step();
    }

    // Plays the session; with fail_step >= 0, allocation `nth` of that step (counted from the
    // step's first) fails, and so do all after it in the step when `persistent`.
    Played play(const Session &s, long fail_step = -1, long nth = 0, bool persistent = false)
    {
        Played p;
        runtime::reset();
        rec.take();
        long base = runtime::allocations_outstanding();
        p.states.push_back(state_text());
        for (size_t k = 0; k < s.steps.size(); k++) {
            long before = runtime::allocations_asked();
            long painting = runtime::allocations_asked_painting();
            if ((long)k == fail_step)
                runtime::fail_alloc(nth, persistent ? 1L << 40 : 1);
            step(s.steps[k].text);
            runtime::fail_off();
            p.asked.push_back(runtime::allocations_asked() - before);
            p.painting.push_back(runtime::allocations_asked_painting() - painting);
            p.lines.push_back(rec.take());
            p.states.push_back(state_text());
            if ((long)k == fail_step)
                p.broken = broken_invariant();
        }
        for (t_object *b : runtime::boxes())
            runtime::box_free(b);
        runtime::reset();
        rec.take();
        p.leaked = runtime::allocations_outstanding() - base;
        sessions_played++;
        return p;
    }

    void replay_all(const Session &s)
    {
        SCOPED_TRACE(s.name);
        Played clean = play(s);
        ASSERT_EQ(clean.leaked, 0) << "the clean session leaks";
        ASSERT_EQ(clean.broken, "");
        for (const auto &lines : clean.lines)
            for (const std::string &l : lines)
                ASSERT_NE(l.rfind("skip:", 0), 0u) << "the clean session lacks a box: " << l;
        for (size_t k = 0; k < s.steps.size(); k++) {
            const Step &st = s.steps[k];
            const std::string where = std::string(s.name) + ", step " + std::to_string(k)
                                      + " \"" + st.text + "\"";
            long n = clean.asked[k];
            // The paint that ends a step makes the last of its allocations; one that fails
            // leaves a frame with lines left out, and the step's lines and state as they were.
            const Outcome painted = {"*", State::after, nullptr};
            long before_paint = n - clean.painting[k];
            // A step that allocates may fail only in the version it publishes for the readers
            // (the implicit outcome below), so a table without outcomes is no fault in itself:
            // each of its failures must still meet one.
            if (before_paint == 0) {
                EXPECT_TRUE(st.outcomes.empty()) << where << ": outcomes for a step that "
                                                 << "allocates nothing but in its paint";
            }
            if (n == 0)
                continue;
            std::vector<int> met(st.outcomes.size(), 0);
            for (long nth = 1; nth <= n; nth++) {
                const std::string at = where + ", allocation " + std::to_string(nth) + " of "
                                       + std::to_string(n);
                Played f = play(s, (long)k, nth);
                failures_single++;
                EXPECT_GE(f.asked[k], nth) << at << ": the replay did not reach the failure";
                EXPECT_EQ(f.broken, "") << at;
                EXPECT_EQ(f.leaked, 0) << at << ": allocations left outstanding";
                const std::string got_lines = joined(f.lines[k]);
                const std::string &got_state = f.states[k + 1];
                int which = -1;
                bool in_paint = nth > before_paint;
                for (size_t o = 0; o < (in_paint ? 1 : st.outcomes.size()) && which < 0; o++) {
                    const Outcome &oc = in_paint ? painted : st.outcomes[o];
                    const std::string &want_state = oc.state == State::before ? clean.states[k]
                                                    : oc.state == State::after
                                                        ? clean.states[k + 1]
                                                        : std::string(oc.given);
                    if (got_lines == expected_lines(oc, clean.lines[k]) && got_state == want_state)
                        which = (int)o;
                }
                // The edit whole, with the report that its version could not be published.
                if (which < 0 && !in_paint && got_state == clean.states[k + 1]
                    && without_stale_reports(f.lines[k]) == joined(clean.lines[k])
                    && got_lines != joined(clean.lines[k]))
                    which = (int)st.outcomes.size();
                if (which >= 0 && which < (int)st.outcomes.size() && !in_paint)
                    met[which]++;
                else if (which < 0)
                    ADD_FAILURE() << at << (in_paint ? ": in the paint, not the clean outcome"
                                                     : ": no outcome of the table")
                                  << "\n--- lines:\n" << got_lines
                                  << "--- state:\n" << got_state << "--- state before:\n"
                                  << clean.states[k] << "--- clean lines:\n"
                                  << joined(clean.lines[k]) << "--- clean state after:\n"
                                  << clean.states[k + 1];

                Played g = play(s, (long)k, nth, true);
                failures_persistent++;
                EXPECT_EQ(g.broken, "") << at << " (and all after it)";
                EXPECT_EQ(g.leaked, 0) << at << " (and all after it): allocations outstanding";
            }
            for (size_t o = 0; o < st.outcomes.size(); o++)
                EXPECT_GT(met[o], 0) << where << ": outcome " << o << " (\""
                                     << st.outcomes[o].lines << "\") is never met";
        }
    }

    void report(const char *what)
    {
        std::printf("[ faults ] %s: %ld sessions replayed, %ld allocations failed alone; "
                    "so far %ld sessions replayed, %ld allocations failed alone and %ld from "
                    "there on\n",
                    what, sessions_played - sessions_at_start, failures_single - single_at_start,
                    sessions_played, failures_single, failures_persistent);
    }
};

long Faults::sessions_played = 0;
long Faults::failures_single = 0;
long Faults::failures_persistent = 0;

// Outcomes that recur: an edit whose undo snapshot cannot be made goes on without it.
const Outcome no_snapshot_A = {"A error: Not enough memory to create a command!\n*",
                               State::after, nullptr};
const Outcome no_snapshot_B = {"B error: Not enough memory to create a command!\n*",
                               State::after, nullptr};
// An allocation whose failure changes nothing that can be seen (a snapshot under noerror).
const Outcome silent = {"*", State::after, nullptr};
// A hover without memory for its index of the line tries every point: the same, silently.
const Outcome hover_unindexed = silent;

// A function made without its history works the same but for undo, and says so.
Outcome no_history(const char *id, int steps)
{
    static std::vector<std::string> keep;
    keep.push_back(std::string(id) + " error: undos: not enough memory for a history of "
                   + std::to_string(steps) + " steps: this box's edits cannot be undone\n*");
    return {keep.back().c_str(), State::after, nullptr};
}

// A save without memory for a box's atoms: the box says so, whatever noerror says, and names
// how many atoms its points needed.
Outcome points_unsaved(const char *id, int atoms)
{
    static std::vector<std::string> keep;
    keep.push_back(std::string(id) + " error: save: critical error.\n" + id
                   + " error: save: not enough memory for the " + std::to_string(atoms)
                   + " atoms of this box's points: the patcher is saved without them");
    return {keep.back().c_str(), State::before, nullptr};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sessions
// ---------------------------------------------------------------------------------------------

TEST_F(Faults, MessageEdits)
{
    const Session s = {"message edits", {
        {"new A @nlines 2 @undos 3", {
            // the function's record: no box
            {"A error: Not enough memory\nhost: qurvel: could not make the box A",
             State::before, nullptr},
            // one of its arrays
            {"A error: new: ciritical error. cannot instantiate object.\n"
             "A error: Not enough memory\nhost: qurvel: could not make the box A",
             State::before, nullptr},
            no_history("A", 3)}},
        {"A add 0 0 b1 300 0.8 1000 1 b0 700 0.2", {
            no_snapshot_A,
            // a point: the message is taken back whole, and nothing changed to notify
            {"A error: add: critical memory error.", State::before, nullptr}}},
        {"A add l 1 0 0.5 500 -0.5", {
            no_snapshot_A,
            {"A error: add: critical memory error.", State::before, nullptr}}},
        {"A set 1 800 0.5", {no_snapshot_A}},
        {"A setdomain 0 500", {no_snapshot_A}},
        {"A undo", {}},                                  // a swap: allocates nothing
        {"A redo", {}},
        {"A 0 100 0.25", {no_snapshot_A}},               // list of three: set
        {"A clear 0", {no_snapshot_A}},
        {"A line 1, clear", {no_snapshot_A}},
        {"A clearall", {no_snapshot_A}},
        {"A undo", {}},
        {"A setrange -2 2", {no_snapshot_A}},
    }};
    replay_all(s);
    report("message edits");
}

namespace {

// A box without a name that cannot be made: its function's record, or one of its arrays.
Outcome no_box(const char *id)
{
    static std::vector<std::string> keep;
    keep.push_back(std::string(id) + " error: Not enough memory\nhost: qurvel: could not make the box "
                   + id);
    return {keep.back().c_str(), State::before, nullptr};
}
Outcome no_box_arrays(const char *id)
{
    static std::vector<std::string> keep;
    keep.push_back(std::string(id) + " error: new: ciritical error. cannot instantiate object.\n"
                   + id + " error: Not enough memory\nhost: qurvel: could not make the box " + id);
    return {keep.back().c_str(), State::before, nullptr};
}
// A point of an add: the message is taken back whole; nothing changed, nothing is notified.
Outcome add_rolled_back(const char *id)
{
    static std::vector<std::string> keep;
    keep.push_back(std::string(id) + " error: add: critical memory error.");
    return {keep.back().c_str(), State::before, nullptr};
}

}  // namespace

TEST_F(Faults, SharingByName)
{
    const char *foo3 = "A name=foo\n  0 [3]: 0 0 | 500 1 | 1000 0\n";
    const std::string b_alone = std::string(foo3) + "B name=\n  0 [0]: -\n";
    const std::string b_copy = std::string(foo3) + "B name=\n  0 [3]: 0 0 | 500 1 | 1000 0\n";
    const Session s = {"sharing by name", {
        {"new A @name foo", {
            no_box("A"), no_box_arrays("A"), no_history("A", 10),
            // the name cannot be registered: the box works unshared
            {"A error: Unexpected error", State::given, "A name=\n  0 [0]: -\n"}}},
        {"A add 0 0 500 1 1000 0", {no_snapshot_A, add_rolled_back("A")}},
        // B cannot be added to foo's boxes: it is made as for a name no box holds, and the
        // name, held by A, cannot be registered again
        {"new B @name foo", {
            {"B error: Unexpected error", State::given, b_alone.c_str()}}},
        {"B add 250 0.5", {no_snapshot_B, add_rolled_back("B")}},
        {"A undo", {}},
        {"B refer bar", {
            {"B error: refer: not enough memory", State::before, nullptr},
            {"B error: new: ciritical error. cannot instantiate object.\n"
             "B error: refer: not enough memory", State::before, nullptr},
            no_history("B", 10),
            {"B error: refer: unexpected error. @name cannot be set.", State::given,
             b_alone.c_str()}}},
        // joining foo fails: B gets an empty function of its own, unshared
        {"B refer foo", {
            {"B error: refer: unexpected error. @name cannot be set.", State::given,
             b_alone.c_str()}}},
        {"B duplicate baz", {
            {"B error: Not enough memory to create a command!\n"
             "B error: duplicate: not enough memory. can't perform derefer.", State::before,
             nullptr},
            no_history("B", 10),
            {"B error: duplicate: unexpected error. name cannot be set.", State::given,
             b_copy.c_str()}}},
        {"B add 750 -0.5", {no_snapshot_B, add_rolled_back("B")}},
        {"A duplicate", {
            {"A error: Not enough memory to create a command!\n"
             "A error: duplicate: not enough memory. can't perform derefer.", State::before,
             nullptr},
            no_history("A", 10)}},
        {"A refer baz", {
            {"A error: refer: unexpected error. @name cannot be set.", State::given,
             "A name=\n  0 [0]: -\nB name=baz\n  0 [4]: 0 0 | 500 1 | 750 -0.5 | 1000 0\n"}}},
        {"B undo", {}},
        // without a function of its own B goes on sharing baz, and says so
        {"B derefer", {
            {"B error: derefer: not enough memory for a function of its own: the box still "
             "shares baz", State::before, nullptr},
            {"B error: new: ciritical error. cannot instantiate object.\n"
             "B error: derefer: not enough memory for a function of its own: the box still "
             "shares baz", State::before, nullptr},
            no_history("B", 10)}},
    }};
    replay_all(s);
    report("sharing by name");
}

TEST_F(Faults, DumpsAndFixReports)
{
    const Session s = {"dumps and fix reports", {
        {"new A @cleardump 1", {no_box("A"), no_box_arrays("A"), no_history("A", 10)}},
        {"A add 0 0 500 1 b0 400 0.5 1000 0", {no_snapshot_A, add_rolled_back("A")}},
        {"A fix 1 1", {}},
        // the clear goes out first: a receiver sharing the function empties it before the
        // line is copied
        {"A dump", {{"A error: dump: not enough memory", State::before, nullptr}}},
        {"A listdump", {{"A error: listdump: not enough memory", State::before, nullptr}}},
        {"A linedump 3", {}},
        {"A listlinedump 3", {{"A error: listlinedump: not enough memory", State::before,
                               nullptr}}},
        {"A getfix", {{"A error: getfix: not enough memory", State::before, nullptr}}},
        {"A getfix 0 1", {}},
        {"A undo", {}},
    }};
    replay_all(s);
    report("dumps and fix reports");
}

TEST_F(Faults, SaveAndPresets)
{
    const char *a_empty = "A name=\n  0 [0]: -\n  1 [0]: -\n  2 [0]: -\n";
    // a recalled preset is a series of messages: a point that cannot be added takes back its
    // own add only
    const char *without_first =
        "A name=foo\n  0 [1]: 1000 1 b0 800 0.5\n  1 [0]: -\n  2 [1]: 100 -0.5\n"
        "B name=\n  0 [1]: 10 0.5\n";
    const char *without_second =
        "A name=foo\n  0 [1]: 0 0\n  1 [0]: -\n  2 [1]: 100 -0.5\nB name=\n  0 [1]: 10 0.5\n";
    const char *without_third =
        "A name=foo\n  0 [2]: 0 0 | 1000 1 b0 800 0.5\n  1 [0]: -\n  2 [0]: -\n"
        "B name=\n  0 [1]: 10 0.5\n";
    const char *without_b =
        "A name=foo\n  0 [2]: 0 0 | 1000 1 b0 800 0.5\n  1 [0]: -\n  2 [1]: 100 -0.5\n"
        "B name=\n  0 [0]: -\n";
    const Session s = {"save and presets", {
        {"new A @nlines 3 @name foo", {
            no_box("A"), no_box_arrays("A"), no_history("A", 10),
            {"A error: Unexpected error", State::given, a_empty}}},
        {"A add l 0 0 0 1000 1 b0 800 0.5 l 2 100 -0.5", {no_snapshot_A, add_rolled_back("A")}},
        {"new B", {no_box("B"), no_box_arrays("B"), no_history("B", 10)}},
        {"B add 10 0.5", {no_snapshot_B, add_rolled_back("B")}},
        // the patcher is saved without that box's points
        {"save", {points_unsaved("A", 13), points_unsaved("B", 4)}},
        {"preset store 1", {}},
        {"A clearall", {no_snapshot_A}},
        {"B set 0 20 0", {no_snapshot_B}},
        {"preset recall 1", {
            no_snapshot_A, no_snapshot_B,
            {"A error: add: critical memory error.\n*", State::given, without_first},
            {"A error: add: critical memory error.\n*", State::given, without_second},
            {"A error: add: critical memory error.\n*", State::given, without_third},
            // B's one add is taken back whole: only A's adds tell of a change
            {"B error: add: critical memory error.\nA notify: modified", State::given,
             without_b}}},
        {"B undo", {}},
    }};
    replay_all(s);
    report("save and presets");
}

TEST_F(Faults, Load)
{
    const Session s = {"load", {
        {"new A @nlines 2 @name foo", {
            no_box("A"), no_box_arrays("A"), no_history("A", 10),
            {"A error: Unexpected error", State::given,
             "A name=\n  0 [0]: -\n  1 [0]: -\n"}}},
        {"A add l 1 0 0 1000 1 b1 200 0.5", {no_snapshot_A, add_rolled_back("A")}},
        {"A fix 0 1", {}},
        {"save", {points_unsaved("A", 9)}},
        {"free A", {}},
        {"load", {
            no_box("A"), no_box_arrays("A"), no_history("A", 10),
            {"A error: Unexpected error\n*", State::given,
             "A name=\n  0 [0]: -\n  1 [2]: 0 0 | 1000 1 b1 200 0.5\n"},
            // the restore goes through add: its snapshot, or one of its points
            {"A error: Not enough memory to create a command!\n*", State::after,
             nullptr},
            {"A error: add: critical memory error.", State::given,
             "A name=foo\n  0 [0]: -\n  1 [0]: -\n"}}},
        {"A undo", {}},
    }};
    replay_all(s);
    report("load");
}

TEST_F(Faults, MouseInSymmetryMode)
{
    // The default box: plot (6, 6, 188, 88), setdomain 0 1000, setrange -1 1, centre (500, 0).
    // Pixel (53, 28) is the value (250, 0.5), its mirror (750, 0.5); pixel (76.5, 72) is
    // (375, -0.5), its mirror (625, -0.5).
    const Session s = {"mouse in symmetry mode", {
        {"new A @editmode 1", {no_box("A"), no_box_arrays("A"), no_history("A", 10)}},
        {"mouse A enter 100 50", {}},
        {"mouse A down 53 28", {
            no_snapshot_A,
            hover_unindexed,
            // the partner cannot be had: the point is added alone
            {"*", State::given, "A name=\n  0 [1]: 250 0.5\n"},
            // the point cannot be had: the partner added first stays, nothing is sent
            {"A error: Something went really wrong adding a new point!!", State::given,
             "A name=\n  0 [1]: 750 0.5\n"}}},
        {"mouse A up 53 28", {}},
        {"mouse A down 120 50", {hover_unindexed}},   // beside the curve: ends the selection
        {"mouse A up 120 50", {}},
        {"mouse A down 76.5 72 4", {
            no_snapshot_A,
            {"*", State::given, "A name=\n  0 [3]: 250 0.5 | 375 -0.5 | 750 0.5\n"},
            {"A error: Something went really wrong adding a new point!!", State::given,
             "A name=\n  0 [3]: 250 0.5 | 625 -0.5 | 750 0.5\n"}}},
        {"mouse A drag 60 72 4", {}},      // control-press then left: pulls out b0
        {"mouse A up 60 72", {}},
        {"mouse A move 147 28", {hover_unindexed}},
        {"mouse A down 147 28", {no_snapshot_A}},       // selects (750, 0.5)
        {"mouse A up 147 28", {}},
        {"mouse A down 147 28 8", {no_snapshot_A}},     // alt: deletes it and its partner
        {"A undo", {}},
    }};
    replay_all(s);
    report("mouse in symmetry mode");
}

TEST_F(Faults, WithNoerror)
{
    // noerror silences the reports of lack of memory, but not "Not enough memory" of a box
    // that cannot be made.
    const Session s = {"with noerror", {
        {"new A @noerror 1", {no_box("A"), no_history("A", 10)}},
        {"A add 0 0 1000 1", {silent, {"", State::before, nullptr}}},
        {"A undo", {}},
        {"A redo", {}},
        {"A listdump", {{"", State::before, nullptr}}},
        // the points lost from the file are no mere notice of memory
        {"save", {points_unsaved("A", 6)}},
        {"mouse A enter 100 50", {}},
        {"mouse A down 100 72", {silent, {"", State::before, nullptr}}},
    }};
    replay_all(s);
    report("with noerror");
}

// The registry is the entry point's only allocation. Without it boxes never share: a name
// finds nothing, registering succeeds without registering, and every box owns its function.
// The entry point runs once per process, so this runs in a process of its own.
TEST(FaultsAtLoad, WithoutRegistryBoxesDoNotShare)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Recorder rec;
            runtime::set_watcher(&rec);
            long before = runtime::allocations_asked();
            runtime::fail_alloc(1, 1);
            runtime::init(ext_main);
            runtime::fail_off();
            std::vector<std::string> want = {
                "error: qurvel: something went wrong and can't use 'refer'"};
            std::vector<std::string> got = rec.take();
            bool ok = runtime::allocations_asked() - before == 1 && !got.empty()
                      && got[0] == want[0];
            std::vector<std::vector<t_atom>> m;
            std::string why;
            runtime::parse_messages("@name foo", m, why);
            t_object *a = runtime::box_new("A", "qurvel", (long)m[0].size(), m[0].data());
            t_object *b = runtime::box_new("B", "qurvel", (long)m[0].size(), m[0].data());
            // Which function a box holds, as it tells its host; 0 when it cannot say.
            auto function = [](t_object *box) {
                BoxDescription d;
                std::string unsaid;
                return box_describe(box, d, unsaid) ? d.function : 0;
            };
            ok = ok && a && b && function(a) && function(a) != function(b);
            ok = ok && attr_text(b, "name") == "foo";
            t_atom sym;
            atom_setsym(&sym, gensym("bar"));
            runtime::send(b, gensym("refer"), 1, &sym);
            runtime::send(a, gensym("refer"), 1, &sym);
            ok = ok && function(a) && function(a) != function(b)
                 && attr_text(a, "name") == "bar";
            runtime::send(a, gensym("duplicate"), 1, &sym);   // the same name: refused
            runtime::after_step();
            runtime::reset();
            ok = ok && runtime::allocations_outstanding() == 0;
            for (const std::string &l : rec.take())
                if (l != "A error: duplicate: cannot duplicate to the same name") {
                    fprintf(stderr, "unexpected: %s\n", l.c_str());
                    ok = false;
                }
            runtime::set_watcher(nullptr);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
