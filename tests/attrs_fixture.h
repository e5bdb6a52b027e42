// attrs_fixture.h: a clean stand-in host per test, boxes made and driven from message text,
// and a watcher that keeps the console and the paints.
#pragma once

#include "host.h"
#include "records.h"
#include "runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace attrs_test {

struct ConsoleLine {
    t_object *box;          // none for the untagged post and error
    runtime::Console kind;
    std::string text;
};

struct Recorder : runtime::Watcher {
    std::vector<ConsoleLine> console_lines;
    std::vector<t_object *> paints;
    void outlet(t_object *, int, t_symbol *, long, const t_atom *) override {}
    void console(t_object *box, runtime::Console kind, const std::string &text) override
    {
        console_lines.push_back({box, kind, text});
    }
    void notify(t_object *, t_symbol *) override {}
    void received(const std::string &, t_symbol *, long, const t_atom *) override {}
    void remark(const std::string &) override {}
    void painted(t_object *box) override { paints.push_back(box); }
};

inline std::vector<t_atom> atoms(const std::string &text)
{
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    if (!runtime::parse_messages(text, messages, why) || messages.empty())
        return {};
    return messages[0];
}

inline std::string atoms_text(const std::vector<t_atom> &v)
{
    std::string s;
    for (const t_atom &a : v) {
        if (!s.empty())
            s += ' ';
        s += runtime::atom_text(a);
    }
    return s;
}

class HostTest : public ::testing::Test {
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
        runtime::reset();
        runtime::set_watcher(nullptr);
    }

    // A box from the text typed in it ("@nlines 3 @name foo"), after its first step.
    t_funcbox *make(const std::string &id, const std::string &args = "")
    {
        std::vector<t_atom> av = atoms(args);
        t_object *b = runtime::box_new(id, "qurvel", (long)av.size(), av.data());
        runtime::after_step();
        return (t_funcbox *)b;
    }

    // One message as a message box would send it: "setdomain 0 500", then a host step.
    void send(t_funcbox *x, const std::string &text)
    {
        std::vector<t_atom> av = atoms(text);
        ASSERT_FALSE(av.empty()) << text;
        ASSERT_EQ(av[0].a_type, A_SYM) << text;
        runtime::send((t_object *)x, av[0].a_w.w_sym, (long)av.size() - 1, av.data() + 1);
        runtime::after_step();
    }

    std::string attr(t_funcbox *x, const char *name)
    {
        std::vector<t_atom> v;
        if (!runtime::attr_get((t_object *)x, name, v))
            return "<none>";
        return atoms_text(v);
    }

    // The points of one line as "x y | x y b0 x y", with " fix" for fixed points.
    static std::string points(const t_funcbox *x, long line)
    {
        std::string s;
        if (!x->data || line < 0 || line >= x->data->nlines)
            return "<no line>";
        for (const t_point *p = x->data->heads[line]; p; p = p->next) {
            std::vector<t_atom> v(2);
            atom_setfloat(&v[0], p->x);
            atom_setfloat(&v[1], p->y);
            if (p->flags & POINT_B0) {
                v.resize(v.size() + 3);
                atom_setsym(&v[v.size() - 3], gensym("b0"));
                atom_setfloat(&v[v.size() - 2], p->b0[0]);
                atom_setfloat(&v[v.size() - 1], p->b0[1]);
            }
            if (p->flags & POINT_B1) {
                v.resize(v.size() + 3);
                atom_setsym(&v[v.size() - 3], gensym("b1"));
                atom_setfloat(&v[v.size() - 2], p->b1[0]);
                atom_setfloat(&v[v.size() - 1], p->b1[1]);
            }
            if (!s.empty())
                s += " | ";
            s += atoms_text(v);
            if (p->flags & POINT_FIX)
                s += " fix";
        }
        return s;
    }

    // What the box said since the last call, one text per line, and forgets it.
    std::vector<std::string> said(t_object *box)
    {
        std::vector<std::string> out;
        for (const ConsoleLine &c : rec.console_lines)
            if (c.box == box)
                out.push_back(c.text);
        rec.console_lines.clear();
        return out;
    }
};

}  // namespace attrs_test
