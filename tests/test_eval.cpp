// Evaluation: the segment rule and its cursor, the three segment kinds against values found
// independently, the root finder's paths, and the answers to int, float and nth.
#include "eval_fixture.h"
#include "record_access.h"

#include "eval.h"

#include <atomic>
#include <cmath>
#include <thread>

using namespace evalfix;

namespace {

class Eval : public Host {
protected:
    // The values that `float` sends for each X in turn (one float out of outlet 0 each).
    std::vector<double> answers(t_object *box, const std::vector<double> &xs)
    {
        std::vector<double> out;
        std::string head = runtime::box_id(box) + " out0: float ";
        for (double v : xs) {
            t_atom a;
            atom_setfloat(&a, v);
            runtime::send(box, gensym("float"), 1, &a);
            Lines got = lines();
            EXPECT_EQ(got.size(), 1u) << "at X " << v;
            if (got.size() == 1 && got[0].compare(0, head.size(), head) == 0)
                out.push_back(numbers_of(got[0]).at(0));
            else
                out.push_back(NAN);
        }
        return out;
    }
};

// --- independent curve: de Casteljau with bisection on X (control X values non-decreasing,
// so X rises with t) --------------------------------------------------------------------------

struct Pt {
    double x, y;
};

Pt casteljau(std::vector<Pt> p, double t)
{
    for (size_t n = p.size(); n > 1; n--)
        for (size_t i = 0; i + 1 < n; i++)
            p[i] = { p[i].x + (p[i + 1].x - p[i].x) * t, p[i].y + (p[i + 1].y - p[i].y) * t };
    return p[0];
}

double reference_y(const std::vector<Pt> &ctrl, double x)
{
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 200; i++) {
        double mid = 0.5 * (lo + hi);
        if (casteljau(ctrl, mid).x < x)
            lo = mid;
        else
            hi = mid;
    }
    return casteljau(ctrl, 0.5 * (lo + hi)).y;
}

}  // namespace

// --- segment rule and cursor -------------------------------------------------------------------

struct RuleCase {
    const char *name;
    const char *add;                 // points, or "" for an empty line
    std::vector<double> xs;          // evaluated in this order (the cursor carries over)
    std::vector<double> want;        // worked by hand
};

TEST_F(Eval, SegmentRuleAndCursor)
{
    const RuleCase cases[] = {
        { "empty line", "", { 5.0, -1.0 }, { 0.0, 0.0 } },
        { "one point", "add 300 0.7", { -100.0, 300.0, 900.0, 300.0 }, { 0.7, 0.7, 0.7, 0.7 } },
        { "straight", "add 0 0 10 1", { 2.5, -1.0, 0.0, 10.0, 20.0, 5.0, 7.5 },
          { 0.25, 0.0, 0.0, 1.0, 1.0, 0.5, 0.75 } },
        { "equal X: the last of them gives the value", "add 5 0 5 1 10 2",
          { 5.0, 4.9, 7.5, 5.0, 10.0, 4.9, 5.0 }, { 1.0, 0.0, 1.5, 1.0, 2.0, 0.0, 1.0 } },
        { "three at one X", "add 5 0 5 1 5 3 10 2", { 10.0, 5.0, 4.99, 7.5 },
          { 2.0, 3.0, 0.0, 2.5 } },
        { "falling X walks back", "add 0 0 100 1 200 0 300 1 400 0",
          { 390.0, 350.0, 250.0, 150.0, 50.0, -5.0, 399.0, 0.0 },
          { 0.1, 0.5, 0.5, 0.5, 0.5, 0.0, 0.01, 0.0 } },
        { "jumps both ways", "add 0 0 100 1 200 0 300 1 400 0",
          { 10.0, 390.0, 10.0, 500.0, -1.0, 200.0, 100.0 },
          { 0.1, 0.1, 0.1, 0.0, 0.0, 0.0, 1.0 } },
        { "added out of order", "add 300 1 100 1 200 0 0 0 400 0", { 250.0, 50.0, 350.0 },
          { 0.5, 0.5, 0.5 } },
    };
    int n = 0;
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        t_object *box = make("R" + std::to_string(n++));
        if (*c.add)
            send(box, c.add);
        rec.take();
        std::vector<double> got = answers(box, c.xs);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); i++)
            EXPECT_NEAR(got[i], c.want[i], 1e-12) << "X " << c.xs[i];
        // line_value walks from the first point and must agree with the cursor walk
        for (size_t i = 0; *c.add && i < c.xs.size(); i++) {
            long code = -1;
            EXPECT_NEAR(line_value(fb(box), 0, c.xs[i], &code), c.want[i], 1e-12);
            EXPECT_EQ(code, 0);
        }
    }
}

// The first number after an edit that replaces the points the cursor stood on answers from
// the edited points, as the rule gives them from the first point.
TEST_F(Eval, FirstNumberAfterAnEditReadsTheEditedLine)
{
    const char *edits[] = { "undo", "undo, redo", "clear 8", "clear", "refer fresh",
                            "set 7 760 0", "clear, add 0 1 1000 0" };
    int n = 0;
    for (const char *edit : edits) {
        SCOPED_TRACE(edit);
        t_object *box = make("C" + std::to_string(n++));
        send(box, "add 0 0 100 0.1 200 0.2 300 0.3 400 0.4 500 0.5 600 0.6 700 0.7 800 0.8");
        send(box, "add 900 0.9 1000 1");
        answers(box, { 750.0 });     // the cursor stands at the point at 800
        send(box, edit);
        rec.take();
        std::vector<double> got = answers(box, { 750.0, 50.0 });
        long code;
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], line_value(fb(box), 0, 750.0, &code));
        EXPECT_EQ(got[1], line_value(fb(box), 0, 50.0, &code));
    }
}

// A number finds the segment the walk from the first point finds, however the points are
// spread: evenly, bunched at either end, in steps of equal X, or a few far from the rest; at
// every point's X, between points, and outside the line, in rising and in random order.
TEST_F(Eval, NumbersFindTheSegmentOfTheWalkOnAnySpacing)
{
    struct Spacing {
        const char *name;
        double (*x)(int i);
    } spacings[] = {
        { "even", [](int i) { return 10.0 * i; } },
        { "bunched at the start", [](int i) { return 0.001 * i * i * i; } },
        { "bunched at the end", [](int i) { return 1e5 - 0.001 * (399 - i) * (399 - i) * (399 - i); } },
        { "steps", [](int i) { return 100.0 * (i / 7); } },
        { "far", [](int i) { return i < 390 ? 0.5 * i : 1e6 + i; } },
    };
    int n = 0;
    for (const Spacing &sp : spacings) {
        SCOPED_TRACE(sp.name);
        t_object *box = make("S" + std::to_string(n++), "@noerror 1");
        std::string add = "add";
        for (int i = 0; i < 400; i++)
            add += " " + std::to_string(sp.x(i)) + " " + std::to_string((i % 5) * 0.2 - 0.4);
        send(box, add);
        std::vector<double> xs = { -1.0, sp.x(399) + 1.0 };
        for (int i = 0; i < 400; i += 3) {
            xs.push_back(sp.x(i));
            xs.push_back(sp.x(i) + 0.25);
        }
        uint64_t seed = 5;
        for (int k = 0; k < 200; k++) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            xs.push_back(sp.x((int)((seed >> 33) % 400)) + ((seed >> 20) % 100) * 0.01);
        }
        std::vector<double> got = answers(box, xs);
        ASSERT_EQ(got.size(), xs.size());
        for (size_t i = 0; i < xs.size(); i++) {
            long code;
            EXPECT_EQ(got[i], line_value(fb(box), 0, xs[i], &code)) << "X " << xs[i];
        }
    }
}

TEST_F(Eval, LineValueCodes)
{
    t_object *box = make("A", "@nlines 3");
    send(box, "add l 1 0 0 1000 1");
    long code = -1;
    EXPECT_EQ(line_value(fb(box), 0, 5.0, &code), 0.0);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(line_value(fb(box), 1, 250.0, &code), 0.25);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(line_value(fb(box), 3, 250.0, &code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(line_value(fb(box), -1, 250.0, &code), 0.0);
    EXPECT_EQ(code, 1);
}

// --- segment kinds against the independent curve ------------------------------------------------

struct CurveCase {
    const char *name;
    const char *add;
    std::vector<Pt> ctrl;            // the curve as drawn by de Casteljau
};

TEST_F(Eval, CurvedSegmentsMatchAnIndependentCurve)
{
    const CurveCase cases[] = {
        { "quadratic by the left b1", "add 0 -1 b1 300 0.9 1000 1",
          { { 0, -1 }, { 300, 0.9 }, { 1000, 1 } } },
        { "quadratic by the right b0", "add 0 -1 1000 1 b0 200 0.8",
          { { 0, -1 }, { 200, 0.8 }, { 1000, 1 } } },
        { "quadratic on the diagonal", "add 0 0 b1 500 0.5 1000 1",
          { { 0, 0 }, { 500, 0.5 }, { 1000, 1 } } },
        { "cubic", "add 0 0 b1 100 0.9 1000 1 b0 700 -1",
          { { 0, 0 }, { 100, 0.9 }, { 700, -1 }, { 1000, 1 } } },
        { "cubic, steep ends", "add 200 0.5 b1 200 -1 800 -0.5 b0 800 1",
          { { 200, 0.5 }, { 200, -1 }, { 800, 1 }, { 800, -0.5 } } },
    };
    const double xs[] = { 0.0, 1e-3, 1.0, 37.5, 123.4, 250.0, 333.3, 500.0, 612.0, 777.7,
                          900.0, 999.0, 999.999 };
    int n = 0;
    for (const CurveCase &c : cases) {
        SCOPED_TRACE(c.name);
        t_object *box = make("C" + std::to_string(n++));
        send(box, c.add);
        rec.take();
        for (double v : xs) {
            if (v < c.ctrl.front().x || v >= c.ctrl.back().x)
                continue;
            double want = reference_y(c.ctrl, v);
            std::vector<double> got = answers(box, { v });
            // the finder stops when its bracket is within 1e-6 in t; Y moves at most a few
            // units per unit of t
            EXPECT_NEAR(got[0], want, 2e-5) << "X " << v;
        }
        // at the left point's X the finder stops at t = 0: the point's Y exactly
        EXPECT_EQ(answers(box, { c.ctrl.front().x })[0], c.ctrl.front().y);
    }
}

TEST_F(Eval, TighterToleranceGetsCloser)
{
    t_object *box = make("A", "@eps -12 @iter 30");
    send(box, "add 0 0 b1 100 0.9 1000 1 b0 700 -1");
    rec.take();
    std::vector<Pt> ctrl = { { 0, 0 }, { 100, 0.9 }, { 700, -1 }, { 1000, 1 } };
    for (double v : { 12.5, 250.0, 640.0, 980.0 })
        EXPECT_NEAR(answers(box, { v })[0], reference_y(ctrl, v), 1e-9) << "X " << v;
}

// --- the root finder itself -----------------------------------------------------------------------

namespace {
int g_calls;
double f_line(const double *, double t) { g_calls++; return t - 0.3; }
double f_above(const double *, double t) { g_calls++; return t + 1.0; }
double f_zero_at_ends(const double *, double t) { g_calls++; return t * (t - 1.0); }
double f_nan(const double *, double) { g_calls++; return NAN; }
double f_nan_inside(const double *, double t) { g_calls++; return (t == 0.0 || t == 1.0) ? t - 0.5 : NAN; }
// The polynomial of the coefficients the root finder is given, as a segment's are.
double f_cubic(const double *c, double t) { g_calls++; return curve_cubic(c, t); }
}  // namespace

struct RootCase {
    const char *name;
    t_root_function f;
    double a, b, tolerance;
    long iterations;
    long want_status;
    double want;                     // NAN: a NaN is wanted
    double within;
    double coeffs[4];                // what f is given
};

TEST_F(Eval, FindRootPaths)
{
    const RootCase cases[] = {
        { "straight root", f_line, 0, 1, 1e-9, 10, 0, 0.3, 1e-9, {} },
        { "cube root of the coefficients", f_cubic, 0, 1, 1e-9, 30, 0, 0.5, 1e-9,
          { -0.125, 0, 0, 1 } },
        { "no sign change gives a", f_above, 0, 1, 1e-9, 10, 1, 0.0, 0.0, {} },
        { "root at a", f_zero_at_ends, 0, 1, 1e-9, 10, 0, 0.0, 0.0, {} },
        { "root at b", f_zero_at_ends, 0.5, 1, 1e-9, 10, 0, 1.0, 0.0, {} },
        { "no iterations", f_line, 0, 1, 1e-9, 0, 2, 0.0, 0.0, {} },
        { "negative iterations", f_line, 0, 1, 1e-9, -3, 2, 0.0, 0.0, {} },
        { "wide tolerance takes the first midpoint", f_line, 0, 1, 1.0, 10, 0, 0.5, 0.0, {} },
        { "NaN everywhere runs out", f_nan, 0, 1, 1e-9, 7, 2, NAN, 0.0, {} },
        { "NaN inside runs out", f_nan_inside, 0, 1, 1e-9, 7, 2, NAN, 0.0, {} },
    };
    for (const RootCase &c : cases) {
        SCOPED_TRACE(c.name);
        long status = -1;
        g_calls = 0;
        double t = find_root(c.f, c.coeffs, c.a, c.b, c.tolerance, c.iterations, &status);
        EXPECT_EQ(status, c.want_status);
        if (std::isnan(c.want)) {
            EXPECT_TRUE(std::isnan(t)) << t;
        } else {
            EXPECT_NEAR(t, c.want, c.within);
        }
        // two evaluations at the ends, at most two per iteration
        EXPECT_LE(g_calls, 2 + 2 * std::max(0L, c.iterations));
    }
}

TEST_F(Eval, NearlyEqualAndValueFunctions)
{
    struct Row {
        double a, b, tol;
        int want;
    } rows[] = {
        { 1, 1, 0, 1 }, { 0, 1e-300, 1e-5, 0 }, { 1, 1.000001, 1e-5, 1 }, { 1, 1.1, 1e-5, 0 },
        { 5, 0, 0.5, 0 }, { 5, 0, 1, 1 }, { -2, 2, 2, 1 }, { -2, 2, 1.9, 0 },
    };
    for (const Row &r : rows)
        EXPECT_EQ(nearly_equal(r.a, r.b, r.tol) != 0, r.want != 0) << r.a << " " << r.b;

    const double c[4] = { 1, 2, 3, 4 };
    EXPECT_EQ(curve_cubic(c, 2.0), 49.0);      // 32 + 12 + 4 + 1
    EXPECT_EQ(curve_quadratic(c, 2.0), 17.0);  // 12 + 4 + 1
}

TEST_F(Eval, SegmentValueArguments)
{
    t_object *box = make("A");
    const double p0[2] = { 0, 0 }, p1[2] = { 10, 1 }, q[2] = { 5, 0.5 }, same[2] = { 0, 0.4 };
    long status = -1;
    EXPECT_EQ(segment_value(fb(box), 1, p0, nullptr, nullptr, p1, 2.5, &status), 0.25);
    EXPECT_EQ(status, 0);
    // a straight segment without X span is not computed: its left Y, status 1
    EXPECT_EQ(segment_value(fb(box), 1, same, nullptr, nullptr, p0, 0.0, &status), 0.4);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(segment_value(fb(box), 2, p0, nullptr, nullptr, p1, 2.5, &status), 0.0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(segment_value(fb(box), 3, p0, q, nullptr, p1, 2.5, &status), 0.0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(segment_value(fb(box), 3, p0, nullptr, q, p1, 2.5, &status), 0.0);
    EXPECT_EQ(status, 1);
    // the quadratic kind takes whichever control point it is given; on the chord it is straight
    EXPECT_NEAR(segment_value(fb(box), 2, p0, nullptr, q, p1, 2.5, &status), 0.25, 1e-6);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(segment_value(fb(box), 2, p0, q, nullptr, p1, 7.5, &status), 0.75, 1e-6);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(lines().empty());
}

// --- failures of the finder through the box -------------------------------------------------------

TEST_F(Eval, FinderFailureMessages)
{
    const char *text = "Value of 500.000000 could not be calculated. Need to adjust @eps or @iter";
    t_object *box = make("A");
    send(box, "add 0 0.5 b1 100 0.9 1000 1");
    rec.take();
    // the attribute keeps iter at 5 or more; a record with none left fails every curved X
    fb(box)->iter = 0;
    send(box, "float 500.");
    EXPECT_EQ(lines(), (Lines{ std::string("A error: ") + text,
                                                           "A out0: float 0.0" }));
    // at the left point's X no iteration is needed
    send(box, "float 0.");
    EXPECT_EQ(lines(), (Lines{ "A out0: float 0.5" }));
    send(box, "noerror 1, float 500.");
    EXPECT_EQ(lines(), (Lines{ "A out0: float 0.0" }));

    // with readmultiline the per-line report comes after the finder's, and stays with noerror
    send(box, "readmultiline 1, noerror 0, float 500.");
    EXPECT_EQ(lines(),
              (Lines{ std::string("A error: ") + text,
                                         "A error: int/float: unexpected error (line = 0, code = 4)" }));
    send(box, "noerror 1, float 500.");
    EXPECT_EQ(lines(), (Lines{
                                    "A error: int/float: unexpected error (line = 0, code = 4)" }));
}

// --- outputs ----------------------------------------------------------------------------------------

TEST_F(Eval, ReadMultilineForms)
{
    t_object *box = make("A", "@nlines 3 @readmultiline 1");
    send(box, "float 10.");
    EXPECT_TRUE(lines().empty());
    send(box, "add l 0 0 0 1000 1 l 2 0 1 1000 -1");
    rec.take();
    send(box, "float 250.");
    EXPECT_EQ(lines(),
              (Lines{ "A out0: list 0 0.25", "A out0: list 2 0.5" }));
    send(box, "int 750");
    EXPECT_EQ(lines(),
              (Lines{ "A out0: list 0 0.75", "A out0: list 2 -0.5" }));
    EXPECT_EQ(fb(box)->last_input_x, 750.0);
    EXPECT_EQ(fb(box)->has_input, 1);
}

TEST_F(Eval, IntAndFloatAgreeAndRecordTheInput)
{
    t_object *box = make("A", "@readline 0");
    EXPECT_EQ(fb(box)->has_input, 0);
    send(box, "add 0 0 b1 100 0.9 1000 1 b0 700 -1");
    rec.take();
    for (long v : { -5L, 0L, 3L, 333L, 999L, 1000L, 4000L }) {
        t_atom a;
        atom_setlong(&a, v);
        runtime::send(box, gensym("int"), 1, &a);
        atom_setfloat(&a, (double)v);
        runtime::send(box, gensym("float"), 1, &a);
        Lines got = lines();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], got[1]) << "X " << v;
        EXPECT_EQ(fb(box)->last_input_x, (double)v);
    }
    EXPECT_EQ(fb(box)->has_input, 1);
    // readline off: no redraw was asked for
    rec.trace_redraw = true;
    runtime::after_step();
    EXPECT_TRUE(lines().empty());

    send(box, "readline 1");
    rec.take();
    send(box, "float 0.");
    EXPECT_EQ(lines(), (Lines{ "A out0: float 0.0", "A redraw" }));
}

TEST_F(Eval, NthBounds)
{
    t_object *box = make("A");
    send(box, "nth 0");
    EXPECT_EQ(lines(), (Lines{ "A warn: nth: no point 0: the working line has no points" }));
    send(box, "add 0 0.1 500 0.2 1000 0.3");
    rec.take();
    // past either end nothing goes out, and the warning names the line's size
    struct Row {
        long index;
        const char *want;
    } rows[] = { { 0, "A out0: float 0.1" }, { 1, "A out0: float 0.2" },
                 { 2, "A out0: float 0.3" },
                 { 3, "A warn: nth: no point 3: the working line has 3 points (0 to 2)" },
                 { -1, "A warn: nth: no point -1: the working line has 3 points (0 to 2)" },
                 { 1000000,
                   "A warn: nth: no point 1000000: the working line has 3 points (0 to 2)" } };
    for (const Row &r : rows) {
        t_atom a;
        atom_setlong(&a, r.index);
        runtime::send(box, gensym("nth"), 1, &a);
        EXPECT_EQ(lines(), Lines{ r.want }) << "index " << r.index;
    }
}

// Two boxes share one function and work on different lines: the cursor one leaves is no hint
// for the other.
TEST_F(Eval, SharedFunctionOnTwoLines)
{
    t_object *a = make("A", "@name shared @nlines 2 @line 0");
    t_object *b = make("B", "@name shared @nlines 2 @line 1");
    ASSERT_EQ(fb(a)->data, fb(b)->data);
    send(a, "add l 0 0 0 1000 1 l 1 0 1 250 0 500 1 750 0 1000 1");
    rec.take();
    const double xs[] = { 100, 900, 600, 400, 999, 1, 500, 750 };
    for (double v : xs) {
        std::vector<double> ga = answers(a, { v });
        std::vector<double> gb = answers(b, { v });
        double zig = std::fmod(v, 500.0) < 250.0 ? 1.0 - std::fmod(v, 250.0) / 250.0
                                                 : std::fmod(v, 250.0) / 250.0;
        EXPECT_NEAR(ga[0], v / 1000.0, 1e-12) << "A at " << v;
        EXPECT_NEAR(gb[0], zig, 1e-12) << "B at " << v;
    }
}

// Numbers arrive on another thread while this one adds and clears points. Every answer must
// come from a whole line (all Y values lie in [0, 1]) and none may read a freed point (ASan).
TEST_F(Eval, NumbersOnAnotherThreadDuringEdits)
{
    t_object *box = make("A", "@readline 0");
    send(box, "add 0 0 b1 100 0.9 1000 1 b0 700 0");
    rec.take();
    const int numbers = 4000;
    std::atomic<bool> started{ false }, done{ false };
    std::thread feeder([&] {
        started = true;
        for (int i = 0; i < numbers; i++) {
            t_atom a;
            atom_setfloat(&a, (i * 7919) % 1100 - 50.0);
            runtime::send(box, gensym("float"), 1, &a);
        }
        done = true;
    });
    while (!started)
        std::this_thread::yield();
    const char *edits[] = {
        "add 0 0 b1 100 0.9 1000 1 b0 700 0 300 0.5 600 0.25 b1 650 0.75",
        "clear 1 3", "add 10 1 20 0 990 1 b0 900 0.5", "clear 0 2 4", "clear",
        "add 0 0 500 1 1000 0", "set 1 800 0.5", "clearall", "add 1000 1 0 0 b1 10 1",
    };
    // edits go on as long as numbers arrive, within a bound
    for (int round = 0; round < 2000 && (round < 10 || !done); round++) {
        for (const char *e : edits) {
            std::vector<t_atom> m = parse(e);
            runtime::send(box, m[0].a_w.w_sym, (long)m.size() - 1, m.data() + 1);
        }
        runtime::after_step();
    }
    feeder.join();
    int values = 0;
    for (const std::string &l : lines()) {
        if (l.compare(0, 9, "A out0: f") == 0) {
            std::vector<double> v = numbers_of(l);
            ASSERT_EQ(v.size(), 1u);
            double y = v[0];
            EXPECT_GE(y, 0.0);
            EXPECT_LE(y, 1.0);
            values++;
        }
    }
    EXPECT_EQ(values, numbers);
}
