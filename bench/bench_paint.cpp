// bench_paint.cpp: one frame of a large box: a paint, and a drag step followed by its paint.
//
// The box is 800 x 400 with 10,000 points on the working line and three other lines of 1,000
// points each; a frame should stay under 16 ms.
#include "host_api.h"
#include "runtime.h"

#include "host.h"
#include "records.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace {

const int kWidth = 800, kHeight = 400;

void add_line(t_object *box, long line, long n)
{
    std::vector<t_atom> av(2 + 2 * (size_t)n);
    atom_setsym(&av[0], gensym("l"));
    atom_setlong(&av[1], line);
    for (long i = 0; i < n; i++) {
        double x = 1000.0 * (double)i / (double)(n - 1);
        double y = 0.9 * ((i * 7919 + line * 104729) % 2001 - 1000) / 1000.0;
        atom_setfloat(&av[2 + 2 * i], x);
        atom_setfloat(&av[3 + 2 * i], y);
    }
    runtime::send(box, gensym("add"), (long)av.size(), av.data());
}

struct BigBox {
    t_object *box = nullptr;
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;

    BigBox()
    {
        runtime::init(qurvel_main);
        runtime::reset();
        runtime::set_watcher(nullptr);
        std::vector<t_atom> av(7);
        atom_setsym(&av[0], gensym("@patching_rect"));
        atom_setfloat(&av[1], 0);
        atom_setfloat(&av[2], 0);
        atom_setfloat(&av[3], kWidth);
        atom_setfloat(&av[4], kHeight);
        atom_setsym(&av[5], gensym("@nlines"));
        atom_setlong(&av[6], 4);
        box = runtime::box_new("bench", "qurvel", (long)av.size(), av.data());
        add_line(box, 0, 10000);
        for (long line = 1; line < 4; line++)
            add_line(box, line, 1000);
        runtime::after_step();
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cr = cairo_create(surface);
    }
    ~BigBox()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        runtime::reset();
    }
    void paint() { runtime::box_paint_to(box, cr); }
};

void BM_PaintLargeBox(benchmark::State &state)
{
    BigBox b;
    if (!b.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    for (auto _ : state)
        b.paint();
}
BENCHMARK(BM_PaintLargeBox)->Unit(benchmark::kMillisecond);

// Grabs the working line's middle point and drags it up and down: each iteration is one drag
// step and the paint of its frame.
void BM_DragStepLargeBox(benchmark::State &state)
{
    BigBox b;
    if (!b.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    t_funcbox *x = (t_funcbox *)b.box;
    t_point *p = x->data->heads[0];
    for (int i = 0; i < 5000 && p; i++)
        p = p->next;
    if (!p) {
        state.SkipWithError("no middle point");
        return;
    }
    runtime::mouse(b.box, runtime::Mouse::enter, p->px, p->py, 0);
    runtime::mouse(b.box, runtime::Mouse::move, p->px, p->py, 0);
    runtime::mouse(b.box, runtime::Mouse::down, p->px, p->py, 0);
    double px = p->px, py = p->py;
    long step = 0;
    for (auto _ : state) {
        double dy = (step++ % 2) ? 40 : -40;
        runtime::mouse(b.box, runtime::Mouse::drag, px, py + dy, 0);
        b.paint();
    }
    runtime::mouse(b.box, runtime::Mouse::up, px, py, 0);
}
BENCHMARK(BM_DragStepLargeBox)->Unit(benchmark::kMillisecond);

}  // namespace
