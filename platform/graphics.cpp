// graphics.cpp: 2-D drawing with cairo: the boxes' off-screen pictures, the patcher view's
// graphics, fonts and text layouts, and pictures written to PNG or SVG.
//
// A cairo context that meets an invalid value (a zero scale, a negative width) stays in
// error for good and draws nothing more, so every call checks what it passes on: a figure
// with a non-finite coordinate or an empty oval is skipped, a width below 0 becomes 0.
#include "host_internal.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <string>

struct _jgraphics {
    cairo_t *cr;
    host::t_objrec *box;        // whose paint this is, for the texts drawn
};

struct _jfont {
    std::string family;
    long slant;
    long weight;
    double size;
};

struct _jtextlayout {
    std::string text;
    _jfont font;
    bool has_font;
    double x, y, width, height;
    long justification;
    long flags;
    t_jrgba color;
};

namespace host {

t_class k_view_class = {"patcherview", 0, nullptr};

namespace {

bool finite1(double a) { return std::isfinite(a); }
bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

typedef void (*paint_fn)(void *, t_object *);

// Paints the box with cr as its graphics; the texts drawn replace those of the last paint.
bool paint_with(t_objrec *r, cairo_t *cr) {
    const t_methodrec *m = class_find_method(r->cls, gensym("paint"));
    if (!m) return false;
    t_jgraphics g{cr, r};
    // curves flattened to a quarter of a pixel: finer than the eye sees, and a large box
    // draws thousands of them per frame
    cairo_set_tolerance(cr, 0.25);
    cairo_set_line_width(cr, 1.);
    cairo_set_source_rgba(cr, 0., 0., 0., 1.);
    r->painting.clear();
    r->view.g = &g;
    ((paint_fn)m->fn)(r->obj, &r->view.ob);
    r->view.g = nullptr;
    r->texts.swap(r->painting);
    r->painting.clear();
    return true;
}

// Bigger than any screen: refused rather than asking cairo for gigabytes.
const double MAX_PICTURE_SIDE = 16384;

// The picture's size in whole pixels; false, with the reason in *why when given, when the box
// has none or one past MAX_PICTURE_SIDE.
bool picture_size(t_objrec *r, int *w, int *h, std::string *why = nullptr) {
    t_rect *rect = box_rect(r);
    double width = rect ? std::ceil(rect->width) : 0, height = rect ? std::ceil(rect->height) : 0;
    if (!rect || !finite(rect->width, rect->height) || width < 1 || height < 1) {
        if (why) *why = "the box has no size to paint";
        return false;
    }
    if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
        if (why) {
            std::string side = std::to_string((int)MAX_PICTURE_SIDE);
            *why = "the box is larger than the limit of " + side + " x " + side + " pixels";
        }
        return false;
    }
    *w = (int)width;
    *h = (int)height;
    return true;
}

}  // namespace

void surface_free(t_objrec *r) {
    if (r->surface) cairo_surface_destroy(r->surface);
    r->surface = nullptr;
    r->surface_w = r->surface_h = 0;
}

bool paint_box(t_objrec *r) {
    if (!r || !class_find_method(r->cls, gensym("paint"))) return false;
    int w, h;
    if (!picture_size(r, &w, &h)) return false;
    if (!r->surface || r->surface_w != w || r->surface_h != h) {
        surface_free(r);
        r->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(r->surface) != CAIRO_STATUS_SUCCESS) {
            surface_free(r);
            return false;
        }
        r->surface_w = w;
        r->surface_h = h;
    }
    cairo_t *cr = cairo_create(r->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    bool painted = paint_with(r, cr);
    cairo_destroy(cr);
    cairo_surface_flush(r->surface);
    return painted;
}

void paint_into(t_objrec *r, cairo_t *cr) {
    if (!r || !cr) return;
    cairo_save(cr);
    cairo_new_path(cr);
    paint_with(r, cr);
    cairo_restore(cr);
}

}  // namespace host

using namespace host;

extern "C" {

t_jgraphics *patcherview_get_jgraphics(t_object *patcherview) {
    if (!patcherview || patcherview->o_class != &k_view_class) return nullptr;
    return ((t_viewrec *)patcherview->o_host)->g;
}

t_max_err jgraphics_attr_setrgba(void *x, void *attr, long argc, t_atom *argv) {
    t_attrrec *a = attr_of(attr);
    if (!x || !a || !argv || argc <= 0) return MAX_ERR_GENERIC;
    double rgba[4];
    memcpy(rgba, (char *)x + a->offset, sizeof rgba);
    for (long i = 0; i < argc && i < 4; ++i) rgba[i] = atom_getfloat(&argv[i]);
    memcpy((char *)x + a->offset, rgba, sizeof rgba);
    return MAX_ERR_NONE;
}

void jgraphics_set_source_jrgba(t_jgraphics *g, t_jrgba *rgba) {
    if (!g || !rgba) return;
    cairo_set_source_rgba(g->cr, rgba->red, rgba->green, rgba->blue, rgba->alpha);
}

void jgraphics_set_line_width(t_jgraphics *g, double width) {
    if (!g || std::isnan(width)) return;
    cairo_set_line_width(g->cr, width > 0 ? (std::isinf(width) ? 1e6 : width) : 0.);
}

void jgraphics_move_to(t_jgraphics *g, double x, double y) {
    if (g && finite(x, y)) cairo_move_to(g->cr, x, y);
}

void jgraphics_line_to(t_jgraphics *g, double x, double y) {
    if (g && finite(x, y)) cairo_line_to(g->cr, x, y);
}

void jgraphics_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2,
                        double x3, double y3) {
    if (!g || !finite(x1, y1) || !finite(x2, y2) || !finite(x3, y3)) return;
    // A curve whose control points lie on its end points is the straight segment between
    // them: drawn as one, it spares the rasteriser the flattening of a spline.
    double x0, y0;
    if (cairo_has_current_point(g->cr)) {
        cairo_get_current_point(g->cr, &x0, &y0);
        if (x1 == x0 && y1 == y0 && x2 == x3 && y2 == y3) {
            cairo_line_to(g->cr, x3, y3);
            return;
        }
    }
    cairo_curve_to(g->cr, x1, y1, x2, y2, x3, y3);
}

void jgraphics_rectangle(t_jgraphics *g, double x, double y, double width, double height) {
    if (g && finite(x, y) && finite(width, height)) cairo_rectangle(g->cr, x, y, width, height);
}

void jgraphics_oval(t_jgraphics *g, double x, double y, double width, double height) {
    if (!g || !finite(x, y) || !finite(width, height) || width == 0 || height == 0) return;
    if (width == height) {
        // a circle needs no change of the coordinate system
        cairo_new_sub_path(g->cr);
        cairo_arc(g->cr, x + width / 2, y + height / 2, std::fabs(width) / 2, 0.,
                  2 * 3.14159265358979323846);
        cairo_close_path(g->cr);
        return;
    }
    // The scale shapes the path only: after the restore the stroke keeps its width.
    cairo_save(g->cr);
    cairo_translate(g->cr, x + width / 2, y + height / 2);
    cairo_scale(g->cr, width / 2, height / 2);
    cairo_new_sub_path(g->cr);
    cairo_arc(g->cr, 0., 0., 1., 0., 2 * 3.14159265358979323846);
    cairo_close_path(g->cr);
    cairo_restore(g->cr);
}

void jgraphics_fill(t_jgraphics *g) {
    if (g) cairo_fill(g->cr);
}

void jgraphics_stroke(t_jgraphics *g) {
    if (g) cairo_stroke(g->cr);
}

t_jfont *jfont_create(const char *family, long slant, long weight, double size) {
    return new t_jfont{family ? family : "", slant, weight, size};
}

void jfont_destroy(t_jfont *f) { delete f; }

t_jtextlayout *jtextlayout_create(void) {
    t_jtextlayout *t = new t_jtextlayout;
    t->has_font = false;
    t->x = t->y = t->width = t->height = 0;
    t->justification = 0;
    t->flags = 0;
    t->color = t_jrgba{0., 0., 0., 1.};
    return t;
}

void jtextlayout_destroy(t_jtextlayout *t) { delete t; }

void jtextlayout_set(t_jtextlayout *t, const char *utf8, t_jfont *font, double x, double y,
                     double width, double height, long justification, long flags) {
    if (!t) return;
    t->text = utf8 ? utf8 : "";
    t->has_font = font != nullptr;
    if (font) t->font = *font;   // a copy: the font may go before the layout is drawn
    t->x = x;
    t->y = y;
    t->width = width;
    t->height = height;
    t->justification = justification;
    t->flags = flags;
}

void jtextlayout_settextcolor(t_jtextlayout *t, t_jrgba *color) {
    if (t && color) t->color = *color;
}

void jtextlayout_draw(t_jtextlayout *t, t_jgraphics *g) {
    if (!t || !g) return;
    if (g->box)
        g->box->painting.push_back(runtime::TextDrawn{t->text, t->x, t->y, t->width, t->height,
                                                      t->justification,
                                                      t->has_font ? t->font.family : ""});
    if (t->text.empty() || !finite(t->x, t->y) || !finite(t->width, t->height)) return;
    cairo_t *cr = g->cr;
    cairo_save(cr);
    cairo_new_path(cr);
    // A toy face goes through fontconfig, which takes Arial to its metric twin.
    cairo_select_font_face(cr, t->has_font ? t->font.family.c_str() : "Arial",
                           t->has_font && t->font.slant ? CAIRO_FONT_SLANT_ITALIC
                                                        : CAIRO_FONT_SLANT_NORMAL,
                           t->has_font && t->font.weight ? CAIRO_FONT_WEIGHT_BOLD
                                                         : CAIRO_FONT_WEIGHT_NORMAL);
    double size = t->has_font ? t->font.size : 10.;
    cairo_set_font_size(cr, finite1(size) && size > 0 ? size : 10.);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(cr, t->text.c_str(), &te);
    cairo_font_extents(cr, &fe);
    long j = t->justification;
    double px = t->x;
    if (j & JGRAPHICS_TEXT_JUSTIFICATION_RIGHT) px = t->x + t->width - te.x_advance;
    else if (j & 4) px = t->x + (t->width - te.x_advance) / 2;
    double py = t->y + fe.ascent;
    if (j & JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM) py = t->y + t->height - fe.descent;
    else if (j & 32) py = t->y + (t->height - (fe.ascent + fe.descent)) / 2 + fe.ascent;
    cairo_set_source_rgba(cr, t->color.red, t->color.green, t->color.blue, t->color.alpha);
    cairo_move_to(cr, px, py);
    cairo_show_text(cr, t->text.c_str());
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // extern "C"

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
    int w, h;
    if (!picture_size(r, &w, &h, &why)) return false;
    bool svg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (svg) {
        cairo_surface_t *s = cairo_svg_surface_create(path.c_str(), w, h);
        cairo_t *cr = cairo_create(s);
        paint_with(r, cr);
        cairo_destroy(cr);
        cairo_surface_finish(s);
        cairo_status_t status = cairo_surface_status(s);
        cairo_surface_destroy(s);
        if (status != CAIRO_STATUS_SUCCESS) {
            why = std::string("cannot write ") + path + ": " + cairo_status_to_string(status);
            return false;
        }
        return true;
    }
    if (!r->surface || r->surface_w != w || r->surface_h != h || redraw_pending(r))
        if (!paint_box(r)) {
            why = "the box could not be painted";
            return false;
        }
    cairo_status_t status = cairo_surface_write_to_png(r->surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        why = std::string("cannot write ") + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

void box_paint_to(t_object *box, void *cairo_context) {
    paint_into(obj_rec(box), (cairo_t *)cairo_context);
}

}  // namespace runtime

// Cairo's toy font faces keep fontconfig patterns in caches that are released only when
// nothing drawn is left alive (cairo_debug_reset_static_data, FcFini), which a host never
// knows at exit. The leak checker of sanitized builds is told to pass over them.
extern "C" const char *__lsan_default_suppressions(void);
extern "C" const char *__lsan_default_suppressions(void) {
    return "leak:libfontconfig.so\n";
}
extern "C" const char *__lsan_default_options(void);
extern "C" const char *__lsan_default_options(void) { return "print_suppressions=0"; }
