// graphics_figures.cpp: the jgraphics path calls, each handed to cairo as it comes (the entry
// points, graphics_calls.cpp, record them first).
//
// A cairo context that meets an invalid value (a zero scale, a negative width) stays in
// error for good and draws nothing more, so every call checks what it passes on: a
// coordinate that is not finite or an empty oval is left out, a width below 0 becomes 0.
#include "graphics_figures.h"
#include "graphics_calls.h"

#include "host_internal.h"

#include <cairo.h>

#include <cmath>

namespace host {

namespace {

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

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
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 0., 0., 0., 1.);
    cairo_set_line_width(cr, 1.);
}


void draw_set_source(t_jgraphics *g, const t_jrgba &c)
{
    cairo_set_source_rgba(g->cr, c.red, c.green, c.blue, c.alpha);
}

void draw_set_line_width(t_jgraphics *g, double width)
{
    if (!g || std::isnan(width))
        return;
    cairo_set_line_width(g->cr, width > 0 ? (std::isinf(width) ? 1e6 : width) : 0.);
}

void draw_set_line_join(t_jgraphics *g, t_jgraphics_line_join join)
{
    if (!g)
        return;
    cairo_set_line_join(g->cr, join == JGRAPHICS_LINE_JOIN_ROUND   ? CAIRO_LINE_JOIN_ROUND
                               : join == JGRAPHICS_LINE_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                                   : CAIRO_LINE_JOIN_MITER);
}

void draw_move_to(t_jgraphics *g, double x, double y)
{
    if (g && finite(x, y))
        cairo_move_to(g->cr, x, y);
}

void draw_line_to(t_jgraphics *g, double x, double y)
{
    if (g && finite(x, y))
        cairo_line_to(g->cr, x, y);
}

void draw_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2,
                        double x3, double y3)
{
    if (g && finite(x1, y1) && finite(x2, y2) && finite(x3, y3))
        cairo_curve_to(g->cr, x1, y1, x2, y2, x3, y3);
}

void draw_rectangle(t_jgraphics *g, double x, double y, double width, double height)
{
    if (g && finite(x, y) && finite(width, height))
        cairo_rectangle(g->cr, x, y, width, height);
}

void draw_oval(t_jgraphics *g, double x, double y, double width, double height)
{
    if (g && finite(x, y) && finite(width, height) && width != 0 && height != 0)
        oval_to_cairo(g->cr, x, y, width, height);
}

void draw_fill(t_jgraphics *g)
{
    if (g)
        cairo_fill(g->cr);
}

void draw_stroke(t_jgraphics *g)
{
    if (g)
        cairo_stroke(g->cr);
}

}  // namespace host
