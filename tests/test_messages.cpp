// Messages: add and its point syntax with every warning, the roll back, set, clear, clearall,
// the fix marks and the dumps with their targets and argument forms.
#include "eval_fixture.h"

#include <algorithm>
#include <cmath>

using namespace evalfix;

namespace {

// Adds nothing to Host; it gives these tests a suite name of their own.
class Messages : public Host {};

}  // namespace

// --- add -------------------------------------------------------------------------------------------

struct AddCase {
    const char *name;
    const char *args;                // box arguments
    const char *message;
    // One string for each line of the function, points joined by " | "; "-" stands for a line
    // without points.
    Lines want_points;               // every line after the message
    // Console lines begin with the name of the box, then the kind of report.
    Lines want_console;
};

TEST_F(Messages, AddTable)
{
    // The default domain is 0 to 1000 and the range -1 to 1, so "b1 2000 5" is clamped to "b1 1000
    // 1". A symbol is skipped when a whole point follows it, as in "0 0 foo 1 1", but ends in a
    // refusal when too few numbers are left. A refusal takes back the points named before it as
    // well, which is why those rows expect "-".
    const AddCase cases[] = {
        { "one point into an empty line", "", "add 10 0.5", { "10 0.5" }, {} },
        { "cubic segment", "", "add 0 0 b1 300 0.8 1000 1 b0 700 0.2",
          { "0 0 b1 300 0.8 | 1000 1 b0 700 0.2" }, {} },
        { "line prefix", "@nlines 2", "add l 1 0 0 500 0.5", { "-", "0 0 | 500 0.5" }, {} },
        { "prefix switches lines within the message", "@nlines 3",
          "add 0 0 l 2 1 1 l 0 2 2", { "0 0 | 2 2", "-", "1 1" }, {} },
        { "prefix after control points", "@nlines 2", "add 0 0 b1 1 1 l 1 2 2",
          { "0 0 b1 1 1", "2 2" }, {} },
        { "groups of two lines interleaved in rising X", "@nlines 2",
          "add l 0 1 0 l 1 5 0 l 0 2 0 l 1 3 0 l 0 0.5 0",
          { "0.5 0 | 1 0 | 2 0", "3 0 | 5 0" }, {} },
        { "unknown symbol: reading goes on", "", "add 0 0 foo 1 1", { "0 0 | 1 1" },
          { "A warn: add: unknown symbol, foo" } },
        { "unknown argument", "", "add foo 1", { "-" }, { "A warn: add: unknown argument foo" } },
        { "two symbols", "", "add foo bar 1", { "-" }, { "A warn: add: unknown arguments" } },
        { "a left-over atom is ignored", "", "add 1 2 3", { "1 2" }, {} },
        { "a symbol as Y reads 0", "", "add 1 foo", { "1 0" }, {} },
        { "control point short of a number rolls back", "", "add 1 2 b0 3", { "-" },
          { "A warn: add: unknown argument b0" } },
        { "not enough arguments", "", "add 5", { "-" }, { "A warn: add: not enough arguments" } },
        { "line index past the last line", "@nlines 2", "add 0 0 l 2 1 1", { "-", "-" },
          { "A warn: add: unknown argument l: line 2 does not exist; the box has lines 0 to 1" } },
        { "negative line index", "@nlines 2", "add l -1 0 0", { "-", "-" },
          { "A warn: add: unknown argument l: line -1 does not exist; the box has lines 0 to 1" } },
        { "a line index of a box of one line", "", "add l 1 0 0", { "-" },
          { "A warn: add: unknown argument l: line 1 does not exist; the box has line 0 only" } },
        { "prefix with no point after it", "@nlines 2", "add 0 0 l 1", { "-", "-" },
          { "A warn: add: unknown argument l: l 1 has no point after it" } },
        { "prefix with one atom after it", "@nlines 2", "add l 1 5", { "-", "-" },
          { "A warn: add: unknown argument l: l 1 has no point after it" } },
        { "a lone l at the end is a left-over atom", "", "add 0 0 l", { "0 0" }, {} },
        { "an infinite Y rolls back", "", "add 0 0 5 1e400", { "-" },
          { "A warn: add: point values must be finite numbers" } },
        { "an infinite X rolls back", "", "add -1e400 0", { "-" },
          { "A warn: add: point values must be finite numbers" } },
        { "an infinite control point rolls back", "", "add 0 0 5 1 b0 1e400 0", { "-" },
          { "A warn: add: point values must be finite numbers" } },
        { "equal X keep their order", "", "add 5 0 5 1 5 2",
          { "5 0 | 5 1 | 5 2" }, {} },
        { "falling X are sorted", "", "add 3 0 2 0 1 0", { "1 0 | 2 0 | 3 0" }, {} },
        { "control points in any order, the later wins", "",
          "add 5 0 b1 6 0.1 b0 4 0.2 b1 7 0.3", { "5 0 b0 4 0.2 b1 7 0.3" }, {} },
        { "control points are clamped into the domain and range", "",
          "add 0 0 b1 2000 5 1000 1", { "0 0 b1 1000 1 | 1000 1" }, {} },
        { "a later point pulls the facing control point back", "",
          "add 0 0 b1 800 0.5 500 1", { "0 0 b1 500 0.5 | 500 1" }, {} },
    };
    // Every row starts from a new box of the same name. Freeing it, running the step and emptying
    // the record at the end keep output of one row out of the next.
    for (const AddCase &c : cases) {
        SCOPED_TRACE(c.name);
        t_object *box = make("A", c.args);
        send(box, c.message);
        EXPECT_EQ(points(box), c.want_points);
        EXPECT_EQ(lines(), c.want_console);
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
    }
}

// One message of many groups ends where the same groups sent one message each end: every
// point in its place, with its control points as clamped against its neighbours of the
// moment, whether the points run on past the end of their line (made into a chain and
// linked on at once), go between others, or switch lines.
TEST_F(Messages, ManyGroupsEndAsOneGroupAtATime)
{
    struct Pattern {
        const char *name;
        int kind;               // 0 rising, 1 falling, 2 random, 3 runs on two lines, 4 and 5
                                // X repeated and outside the set domain, 5 into empty lines,
                                // 6 falling from right of the set domain to left of it
    } patterns[] = { { "rising", 0 }, { "falling", 1 }, { "random", 2 }, { "two lines", 3 },
                     { "outside the set domain", 4 }, { "into empty lines", 5 },
                     { "falling across the set domain", 6 } };
    // A fixed seed makes each run use the same numbers, so a failing pattern can be repeated.
    uint64_t seed = 11;
    // Steps a 64-bit generator whose overflow wraps by design. The shift keeps the top 53 bits, as
    // many as a double holds exactly, and the divisor is 2 to the power 53, so the fraction lies
    // from 0 up to but not including 1.
    auto next = [&seed](double lo, double hi) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * (double)(seed >> 11) / 9007199254740992.0;
    };
    // Numbers the boxes, which stay alive through the loop: O0 and E0, then O1 and E1. It is
    // raised with the second box so that both of a pair get the same number.
    int made = 0;
    for (const Pattern &pt : patterns) {
        SCOPED_TRACE(pt.name);
        t_object *one = make("O" + std::to_string(made), "@nlines 2");
        t_object *each = make("E" + std::to_string(made++), "@nlines 2");
        // Both boxes start with the same points, two of them at X 400, so that new points also
        // have to find their place beside equal X. Kind 5 skips this and starts from empty lines.
        for (t_object *b : { one, each })
            if (pt.kind != 5)
                send(b, "add 200 0 400 0.5 400 0.6 600 -0.5");
        std::string all = "add";
        for (int i = 0; i < 60; i++) {
            // Rising gives 300, 315, 325, 330 and so on; falling runs from 900 down to 192. Kind 3
            // goes from 0 to 950 three times, kind 6 from 1300 down to -470. Kinds 4 and 5 draw
            // multiples of 100 from -300 to 1300, so 60 draws over 17 values must repeat some X.
            double x = pt.kind == 0   ? 300 + 10 * i + (i % 3 == 0 ? 0 : 5)
                       : pt.kind == 1 ? 900 - 12 * i
                       : pt.kind == 2 ? std::round(next(0, 1000))
                       : pt.kind == 3 ? (i % 20) * 50.0
                       : pt.kind == 6 ? 1300 - 30 * i
                                      : 100 * std::round(next(-3, 13));
            // The text of a group is built once and used for both boxes. Each call of next() moves
            // the seed on, so building it a second time would give other numbers.
            std::string group;
            if (pt.kind == 3 && i % 20 == 0)
                group += std::string(" l ") + ((i / 20) % 2 ? "1" : "0");
            group += " " + std::to_string(x) + " " + std::to_string(next(-1, 1));
            // Control points lie up to 80 to the left (b0) or right (b1) of their point, often
            // past a neighbour, and their Y may leave the range of -1 to 1, so that clamping has
            // work to do. Some groups carry both: i = 5 is the first.
            if (i % 4 == 1)
                group += " b0 " + std::to_string(x - next(0, 80)) + " " + std::to_string(next(-2, 2));
            if (i % 3 == 2)
                group += " b1 " + std::to_string(x + next(0, 80)) + " " + std::to_string(next(-2, 2));
            all += group;
            std::string alone = group;
            if (pt.kind == 3 && i % 20 != 0)
                alone = std::string(" l ") + ((i / 20) % 2 ? "1" : "0") + group;
            send(each, "add" + alone);
        }
        send(one, all);
        // An empty text means that the check of the function's structure found nothing wrong.
        EXPECT_EQ(function_broken(one), "");
        BoxDescription a = described(one), b = described(each);
        // The counts must agree before the loops below use the indices of one box on the other.
        ASSERT_EQ(a.counts, b.counts);
        for (size_t line = 0; line < a.lines.size(); line++) {
            ASSERT_EQ(a.lines[line].size(), b.lines[line].size()) << "line " << line;
            for (size_t k = 0; k < a.lines[line].size(); k++) {
                const BoxPoint &p = a.lines[line][k], &q = b.lines[line][k];
                // Compared exactly, with no tolerance: both boxes read the same text, so the order
                // of insertion must not change a single bit of the values.
                EXPECT_EQ(p.x, q.x) << "line " << line << " point " << k;
                EXPECT_EQ(p.y, q.y) << "line " << line << " point " << k;
                EXPECT_EQ(p.flags, q.flags) << "line " << line << " point " << k;
                // The two entries of b0 and b1 are the X and Y of the control point.
                for (int c = 0; c < 2; c++) {
                    EXPECT_EQ(p.b0[c], q.b0[c]) << "line " << line << " point " << k;
                    EXPECT_EQ(p.b1[c], q.b1[c]) << "line " << line << " point " << k;
                }
            }
        }
    }
}

TEST_F(Messages, AddMarksThePatcherChangedOnlyWhenItAdds)
{
    t_object *box = make("A");
    send(box, "add 0 0 1000 1");
    // With true, lines() also returns notices such as this one, which the plain call leaves out.
    // Reading empties the record, so each check sees what came since the one before.
    EXPECT_EQ(lines(true), (Lines{ "A notify: modified" }));
    send(box, "add 5");
    EXPECT_EQ(lines(true), (Lines{ "A warn: add: not enough arguments" }));
    // These run in turn on the same box: one point moves, one is removed, then the line is
    // emptied, and the last clear meets an empty line. None of them may give a notice.
    for (const char *m : { "set 0 10 0.5", "clear 1", "clearall", "clear" }) {
        send(box, m);
        EXPECT_TRUE(lines(true).empty()) << m;
    }
}

TEST_F(Messages, RefusedAddRecordsNoStep)
{
    t_object *box = make("A");
    // The undo leaves "add 5 5" waiting to be redone. A refused add that recorded a step would
    // throw it away.
    send(box, "add 0 0 1 1, add 5 5, undo");
    rec.take();
    rec.trace_redraw = true;
    // "2 2" alone would be a good point, but foo is followed by one number, too few for another,
    // so the whole message is refused.
    send(box, "add 2 2 foo 3");
    EXPECT_EQ(points(box), (Lines{ "0 0 | 1 1" }));
    // nothing changed: no redraw, no notice, and the step waiting to be redone is still there
    EXPECT_EQ(lines(true), (Lines{ "A warn: add: unknown argument foo" }));
    rec.trace_redraw = false;
    send(box, "redo");
    EXPECT_EQ(points(box), (Lines{ "0 0 | 1 1 | 5 5" }));
    // The first undo takes back "5 5", the second the first add. A step left by the refused add
    // would have used up one of them and points would remain.
    send(box, "undo, undo");
    EXPECT_EQ(points(box), (Lines{ "-" }));
}

TEST_F(Messages, RefusedAddWithoutHistoryAddsNothing)
{
    // Without undo steps there is no snapshot to roll back to, so the refusal has to come before
    // the line is touched. The redraw trace would show a change that was made and then taken back.
    t_object *box = make("A", "@undos 0");
    rec.trace_redraw = true;
    send(box, "add 0 0 1 1 foo 3");
    EXPECT_EQ(points(box), (Lines{ "-" }));
    // the whole message was read before the first point went in
    EXPECT_EQ(lines(true), (Lines{ "A warn: add: unknown argument foo" }));
}

// Each allocation of an add fails in turn, once: the result is the whole add (with the report
// of a missing undo step when the snapshot failed), or the memory report with the function as
// it was. Failing for good from there on, the points added before the fault may stay, since
// the roll back itself cannot be had. Either way nothing leaks.
TEST_F(Messages, AddUnderFailingAllocations)
{
    // The reports this add may give, without the name of the box, which is put in front when they
    // are compared.
    const Lines known = { "error: add: critical memory error.",
                          "error: Not enough memory to create a command!",
                          "error: undo: Unexpected error. Cannot undo.",
                          "error: add: not enough memory for the readers: numbers answer from "
                          "the points before it" };
    // A count of 1 refuses a single allocation; 1000 refuses the chosen one and those after it,
    // which takes away the memory for the roll back too.
    for (long count : { 1L, 1000L }) {
        for (long nth = 1; nth < 64; nth++) {
            SCOPED_TRACE(std::to_string(count) + " from " + std::to_string(nth));
            t_object *box = make("F", "@undos 2");
            // Goes in before memory starts to fail, so "0 0 | 1 1" is the state that a clean roll
            // back must return to.
            send(box, "add 0 0 1 1");
            rec.take();
            runtime::fail_alloc(nth, count);
            send(box, "add 2 2 3 3 4 4");
            // Memory works again before the result is read, so that the checks themselves are not
            // refused any.
            runtime::fail_off();
            Lines console = lines();
            std::string got = points(box)[0];
            const std::string whole = "0 0 | 1 1 | 2 2 | 3 3 | 4 4";
            // The first nine characters are the two old points, which must survive in every
            // outcome.
            EXPECT_EQ(got.compare(0, 9, "0 0 | 1 1"), 0) << got;
            // What was found must be a beginning of the whole result: "0 0 | 1 1 | 2 2" passes,
            // while a gap or a wrong order does not.
            EXPECT_EQ(whole.compare(0, got.size(), got), 0) << got;
            // After a single failure the roll back still has its memory, so nothing between none
            // and all of the new points is allowed.
            if (count == 1 && got != whole) {
                EXPECT_EQ(got, "0 0 | 1 1");
                EXPECT_EQ(console, (Lines{ "F error: add: critical memory error." }));
            }
            for (const std::string &l : console) {
                bool is_known = false;
                for (const std::string &k : known)
                    is_known = is_known || l == "F " + k;
                EXPECT_TRUE(is_known) << l;
            }
            // The box goes before the count is compared, since its points and undo steps are
            // allocations too.
            runtime::box_free(box);
            runtime::after_step();
            rec.take();
            EXPECT_EQ(runtime::allocations_outstanding(), baseline);
            // No report and all points in place mean that nth has passed the last allocation of
            // the add, so higher values would test nothing new.
            if (console.empty() && got == whole)
                break;
        }
    }
}

TEST_F(Messages, PointMemoryFailureWithoutHistory)
{
    t_object *box = make("A", "@undos 0");
    // With no snapshot to allocate, the first allocation serves the point "0 0" and the second,
    // for "1 1", fails. The first point stays, and "2 2" is not tried.
    runtime::fail_alloc(2, 1);
    send(box, "add 0 0 1 1 2 2");
    runtime::fail_off();
    EXPECT_EQ(points(box), (Lines{ "0 0" }));
    EXPECT_EQ(lines(), (Lines{ "A error: add: critical memory error." }));
    // After "noerror 1" the same failure is silent.
    send(box, "noerror 1");
    runtime::fail_alloc(1, 1);
    send(box, "add 5 5");
    runtime::fail_off();
    EXPECT_TRUE(lines().empty());
}

// --- list and set ------------------------------------------------------------------------------------

// A point that is not finite would break the X order and every evaluation after it: list and
// set refuse it by their own names and leave the line as it was.
TEST_F(Messages, NonFiniteValuesAreRefused)
{
    t_object *box = make("A");
    send(box, "add 0 0 1000 1");
    lines();
    // 1e400 is too large for a double and reads as infinity. Two numbers take the path of add and
    // three that of set, yet the warning names list, the message that was sent.
    const struct { const char *message, *warning; } cases[] = {
        { "1e400 0.5", "A warn: list: point values must be finite numbers" },
        { "0 1e400 0", "A warn: list: point values must be finite numbers" },
        { "set 1 0 -1e400", "A warn: set: point values must be finite numbers" },
    };
    for (const auto &c : cases) {
        send(box, c.message);
        EXPECT_EQ(points(box), (Lines{ "0 0 | 1000 1" })) << c.message;
        Lines got = lines();
        // Looks for the warning anywhere in the output, so other lines beside it do not fail the
        // test.
        EXPECT_NE(std::find(got.begin(), got.end(), c.warning), got.end()) << c.message;
    }
}

TEST_F(Messages, ListPassesOnByLength)
{
    t_object *box = make("A");
    // Calls the runtime directly with a count of 0 and no atoms, the case of a list without any
    // content.
    runtime::send(box, gensym("list"), 0, nullptr);
    EXPECT_EQ(lines(), (Lines{ "A warn: list: no arguments" }));
    send(box, "list 5");
    EXPECT_EQ(lines(), (Lines{ "A warn: list: bad arguments" }));
    send(box, "1 2");
    EXPECT_EQ(points(box), (Lines{ "1 2" }));
    // Read as index 0, X 5, Y 6: the point moves from X 1 to 5 and its Y is cut to 1, the top of
    // the range.
    send(box, "0 5 6");            // three atoms: set, clamped into the range
    EXPECT_EQ(points(box), (Lines{ "5 1" }));
    send(box, "100 0.5 200 0.25"); // four atoms: add
    EXPECT_EQ(points(box), (Lines{ "5 1 | 100 0.5 | 200 0.25" }));
}

TEST_F(Messages, SetClampsResortsAndFixesTheHead)
{
    t_object *box = make("A");
    send(box, "add 0 0 500 0.5 1000 1");
    // The rows build on each other in one box. A negative index acts on point 0, as "set -3"
    // shows, while one past the end is refused. Moving point 0 to 750 carries it over the point at
    // 500, which becomes the new head; moving point 2 to 100 then puts it in front of both.
    struct Row {
        const char *message;
        Lines want;
        Lines console;
    } rows[] = {
        { "set 0 -50 3", { "0 1 | 500 0.5 | 1000 1" }, {} },
        { "set -3 0.5 0.5", { "0.5 0.5 | 500 0.5 | 1000 1" }, {} },
        { "set 7 1 1", { "0.5 0.5 | 500 0.5 | 1000 1" },
          { "A warn: set: no point 7: the working line has 3 points (0 to 2)" } },
        { "set 0 750 0", { "500 0.5 | 750 0 | 1000 1" }, {} },
        { "set 2 100 -2", { "100 -1 | 500 0.5 | 750 0" }, {} },
        { "set 1 2", { "100 -1 | 500 0.5 | 750 0" },
          { "A post: set: Unsupported type in list" } },
        { "set 0 foo 1", { "100 -1 | 500 0.5 | 750 0" },
          { "A post: set: Unsupported type in list" } },
    };
    for (const Row &r : rows) {
        send(box, r.message);
        EXPECT_EQ(points(box), r.want) << r.message;
        EXPECT_EQ(lines(), r.console) << r.message;
    }
    // "set 7 1 1" recorded nothing: three undos go back over the three moves
    send(box, "undo, undo, undo");
    // Four moves took effect: rows one, two, four and five. Undoing the last three leaves the
    // result of row one. The two messages with wrong arguments recorded no step either, or the
    // undos would stop earlier.
    EXPECT_EQ(points(box), (Lines{ "0 1 | 500 0.5 | 1000 1" }));
}

TEST_F(Messages, SetPullsControlPointsAlong)
{
    t_object *box = make("A");
    send(box, "add 0 0 b1 480 0.5 500 0 600 0 b0 520 0.5");
    // The move leaves b1 of point 0 at 480, beyond its neighbour at 450, so its X is pulled back
    // to 450 and its Y kept. The b0 at 520 still lies between 450 and 600 and stays.
    send(box, "set 1 450 0");
    EXPECT_EQ(points(box), (Lines{ "0 0 b1 450 0.5 | 450 0 | 600 0 b0 520 0.5" }));
}

// --- clear and clearall -----------------------------------------------------------------------------

TEST_F(Messages, ClearTable)
{
    // Rows use a new box each. An index named twice, as in "clear 2 1 0 2", takes its point once
    // and gives no warning. A symbol is reported and the rest still carried out; 2.7 is cut to 2.
    struct Row {
        const char *message;
        Lines want;
        Lines console;
    } rows[] = {
        { "clear 1 0", { "2 0.2" }, {} },
        { "clear 0 0", { "1 0.1 | 2 0.2" }, {} },
        { "clear 5", { "0 0 | 1 0.1 | 2 0.2" },
          { "A warn: clear: no point 5: the working line has 3 points (0 to 2)" } },
        { "clear 2 1 0 2", { "-" }, {} },
        { "clear foo 1", { "0 0 | 2 0.2" }, { "A warn: clear: doesn't understand foo" } },
        { "clear -1 2.7", { "0 0 | 1 0.1" },
          { "A warn: clear: no point -1: the working line has 3 points (0 to 2)" } },
        { "clear", { "-" }, {} },
    };
    for (const Row &r : rows) {
        t_object *box = make("A");
        send(box, "add 0 0 1 0.1 2 0.2");
        rec.take();
        send(box, r.message);
        EXPECT_EQ(points(box), r.want) << r.message;
        EXPECT_EQ(lines(), r.console) << r.message;
        // one undo step, whether anything went or not
        send(box, "undo");
        // For "clear 5" the step holds no change. If none had been recorded, this undo would take
        // back the add and leave the line empty.
        EXPECT_EQ(points(box), (Lines{ "0 0 | 1 0.1 | 2 0.2" })) << r.message;
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
    }
}

// A box of 212 x 112 pixels has a plot of 200 x 100 at (6, 6): with the default domain and
// range the value (x, y) lies at pixel (6 + x / 5, 6 + 50 (1 - y)).
const std::string mouse_box = "@patching_rect 0 0 212 112 ";

TEST_F(Messages, ClearForgetsPointersToRemovedPoints)
{
    t_object *box = make("A", mouse_box + "@nlines 2");
    send(box, "add 0 0 500 0.5 1000 1 l 1 0 0 1000 1");
    send(box, "float 700.");       // leaves the cursor on the point at 1000
    // the point at 500 hovered, pressed and held: selected and grabbed
    runtime::mouse(box, runtime::Mouse::enter, 106, 31, 0);
    // Pixel (106, 31) is X (106 - 6) * 5 = 500 and Y 1 - (31 - 6) / 50 = 0.5. No release follows
    // yet, so the button is still down when the point is removed.
    runtime::mouse(box, runtime::Mouse::move, 106, 31, 0);
    runtime::mouse(box, runtime::Mouse::down, 106, 31, 0);
    BoxDescription held = described(box);
    // Makes sure that the point really is hovered and selected; otherwise the checks after the
    // clear would pass without having tested anything.
    ASSERT_EQ(held.hover, 1);
    ASSERT_EQ(held.selected, 1);
    send(box, "clear 1");
    BoxDescription d = described(box);
    // Here -1 means no point.
    EXPECT_EQ(d.hover, -1);
    EXPECT_EQ(d.selected, -1);
    EXPECT_EQ(function_broken(box), "");
    // The release arrives after the held point is gone and must neither reach for it nor change
    // the line.
    runtime::mouse(box, runtime::Mouse::up, 106, 31, 0);
    EXPECT_EQ(points(box), (Lines{ "0 0 | 1000 1", "0 0 | 1000 1" }));

    // the whole working line, while the point at 1000 is held
    runtime::mouse(box, runtime::Mouse::move, 206, 6, 0);
    // Pixel (206, 6) is X 1000, Y 1. That point is number 1 now that the one at 500 has gone.
    runtime::mouse(box, runtime::Mouse::down, 206, 6, 0);
    ASSERT_EQ(described(box).selected, 1);
    send(box, "clear");
    EXPECT_EQ(function_broken(box), "");
    runtime::mouse(box, runtime::Mouse::up, 206, 6, 0);
    EXPECT_EQ(points(box), (Lines{ "-", "0 0 | 1000 1" }));
    rec.take();
    // The cursor had been left on a point that clear removed. An empty line answers 0.0, which
    // shows that the evaluation no longer starts from it.
    send(box, "float 700.");
    EXPECT_EQ(lines(), (Lines{ "A out0: float 0.0" }));
}

TEST_F(Messages, ClearallEmptiesEveryLineInOneStep)
{
    // the point at 200 held in vertical symmetry (pixel 46, 31): its partner at 800 grabbed too
    t_object *box = make("A", mouse_box + "@nlines 3 @editmode 1");
    send(box, "add l 0 200 0.5 800 0.5 l 1 1 1 l 2 2 2");
    runtime::mouse(box, runtime::Mouse::enter, 46, 31, 0);
    runtime::mouse(box, runtime::Mouse::move, 46, 31, 0);
    runtime::mouse(box, runtime::Mouse::down, 46, 31, 0);
    // The point at 200 is number 0; the selection shows that the press took hold before everything
    // is cleared.
    ASSERT_EQ(described(box).selected, 0);
    send(box, "clearall");
    EXPECT_EQ(points(box), (Lines{ "-", "-", "-" }));
    // Neither the held point nor its partner exists any more when the button is released.
    runtime::mouse(box, runtime::Mouse::up, 46, 31, 0);
    // A single undo brings back all three lines, so clearall must not record one step for each
    // line.
    send(box, "undo");
    EXPECT_EQ(points(box), (Lines{ "200 0.5 | 800 0.5", "1 1", "2 2" }));
}

// --- fix marks ------------------------------------------------------------------------------------------

TEST_F(Messages, FixAndGetfix)
{
    t_object *box = make("A");
    rec.trace_redraw = true;
    // On an empty line there is nothing to mark or list: no redraw and no output, not even an
    // empty list.
    send(box, "fixall, getfix");
    EXPECT_TRUE(lines().empty());
    rec.trace_redraw = false;
    send(box, "add 0 0 500 0.5 1000 1");
    rec.take();
    // The rows build on each other. Without arguments getfix lists the marks of all points in
    // order, so "fix 0 1 0" means that point 1 is fixed. With arguments it answers index and mark
    // for each, so "fix 1 1" is point 1, fixed. Indices outside the line, 5 and -1 here, are left
    // out without a word.
    struct Row {
        const char *message;
        Lines out;
    } rows[] = {
        { "fix 1 1, getfix", { "A out2: list fix 0 1 0" } },
        { "getfix 1 5 -1", { "A out2: list fix 1 1" } },
        { "getfix 1.5", { "A post: getfix: doesn't understand float" } },
        { "getfix foo 0", { "A post: getfix: doesn't understand symbol", "A out2: list fix 0 0" } },
        { "fix 0 2, getfix",
          { "A warn: fix: value 2 changes nothing: fix INDEX 1 fixes the point, fix INDEX 0 "
            "frees it", "A out2: list fix 0 1 0" } },
        { "fix 7 1, fix -1 1, getfix",
          { "A warn: fix: no point 7: the working line has 3 points (0 to 2)",
            "A warn: fix: no point -1: the working line has 3 points (0 to 2)",
            "A out2: list fix 0 1 0" } },
        { "fixall, getfix", { "A out2: list fix 1 1 1" } },
        { "fix 2 0, getfix 2", { "A out2: list fix 2 0" } },
        { "clearfix, getfix", { "A out2: list fix 0 0 0" } },
    };
    for (const Row &r : rows) {
        send(box, r.message);
        EXPECT_EQ(lines(), r.out) << r.message;
    }
    // fix 0 2 changes nothing but still redraws
    rec.trace_redraw = true;
    send(box, "fix 0 2");
    EXPECT_EQ(lines(), (Lines{ "A warn: fix: value 2 changes nothing: fix INDEX 1 fixes the "
                               "point, fix INDEX 0 frees it", "A redraw" }));
}

TEST_F(Messages, FixIsNoUndoStep)
{
    t_object *box = make("A");
    send(box, "add 0 0, fix 0 1");
    EXPECT_EQ(points(box), (Lines{ "0 0 fix" }));
    // If fix had recorded a step, this undo would just remove the mark and leave "0 0".
    send(box, "undo");
    EXPECT_EQ(points(box), (Lines{ "-" }));
}

TEST_F(Messages, GetfixWithoutBufferSendsNothing)
{
    t_object *box = make("A");
    send(box, "add 0 0 1 1");
    rec.take();
    // The failure stays armed through "noerror 1" and meets the buffer of getfix. With the report
    // silenced, empty output shows that no partial list went out.
    runtime::fail_alloc(1, 1);
    send(box, "noerror 1, getfix");
    runtime::fail_off();
    EXPECT_TRUE(lines().empty());
}

// --- dumps ------------------------------------------------------------------------------------------------

TEST_F(Messages, DumpAndListdump)
{
    t_object *box = make("A");
    // With no points there is nothing to dump, and the clear asked for by cleardump is not sent
    // either.
    send(box, "cleardump 1, dump, listdump");
    EXPECT_TRUE(lines().empty());
    send(box, "cleardump 0, add 0 0 1000 1 b0 800 0.5");
    rec.take();
    send(box, "dump");
    // dump sends a list for each point, while listdump below joins all points into one. A control
    // point appears just where it was set, b0 before b1.
    EXPECT_EQ(lines(),
              (Lines{ "A out2: list 0.0 0.0", "A out2: list 1000.0 1.0 b0 800.0 0.5" }));
    send(box, "listdump");
    EXPECT_EQ(lines(), (Lines{ "A out2: list 0.0 0.0 1000.0 1.0 b0 800.0 0.5" }));
    send(box, "cleardump 1, add 500 0.5 b0 400 0 b1 600 1, dump");
    EXPECT_EQ(lines(), (Lines{ "A out2: clear", "A out2: list 0.0 0.0",
                                        "A out2: list 500.0 0.5 b0 400.0 0.0 b1 600.0 1.0",
                                        "A out2: list 1000.0 1.0 b0 800.0 0.5" }));
}

TEST_F(Messages, DumpTargets)
{
    t_object *box = make("A");
    send(box, "add 0 0 1000 1");
    rec.take();
    // No object has the name foo yet. The count after the name does not keep the sampled dumps
    // from reporting this.
    send(box, "dump foo, listdump foo, linedump foo 2, listlinedump foo 2");
    EXPECT_EQ(lines(), (Lines{ "A post: dump: foo was not found",
                                        "A post: listdump: foo was not found",
                                        "A post: linedump: foo was not found",
                                        "A post: listlinedump: foo was not found" }));
    t_object *r = runtime::receiver_new("r");
    // Once bound, r gets the messages itself and the outlets stay silent. Each of the four dumps
    // sends its own clear first.
    runtime::bind(gensym("r"), r);
    send(box, "cleardump 1, dump r, listdump r, linedump r 2, listlinedump r 2");
    EXPECT_EQ(lines(),
              (Lines{ "r recv: clear", "r recv: list 0.0 0.0", "r recv: list 1000.0 1.0",
                      "r recv: clear", "r recv: list 0.0 0.0 1000.0 1.0",
                      "r recv: clear", "r recv: list 0.0 0.0", "r recv: list 1000.0 1.0",
                      "r recv: clear", "r recv: list 0.0 0.0 1000.0 1.0" }));
}

struct SampleCase {
    const char *args;                // box arguments
    const char *message;
    // Sampled dumps leave by outlet 1, those of the points by outlet 2.
    Lines want;
};

TEST_F(Messages, SampledDumpForms)
{
    // The numbers after the count give the X that is sent, not the part of the line that is read:
    // none means the set domain, one means 0 up to it, two mean from and to. "linedump 3 2." sends
    // 0, 1 and 2 while Y still runs over the whole line, so its middle is (1, 0.5). A single
    // sample is the start. With a count of 0, linedump sends no list and listlinedump an empty
    // one.
    const SampleCase cases[] = {
        { "", "linedump 3",
          { "A out1: list 0.0 0.0", "A out1: list 500.0 0.5", "A out1: list 1000.0 1.0" } },
        { "", "linedump 3 0. 1.",
          { "A out1: list 0.0 0.0", "A out1: list 0.5 0.5", "A out1: list 1.0 1.0" } },
        { "", "linedump 3 2.",
          { "A out1: list 0.0 0.0", "A out1: list 1.0 0.5", "A out1: list 2.0 1.0" } },
        { "", "linedump 3 2. foo 7", { "A out1: list 0.0 0.0", "A out1: list 1.0 0.5",
                                       "A out1: list 2.0 1.0" } },
        { "", "linedump 1 5. 6.", { "A out1: list 5.0 0.0" } },
        { "", "listlinedump 3", { "A out1: list 0.0 0.0 500.0 0.5 1000.0 1.0" } },
        { "", "listlinedump 0", { "A out1: list" } },
        { "", "linedump 0", {} },
        { "@cleardump 1", "linedump 0", { "A out1: clear" } },
        { "@cleardump 1", "listlinedump 0", { "A out1: clear", "A out1: list" } },
        { "@setdomain 100 1100", "linedump 2", { "A out1: list 100.0 0.0", "A out1: list 1100.0 1.0" } },
        { "@setdomain 100 1100", "listlinedump 2", { "A out1: list 100.0 0.0 1100.0 1.0" } },
    };
    for (const SampleCase &c : cases) {
        t_object *box = make("A", c.args);
        // Takes the ends of the domain from the box and draws a line from 0 to 1 between them, so
        // Y is the same in every row whatever the domain is.
        std::istringstream domain(attr_text(box, "setdomain"));
        std::string d0, d1;
        domain >> d0 >> d1;
        std::string add = "add " + d0 + " 0 " + d1 + " 1";
        send(box, add);
        rec.take();
        send(box, c.message);
        EXPECT_EQ(lines(), c.want) << c.args << " " << c.message;
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
    }
}

// A count that would stall the host for minutes is refused; a set domain of no width samples
// its one X and never sends a number that is not finite.
TEST_F(Messages, DegenerateSampling)
{
    t_object *box = make("A");
    send(box, "add 0 0 1000 1");
    rec.take();
    send(box, "linedump 2147483647");
    EXPECT_EQ(lines(), (Lines{ "A error: linedump: too many samples (2147483647); the limit is 10000000" }));
    // The count is checked before the target is looked up: foo does not exist, yet the one report
    // is about the number of samples.
    send(box, "listlinedump 100000000 foo");
    EXPECT_EQ(lines(), (Lines{ "A error: listlinedump: too many samples (100000000); the limit is 10000000" }));
    send(box, "setdomain 0 0");
    rec.take();
    // The domain has no width, so scaling its X to 5 to 7 must not divide by that width; NaN or
    // infinity would fail the check below.
    send(box, "linedump 3 5. 7.");
    Lines got = lines();
    ASSERT_EQ(got.size(), 3u);
    for (const std::string &l : got) {
        for (double v : numbers_of(l))
            EXPECT_TRUE(std::isfinite(v)) << l;
    }
}

TEST_F(Messages, SampleCounts)
{
    t_object *box = make("A");
    send(box, "add 0 0 1000 1");
    rec.take();
    // A missing, negative or float first argument gives ten samples. A float is not a count but
    // the upper end of X.
    for (const char *m : { "linedump", "linedump -4", "linedump 2.5" }) {
        send(box, m);
        Lines got = lines();
        ASSERT_EQ(got.size(), 10u) << m;
        for (size_t i = 0; i < got.size(); i++) {
            std::vector<double> v = numbers_of(got[i]);
            ASSERT_EQ(v.size(), 2u);
            // Y over the whole domain in nine equal steps (the X sent only scales)
            EXPECT_NEAR(v[1], i / 9.0, 1e-12) << m;
            // For 2.5 the X sent runs from 0 to 2.5: sample 0 is 0, sample 9 is 2.5.
            if (std::string(m) == "linedump 2.5") {
                EXPECT_NEAR(v[0], 2.5 * i / 9.0, 1e-12) << m;
            }
        }
    }
}

TEST_F(Messages, DumpIntoAnotherBox)
{
    t_object *a = make("A");
    t_object *b = make("B");
    runtime::bind(gensym("bx"), b);
    // A point of B's own, which must be gone afterwards: it shows that the clear arrived before
    // the first list.
    send(b, "add 3 3");
    send(a, "add 0 0 b1 100 0.5 500 -0.5 b0 400 -1 b1 600 1 1000 1");
    send(a, "cleardump 1, dump bx");
    // Control points must arrive too. B takes each list as a message to itself and adds the point
    // in it.
    EXPECT_EQ(points(b), points(a));
    send(a, "listdump bx");
    // B already holds a full copy here, so without the clear in front each point would stand there
    // twice.
    EXPECT_EQ(points(b), points(a));
}

// A dump whose target shares the function: the receiver's edits land in the line being
// dumped. The copy taken before sending keeps the dump finite and off freed points.
TEST_F(Messages, DumpIntoABoxSharingTheFunction)
{
    t_object *a = make("A", "@name f");
    t_object *b = make("B", "@name f");
    runtime::bind(gensym("bx"), b);
    send(a, "add 0 0 500 0.5 1000 1");
    send(a, "dump bx");
    // Equal X keep their order, so each copy lands beside its source. Reading the live line
    // instead of a copy would meet the new points and send them again.
    EXPECT_EQ(points(a), (Lines{ "0 0 | 0 0 | 500 0.5 | 500 0.5 | 1000 1 | 1000 1" }));
    // listdump copies before the clear, so the line comes back whole
    send(a, "cleardump 1, listdump bx");
    EXPECT_EQ(points(a), (Lines{ "0 0 | 0 0 | 500 0.5 | 500 0.5 | 1000 1 | 1000 1" }));
    // dump reads the line after its clear went out: nothing is left to send
    send(a, "dump bx");
    EXPECT_EQ(points(a), (Lines{ "-" }));
}

// The point and sample lists need a buffer: without one nothing is sent, not even the clear.
TEST_F(Messages, DumpBuffersThatCannotBeHad)
{
    t_object *box = make("A", "@cleardump 1");
    send(box, "add 0 0 1000 1");
    rec.take();
    // cleardump is on, so a clear sent before the buffer was obtained would show up as an extra
    // line in front of the report.
    struct Row {
        const char *message;
        Lines want;
    } rows[] = {
        { "listdump", { "A error: listdump: not enough memory" } },
        { "listlinedump 4", { "A error: listlinedump: not enough memory" } },
        { "dump", { "A error: dump: not enough memory" } },
        { "getfix", { "A error: getfix: not enough memory" } },
    };
    for (const Row &r : rows) {
        runtime::fail_alloc(1, 1);
        send(box, r.message);
        runtime::fail_off();
        EXPECT_EQ(lines(), r.want) << r.message;
    }
    send(box, "noerror 1");
    // The same failures with reports off: the output must be empty, so the silence covers all four
    // and none sends a part.
    for (const char *m : { "listdump", "listlinedump 4", "dump", "getfix" }) {
        runtime::fail_alloc(1, 1);
        send(box, m);
        runtime::fail_off();
        EXPECT_TRUE(lines().empty()) << m;
    }
}

// An outlet list counts its atoms in a short: a longer one goes only to a named object.
TEST_F(Messages, ListdumpLongerThanAnOutletList)
{
    t_object *box = make("A");
    std::vector<t_atom> pts;
    // 16400 points make 32800 atoms, just above the limit of 32767. The step of 0.05 keeps the
    // last X at 819.95, inside the domain, so clamping does not push points together.
    for (int i = 0; i < 16400; i++) {
        t_atom a;
        atom_setfloat(&a, i * 0.05);
        pts.push_back(a);
        atom_setfloat(&a, 0.5);
        pts.push_back(a);
    }
    // Hands the atoms over as an array, which spares writing thousands of numbers as text.
    runtime::send(box, gensym("add"), (long)pts.size(), pts.data());
    runtime::after_step();
    rec.take();
    send(box, "listdump");
    EXPECT_EQ(lines(),
              (Lines{ "A error: listdump: too many atoms for one list (32800); the limit is "
                     "32767" }));
    t_object *r = runtime::receiver_new("r");
    runtime::bind(gensym("r"), r);
    // The same list goes through when sent to a named object, whole and in one message.
    send(box, "listdump r");
    Lines got = lines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(numbers_of(got[0]).size(), 32800u);
}

// --- sharing ----------------------------------------------------------------------------------------------

TEST_F(Messages, TwoBoxesShareEdits)
{
    // The same name makes both boxes work on one function. A also gets the pixel size that the
    // mouse positions below rely on.
    t_object *a = make("A", mouse_box + "@name f");
    t_object *b = make("B", "@name f");
    send(a, "add 0 0 500 0.5 1000 1");
    EXPECT_EQ(points(b), (Lines{ "0 0 | 500 0.5 | 1000 1" }));
    rec.take();
    // an edit in one box redraws both
    rec.trace_redraw = true;
    send(b, "set 1 400 0.25");
    EXPECT_EQ(lines(), (Lines{ "A redraw", "B redraw" }));
    rec.trace_redraw = false;
    EXPECT_EQ(points(a), (Lines{ "0 0 | 400 0.25 | 1000 1" }));

    // B removes the point A hovers and selects (at pixel 86, 43.5): A forgets it
    runtime::mouse(a, runtime::Mouse::enter, 86, 43.5, 0);
    runtime::mouse(a, runtime::Mouse::move, 86, 43.5, 0);
    runtime::mouse(a, runtime::Mouse::down, 86, 43.5, 0);
    runtime::mouse(a, runtime::Mouse::up, 86, 43.5, 0);
    // Pixel (86, 43.5) is X 400, Y 0.25. The button has been released here, but the selection
    // stays.
    ASSERT_EQ(described(a).selected, 1);
    // Leaves A's cursor on a point beside the one that B is about to remove.
    send(a, "float 700.");
    send(b, "clear 1");
    EXPECT_EQ(described(a).hover, -1);
    EXPECT_EQ(described(a).selected, -1);
    EXPECT_EQ(function_broken(a), "");
    rec.take();
    send(a, "float 700.");
    // Only (0, 0) and (1000, 1) are left, so 700 gives 0.7; a value from the removed point at 400
    // would differ.
    EXPECT_EQ(lines(), (Lines{ "A out0: float 0.7" }));

    // and the point it hovers when B clears them all (at pixel 6, 56)
    runtime::mouse(a, runtime::Mouse::move, 6, 56, 0);
    // Pixel (6, 56) is X 0, Y 0: the first point, hovered without a press.
    ASSERT_EQ(described(a).hover, 0);
    send(b, "clearall");
    EXPECT_EQ(described(a).hover, -1);
    EXPECT_EQ(function_broken(a), "");
    EXPECT_EQ(points(a), (Lines{ "-" }));
    // the history is shared: an undo in A takes back B's clearall
    send(a, "undo");
    EXPECT_EQ(points(b), (Lines{ "0 0 | 1000 1" }));
}
