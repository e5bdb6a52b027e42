// graphics_calls.cpp: the host's drawing entry points: each call is recorded when a recording
// is kept and then drawn by this build's drawing (graphics_calls.h).
#include "graphics_calls.h"
#include "host_internal.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace host {

namespace {

// Null means no recording is kept, which is what every entry point tests. The vector belongs to
// the caller of recording_begin and must outlive the recording. Being per thread, it never
// receives calls that another thread's paint makes.
thread_local std::vector<t_paintcall> *g_recording = nullptr;
// The box whose paint is under way on this thread, for the texts it draws.
thread_local t_objrec *g_painting = nullptr;

// The shape of a paint method: the object first, then the view from which
// patcherview_get_jgraphics yields the graphics.
typedef void (*paint_fn)(void *, t_object *);
// Null means each class's own paint method runs; otherwise this one runs in its place for every
// box. Atomic because it is shared by all threads, unlike the two pointers above.
std::atomic<paint_fn> g_paint_instead{nullptr};

// Bigger than any screen: refused rather than asking for gigabytes.
const double MAX_PICTURE_SIDE = 16384;

// Callers test g_recording first, as it is used here without a check. Only the name's pointer is
// kept, so it must be a string literal or live as long as the recording.
void record(const char *name, std::initializer_list<double> numbers) {
    g_recording->push_back(t_paintcall{name, std::vector<double>(numbers), "", ""});
}

// A number as the recording writes it: enough digits to compare two builds to a tolerance.
void number_text(std::string &out, double v) {
    char buf[40];
    // NaN and the infinities are spelled by hand because printf's own spelling varies between C
    // libraries, and may show a NaN's sign. Comparing with 0 also turns -0 into 0. Twelve digits
    // drop rounding noise: 0.1 + 0.2 comes out as 0.3.
    if (std::isnan(v)) std::snprintf(buf, sizeof buf, "nan");
    else if (std::isinf(v)) std::snprintf(buf, sizeof buf, v > 0 ? "inf" : "-inf");
    else std::snprintf(buf, sizeof buf, "%.12g", v == 0 ? 0. : v);
    out += buf;
}

// A line break is written as a backslash and an n, so a call stays on one line of the recording. A
// quote or backslash gets a backslash in front: a"b becomes "a\"b".
void quoted_text(std::string &out, const std::string &s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    out += '"';
}

}  // namespace

// Needs a record that is not null. The graphics and the painting box are saved and put back around
// the method, so a nested paint of another box returns to the outer one with its texts still
// gathering in the right place.
bool paint_run(t_objrec *r, t_jgraphics *g) {
    const t_methodrec *m = class_find_method(r->cls, gensym("paint"));
    if (!m) return false;
    // Loaded once, so a replacement set while this paint runs takes effect from the next one.
    paint_fn instead = g_paint_instead.load(std::memory_order_relaxed);
    r->painting.clear();
    t_jgraphics *outer = r->view.g;   // a paint inside a paint draws into its own graphics
    t_objrec *outer_box = g_painting;
    r->view.g = g;
    g_painting = r;
    memory_painting(true);
    (instead ? instead : handler_as<paint_fn>(m->fn))(r->obj, &r->view.ob);
    memory_painting(false);
    g_painting = outer_box;
    r->view.g = outer;
    // Texts gather in r->painting and are swapped in only when the method has returned, so until
    // then texts_drawn still gives those of the previous paint.
    r->texts.swap(r->painting);
    r->painting.clear();
    return true;
}

// Sides are rounded up so that a fraction of a pixel is not cut off: 20.2 x 10 gives 21 x 10. On
// failure *w and *h are left unset.
bool picture_size(t_objrec *r, int *w, int *h, std::string &why) {
    t_rect *rect = box_rect(r);
    double width = rect ? std::ceil(rect->width) : 0, height = rect ? std::ceil(rect->height) : 0;
    // NaN compares false with both limits, so without the finite test it would get through to the
    // int conversion, which is undefined for it.
    if (!rect || !std::isfinite(rect->width) || !std::isfinite(rect->height) || width < 1 ||
        height < 1) {
        why = "the box has no size to paint";
        return false;
    }
    // The rounded side is what counts: 16384 passes, 16384.5 becomes 16385 and is refused.
    if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
        std::string side = std::to_string((int)MAX_PICTURE_SIDE);
        why = "the box is larger than the limit of " + side + " x " + side + " pixels";
        return false;
    }
    *w = (int)width;
    *h = (int)height;
    return true;
}

// Recordings do not stack: a second begin replaces the first, and recording_end leaves none.
void recording_begin(std::vector<t_paintcall> *calls) { g_recording = calls; }
void recording_end() { g_recording = nullptr; }

std::string recording_text(const std::vector<t_paintcall> &calls) {
    std::string out;
    for (const t_paintcall &c : calls) {
        out += c.name;
        for (double v : c.numbers) {
            out += ' ';
            number_text(out, v);
        }
        // Both strings are written even when empty, as "", so a text's line has the same number of
        // atoms each time.
        if (!std::strcmp(c.name, "jtextlayout_draw")) {
            out += ' ';
            quoted_text(out, c.text);
            out += ' ';
            quoted_text(out, c.family);
        }
        out += '\n';
    }
    return out;
}

bool is_recording_path(const std::string &path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
}

// The paint is finished before the file is opened, so a box that cannot be painted leaves an
// existing file as it was.
bool recording_write(t_objrec *r, const std::string &path, std::string &why) {
    std::vector<t_paintcall> calls;
    recording_begin(&calls);
    bool painted = paint_box(r);
    recording_end();
    if (!painted) {
        why = "the box could not be painted";
        return false;
    }
    std::string text = recording_text(calls);
    // Binary mode keeps line ends as a single \n on Windows too.
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Saved before fclose, which may overwrite errno; a failed write is reported in preference to
    // a failed close.
    int write_error = errno;
    bool closed = std::fclose(f) == 0;
    if (written && closed) return true;
    why = std::strerror(written ? errno : write_error);
    return false;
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
    int w, h;
    // Both forms are refused for a box without a usable size, though only picture_write takes the
    // numbers.
    if (!picture_size(r, &w, &h, why)) return false;
    if (is_recording_path(path)) return recording_write(r, path, why);
    return picture_write(r, path, w, h, why);
}

// Null brings back the classes' own methods. A class without a paint method still does not paint,
// since paint_run looks for one first.
void paint_method_instead(paint_method paint) {
    g_paint_instead.store(paint, std::memory_order_relaxed);
}

}  // namespace runtime

extern "C" {

// The graphics are set by paint_run for the length of one paint, so a paint method asks for them
// each time and does not keep them.
t_object *patcherview_get_jgraphics(t_object *patcherview) {
    if (!object_is(patcherview, k_view_class)) return nullptr;
    return (t_object *)((t_viewrec *)object_record(patcherview))->g;
}

void jgraphics_set_source_jrgba(t_jgraphics *g, t_jrgba *rgba) {
    if (!g || !rgba) return;
    if (g_recording)
        record("jgraphics_set_source_jrgba", {rgba->red, rgba->green, rgba->blue, rgba->alpha});
    draw_set_source(g, *rgba);
}

void jgraphics_set_line_width(t_jgraphics *g, double width) {
    if (!g) return;
    if (g_recording) record("jgraphics_set_line_width", {width});
    draw_set_line_width(g, width);
}

void jgraphics_set_line_join(t_jgraphics *g, t_jgraphics_line_join join) {
    if (!g) return;
    if (g_recording) record("jgraphics_set_line_join", {(double)join});
    draw_set_line_join(g, join);
}

void jgraphics_move_to(t_jgraphics *g, double x, double y) {
    if (!g) return;
    // Arguments are recorded as given, before the drawing filters them: a NaN coordinate appears
    // as nan in the recording, while the cairo drawing leaves the call out.
    if (g_recording) record("jgraphics_move_to", {x, y});
    draw_move_to(g, x, y);
}

void jgraphics_line_to(t_jgraphics *g, double x, double y) {
    if (!g) return;
    if (g_recording) record("jgraphics_line_to", {x, y});
    draw_line_to(g, x, y);
}

void jgraphics_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2, double x3,
                        double y3) {
    if (!g) return;
    if (g_recording) record("jgraphics_curve_to", {x1, y1, x2, y2, x3, y3});
    draw_curve_to(g, x1, y1, x2, y2, x3, y3);
}

void jgraphics_rectangle(t_jgraphics *g, double x, double y, double width, double height) {
    if (!g) return;
    if (g_recording) record("jgraphics_rectangle", {x, y, width, height});
    draw_rectangle(g, x, y, width, height);
}

void jgraphics_oval(t_jgraphics *g, double x, double y, double width, double height) {
    if (!g) return;
    if (g_recording) record("jgraphics_oval", {x, y, width, height});
    draw_oval(g, x, y, width, height);
}

void jgraphics_fill(t_jgraphics *g) {
    if (!g) return;
    if (g_recording) record("jgraphics_fill", {});
    draw_fill(g);
}

void jgraphics_stroke(t_jgraphics *g) {
    if (!g) return;
    if (g_recording) record("jgraphics_stroke", {});
    draw_stroke(g);
}

t_jfont *jfont_create(const char *family, t_jgraphics_font_slant slant,
                      t_jgraphics_font_weight weight, double size) {
    // The caller owns the font and releases it with jfont_destroy.
    return new t_jfont{family ? family : "", slant, weight, size};
}

void jfont_destroy(t_jfont *f) { delete f; }

t_jtextlayout *jtextlayout_create(void) {
    // The struct gives its plain fields no initial values, so they are set here. The font's
    // numbers stay unset, which is why has_font must be tested before they are read.
    t_jtextlayout *t = new t_jtextlayout;
    t->has_font = false;
    t->x = t->y = t->width = t->height = 0;
    t->justification = 0;
    t->flags = 0;
    t->color = t_jrgba{0., 0., 0., 1.};
    return t;
}

void jtextlayout_destroy(t_jtextlayout *t) { delete t; }

// Replaces everything but the colour, which keeps its last value, opaque black at first.
void jtextlayout_set(t_jtextlayout *t, const char *utf8, t_jfont *font, double x, double y,
                     double width, double height, t_jgraphics_text_justification justification,
                     t_jgraphics_textlayout_flags flags) {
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

// The layout as drawn: its rectangle, justification, font size and colour, then its text
// and family.
void jtextlayout_draw(t_jtextlayout *t, t_jgraphics *g) {
    if (!t || !g) return;
    // A layout without a font is recorded with size 0 and an empty family, although the cairo
    // drawing then uses Arial at 10.
    if (g_recording) {
        const t_jrgba &c = t->color;
        g_recording->push_back(t_paintcall{
            "jtextlayout_draw",
            {t->x, t->y, t->width, t->height, (double)t->justification,
             t->has_font ? t->font.size : 0., c.red, c.green, c.blue, c.alpha},
            t->text, t->has_font ? t->font.family : ""});
    }
    // Kept whether or not a recording is on, for texts_drawn. Outside paint_run there is no
    // painting box and the text is only drawn.
    if (g_painting)
        g_painting->painting.push_back(runtime::TextDrawn{t->text, t->x, t->y, t->width,
                                                          t->height, t->justification,
                                                          t->has_font ? t->font.family : ""});
    draw_text(g, *t);
}

}  // extern "C"
