// bench_add.cpp: add of 1,000 to 100,000 points in one message (the restore of a saved
// patcher reads it so), and the undo that takes it back; time per point.
#include "bench_host.h"

#include <benchmark/benchmark.h>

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
