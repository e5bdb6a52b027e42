// Points and lines, the function data record and the control point bounds.
#include "host_fixture.h"
#include "record_access.h"

#include "data.h"
#include "undo.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A line as the function data keeps it: first point and count, maintained as the callers of the
// point operations must. Each point's y carries a tag saying which insertion made it.
struct Line {
    // point_insert takes the head by value, so it cannot move this pointer; insert does that when
    // the new point turns out to be the first.
    t_point *head = nullptr;
    // Kept by hand: insert raises it, and a test that calls point_remove directly must lower it
    // itself before chain_ok can pass.
    int count = 0;

    // The tag is stored as the point's y. When point_insert returns null, head and count stay as
    // they were, and the caller gets the null.
    t_point *insert(double x, double tag, t_point *start = nullptr)
    {
        t_point *p = point_insert(head, x, tag, start);
        if (p) {
            // A point without a prev is the leftmost one, either in an empty line or in front of
            // the old first point. Without this step head would point past it and the walks below
            // would miss it.
            if (!p->prev)
                head = p;
            count++;
        }
        return p;
    }
    // Counts from 0 in line order, not in order of insertion: after building {3, 1, 2}, nth(0) is
    // the point with X 1. An index past the end gives null.
    t_point *nth(int i) const
    {
        t_point *p = head;
        while (p && i-- > 0)
            p = p->next;
        return p;
    }
    // Reading y rather than X shows which of several points with equal X stands where.
    std::vector<double> tags() const
    {
        std::vector<double> out;
        for (t_point *p = head; p; p = p->next)
            out.push_back(p->y);
        return out;
    }
    // Copies of a Line share the same points and there is no destructor, so one copy must be
    // freed, once. Clearing the fields makes a second call on the same Line start from an empty
    // line.
    void free()
    {
        line_free(head);
        head = nullptr;
        count = 0;
    }
};

// Tags follow the order of xs, not the order in the line: {3, 1, 2} reads back as "1 2 0". The
// caller frees the result.
Line build(const std::vector<double> &xs)
{
    Line l;
    for (size_t i = 0; i < xs.size(); i++)
        l.insert(xs[i], (double)i);
    return l;
}

// The links agree both ways, the first point has no prev, and the length is the count.
::testing::AssertionResult chain_ok(const Line &l)
{
    // The walk below only compares neighbours, so a stray prev on the first point has to be looked
    // for separately.
    if (l.head && l.head->prev)
        return ::testing::AssertionFailure() << "head has a prev";
    int n = 0;
    for (t_point *p = l.head; p; p = p->next) {
        n++;
        if (p->next && p->next->prev != p)
            return ::testing::AssertionFailure() << "broken link after point " << n;
    }
    // Catches a point that was dropped or linked in without being counted, even where the links
    // that remain agree.
    if (n != l.count)
        return ::testing::AssertionFailure() << n << " points, count " << l.count;
    return ::testing::AssertionSuccess();
}

// Turns tags into one string so that a failed comparison shows both orders at once. The cast to
// int drops fractions, so it suits whole tags only.
std::string text(const std::vector<double> &v)
{
    std::string s;
    for (double d : v)
        s += (s.empty() ? "" : " ") + std::to_string((int)d);
    return s;
}

// Well above the tags build hands out in these tables, which run from 0 to 3 at most, so the new
// point cannot be mistaken for an old one.
const double NEW = 99;   // tag of the point inserted by a row

}  // namespace

using DataTest = HostTest;

// ---------------------------------------------------------------------------------------------
// point_insert
// ---------------------------------------------------------------------------------------------

TEST_F(DataTest, InsertPlacesAfterEqualXAndBeforeGreater)
{
    struct Row {
        const char *name;
        std::vector<double> xs;     // inserted in this order, tagged 0, 1, ...
        double x;                   // the new point, tagged NEW
        std::vector<double> tags;   // expected order afterwards
    } rows[] = {
        {"empty line", {}, 5, {NEW}},
        {"smaller than every X", {1, 2}, 0, {NEW, 0, 1}},
        {"between", {1, 3}, 2, {0, NEW, 1}},
        {"equal X goes after the equals", {1, 2, 2, 3}, 2, {0, 1, 2, NEW, 3}},
        {"equal to the first", {1, 1, 4}, 1, {0, 1, NEW, 2}},
        {"equal to the last appends", {1, 3}, 3, {0, 1, NEW}},
        {"greater than the last appends", {1, 3}, 7, {0, 1, NEW}},
        {"inserted out of order", {3, 1, 2}, 1.5, {1, NEW, 2, 0}},
        {"negative X", {-1, 0}, -5, {NEW, 0, 1}},
    };
    for (const Row &r : rows) {
        Line l = build(r.xs);
        t_point *p = l.insert(r.x, NEW);
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(text(l.tags()), text(r.tags)) << r.name;
        EXPECT_TRUE(chain_ok(l)) << r.name;
        // A new point must start with its other fields at zero, not with whatever its memory held
        // before; one member of each control point stands for the pair.
        EXPECT_EQ(p->px, 0) << r.name;
        EXPECT_EQ(p->b0[0], 0) << r.name;
        EXPECT_EQ(p->b1[1], 0) << r.name;
        EXPECT_EQ(p->flags, 0u) << r.name;

        // Every start of the line with X <= x gives the same place; a start right of x is
        // ignored rather than followed.
        for (int s = 0; s < (int)r.xs.size(); s++) {
            Line h = build(r.xs);
            // In the row "between", start 0 is the point with X 1, a usable start for X 2, while
            // start 1 is the point with X 3, already too far right. Both must give "0 99 1".
            t_point *start = h.nth(s);
            h.insert(r.x, NEW, start);
            EXPECT_EQ(text(h.tags()), text(r.tags)) << r.name << ", start at point " << s;
            EXPECT_TRUE(chain_ok(h)) << r.name << ", start at point " << s;
            h.free();
        }
        l.free();
    }
    // Checked once after all rows: a point left over from any of them would keep the number of
    // outstanding allocations above the baseline.
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(DataTest, InsertIntoEmptyLineGivesAnUnlinkedPoint)
{
    // With no line to join, the returned point is itself the new first point, and storing it as
    // head is up to the caller.
    t_point *p = point_insert(nullptr, 3, 4, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 3);
    EXPECT_EQ(p->y, 4);
    EXPECT_EQ(p->next, nullptr);
    EXPECT_EQ(p->prev, nullptr);
    point_remove(p);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(DataTest, InsertOutOfMemoryLeavesTheLine)
{
    Line l = build({1, 2, 3});
    t_point *old_head = l.head;
    runtime::fail_alloc(1, 1);
    // Called directly, not through l.insert, so the helper cannot hide a change. X 0 would go
    // before the first point, the case where a half-finished insertion would leave a prev on the
    // old head.
    EXPECT_EQ(point_insert(l.head, 0, NEW, nullptr), nullptr);
    runtime::fail_off();
    EXPECT_EQ(l.head, old_head);
    EXPECT_EQ(text(l.tags()), "0 1 2");
    EXPECT_TRUE(chain_ok(l));
    l.free();
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

// ---------------------------------------------------------------------------------------------
// point_resort_place and point_relink, point_remove, line_free
// ---------------------------------------------------------------------------------------------

TEST_F(DataTest, ResortRestoresOrderAndKeepsTheSideOfEquals)
{
    // Equal X depends on the side a point comes from. Coming from the right it stops after its
    // equals: 3 shrinking to 1 in 1 2 3 gives "0 2 1". Coming from the left it stops before them:
    // 1 growing to 2 keeps "0 1 2".
    struct Row {
        const char *name;
        std::vector<double> xs;
        int moved;                  // index of the point whose X changes
        double x;
        std::vector<double> tags;
    } rows[] = {
        {"2 to 3.5 in 1 2 3 4", {1, 2, 3, 4}, 1, 3.5, {0, 2, 1, 3}},
        {"3 to 2 stays after the old 2", {1, 2, 3}, 2, 2, {0, 1, 2}},
        {"1 to 2 stays before the old 2", {1, 2, 3}, 0, 2, {0, 1, 2}},
        {"first grows past its successor", {1, 2, 3}, 0, 2.5, {1, 0, 2}},
        {"first grows past all", {1, 2, 3}, 0, 9, {1, 2, 0}},
        {"last shrinks to the front", {1, 2, 3}, 2, 0, {2, 0, 1}},
        {"last shrinks onto an equal", {1, 2, 3}, 2, 1, {0, 2, 1}},
        {"no move needed", {1, 2, 3}, 1, 2.5, {0, 1, 2}},
        {"single point", {5}, 0, -5, {0}},
    };
    for (const Row &r : rows) {
        Line l = build(r.xs);
        t_point *p = l.nth(r.moved);
        // Starts at neither 0 nor 1, so a call that never writes its answer fails the comparison
        // below.
        int moves = -1;
        // The order matters: the place is looked up while the point still has its old X and the
        // line is still sorted, then X is set, and only then are the links changed.
        t_point *after = point_resort_place(p, r.x, &moves);
        p->x = r.x;
        // The head is passed by address because a move can change which point is first: when 1
        // grows to 2.5 in 1 2 3, the point tagged 1 becomes the head. The count stays as it is.
        if (moves)
            point_relink(p, after, &l.head);
        // The rows list their X in ascending order, so tags start as 0, 1, 2 and so on, and a move
        // is due exactly when the expected tags differ from that. {0, 2, 1, 3} differs at index 1
        // and wants moves 1; {0, 1, 2} wants 0.
        bool reordered = false;
        for (size_t i = 0; i < r.tags.size(); i++)
            reordered = reordered || r.tags[i] != (double)i;
        EXPECT_EQ(moves, reordered ? 1 : 0) << r.name;
        EXPECT_EQ(text(l.tags()), text(r.tags)) << r.name;
        EXPECT_TRUE(chain_ok(l)) << r.name;
        l.free();
    }
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(DataTest, RemoveUnlinksAndFrees)
{
    Line l = build({1, 2, 3});
    // A point in the middle can be removed without touching head, since its neighbours are joined
    // to each other.
    point_remove(l.nth(1));
    l.count--;
    EXPECT_EQ(text(l.tags()), "0 2");
    EXPECT_TRUE(chain_ok(l));

    // The head: the caller moves it to the next point first.
    t_point *first = l.head;
    l.head = first->next;
    point_remove(first);
    l.count--;
    EXPECT_EQ(text(l.tags()), "2");
    EXPECT_TRUE(chain_ok(l));

    // The only point: the line is empty afterwards.
    t_point *only = l.head;
    l.head = nullptr;
    point_remove(only);
    l.count--;
    EXPECT_EQ(l.count, 0);
    // A null point is accepted and must leave the allocation count alone.
    point_remove(nullptr);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(DataTest, LineFreeFromAnyPointFreesTheWholeLine)
{
    // Starting at each of the four points in turn shows that the points before the given one are
    // freed as well as those after it. The Line still holds its old head afterwards, so l.free
    // must not follow.
    for (int from = 0; from < 4; from++) {
        Line l = build({1, 2, 2, 3});
        line_free(l.nth(from));
        EXPECT_EQ(runtime::allocations_outstanding(), baseline) << "from point " << from;
    }
    line_free(nullptr);
}

// ---------------------------------------------------------------------------------------------
// line_copy
// ---------------------------------------------------------------------------------------------

TEST_F(DataTest, LineCopyKeepsOrderAndEveryFieldButTheLinks)
{
    Line l = build({0, 2, 2, 2, 5, 9});
    for (t_point *p = l.head; p; p = p->next) {
        // Gives each field a value of its own, so that a field left out or swapped in the copy
        // shows. The point with X 5 has tag 4 and gets px 51, py 14, b0 (4.5, -4) and b1 (5.5, 2).
        p->px = p->x * 10 + 1;
        p->py = p->y * 3 + 2;
        p->b0[0] = p->x - 0.5;
        p->b0[1] = -p->y;
        p->b1[0] = p->x + 0.5;
        p->b1[1] = p->y / 2;
        // Odd tags get two flags and even tags the third, so the copy cannot pass by giving all
        // points the same flags.
        p->flags = (uint32_t)((int)p->y % 2 ? POINT_FIX | POINT_B0 : POINT_B1);
    }
    t_point *copy = nullptr;
    ASSERT_EQ(line_copy(l.head, &copy), 1);
    // line_copy returns only the first point, so the copy is wrapped in a Line and counted here;
    // its length is then compared with the source's.
    Line c;
    c.head = copy;
    for (t_point *p = copy; p; p = p->next)
        c.count++;
    EXPECT_EQ(c.count, l.count);
    EXPECT_TRUE(chain_ok(c));
    EXPECT_EQ(text(c.tags()), text(l.tags()));
    // The y values were already compared through the tags. The loop stops at the shorter line,
    // which is why the lengths had to be compared first.
    for (t_point *p = l.head, *q = copy; p && q; p = p->next, q = q->next) {
        EXPECT_NE(p, q);
        EXPECT_EQ(q->x, p->x);
        EXPECT_EQ(q->px, p->px);
        EXPECT_EQ(q->py, p->py);
        EXPECT_EQ(q->b0[0], p->b0[0]);
        EXPECT_EQ(q->b0[1], p->b0[1]);
        EXPECT_EQ(q->b1[0], p->b1[0]);
        EXPECT_EQ(q->b1[1], p->b1[1]);
        EXPECT_EQ(q->flags, p->flags);
    }
    c.free();
    l.free();

    // Starts out non-null, so a null afterwards can only have been written by line_copy. An empty
    // source counts as success, not as failure.
    t_point *none = copy;
    ASSERT_EQ(line_copy(nullptr, &none), 1);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

// Each copied point is placed after the one before it: even a line whose X cannot be ordered
// (a NaN met on the way) comes back in its own order, where a scan from the first point would
// have moved the 0.5 to the front.
TEST_F(DataTest, LineCopyAppendsAfterThePreviousCopy)
{
    Line l = build({1, NAN, 2});
    t_point *last = l.nth(2);
    int moves = -1;
    // Comparisons with NaN are false, so the search for a place for 0.5 gets no further left than
    // the NaN. It reports no move, and the X can be set without relinking, which leaves the line
    // out of order on purpose.
    point_resort_place(last, 0.5, &moves);
    last->x = 0.5;
    ASSERT_EQ(moves, 0);
    ASSERT_EQ(text(l.tags()), "0 1 2");
    t_point *copy = nullptr;
    ASSERT_EQ(line_copy(l.head, &copy), 1);
    Line c;
    c.head = copy;
    // Set to the length expected rather than counted, so chain_ok also proves that the copy has
    // three points.
    c.count = 3;
    EXPECT_EQ(text(c.tags()), "0 1 2");
    EXPECT_TRUE(chain_ok(c));
    c.free();
    l.free();
}

TEST_F(DataTest, LineCopyOutOfMemoryLeavesNothing)
{
    Line l = build({1, 2, 3, 4});
    // A copy of four points takes one allocation for each, so n picks the point at which it breaks
    // off.
    for (long n = 1; n <= 4; n++) {
        // Preset to a real point, so that the null expected below must come from line_copy itself.
        t_point *copy = l.head;
        runtime::fail_alloc(n, 1);
        EXPECT_EQ(line_copy(l.head, &copy), 0) << "failing allocation " << n;
        runtime::fail_off();
        EXPECT_EQ(copy, nullptr) << "failing allocation " << n;
        // The 4 are the source's own points. With n = 3 two points were already copied, and they
        // must have been freed again.
        EXPECT_EQ(runtime::allocations_outstanding(), baseline + 4) << "failing allocation " << n;
    }
    EXPECT_EQ(text(l.tags()), "0 1 2 3");
    l.free();
}

// ---------------------------------------------------------------------------------------------
// The function data record
// ---------------------------------------------------------------------------------------------

TEST_F(DataTest, NewRecordHasEmptyLinesAndAHistoryOfUndos)
{
    struct Row {
        const char *name;
        const char *args;
        int nlines;
        long capacity;              // 0: no history
    } rows[] = {
        {"defaults", "", 1, 10},
        {"three lines, four undos", "@nlines 3 @undos 4", 3, 4},
        {"no undo", "@undos 0", 1, 0},
        // refused with a warning: the default stays
        {"negative undos", "@undos -2 @nlines 2", 2, 10},
    };
    for (const Row &r : rows) {
        t_funcbox *x = fb(box("A", r.args));
        ASSERT_NE(x, nullptr) << r.name;
        // Reads nlines and undos from the box but is not attached to it, so this record has to be
        // freed here, apart from the box and the one it already owns.
        t_funcdata *d = funcdata_new(x);
        ASSERT_NE(d, nullptr) << r.name;
        EXPECT_EQ(d->nlines, r.nlines) << r.name;
        for (int i = 0; i < d->nlines; i++) {
            EXPECT_EQ(d->counts[i], 0) << r.name;
            EXPECT_EQ(d->heads[i], nullptr) << r.name;
        }
        EXPECT_EQ(d->mirror_point, nullptr) << r.name;
        EXPECT_EQ(d->grab_point, nullptr) << r.name;
        EXPECT_EQ(d->grab_mirror, nullptr) << r.name;
        // history_capacity takes a null history and gives 0 for it, which is what the row with no
        // undo relies on.
        EXPECT_EQ(history_capacity(d->history), r.capacity) << r.name;
        EXPECT_EQ(d->history == nullptr, r.capacity == 0) << r.name;
        funcdata_free(d);
        runtime::box_free((t_object *)x);
        EXPECT_EQ(runtime::allocations_outstanding(), baseline) << r.name;
    }
    // Only the row with -2 may report anything. Its refused value leaves the default of 10 steps,
    // and the @nlines after it still takes effect.
    EXPECT_EQ(rec.take(), std::vector<std::string>{
                              "A warn: undos: -2 is not a number from 0 to 1000; undos keeps its "
                              "value"});
}

// The record is 1 allocation, its arrays the next 2, the history the rest: a failure of the
// arrays is reported (unless noerror), and a missing history leaves a working record without
// undo, which is said whatever noerror says.
TEST_F(DataTest, NewRecordOutOfMemoryAtEachStep)
{
    for (int noerror = 0; noerror <= 1; noerror++) {
        t_funcbox *x = fb(box("A", noerror ? "@noerror 1" : ""));
        ASSERT_NE(x, nullptr);
        // Empties the recorder of anything the box reported while it was made, so that each step
        // below sees only its own messages.
        rec.take();
        long before = runtime::allocations_outstanding();
        long asked = runtime::allocations_asked();
        // A trial run without failures: it counts how many allocations a new record asks for, so
        // the loop can fail every one of them without a fixed number here.
        funcdata_free(funcdata_new(x));
        long steps = runtime::allocations_asked() - asked;
        // The record, its two arrays and at least one allocation for the history; with fewer, the
        // last branch below would never run.
        ASSERT_GE(steps, 4);
        for (long n = 1; n <= steps; n++) {
            runtime::fail_alloc(n, 1);
            t_funcdata *d = funcdata_new(x);
            runtime::fail_off();
            std::vector<std::string> seen = rec.take();
            if (n == 1) {
                EXPECT_EQ(d, nullptr);
                EXPECT_TRUE(seen.empty()) << "step 1";
            } else if (n <= 3) {
                EXPECT_EQ(d, nullptr) << "step " << n;
                std::vector<std::string> want;
                if (!noerror)
                    want.push_back("A error: new: ciritical error. cannot instantiate object.");
                EXPECT_EQ(seen, want) << "step " << n;
            } else {
                ASSERT_NE(d, nullptr) << "step " << n;
                EXPECT_EQ(d->history, nullptr) << "step " << n;
                EXPECT_EQ(seen, (std::vector<std::string>{
                                    "A error: undos: not enough memory for a history of 10 "
                                    "steps: this box's edits cannot be undone"}))
                    << "step " << n;
            }
            // For steps 1 to 3 this is a null record, which funcdata_free accepts.
            funcdata_free(d);
            EXPECT_EQ(runtime::allocations_outstanding(), before) << "step " << n;
        }
        runtime::box_free((t_object *)x);
    }
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

namespace {

// Fills a record's lines with points given as x values; each point's y is its index in the
// line, every other field is set from it so that a copy can be told from a fresh point.
void fill(t_funcdata *d, long line, const std::vector<double> &xs)
{
    // Handing each insertion the previous point as its start keeps equal X in the given order. The
    // values must ascend, or a point's index would no longer be its position.
    t_point *last = nullptr;
    for (size_t i = 0; i < xs.size(); i++) {
        // The y is a tenth of the index: the point at index 3 gets 0.3.
        t_point *p = point_insert(d->heads[line], xs[i], (double)i / 10, last);
        ASSERT_NE(p, nullptr);
        // The record's heads and counts are the caller's to maintain, just as in Line::insert.
        if (!p->prev)
            d->heads[line] = p;
        d->counts[line]++;
        p->px = 3 * xs[i];
        p->py = 7 + (double)i;
        p->b0[0] = xs[i] - 1;
        p->b0[1] = 0.25;
        p->b1[0] = xs[i] + 1;
        p->b1[1] = -0.25;
        // The flags repeat every three points: both control points, then fixed, then none.
        p->flags = (uint32_t)(i % 3 == 0 ? POINT_B0 | POINT_B1 : i % 3 == 1 ? POINT_FIX : 0);
        last = p;
    }
}

// Writes counts and fields but no addresses, so a record and its copy, or one record before and
// after a call, can be compared as strings. %g keeps six significant digits; smaller differences
// do not show.
std::string dump(const t_funcdata *d)
{
    std::string s;
    for (long i = 0; i < d->nlines; i++) {
        s += "[" + std::to_string(d->counts[i]) + "] ";
        for (const t_point *p = d->heads[i]; p; p = p->next) {
            char buf[160];
            snprintf(buf, sizeof buf, "(%g %g px %g %g b0 %g %g b1 %g %g f%u)", p->x, p->y,
                     p->px, p->py, p->b0[0], p->b0[1], p->b1[0], p->b1[1], p->flags);
            s += buf;
        }
        s += "\n";
    }
    return s;
}

}  // namespace

TEST_F(DataTest, CopyIsDeepWithAnEmptyHistoryOfTheSameCapacity)
{
    // 7 differs from the default of 10, so a copy that fell back to the default would be noticed.
    t_funcbox *x = fb(box("A", "@nlines 3 @undos 7"));
    ASSERT_NE(x, nullptr);
    t_funcdata *src = x->data;
    fill(src, 0, {0, 100, 100, 100, 500, 1000});
    fill(src, 2, {250});
    // Gives the source two steps to undo, so that the empty rings of the copy are not just taken
    // over from an equally empty source.
    record_edit(x);
    record_edit(x);
    ASSERT_EQ(src->history->undo_ring->count, 2);
    // The copy must not inherit this pointer: it would refer to a point of the source, not to one
    // of its own.
    src->grab_point = src->heads[0];

    t_funcdata *c = funcdata_copy(x);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dump(c), dump(src));
    for (long i = 0; i < 3; i++)
        for (t_point *p = src->heads[i], *q = c->heads[i]; p && q; p = p->next, q = q->next)
            EXPECT_NE(p, q);
    EXPECT_EQ(c->grab_point, nullptr);
    ASSERT_NE(c->history, nullptr);
    EXPECT_EQ(history_capacity(c->history), 7);
    EXPECT_EQ(c->history->undo_ring->count, 0);
    EXPECT_EQ(c->history->redo_ring->count, 0);
    funcdata_free(c);

    // A source without history gives a copy without one.
    history_free(src->history);
    // The box still owns this record, so the freed history must not stay reachable from it.
    src->history = nullptr;
    c = funcdata_copy(x);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->history, nullptr);
    funcdata_free(c);
    EXPECT_EQ(funcdata_copy(nullptr), nullptr);
    EXPECT_TRUE(rec.take().empty());
}

// Fails each allocation of a copy in turn: the record, the arrays and the points give none
// with the report; the history's give a copy without history and no report. The source never
// changes and nothing is left over.
TEST_F(DataTest, CopyOutOfMemoryAtEachStep)
{
    for (int noerror = 0; noerror <= 1; noerror++) {
        t_funcbox *x = fb(box("A", noerror ? "@nlines 2 @noerror 1" : "@nlines 2"));
        ASSERT_NE(x, nullptr);
        fill(x->data, 0, {0, 10, 10, 20});
        fill(x->data, 1, {5, 6});
        // Taken before any failure and compared with the source after each step.
        const std::string before_dump = dump(x->data);
        rec.take();
        long before = runtime::allocations_outstanding();
        long asked = runtime::allocations_asked();
        funcdata_free(funcdata_copy(x));
        long steps = runtime::allocations_asked() - asked;
        // Positions 1 to 3 are the record and its arrays, 4 to 9 the six points, and the history
        // takes whatever is left. That is where the limit of 9 in the loop comes from.
        const long history_steps = steps - 3 - 6;     // record, 2 arrays, 6 points first
        ASSERT_GT(history_steps, 0);
        for (long n = 1; n <= steps; n++) {
            runtime::fail_alloc(n, 1);
            t_funcdata *c = funcdata_copy(x);
            runtime::fail_off();
            std::vector<std::string> seen = rec.take();
            if (n <= 9) {
                EXPECT_EQ(c, nullptr) << "step " << n;
                std::vector<std::string> want;
                // Unlike in funcdata_new, a failure of the very first allocation is reported too.
                if (!noerror)
                    want.push_back("A error: Not enough memory to create a command!");
                EXPECT_EQ(seen, want) << "step " << n;
            } else {
                ASSERT_NE(c, nullptr) << "step " << n;
                EXPECT_EQ(c->history, nullptr) << "step " << n;
                EXPECT_EQ(dump(c), before_dump) << "step " << n;
                // The missing history is reported in the same words as for a new record, and with
                // noerror set as well.
                EXPECT_EQ(seen, (std::vector<std::string>{
                                    "A error: undos: not enough memory for a history of 10 "
                                    "steps: this box's edits cannot be undone"}))
                    << "step " << n;
            }
            funcdata_free(c);
            // Compared after the copy has been freed, so that points shared between the two would
            // show as damage in the source.
            EXPECT_EQ(dump(x->data), before_dump) << "step " << n;
            EXPECT_EQ(runtime::allocations_outstanding(), before) << "step " << n;
        }
        runtime::box_free((t_object *)x);
    }
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(DataTest, FreeReleasesLinesArraysAndHistoryWithItsCommands)
{
    t_funcbox *x = fb(box("A", "@nlines 2 @undos 3"));
    ASSERT_NE(x, nullptr);
    long before = runtime::allocations_outstanding();
    t_funcdata *d = funcdata_new(x);
    ASSERT_NE(d, nullptr);
    t_funcdata *own = x->data;
    // record_edit works on the record the box holds, so the box is lent this one while the edits
    // are made; the commands then belong to its history.
    x->data = d;
    fill(d, 0, {1, 2, 3});
    fill(d, 1, {4});
    record_edit(x);
    record_edit(x);
    // The box gets its own record back before the other is freed, or it would be left holding
    // freed memory.
    x->data = own;
    funcdata_free(d);
    funcdata_free(nullptr);
    EXPECT_EQ(runtime::allocations_outstanding(), before);
}

TEST_F(DataTest, ForgetAndHead)
{
    t_funcbox *x = fb(box("A", "@nlines 2"));
    ASSERT_NE(x, nullptr);
    t_funcdata *d = x->data;
    fill(d, 0, {1, 2});
    t_point *a = d->heads[0], *b = a->next;
    d->mirror_point = b;
    d->grab_point = a;
    d->grab_mirror = b;
    // Clears just the pointers that equal the given point: grab_point was a and goes, the two that
    // hold b stay.
    funcdata_forget(d, a);
    EXPECT_EQ(d->grab_point, nullptr);
    EXPECT_EQ(d->mirror_point, b);
    EXPECT_EQ(d->grab_mirror, b);
    // A null point means forget whatever is left.
    funcdata_forget(d, nullptr);
    EXPECT_EQ(d->mirror_point, nullptr);
    EXPECT_EQ(d->grab_mirror, nullptr);

    EXPECT_EQ(funcdata_head(d, 0), a);
    EXPECT_EQ(funcdata_head(d, 1), nullptr);
    EXPECT_EQ(funcdata_head(d, 2), nullptr);
    EXPECT_EQ(funcdata_head(d, -1), nullptr);
    EXPECT_EQ(funcdata_head(nullptr, 0), nullptr);
}

// ---------------------------------------------------------------------------------------------
// clamp_control_points
// ---------------------------------------------------------------------------------------------

TEST(ControlPointBounds, Table)
{
    // A point's own y plays no part here: it stays 0 and is not checked.
    struct Pt {
        double x, b0x, b0y, b1x, b1y;
    };
    // b0 X must lie between the previous point and the point, b1 X between the point and the next
    // one; in the first row 300 becomes 400 and 700 becomes 600. Neighbours only have the control
    // point facing the moved point pulled in, and only in X: in the second row 480 and 430 both
    // become 450, while their y of 5 and -5 stay outside the range.
    struct Row {
        const char *name;
        bool has_prev, has_next;
        Pt prev, point, next;       // before
        Pt want_prev, want_point, want_next;
    } rows[] = {
        {"segment bounds and range", true, true,
         {400, 350, 0, 450, 0}, {500, 300, 0.5, 700, 2}, {600, 550, 0, 650, 0},
         {400, 350, 0, 450, 0}, {500, 400, 0.5, 600, 1}, {600, 550, 0, 650, 0}},
        {"facing control points follow a moved point", true, true,
         {400, 350, 5, 480, 5}, {450, 420, 0, 500, 0}, {600, 430, -5, 650, 0},
         {400, 350, 5, 450, 5}, {450, 420, 0, 500, 0}, {600, 450, -5, 650, 0}},
        {"first point: b0 X below the set domain", false, true,
         {}, {100, -50, -3, 150, 0.5}, {200, 150, 0, 250, 0},
         {}, {100, 0, -1, 150, 0.5}, {200, 150, 0, 250, 0}},
        {"last point: b1 X above the set domain", true, false,
         {800, 750, 0, 850, 0}, {900, 850, 0, 1200, 0}, {},
         {800, 750, 0, 850, 0}, {900, 850, 0, 1000, 0}, {}},
        {"on the bounds nothing moves", true, true,
         {400, 350, 0, 500, 0}, {500, 400, -1, 600, 1}, {600, 500, 0, 650, 0},
         {400, 350, 0, 500, 0}, {500, 400, -1, 600, 1}, {600, 500, 0, 650, 0}},
        {"alone in the line", false, false,
         {}, {500, -10, 0, 1010, 0}, {},
         {}, {500, 0, 0, 1000, 0}, {}},
    };
    // A zeroed box with just these four bounds is enough for the function, so the test runs
    // without the host fixture.
    t_funcbox x = {};
    x.setdomain[0] = 0;
    x.setdomain[1] = 1000;
    x.setrange[0] = -1;
    x.setrange[1] = 1;
    for (const Row &r : rows) {
        t_point p = {}, q = {}, n = {};
        auto set = [](t_point &t, const Pt &v) {
            t.x = v.x;
            t.b0[0] = v.b0x;
            t.b0[1] = v.b0y;
            t.b1[0] = v.b1x;
            t.b1[1] = v.b1y;
        };
        set(p, r.prev);
        set(q, r.point);
        set(n, r.next);
        q.flags = 0;        // the flags do not matter: an unused control point is clamped too
        // A link left null marks the end of the line, where the set domain replaces the missing
        // neighbour's X: as first point, b0 at -50 becomes 0, and as last point, b1 at 1200
        // becomes 1000.
        if (r.has_prev) {
            q.prev = &p;
            p.next = &q;
        }
        if (r.has_next) {
            q.next = &n;
            n.prev = &q;
        }
        clamp_control_points(&q, &x);
        auto check = [&](const char *which, const t_point &t, const Pt &w) {
            // Only control points may be moved; the X of each point has to come back unchanged.
            EXPECT_EQ(t.x, w.x) << r.name << ", " << which;
            EXPECT_EQ(t.b0[0], w.b0x) << r.name << ", " << which << " b0 x";
            EXPECT_EQ(t.b0[1], w.b0y) << r.name << ", " << which << " b0 y";
            EXPECT_EQ(t.b1[0], w.b1x) << r.name << ", " << which << " b1 x";
            EXPECT_EQ(t.b1[1], w.b1y) << r.name << ", " << which << " b1 y";
        };
        check("point", q, r.want_point);
        if (r.has_prev)
            check("prev", p, r.want_prev);
        if (r.has_next)
            check("next", n, r.want_next);
    }
    // A null point is accepted and there is nothing to clamp.
    clamp_control_points(nullptr, &x);
}
