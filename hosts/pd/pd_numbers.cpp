/* pd_numbers.cpp: numbers between Pd's floats and the object's doubles.
 *
 * A float arrives with every number a patch sends, so its double is found by arithmetic, not
 * through text: for k = 1, 2, ... significant digits, the float rounded to k digits (half to
 * even, as printf rounds) is tried until it reads back as the float (as strtof reads, to
 * nearest, ties to even), and the double it stands for is the nearest one (strtod's). An
 * estimate in doubles rules out most k and settles most results; where it is too close to
 * call, integers of 256 bits decide exactly. */
#include "pd_numbers.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

__extension__ typedef unsigned __int128 u128;

const int MAX_FIVE = 27; /* the largest power of five in 64 bits */
const int MIN_TEN = -64, MAX_TEN = 64;

/* Powers of five, exact; powers of ten as doubles, exact up to 10^22 and within three units of
 * their last place beyond (which the estimates allow for). */
struct Powers {
    uint64_t five[MAX_FIVE + 1];
    double ten[MAX_TEN - MIN_TEN + 1];
    constexpr Powers() : five(), ten()
    {
        five[0] = 1;
        for (int i = 1; i <= MAX_FIVE; i++)
            five[i] = five[i - 1] * 5;
        double *at_zero = ten - MIN_TEN;
        at_zero[0] = 1;
        for (int i = 1; i <= MAX_TEN; i++)
            at_zero[i] = i <= 22 ? at_zero[i - 1] * 10 : at_zero[22] * at_zero[i - 22];
        for (int i = 1; i <= -MIN_TEN; i++)
            at_zero[-i] = 1 / at_zero[i];
    }
};
constexpr Powers powers;

double ten_to(int n)
{
    return powers.ten[n - MIN_TEN];
}

/* The nearest integer, halves to even, of 0 <= x < 2^52: adding 2^52 leaves no fraction, and
 * the addition rounds as the machine does, to nearest even (a call of nearbyint costs more). */
double round_to_even(double x)
{
    const double no_fraction = 4503599627370496.0;
    return (x + no_fraction) - no_fraction;
}

enum { LESS = -1, SAME = 0, MORE = 1 };

/* An unsigned integer of 256 bits, the low limb first: room for b 5^n with b < 2^56 and
 * n <= 64, more than the comparisons of any float need. */
struct Wide {
    uint64_t limb[4];
};

Wide wide_of(uint64_t v)
{
    Wide w = { { v, 0, 0, 0 } };
    return w;
}

void multiply(Wide *w, uint64_t v)
{
    u128 carry = 0;
    for (int i = 0; i < 4; i++) {
        carry += (u128)w->limb[i] * v;
        w->limb[i] = (uint64_t)carry;
        carry >>= 64;
    }
}

void multiply_by_five_to(Wide *w, int n)
{
    for (; n > MAX_FIVE; n -= MAX_FIVE)
        multiply(w, powers.five[MAX_FIVE]);
    multiply(w, powers.five[n]);
}

void shift_left(Wide *w, int bits)
{
    for (; bits >= 64; bits -= 64) {
        for (int i = 3; i > 0; i--)
            w->limb[i] = w->limb[i - 1];
        w->limb[0] = 0;
    }
    if (bits == 0)
        return;
    for (int i = 3; i > 0; i--)
        w->limb[i] = (w->limb[i] << bits) | (w->limb[i - 1] >> (64 - bits));
    w->limb[0] <<= bits;
}

int bit_length(const Wide &w)
{
    for (int i = 3; i >= 0; i--)
        if (w.limb[i])
            return 64 * i + 64 - __builtin_clzll(w.limb[i]);
    return 0;
}

/* The sign of x * 2^shift - y, for x, y > 0. */
int compare_shifted(Wide x, int shift, Wide y)
{
    int lx = bit_length(x) + shift, ly = bit_length(y);
    if (lx != ly)
        return lx > ly ? MORE : LESS;
    /* Of equal lengths, the shifted side still fits. */
    if (shift >= 0)
        shift_left(&x, shift);
    else
        shift_left(&y, -shift);
    for (int i = 3; i >= 0; i--)
        if (x.limb[i] != y.limb[i])
            return x.limb[i] > y.limb[i] ? MORE : LESS;
    return SAME;
}

/* The sign of a * 10^s - b * 2^q, for 0 < a, b < 2^56 and |s| <= 64: 10^s is 5^s 2^s, and
 * 5^|s| multiplies the side it belongs to. */
int compare_decimal(uint64_t a, int s, uint64_t b, int q)
{
    Wide x = wide_of(a), y = wide_of(b);
    multiply_by_five_to(s < 0 ? &y : &x, s < 0 ? -s : s);
    return compare_shifted(x, s - q, y);
}

/* Where the decimal n * 10^s falls against the numbers that read back as m * 2^e in a binary
 * precision (significands below 2^bits): LESS below them, SAME among them, MORE above them. A
 * tie reads back as the even neighbour, so a bound of an even significand belongs to them; a
 * power of two has its neighbour below at half the distance, unless it is the smallest normal
 * one (of exponent min_e). */
int place_of(uint64_t n, int s, uint64_t m, int e, int bits, int min_e)
{
    int even = !(m & 1);
    int above = compare_decimal(n, s, 2 * m + 1, e - 1);
    if (above == MORE || (above == SAME && !even))
        return MORE;
    int narrow = m == (uint64_t)1 << (bits - 1) && e > min_e;
    int below = narrow ? compare_decimal(n, s, 4 * m - 1, e - 2) : compare_decimal(n, s, 2 * m - 1, e - 1);
    return below == LESS || (below == SAME && !even) ? LESS : SAME;
}

/* The significand and exponent of a positive float, f = m * 2^e. */
void float_parts(float f, uint64_t *m, int *e)
{
    uint32_t bits;
    memcpy(&bits, &f, sizeof(bits));
    uint32_t biased = (bits >> 23) & 0xff, fraction = bits & 0x7fffff;
    *m = biased ? fraction | (1u << 23) : fraction;
    *e = biased ? (int)biased - 150 : -149;
}

/* The nearest integer to m * 2^e / 10^s (at least 1), halves to even, from an estimate within
 * one of it. */
uint64_t nearest_multiple(uint64_t m, int e, int s, double estimate)
{
    uint64_t n = (uint64_t)round_to_even(estimate);
    if (n == 0)
        n = 1;
    for (;;) {
        /* against 2 m 2^e, (2n + 1) 10^s and (2n - 1) 10^s are the halfway points */
        int above = compare_decimal(2 * n + 1, s, m, e + 1);
        int below = compare_decimal(2 * n - 1, s, m, e + 1);
        if (above == LESS)
            n++;
        else if (below == MORE)
            n--;
        else if (above == SAME)
            return n + (n & 1);
        else if (below == SAME)
            return n - (n & 1);
        else
            return n;
    }
}

/* The double nearest to n * 10^s, for n < 2^53 and a result of a float's range. */
double nearest_double(uint64_t n, int s)
{
    /* Both factors exact, one rounding: the nearest. */
    if (s >= 0 && s <= 22)
        return (double)n * ten_to(s);
    if (s < 0 && s >= -22)
        return (double)n / ten_to(-s);
    /* Else an estimate a few units of its last place away, stepped to the nearest. */
    double v = (double)n * ten_to(s);
    for (;;) {
        int exponent;
        double fraction = frexp(v, &exponent);
        int place = place_of(n, s, (uint64_t)ldexp(fraction, 53), exponent - 53, 53, -1074);
        if (place == SAME)
            return v;
        v = nextafter(v, place == MORE ? INFINITY : 0);
    }
}

/* The sign of 10^x - m 2^e, whose double is value: by the table outside its error. */
int compare_power(int x, uint64_t m, int e, double value)
{
    double power = ten_to(x);
    if (power > value * (1 + 1e-14))
        return MORE;
    if (power < value * (1 - 1e-14))
        return LESS;
    return compare_decimal(1, x, m, e);
}

/* The decimal exponent of m * 2^e: 10^x <= m 2^e < 10^(x + 1). */
int decimal_exponent(uint64_t m, int e, double value)
{
    int x = (int)floor((e + 63 - __builtin_clzll(m)) * 0.30102999566398120);
    for (;;) {
        if (compare_power(x, m, e, value) == MORE)
            x--;
        else if (compare_power(x + 1, m, e, value) != MORE)
            x++;
        else
            return x;
    }
}

/* The shortest decimal that reads back as a positive finite float, as a double. */
double shortest_decimal(float f)
{
    uint64_t m;
    int e;
    float_parts(f, &m, &e);
    double value = (double)f, half_step = ldexp(1, e - 1);
    int narrow = m == (1u << 23) && e > -149;
    int x = decimal_exponent(m, e, value);
    /* Nine digits always read back. */
    for (int digits = 1;; digits++) {
        int s = x - digits + 1;
        /* The float over 10^s and half its step each way, estimated within `error` (the
         * table's and the products' roundings, far below it). */
        double scaled = value * ten_to(-s), reach = half_step * ten_to(-s);
        double error = scaled * 1e-12, nearest = round_to_even(scaled);
        double distance = fabs(scaled - nearest);
        if (distance > reach * (1 + 1e-9) + error)
            continue; /* the nearest multiple of 10^s is beyond the float's reach */
        if (distance < 0.5 - error && distance + error < (narrow ? reach / 2 : reach) * (1 - 1e-9))
            return nearest_double((uint64_t)nearest, s); /* within it, whatever the error */
        uint64_t n = nearest_multiple(m, e, s, scaled);
        if (place_of(n, s, m, e, 24, -149) == SAME)
            return nearest_double(n, s);
    }
}

} // namespace

double pd_float_to_double(float f)
{
    if (!isfinite(f) || f == 0)
        return (double)f;
    /* A whole float under 2^24 has no shorter decimal that reads back as it. */
    if (fabsf(f) < 16777216.0f && f == (float)(int32_t)f)
        return (double)f;
    double d = shortest_decimal(fabsf(f));
    return f < 0 ? -d : d;
}

int pd_float_keeps(double d)
{
    float f = (float)d;
    if (!isfinite(d) || !isfinite(f))
        return 0;
    char text[32];
    // %g keeps six digits: 1234567 turns into 1.23457e+06, another float, and is refused.
    snprintf(text, sizeof(text), "%g", (double)f);
    return strtof(text, NULL) == f && pd_float_to_double(f) == d;
}

void exact_number_text(double d, char *text, size_t size)
{
    // NaN equals nothing, itself included, so the loop below would not find a match.
    if (isnan(d)) {
        snprintf(text, size, "=nan");
        return;
    }
    for (int digits = 1; digits <= 17; digits++) {
        snprintf(text, size, "=%.*g", digits, d);
        if (strtod(text + 1, NULL) == d)
            return;
    }
}

int exact_number_read(const char *text, double *d)
{
    if (!text || text[0] != '=' || !text[1])
        return 0;
    char *end = NULL;
    double v = strtod(text + 1, &end);
    // Trailing characters refuse the text: "=1x" leaves d untouched.
    if (!end || *end)
        return 0;
    *d = v;
    return 1;
}
