/* sdk_classes.cpp: the class, its methods and attributes as the object registers them, and the
 * attributes' default setter and reading. */
#include "sdk_internal.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

t_sdk_class *g_sdk_class = NULL;
t_sdk_class *g_sdk_signal_class = NULL;

/* What attribute_new_parse gives for the category: kept by nobody. */
static t_sdk_attr g_scratch_attr;

/* What the atoms of a text go into: at most max of them, commas taken as blanks. */
typedef struct _text_atoms {
    t_atom *out;
    long n, max;
} t_text_atoms;

static void text_atom(void *context, const t_atom *a)
{
    t_text_atoms *t = (t_text_atoms *)context;
    if (t->n < t->max)
        t->out[t->n++] = *a;
}

static void text_end(void *context, char c)
{
    (void)context;
    (void)c;
}

/* An attribute-attribute's text as atoms (the SDK layer's reader); none for an unterminated
 * quote. */
static long text_atoms(const char *text, t_atom *out, long max)
{
    t_text_atoms t = { out, 0, max };
    if (sdk_read_atoms(text, text ? strlen(text) : 0, 0, text_atom, text_end, &t) != SDK_READ_DONE)
        return 0;
    return t.n;
}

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
    c->width = 200;
    c->height = 100;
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
    for (size_t i = 0; c && i < sizeof own / sizeof own[0] && c->nattrs < SDK_MAX_ATTRS; i++) {
        t_sdk_attr *a = &c->attrs[c->nattrs++];
        memset(a, 0, sizeof *a);
        a->magic = SDK_ATTR_MAGIC;
        a->name = gensym(own[i].name);
        a->type = gensym("float64");
        a->size = own[i].size;
        a->flags = ATTR_SET_OPAQUE_USER;
        a->host = 1;
    }
}

static t_object *attr_make(C74_CONST char *name, C74_CONST t_symbol *type, long size,
                           long flags, C74_CONST method mset, long offset)
{
    t_sdk_attr *a = (t_sdk_attr *)calloc(1, sizeof(t_sdk_attr));
    if (!a)
        return NULL;
    a->magic = SDK_ATTR_MAGIC;
    a->name = gensym(name);
    a->type = (t_symbol *)type;
    a->field = sdk_field_of(a->type);
    a->size = size;
    a->offset = offset;
    a->setter = mset;
    a->flags = flags;
    return (t_object *)a;
}

t_object *attr_offset_new(C74_CONST char *name, C74_CONST t_symbol *type, long flags,
                          C74_CONST method mget, C74_CONST method mset, long offset)
{
    (void)mget;
    return attr_make(name, type, 1, flags, mset, offset);
}

t_object *attr_offset_array_new(C74_CONST char *name, t_symbol *type, long size, long flags,
                                method mget, method mset, long offsetcount, long offset)
{
    (void)mget;
    (void)offsetcount;
    return attr_make(name, type, size, flags, mset, offset);
}

t_object *attribute_new_parse(C74_CONST char *attrname, t_symbol *type, long flags,
                              C74_CONST char *parsestr)
{
    (void)attrname;
    (void)type;
    (void)flags;
    (void)parsestr;
    return (t_object *)&g_scratch_attr;
}

t_max_err class_sticky(t_class *x, t_symbol *stickyname, t_symbol *s, t_object *o)
{
    (void)x;
    (void)stickyname;
    (void)s;
    (void)o;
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
        free(a);
        return MAX_ERR_GENERIC;
    }
    c->attrs[c->nattrs++] = *a;
    free(a);
    return MAX_ERR_NONE;
}

t_max_err class_attr_addattr_parse(t_class *cls, C74_CONST char *attrname,
                                   C74_CONST char *attrname2, t_symbol *type, long flags,
                                   C74_CONST char *parsestr)
{
    (void)type;
    (void)flags;
    t_sdk_class *c = (t_sdk_class *)cls;
    t_atom atoms[SDK_ATTR_ATOMS];
    long n = text_atoms(parsestr, atoms, SDK_ATTR_ATOMS);
    if (!strcmp(attrname, "patching_rect")) {
        if (!strcmp(attrname2, "default") && n == 4) {
            c->width = atom_getfloat(&atoms[2]);
            c->height = atom_getfloat(&atoms[3]);
        }
        return MAX_ERR_NONE;
    }
    t_sdk_attr *a = sdk_find_attr(c, gensym(attrname));
    if (!a)
        return MAX_ERR_GENERIC;
    if (!strcmp(attrname2, "default")) {
        memcpy(a->deflt, atoms, sizeof(t_atom) * (size_t)n);
        a->ndeflt = n;
    } else if (!strcmp(attrname2, "min")) {
        memcpy(a->lo, atoms, sizeof(t_atom) * (size_t)n);
        a->nlo = n;
    } else if (!strcmp(attrname2, "max")) {
        memcpy(a->hi, atoms, sizeof(t_atom) * (size_t)n);
        a->nhi = n;
    } else if (!strcmp(attrname2, "save")) {
        a->save = n > 0 && atom_getlong(&atoms[0]) != 0;
    } else if (!strcmp(attrname2, "paint")) {
        a->paint = n > 0 && atom_getlong(&atoms[0]) != 0;
    }
    return MAX_ERR_NONE;
}

}  // extern "C"

t_sdk_methods *sdk_host_class_methods(t_class *c)
{
    return c ? &((t_sdk_class *)c)->methods : NULL;
}

/* The attributes of the class, as the SDK layer's calls on attributes see them. */
int sdk_host_attribute(void *x, t_sdk_attr_ref *out)
{
    t_sdk_attr *a = (t_sdk_attr *)x;
    if (!a || a->magic != SDK_ATTR_MAGIC)
        return 0;
    out->flags = &a->flags;
    out->offset = a->offset;
    out->paint = a->paint;
    return 1;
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
        t_sdk_bounds bounds = { a->lo, a->nlo, a->hi, a->nhi };
        sdk_field_store((char *)box + a->offset, a->field, a->size, argc, argv, &bounds);
    }
    if (a->paint)
        jbox_redraw((t_jbox *)box);
}

long sdk_attr_get(void *box, const t_sdk_attr *a, t_atom *out, long max)
{
    return sdk_field_load((const char *)box + a->offset, a->field, a->size, out, max);
}
