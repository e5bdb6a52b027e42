// The attribute setters: accepted and refused forms, what they store and say, and what follows
// (rescaled points, undo, the display window, redraws).
#include "host_fixture.h"
#include "record_access.h"

#include "attributes.h"

#include <cmath>

namespace {

// Drives the attribute setters of the box in two ways: called directly, row by row from a table,
// and through messages sent to a box as a patcher would. The table part compares the returned
// code, the attribute read back and the text told; the message tests look at what a setter brings
// about in the points, their pixels, the undo steps, the display window and the redraws. Boxes
// come from the fixture's make, which runs a step before handing over the record, and the recorder
// `rec` collects output until take() empties it, so a test takes once to drop old output and again
// to compare.
typedef t_max_err (*setter_fn)(t_funcbox *, t_object *, long, t_atom *);

// One direct call and its three expected outcomes. The message leaves out the leading "A " of the
// box, which the test adds, and a row can expect one message at most. A row with result -1 gives
// in `stored` the value held before the call.
struct SetterRow {
    const char *name;
    setter_fn setter;
    const char *attr;       // the attribute read back
    const char *args;       // the setter's atoms
    t_max_err result;
    const char *stored;     // the attribute afterwards, as `get` shows it
    const char *message;    // what the box tells ("post: ...", "warn: ..."); "" for nothing
};

// Every row starts from a fresh box made with these arguments: 4 lines, no points, the value
// bounds away from their defaults so that the display bounds can be told apart from them.
const char *const kBoxArgs = "@nlines 4 @setdomain 100. 900. @setrange -2. 2.";

// For a refused call `stored` is the box's earlier value: 100..900 for setdomain and -2..2 for
// setrange, from kBoxArgs, but the defaults 0..1000 and -1..1 for domain and range. That
// difference shows where a value comes from: "domain 500" gives 100..500, so the low end is
// setdomain's 100, not the 0 that domain held. A result of 0 does not imply a change, as setdomain
// without atoms returns 0 and keeps its value. Texts are compared exactly, down to "zoomx" in some
// messages and "zoom_x" in others.
const SetterRow kSetterRows[] = {
    {"hidepoints on", funcbox_set_hidepoints, "hidepoints", "1", 0, "1", ""},
    {"hidepoints float truncated", funcbox_set_hidepoints, "hidepoints", "1.9", 0, "1", ""},
    {"hidepoints symbol reads 0", funcbox_set_hidepoints, "hidepoints", "on", 0, "0", ""},
    {"hidepoints no atoms", funcbox_set_hidepoints, "hidepoints", "", -1, "0", ""},
    {"hideotherlines on", funcbox_set_hideotherlines, "hideotherlines", "1", 0, "1", ""},
    {"hidepoints 2 is on", funcbox_set_hidepoints, "hidepoints", "2", 0, "1", ""},
    {"hidepoints -1 is on", funcbox_set_hidepoints, "hidepoints", "-1", 0, "1", ""},
    {"hidepoints 255 is on", funcbox_set_hidepoints, "hidepoints", "255", 0, "1", ""},
    {"hideotherlines 300 is on", funcbox_set_hideotherlines, "hideotherlines", "300", 0, "1",
     ""},
    {"hideotherlines 256 is on", funcbox_set_hideotherlines, "hideotherlines", "256", 0, "1",
     ""},
    {"clickadd 256 is on", funcbox_set_clickadd, "clickadd", "256", 0, "1", ""},
    {"clickadd 0 is off", funcbox_set_clickadd, "clickadd", "0", 0, "0", ""},
    {"legend -1 is on", funcbox_set_legend, "legend", "-1", 0, "1", ""},
    {"readline 2 is on", funcbox_set_readline, "readline", "2", 0, "1", ""},
    {"noerror float truncated", funcbox_set_noerror, "noerror", "0.7", 0, "0", ""},
    {"cleardump symbol reads 0", funcbox_set_cleardump, "cleardump", "on", 0, "0", ""},
    {"readmultiline no atoms", funcbox_set_readmultiline, "readmultiline", "", -1, "0", ""},
    {"hideotherlines no atoms", funcbox_set_hideotherlines, "hideotherlines", "", -1, "0", ""},
    {"line in range", funcbox_set_line, "line", "2", 0, "2", ""},
    {"line float truncated", funcbox_set_line, "line", "2.9", 0, "2", ""},
    {"line above the last", funcbox_set_line, "line", "99", 0, "3", ""},
    {"line negative", funcbox_set_line, "line", "-2", 0, "0", ""},
    {"line extra atoms ignored", funcbox_set_line, "line", "1 3", 0, "1", ""},
    {"line no atoms", funcbox_set_line, "line", "", -1, "0", ""},
    {"setdomain two", funcbox_set_setdomain, "setdomain", "0 500", 0, "0.0 500.0", ""},
    {"setdomain one keeps low", funcbox_set_setdomain, "setdomain", "2000", 0, "100.0 2000.0",
     ""},
    {"setdomain extra ignored", funcbox_set_setdomain, "setdomain", "1 2 3", 0, "1.0 2.0", ""},
    {"setdomain none", funcbox_set_setdomain, "setdomain", "", 0, "100.0 900.0",
     "post: setdomain: no arguments!"},
    {"setdomain symbol first", funcbox_set_setdomain, "setdomain", "a 500", -1, "100.0 900.0",
     "post: setdomain: argument must be long or float!"},
    {"setdomain symbol second", funcbox_set_setdomain, "setdomain", "0 b", -1, "100.0 900.0",
     "post: setdomain: argument must be long or float!"},
    {"setdomain symbol alone", funcbox_set_setdomain, "setdomain", "x", -1, "100.0 900.0",
     "post: setdomain: argument must be long or float!"},
    {"setrange two", funcbox_set_setrange, "setrange", "-3 3", 0, "-3.0 3.0", ""},
    {"setrange none", funcbox_set_setrange, "setrange", "", -1, "-2.0 2.0",
     "post: setrange: no arguments!"},
    {"setrange one", funcbox_set_setrange, "setrange", "5", -1, "-2.0 2.0",
     "post: setrange: no arguments!"},
    {"setrange three", funcbox_set_setrange, "setrange", "1 2 3", -1, "-2.0 2.0",
     "post: setrange: no arguments!"},
    {"setrange symbol", funcbox_set_setrange, "setrange", "-1 b", -1, "-2.0 2.0",
     "post: setrange: argument must be long or float!"},
    {"domain none takes setdomain", funcbox_set_domain, "domain", "", 0, "100.0 900.0", ""},
    {"domain one", funcbox_set_domain, "domain", "500", 0, "100.0 500.0", ""},
    {"domain two", funcbox_set_domain, "domain", "200 300.5", 0, "200.0 300.5", ""},
    {"domain three", funcbox_set_domain, "domain", "1 2 3", -1, "0.0 1000.0",
     "post: domain: no arguments!"},
    {"domain symbol", funcbox_set_domain, "domain", "lo", -1, "0.0 1000.0",
     "post: domain: argument must be long or float!"},
    {"domain symbol second", funcbox_set_domain, "domain", "5 hi", -1, "0.0 1000.0",
     "post: domain: argument must be long or float!"},
    {"range none takes setrange", funcbox_set_range, "range", "", 0, "-2.0 2.0", ""},
    {"range two", funcbox_set_range, "range", "-3 3", 0, "-3.0 3.0", ""},
    {"range one", funcbox_set_range, "range", "0.5", -1, "-1.0 1.0", "post: range: no arguments!"},
    {"range three", funcbox_set_range, "range", "1 2 3", -1, "-1.0 1.0",
     "post: range: no arguments!"},
    {"range symbols", funcbox_set_range, "range", "a b", -1, "-1.0 1.0",
     "post: range: argument must be long or float!"},
    {"zoom_x two", funcbox_set_zoom_x, "zoom_x", "0.25 0.75", 0, "0.25 0.75", ""},
    {"zoom_x reversed stored as given", funcbox_set_zoom_x, "zoom_x", "1 0", 0, "1.0 0.0", ""},
    {"zoom_x one", funcbox_set_zoom_x, "zoom_x", "0.5", -1, "0.0 1.0", "post: zoomx: no arguments!"},
    {"zoom_x none", funcbox_set_zoom_x, "zoom_x", "", -1, "0.0 1.0", "post: zoomx: no arguments!"},
    {"zoom_x symbol", funcbox_set_zoom_x, "zoom_x", "a 1", -1, "0.0 1.0",
     "post: zoomx: argument must be long or float!"},
    {"zoom_y two", funcbox_set_zoom_y, "zoom_y", "0.1 0.9", 0, "0.1 0.9", ""},
    {"zoom_y three", funcbox_set_zoom_y, "zoom_y", "0 1 2", -1, "0.0 1.0",
     "post: zoomy: no arguments!"},
    {"zoom_y symbol", funcbox_set_zoom_y, "zoom_y", "0 b", -1, "0.0 1.0",
     "post: zoomy: argument must be long or float!"},
    {"eps in range", funcbox_set_eps, "eps", "-3", 0, "-3", ""},
    {"eps float truncated", funcbox_set_eps, "eps", "-4.7", 0, "-4", ""},
    {"eps above 10", funcbox_set_eps, "eps", "30", 0, "10",
     "warn: eps: 30 is not a number from -20 to 10; 10 taken"},
    {"eps below -20", funcbox_set_eps, "eps", "-50", 0, "-20",
     "warn: eps: -50 is not a number from -20 to 10; -20 taken"},
    {"eps only the first read", funcbox_set_eps, "eps", "3 x", 0, "3", ""},
    {"eps none", funcbox_set_eps, "eps", "", -1, "-6", "post: eps: no arguments!"},
    {"eps symbol", funcbox_set_eps, "eps", "x", -1, "-6", "post: eps: argument must be long or float!"},
    // Values outside what an attribute takes: refused, clipped or kept, each told.
    {"eps infinite", funcbox_set_eps, "eps", "1e999", -1, "-6",
     "warn: eps: inf is not a number from -20 to 10; eps keeps its value"},
    {"setdomain infinite", funcbox_set_setdomain, "setdomain", "0 1e999", -1, "100.0 900.0",
     "warn: setdomain: inf is not a finite number; setdomain keeps its value"},
    {"setrange infinite low", funcbox_set_setrange, "setrange", "-1e999 1", -1, "-2.0 2.0",
     "warn: setrange: -inf is not a finite number; setrange keeps its value"},
    {"domain one infinite", funcbox_set_domain, "domain", "1e999", -1, "0.0 1000.0",
     "warn: domain: inf is not a finite number; domain keeps its value"},
    {"range infinite", funcbox_set_range, "range", "0 -1e999", -1, "-1.0 1.0",
     "warn: range: -inf is not a finite number; range keeps its value"},
    {"zoom_x beyond 1", funcbox_set_zoom_x, "zoom_x", "2 3", -1, "0.0 1.0",
     "warn: zoom_x: 2 is not a number from 0 to 1; zoom_x keeps its value"},
    {"zoom_y below 0", funcbox_set_zoom_y, "zoom_y", "0.5 -0.25", -1, "0.0 1.0",
     "warn: zoom_y: -0.25 is not a number from 0 to 1; zoom_y keeps its value"},
    {"zoom_x at its ends", funcbox_set_zoom_x, "zoom_x", "1 0", 0, "1.0 0.0", ""},
    {"undos below 0", funcbox_set_undos, "undos", "-1", -1, "10",
     "warn: undos: -1 is not a number from 0 to 1000; undos keeps its value"},
    {"undos symbol", funcbox_set_undos, "undos", "nan", -1, "10",
     "warn: undos: nan is not a number from 0 to 1000; undos keeps its value"},
    {"undos above the limit", funcbox_set_undos, "undos", "5000", 0, "1000",
     "warn: undos: 5000 is above the limit of 1000 steps; 1000 taken"},
    {"undos 0", funcbox_set_undos, "undos", "0", 0, "0", ""},
    {"nlines 0", funcbox_set_nlines, "nlines", "0", -1, "4",
     "warn: nlines: 0 is not a number from 1 to 1024; nlines keeps its value"},
    {"editmode 9 kept", funcbox_set_editmode, "editmode", "9", 0, "9",
     "warn: editmode: 9 is not a number from 0 to 2; kept, and read as 0"},
    {"editmode infinite", funcbox_set_editmode, "editmode", "-1e999", -1, "0",
     "warn: editmode: -inf is not a number from 0 to 2; editmode keeps its value"},
    {"editmode float truncated", funcbox_set_editmode, "editmode", "2.9", 0, "2", ""},
    {"editmode kept as far as 32 bits hold it", funcbox_set_editmode, "editmode", "1e12", 0,
     "2147483647", "warn: editmode: 1e+12 is not a number from 0 to 2; kept, and read as 0"},
    {"iter above 30", funcbox_set_iter, "iter", "100", 0, "30",
     "warn: iter: 100 is not a number from 5 to 30; 30 taken"},
    {"iter symbol", funcbox_set_iter, "iter", "many", -1, "10",
     "warn: iter: many is not a number from 5 to 30; iter keeps its value"},
};

// Lets the tests work on t_funcbox records while the host helpers take t_object: each helper here
// casts and passes on. The tests read fields such as tolerance and center_x straight from the
// record.
class Attributes : public HostTest {
protected:
    // A box from the atoms typed in it, after its first step (and so its first paint).
    t_funcbox *make(const std::string &id, const std::string &args = "")
    {
        // The pixel tests rely on the step that follows: they count on the plot rectangle a
        // default box has after its first paint.
        t_object *b = box(id, args);
        runtime::after_step();
        // The cast leaves a null pointer null, so a caller can still test the result for a box
        // that was not made.
        return fb(b);
    }
    // The attribute as `get` shows it: "0.0 500.0".
    static std::string attr(t_funcbox *x, const char *name) { return attr_text((t_object *)x, name); }
    // Lines count from 0. Points are parted by " | ", a control point follows its point as "b0 x
    // y", and a line without points reads "-".
    static std::string points(t_funcbox *x, long line) { return described_line((t_object *)x, line); }
    using HostTest::send;
    // Declaring a send here would hide the base class's overloads, which is why the using
    // declaration stands beside it. The qualified call picks the base version for the t_object.
    void send(t_funcbox *x, const std::string &text) { HostTest::send((t_object *)x, text); }
};

// Calls each setter without the message path, so the return code, which a sent message does not
// show, can be checked too.
TEST_F(Attributes, SetterTable)
{
    for (const SetterRow &row : kSetterRows) {
        // Every row makes a box under the same id "A", so the host is cleared first and no value
        // carries over from the row before.
        runtime::reset();
        t_funcbox *x = make("A", kBoxArgs);
        // A failed ASSERT leaves the whole test, not just this row, since the record is read
        // through x from here on.
        ASSERT_NE(x, nullptr) << row.name;
        // Drops whatever making the box told, so that the next take holds the setter's own output.
        rec.take();
        // For a row without atoms the vector is empty and data() need not point at anything; the
        // count of 0 is what tells the setter not to read.
        std::vector<t_atom> av = parse(row.args);
        // The attribute object is passed as null, so these rows hold the setters to working
        // without it.
        t_max_err result = row.setter(x, nullptr, (long)av.size(), av.data());
        // Taken right after the call and before the attribute is read back, so that the comparison
        // covers the setter alone.
        std::vector<std::string> posted = rec.take();
        std::vector<std::string> expected;
        // With no message in the row the expected list stays empty, and the comparison below then
        // demands silence.
        if (*row.message)
            expected.push_back(std::string("A ") + row.message);
        // EXPECT rather than ASSERT: a row that fails still reports all three outcomes, and the
        // rows after it still run.
        EXPECT_EQ(result, row.result) << row.name;
        EXPECT_EQ(attr(x, row.attr), row.stored) << row.name;
        EXPECT_EQ(posted, expected) << row.name;
    }
}

TEST_F(Attributes, MessagesReachTheSetters)
{
    // Nothing is taken after the box is made, so the exact comparison below also requires that
    // making a default box tells nothing.
    t_funcbox *x = make("A");
    // zoom_x wants two numbers; one is refused and the window stays at 0..1.
    send(x, "zoom_x 0.5");
    EXPECT_EQ(rec.take(), std::vector<std::string>{"A post: zoomx: no arguments!"});
    EXPECT_EQ(attr(x, "zoom_x"), "0.0 1.0");
    send(x, "setdomain 0 500");
    EXPECT_EQ(attr(x, "setdomain"), "0.0 500.0");
}

// The tolerance is ten to the power eps, and it follows the clipped value: eps 30 is taken as 10
// and gives 1e10, eps -50 as -20 and gives 1e-20.
TEST_F(Attributes, EpsSetsTolerance)
{
    t_funcbox *x = make("A");
    EXPECT_DOUBLE_EQ(x->tolerance, 1e-6);  // applied while the box was made
    send(x, "eps 30");
    EXPECT_EQ(attr(x, "eps"), "10");
    EXPECT_DOUBLE_EQ(x->tolerance, 1e10);
    send(x, "eps -50");
    EXPECT_EQ(attr(x, "eps"), "-20");
    EXPECT_DOUBLE_EQ(x->tolerance, 1e-20);
}

// The points of the working line keep their relative place when the bounds change. From 0..1000 to
// 0..500 the factor is 0.5, so X 250 becomes 125, 1000 becomes 500 and the control point's 800
// becomes 400, with each Y unchanged.
TEST_F(Attributes, SetdomainRescalesTheWorkingLineAndUndoes)
{
    t_funcbox *x = make("A", "@nlines 2");
    send(x, "add 0 0 250 0.5 1000 1 b0 800 0.5");
    send(x, "add l 1 100 0 900 1");
    // Sets the display apart from the function's bounds, so that the checks can tell whether
    // setdomain touches it.
    send(x, "domain 100 800");

    send(x, "setdomain 0 500");
    EXPECT_EQ(points(x, 0), "0 0 | 125 0.5 | 500 1 b0 400 0.5");
    EXPECT_EQ(points(x, 1), "100 0 | 900 1");
    EXPECT_EQ(attr(x, "setdomain"), "0.0 500.0");
    EXPECT_EQ(attr(x, "domain"), "100.0 800.0");
    // The middle of the new setdomain, (0 + 500) / 2. The display's middle would be 450.
    EXPECT_DOUBLE_EQ(x->center_x, 250.0);

    // One undo takes back points, bounds and center together. The display keeps 100..800, both
    // because setdomain left it alone and because this single step does not reach it.
    send(x, "undo");
    EXPECT_EQ(points(x, 0), "0 0 | 250 0.5 | 1000 1 b0 800 0.5");
    EXPECT_EQ(points(x, 1), "100 0 | 900 1");
    EXPECT_EQ(attr(x, "setdomain"), "0.0 1000.0");
    EXPECT_EQ(attr(x, "domain"), "100.0 800.0");
    EXPECT_DOUBLE_EQ(x->center_x, 500.0);
}

// The single number replaces the high end: 0..1000 becomes 0..2000, the factor is 2, and X 500
// moves to 1000.
TEST_F(Attributes, SetdomainOneAtomKeepsTheLowEnd)
{
    t_funcbox *x = make("A");
    send(x, "add 0 0 500 1");
    send(x, "setdomain 2000");
    EXPECT_EQ(attr(x, "setdomain"), "0.0 2000.0");
    EXPECT_EQ(points(x, 0), "0 0 | 1000 1");
}

// Y is mapped from -1..1 to -2..2 as -2 + (y + 1) * 2: 1 gives 2, 0 stays 0, and the control
// point's 0.5 gives 1 while its X of 800 stays.
TEST_F(Attributes, SetrangeRescalesYAndControlY)
{
    t_funcbox *x = make("A");
    send(x, "add 0 0 1000 1 b0 800 0.5");
    send(x, "setrange -2 2");
    EXPECT_EQ(points(x, 0), "0 0 | 1000 2 b0 800 1");
    // The working line has points, so the display range does not follow setrange.
    EXPECT_EQ(attr(x, "range"), "-1.0 1.0");
    EXPECT_DOUBLE_EQ(x->center_y, 0.0);
    send(x, "undo");
    EXPECT_EQ(points(x, 0), "0 0 | 1000 1 b0 800 0.5");
    EXPECT_EQ(attr(x, "setrange"), "-1.0 1.0");
}

TEST_F(Attributes, RescaledPointsGetTheirPixels)
{
    // The default box after its first paint: plot (6, 6, 188, 88), window 0..1000, -1..1.
    t_funcbox *x = make("A");
    // With points on the line the display window stays at its defaults, so the rescaled point
    // moves within the plot: X 1000 becomes 500 and lands at 6 + 188 / 2 rather than on the right
    // edge.
    send(x, "add 0 0 1000 1");
    send(x, "setdomain 0 500");
    send(x, "setrange -2 2");
    const t_point *last = x->data->heads[0]->next;
    EXPECT_DOUBLE_EQ(last->px, 100.0);   // X 500 of 1000 across 188 pixels, from 6
    EXPECT_DOUBLE_EQ(last->py, -38.0);   // Y 2 is half a window above the top edge at 6
}

TEST_F(Attributes, EmptyWorkingLineTakesTheDisplayAlong)
{
    t_funcbox *x = make("A", "@nlines 2");
    send(x, "add l 1 100 0 900 1");
    send(x, "setdomain 0 300");
    send(x, "setrange -5 5");
    EXPECT_EQ(attr(x, "domain"), "0.0 300.0");
    EXPECT_EQ(attr(x, "range"), "-5.0 5.0");
    // The spans are high minus low of the display: 300 - 0 here, and 5 - (-5) = 10 below.
    EXPECT_DOUBLE_EQ(x->view_xspan, 300.0);
    EXPECT_DOUBLE_EQ(x->view_yspan, 10.0);
    EXPECT_EQ(points(x, 1), "100 0 | 900 1");
    // One undo for each setter, the later setrange first.
    send(x, "undo");
    send(x, "undo");
    EXPECT_EQ(attr(x, "setdomain"), "0.0 1000.0");
    // Undo restored setdomain but not the display that had moved along with it.
    EXPECT_EQ(attr(x, "domain"), "0.0 300.0");
}

// Bounds of equal ends have a width of 0, and scaling by the old width would divide by it. The
// points must keep their values, and stay finite, while the new bounds are still stored.
TEST_F(Attributes, ZeroWidthBoundsLeaveThePoints)
{
    t_funcbox *x = make("A", "@setdomain 5. 5. @setrange 0. 0.");
    send(x, "add 5 0.5 5 -0.5");
    send(x, "setdomain 0 1000");
    send(x, "setrange -1 1");
    EXPECT_EQ(points(x, 0), "5 0.5 | 5 -0.5");
    // Pixels are checked beside the values, since an infinity or NaN could arise in either.
    for (const t_point *p = x->data->heads[0]; p; p = p->next) {
        EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
        EXPECT_TRUE(std::isfinite(p->px) && std::isfinite(p->py));
    }
    EXPECT_EQ(attr(x, "setdomain"), "0.0 1000.0");
    EXPECT_EQ(attr(x, "setrange"), "-1.0 1.0");
    // Both still recorded their step.
    send(x, "undo");
    // The last change comes back first, so the range returns to its zero width before the domain
    // does.
    EXPECT_EQ(attr(x, "setrange"), "0.0 0.0");
    send(x, "undo");
    EXPECT_EQ(attr(x, "setdomain"), "5.0 5.0");
}

// Bounds given as creation arguments are applied, centers included, but leave no undo step behind.
TEST_F(Attributes, CreationRecordsNothing)
{
    t_funcbox *x = make("A", "@setdomain 0. 500. @setrange -2. 2.");
    EXPECT_DOUBLE_EQ(x->center_x, 250.0);
    EXPECT_DOUBLE_EQ(x->center_y, 0.0);
    EXPECT_EQ(attr(x, "domain"), "0.0 1000.0");  // the display is left alone while made
    // The one step on record. The first undo removes this point; had creation recorded a step, the
    // second undo would change the bounds.
    send(x, "add 100 1");
    send(x, "undo");
    send(x, "undo");                              // nothing earlier to go back to
    EXPECT_EQ(points(x, 0), "-");
    EXPECT_EQ(attr(x, "setdomain"), "0.0 500.0");
    EXPECT_EQ(attr(x, "setrange"), "-2.0 2.0");
}

// The limit for `line` is the line count of the function two boxes share by name, not the count a
// box was made with.
TEST_F(Attributes, LineClampsAgainstTheSharedFunction)
{
    make("A", "@name shared_lines @nlines 3");
    t_funcbox *b = make("B", "@name shared_lines @nlines 1");
    send(b, "line 2");
    EXPECT_EQ(attr(b, "line"), "2");
    send(b, "line 7");
    EXPECT_EQ(attr(b, "line"), "2");
}

// The cursor a number left on the old working line is no guide on the new one.
TEST_F(Attributes, LineMovesTheNumbersToTheNewLine)
{
    t_funcbox *x = make("A", "@nlines 2");
    send(x, "add 0 0 1000 1 2000 2, add l 1 0 1 1000 0 2000 -1");
    // Drops any output of the adds, leaving the four numbers' answers.
    rec.take();
    send(x, "1500, line 1, 1500, 250, line 0, 250");
    EXPECT_EQ(rec.take(), (std::vector<std::string>{ "A out0: float 1.5", "A out0: float -0.5",
                                                      "A out0: float 0.75",
                                                      "A out0: float 0.25" }));
}

// Hiding works through the alpha of both point colors and leaves red, green and blue alone. Values
// such as 2 and -1 matter because an alpha reckoned as 1 minus the value would come to -1 and 2.
TEST_F(Attributes, HidepointsSetsThePointAlphas)
{
    // Any value but 0 hides: the alphas stay inside 0..1.
    for (const char *on : {"1", "2", "-1", "255", "1000"}) {
        // The same id is made again for each value, so the colors must not carry over.
        runtime::reset();
        t_funcbox *x = make("A");
        send(x, "pointcolor 0.1 0.2 0.3 0.5");
        send(x, std::string("hidepoints ") + on);
        EXPECT_EQ(attr(x, "pointcolor"), "0.1 0.2 0.3 0.0") << on;
        EXPECT_DOUBLE_EQ(x->pointfixcolor.alpha, 0.0) << on;
        send(x, "hidepoints 0");
        // Showing the points sets the alpha to 1.0; the 0.5 given before is not brought back.
        EXPECT_EQ(attr(x, "pointcolor"), "0.1 0.2 0.3 1.0") << on;
        EXPECT_DOUBLE_EQ(x->pointfixcolor.alpha, 1.0) << on;
    }
}

// The fractions 0.25 and 0.75 of the domain 0..1000 show 250..750, so the two points fall on the
// plot's edges: 6 on the left and 6 + 188 = 194 on the right.
TEST_F(Attributes, ZoomShowsPartOfTheDomain)
{
    t_funcbox *x = make("A");
    send(x, "add 250 0 750 0");
    send(x, "zoom_x 0.25 0.75");
    EXPECT_DOUBLE_EQ(x->data->heads[0]->px, 6.0);
    EXPECT_DOUBLE_EQ(x->data->heads[0]->next->px, 194.0);
}

// The display bounds belong to the shared function, so changing them redraws the other box of that
// name as well, while zoom and hidden points concern one box. An unrelated box C is there to show
// that it is not redrawn.
TEST_F(Attributes, DisplaySettersRedrawTheSharers)
{
    // The setdomain row depends on the fresh boxes having no points: that is the case in which the
    // display moves along.
    struct Row {
        const char *name;
        const char *message;
        bool sharer_redrawn;
    } rows[] = {
        {"domain", "domain 0 500", true},
        {"range", "range -3 3", true},
        {"setdomain on an empty line", "setdomain 0 500", true},
        {"zoom_x", "zoom_x 0.25 0.75", false},
        {"hidepoints", "hidepoints 1", false},
    };
    for (const Row &row : rows) {
        runtime::reset();
        t_funcbox *a = make("A", "@name redraw_pair");
        make("B", "@name redraw_pair");
        make("C");
        rec.take();
        // Tracing is on just around the send, which keeps the redraws of making the boxes out of
        // the list.
        rec.trace_redraw = true;
        send(a, row.message);
        rec.trace_redraw = false;
        std::vector<std::string> expected;
        if (row.sharer_redrawn)
            expected.push_back("B redraw");
        // The exact list fixes both order and count: the sharer first, then the box that got the
        // message, once each.
        expected.push_back("A redraw");
        EXPECT_EQ(rec.take(), expected) << row.name;
    }
}

}  // namespace
