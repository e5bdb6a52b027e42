/* mouse.cpp: hover, hit testing, press, double click, drag and release.
 *
 * A press grabs what lies under the mouse and fixes its drag bounds (dotrange); each drag step
 * moves it there, with its partner in the symmetry modes; the release tells the patcher and
 * outlet 3. Only the working line is ever edited.
 *
 * Threads: every handler here is an editing row (edit.h): it holds the box's lock and its
 * function's, so it walks and changes the lines freely; readers on other threads read the
 * version published when it ends.
 */
#include "mouse.h"

#include "data.h"
#include "edit.h"
#include "display.h"
#include "grid.h"
#include "hit_index.h"
#include "line_pick.h"
#include "registry.h"
#include "shared_fields.h"
#include "undo.h"

#include <math.h>

/* How far from a point or a control point, on each axis, the mouse still hits it, pixels. */
#define HIT_TOLERANCE 4.0

t_dotrange dotrange;

/* -------------------------------------------------------------------------------------------
 * The working line
 * ----------------------------------------------------------------------------------------- */

/* Whether the box's working line exists in its function: the `line` attribute is kept in range
 * by its setter, but a shared function decides how many lines there are. */
static int working_line_ok(const t_funcbox *x)
{
    const t_funcdata *d = x->data;
    return d && d->heads && d->counts && x->line >= 0 && x->line < d->nlines;
}

/* Whether the point lies on the working line: hover_point is only refreshed by moves, and the
 * working line may have changed since the last one. */
static int on_working_line(const t_funcbox *x, const t_point *p)
{
    return point_on_line(p, x->data->heads[x->line]);
}

/* -------------------------------------------------------------------------------------------
 * Hover and hit testing
 * ----------------------------------------------------------------------------------------- */

int hit_square(t_pt target, t_pt mouse, double tolerance)
{
    return target.x - tolerance <= mouse.x && mouse.x <= target.x + tolerance
        && target.y - tolerance <= mouse.y && mouse.y <= target.y + tolerance;
}

/* The walk reads the cached pixel positions, the writers' alone. */
t_point *hit_point(t_point *head, t_pt mouse)
{
    for (t_point *p = head; p; p = p->next) {
        t_pt at = { p->px, p->py };
        if (hit_square(at, mouse, HIT_TOLERANCE))
            return p;
    }
    return NULL;
}

static int hit_control(const t_funcbox *x, const double *c, t_pt mouse)
{
    t_pt at;
    value_to_pixel(x, c[0], c[1], &at.x, &at.y);
    return hit_square(at, mouse, HIT_TOLERANCE);
}

void update_hover(t_funcbox *x, t_pt mouse)
{
    /* The selected point's control points lie over every point, b0 over b1. A fixed point's
     * are not drawn and cannot be changed with the mouse: they are not there to hover. */
    t_point *s = x->selected_point;
    if (s && !(s->flags & POINT_FIX)) {
        if ((s->flags & POINT_B0) && hit_control(x, s->b0, mouse)) {
            x->hover_point = s;
            x->hover_part = 0;
            return;
        }
        if ((s->flags & POINT_B1) && hit_control(x, s->b1, mouse)) {
            x->hover_point = s;
            x->hover_part = 1;
            return;
        }
    }
    x->hover_point = working_line_ok(x) ? hit_index_find(x, mouse, HIT_TOLERANCE) : NULL;
    x->hover_part = -1;
}

/* Whether paint shows that the hovered thing is no longer (was, was_part). Without a selection
 * the hovered point is the lit one. The legend names the hovered thing, or the selected point
 * when nothing is hovered, so a move between the selected point itself and nothing names the
 * same. A move that shows nothing new asks for no paint: hovering over empty space costs no
 * frames. */
static int hover_change_shows(const t_funcbox *x, const t_point *was, long was_part)
{
    const t_point *now = x->hover_point;
    long now_part = x->hover_part;
    if (now == was && now_part == was_part)
        return 0;
    if (!x->selected_point && now != was)
        return 1;
    if (!x->legend)
        return 0;
    if (!was)
        was = x->selected_point, was_part = -1;
    if (!now)
        now = x->selected_point, now_part = -1;
    return now != was || now_part != was_part;
}

void funcbox_mouseenter(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    (void)patcherview;
    (void)pt;
    (void)modifiers;
    x->mouse_inside = 1;
    /* Only the legend shows whether the mouse is inside. */
    if (x->legend)
        jbox_redraw((t_jbox *)x);
}

void funcbox_mouseleave(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    (void)patcherview;
    (void)pt;
    (void)modifiers;
    int shown = x->legend || x->hover_point || x->selected_point;
    x->mouse_inside = 0;
    x->hover_point = NULL;
    x->selected_point = NULL;
    x->readout_shown = 0;
    if (shown)
        jbox_redraw((t_jbox *)x);
}

void funcbox_mousemove(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    (void)modifiers;
    if (!x->mouse_inside)
        return;
    plot_follow_box(x, patcherview);
    pixels_follow(x);
    const t_point *was = x->hover_point;
    long was_part = x->hover_part;
    update_hover(x, pt);
    /* The readout names the value under the mouse in the legend: each move over empty space
     * changes what it shows. */
    uint8_t was_readout = x->readout_shown;
    t_pt was_pt = x->readout_pt;
    x->readout_shown = x->readout && x->legend && !x->hover_point;
    x->readout_pt = pt;
    int readout_changed = x->readout_shown
        ? !was_readout || was_pt.x != pt.x || was_pt.y != pt.y
        : was_readout;
    if (hover_change_shows(x, was, was_part) || readout_changed)
        jbox_redraw((t_jbox *)x);
}

/* -------------------------------------------------------------------------------------------
 * Press
 * - Every press that acts on a point (but a fixed one) or on a control point records an undo
 *   step first, whether or not a drag follows.
 * - A press ends by redrawing every box of the function, unless a rule below says otherwise.
 * ----------------------------------------------------------------------------------------- */

t_point *partner_of(t_funcbox *x, t_point *point)
{
    if (!point || !working_line_ok(x))
        return NULL;
    t_point *head = x->data->heads[x->line];
    long i = 0;
    t_point *p = head;
    while (p && p != point) {
        p = p->next;
        i++;
    }
    if (!p)
        return NULL;
    /* By position, not by value: the image of point i in a line built symmetrically. */
    long j = (long)x->data->counts[x->line] - 1 - i;
    if (j == i || j < 0)
        return NULL;
    for (p = head; p && j > 0; j--)
        p = p->next;
    return p;
}

void set_dotrange(t_point *point, t_funcbox *x, long part)
{
    double before = point->prev ? point->prev->x : x->setdomain[0];
    double after = point->next ? point->next->x : x->setdomain[1];
    double lo, hi;
    switch (part) {
    case -1:
        lo = before;
        hi = after;
        break;
    case 0:
        lo = before;
        hi = point->x;
        break;
    case 1:
        lo = point->x;
        hi = after;
        break;
    default:
        object_post((t_object *)x, "set_dotrange: You have discovered a bug!");
        return;
    }
    /* A point and its partner stay on their own sides of the axis, so they cannot cross. */
    if (x->data && x->data->mirror_point) {
        if (x->center_x > point->x) {
            if (hi > x->center_x)
                hi = x->center_x;
        } else if (lo < x->center_x) {
            lo = x->center_x;
        }
    }
    dotrange.x_lo = lo;
    dotrange.x_hi = hi;
    dotrange.y_lo = x->setrange[0];
    dotrange.y_hi = x->setrange[1];
}

/* Keeps the grabbed point and its partner as they are now: paint draws the curve around them
 * from these copies while a drag replaces it. */
static void grab(t_funcdata *d, t_point *p)
{
    d->grab_point = p;
    d->grab_copy = *p;
    if (d->mirror_point) {
        d->grab_mirror = d->mirror_point;
        d->grab_mirror_copy = *d->mirror_point;
    } else {
        d->grab_mirror = NULL;
    }
}

/* Both control points onto the point itself, both in use: the start of a curve pulled out of a
 * corner. */
static void control_points_onto(t_point *p)
{
    if (!p)
        return;
    p->b0[0] = p->b1[0] = p->x;
    p->b0[1] = p->b1[1] = p->y;
    p->flags |= POINT_B0 | POINT_B1;
}

/* Inserts (vx, vy) into the working line and keeps its head and count. Returns the point, or
 * none when memory ran out (the line unchanged). The line owns the point. */
static t_point *insert_into_working_line(t_funcbox *x, double vx, double vy)
{
    t_funcdata *d = x->data;
    long line = x->line;
    t_point *p = point_new(vx, vy);
    if (!p)
        return NULL;
    t_point *after = line_place(d->heads[line], vx, NULL);
    point_link(p, after, d->heads[line]);
    d->counts[line]++;
    if (!p->prev)
        d->heads[line] = p;
    return p;
}

/* A value that is not a finite number (a view of infinite or NaN bounds gives such) would
 * break the X order of the line and every evaluation after it: the mouse never writes one. */
static int finite_pair(double vx, double vy)
{
    return isfinite(vx) && isfinite(vy);
}

static void press_add(t_funcbox *x, t_pt pt, int control, int shift, long modifiers)
{
    t_funcdata *d = x->data;
    double vx, vy;
    pixel_to_value(x, pt.x, pt.y, &vx, &vy);
    /* On the grid, within the function's bounds: the point is drawn where its values are. */
    int snapped = grid_snaps(x, modifiers) && finite_pair(vx, vy);
    if (snapped) {
        grid_snap(x, &vx, &vy);
        vx = vx < x->setdomain[0] ? x->setdomain[0] : vx > x->setdomain[1] ? x->setdomain[1] : vx;
        vy = vy < x->setrange[0] ? x->setrange[0] : vy > x->setrange[1] ? x->setrange[1] : vy;
    }
    int mirrored = 1;
    double mx = 0, my = 0;
    switch (x->editmode) {
    case 0:
        mirrored = 0;
        break;
    case 1:
        mx = 2 * x->center_x - vx;
        my = vy;
        break;
    case 2:
        mx = 2 * x->center_x - vx;
        my = 2 * x->center_y - vy;
        break;
    default:
        x->editmode = 0;
        mirrored = 0;
        break;
    }
    if (!finite_pair(vx, vy) || (mirrored && !finite_pair(mx, my))) {
        object_warn((t_object *)x, "mousedown: point values must be finite numbers");
        return;
    }
    record_edit(x);

    /* The partner goes in first; when it cannot be had the point is added alone. */
    t_point *partner = NULL;
    if (mirrored) {
        partner = insert_into_working_line(x, mx, my);
        if (partner)
            point_pixels(x, partner);
    }
    d->mirror_point = partner;

    t_point *p = insert_into_working_line(x, vx, vy);
    if (!p) {
        if (!FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "Something went really wrong adding a new point!!");
        return;
    }
    if (snapped) {
        point_pixels(x, p);
    } else {
        p->px = pt.x;
        p->py = pt.y;
    }
    pixels_touched(x);

    x->hover_point = p;
    x->selected_point = p;
    x->hover_part = -1;
    if (control) {
        x->anchor_x = pt.x;
        x->cp_pending = 1;
        if (shift) {
            control_points_onto(p);
            control_points_onto(partner);
        }
    }
    clamp_control_points(p, x);
    clamp_control_points(partner, x);
    /* With control the drag picks a control point first and fixes the bounds for it then. */
    if (!control)
        set_dotrange(p, x, -1);

    grab(d, p);
    qelem_set(x->modified_qelem);
    edit_bang_later(x);
    redraw_all(x);
}

static void press_point(t_funcbox *x, t_pt pt, int control, int shift, int alt, int fix_toggle)
{
    t_funcdata *d = x->data;
    t_point *p = x->hover_point;
    t_point *partner = x->editmode == 1 || x->editmode == 2 ? partner_of(x, p) : NULL;
    d->mirror_point = partner;

    if (fix_toggle) {
        p->flags ^= POINT_FIX;
        if (partner)
            partner->flags = (partner->flags & ~(uint32_t)POINT_FIX) | (p->flags & POINT_FIX);
        funcdata_changed(d);
    }
    /* A fixed point cannot be selected, moved or deleted with the mouse. */
    if (p->flags & POINT_FIX) {
        x->selected_point = NULL;
        return;
    }
    if (partner && (partner->flags & POINT_FIX)) {
        partner = NULL;
        d->mirror_point = NULL;
    }
    record_edit(x);

    if (alt) {
        funcbox_remove_point(x, x->line, partner);
        funcbox_remove_point(x, x->line, p);
        x->selected_point = NULL;
        x->hover_point = NULL;
        qelem_set(x->modified_qelem);
        edit_bang_later(x);
        redraw_all(x);
        return;
    }

    x->hover_part = -1;
    if (control) {
        x->anchor_x = pt.x;
        x->cp_pending = 1;
        if (shift) {
            control_points_onto(p);
            control_points_onto(partner);
        }
    }
    x->selected_point = p;
    grab(d, p);
    set_dotrange(p, x, -1);
    redraw_all(x);
}

/* hover_point is the selected point here, and mirror_point what the press that selected it (or
 * the add that made it) set. */
static void press_control_point(t_funcbox *x, int alt)
{
    t_funcdata *d = x->data;
    t_point *p = x->hover_point;
    long part = x->hover_part;
    /* mirror_point is the function's: a box sharing it may since have pressed a point of its
     * own working line, which is no partner here. The partner is then found again, as the
     * press on the point would have found it. */
    if (d->mirror_point && !on_working_line(x, d->mirror_point)) {
        t_point *partner = x->editmode == 1 || x->editmode == 2 ? partner_of(x, p) : NULL;
        d->mirror_point = partner && !(partner->flags & POINT_FIX) ? partner : NULL;
    }
    record_edit(x);
    if (alt) {
        /* The incoming control point of one side mirrors into the outgoing one of the other. */
        p->flags &= ~(uint32_t)(part == 0 ? POINT_B0 : POINT_B1);
        if (d->mirror_point)
            d->mirror_point->flags &= ~(uint32_t)(part == 0 ? POINT_B1 : POINT_B0);
        edit_bang_later(x);
        redraw_all(x);
        return;
    }
    grab(d, p);
    set_dotrange(p, x, part);
    redraw_all(x);
}

void funcbox_mousedown(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    int shift = (modifiers & eShiftKey) != 0;
    int control = (modifiers & eControlKey) != 0;
    int alt = (modifiers & eAltKey) != 0;
    int fix_toggle = 0;
    if (modifiers & eRightButton) {
        if (!control && !shift && !alt) {
            control = shift = 1;
        } else if (control && !shift && !alt) {
            control = 0;
            fix_toggle = 1;
        } else {
            /* Ignored; with hover_point cleared the drag that follows moves nothing. */
            x->hover_point = NULL;
            return;
        }
    }
    if (!x->allowedit || !x->mouse_inside || !working_line_ok(x))
        return;
    /* A command-click on another line takes that line as the working line, and does no more. */
    if ((modifiers & LINE_PICK_MODIFIER) && !(modifiers & eRightButton)) {
        plot_follow_box(x, patcherview);
        if (line_pick(x, pt))
            return;
    }

    /* A control-press left without a horizontal drag does not carry over to this press. */
    x->cp_pending = 0;
    plot_follow_box(x, patcherview);
    pixels_follow(x);
    if (x->hover_point && !on_working_line(x, x->hover_point))
        x->hover_point = NULL;
    /* The control points of a point of another line are not this line's to edit. */
    if (x->selected_point && !on_working_line(x, x->selected_point)) {
        x->selected_point = NULL;
        x->hover_point = NULL;
    }
    if (!x->hover_point)
        update_hover(x, pt);
    FIELD_STORE(x->has_input, (uint8_t)0);   /* numbers set it on their own threads */

    if (!x->hover_point) {
        if (x->selected_point) {
            /* A click beside the curve first ends the selection; only the next one adds. */
            x->selected_point = NULL;
            x->data->mirror_point = NULL;
            redraw_all(x);
        } else if (fix_toggle) {
            return;
        } else if (!x->clickadd) {
            redraw_all(x);
        } else {
            press_add(x, pt, control, shift, modifiers);
        }
    } else if (x->hover_part == -1) {
        press_point(x, pt, control, shift, alt, fix_toggle);
    } else {
        press_control_point(x, alt);
    }
}

void funcbox_mousedoubleclick(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    (void)patcherview;
    (void)pt;
    if (!(modifiers & eControlKey) || !(modifiers & eRightButton) || (modifiers & eShiftKey)
        || (modifiers & eAltKey))
        return;
    if (!working_line_ok(x))
        return;
    t_point *head = x->data->heads[x->line];
    int all_fixed = 1;
    for (t_point *p = head; p && all_fixed; p = p->next)
        if (!(p->flags & POINT_FIX))
            all_fixed = 0;
    line_set_fix(head, !all_fixed);
    funcdata_changed(x->data);
    redraw_all(x);
}

/* -------------------------------------------------------------------------------------------
 * Drag and release
 * - The drag never relinks: dotrange keeps the point between its neighbours of the press, so
 *   the line stays in X order.
 * - Only this box is redrawn during the drag; every box of the function at the release.
 * ----------------------------------------------------------------------------------------- */

double round_half_away(double value)
{
    return value > 0 ? floor(value + 0.5) : ceil(value - 0.5);
}

/* Low bound first, so that a low bound above the high one loses. */
static void clamp_to_dotrange(double *vx, double *vy)
{
    if (*vx < dotrange.x_lo)
        *vx = dotrange.x_lo;
    if (*vx > dotrange.x_hi)
        *vx = dotrange.x_hi;
    if (*vy < dotrange.y_lo)
        *vy = dotrange.y_lo;
    if (*vy > dotrange.y_hi)
        *vy = dotrange.y_hi;
}

/* dotrange holds the neighbours' X of the press, but a message may since have put a point
 * between them or moved them (setdomain): the live neighbours bound the point as well, so that
 * the line stays in X order whatever arrived during the drag. Where nothing changed this
 * never moves a value. */
static void keep_between_neighbours(const t_point *p, double *vx)
{
    if (p->prev && *vx < p->prev->x)
        *vx = p->prev->x;
    if (p->next && *vx > p->next->x)
        *vx = p->next->x;
}

static void move_controls(t_point *p, double dx, double dy)
{
    p->b0[0] += dx;
    p->b0[1] += dy;
    p->b1[0] += dx;
    p->b1[1] += dy;
}

/* The point to (vx, vy), its control points along; the partner in mirror image. */
static void drag_point(t_funcbox *x, t_point *p, t_point *m, double vx, double vy)
{
    double dx = vx - p->x, dy = vy - p->y;
    p->x = vx;
    p->y = vy;
    move_controls(p, dx, dy);
    point_pixels(x, p);
    if (!m)
        return;
    switch (x->editmode) {
    case 1:
        m->x = 2 * x->center_x - vx;
        m->y = vy;
        move_controls(m, -dx, dy);
        break;
    case 2:
        m->x = 2 * x->center_x - vx;
        m->y = 2 * x->center_y - vy;
        move_controls(m, -dx, -dy);
        break;
    default:
        move_controls(m, dx, dy);
        break;
    }
    /* The partner is found by its place in the line, which need not mirror the point's:
     * its mirrored X keeps to its own neighbours too. */
    keep_between_neighbours(m, &m->x);
    point_pixels(x, m);
}

static void set_pair(double *c, double cx, double cy)
{
    c[0] = cx;
    c[1] = cy;
}

/* Control point k of the point to (vx, vy). The partner's opposite control point mirrors it;
 * with shift the point's opposite one is put across the point (the curve passes it smoothly),
 * and the partner's k across the partner from its own opposite one. */
static void drag_control(t_funcbox *x, t_point *p, t_point *m, long k, double vx, double vy,
                         int shift)
{
    double *own = k == 0 ? p->b0 : p->b1;
    double *other = k == 0 ? p->b1 : p->b0;
    set_pair(own, vx, vy);
    if (m) {
        double *m_other = k == 0 ? m->b1 : m->b0;
        if (x->editmode == 1)
            set_pair(m_other, 2 * x->center_x - vx, vy);
        else if (x->editmode == 2)
            set_pair(m_other, 2 * x->center_x - vx, 2 * x->center_y - vy);
    }
    if (!shift)
        return;
    /* A point without partner in Vertical Symmetry mode (the middle of a symmetric line)
     * keeps its two control points mirror images across its own vertical. */
    if (!m && x->editmode == 1)
        set_pair(other, 2 * p->x - vx, vy);
    else
        set_pair(other, 2 * p->x - vx, 2 * p->y - vy);
    if (m) {
        double *m_own = k == 0 ? m->b0 : m->b1;
        double *m_other = k == 0 ? m->b1 : m->b0;
        set_pair(m_own, 2 * m->x - m_other[0], 2 * m->y - m_other[1]);
    }
}

void mouse_move_point(t_funcbox *x, t_point *p, t_point *m, double vx, double vy)
{
    keep_between_neighbours(p, &vx);
    drag_point(x, p, m, vx, vy);
    clamp_control_points(p, x);
    if (m)
        clamp_control_points(m, x);
}

/* Whether a point's values, control points and flags are those of its copy. */
static int point_values_same(const t_point *p, const t_point *copy)
{
    return p->x == copy->x && p->y == copy->y && p->b0[0] == copy->b0[0]
        && p->b0[1] == copy->b0[1] && p->b1[0] == copy->b1[0] && p->b1[1] == copy->b1[1]
        && p->flags == copy->flags;
}

void funcbox_mousedrag(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    (void)patcherview;
    int shift = (modifiers & eShiftKey) != 0;
    int alt = (modifiers & eAltKey) != 0;
    /* A drag begun with a plain right press is a shift drag. */
    if ((modifiers & eRightButton) && !(modifiers & eControlKey))
        shift = 1;

    t_point *p = x->hover_point;
    if (!x->allowedit || !x->clickmove || !x->mouse_inside || !p || (p->flags & POINT_FIX))
        return;
    t_point *m = x->data->mirror_point;

    if (x->cp_pending) {
        /* The first horizontal movement of at least half a pixel picks the control point. */
        double d = round_half_away(pt.x - x->anchor_x);
        if (d == 0)
            return;
        if (d < 0) {
            x->hover_part = 0;
            p->flags |= POINT_B0;
            if (m)
                m->flags |= POINT_B1;
        } else {
            x->hover_part = 1;
            p->flags |= POINT_B1;
            if (m)
                m->flags |= POINT_B0;
        }
        x->cp_pending = 0;
        set_dotrange(p, x, x->hover_part);
    }

    double vx, vy;
    pixel_to_value(x, pt.x, pt.y, &vx, &vy);
    if (!finite_pair(vx, vy) || (m && !finite_pair(x->center_x, x->center_y)))
        return;
    x->drag_snapped = (uint8_t)grid_snaps(x, modifiers);
    if (x->drag_snapped)
        grid_snap(x, &vx, &vy);
    if (x->hover_part == -1 && shift) {
        if (!alt)
            vx = p->x;
        else
            vy = p->y;
    }
    clamp_to_dotrange(&vx, &vy);

    t_point p_was = *p, m_was = m ? *m : *p;
    if (x->hover_part == -1) {
        keep_between_neighbours(p, &vx);
        drag_point(x, p, m, vx, vy);
    } else {
        drag_control(x, p, m, x->hover_part, vx, vy, shift);
    }
    clamp_control_points(p, x);
    if (m)
        clamp_control_points(m, x);

    /* A step held at its bounds changes nothing that paint shows, but the first step shows
     * the drag indication. */
    int changed = !x->dragged || !point_values_same(p, &p_was)
                  || (m && !point_values_same(m, &m_was));
    x->dragged = 1;
    if (changed) {
        /* the control points and flags change without their pixels: a new state all the same */
        funcdata_changed(x->data);
        jbox_redraw((t_jbox *)x);
    }
}

void funcbox_mouseup(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers)
{
    (void)patcherview;
    (void)pt;
    (void)modifiers;
    if (x->dragged) {
        t_point *p = x->hover_point;
        /* A point put on the grid keeps the grid's values, not the pixel's near them. */
        if (p && x->hover_part == -1 && !x->drag_snapped) {
            /* The values follow the pixel the point was drawn at, in this box's geometry. An
             * axis that the view cannot invert (a zero span or no plot) keeps the dragged
             * value: it would otherwise collapse to the window's low value. Mapped back, a
             * value may differ from the dragged one in its last bits, so it is held inside the
             * press's bounds again, as the drag held it: else it could pass its neighbour. */
            pixels_follow(x);
            double vx, vy;
            pixel_to_value(x, p->px, p->py, &vx, &vy);
            clamp_to_dotrange(&vx, &vy);
            keep_between_neighbours(p, &vx);
            if (x->view_xspan != 0 && x->plot_w > 0 && isfinite(vx))
                p->x = vx;
            if (x->view_yspan != 0 && x->plot_h > 0 && isfinite(vy))
                p->y = vy;
            funcdata_changed(x->data);
        }
        x->dragged = 0;
        x->drag_snapped = 0;
        qelem_set(x->modified_qelem);
        edit_bang_later(x);
        redraw_all(x);
    }
    x->hover_point = NULL;
}
