// test_mouse.cpp: hover, press, double click, drag and release, driven as a person would.
//
// Boxes are 212 x 112 pixels: a plot of 200 x 100 at (6, 6), so with the default domain and
// range the value (x, y) lies at pixel (6 + x / 5, 6 + 50 (1 - y)).
#include "function_whole.h"
#include "record_access.h"
#include "view_fixture.h"

#include "mouse.h"

#include <atomic>
#include <thread>

namespace {

using runtime::Mouse;

// Held as long so that they can be or-ed together and passed as the modifier argument of press,
// click and drag.
const long kShift = eShiftKey, kControl = eControlKey, kAlt = eAltKey, kRight = eRightButton;
// For values that went to pixels and back, where the last digits may differ. Values that must come
// through untouched are compared with EXPECT_EQ instead.
const double kEps = 1e-9;

// A small deterministic generator: the same mouse path on every run.
struct Lcg {
    // The whole state. It is unsigned, so the multiplication in between() wraps modulo 2^64, which
    // the sequence relies on.
    uint64_t s;
    double between(double lo, double hi)
    {
        // The state advances before it is used, so the seed itself is not the first number drawn.
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2^53:
        // the fraction lies in [0, 1), so hi stays out of reach apart from rounding.
        return lo + (hi - lo) * (double)(s >> 11) / 9007199254740992.0;
    }
};

// From a value to the pixel that shows it: at(500, 0) is (106, 56) and at(250, 0.5) is (56, 31).
// It assumes the default domain and range; a test that sets others has to read px and py from the
// point.
t_pt at(double x, double y)
{
    return { 6 + x / 5, 6 + 50 * (1 - y) };
}

// Gestures built from single mouse events, and counts of what a box sent out. Tests send
// Mouse::enter themselves before the first gesture, since a box the mouse has not entered ignores
// moves.
class MouseEdit : public view_test::Host {
protected:
    // The arguments follow the rectangle, so a test can add attributes without losing the size
    // that at() depends on. A test that makes several boxes gives each its own id, because the
    // recorded output is looked up by that id.
    t_object *editor(const std::string &args = "", const std::string &id = "A")
    {
        return make(id, "@patching_rect 0 0 212 112 " + args);
    }
    // A person moves onto the place before pressing: the host sends a move first.
    void press(t_object *b, t_pt p, long mods = 0)
    {
        // This move finds the point the press will act on. It is sent without modifiers, which
        // belong to the press alone.
        mouse(b, Mouse::move, p.x, p.y);
        mouse(b, Mouse::down, p.x, p.y, mods);
    }
    // The release passes no modifiers, so what a modified click does has to be settled by the
    // press.
    void click(t_object *b, t_pt p, long mods = 0)
    {
        press(b, p, mods);
        mouse(b, Mouse::up, p.x, p.y);
    }
    // Sends the drag event alone: a press has to come before it, and the test sends the release.
    void drag(t_object *b, t_pt p, long mods = 0) { mouse(b, Mouse::drag, p.x, p.y, mods); }
    // Counts the bangs recorded since the last forget(), so tests call that after their setup to
    // count just the gesture.
    long bangs(const char *id = "A") const { return seen(std::string(id) + " out3: bang"); }
    long modified(const char *id = "A") const
    {
        return seen(std::string(id) + " notify: modified");
    }
    // The number of points the box reports for a line. Tests that add or delete check it beside
    // the size of points(), so that the count and the list cannot drift apart unnoticed.
    static long count(t_object *b, long line = 0) { return described(b).counts[line]; }
    static bool has(const t_point &p, uint32_t flag) { return (p.flags & flag) != 0; }
};

// --- hover ---------------------------------------------------------------------------------

TEST_F(MouseEdit, HitToleranceIsFourPixelsOnEachAxis)
{
    t_object *a = editor();
    send(a, "add 500 0");  // pixel (106, 56)
    mouse(a, Mouse::enter, 0, 0);
    struct Row {
        const char *name;
        double dx, dy;
        // The expected index of the hovered point, -1 for none. The limit of 4 is inclusive and
        // applies to each axis by itself: (4, 4) hits although it is about 5.7 pixels away, while
        // (-4, 4.5) misses by its Y alone.
        long hover;
    } rows[] = {
        { "on it", 0, 0, 0 },
        { "4 right and below", 4, 4, 0 },
        { "4 left and above", -4, -4, 0 },
        { "4.5 right", 4.5, 0, -1 },
        { "4.5 above", 0, -4.5, -1 },
        { "4.5 below, 4 left", -4, 4.5, -1 },
    };
    for (const Row &r : rows) {
        mouse(a, Mouse::move, 106 + r.dx, 56 + r.dy);
        EXPECT_EQ(hover(a), r.hover) << r.name;
        // Part -1 stands for the point itself, 0 for its b0 and 1 for its b1.
        EXPECT_EQ(described(a).part, -1) << r.name;
    }
}

TEST_F(MouseEdit, EarlierPointWinsWhereTheyOverlap)
{
    // The mouse stands within four pixels of both points. In the first row 500 lies at pixel 106
    // and 501 at 106.2; though 501 is added first and both are 0.1 away, index 0 is 500, as the
    // line is sorted by X. In the second row the points lie at Y 56 and 55 with the mouse halfway
    // between.
    struct Row {
        const char *name;
        const char *points;
        double mx, my;
    } rows[] = {
        { "smaller X first", "add 501 0 500 0", 106.1, 56 },
        { "equal X: the one added first", "add 500 0 500 0.02", 106, 55.5 },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *b = editor("", "B" + std::to_string(n++));
        send(b, r.points);
        mouse(b, Mouse::enter, 0, 0);
        mouse(b, Mouse::move, r.mx, r.my);
        EXPECT_EQ(hover(b), 0) << r.name;
    }
}

// The hover finds its point through an index of the line kept between moves: after every
// kind of change (points added, removed, moved, replaced by undo, a view that reverses X,
// another working line) it finds what a walk over every point finds.
TEST_F(MouseEdit, HoverFindsWhatAWalkFindsAfterEveryChange)
{
    t_object *a = editor("@nlines 2");
    std::string pts = "add";
    // 401 points, 2.5 apart in X, so half a pixel apart on screen. Many moves then have several
    // points within reach, and the index must choose the same one as the walk.
    for (int i = 0; i <= 400; i++)
        pts += " " + std::to_string(i * 2.5) + " " + std::to_string((i % 7) / 7.0);
    send(a, pts);
    send(a, "add l 1 100 0.5 600 -0.5");
    mouse(a, Mouse::enter, 0, 0);
    // The steps build on one another, so their order matters: each undo needs the clear or
    // clearall just before it, and the last one brings back the points used by the drag below. The
    // empty first step checks the index before any change.
    const char *steps[] = {
        "",
        "add 500 0.9 500.5 0.9",
        "clear 200 201 202",
        "undo",
        "set 10 700 0.2",
        "setdomain 1000 0",
        "setdomain 0 1000",
        "line 1",
        "line 0",
        "clearall",
        "undo",
    };
    // A fixed seed, so a failure comes back at the same step and the same pixel.
    Lcg rng{ 7 };
    for (const char *step : steps) {
        if (*step)
            send(a, step);
        for (int k = 0; k < 25; k++) {
            t_pt m = { rng.between(0, 212), rng.between(0, 112) };
            mouse(a, Mouse::move, m.x, m.y);
            // The reference answer: a walk from the head of whichever line is the working one at
            // this step.
            t_point *walked = hit_point(fb(a)->data->heads[fb(a)->line], m);
            // Pointers are compared, not positions, so two points at the same place still count as
            // different answers.
            EXPECT_EQ(fb(a)->hover_point, walked) << "after \"" << step << "\" at " << m.x
                                                  << ", " << m.y;
        }
    }
    // a drag moves the point: the next hover finds it where it went
    t_point *p = fb(a)->data->heads[0]->next->next;
    // Copied before the press, because px and py change as the point is dragged.
    t_pt from = { p->px, p->py };
    press(a, from);
    // Straight down by 20 pixels: X stays put, so the neighbours half a pixel to either side do
    // not get in the way.
    drag(a, { from.x, from.y + 20 });
    mouse(a, Mouse::up, from.x, from.y + 20);
    mouse(a, Mouse::move, from.x, from.y + 20);
    EXPECT_EQ(fb(a)->hover_point, hit_point(fb(a)->data->heads[0], { from.x, from.y + 20 }));
    // Without this line the check above would also pass if both searches found the same wrong
    // point, or none.
    EXPECT_EQ(fb(a)->hover_point, p);
}

TEST_F(MouseEdit, MovesOutsideTheBoxChangeAndRedrawNothing)
{
    t_object *a = editor();
    send(a, "add 500 0");
    forget();
    // No enter has been sent, so this move counts as outside the box even though its pixel is
    // exactly that of the point.
    mouse(a, Mouse::move, 106, 56);
    EXPECT_EQ(hover(a), -1);
    EXPECT_EQ(paints(), 0);

    mouse(a, Mouse::enter, 106, 56);
    mouse(a, Mouse::move, 106, 56);
    EXPECT_EQ(hover(a), 0);
    EXPECT_GT(paints(), 0);
}

TEST_F(MouseEdit, LeavingEndsHoverAndSelection)
{
    t_object *a = editor();
    send(a, "add 500 0");
    mouse(a, Mouse::enter, 0, 0);
    click(a, at(500, 0));
    // The release at the end of the click forgot the hover, so another move is needed to have both
    // a hover and a selection for the leave to end.
    mouse(a, Mouse::move, 106, 56);
    ASSERT_EQ(selected(a), 0);
    ASSERT_EQ(hover(a), 0);
    mouse(a, Mouse::leave, 300, 300);
    EXPECT_EQ(hover(a), -1);
    EXPECT_EQ(selected(a), -1);
    EXPECT_EQ(described(a).inside, 0);
    EXPECT_TRUE(runtime::texts_drawn(a).empty());
}

TEST_F(MouseEdit, SelectedPointsControlPointsComeBeforeEveryPoint)
{
    t_object *a = editor();
    send(a, "add 400 0 500 0 b0 400 0 600 0");  // b0 of the middle point on the first point
    mouse(a, Mouse::enter, 0, 0);
    // Nothing is selected yet, so the b0 of point 1 at this same pixel does not take part and the
    // first point is found.
    mouse(a, Mouse::move, at(400, 0).x, at(400, 0).y);
    EXPECT_EQ(hover(a), 0);
    click(a, at(500, 0));
    ASSERT_EQ(selected(a), 1);
    mouse(a, Mouse::move, at(400, 0).x, at(400, 0).y);
    EXPECT_EQ(hover(a), 1);
    EXPECT_EQ(described(a).part, 0);

    // alt on a control point switches it off: a bang, an undo step, but no modified notice
    forget();
    click(a, at(400, 0), kAlt);
    EXPECT_FALSE(has(points(a)[1], POINT_B0));
    EXPECT_EQ(bangs(), 1);
    EXPECT_EQ(modified(), 0);
    // ... and a control point whose flag is clear is never hovered
    mouse(a, Mouse::move, at(400, 0).x, at(400, 0).y);
    EXPECT_EQ(hover(a), 0);
    EXPECT_EQ(described(a).part, -1);
    send(a, "undo");
    EXPECT_TRUE(has(points(a)[1], POINT_B0));
}

// --- press ---------------------------------------------------------------------------------

TEST_F(MouseEdit, ClickOnEmptySpaceAddsSelectsAndTellsOnce)
{
    t_object *a = editor();
    // Evaluating a number shows the read line, which gives the check of input below something to
    // see: the press must hide it.
    send(a, "5.");
    mouse(a, Mouse::enter, 0, 0);
    forget();
    click(a, at(250, 0.5));
    std::vector<t_point> pts = points(a);
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_NEAR(pts[0].x, 250, kEps);
    EXPECT_NEAR(pts[0].y, 0.5, kEps);
    EXPECT_EQ(count(a), 1);
    // One bang and one modified notice for the whole click, press and release together.
    EXPECT_EQ(bangs(), 1);
    EXPECT_EQ(modified(), 1);
    EXPECT_EQ(selected(a), 0);
    EXPECT_EQ(hover(a), -1);  // the release forgets it
    EXPECT_EQ(described(a).input, 0);

    // With a point selected, a click beside the curve only ends the selection.
    forget();
    click(a, at(750, -0.5));
    EXPECT_EQ(count(a), 1);
    EXPECT_EQ(selected(a), -1);
    EXPECT_EQ(bangs(), 0);
    click(a, at(750, -0.5), kAlt);  // alt on empty space adds like a plain click
    EXPECT_EQ(count(a), 2);
    EXPECT_NEAR(points(a)[1].x, 750, kEps);
    EXPECT_EQ(bangs(), 1);

    // Takes back the point added with alt and no more: the count goes from 2 to 1.
    send(a, "undo");
    EXPECT_EQ(count(a), 1);
}

// A host that paints later than it passes the mouse on (Pd, with no window open) still has
// the press land where the box shows it: the plot follows the box's rectangle at the press.
TEST_F(MouseEdit, APressBeforeAnyPaintMapsAsTheBoxIsShown)
{
    t_object *a = box("A", "@patching_rect 0 0 212 112");   // never painted
    ASSERT_NE(a, nullptr);
    const t_pt p = at(250, 0.5);
    for (Mouse event : { Mouse::enter, Mouse::move, Mouse::down, Mouse::up })
        runtime::mouse(a, event, p.x, p.y, 0);
    std::vector<t_point> pts = points(a);
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_NEAR(pts[0].x, 250, kEps);
    EXPECT_NEAR(pts[0].y, 0.5, kEps);
}

TEST_F(MouseEdit, WithoutClickaddAPressOnlyHidesTheReadLine)
{
    t_object *a = editor("@clickadd 0");
    send(a, "100.");
    ASSERT_EQ(described(a).input, 1);
    mouse(a, Mouse::enter, 0, 0);
    forget();
    click(a, at(250, 0.5));
    EXPECT_EQ(count(a), 0);
    EXPECT_EQ(described(a).input, 0);
    // Nothing was added, but hiding the read line changes the picture, so a redraw is still due.
    EXPECT_GT(paints(), 0);
    EXPECT_EQ(bangs(), 0);
}

TEST_F(MouseEdit, SymmetryModesAddAPartner)
{
    // The click lands at (200, 0.5). Mirrored across the middle of the domain its X becomes 1000 -
    // 200 = 800; the diagonal mode also mirrors Y about the middle of the range, giving -0.5.
    struct Row {
        const char *name;
        long editmode;
        long count;
        double px, py;  // the partner, when count is 2
        long mode_after;
    } rows[] = {
        { "normal", 0, 1, 0, 0, 0 },
        { "vertical: mirrored across X 500", 1, 2, 800, 0.5, 1 },
        { "diagonal: mirrored through (500, 0)", 2, 2, 800, -0.5, 2 },
        { "unknown mode falls back to normal", 3, 1, 0, 0, 0 },
    };
    int n = 0;
    for (const Row &r : rows) {
        std::string id = "B" + std::to_string(n++);
        t_object *b = editor("@editmode " + std::to_string(r.editmode), id);
        mouse(b, Mouse::enter, 0, 0);
        forget();
        click(b, at(200, 0.5));
        std::vector<t_point> pts = points(b);
        ASSERT_EQ((long)pts.size(), r.count) << r.name;
        EXPECT_EQ(count(b), r.count) << r.name;
        EXPECT_NEAR(pts[0].x, 200, kEps) << r.name;
        EXPECT_NEAR(pts[0].y, 0.5, kEps) << r.name;
        if (r.count == 2) {
            EXPECT_NEAR(pts[1].x, r.px, kEps) << r.name;
            EXPECT_NEAR(pts[1].y, r.py, kEps) << r.name;
            // The press also leaves the new partner in mirror_point, the field that names it for
            // the gesture.
            EXPECT_EQ(fb(b)->data->mirror_point, point_at(b, 1)) << r.name;
        }
        // The pair counts as one edit: two points, one bang.
        EXPECT_EQ(bangs(id.c_str()), 1) << r.name;
        std::vector<t_atom> mode;
        ASSERT_TRUE(runtime::attr_get(b, "editmode", mode));
        // Mode 3 reads back as 0: the fallback is stored in the attribute and not just applied to
        // this one press.
        EXPECT_EQ(atom_getlong(&mode[0]), r.mode_after) << r.name;
    }
}

TEST_F(MouseEdit, AltClickDeletesThePointAndItsPartner)
{
    t_object *a = editor("@editmode 1");
    send(a, "add 100 0 300 0.2 500 0.4 700 0.2 900 0");
    send(a, "300.");  // leaves the evaluation cursor near the point to go
    mouse(a, Mouse::enter, 0, 0);
    forget();
    // Of five points, index 1 is paired with index 4 - 1 = 3, so 300 and 700 go and three remain.
    click(a, at(300, 0.2), kAlt);
    std::vector<t_point> pts = points(a);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0].x, 100);
    EXPECT_EQ(pts[1].x, 500);
    EXPECT_EQ(pts[2].x, 900);
    EXPECT_EQ(count(a), 3);
    EXPECT_EQ(bangs(), 1);
    EXPECT_EQ(modified(), 1);
    EXPECT_EQ(selected(a), -1);
    // An empty string means that the check of the function's structure found nothing amiss after
    // the unlinking.
    EXPECT_EQ(function_broken(a), "");
    // Evaluates at the same place again, which would go through the cursor if it still stood on a
    // deleted point.
    send(a, "300.");

    // The middle point of an odd line has no partner: it goes alone.
    click(a, at(500, 0.4), kAlt);
    EXPECT_EQ(count(a), 2);
    EXPECT_EQ(points(a)[1].x, 900);

    // The first point and its partner, the last: the line's head moves on to none.
    click(a, at(100, 0), kAlt);
    EXPECT_EQ(count(a), 0);
    EXPECT_EQ(described_line(a, 0), "-");
}

TEST_F(MouseEdit, SharersForgetPointsDeletedInAnotherBox)
{
    // Boxes with the same name work on the same points, while hover and selection belong to each
    // box. A deletion in A must therefore reach into what B remembers.
    t_object *a = editor("@name shared", "A");
    t_object *b = editor("@name shared", "B");
    send(a, "add 500 0");
    mouse(b, Mouse::enter, 0, 0);
    click(b, at(500, 0));
    // Needed after the click, whose release dropped the hover: B should refer to the point in both
    // ways before A deletes it.
    mouse(b, Mouse::move, at(500, 0).x, at(500, 0).y);
    ASSERT_EQ(selected(b), 0);
    ASSERT_EQ(hover(b), 0);

    mouse(a, Mouse::enter, 0, 0);
    click(a, at(500, 0), kAlt);
    EXPECT_EQ(count(a), 0);
    EXPECT_EQ(hover(b), -1);
    EXPECT_EQ(selected(b), -1);
    mouse(b, Mouse::move, at(500, 0).x, at(500, 0).y);  // paints B again
    EXPECT_EQ(hover(b), -1);
}

TEST_F(MouseEdit, RightControlPressTogglesTheFixMark)
{
    t_object *a = editor();
    send(a, "add 200 0 500 0");
    mouse(a, Mouse::enter, 0, 0);
    // Selects another point first, to show that setting the fix mark on 500 ends that selection as
    // well.
    click(a, at(200, 0));
    ASSERT_EQ(selected(a), 0);
    forget();
    click(a, at(500, 0), kRight | kControl);
    EXPECT_TRUE(has(points(a)[1], POINT_FIX));
    EXPECT_EQ(selected(a), -1);
    EXPECT_EQ(bangs(), 0);
    EXPECT_EQ(modified(), 0);

    // A fixed point can be neither moved nor deleted with the mouse.
    press(a, at(500, 0));
    // The press before this finds the fixed point, yet neither this drag nor the alt click may
    // change it. The exact comparisons below show that its values were not even recomputed from a
    // pixel.
    drag(a, at(300, 0.5));
    mouse(a, Mouse::up, at(300, 0.5).x, at(300, 0.5).y);
    click(a, at(500, 0), kAlt);
    std::vector<t_point> pts = points(a);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[1].x, 500);
    EXPECT_EQ(pts[1].y, 0);
    EXPECT_EQ(bangs(), 0);

    // Toggled again it comes free and is selected.
    click(a, at(500, 0), kRight | kControl);
    EXPECT_FALSE(has(points(a)[1], POINT_FIX));
    EXPECT_EQ(selected(a), 1);
}

TEST_F(MouseEdit, FixToggleReachesThePartner)
{
    // 200 and 800 lie symmetrically about 500 and are first and last in the line, so they are
    // partners and one press marks both.
    t_object *a = editor("@editmode 1");
    send(a, "add 200 0 800 0");
    mouse(a, Mouse::enter, 0, 0);
    click(a, at(200, 0), kRight | kControl);
    EXPECT_TRUE(has(points(a)[0], POINT_FIX));
    EXPECT_TRUE(has(points(a)[1], POINT_FIX));
}

TEST_F(MouseEdit, ControlRightDoubleClickFixesAllOrUnfixesAll)
{
    t_object *a = editor();
    send(a, "add 0 0 500 0 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    // One letter for each point in line order, so "F-F" means that just the middle one is free.
    auto fixed = [&]() {
        std::string s;
        for (const t_point &p : points(a))
            s += has(p, POINT_FIX) ? "F" : "-";
        return s;
    };
    forget();
    // Each step starts from the marks the step before it left. The double click unfixes when every
    // point is fixed and otherwise fixes all, so a mixed line such as "F-F" becomes "FFF".
    struct Step {
        const char *name;
        long mods;
        bool unfix_middle_first;
        const char *expected;
    } steps[] = {
        { "none fixed: fix all", kControl | kRight, false, "FFF" },
        { "all fixed: unfix all", kControl | kRight, false, "---" },
        { "control alone does nothing", kControl, false, "---" },
        { "with shift does nothing", kControl | kRight | kShift, false, "---" },
        { "fix all again", kControl | kRight, false, "FFF" },
        { "one unfixed: fix all", kControl | kRight, true, "FFF" },
    };
    for (const Step &s : steps) {
        if (s.unfix_middle_first) {
            // The toggle for a single point, used here to free one point of a line that is fixed
            // throughout.
            click(a, at(500, 0), kRight | kControl);
            ASSERT_EQ(fixed(), "F-F") << s.name;
        }
        mouse(a, Mouse::doubleclick, 106, 56, s.mods);
        EXPECT_EQ(fixed(), s.expected) << s.name;
    }
    EXPECT_EQ(bangs(), 0);
    EXPECT_EQ(modified(), 0);
}

TEST_F(MouseEdit, PlainRightPressPutsBothControlPointsOnThePoint)
{
    t_object *a = editor();
    send(a, "add 0 0 500 0.2 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    click(a, at(500, 0.2), kRight);
    t_point p = points(a)[1];
    EXPECT_TRUE(has(p, POINT_B0) && has(p, POINT_B1));
    // Exact, since the control points take over the point's own values rather than ones worked out
    // from the mouse pixel.
    EXPECT_EQ(p.b0[0], 500);
    EXPECT_EQ(p.b0[1], 0.2);
    EXPECT_EQ(p.b1[0], 500);
    EXPECT_EQ(p.b1[1], 0.2);
    EXPECT_EQ(selected(a), 1);
    // Both control points now lie on the same spot, so which one a drag would move stays open
    // until the mouse goes sideways.
    EXPECT_EQ(described(a).pending, 1);
}

TEST_F(MouseEdit, IgnoredRightPressesMoveNothing)
{
    const long ignored[] = { kRight | kShift, kRight | kAlt, kRight | kControl | kShift };
    t_object *a = editor();
    send(a, "add 0 0 500 0 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    forget();
    for (long mods : ignored) {
        press(a, at(500, 0), mods);
        // The move inside press() had found the point; the ignored press drops it again. That
        // leaves the following drag with nothing to move.
        EXPECT_EQ(hover(a), -1) << mods;
        drag(a, at(300, 0.5), mods);
        mouse(a, Mouse::up, at(300, 0.5).x, at(300, 0.5).y);
        t_point p = points(a)[1];
        EXPECT_EQ(p.x, 500) << mods;
        EXPECT_EQ(p.y, 0) << mods;
        EXPECT_EQ(p.flags, 0u) << mods;
    }
    EXPECT_EQ(bangs(), 0);
}

TEST_F(MouseEdit, PressBoundsTheDrag)
{
    // With neighbours on both sides they set the X limits; without any, the domain does. With a
    // partner the middle of the domain is a limit too, so the point at 200 may go up to 500 and
    // not to its neighbour at 800: the two may meet but not cross.
    struct Row {
        const char *name;
        const char *args;
        const char *points;
        long grab;
        t_dotrange expected;
    } rows[] = {
        { "between neighbours", "", "add 0 0 500 0 1000 0", 1, { 0, 1000, -1, 1 } },
        { "no neighbours: the function's bounds", "@setdomain 100 900 @setrange -0.5 0.5",
          "add 500 0", 0, { 100, 900, -0.5, 0.5 } },
        { "left of the centre with a partner", "@editmode 1", "add 200 0 800 0", 0,
          { 0, 500, -1, 1 } },
        { "right of the centre with a partner", "@editmode 2", "add 200 0 800 0", 1,
          { 500, 1000, -1, 1 } },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *b = editor(r.args, "B" + std::to_string(n++));
        send(b, r.points);
        mouse(b, Mouse::enter, 0, 0);
        // Its own pixel is used because at() does not hold for the row that sets another domain
        // and range.
        t_point *p = point_at(b, r.grab);
        press(b, { p->px, p->py });
        ASSERT_EQ(hover(b), r.grab) << r.name;
        // dotrange is a single global that the boxes share, filled by the press, so it is read
        // before another box is pressed.
        EXPECT_EQ(dotrange.x_lo, r.expected.x_lo) << r.name;
        EXPECT_EQ(dotrange.x_hi, r.expected.x_hi) << r.name;
        EXPECT_EQ(dotrange.y_lo, r.expected.y_lo) << r.name;
        EXPECT_EQ(dotrange.y_hi, r.expected.y_hi) << r.name;
        // Ends the gesture before the next row starts. Nothing was dragged, so p still lies at the
        // pixel pressed.
        mouse(b, Mouse::up, p->px, p->py);
    }
}

TEST_F(MouseEdit, SetDotrangeRefusesAnUnknownPart)
{
    t_object *a = editor();
    send(a, "add 500 0");
    // Recognisable values, to show that the refusal leaves the bounds of the last press as they
    // were.
    dotrange = { 1, 2, 3, 4 };
    forget();
    set_dotrange(point_at(a, 0), fb(a), 2);
    EXPECT_EQ(seen("A post: set_dotrange: You have discovered a bug!"), 1);
    EXPECT_EQ(dotrange.x_lo, 1);
    EXPECT_EQ(dotrange.x_hi, 2);
    EXPECT_EQ(dotrange.y_lo, 3);
    EXPECT_EQ(dotrange.y_hi, 4);
}

TEST_F(MouseEdit, PartnerIsFoundByPosition)
{
    t_object *a = editor("@editmode 1");
    send(a, "add 100 0 300 0.2 500 0.4 700 0.2 900 0");
    // Partners are counted from the two ends of the line: index i goes with 4 - i. Index 2 would
    // be its own partner, so it has none, given as -1.
    struct Row {
        long point, partner;
    } rows[] = { { 0, 4 }, { 1, 3 }, { 2, -1 }, { 3, 1 }, { 4, 0 } };
    for (const Row &r : rows)
        EXPECT_EQ(index_of(a, partner_of(fb(a), point_at(a, r.point))), r.partner) << r.point;
}

// --- drag and release ----------------------------------------------------------------------

TEST_F(MouseEdit, RoundHalfAway)
{
    // Halves go away from zero on both sides, 2.5 to 3 and -2.5 to -3, where rounding to even
    // would give 2 and -2.
    const double rows[][2] = { { 0, 0 },  { 0.49, 0 }, { -0.49, 0 }, { 0.5, 1 },
                               { -0.5, -1 }, { 2.5, 3 }, { -2.5, -3 }, { 1.2, 1 } };
    for (const auto &r : rows)
        EXPECT_EQ(round_half_away(r[0]), r[1]) << r[0];
}

TEST_F(MouseEdit, DragMovesThePointInsideItsBounds)
{
    // Targets past a limit end on it: pixel (300, -20) gives (1000, 1). With vertical symmetry a
    // drag to 700 stops at 500, and the partner at 1000 - 500 meets it there. In the first row,
    // which has no symmetry, mx and my are simply the neighbour that stayed.
    struct Row {
        const char *name;
        const char *args;
        const char *points;
        double gx, gy;  // the grabbed point
        t_pt to;        // where the drag ends, pixels
        double x, y;    // the grabbed point afterwards
        double mx, my;  // its partner afterwards (index 1), when the mode has one
    } rows[] = {
        { "stops at the right neighbour", "", "add 200 0 500 0", 200, 0, at(800, 0), 500, 0,
          500, 0 },
        { "only point: top right corner", "", "add 500 0", 500, 0, { 300, -20 }, 1000, 1, 0, 0 },
        { "only point: bottom left corner", "", "add 500 0", 500, 0, { -50, 200 }, 0, -1, 0,
          0 },
        { "vertical symmetry: stops at the centre", "@editmode 1", "add 200 0.2 800 0.2", 200,
          0.2, at(700, 0.6), 500, 0.6, 500, 0.6 },
        { "diagonal symmetry mirrors Y too", "@editmode 2", "add 200 0.2 800 -0.2", 200, 0.2,
          at(300, 0.6), 300, 0.6, 700, -0.6 },
    };
    int n = 0;
    for (const Row &r : rows) {
        std::string id = "B" + std::to_string(n++);
        t_object *b = editor(r.args, id);
        send(b, r.points);
        mouse(b, Mouse::enter, 0, 0);
        forget();
        press(b, at(r.gx, r.gy));
        // A stop halfway: the final place must follow from the last drag, and the extra step must
        // not send anything of its own.
        drag(b, { (at(r.gx, r.gy).x + r.to.x) / 2, (at(r.gx, r.gy).y + r.to.y) / 2 });
        drag(b, r.to);
        EXPECT_EQ(described(b).dragged, 1) << r.name;
        // Listeners hear nothing while the point is moving; the release sends the one bang and the
        // modified notice checked below.
        EXPECT_EQ(bangs(id.c_str()), 0) << r.name;
        mouse(b, Mouse::up, r.to.x, r.to.y);
        std::vector<t_point> pts = points(b);
        EXPECT_NEAR(pts[0].x, r.x, kEps) << r.name;
        EXPECT_NEAR(pts[0].y, r.y, kEps) << r.name;
        if (pts.size() > 1) {
            EXPECT_NEAR(pts[1].x, r.mx, kEps) << r.name;
            EXPECT_NEAR(pts[1].y, r.my, kEps) << r.name;
        }
        EXPECT_EQ(described(b).dragged, 0) << r.name;
        EXPECT_EQ(bangs(id.c_str()), 1) << r.name;
        EXPECT_EQ(modified(id.c_str()), 1) << r.name;
        EXPECT_EQ(hover(b), -1) << r.name;
    }
}

TEST_F(MouseEdit, ShiftConstrainsTheDrag)
{
    // Each row drags from (500, 0) to (600, 0.5), so the coordinate that keeps its old value shows
    // which axis was held. Shift holds X; shift with alt holds Y.
    struct Row {
        const char *name;
        long mods;
        double x, y;
    } rows[] = {
        { "free", 0, 600, 0.5 },
        { "alt alone changes nothing", kAlt, 600, 0.5 },
        { "shift keeps X", kShift, 500, 0.5 },
        { "shift and alt keep Y", kShift | kAlt, 600, 0 },
        { "right button counts as shift", kRight, 500, 0.5 },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *b = editor("", "B" + std::to_string(n++));
        send(b, "add 0 0 500 0 1000 0");
        mouse(b, Mouse::enter, 0, 0);
        // Pressed without modifiers in every row: they come with the drag, so the right button row
        // tests a right drag and not a right press.
        press(b, at(500, 0));
        drag(b, at(600, 0.5), r.mods);
        mouse(b, Mouse::up, at(600, 0.5).x, at(600, 0.5).y);
        t_point p = points(b)[1];
        EXPECT_NEAR(p.x, r.x, kEps) << r.name;
        EXPECT_NEAR(p.y, r.y, kEps) << r.name;
    }
}

TEST_F(MouseEdit, ReleaseTakesTheValuesFromThePixel)
{
    t_object *a = editor();
    send(a, "add 500 0");
    mouse(a, Mouse::enter, 0, 0);
    press(a, at(500, 0));
    drag(a, { 77.3, 41.7 });
    mouse(a, Mouse::up, 77.3, 41.7);
    t_point p = points(a)[0];
    EXPECT_NEAR(p.px, 77.3, kEps);
    EXPECT_NEAR(p.py, 41.7, kEps);
    // The mapping of at() solved for the value: X is 71.3 * 5 = 356.5 and Y is 1 - 35.7 / 50 =
    // 0.286. The pixel keeps its fraction throughout.
    EXPECT_NEAR(p.x, (77.3 - 6) * 5, kEps);
    EXPECT_NEAR(p.y, 1 - (41.7 - 6) / 50, kEps);
}

TEST_F(MouseEdit, ControlPressPicksTheControlPointByDirection)
{
    // Four points built symmetrically: 200 and 800 are partners.
    struct Row {
        const char *name;
        long editmode;
        double dx;          // pixels sideways from the press
        long part;
        double cx, cy;      // the picked control point of the point at 200
        double mx, my;      // the partner's opposite control point, when mirrored
    } rows[] = {
        { "left picks b0", 0, -10, 0, 150, 0.32, 0, 0 },
        { "right picks b1", 0, 10, 1, 250, 0.32, 0, 0 },
        { "left, vertical symmetry: partner's b1 mirrors", 1, -10, 0, 150, 0.32, 850, 0.32 },
        { "right, diagonal symmetry: partner's b0 mirrors", 2, 10, 1, 250, 0.32, 750, -0.32 },
    };
    int n = 0;
    for (const Row &r : rows) {
        std::string id = "B" + std::to_string(n++);
        t_object *b = editor("@editmode " + std::to_string(r.editmode), id);
        send(b, "add 0 0 200 0 800 0 1000 0");
        mouse(b, Mouse::enter, 0, 0);
        forget();
        t_pt p = at(200, 0);  // (46, 56)
        press(b, p, kControl);
        EXPECT_EQ(described(b).pending, 1) << r.name;
        // The first sideways movement settles the choice, left for b0 and right for b1. For -10
        // the mouse is at (36, 40), which is X (36 - 6) * 5 = 150 and Y 1 - 34 / 50 = 0.32.
        // Control is not passed here: the press has already left the choice pending.
        drag(b, { p.x + r.dx, 40 });
        EXPECT_EQ(described(b).pending, 0) << r.name;
        EXPECT_EQ(described(b).part, r.part) << r.name;
        mouse(b, Mouse::up, p.x + r.dx, 40);
        std::vector<t_point> pts = points(b);
        const t_point &q = pts[1];
        const double *c = r.part == 0 ? q.b0 : q.b1;
        EXPECT_TRUE(has(q, r.part == 0 ? POINT_B0 : POINT_B1)) << r.name;
        EXPECT_FALSE(has(q, r.part == 0 ? POINT_B1 : POINT_B0)) << r.name;
        EXPECT_NEAR(c[0], r.cx, kEps) << r.name;
        EXPECT_NEAR(c[1], r.cy, kEps) << r.name;
        EXPECT_EQ(q.x, 200) << r.name;  // the point itself stays
        EXPECT_EQ(q.y, 0) << r.name;
        const t_point &m = pts[2];
        // Mirroring X swaps left and right, so b0 of one point corresponds to b1 of its partner:
        // 150 lies 50 before 200, and 850 lies 50 after 800.
        uint32_t opposite = r.part == 0 ? POINT_B1 : POINT_B0;
        if (r.editmode == 0) {
            // Without symmetry the point at 800 keeps both flags clear, although it sits in the
            // partner's place.
            EXPECT_EQ(m.flags, 0u) << r.name;
        } else {
            const double *mc = r.part == 0 ? m.b1 : m.b0;
            EXPECT_TRUE(has(m, opposite)) << r.name;
            EXPECT_NEAR(mc[0], r.mx, kEps) << r.name;
            EXPECT_NEAR(mc[1], r.my, kEps) << r.name;
        }
        EXPECT_EQ(bangs(id.c_str()), 1) << r.name;
        EXPECT_EQ(modified(id.c_str()), 1) << r.name;
    }
}

TEST_F(MouseEdit, PickedControlPointStaysInItsSegment)
{
    struct Row {
        const char *name;
        double dx;  // pixels: first step picks, second goes far
        double far_x, x;
    } rows[] = {
        { "b0 stops at the previous point", -10, -100, 0 },
        { "b0 stops at the point", -10, 400, 200 },
        { "b1 stops at the next point", 10, 400, 800 },
    };
    int n = 0;
    for (const Row &r : rows) {
        t_object *b = editor("", "B" + std::to_string(n++));
        send(b, "add 0 0 200 0 800 0 1000 0");
        mouse(b, Mouse::enter, 0, 0);
        t_pt p = at(200, 0);
        press(b, p, kControl);
        // Ten pixels decide which control point is held. The choice then stands, even when the
        // second step goes to the other side of the point.
        drag(b, { p.x + r.dx, 56 });
        drag(b, { r.far_x, 56 });
        mouse(b, Mouse::up, r.far_x, 56);
        t_point q = points(b)[1];
        // b0 is kept between the previous point and its own, 0 to 200, and b1 may go no further
        // than the next point, 800.
        EXPECT_NEAR(r.dx < 0 ? q.b0[0] : q.b1[0], r.x, kEps) << r.name;
    }
}

TEST_F(MouseEdit, ControlPressWithoutSidewaysMovementPicksNothing)
{
    t_object *a = editor();
    send(a, "add 0 0 500 0 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    forget();
    press(a, at(500, 0), kControl);
    // The sideways offsets are 0, 0.4 and -0.4 pixels, each under half a pixel, so none names a
    // side. Moving up or down does not count, however far it goes.
    drag(a, { 106, 30 });
    drag(a, { 106.4, 80 });
    drag(a, { 105.6, 20 });
    EXPECT_EQ(described(a).dragged, 0);
    EXPECT_EQ(described(a).pending, 1);
    // Releasing while the choice is still open changes nothing, so there is nothing to tell anyone
    // either.
    mouse(a, Mouse::up, 106, 20);
    t_point p = points(a)[1];
    EXPECT_EQ(p.flags, 0u);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(bangs(), 0);
    EXPECT_EQ(modified(), 0);
}

TEST_F(MouseEdit, ShiftDraggedControlPointPutsTheOtherAcrossThePoint)
{
    t_object *a = editor();
    send(a, "add 0 0 500 0 b1 500 0 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    click(a, at(500, 0));  // selects the point; its b1 lies on it
    press(a, at(500, 0));
    // With the point selected, its control points are tried before the point itself, so this press
    // takes hold of b1 at the same pixel.
    ASSERT_EQ(described(a).part, 1);
    drag(a, at(600, 0.5), kShift);
    mouse(a, Mouse::up, at(600, 0.5).x, at(600, 0.5).y);
    t_point p = points(a)[1];
    EXPECT_NEAR(p.b1[0], 600, kEps);
    EXPECT_NEAR(p.b1[1], 0.5, kEps);
    // The point is the midpoint of the two: 2 * 500 - 600 = 400, and 2 * 0 - 0.5 = -0.5.
    EXPECT_NEAR(p.b0[0], 400, kEps);
    EXPECT_NEAR(p.b0[1], -0.5, kEps);
    EXPECT_FALSE(has(p, POINT_B0));  // moved along, but not switched on
    EXPECT_EQ(p.x, 500);
}

TEST_F(MouseEdit, RightDragShapesBothControlPointsOfTheSymmetricPair)
{
    // A plain right press is control + shift: both control points on the point, then the
    // drag picks one and, as a shift drag, puts the other across the point.
    t_object *a = editor("@editmode 1");
    send(a, "add 0 0 200 0 800 0 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    press(a, at(200, 0), kRight);
    // Going right picks b1 at (250, 0.5), and b0 lands across 200 at (150, -0.5). The partner gets
    // both mirrored and swapped: its b0 at 1000 - 250 = 750 and its b1 at 1000 - 150 = 850, with Y
    // unchanged in this mode.
    drag(a, at(250, 0.5), kRight);
    mouse(a, Mouse::up, at(250, 0.5).x, at(250, 0.5).y);
    std::vector<t_point> pts = points(a);
    const t_point &p = pts[1], &m = pts[2];
    EXPECT_NEAR(p.b1[0], 250, kEps);
    EXPECT_NEAR(p.b1[1], 0.5, kEps);
    EXPECT_NEAR(p.b0[0], 150, kEps);
    EXPECT_NEAR(p.b0[1], -0.5, kEps);
    EXPECT_NEAR(m.b0[0], 750, kEps);
    EXPECT_NEAR(m.b0[1], 0.5, kEps);
    EXPECT_NEAR(m.b1[0], 850, kEps);
    EXPECT_NEAR(m.b1[1], -0.5, kEps);
}

TEST_F(MouseEdit, WithoutClickmoveNothingIsDragged)
{
    // The point can still be pressed, but the drag leaves it where it was, and a release with
    // nothing moved sends neither a bang nor a notice.
    t_object *a = editor("@clickmove 0");
    send(a, "add 500 0");
    mouse(a, Mouse::enter, 0, 0);
    forget();
    press(a, at(500, 0));
    drag(a, at(300, 0.5));
    mouse(a, Mouse::up, at(300, 0.5).x, at(300, 0.5).y);
    EXPECT_EQ(points(a)[0].x, 500);
    EXPECT_EQ(bangs(), 0);
    EXPECT_EQ(modified(), 0);
}

}  // namespace

namespace {

// Numbers arrive on another thread while the mouse adds and deletes points: they read the
// versions published, never the points the mouse relinks and frees.
TEST_F(MouseEdit, EditsWhileNumbersArriveFromAnotherThread)
{
    t_object *a = editor("@editmode 1");
    // Two end points that no click below touches, so exactly these must be left at the end.
    send(a, "add 0 0 1000 0");
    mouse(a, Mouse::enter, 0, 0);
    // Atomic because this thread sets it while the other reads it.
    std::atomic<bool> stop{ false };
    std::thread numbers([&] {
        t_atom x;
        for (long i = 0; !stop.load(); i++) {
            // Sweeps X from 0 to 999 over and over, passing the places where points come and go.
            atom_setfloat(&x, (double)(i % 1000));
            runtime::send(a, gensym("float"), 1, &x);
        }
    });
    for (int i = 0; i < 100; i++) {
        // X runs from 100 to 397 and the partner from 900 down to 603, so a pair never meets in
        // the middle.
        t_pt p = at(100 + 3 * i, 0.5);
        click(a, p);             // adds the point and its partner
        // Well clear of the partner, which in the first round has the same X but lies 50 pixels
        // higher, at 0.5. Since a point is selected, this click adds none.
        click(a, at(900, -0.5)); // ends the selection
        click(a, p, kAlt);       // deletes both
    }
    stop = true;
    // Joined before the counts are read and before stop, which the thread uses by reference, goes
    // out of scope. Destroying a thread that is still joinable would end the program.
    numbers.join();
    EXPECT_EQ(count(a), 2);
    EXPECT_EQ(points(a).size(), 2u);
}

}  // namespace
