// Cost of the sampled list dump and of saving and reopening a patcher, per sample or point,
// at 1,000 and at 100,000: a per-item cost that grows with the count shows a walk that does
// not stay linear.
#include "host.h"
#include "runtime.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void fresh_host()
{
    runtime::init(QURVEL_ENTRY_POINT);
    runtime::reset();
    runtime::set_watcher(nullptr);
}

t_object *box_with_points(const char *id, long n)
{
    t_object *box = runtime::box_new(id, "qurvel", 0, nullptr);
    // One add message, as a restore gives it: every fourth point carries both control points.
    std::vector<t_atom> av;
    av.reserve((size_t)n * 8);
    for (long i = 0; i < n; i++) {
        double x = 1000.0 * (double)i / (double)(n > 1 ? n - 1 : 1);
        double y = std::sin((double)i * 0.01);
        t_atom a;
        atom_setfloat(&a, x);
        av.push_back(a);
        atom_setfloat(&a, y);
        av.push_back(a);
        if (i % 4 == 1) {
            double h = 0.25 * 1000.0 / (double)n;
            atom_setsym(&a, gensym("b0"));
            av.push_back(a);
            atom_setfloat(&a, x - h);
            av.push_back(a);
            atom_setfloat(&a, y);
            av.push_back(a);
            atom_setsym(&a, gensym("b1"));
            av.push_back(a);
            atom_setfloat(&a, x + h);
            av.push_back(a);
            atom_setfloat(&a, y);
            av.push_back(a);
        }
    }
    runtime::send(box, gensym("add"), (long)av.size(), av.data());
    runtime::after_step();
    return box;
}

std::string bench_path(const char *what)
{
    return std::string("/tmp/qurvel_bench_") + what + ".json";
}

// listlinedump N on a line of 101 points with curved segments among them.
void BM_ListLineDump(benchmark::State &state)
{
    fresh_host();
    long n = (long)state.range(0);
    t_object *box = box_with_points("A", 101);
    t_atom count;
    atom_setlong(&count, n);
    for (auto _ : state) {
        runtime::send(box, gensym("listlinedump"), 1, &count);
        runtime::after_step();
    }
    state.SetItemsProcessed(state.iterations() * n);
    runtime::reset();
}
BENCHMARK(BM_ListLineDump)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PatcherSave(benchmark::State &state)
{
    fresh_host();
    long n = (long)state.range(0);
    box_with_points("A", n);
    std::string path = bench_path("save");
    std::string why;
    for (auto _ : state) {
        if (!runtime::patcher_save(path, why)) {
            state.SkipWithError(why.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    std::remove(path.c_str());
    runtime::reset();
}
BENCHMARK(BM_PatcherSave)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening the patcher: the box is made and its saved list replayed through add.
void BM_PatcherLoad(benchmark::State &state)
{
    fresh_host();
    long n = (long)state.range(0);
    box_with_points("A", n);
    std::string path = bench_path("load");
    std::string why;
    if (!runtime::patcher_save(path, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    runtime::reset();
    for (auto _ : state) {
        if (!runtime::patcher_load(path, why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        state.PauseTiming();
        runtime::box_free(runtime::box_find("A"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    std::remove(path.c_str());
    runtime::reset();
}
BENCHMARK(BM_PatcherLoad)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
