/* sdk_internal.h: the SDK half's records of classes, attributes, boxes and dictionaries.
 *
 * Every file of this half includes this header first: shared_names.h (made by the build from
 * shared_names.txt) renames the SDK names that Pd also exports to __wrap_NAME before the SDK
 * headers declare them. The object's files are linked with `ld --wrap` of the same names, so
 * that its calls reach this half and never Pd's functions of the same names. */
#ifndef QURVEL_PD_SDK_INTERNAL_H
#define QURVEL_PD_SDK_INTERNAL_H

#include "shared_names.h"

#include "host_api.h"
#include "sdk_host.h"
#include "bridge.h"
#include "z_dsp.h"

/* The SDK declares these only when no macro of the name exists: here under their new names. */
extern "C" {
t_symbol *gensym(C74_CONST char *s);
t_atom_float atom_getfloat(const t_atom *a);
void *outlet_float(t_outlet *x, double f);
}

#define SDK_MAX_ATTRS 64
#define SDK_MAX_METHODS 64
#define SDK_MAX_ARGS 4
#define SDK_MAX_OUTLETS 8
#define SDK_ATTR_ATOMS 8

typedef struct _sdk_attr {
    long magic;                 /* SDK_ATTR_MAGIC: what object_method may take for one */
    t_symbol *name;
    t_symbol *type;             /* char, int32, float64, symbol */
    long size;                  /* values of the field */
    long offset;                /* of the field in the box's record */
    method setter;              /* none: the default setter */
    long flags;                 /* ATTR_SET_OPAQUE_USER: not set by a message */
    t_atom deflt[SDK_ATTR_ATOMS];
    long ndeflt;
    double min, max;
    char has_min, has_max, save, paint;
} t_sdk_attr;

#define SDK_ATTR_MAGIC 0x71617474L

typedef struct _sdk_method {
    t_symbol *name;
    method fn;
    short types[SDK_MAX_ARGS + 1];
    int ntypes;
} t_sdk_method;

typedef struct _sdk_class {
    t_class max;                /* what the object sees: first */
    t_symbol *name;
    method newfn, freefn;
    long size;
    t_sdk_method methods[SDK_MAX_METHODS];
    int nmethods;
    t_sdk_attr attrs[SDK_MAX_ATTRS];
    int nattrs;
    double width, height;       /* the default size of a box */
} t_sdk_class;

/* One dictionary entry: a key and its atoms. */
typedef struct _sdk_entry {
    t_symbol *key;
    t_atom *atoms;
    long count;
} t_sdk_entry;

typedef struct _sdk_dict {
    t_dictionary max;           /* never read: the SDK declares what a dictionary holds */
    t_sdk_entry *entries;
    long count;
    long capacity;
} t_sdk_dict;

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
t_sdk_dict *sdk_dict_new(void);
void sdk_dict_free(t_sdk_dict *d);
t_sdk_entry *sdk_dict_find(t_sdk_dict *d, t_symbol *key);
/* Sets key to the atoms (a copy), keeping its place when it was there. Returns 0 on failure. */
int sdk_dict_put(t_sdk_dict *d, t_symbol *key, long argc, const t_atom *argv);
/* Atoms from text as a box is typed: numbers with a point or exponent are floats. */
long sdk_parse_atoms(const char *text, t_atom *out, long max);
t_sdk_attr *sdk_find_attr(t_sdk_class *c, t_symbol *name);
const t_sdk_method *sdk_find_method(t_sdk_class *c, t_symbol *name);
void sdk_attr_set(void *box, t_sdk_attr *a, long argc, t_atom *argv);
/* The attribute's values now, as atoms; returns their count. */
long sdk_attr_get(void *box, const t_sdk_attr *a, t_atom *out, long max);
void sdk_to_max(const t_bridge_atom *in, t_atom *out);
void sdk_to_bridge(const t_atom *in, t_bridge_atom *out);

#endif
