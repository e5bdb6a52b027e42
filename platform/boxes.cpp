// boxes.cpp: instances and boxes: allocation, construction from a dictionary, ids, the
// host's box calls, mouse events and sizes; the host's start and reset.
//
// A box is made in one order: its dictionary is built (class defaults, then what was typed
// or saved), the constructor runs with the dictionary among its atoms (object_dictionaryarg
// finds it, attr_dictionary_process and jbox_new apply it), and only a constructor that
// returned a box makes it live under its id. The dictionary dies when the constructor
// returns; the box never sees it again.
#include "host_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

std::vector<host::t_objrec *> g_boxes;                      // live boxes, creation order
std::unordered_map<std::string, host::t_objrec *> g_ids;

typedef void *(*new_gimme_fn)(t_symbol *, long, t_atom *);
typedef void *(*new_plain_fn)(void);
typedef void (*free_fn)(void *);
typedef void (*mouse_fn)(void *, t_object *, t_pt, long);

// the class of the box being made and its id, while its constructor runs
host::t_classrec *g_making = nullptr;
std::string g_making_id;

t_object *make_box(const std::string &id, t_class *c, std::vector<t_atom> argv,
                   t_dictionary *d) {
    host::t_classrec *cr = host::class_rec(c);
    t_atom dict_atom;
    atom_setobj(&dict_atom, d);
    argv.push_back(dict_atom);
    void *x = nullptr;
    // What the box posts while it is being made (a restore that add reports) is told with its
    // id, as a host tells it with the box: object_alloc gives the id to the record it makes.
    g_making = cr;
    g_making_id = id;
    if (cr->mnew) {
        if (!cr->new_kinds.empty() && cr->new_kinds[0] == A_GIMME)
            x = host::handler_as<new_gimme_fn>(cr->mnew)(cr->sym, (long)argv.size(), argv.data());
        else
            x = host::handler_as<new_plain_fn>(cr->mnew)();
    }
    g_making = nullptr;
    sdk_dictionary_free(d);
    if (!x) {
        host::report_remark(cr->name + ": could not make the box " + id);
        return nullptr;
    }
    host::t_objrec *r = host::obj_rec(x);
    if (!r) {
        host::report_remark(cr->name + ": the constructor returned no object of its class");
        return nullptr;
    }
    r->id = id;
    r->live = true;
    g_boxes.push_back(r);
    g_ids[id] = r;
    host::redraw_request(r);   // a box made in a step is painted after it
    return (t_object *)x;
}

bool box_may_be_made(const std::string &id, const char *class_name, t_class **c) {
    std::string name = class_name ? class_name : "";
    std::string why;
    *c = runtime::load_class(name, why) ? runtime::find_class(name.c_str()) : nullptr;
    if (!*c) {
        host::report_remark("no class named " + name + ": " + why);
        return false;
    }
    if (id.empty()) {
        host::report_remark("a box needs an id");
        return false;
    }
    if (g_ids.count(id)) {
        host::report_remark("the box id " + id + " is taken");
        return false;
    }
    return true;
}

}  // namespace

namespace host {


t_rect *box_rect(t_objrec *r) {
    if (!r || !r->cls) return nullptr;
    return r->cls->box_class ? &((t_jbox *)r->obj)->b_patching_rect : &r->object_rect;
}

void box_forget(t_objrec *r) {
    if (r->live) {
        cords_drop_box(r->id);
        g_boxes.erase(std::remove(g_boxes.begin(), g_boxes.end(), r), g_boxes.end());
        auto it = g_ids.find(r->id);
        if (it != g_ids.end() && it->second == r) g_ids.erase(it);
        r->live = false;
    }
    queue_drop_object(r->obj);
    redraw_forget(r);
    bindings_drop_object(r->obj);
}

}  // namespace host

using namespace host;

extern "C" {

void *object_alloc(t_class *c) {
    t_classrec *cr = class_rec(c);
    if (!cr) return nullptr;
    t_object *o = (t_object *)calloc(1, (size_t)cr->size);
    if (!o) return nullptr;
    t_objrec *r = new t_objrec;
    r->obj = o;
    r->cls = cr;
    object_header_set(&r->view.ob, &k_view_class, &r->view);
    r->view.box = r;
    r->view.g = nullptr;
    object_header_set(o, &cr->cls, r);
    if (g_making == cr) r->id = g_making_id;
    return o;
}

t_max_err object_free(void *x) {
    if (!x) return MAX_ERR_GENERIC;
    t_object *o = (t_object *)x;
    if (sdk_host_is_dictionary(o)) {
        sdk_dictionary_free((t_dictionary *)x);
        return MAX_ERR_NONE;
    }
    t_objrec *r = obj_rec(x);
    if (!r) return MAX_ERR_GENERIC;   // the host's own records are not the object's to free
    if (r->freeing) return MAX_ERR_NONE;
    r->freeing = true;
    if (r->cls->mfree) host::handler_as<free_fn>(r->cls->mfree)(x);
    box_forget(r);
    surface_free(r);
    for (t_outletrec *out : r->outlets) delete out;
    delete r;
    free(x);
    return MAX_ERR_NONE;
}

t_max_err object_notify(void *x, t_symbol *s, void *data) {
    (void)data;
    report_notify((t_object *)x, s);
    return MAX_ERR_NONE;
}

t_max_err jbox_new(t_jbox *b, long flags, long argc, t_atom *argv) {
    t_objrec *r = obj_rec(b);
    if (!r) return MAX_ERR_GENERIC;
    r->jbox_flags = flags;
    t_dictionary *d = object_dictionaryarg(argc, argv);
    t_sdk_class_ref ref = class_ref(r->cls);
    if (d) sdk_dictionary_apply(&ref, (t_object *)b, d, 1);
    return MAX_ERR_NONE;
}

void jbox_ready(t_jbox *b) {
    if (t_objrec *r = obj_rec(b)) r->ready = true;
}

void jbox_free(t_jbox *b) {
    if (t_objrec *r = obj_rec(b)) {
        r->ready = false;
        redraw_forget(r);
    }
}

void jbox_redraw(t_jbox *b) { redraw_request(obj_rec(b)); }

t_max_err jbox_get_rect_for_view(t_object *box, t_object *patcherview, t_rect *rect) {
    (void)patcherview;
    t_rect *src = box_rect(obj_rec(box));
    if (!src || !rect) return MAX_ERR_GENERIC;
    *rect = *src;
    return MAX_ERR_NONE;
}

}  // extern "C"

namespace runtime {

void init(EntryPoint ext_main) {
    // Once per entry point: a second library (a test's own class) may be loaded later, and
    // loading the same one twice does nothing.
    static std::vector<EntryPoint> loaded;
    static bool started = false;
    if (!started) {
        host::set_main_thread();
        host::standard_boxes_register();
        host::signal_boxes_register();
        started = true;
    }
    if (!ext_main) return;
    for (EntryPoint e : loaded)
        if (e == ext_main) return;
    loaded.push_back(ext_main);
    ext_main(nullptr);
}

void reset() {
    // No job may be running on the scheduler thread while the boxes go, and none is left
    // running once the host is closed.
    host::scheduler_stop();
    // Injection ends first: destructors must not meet a failure meant for the last test.
    host::memory_reset_injection();
    // The audio thread stops before any box goes; the recordings are written.
    dsp_off();
    // Newest first, as a patcher closes: a box may refer to those made before it.
    std::vector<host::t_objrec *> all = g_boxes;
    for (auto it = all.rbegin(); it != all.rend(); ++it) object_free((*it)->obj);
    host::cords_clear();
    host::kept_boxes_clear();
    host::bindings_clear();
    host::queue_clear();
    host::redraw_clear();
}

t_object *box_new(const std::string &id, const char *class_name, long argc,
                  const t_atom *argv) {
    t_class *c;
    if (!box_may_be_made(id, class_name, &c)) return nullptr;
    t_classrec *cr = class_rec(c);
    // The class's defaults, then the "@name values..." groups typed over them.
    t_sdk_class_ref ref = class_ref(cr);
    t_dictionary *d = sdk_box_dictionary(&ref, argc, argv);
    if (!d) {
        report_remark(cr->name + ": no memory for the box " + id);
        return nullptr;
    }
    std::vector<t_atom> typed(argv, argv + (argc > 0 && argv ? argc : 0));
    t_object *made = make_box(id, c, typed, d);
    if (made && !cr->box_class) {
        // The object box shows what was typed: the class's name and its atoms.
        std::string text = class_name;
        for (const t_atom &a : typed) text += " " + runtime::atom_text(a);
        obj_rec(made)->object_text = text;
    }
    return made;
}

t_object *box_new_from_dictionary(const std::string &id, const char *class_name,
                                  t_dictionary *d) {
    t_class *c;
    if (!box_may_be_made(id, class_name, &c)) return nullptr;
    t_dictionary *copy = d ? sdk_dictionary_copy(d) : sdk_dictionary_new();
    if (!copy) {
        host::report_remark(std::string(class_name) + ": no memory for the box " + id);
        return nullptr;
    }
    t_sdk_class_ref ref = class_ref(class_rec(c));
    sdk_dictionary_add_defaults(&ref, copy);
    // An object that is no user-interface box takes the atoms typed after its class name in
    // its object box, as the host makes one from a patcher's "text".
    std::vector<t_atom> typed;
    std::vector<t_atom> text;
    if (!class_rec(c)->box_class && dictionary_get(copy, gensym("text"), text) && !text.empty() &&
        text[0].a_type == A_SYM) {
        std::vector<std::vector<t_atom>> messages;
        std::string why;
        if (parse_messages(atom_getsym(&text[0])->s_name, messages, why) && !messages.empty() &&
            !messages[0].empty())
            typed.assign(messages[0].begin() + 1, messages[0].end());
    }
    // Its object box's text and place, read before make_box lets go of the dictionary.
    std::vector<t_atom> rect;
    bool placed = dictionary_get(copy, gensym("patching_rect"), rect) && rect.size() == 4;
    t_object *made = make_box(id, c, typed, copy);
    if (made && !class_rec(c)->box_class) {
        t_objrec *r = obj_rec(made);
        if (!text.empty() && text[0].a_type == A_SYM) r->object_text = atom_getsym(&text[0])->s_name;
        if (placed)
            r->object_rect = {atom_getfloat(&rect[0]), atom_getfloat(&rect[1]),
                              atom_getfloat(&rect[2]), atom_getfloat(&rect[3])};
    }
    return made;
}

void box_free(t_object *box) {
    if (box && obj_rec(box)) object_free(box);
}

t_object *box_find(const std::string &id) {
    auto it = g_ids.find(id);
    return it == g_ids.end() ? nullptr : it->second->obj;
}

const std::string &box_id(t_object *box) {
    static const std::string none;
    t_objrec *r = obj_rec(box);
    // a box has its id from its allocation on, while its constructor runs too
    return r && (r->live || (g_making && g_making == r->cls)) ? r->id : none;
}

std::vector<t_object *> boxes() {
    std::vector<t_object *> out;
    for (t_objrec *r : g_boxes) out.push_back(r->obj);
    return out;
}

void mouse(t_object *box, Mouse event, double x, double y, long modifiers) {
    static const char *const names[] = {"mouseenter", "mouseleave", "mousemove", "mousedown",
                                        "mousedrag",  "mouseup",    "mousedoubleclick"};
    t_objrec *r = obj_rec(box);
    if (!r) return;
    const t_methodrec *m = class_find_method(r->cls, gensym(names[(int)event]));
    if (!m) return;
    t_pt pt = {x, y};
    host::handler_as<mouse_fn>(m->fn)(box, &r->view.ob, pt, modifiers);
}

bool key(t_object *box, long keycode, long modifiers, long textcharacter) {
    t_objrec *r = obj_rec(box);
    const t_methodrec *m = r ? class_find_method(r->cls, gensym("key")) : nullptr;
    if (!m) return false;
    typedef long (*key_fn)(void *, t_object *, long, long, long);
    return host::handler_as<key_fn>(m->fn)(box, &r->view.ob, keycode, modifiers,
                                           textcharacter) != 0;
}

bool wheel(t_object *box, double x, double y, long modifiers, double dx, double dy) {
    t_objrec *r = obj_rec(box);
    const t_methodrec *m = r ? class_find_method(r->cls, gensym("mousewheel")) : nullptr;
    if (!m) return false;
    typedef long (*wheel_fn)(void *, t_object *, t_pt, long, double, double);
    t_pt pt = {x, y};
    return host::handler_as<wheel_fn>(m->fn)(box, &r->view.ob, pt, modifiers, dx, dy) != 0;
}

void box_move(t_object *box, double x, double y) {
    t_rect *rect = box_rect(obj_rec(box));
    if (!rect) return;
    rect->x = x;
    rect->y = y;
}

void box_resize(t_object *box, double width, double height) {
    t_objrec *r = obj_rec(box);
    t_rect *rect = box_rect(r);
    if (!rect) return;
    rect->width = width > 0 ? width : 0;
    rect->height = height > 0 ? height : 0;
    redraw_request(r);
}

}  // namespace runtime
