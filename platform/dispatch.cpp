// dispatch.cpp: delivering a message to an object: the whole message's selector, receivers,
// a number straight to a number method; the rest as the SDK layer's rules say (sdk_message).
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

bool is_number(const t_atom &a) { return a.a_type == A_LONG || a.a_type == A_FLOAT; }

// The class as the SDK layer's message rules look into it (sdk_message).
int method_of(void *context, t_symbol *sel, t_sdk_method_ref *out) {
    const t_methodrec *m = class_find_method((t_classrec *)context, sel);
    if (!m) return 0;
    *out = {m->fn, m->kinds, m->nkinds};
    return 1;
}

void *attribute_of(void *context, t_symbol *name, long *flags) {
    t_attrrec *a = class_find_attr((t_classrec *)context, name);
    if (a) *flags = a->flags;
    return a;
}

// A box being made is painted once it is made: only a ready box asks for a redraw.
void attribute_set(void *context, t_object *box, void *attr, long argc, const t_atom *argv) {
    t_attrrec *a = (t_attrrec *)attr;
    attr_set(box, a, argc, argv);
    t_objrec *r = obj_rec(box);
    if (attr_attr_on(a, "paint") && ((t_classrec *)context)->box_class && r && r->ready)
        jbox_redraw((t_jbox *)box);
}

long attribute_count(void *context) { return (long)((t_classrec *)context)->attrs.size(); }

void *attribute_at(void *context, long i, t_sdk_attr_info *out) {
    t_attrrec *a = ((t_classrec *)context)->attrs[(size_t)i];
    long n;
    const t_atom *def;
    bool has = attr_attr(a, "default", n, def);
    *out = {a->name, has, def, n, a->host_attribute};
    return a;
}

// The selectors dispatch tells apart, made when the program starts (the symbol table makes
// itself on first use), so that a message asks no guard for them.
t_symbol *const s_int = gensym("int"), *const s_float = gensym("float"),
                *const s_list = gensym("list"), *const s_bang = gensym("bang");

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
    t_sdk_class_ref cls;
    sdk_host_class_of(x, &cls);
    return sdk_message(&cls, x, sel, argc, argv) != 0;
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

t_sdk_class_ref host::class_ref(t_classrec *c) {
    return {c->name.c_str(), c, attribute_count, attribute_at, method_of, attribute_of,
            attribute_set};
}

int sdk_host_class_of(t_object *box, t_sdk_class_ref *out) {
    host::t_objrec *r = host::obj_rec(box);
    if (!r || !r->cls) return 0;
    *out = host::class_ref(r->cls);
    return 1;
}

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
        // A plain object's place and text are its object box's, kept by the host.
        if (!r || r->cls->box_class) return false;
        if (std::strcmp(name, "text") == 0) {
            out.assign(1, t_atom{});
            atom_setsym(&out[0], gensym(r->object_text.c_str()));
            return true;
        }
        if (std::strcmp(name, "patching_rect") != 0) return false;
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
