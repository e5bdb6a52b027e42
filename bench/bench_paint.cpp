// bench_paint.cpp: one frame of a large box: a paint, and a drag step followed by its paint;
// the frame against the box's former calls, one figure per path, both as a whole (the object
// and the rasterising) and as the object's own work (into a context that draws nothing);
// against a box of a tenth of the points, and against the smooth scene.
//
// The box is 800 x 400. The scenes of 10,000 points hold 10,000 points on the working line
// and three other lines of 1,000 points each (the dense waveform: its one line); those of
// 100,000 points one line. A frame should stay under 16 ms.
#include "bench_host.h"
#include "box_description.h"
#include "data.h"
#include "reference_paint.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <string>
#include <vector>

namespace {

const int kWidth = 800, kHeight = 400;

// The scenes: smooth lines, lines that sweep the plot at every segment, the same with every
// segment a cubic, and a dense waveform (a sine period every 105 points, as a recorded sound
// drawn into the box).
enum Scene { SMOOTH, ZIGZAG, CUBIC_ZIGZAG, WAVEFORM };
const char *const kSceneNames[] = {"smooth", "lines sweeping", "cubics sweeping", "waveform"};

// Line `line` of n points evenly spaced over [0, 1000], as one add message: a smooth curve
// (a few periods of a sine, as a drawn envelope is), the zig-zag of bench_host that sweeps
// the whole plot height at every segment (the worst case for the rasteriser), of straight
// segments or of cubics, or the dense waveform.
void add_line(t_object *box, long line, long n, Scene scene)
{
    std::vector<t_atom> av(2);
    atom_setsym(&av[0], gensym("l"));
    atom_setlong(&av[1], line);
    if (scene == ZIGZAG || scene == CUBIC_ZIGZAG) {
        std::vector<t_atom> pts = benchhost::points_message(n, scene == CUBIC_ZIGZAG);
        av.insert(av.end(), pts.begin(), pts.end());
    } else {
        t_atom a;
        for (long i = 0; i < n; i++) {
            double x = 1000.0 * (double)i / (double)(n - 1);
            atom_setfloat(&a, x);
            av.push_back(a);
            double y = scene == WAVEFORM
                           ? 0.8 * std::sin(2 * 3.14159265358979323846 * (double)i / 105.0)
                           : 0.8 * std::sin(x * 0.006 * (double)(line + 1) + (double)line);
            atom_setfloat(&a, y);
            av.push_back(a);
        }
    }
    runtime::send(box, gensym("add"), (long)av.size(), av.data());
}

// The lines of a scene of `points` points on its working line: at 10,000, three more lines of
// 1,000 beside it, but for the waveform.
std::vector<long> scene_lines(Scene scene, long points)
{
    if (points > 10000 || scene == WAVEFORM)
        return {points};
    return {points, 1000, 1000, 1000};
}

// The box and a picture of its size to paint into; the box goes with it, so that the other
// benchmarks' boxes are left alone.
struct BigBox {
    t_object *box = nullptr;
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    cairo_t *nothing = nullptr;     // a context in error: every call draws nothing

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
        nothing = cairo_create(nullptr);
        if (!box)
            return;
        for (size_t line = 0; line < counts.size(); line++)
            add_line(box, (long)line, counts[line], scene);
        runtime::after_step();
    }
    ~BigBox()
    {
        cairo_destroy(cr);
        cairo_destroy(nothing);
        cairo_surface_destroy(surface);
        if (box)
            runtime::box_free(box);
        runtime::after_step();
    }
    void paint() { runtime::box_paint_to(box, cr); }
    void paint_nothing() { runtime::box_paint_to(box, nothing); }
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
BENCHMARK(BM_PaintLargeBox)->Arg(SMOOTH)->Arg(ZIGZAG)->Arg(CUBIC_ZIGZAG)->Arg(WAVEFORM)->Unit(benchmark::kMillisecond);

// Grabs a point in the middle of the smooth working line and drags it up and down: each
// iteration is one drag step and the paint of its frame (drag trace and legend included).
void BM_DragStepLargeBox(benchmark::State &state)
{
    BigBox b(SMOOTH);
    if (!b.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    BoxDescription d;
    std::string why;
    if (!box_describe(b.box, d, why) || d.lines.empty() || d.lines[0].size() <= 5000) {
        state.SkipWithError(("no middle point: " + why).c_str());
        return;
    }
    const BoxPoint &p = d.lines[0][5000];
    double px, py;
    benchhost::default_pixel(kWidth, kHeight, p.x, p.y, &px, &py);
    runtime::mouse(b.box, runtime::Mouse::enter, px, py, 0);
    runtime::mouse(b.box, runtime::Mouse::move, px, py, 0);
    runtime::mouse(b.box, runtime::Mouse::down, px, py, 0);
    if (!box_describe(b.box, d, why) || d.selected < 0) {
        state.SkipWithError("no point was grabbed");
        return;
    }
    long step = 0;
    for (auto _ : state) {
        double dy = (step++ % 2) ? 40 : -40;
        runtime::mouse(b.box, runtime::Mouse::drag, px, py + dy, 0);
        b.paint();
    }
    runtime::mouse(b.box, runtime::Mouse::up, px, py, 0);
}
BENCHMARK(BM_DragStepLargeBox)->Unit(benchmark::kMillisecond);

// Milliseconds per paint of the box, over `count` paints, into its picture or into nothing;
// with `changed`, each paint follows a change of the function's points (a new stamp, as
// every edit gives), so that it draws its lines anew rather than as it kept them.
double ms_per_paint(BigBox &b, int count, bool into_nothing = false, bool changed = false)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++) {
        if (changed)
            funcdata_changed(((t_funcbox *)b.box)->data);
        if (into_nothing)
            b.paint_nothing();
        else
            b.paint();
    }
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / count;
}

// The median of a few rounds: a shared machine's stray slow round weighs nothing.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Paints per round of a box of `points` points, so that a round of the former painter's
// takes some tens of milliseconds at least and at most a few seconds.
int paints_for(long points) { return points > 10000 ? 1 : 3; }

// A scene painted by the box, and painted with its former calls, every segment, circle and
// square a figure of its own (tests/reference_paint.cpp), by turns, into the box's picture
// (the whole frame: the object's calls and cairo rasterising them) or into a context that
// draws nothing (the object's own work only). Arguments: the Scene, the working line's
// points, 1 for into nothing, and 1 for each paint after a change of the points.
void BM_RatioVsReference(benchmark::State &state)
{
    Scene scene = (Scene)state.range(0);
    long points = state.range(1);
    bool nothing = state.range(2) != 0;
    bool changed = state.range(3) != 0;
    BigBox b(scene_lines(scene, points), scene);
    if (!b.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    state.SetLabel(kSceneNames[scene]);
    int n = paints_for(points);
    std::vector<double> ours, reference;
    for (auto _ : state) {
        ours.push_back(ms_per_paint(b, n, nothing, changed));
        runtime::paint_method_instead(reference_paint);
        reference.push_back(ms_per_paint(b, n, nothing, changed));
        runtime::paint_method_instead(nullptr);
    }
    double o = median(ours), r = median(reference);
    state.counters["ms_ours"] = o;
    state.counters["ms_reference"] = r;
    state.counters["ratio"] = o / r;
}

void scene_args(benchmark::internal::Benchmark *bm, long nothing, long changed = 0)
{
    for (long scene : {SMOOTH, ZIGZAG, CUBIC_ZIGZAG, WAVEFORM})
        for (long points : {10000L, 100000L})
            bm->Args({scene, points, nothing, changed});
}

void BM_RatioFrameVsReference(benchmark::State &state) { BM_RatioVsReference(state); }
const std::vector<std::string> kRatioArgs = {"scene", "points", "nothing", "changed"};

BENCHMARK(BM_RatioFrameVsReference)
    ->ArgNames(kRatioArgs)
    ->Apply([](benchmark::internal::Benchmark *bm) { scene_args(bm, 0); })
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

void BM_RatioOwnPaintVsReference(benchmark::State &state) { BM_RatioVsReference(state); }
BENCHMARK(BM_RatioOwnPaintVsReference)
    ->ArgNames(kRatioArgs)
    ->Apply([](benchmark::internal::Benchmark *bm) { scene_args(bm, 1); })
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

// The same two after a change of the points before every paint, as while a drag goes on:
// the frame that draws its lines anew.
void BM_RatioChangedFrameVsReference(benchmark::State &state) { BM_RatioVsReference(state); }
BENCHMARK(BM_RatioChangedFrameVsReference)
    ->ArgNames(kRatioArgs)
    ->Apply([](benchmark::internal::Benchmark *bm) { scene_args(bm, 0, 1); })
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

void BM_RatioChangedOwnPaintVsReference(benchmark::State &state) { BM_RatioVsReference(state); }
BENCHMARK(BM_RatioChangedOwnPaintVsReference)
    ->ArgNames(kRatioArgs)
    ->Apply([](benchmark::internal::Benchmark *bm) { scene_args(bm, 1, 1); })
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

// A whole frame of one line of 100,000 points over one of 10,000 of the same shape, in boxes
// of one size: a paint that grows with the pixels rather than the points gives about 1.
// Argument: the Scene.
void BM_RatioFrame100kVs10k(benchmark::State &state)
{
    Scene scene = (Scene)state.range(0);
    BigBox big(std::vector<long>{100000}, scene), small(std::vector<long>{10000}, scene);
    if (!big.box || !small.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    state.SetLabel(kSceneNames[scene]);
    std::vector<double> a, b;
    for (auto _ : state) {
        a.push_back(ms_per_paint(big, 3));
        b.push_back(ms_per_paint(small, 3));
    }
    state.counters["ms_100k"] = median(a);
    state.counters["ms_10k"] = median(b);
    state.counters["ratio"] = median(a) / median(b);
}
BENCHMARK(BM_RatioFrame100kVs10k)->ArgName("scene")->DenseRange(SMOOTH, WAVEFORM)->Unit(benchmark::kMillisecond);

// A whole frame of each scene of 100,000 points over the smooth scene of 10,000 (10,000 and
// three lines of 1,000): what a frame costs however many points the line holds, against what
// an ordinary box costs. Argument: the Scene.
void BM_RatioFrameVsSmooth10k(benchmark::State &state)
{
    Scene scene = (Scene)state.range(0);
    BigBox big(scene_lines(scene, 100000), scene), smooth(scene_lines(SMOOTH, 10000), SMOOTH);
    if (!big.box || !smooth.box) {
        state.SkipWithError("box could not be made");
        return;
    }
    state.SetLabel(kSceneNames[scene]);
    std::vector<double> a, b;
    for (auto _ : state) {
        a.push_back(ms_per_paint(big, 3));
        b.push_back(ms_per_paint(smooth, 3));
    }
    state.counters["ms_100k"] = median(a);
    state.counters["ms_smooth_10k"] = median(b);
    state.counters["ratio"] = median(a) / median(b);
}
BENCHMARK(BM_RatioFrameVsSmooth10k)->ArgName("scene")->DenseRange(SMOOTH, WAVEFORM)->Unit(benchmark::kMillisecond);

}  // namespace
