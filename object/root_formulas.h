/* root_formulas.h: the arithmetic of one step of the box's root finder, written once for one
 * number and for lanes of several (curve_lanes.cpp), so that a search in lanes computes exactly
 * what it computes alone: the same operations in the same order, bit for bit. */
#ifndef QURVEL_ROOT_FORMULAS_H
#define QURVEL_ROOT_FORMULAS_H

/* The polynomials of the power-basis coefficients c0..c3 (c0..c2 for the quadratic). */
template <class T>
__attribute__((always_inline)) inline T cubic_of(T c0, T c1, T c2, T c3, T t)
{
    return ((c3 * t * t * t + c2 * t * t) + c1 * t) + c0;
}

template <class T> __attribute__((always_inline)) inline T quadratic_of(T c0, T c1, T c2, T t)
{
    return (c2 * t * t + c1 * t) + c0;
}

/* The step's test: true where the interpolation is not trusted and the bracket is halved. */
template <class T> __attribute__((always_inline)) inline auto halving_better(T fm, T fA, T fP)
{
    return 2.0 * fm * (fm - fA) > fP * (fP - fA);
}

/* Inverse quadratic interpolation through A, the midpoint m and the end P it replaces. */
template <class T>
__attribute__((always_inline)) inline T interpolated(T A, T fA, T m, T fm, T fP)
{
    return A - fA * (m - A) / (fm - fA) * (1.0 - fm * (2.0 * fm - fA - fP) / ((fP - fm) * (fP - fA)));
}

#endif
