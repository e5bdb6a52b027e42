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
#include "host_fixture.h"

#include <cmath>
#include <cstdlib>
#include <set>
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

// Every box in creation order: "ID name=NAME\n" and per line "  i [count]: groups\n".
std::string state_text()
{
    std::string s;
    for (t_object *b : runtime::boxes()) {
        t_funcbox *x = (t_funcbox *)b;
        s += runtime::box_id(b) + " name=" + (x->name ? x->name->s_name : "(none)") + "\n";
        const t_funcdata *d = x->data;
        for (long i = 0; d && i < d->nlines; i++)
            s += "  " + std::to_string(i) + " [" + std::to_string(d->counts ? d->counts[i] : -1)
                 + "]: " + line_text(d, i) + "\n";
    }
    return s;
}

// "" when every box's function is whole, else what is wrong.
std::string broken_invariant()
{
    for (t_object *b : runtime::boxes()) {
        t_funcbox *x = (t_funcbox *)b;
        const std::string id = runtime::box_id(b);
        const t_funcdata *d = x->data;
        if (!d || !d->heads || !d->counts)
            return id + ": no function, or no per-line tables";
        std::set<const t_point *> live;
        for (long i = 0; i < d->nlines; i++) {
            long n = 0;
            const t_point *h = d->heads[i];
            if (h && h->prev)
                return id + ": the head of line " + std::to_string(i) + " has a prev";
            for (const t_point *p = h; p; p = p->next) {
                if (p->next && p->next->prev != p)
                    return id + ": broken links in line " + std::to_string(i);
                if (p->next && p->next->x < p->x)
                    return id + ": line " + std::to_string(i) + " out of X order";
                if (++n > 100000)
                    return id + ": line " + std::to_string(i) + " does not end";
                live.insert(p);
            }
            if (n != d->counts[i])
                return id + ": line " + std::to_string(i) + " has " + std::to_string(n)
                       + " points, counts says " + std::to_string(d->counts[i]);
        }
        const t_point *named[] = {x->hover_point, x->selected_point, d->eval_cache,
                                  d->mirror_point, d->grab_point, d->grab_mirror};
        const char *what[] = {"hover_point", "selected_point", "eval_cache", "mirror_point",
                              "grab_point", "grab_mirror"};
        for (int k = 0; k < 6; k++)
            if (named[k] && !live.count(named[k]))
                return id + ": " + what[k] + " names a point that is not in the function";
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

// ---------------------------------------------------------------------------------------------
// Playing a session
// ---------------------------------------------------------------------------------------------

struct Played {
    std::vector<long> asked;                  // allocations each step asked for
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> states;          // after each step; states[0] before the first
    std::string broken;                       // first broken invariant after the failing step
    long leaked = 0;                          // allocations outstanding once boxes are freed
};

class Faults : public HostTest {
protected:
    std::string patcher_path;
    long sessions_played = 0;
    long failures_single = 0;
    long failures_persistent = 0;

    void SetUp() override
    {
        HostTest::SetUp();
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
            if ((long)k == fail_step)
                runtime::fail_alloc(nth, persistent ? 1L << 40 : 1);
            step(s.steps[k].text);
            runtime::fail_off();
            p.asked.push_back(runtime::allocations_asked() - before);
            p.lines.push_back(rec.take());
            // The console lines of a box being made (not yet known to the host by its id)
            // come without an id: they are marked so.
            for (std::string &l : p.lines.back())
                if (!l.empty() && l[0] == ' ')
                    l = "(new box)" + l;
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
            if (n == 0) {
                EXPECT_TRUE(st.outcomes.empty()) << where << ": outcomes for a step that "
                                                 << "allocates nothing";
                continue;
            }
            EXPECT_FALSE(st.outcomes.empty()) << where << ": allocates " << n
                                              << " times but the table gives no outcome";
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
                for (size_t o = 0; o < st.outcomes.size() && which < 0; o++) {
                    const Outcome &oc = st.outcomes[o];
                    const std::string &want_state = oc.state == State::before ? clean.states[k]
                                                    : oc.state == State::after
                                                        ? clean.states[k + 1]
                                                        : std::string(oc.given);
                    if (got_lines == expected_lines(oc, clean.lines[k]) && got_state == want_state)
                        which = (int)o;
                }
                if (which >= 0)
                    met[which]++;
                else
                    ADD_FAILURE() << at << ": no outcome of the table\n--- lines:\n" << got_lines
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
        std::printf("[ faults ] %s: %ld sessions played, %ld single allocation failures, "
                    "%ld persistent failures\n",
                    what, sessions_played, failures_single, failures_persistent);
    }
};

// Outcomes that recur: an edit whose undo snapshot cannot be made goes on without it.
const Outcome no_snapshot_A = {"A error: Not enough memory to create a command!\n*",
                               State::after, nullptr};
const Outcome no_snapshot_B = {"B error: Not enough memory to create a command!\n*",
                               State::after, nullptr};
// A function made without its history works the same, silently (only undo is missing).
const Outcome silent = {"*", State::after, nullptr};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sessions
// ---------------------------------------------------------------------------------------------

TEST_F(Faults, MessageEdits)
{
    const Session s = {"message edits", {
        {"new A @nlines 2 @undos 3", {
            // the function's record: no box
            {"(new box) error: Not enough memory\nhost: qurvel: could not make the box A",
             State::before, nullptr},
            // one of its arrays
            {"(new box) error: new: ciritical error. cannot instantiate object.\n"
             "(new box) error: Not enough memory\nhost: qurvel: could not make the box A",
             State::before, nullptr},
            silent}},
        {"A add 0 0 b1 300 0.8 1000 1 b0 700 0.2", {
            no_snapshot_A,
            // a point: rolled back through undo, which notifies as an undo does
            {"A error: add: critical memory error.\nA notify: modified", State::before,
             nullptr}}},
        {"A add l 1 0 0.5 500 -0.5", {
            no_snapshot_A,
            {"A error: add: critical memory error.\nA notify: modified", State::before,
             nullptr}}},
        {"A set 1 800 0.5", {no_snapshot_A}},
        {"A setdomain 0 500", {no_snapshot_A}},
        {"A undo", {
            {"A error: Not enough memory to create a command!\n"
             "A error: undo: Unexpected error. Cannot undo.", State::before, nullptr}}},
        {"A redo", {
            {"A error: Not enough memory to create a command!\n"
             "A error: redo: Unexpected error. Cannot redo.", State::before, nullptr}}},
        {"A 0 100 0.25", {no_snapshot_A}},               // list of three: set
        {"A clear 0", {no_snapshot_A}},
        {"A line 1, clear", {no_snapshot_A}},
        {"A clearall", {no_snapshot_A}},
        {"A undo", {
            {"A error: Not enough memory to create a command!\n"
             "A error: undo: Unexpected error. Cannot undo.", State::before, nullptr}}},
        {"A setrange -2 2", {no_snapshot_A}},
    }};
    replay_all(s);
    report("message edits");
}
