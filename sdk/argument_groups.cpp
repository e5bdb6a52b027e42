/* argument_groups.cpp: the atoms typed in a box, read as its "@name values..." groups. */
#include "sdk_host.h"

static int starts_group(const t_atom *a)
{
    return a->a_type == A_SYM && a->a_w.w_sym && a->a_w.w_sym->s_name[0] == '@';
}

void sdk_argument_groups(const char *class_name, long argc, const t_atom *argv,
                         t_sdk_has_attr_fn has_attr, t_sdk_group_fn group, void *context)
{
    if (argc <= 0 || !argv)
        return;
    for (long i = 0; i < argc;) {
        if (!starts_group(&argv[i])) {
            ++i;
            continue;
        }
        t_symbol *name = gensym(argv[i].a_w.w_sym->s_name + 1);
        long first = ++i;
        while (i < argc && !starts_group(&argv[i]) && argv[i].a_type != A_OBJ)
            ++i;
        if (has_attr && !has_attr(context, name))
            sdk_remark(NULL, "%s: no attribute named %s", class_name ? class_name : "object",
                       name->s_name);
        group(context, name, i - first, i > first ? &argv[first] : NULL);
    }
}

/* What attr_args_process applies the groups to. */
typedef struct _args_target {
    t_sdk_class_ref *c;
    t_object *box;
} t_args_target;

static void set_group(void *context, t_symbol *name, long argc, const t_atom *argv)
{
    t_args_target *t = (t_args_target *)context;
    long flags = 0;
    if (void *attr = t->c->attr_of(t->c->context, name, &flags))
        t->c->attr_set(t->c->context, t->box, attr, argc, argv);
}

/* Each group through its attribute's setter, in the order typed; a name the class lacks was
 * named when the box was typed. */
extern "C" void attr_args_process(void *x, short ac, t_atom *av)
{
    t_sdk_class_ref c;
    if (!x || !sdk_host_class_of((t_object *)x, &c))
        return;
    t_args_target target = { &c, (t_object *)x };
    sdk_argument_groups(c.name, ac, av, NULL, set_group, &target);
}
