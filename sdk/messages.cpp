/* messages.cpp: a message to a box as every host delivers it: the method of its selector
 * called with the argument kinds it was registered with, a number to the nearest number
 * method, an attribute set by its name, and the remarks on what the box cannot take. */
#include "sdk_host.h"

#include <stdlib.h>
#include <string.h>

/* A typed argument converted from its atom, in the kind the handler was registered with. */
typedef struct _typed_arg {
    char kind;                  /* 'l' t_atom_long, 'f' double, 's' t_symbol * */
    t_atom_long l;
    double f;
    t_symbol *s;
} t_typed_arg;

/* Handlers with more fixed arguments than this are not callable by message. */
#define MAX_TYPED 4

/* Calls fn with exactly the parameter types it was registered with: each step of the
 * recursion appends one argument of the kind the table says, and the innermost call casts
 * the handler back to void (*)(void *, T...), so that a double goes where a double is read. */
template <class... T>
static void call_typed(method fn, void *x, const t_typed_arg *a, size_t n, T... done)
{
    constexpr size_t i = sizeof...(T);
    if (i == n) {
        ((void (*)(void *, T...))(void (*)(void))fn)(x, done...);
        return;
    }
    if constexpr (i < MAX_TYPED) {
        switch (a[i].kind) {
        case 'l': call_typed(fn, x, a, n, done..., a[i].l); break;
        case 'f': call_typed(fn, x, a, n, done..., a[i].f); break;
        default: call_typed(fn, x, a, n, done..., a[i].s); break;
        }
    }
}

/* The selectors the rules tell apart, looked up once: a message asks the host's table for
 * none of them (the same symbol every time, so that two threads storing it agree). */
enum { SEL_INT, SEL_FLOAT, SEL_LIST, SEL_ANYTHING };

static t_symbol *selector(int which)
{
    static t_symbol *known[4];
    static const char *const names[4] = { "int", "float", "list", "anything" };
    t_symbol *s = __atomic_load_n(&known[which], __ATOMIC_ACQUIRE);
    if (!s) {
        s = gensym(names[which]);
        __atomic_store_n(&known[which], s, __ATOMIC_RELEASE);
    }
    return s;
}

static int is_number(const t_atom *a)
{
    return a->a_type == A_LONG || a->a_type == A_FLOAT;
}

/* A typed method's usage as its kinds give it, for the remark on atoms it cannot take: the
 * selector, then each argument (int, float or symbol; in brackets when it may be left out). */
static void typed_usage(char *out, size_t size, t_symbol *sel, const long *kinds, long nkinds)
{
    size_t at = 0;
    out[0] = 0;
    const char *name = sel->s_name;
    for (size_t k = 0; name[k] && at + 1 < size; k++)
        out[at++] = name[k];
    out[at] = 0;
    for (long i = 0; i < nkinds; i++) {
        long k = kinds[i];
        const char *kind = k == A_LONG || k == A_DEFLONG     ? "int"
                           : k == A_FLOAT || k == A_DEFFLOAT ? "float"
                           : k == A_SYM || k == A_DEFSYM     ? "symbol"
                                                             : NULL;
        if (!kind)
            continue;
        int optional = k == A_DEFLONG || k == A_DEFFLOAT || k == A_DEFSYM;
        const char *parts[] = { " ", optional ? "[" : "", kind, optional ? "]" : "" };
        for (size_t p = 0; p < 4; p++)
            for (const char *c = parts[p]; *c && at + 1 < size; c++)
                out[at++] = *c;
        out[at] = 0;
    }
}

/* The handler may write into its atoms: it gets a copy, on the stack when short, since
 * numbers and lists arrive often. */
static void call_gimme(method fn, t_object *box, t_symbol *sel, long argc, const t_atom *argv)
{
    typedef void (*gimme_fn)(void *, t_symbol *, long, t_atom *);
    t_atom local[16];
    t_atom *av = argc > 16 ? (t_atom *)malloc(sizeof(t_atom) * (size_t)argc) : local;
    if (!av) {
        sdk_remark(box, "out of memory for the message '%s'", sel->s_name);
        return;
    }
    if (argc > 0)
        memcpy(av, argv, sizeof(t_atom) * (size_t)argc);
    ((gimme_fn)(void (*)(void))fn)(box, sel, argc, argc > 0 ? av : NULL);
    if (av != local)
        free(av);
}

void sdk_call_method(const char *class_name, t_object *box, const t_sdk_method_ref *m,
                     t_symbol *sel, long argc, const t_atom *argv)
{
    const char *who = class_name ? class_name : "object";
    for (long i = 0; i < m->nkinds; i++)
        if (m->kinds[i] == A_CANT) {
            sdk_remark(box, "%s: method '%s' can't be called by a message", who, sel->s_name);
            return;
        }
    if (m->nkinds > 0 && m->kinds[0] == A_GIMME) {
        call_gimme(m->fn, box, sel, argc, argv);
        return;
    }
    size_t n = 0;
    t_typed_arg args[MAX_TYPED];
    for (long i = 0; i < m->nkinds; i++) {
        long k = m->kinds[i];
        if (k == A_NOTHING)
            continue;
        if (n == MAX_TYPED) {
            sdk_remark(box, "%s: method '%s' has too many arguments", who, sel->s_name);
            return;
        }
        const t_atom *a = (long)n < argc ? &argv[n] : NULL;
        t_typed_arg *out = &args[n];
        int ok = 1;
        switch (k) {
        case A_LONG:
        case A_DEFLONG:
            out->kind = 'l';
            if (a && is_number(a))
                out->l = atom_getlong(a);
            else if (!a && k == A_DEFLONG)
                out->l = 0;
            else
                ok = 0;
            break;
        case A_FLOAT:
        case A_DEFFLOAT:
            out->kind = 'f';
            if (a && is_number(a))
                out->f = atom_getfloat(a);
            else if (!a && k == A_DEFFLOAT)
                out->f = 0.;
            else
                ok = 0;
            break;
        case A_SYM:
        case A_DEFSYM:
            out->kind = 's';
            if (a && a->a_type == A_SYM)
                out->s = atom_getsym(a);
            else if (!a && k == A_DEFSYM)
                out->s = gensym("");
            else
                ok = 0;
            break;
        default:
            ok = 0;
            break;
        }
        if (!ok) {
            char usage[256];
            typed_usage(usage, sizeof usage, sel, m->kinds, m->nkinds);
            sdk_remark(box, "%s: bad arguments for message '%s' (%s)", who, sel->s_name, usage);
            return;
        }
        ++n;
    }
    if (argc > (long)n)
        sdk_remark(box, "%s: extra arguments for message '%s'", who, sel->s_name);
    call_typed(m->fn, box, args, n);
}

int sdk_message(const t_sdk_class_ref *c, t_object *box, t_symbol *sel, long argc,
                const t_atom *argv)
{
    if (argc < 0 || !argv)
        argc = 0;
    const char *who = c->name ? c->name : "object";
    t_sdk_method_ref m;
    if (c->method_of(c->context, sel, &m)) {
        sdk_call_method(who, box, &m, sel, argc, argv);
        return 1;
    }
    t_symbol *s_int = selector(SEL_INT), *s_float = selector(SEL_FLOAT);
    t_symbol *s_list = selector(SEL_LIST);
    /* A number reaches the nearest number method the class has, as in the host. */
    if (sel == s_int || sel == s_float) {
        t_symbol *other = sel == s_int ? s_float : s_int;
        if (c->method_of(c->context, other, &m)) {
            sdk_call_method(who, box, &m, other, argc, argv);
            return 1;
        }
        if (c->method_of(c->context, s_list, &m)) {
            sdk_call_method(who, box, &m, s_list, argc, argv);
            return 1;
        }
    }
    if (sel == s_list && argc == 1 && is_number(&argv[0])) {
        t_symbol *one = argv[0].a_type == A_FLOAT ? s_float : s_int;
        t_symbol *other = one == s_int ? s_float : s_int;
        if (c->method_of(c->context, one, &m) || c->method_of(c->context, other, &m))
            return sdk_message(c, box, one, argc, argv);
    }
    long flags = 0;
    if (void *attr = c->attr_of(c->context, sel, &flags)) {
        if (flags & (ATTR_SET_OPAQUE | ATTR_SET_OPAQUE_USER))
            sdk_remark(box, "%s: attribute '%s' can't be set by a message", who, sel->s_name);
        else
            c->attr_set(c->context, box, attr, argc, argv);
        return 1;
    }
    if (c->method_of(c->context, selector(SEL_ANYTHING), &m)) {
        sdk_call_method(who, box, &m, sel, argc, argv);
        return 1;
    }
    sdk_remark(box, "%s: doesn't understand \"%s\"", who, sel->s_name);
    return 0;
}
