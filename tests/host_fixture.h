// host_fixture.h: a clean stand-in host per test, and a watcher that writes down what a person
// watching the patcher would see, in the lines the script player prints:
//   "A out0: float 0.25", "A error: refer: not enough memory", "A notify: modified",
//   "post: ...", "NAME recv: list 1 2", "host: ...", "obj-9 print: 0.5", and "A redraw" while
//   redraws are traced.
// It knows the boxes as a host does, through their messages, attributes and describe; the
// tests of one module that need the record include record_access.h.
#pragma once

#include "box_description.h"
#include "host_sdk.h"
#include "runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

struct Recorder : runtime::Watcher {
    std::mutex lock;
    std::vector<std::string> lines;
    bool trace_redraw = false;

    static std::string atoms(t_symbol *selector, long argc, const t_atom *argv)
    {
        std::string s = selector ? selector->s_name : "";
        for (long i = 0; i < argc; i++)
            s += " " + runtime::atom_text(argv[i]);
        return s;
    }
    static std::string who(t_object *box)
    {
        return box ? runtime::box_id(box) + " " : "";
    }
    void add(const std::string &line)
    {
        std::lock_guard<std::mutex> g(lock);
        lines.push_back(line);
    }
    void outlet(t_object *box, int index, t_symbol *selector, long argc,
                const t_atom *argv) override
    {
        add(runtime::box_id(box) + " out" + std::to_string(index) + ": "
            + atoms(selector, argc, argv));
    }
    void console(t_object *box, runtime::Console kind, const std::string &text) override
    {
        const char *k = kind == runtime::Console::post ? "post"
                        : kind == runtime::Console::warn ? "warn" : "error";
        add(who(box) + k + ": " + text);
    }
    void notify(t_object *box, t_symbol *message) override
    {
        add(runtime::box_id(box) + " notify: " + message->s_name);
    }
    void received(const std::string &name, t_symbol *selector, long argc,
                  const t_atom *argv) override
    {
        add(name + " recv: " + atoms(selector, argc, argv));
    }
    void remark(const std::string &text) override { add("host: " + text); }
    void printed(t_object *box, t_symbol *selector, long argc, const t_atom *argv) override
    {
        add(runtime::box_id(box) + " print: " + runtime::print_text(selector, argc, argv));
    }
    void painted(t_object *box) override
    {
        if (trace_redraw)
            add(runtime::box_id(box) + " redraw");
    }
    // The lines so far, forgetting them.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> g(lock);
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

// An attribute as `get` shows it ("0.0 500.0"), or "<none>".
inline std::string attr_text(t_object *box, const char *name)
{
    std::vector<t_atom> v;
    if (!runtime::attr_get(box, name, v))
        return "<none>";
    std::string s;
    for (const t_atom &a : v)
        s += (s.empty() ? "" : " ") + runtime::atom_text(a);
    return s;
}

// A long attribute's value (its first atom), 0 when the box has no such attribute.
inline long attr_long(t_object *box, const char *name)
{
    std::vector<t_atom> v;
    return runtime::attr_get(box, name, v) && !v.empty() ? (long)atom_getlong(&v[0]) : 0;
}

// What a box tells of itself (its "describe" method), as the host reads it; a test fails when
// the box cannot say.
inline BoxDescription described(t_object *box)
{
    BoxDescription d;
    std::string why;
    EXPECT_TRUE(box_describe(box, d, why)) << why;
    return d;
}

// One line of a function as the player's `points` command shows it, without the count:
// "0 0 | 500 0.5 b0 400 0.2 fix | 1000 1" (numbers as %g), "-" for an empty line.
inline std::string described_line(const BoxDescription &d, long line)
{
    if (line < 0 || line >= (long)d.lines.size() || d.lines[line].empty())
        return "-";
    std::string s;
    char buf[96];
    for (const BoxPoint &p : d.lines[line]) {
        snprintf(buf, sizeof buf, "%s%g %g", s.empty() ? "" : " | ", p.x, p.y);
        s += buf;
        if (p.flags & BOX_POINT_B0) {
            snprintf(buf, sizeof buf, " b0 %g %g", p.b0[0], p.b0[1]);
            s += buf;
        }
        if (p.flags & BOX_POINT_B1) {
            snprintf(buf, sizeof buf, " b1 %g %g", p.b1[0], p.b1[1]);
            s += buf;
        }
        if (p.flags & BOX_POINT_FIX)
            s += " fix";
    }
    return s;
}

// A line of the box as it describes itself: what a host can know without the record.
inline std::string described_line(t_object *box, long line)
{
    return described_line(described(box), line);
}

class HostTest : public ::testing::Test {
protected:
    Recorder rec;
    long baseline = 0;      // allocations outstanding when the test began

    void SetUp() override
    {
        runtime::init(ext_main);
        runtime::reset();
        runtime::set_watcher(&rec);
        baseline = runtime::allocations_outstanding();
    }
    void TearDown() override
    {
        runtime::fail_off();
        for (t_object *b : runtime::boxes())
            runtime::box_free(b);
        runtime::set_watcher(nullptr);
        runtime::reset();
    }

    static std::vector<t_atom> parse(const std::string &text)
    {
        std::vector<std::vector<t_atom>> messages;
        std::string why;
        if (!runtime::parse_messages(text, messages, why) || messages.size() > 1)
            ADD_FAILURE() << "cannot read \"" << text << "\": " << why;
        return messages.empty() ? std::vector<t_atom>() : messages[0];
    }

    // A box from the atoms typed in it, e.g. box("A", "@name foo @nlines 2").
    t_object *box(const std::string &id, const std::string &args = "")
    {
        std::vector<t_atom> av = parse(args);
        return runtime::box_new(id, "qurvel", (long)av.size(), av.data());
    }

    // Sends the messages of a message box ("add 0 0 1000 1, float 500") to a box; a number
    // selector is dispatched as the host does (int, float or list), then runs a host step.
    void send(t_object *b, const std::string &text)
    {
        std::vector<std::vector<t_atom>> messages;
        std::string why;
        ASSERT_TRUE(runtime::parse_messages(text, messages, why)) << why;
        for (auto &m : messages) {
            if (m.empty())
                continue;
            if (m[0].a_type == A_SYM) {
                runtime::send(b, m[0].a_w.w_sym, (long)m.size() - 1, m.data() + 1);
            } else {
                const char *sel = m.size() > 1 ? "list" : m[0].a_type == A_LONG ? "int" : "float";
                runtime::send(b, gensym(sel), (long)m.size(), m.data());
            }
        }
        runtime::after_step();
    }
    void send(const std::string &id, const std::string &text) { send(runtime::box_find(id), text); }

    // The box's answer to `float` at X, through the host's dispatch.
    double box_value(t_object *b, double x)
    {
        rec.take();
        t_atom a;
        atom_setfloat(&a, x);
        runtime::send(b, gensym("float"), 1, &a);
        std::vector<std::string> got = rec.take();
        const std::string head = runtime::box_id(b) + " out0: float ";
        if (got.size() != 1 || got[0].compare(0, head.size(), head) != 0) {
            ADD_FAILURE() << "no single float from " << runtime::box_id(b);
            return NAN;
        }
        return std::stod(got[0].substr(head.size()));
    }
};
