// classes.cpp: classes, their methods and attributes, attribute-attributes, and what a class
// registered as the reference pages and tests see it.
#include "host_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

namespace host {

// Builds and looks up the records behind each class and attribute that a plug-in makes through the
// C entry points at the end. class_new makes a class record, class_addmethod and class_addattr
// fill it, and class_register enters it under its name for find_class. Methods and attributes are
// found through tables indexed by symbol id, so a lookup scans no list. An attribute's value lives
// in the instance itself, at the attribute's byte offset: attr_set hands new atoms to a custom
// setter or to attr_default_set, and attr_read reads the same layout back. Order matters for
// sticky values, which class_addattr copies as each attribute is added, so later changes don't
// reach attributes already there.
t_hostclass k_attr_class{false};

// head[0] holds the address of the class. object_header_set points objects at head + 1, so the
// entry just before an object's message list leads back to its class. Both pointers refer into
// this very object, so it must stay where it was constructed.
t_hostclass::t_hostclass(bool made_by_class_new) : cls(), head(), made(made_by_class_new) {
    head[0].m_sym = (t_symbol *)&cls;
    cls.c_messlist = head;
}

// Marks o as an object of class c and stores its record in o_inlet. The class must outlive the
// object, which points into c->head.
void object_header_set(t_object *o, t_hostclass *c, void *record) {
    o->o_messlist = c->head + 1;
    o->o_inlet = (t_inlet *)record;
}

namespace {

// Registered classes by name; the records live as long as the process.
std::map<std::string, t_classrec *> &class_table() {
    // Made on first use and never deleted, so code that runs during static initialisation or at
    // exit can still use the table.
    static std::map<std::string, t_classrec *> *t = new std::map<std::string, t_classrec *>;
    return *t;
}

// Every record made, so that the host keeps what it handed out reachable for the life of
// the process (classes never unregister, and the object drops its sticky values).
std::vector<t_attrrec *> &all_attrs() {
    static std::vector<t_attrrec *> *v = new std::vector<t_attrrec *>;
    return *v;
}
std::vector<t_classrec *> &all_classes() {
    static std::vector<t_classrec *> *v = new std::vector<t_classrec *>;
    return *v;
}

// Argument kinds end with 0; a runaway list is cut rather than read forever.
const int MAX_KINDS = 16;

}  // namespace

// Tells records made by class_new from the host's own classes, such as k_attr_class, which have
// made false and no t_classrec around them. The casts rely on t_class being at the very start of
// t_hostclass, and that at the start of t_classrec. c must be null or such a class, since made is
// read from behind it.
t_classrec *class_rec(t_class *c) {
    return c && ((t_hostclass *)c)->made ? (t_classrec *)c : nullptr;
}

const t_methodrec *class_find_method(t_classrec *c, t_symbol *s) {
    return c ? sdk_methods_find(&c->methods, s) : nullptr;
}

// Attribute records are allocated one by one, so unlike a method's pointer this one survives later
// additions to the class.
t_attrrec *class_find_attr(t_classrec *c, t_symbol *s) {
    if (!c || !s) return nullptr;
    uint32_t id = symbol_id(s);
    return id < c->attr_index.size() ? c->attr_index[id] : nullptr;
}

bool attr_attr(const t_attrrec *a, const char *name, long &argc, const t_atom *&argv) {
    return sdk_attr_attrs_find(&a->attrs, gensym(name), &argc, &argv) != 0;
}

bool attr_attr_on(const t_attrrec *a, const char *name) {
    return sdk_attr_attrs_on(&a->attrs, gensym(name)) != 0;
}

t_attrrec *attr_of(void *attr) { return sdk_attr_of(attr); }

void attr_default_set(void *x, t_attrrec *a, long argc, const t_atom *argv) {
    if (!x || !a) return;
    t_sdk_bounds bounds = sdk_attr_attrs_bounds(&a->attrs);
    sdk_field_store((char *)x + a->offset, a->field, a->size, argc, argv, &bounds);
}

// A custom setter replaces the default write entirely, clipping included: it receives the atoms as
// sent, and its result is returned. Without one the answer is MAX_ERR_NONE, even when there was
// nothing to write.
t_max_err attr_set(void *x, t_attrrec *a, long argc, const t_atom *argv) {
    if (!x || !a) return MAX_ERR_GENERIC;
    // Setters take non-const atoms: they get a copy they may scribble on.
    std::vector<t_atom> copy(argv, argv + (argc > 0 && argv ? argc : 0));
    t_atom *av = copy.empty() ? nullptr : copy.data();
    if (a->setter) {
        typedef t_max_err (*setter_fn)(void *, t_object *, long, t_atom *);
        // The count comes from the copy, not from argc, so a negative argc or a null argv reaches
        // the setter as 0 atoms and a null pointer.
        return host::handler_as<setter_fn>(a->setter)(x, &a->ob, (long)copy.size(), av);
    }
    attr_default_set(x, a, (long)copy.size(), av);
    return MAX_ERR_NONE;
}

void attr_read(void *x, const t_attrrec *a, std::vector<t_atom> &out) {
    out.clear();
    if (!x || !a || !a->field.width) return;
    out.resize((size_t)a->size);
    out.resize((size_t)sdk_field_load((const char *)x + a->offset, a->field, a->size, out.data(),
                                      a->size));
}

}  // namespace host

using namespace host;

extern "C" {

// Makes the record and returns the address of the t_class at its start, which class_rec later
// casts back. The class can take methods and attributes at once, but find_class doesn't see it
// until class_register has run.
t_class *class_new(const char *name, const method mnew, const method mfree, long size,
                   const method mmenu, short type, ...) {
    (void)mmenu;
    t_classrec *c = new t_classrec;
    all_classes().push_back(c);
    c->name = name ? name : "";
    c->sym = gensym(c->name.c_str());
    c->cls.cls.c_sym = c->sym;
    c->cls.cls.c_flags = 0;
    c->mnew = mnew;
    c->mfree = mfree;
    // An instance must at least hold its object header, so a smaller, zero or negative size is
    // raised to that.
    c->size = size < (long)sizeof(t_object) ? (long)sizeof(t_object) : size;
    // type is itself the first kind. When it is 0 the list is already over, and the variable
    // arguments are not read at all.
    if (type) {
        c->new_kinds.push_back(type);
        va_list ap;
        // The SDK's signature ends its named parameters with a short. The ABIs the host runs
        // on pass it in a full argument slot, as the kinds after it, so va_start finds them.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
        va_start(ap, type);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
        for (int i = 0; i < MAX_KINDS; ++i) {
            // Arguments narrower than int are promoted when passed through "...", hence int here.
            // A call ending in A_LONG, A_DEFSYM, 0 gives new_kinds {A_LONG, A_DEFSYM}.
            int k = va_arg(ap, int);
            if (!k) break;
            c->new_kinds.push_back(k);
        }
        va_end(ap);
    }
    return &c->cls.cls;
}

t_max_err class_register(t_symbol *name_space, t_class *c) {
    (void)name_space;
    t_classrec *r = class_rec(c);
    if (!r) return MAX_ERR_GENERIC;
    r->registered = true;
    // The handlers of "int" (A_LONG) and "float" (A_FLOAT) alone, for numbers that take no
    // lookup: the class has registered its methods by now.
    static t_symbol *const s_int = gensym("int"), *const s_float = gensym("float");
    const t_methodrec *i = class_find_method(r, s_int), *f = class_find_method(r, s_float);
    r->int_fn = i && i->nkinds == 1 && i->kinds[0] == A_LONG ? i->fn : nullptr;
    r->float_fn = f && f->nkinds == 1 && f->kinds[0] == A_FLOAT ? f->fn : nullptr;
    class_table()[r->name] = r;
    return MAX_ERR_NONE;
}

void jbox_initclass(t_class *c, long flags) {
    (void)flags;
    t_classrec *r = class_rec(c);
    if (!r || r->box_class) return;
    r->box_class = true;
    t_attrrec *rect = sdk_attr_new("patching_rect", gensym("float64"), 4, 0, nullptr, nullptr,
                                   0, (long)offsetof(t_jbox, b_patching_rect));
    if (!rect) return;
    rect->host_attribute = 1;
    class_addattr(c, &rect->ob);
    sdk_attr_attrs_parse(&rect->attrs, gensym("save"), "1");
    sdk_attr_attrs_parse(&rect->attrs, gensym("default"), "0. 0. 100. 100.");
}

t_max_err class_addattr(t_class *c, t_object *attr) {
    t_classrec *r = class_rec(c);
    t_attrrec *a = attr_of(attr);
    if (!r || !a) return MAX_ERR_GENERIC;
    for (auto &s : r->sticky)
        if (!sdk_attr_attrs_put(&a->attrs, s.first, (long)s.second.size(), s.second.data()))
            return MAX_ERR_OUT_OF_MEM;
    uint32_t id = symbol_id(a->name);
    if (id >= r->attr_index.size()) r->attr_index.resize(id + 1, nullptr);
    if (r->attr_index[id]) {
        std::replace(r->attrs.begin(), r->attrs.end(), r->attr_index[id], a);
        r->attr_index[id] = a;   // the replaced record stays: handlers may still hold it
    } else {
        r->attr_index[id] = a;
        r->attrs.push_back(a);
    }
    return MAX_ERR_NONE;
}

// Two forms reach here: a value made with attribute_new_parse, named by s (the sticky
// attribute is s, its value the parsed one), or none, where the sticky attribute is
// stickyname and its value the symbol s ("category", "Color").
t_max_err class_sticky(t_class *c, t_symbol *stickyname, t_symbol *s, t_object *o) {
    t_classrec *r = class_rec(c);
    if (!r || !s) return MAX_ERR_GENERIC;
    t_symbol *name;
    std::vector<t_atom> value;
    if (t_attrrec *a = attr_of(o)) {
        name = s;
        long n;
        const t_atom *v;
        sdk_attr_attrs_find(&a->value, gensym("value"), &n, &v);
        value.assign(v, v + n);
    } else {
        if (!stickyname) return MAX_ERR_GENERIC;
        name = stickyname;
        t_atom v;
        atom_setsym(&v, s);
        value.push_back(v);
    }
    for (auto &entry : r->sticky)
        if (entry.first == name) {
            entry.second = value;
            return MAX_ERR_NONE;
        }
    r->sticky.emplace_back(name, value);
    return MAX_ERR_NONE;
}

t_max_err class_sticky_clear(t_class *c, t_symbol *stickyname, t_symbol *s) {
    t_classrec *r = class_rec(c);
    if (!r) return MAX_ERR_GENERIC;
    // class_sticky files a value under s or under stickyname depending on its form, so an entry
    // matching either is removed. Finding none is still a success, and attributes added earlier
    // keep their copies.
    r->sticky.erase(std::remove_if(r->sticky.begin(), r->sticky.end(),
                                   [&](const std::pair<t_symbol *, std::vector<t_atom>> &e) {
                                       return e.first == s || e.first == stickyname;
                                   }),
                    r->sticky.end());
    return MAX_ERR_NONE;
}

}  // extern "C"

int sdk_host_class(t_class *c, t_sdk_class_ref *out) {
    t_classrec *r = class_rec(c);
    if (!r) return 0;
    *out = class_ref(r);
    return 1;
}

t_sdk_methods *sdk_host_class_methods(t_class *c) {
    t_classrec *r = class_rec(c);
    return r ? &r->methods : nullptr;
}

// The stand-in marks an attribute with its header and keeps every one reachable.
void sdk_host_attribute_made(t_sdk_attr *a) {
    all_attrs().push_back(a);
    object_header_set(&a->ob, &k_attr_class, a);
}

int sdk_host_is_attribute(const void *x) { return object_is(x, k_attr_class); }

namespace runtime {

// Finds registered classes only, and the latest one under a name. A null name is looked up as "".
t_class *find_class(const char *name) {
    auto &t = class_table();
    auto it = t.find(name ? name : "");
    return it == t.end() ? nullptr : &it->second->cls.cls;
}

t_class *class_of(t_object *object) { return host::object_class(object); }

std::string class_name(t_object *object) {
    t_classrec *r = class_rec(class_of(object));
    return r ? r->name : "";
}

std::vector<MethodInfo> class_methods(t_class *c) {
    std::vector<MethodInfo> out;
    if (t_classrec *r = class_rec(c))
        for (long i = 0; i < r->methods.count; ++i) {
            const t_methodrec &m = r->methods.entries[i];
            out.push_back(MethodInfo{m.sym->s_name, std::vector<long>(m.kinds, m.kinds + m.nkinds)});
        }
    return out;
}

std::vector<AttrInfo> class_attributes(t_class *c) {
    std::vector<AttrInfo> out;
    if (t_classrec *r = class_rec(c))
        for (t_attrrec *a : r->attrs)
        {
            std::vector<std::pair<std::string, std::vector<t_atom>>> attrs;
            for (long i = 0; i < a->attrs.count; ++i) {
                const t_sdk_attr_attr &e = a->attrs.entries[i];
                attrs.emplace_back(e.name->s_name, std::vector<t_atom>(e.argv, e.argv + e.argc));
            }
            out.push_back(AttrInfo{a->name->s_name, a->type->s_name, a->size, a->flags,
                                   a->setter != nullptr, a->host_attribute != 0, attrs,
                                   a->setter});
        }
    return out;
}

}  // namespace runtime
