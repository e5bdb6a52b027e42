/* sdk_classes.cpp: the class, its methods and attributes as the object registers them, and the
 * attributes' default setter and reading. */
#include "sdk_internal.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

t_sdk_class *g_sdk_class = NULL;
t_sdk_class *g_sdk_signal_class = NULL;


extern "C" {

t_class *class_new(C74_CONST char *name, C74_CONST method mnew, C74_CONST method mfree,
                   long size, C74_CONST method mmenu, short type, ...)
{
    (void)mmenu;
    (void)type;
    t_sdk_class *c = (t_sdk_class *)calloc(1, sizeof(t_sdk_class));
    if (!c)
        return NULL;
    c->name = gensym(name);
    c->max.c_sym = (struct symbol *)c->name;
    c->max.c_size = size;
    c->newfn = mnew;
    c->freefn = mfree;
    c->size = size;
    return &c->max;
}

t_max_err class_register(t_symbol *name_space, t_class *c)
{
    (void)name_space;
    t_sdk_class *r = (t_sdk_class *)c;
    if (r && !strcmp(r->name->s_name, "qurvel~"))
        g_sdk_signal_class = r;
    else
        g_sdk_class = r;
    return MAX_ERR_NONE;
}

/* A box's size, as a saved patch or the box's text gives it (`size W H`, or the host's
 * `patching_rect X Y W H`): attributes of the host, which jbox_new reads into Pd's record of
 * the box; no message sets them (Pd's size method resizes the box). */
void jbox_initclass(t_class *cls, long flags)
{
    (void)flags;
    t_sdk_class *c = (t_sdk_class *)cls;
    static const struct {
        const char *name;
        long size;
    } own[] = { { "patching_rect", 4 }, { "size", 2 } };
    for (size_t i = 0; c && i < sizeof own / sizeof own[0]; i++) {
        t_sdk_attr *a = sdk_attr_new(own[i].name, gensym("float64"), own[i].size,
                                     ATTR_SET_OPAQUE_USER, NULL, NULL, 0, 0);
        if (a)
            a->host_attribute = 1;
        class_addattr(cls, (t_object *)a);
    }
}

/* Pd shows no categories: the class keeps none, and the value made for one is let go. */
t_max_err class_sticky(t_class *x, t_symbol *stickyname, t_symbol *s, t_object *o)
{
    (void)x;
    (void)stickyname;
    (void)s;
    sdk_attr_free(sdk_attr_of(o));
    return MAX_ERR_NONE;
}

t_max_err class_sticky_clear(t_class *x, t_symbol *stickyname, t_symbol *s)
{
    (void)x;
    (void)stickyname;
    (void)s;
    return MAX_ERR_NONE;
}

/* The class keeps a copy; the record made by attr_offset_new is given back. */
t_max_err class_addattr(t_class *cls, t_object *attr)
{
    t_sdk_class *c = (t_sdk_class *)cls;
    t_sdk_attr *a = (t_sdk_attr *)attr;
    if (c && a && c->nattrs == SDK_MAX_ATTRS)
        post("qurvel: the Pd host holds %d attributes; %s is left out", SDK_MAX_ATTRS,
             a->name->s_name);
    if (!c || !a || c->nattrs == SDK_MAX_ATTRS) {
        sdk_attr_free(a);
        return MAX_ERR_GENERIC;
    }
    c->attrs[c->nattrs++] = *a;
    free(a);
    return MAX_ERR_NONE;
}

}  // extern "C"

t_sdk_methods *sdk_host_class_methods(t_class *c)
{
    return c ? &((t_sdk_class *)c)->methods : NULL;
}

/* Pd marks an attribute in its header's magic, which the class's copy keeps. */
void sdk_host_attribute_made(t_sdk_attr *a)
{
    a->ob.o_magic = SDK_ATTR_MAGIC;
}

int sdk_host_is_attribute(const void *x)
{
    return ((const t_object *)x)->o_magic == SDK_ATTR_MAGIC;
}

/* The class's default size is its patching_rect's default (jbox_new reads it into Pd's
 * record of a box); 200 by 100 when it gives none. */
void sdk_class_size(t_sdk_class *c, double *width, double *height)
{
    t_sdk_attr *a = sdk_find_attr(c, gensym("patching_rect"));
    long n;
    const t_atom *v;
    *width = 200;
    *height = 100;
    if (a && sdk_attr_attrs_find(&a->attrs, gensym("default"), &n, &v) && n == 4) {
        *width = atom_getfloat(&v[2]);
        *height = atom_getfloat(&v[3]);
    }
}

t_sdk_attr *sdk_find_attr(t_sdk_class *c, t_symbol *name)
{
    for (int i = 0; c && i < c->nattrs; i++)
        if (c->attrs[i].name == name)
            return &c->attrs[i];
    return NULL;
}

const t_sdk_method *sdk_find_method(t_sdk_class *c, t_symbol *name)
{
    return c ? sdk_methods_find(&c->methods, name) : NULL;
}


void sdk_attr_set(void *box, t_sdk_attr *a, long argc, t_atom *argv)
{
    if (a->setter) {
        typedef t_max_err (*setter_fn)(void *, void *, long, t_atom *);
        ((setter_fn)(void (*)(void))a->setter)(box, a, argc, argv);
    } else {
        t_sdk_bounds bounds = sdk_attr_attrs_bounds(&a->attrs);
        sdk_field_store((char *)box + a->offset, a->field, a->size, argc, argv, &bounds);
    }
    if (sdk_attr_attrs_on(&a->attrs, gensym("paint")))
        jbox_redraw((t_jbox *)box);
}

long sdk_attr_get(void *box, const t_sdk_attr *a, t_atom *out, long max)
{
    return sdk_field_load((const char *)box + a->offset, a->field, a->size, out, max);
}
