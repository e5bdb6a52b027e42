// outlets_console.cpp: outlets, where the console's lines go, and the one watcher every report
// goes to.
//
// Reports may come from any thread (numbers arrive on another thread than edits); the
// watcher sees them one at a time. The lock is recursive so that a watcher may send a
// message from inside a callback without deadlocking on itself. With no watcher set, a
// report takes no lock at all: a patch playing numbers into unwatched boxes pays nothing
// for the watching it does not have.
#include "host_internal.h"
#include "sdk_host.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::recursive_mutex g_watch_mutex;
std::atomic<runtime::Watcher *> g_watcher{nullptr};   // written under g_watch_mutex

// Outlets fire once per incoming number: their selectors are looked up once, not per message
// (by the first outlet made, on the main thread before any number).
t_symbol *g_selectors[4];   // bang, float, list, ""
inline t_symbol *selector(int which) { return g_selectors[which]; }

// Calls the watcher, one report at a time; nothing, and no lock, when none is set.
template <class F>
void to_watcher(F &&call) {
    if (!g_watcher.load(std::memory_order_acquire)) return;
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (runtime::Watcher *w = g_watcher.load(std::memory_order_relaxed)) call(w);
}

// Whether an outlet's message goes anywhere: to the watcher or along a cord.
inline bool outlets_heard() {
    return g_watcher.load(std::memory_order_acquire) || host::cords_any();
}

void outlet_report(void *o, t_symbol *sel, long argc, const t_atom *argv) {
    host::t_outletrec *out = (host::t_outletrec *)o;
    if (!out || !out->owner || !outlets_heard()) return;
    // The last outlet made stands leftmost: it is outlet 0.
    int index = (int)(out->owner->outlets.size() - 1 - out->order);
    host::report_outlet(out->owner->obj, index, sel, argc, argv);
    host::cords_carry(out->owner, index, sel, argc, argv);
}

void *outlet_make(void *x, const char *type) {
    host::t_objrec *r = host::obj_rec(x);
    if (!r) return nullptr;
    if (!g_selectors[0]) {
        g_selectors[1] = gensym("float");
        g_selectors[2] = gensym("list");
        g_selectors[3] = gensym("");
        g_selectors[0] = gensym("bang");
    }
    host::t_outletrec *out = new host::t_outletrec;
    out->owner = r;
    out->order = r->outlets.size();
    out->type = type ? type : "";
    r->outlets.push_back(out);
    return out;
}

}  // namespace

namespace runtime {

void set_watcher(Watcher *w) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    g_watcher.store(w, std::memory_order_release);
}

}  // namespace runtime

namespace host {

void report_outlet(t_object *box, int index, t_symbol *sel, long argc, const t_atom *argv) {
    to_watcher([&](runtime::Watcher *w) { w->outlet(box, index, sel, argc, argv); });
}

void report_console(t_object *box, runtime::Console kind, const std::string &text) {
    to_watcher([&](runtime::Watcher *w) { w->console(box, kind, text); });
}

void report_notify(t_object *box, t_symbol *msg) {
    to_watcher([&](runtime::Watcher *w) { w->notify(box, msg); });
}

void report_received(const std::string &name, t_symbol *sel, long argc, const t_atom *argv) {
    to_watcher([&](runtime::Watcher *w) { w->received(name, sel, argc, argv); });
}

void report_remark(const std::string &text) {
    to_watcher([&](runtime::Watcher *w) { w->remark(text); });
}

void report_printed(t_object *box, t_symbol *selector, long argc, const t_atom *argv) {
    to_watcher([&](runtime::Watcher *w) { w->printed(box, selector, argc, argv); });
}

void report_painted(t_object *box) {
    to_watcher([&](runtime::Watcher *w) { w->painted(box); });
}

std::string vformat(const char *fmt, va_list ap) {
    if (!fmt) return std::string();
    va_list again;
    va_copy(again, ap);
    char small[256];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    std::string text;
    if (n < 0) {
        text = fmt;
    } else if ((size_t)n < sizeof small) {
        text.assign(small, (size_t)n);
    } else {
        text.resize((size_t)n + 1);
        vsnprintf(&text[0], text.size(), fmt, again);
        text.resize((size_t)n);
    }
    va_end(again);
    return text;
}

std::string format(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = vformat(fmt, ap);
    va_end(ap);
    return text;
}

}  // namespace host

// Where the SDK layer's console forms (sdk/console.cpp) put their lines: to the watcher.
void sdk_host_console(t_object *box, t_sdk_console kind, const char *text) {
    runtime::Console as = kind == SDK_CONSOLE_ERROR  ? runtime::Console::error
                          : kind == SDK_CONSOLE_WARN ? runtime::Console::warn
                                                     : runtime::Console::post;
    host::report_console(box, as, text);
}

// The stand-in's remarks on what a box cannot take are the watcher's too.
void sdk_host_remark(t_object *box, const char *text) {
    (void)box;
    host::report_remark(text);
}

extern "C" {

// Every outlet here carries any message; its type is only what a saved box names.
void *outlet_new(void *x, const char *type) { return outlet_make(x, type); }

void *bangout(void *x) { return outlet_make(x, "bang"); }

void *listout(void *x) { return outlet_make(x, "list"); }


void *outlet_bang(void *o) {
    outlet_report(o, selector(0), 0, nullptr);
    return nullptr;
}

void *outlet_float(void *o, double f) {
    if (!outlets_heard()) return nullptr;
    t_atom a;
    a.a_type = A_FLOAT;
    a.a_w.w_float = f;
    outlet_report(o, selector(1), 1, &a);
    return nullptr;
}

void *outlet_list(void *o, t_symbol *s, short ac, t_atom *av) {
    (void)s;   // a list is a list whatever symbol came with it
    outlet_report(o, selector(2), ac > 0 ? ac : 0, ac > 0 ? av : nullptr);
    return nullptr;
}

void *outlet_anything(void *o, t_symbol *s, short ac, t_atom *av) {
    outlet_report(o, s ? s : selector(3), ac > 0 ? ac : 0, ac > 0 ? av : nullptr);
    return nullptr;
}

void error(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = host::vformat(fmt, ap);
    va_end(ap);
    host::report_console(nullptr, runtime::Console::error, text);
}

}  // extern "C"
