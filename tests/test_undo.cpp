// Rings, snapshots, undo and redo.
#include "host_fixture.h"
#include "record_access.h"

#include "data.h"
#include "registry.h"
#include "undo.h"

#include <algorithm>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Rings
// ---------------------------------------------------------------------------------------------

namespace {

// Entries are letters' addresses; the release writes down which it was given.
std::string released;
// Each letter is a distinct static object, so an entry is told apart by its address and by the
// character found there, and nothing has to be allocated or freed for it.
char P = 'P', Q = 'Q', R = 'R', S = 'S', T = 'T';
// Only appends the letter, so `released` holds the release order from left to right: "PQ" means P
// went first. It is one global string, so a test that compares it has to clear it beforehand.
void note_release(void *entry) { released += *(char *)entry; }

// ring_new installs command_release, which is meant for commands and not for these letters, so the
// callback is swapped before the first push can drop an entry.
t_ring *recording_ring(long capacity)
{
    t_ring *r = ring_new(capacity);
    if (r)
        r->release = note_release;
    return r;
}

// Relies on ring_pop giving null once the ring is empty, and leaves the ring empty. The result
// reads newest first: after P, Q, R, S in a ring of three it is "SRQ". Popped entries go to the
// caller and not through `release`.
std::string pop_all(t_ring *r)
{
    std::string s;
    while (void *e = ring_pop(r))
        s += *(char *)e;
    return s;
}

}  // namespace

using RingTest = HostTest;

TEST_F(RingTest, NewRing)
{
    t_ring *r = ring_new(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->capacity, 3);
    // -1 means that nothing has been pushed yet: a push moves top forward before it stores, so the
    // first entry lands in slot 0.
    EXPECT_EQ(r->top, -1);
    EXPECT_EQ(r->release, command_release);
    ring_free(r);
    // A capacity of zero or less is refused with null by rings and histories alike, and the calls
    // below take a null pointer without effect.
    EXPECT_EQ(ring_new(0), nullptr);
    EXPECT_EQ(ring_new(-4), nullptr);
    EXPECT_EQ(history_new(0), nullptr);
    EXPECT_EQ(history_new(-1), nullptr);
    EXPECT_EQ(history_capacity(nullptr), 0);
    ring_free(nullptr);
    history_free(nullptr);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

// Each script runs on a fresh ring. Take "PQ-RS" with capacity 2: P and Q fill slots 0 and 1, the
// pop hands back Q, R takes slot 1 again, and S wraps to slot 0, where P is the oldest entry and
// is released. That leaves two entries, which pop as "SR".
TEST_F(RingTest, PushPopTable)
{
    struct Row {
        const char *name;
        long capacity;
        const char *script;         // letters push, '-' pops, 'c' clears
        const char *popped;         // what the pops returned, in order ('.' for none)
        const char *released;       // what the ring released, in order
        int count;                  // live entries at the end
        const char *rest;           // what popping everything then gives
    } rows[] = {
        {"capacity 1 drops the previous entry", 1, "PQR", "", "PQ", 1, "R"},
        {"capacity 3 full drops its oldest", 3, "PQRS", "", "P", 3, "SRQ"},
        {"pop of an empty ring", 2, "-", ".", "", 0, ""},
        {"newest first", 3, "PQ--", "QP", "", 0, ""},
        {"push after pops continues after top", 3, "PQR--S", "RQ", "", 2, "SP"},
        {"wraps around more than once", 2, "PQRST", "", "PQR", 2, "TS"},
        {"clear releases newest first", 3, "PQc", "", "QP", 0, ""},
        {"clear of an empty ring releases nothing", 3, "c", "", "", 0, ""},
        {"full ring popped and refilled", 2, "PQ-RS", "Q", "P", 2, "SR"},
    };
    for (const Row &r : rows) {
        // The log is shared by the rows, so what an earlier row released would otherwise count
        // towards this one.
        released.clear();
        t_ring *ring = recording_ring(r.capacity);
        ASSERT_NE(ring, nullptr) << r.name;
        std::string popped;
        for (const char *c = r.script; *c; c++) {
            if (*c == '-') {
                void *e = ring_pop(ring);
                // A dot stands for a null result, so a pop of an empty ring leaves a trace in the
                // string instead of looking like no pop at all.
                popped += e ? *(char *)e : '.';
            } else if (*c == 'c') {
                ring_clear(ring);
            } else {
                // Any letter other than P, Q, R or S is pushed as T, so a new row can use only
                // these five.
                char *e = *c == 'P' ? &P : *c == 'Q' ? &Q : *c == 'R' ? &R : *c == 'S' ? &S : &T;
                ring_push(ring, e);
            }
        }
        EXPECT_EQ(popped, r.popped) << r.name;
        EXPECT_EQ(released, r.released) << r.name;
        EXPECT_EQ(ring->count, r.count) << r.name;
        // This has to follow the checks of `released` and `count`, because it empties the ring.
        EXPECT_EQ(pop_all(ring), r.rest) << r.name;
        ring_free(ring);
    }
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(RingTest, FirstPushGoesToSlotZero)
{
    t_ring *r = recording_ring(3);
    ring_push(r, &P);
    EXPECT_EQ(r->top, 0);
    EXPECT_EQ(r->items[0], &P);
    // Popping slot 0 moves top back around the end to capacity - 1, which is 2 here, and not to
    // -1. The next push steps forward from 2 to slot 0, so both values of top lead to the same
    // slot.
    ring_pop(r);
    EXPECT_EQ(r->top, 2);       // wrapped back from -1
    ring_push(r, &Q);
    EXPECT_EQ(r->top, 0);
    ring_free(r);
}

TEST_F(RingTest, RingWithoutReleaseClearsWithoutCalls)
{
    released.clear();
    t_ring *r = ring_new(2);
    r->release = nullptr;
    ring_push(r, &P);
    ring_push(r, &Q);
    ring_push(r, &R);       // full, no release: P is simply overwritten
    // Clearing also puts top back to -1, although the three pushes had already wrapped around the
    // two slots.
    ring_clear(r);
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->top, -1);
    EXPECT_EQ(released, "");
    ring_free(r);
}

// Fails the allocations of history_new one after another. Whichever one fails, the result is null
// and the parts already built are given back, which the return to the baseline count shows.
TEST_F(RingTest, HistoryOutOfMemoryAtEachStep)
{
    for (long n = 1; n <= 5; n++) {
        runtime::fail_alloc(n, 1);
        EXPECT_EQ(history_new(4), nullptr) << "step " << n;
        // Failing is switched off before anything else runs, so that it can hit only history_new.
        runtime::fail_off();
        EXPECT_EQ(runtime::allocations_outstanding(), baseline) << "step " << n;
    }
    t_history *h = history_new(4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(history_capacity(h), 4);
    EXPECT_EQ(h->redo_ring->capacity, 4);
    history_free(h);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

// ---------------------------------------------------------------------------------------------
// Undo and redo through the box's messages
// ---------------------------------------------------------------------------------------------

namespace {

// `undos` and `redos` go through the history of the function without a check, so they can be used
// only on a box that has one; a box made with "@undos 0" has a null history. `pts` gives "-" for a
// line without points.
struct UndoTest : HostTest {
    std::string pts(const char *id, long line = 0) { return described_line(runtime::box_find(id), line); }
    int undos(const char *id) { return fb(id)->data->history->undo_ring->count; }
    int redos(const char *id) { return fb(id)->data->history->redo_ring->count; }
};

}  // namespace

// A snapshot holds the state before its edit, so the three adds save the empty function, then "0
// 0", then "0 0 | 500 0.5". With room for two the empty one is dropped, and undo can go back no
// further than "0 0".
TEST_F(UndoTest, BoundedByUndos)
{
    ASSERT_NE(box("A", "@undos 2"), nullptr);
    send("A", "add 0 0");
    send("A", "add 500 0.5");
    send("A", "add 1000 1");
    // Throws away what the adds reported, so that the first step below sees only its own output.
    rec.take();
    EXPECT_EQ(undos("A"), 2);

    struct Step {
        const char *message;
        const char *points;
        bool notified;
    } steps[] = {
        {"undo", "0 0 | 500 0.5", true},
        {"undo", "0 0", true},
        {"undo", "0 0", false},          // the oldest state was dropped
        {"redo", "0 0 | 500 0.5", true},
        {"redo", "0 0 | 500 0.5 | 1000 1", true},
        {"redo", "0 0 | 500 0.5 | 1000 1", false},
    };
    for (const Step &s : steps) {
        send("A", s.message);
        EXPECT_EQ(pts("A"), s.points) << s.message << " to " << s.points;
        std::vector<std::string> want;
        if (s.notified)
            want.push_back("A notify: modified");
        EXPECT_EQ(rec.take(), want) << s.message << " to " << s.points;
    }
}

// The history holds at most HISTORY_BUDGET_TIMES the size of the function (or the floor):
// with large functions the oldest steps go before the count of undos is reached, and the
// newest ones undo as ever. Small functions keep every step.
TEST_F(UndoTest, BoundedInBytes)
{
    struct Case {
        long points;
        int edits;
    } cases[] = { { 100, 30 }, { 100000, 30 } };
    for (const Case &c : cases) {
        // The limit of 100 undos is well above the 31 edits made here, so only the limit in bytes
        // can drop a step.
        ASSERT_NE(box("A", "@undos 100"), nullptr);
        std::vector<t_atom> av;
        for (long i = 0; i < c.points; i++) {
            t_atom a;
            atom_setfloat(&a, (double)i);
            av.push_back(a);
            atom_setfloat(&a, 0.0);
            av.push_back(a);
        }
        // The points go in as one message, which makes one undo step; the `set` messages after it
        // add one each.
        runtime::send(runtime::box_find("A"), gensym("add"), (long)av.size(), av.data());
        for (int e = 0; e < c.edits; e++)
            send("A", "set 0 0 " + std::to_string(e / 100.0));
        const int64_t step = funcdata_bytes(fb("A")->data);
        const int64_t budget = history_budget(step);
        // The bytes of the finished function stand for the size of one snapshot, so budget / step
        // is how many fit. The checks below allow one fewer than that.
        const int expected = std::min<int64_t>(1 + c.edits, budget / step);
        SCOPED_TRACE(std::to_string(c.points) + " points");
        EXPECT_GE(undos("A"), expected - 1);
        EXPECT_LE(undos("A"), expected);
        if (c.points == 100)
            EXPECT_EQ(undos("A"), 1 + c.edits);
        else
            EXPECT_LT(undos("A"), 1 + c.edits);
        send("A", "undo");
        // The last `set` wrote 0.29 for e = 29, so one undo brings back the 0.28 written before
        // it, even where older steps were dropped.
        EXPECT_EQ(fb("A")->data->heads[0]->y, (c.edits - 2) / 100.0);
        EXPECT_EQ(fb("A")->data->counts[0], c.points);
        runtime::box_free(runtime::box_find("A"));
    }
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

// The undo leaves "0 0" with one state to redo. The new add empties the redo ring, so the later
// redo changes nothing and reports nothing; the undone state had no point at 500 and would have
// lost the new one.
TEST_F(UndoTest, NewEditClearsRedo)
{
    ASSERT_NE(box("A"), nullptr);
    send("A", "add 0 0, add 1000 1");
    send("A", "undo");
    send("A", "add 500 0.5");
    EXPECT_EQ(redos("A"), 0);
    rec.take();
    send("A", "redo");
    EXPECT_EQ(pts("A"), "0 0 | 500 0.5");
    EXPECT_TRUE(rec.take().empty());
}

TEST_F(UndoTest, RestoresFixMarksControlPointsAndSetDomain)
{
    ASSERT_NE(box("A"), nullptr);
    send("A", "add 0 0 500 0.5 b0 400 0.2 b1 600 -0.2 1000 1");
    send("A", "fix 1 1");
    const std::string fixed = pts("A");
    ASSERT_EQ(fixed, "0 0 | 500 0.5 b0 400 0.2 b1 600 -0.2 fix | 1000 1");
    t_funcbox *x = fb("A");
    x->setdomain[1] = 2000;     // as a setdomain message would have left it
    x->center_x = 1000;
    send("A", "clear");
    // Changed after `clear` took its snapshot, so undo has to bring back 2000 and 1000 from that
    // snapshot and keep 3000 and 1500 for the redo.
    x->setdomain[1] = 3000;
    x->center_x = 1500;
    send("A", "undo");
    EXPECT_EQ(pts("A"), fixed);
    EXPECT_EQ(x->setdomain[1], 2000);
    EXPECT_EQ(x->center_x, 1000);
    send("A", "redo");
    EXPECT_EQ(pts("A"), "-");
    EXPECT_EQ(x->setdomain[1], 3000);
    EXPECT_EQ(x->center_x, 1500);
}

// Two ways to have nothing to undo: A has a history with empty rings, B has no history at all.
// Both messages pass silently in either case, and B can still be edited.
TEST_F(UndoTest, NothingToUndoPostsNothing)
{
    ASSERT_NE(box("A"), nullptr);
    ASSERT_NE(box("B", "@undos 0"), nullptr);
    EXPECT_EQ(fb("B")->data->history, nullptr);
    send("B", "add 0 0");
    rec.take();
    for (const char *m : {"undo", "redo"}) {
        send("A", m);
        send("B", m);
    }
    EXPECT_EQ(pts("B"), "0 0");
    EXPECT_TRUE(rec.take().empty());
}

// Undo replaces the lines, so a pointer kept to one of the old points would dangle. Both boxes
// share one function through the name "n", and B sends the undo, so A's pointers must be cleared
// as well as the sender's. The function data itself stays in place: `d` is still read afterwards.
TEST_F(UndoTest, ApplyClearsEveryPointerIntoTheOldLines)
{
    ASSERT_NE(box("A", "@name n"), nullptr);
    ASSERT_NE(box("B", "@name n"), nullptr);
    send("A", "add 0 0 500 0.5 1000 1");
    send("A", "float 700");
    t_funcdata *d = fb("A")->data;
    t_point *mid = d->heads[0]->next;
    d->grab_point = mid;
    d->grab_mirror = mid;
    d->mirror_point = mid;
    fb("A")->hover_point = mid;
    fb("A")->selected_point = mid;
    fb("A")->dragged = 1;
    fb("B")->hover_point = mid;
    fb("B")->selected_point = d->heads[0];
    send("B", "undo");
    EXPECT_EQ(pts("A"), "-");
    EXPECT_EQ(d->grab_point, nullptr);
    EXPECT_EQ(d->grab_mirror, nullptr);
    EXPECT_EQ(d->mirror_point, nullptr);
    for (const char *id : {"A", "B"}) {
        EXPECT_EQ(fb(id)->hover_point, nullptr) << id;
        EXPECT_EQ(fb(id)->selected_point, nullptr) << id;
    }
    EXPECT_EQ(fb("A")->dragged, 0);
}

// The snapshot names A, which took it; once A has left the function (or is gone) it is
// installed through the box that sends undo, and A's new function is left alone.
TEST_F(UndoTest, SnapshotOfABoxThatLeftIsInstalledThroughTheSender)
{
    for (const char *how : {"refer", "free"}) {
        ASSERT_NE(box("A", "@name n"), nullptr) << how;
        ASSERT_NE(box("B", "@name n"), nullptr) << how;
        send("A", "add 0 0");
        send("A", "add 1000 1");
        if (std::string(how) == "refer") {
            send("A", "refer m");
            // Gives A's new function content of its own, so that an undo reaching it by mistake
            // would show in "5 5".
            send("A", "add 5 5");
        } else {
            runtime::box_free(runtime::box_find("A"));
        }
        rec.take();
        send("B", "undo");
        EXPECT_EQ(pts("B"), "0 0") << how;
        EXPECT_EQ(rec.take(), std::vector<std::string>{"B notify: modified"}) << how;
        // A is still there only in the "refer" round. It is freed here so that both rounds end
        // with no box left and the allocation count can return to the baseline.
        if (runtime::box_find("A")) {
            EXPECT_EQ(pts("A"), "5 5") << how;
            runtime::box_free(runtime::box_find("A"));
        }
        runtime::box_free(runtime::box_find("B"));
        EXPECT_EQ(runtime::allocations_outstanding(), baseline) << how;
    }
}

TEST_F(UndoTest, SharedHistoryUndoesForBoth)
{
    ASSERT_NE(box("A", "@name n"), nullptr);
    ASSERT_NE(box("B", "@name n"), nullptr);
    send("A", "add 0 0 1000 1");
    EXPECT_EQ(pts("B"), "0 0 | 1000 1");
    // Turned on just before the undo, so that the redraws recorded come from the undo and not from
    // the add.
    rec.trace_redraw = true;
    send("B", "undo");
    EXPECT_EQ(pts("A"), "-");
    std::vector<std::string> seen = rec.take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "A redraw"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "B redraw"), seen.end());
    send("A", "redo");
    EXPECT_EQ(pts("B"), "0 0 | 1000 1");
}

// Each allocation of the snapshot fails in turn: the edit goes on without an undo step and
// the rings keep what they had. undo and redo allocate nothing.
TEST_F(UndoTest, OutOfMemoryInCommandNew)
{
    for (int noerror = 0; noerror <= 1; noerror++) {
        ASSERT_NE(box("A", noerror ? "@nlines 2 @noerror 1" : "@nlines 2"), nullptr);
        send("A", "add 0 0 500 0.5, add l 1 3 3");
        send("A", "add 1000 1");
        // Leaves two steps to undo and one to redo, so a failed record_edit that disturbed either
        // ring would show in the counts.
        send("A", "undo");
        rec.take();
        t_funcbox *x = fb("A");
        long asked = runtime::allocations_asked();
        t_command *c = command_new(x);
        long steps = runtime::allocations_asked() - asked;
        command_release(c);
        ASSERT_EQ(steps, 1 + 2 + 3 + 1);   // snapshot, arrays, three points, command
        const std::string mem = noerror ? "" : "A error: Not enough memory to create a command!";

        // undo and redo swap the present state with a snapshot: they ask for no memory, so
        // they cannot fail for the lack of it
        {
            const std::string state = pts("A") + " / " + pts("A", 1);
            long asked_before = runtime::allocations_asked();
            send("A", "undo");
            EXPECT_EQ(runtime::allocations_asked(), asked_before);
            EXPECT_NE(pts("A") + " / " + pts("A", 1), state);
            asked_before = runtime::allocations_asked();
            send("A", "redo");
            EXPECT_EQ(runtime::allocations_asked(), asked_before);
            EXPECT_EQ(pts("A") + " / " + pts("A", 1), state);
            rec.take();
        }
        for (long n = 1; n <= steps; n++) {
            long before = runtime::allocations_outstanding();
            int u = undos("A"), r = redos("A");
            std::vector<std::string> want;
            // record_edit: the step is lost, the rings are as they were.
            runtime::fail_alloc(n, 1);
            // Called directly, without an edit around it, so the failing allocation belongs to the
            // snapshot. A record that succeeds would empty the redo ring, hence the check that its
            // count stays the same.
            record_edit(x);
            runtime::fail_off();
            // One error message per failure, or none when the box was made with "@noerror 1"; the
            // rings are left alone in both cases.
            want.assign(noerror ? 0 : 1, mem);
            EXPECT_EQ(rec.take(), want) << "record, step " << n;
            EXPECT_EQ(undos("A"), u) << "record, step " << n;
            EXPECT_EQ(redos("A"), r) << "record, step " << n;
            EXPECT_EQ(runtime::allocations_outstanding(), before) << "record, step " << n;
        }
        runtime::box_free(runtime::box_find("A"));
        EXPECT_EQ(runtime::allocations_outstanding(), baseline);
    }
}
