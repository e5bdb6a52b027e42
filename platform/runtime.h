// runtime.h: the stand-in host's own controls, for the programs (qurvel run, qurvel edit) and
// the tests. The object never includes this file; it sees the host only through the SDK.
//
// The stand-in plays the part of the host process: it loads the object's class through its
// entry point, makes boxes from dictionaries, delivers messages and mouse events, runs queue
// elements and deferred bodies between steps, paints boxes into off-screen cairo images and
// reports everything a person would see to one Watcher.
//
// Threads: the thread that calls runtime::init is the main thread. send() may be called from
// any thread (numbers arrive on the scheduler thread in the real host); watcher callbacks then
// come from that thread too, one at a time. Everything else belongs to the main thread.
// A scheduler thread is one the SDK's isr() and systhread_istimerthread() answer true on:
// defer there queues its body at the front of the main thread's queue, while defer anywhere
// else runs it at once; defer_low always queues it at the back.
#pragma once

#include "host_sdk.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace runtime {

// ---------------------------------------------------------------------------------------------
// Watching
// ---------------------------------------------------------------------------------------------

enum class Console { post, warn, error };

struct Watcher {
    virtual ~Watcher() = default;
    // outlet `index` of `box` sent `selector` with atoms ("float", "list", "bang", "clear", ...)
    virtual void outlet(t_object *box, int index, t_symbol *selector, long argc,
                        const t_atom *argv) = 0;
    // object_post/warn/error (box set) or post/error (box none); text as formatted
    virtual void console(t_object *box, Console kind, const std::string &text) = 0;
    // object_notify(box, message, ...) reached the host
    virtual void notify(t_object *box, t_symbol *message) = 0;
    // a receiver made by receiver_new(name) got a message
    virtual void received(const std::string &name, t_symbol *selector, long argc,
                          const t_atom *argv) = 0;
    // the host's own remarks: unknown selector, bad arguments, a box that could not be made
    virtual void remark(const std::string &text) = 0;
    // a box was painted after a step (for tracing redraws)
    virtual void painted(t_object *box) = 0;
    // a print box got a message (print_text writes it as the box prints it)
    virtual void printed(t_object *box, t_symbol *selector, long argc, const t_atom *argv) {
        (void)box;
        (void)selector;
        (void)argc;
        (void)argv;
    }
};

// Calls every callback under one lock; the watcher may be none (nothing is reported).
void set_watcher(Watcher *w);

// ---------------------------------------------------------------------------------------------
// Start
// ---------------------------------------------------------------------------------------------

// A plug-in's entry point, as the SDK declares it.
using EntryPoint = void (*)(void *);

// Makes the calling thread the main thread and calls an entry point once: a program that
// links a class in (the tests) registers it so. Later calls with the same entry point do
// nothing; a call with another (a second library, such as a test's own class) calls that one
// once in turn; the main thread stays the first caller's. None only makes the thread main.
void init(EntryPoint ext_main);

// Where the host looks for plug-ins, in order: CLASS.mxl_ARCH in each folder. Set by the
// program from its options, its environment and its own folder; empty by default.
void set_search_path(const std::vector<std::string> &folders);
const std::vector<std::string> &search_path();
// The file name of a class's plug-in on this system, "qurvel.mxl_x86_64" for "qurvel".
std::string plugin_file_name(const std::string &class_name);
// Makes a class available: true when it is registered already, or when its plug-in was found
// in the search path, loaded, and its ext_main registered it. Otherwise false with a reason:
// the folders searched, or why a file found could not be loaded. A plug-in is loaded once
// and stays for the life of the process, as the host keeps it.
bool load_class(const std::string &class_name, std::string &why);

// The function a pointer to code runs. On Windows a plug-in's or the program's pointer to a
// function of the host is an import thunk of its own (a jump through its import table), which
// this follows to the function; elsewhere it is the pointer itself. For comparing a method a
// class registered with a host function.
method code_address(method m);

// Forgets every box, binding and pending task, and resets failure injection: a clean host
// for the next test, with the class still loaded. Boxes are freed newest first through
// their destructors; the watcher stays as set.
void reset();

t_class *find_class(const char *name);
// The class an object was made from; none for what the host did not make with a class.
t_class *class_of(t_object *object);
// Its name; "" for what the host did not make with a class.
std::string class_name(t_object *object);

// What a class registered, in the order it registered it (for reference pages and tests).
struct MethodInfo {
    std::string name;
    std::vector<long> kinds;        // A_LONG, A_FLOAT, A_SYM, A_DEFSYM, A_GIMME, A_CANT...
};
struct AttrInfo {
    std::string name;
    std::string type;               // "char", "long", "float64", "symbol", "atom"
    long size;                      // 1, or the array length
    long flags;                     // ATTR_SET_OPAQUE_USER, ...
    bool custom_setter;
    bool host_attribute;            // added by the host (patching_rect), not by the class
    // attribute-attributes as given: label, style, category, default, save, paint, enumvals,
    // min, max ... with their atoms
    std::vector<std::pair<std::string, std::vector<t_atom>>> attrs;
    method setter;                  // the set method given, none for the host's default one
};
std::vector<MethodInfo> class_methods(t_class *c);
std::vector<AttrInfo> class_attributes(t_class *c);

// ---------------------------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------------------------

// Makes a box from the atoms typed in it: "@attr values..." pairs go into its dictionary over
// the class defaults (plain atoms before the first @ are ignored). Returns none when the class
// is unknown, an id is taken, or the constructor made no box (a remark says which).
t_object *box_new(const std::string &id, const char *class_name, long argc, const t_atom *argv);
// Makes a box from a dictionary as a host opening a patcher does (the dictionary is copied;
// missing attributes take the class defaults). Returns none as above.
t_object *box_new_from_dictionary(const std::string &id, const char *class_name,
                                  t_dictionary *d);
void box_free(t_object *box);
t_object *box_find(const std::string &id);
const std::string &box_id(t_object *box);           // "" for an object that is no box
std::vector<t_object *> boxes();                    // live boxes, in creation order

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

// Delivers a message to a box's inlet as the host does: a number selector becomes int, float
// or list; an attribute name sets it through its setter (not when ATTR_SET_OPAQUE_USER);
// a method is called with its registered argument kinds; anything else is a remark.
// With selector none the atoms are the whole message as typed: a symbol in front is the
// selector, a number in front makes it int (one long), float (one float) or list (several).
// A receiver (receiver_new) reports the message instead.
void send(t_object *box, t_symbol *selector, long argc, const t_atom *argv);

// The help text a box gives for an inlet (kind 1) or outlet (kind 2), as the host asks it of
// the class's "assist" method; empty when it has none or gives none.
std::string assist_text(t_object *box, long kind, long index);

// The lines a comment box of this width breaks its text into at word breaks, as the stand-in
// draws it: a glyph is taken as a little over half the font size, which Arial keeps to on
// average.
std::vector<std::string> comment_lines(const std::string &text, double width, double size);

// The value of an attribute as `get` shows it (arrays whole); false for no such attribute. A
// plain object (no user-interface box) has its object box's "patching_rect" and "text".
bool attr_get(t_object *box, const char *name, std::vector<t_atom> &out);

// Binds an object to a name (its s_thing); none unbinds.
void bind(t_symbol *name, t_object *object);
// Makes an object that reports every message it gets through Watcher::received, bound to
// the name; the host owns it until reset().
t_object *receiver_new(const std::string &name);

// ---------------------------------------------------------------------------------------------
// Steps, mouse and pictures
// ---------------------------------------------------------------------------------------------

// What a host does between two events: runs the queue elements that were set (each once) and
// the deferred bodies, in the order queued, then paints every box that asked for a redraw or
// was created since, in the order of their first request.
void after_step();
// Its two halves, for a window that paints once per frame of its own: the queue elements and
// deferred bodies due; the boxes waiting for a paint, in the order of their first request;
// and the paint of those boxes into their pictures, which returns the boxes painted.
void run_tasks();
std::vector<t_object *> redraws_pending();
std::vector<t_object *> paint_requested();

// Marks the calling thread as a scheduler thread for the rest of its life: a test's or a
// program's own thread that delivers what the host's scheduler would.
void set_scheduler_thread();
bool on_scheduler_thread();
// Runs the job on the host's scheduler thread (made at the first call after init or reset,
// which ends it) and returns when the job has returned; one job at a time. Called on a
// scheduler thread, it runs the job at once.
void scheduler_call(const std::function<void()> &job);

// The global critical region's holds by the calling thread: from the start, the longest
// outermost hold (enter to the matching exit) in nanoseconds; take returns it and starts
// again. For the latency program: what a number on another thread may wait for.
void hold_meter_start();
long long hold_meter_take();

enum class Mouse { enter, leave, move, down, drag, up, doubleclick };
void mouse(t_object *box, Mouse event, double x, double y, long modifiers);
// Calls the box's `key` method as the host does for the box clicked last in a locked patcher
// (keycode: the character, or one of the SDK's JKEY_ codes). True when the box used the key;
// false for a key the host keeps (the box has no such method, or did not use it).
bool key(t_object *box, long keycode, long modifiers, long textcharacter);
// Calls the box's `mousewheel` method at box pixels x, y with the wheel's increments. True when
// the box used the wheel.
bool wheel(t_object *box, double x, double y, long modifiers, double dx, double dy);

// Sets patching_rect's size; asks for a redraw.
void box_resize(t_object *box, double width, double height);
// Sets patching_rect's place; the box's picture stays as it is.
void box_move(t_object *box, double x, double y);
// Writes the box's picture (painting it first if it asked for a redraw) as PNG, or as SVG when
// the path ends in ".svg". False with a reason when it cannot be written.
bool box_write_picture(t_object *box, const std::string &path, std::string &why);
// Paints the box into a cairo context the caller owns (a window), at the origin.
void box_paint_to(t_object *box, void *cairo_context);
// Draws the box's last picture into a cairo context at the origin, as it is (no paint); false
// when the box has none yet.
bool box_show_picture(t_object *box, void *cairo_context);

// A paint method to call in place of the class's at every paint of every box, or none for
// the class's own: for comparing the pictures of two ways of painting one box.
typedef void (*paint_method)(void *box, t_object *patcherview);
void paint_method_instead(paint_method paint);

// One text layout drawn by the last paint of a box: its text, rectangle and justification.
struct TextDrawn {
    std::string text;
    double x, y, width, height;
    long justification;
    std::string family;   // the font family the layout was given
};
std::vector<TextDrawn> texts_drawn(t_object *box);

// ---------------------------------------------------------------------------------------------
// Patcher files and presets
// ---------------------------------------------------------------------------------------------

// The JSON patcher of every box: the text that patcher_save writes. What opened files held is
// written back as they held it, box by box in their places, each changed only in the keys its
// box writes (its place, its saved attributes, what its jsave adds); boxes of no known class,
// cords and the patchers' own keys come back whole. Boxes made since come last, in creation
// order; a patcher opened from no file gets the keys the host writes for a new one.
std::string patcher_text();
// Saves every box, in creation order, as the JSON patcher; false with the system's reason
// ("No such file or directory"), which names no file: the caller says what it was saving.
bool patcher_save(const std::string &path, std::string &why);
// Makes the boxes of a JSON patcher with their saved ids; a file that is not such a patcher
// makes no box and gives false with a reason that names the file and says where in it
// ("p.json: not a patcher: not JSON: line 3, column 7: ..."). Boxes that could not be made
// are remarks. `unreadable` (when given) tells a file that could not be read at all
// ("cannot read p.json: Permission denied") from one that was read and refused.
bool patcher_load(const std::string &path, std::string &why, bool *unreadable = nullptr);
// The same from text, for fuzzing and tests; the reason names no file.
bool patcher_load_text(const std::string &text, std::string &why);

// Beside the object's boxes a patcher holds the host's own (message, comment, flonum, number,
// print: classes like any other, made by `new` or a file) and cords between outlets and
// inlets. A box of a class the host does not know is kept as the file had it, shown empty
// with its text and saved again; it makes no object.

// A message box sends its text, as a click on it does; false for any other box.
bool box_click(t_object *box);
// Inlets and outlets a box shows.
void box_ports(t_object *box, int &inlets, int &outlets);
struct Cord {
    std::string from;
    int outlet;
    std::string to;
    int inlet;
    std::vector<double> midpoints;                  // x y pairs it is drawn through
};
std::vector<Cord> cords();                          // in the order they were made
struct KeptBox {
    std::string id;
    std::string maxclass;
    std::string text;                               // its "text", "" for none
    double x, y, width, height;                     // its patching_rect, 0 for none
};
std::vector<KeptBox> kept_boxes();                  // in the order of their files

// A patcher holds boxes and subpatcher boxes (`p NAME`, an object box whose "patcher" key is a
// patcher of its own). Their boxes are boxes like any other, made when the file opens; their
// ids here are the subpatcher box's id, "/" and the id in the file ("obj-4/obj-2"), so that
// the ids of every patcher may repeat. A subpatcher saved with "showontab": 1 is shown by the
// host as a tab of its parent's window, as a help patcher's tabs are.
struct Patcher {
    std::string owner;                              // the subpatcher box's id; "" for the top
    std::string name;                               // its text after "p "; "" for the top
    bool showontab;
    std::vector<std::string> boxes;                 // ids of its boxes, kept ones too, in order
};
// The top patcher first (boxes made since a file opened come last in it), then each
// subpatcher, depth first in the order of their boxes.
std::vector<Patcher> patchers();
// The id of the subpatcher box whose patcher holds the box; "" for the top patcher's.
std::string box_patcher(const std::string &id);
// The JSON object of the attributes a box of this class writes when saved, in class order,
// each at its class default: what a saved box holds beside its place and its own keys. ""
// when one of them has no default.
std::string saved_defaults_json(t_class *c);
// The JSON object of an empty patcher with the keys the host writes for a new one (version,
// window rectangle, grid, fonts, "boxes", "lines").
std::string new_patcher_json(double x, double y, double width, double height);

void preset_store(int slot);
void preset_recall(int slot);

// ---------------------------------------------------------------------------------------------
// Dictionaries (host side)
// ---------------------------------------------------------------------------------------------

t_dictionary *dictionary_new();
void dictionary_free(t_dictionary *d);
void dictionary_set(t_dictionary *d, t_symbol *key, long argc, const t_atom *argv);
bool dictionary_get(t_dictionary *d, t_symbol *key, std::vector<t_atom> &out);

// ---------------------------------------------------------------------------------------------
// Memory seen by the object (sysmem_newptr and the wrapped malloc family)
// ---------------------------------------------------------------------------------------------

// The nth allocation from now (1 is the next) and the count - 1 after it return none.
void fail_alloc(long nth, long count);
// (The object's malloc, calloc, realloc and free land in __wrap_malloc and the others below
// in the copies tests run; see platform/memory.cpp.)
void fail_off();
// Allocations the object asked for since init (failed ones included), and those not yet freed.
long allocations_asked();
long allocations_outstanding();
// Of allocations_asked, those asked while a box paints.
long allocations_asked_painting();

// ---------------------------------------------------------------------------------------------
// The signal chain
// ---------------------------------------------------------------------------------------------

// Boxes with a signal (a class with a dsp64 method) are wired by cords from their signal
// outlets (outlet_new with "signal") to their signal inlets (z_dsp_setup's count). dsp_on calls
// every such box's dsp64 once, in creation order, and orders their perform routines so that
// each box runs after the boxes whose signals it reads (creation order between the others). The
// vectors are computed on an audio thread of the host's own; the main thread meanwhile only
// waits (tick) or goes on with its own work (run). False with a reason: a bad rate or vector
// size, or signal cords that close a loop.
// A patch cord from outlet `outlet` of one box to inlet `inlet` of another, as a patcher's
// lines make one; false with a reason when either has no such port.
bool connect(t_object *from, int outlet, t_object *to, int inlet, std::string &why);
bool dsp_on(double sample_rate, long vector_size, std::string &why);
// Stops the chain (after the vector under way), writes the recordings and forgets them.
void dsp_off();
bool dsp_is_on();
// Computes whole vectors until at least `samples` more samples have passed, one vector at a
// time on the audio thread; between two vectors the main thread fires the clocks that fell due
// and runs the step's tasks, as a scheduler serviced between audio vectors does.
void dsp_tick(long samples);
// The audio thread computes vectors on its own, as fast as it can, until dsp_run(false); the
// main thread goes on (for tests of the two threads together). Clocks that fall due meanwhile
// fire at the main thread's next after_step.
void dsp_run(bool free_running);
// Samples computed since dsp_on.
long long dsp_samples();
// Records what outlet `outlet` of the box sends from the next vector on, to a sound file (32-bit
// float WAV, one channel, at the chain's rate) or, for a path ending in ".txt", one sample a
// line; written when the chain stops. False with a reason: no such signal outlet.
bool dsp_record(t_object *box, int outlet, const std::string &path, std::string &why);
// What the last stop could not write (a file that could not be opened), each with its reason.
std::vector<std::string> dsp_record_failures();
// The object's allocations and frees on the audio thread since dsp_on (none may happen).
long audio_thread_allocations();

// ---------------------------------------------------------------------------------------------
// Atoms
// ---------------------------------------------------------------------------------------------

// How atoms are written: exactly, as the script output prints them (a float in the shortest
// form that reads back as the same double), or as the host's console shows them to a person
// (a float to six decimals, its trailing zeros dropped: 0.6, 1000., 0.333333).
enum class AtomForm { exact, console };
// An atom in that form (long, float, quoted symbol).
std::string atom_text(const t_atom &a, AtomForm form = AtomForm::exact);
// The line of a print box: the selector first unless it is float, int or list, then the atoms.
std::string print_text(t_symbol *selector, long argc, const t_atom *argv,
                       AtomForm form = AtomForm::exact);
// Reads atoms as a message box does: longs, floats, symbols, "quoted symbols" ("" is the
// empty symbol). A comma, alone or ending an atom, ends one message and starts the next; a
// message ended by a comma may be empty (", a" gives an empty message, then "a"), while
// nothing after the last comma gives no message.
// False with a reason on an unterminated quote.
bool parse_messages(const std::string &text, std::vector<std::vector<t_atom>> &messages,
                    std::string &why);

}  // namespace runtime

// The counting layer behind the object's malloc family, exported by the host.
extern "C" {
void *__wrap_malloc(size_t n);
void *__wrap_calloc(size_t n, size_t size);
void *__wrap_realloc(void *p, size_t n);
void __wrap_free(void *p);
}
