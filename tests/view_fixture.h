// view_fixture.h: boxes driven with the mouse as a person would, on the shared host fixture,
// and their pictures.
#pragma once

#include "host_fixture.h"
#include "record_access.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace view_test {

// HostTest with the view of a person at the mouse: boxes painted once on creation, mouse
// events followed by the host's step, the points and the hover state of a box.
class Host : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        rec.trace_redraw = true;
    }

    // A box from the atoms typed in it, painted once (which sets its plot rectangle); what it
    // reported on the way is forgotten.
    t_object *make(const std::string &id, const std::string &args = "")
    {
        t_object *b = box(id, args);
        EXPECT_NE(b, nullptr) << id << " " << args;
        runtime::after_step();
        forget();
        return b;
    }

    void mouse(t_object *b, runtime::Mouse event, double x, double y, long modifiers = 0)
    {
        runtime::mouse(b, event, x, y, modifiers);
        runtime::after_step();
    }

    void forget() { rec.take(); }
    // How often this very line was seen since the last forget().
    long seen(const std::string &line) const
    {
        return (long)std::count(rec.lines.begin(), rec.lines.end(), line);
    }
    // Paints of any box since the last forget().
    long paints() const
    {
        long n = 0;
        for (const std::string &l : rec.lines)
            n += l.size() > 7 && l.compare(l.size() - 7, 7, " redraw") == 0;
        return n;
    }

    static std::vector<t_point> points(t_object *b, long line = 0)
    {
        std::vector<t_point> out;
        for (t_point *p = fb(b)->data->heads[line]; p; p = p->next)
            out.push_back(*p);
        return out;
    }

    static t_point *point_at(t_object *b, long index, long line = 0)
    {
        t_point *p = fb(b)->data->heads[line];
        for (; p && index > 0; index--)
            p = p->next;
        return p;
    }

    // Index of a point in the working line as `state` prints it; -1 for none.
    static long index_of(t_object *b, const t_point *point)
    {
        long i = 0;
        t_funcbox *x = fb(b);
        for (t_point *p = x->data->heads[x->line]; p; p = p->next, i++)
            if (p == point)
                return i;
        return -1;
    }
    // The hovered and the selected point as the box describes them: indexes on the working
    // line, -1 for none.
    static long hover(t_object *b) { return described(b).hover; }
    static long selected(t_object *b) { return described(b).selected; }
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
