/* paint_frame.cpp: reading what a paint shows into the box's frame of pixel records. */
#include "paint_frame.h"

#include "data.h"
#include "display.h"
#include "registry.h"
#include "shared_fields.h"

#include <stdlib.h>
#include <string.h>

/* Room for n records in line; 0 when it cannot be had (the line then stays empty). */
static int pixelline_reserve(t_pixelline *line, long n)
{
    if (n <= line->capacity)
        return 1;
    long want = line->capacity > 0 ? line->capacity : 64;
    while (want < n)
        want *= 2;
    if (want > INT32_MAX)
        want = n;
    t_pixelpoint *grown = (t_pixelpoint *)realloc(line->points, sizeof(t_pixelpoint) * (size_t)want);
    if (!grown)
        return 0;
    line->points = grown;
    line->capacity = (int32_t)want;
    return 1;
}

/* Room for the function's lines; 0 when it cannot be had. */
static int frame_reserve_lines(t_paintframe *f, long n)
{
    if (n <= f->line_slots)
        return 1;
    t_pixelline *grown = (t_pixelline *)realloc(f->lines, sizeof(t_pixelline) * (size_t)n);
    if (!grown)
        return 0;
    memset(grown + f->line_slots, 0, sizeof(t_pixelline) * (size_t)(n - f->line_slots));
    f->lines = grown;
    f->line_slots = (int32_t)n;
    return 1;
}

static void pixel_of(const t_funcbox *x, const t_point *p, t_pixelpoint *out)
{
    out->px = p->px;
    out->py = p->py;
    out->b0x = out->b1x = p->px;
    out->b0y = out->b1y = p->py;
    out->flags = p->flags & (POINT_FIX | POINT_B0 | POINT_B1);
    if (p->flags & POINT_B0)
        value_to_pixel(x, p->b0[0], p->b0[1], &out->b0x, &out->b0y);
    if (p->flags & POINT_B1)
        value_to_pixel(x, p->b1[0], p->b1[1], &out->b1x, &out->b1y);
    /* A point on or beyond a bound of the function's range is drawn hollow. */
    if (!(x->setrange[0] < p->y && p->y < x->setrange[1]))
        out->flags |= PIXEL_HOLLOW;
}

static void line_fill(const t_funcbox *x, t_pixelline *line, const t_point *head, long count)
{
    line->count = 0;
    if (!pixelline_reserve(line, count))
        return;
    long n = 0;
    for (const t_point *p = head; p && n < count; p = p->next, n++)
        pixel_of(x, p, &line->points[n]);
    line->count = (int32_t)n;
}

static void key_of(const t_funcbox *x, t_paintkey *k)
{
    const t_funcdata *d = x->data;
    k->data = d;
    k->stamp = d ? d->stamp : 0;
    k->view[0] = x->plot_x;
    k->view[1] = x->plot_y;
    k->view[2] = x->plot_w;
    k->view[3] = x->plot_h;
    k->view[4] = x->view_xspan;
    k->view[5] = x->view_yspan;
    k->view[6] = x->view_xlo;
    k->view[7] = x->view_ylo;
    k->range[0] = x->setrange[0];
    k->range[1] = x->setrange[1];
    k->working = (int32_t)x->line;
    k->nlines = d ? d->nlines : 0;
    k->hideotherlines = (int8_t)(x->hideotherlines != 0);
}

static int key_same(const t_paintkey *a, const t_paintkey *b)
{
    for (int i = 0; i < 8; i++)
        if (a->view[i] != b->view[i])
            return 0;
    return a->data == b->data && a->stamp == b->stamp &&
           a->range[0] == b->range[0] &&
           a->range[1] == b->range[1] && a->working == b->working && a->nlines == b->nlines &&
           a->hideotherlines == b->hideotherlines;
}

/* A piece of the drag trace from a to b; a flat stretch is a piece without control points. */
static void trace_piece(t_paintframe *f, const t_pixelpoint *a, const t_pixelpoint *b)
{
    if (f->trace_pieces >= TRACE_PIECES)
        return;
    f->trace[2 * f->trace_pieces] = *a;
    f->trace[2 * f->trace_pieces + 1] = *b;
    f->trace_pieces++;
}

/* The flat stretch at p's height from pixel X x0 to x1, drawn only when x0 < x1. */
static void trace_flat(t_paintframe *f, const t_point *p, double x0, double x1)
{
    if (!(x0 < x1))
        return;
    t_pixelpoint a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    a.px = x0;
    b.px = x1;
    a.py = b.py = p->py;
    trace_piece(f, &a, &b);
}

static void trace_left_flat(const t_funcbox *x, t_paintframe *f, const t_point *p)
{
    trace_flat(f, p, x->plot_x, p->px);
}

static void trace_right_flat(const t_funcbox *x, t_paintframe *f, const t_point *p)
{
    trace_flat(f, p, p->px, x->plot_x + x->plot_w);
}

static void trace_segment(const t_funcbox *x, t_paintframe *f, const t_point *a, const t_point *b)
{
    t_pixelpoint pa, pb;
    pixel_of(x, a, &pa);
    pixel_of(x, b, &pb);
    trace_piece(f, &pa, &pb);
}

/* The curve around the grabbed point (and its partner) as it was at the press. The copies'
 * links lead to the live neighbours, which the drag never relinks; the trace is left out
 * once the grab pointers were cleared (the points were replaced by a message or an undo),
 * since the copies' links may then name freed points. It is left out too once a copy's links
 * differ from its live point's: a neighbour was removed (clear by message, alt-click) or a
 * point put between them while the button was held, and the copy may name a freed point.
 * The grab pointers are live or none, so their links are safe to compare. */
static void trace_fill(const t_funcbox *x, t_paintframe *f)
{
    const t_funcdata *d = x->data;
    f->trace_pieces = 0;
    if (!x->dragged || !d->grab_point)
        return;
    const t_point *gp = &d->grab_copy;
    const t_point *m = d->mirror_point && d->grab_mirror ? &d->grab_mirror_copy : NULL;
    if (gp->prev != d->grab_point->prev || gp->next != d->grab_point->next)
        return;
    if (m && (m->prev != d->grab_mirror->prev || m->next != d->grab_mirror->next))
        return;

    if (!gp->prev)
        trace_left_flat(x, f, gp);
    else
        trace_segment(x, f, m && gp->prev == d->grab_mirror ? m : gp->prev, gp);
    if (!gp->next)
        trace_right_flat(x, f, gp);
    else
        trace_segment(x, f, gp, m && gp->next == d->grab_mirror ? m : gp->next);

    if (!m)
        return;
    if (!m->prev)
        trace_left_flat(x, f, m);
    else if (m->prev != d->grab_point)
        trace_segment(x, f, m->prev, m);
    if (!m->next)
        trace_right_flat(x, f, m);
    else if (m->next != d->grab_point)
        trace_segment(x, f, m, m->next);
}

static void legend_fill(const t_funcbox *x, t_paintframe *f)
{
    /* The readout names the value under the pointer over empty space, before the selection. */
    if (!x->hover_point && x->readout && x->readout_shown) {
        pixel_to_value(x, x->readout_pt.x, x->readout_pt.y, &f->shown_x, &f->shown_y);
        f->has_shown = 1;
        return;
    }
    const t_point *shown = x->hover_point ? x->hover_point : x->selected_point;
    f->has_shown = shown != NULL;
    if (!shown)
        return;
    f->shown_x = shown->x;
    f->shown_y = shown->y;
    if (shown == x->hover_point && x->hover_part == 0) {
        f->shown_x = shown->b0[0];
        f->shown_y = shown->b0[1];
    } else if (shown == x->hover_point && x->hover_part == 1) {
        f->shown_x = shown->b1[0];
        f->shown_y = shown->b1[1];
    }
    value_to_pixel(x, f->shown_x, f->shown_y, &f->shown_px, &f->shown_py);
}

int paint_frame_holds(const t_funcbox *x)
{
    const t_paintframe *f = x->paint_frame;
    if (!f || !f->kept || !f->has_lines || !x->data || !x->data->heads)
        return 0;
    t_paintkey key;
    key_of(x, &key);
    return key_same(&key, &f->key);
}

/* Paint holds the function's lock (edit.h), so no point read here can change or go away while
 * the frame is filled. What numbers write on other threads (has_input, last_input_x) is
 * loaded whole, without waiting for them. */
t_paintframe *paint_frame_fill(t_funcbox *x, t_object *patcherview)
{
    if (!x->paint_frame)
        x->paint_frame = (t_paintframe *)calloc(1, sizeof(t_paintframe));
    t_paintframe *f = x->paint_frame;
    int has_input = FIELD_LOAD(x->has_input);
    double last_input_x = double_load(&x->last_input_x);
    plot_follow_box(x, patcherview);
    if (!f)
        return NULL;
    pixels_follow(x);
    const t_funcdata *d = x->data;
    f->has_lines = d && d->heads;
    if (!f->has_lines) {
        f->kept = 0;
        f->lines_read = 0;
    }
    f->nlines = 0;
    f->trace_pieces = 0;
    f->has_selected = 0;
    f->has_shown = 0;
    f->has_read = 0;
    f->has_lit = 0;
    f->reuse = 0;
    if (f->has_lines) {
        t_paintkey key;
        key_of(x, &key);
        f->reuse = f->kept && key_same(&key, &f->key);
        f->key = key;
        f->working = x->line;
        f->nlines = d->nlines;
        if (!f->reuse) {
            f->kept = 0;
            f->lines_read = (int8_t)frame_reserve_lines(f, d->nlines);
            for (long i = 0; f->lines_read && i < f->nlines; i++) {
                t_pixelline *line = &f->lines[i];
                line->drawn = !x->hideotherlines || i == x->line;
                line->count = 0;
                if (line->drawn)
                    line_fill(x, line, d->heads[i], d->counts[i]);
            }
        }
        const t_point *lit = x->selected_point ? x->selected_point : x->hover_point;
        if (lit) {
            pixel_of(x, lit, &f->lit);
            f->lit.flags |= PIXEL_LIT;
            f->has_lit = 1;
        }
        trace_fill(x, f);
        const t_point *sel = x->selected_point;
        if (sel && !(sel->flags & POINT_FIX)) {
            pixel_of(x, sel, &f->selected);
            f->has_selected = (sel->flags & (POINT_B0 | POINT_B1)) != 0;
        }
        if (FIELD_LOAD(x->readline) && has_input) {
            double ry;
            value_to_pixel(x, last_input_x, 0, &f->read_px, &ry);
            f->has_read = 1;
        }
        legend_fill(x, f);
    }
    return f;
}

static void drawnpath_free(t_drawnpath *p)
{
    pathops_free(&p->stroke);
    pathops_free(&p->area);
}

void paint_frame_free(t_funcbox *x)
{
    t_paintframe *f = x->paint_frame;
    if (!f)
        return;
    for (long i = 0; i < f->line_slots; i++) {
        free(f->lines[i].points);
        drawnpath_free(&f->lines[i].path);
    }
    free(f->lines);
    drawnpath_free(&f->chain);
    drawnpath_free(&f->scratch);
    pathops_free(&f->filled_marks);
    pathops_free(&f->hollow_marks);
    free(f->fixed);
    path_store_free(&f->area);
    free(f->cells);
    free(f->cover);
    free(f);
    x->paint_frame = NULL;
}
