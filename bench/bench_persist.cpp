// Cost of the sampled list dump and of saving and reopening a patcher, per sample or point,
// at 1,000 and at 100,000: a per-item cost that grows with the count shows a walk that does
// not stay linear.
#include "bench_host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A box of one line of n cubic points (8 atoms each in the saved list), after its first step.
t_object *box_with_points(const char *id, long n)
{
    t_object *box = runtime::box_new(id, "qurvel", 0, nullptr);
    std::vector<t_atom> av = benchhost::points_message(n, true);
    runtime::send(box, gensym("add"), (long)av.size(), av.data());
    runtime::after_step();
    return box;
}

std::string bench_path(const char *what)
{
    // The system's folder for temporary files (TMPDIR), not a path of one machine.
    std::string name = "qurvel_bench_" + std::string(what) + ".json";
    return (std::filesystem::temp_directory_path() / name).string();
}

// listlinedump N on a line of 101 cubic points. The list goes to a receiver: an outlet list
// holds fewer atoms than 100,000 samples make.
void BM_ListLineDump(benchmark::State &state)
{
    benchhost::start();
    runtime::reset();
    long n = (long)state.range(0);
    t_object *box = box_with_points("A", 101);
    runtime::receiver_new("bench_sink");
    t_atom args[2];
    atom_setsym(&args[0], gensym("bench_sink"));
    atom_setlong(&args[1], n);
    for (auto _ : state) {
        runtime::send(box, gensym("listlinedump"), 2, args);
        runtime::after_step();
    }
    state.SetItemsProcessed(state.iterations() * n);
    runtime::reset();
}
BENCHMARK(BM_ListLineDump)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PatcherSave(benchmark::State &state)
{
    benchhost::start();
    runtime::reset();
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

// Opening the patcher: the box is made and its saved list replayed through add (with the one
// undo snapshot that add records).
void BM_PatcherLoad(benchmark::State &state)
{
    benchhost::start();
    runtime::reset();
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

// The text of a patcher of two qurvel boxes and a cord from one to the other, where n keys the
// host does not know stand in the first box or in the cord, as a file saved by a later version
// may hold them.
std::string patcher_with_keys(long n, bool in_cord)
{
    std::string keys;
    for (long i = 0; i < n; i++)
        keys += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    return "{\"patcher\":{\"boxes\":[{\"box\":{\"id\":\"A\",\"maxclass\":\"qurvel\"" +
           (in_cord ? "" : keys) + "}},{\"box\":{\"id\":\"B\",\"maxclass\":\"qurvel\"}}]," +
           "\"lines\":[{\"patchline\":{\"source\":[\"A\",0],\"destination\":[\"B\",0]" +
           (in_cord ? keys : "") + "}}]}}";
}

// Milliseconds to open the text and make its boxes, or with `save` to save the patcher opened
// from it; the boxes freed after. Negative when it did not open or save.
double keys_ms(const std::string &text, bool save)
{
    std::string why;
    auto t0 = std::chrono::steady_clock::now();
    bool opened = runtime::patcher_load_text(text, why);
    if (save) t0 = std::chrono::steady_clock::now();
    size_t saved = opened && save ? runtime::patcher_text().size() : 0;
    auto t1 = std::chrono::steady_clock::now();
    runtime::reset();
    return opened && (!save || saved >= text.size()) ? std::chrono::duration<double, std::milli>(t1 - t0).count() : -1;
}

// How opening (save 0) or saving (save 1) grows from 50,000 to 200,000 keys in one box (cord
// 0) or one cord (cord 1): near 4 when it stays linear in the file's size, near 16 when each
// key is looked for among those before it.
void BM_RatioPatcherKeys200kVs50k(benchmark::State &state)
{
    benchhost::start();
    runtime::reset();
    bool in_cord = state.range(0) != 0, save = state.range(1) != 0;
    const std::string big = patcher_with_keys(200000, in_cord), small = patcher_with_keys(50000, in_cord);
    double a = 0, b = 0;
    for (auto _ : state) {
        double ta = keys_ms(big, save), tb = keys_ms(small, save);
        if (ta < 0 || tb < 0) {
            state.SkipWithError("the patcher did not open, or not all of it was saved");
            break;
        }
        a += ta;
        b += tb;
    }
    state.counters["ms_200k"] = a / state.iterations();
    state.counters["ms_50k"] = b / state.iterations();
    state.counters["ratio"] = a / b;
}
BENCHMARK(BM_RatioPatcherKeys200kVs50k)
    ->ArgNames({"cord", "save"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
