// host_internal.h: the stand-in host's own records, shared by the files of platform/ only.
//
// Every object the host hands out is a t_object of the SDK whose header says what it is, as
// the host's do: o_messlist points just past the entry that names the object's class
// (o_messlist[-1].m_sym holds the t_class), a class made with class_new (a box or plain
// instance) or one of the host's own kinds below (attribute, dictionary, receiver, patcher
// view, preset buffer), which never reach the object as classes of its own. o_inlet, the
// host's inlet list, holds the host's own record of the object: our objects have one inlet
// at most, the object itself, and only the host reads the field.
//
// Ownership: the class table owns the classes, their methods and attributes, for the life of
// the process; a t_objrec belongs to its instance and dies with object_free; the box list
// names live boxes in creation order but owns nothing beyond its records' ids.
//
// Threads: class tables are written while the entry point runs and only read afterwards, so
// dispatch takes no lock; the queue, the redraw requests, the memory counters, the symbol
// table and the watcher each have their own lock.
#pragma once

#include "host_sdk.h"
#include "runtime.h"
#include "sdk_host.h"

#include <atomic>
#include <cstdarg>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// A name the host exports to plug-ins (the program's dynamic list names each one; on Windows
// MaxAPI.dll's module definition does).
#ifdef _WIN32
#define QURVEL_HOST_EXPORT
#else
#define QURVEL_HOST_EXPORT __attribute__((visibility("default")))
#endif

namespace host {

// A handler registered as the SDK's generic `method`, called with the signature its
// registration says: the cast goes through the generic function pointer type.
template <class F>
inline F handler_as(method m) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)(void)>(m));
}
// And the other way, for the host's own classes: a handler registered as a `method`.
template <class F>
inline method as_method(F f) {
    return reinterpret_cast<method>(reinterpret_cast<void (*)(void)>(f));
}

// ---------------------------------------------------------------------------------------------
// Object headers and host kinds
// ---------------------------------------------------------------------------------------------

// A class as the host keeps it: the SDK's record, then the message list head that its
// objects' headers point past.
struct t_hostclass {
    t_class cls;                // the SDK's class record; c_messlist is head
    t_messlist head[2];         // head[0].m_sym holds &cls; objects point at head + 1
    bool made;                  // made by class_new: a t_classrec, its objects' records t_objrec
    explicit t_hostclass(bool made_by_class_new);
};

// Writes the header of an object the host made: its class and the host's record of it.
void object_header_set(t_object *o, t_hostclass *c, void *record);
inline t_class *object_class(const t_object *o) {
    return o && o->o_messlist ? (t_class *)o->o_messlist[-1].m_sym : nullptr;
}
inline void *object_record(const t_object *o) { return o ? (void *)o->o_inlet : nullptr; }
inline bool object_is(const void *x, const t_hostclass &kind) {
    return x && object_class((const t_object *)x) == &kind.cls;
}

extern t_hostclass k_attr_class;       // attributes (t_attrrec)
extern t_hostclass k_dict_class;       // dictionaries (t_dictionary)
extern t_hostclass k_receiver_class;   // receivers made by receiver_new
extern t_hostclass k_view_class;       // patcher views handed to paint and mouse handlers
extern t_hostclass k_preset_class;     // the preset buffer bound to "_preset" while storing

// ---------------------------------------------------------------------------------------------
// Classes
// ---------------------------------------------------------------------------------------------

// An attribute is the SDK layer's record, its header k_attr_class.
typedef t_sdk_attr t_attrrec;

// A symbol as gensym makes it: the host's header first, then a number of its own, given in
// the order symbols are made, by which classes find their methods without hashing.
struct t_symrec {
    t_symbol sym;
    uint32_t id;
};
inline uint32_t symbol_id(const t_symbol *s) { return ((const t_symrec *)s)->id; }

// A method as the class registered it (the SDK layer's record).
typedef t_sdk_method t_methodrec;

struct t_classrec {
    t_hostclass cls{true};      // header handed out: a t_classrec is its t_class
    std::string name;
    t_symbol *sym;
    method mnew, mfree;
    long size;
    std::vector<long> new_kinds;
    t_sdk_methods methods{};                             // registration order (class_addmethod)
    std::vector<t_attrrec *> attrs;                      // declaration order
    std::vector<t_attrrec *> attr_index;                 // by symbol id
    std::vector<std::pair<t_symbol *, std::vector<t_atom>>> sticky;  // attr-attrs given to
                                                                     // every attribute added
    bool box_class = false;     // jbox_initclass was called
    bool registered = false;
    // The handlers of "int" (A_LONG) and "float" (A_FLOAT) when registered with exactly that
    // one kind, called directly with a number: no lookup or conversion per number.
    method int_fn = nullptr;
    method float_fn = nullptr;
};

t_classrec *class_rec(t_class *c);
const t_methodrec *class_find_method(t_classrec *c, t_symbol *s);
t_attrrec *class_find_attr(t_classrec *c, t_symbol *s);
// The attribute-attribute's atoms: false when the class gave none of the name.
bool attr_attr(const t_attrrec *a, const char *name, long &argc, const t_atom *&argv);
bool attr_attr_on(const t_attrrec *a, const char *name);   // first atom is a non-zero number
t_attrrec *attr_of(void *attr);                            // none when it is no attribute

// Writes argc atoms into the attribute's storage as the default setter does: element by
// element, converted to its type, clipped into min/max.
void attr_default_set(void *x, t_attrrec *a, long argc, const t_atom *argv);
// Calls the attribute's setter, its own or the default one; returns its result.
t_max_err attr_set(void *x, t_attrrec *a, long argc, const t_atom *argv);
// Reads the attribute's stored value as atoms.
void attr_read(void *x, const t_attrrec *a, std::vector<t_atom> &out);

// ---------------------------------------------------------------------------------------------
// Instances and boxes
// ---------------------------------------------------------------------------------------------

struct t_viewrec {
    t_object ob;                // header: k_view_class, this record
    struct t_objrec *box;
    t_jgraphics *g;             // the graphics of the paint under way, none outside one
};

struct t_outletrec {
    struct t_objrec *owner;
    size_t order;               // 0 for the first made
    std::string type;           // what it was made to send: "" for anything, "bang", "list"
};

struct t_objrec {
    t_object *obj;
    t_classrec *cls;
    std::string id;             // "" until box_new names it
    bool live = false;          // in the box list
    bool freeing = false;       // object_free is running its destructor
    long jbox_flags = 0;
    bool ready = false;
    // In the redraw list: set with the lock when it goes in, cleared with it when it comes out,
    // so that a box asking again (every number with the read line on) takes no lock.
    std::atomic<bool> redraw_queued{false};
    // Asked from a thread that is not the main one, which takes no lock: the main thread
    // lists the box before it reads the list.
    std::atomic<bool> redraw_asked_elsewhere{false};
    t_dictionary *building = nullptr;      // the dictionary while the constructor runs
    std::vector<t_outletrec *> outlets;    // creation order
    t_viewrec view;
    cairo_surface_t *surface = nullptr;    // the off-screen picture, patching_rect's size
    int surface_w = 0, surface_h = 0;
    std::vector<runtime::TextDrawn> texts;     // of the last finished paint
    std::vector<runtime::TextDrawn> painting;  // of the paint under way
    long signal_inlets = -1;                   // z_dsp_setup's count; -1: no signal object
    // A plain object's object box (a user-interface box keeps its place in its t_jbox): the
    // text typed into it and its place, as the host keeps and saves them.
    std::string object_text;
    t_rect object_rect = {0, 0, 0, 0};
};

// The host's record of an instance; none for what object_alloc did not make. Inline: every
// message and redraw asks it.
inline t_objrec *obj_rec(void *x) {
    const t_object *o = (const t_object *)x;
    t_class *c = object_class(o);
    if (!c || !((t_hostclass *)c)->made) return nullptr;
    return (t_objrec *)object_record(o);
}
t_rect *box_rect(t_objrec *r);             // the t_jbox rectangle, or the object box's
void box_forget(t_objrec *r);              // drops queue, redraw and binding references

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

// The class as the SDK layer's rules look into it.
t_sdk_class_ref class_ref(t_classrec *c);
// What send() does, for boxes and receivers alike; a none selector means that the atoms are
// the whole message (a number in front makes it int, float or list). False when nothing
// took the message (a remark says so).
bool dispatch_message(t_object *x, t_symbol *sel, long argc, const t_atom *argv);
// Reports a message to a receiver; false when x is no receiver.
bool receiver_take(t_object *x, t_symbol *sel, long argc, const t_atom *argv);

// ---------------------------------------------------------------------------------------------
// Watcher (serialized)
// ---------------------------------------------------------------------------------------------

void report_outlet(t_object *box, int index, t_symbol *sel, long argc, const t_atom *argv);
void report_console(t_object *box, runtime::Console kind, const std::string &text);
void report_notify(t_object *box, t_symbol *msg);
void report_received(const std::string &name, t_symbol *sel, long argc, const t_atom *argv);
void report_remark(const std::string &text);
void report_painted(t_object *box);
std::string vformat(const char *fmt, va_list ap);
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------------------------
// Threads, redraws, bindings, presets
// ---------------------------------------------------------------------------------------------

bool on_main_thread();
void set_main_thread();
void queue_drop_object(void *obj);         // forgets queued tasks and bodies of obj
void queue_clear();
void scheduler_stop();                      // ends the scheduler thread; the next call makes one
void redraw_list_add(t_objrec *r);          // takes the lock
// Asks for a paint after the step; a box already waiting for one takes no lock.
inline void redraw_request(t_objrec *r) {
    if (r && !r->redraw_queued.load(std::memory_order_acquire)) redraw_list_add(r);
}
void redraw_forget(t_objrec *r);
bool redraw_pending(t_objrec *r);
void redraw_clear();
void bindings_drop_object(t_object *obj);  // unbinds every name bound to obj
void bindings_clear();                     // unbinds all, frees receivers and presets
void memory_reset_injection();

// Paints a box into its off-screen picture (made or remade at patching_rect's size) and
// keeps the texts it drew. False when the class has no paint method or the box no size.
bool paint_box(t_objrec *r);
void paint_into(t_objrec *r, cairo_t *cr);
void surface_free(t_objrec *r);
// Allocations asked from here to memory_painting(false) are a paint's (memory.cpp); nests.
void memory_painting(bool on);

// ---------------------------------------------------------------------------------------------
// Clocks and the signal chain
// ---------------------------------------------------------------------------------------------

// The scheduler's logical time in milliseconds: it moves only as the signal chain computes
// vectors (a script's steps take no time of their own).
double clock_now();
void clock_advance(double ms);
// Fires, on the main thread, every clock set to go off at or before the present time, in the
// order of their times (then of their setting).
void clocks_fire_due();
// The signal chain forgets a box that is being freed (its perform routine and its buffers),
// after the vector under way; reset stops the chain.
void dsp_forget_box(t_objrec *r);
// Whether a box's outlet (0 the leftmost) is a signal outlet, and how many of its inlets take a
// signal.
bool outlet_is_signal(t_objrec *r, int outlet);
int signal_inlet_count(t_objrec *r);
// The host's signal boxes (sig~, phasor~, cycle~, noise~, *~, +~, line~); once, before any
// library loads. A message into one's inlet 1 or further: false when it has no such inlet.
void signal_boxes_register();
bool signal_box_inlet(t_object *x, int inlet, t_symbol *s, long argc, const t_atom *argv);
bool signal_box_ports(t_object *x, int &inlets, int &outlets);
// Counts what the object allocates or frees on the thread that marks itself the audio thread.
void memory_audio_thread(bool on);
long memory_audio_calls();
void memory_audio_reset();

// ---------------------------------------------------------------------------------------------
// Plug-ins
// ---------------------------------------------------------------------------------------------

// Opens the plug-in at path and returns its ext_main; none with the reason in why ("cannot
// load PATH: the loader's reason", "PATH has no ext_main"). Every name the host lacks is a
// load failure here, not a crash later.
runtime::EntryPoint plugin_open(const std::string &path, std::string &why);

// ---------------------------------------------------------------------------------------------
// Patcher files
// ---------------------------------------------------------------------------------------------

// What a patcher file may hold at most; a file beyond either bound is refused whole.
struct t_patcher_bounds {
    size_t boxes;               // 10,000
    size_t atoms;               // 10,000,000 in all its boxes together
};
t_patcher_bounds &patcher_bounds();

// ---------------------------------------------------------------------------------------------
// Atoms and dictionaries
// ---------------------------------------------------------------------------------------------

// Reads atoms from text as a message box does, commas taken as blanks (attribute texts).
bool parse_atoms(const std::string &text, std::vector<t_atom> &out, std::string &why);
// runtime::parse_messages, and with `semicolons` as a message box reads its text: a ';', alone
// or ending an atom, also ends a message and stands as a message of one A_SEMI atom.
bool read_messages(const std::string &text, bool semicolons,
                   std::vector<std::vector<t_atom>> &messages, std::string &why);
// (Dictionaries are the SDK layer's: sdk_dictionary_* in sdk_host.h.)

// ---------------------------------------------------------------------------------------------
// The host's own boxes and the cords between boxes
// ---------------------------------------------------------------------------------------------

// Registers message, comment, flonum, number and the object boxes print, p, route, prepend and
// receive; once, before any library loads.
void standard_boxes_register();
// Inlets and outlets of one of those boxes; false for any other object.
bool standard_box_ports(t_object *x, int &inlets, int &outlets);
// A message into inlet 1 or further of one of those boxes; false when it has no such inlet.
bool standard_box_inlet(t_object *x, int inlet, t_symbol *s, long argc, const t_atom *argv);
// Reports what a print box got (its atoms as text, the selector first unless a number's).
void report_printed(t_object *box, t_symbol *selector, long argc, const t_atom *argv);

struct t_cord {
    std::string from;           // id of the box whose outlet it leaves
    int outlet;
    std::string to;             // id of the box whose inlet it reaches
    int inlet;
    std::vector<double> midpoints;  // x y pairs the cord is drawn through
    std::string kept;           // the file's patchline object as JSON text, "" for none
};
void cord_add(const t_cord &c);
const std::vector<t_cord> &cords();
void cords_drop_box(const std::string &id);
void cords_clear();
// One delivery nested in another (along a cord, to a name, the messages of a message box):
// false, and nothing may be delivered, when the event went too deep (a loop: the host's
// remark says "stack overflow: WHAT") or was stopped so; otherwise delivery_exit must follow.
// delivery_stopped says whether the event under way was stopped, so that a delivery of
// several messages sends no more.
bool delivery_enter(const std::string &what);
bool delivery_stopped();
void delivery_exit();
// Carries a message that outlet `outlet` of the box sent along its cords.
void cords_carry(t_objrec *from, int outlet, t_symbol *sel, long argc, const t_atom *argv);
// Whether any cord exists: an outlet with none to follow and nothing watching does no work.
extern std::atomic<size_t> g_cord_count;
inline bool cords_any() { return g_cord_count.load(std::memory_order_acquire) != 0; }
// While set (by the main thread, around a box being made from a file), every key that
// dictionary_getatoms finds on that thread is added to it: the keys a box reads are its own to
// write again.
extern thread_local std::vector<t_symbol *> *g_keys_read;
// Forgets the boxes of unknown classes that opened patchers kept.
void kept_boxes_clear();

}  // namespace host
