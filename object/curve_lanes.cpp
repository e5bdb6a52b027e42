/* curve_lanes.cpp: the searches of a batch of curved values in lanes of four, taken in step.
 *
 * Each step is taken by every lane at once, with no branch to mispredict, and a lane whose
 * search is over keeps its result. A lane computes what the root finder's step computes, with
 * the same formulas (root_formulas.h), and chooses as it chooses, so each result is bit for bit
 * the search alone; what a lane computes past its choice (the interpolation after a halving,
 * steps after its end) is thrown away. The lanes still searching have all taken the same
 * number of steps, so the bound on steps is one test for all of them.
 *
 * The lanes are 256-bit vectors: the functions here are compiled for AVX2 and run only where
 * the processor and the system have it; elsewhere curve_lanes_run declines and the batch is
 * searched one value at a time. No multiply-add is fused (the standard mode's rule, and no
 * FMA target), so the lanes round as the plain code does. */
#include "curve_lanes.h"

/* Not in the Windows build: its compiler does not align the stack to the 32 bytes the
 * vectors and their spills take there. */
#if (defined(__x86_64__) || defined(__i386__)) && !defined(_WIN32)

/* The formulas are compiled here for AVX2 too: the lanes' vectors then pass into them (inlined)
 * in registers of the one width, as the target asks. */
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#include "root_formulas.h"
#pragma clang attribute pop
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#include "root_formulas.h"
#pragma GCC pop_options
#endif

#include <cpuid.h>

#define LANES_TARGET __attribute__((target("avx2")))

enum { LANES = 4, GROUP_QUADS = 8 };    /* a group: eight vectors of four lanes */

typedef double t_quad __attribute__((vector_size(8 * LANES)));
typedef decltype(t_quad() < t_quad()) t_quadmask;  /* all ones where a lane's test holds */

typedef struct _lanegroup {
    t_quad c0[GROUP_QUADS], c1[GROUP_QUADS], c2[GROUP_QUADS], c3[GROUP_QUADS];  /* X's, less X */
    t_quadmask cubic[GROUP_QUADS];          /* a cubic's lanes; the others are quadratics */
    int quadratics;                         /* 1 when any lane is a quadratic */
    t_quad A[GROUP_QUADS], fA[GROUP_QUADS], B[GROUP_QUADS], fB[GROUP_QUADS];  /* the bracket */
    t_quad xprev[GROUP_QUADS];              /* the last interpolated point */
    t_quad m[GROUP_QUADS];                  /* the last midpoint: the answer when steps run out */
    t_quad result[GROUP_QUADS];
    t_quad status[GROUP_QUADS];             /* 0 found, 1 no sign change, 2 steps ran out */
    t_quadmask over[GROUP_QUADS];           /* the search is over */
} t_lanegroup;

/* a where the mask is set, b elsewhere: a select of bits. The mask is hidden from the
 * compiler, which would otherwise take the lanes apart into a conditional move each. */
LANES_TARGET __attribute__((always_inline)) static inline t_quad pick(t_quadmask mask, t_quad a,
                                                                      t_quad b)
{
    __asm__("" : "+x"(mask));
    return (t_quad)(((t_quadmask)a & mask) | ((t_quadmask)b & ~mask));
}

LANES_TARGET __attribute__((always_inline)) static inline t_quad quad_abs(t_quad v)
{
    return (t_quad)((t_quadmask)v & (t_quadmask{} + 0x7fffffffffffffff));   /* no sign bit */
}

LANES_TARGET __attribute__((always_inline)) static inline int any_of(t_quadmask m)
{
    return (m[0] | m[1] | m[2] | m[3]) != 0;
}

LANES_TARGET __attribute__((always_inline)) static inline t_quad lanes_f(const t_lanegroup *g,
                                                                         int32_t k, t_quad t)
{
    t_quad cubic = cubic_of(g->c0[k], g->c1[k], g->c2[k], g->c3[k], t);
    if (!g->quadratics)
        return cubic;
    return pick(g->cubic[k], cubic, quadratic_of(g->c0[k], g->c1[k], g->c2[k], t));
}

/* The start of the search over [0, 1] for every lane: over when an end is a root or the ends
 * lie on one side of 0. */
LANES_TARGET static void lanes_start(t_lanegroup *g, int32_t quads)
{
    const t_quad zero = t_quad{} + 0.0, one = t_quad{} + 1.0;
    for (int32_t k = 0; k < quads; k++) {
        t_quad fa = lanes_f(g, k, zero), fb = lanes_f(g, k, one);
        t_quadmask at_a = fa == 0.0, at_b = ~at_a & (fb == 0.0);
        t_quadmask same_side = ~at_a & ~at_b & (fa * fb > 0.0);
        g->over[k] = at_a | at_b | same_side;
        g->result[k] = pick(at_b, one, zero);
        g->status[k] = pick(same_side, one, zero);
        g->A[k] = zero;
        g->fA[k] = fa;
        g->B[k] = one;
        g->fB[k] = fb;
        g->xprev[k] = zero;
        g->m[k] = zero;
    }
}

/* One step for every lane; 1 while a search goes on. */
LANES_TARGET static int lanes_step(t_lanegroup *g, int32_t quads, double tolerance)
{
    t_quadmask going = t_quadmask{} + 0;
    for (int32_t k = 0; k < quads; k++) {
        t_quad A = g->A[k], fA = g->fA[k], B = g->B[k], fB = g->fB[k];
        t_quad m = (A + B) * 0.5;
        t_quad fm = lanes_f(g, k, m);
        t_quadmask at_m = (fm == 0.0) | (quad_abs(m - A) < tolerance);
        t_quadmask swap = fm * fA > 0.0;
        t_quad A2 = pick(swap, B, A), fA2 = pick(swap, fB, fA), fP = pick(swap, fA, fB);
        t_quadmask halve = halving_better(fm, fA2, fP);
        t_quad x = interpolated(A2, fA2, m, fm, fP);
        t_quad fx = lanes_f(g, k, x);
        t_quadmask at_x = (fx == 0.0) | (quad_abs(x - g->xprev[k]) < tolerance);
        t_quadmask below = fx * fA2 < 0.0;
        t_quadmask ends = ~g->over[k] & (at_m | (~halve & at_x));
        g->result[k] = pick(ends, pick(at_m, m, x), g->result[k]);
        going |= ~g->over[k] & ~ends;
        g->over[k] |= ends;
        /* the new bracket: halved to [A2, m], or around x */
        t_quadmask keep_a = halve | below, to_x = ~halve & below;
        g->A[k] = pick(keep_a, A2, x);
        g->fA[k] = pick(keep_a, fA2, fx);
        g->B[k] = pick(to_x, x, m);
        g->fB[k] = pick(to_x, fx, fm);
        g->xprev[k] = pick(halve, g->xprev[k], x);
        g->m[k] = m;
    }
    return any_of(going);
}

/* The lanes still searching when the steps ran out: the last midpoint, status 2. */
LANES_TARGET static void lanes_spent(t_lanegroup *g, int32_t quads)
{
    const t_quad two = t_quad{} + 2.0;
    for (int32_t k = 0; k < quads; k++) {
        g->result[k] = pick(g->over[k], g->result[k], g->m[k]);
        g->status[k] = pick(g->over[k], g->status[k], two);
    }
}

LANES_TARGET static void lanes_run(t_curvejob *jobs, int32_t n, double tolerance, long iter)
{
    /* a lane past the last job: all zero, a search over at its start */
    static const t_curvejob none = {};
    t_lanegroup g;
    for (int32_t first = 0; first < n; first += LANES * GROUP_QUADS) {
        int32_t lanes = n - first < LANES * GROUP_QUADS ? n - first : LANES * GROUP_QUADS;
        int32_t quads = (lanes + LANES - 1) / LANES;
        t_curvejob *group = jobs + first;
        g.quadratics = 0;
        for (int32_t k = 0; k < quads; k++) {
            t_quad c0, c1, c2, c3;
            t_quadmask cubic;
            for (int32_t e = 0; e < LANES; e++) {
                const t_curvejob *j = LANES * k + e < lanes ? &group[LANES * k + e] : &none;
                c0[e] = j->cx[0];
                c1[e] = j->cx[1];
                c2[e] = j->cx[2];
                c3[e] = j->cx[3];
                cubic[e] = j->cubic || j == &none ? -1 : 0;
                g.quadratics |= !cubic[e];
            }
            g.c0[k] = c0;
            g.c1[k] = c1;
            g.c2[k] = c2;
            g.c3[k] = c3;
            g.cubic[k] = cubic;
        }
        lanes_start(&g, quads);
        int going = 0;
        for (int32_t k = 0; k < quads; k++)
            going |= any_of(~g.over[k]);
        for (long steps = 0; going; steps++) {
            if (steps >= iter) {
                lanes_spent(&g, quads);
                break;
            }
            going = lanes_step(&g, quads, tolerance);
        }
        for (int32_t k = 0; k < lanes; k++) {
            t_curvejob *j = &group[k];
            double t = g.result[k / LANES][k % LANES];
            j->failed = g.status[k / LANES][k % LANES] != 0.0;
            j->y = j->failed ? 0.0 : j->cubic ? curve_cubic(j->cy, t) : curve_quadratic(j->cy, t);
        }
    }
}

/* AVX2 in the processor, and the system saving the vector registers (XSAVE with their state
 * enabled), asked once: any thread may ask, and all find the same answer. */
static int lanes_usable(void)
{
    static int known = -1;
    int usable = __atomic_load_n(&known, __ATOMIC_RELAXED);
    if (usable >= 0)
        return usable;
    unsigned a, b, c, d;
    usable = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) && (c & bit_OSXSAVE) && (c & bit_AVX)) {
        unsigned lo, hi;
        __asm__("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
        if ((lo & 6) == 6 && __get_cpuid_count(7, 0, &a, &b, &c, &d))
            usable = (b & bit_AVX2) != 0;
    }
    __atomic_store_n(&known, usable, __ATOMIC_RELAXED);
    return usable;
}

int curve_lanes_run(t_curvejob *jobs, int32_t n, double tolerance, long iter)
{
    if (!lanes_usable())
        return 0;
    lanes_run(jobs, n, tolerance, iter);
    return 1;
}

#else

int curve_lanes_run(t_curvejob *jobs, int32_t n, double tolerance, long iter)
{
    (void)jobs;
    (void)n;
    (void)tolerance;
    (void)iter;
    return 0;
}

#endif
