/* mouse.h: hover, hit testing, press, drag and release. */
#ifndef QURVEL_MOUSE_H
#define QURVEL_MOUSE_H

#include "records.h"

/* Mouse handlers and their helpers share one set of drag bounds: a press, or the drag step that
   picks a control point, fills it, and later steps clamp to it. */
typedef struct _dotrange {
    double x_lo, x_hi, y_lo, y_hi;  /* drag bounds in values, for the one drag under way */
} t_dotrange;
extern t_dotrange dotrange;

int hit_square(t_pt target, t_pt mouse, double tolerance);
t_point *hit_point(t_point *head, t_pt mouse);
void update_hover(t_funcbox *x, t_pt mouse);
void set_dotrange(t_point *point, t_funcbox *x, long part);
t_point *partner_of(t_funcbox *x, t_point *point);
double round_half_away(double value);
/* Moves point p of the working line to (vx, vy) as a drag step does: inside its neighbours,
 * its control points along, its partner m (or none) in mirror image by the edit mode. The
 * caller has bounded (vx, vy) by dotrange. */
void mouse_move_point(t_funcbox *x, t_point *p, t_point *m, double vx, double vy);

void funcbox_mouseenter(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);
void funcbox_mouseleave(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);
void funcbox_mousemove(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);
void funcbox_mousedown(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);
void funcbox_mousedoubleclick(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);
void funcbox_mousedrag(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);
/* Without a preceding drag step this only clears hover_point. */
void funcbox_mouseup(t_funcbox *x, t_object *patcherview, t_pt pt, long modifiers);

#endif
