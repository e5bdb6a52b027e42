// view_fixture.h: a clean stand-in host per test, boxes made and driven as a patcher would,
// and what a person sees: outlet messages, console lines, notices, pictures.
#pragma once

#include "host_api.h"
#include "runtime.h"

#include "host.h"
#include "records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cairo.h>
#include <string>
#include <vector>

namespace view_test {

// Every event in the form the script player prints it: "A out3: bang", "A notify: modified",
// "A post: TEXT".
struct Recorder : runtime::Watcher {
    std::vector<std::string> lines;
    int paints = 0;

    void outlet(t_object *box, int index, t_symbol *selector, long argc,
                const t_atom *argv) override
    {
        std::string s = runtime::box_id(box) + " out" + std::to_string(index) + ": "
                        + selector->s_name;
        for (long i = 0; i < argc; i++)
            s += " " + runtime::atom_text(argv[i]);
        lines.push_back(s);
    }
    void console(t_object *box, runtime::Console kind, const std::string &text) override
    {
        const char *k = kind == runtime::Console::post ? "post"
                        : kind == runtime::Console::warn ? "warn" : "error";
        lines.push_back((box ? runtime::box_id(box) + " " : std::string()) + k + ": " + text);
    }
    void notify(t_object *box, t_symbol *message) override
    {
        lines.push_back(runtime::box_id(box) + " notify: " + message->s_name);
    }
    void received(const std::string &name, t_symbol *selector, long, const t_atom *) override
    {
        lines.push_back(name + " recv: " + selector->s_name);
    }
    void remark(const std::string &text) override { lines.push_back("host: " + text); }
    void painted(t_object *) override { paints++; }

    long count(const std::string &line) const
    {
        return (long)std::count(lines.begin(), lines.end(), line);
    }
    void clear()
    {
        lines.clear();
        paints = 0;
    }
};

struct Value {
    double x, y;
};

class Host : public ::testing::Test {
protected:
    Recorder rec;

    void SetUp() override
    {
        runtime::init(qurvel_main);
        runtime::reset();
        runtime::set_watcher(&rec);
    }
    void TearDown() override
    {
        runtime::set_watcher(nullptr);
        runtime::reset();
    }

    static std::vector<t_atom> atoms(const std::string &text)
    {
        std::vector<std::vector<t_atom>> messages;
        std::string why;
        EXPECT_TRUE(runtime::parse_messages(text, messages, why)) << why;
        return messages.empty() ? std::vector<t_atom>() : messages[0];
    }

    // A box from the atoms typed in it, painted once (which sets its plot rectangle); the
    // record is emptied afterwards.
    t_object *make(const std::string &id, const std::string &args = "")
    {
        std::vector<t_atom> av = atoms(args);
        t_object *box = runtime::box_new(id, "qurvel", (long)av.size(), av.data());
        EXPECT_NE(box, nullptr) << id << " " << args;
        runtime::after_step();
        rec.clear();
        return box;
    }

    // One message to the box's inlet ("add 0 0 1000 1"), then the host's step.
    void send(t_object *box, const std::string &text)
    {
        std::vector<t_atom> av = atoms(text);
        ASSERT_FALSE(av.empty());
        t_symbol *selector = av[0].a_type == A_SYM ? av[0].a_w.w_sym : nullptr;
        if (selector) {
            runtime::send(box, selector, (long)av.size() - 1, av.data() + 1);
        } else {
            // a number selector: the host turns it into int, float or list
            t_symbol *s = av.size() > 1 ? gensym("list")
                          : av[0].a_type == A_LONG ? gensym("int") : gensym("float");
            runtime::send(box, s, (long)av.size(), av.data());
        }
        runtime::after_step();
    }

    void mouse(t_object *box, runtime::Mouse event, double x, double y, long modifiers = 0)
    {
        runtime::mouse(box, event, x, y, modifiers);
        runtime::after_step();
    }

    static t_funcbox *fb(t_object *box) { return (t_funcbox *)box; }

    static std::vector<t_point> points(t_object *box, long line = 0)
    {
        std::vector<t_point> out;
        t_funcdata *d = fb(box)->data;
        for (t_point *p = d->heads[line]; p; p = p->next)
            out.push_back(*p);
        return out;
    }

    static t_point *point_at(t_object *box, long index, long line = 0)
    {
        t_point *p = fb(box)->data->heads[line];
        for (; p && index > 0; index--)
            p = p->next;
        return p;
    }

    // Index of a point in the working line as `state` prints it; -1 for none.
    static long index_of(t_object *box, const t_point *point)
    {
        long i = 0;
        t_funcbox *x = fb(box);
        for (t_point *p = x->data->heads[x->line]; p; p = p->next, i++)
            if (p == point)
                return i;
        return -1;
    }
    static long hover(t_object *box) { return index_of(box, fb(box)->hover_point); }
    static long selected(t_object *box) { return index_of(box, fb(box)->selected_point); }
};

// The picture of a box as an opaque ARGB image of its size.
struct Picture {
    cairo_surface_t *surface = nullptr;
    int width = 0, height = 0;

    Picture(t_object *box, int w, int h) : width(w), height(h)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t *cr = cairo_create(surface);
        runtime::box_paint_to(box, cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    // Channel values 0..1 of pixel (x, y), un-premultiplied.
    void rgba(int x, int y, double out[4]) const
    {
        const unsigned char *row = cairo_image_surface_get_data(surface)
                                   + (size_t)y * cairo_image_surface_get_stride(surface);
        uint32_t v = ((const uint32_t *)row)[x];
        double a = ((v >> 24) & 255) / 255.0;
        out[3] = a;
        for (int c = 0; c < 3; c++) {
            double pre = ((v >> (16 - 8 * c)) & 255) / 255.0;
            out[c] = a > 0 ? pre / a : 0;
        }
    }
};

inline ::testing::AssertionResult colour_near(const Picture &pic, int x, int y, double r,
                                              double g, double b, double tol)
{
    double c[4];
    pic.rgba(x, y, c);
    if (std::abs(c[0] - r) <= tol && std::abs(c[1] - g) <= tol && std::abs(c[2] - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << c[0] << " "
                                         << c[1] << " " << c[2] << " " << c[3] << ", expected "
                                         << r << " " << g << " " << b;
}

}  // namespace view_test
