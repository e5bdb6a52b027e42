// bench_signal.cpp: qurvel~ on the audio thread's road: one 64-sample vector of its perform
// routine as a transfer curve, per sample, on lines of 1,000 and 100,000 straight or cubic
// segments, with X rising steadily (a ramp) or at random (noise); against the qurvel box's bare
// evaluation of one number (working_line_value, as BM_WorkingLineDirect times it), side by side.
#include "bench_host.h"

#include "eval.h"
#include "signal_perform.h"
#include "signal_records.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <random>
#include <string>

namespace {

enum { STRAIGHT = 0, CUBIC = 1 };
using benchhost::RISING;
using benchhost::RANDOM;
const long VECTOR = 64;

struct Pair {
    t_object *box;              // the qurvel box holding the line
    t_sigfunc *player;          // a qurvel~ playing it as a transfer curve
};

// One box and one player per line shape, made on first use and kept for the whole run.
Pair line_pair(long n, int kind)
{
    static std::map<std::pair<long, int>, Pair> made;
    benchhost::start();
    auto key = std::make_pair(n, kind);
    auto it = made.find(key);
    if (it != made.end())
        return it->second;
    std::string name = "S" + std::to_string(n) + (kind == CUBIC ? "c" : "s");
    t_atom args[4];
    atom_setsym(&args[0], gensym("@name"));
    atom_setsym(&args[1], gensym(name.c_str()));
    atom_setsym(&args[2], gensym("@readline"));
    atom_setlong(&args[3], 0);
    t_object *box = runtime::box_new(name, "qurvel", 4, args);
    std::vector<t_atom> pts = benchhost::points_message(n, kind == CUBIC);
    runtime::send(box, gensym("add"), (long)pts.size(), pts.data());
    t_object *player = runtime::box_new(name + "~", "qurvel~", 2, args);
    runtime::after_step();
    // As the chain does when the audio starts, with a signal at the inlet.
    short count[3] = {1, 1, 0};
    sigfunc_dsp64((t_sigfunc *)player, nullptr, count, 44100., VECTOR, 0);
    Pair p{box, (t_sigfunc *)player};
    made[key] = p;
    return p;
}

// Vectors of X: rising by 0.01 a sample through the domain (wrapping), or at random in it.
struct Vectors : benchhost::Xs {
    double in[VECTOR], out[VECTOR];

    void fill(int order)
    {
        for (long i = 0; i < VECTOR; i++)
            in[i] = next(order);
    }
};

void perform(t_sigfunc *x, Vectors &v)
{
    double *ins[1] = {v.in}, *outs[1] = {v.out};
    sigfunc_perform64(x, nullptr, ins, 1, outs, 1, VECTOR, 0, nullptr);
    benchmark::DoNotOptimize(v.out[VECTOR - 1]);
}

template <class F>
double ns_per_call(F f, int calls)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; i++)
        f();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / calls;
}

// ns per sample (filling the input vector is outside the timing).
double ns_per_sample(t_sigfunc *x, Vectors &v, int order, int vectors)
{
    double total = 0;
    for (int i = 0; i < vectors; i++) {
        v.fill(order);
        total += ns_per_call([&] { perform(x, v); }, 1);
    }
    return total / (vectors * VECTOR);
}

// One sample of the transfer curve against one number of the box's bare evaluation, rising X.
void BM_RatioSignalVsDirect(benchmark::State &state)
{
    int kind = (int)state.range(0);
    Pair p = line_pair(100000, kind);
    Vectors v;
    double x = 0, a = 0, b = 0;
    for (auto _ : state) {
        a += ns_per_sample(p.player, v, RISING, 300);
        b += ns_per_call([&] {
            x += 0.01;
            if (x >= 1000.0)
                x = 0.0;
            benchmark::DoNotOptimize(working_line_value((t_funcbox *)p.box, x));
        }, 20000);
    }
    state.counters["ns_sample"] = a / state.iterations();
    state.counters["ns_direct"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioSignalVsDirect)->ArgName("cubic")->Arg(STRAIGHT)->Arg(CUBIC);

// Noise into the transfer curve against a ramp: what a cursor saves, and what a search costs.
void BM_RatioSignalNoiseVsRising(benchmark::State &state)
{
    int kind = (int)state.range(0);
    Pair p = line_pair(100000, kind);
    Vectors noise, ramp;
    double a = 0, b = 0;
    for (auto _ : state) {
        a += ns_per_sample(p.player, noise, RANDOM, 300);
        b += ns_per_sample(p.player, ramp, RISING, 300);
    }
    state.counters["ns_noise"] = a / state.iterations();
    state.counters["ns_rising"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioSignalNoiseVsRising)->ArgName("cubic")->Arg(STRAIGHT)->Arg(CUBIC);

// ns per sample for the README's table.
void BM_SignalPerSample(benchmark::State &state)
{
    Pair p = line_pair(state.range(0), (int)state.range(1));
    int order = (int)state.range(2);
    Vectors v;
    double total = 0;
    for (auto _ : state)
        total += ns_per_sample(p.player, v, order, 100);
    state.counters["ns_sample"] = total / state.iterations();
}
BENCHMARK(BM_SignalPerSample)->ArgNames({"points", "cubic", "random"})
    ->Args({1000, STRAIGHT, RISING})->Args({1000, CUBIC, RISING})
    ->Args({100000, STRAIGHT, RISING})->Args({100000, CUBIC, RISING})
    ->Args({100000, STRAIGHT, RANDOM})->Args({100000, CUBIC, RANDOM});

}  // namespace
