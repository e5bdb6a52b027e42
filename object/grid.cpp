/* grid.cpp: grid lines and snapping (grid.h). */
#include "grid.h"

#include "attribute_ranges.h"
#include "display.h"

#include <math.h>

/* Drawn grid lines keep at least this many pixels between them. */
#define GRID_MIN_PIXELS 4.0

t_max_err funcbox_set_grid(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    double step[2];
    if (argc != 2 || !argv) {
        object_warn((t_object *)x, "grid: needs two steps, finite numbers of 0 or more (0 for "
                                   "no grid on that axis)");
        return -1;
    }
    if (!attr_range_take(x, "grid", attr_range_find("grid"), 2, argv, step))
        return -1;
    x->grid[0] = step[0];
    x->grid[1] = step[1];
    jbox_redraw((t_jbox *)x);
    return 0;
}

int grid_snaps(const t_funcbox *x, long modifiers)
{
    return x->snap && (x->grid[0] > 0 || x->grid[1] > 0) && !(modifiers & GRID_SNAP_SUSPEND);
}

static double snap_one(double v, double step)
{
    if (!(step > 0))
        return v;
    double k = floor(v / step + 0.5);
    double s = k * step;
    return isfinite(s) ? s : v;
}

void grid_snap(const t_funcbox *x, double *vx, double *vy)
{
    *vx = snap_one(*vx, x->grid[0]);
    *vy = snap_one(*vy, x->grid[1]);
}

/* The lines of one axis: value v maps to pixel a + (v - lo) / span * size along the axis
 * (flipped for Y by the caller through the sign of size). Every n-th multiple is drawn, n the
 * smallest that keeps GRID_MIN_PIXELS between lines. */
static void grid_axis(t_jgraphics *g, double step, double lo, double span, double a,
                      double size, int vertical, const t_funcbox *x)
{
    if (!(step > 0) || span == 0 || !isfinite(lo) || !isfinite(span) || size == 0)
        return;
    double pixels = fabs(step / span * size);
    if (!(pixels > 0))
        return;
    double every = pixels >= GRID_MIN_PIXELS ? 1 : ceil(GRID_MIN_PIXELS / pixels);
    double wide = step * every;
    double v0 = lo < lo + span ? lo : lo + span, v1 = lo < lo + span ? lo + span : lo;
    double first = ceil(v0 / wide), last = floor(v1 / wide);
    if (!isfinite(first) || !isfinite(last) || last - first > 4096)
        return;
    for (double k = first; k <= last; k++) {
        double p = a + (k * wide - lo) / span * size;
        /* Whole-pixel centres: a one-pixel line stays one pixel wide. */
        p = floor(p) + 0.5;
        double from = vertical ? x->plot_x : x->plot_y;
        double to = from + (vertical ? x->plot_w : x->plot_h);
        if (p < from || p > to + 0.5)
            continue;
        if (vertical) {
            jgraphics_move_to(g, p, x->plot_y);
            jgraphics_line_to(g, p, x->plot_y + x->plot_h);
        } else {
            jgraphics_move_to(g, x->plot_x, p);
            jgraphics_line_to(g, x->plot_x + x->plot_w, p);
        }
    }
}

void paint_grid(t_funcbox *x, t_jgraphics *g)
{
    if (!(x->grid[0] > 0) && !(x->grid[1] > 0))
        return;
    t_jrgba c = x->gridcolor;
    jgraphics_set_source_jrgba(g, &c);
    jgraphics_set_line_width(g, 1);
    grid_axis(g, x->grid[0], x->view_xlo, x->view_xspan, x->plot_x, x->plot_w, 1, x);
    /* Y grows upwards: value view_ylo is at the bottom edge. */
    grid_axis(g, x->grid[1], x->view_ylo, x->view_yspan, x->plot_y + x->plot_h, -x->plot_h, 0,
              x);
    jgraphics_stroke(g);
}
