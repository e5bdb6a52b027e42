/* attributes.cpp: an attribute's record as a class makes it (attr_offset_new and its array
 * form, attribute_new_parse) and gives it attribute-attributes (class_attr_addattr_parse),
 * the host's mark on it, and what calls on an attribute see. */
#include "sdk_host.h"

#include <stdlib.h>
#include <string.h>

t_sdk_attr *sdk_attr_new(const char *name, t_symbol *type, long size, long flags, method mget,
                         method mset, long offsetcount, long offset)
{
    t_sdk_attr *a = (t_sdk_attr *)calloc(1, sizeof(t_sdk_attr));
    if (!a)
        return NULL;
    a->name = gensym(name ? name : "");
    a->type = type ? type : gensym("long");
    a->field = sdk_field_of(a->type);
    a->size = size > 0 ? size : 1;
    a->flags = flags;
    a->getter = mget;
    a->setter = mset;
    a->offset = offset;
    a->offsetcount = offsetcount;
    sdk_host_attribute_made(a);
    return a;
}

static void attrs_free(t_sdk_attr_attrs *t)
{
    for (long i = 0; i < t->count; i++)
        free(t->entries[i].argv);
    free(t->entries);
}

void sdk_attr_free(t_sdk_attr *a)
{
    if (!a)
        return;
    attrs_free(&a->attrs);
    attrs_free(&a->value);
    free(a);
}

t_sdk_attr *sdk_attr_of(void *x)
{
    return x && sdk_host_is_attribute(x) ? (t_sdk_attr *)x : NULL;
}

int sdk_attribute(void *x, t_sdk_attr_ref *out)
{
    t_sdk_attr *a = sdk_attr_of(x);
    if (!a)
        return 0;
    out->flags = &a->flags;
    out->offset = a->offset;
    out->paint = sdk_attr_attrs_on(&a->attrs, gensym("paint"));
    return 1;
}

extern "C" {

t_object *attr_offset_new(C74_CONST char *name, C74_CONST t_symbol *type, long flags,
                          C74_CONST method mget, C74_CONST method mset, long offset)
{
    t_sdk_attr *a = sdk_attr_new(name, (t_symbol *)type, 1, flags, mget, mset, 0, offset);
    return a ? &a->ob : NULL;
}

t_object *attr_offset_array_new(C74_CONST char *name, t_symbol *type, long size, long flags,
                                method mget, method mset, long offsetcount, long offset)
{
    t_sdk_attr *a = sdk_attr_new(name, type, size, flags, mget, mset, offsetcount, offset);
    return a ? &a->ob : NULL;
}

/* A free-standing attribute holding a value (class_sticky's): the text's atoms, none when
 * they cannot be read. */
t_object *attribute_new_parse(C74_CONST char *attrname, t_symbol *type, long flags,
                              C74_CONST char *parsestr)
{
    t_sdk_attr *a = sdk_attr_new(attrname, type, 1, flags, NULL, NULL, 0, 0);
    if (!a)
        return NULL;
    sdk_attr_attrs_parse(&a->value, gensym("value"), parsestr);
    return &a->ob;
}

/* An attribute-attribute of the class's attribute of the name, the host's own included. */
t_max_err class_attr_addattr_parse(t_class *c, C74_CONST char *attrname,
                                   C74_CONST char *attrname2, t_symbol *type, long flags,
                                   C74_CONST char *parsestr)
{
    (void)type;
    (void)flags;
    t_sdk_class_ref ref;
    long attr_flags;
    t_sdk_attr *a = c && attrname && attrname2 && sdk_host_class(c, &ref)
                        ? sdk_attr_of(ref.attr_of(ref.context, gensym(attrname), &attr_flags))
                        : NULL;
    return a && sdk_attr_attrs_parse(&a->attrs, gensym(attrname2), parsestr) ? MAX_ERR_NONE
                                                                               : MAX_ERR_GENERIC;
}

}  // extern "C"
