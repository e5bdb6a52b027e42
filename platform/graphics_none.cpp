// graphics_none.cpp: the drawing of a build without pictures (Windows, where there is no
// cairo). A paint runs the object's paint method as every build does, and its calls are kept
// only when a recording asks for them (graphics_calls.h); a picture file cannot be written.
#include "graphics_calls.h"
#include "host_internal.h"

#include <cmath>

struct t_jgraphics {
    host::t_objrec *box;            // whose paint this is, for the texts drawn
};

namespace host {

t_hostclass k_view_class{false};

namespace {

typedef void (*paint_fn)(void *, t_object *);

const char *const k_no_pictures = "this build draws no pictures (a .txt file takes the paint's "
                                  "calls)";

bool has_size(t_objrec *r) {
    t_rect *rect = box_rect(r);
    return rect && std::isfinite(rect->width) && std::isfinite(rect->height) &&
           std::ceil(rect->width) >= 1 && std::ceil(rect->height) >= 1;
}

}  // namespace

bool paint_box(t_objrec *r) {
    if (!r || !has_size(r)) return false;
    const t_methodrec *m = class_find_method(r->cls, gensym("paint"));
    if (!m) return false;
    t_jgraphics g{r};
    t_jgraphics *outer = r->view.g;
    r->painting.clear();
    r->view.g = &g;
    handler_as<paint_fn>(m->fn)(r->obj, &r->view.ob);
    r->view.g = outer;
    r->texts.swap(r->painting);
    r->painting.clear();
    return true;
}

void paint_into(t_objrec *r, cairo_t *) { paint_box(r); }

void surface_free(t_objrec *) {}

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

void draw_text(t_jgraphics *g, const t_jtextlayout &t) {
    if (g->box)
        g->box->painting.push_back(runtime::TextDrawn{t.text, t.x, t.y, t.width, t.height,
                                                      t.justification,
                                                      t.has_font ? t.font.family : ""});
}

}  // namespace host

using namespace host;

namespace runtime {

std::vector<TextDrawn> texts_drawn(t_object *box) {
    t_objrec *r = obj_rec(box);
    return r ? r->texts : std::vector<TextDrawn>();
}

bool box_write_picture(t_object *box, const std::string &path, std::string &why) {
    t_objrec *r = obj_rec(box);
    if (!r || !r->live) {
        why = "no such box";
        return false;
    }
    if (!class_find_method(r->cls, gensym("paint"))) {
        why = "the box does not paint";
        return false;
    }
    if (!has_size(r)) {
        why = "the box has no size to paint";
        return false;
    }
    if (is_recording_path(path)) return recording_write(r, path, why);
    why = k_no_pictures;
    return false;
}

void box_paint_to(t_object *box, void *) { paint_box(obj_rec(box)); }

bool box_show_picture(t_object *, void *) { return false; }

void paint_reference(bool) {}

}  // namespace runtime
