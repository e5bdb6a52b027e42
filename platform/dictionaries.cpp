// dictionaries.cpp: the stand-in's side of dictionaries (their header, the keys a box reads),
// the preset buffer and presets, receivers and bindings.
#include "host_internal.h"

#include <algorithm>
#include <map>

namespace host {

t_hostclass k_dict_class{false};
t_hostclass k_receiver_class{false};
t_hostclass k_preset_class{false};

}  // namespace host

namespace {

struct t_receiverrec {
    t_object ob;                // header: k_receiver_class, this record
    std::string name;
};

// One preset entry: the box it came from (by id, so that a box freed since is skipped and
// one made again under the same id takes it), the selector and the message's arguments.
struct t_preset_entry {
    std::string id;
    t_symbol *selector;
    std::vector<t_atom> args;
};

struct t_presetbuffer {
    t_object ob;                // header: k_preset_class, this record
    std::vector<t_preset_entry> entries;
};

std::vector<t_receiverrec *> g_receivers;
std::vector<t_symbol *> g_bound;                  // names whose s_thing the host set
std::map<int, std::vector<t_preset_entry>> g_presets;

}  // namespace

namespace host {

thread_local std::vector<t_symbol *> *g_keys_read = nullptr;

bool receiver_take(t_object *x, t_symbol *sel, long argc, const t_atom *argv) {
    if (!object_is(x, k_receiver_class)) return false;
    report_received(((t_receiverrec *)x)->name, sel, argc, argv);
    return true;
}

void bindings_drop_object(t_object *obj) {
    for (auto it = g_bound.begin(); it != g_bound.end();) {
        if ((*it)->s_thing == obj) {
            (*it)->s_thing = nullptr;
            it = g_bound.erase(it);
        } else {
            ++it;
        }
    }
}

void bindings_clear() {
    for (t_symbol *s : g_bound) s->s_thing = nullptr;
    g_bound.clear();
    for (t_receiverrec *r : g_receivers) delete r;
    g_receivers.clear();
    g_presets.clear();
}

}  // namespace host

using namespace host;

extern "C" {

// The preset buffer takes its entries as a binbuf does. The stand-in reports nothing back,
// as the host's binbuf_insert returns nothing.
void binbuf_insert(void *x, t_symbol *s, short argc, t_atom *argv) {
    (void)s;
    t_object *o = (t_object *)x;
    if (!object_is(o, k_preset_class)) return;
    // An entry is: the box (A_OBJ), its class name, the selector, the message's arguments.
    if (argc < 3 || !argv || argv[0].a_type != A_OBJ || argv[2].a_type != A_SYM) return;
    const std::string &id = runtime::box_id(argv[0].a_w.w_obj);
    if (id.empty()) return;
    t_preset_entry e{id, atom_getsym(&argv[2]), std::vector<t_atom>(argv + 3, argv + argc)};
    ((t_presetbuffer *)o)->entries.push_back(std::move(e));
}

}  // extern "C"

namespace runtime {

t_dictionary *dictionary_new() { return sdk_dictionary_new(); }

void dictionary_free(t_dictionary *d) { sdk_dictionary_free(d); }

void dictionary_set(t_dictionary *d, t_symbol *key, long argc, const t_atom *argv) {
    dictionary_appendatoms(d, key, argc, const_cast<t_atom *>(argv));
}

bool dictionary_get(t_dictionary *d, t_symbol *key, std::vector<t_atom> &out) {
    long argc;
    t_atom *argv;
    if (dictionary_getatoms(d, key, &argc, &argv) != MAX_ERR_NONE) return false;
    out.assign(argv, argv + argc);
    return true;
}

void bind(t_symbol *name, t_object *object) {
    if (!name) return;
    name->s_thing = object;
    auto it = std::find(g_bound.begin(), g_bound.end(), name);
    if (object && it == g_bound.end()) g_bound.push_back(name);
    if (!object && it != g_bound.end()) g_bound.erase(it);
}

t_object *receiver_new(const std::string &name) {
    t_receiverrec *r = new t_receiverrec;
    object_header_set(&r->ob, &k_receiver_class, r);
    r->name = name;
    g_receivers.push_back(r);
    bind(gensym(name.c_str()), &r->ob);
    return &r->ob;
}

void preset_store(int slot) {
    t_presetbuffer buffer;
    object_header_set(&buffer.ob, &k_preset_class, &buffer);
    t_symbol *s_preset = gensym("_preset");
    t_object *before = s_preset->s_thing;
    s_preset->s_thing = &buffer.ob;
    t_symbol *s_method = gensym("preset");
    for (t_object *box : boxes()) {
        t_objrec *r = obj_rec(box);
        const t_methodrec *m = r ? class_find_method(r->cls, s_method) : nullptr;
        if (m) handler_as<void (*)(void *)>(m->fn)(box);
    }
    s_preset->s_thing = before;
    g_presets[slot] = std::move(buffer.entries);
}

void preset_recall(int slot) {
    auto it = g_presets.find(slot);
    if (it == g_presets.end()) {
        report_remark("preset: slot " + std::to_string(slot) + " is empty");
        return;
    }
    // A copy: a message may store another preset into this very slot.
    std::vector<t_preset_entry> entries = it->second;
    for (const t_preset_entry &e : entries) {
        t_object *box = box_find(e.id);
        if (!box) continue;
        send(box, e.selector, (long)e.args.size(), e.args.empty() ? nullptr : e.args.data());
    }
}

}  // namespace runtime

// The SDK layer's dictionaries carry the stand-in's header, so that object_free knows them.
void sdk_host_dictionary_made(t_dictionary *d) {
    host::object_header_set(&d->d_obj, &host::k_dict_class, d);
}

int sdk_host_is_dictionary(const void *x) { return host::object_is(x, host::k_dict_class); }

void sdk_host_dictionary_read(const t_dictionary *d, t_symbol *key) {
    (void)d;
    if (host::g_keys_read) host::g_keys_read->push_back(key);
}
