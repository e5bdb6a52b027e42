// graphics_none.cpp: the drawing of a build without pictures (Windows, where there is no
// cairo). A paint runs the object's paint method as every build does, and its calls are kept
// only when a recording asks for them (graphics_calls.h); a picture file cannot be written.
#include "graphics_calls.h"
#include "host_internal.h"

struct t_jgraphics {
    char unused;                    // the graphics of a paint that draws nothing
};

namespace host {

t_hostclass k_view_class{false};

bool paint_box(t_objrec *r) {
    int w, h;
    std::string why;
    if (!r || !picture_size(r, &w, &h, why)) return false;
    t_jgraphics g{0};
    return paint_run(r, &g);
}

void paint_into(t_objrec *r, cairo_t *) { paint_box(r); }

void surface_free(t_objrec *) {}

bool picture_write(t_objrec *, const std::string &, int, int, std::string &why) {
    why = "this build draws no pictures (a .txt file takes the paint's calls)";
    return false;
}

void draw_set_source(t_jgraphics *, const t_jrgba &) {}
void draw_set_line_width(t_jgraphics *, double) {}
void draw_set_line_join(t_jgraphics *, t_jgraphics_line_join) {}
void draw_move_to(t_jgraphics *, double, double) {}
void draw_line_to(t_jgraphics *, double, double) {}
void draw_curve_to(t_jgraphics *, double, double, double, double, double, double) {}
void draw_rectangle(t_jgraphics *, double, double, double, double) {}
void draw_oval(t_jgraphics *, double, double, double, double) {}
void draw_fill(t_jgraphics *) {}
void draw_stroke(t_jgraphics *) {}
void draw_text(t_jgraphics *, const t_jtextlayout &) {}

}  // namespace host

namespace runtime {

void box_paint_to(t_object *box, void *) { host::paint_box(host::obj_rec(box)); }

bool box_show_picture(t_object *, void *) { return false; }

}  // namespace runtime
