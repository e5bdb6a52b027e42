// dispatch.cpp: delivering a message to an object as the host does: number selectors,
// methods called with their registered argument kinds, attributes set by name, remarks for
// everything else.
//
// No lock is taken here: class tables are only read once the entry point has run, so a
// message may arrive from another thread while the main thread edits.
#include "host_internal.h"

#include <cstring>

#include <algorithm>
#include <string>
#include <vector>

namespace host {

namespace {

// A typed argument converted from its atom, in the kind the handler was registered with.
struct t_arg {
    char kind;                  // 'l' t_atom_long, 'f' double, 's' t_symbol *
    t_atom_long l;
    double f;
    t_symbol *s;
};

// Handlers with more fixed arguments than this are not callable by message.
const size_t MAX_TYPED = 4;

// Calls m with exactly the parameter types it was registered with: each step of the
// recursion appends one argument of the kind the table says, and the innermost call casts
// the handler back to void (*)(void *, T...).
template <class... T>
void call_typed(method m, void *x, const t_arg *a, size_t n, T... done) {
    constexpr size_t i = sizeof...(T);
    if (i == n) {
        handler_as<void (*)(void *, T...)>(m)(x, done...);
        return;
    }
    if constexpr (i < MAX_TYPED) {
        switch (a[i].kind) {
        case 'l': call_typed(m, x, a, n, done..., a[i].l); break;
        case 'f': call_typed(m, x, a, n, done..., a[i].f); break;
        default: call_typed(m, x, a, n, done..., a[i].s); break;
        }
    }
}

bool is_number(const t_atom &a) { return a.a_type == A_LONG || a.a_type == A_FLOAT; }

const std::string &class_name(const t_objrec *r) {
    static const std::string plain = "object";
    return r && r->cls ? r->cls->name : plain;
}

// A typed method's usage as its kinds give it, for the remark on atoms it cannot take: the
// selector, then each argument (int, float or symbol; in brackets when it may be left out).
std::string typed_usage(t_symbol *sel, const std::vector<long> &kinds) {
    std::string usage = sel->s_name;
    for (long k : kinds) {
        const char *kind = k == A_LONG || k == A_DEFLONG     ? "int"
                           : k == A_FLOAT || k == A_DEFFLOAT ? "float"
                           : k == A_SYM || k == A_DEFSYM     ? "symbol"
                                                             : nullptr;
        if (!kind) continue;
        bool optional = k == A_DEFLONG || k == A_DEFFLOAT || k == A_DEFSYM;
        usage += std::string(" ") + (optional ? "[" : "") + kind + (optional ? "]" : "");
    }
    return usage;
}

void call_message(t_objrec *r, const t_methodrec *m, t_symbol *sel, long argc,
                  const t_atom *argv) {
    const std::string &who = class_name(r);
    const std::vector<long> &kinds = m->kinds;
    for (long k : kinds)
        if (k == A_CANT) {
            report_remark(who + ": method '" + sel->s_name + "' can't be called by a message");
            return;
        }
    if (!kinds.empty() && kinds[0] == A_GIMME) {
        // The handler may write into its atoms: it gets a copy, on the stack when short,
        // since numbers and lists arrive often.
        typedef void (*gimme_fn)(void *, t_symbol *, long, t_atom *);
        t_atom local[16];
        std::vector<t_atom> heap;
        t_atom *av = nullptr;
        if (argc > 16) {
            heap.assign(argv, argv + argc);
            av = heap.data();
        } else if (argc > 0) {
            std::copy(argv, argv + argc, local);
            av = local;
        }
        host::handler_as<gimme_fn>(m->fn)(r->obj, sel, argc, av);
        return;
    }
    size_t n = 0;
    t_arg args[MAX_TYPED];
    for (long k : kinds) {
        if (k == A_NOTHING) continue;
        if (n == MAX_TYPED) {
            report_remark(who + ": method '" + sel->s_name + "' has too many arguments");
            return;
        }
        const t_atom *a = (long)n < argc ? &argv[n] : nullptr;
        t_arg &out = args[n];
        bool ok = true;
        switch (k) {
        case A_LONG:
        case A_DEFLONG:
            out.kind = 'l';
            if (a && is_number(*a)) out.l = atom_getlong(a);
            else if (!a && k == A_DEFLONG) out.l = 0;
            else ok = false;
            break;
        case A_FLOAT:
        case A_DEFFLOAT:
            out.kind = 'f';
            if (a && is_number(*a)) out.f = atom_getfloat(a);
            else if (!a && k == A_DEFFLOAT) out.f = 0.;
            else ok = false;
            break;
        case A_SYM:
        case A_DEFSYM:
            out.kind = 's';
            if (a && a->a_type == A_SYM) out.s = atom_getsym(a);
            else if (!a && k == A_DEFSYM) out.s = gensym("");
            else ok = false;
            break;
        default:
            ok = false;
            break;
        }
        if (!ok) {
            report_remark(who + ": bad arguments for message '" + sel->s_name + "' (" +
                          typed_usage(sel, kinds) + ")");
            return;
        }
        ++n;
    }
    if (argc > (long)n)
        report_remark(who + ": extra arguments for message '" + sel->s_name + "'");
    call_typed(m->fn, r->obj, args, n);
}

bool set_attribute_by_message(t_objrec *r, t_attrrec *a, long argc, const t_atom *argv) {
    if (a->flags & (ATTR_SET_OPAQUE | ATTR_SET_OPAQUE_USER)) {
        report_remark(class_name(r) + ": attribute '" + a->name +
                      "' can't be set by a message");
        return true;
    }
    attr_set(r->obj, a, argc, argv);
    if (attr_attr_on(a, "paint") && r->cls->box_class) jbox_redraw((t_jbox *)r->obj);
    return true;
}

}  // namespace

namespace {
// The selectors dispatch tells apart, made when the program starts (the symbol table makes
// itself on first use), so that a message asks no guard for them.
t_symbol *const s_int = gensym("int"), *const s_float = gensym("float"),
                *const s_list = gensym("list"), *const s_bang = gensym("bang");
}  // namespace

namespace {

// Everything but the number to a number method: kept out of line, so that the common case
// pays for none of its frame.
__attribute__((noinline)) bool dispatch_general(t_object *x, t_symbol *sel, long argc,
                                                const t_atom *argv) {
    if (!x) return false;
    if (argc < 0 || !argv) argc = 0;
    if (!sel) {
        // The atoms are the whole message: a number in front is int, float or list.
        if (argc == 0) {
            sel = s_bang;
        } else if (argv[0].a_type == A_SYM) {
            sel = atom_getsym(&argv[0]);
            ++argv;
            --argc;
        } else if (argc == 1) {
            sel = argv[0].a_type == A_FLOAT ? s_float : s_int;
        } else {
            sel = s_list;
        }
    }
    if (receiver_take(x, sel, argc, argv)) return true;
    t_objrec *r = obj_rec(x);
    if (!r || !r->cls) {
        report_remark(std::string("no object takes the message '") + sel->s_name + "'");
        return false;
    }
    if (const t_methodrec *m = class_find_method(r->cls, sel)) {
        call_message(r, m, sel, argc, argv);
        return true;
    }
    // A number reaches the nearest number method the class has, as in the host.
    if (sel == s_int || sel == s_float) {
        t_symbol *other = sel == s_int ? s_float : s_int;
        if (const t_methodrec *m = class_find_method(r->cls, other)) {
            call_message(r, m, other, argc, argv);
            return true;
        }
        if (const t_methodrec *m = class_find_method(r->cls, s_list)) {
            call_message(r, m, s_list, argc, argv);
            return true;
        }
    }
    if (sel == s_list && argc == 1 && is_number(argv[0])) {
        t_symbol *one = argv[0].a_type == A_FLOAT ? s_float : s_int;
        if (class_find_method(r->cls, one) ||
            class_find_method(r->cls, one == s_int ? s_float : s_int))
            return dispatch_message(x, one, argc, argv);
    }
    if (t_attrrec *a = class_find_attr(r->cls, sel))
        return set_attribute_by_message(r, a, argc, argv);
    static t_symbol *s_anything = gensym("anything");
    if (const t_methodrec *m = class_find_method(r->cls, s_anything)) {
        call_message(r, m, sel, argc, argv);
        return true;
    }
    report_remark(class_name(r) + ": doesn't understand \"" + sel->s_name + "\"");
    return false;
}

}  // namespace

bool dispatch_message(t_object *x, t_symbol *sel, long argc, const t_atom *argv) {
    // A number to a class that takes it as one, as a patch cord delivers most messages.
    if (argc == 1 && argv && (sel == s_float || sel == s_int)) {
        t_objrec *r = obj_rec(x);
        const t_atom &a = argv[0];
        if (r && r->cls && is_number(a)) {
            if (sel == s_float && r->cls->float_fn) {
                double f = a.a_type == A_FLOAT ? a.a_w.w_float : (double)a.a_w.w_long;
                handler_as<void (*)(void *, double)>(r->cls->float_fn)(x, f);
                return true;
            }
            if (sel == s_int && r->cls->int_fn) {
                t_atom_long n = a.a_type == A_LONG ? a.a_w.w_long : atom_getlong(&a);
                handler_as<void (*)(void *, t_atom_long)>(r->cls->int_fn)(x, n);
                return true;
            }
        }
    }
    return dispatch_general(x, sel, argc, argv);
}

}  // namespace host

extern "C" t_max_err object_method_typed(void *x, t_symbol *s, long ac, t_atom *av,
                                         t_atom *rv) {
    if (rv) rv->a_type = A_NOTHING;
    return host::dispatch_message((t_object *)x, s, ac, av) ? MAX_ERR_NONE : MAX_ERR_GENERIC;
}

namespace runtime {

void send(t_object *box, t_symbol *selector, long argc, const t_atom *argv) {
    host::dispatch_message(box, selector, argc, argv);
}

bool attr_get(t_object *box, const char *name, std::vector<t_atom> &out) {
    host::t_objrec *r = host::obj_rec(box);
    host::t_attrrec *a = r ? host::class_find_attr(r->cls, gensym(name)) : nullptr;
    if (!a) {
        // A plain object's place is its object box's, kept by the host.
        if (!r || r->cls->box_class || std::strcmp(name, "patching_rect") != 0) return false;
        const t_rect &rect = r->object_rect;
        out.assign(4, t_atom{});
        atom_setfloat(&out[0], rect.x);
        atom_setfloat(&out[1], rect.y);
        atom_setfloat(&out[2], rect.width);
        atom_setfloat(&out[3], rect.height);
        return true;
    }
    host::attr_read(box, a, out);
    return true;
}

}  // namespace runtime

namespace runtime {

std::string assist_text(t_object *box, long kind, long index) {
    host::t_objrec *r = host::obj_rec(box);
    const host::t_methodrec *m = r ? host::class_find_method(r->cls, gensym("assist")) : nullptr;
    if (!m) return "";
    // The host's buffer for the text, which the method fills with at most 512 bytes.
    char text[512] = {0};
    typedef void (*assist_fn)(void *, void *, long, long, char *);
    host::handler_as<assist_fn>(m->fn)(box, nullptr, kind, index, text);
    text[sizeof text - 1] = 0;
    return text;
}

}  // namespace runtime
