// graphics_figures.cpp: the jgraphics path calls, and how each figure reaches cairo (see
// graphics_figures.h for the runs, stamps and the reference mode).
//
// A cairo context that meets an invalid value (a zero scale, a negative width) stays in
// error for good and draws nothing more, so every call checks what it passes on: a figure
// with a non-finite coordinate or an empty oval is skipped, a width below 0 becomes 0.
#include "graphics_calls.h"
#include "graphics_figures.h"

#include "host_internal.h"
#include "runtime.h"

#include <cairo.h>

#include <atomic>
#include <cmath>

namespace host {

namespace {

std::atomic<bool> g_reference{false};

// How far a flattened curve may stray from the true one, in pixels: finer than the eye sees,
// and a large box draws thousands of curves per frame.
const double FLATNESS = 0.25;
// Halvings of one curve at most: 2^16 pieces reach the flatness from a hull a billion pixels
// across, far beyond what cairo's coordinates hold.
const int MAX_DEPTH = 16;
// How far a stroke run's corners may move when the points between two corners are dropped:
// a run of many short segments along a smooth line needs only a few of them.
const double SLACK = 1. / 32;

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

void path_move(t_jgraphics *g, double x, double y)
{
    // cairo keeps only the last of consecutive moves
    if (!g->path.empty() && g->path.back().kind == t_pathop::MOVE)
        g->path.back() = t_pathop{t_pathop::MOVE, x, y, 0, 0};
    else
        g->path.push_back(t_pathop{t_pathop::MOVE, x, y, 0, 0});
    g->has_current = true;
    g->cx = x;
    g->cy = y;
}

void path_line(t_jgraphics *g, double x, double y)
{
    if (!g->has_current) {
        path_move(g, x, y);
        return;
    }
    g->path.push_back(t_pathop{t_pathop::LINE, x, y, 0, 0});
    g->cx = x;
    g->cy = y;
}

// The squared distance from (px, py) to the segment from (ax, ay) to (dx, dy).
double segment_distance2(double px, double py, double ax, double ay, double dx, double dy)
{
    double vx = dx - ax, vy = dy - ay, ux = px - ax, uy = py - ay;
    double v2 = vx * vx + vy * vy;
    if (v2 > 0) {
        double t = (ux * vx + uy * vy) / v2;
        if (t >= 1) {
            ux -= vx;
            uy -= vy;
        } else if (t > 0) {
            ux -= t * vx;
            uy -= t * vy;
        }
    }
    return ux * ux + uy * uy;
}

// Lines along the cubic from the current point (x0, y0), halving it until both control points
// lie within FLATNESS of the chord. The distance is to the chord's segment, not its line, so
// that a curve running back over itself (an overshoot along the chord) keeps its far end.
void flatten(t_jgraphics *g, double x0, double y0, double x1, double y1, double x2, double y2,
             double x3, double y3, int depth)
{
    double tol2 = FLATNESS * FLATNESS;
    if (depth >= MAX_DEPTH || (segment_distance2(x1, y1, x0, y0, x3, y3) <= tol2 &&
                               segment_distance2(x2, y2, x0, y0, x3, y3) <= tol2)) {
        path_line(g, x3, y3);
        return;
    }
    double ax = (x0 + x1) / 2, ay = (y0 + y1) / 2;
    double bx = (x1 + x2) / 2, by = (y1 + y2) / 2;
    double cx = (x2 + x3) / 2, cy = (y2 + y3) / 2;
    double abx = (ax + bx) / 2, aby = (ay + by) / 2;
    double bcx = (bx + cx) / 2, bcy = (by + cy) / 2;
    double mx = (abx + bcx) / 2, my = (aby + bcy) / 2;
    flatten(g, x0, y0, ax, ay, abx, aby, mx, my, depth + 1);
    flatten(g, mx, my, bcx, bcy, cx, cy, x3, y3, depth + 1);
}

void replay(t_jgraphics *g)
{
    cairo_t *cr = g->cr;
    cairo_new_path(cr);
    for (const t_pathop &op : g->path) {
        switch (op.kind) {
        case t_pathop::MOVE: cairo_move_to(cr, op.x, op.y); break;
        case t_pathop::LINE: cairo_line_to(cr, op.x, op.y); break;
        case t_pathop::RECT: cairo_rectangle(cr, op.x, op.y, op.w, op.h); break;
        case t_pathop::OVAL: oval_to_cairo(cr, op.x, op.y, op.w, op.h); break;
        }
    }
}

void set_source(cairo_t *cr, const t_jrgba &c)
{
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

void path_clear(t_jgraphics *g)
{
    g->path.clear();
    g->has_current = false;
    g->curved = false;
}

// The corners of a flattened curve are no corners of the figure: joined round, the stroke
// is the pen swept along the lines, as along the curve, adding and taking no ink at a sharp
// bend. Elsewhere joins stay as cairo makes them.
cairo_line_join_t join_for(bool curved, cairo_line_join_t otherwise)
{
    return curved ? CAIRO_LINE_JOIN_ROUND : otherwise;
}

// Drops the corners of the polyline v (n points, x y pairs) that lie within SLACK of the
// straight line between the corners kept around them; returns the points kept, in place.
// Each kept line runs from an anchor to the farthest later point whose direction lies inside
// the cones of every point skipped on the way (the directions that pass within SLACK of it),
// so no point of the polyline moves by more than SLACK. Distances from the anchor must grow:
// a polyline that turns back keeps its turning point.
size_t polyline_simplify(double *v, size_t n)
{
    if (n < 3)
        return n;
    size_t out = 1, cand = 0;
    double ax = v[0], ay = v[1], last = 0;
    double lox = 0, loy = 0, hix = 0, hiy = 0;
    bool cone = false;
    for (size_t i = 1; i < n; i++) {
        double dx = v[2 * i] - ax, dy = v[2 * i + 1] - ay, d = std::sqrt(dx * dx + dy * dy);
        if (d == 0)
            continue;   // on the anchor: a line of no length draws nothing
        bool fits = d > last;
        double ux = dx / d, uy = dy / d, s = SLACK / d, c = 0;
        if (fits && d > SLACK) {
            c = std::sqrt(1 - s * s);
            fits = !cone || (lox * uy - loy * ux >= 0 && ux * hiy - uy * hix >= 0);
        }
        if (!fits) {
            // the last point that fitted becomes a corner and the anchor of the next line
            v[2 * out] = v[2 * cand];
            v[2 * out + 1] = v[2 * cand + 1];
            out++;
            ax = v[2 * cand];
            ay = v[2 * cand + 1];
            last = 0;
            cone = false;
            i--;   // this point again, from the new anchor
            continue;
        }
        cand = i;
        last = d;
        if (d > SLACK) {
            // u turned by -asin(s) and +asin(s): the directions that pass within SLACK of it
            double rlox = ux * c + uy * s, rloy = uy * c - ux * s;
            double rhix = ux * c - uy * s, rhiy = uy * c + ux * s;
            if (!cone || lox * rloy - loy * rlox > 0) {
                lox = rlox;
                loy = rloy;
            }
            if (!cone || rhix * hiy - rhiy * hix > 0) {
                hix = rhix;
                hiy = rhiy;
            }
            cone = true;
        }
    }
    if (cand != 0 || out == 1) {
        v[2 * out] = v[2 * cand];
        v[2 * out + 1] = v[2 * cand + 1];
        out++;
    }
    return out;
}

void run_stroke(t_jgraphics *g)
{
    if (g->run.size() >= 4) {
        if (g->stamps)
            stamptarget_release(g->stamps);
        size_t n = polyline_simplify(g->run.data(), g->run.size() / 2);
        g->run.resize(2 * n);
        cairo_t *cr = g->cr;
        cairo_new_path(cr);
        cairo_move_to(cr, g->run[0], g->run[1]);
        for (size_t i = 2; i + 1 < g->run.size(); i += 2)
            cairo_line_to(cr, g->run[i], g->run[i + 1]);
        set_source(cr, g->run_color);
        cairo_set_line_width(cr, g->run_width);
        // Each stroke of the run, drawn alone, ends square at the joint; a bevel fills the
        // least beyond that.
        cairo_set_line_join(cr, join_for(g->run_curved, CAIRO_LINE_JOIN_BEVEL));
        cairo_stroke(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    }
    g->run.clear();
    g->run_curved = false;
}

// The path's one oval when it holds nothing else that draws (a lone move draws nothing).
const t_pathop *lone_oval(const std::vector<t_pathop> &path)
{
    size_t n = path.size();
    if (n == 1 && path[0].kind == t_pathop::OVAL)
        return &path[0];
    if (n == 2 && path[0].kind == t_pathop::MOVE && path[1].kind == t_pathop::OVAL)
        return &path[1];
    return nullptr;
}

// True when the path is one open polyline: a move and lines.
bool open_chain(const std::vector<t_pathop> &path)
{
    if (path.size() < 2 || path[0].kind != t_pathop::MOVE)
        return false;
    for (size_t i = 1; i < path.size(); i++)
        if (path[i].kind != t_pathop::LINE)
            return false;
    return true;
}

bool same_color(const t_jrgba &a, const t_jrgba &b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// Tries the figure as a stamp or as a piece of the stroke run; false when it must be drawn
// by cairo as it is.
bool draw_fast(t_jgraphics *g, bool stroke)
{
    if (const t_pathop *o = lone_oval(g->path)) {
        if (!g->stamps)
            return false;
        run_stroke(g);
        stamptarget_take(g->stamps);
        return stamp_oval(g->stamps, o->x, o->y, o->w, o->h, stroke ? g->width : -1., g->color);
    }
    // A translucent colour darkens where two strokes of a run overlap when drawn apart:
    // only opaque strokes join one.
    if (!stroke || g->color.alpha < 1 || !open_chain(g->path))
        return false;
    const t_pathop &first = g->path[0];
    size_t n = g->run.size();
    bool goes_on = n >= 4 && same_color(g->run_color, g->color) && g->run_width == g->width &&
                   g->run[n - 2] == first.x && g->run[n - 1] == first.y;
    if (!goes_on) {
        run_stroke(g);
        g->run_color = g->color;
        g->run_width = g->width;
        g->run.push_back(first.x);
        g->run.push_back(first.y);
    }
    g->run_curved = g->run_curved || g->curved;
    for (size_t i = 1; i < g->path.size(); i++) {
        g->run.push_back(g->path[i].x);
        g->run.push_back(g->path[i].y);
    }
    return true;
}

void figure_draw(t_jgraphics *g, bool stroke)
{
    if (!g->fast || !draw_fast(g, stroke)) {
        run_stroke(g);
        if (g->stamps)
            stamptarget_release(g->stamps);
        replay(g);
        set_source(g->cr, g->color);
        cairo_set_line_width(g->cr, g->width);
        if (stroke) {
            cairo_set_line_join(g->cr, join_for(g->curved, CAIRO_LINE_JOIN_MITER));
            cairo_stroke(g->cr);
            cairo_set_line_join(g->cr, CAIRO_LINE_JOIN_MITER);
        } else {
            cairo_fill(g->cr);
        }
    }
    path_clear(g);
}

}  // namespace

void oval_to_cairo(cairo_t *cr, double x, double y, double w, double h)
{
    const double tau = 2 * 3.14159265358979323846;
    if (w == h) {
        // a circle needs no change of the coordinate system
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w / 2, y + h / 2, std::fabs(w) / 2, 0., tau);
        cairo_close_path(cr);
        return;
    }
    // The scale shapes the path only: after the restore the stroke keeps its width.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0., 0., 1., 0., tau);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void figures_begin(t_jgraphics *g, cairo_t *cr, t_objrec *box)
{
    g->cr = cr;
    g->box = box;
    g->fast = !g_reference.load(std::memory_order_relaxed);
    g->color = t_jrgba{0., 0., 0., 1.};
    g->width = 1.;
    path_clear(g);
    g->run.clear();
    g->run_curved = false;
    g->stamps = g->fast ? stamptarget_new(cr) : nullptr;
}

void figures_flush(t_jgraphics *g)
{
    run_stroke(g);
    if (g->stamps)
        stamptarget_release(g->stamps);
}

void figures_end(t_jgraphics *g)
{
    figures_flush(g);
    stamptarget_free(g->stamps);
    g->stamps = nullptr;
    path_clear(g);
}

void figures_new_path(t_jgraphics *g) { path_clear(g); }

}  // namespace host

namespace runtime {

void paint_reference(bool on) { host::g_reference.store(on, std::memory_order_relaxed); }

}  // namespace runtime

namespace host {

void draw_set_source(t_jgraphics *g, const t_jrgba &c)
{
    g->color = c;
}

void draw_set_line_width(t_jgraphics *g, double width)
{
    if (!g || std::isnan(width))
        return;
    g->width = width > 0 ? (std::isinf(width) ? 1e6 : width) : 0.;
}

void draw_move_to(t_jgraphics *g, double x, double y)
{
    if (g && finite(x, y))
        path_move(g, x, y);
}

void draw_line_to(t_jgraphics *g, double x, double y)
{
    if (g && finite(x, y))
        path_line(g, x, y);
}

void draw_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2,
                        double x3, double y3)
{
    if (!g || !finite(x1, y1) || !finite(x2, y2) || !finite(x3, y3))
        return;
    if (!g->has_current)
        path_move(g, x1, y1);
    double x0 = g->cx, y0 = g->cy;
    // A curve whose control points lie on its end points is the straight segment between them.
    if (x1 == x0 && y1 == y0 && x2 == x3 && y2 == y3) {
        path_line(g, x3, y3);
        return;
    }
    size_t before = g->path.size();
    flatten(g, x0, y0, x1, y1, x2, y2, x3, y3, 0);
    g->curved = g->curved || g->path.size() > before + 1;
}

void draw_rectangle(t_jgraphics *g, double x, double y, double width, double height)
{
    if (!g || !finite(x, y) || !finite(width, height))
        return;
    g->path.push_back(t_pathop{t_pathop::RECT, x, y, width, height});
    // cairo leaves the current point where the closed rectangle began
    g->has_current = true;
    g->cx = x;
    g->cy = y;
}

void draw_oval(t_jgraphics *g, double x, double y, double width, double height)
{
    if (!g || !finite(x, y) || !finite(width, height) || width == 0 || height == 0)
        return;
    g->path.push_back(t_pathop{t_pathop::OVAL, x, y, width, height});
    // the closed arc leaves the current point where it began, at angle 0
    double cx = x + width / 2, cy = y + height / 2;
    g->has_current = true;
    g->cx = width == height ? cx + std::fabs(width) / 2 : cx + width / 2;
    g->cy = cy;
}

void draw_fill(t_jgraphics *g)
{
    if (g)
        figure_draw(g, false);
}

void draw_stroke(t_jgraphics *g)
{
    if (g)
        figure_draw(g, true);
}

}  // namespace host
