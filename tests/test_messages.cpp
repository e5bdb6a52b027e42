// Messages: add and its point syntax with every warning, the roll back, set, clear, clearall,
// the fix marks and the dumps with their targets and argument forms.
#include "eval_fixture.h"

using namespace evalfix;

namespace {

using Lines = std::vector<std::string>;

class Messages : public Host {
protected:
    // Every line of the box's function, as line_text prints them.
    Lines points(t_object *box)
    {
        Lines out;
        for (long i = 0; i < fb(box)->data->nlines; i++)
            out.push_back(line_text(box, i));
        return out;
    }
    t_point *nth_point(t_object *box, long line, long index)
    {
        t_point *p = fb(box)->data->heads[line];
        while (p && index-- > 0)
            p = p->next;
        return p;
    }
};

}  // namespace

// --- add -------------------------------------------------------------------------------------------

struct AddCase {
    const char *name;
    const char *args;                // box arguments
    const char *message;
    Lines want_points;               // every line after the message
    Lines want_console;
};

TEST_F(Messages, AddTable)
{
    const AddCase cases[] = {
        { "one point into an empty line", "", "add 10 0.5", { "10.0 0.5" }, {} },
        { "cubic segment", "", "add 0 0 b1 300 0.8 1000 1 b0 700 0.2",
          { "0.0 0.0 b1 300.0 0.8 | 1000.0 1.0 b0 700.0 0.2" }, {} },
        { "line prefix", "@nlines 2", "add l 1 0 0 500 0.5", { "-", "0.0 0.0 | 500.0 0.5" }, {} },
        { "prefix switches lines within the message", "@nlines 3",
          "add 0 0 l 2 1 1 l 0 2 2", { "0.0 0.0 | 2.0 2.0", "-", "1.0 1.0" }, {} },
        { "prefix after control points", "@nlines 2", "add 0 0 b1 1 1 l 1 2 2",
          { "0.0 0.0 b1 1.0 1.0", "2.0 2.0" }, {} },
        { "groups of two lines interleaved in rising X", "@nlines 2",
          "add l 0 1 0 l 1 5 0 l 0 2 0 l 1 3 0 l 0 0.5 0",
          { "0.5 0.0 | 1.0 0.0 | 2.0 0.0", "3.0 0.0 | 5.0 0.0" }, {} },
        { "unknown symbol: reading goes on", "", "add 0 0 foo 1 1", { "0.0 0.0 | 1.0 1.0" },
          { "A warn: add: unknown symbol, foo" } },
        { "unknown argument", "", "add foo 1", { "-" }, { "A warn: add: unknown argument foo" } },
        { "two symbols", "", "add foo bar 1", { "-" }, { "A warn: add: unknown arguments" } },
        { "a left-over atom is ignored", "", "add 1 2 3", { "1.0 2.0" }, {} },
        { "a symbol as Y reads 0", "", "add 1 foo", { "1.0 0.0" }, {} },
        { "control point short of a number rolls back", "", "add 1 2 b0 3", { "-" },
          { "A warn: add: unknown argument b0" } },
        { "not enough arguments", "", "add 5", { "-" }, { "A warn: add: not enough arguments" } },
        { "line index past the last line", "@nlines 2", "add 0 0 l 2 1 1", { "-", "-" },
          { "A warn: add: unknown argument l" } },
        { "negative line index", "@nlines 2", "add l -1 0 0", { "-", "-" },
          { "A warn: add: unknown argument l" } },
        { "prefix with no point after it", "@nlines 2", "add 0 0 l 1", { "-", "-" },
          { "A warn: add: unknown argument l" } },
        { "prefix with one atom after it", "@nlines 2", "add l 1 5", { "-", "-" },
          { "A warn: add: unknown argument l" } },
        { "a lone l at the end is a left-over atom", "", "add 0 0 l", { "0.0 0.0" }, {} },
        { "equal X keep their order", "", "add 5 0 5 1 5 2",
          { "5.0 0.0 | 5.0 1.0 | 5.0 2.0" }, {} },
        { "falling X are sorted", "", "add 3 0 2 0 1 0", { "1.0 0.0 | 2.0 0.0 | 3.0 0.0" }, {} },
        { "control points in any order, the later wins", "",
          "add 5 0 b1 6 0.1 b0 4 0.2 b1 7 0.3", { "5.0 0.0 b0 4.0 0.2 b1 7.0 0.3" }, {} },
        { "control points are clamped into the domain and range", "",
          "add 0 0 b1 2000 5 1000 1", { "0.0 0.0 b1 1000.0 1.0 | 1000.0 1.0" }, {} },
        { "a later point pulls the facing control point back", "",
          "add 0 0 b1 800 0.5 500 1", { "0.0 0.0 b1 500.0 0.5 | 500.0 1.0" }, {} },
    };
    int n = 0;
    for (const AddCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::string id = "A";
        t_object *box = make(id, c.args);
        send_text(box, c.message);
        EXPECT_EQ(points(box), c.want_points);
        EXPECT_EQ(rec.take_lines(), c.want_console);
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
        n++;
    }
}

TEST_F(Messages, AddMarksThePatcherChangedOnlyWhenItAdds)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 1000 1");
    EXPECT_EQ(rec.take_lines(true), (Lines{ "A notify: modified" }));
    send_text(box, "add 5");
    EXPECT_EQ(rec.take_lines(true), (Lines{ "A warn: add: not enough arguments" }));
    for (const char *m : { "set 0 10 0.5", "clear 1", "clearall", "clear" }) {
        send_text(box, m);
        EXPECT_TRUE(rec.take_lines(true).empty()) << m;
    }
}

TEST_F(Messages, RollBackWithHistory)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 1 1");
    send_text(box, "add 2 2 foo 3");
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0 | 1.0 1.0" }));
    // the half-done state went onto the redo ring
    send_text(box, "redo");
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0 | 1.0 1.0 | 2.0 2.0" }));
    send_text(box, "undo, undo");
    EXPECT_EQ(points(box), (Lines{ "-" }));
}

TEST_F(Messages, RollBackWithoutHistoryKeepsEarlierGroups)
{
    t_object *box = make("A", "@undos 0");
    send_text(box, "add 0 0 1 1 foo 3");
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0 | 1.0 1.0" }));
    // no redraw and no notice: the message ended at the bad group
    EXPECT_EQ(rec.take_lines(true, true), (Lines{ "A warn: add: unknown argument foo" }));
}

// Each allocation of an add fails in turn: the result is the whole add, or the memory report
// with the function as it was; nothing leaks (the sanitizer build checks).
TEST_F(Messages, AddUnderFailingAllocations)
{
    for (long nth = 1; nth < 64; nth++) {
        SCOPED_TRACE(nth);
        t_object *box = make("F" + std::to_string(nth), "@undos 2");
        send_text(box, "add 0 0 1 1");
        rec.take();
        runtime::fail_alloc(nth, 1);
        send_text(box, "add 2 2 3 3 4 4");
        runtime::fail_off();
        Lines console = rec.take_lines();
        Lines got = points(box);
        bool whole = got == Lines{ "0.0 0.0 | 1.0 1.0 | 2.0 2.0 | 3.0 3.0 | 4.0 4.0" };
        bool as_before = got == Lines{ "0.0 0.0 | 1.0 1.0" };
        EXPECT_TRUE(whole || as_before) << got[0];
        if (as_before) {
            EXPECT_EQ(console,
                      (Lines{ "F" + std::to_string(nth) + " error: add: critical memory error." }));
        }
        bool clean = console.empty();
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
        if (clean && whole)
            break;
    }
}

TEST_F(Messages, PointMemoryFailureWithoutHistory)
{
    t_object *box = make("A", "@undos 0");
    runtime::fail_alloc(2, 1);
    send_text(box, "add 0 0 1 1 2 2");
    runtime::fail_off();
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0" }));
    EXPECT_EQ(rec.take_lines(), (Lines{ "A error: add: critical memory error." }));
    send_text(box, "noerror 1");
    runtime::fail_alloc(1, 1);
    send_text(box, "add 5 5");
    runtime::fail_off();
    EXPECT_TRUE(rec.take_lines().empty());
}

// --- list and set ------------------------------------------------------------------------------------

TEST_F(Messages, ListPassesOnByLength)
{
    t_object *box = make("A");
    runtime::send(box, gensym("list"), 0, nullptr);
    EXPECT_EQ(rec.take_lines(), (Lines{ "A warn: list: no arguments" }));
    send_text(box, "list 5");
    EXPECT_EQ(rec.take_lines(), (Lines{ "A warn: list: bad arguments" }));
    send_text(box, "1 2");
    EXPECT_EQ(points(box), (Lines{ "1.0 2.0" }));
    send_text(box, "0 5 6");            // three atoms: set, clamped into the range
    EXPECT_EQ(points(box), (Lines{ "5.0 1.0" }));
    send_text(box, "100 0.5 200 0.25"); // four atoms: add
    EXPECT_EQ(points(box), (Lines{ "5.0 1.0 | 100.0 0.5 | 200.0 0.25" }));
}

TEST_F(Messages, SetClampsResortsAndFixesTheHead)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 500 0.5 1000 1");
    struct Row {
        const char *message;
        Lines want;
        Lines console;
    } rows[] = {
        { "set 0 -50 3", { "0.0 1.0 | 500.0 0.5 | 1000.0 1.0" }, {} },
        { "set -3 0.5 0.5", { "0.5 0.5 | 500.0 0.5 | 1000.0 1.0" }, {} },
        { "set 7 1 1", { "0.5 0.5 | 500.0 0.5 | 1000.0 1.0" }, {} },
        { "set 0 750 0", { "500.0 0.5 | 750.0 0.0 | 1000.0 1.0" }, {} },
        { "set 2 100 -2", { "100.0 -1.0 | 500.0 0.5 | 750.0 0.0" }, {} },
        { "set 1 2", { "100.0 -1.0 | 500.0 0.5 | 750.0 0.0" },
          { "A post: set: Unsupported type in list" } },
        { "set 0 foo 1", { "100.0 -1.0 | 500.0 0.5 | 750.0 0.0" },
          { "A post: set: Unsupported type in list" } },
    };
    for (const Row &r : rows) {
        send_text(box, r.message);
        EXPECT_EQ(points(box), r.want) << r.message;
        EXPECT_EQ(rec.take_lines(), r.console) << r.message;
    }
    // "set 7 1 1" recorded nothing: three undos go back over the three moves
    send_text(box, "undo, undo, undo");
    EXPECT_EQ(points(box), (Lines{ "0.0 1.0 | 500.0 0.5 | 1000.0 1.0" }));
}

TEST_F(Messages, SetPullsControlPointsAlong)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 b1 480 0.5 500 0 600 0 b0 520 0.5");
    send_text(box, "set 1 450 0");
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0 b1 450.0 0.5 | 450.0 0.0 | 600.0 0.0 b0 520.0 0.5" }));
}

// --- clear and clearall -----------------------------------------------------------------------------

TEST_F(Messages, ClearTable)
{
    struct Row {
        const char *message;
        Lines want;
        Lines console;
    } rows[] = {
        { "clear 1 0", { "2.0 0.2" }, {} },
        { "clear 0 0", { "1.0 0.1 | 2.0 0.2" }, {} },
        { "clear 5", { "0.0 0.0 | 1.0 0.1 | 2.0 0.2" }, {} },
        { "clear 2 1 0 2", { "-" }, {} },
        { "clear foo 1", { "0.0 0.0 | 2.0 0.2" }, { "A warn: clear: doesn't understand foo" } },
        { "clear -1 2.7", { "0.0 0.0 | 1.0 0.1" }, {} },
        { "clear", { "-" }, {} },
    };
    for (const Row &r : rows) {
        t_object *box = make("A");
        send_text(box, "add 0 0 1 0.1 2 0.2");
        rec.take();
        send_text(box, r.message);
        EXPECT_EQ(points(box), r.want) << r.message;
        EXPECT_EQ(rec.take_lines(), r.console) << r.message;
        // one undo step, whether anything went or not
        send_text(box, "undo");
        EXPECT_EQ(points(box), (Lines{ "0.0 0.0 | 1.0 0.1 | 2.0 0.2" })) << r.message;
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
    }
}

TEST_F(Messages, ClearForgetsPointersToRemovedPoints)
{
    t_object *box = make("A", "@nlines 2");
    send_text(box, "add 0 0 500 0.5 1000 1 l 1 0 0 1000 1");
    t_funcdata *d = fb(box)->data;
    send_text(box, "float 700.");       // leaves the cursor on the point at 1000
    t_point *b = nth_point(box, 0, 1);
    t_point *other = nth_point(box, 1, 0);
    fb(box)->hover_point = b;
    fb(box)->selected_point = b;
    d->grab_point = b;
    d->mirror_point = other;
    d->eval_cache = b;
    send_text(box, "clear 1");
    EXPECT_EQ(fb(box)->hover_point, nullptr);
    EXPECT_EQ(fb(box)->selected_point, nullptr);
    EXPECT_EQ(d->grab_point, nullptr);
    EXPECT_EQ(d->eval_cache, nullptr);
    EXPECT_EQ(d->mirror_point, other);

    // the whole working line: pointers into other lines stay
    d->grab_point = nth_point(box, 0, 0);
    send_text(box, "clear");
    EXPECT_EQ(d->grab_point, nullptr);
    EXPECT_EQ(d->mirror_point, other);
    rec.take();
    send_text(box, "float 700.");
    EXPECT_EQ(rec.take_lines(), (Lines{ "A out0: float 0.0" }));
}

TEST_F(Messages, ClearallEmptiesEveryLineInOneStep)
{
    t_object *box = make("A", "@nlines 3");
    send_text(box, "add l 0 0 0 l 1 1 1 l 2 2 2");
    fb(box)->data->grab_mirror = nth_point(box, 2, 0);
    send_text(box, "clearall");
    EXPECT_EQ(points(box), (Lines{ "-", "-", "-" }));
    EXPECT_EQ(fb(box)->data->grab_mirror, nullptr);
    send_text(box, "undo");
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0", "1.0 1.0", "2.0 2.0" }));
}

// --- fix marks ------------------------------------------------------------------------------------------

TEST_F(Messages, FixAndGetfix)
{
    t_object *box = make("A");
    send_text(box, "fixall, getfix");
    EXPECT_TRUE(rec.take_lines(false, true).empty());
    send_text(box, "add 0 0 500 0.5 1000 1");
    rec.take();
    struct Row {
        const char *message;
        Lines out;
    } rows[] = {
        { "fix 1 1, getfix", { "A out2: list fix 0 1 0" } },
        { "getfix 1 5 -1", { "A out2: list fix 1 1" } },
        { "getfix 1.5", { "A post: getfix: doesn't understand float" } },
        { "getfix foo 0", { "A post: getfix: doesn't understand symbol", "A out2: list fix 0 0" } },
        { "fix 0 2, getfix", { "A out2: list fix 0 1 0" } },
        { "fix 7 1, fix -1 1, getfix", { "A out2: list fix 0 1 0" } },
        { "fixall, getfix", { "A out2: list fix 1 1 1" } },
        { "fix 2 0, getfix 2", { "A out2: list fix 2 0" } },
        { "clearfix, getfix", { "A out2: list fix 0 0 0" } },
    };
    for (const Row &r : rows) {
        send_text(box, r.message);
        EXPECT_EQ(rec.take_lines(), r.out) << r.message;
    }
    // fix 0 2 changes nothing but still redraws
    send_text(box, "fix 0 2");
    EXPECT_EQ(rec.take_lines(false, true), (Lines{ "A redraw" }));
}

TEST_F(Messages, FixIsNoUndoStep)
{
    t_object *box = make("A");
    send_text(box, "add 0 0, fix 0 1");
    EXPECT_EQ(points(box), (Lines{ "0.0 0.0 fix" }));
    send_text(box, "undo");
    EXPECT_EQ(points(box), (Lines{ "-" }));
}

TEST_F(Messages, GetfixWithoutBufferSendsNothing)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 1 1");
    rec.take();
    runtime::fail_alloc(1, 1);
    send_text(box, "noerror 1, getfix");
    runtime::fail_off();
    EXPECT_TRUE(rec.take_lines().empty());
}

// --- dumps ------------------------------------------------------------------------------------------------

TEST_F(Messages, DumpAndListdump)
{
    t_object *box = make("A");
    send_text(box, "cleardump 1, dump, listdump");
    EXPECT_TRUE(rec.take_lines().empty());
    send_text(box, "cleardump 0, add 0 0 1000 1 b0 800 0.5");
    rec.take();
    send_text(box, "dump");
    EXPECT_EQ(rec.take_lines(),
              (Lines{ "A out2: list 0.0 0.0", "A out2: list 1000.0 1.0 b0 800.0 0.5" }));
    send_text(box, "listdump");
    EXPECT_EQ(rec.take_lines(), (Lines{ "A out2: list 0.0 0.0 1000.0 1.0 b0 800.0 0.5" }));
    send_text(box, "cleardump 1, add 500 0.5 b0 400 0 b1 600 1, dump");
    EXPECT_EQ(rec.take_lines(), (Lines{ "A out2: clear", "A out2: list 0.0 0.0",
                                        "A out2: list 500.0 0.5 b0 400.0 0.0 b1 600.0 1.0",
                                        "A out2: list 1000.0 1.0 b0 800.0 0.5" }));
}

TEST_F(Messages, DumpTargets)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 1000 1");
    rec.take();
    send_text(box, "dump foo, listdump foo, linedump foo 2, listlinedump foo 2");
    EXPECT_EQ(rec.take_lines(), (Lines{ "A post: dump: foo was not found",
                                        "A post: listdump: foo was not found",
                                        "A post: linedump: foo was not found",
                                        "A post: listlinedump: foo was not found" }));
    t_object *r = runtime::receiver_new("r");
    runtime::bind(gensym("r"), r);
    send_text(box, "cleardump 1, dump r, listdump r, linedump r 2, listlinedump r 2");
    EXPECT_EQ(rec.take_lines(),
              (Lines{ "r recv: clear", "r recv: list 0.0 0.0", "r recv: list 1000.0 1.0",
                      "r recv: clear", "r recv: list 0.0 0.0 1000.0 1.0",
                      "r recv: clear", "r recv: list 0.0 0.0", "r recv: list 1000.0 1.0",
                      "r recv: clear", "r recv: list 0.0 0.0 1000.0 1.0" }));
}

struct SampleCase {
    const char *args;                // box arguments
    const char *message;
    Lines want;
};

TEST_F(Messages, SampledDumpForms)
{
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
        double d0 = fb(box)->setdomain[0], d1 = fb(box)->setdomain[1];
        std::string add = "add " + std::to_string(d0) + " 0 " + std::to_string(d1) + " 1";
        send_text(box, add);
        rec.take();
        send_text(box, c.message);
        EXPECT_EQ(rec.take_lines(), c.want) << c.args << " " << c.message;
        runtime::box_free(box);
        runtime::after_step();
        rec.take();
    }
}

TEST_F(Messages, SampleCounts)
{
    t_object *box = make("A");
    send_text(box, "add 0 0 1000 1");
    rec.take();
    for (const char *m : { "linedump", "linedump -4", "linedump 2.5" }) {
        send_text(box, m);
        std::vector<Event> ev = rec.take();
        ASSERT_EQ(ev.size(), 10u) << m;
        for (size_t i = 0; i < ev.size(); i++) {
            ASSERT_EQ(ev[i].atoms.size(), 2u);
            // Y over the whole domain in nine equal steps (the X sent only scales)
            EXPECT_NEAR(as_number(ev[i].atoms[1]), i / 9.0, 1e-12) << m;
        }
        if (std::string(m) == "linedump 2.5") {
            EXPECT_NEAR(as_number(ev[9].atoms[0]), 2.5, 1e-12);
        }
    }
}

TEST_F(Messages, DumpIntoAnotherBox)
{
    t_object *a = make("A");
    t_object *b = make("B");
    runtime::bind(gensym("bx"), b);
    send_text(b, "add 3 3");
    send_text(a, "add 0 0 b1 100 0.5 500 -0.5 b0 400 -1 b1 600 1 1000 1");
    send_text(a, "cleardump 1, dump bx");
    EXPECT_EQ(points(b), points(a));
    send_text(a, "listdump bx");
    EXPECT_EQ(points(b), points(a));
}

// A dump whose target shares the function: the receiver's edits land in the line being
// dumped. The copy taken before sending keeps the dump finite and off freed points.
TEST_F(Messages, DumpIntoABoxSharingTheFunction)
{
    t_object *a = make("A", "@name f");
    t_object *b = make("B", "@name f");
    runtime::bind(gensym("bx"), b);
    send_text(a, "add 0 0 500 0.5 1000 1");
    send_text(a, "dump bx");
    EXPECT_EQ(points(a), (Lines{ "0.0 0.0 | 0.0 0.0 | 500.0 0.5 | 500.0 0.5 | 1000.0 1.0 | 1000.0 1.0" }));
    // listdump copies before the clear, so the line comes back whole
    send_text(a, "cleardump 1, listdump bx");
    EXPECT_EQ(points(a), (Lines{ "0.0 0.0 | 0.0 0.0 | 500.0 0.5 | 500.0 0.5 | 1000.0 1.0 | 1000.0 1.0" }));
    // dump reads the line after its clear went out: nothing is left to send
    send_text(a, "dump bx");
    EXPECT_EQ(points(a), (Lines{ "-" }));
}

// The point and sample lists need a buffer: without one nothing is sent, not even the clear.
TEST_F(Messages, DumpBuffersThatCannotBeHad)
{
    t_object *box = make("A", "@cleardump 1");
    send_text(box, "add 0 0 1000 1");
    rec.take();
    struct Row {
        const char *message;
        Lines want;
    } rows[] = {
        { "listdump", { "A error: listdump: not enough memory" } },
        { "listlinedump 4", { "A error: listlinedump: not enough memory" } },
        { "dump", { "A out2: clear", "A error: dump: not enough memory" } },
        { "getfix", { "A error: getfix: not enough memory" } },
    };
    for (const Row &r : rows) {
        runtime::fail_alloc(1, 1);
        send_text(box, r.message);
        runtime::fail_off();
        EXPECT_EQ(rec.take_lines(), r.want) << r.message;
    }
    send_text(box, "noerror 1");
    for (const char *m : { "listdump", "listlinedump 4", "getfix" }) {
        runtime::fail_alloc(1, 1);
        send_text(box, m);
        runtime::fail_off();
        EXPECT_TRUE(rec.take_lines().empty()) << m;
    }
}

// An outlet list counts its atoms in a short: a longer one goes only to a named object.
TEST_F(Messages, ListdumpLongerThanAnOutletList)
{
    t_object *box = make("A");
    std::vector<t_atom> pts;
    for (int i = 0; i < 16400; i++) {
        t_atom a;
        atom_setfloat(&a, i * 0.05);
        pts.push_back(a);
        atom_setfloat(&a, 0.5);
        pts.push_back(a);
    }
    runtime::send(box, gensym("add"), (long)pts.size(), pts.data());
    runtime::after_step();
    rec.take();
    send_text(box, "listdump");
    EXPECT_EQ(rec.take_lines(),
              (Lines{ "A error: listdump: too many atoms for one list (32800)" }));
    t_object *r = runtime::receiver_new("r");
    runtime::bind(gensym("r"), r);
    send_text(box, "listdump r");
    std::vector<Event> ev = rec.take();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].atoms.size(), 32800u);
}

// --- sharing ----------------------------------------------------------------------------------------------

TEST_F(Messages, TwoBoxesShareEdits)
{
    t_object *a = make("A", "@name f");
    t_object *b = make("B", "@name f");
    send_text(a, "add 0 0 500 0.5 1000 1");
    EXPECT_EQ(points(b), (Lines{ "0.0 0.0 | 500.0 0.5 | 1000.0 1.0" }));
    rec.take();
    // an edit in one box redraws both
    send_text(b, "set 1 400 0.25");
    EXPECT_EQ(rec.take_lines(false, true), (Lines{ "A redraw", "B redraw" }));
    EXPECT_EQ(points(a), (Lines{ "0.0 0.0 | 400.0 0.25 | 1000.0 1.0" }));

    // B removes the point A hovers and selects: A forgets it
    t_point *mid = nth_point(a, 0, 1);
    fb(a)->hover_point = mid;
    fb(a)->selected_point = mid;
    send_text(a, "float 700.");
    send_text(b, "clear 1");
    EXPECT_EQ(fb(a)->hover_point, nullptr);
    EXPECT_EQ(fb(a)->selected_point, nullptr);
    rec.take();
    send_text(a, "float 700.");
    EXPECT_EQ(rec.take_lines(), (Lines{ "A out0: float 0.7" }));

    fb(a)->hover_point = nth_point(a, 0, 0);
    send_text(b, "clearall");
    EXPECT_EQ(fb(a)->hover_point, nullptr);
    EXPECT_EQ(points(a), (Lines{ "-" }));
    // the history is shared: an undo in A takes back B's clearall
    send_text(a, "undo");
    EXPECT_EQ(points(b), (Lines{ "0.0 0.0 | 1000.0 1.0" }));
}
