// bench_add.cpp: add of 1,000 to 100,000 points in one message (the restore of a saved
// patcher reads it so), and the undo that takes it back; time per point.
#include "bench_host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace {

t_object *add_box(long n, bool cubic)
{
    benchhost::start();
    std::string id = "D" + std::to_string(n) + (cubic ? "c" : "s");
    t_object *box = runtime::box_find(id);
    if (!box)
        box = runtime::box_new(id, "qurvel", 0, nullptr);
    return box;
}

void BM_AddPoints(benchmark::State &state)
{
    long n = state.range(0);
    bool cubic = state.range(1) != 0;
    t_object *box = add_box(n, cubic);
    std::vector<t_atom> pts = benchhost::points_message(n, cubic);
    t_symbol *add = gensym("add"), *undo = gensym("undo");
    for (auto _ : state) {
        runtime::send(box, add, (long)pts.size(), pts.data());
        state.PauseTiming();
        runtime::send(box, undo, 0, nullptr);
        runtime::after_step();
        state.ResumeTiming();
    }
    state.counters["per_point"] = benchmark::Counter(
        (double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UndoAdd(benchmark::State &state)
{
    long n = state.range(0);
    bool cubic = state.range(1) != 0;
    t_object *box = add_box(n, cubic);
    std::vector<t_atom> pts = benchhost::points_message(n, cubic);
    t_symbol *add = gensym("add"), *undo = gensym("undo");
    for (auto _ : state) {
        state.PauseTiming();
        runtime::send(box, add, (long)pts.size(), pts.data());
        state.ResumeTiming();
        runtime::send(box, undo, 0, nullptr);
        state.PauseTiming();
        runtime::after_step();
        state.ResumeTiming();
    }
    state.counters["per_point"] = benchmark::Counter(
        (double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// An add of 1,000 points at random X into a line of 100,000 against an add of 1,000 points
// after its end, each taken back untimed: near 1 when the random points are sorted and merged
// in one pass rather than each walking to its place.
void BM_RatioAddRandomVsAppend(benchmark::State &state)
{
    benchhost::start();
    static const std::vector<t_atom> line = benchhost::points_message(100000, false);
    std::vector<t_atom> random, after;
    uint64_t seed = 99;
    t_atom a;
    for (int i = 0; i < 1000; i++) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        atom_setfloat(&a, (double)(seed >> 11) / 9007199254740992.0 * 1000.0);
        random.push_back(a);
        atom_setfloat(&a, 0.5);
        random.push_back(a);
        atom_setfloat(&a, 1001.0 + i);
        after.push_back(a);
        atom_setfloat(&a, 0.5);
        after.push_back(a);
    }
    t_object *box = runtime::box_find("R100k");
    if (!box) {
        box = runtime::box_new("R100k", "qurvel", 0, nullptr);
        runtime::send(box, gensym("add"), (long)line.size(), line.data());
        runtime::after_step();
    }
    t_symbol *add = gensym("add"), *undo = gensym("undo");
    auto timed_add = [&](const std::vector<t_atom> &pts) {
        auto t0 = std::chrono::steady_clock::now();
        runtime::send(box, add, (long)pts.size(), pts.data());
        auto t1 = std::chrono::steady_clock::now();
        runtime::send(box, undo, 0, nullptr);
        runtime::after_step();
        return std::chrono::duration<double, std::micro>(t1 - t0).count();
    };
    double r = 0, e = 0;
    for (auto _ : state) {
        r += timed_add(random);
        e += timed_add(after);
    }
    state.counters["us_random"] = r / state.iterations();
    state.counters["us_append"] = e / state.iterations();
    state.counters["ratio"] = r / e;
}
BENCHMARK(BM_RatioAddRandomVsAppend)->Iterations(30)->Unit(benchmark::kMillisecond);

void add_args(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "points", "cubic" });
    for (long n : { 1000L, 10000L, 100000L })
        for (int cubic : { 0, 1 })
            b->Args({ n, cubic });
    b->Unit(benchmark::kMillisecond);
}

// An undo is a swap whatever the size, so the timing would ask for millions of rounds, each
// with an untimed add of up to 100,000 points: a fixed count ends in seconds.
void undo_args(benchmark::internal::Benchmark *b)
{
    add_args(b);
    b->Iterations(300);
}

BENCHMARK(BM_AddPoints)->Apply(add_args);
BENCHMARK(BM_UndoAdd)->Apply(undo_args);

}  // namespace
