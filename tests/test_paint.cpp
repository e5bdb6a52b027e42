// test_paint.cpp: the box's paint against the picture of its former calls (every segment,
// circle and square a figure of its own: reference_paint.cpp) on the scenes it must draw
// alike, and curves drawn along their whole path.
#include "paint.h"
#include "record_access.h"
#include "reference_paint.h"
#include "script_player.h"
#include "view_fixture.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using view_test::Picture;

// How two pictures of one size differ: the pixels that differ by more than a tolerance, by
// more than the compositors' rounding, and by how much at most (0..255).
struct Difference {
    long pixels = 0, differing = 0, touched = 0;
    int worst = 0;
};

// Beyond this a pixel differs: a line or a marker drawn elsewhere, or left out, differs by
// far more, while the blending of antialiased edges where figures overlap (two strokes of
// one path cover a pixel once, two strokes drawn apart twice) stays within it.
const int TOLERANCE = 32;

Difference compare(cairo_surface_t *a, cairo_surface_t *b)
{
    Difference d;
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
        ADD_FAILURE() << "pictures of different sizes";
        return d;
    }
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char *pa = cairo_image_surface_get_data(a),
                        *pb = cairo_image_surface_get_data(b);
    int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t u = ((const uint32_t *)(pa + (size_t)y * sa))[x];
            uint32_t v = ((const uint32_t *)(pb + (size_t)y * sb))[x];
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                int c = std::abs((int)((u >> shift) & 255) - (int)((v >> shift) & 255));
                most = c > most ? c : most;
            }
            d.pixels++;
            d.differing += most > TOLERANCE;
            // a step of one is the compositors' rounding, not a different picture
            d.touched += most > 1;
            d.worst = most > d.worst ? most : d.worst;
        }
    return d;
}

// At most 3% of the pixels differ by more than TOLERANCE.
::testing::AssertionResult alike(const char *what, cairo_surface_t *paint,
                                 cairo_surface_t *reference)
{
    Difference d = compare(paint, reference);
    double share = d.pixels ? (double)d.differing / (double)d.pixels : 0;
    std::ostringstream m;
    m << what << ": " << d.differing << " of " << d.pixels << " pixels (" << 100 * share
      << "%) differ by more than " << TOLERANCE << "/255; "
      << 100 * (double)d.touched / (double)(d.pixels ? d.pixels : 1)
      << "% by more than 1/255, by " << d.worst << "/255 at most";
    if (getenv("QURVEL_PAINT_FIGURES"))
        std::printf("[ picture ] %s\n", m.str().c_str());
    if (d.pixels && share <= 0.03)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m.str();
}

class Paint : public view_test::Host {
protected:
    void TearDown() override
    {
        runtime::paint_method_instead(nullptr);
        view_test::Host::TearDown();
    }

    // Checks that the box's paint and the reference are alike, at its patching_rect size.
    // QURVEL_PAINT_DUMP=DIR/ writes both pictures there, QURVEL_PAINT_FIGURES=1 prints the
    // figures of every comparison.
    void expect_alike(const char *what, t_object *b, int w, int h)
    {
        runtime::paint_method_instead(nullptr);
        Picture paint(b, w, h);
        runtime::paint_method_instead(reference_paint);
        Picture reference(b, w, h);
        runtime::paint_method_instead(nullptr);
        EXPECT_TRUE(alike(what, paint.surface, reference.surface));
        if (getenv("QURVEL_PAINT_DUMP")) {
            std::string to = getenv("QURVEL_PAINT_DUMP");
            cairo_surface_write_to_png(paint.surface, (to + what + "_paint.png").c_str());
            cairo_surface_write_to_png(reference.surface, (to + what + "_reference.png").c_str());
        }
    }

    // Line `line` of n points over the domain, as the paint benchmark adds them: a few periods
    // of a sine, or a zig-zag between -0.8 and 0.8 that sweeps the plot at every segment.
    // With `cubic`, the zig-zag's points carry control points a third of the way to their
    // neighbours at the opposite height, as the benchmark's curves do.
    void add_sine(t_object *b, long line, long n, bool zigzag = false, bool cubic = false)
    {
        std::ostringstream m;
        m.precision(17);
        m << "add l " << line;
        double dx = 1000.0 / (double)(n - 1);
        for (long i = 0; i < n; i++) {
            double x = dx * (double)i;
            double y = zigzag ? ((i % 2) ? 0.8 : -0.8)
                              : 0.8 * std::sin(x * 0.006 * (double)(line + 1) + (double)line);
            m << " " << x << " " << y;
            if (cubic)
                m << " b0 " << x - dx / 3 << " " << -y << " b1 " << x + dx / 3 << " " << -y;
        }
        send(b, m.str());
    }

    // n points of a recorded sound: a sine period every 105 points.
    void add_waveform(t_object *b, long n)
    {
        std::ostringstream m;
        m.precision(17);
        m << "add";
        for (long i = 0; i < n; i++)
            m << " " << 1000.0 * (double)i / (double)(n - 1) << " "
              << 0.8 * std::sin(2 * 3.14159265358979323846 * (double)i / 105.0);
        send(b, m.str());
    }
};

TEST_F(Paint, TheBenchmarksSceneIsAlikeBothWays)
{
    t_object *b = make("A", "@patching_rect 0 0 800 400 @nlines 4");
    add_sine(b, 0, 10000);
    for (long line = 1; line < 4; line++)
        add_sine(b, line, 1000);
    expect_alike("10k scene", b, 800, 400);
    // the frame of a drag of a point in the middle, with its trace and legend
    t_point *p = point_at(b, 5000);
    ASSERT_NE(p, nullptr);
    double px = p->px, py = p->py;
    mouse(b, runtime::Mouse::enter, px, py);
    mouse(b, runtime::Mouse::move, px, py);
    mouse(b, runtime::Mouse::down, px, py);
    mouse(b, runtime::Mouse::drag, px, py - 40);
    expect_alike("10k scene dragged", b, 800, 400);
    mouse(b, runtime::Mouse::up, px, py - 40);
}

TEST_F(Paint, TheSweepingLinesAreAlikeBothWays)
{
    t_object *b = make("A", "@patching_rect 0 0 800 400 @nlines 4");
    add_sine(b, 0, 10000, true);
    for (long line = 1; line < 4; line++)
        add_sine(b, line, 1000, true);
    expect_alike("sweeping lines", b, 800, 400);
}

TEST_F(Paint, TheSweepingCurvesAreAlikeBothWays)
{
    t_object *b = make("A", "@patching_rect 0 0 800 400 @nlines 4");
    add_sine(b, 0, 10000, true, true);
    for (long line = 1; line < 4; line++)
        add_sine(b, line, 1000, true, true);
    expect_alike("sweeping curves", b, 800, 400);
}

// A recorded sound drawn into the box: a sine period every 105 points, at 10,000 points (some
// twelve points a pixel column, the line sweeping most of the height every four columns) and
// at 100,000 (a period in less than a column: a solid band).
TEST_F(Paint, TheDenseWaveformIsAlikeBothWays)
{
    for (long n : {10000L, 100000L}) {
        t_object *b = make("A", "@patching_rect 0 0 800 400");
        add_waveform(b, n);
        expect_alike(n > 10000 ? "waveform 100k" : "waveform 10k", b, 800, 400);
        runtime::box_free(b);
    }
}

// Curves of every shape the box makes: control points on both sides, a single one, bent
// back over the chord, points on the range's bounds (hollow), fixed ones, a selected point
// with its handles, the translucent read line and the legend.
TEST_F(Paint, ABoxOfCurvesIsAlikeBothWays)
{
    t_object *b = make("A", "@patching_rect 0 0 412 212 @nlines 2 @readline 1");
    send(b, "add 0 -1 b1 40 1 100 0.2 b0 60 -0.8 b1 180 0.9 250 -0.3 b0 200 0.9 "
            "300 1 b1 420 1 450 0.999 b0 400 0.999 b1 500 0.998 600 0.5 b1 600 -0.9 "
            "620 0.5 b0 640 1 700 -0.2 b1 900 0.7 1000 1, fix 3, fix 5");
    send(b, "add l 1 0 0.3 b1 300 -1 500 0 b0 200 1 b1 800 1 1000 -0.3");
    send(b, "250");
    t_point *p = point_at(b, 2);
    ASSERT_NE(p, nullptr);
    mouse(b, runtime::Mouse::enter, p->px, p->py);
    mouse(b, runtime::Mouse::move, p->px, p->py);
    mouse(b, runtime::Mouse::down, p->px, p->py);
    mouse(b, runtime::Mouse::up, p->px, p->py);
    expect_alike("box of curves", b, 412, 212);
}

// The legend's texts in the corners they take to keep off the point under the mouse: the
// coordinates and the count swapped at the top, or the count after the coordinates, the
// mode's text at the bottom left.
TEST_F(Paint, TheLegendMovedOffThePointIsAlikeBothWays)
{
    const struct {
        const char *name;
        const char *args;
        long point;
    } scenes[] = {
        {"legend off a point at the top left", "@nlines 2", 0},
        {"mode off a point at the bottom right", "@editmode 1", 2},
        {"count off a point at the top right, after the coordinates", "@nlines 2", 3},
    };
    int n = 0;
    for (const auto &s : scenes) {
        t_object *b = make("L" + std::to_string(n++), std::string("@patching_rect 0 0 412 212 ") + s.args);
        send(b, "add 20 0.95 500 0 990 -0.95 995 0.95");
        t_point *p = point_at(b, s.point);
        ASSERT_NE(p, nullptr) << s.name;
        mouse(b, runtime::Mouse::enter, p->px, p->py);
        mouse(b, runtime::Mouse::move, p->px, p->py);
        expect_alike(s.name, b, 412, 212);
    }
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The symmetry example as its script plays it, its picture written both ways.
TEST_F(Paint, TheSymmetryExampleIsAlikeBothWays)
{
    std::string script = read_file(std::string(QURVEL_SOURCE_DIR) + "/examples/symmetry.qs");
    size_t at = script.find("paint A symmetry.png");
    ASSERT_NE(at, std::string::npos);
    std::string dir = ::testing::TempDir();
    std::string pictures[2];
    for (int reference = 0; reference < 2; reference++) {
        pictures[reference] = dir + "/qurvel_symmetry_" + std::to_string(getpid()) + "_" +
                              std::to_string(reference) + ".png";
        std::string played = script;
        played.replace(at, 20, "paint A " + pictures[reference]);
        runtime::paint_method_instead(reference ? reference_paint : nullptr);
        std::istringstream in(played);
        std::ostringstream out, err;
        EXPECT_EQ(script_player::play(in, "symmetry.qs", out, err), 0) << err.str();
    }
    runtime::paint_method_instead(nullptr);
    cairo_surface_t *fast = cairo_image_surface_create_from_png(pictures[0].c_str());
    cairo_surface_t *reference = cairo_image_surface_create_from_png(pictures[1].c_str());
    ASSERT_EQ(cairo_surface_status(fast), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(reference), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(alike("symmetry example", fast, reference));
    cairo_surface_destroy(fast);
    cairo_surface_destroy(reference);
    std::remove(pictures[0].c_str());
    std::remove(pictures[1].c_str());
}

// Curves that run close to a horizontal or vertical chord, with their control points a
// fraction of a pixel off it or beyond its end: each must be stroked along its whole path at
// full intensity (the host's graphics turn the pen by a curve's tangents at its ends, which
// such control points set, and stroke a sliver; the box draws these curves as lines). A line
// of width 1 through the middle of a 3 x 3 block of pixels, nearly
// level or upright, leaves ink worth 3 pixels in it (ink: how far a pixel went from the
// background .88 to the line colour .33); a faint or missing stretch leaves less. The curve's
// last pixel and a half at either end of its extent are not looked at: there the line ends.
struct FlatCurve {
    const char *name;
    const char *box;          // the box's arguments
    const char *add;          // its points: one curved segment between the first two
};

const FlatCurve flat_curves[] = {
    {"handles 0.045 px below a horizontal chord", "@patching_rect 0 0 202 102",
     "add 250 0.5 b1 250 0.499 750 0.5 b0 750 0.499"},
    {"handles 0.0045 px below", "@patching_rect 0 0 202 102",
     "add 250 0.5 b1 250 0.4999 750 0.5 b0 750 0.4999"},
    {"handles 0.3 px above", "@patching_rect 0 0 202 102",
     "add 250 0.5 b1 250 0.5067 750 0.5 b0 750 0.5067"},
    {"handles 0.1 px off, pulled along the chord", "@patching_rect 0 0 202 102",
     "add 250 0.5 b1 300 0.4978 750 0.5 b0 700 0.4978"},
    {"handles clamped onto the range's top", "@patching_rect 0 0 202 102",
     "add 250 0.998 b1 250 1 750 0.998 b0 750 1"},
    {"handles along a nearly vertical chord", "@patching_rect 0 0 202 102",
     "add 502.63157894736844 -0.6 b1 502.63157894736844 -0.5 503 0.6 b0 503 0.5"},
    {"a vertical chord whose b1 lies beyond its end", "@patching_rect 0 0 202 102",
     "add 502.63157894736844 -0.6 b1 502.63157894736844 0.9 502.63157894736844 0.2"},
    {"the same, down, with b0 on the end", "@patching_rect 0 0 202 102",
     "add 502.63157894736844 0.6 b1 502.63157894736844 -0.9 502.63157894736844 -0.2 "
     "b0 502.63157894736844 -0.2"},
    {"an overshoot of both control points", "@patching_rect 0 0 202 102",
     "add 502.63157894736844 -0.2 b1 502.63157894736844 -0.9 502.63157894736844 0.2 "
     "b0 502.63157894736844 0.9"},
    {"an overshoot of a fraction of a pixel", "@patching_rect 0 0 202 102",
     "add 502.63157894736844 -0.6 b1 502.63157894736844 0.22 502.63157894736844 0.2"},
    {"a vertical segment whose b1, clamped to the range's top, just overshoots the upper point",
     "@patching_rect 0 0 202 102", "add 500 -0.8 b1 500 1 500 0.999"},
    {"the same with b0 of the upper point on the range's top", "@patching_rect 0 0 202 102",
     "add 502.63157894736844 -0.8 502.63157894736844 0.998 b0 502.63157894736844 1"},
    {"the same downwards, both handles on the range's bottom", "@patching_rect 0 0 202 102",
     "add 500 0.8 b1 500 -1 500 -0.999 b0 500 -1"},
    {"a level chord whose handle just overshoots its end", "@patching_rect 0 0 202 102",
     "add 250 0.5 b1 750.5 0.5 750 0.5"},
    {"a slanted chord whose handle lies on its line just beyond the end",
     "@patching_rect 0 0 202 102", "add 200 -0.6 b1 800.5 0.6010 800 0.6"},
};

TEST_F(Paint, NearlyFlatCurvesAreStrokedAlongTheirWholePath)
{
    for (const FlatCurve &row : flat_curves) {
        SCOPED_TRACE(row.name);
        t_object *b = make("A", std::string(row.box) + " @hidepoints 1");
        send(b, row.add);
        Picture pic(b, 202, 102);
        t_funcbox *x = fb(b);
        const t_point *p0 = point_at(b, 0), *p1 = point_at(b, 1);
        ASSERT_TRUE(p0 && p1);
        // the view mapping by hand: the plot's edges are the domain's and range's
        auto px = [&](double v) { return x->plot_x + (v - 0) / 1000 * x->plot_w; };
        auto py = [&](double v) { return x->plot_y + (1 - v) / 2 * x->plot_h; };
        double c[4][2] = {{px(p0->x), py(p0->y)},
                          {px((p0->flags & POINT_B1) ? p0->b1[0] : p0->x),
                           py((p0->flags & POINT_B1) ? p0->b1[1] : p0->y)},
                          {px((p1->flags & POINT_B0) ? p1->b0[0] : p1->x),
                           py((p1->flags & POINT_B0) ? p1->b0[1] : p1->y)},
                          {px(p1->x), py(p1->y)}};
        std::vector<std::pair<double, double>> on;
        double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
        for (int i = 0; i <= 400; i++) {
            double t = i / 400.0, u = 1 - t;
            double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
            double bx = 0, by = 0;
            for (int k = 0; k < 4; k++) {
                bx += w[k] * c[k][0];
                by += w[k] * c[k][1];
            }
            on.push_back({bx, by});
            lo[0] = std::fmin(lo[0], bx), hi[0] = std::fmax(hi[0], bx);
            lo[1] = std::fmin(lo[1], by), hi[1] = std::fmax(hi[1], by);
        }
        int along = hi[0] - lo[0] >= hi[1] - lo[1] ? 0 : 1;
        int faint = 0;
        std::string where;
        for (const auto &q : on) {
            double v = along == 0 ? q.first : q.second;
            if (v < lo[along] + 1.5 || v > hi[along] - 1.5)
                continue;
            int cx = (int)std::floor(q.first), cy = (int)std::floor(q.second);
            double ink = 0, rgba[4];
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    pic.rgba(cx + dx, cy + dy, rgba);
                    ink += std::fmin(1, std::fmax(0, (0.88 - rgba[0]) / (0.88 - 0.33)));
                }
            if (ink < 2.7 && !faint++)
                where = "ink " + std::to_string(ink) + " around pixel (" +
                        std::to_string(cx) + ", " + std::to_string(cy) + ")";
        }
        EXPECT_EQ(faint, 0) << where;
        runtime::box_free(b);
    }
}

// Segments and curves whose ends map billions of billions of pixels away (a range of 2e-290
// around a line that crosses it): the box cuts them at its edges, and the part that crosses
// the plot shows where the line crosses the view, at X 500, the plot's middle column.
struct FarLine {
    const char *name;
    const char *add;
};

const FarLine far_lines[] = {
    {"a straight segment", "add 0 -1 1000 1"},
    {"a cubic", "add 300 -1 b1 400 1 700 1 b0 600 -1"},
    {"a cubic from end to end of the domain", "add 0 -1 b1 500 1 1000 1 b0 500 -1"},
};

TEST_F(Paint, FarAwayLinesAreCutAtTheBox)
{
    for (const FarLine &row : far_lines) {
        SCOPED_TRACE(row.name);
        t_object *b = make("A", "@patching_rect 0 0 212 112 @range -1e-290 1e-290 @hidepoints 1");
        send(b, row.add);
        Picture pic(b, 212, 112);
        // ink: how far a pixel went from the background .88 towards the line colour .33
        auto ink = [&](int x, int y) {
            double c[4];
            pic.rgba(x, y, c);
            return (0.88 - c[0]) / (0.88 - 0.33);
        };
        for (int y : {20, 56, 90})
            EXPECT_GT(ink(105, y) + ink(106, y), 0.9) << "row " << y;
        for (int x : {30, 80, 130, 180})
            EXPECT_LT(ink(x, 56), 0.05) << "column " << x;
        runtime::box_free(b);
    }
}

// Points at two heights by turns, 3 pixels apart across and 6 apart along each height, as a
// line that goes to and fro: each lies in a marker-sized cell of its own, so every one shows
// its own circle; the one under the mouse shows in the hover colour.
TEST_F(Paint, EveryPointInACellOfItsOwnShowsItsCircle)
{
    t_object *b = make("A", "@patching_rect 0 0 212 112");
    std::ostringstream m;
    m << "add";
    for (int i = 0; i < 40; i++)
        m << " " << 100 + 15 * i << " " << ((i % 2) ? 0.5 : -0.5);
    send(b, m.str());
    t_point *lit = point_at(b, 21);
    ASSERT_NE(lit, nullptr);
    mouse(b, runtime::Mouse::enter, lit->px, lit->py);
    mouse(b, runtime::Mouse::move, lit->px, lit->py);
    ASSERT_EQ(hover(b), 21);
    Picture pic(b, 212, 112);
    for (const t_point &p : points(b)) {
        if (p.x == lit->x)
            continue;
        EXPECT_TRUE(view_test::colour_near(pic, (int)p.px, (int)p.py, 0.32, 0.32, 0.32, 0.04))
            << "the point at " << p.x;
    }
    EXPECT_TRUE(view_test::colour_near(pic, (int)lit->px, (int)lit->py, 0.84, 0.74, 0.43, 0.04));
}

// The ovals of a paint, read from its recorded calls, with the colour each was drawn in.
struct Oval {
    double cx, cy, red;
};

std::vector<Oval> recorded_ovals(t_object *b)
{
    std::string path = ::testing::TempDir() + "/qurvel_ovals_" + std::to_string(getpid()) + ".txt";
    std::string why;
    EXPECT_TRUE(runtime::box_write_picture(b, path, why)) << why;
    std::istringstream in(read_file(path));
    std::remove(path.c_str());
    std::vector<Oval> ovals;
    std::string line;
    double red = -1;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "jgraphics_set_source_jrgba")
            words >> red;
        if (name == "jgraphics_oval") {
            double x, y, w, h;
            words >> x >> y >> w >> h;
            ovals.push_back({x + w / 2, y + h / 2, red});
        }
    }
    return ovals;
}

// Lines of many points: where neighbouring points lie within 2 pixels of each other on both
// axes their circles are drawn as one band (a stroke of the marker's width through them,
// whose ends are the circles of the chain's first and last points); every other point shows
// a circle, at most one of a look in each 3-pixel cell of the plot; the hovered point and the
// fixed ones always show their own.
struct DenseMarkers {
    const char *name;
    long count;           // points from X 100 on, `step` apart
    double step;
    bool to_and_fro;      // at 0.5 and -0.5 by turns; otherwise a smooth sine
};

const DenseMarkers dense_markers[] = {
    {"a smooth line of 2,000 points, a tenth of a pixel apart", 2000, 0.4, false},
    {"a line to and fro, its points half a pixel apart across", 150, 2.5, true},
};

TEST_F(Paint, DenseLinesShowOneMarkerACell)
{
    for (const DenseMarkers &row : dense_markers) {
        SCOPED_TRACE(row.name);
        t_object *b = make("A", "@patching_rect 0 0 212 112");
        std::ostringstream m;
        m.precision(17);
        m << "add";
        for (long i = 0; i < row.count; i++) {
            double x = 100 + row.step * (double)i;
            m << " " << x << " "
              << (row.to_and_fro ? ((i % 2) ? 0.5 : -0.5) : 0.6 * std::sin(x * 0.01));
        }
        send(b, m.str());
        send(b, "fix 10 1");
        send(b, "fix 100 1");
        t_point *lit = point_at(b, row.count / 2);
        ASSERT_NE(lit, nullptr);
        mouse(b, runtime::Mouse::enter, lit->px, lit->py);
        mouse(b, runtime::Mouse::move, lit->px, lit->py);
        long hovered = hover(b);
        ASSERT_GE(hovered, 0);
        std::vector<t_point> pts = points(b);
        t_funcbox *x = fb(b);
        auto cell = [&](double px, double py) {
            return (long)((px - x->plot_x) / 3) * 1000 + (long)((py - x->plot_y) / 3);
        };
        // the hovered point is drawn over the others, which are drawn as they would be
        auto plain = [&](long i) {
            return i >= 0 && i < (long)pts.size() && !(pts[i].flags & POINT_FIX) &&
                   -1 < pts[i].y && pts[i].y < 1;
        };
        auto chained = [&](long i) {
            return plain(i) && plain(i + 1) && std::fabs(pts[i].px - pts[i + 1].px) <= 2 &&
                   std::fabs(pts[i].py - pts[i + 1].py) <= 2;
        };
        std::set<long> wanted;
        for (long i = 0; i < (long)pts.size(); i++)
            if (plain(i) && !(chained(i - 1) && chained(i)))
                wanted.insert(cell(pts[i].px, pts[i].py));
        std::vector<Oval> ovals = recorded_ovals(b);
        std::set<long> shown;
        long circles = 0, fixed_rings = 0, lit_shown = 0;
        for (const Oval &o : ovals) {
            const t_point *at = nullptr;
            for (const t_point &p : pts)
                if (std::fabs(p.px - o.cx) < 1e-6 && std::fabs(p.py - o.cy) < 1e-6)
                    at = &p;  // the recording keeps 12 digits
            ASSERT_NE(at, nullptr) << "a marker off the points at " << o.cx << ", " << o.cy;
            if (std::fabs(o.red - 0.32) < 1e-9 && !(at->flags & POINT_FIX)) {
                circles++;
                shown.insert(cell(at->px, at->py));
            } else if (std::fabs(o.red - 0.84) < 1e-9) {
                bool is_lit = at == &pts[hovered];
                lit_shown += is_lit;
                fixed_rings += !is_lit && (at->flags & POINT_FIX);
            }
        }
        EXPECT_EQ(fixed_rings, 2);
        EXPECT_EQ(lit_shown, 1);
        EXPECT_LT(circles, row.count / 2) << "markers are not thinned";
        // a circle in each cell where a point not inside a band lies, and no cell twice
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(circles, (long)shown.size());
        runtime::box_free(b);
    }
}

// The graphics calls of the box's next paint, as the script's `paint ID FILE.txt` writes them.
std::string recorded_calls(t_object *b)
{
    std::string path = ::testing::TempDir() + "/qurvel_calls_" + std::to_string(getpid()) + ".txt";
    std::string why;
    EXPECT_TRUE(runtime::box_write_picture(b, path, why)) << why;
    std::string text = read_file(path);
    std::remove(path.c_str());
    return text;
}

// A line of many steep segments goes to the graphics in several strokes: each begins where
// the one before it ended, so that no gap opens between them, and together they hold the
// whole line; its markers, many fills of a few circles each, every circle the grid keeps.
TEST_F(Paint, ALongLineIsStrokedInPiecesThatMeet)
{
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "the frame kept" : "the frame drawn anew");
        t_object *b = make("A", "@patching_rect 0 0 800 400");
        add_waveform(b, 10000);
        if (kept)
            recorded_calls(b);
        std::istringstream in(recorded_calls(b));
        std::string line, name, last_end, width = "1";
        long strokes = 0, joined = 0, segments = 0, ovals = 0, fills = 0, pending = 0;
        bool fresh = true;      // no call of a path since the last stroke or fill
        while (std::getline(in, line)) {
            std::istringstream words(line);
            words >> name;
            std::string rest;
            std::getline(words, rest);
            if (name == "jgraphics_set_line_width")
                width = rest.substr(1);
            if (width != "1")
                continue;
            if (name == "jgraphics_move_to" && fresh && !last_end.empty())
                joined += rest == last_end;
            if (name == "jgraphics_line_to") {
                last_end = rest;
                segments++;
            }
            if (name == "jgraphics_oval")
                pending++;
            if (name == "jgraphics_stroke" && !pending && segments) {
                strokes++;
                EXPECT_LE(segments, 64) << "stroke " << strokes;
                segments = 0;
            }
            if (name == "jgraphics_fill" && pending) {
                fills++;
                ovals += pending;
                EXPECT_LE(pending, 64) << "fill " << fills;
                pending = 0;
            }
            fresh = name == "jgraphics_stroke" || name == "jgraphics_fill";
        }
        EXPECT_GT(strokes, 10);
        EXPECT_EQ(joined, strokes - 1) << "a piece that does not begin where the last ended";
        EXPECT_EQ((long)recorded_ovals(b).size(), ovals) << "a circle left without its fill";
        EXPECT_GT(fills, 10);
        runtime::box_free(b);
    }
}

// A box keeps its lines' drawings and its markers' from frame to frame while nothing they
// show changes, and draws them again as they were. After every kind of change, by message,
// by the mouse and through a box sharing the function, its paint makes the calls of a box
// that kept nothing, and so does the paint after it.
TEST_F(Paint, WhatAFrameKeepsFollowsEveryChange)
{
    t_object *a = make("A", "@patching_rect 0 0 212 112 @name kept @nlines 2");
    t_object *b = make("B", "@patching_rect 0 0 300 150 @name kept @nlines 2");
    send(a, "add 100 0 300 0.5 b0 250 0.9 b1 350 0.1 500 -0.5 700 0.2 900 0");
    send(a, "add l 1 0 -0.5 1000 0.5");
    const long kControl = eControlKey, kRight = eRightButton;
    // the pixel of point i of A's working line, and of its outgoing control point
    auto pixel = [&](long i) {
        recorded_calls(a);
        const t_point *p = point_at(a, i, fb(a)->line);
        return std::make_pair(p ? p->px : 0, p ? p->py : 0);
    };
    auto handle = [&](long i) {
        const t_point *p = point_at(a, i, fb(a)->line);
        t_funcbox *x = fb(a);
        return std::make_pair(x->plot_x + (p->b1[0] - x->view_xlo) / x->view_xspan * x->plot_w,
                              x->plot_y + (1 - (p->b1[1] - x->view_ylo) / x->view_yspan) * x->plot_h);
    };
    auto click = [&](std::pair<double, double> at, long modifiers) {
        mouse(a, runtime::Mouse::move, at.first, at.second, modifiers);
        mouse(a, runtime::Mouse::down, at.first, at.second, modifiers);
        mouse(a, runtime::Mouse::up, at.first, at.second, modifiers);
    };
    std::pair<double, double> grabbed;
    struct Step {
        const char *name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the first paint", [] {}},
        {"the pointer on a point", [&] {
             mouse(a, runtime::Mouse::enter, 0, 0);
             std::pair<double, double> at = pixel(1);
             mouse(a, runtime::Mouse::move, at.first, at.second);
         }},
        {"the point selected", [&] { click(pixel(1), 0); }},
        {"its control point pressed and dragged", [&] {
             grabbed = handle(1);
             mouse(a, runtime::Mouse::move, grabbed.first, grabbed.second);
             mouse(a, runtime::Mouse::down, grabbed.first, grabbed.second);
             mouse(a, runtime::Mouse::drag, grabbed.first + 15, grabbed.second + 25);
         }},
        {"dragged further", [&] {
             mouse(a, runtime::Mouse::drag, grabbed.first + 30, grabbed.second + 40);
         }},
        {"released", [&] {
             mouse(a, runtime::Mouse::up, grabbed.first + 30, grabbed.second + 40);
         }},
        {"a point dragged", [&] {
             grabbed = pixel(3);
             mouse(a, runtime::Mouse::move, grabbed.first, grabbed.second);
             mouse(a, runtime::Mouse::down, grabbed.first, grabbed.second);
             mouse(a, runtime::Mouse::drag, grabbed.first + 3, grabbed.second - 20);
         }},
        {"the point released", [&] {
             mouse(a, runtime::Mouse::up, grabbed.first + 3, grabbed.second - 20);
         }},
        {"the pointer on empty space", [&] {
             mouse(a, runtime::Mouse::move, 20, 100);
         }},
        {"a point fixed by message", [&] { send(a, "fix 2 1"); }},
        {"a point fixed with control and the right button", [&] { click(pixel(4), kControl | kRight); }},
        {"every point fixed", [&] { send(a, "fixall"); }},
        {"every mark cleared", [&] { send(a, "clearfix"); }},
        {"a narrower range, which makes points hollow", [&] { send(a, "setrange -0.4 0.4"); }},
        {"undo", [&] { send(a, "undo"); }},
        {"redo", [&] { send(a, "redo"); }},
        {"the other lines hidden", [&] { send(a, "hideotherlines 1"); }},
        {"the other line worked on", [&] { send(a, "line 1"); }},
        {"the other lines shown", [&] { send(a, "hideotherlines 0"); }},
        {"the first line again", [&] { send(a, "line 0"); }},
        {"a zoom", [&] { send(a, "zoom_x 0.25 0.75"); }},
        {"an edit in the box that shares the function", [&] { send(b, "add 600 0.7"); }},
        {"the box resized", [&] { send(a, "patching_rect 0 0 250 130"); }},
        {"the line cleared", [&] { send(a, "clear"); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        for (t_object *box : {a, b}) {
            std::string kept = recorded_calls(box), again = recorded_calls(box);
            paint_frame_free(fb(box));
            std::string fresh = recorded_calls(box);
            EXPECT_EQ(kept, fresh);
            EXPECT_EQ(again, fresh);
        }
    }
    runtime::box_free(a);
    runtime::box_free(b);
}

// A host that keeps the box's picture may ask where the next paint changes it (paint.h's
// paint_changes) and paint only there, clipped. After every change of the marks over the
// lines (the highlighted point, the selected point's control points, the read line, the
// legend and the edit mode's text), the picture so kept is the box's whole paint, to the
// compositor's rounding at the clip's edges.
TEST_F(Paint, APaintOfThePartsSaidToChangeIsTheWholePaint)
{
    const int w = 212, h = 112;
    t_object *a = make("A", "@patching_rect 0 0 212 112 @nlines 2 @readline 1");
    send(a, "add 100 0 300 0.5 b0 250 0.9 b1 350 0.1 500 -0.5 700 0.2 900 0");
    auto at = [&](long i) {
        const t_point *p = point_at(a, i);
        return std::make_pair(p->px, p->py);
    };
    // each step as a patcher's, but for the host's own paint of the redraws it asks: the
    // last paint of the box is the one the kept picture holds
    auto event = [&](runtime::Mouse e, double x, double y) {
        runtime::mouse(a, e, x, y, 0);
        runtime::run_tasks();
    };
    auto message = [&](const char *text) {
        std::vector<std::vector<t_atom>> m;
        std::string why;
        ASSERT_TRUE(runtime::parse_messages(text, m, why)) << why;
        if (m[0][0].a_type == A_SYM)
            runtime::send(a, m[0][0].a_w.w_sym, (long)m[0].size() - 1, m[0].data() + 1);
        else
            runtime::send(a, gensym("int"), 1, m[0].data());
        runtime::run_tasks();
    };
    auto move = [&](std::pair<double, double> to) {
        event(runtime::Mouse::move, to.first, to.second);
    };
    struct Step {
        const char *name;
        bool marks_only;        // only the marks change: the box names where
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the mouse in", true, [&] { event(runtime::Mouse::enter, 5, 5); }},
        {"on a point", true, [&] { move(at(1)); }},
        {"on another", true, [&] { move(at(3)); }},
        {"on the first again", true, [&] { move(at(1)); }},
        // a press may begin an edit: the box may say the whole picture
        {"a point selected", false, [&] {
             event(runtime::Mouse::down, at(1).first, at(1).second);
             event(runtime::Mouse::up, at(1).first, at(1).second);
         }},
        {"on empty space", true, [&] { move({20, 100}); }},
        {"on the selected point", true, [&] { move(at(1)); }},
        {"a number: the read line", true, [&] { message("420"); }},
        {"another number", true, [&] { message("610"); }},
        {"the vertical symmetry mode", true, [&] { message("editmode 1"); }},
        {"on a point again", true, [&] { move(at(2)); }},
        {"the mode off", true, [&] { message("editmode 0"); }},
        {"the mouse out", true, [&] { event(runtime::Mouse::leave, 300, 300); }},
    };
    cairo_surface_t *kept = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto paint_into_kept = [&](const double (*rects)[4], int n) {
        cairo_t *cr = cairo_create(kept);
        for (int i = 0; i < n; i++) {
            double x0 = std::floor(rects[i][0]), y0 = std::floor(rects[i][1]);
            cairo_rectangle(cr, x0, y0, std::ceil(rects[i][0] + rects[i][2]) - x0,
                            std::ceil(rects[i][1] + rects[i][3]) - y0);
        }
        if (rects)
            cairo_clip(cr);
        runtime::box_paint_to(a, cr);
        cairo_destroy(cr);
        cairo_surface_flush(kept);
    };
    paint_into_kept(nullptr, 0);
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        double rects[16][4];
        int n = paint_changes(a, &rects[0][0], 16);
        EXPECT_TRUE(!step.marks_only || n >= 0) << n;
        paint_into_kept(n >= 0 ? rects : nullptr, n);
        Picture whole(a, w, h);
        Difference d = compare(kept, whole.surface);
        std::string where;
        const uint32_t *pk = (const uint32_t *)cairo_image_surface_get_data(kept),
                       *pw = (const uint32_t *)cairo_image_surface_get_data(whole.surface);
        int lo[2] = {w, h}, hi[2] = {-1, -1};
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (pk[y * w + x] != pw[y * w + x] && ((pk[y * w + x] ^ pw[y * w + x]) & 0xf8f8f8)) {
                    lo[0] = std::min(lo[0], x), lo[1] = std::min(lo[1], y);
                    hi[0] = std::max(hi[0], x), hi[1] = std::max(hi[1], y);
                }
        EXPECT_LE(d.worst, 4) << d.differing << " pixels differ by more than 32/255, within ("
                              << lo[0] << ", " << lo[1] << ") to (" << hi[0] << ", " << hi[1] << ")";
    }
    cairo_surface_destroy(kept);
    runtime::box_free(a);
}

}  // namespace
