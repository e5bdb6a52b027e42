// graphics.cpp: 2-D drawing with cairo: the boxes' off-screen pictures, the patcher view's
// graphics, fonts and text layouts, and pictures written to PNG or SVG. The figures' paths
// are graphics_figures.cpp's.
#include "graphics_calls.h"
#include "graphics_figures.h"
#include "host_internal.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace host {

t_hostclass k_view_class{false};

namespace {

bool finite1(double a) { return std::isfinite(a); }
bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Paints the box with cr as its graphics.
bool paint_with(t_objrec *r, cairo_t *cr) {
    t_jgraphics g;
    figures_begin(&g, cr, r);
    bool painted = paint_run(r, &g);
    cairo_new_path(cr);
    return painted;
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
    std::string why;
    if (!picture_size(r, &w, &h, why)) return false;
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

namespace host {

void draw_text(t_jgraphics *g, const t_jtextlayout &layout) {
    const t_jtextlayout *t = &layout;
    // a text drops the path under construction, and is drawn over what came before it
    cairo_t *cr = g->cr;
    cairo_new_path(cr);
    if (t->text.empty() || !finite(t->x, t->y) || !finite(t->width, t->height)) return;
    cairo_save(cr);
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

}  // namespace host

using namespace host;

namespace {

// A picture file that cairo writes through, so that a failure keeps the system's reason
// (cairo itself only says "error while writing to output stream").
struct t_picture_file {
    FILE *f;
    int error;      // errno of the first failed write, 0 while none failed
};

cairo_status_t picture_file_write(void *closure, const unsigned char *data, unsigned int length) {
    t_picture_file *pf = (t_picture_file *)closure;
    if (pf->error) return CAIRO_STATUS_WRITE_ERROR;
    if (fwrite(data, 1, length, pf->f) != length) {
        pf->error = errno ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Closes the file; false with the reason of the first failure among cairo's status, the
// writes and the close.
bool picture_file_close(t_picture_file &pf, cairo_status_t status, std::string &why) {
    bool closed = fclose(pf.f) == 0;
    int close_error = errno;
    if (pf.error) why = std::strerror(pf.error);
    else if (status != CAIRO_STATUS_SUCCESS) why = cairo_status_to_string(status);
    else if (!closed) why = std::strerror(close_error);
    else return true;
    return false;
}

}  // namespace

namespace host {

bool picture_write(t_objrec *r, const std::string &path, int w, int h, std::string &why) {
    bool svg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (!svg && (!r->surface || r->surface_w != w || r->surface_h != h || redraw_pending(r)))
        if (!paint_box(r)) {
            why = "the box could not be painted";
            return false;
        }
    t_picture_file pf = {fopen(path.c_str(), "wb"), 0};
    if (!pf.f) {
        why = std::strerror(errno);
        return false;
    }
    cairo_status_t status;
    if (svg) {
        cairo_surface_t *s = cairo_svg_surface_create_for_stream(picture_file_write, &pf, w, h);
        cairo_t *cr = cairo_create(s);
        paint_with(r, cr);
        cairo_destroy(cr);
        cairo_surface_finish(s);
        status = cairo_surface_status(s);
        cairo_surface_destroy(s);
    } else {
        status = cairo_surface_write_to_png_stream(r->surface, picture_file_write, &pf);
    }
    return picture_file_close(pf, status, why);
}

}  // namespace host

namespace runtime {

void box_paint_to(t_object *box, void *cairo_context) {
    paint_into(obj_rec(box), (cairo_t *)cairo_context);
}

bool box_show_picture(t_object *box, void *cairo_context) {
    t_objrec *r = obj_rec(box);
    cairo_t *cr = (cairo_t *)cairo_context;
    if (!r || !r->surface || !cr) return false;
    cairo_save(cr);
    cairo_set_source_surface(cr, r->surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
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
