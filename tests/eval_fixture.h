// eval_fixture.h: a clean stand-in host per test, boxes driven by message text, and a
// watcher that records what a patcher would show, for the evaluation and message tests.
#pragma once

#include "host.h"
#include "records.h"
#include "runtime.h"

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace evalfix {

// One thing the watcher saw. Outlets keep their atoms so numbers can be compared as numbers.
struct Event {
    std::string box;                // id of the box, "" for untagged or a receiver
    std::string kind;               // "out", "post", "warn", "error", "notify", "recv", "host"
    int outlet = -1;
    std::string selector;           // outlet or received selector
    std::vector<t_atom> atoms;
    std::string text;               // console text, receiver name, remark
};

// The line a script player would print for the event, atoms as the host prints them.
inline std::string event_text(const Event &e)
{
    std::ostringstream o;
    if (e.kind == "out") {
        o << e.box << " out" << e.outlet << ": " << e.selector;
        for (const t_atom &a : e.atoms)
            o << ' ' << runtime::atom_text(a);
    } else if (e.kind == "recv") {
        o << e.text << " recv: " << e.selector;
        for (const t_atom &a : e.atoms)
            o << ' ' << runtime::atom_text(a);
    } else if (e.kind == "notify") {
        o << e.box << " notify: " << e.text;
    } else if (e.kind == "paint") {
        o << e.box << " redraw";
    } else if (e.kind == "host") {
        o << "host: " << e.text;
    } else {
        o << (e.box.empty() ? "" : e.box + " ") << e.kind << ": " << e.text;
    }
    return o.str();
}

// Records every event; callbacks may come from another thread (runtime::send there).
struct Recorder : runtime::Watcher {
    std::mutex mutex;
    std::vector<Event> events;

    void push(Event e)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(e));
    }
    void outlet(t_object *box, int index, t_symbol *selector, long argc,
                const t_atom *argv) override
    {
        Event e;
        e.box = runtime::box_id(box);
        e.kind = "out";
        e.outlet = index;
        e.selector = selector ? selector->s_name : "";
        e.atoms.assign(argv, argv + argc);
        push(std::move(e));
    }
    void console(t_object *box, runtime::Console kind, const std::string &text) override
    {
        Event e;
        e.box = box ? runtime::box_id(box) : "";
        e.kind = kind == runtime::Console::post ? "post"
            : kind == runtime::Console::warn    ? "warn"
                                                : "error";
        e.text = text;
        push(std::move(e));
    }
    void notify(t_object *box, t_symbol *message) override
    {
        Event e;
        e.box = runtime::box_id(box);
        e.kind = "notify";
        e.text = message ? message->s_name : "";
        push(std::move(e));
    }
    void received(const std::string &name, t_symbol *selector, long argc,
                  const t_atom *argv) override
    {
        Event e;
        e.kind = "recv";
        e.text = name;
        e.selector = selector ? selector->s_name : "";
        e.atoms.assign(argv, argv + argc);
        push(std::move(e));
    }
    void remark(const std::string &text) override
    {
        Event e;
        e.kind = "host";
        e.text = text;
        push(std::move(e));
    }
    void painted(t_object *box) override
    {
        Event e;
        e.box = runtime::box_id(box);
        e.kind = "paint";
        push(std::move(e));
    }

    // Takes what was recorded so far.
    std::vector<Event> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Event> out;
        out.swap(events);
        return out;
    }
    // The same as printed lines, leaving out the "modified" notices and the paints unless
    // asked for.
    std::vector<std::string> take_lines(bool with_notify = false, bool with_paint = false)
    {
        std::vector<std::string> out;
        for (const Event &e : take()) {
            if ((e.kind == "notify" && !with_notify) || (e.kind == "paint" && !with_paint))
                continue;
            out.push_back(event_text(e));
        }
        return out;
    }
};

inline std::vector<t_atom> atoms_of(const std::string &text)
{
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    if (!runtime::parse_messages(text, messages, why) || messages.empty())
        return {};
    return messages[0];
}

// Sends each message of `text` ("add 0 0 1 1, float 0.5") as the host dispatches typed ones:
// a leading number makes int, float or list.
inline void send_text(t_object *box, const std::string &text)
{
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    ASSERT_TRUE(runtime::parse_messages(text, messages, why)) << why;
    for (std::vector<t_atom> &m : messages) {
        if (m.empty())
            continue;
        if (m[0].a_type == A_SYM) {
            t_symbol *sel = m[0].a_w.w_sym;
            runtime::send(box, sel, (long)m.size() - 1, m.data() + 1);
        } else if (m.size() == 1) {
            runtime::send(box, gensym(m[0].a_type == A_LONG ? "int" : "float"), 1, m.data());
        } else {
            runtime::send(box, gensym("list"), (long)m.size(), m.data());
        }
    }
    runtime::after_step();
}

inline t_funcbox *fb(t_object *box)
{
    return (t_funcbox *)box;
}

// The function of a box as the script player's `points` prints one line: groups separated by
// " | ", each x y [b0 x y] [b1 x y] [fix]; "-" for an empty line. Checks the chain against
// heads and counts on the way.
inline std::string line_text(t_object *box, long line)
{
    t_funcdata *d = fb(box)->data;
    std::ostringstream o;
    long n = 0;
    t_point *prev = nullptr;
    for (t_point *p = d->heads[line]; p; prev = p, p = p->next, n++) {
        EXPECT_EQ(p->prev, prev);
        t_atom a[2];
        atom_setfloat(&a[0], p->x);
        atom_setfloat(&a[1], p->y);
        o << (n ? " | " : "") << runtime::atom_text(a[0]) << ' ' << runtime::atom_text(a[1]);
        if (p->flags & POINT_B0) {
            atom_setfloat(&a[0], p->b0[0]);
            atom_setfloat(&a[1], p->b0[1]);
            o << " b0 " << runtime::atom_text(a[0]) << ' ' << runtime::atom_text(a[1]);
        }
        if (p->flags & POINT_B1) {
            atom_setfloat(&a[0], p->b1[0]);
            atom_setfloat(&a[1], p->b1[1]);
            o << " b1 " << runtime::atom_text(a[0]) << ' ' << runtime::atom_text(a[1]);
        }
        if (p->flags & POINT_FIX)
            o << " fix";
    }
    EXPECT_EQ(n, d->counts[line]) << "count of line " << line;
    return n ? o.str() : "-";
}

inline double as_number(const t_atom &a)
{
    return a.a_type == A_LONG ? (double)a.a_w.w_long : a.a_w.w_float;
}

// A clean host per test, with the class loaded once per process.
class Host : public ::testing::Test {
protected:
    Recorder rec;

    void SetUp() override
    {
        runtime::init(QURVEL_ENTRY_POINT);
        runtime::reset();
        runtime::set_watcher(&rec);
    }
    void TearDown() override
    {
        for (t_object *b : runtime::boxes())
            runtime::box_free(b);
        runtime::after_step();
        runtime::set_watcher(nullptr);
        runtime::reset();
    }
    // Makes a box from the text typed in it ("@nlines 3 @name foo"); the creation step runs.
    t_object *make(const std::string &id, const std::string &args = "")
    {
        std::vector<t_atom> a = atoms_of(args);
        t_object *b = runtime::box_new(id, "qurvel", (long)a.size(), a.data());
        EXPECT_NE(b, nullptr) << "box " << id;
        runtime::after_step();
        rec.take();
        return b;
    }
};

}  // namespace evalfix
