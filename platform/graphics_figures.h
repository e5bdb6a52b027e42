// graphics_figures.h: the jgraphics path calls, as the host draws them: every call goes to
// cairo as it comes, and a fill or a stroke rasterises the path made since the last one, with
// cairo's own flattening of curves and its default line join, cap and tolerance.
#pragma once

#include "host_sdk.h"

typedef struct _cairo cairo_t;

namespace host {

struct t_objrec;

}  // namespace host

struct t_jgraphics {
    cairo_t *cr;
    host::t_objrec *box;            // whose paint this is, for the texts drawn
};

namespace host {

// Readies g to paint into cr: black, width 1, no path.
void figures_begin(t_jgraphics *g, cairo_t *cr, t_objrec *box);
// Adds the oval (x, y, w, h) to cr's path as a closed subpath of its own.
void oval_to_cairo(cairo_t *cr, double x, double y, double w, double h);

}  // namespace host
