// bench_host.h: the stand-in host started once for the benchmarks, with nothing watching it
// (as a patch playing into boxes no one reads), and the point messages they feed it.
#pragma once

#include "host_sdk.h"
#include "runtime.h"

#include <random>
#include <string>
#include <vector>

namespace benchhost {

inline void start()
{
    static bool started = false;
    if (!started) {
        runtime::init(ext_main);
        runtime::set_watcher(nullptr);
        started = true;
    }
}

// Where a point of value (x, y) lies in a box of w x h pixels of the default domain (0 to
// 1000) and range (-1 to 1): the plot is the box less 6 pixels a side.
inline void default_pixel(double w, double h, double x, double y, double *px, double *py)
{
    *px = 6 + x / 1000 * (w - 12);
    *py = 6 + (1 - y) / 2 * (h - 12);
}

// The atoms of an add of n points evenly spaced over [0, 1000] in rising X, Y zig-zagging in
// [-1, 1]; with `cubic` each point carries b0 and b1 a third of the way to its neighbours, so
// that every segment is a cubic whose X rises with its parameter.
inline std::vector<t_atom> points_message(long n, bool cubic)
{
    std::vector<t_atom> atoms;
    atoms.reserve((size_t)n * (cubic ? 8 : 2));
    double dx = n > 1 ? 1000.0 / (double)(n - 1) : 0.0;
    t_atom a;
    for (long i = 0; i < n; i++) {
        double x = i * dx, y = (i % 2) ? 0.8 : -0.8;
        atom_setfloat(&a, x);
        atoms.push_back(a);
        atom_setfloat(&a, y);
        atoms.push_back(a);
        if (cubic) {
            atom_setsym(&a, gensym("b0"));
            atoms.push_back(a);
            atom_setfloat(&a, x - dx / 3.0);
            atoms.push_back(a);
            atom_setfloat(&a, -y);
            atoms.push_back(a);
            atom_setsym(&a, gensym("b1"));
            atoms.push_back(a);
            atom_setfloat(&a, x + dx / 3.0);
            atoms.push_back(a);
            atom_setfloat(&a, -y);
            atoms.push_back(a);
        }
    }
    return atoms;
}

// X for numbers, the same in every benchmark: rising by 0.01 through 0..1000 (wrapping), or
// at random in it.
enum { RISING = 0, RANDOM = 1 };

struct Xs {
    std::vector<double> random;
    size_t k = 0;
    double rising = 0.0;

    Xs()
    {
        std::mt19937 gen(12345);
        std::uniform_real_distribution<double> d(0.0, 1000.0);
        random.resize(4096);
        for (double &v : random)
            v = d(gen);
    }
    double next(int order)
    {
        if (order == RANDOM)
            return random[k++ & 4095];
        rising += 0.01;
        if (rising >= 1000.0)
            rising = 0.0;
        return rising;
    }
};

}  // namespace benchhost
