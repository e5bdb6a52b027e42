// bench_eval.cpp: a number through the host's dispatch to a box and out of outlet 0, against
// the direct evaluation of the working line, on lines of 10 to 100,000 straight or cubic
// segments with X rising steadily or at random; and the cubic segment against a reference
// solver (Newton from the linear guess, bisection when Newton leaves the bracket). The direct
// evaluation and the segment are the evaluator's own functions on the box's record.
#include "bench_host.h"

#include "eval.h"
#include "records.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <random>

namespace {

enum { STRAIGHT = 0, CUBIC = 1 };
using benchhost::RISING;
using benchhost::RANDOM;
using benchhost::Xs;

// One box per line shape, made on first use and kept for the whole run.
t_object *line_box(long n, int kind)
{
    static std::map<std::pair<long, int>, t_object *> boxes;
    benchhost::start();
    auto key = std::make_pair(n, kind);
    auto it = boxes.find(key);
    if (it != boxes.end())
        return it->second;
    std::vector<t_atom> args;
    t_atom a;
    atom_setsym(&a, gensym("@readline"));
    args.push_back(a);
    atom_setlong(&a, 0);
    args.push_back(a);
    std::string id = "E" + std::to_string(n) + (kind == CUBIC ? "c" : "s");
    t_object *box = runtime::box_new(id, "qurvel", (long)args.size(), args.data());
    std::vector<t_atom> pts = benchhost::points_message(n, kind == CUBIC);
    runtime::send(box, gensym("add"), (long)pts.size(), pts.data());
    runtime::after_step();
    boxes[key] = box;
    return box;
}

void BM_FloatDispatch(benchmark::State &state)
{
    t_object *box = line_box(state.range(0), (int)state.range(1));
    int order = (int)state.range(2);
    t_symbol *sel = gensym("float");
    Xs xs;
    t_atom a;
    for (auto _ : state) {
        atom_setfloat(&a, xs.next(order));
        runtime::send(box, sel, 1, &a);
    }
}

void BM_WorkingLineDirect(benchmark::State &state)
{
    t_object *box = line_box(state.range(0), (int)state.range(1));
    int order = (int)state.range(2);
    Xs xs;
    for (auto _ : state)
        benchmark::DoNotOptimize(working_line_value((t_funcbox *)box, xs.next(order)));
}

void line_args(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "points", "cubic", "random" });
    for (long n : { 10L, 1000L, 100000L })
        for (int kind : { STRAIGHT, CUBIC })
            for (int order : { RISING, RANDOM })
                b->Args({ n, kind, order });
}

BENCHMARK(BM_FloatDispatch)->Apply(line_args);
BENCHMARK(BM_WorkingLineDirect)->Apply(line_args);

// --- one cubic segment: ours against the reference ---------------------------------------------

// The segment of the 1,000-point cubic line that holds X (the points are evenly spaced).
const t_point *segment_at(t_object *box, double x, long n)
{
    static std::vector<const t_point *> index;
    if (index.empty())
        for (const t_point *p = ((t_funcbox *)box)->data->heads[0]; p; p = p->next)
            index.push_back(p);
    long i = (long)(x / (1000.0 / (double)(n - 1)));
    if (i >= n - 1)
        i = n - 2;
    return index[(size_t)i];
}

double ours(t_funcbox *fbox, const t_point *p, double x)
{
    const t_point *q = p->next;
    const double p0[2] = { p->x, p->y }, p1[2] = { q->x, q->y };
    long status;
    return segment_value(fbox, 3, p0, p->b1, q->b0, p1, x, &status);
}

// Newton on X(t) = x from the linear guess, keeping a bracket; a step that leaves it, or a
// flat derivative, bisects instead. Stops when the step is below the tolerance.
double reference(const t_point *p, double x, double tolerance)
{
    const t_point *q = p->next;
    double x0 = p->x, x1 = p->b1[0], x2 = q->b0[0], x3 = q->x;
    double y0 = p->y, y1 = p->b1[1], y2 = q->b0[1], y3 = q->y;
    double lo = 0.0, hi = 1.0;
    double t = (x - x0) / (x3 - x0);
    for (int i = 0; i < 60; i++) {
        double u = 1.0 - t;
        double fx = u * u * u * x0 + 3 * t * u * u * x1 + 3 * t * t * u * x2 + t * t * t * x3 - x;
        double dx = 3 * u * u * (x1 - x0) + 6 * u * t * (x2 - x1) + 3 * t * t * (x3 - x2);
        if (fx < 0)
            lo = t;
        else
            hi = t;
        double next = dx != 0.0 ? t - fx / dx : -1.0;
        if (next <= lo || next >= hi)
            next = 0.5 * (lo + hi);
        bool done = std::fabs(next - t) < tolerance;
        t = next;
        if (done)
            break;
    }
    double u = 1.0 - t;
    return u * u * u * y0 + 3 * t * u * u * y1 + 3 * t * t * u * y2 + t * t * t * y3;
}

void BM_CubicSegmentOurs(benchmark::State &state)
{
    t_object *box = line_box(1000, CUBIC);
    Xs xs;
    for (auto _ : state) {
        double x = xs.next(RANDOM);
        benchmark::DoNotOptimize(ours((t_funcbox *)box, segment_at(box, x, 1000), x));
    }
}

void BM_CubicSegmentReference(benchmark::State &state)
{
    t_object *box = line_box(1000, CUBIC);
    double tolerance = ((t_funcbox *)box)->tolerance;
    Xs xs;
    for (auto _ : state) {
        double x = xs.next(RANDOM);
        benchmark::DoNotOptimize(reference(segment_at(box, x, 1000), x, tolerance));
    }
}

BENCHMARK(BM_CubicSegmentOurs);
BENCHMARK(BM_CubicSegmentReference);

// --- ratios, each timed side by side in one benchmark ----------------------------------------

template <class F>
double ns_per_call(F f, int calls)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; i++)
        f();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / calls;
}

void send_float(t_object *box, double x)
{
    // a patch cord carries its selector made once, as the host does: no lookup per number
    static t_symbol *const sel = gensym("float");
    t_atom a;
    atom_setfloat(&a, x);
    runtime::send(box, sel, 1, &a);
}

// How the cost of a steadily rising X grows from 1,000 to 100,000 points: near 1 when the
// cursor does its job, near 100 for a walk from the first point.
void BM_RatioRising100kVs1k(benchmark::State &state)
{
    int kind = (int)state.range(0);
    t_object *big = line_box(100000, kind), *small = line_box(1000, kind);
    Xs xb, xsm;
    double a = 0, b = 0;
    for (auto _ : state) {
        a += ns_per_call([&] { send_float(big, xb.next(RISING)); }, 20000);
        b += ns_per_call([&] { send_float(small, xsm.next(RISING)); }, 20000);
    }
    state.counters["ns_100k"] = a / state.iterations();
    state.counters["ns_1k"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioRising100kVs1k)->ArgName("cubic")->Arg(STRAIGHT)->Arg(CUBIC);

// The host's dispatch and the outlet around one evaluation.
void BM_RatioDispatchVsDirect(benchmark::State &state)
{
    int kind = (int)state.range(0);
    t_object *box = line_box(1000, kind);
    Xs x1, x2;
    double a = 0, b = 0;
    for (auto _ : state) {
        a += ns_per_call([&] { send_float(box, x1.next(RISING)); }, 20000);
        b += ns_per_call([&] {
            benchmark::DoNotOptimize(working_line_value((t_funcbox *)box, x2.next(RISING)));
        }, 20000);
    }
    state.counters["ns_dispatch"] = a / state.iterations();
    state.counters["ns_direct"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioDispatchVsDirect)->ArgName("cubic")->Arg(STRAIGHT)->Arg(CUBIC);

// A number at random X against one at rising X on 100,000 points: a binary search against
// the cursor's step, near 1 when neither walks.
void BM_RatioRandomVsRising100k(benchmark::State &state)
{
    int kind = (int)state.range(0);
    t_object *box = line_box(100000, kind);
    Xs x1, x2;
    double a = 0, b = 0;
    for (auto _ : state) {
        a += ns_per_call([&] { send_float(box, x1.next(RANDOM)); }, 20000);
        b += ns_per_call([&] { send_float(box, x2.next(RISING)); }, 20000);
    }
    state.counters["ns_random"] = a / state.iterations();
    state.counters["ns_rising"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioRandomVsRising100k)->ArgName("cubic")->Arg(STRAIGHT)->Arg(CUBIC);

// The first number after an edit that replaces the whole line (clear and add of its 100,000
// points, undo and redo, a refer to a name that holds them) against the number after it, at
// the same X far from the first point: near 1 when the first finds its segment as fast as
// the next, which finds it with the cursor. A walk from the first point would be 1,000 times.
enum { CLEAR_ADD = 0, UNDO_REDO = 1, REFER = 2 };

void send_text(t_object *box, const char *selector, long argc = 0, const t_atom *argv = nullptr)
{
    runtime::send(box, gensym(selector), argc, argv);
}

void BM_RatioFirstAfterEditVsNext(benchmark::State &state)
{
    int edit = (int)state.range(0);
    benchhost::start();
    static const std::vector<t_atom> pts = benchhost::points_message(100000, false);
    std::string id = "F" + std::to_string(edit);
    t_object *box = runtime::box_find(id);
    if (!box) {
        box = runtime::box_new(id, "qurvel", 0, nullptr);
        send_text(box, "add", (long)pts.size(), pts.data());
        if (edit == REFER) {
            // two names that hold the same points: each refer moves the box to the other
            t_atom name[2];
            atom_setsym(&name[0], gensym("@name"));
            for (const char *n : { "bench_p", "bench_q" }) {
                atom_setsym(&name[1], gensym(n));
                t_object *holder = runtime::box_new(id + n, "qurvel", 2, name);
                send_text(holder, "add", (long)pts.size(), pts.data());
            }
        }
        runtime::after_step();
    }
    t_object *warm = line_box(1000, STRAIGHT);
    bool at_p = false;
    double first = 0, next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (edit == CLEAR_ADD) {
            send_text(box, "clear");
            send_text(box, "add", (long)pts.size(), pts.data());
        } else if (edit == UNDO_REDO) {
            send_text(box, "undo");
            send_text(box, "redo");
        } else {
            t_atom name;
            atom_setsym(&name, gensym(at_p ? "bench_q" : "bench_p"));
            runtime::send(box, gensym("refer"), 1, &name);
            at_p = !at_p;
        }
        runtime::after_step();
        // the number's own path through the host, cold after the edit's work, is warmed on
        // another box: what is timed is how the edited box finds its segment
        send_float(warm, 123.4);
        send_float(warm, 750.0);
        state.ResumeTiming();
        first += ns_per_call([&] { send_float(box, 750.0); }, 1);
        next += ns_per_call([&] { send_float(box, 750.0); }, 1);
    }
    state.counters["ns_first"] = first / state.iterations();
    state.counters["ns_next"] = next / state.iterations();
    state.counters["ratio"] = first / next;
}
BENCHMARK(BM_RatioFirstAfterEditVsNext)->ArgName("edit")->DenseRange(CLEAR_ADD, REFER)
    ->Iterations(40);

void BM_RatioCubicVsReference(benchmark::State &state)
{
    t_object *box = line_box(1000, CUBIC);
    double tolerance = ((t_funcbox *)box)->tolerance;
    Xs x1, x2;
    double a = 0, b = 0, worst = 0;
    for (auto _ : state) {
        a += ns_per_call([&] {
            double x = x1.next(RANDOM);
            benchmark::DoNotOptimize(ours((t_funcbox *)box, segment_at(box, x, 1000), x));
        }, 20000);
        b += ns_per_call([&] {
            double x = x2.next(RANDOM);
            benchmark::DoNotOptimize(reference(segment_at(box, x, 1000), x, tolerance));
        }, 20000);
    }
    for (int i = 0; i < 4096; i++) {
        double x = x1.random[(size_t)i];
        const t_point *p = segment_at(box, x, 1000);
        worst = std::max(worst, std::fabs(ours((t_funcbox *)box, p, x) - reference(p, x, 1e-14)));
    }
    state.counters["ns_ours"] = a / state.iterations();
    state.counters["ns_reference"] = b / state.iterations();
    state.counters["ratio"] = a / b;
    state.counters["max_dy"] = worst;
}
BENCHMARK(BM_RatioCubicVsReference);

}  // namespace
