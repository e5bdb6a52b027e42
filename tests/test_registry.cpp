// Sharing one function by name: the registry, refer, derefer and duplicate.
#include "host_fixture.h"
#include "record_access.h"

#include "list.h"
#include "registry.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Tests how boxes share one function through the registry of names, by sending them messages and
// then comparing names, points, data pointers and console text. Two table-driven tests rebuild the
// same scene for each row with setup, send one message to A, and tear the scene down with
// free_all, so that leftover allocations can be measured against the baseline. The registry_ok
// check is the common thread: it walks entries and live boxes in both directions. Order matters in
// these tests: console text is taken before the message under test, and probing edits come after
// the checks on points, because they change them.
struct RegistryTest : HostTest {
    std::string pts(const char *id) { return described_line(runtime::box_find(id), 0); }
    std::string name(const char *id) { return fb(id)->name->s_name; }

    // The registry's invariants, checked against every live box.
    ::testing::AssertionResult registry_ok()
    {
        // Returns a result rather than asserting, so that a caller can add its row or step to the
        // failure text.
        if (!g_registry)
            return ::testing::AssertionFailure() << "no registry";
        std::set<std::string> names;
        std::set<t_funcbox *> members;
        t_listitem *i = g_registry->head;
        // The walk is bounded by the list's count, so a count larger than the chain would run off
        // its end.
        for (int k = 0; k < g_registry->count; k++, i = i->next) {
            auto *e = (t_registry_entry *)i->data;
            if (!e->name[0])
                return ::testing::AssertionFailure() << "an entry with the empty name";
            if (!names.insert(e->name).second)
                return ::testing::AssertionFailure() << "two entries " << e->name;
            if (!e->boxes || e->boxes->count == 0)
                return ::testing::AssertionFailure() << "entry " << e->name << " without boxes";
            t_listitem *j = e->boxes->head;
            for (int m = 0; m < e->boxes->count; m++, j = j->next) {
                auto *x = (t_funcbox *)j->data;
                // One set serves all entries, so a box listed twice under one name is caught as
                // well as one listed under two names.
                if (!members.insert(x).second)
                    return ::testing::AssertionFailure() << "a box in two entries";
                // Sharing means the same data pointer, not equal points: each member must hold the
                // entry's own function.
                if (strcmp(x->name->s_name, e->name) != 0 || x->data != e->data)
                    return ::testing::AssertionFailure() << "member of " << e->name
                                                         << " named " << x->name->s_name;
            }
        }
        // The other direction: a live box with a name must have been met in the walk above. An
        // unnamed box may stand outside the registry, but it still needs data.
        for (t_object *o : runtime::boxes()) {
            t_funcbox *x = fb(o);
            if (!x->data)
                return ::testing::AssertionFailure() << runtime::box_id(o) << " without data";
            if (x->name->s_name[0] && !members.count(x))
                return ::testing::AssertionFailure() << runtime::box_id(o) << " named "
                                                     << x->name->s_name << " but no member";
        }
        return ::testing::AssertionSuccess();
    }

    // "unshared": A owns 1 1; "shared": A and B share N holding 1 1. Either way C holds S: 7 7.
    void setup(bool shared)
    {
        // A failing ASSERT here leaves only setup, not the test that called it.
        ASSERT_NE(box("A", shared ? "@name N" : ""), nullptr);
        if (shared) {
            ASSERT_NE(box("B", "@name N"), nullptr);
        }
        ASSERT_NE(box("C", "@name S"), nullptr);
        // One add through A is enough in the shared case, since B already holds the same function.
        send("A", "add 1 1");
        send("C", "add 7 7");
        // Drops what the setup itself reported, so that the next take holds only the tested
        // message's console text.
        rec.take();
    }
    void free_all()
    {
        // With its last box gone a name is released too, so the next row can use N, S and T
        // afresh.
        for (t_object *b : runtime::boxes())
            runtime::box_free(b);
    }
};

}  // namespace

TEST_F(RegistryTest, OperationsOnTheRegistry)
{
    ASSERT_NE(box("A", "@name foo"), nullptr);
    t_registry_entry *e = registry_lookup("foo");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->data, fb("A")->data);
    EXPECT_EQ(e->boxes->count, 1);
    // A lookup takes the whole name; a prefix of a registered one finds nothing.
    EXPECT_EQ(registry_lookup("fo"), nullptr);
    EXPECT_EQ(registry_lookup(""), nullptr);

    // A second registration of a name in use fails; a join adds a box once only.
    ASSERT_NE(box("B"), nullptr);
    EXPECT_EQ(registry_register("foo", fb("B")), 0);
    EXPECT_EQ(registry_register("", fb("B")), 0);
    // Joining again returns the shared data just as a first join would; only the unchanged count
    // shows that no second member was added.
    EXPECT_EQ(registry_join("foo", fb("A")), fb("A")->data);
    EXPECT_EQ(e->boxes->count, 1);
    EXPECT_EQ(registry_join("bar", fb("B")), nullptr);
    // Starts as null so that the check below shows that neither failed leave handed out a
    // function: B is no member of foo, and bar has no entry.
    t_funcdata *orphan = nullptr;
    EXPECT_EQ(registry_leave("foo", fb("B"), &orphan), 0);
    EXPECT_EQ(registry_leave("bar", fb("B"), &orphan), 0);
    EXPECT_EQ(orphan, nullptr);
    EXPECT_TRUE(registry_ok());
}

// The table of what refer, derefer and duplicate do in each state of the box, followed by an
// edit in A that shows whom A shares with afterwards.
TEST_F(RegistryTest, MessagesInEachState)
{
    // For example "shared refer held": A leaves N for S, so it shows C's 7 7 and shares with C,
    // while B keeps 1 1. An unnamed A may refer to the empty name without a report, but a named
    // one is told "no name".
    struct Row {
        const char *name;
        bool shared;
        const char *message;
        const char *a_name;
        const char *a_points;
        const char *shares;             // the box whose function A uses afterwards, or ""
        std::vector<std::string> console;
    } rows[] = {
        {"unshared refer held", false, "refer S", "S", "7 7", "C", {}},
        {"unshared refer new", false, "refer T", "T", "-", "", {}},
        {"unshared derefer", false, "derefer", "", "-", "", {}},
        {"unshared duplicate new", false, "duplicate T", "T", "1 1", "", {}},
        {"unshared duplicate", false, "duplicate", "", "1 1", "", {}},
        {"unshared refer nothing", false, "refer \"\"", "", "1 1", "", {}},
        {"unshared duplicate held", false, "duplicate S", "", "1 1", "",
         {"A error: duplicate: S already exists."}},
        {"shared refer held", true, "refer S", "S", "7 7", "C", {}},
        {"shared refer new", true, "refer T", "T", "-", "", {}},
        {"shared refer own name", true, "refer N", "N", "1 1", "B", {}},
        {"shared refer empty name", true, "refer \"\"", "N", "1 1", "B",
         {"A error: refer: no name"}},
        {"shared derefer", true, "derefer", "", "-", "", {}},
        {"shared duplicate new", true, "duplicate T", "T", "1 1", "", {}},
        {"shared duplicate", true, "duplicate", "", "1 1", "", {}},
        {"shared duplicate own name", true, "duplicate N", "N", "1 1", "B",
         {"A error: duplicate: cannot duplicate to the same name"}},
        {"shared duplicate held", true, "duplicate S", "N", "1 1", "B",
         {"A error: duplicate: S already exists."}},
    };
    for (const Row &r : rows) {
        setup(r.shared);
        send("A", r.message);
        EXPECT_EQ(rec.take(), r.console) << r.name;
        EXPECT_EQ(name("A"), r.a_name) << r.name;
        EXPECT_EQ(pts("A"), r.a_points) << r.name;
        EXPECT_TRUE(registry_ok()) << r.name;
        if (r.shared) {
            // Checked before the probing edit: whatever A did, N's points must survive for B.
            EXPECT_EQ(pts("B"), "1 1") << r.name;
        }
        EXPECT_EQ(pts("C"), "7 7") << r.name;

        // X 500 occurs in no setup, so finding "500 0" in another box's points proves that the
        // edit reached it.
        send("A", "add 500 0");
        for (const char *other : {"B", "C"}) {
            // The unshared rows make no B.
            if (!runtime::box_find(other))
                continue;
            // With an empty shares both comparisons are false, so A must be alone with its
            // function.
            bool same = std::string(r.shares) == other;
            EXPECT_EQ(fb(other)->data == fb("A")->data, same) << r.name << ", " << other;
            EXPECT_EQ(pts(other).find("500 0") != std::string::npos, same)
                << r.name << ", " << other;
        }
        free_all();
        // Compared only once the boxes are gone, so a function left behind by a changed name shows
        // up as a surplus.
        EXPECT_EQ(runtime::allocations_outstanding(), baseline) << r.name;
        rec.take();
    }
}

TEST_F(RegistryTest, ReferTakesTheSharedLineCount)
{
    ASSERT_NE(box("B", "@name S"), nullptr);
    ASSERT_NE(box("A", "@nlines 3 @line 2"), nullptr);
    send("A", "refer S");
    EXPECT_EQ(fb("A")->nlines, 1);
    EXPECT_EQ(fb("A")->line, 0);
    EXPECT_EQ(fb("A")->data, fb("B")->data);
}

TEST_F(RegistryTest, LastBoxOfANameReleasesIt)
{
    ASSERT_NE(box("A", "@name N"), nullptr);
    send("A", "add 1 1");
    send("A", "refer T");
    // A was the only box of N, so moving to T removes the entry along with its points. Going back
    // to N therefore finds a new, empty function and not the old 1 1.
    EXPECT_EQ(registry_lookup("N"), nullptr);
    send("A", "refer N");
    EXPECT_EQ(pts("A"), "-");
    EXPECT_EQ(registry_lookup("T"), nullptr);

    // Freeing the last box, then making one with that name, gives a new function.
    send("A", "add 2 2");
    runtime::box_free(runtime::box_find("A"));
    EXPECT_EQ(registry_lookup("N"), nullptr);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
    ASSERT_NE(box("A2", "@name N"), nullptr);
    EXPECT_EQ(pts("A2"), "-");
    EXPECT_TRUE(registry_ok());
}

TEST_F(RegistryTest, FreeingOneOfTwoLeavesTheOtherWorking)
{
    ASSERT_NE(box("A", "@name N"), nullptr);
    ASSERT_NE(box("B", "@name N"), nullptr);
    send("A", "add 1 1");
    runtime::box_free(runtime::box_find("A"));
    EXPECT_TRUE(registry_ok());
    EXPECT_EQ(pts("B"), "1 1");
    // The history belongs to the shared function and not to a box: the first undo removes 2 2, the
    // second removes the 1 1 that was added through A, which is already freed.
    send("B", "add 2 2, undo, undo");
    EXPECT_EQ(pts("B"), "-");
}

TEST_F(RegistryTest, DerefererDiscardsPointsAndHistory)
{
    ASSERT_NE(box("A"), nullptr);
    send("A", "add 1 1, add 2 2");
    send("A", "derefer");
    EXPECT_EQ(pts("A"), "-");
    // The new function comes with a history of its own, whose undo ring is empty, so the undo
    // below changes nothing and reports nothing.
    EXPECT_EQ(fb("A")->data->history->undo_ring->count, 0);
    rec.take();
    send("A", "undo");
    EXPECT_EQ(pts("A"), "-");
    EXPECT_TRUE(rec.take().empty());
}

TEST_F(RegistryTest, AnEditRedrawsEveryBoxOfTheName)
{
    ASSERT_NE(box("A", "@name N"), nullptr);
    ASSERT_NE(box("B", "@name N"), nullptr);
    ASSERT_NE(box("C"), nullptr);
    // Lets the work pending from making the boxes finish before redraws are traced, so that it is
    // not mistaken for an effect of the add.
    runtime::after_step();
    rec.trace_redraw = true;
    send("A", "add 3 3");
    std::vector<std::string> seen = rec.take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "A redraw"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "B redraw"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "C redraw"), seen.end());
    EXPECT_EQ(pts("B"), "3 3");

    // refer to the name the box already has changes and redraws nothing.
    send("A", "refer N");
    // Redraws are still being traced here, so an empty record rules out both a redraw and a
    // console report.
    EXPECT_TRUE(rec.take().empty());
}

TEST_F(RegistryTest, SharersForgetTheirHoverAndSelection)
{
    ASSERT_NE(box("A", "@name N"), nullptr);
    ASSERT_NE(box("B", "@name N"), nullptr);
    send("A", "add 1 1 2 2");
    t_point *first = fb("A")->data->heads[0];
    t_point *second = first->next;
    fb("A")->hover_point = first;
    fb("B")->hover_point = first;
    fb("B")->selected_point = second;
    // Given a point, the call clears only references to that point: B loses its hover on the first
    // point but keeps its selection of the second. Given null, as below, it clears the selection
    // whatever its point.
    sharers_forget(fb("A"), first);
    EXPECT_EQ(fb("A")->hover_point, first);     // only the other boxes
    EXPECT_EQ(fb("B")->hover_point, nullptr);
    EXPECT_EQ(fb("B")->selected_point, second);
    sharers_forget(fb("A"), nullptr);
    EXPECT_EQ(fb("B")->selected_point, nullptr);
    // The call leaves A's own hover alone, so the pointer set by hand above is taken back here.
    fb("A")->hover_point = nullptr;
}

// Every allocation of each message fails in turn. The result is the message's own outcome or
// one of its failures with the reports of the table, and nothing else; the other boxes keep
// working on their points, the registry stays sound and nothing is left over.
TEST_F(RegistryTest, OutOfMemoryAtEachStep)
{
    // UNCHANGED keeps the old function and name. DONE_NO_HISTORY carries the message out, but the
    // function has no undo history. UNNAMED leaves A without a name, on a function of its own.
    enum Outcome { UNCHANGED, DONE, DONE_NO_HISTORY, UNNAMED };
    struct Range {
        // The bound is inclusive and the ranges ascend: {1}, {3}, {8}, {13} stand for steps 1, 2
        // to 3, 4 to 8 and 9 to 13.
        long to;                        // this outcome for the failing steps up to here
        Outcome outcome;
        std::vector<std::string> console;
    };
    const std::string critical = "A error: new: ciritical error. cannot instantiate object.";
    const std::string command = "A error: Not enough memory to create a command!";
    const std::string no_history =
        "A error: undos: not enough memory for a history of 10 steps: this box's edits cannot "
        "be undone";
    // Without a function of its own A goes on sharing N's, which it says.
    const std::string still_shared =
        "A error: derefer: not enough memory for a function of its own: the box still shares N";
    struct Row {
        const char *name;
        bool shared;
        const char *message;
        const char *done_name;
        const char *done_points;
        // The last bound is also the message's total. A shared duplicate to T takes 4 for the
        // copy, 5 for the history and 5 for the registration, 14 in all; an unshared one copies
        // nothing and takes only the last 5.
        std::vector<Range> ranges;      // record 1, arrays 2 and 3, history 4 to 8, then more;
                                        // a registration ends with the slot of the name
    } rows[] = {
        {"unshared refer new", false, "refer T", "T", "-",
         {{1, UNCHANGED, {"A error: refer: not enough memory"}},
          {3, UNCHANGED, {critical, "A error: refer: not enough memory"}},
          {8, DONE_NO_HISTORY, {no_history}},
          {13, UNNAMED, {"A error: refer: unexpected error. @name cannot be set."}}}},
        {"shared refer new", true, "refer T", "T", "-",
         {{1, UNCHANGED, {"A error: refer: not enough memory"}},
          {3, UNCHANGED, {critical, "A error: refer: not enough memory"}},
          {8, DONE_NO_HISTORY, {no_history}},
          {13, UNNAMED, {"A error: refer: unexpected error. @name cannot be set."}}}},
        // The join cannot add A: as if no box held S, whose registration then fails.
        {"shared refer held", true, "refer S", "S", "7 7",
         {{1, UNNAMED, {"A error: refer: unexpected error. @name cannot be set."}}}},
        {"shared derefer", true, "derefer", "", "-",
         {{1, UNCHANGED, {still_shared}}, {3, UNCHANGED, {critical, still_shared}},
          {8, DONE_NO_HISTORY, {no_history}}}},
        // The copy: record, arrays, one point, then its history, then the registration.
        {"shared duplicate new", true, "duplicate T", "T", "1 1",
         {{4, UNCHANGED, {command, "A error: duplicate: not enough memory. can't perform derefer."}},
          {9, DONE_NO_HISTORY, {no_history}},
          {14, UNNAMED, {"A error: duplicate: unexpected error. name cannot be set."}}}},
        {"shared duplicate", true, "duplicate", "", "1 1",
         {{4, UNCHANGED, {command, "A error: duplicate: not enough memory. can't perform derefer."}},
          {9, DONE_NO_HISTORY, {no_history}}}},
        {"unshared duplicate new", false, "duplicate T", "T", "1 1",
         {{5, UNNAMED, {"A error: duplicate: unexpected error. name cannot be set."}}}},
    };
    for (const Row &r : rows) {
        setup(r.shared);
        // A first run without failures counts the allocations. If the total differs from the
        // table, the steps would no longer match their ranges, so the test stops here.
        long asked = runtime::allocations_asked();
        send("A", r.message);
        ASSERT_EQ(runtime::allocations_asked() - asked, r.ranges.back().to) << r.name;
        free_all();

        size_t range = 0;
        for (long n = 1; n <= r.ranges.back().to; n++) {
            // The steps only grow, so range never moves back, and the loop's limit, the last
            // bound, keeps it inside the list.
            while (r.ranges[range].to < n)
                range++;
            const Range &want = r.ranges[range];
            setup(r.shared);
            t_funcdata *before = fb("A")->data;
            std::string before_name = name("A");
            // Armed after setup, so that step 1 is the message's own first allocation, and
            // switched off before the checks and later edits allocate.
            runtime::fail_alloc(n, 1);
            send("A", r.message);
            runtime::fail_off();
            std::string at = std::string(r.name) + ", step " + std::to_string(n);
            EXPECT_EQ(rec.take(), want.console) << at;
            switch (want.outcome) {
            case UNCHANGED:
                // The pointer itself must be the old one; a new function with equal points would
                // not pass as unchanged.
                EXPECT_EQ(fb("A")->data, before) << at;
                EXPECT_EQ(name("A"), before_name) << at;
                EXPECT_EQ(pts("A"), "1 1") << at;
                break;
            case DONE:
            case DONE_NO_HISTORY:
                EXPECT_EQ(name("A"), r.done_name) << at;
                EXPECT_EQ(pts("A"), r.done_points) << at;
                if (want.outcome == DONE_NO_HISTORY) {
                    EXPECT_EQ(fb("A")->data->history, nullptr) << at;
                }
                break;
            case UNNAMED:
                EXPECT_EQ(name("A"), "") << at;
                // True only for messages that begin with "refer", so "derefer" does not match. A
                // refer has already given up the old points, while a duplicate keeps its copy of 1
                // 1.
                EXPECT_EQ(pts("A"), std::string(r.message).rfind("refer", 0) == 0 ? "-" : "1 1")
                    << at;
                if (r.shared) {
                    EXPECT_NE(fb("A")->data, fb("B")->data) << at;
                }
                break;
            }
            EXPECT_TRUE(registry_ok()) << at;
            if (r.shared) {
                send("B", "add 2 2");
                // If A still shares with B, the add shows in both; otherwise B must have exactly
                // its own two points. This runs after the checks on A because it may change A's
                // points.
                EXPECT_EQ(pts("B"), fb("A")->data == fb("B")->data ? pts("A") : "1 1 | 2 2") << at;
            }
            EXPECT_EQ(pts("C"), "7 7") << at;
            free_all();
            EXPECT_EQ(runtime::allocations_outstanding(), baseline) << at;
            rec.take();
        }
    }
}
