/* object_calls.cpp: what the SDK's object_method reaches, the host's colour setter, a class's
 * attribute by name and what a box's notify method hands on: calls on attributes (their flags,
 * their stored colours) and on boxes, alike in every host. */
#include "sdk_host.h"

#include <stdint.h>
#include <string.h>

extern "C" {

/* What the SDK's object_method macro calls: the arguments padded to eight. On an attribute
 * it answers "setflags" (the first argument a long) and "getflags"; on a box it calls a
 * method that takes no arguments, or an A_CANT method with the eight arguments as given,
 * returning what it returns: such a method takes pointer-sized arguments only, which the
 * padding passes through unchanged. */
void *object_method_imp(void *x, void *sym, void *p1, void *p2, void *p3, void *p4, void *p5,
                        void *p6, void *p7, void *p8)
{
    t_symbol *s = (t_symbol *)sym;
    if (!x || !s)
        return NULL;
    t_sdk_attr_ref a;
    if (sdk_attribute(x, &a)) {
        if (s == gensym("setflags"))
            *a.flags = (long)(intptr_t)p1;
        else if (s == gensym("getflags"))
            return (void *)(intptr_t)*a.flags;
        return NULL;
    }
    t_sdk_class_ref c;
    t_sdk_method_ref m;
    if (!sdk_host_class_of((t_object *)x, &c) || !c.method_of(c.context, s, &m))
        return NULL;
    if (m.nkinds == 0)
        ((void (*)(void *))(void (*)(void))m.fn)(x);
    if (m.nkinds == 1 && m.kinds[0] == A_CANT) {
        typedef void *(*cant_fn)(void *, void *, void *, void *, void *, void *, void *, void *,
                                 void *);
        return ((cant_fn)(void (*)(void))m.fn)(x, p1, p2, p3, p4, p5, p6, p7, p8);
    }
    return NULL;
}

/* The host's setter of a colour attribute (four doubles): each value given replaces its
 * component, the rest stay as they were. */
t_max_err jgraphics_attr_setrgba(t_object *x, t_object *attr, long argc, t_atom *argv)
{
    t_sdk_attr_ref a;
    if (!x || !sdk_attribute(attr, &a) || !argv || argc <= 0)
        return MAX_ERR_GENERIC;
    double rgba[4];
    memcpy(rgba, (char *)x + a.offset, sizeof rgba);
    for (long i = 0; i < argc && i < 4; ++i)
        rgba[i] = atom_getfloat(&argv[i]);
    memcpy((char *)x + a.offset, rgba, sizeof rgba);
    return MAX_ERR_NONE;
}

void *class_attr_get(t_class *c, t_symbol *attrname)
{
    t_sdk_class_ref ref;
    long flags;
    return c && sdk_host_class(c, &ref) ? ref.attr_of(ref.context, attrname, &flags) : NULL;
}

/* What a box's notify method hands on: a change of an attribute that paints redraws it. */
t_max_err jbox_notify(t_jbox *b, t_symbol *s, t_symbol *msg, void *sender, void *data)
{
    (void)s;
    (void)data;
    t_sdk_attr_ref a;
    if (msg == gensym("attr_modified") && sdk_attribute(sender, &a) && a.paint)
        jbox_redraw(b);
    return MAX_ERR_NONE;
}

}  // extern "C"
