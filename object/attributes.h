/* attributes.h: the custom attribute setters. Each returns 0 when it took the values and -1
 * when it refused them (changing nothing). */
#ifndef QURVEL_ATTRIBUTES_H
#define QURVEL_ATTRIBUTES_H

#include "records.h"

/* The on/off attributes that only store their value, each with a setter that keeps it 0 or 1. */
#define QURVEL_PLAIN_ONOFF(X) \
    X(clickadd) X(clicksustain) X(clickmove) X(autosustain) X(legend) X(allowedit) X(readline) \
    X(cleardump) X(noerror) X(readmultiline) X(snap) X(readout) X(wheelzoom)
#define QURVEL_ONOFF_DECLARE(f) \
    t_max_err funcbox_set_##f(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
QURVEL_PLAIN_ONOFF(QURVEL_ONOFF_DECLARE)

/* The whole-number attributes that only store their value, each checked against its range
 * (attribute_ranges.h). */
#define QURVEL_PLAIN_WHOLE(X) X(undos) X(nlines) X(editmode) X(iter)
QURVEL_PLAIN_WHOLE(QURVEL_ONOFF_DECLARE)

/* Every colour attribute: its numbers checked, then stored by the host's own rgba setter. The
 * host's row gives each colour a setter of its own that calls this with the name. */
t_max_err funcbox_set_color(t_funcbox *x, const char *name, t_object *attr, long argc,
                            t_atom *argv);

t_max_err funcbox_set_hidepoints(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_hideotherlines(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_line(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_setdomain(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_setrange(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_domain(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_range(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_zoom_x(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_zoom_y(t_funcbox *x, t_object *attr, long argc, t_atom *argv);
t_max_err funcbox_set_eps(t_funcbox *x, t_object *attr, long argc, t_atom *argv);

#endif
