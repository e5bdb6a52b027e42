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
        while (i < argc && !starts_group(&argv[i]))
            ++i;
        if (has_attr && !has_attr(context, name))
            sdk_remark(NULL, "%s: no attribute named %s", class_name ? class_name : "object",
                       name->s_name);
        group(context, name, i - first, i > first ? &argv[first] : NULL);
    }
}
