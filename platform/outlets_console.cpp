// outlets_console.cpp: outlets, the console, and the one watcher every report goes to.
//
// Reports may come from any thread (numbers arrive on another thread than edits); the
// watcher sees them one at a time. The lock is recursive so that a watcher may send a
// message from inside a callback without deadlocking on itself.
#include "host_internal.h"

#include <cstdio>
#include <mutex>

namespace {

std::recursive_mutex g_watch_mutex;
runtime::Watcher *g_watcher = nullptr;

void outlet_report(void *o, t_symbol *sel, long argc, const t_atom *argv) {
    host::t_outletrec *out = (host::t_outletrec *)o;
    if (!out || !out->owner) return;
    // The last outlet made stands leftmost: it is outlet 0.
    int index = (int)(out->owner->outlets.size() - 1 - out->order);
    host::report_outlet(out->owner->obj, index, sel, argc, argv);
    host::cords_carry(out->owner, index, sel, argc, argv);
}

void *outlet_make(void *x) {
    host::t_objrec *r = host::obj_rec(x);
    if (!r) return nullptr;
    host::t_outletrec *out = new host::t_outletrec;
    out->owner = r;
    out->order = r->outlets.size();
    r->outlets.push_back(out);
    return out;
}

}  // namespace

namespace runtime {

void set_watcher(Watcher *w) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    g_watcher = w;
}

}  // namespace runtime

namespace host {

void report_outlet(t_object *box, int index, t_symbol *sel, long argc, const t_atom *argv) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->outlet(box, index, sel, argc, argv);
}

void report_console(t_object *box, runtime::Console kind, const std::string &text) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->console(box, kind, text);
}

void report_notify(t_object *box, t_symbol *msg) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->notify(box, msg);
}

void report_received(const std::string &name, t_symbol *sel, long argc, const t_atom *argv) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->received(name, sel, argc, argv);
}

void report_remark(const std::string &text) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->remark(text);
}

void report_printed(t_object *box, const std::string &text) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->printed(box, text);
}

void report_painted(t_object *box) {
    std::lock_guard<std::recursive_mutex> lock(g_watch_mutex);
    if (g_watcher) g_watcher->painted(box);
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

extern "C" {

void *outlet_new(void *x, const char *type) {
    (void)type;   // every outlet here carries any message
    return outlet_make(x);
}

void *bangout(void *x) { return outlet_make(x); }

void *listout(void *x) { return outlet_make(x); }

// Outlets fire once per incoming number: their selectors are looked up once, not per message.
static t_symbol *selector(int which) {
    static t_symbol *const table[] = { gensym("bang"), gensym("float"), gensym("list"),
                                       gensym("") };
    return table[which];
}

void *outlet_bang(void *o) {
    outlet_report(o, selector(0), 0, nullptr);
    return nullptr;
}

void *outlet_float(void *o, double f) {
    t_atom a;
    atom_setfloat(&a, f);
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

void object_post(t_object *x, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = host::vformat(fmt, ap);
    va_end(ap);
    host::report_console(x, runtime::Console::post, text);
}

void object_warn(t_object *x, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = host::vformat(fmt, ap);
    va_end(ap);
    host::report_console(x, runtime::Console::warn, text);
}

void object_error(t_object *x, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = host::vformat(fmt, ap);
    va_end(ap);
    host::report_console(x, runtime::Console::error, text);
}

void post(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = host::vformat(fmt, ap);
    va_end(ap);
    host::report_console(nullptr, runtime::Console::post, text);
}

void error(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = host::vformat(fmt, ap);
    va_end(ap);
    host::report_console(nullptr, runtime::Console::error, text);
}

}  // extern "C"
