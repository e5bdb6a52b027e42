/* attribute_attributes.cpp: an attribute's attribute-attributes (label, style, default, save,
 * paint, min, max...) as a class gives them: named lists of atoms, in the order first given,
 * as many and as long as the class gives. Written while the entry point runs, read after. */
#include "sdk_host.h"

#include <stdlib.h>
#include <string.h>

int sdk_attr_attrs_find(const t_sdk_attr_attrs *t, t_symbol *name, long *argc,
                        const t_atom **argv)
{
    for (long i = 0; t && i < t->count; i++)
        if (t->entries[i].name == name) {
            *argc = t->entries[i].argc;
            *argv = t->entries[i].argv;
            return 1;
        }
    *argc = 0;
    *argv = NULL;
    return 0;
}

/* A list given again replaces the earlier one, in its place. */
int sdk_attr_attrs_put(t_sdk_attr_attrs *t, t_symbol *name, long argc, const t_atom *argv)
{
    if (!t || !name)
        return 0;
    if (argc < 0 || !argv)
        argc = 0;
    t_atom *copy = NULL;
    if (argc) {
        copy = (t_atom *)malloc(sizeof(t_atom) * (size_t)argc);
        if (!copy)
            return 0;
        memcpy(copy, argv, sizeof(t_atom) * (size_t)argc);
    }
    for (long i = 0; i < t->count; i++)
        if (t->entries[i].name == name) {
            free(t->entries[i].argv);
            t->entries[i].argv = copy;
            t->entries[i].argc = argc;
            return 1;
        }
    if (t->count == t->capacity) {
        long capacity = t->capacity ? t->capacity * 2 : 8;
        t_sdk_attr_attr *entries =
            (t_sdk_attr_attr *)realloc(t->entries, sizeof(t_sdk_attr_attr) * (size_t)capacity);
        if (!entries) {
            free(copy);
            return 0;
        }
        t->entries = entries;
        t->capacity = capacity;
    }
    t_sdk_attr_attr *e = &t->entries[t->count++];
    e->name = name;
    e->argv = copy;
    e->argc = argc;
    return 1;
}

/* What a text's atoms go into: grown as they come, commas taken as blanks. */
typedef struct _text_atoms {
    t_atom *atoms;
    long count, capacity;
    int failed;
} t_text_atoms;

static void text_atom(void *context, const t_atom *a)
{
    t_text_atoms *t = (t_text_atoms *)context;
    if (t->failed)
        return;
    if (t->count == t->capacity) {
        long capacity = t->capacity ? t->capacity * 2 : 8;
        t_atom *atoms = (t_atom *)realloc(t->atoms, sizeof(t_atom) * (size_t)capacity);
        if (!atoms) {
            t->failed = 1;
            return;
        }
        t->atoms = atoms;
        t->capacity = capacity;
    }
    t->atoms[t->count++] = *a;
}

static void text_end(void *context, char c)
{
    (void)context;
    (void)c;
}

int sdk_attr_attrs_parse(t_sdk_attr_attrs *t, t_symbol *name, const char *text)
{
    t_text_atoms atoms = { NULL, 0, 0, 0 };
    t_sdk_read read =
        sdk_read_atoms(text ? text : "", text ? strlen(text) : 0, 0, text_atom, text_end, &atoms);
    int done = read == SDK_READ_DONE && !atoms.failed &&
               sdk_attr_attrs_put(t, name, atoms.count, atoms.atoms);
    free(atoms.atoms);
    return done;
}

int sdk_attr_attrs_on(const t_sdk_attr_attrs *t, t_symbol *name)
{
    long n;
    const t_atom *v;
    return sdk_attr_attrs_find(t, name, &n, &v) && n > 0 && (v[0].a_type == A_LONG || v[0].a_type == A_FLOAT) &&
           atom_getfloat(&v[0]) != 0.;
}

t_sdk_bounds sdk_attr_attrs_bounds(const t_sdk_attr_attrs *t)
{
    t_sdk_bounds b;
    sdk_attr_attrs_find(t, gensym("min"), &b.nlo, &b.lo);
    sdk_attr_attrs_find(t, gensym("max"), &b.nhi, &b.hi);
    return b;
}
