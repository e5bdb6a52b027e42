/* box_dictionary.cpp: the dictionary a box is made from, as every host makes it (the class's
 * defaults, then what was typed), and how its values reach the box's attributes. */
#include "sdk_host.h"

void sdk_dictionary_add_defaults(const t_sdk_class_ref *c, t_dictionary *d)
{
    for (long i = 0; i < c->attr_count(c->context); i++) {
        t_sdk_attr_info a;
        long n;
        const t_atom *present;
        c->attr_at(c->context, i, &a);
        if (a.has_default && !sdk_dictionary_find(d, a.name, &n, &present))
            dictionary_appendatoms(d, a.name, a.ndefault, (t_atom *)a.deflt);
    }
}

/* What the typed groups go into: the new box's dictionary, and whether each was kept. */
typedef struct _typed {
    const t_sdk_class_ref *c;
    t_dictionary *d;
    int ok;
} t_typed;

static int typed_has_attr(void *context, t_symbol *name)
{
    const t_sdk_class_ref *c = ((t_typed *)context)->c;
    long flags;
    return c->attr_of(c->context, name, &flags) != NULL;
}

/* A typed group replaces the default of its name. */
static void typed_group(void *context, t_symbol *name, long argc, const t_atom *argv)
{
    t_typed *t = (t_typed *)context;
    if (t->ok && dictionary_appendatoms(t->d, name, argc, (t_atom *)argv) != MAX_ERR_NONE)
        t->ok = 0;
}

t_dictionary *sdk_box_dictionary(const t_sdk_class_ref *c, long argc, const t_atom *argv)
{
    t_dictionary *d = sdk_dictionary_new();
    if (!d)
        return NULL;
    sdk_dictionary_add_defaults(c, d);
    t_typed typed = { c, d, 1 };
    sdk_argument_groups(c->name, argc, argv, typed_has_attr, typed_group, &typed);
    if (!typed.ok) {
        sdk_dictionary_free(d);
        return NULL;
    }
    return d;
}

/* Class declaration order, whatever order the dictionary holds: setters may read the
 * attributes declared before them. Creation may set what messages may not. */
void sdk_dictionary_apply(const t_sdk_class_ref *c, t_object *box, const t_dictionary *d,
                          int host_attributes)
{
    for (long i = 0; d && i < c->attr_count(c->context); i++) {
        t_sdk_attr_info a;
        long n;
        const t_atom *values;
        void *attr = c->attr_at(c->context, i, &a);
        if (!a.host_attribute == !host_attributes && sdk_dictionary_find(d, a.name, &n, &values))
            c->attr_set(c->context, box, attr, n, values);
    }
}

extern "C" void attr_dictionary_process(void *x, t_dictionary *d)
{
    t_sdk_class_ref c;
    if (x && d && sdk_host_class_of((t_object *)x, &c))
        sdk_dictionary_apply(&c, (t_object *)x, d, 0);
}
