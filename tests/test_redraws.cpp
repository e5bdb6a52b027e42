// test_redraws.cpp: a box asks the host for a paint when what its paint shows changes, and only
// then: hovering over empty space costs no frames, while every change a person would see (the
// hovered point, the selection, the legend, the points, an attribute that paints, a sharer's
// edit) still reaches the screen.
//
// Boxes are 212 x 112 pixels: a plot of 200 x 100 at (6, 6), so with the default domain and
// range the value (x, y) lies at pixel (6 + x / 5, 6 + 50 (1 - y)).
#include "view_fixture.h"

#include <cstring>

namespace {

using runtime::Mouse;

t_pt at(double x, double y)
{
    return { 6 + x / 5, 6 + 50 * (1 - y) };
}

// Whether two pictures of a box differ in any pixel.
bool differ(const view_test::Picture &a, const view_test::Picture &b)
{
    int stride = cairo_image_surface_get_stride(a.surface);
    return std::memcmp(cairo_image_surface_get_data(a.surface),
                       cairo_image_surface_get_data(b.surface), (size_t)stride * a.height)
           != 0;
}

class Redraws : public view_test::Host {
protected:
    t_object *editor(const std::string &args = "", const std::string &id = "A")
    {
        return make(id, "@patching_rect 0 0 212 112 " + args);
    }
    // Paints of one box since the last forget().
    long paints_of(const char *id) const { return seen(std::string(id) + " redraw"); }
};

// One mouse event and how many paints it must ask for.
struct Step {
    Mouse event;
    t_pt where;
    long paints;
};

TEST_F(Redraws, AMoveAsksForAPaintOnlyWhenTheHoveredThingChanges)
{
    const t_pt empty1 = { 30, 30 }, empty2 = { 40, 35 }, empty3 = { 150, 95 };
    const t_pt p0 = at(500, 0), near_p0 = { p0.x + 1, p0.y + 1 }, p1 = at(800, 0);
    struct Row {
        const char *name;
        const char *args;
        bool select_p0;  // a click on point 0 first: it stays the highlighted one
        std::vector<Step> steps;
    } rows[] = {
        { "legend on", "", false,
          { { Mouse::enter, empty1, 1 }, { Mouse::move, empty1, 0 }, { Mouse::move, empty2, 0 },
            { Mouse::move, p0, 1 }, { Mouse::move, near_p0, 0 }, { Mouse::move, p1, 1 },
            { Mouse::move, empty3, 1 }, { Mouse::move, empty1, 0 },
            { Mouse::leave, empty1, 1 }, { Mouse::move, p0, 0 } } },
        { "legend off", "@legend 0", false,
          { { Mouse::enter, empty1, 0 }, { Mouse::move, empty2, 0 }, { Mouse::move, p0, 1 },
            { Mouse::move, near_p0, 0 }, { Mouse::move, p1, 1 }, { Mouse::move, empty3, 1 },
            { Mouse::move, empty1, 0 }, { Mouse::leave, empty1, 0 } } },
        // With a selection the selected point is the lit one; only the legend names the
        // hovered one.
        { "legend off, a point selected", "@legend 0", true,
          { { Mouse::move, p1, 0 }, { Mouse::move, empty3, 0 }, { Mouse::move, p0, 0 },
            { Mouse::leave, empty1, 1 } } },
        { "legend on, a point selected", "", true,
          { { Mouse::move, p1, 1 }, { Mouse::move, empty3, 1 }, { Mouse::move, empty2, 0 },
            { Mouse::leave, empty1, 1 } } },
    };
    int n = 0;
    for (const Row &r : rows) {
        std::string id = "B" + std::to_string(n++);
        t_object *b = editor(r.args, id);
        send(b, "add 500 0 800 0");
        if (r.select_p0) {
            mouse(b, Mouse::enter, p0.x, p0.y);
            mouse(b, Mouse::move, p0.x, p0.y);
            mouse(b, Mouse::down, p0.x, p0.y);
            mouse(b, Mouse::up, p0.x, p0.y);
            ASSERT_EQ(selected(b), 0) << r.name;
        }
        forget();
        int i = 0;
        for (const Step &s : r.steps) {
            mouse(b, s.event, s.where.x, s.where.y);
            EXPECT_EQ(paints_of(id.c_str()), s.paints) << r.name << ", step " << i;
            EXPECT_EQ(paints(), paints_of(id.c_str())) << r.name << ", step " << i;
            forget();
            i++;
        }
    }
}

// Along a path over a box with points, control points, a read line and the legend, a move asks
// for a paint exactly when the picture it would paint differs from the one shown.
TEST_F(Redraws, AMoveAsksForAPaintExactlyWhenThePictureChanges)
{
    struct Row {
        const char *name;
        const char *args;
        bool select;  // the middle point selected, its control points shown
        bool shows;   // whether hovering shows at all: not without a legend while selected
    } rows[] = {
        { "legend on", "", false, true },
        { "legend off", "@legend 0", false, true },
        { "legend on, selection", "", true, true },
        { "legend off, selection", "@legend 0", true, false },
        { "two lines, symmetry mode", "@nlines 2 @editmode 1", false, true },
    };
    int n = 0;
    for (const Row &r : rows) {
        std::string id = "B" + std::to_string(n++);
        t_object *b = editor(r.args, id);
        send(b, "add 100 0.5 300 -0.5 500 0.2 b0 420 0.6 b1 580 -0.3 700 0.7 900 -0.6, 250");
        t_pt mid = at(500, 0.2);
        mouse(b, Mouse::enter, mid.x, mid.y);
        mouse(b, Mouse::move, mid.x, mid.y);
        if (r.select) {
            mouse(b, Mouse::down, mid.x, mid.y);
            mouse(b, Mouse::up, mid.x, mid.y);
            send(b, "250");
            ASSERT_EQ(selected(b), 2) << r.name;
        }
        forget();
        view_test::Picture shown(b, 212, 112);
        long changes = 0, asked = 0;
        // Across the box in rows 3 pixels apart, then along the line through every point and
        // control point.
        std::vector<t_pt> path;
        for (double y = 8; y < 110; y += 9)
            for (double x = 4; x < 210; x += 3)
                path.push_back({ x, y });
        const double xs[] = { 100, 300, 420, 500, 580, 700, 900 };
        const double ys[] = { 0.5, -0.5, 0.6, 0.2, -0.3, 0.7, -0.6 };
        for (int k = 0; k < 7; k++)
            for (int d = -6; d <= 6; d += 2)
                path.push_back({ at(xs[k], ys[k]).x + d, at(xs[k], ys[k]).y - d / 2.0 });
        for (const t_pt &p : path) {
            mouse(b, Mouse::move, p.x, p.y);
            view_test::Picture now(b, 212, 112);
            bool changed = differ(shown, now);
            long paint = paints_of(id.c_str());
            EXPECT_EQ(paint, changed ? 1 : 0)
                << r.name << ", move to (" << p.x << ", " << p.y << ")";
            changes += changed;
            asked += paint;
            std::memcpy(cairo_image_surface_get_data(shown.surface),
                        cairo_image_surface_get_data(now.surface),
                        (size_t)cairo_image_surface_get_stride(now.surface) * now.height);
            cairo_surface_mark_dirty(shown.surface);
            forget();
        }
        // The path passes points: some moves change what is shown, most do not.
        if (r.shows) {
            EXPECT_GT(changes, 4) << r.name;
        } else {
            EXPECT_EQ(changes, 0) << r.name;
        }
        EXPECT_LT(changes * 4, (long)path.size()) << r.name;
        EXPECT_EQ(asked, changes) << r.name;
    }
}

TEST_F(Redraws, EveryAttributeThatPaintsAsksForAPaint)
{
    // Each row's value differs from the box's: the picture changes with it. The point with a
    // control point is selected, so that the assist line and the legend show; the drag colour
    // is the drag's (below).
    const char *rows[] = {
        "bgcolor 1 0 0 1", "bordercolor 0 0 1 1", "linecolor 0 1 0 1", "bglinecolor 1 0 1 1",
        "pointcolor 0 0 1 1", "pointhovercolor 1 0 0 1", "pointfixcolor 0 1 1 1",
        "assistlinecolor 1 0 0 1", "readlinecolor 0 0 1 1",
        "textcolor 1 0 0 1", "legend 0", "readline 0", "editmode 2", "hidepoints 1",
        "hideotherlines 1", "line 1", "domain 0 500", "range -2 2", "setdomain 0 2000",
        "setrange -0.5 0.5", "zoom_x 0.25 0.75", "zoom_y 0 0.5",
    };
    int n = 0;
    for (const char *r : rows) {
        std::string id = "B" + std::to_string(n++);
        t_object *b = editor("@nlines 2", id);
        send(b, "add 200 0.5 500 -0.25 800 0.8 b0 700 1, add l 1 0 -0.5 1000 0.5, fix 0 1");
        t_pt p = at(800, 0.8);
        mouse(b, Mouse::enter, p.x, p.y);
        mouse(b, Mouse::move, p.x, p.y);
        mouse(b, Mouse::down, p.x, p.y);
        mouse(b, Mouse::up, p.x, p.y);
        ASSERT_EQ(selected(b), 2) << r;
        send(b, "400");
        forget();
        view_test::Picture before(b, 212, 112);
        send(b, r);
        view_test::Picture after(b, 212, 112);
        EXPECT_TRUE(differ(before, after)) << r << ": the row must change the picture";
        EXPECT_EQ(paints_of(id.c_str()), 1) << r;
    }
}

TEST_F(Redraws, EditsPaintTheBoxAndItsSharers)
{
    struct Row {
        const char *message;
        long paints_a, paints_b;  // of the box edited, of the box sharing its function
    } rows[] = {
        { "add 300 0.5", 1, 1 },
        { "set 0 250 0.25", 1, 1 },
        { "fix 1 1", 1, 1 },
        { "clear 0", 1, 1 },
        { "undo", 1, 1 },
        { "redo", 1, 1 },
        { "clearall", 1, 1 },
    };
    t_object *a = editor("@name shared_redraws", "A");
    editor("@name shared_redraws", "B");
    send(a, "add 100 0 500 0.5 900 -0.5");
    for (const Row &r : rows) {
        forget();
        send(a, r.message);
        EXPECT_EQ(paints_of("A"), r.paints_a) << r.message;
        EXPECT_EQ(paints_of("B"), r.paints_b) << r.message;
    }
}

TEST_F(Redraws, HoverAndDragPaintTheBoxTheReleaseItsSharers)
{
    t_object *a = editor("@name shared_drag", "A");
    editor("@name shared_drag", "B");
    send(a, "add 200 0 500 0");
    mouse(a, Mouse::enter, 30, 30);
    forget();

    // Hovering in one box changes nothing the other shows.
    t_pt p = at(200, 0);
    mouse(a, Mouse::move, p.x, p.y);
    EXPECT_EQ(paints_of("A"), 1);
    EXPECT_EQ(paints_of("B"), 0);
    forget();

    mouse(a, Mouse::down, p.x, p.y);
    forget();
    const Step steps[] = {
        // The first step shows the drag indication, even where the point cannot go.
        { Mouse::drag, { p.x, p.y }, 1 },
        { Mouse::drag, at(300, 0.5), 1 },
        { Mouse::drag, at(300, 0.5), 0 },
        // Beyond the right neighbour and the top the point stays where the bounds hold it.
        { Mouse::drag, at(600, 2), 1 },
        { Mouse::drag, at(700, 3), 0 },
        { Mouse::drag, at(400, 0.25), 1 },
    };
    int i = 0;
    for (const Step &s : steps) {
        mouse(a, s.event, s.where.x, s.where.y);
        EXPECT_EQ(paints_of("A"), s.paints) << "drag step " << i;
        EXPECT_EQ(paints_of("B"), 0) << "drag step " << i;
        forget();
        i++;
    }
    send(a, "dragcolor 1 0 0 1");
    EXPECT_EQ(paints_of("A"), 1);
    forget();
    mouse(a, Mouse::up, at(400, 0.25).x, at(400, 0.25).y);
    EXPECT_EQ(paints_of("A"), 1);
    EXPECT_EQ(paints_of("B"), 1);
}

}  // namespace
