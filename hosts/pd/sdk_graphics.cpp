/* sdk_graphics.cpp: the host's 2-D drawing calls the object's paint makes, drawn with cairo
 * into the picture the Pd half shows on the canvas. */
#include "sdk_internal.h"

#include <stdlib.h>
#include <string.h>

// Wraps a cairo context that it does not own. sdk_box_paint builds one on the stack for each
// paint, so a pointer to it is good only until that paint returns.
struct t_jgraphics {
    cairo_t *cr;
};

struct t_jfont {
    char family[64];
    int slant;
    int weight;
    double size;
};

// The font is held by value, so the t_jfont given to jtextlayout_set may be destroyed before the
// layout is drawn.
struct t_jtextlayout {
    char text[256];
    t_jfont font;
    double x, y, width, height;
    long justification;
    t_jrgba color;
};

extern "C" {

void jgraphics_set_source_jrgba(t_jgraphics *g, t_jrgba *rgba)
{
    cairo_set_source_rgba(g->cr, rgba->red, rgba->green, rgba->blue, rgba->alpha);
}

void jgraphics_set_line_width(t_jgraphics *g, double width)
{
    cairo_set_line_width(g->cr, width);
}

void jgraphics_set_line_join(t_jgraphics *g, t_jgraphics_line_join line_join)
{
    // Any value other than round or bevel gives a miter join.
    cairo_set_line_join(g->cr, line_join == JGRAPHICS_LINE_JOIN_ROUND   ? CAIRO_LINE_JOIN_ROUND
                               : line_join == JGRAPHICS_LINE_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                                        : CAIRO_LINE_JOIN_MITER);
}

void jgraphics_move_to(t_jgraphics *g, double x, double y)
{
    cairo_move_to(g->cr, x, y);
}

void jgraphics_line_to(t_jgraphics *g, double x, double y)
{
    // With no current point, cairo treats this as a move_to.
    cairo_line_to(g->cr, x, y);
}

void jgraphics_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2, double x3,
                        double y3)
{
    cairo_curve_to(g->cr, x1, y1, x2, y2, x3, y3);
}

void jgraphics_rectangle(t_jgraphics *g, double x, double y, double width, double height)
{
    cairo_rectangle(g->cr, x, y, width, height);
}

/* A closed ellipse inside the rectangle, as its own sub-path. */
void jgraphics_oval(t_jgraphics *g, double x, double y, double width, double height)
{
    // Besides NaN, this keeps out a zero size: scaling by 0 would put the cairo context in an
    // error state, and later drawing on it would do nothing.
    if (!(width > 0) || !(height > 0))
        return;
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the ellipse.
    cairo_new_sub_path(g->cr);
    cairo_save(g->cr);
    // A unit circle is moved and stretched into place: for x 10, y 20, width 40, height 30 the
    // centre is 30, 35 and the scale 20 by 15.
    cairo_translate(g->cr, x + width / 2, y + height / 2);
    cairo_scale(g->cr, width / 2, height / 2);
    cairo_arc(g->cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    // The path keeps its points when the matrix is restored, and a later stroke then has an even
    // width instead of a stretched one.
    cairo_restore(g->cr);
    cairo_close_path(g->cr);
}

void jgraphics_fill(t_jgraphics *g)
{
    // Filling clears the path, so a shape that is both filled and outlined has to be built again
    // before the stroke.
    cairo_fill(g->cr);
}

void jgraphics_stroke(t_jgraphics *g)
{
    cairo_stroke(g->cr);
}

t_jfont *jfont_create(const char *family, t_jgraphics_font_slant slant,
                      t_jgraphics_font_weight weight, double size)
{
    t_jfont *f = (t_jfont *)calloc(1, sizeof(t_jfont));
    if (!f)
        return NULL;
    // Names longer than 63 bytes are cut. A null family is kept as an empty name, for which
    // jtextlayout_draw picks its fallback font.
    snprintf(f->family, sizeof(f->family), "%s", family ? family : "");
    f->slant = slant;
    f->weight = weight;
    f->size = size;
    return f;
}

void jfont_destroy(t_jfont *font)
{
    free(font);
}

t_jtextlayout *jtextlayout_create(void)
{
    // The zeroed colour has alpha 0, so text stays invisible until jtextlayout_settextcolor is
    // called.
    return (t_jtextlayout *)calloc(1, sizeof(t_jtextlayout));
}

void jtextlayout_destroy(t_jtextlayout *textlayout)
{
    free(textlayout);
}

void jtextlayout_set(t_jtextlayout *tl, const char *utf8, t_jfont *jfont, double x, double y,
                     double width, double height, t_jgraphics_text_justification justification,
                     t_jgraphics_textlayout_flags flags)
{
    (void)flags;
    if (!tl)
        return;
    // The text is copied and cut at 255 bytes, so the caller's string need not outlive the call.
    snprintf(tl->text, sizeof(tl->text), "%s", utf8 ? utf8 : "");
    // A null font leaves the layout's earlier font in place.
    if (jfont)
        tl->font = *jfont;
    tl->x = x;
    tl->y = y;
    tl->width = width;
    tl->height = height;
    tl->justification = justification;
}

void jtextlayout_settextcolor(t_jtextlayout *tl, t_jrgba *textcolor)
{
    if (tl && textcolor)
        tl->color = *textcolor;
}

/* One line of text placed in the layout's rectangle by its justification. */
void jtextlayout_draw(t_jtextlayout *tl, t_jgraphics *g)
{
    if (!tl || !g)
        return;
    cairo_t *cr = g->cr;
    cairo_save(cr);
    const char *family = tl->font.family[0] ? tl->font.family : "Liberation Sans";
    cairo_select_font_face(cr, family,
                           tl->font.slant == JGRAPHICS_FONT_SLANT_ITALIC ? CAIRO_FONT_SLANT_ITALIC
                                                                         : CAIRO_FONT_SLANT_NORMAL,
                           tl->font.weight == JGRAPHICS_FONT_WEIGHT_BOLD ? CAIRO_FONT_WEIGHT_BOLD
                                                                         : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, tl->font.size > 0 ? tl->font.size : 10);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    // Measured only after the face and size are set, since both extents depend on them.
    cairo_text_extents(cr, tl->text, &te);
    cairo_font_extents(cr, &fe);
    // Left and top are the defaults. Cairo places text by its baseline, hence the ascent added to
    // y.
    double px = tl->x, py = tl->y + fe.ascent;
    // Right wins if both bits are set. With x 10, width 100 and an advance of 40, right starts at
    // 70 and centred at 40. Nothing wraps or clips, so longer text runs outside the rectangle.
    if (tl->justification & JGRAPHICS_TEXT_JUSTIFICATION_RIGHT)
        px = tl->x + tl->width - te.x_advance;
    else if (tl->justification & JGRAPHICS_TEXT_JUSTIFICATION_HCENTERED)
        px = tl->x + (tl->width - te.x_advance) / 2;
    // With height 30, ascent 9, descent 3 and font height 12, the baseline is 27 below y for
    // bottom and 18 for centred.
    if (tl->justification & JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM)
        py = tl->y + tl->height - fe.descent;
    else if (tl->justification & JGRAPHICS_TEXT_JUSTIFICATION_VCENTERED)
        py = tl->y + (tl->height - fe.height) / 2 + fe.ascent;
    cairo_set_source_rgba(cr, tl->color.red, tl->color.green, tl->color.blue, tl->color.alpha);
    cairo_move_to(cr, px, py);
    cairo_show_text(cr, tl->text);
    // This brings back the object's own colour and font, but not its path: the current point stays
    // at the end of the text.
    cairo_restore(cr);
}

}  // extern "C"

/* The object's own answer (its paint.h): it knows what it keeps from frame to frame. */
int paint_changes(void *box, double *rects, int max);

int sdk_box_paint_changes(void *box, double *rects, int max)
{
    return paint_changes(box, rects, max);
}

void sdk_box_paint(void *box, cairo_t *cr)
{
    const t_sdk_method *m = sdk_find_method(g_sdk_class, gensym("paint"));
    if (!m || !cr)
        return;
    // Both live on the stack for this call only. The object reaches the context through
    // patcherview_get_jgraphics, which reads it from the view.
    t_jgraphics g = { cr };
    t_sdk_view view = { &g, box };
    // Coarser than cairo's default of 0.1: curves are flattened into fewer segments, which costs
    // less to draw. The setting stays on cr afterwards.
    cairo_set_tolerance(cr, 0.25);
    typedef void (*paint_fn)(void *, t_object *);
    ((paint_fn)(void (*)(void))m->fn)(box, (t_object *)&view);
}
