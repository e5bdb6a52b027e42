/* paint_legend.cpp: the legend's texts, laid out around the point the frame names. */
#include "paint_legend.h"

#include <stdio.h>
#include <string.h>

/* The legend's texts take their corners of the box unless one would hide the point it names,
 * which is the point under the mouse when there is one: then it takes the other corner of the
 * same edge, when that one is clear. The line count, beside coordinates that stay on the
 * left, stands after them instead. The host measures no text for the box, so a text is taken
 * as wide as LEGEND_CHAR_W a character (wider than the font's widest digit) and a line high,
 * and the point with its mark around it. */
#define LEGEND_CHAR_W 6.5
#define LEGEND_LINE_H 14.0

/* 1 when `text`, laid from x0 at the edge `top` says, would hide the named point. */
static int legend_covers(const t_funcbox *x, const t_paintframe *f, const char *text, double x0,
                         int top)
{
    const double w = (double)strlen(text) * LEGEND_CHAR_W, pad = MARK_SIZE / 2 + 1;
    const double box_h = 2 * x->plot_y + x->plot_h;
    const double y0 = top ? 2 : box_h - 2 - LEGEND_LINE_H;
    return f->has_shown && f->shown_px + pad > x0 && f->shown_px - pad < x0 + w &&
           f->shown_py + pad > y0 && f->shown_py - pad < y0 + LEGEND_LINE_H;
}

static int legend_hides(const t_funcbox *x, const t_paintframe *f, const char *text, int left,
                        int top)
{
    const double box_w = 2 * x->plot_x + x->plot_w;
    return legend_covers(x, f, text, left ? 4 : box_w - 4 - (double)strlen(text) * LEGEND_CHAR_W,
                         top);
}

/* 1 when the text, laid in its corner (left or right, at the edge `top` says), moves to the
 * other corner of that edge. */
static int legend_moves(const t_funcbox *x, const t_paintframe *f, const char *text, int left,
                        int top)
{
    return legend_hides(x, f, text, left, top) && !legend_hides(x, f, text, !left, top);
}

static void draw_text(t_funcbox *x, t_jgraphics *g, t_jtextlayout *layout, t_jfont *font,
                      const char *text, long justification, double left_inset, double right_inset)
{
    /* justification: the host's justification bits, or-ed; left_inset, right_inset: pixels
     * taken off the left and the right of the rectangle, kept for another text */
    jtextlayout_set(layout, text, font, 4 + left_inset, 2,
                    2 * (x->plot_x - 4) + x->plot_w - left_inset - right_inset,
                    2 * (x->plot_y - 2) + x->plot_h,
                    (t_jgraphics_text_justification)justification,
                    (t_jgraphics_textlayout_flags)0);
    t_jrgba color = x->textcolor;
    jtextlayout_settextcolor(layout, &color);
    jtextlayout_draw(layout, g);
}

/* The font and the layout live for this one paint: made here, released before returning.
 * When the host cannot make either, the legend is left out. */
void paint_legend(t_funcbox *x, t_jgraphics *g, const t_paintframe *f)
{
    t_jfont *font =
        jfont_create("Arial", JGRAPHICS_FONT_SLANT_NORMAL, JGRAPHICS_FONT_WEIGHT_NORMAL, 10.5);
    t_jtextlayout *layout = jtextlayout_create();
    if (!font || !layout) {
        if (layout)
            jtextlayout_destroy(layout);
        if (font)
            jfont_destroy(font);
        return;
    }
    const long left = JGRAPHICS_TEXT_JUSTIFICATION_LEFT, right = JGRAPHICS_TEXT_JUSTIFICATION_RIGHT;
    char text[128];
    /* The coordinates and the line count share the top edge: when the coordinates move to
     * the right, the count stands on their left, off the point as they are; when they stay
     * and the count would hide the point, it stands after them, where there is room. */
    double coords_w = 0;
    int moved = 0;
    if (f->has_shown) {
        snprintf(text, sizeof(text), "X: %.4f  Y: %.4f", f->shown_x, f->shown_y);
        moved = legend_moves(x, f, text, 1, 1);
        coords_w = (double)strlen(text) * LEGEND_CHAR_W + LEGEND_CHAR_W;
        draw_text(x, g, layout, font, text, (moved ? right : left) | JGRAPHICS_TEXT_JUSTIFICATION_TOP, 0, 0);
    }
    /* The function's own count: a box that joined a shared function keeps its nlines
     * attribute, which need not be how many lines there are to choose from. */
    if (f->nlines >= 2) {
        snprintf(text, sizeof(text), "%ld/%ld", (long)f->working, (long)f->nlines - 1);
        const double box_w = 2 * x->plot_x + x->plot_w;
        if (moved)
            draw_text(x, g, layout, font, text, right | JGRAPHICS_TEXT_JUSTIFICATION_TOP, 0, coords_w);
        else if (legend_hides(x, f, text, 0, 1) && !legend_covers(x, f, text, 4 + coords_w, 1) &&
                 4 + coords_w + (double)strlen(text) * LEGEND_CHAR_W <= box_w - 4)
            draw_text(x, g, layout, font, text, left | JGRAPHICS_TEXT_JUSTIFICATION_TOP, coords_w, 0);
        else
            draw_text(x, g, layout, font, text, right | JGRAPHICS_TEXT_JUSTIFICATION_TOP, 0, 0);
    }
    const char *mode = x->editmode == 1 ? "Vertical Symmetry Mode"
                       : x->editmode == 2 ? "Diagonal Symmetry Mode"
                                          : NULL;
    if (mode)
        draw_text(x, g, layout, font, mode,
                  (legend_moves(x, f, mode, 0, 0) ? left : right) |
                      JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM,
                  0, 0);

    jtextlayout_destroy(layout);
    jfont_destroy(font);
}
