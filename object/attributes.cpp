/* attributes.cpp: the setters of the attributes whose values other state depends on.
 *
 * - Every setter returns 0 when it took its atoms and -1 when it refused them; a refused call
 *   changes nothing. Reports go through object_post, and a value outside what the attribute
 *   takes is warned of with object_warn (attribute_ranges.h), whatever noerror says.
 * - While the box is being made the host applies the saved attributes before x->data exists:
 *   then the setters store values and compute the view, and touch no points and no history.
 * - setdomain and setrange are the bounds of the values themselves, domain and range the part
 *   of them on display; rescaling the first moves the working line's points, the second only
 *   the picture.
 */
#include "host.h"
#include "attributes.h"

#include "attribute_ranges.h"

#include "data.h"
#include "display.h"
#include "registry.h"
#include "shared_fields.h"
#include "undo.h"

#include <math.h>
#include <stdint.h>

/* -------------------------------------------------------------------------------------------
 * Helpers
 * ----------------------------------------------------------------------------------------- */

static int is_number(const t_atom *a)
{
    long type = atom_gettype(a);
    return type == A_LONG || type == A_FLOAT;
}

/* 1 when each of the first n atoms is a long or a float. */
static int all_numbers(long n, const t_atom *argv)
{
    for (long i = 0; i < n; i++)
        if (!is_number(&argv[i]))
            return 0;
    return 1;
}

/* Checks n atoms given to attr against its range (attribute_ranges.h) into values; 0 when
 * they are refused, which has been told. */
static int range_take(t_funcbox *x, const char *attr, long n, const t_atom *argv, double *values)
{
    return attr_range_take(x, attr, attr_range_find(attr), n, argv, values);
}

/* The other boxes of x's name follow a change of what the shared points look like; x itself
 * is redrawn by the caller, last. */
static void redraw_others(t_funcbox *x)
{
    if (x->name && x->name != g_sym.empty)
        redraw_sharers(x->name->s_name, x);
}

static void refresh_view(t_funcbox *x)
{
    update_view(x);
    refresh_pixels(x);
}

/* -------------------------------------------------------------------------------------------
 * Rescaling the working line
 *
 * One axis of a point: its value and the same coordinate of each control point in use. The
 * map is lo + (v - old_lo) * (hi - lo) / (old_hi - old_lo). A stored pair of equal bounds (or
 * any pair whose map would turn a finite value into an infinity or NaN) leaves every point
 * where it is: the whole line is checked before the first point moves, so that it is never
 * left half rescaled.
 * ----------------------------------------------------------------------------------------- */

typedef struct _rescale {
    double old_lo, old_hi;      /* the bounds the values lie in now */
    double lo, hi;              /* the bounds they are to lie in */
    int axis;                   /* 0 X, 1 Y */
} t_rescale;

static double rescale_value(const t_rescale *r, double v)
{
    return r->lo + (v - r->old_lo) * (r->hi - r->lo) / (r->old_hi - r->old_lo);
}

static int rescale_keeps_finite(const t_rescale *r, double v)
{
    return !isfinite(v) || isfinite(rescale_value(r, v));
}

static int rescale_possible(const t_rescale *r, const t_point *head)
{
    if (r->old_hi == r->old_lo)
        return 0;
    for (const t_point *p = head; p; p = p->next) {
        if (!rescale_keeps_finite(r, r->axis ? p->y : p->x))
            return 0;
        if ((p->flags & POINT_B0) && !rescale_keeps_finite(r, p->b0[r->axis]))
            return 0;
        if ((p->flags & POINT_B1) && !rescale_keeps_finite(r, p->b1[r->axis]))
            return 0;
    }
    return 1;
}

/* A line mapped onto X bounds in the other direction (a new low above the new high, or the
 * old ones so) would run from right to left: its chain is turned round, each point's control
 * points trading places (the incoming one is now the outgoing one), so that it is in X order
 * again and draws the mirror image of the curve it was. Returns the new first point. */
static t_point *line_reverse(t_point *head)
{
    t_point *p = head, *last = head;
    while (p) {
        t_point *next = p->next;
        p->next = p->prev;
        p->prev = next;
        double b0x = p->b0[0], b0y = p->b0[1];
        p->b0[0] = p->b1[0];
        p->b0[1] = p->b1[1];
        p->b1[0] = b0x;
        p->b1[1] = b0y;
        uint32_t b0 = p->flags & POINT_B0, b1 = p->flags & POINT_B1;
        p->flags = (p->flags & ~(uint32_t)(POINT_B0 | POINT_B1)) | (b0 ? POINT_B1 : 0)
                   | (b1 ? POINT_B0 : 0);
        last = p;
        p = next;
    }
    return last;
}

/* Moves the points of line `line` of x's function into the new bounds; see above for when it
 * leaves them. */
static void rescale_line(t_funcbox *x, long line, const t_rescale *r)
{
    t_point *head = funcdata_head(x->data, line);
    if (!head || !rescale_possible(r, head))
        return;
    for (t_point *p = head; p; p = p->next) {
        if (r->axis)
            p->y = rescale_value(r, p->y);
        else
            p->x = rescale_value(r, p->x);
        if (p->flags & POINT_B0)
            p->b0[r->axis] = rescale_value(r, p->b0[r->axis]);
        if (p->flags & POINT_B1)
            p->b1[r->axis] = rescale_value(r, p->b1[r->axis]);
    }
    if (r->axis == 0 && (r->hi - r->lo) / (r->old_hi - r->old_lo) < 0)
        x->data->heads[line] = line_reverse(head);
}

/* -------------------------------------------------------------------------------------------
 * On/off and integer attributes
 * ----------------------------------------------------------------------------------------- */

/* An on/off attribute holds 0 or 1: its first atom read as a long, any value but 0 on.
 * Stored whole: numbers and dumps read some of them on other threads. */
static t_max_err onoff_store(int8_t *field, long argc, t_atom *argv)
{
    if (argc < 1 || !argv)
        return -1;
    FIELD_STORE(*field, (int8_t)(atom_getlong(argv) != 0));
    return 0;
}

#define ONOFF_SETTER(f) \
    t_max_err funcbox_set_##f(t_funcbox *x, t_object *attr, long argc, t_atom *argv) \
    { \
        (void)attr; \
        return onoff_store(&x->f, argc, argv); \
    }
QURVEL_PLAIN_ONOFF(ONOFF_SETTER)

/* A whole-number attribute takes its first atom when its range does. */
static t_max_err whole_store(t_funcbox *x, const char *attr, int32_t *field, long argc,
                             t_atom *argv)
{
    double value;
    if (argc < 1 || !argv || !range_take(x, attr, 1, argv, &value))
        return -1;
    /* a value kept outside the range is kept as far as the field holds it; stored whole:
     * numbers read iter on other threads */
    FIELD_STORE(*field, value < INT32_MIN ? INT32_MIN
                        : value > INT32_MAX ? INT32_MAX : (int32_t)value);
    return 0;
}

#define WHOLE_SETTER(f) \
    t_max_err funcbox_set_##f(t_funcbox *x, t_object *attr, long argc, t_atom *argv) \
    { \
        (void)attr; \
        return whole_store(x, #f, &x->f, argc, argv); \
    }
QURVEL_PLAIN_WHOLE(WHOLE_SETTER)

t_max_err funcbox_set_color(t_funcbox *x, const char *name, t_object *attr, long argc,
                            t_atom *argv)
{
    double rgba[4];
    if (argc > 0 && argv
        && !attr_range_take(x, name, attr_range_find("rgba"), argc < 4 ? argc : 4, argv, rgba))
        return -1;
    return jgraphics_attr_setrgba((t_object *)x, attr, argc, argv);
}

t_max_err funcbox_set_hidepoints(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (onoff_store(&x->hidepoints, argc, argv))
        return -1;
    /* Hiding is done by the alpha alone, so that paint needs no test of its own; showing
     * again makes both colours opaque, whatever alpha they had before. */
    x->pointcolor.alpha = 1.0 - x->hidepoints;
    x->pointfixcolor.alpha = 1.0 - x->hidepoints;
    jbox_redraw((t_jbox *)x);
    return 0;
}

t_max_err funcbox_set_hideotherlines(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (onoff_store(&x->hideotherlines, argc, argv))
        return -1;
    jbox_redraw((t_jbox *)x);
    return 0;
}

t_max_err funcbox_set_line(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (argc < 1 || !argv)
        return -1;
    t_atom_long value = atom_getlong(argv);
    if (value < 0) {
        value = 0;
    } else {
        /* A shared function may have another line count than this box's own attribute. */
        long n = (x->data && x->data->nlines >= 1) ? x->data->nlines : x->nlines;
        if (n >= 1 && value > n - 1)
            value = n - 1;
    }
    /* Only reachable when no line count is known yet; the field is 32 bits. */
    if (value > INT32_MAX)
        value = INT32_MAX;
    if (x->line != value) {
        /* What the mouse last found or selected lies on the old line; a press must not edit
         * it while another line is the working line. */
        x->hover_point = NULL;
        x->selected_point = NULL;
    }
    /* numbers read it on other threads; their cursor, on the old line, is checked before use */
    FIELD_STORE(x->line, (int32_t)value);
    jbox_redraw((t_jbox *)x);
    return 0;
}

t_max_err funcbox_set_eps(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    if (argc < 1 || !argv) {
        object_post((t_object *)x, "eps: no arguments!");
        return -1;
    }
    if (!is_number(argv)) {
        object_post((t_object *)x, "eps: argument must be long or float!");
        return -1;
    }
    double value;
    if (!range_take(x, "eps", 1, argv, &value))
        return -1;
    FIELD_STORE(x->eps, (int32_t)value);
    double_store(&x->tolerance, pow(10.0, (double)(int32_t)value));
    return 0;
}

/* -------------------------------------------------------------------------------------------
 * The function's own domain and range
 * ----------------------------------------------------------------------------------------- */

/* Stores a pair of bounds, each whole: the dumps read setdomain on other threads. */
static void pair_store(double *pair, double lo, double hi)
{
    double_store(&pair[0], lo);
    double_store(&pair[1], hi);
}

/* Stores the new bounds of one axis (setdomain or setrange) and its symmetry centre. With
 * function data the present state is recorded first (the snapshot takes the old bounds with
 * the old points: undo brings back both) and the working line is rescaled; returns its first
 * point, none when it is empty. While the box is being made there are no points to move and
 * no history to record into: only the bounds and the centre are stored. */
static t_point *bounds_apply(t_funcbox *x, const t_rescale *r)
{
    double *bounds = r->axis == 0 ? x->setdomain : x->setrange;
    double *center = r->axis == 0 ? &x->center_x : &x->center_y;
    t_point *head = NULL;

    if (x->data) {
        record_edit(x);
        rescale_line(x, x->line, r);
        head = funcdata_head(x->data, x->line);
    }
    pair_store(bounds, r->lo, r->hi);
    *center = (r->lo + r->hi) * 0.5;
    return head;
}

/* -------------------------------------------------------------------------------------------
 * One rule for both axes: the bounds (setdomain, setrange) and the window shown (domain,
 * range). Where the axes differ, as saved patchers and the help have them:
 *
 *                          X: setdomain, domain            Y: setrange, range
 *   bounds without values  said, and accepted              said, and refused
 *   bounds of one value    the high bound, the low kept    refused
 *   bounds of three or more  the first two taken           refused
 *   window of one value    the high end, the low bound's   refused
 * ----------------------------------------------------------------------------------------- */

typedef struct _axis_rule {
    const char *bounds;         /* the bounds' name: setdomain, setrange */
    const char *window;         /* the window's name: domain, range */
    int one_is_high;            /* one value sets the high end alone */
    int more_ignored;           /* values past two are passed over, not refused */
    t_max_err none_given;       /* bounds without values: 0 accepted, -1 refused */
} t_axis_rule;

static const t_axis_rule axis_rules[2] = {
    {"setdomain", "domain", 1, 1, 0},
    {"setrange", "range", 0, 0, -1},
};

static double *axis_bounds(t_funcbox *x, int axis) { return axis ? x->setrange : x->setdomain; }
static double *axis_window(t_funcbox *x, int axis) { return axis ? x->range : x->domain; }

/* The window the box shows of the axis: as given, or none for the whole of its bounds. */
static t_max_err window_set(t_funcbox *x, int axis, long argc, t_atom *argv)
{
    const t_axis_rule *rule = &axis_rules[axis];
    if (argc > 2 || (argc == 1 && !rule->one_is_high)) {
        object_post((t_object *)x, "%s: no arguments!", rule->window);
        return -1;
    }
    if (argc > 0 && (!argv || !all_numbers(argc, argv))) {
        object_post((t_object *)x, "%s: argument must be long or float!", rule->window);
        return -1;
    }
    double values[2];
    if (argc > 0 && !range_take(x, rule->window, argc, argv, values))
        return -1;
    const double *bounds = axis_bounds(x, axis);
    if (argc == 0)
        pair_store(axis_window(x, axis), bounds[0], bounds[1]);
    else if (argc == 1)
        pair_store(axis_window(x, axis), bounds[0], values[0]);
    else
        pair_store(axis_window(x, axis), values[0], values[1]);
    refresh_view(x);
    redraw_others(x);
    jbox_redraw((t_jbox *)x);
    return 0;
}

/* New bounds for the axis: the working line is rescaled into them; when it is empty the
 * window shows the whole of the new bounds. */
static t_max_err bounds_set(t_funcbox *x, int axis, long argc, t_atom *argv)
{
    const t_axis_rule *rule = &axis_rules[axis];
    if (argc < 1 || !argv || (argc == 1 && !rule->one_is_high)
        || (argc > 2 && !rule->more_ignored)) {
        /* the host may send its own setdomain without values: taken as nothing, no error */
        object_post((t_object *)x, "%s: no arguments!", rule->bounds);
        return argc < 1 || !argv ? rule->none_given : -1;
    }
    long used = argc >= 2 ? 2 : 1;
    if (!all_numbers(used, argv)) {
        object_post((t_object *)x, "%s: argument must be long or float!", rule->bounds);
        return -1;
    }
    double values[2];
    if (!range_take(x, rule->bounds, used, argv, values))
        return -1;
    const double *bounds = axis_bounds(x, axis);
    t_rescale r;
    r.old_lo = bounds[0];
    r.old_hi = bounds[1];
    r.lo = used == 2 ? values[0] : r.old_lo;
    r.hi = values[used - 1];
    r.axis = axis;

    t_point *head = bounds_apply(x, &r);
    if (!x->data)
        return 0;
    if (!head) {
        pair_store(axis_window(x, axis), r.lo, r.hi);
        refresh_view(x);
        redraw_others(x);
    }
    refresh_pixels(x);
    jbox_redraw((t_jbox *)x);
    return 0;
}

t_max_err funcbox_set_setdomain(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    return bounds_set(x, 0, argc, argv);
}

t_max_err funcbox_set_setrange(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    return bounds_set(x, 1, argc, argv);
}

/* -------------------------------------------------------------------------------------------
 * The display window
 * ----------------------------------------------------------------------------------------- */

t_max_err funcbox_set_domain(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    return window_set(x, 0, argc, argv);
}

t_max_err funcbox_set_range(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    return window_set(x, 1, argc, argv);
}

/* Both zoom setters: two fractions of the display window, each from 0 to 1. */
static t_max_err set_zoom(t_funcbox *x, double *zoom, const char *attr, const char *label,
                          long argc, t_atom *argv)
{
    if (argc != 2 || !argv) {
        object_post((t_object *)x, "%s: no arguments!", label);
        return -1;
    }
    if (!all_numbers(2, argv)) {
        object_post((t_object *)x, "%s: argument must be long or float!", label);
        return -1;
    }
    double factors[2];
    if (!range_take(x, attr, 2, argv, factors))
        return -1;
    zoom[0] = factors[0];
    zoom[1] = factors[1];
    refresh_view(x);
    jbox_redraw((t_jbox *)x);
    return 0;
}

t_max_err funcbox_set_zoom_x(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    return set_zoom(x, x->zoom_x, "zoom_x", "zoomx", argc, argv);
}

t_max_err funcbox_set_zoom_y(t_funcbox *x, t_object *attr, long argc, t_atom *argv)
{
    (void)attr;
    return set_zoom(x, x->zoom_y, "zoom_y", "zoomy", argc, argv);
}
