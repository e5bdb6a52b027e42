// graphics_figures.h: the paths a box draws, between its jgraphics calls and cairo.
//
// The graphics keep the path under construction themselves and hand it to cairo only when it
// is filled or stroked. That lets one paint draw many figures with little rasterising while
// keeping their order and colours:
// - a stroke of an open path that goes on from where the last stroke ended, in the same opaque
//   colour and width, joins that stroke's run, and the run is stroked as one path when
//   anything else is drawn (or the paint ends);
// - a small oval filled or stroked on its own is stamped from a coverage image made once per
//   size and sixteenth-pixel offset, when the picture is a plain image the graphics may write
//   into (see graphics_stamps.cpp).
// Curves are flattened here, not by cairo: cairo's stroker turns its pen by the curve's own
// tangent at the flattened points, so a curve whose control points lie a fraction of a pixel
// off its chord came out as a sliver of no height.
//
// In reference mode every figure goes to cairo as a path of its own, filled or stroked at
// once: the picture the object asks for, drawn the plain way, to measure and compare with.
#pragma once

#include "host_sdk.h"

#include <cstdint>
#include <vector>

typedef struct _cairo cairo_t;

namespace host {

struct t_objrec;

struct t_pathop {
    enum Kind : uint8_t { MOVE, LINE, RECT, OVAL } kind;
    double x, y;                // MOVE, LINE: the point; RECT, OVAL: the top-left corner
    double w, h;                // RECT, OVAL: width and height (either may be negative)
};

struct t_stamptarget;           // graphics_stamps.cpp: the picture's pixels, when writable

}  // namespace host

struct t_jgraphics {
    cairo_t *cr;
    host::t_objrec *box;            // whose paint this is, for the texts drawn
    bool fast;                      // runs and stamps allowed (not reference mode)
    t_jrgba color;                  // as last set; given to cairo only when a figure is drawn
    double width;                   // line width, as last set (finite, >= 0)
    std::vector<host::t_pathop> path;   // the path under construction
    bool curved;                    // it holds a curve flattened into more than one line
    bool has_current;               // the path has a current point...
    double cx, cy;                  // ...here
    std::vector<double> run;        // the stroke run: x, y pairs of one open polyline
    t_jrgba run_color;
    double run_width;
    bool run_curved;                // a curve of more than one line joined the run
    host::t_stamptarget *stamps;    // none when the picture cannot be written directly
};

namespace host {

// Readies g to paint into cr: black, width 1, no path, reference mode as set. Ends with
// figures_end, which draws what is pending and gives the picture back to cairo.
void figures_begin(t_jgraphics *g, cairo_t *cr, t_objrec *box);
void figures_end(t_jgraphics *g);
// Draws the pending run and hands the pixels back to cairo: for whoever draws into g->cr
// directly next (texts).
void figures_flush(t_jgraphics *g);
// Drops the path under construction (as a text drawn in between does).
void figures_new_path(t_jgraphics *g);
// Adds the oval (x, y, w, h) to cr's path as a closed subpath of its own, as every oval is
// drawn (stamps are made with it too).
void oval_to_cairo(cairo_t *cr, double x, double y, double w, double h);

// ---------------------------------------------------------------------------------------------
// Stamps (graphics_stamps.cpp)
// ---------------------------------------------------------------------------------------------

// The pixels of cr's target when a stamp may be written straight into them: an ARGB32 image,
// a transformation that only translates, a clip of whole-pixel rectangles. None otherwise.
// Owned by the caller; free with stamptarget_free (accepts none).
t_stamptarget *stamptarget_new(cairo_t *cr);
void stamptarget_free(t_stamptarget *t);
// Cairo may have drawn into the picture since the last stamp: takes the pixels over.
void stamptarget_take(t_stamptarget *t);
// Stamps may have written into the picture: tells cairo before it draws again.
void stamptarget_release(t_stamptarget *t);
// Stamps the oval (x, y, w, h) filled (width < 0) or stroked with that width, in colour c;
// false when it is too large or too small to stamp (nothing was drawn).
bool stamp_oval(t_stamptarget *t, double x, double y, double w, double h, double width,
                const t_jrgba &c);

}  // namespace host
