// test_display.cpp: the view mapping between values and pixels, and what paint shows.
#include "record_access.h"
#include "view_fixture.h"

#include "display.h"

#include <cmath>
#include <functional>

namespace {

using runtime::Mouse;
using view_test::colour_near;
using view_test::Picture;

// Checks the arithmetic that turns function values into pixels and back, then checks what a paint
// draws with it. The tests create boxes, change them with messages, resizes and mouse events, and
// read back a point's cached pixel position, a rendered picture or the list of legend texts. The
// geometry tests run on the default box of 200 x 100, where a margin of 6 surrounds the plot,
// while the colour tests use 212 x 112 to get round numbers. A resize takes effect on the cached
// positions at the paint that follows, so such tests run after_step before they read a point.
class Display : public view_test::Host {};

// Tolerance for results of the mapping arithmetic. Values that must stay untouched are compared
// with EXPECT_EQ instead, so that even a rounding change shows.
const double kEps = 1e-9;

// --- view geometry -------------------------------------------------------------------------

TEST_F(Display, DefaultBoxHasItsPlotInsideAMargin)
{
    t_funcbox *x = fb(make("A"));
    EXPECT_EQ(x->plot_x, 6);
    EXPECT_EQ(x->plot_y, 6);
    EXPECT_EQ(x->plot_w, 188);
    EXPECT_EQ(x->plot_h, 88);
}

// Values to pixels and back, in a box of 200 x 100 (a plot of 188 x 88 at 6, 6) as its
// domain, range and zoom set the window.
TEST_F(Display, WindowFollowsDomainRangeAndZoom)
{
    struct Row {
        const char *name;
        const char *args;
        double vx, vy, px, py;
    } rows[] = {
        { "default: centre", "", 500, 0, 100, 50 },
        { "default: top left", "", 0, 1, 6, 6 },
        { "default: bottom right", "", 1000, -1, 194, 94 },
        { "default: bottom left", "", 0, -1, 6, 94 },
        { "default: outside the window is not clipped", "", 1500, 2, 288, -38 },
        { "middle half, low end", "@zoom_x 0.25 0.75", 250, 0, 6, 50 },
        { "middle half, high end", "@zoom_x 0.25 0.75", 750, 0, 194, 50 },
        { "zoom reversed mirrors X", "@zoom_x 1 0", 0, 0, 194, 50 },
        { "zoom reversed, high end left", "@zoom_x 1 0", 1000, 0, 6, 50 },
        { "domain reversed mirrors X", "@domain 1000 0", 250, 0, 147, 50 },
        { "zoom_y reversed mirrors Y", "@zoom_y 1 0", 0, -1, 6, 6 },
        { "range 0 10, upper half: low at bottom", "@range 0 10 @zoom_y 0.5 1", 0, 5, 6, 94 },
        { "range 0 10, upper half: high at top", "@range 0 10 @zoom_y 0.5 1", 0, 10, 6, 6 },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *box = make("B" + std::to_string(n++), r.args);
        double px, py, vx, vy;
        value_to_pixel(fb(box), r.vx, r.vy, &px, &py);
        EXPECT_NEAR(px, r.px, kEps) << r.name;
        EXPECT_NEAR(py, r.py, kEps) << r.name;
        pixel_to_value(fb(box), r.px, r.py, &vx, &vy);
        EXPECT_NEAR(vx, r.vx, kEps) << r.name;
        EXPECT_NEAR(vy, r.vy, kEps) << r.name;
    }
}

TEST_F(Display, ResizeRecomputesEveryLineAtTheNextPaint)
{
    t_object *a = make("A", "@nlines 2");
    send(a, "add 0 0 1000 1");
    send(a, "add l 1 500 -1");
    runtime::box_resize(a, 312, 212);
    // The cached pixels are renewed by the paint that runs here; read before this step, they would
    // still belong to the old size.
    runtime::after_step();

    t_funcbox *x = fb(a);
    EXPECT_EQ(x->plot_x, 6);
    EXPECT_EQ(x->plot_y, 6);
    EXPECT_EQ(x->plot_w, 300);
    EXPECT_EQ(x->plot_h, 200);
    t_point *last = point_at(a, 1, 0);
    EXPECT_NEAR(last->px, 306, kEps);
    EXPECT_NEAR(last->py, 6, kEps);
    t_point *other = point_at(a, 0, 1);
    EXPECT_NEAR(other->px, 156, kEps);
    EXPECT_NEAR(other->py, 206, kEps);
}

TEST_F(Display, PaintAtTheSameSizeLeavesTheCacheAlone)
{
    t_object *a = make("A");
    send(a, "add 500 0");
    t_point *p = point_at(a, 0);
    p->px = -77;  // a mark that only a refresh would overwrite
    mouse(a, Mouse::enter, 50, 50);
    // Proves that a paint did take place; without one, the mark would survive for the wrong
    // reason.
    EXPECT_GT(paints(), 0);
    EXPECT_EQ(p->px, -77);

    // One pixel of height is enough to renew the cache. The width is unchanged, yet px is computed
    // again too: 6 + 188 / 2 = 100 replaces the mark.
    runtime::box_resize(a, 200, 101);
    runtime::after_step();
    EXPECT_NEAR(p->px, 100, kEps);
}

// Zero spans and plots of no size have no inverse: everything must stay finite, and nothing
// but an edit may change a value.
TEST_F(Display, DegenerateViewsStayFiniteAndChangeNoValue)
{
    // The first four rows give the view a span of zero, which a plain division by the span would
    // turn into infinity or NaN. A box of 12 x 12 leaves 12 - 2 * 6 = 0 pixels for the plot, and 8
    // x 5 is smaller than its own margins.
    struct Row {
        const char *name;
        const char *args;
        double w, h;  // resize to this, or keep 200 x 100 when 0
    } rows[] = {
        { "zero X span", "@zoom_x 0.5 0.5", 0, 0 },
        { "zero Y span", "@zoom_y 0.3 0.3", 0, 0 },
        { "equal domain bounds", "@domain 500 500", 0, 0 },
        { "equal range bounds", "@range 0.2 0.2", 0, 0 },
        { "box of 12 x 12", "", 12, 12 },
        { "box of 8 x 5", "", 8, 5 },
    };
    // The same points as in the add message below, in order of X, so that index i refers to the
    // same point in both.
    const double before[][2] = { { 0, -1 }, { 250, 0.5 }, { 1000, 1 } };
    int n = 0;
    for (const Row &r : rows) {
        t_object *box = make("B" + std::to_string(n++), r.args);
        send(box, "add 0 -1 250 0.5 1000 1");
        if (r.w > 0) {
            runtime::box_resize(box, r.w, r.h);
            runtime::after_step();
        }
        t_funcbox *x = fb(box);
        for (int i = 0; i < 3; i++) {
            t_point *p = point_at(box, i);
            EXPECT_TRUE(std::isfinite(p->px) && std::isfinite(p->py)) << r.name << " " << i;
            EXPECT_EQ(p->x, before[i][0]) << r.name;
            EXPECT_EQ(p->y, before[i][1]) << r.name;
        }
        // Each pair serves once as a pixel and once as a value. The huge one shows whether an
        // intermediate result overflows.
        const double probes[][2] = { { 0, 0 }, { 6, 6 }, { 100, 50 }, { -1e300, 1e300 } };
        for (const auto &q : probes) {
            double vx, vy, px, py;
            pixel_to_value(x, q[0], q[1], &vx, &vy);
            EXPECT_TRUE(std::isfinite(vx) && std::isfinite(vy)) << r.name;
            value_to_pixel(x, q[0], q[1], &px, &py);
            EXPECT_TRUE(std::isfinite(px) && std::isfinite(py)) << r.name;
        }

        // A drag in such a view edits only the grabbed point, within the function's bounds.
        t_point *p0 = point_at(box, 0);
        mouse(box, Mouse::enter, p0->px, p0->py);
        mouse(box, Mouse::down, p0->px, p0->py);
        // Points can share a pixel in a collapsed view, so the press may take hold of another
        // point than p0. The index is read before the drag so that the loop below knows which
        // point was allowed to change.
        long grabbed = hover(box);
        mouse(box, Mouse::drag, p0->px + 30, p0->py + 30);
        mouse(box, Mouse::up, p0->px + 30, p0->py + 30);
        // Comparing by index also requires that the drag neither removes a point nor changes their
        // order.
        for (int i = 0; i < 3; i++) {
            t_point *p = point_at(box, i);
            ASSERT_NE(p, nullptr) << r.name;
            EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y)) << r.name;
            EXPECT_TRUE(p->x >= 0 && p->x <= 1000 && p->y >= -1 && p->y <= 1) << r.name;
            if (i != grabbed) {
                EXPECT_EQ(p->x, before[i][0]) << r.name << " point " << i;
                EXPECT_EQ(p->y, before[i][1]) << r.name << " point " << i;
            }
        }
    }
}

// --- paint ---------------------------------------------------------------------------------
// Probes only where the colour is certain: inside filled areas, or on a row that a line of
// width 1 covers whole (a line at a half-pixel Y). The boxes are 212 x 112: a plot of
// 200 x 100, so value X maps to 6 + X / 5 and value Y to 6 + 50 (1 - Y).

const double kBg = 0.88;

struct Probe {
    int x, y;
    double r, g, b;
};

// What a box shows, probed after each stage: a stage is what a person does (nothing for the
// first picture), then the pixels it must leave.
TEST_F(Display, PaintShowsWhatTheBoxHolds)
{
    const double blue[3] = { 0, 0, 1 }, red[3] = { 1, 0, 0 }, green[3] = { 0, 1, 0 },
                 magenta[3] = { 1, 0, 1 }, bg[3] = { kBg, kBg, kBg };
    // the read line, translucent over the background
    const double read[3] = { 0.9 * 0.8 + kBg * 0.2, 0.3 * 0.8 + kBg * 0.2, 0.3 * 0.8 + kBg * 0.2 };
    auto at = [](int x, int y, const double *c) { return Probe{ x, y, c[0], c[1], c[2] }; };
    auto click = [this](t_object *b, double x, double y) {
        mouse(b, Mouse::move, x, y);
        mouse(b, Mouse::down, x, y);
        mouse(b, Mouse::up, x, y);
    };
    struct Stage {
        std::function<void(t_object *)> act;
        std::vector<Probe> probes;
    };
    struct Row {
        const char *name;
        const char *args;       // after @patching_rect 0 0 212 112
        const char *add;
        std::vector<Stage> stages;
    } rows[] = {
        { "the background and a filled point at pixel (106.5, 31)", "@pointcolor 0 0 1 1",
          "add 502.5 0.5", { { nullptr, { at(2, 2, bg), at(209, 109, bg), at(106, 30, blue) } } } },
        // the curve is transparent so that only the circle can colour the probe
        { "a point on a range bound is hollow",
          "@pointcolor 0 0 1 1 @linecolor 0 0 0 0 @setrange -1 0.5", "add 502.5 0.5",
          { { nullptr, { at(106, 30, bg) } } } },
        { "the hovered point is lit unless another is selected",
          "@pointcolor 0 0 1 1 @pointhovercolor 1 0 0 1", "add 202.5 0.5 502.5 0.5",
          { { [this](t_object *b) {
                  mouse(b, Mouse::enter, 106.5, 31);
                  mouse(b, Mouse::move, 106.5, 31);
              },
              { at(106, 30, red), at(46, 30, blue) } },
            { [&](t_object *b) {
                  click(b, 46.5, 31);
                  mouse(b, Mouse::move, 106.5, 31);
              },
              { at(46, 30, red), at(106, 30, blue) } } } },
        { "the selected point shows its control points (b1 at 146.5, 31) unless fixed",
          "@linecolor 0 0 0 0 @assistlinecolor 0 1 0 1", "add 502.5 0.5 b1 702.5 0.5 1000 0.5",
          { { [&](t_object *b) {
                  mouse(b, Mouse::enter, 106.5, 31);
                  click(b, 106.5, 31);
                  ASSERT_EQ(selected(b), 0);
              },
              { at(146, 30, green) } },
            { [this](t_object *b) { send(b, "fix 0 1"); }, { at(146, 30, bg) } } } },
        { "the read line from the input (column 56 wholly under it) until the press",
          "@clickadd 0", "add 0 -0.8",
          { { [this](t_object *b) { send(b, "252.5"); }, { at(56, 60, read) } },
            { [this](t_object *b) {
                  mouse(b, Mouse::enter, 180, 60);
                  mouse(b, Mouse::down, 180, 60);
              },
              { at(56, 60, bg) } } } },
        { "other lines (line 1 flat over row 30) hidden with hideotherlines",
          "@nlines 2 @bglinecolor 0 1 0 1", "add l 1 500 0.51",
          { { nullptr, { at(50, 30, green) } },
            { [this](t_object *b) { send(b, "hideotherlines 1"); }, { at(50, 30, bg) } } } },
        { "a drag shows the curve as it was (flat over row 30) until the release",
          "@linecolor 0 0 0 0 @dragcolor 1 0 1 1", "add 500 0.51",
          { { [this](t_object *b) {
                  mouse(b, Mouse::enter, 106, 30.5);
                  mouse(b, Mouse::down, 106, 30.5);
                  mouse(b, Mouse::drag, 106, 80);
              },
              { at(50, 30, magenta), at(160, 30, magenta) } },
            { [this](t_object *b) { mouse(b, Mouse::up, 106, 80); }, { at(50, 30, bg) } } } },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *b = make("P" + std::to_string(n++), std::string("@patching_rect 0 0 212 112 ") + r.args);
        send(b, r.add);
        for (size_t k = 0; k < r.stages.size(); k++) {
            if (r.stages[k].act)
                r.stages[k].act(b);
            Picture pic(b, 212, 112);
            for (const Probe &p : r.stages[k].probes)
                EXPECT_TRUE(colour_near(pic, p.x, p.y, p.r, p.g, p.b, 0.01))
                    << r.name << ", stage " << k << ", pixel " << p.x << " " << p.y;
        }
    }
}

struct Text {
    std::string text;
    long justification;
};

// The legend's texts the box drew at its last paint, in order, with their justification.
std::vector<runtime::TextDrawn> expect_texts(t_object *box, const std::vector<Text> &expected,
                                             const char *name)
{
    std::vector<runtime::TextDrawn> got = runtime::texts_drawn(box);
    EXPECT_EQ(got.size(), expected.size()) << name;
    for (size_t i = 0; i < got.size() && i < expected.size(); i++) {
        EXPECT_EQ(got[i].text, expected[i].text) << name;
        EXPECT_EQ(got[i].justification, expected[i].justification) << name;
    }
    return got;
}

TEST_F(Display, LegendTexts)
{
    struct Row {
        const char *name;
        const char *args;
        bool inside, over_point;
        std::vector<Text> expected;
    } rows[] = {
        { "one line, normal mode, nothing under the mouse", "", true, false, {} },
        { "mouse outside: no legend", "@editmode 1 @nlines 3", false, false, {} },
        { "point under the mouse", "", true, true, { { "X: 500.0000  Y: -0.2500", 9 } } },
        { "working line of three", "@nlines 3 @line 1", true, false, { { "1/2", 10 } } },
        { "vertical symmetry", "@editmode 1", true, false, { { "Vertical Symmetry Mode", 18 } } },
        { "everything, in order", "@editmode 2 @nlines 2", true, true,
          { { "X: 500.0000  Y: -0.2500", 9 }, { "0/1", 10 }, { "Diagonal Symmetry Mode", 18 } } },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *box = make("B" + std::to_string(n++), r.args);
        send(box, "add 500 -0.25");  // pixel (100, 61)
        if (r.inside)
            mouse(box, Mouse::enter, 20, 20);
        mouse(box, Mouse::move, r.over_point ? 100 : 20, r.over_point ? 61 : 20);
        std::vector<runtime::TextDrawn> got = expect_texts(box, r.expected, r.name);
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].family, "Arial") << r.name;
            EXPECT_EQ(got[i].x, 4) << r.name;
            EXPECT_EQ(got[i].y, 2) << r.name;
            EXPECT_EQ(got[i].width, 192) << r.name;
            EXPECT_EQ(got[i].height, 96) << r.name;
        }
    }
}

// The legend's texts keep off the point under the mouse, which the coordinates name: a text
// that would hide it takes the other corner of its edge, when that one is clear. The line
// count stands on the left of the coordinates moved right, and after the coordinates that
// stay on the left when it would hide the point in its corner (its rectangle begins or ends
// 6.5 pixels a character of them, and one more, short of the full one). A box W x 100 has its
// plot at (6, 6, W - 12, 88).
TEST_F(Display, LegendKeepsOffThePointUnderTheMouse)
{
    struct Placed {
        Text text;
        int left, right;        // characters taken off the rectangle's left and right
    };
    struct Row {
        const char *name;
        double w;
        const char *args;
        const char *add;
        double px, py;          // the point's pixel: 6 + (W - 12) x / 1000, 6 + 88 (1 - y) / 2
        std::vector<Placed> expected;
    } rows[] = {
        {"top-left: the coordinates go right", 200, "", "add 30 0.9", 11.64, 10.4,
         {{{"X: 30.0000  Y: 0.9000", 10}, 0, 0}}},
        {"top-left, two lines: the count stands left of the coordinates", 200, "@nlines 2",
         "add 30 0.9", 11.64, 10.4, {{{"X: 30.0000  Y: 0.9000", 10}, 0, 0}, {{"0/1", 10}, 0, 22}}},
        {"top-right: the coordinates stay, the count stands after them", 200, "@nlines 2",
         "add 970 0.9", 188.36, 10.4, {{{"X: 970.0000  Y: 0.9000", 9}, 0, 0}, {{"0/1", 9}, 23, 0}}},
        {"top-right of a box with no room after the coordinates: the count stays", 160,
         "@nlines 2", "add 970 0.9", 149.56, 10.4,
         {{{"X: 970.0000  Y: 0.9000", 9}, 0, 0}, {{"0/1", 10}, 0, 0}}},
        {"top-middle: clear of the count, which stays", 200, "@nlines 2", "add 700 0.9", 137.6,
         10.4, {{{"X: 700.0000  Y: 0.9000", 9}, 0, 0}, {{"0/1", 10}, 0, 0}}},
        {"bottom-right: the mode goes left", 200, "@editmode 1", "add 980 -0.95", 190.24, 91.8,
         {{{"X: 980.0000  Y: -0.9500", 9}, 0, 0}, {{"Vertical Symmetry Mode", 17}, 0, 0}}},
        {"bottom-left: the mode stays", 200, "@editmode 2", "add 20 -0.95", 9.76, 91.8,
         {{{"X: 20.0000  Y: -0.9500", 9}, 0, 0}, {{"Diagonal Symmetry Mode", 18}, 0, 0}}},
        {"a box too narrow for either corner: it stays", 120, "", "add 500 0.9", 60, 10.4,
         {{{"X: 500.0000  Y: 0.9000", 9}, 0, 0}}},
    };
    int n = 0;
    for (const Row &r : rows) {
        std::string args = std::string(r.args) + " @patching_rect 0 0 " + std::to_string((int)r.w) + " 100";
        t_object *box = make("K" + std::to_string(n++), args);
        send(box, r.add);
        mouse(box, Mouse::enter, r.px, r.py);
        mouse(box, Mouse::move, r.px, r.py);
        std::vector<Text> texts;
        for (const Placed &p : r.expected)
            texts.push_back(p.text);
        std::vector<runtime::TextDrawn> got = expect_texts(box, texts, r.name);
        for (size_t i = 0; i < got.size() && i < r.expected.size(); i++) {
            const Placed &want = r.expected[i];
            EXPECT_EQ(got[i].x, 4 + 6.5 * want.left) << r.name << ": " << want.text.text;
            EXPECT_EQ(got[i].width, r.w - 8 - 6.5 * (want.left + want.right)) << r.name << ": " << want.text.text;
        }
    }
}

TEST_F(Display, LegendShowsTheHoveredControlPoint)
{
    t_object *a = make("A");
    // In the message b0 follows the point it belongs to, here the one at X 500. Its pixel is 6 +
    // 188 / 4 = 53 and 6 + 88 / 4 = 28.
    send(a, "add 0 0 500 0 b0 250 0.5 1000 0");  // b0 at pixel (53, 28)
    mouse(a, Mouse::enter, 100, 50);
    // The click selects the point at pixel (100, 50), the owner of b0, before the mouse moves on
    // to the control point.
    mouse(a, Mouse::down, 100, 50);
    mouse(a, Mouse::up, 100, 50);
    mouse(a, Mouse::move, 53, 28);
    std::vector<runtime::TextDrawn> got = runtime::texts_drawn(a);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "X: 250.0000  Y: 0.5000");
}

TEST_F(Display, LegendCountsTheLinesOfTheSharedFunction)
{
    // B asks for three lines but joins A's function of one: there is no other line to name.
    make("A", "@name legendshare");
    // A must exist first: B then joins a function that already has its single line, and its own
    // nlines and line do not enlarge it.
    t_object *b = make("B", "@nlines 3 @line 2 @name legendshare");
    // The mouse has to be inside, since the legend is empty outside whatever the number of lines.
    mouse(b, Mouse::enter, 20, 20);
    mouse(b, Mouse::move, 20, 20);
    EXPECT_TRUE(runtime::texts_drawn(b).empty());
}

}  // namespace
