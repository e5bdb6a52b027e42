/* sdk_internal.h: the SDK half's records of classes, attributes, boxes and dictionaries.
 *
 * Every file of this half includes this header first: sdk_names.h keeps the SDK names that
 * Pd also exports apart from Pd's. */
#ifndef QURVEL_PD_SDK_INTERNAL_H
#define QURVEL_PD_SDK_INTERNAL_H

#include "sdk_names.h"

#include "host_api.h"
#include "sdk_host.h"
#include "bridge.h"
#include "z_dsp.h"

#define SDK_MAX_ATTRS 64
#define SDK_MAX_OUTLETS 8
#define SDK_ATTR_ATOMS 8        /* the values of an attribute a box saves */

/* What marks the SDK layer's record of an attribute as one in Pd (its header's o_magic). */
#define SDK_ATTR_MAGIC 0x71617474L

typedef struct _sdk_class {
    t_class max;                /* what the object sees: first */
    t_symbol *name;
    method newfn, freefn;
    long size;
    t_sdk_methods methods;      /* class_addmethod's (the SDK layer's) */
    t_sdk_attr attrs[SDK_MAX_ATTRS];
    int nattrs;
} t_sdk_class;

typedef struct _sdk_outlet {
    void *pd;                   /* the Pd half's outlet, once jbox_ready made them */
    int signal;                 /* made with "signal": a signal outlet */
} t_sdk_outlet;

/* The SDK half's record of a box (the box header's sdk). */
typedef struct _sdk_box {
    t_sdk_outlet outlets[SDK_MAX_OUTLETS];   /* in the order the object made them */
    int noutlets;
    double width, height;
    t_sdk_class *cls;                        /* the class it was made of */
    t_perfroutine64 perform;                 /* a signal object's, from dsp_add64 */
    long perform_flags;
    void *perform_param;
} t_sdk_box;

/* The view a box is painted in, as patcherview_get_jgraphics and jbox_get_rect_for_view see
 * it; mouse events pass one without graphics. */
typedef struct _sdk_view {
    t_jgraphics *g;
    void *box;
} t_sdk_view;

extern t_sdk_class *g_sdk_class;
extern t_sdk_class *g_sdk_signal_class;    /* qurvel~, registered by the same entry point */
/* The class a box was made of (the qurvel class for none). */
t_sdk_class *sdk_class_of(void *box);

t_sdk_box *sdk_box_of(void *box);
t_sdk_attr *sdk_find_attr(t_sdk_class *c, t_symbol *name);
void sdk_class_size(t_sdk_class *c, double *width, double *height);
const t_sdk_method *sdk_find_method(t_sdk_class *c, t_symbol *name);
void sdk_attr_set(void *box, t_sdk_attr *a, long argc, t_atom *argv);
/* The attribute's values now, as atoms; returns their count. */
long sdk_attr_get(void *box, const t_sdk_attr *a, t_atom *out, long max);
void sdk_to_max(const t_bridge_atom *in, t_atom *out);
void sdk_to_bridge(const t_atom *in, t_bridge_atom *out);

#endif
