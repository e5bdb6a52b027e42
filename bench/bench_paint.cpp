// bench_paint.cpp: one frame of a large box: a paint, and a drag step followed by its paint;
// the paint against the box's former calls, one figure per path, and against a box of ten
// times the points.
//
// The box is 800 x 400 with 10,000 points on the working line and three other lines of 1,000
// points each; a frame should stay under 16 ms.
#include "bench_host.h"
#include "reference_paint.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>

#include <string>
#include <vector>

namespace {

const int kWidth = 800, kHeight = 400;

// The scenes: smooth lines, lines that sweep the plot at every segment, and the same with
// every segment a cubic.
enum Scene { SMOOTH, ZIGZAG, CUBIC_ZIGZAG };

// Line `line` of n points evenly spaced over [0, 1000], as one add message: a smooth curve
// (a few periods of a sine, as a drawn envelope is), or the zig-zag of bench_host that
// sweeps the whole plot height at every segment (the worst case for the rasteriser), of
// straight segments or of cubics.
void add_line(t_object *box, long line, long n, Scene scene)
{
    std::vector<t_atom> av(2);
    atom_setsym(&av[0], gensym("l"));
    atom_setlong(&av[1], line);
    if (scene != SMOOTH) {
        std::vector<t_atom> pts = benchhost::points_message(n, scene == CUBIC_ZIGZAG);
        av.insert(av.end(), pts.begin(), pts.end());
    } else {
        t_atom a;
        for (long i = 0; i < n; i++) {
            double x = 1000.0 * (double)i / (double)(n - 1);
            atom_setfloat(&a, x);
            av.push_back(a);
            atom_setfloat(&a, 0.8 * std::sin(x * 0.006 * (double)(line + 1) + (double)line));
            av.push_back(a);
        }
    }
    runtime::send(box, gensym("add"), (long)av.size(), av.data());
}

// The box and a picture of its size to paint into; the box goes with it, so that the other
// benchmarks' boxes are left alone.
struct BigBox {
    t_object *box = nullptr;
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;

    // The 10k scene: lines of 10,000, 1,000, 1,000 and 1,000 points.
    explicit BigBox(Scene scene) : BigBox(std::vector<long>{10000, 1000, 1000, 1000}, scene) {}

    // A line of the scene of counts[i] points on line i.
    BigBox(const std::vector<long> &counts, Scene scene)
    {
        benchhost::start();
        std::vector<t_atom> av(7);
        atom_setsym(&av[0], gensym("@patching_rect"));
        atom_setfloat(&av[1], 0);
        atom_setfloat(&av[2], 0);
        atom_setfloat(&av[3], kWidth);
        atom_setfloat(&av[4], kHeight);
        atom_setsym(&av[5], gensym("@nlines"));
        atom_setlong(&av[6], (long)counts.size());
        static int made = 0;
        std::string id = "bench_paint" + std::to_string(made++);
        box = runtime::box_new(id, "qurvel", (long)av.size(), av.data());
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cr = cairo_create(surface);
        if (!box)
            return;
        for (size_t line = 0; line < counts.size(); line++)
            add_line(box, (long)line, counts[line], scene);
        runtime::after_step();
    }
    ~BigBox()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        if (box)
            runtime::box_free(box);
        runtime::after_step();
    }
    void paint() { runtime::box_paint_to(box, cr); }
};

// Argument: the Scene.
void BM_PaintLargeBox(benchmark::State &state)
{
    BigBox b((Scene)state.range(0));
    if (!b.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    for (auto _ : state)
        b.paint();
}
BENCHMARK(BM_PaintLargeBox)->Arg(SMOOTH)->Arg(ZIGZAG)->Arg(CUBIC_ZIGZAG)->Unit(benchmark::kMillisecond);

// Grabs a point in the middle of the smooth working line and drags it up and down: each
// iteration is one drag step and the paint of its frame (drag trace and legend included).
void BM_DragStepLargeBox(benchmark::State &state)
{
    BigBox b(SMOOTH);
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

// Milliseconds per paint of the box, over `count` paints.
double ms_per_paint(BigBox &b, int count)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++)
        b.paint();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / count;
}

// The 10k scene painted by the box, and painted with its former calls, every segment, circle
// and square a figure of its own (tests/reference_paint.cpp); the host draws both call by
// call. Argument as BM_PaintLargeBox.
void BM_RatioPaintVsReference(benchmark::State &state)
{
    BigBox b((Scene)state.range(0));
    if (!b.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    double ours = 0, reference = 0;
    for (auto _ : state) {
        ours += ms_per_paint(b, 5);
        runtime::paint_method_instead(reference_paint);
        reference += ms_per_paint(b, 5);
        runtime::paint_method_instead(nullptr);
    }
    state.counters["ms_ours"] = ours / state.iterations();
    state.counters["ms_reference"] = reference / state.iterations();
    state.counters["ratio"] = ours / reference;
}
BENCHMARK(BM_RatioPaintVsReference)->ArgName("scene")->Arg(SMOOTH)->Arg(ZIGZAG)->Arg(CUBIC_ZIGZAG)->Unit(benchmark::kMillisecond);

// A whole frame of one smooth line of 100,000 points over one of 10,000, in boxes of one
// size: a paint that grows with the pixels rather than the points gives about 1.
void BM_RatioPaint100kVs10k(benchmark::State &state)
{
    BigBox big(std::vector<long>{100000}, SMOOTH), small(std::vector<long>{10000}, SMOOTH);
    if (!big.box || !small.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    double a = 0, b = 0;
    for (auto _ : state) {
        a += ms_per_paint(big, 2);
        b += ms_per_paint(small, 20);
    }
    state.counters["ms_100k"] = a / state.iterations();
    state.counters["ms_10k"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioPaint100kVs10k)->Unit(benchmark::kMillisecond);

}  // namespace
