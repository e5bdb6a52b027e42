// The double the Pd box takes a float for, found by arithmetic, against its definition in the
// C library's text conversions: the shortest "%.*g" form that strtof reads back as the float,
// read by strtod.
#include "pd_numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double by_text(float f)
{
    char text[32];
    for (int digits = 1; digits <= 9; digits++) {
        snprintf(text, sizeof(text), "%.*g", digits, (double)f);
        if (strtof(text, nullptr) == f)
            return strtod(text, nullptr);
    }
    return (double)f;
}

float float_of_bits(uint32_t bits)
{
    float f;
    memcpy(&f, &bits, sizeof(f));
    return f;
}

bool same_bits(double a, double b)
{
    return memcmp(&a, &b, sizeof(a)) == 0;
}

TEST(PdNumbers, FloatsStandForTheirShortestDecimal)
{
    struct Case {
        float in;
        double out;
    } cases[] = {
        { 0.1f, 0.1 },
        { -0.1f, -0.1 },
        { 0.3f, 0.3 },
        { 999.999f, 999.999 },
        { 0.25f, 0.25 },     // one digit is a tie, which goes to the even 0.2: two digits
        { 0.75f, 0.75 },     // the tie goes to 0.8
        { 16777216.0f, 16777216.0 },
        { 123456789.0f, 123456790.0 }, // a whole float beyond 2^24 has a shorter decimal
        { 3e38f, 3e38 },
        { FLT_MAX, 3.4028235e38 },
        { FLT_MIN, 1.1754944e-38 },
        { 1e-30f, 1e-30 },
        { 1e-45f, 1e-45 }, // the smallest float, 2^-149
        { 7e-45f, 7e-45 },
    };
    for (const Case &c : cases)
        EXPECT_TRUE(same_bits(pd_float_to_double(c.in), c.out))
            << c.in << " gives " << pd_float_to_double(c.in) << ", not " << c.out;
}

TEST(PdNumbers, ZerosInfinitiesAndNanPassAsTheyAre)
{
    EXPECT_TRUE(same_bits(pd_float_to_double(0.0f), 0.0));
    EXPECT_TRUE(same_bits(pd_float_to_double(-0.0f), -0.0));
    EXPECT_EQ(pd_float_to_double(INFINITY), INFINITY);
    EXPECT_EQ(pd_float_to_double(-INFINITY), -INFINITY);
    EXPECT_TRUE(std::isnan(pd_float_to_double(NAN)));
}

// Every binade of floats, denormals among them: its first and last significands, those near a
// power of two (whose neighbour below is half as far), and a stride through the rest, each of
// both signs.
TEST(PdNumbers, EveryBinadeAgreesWithTheTextForm)
{
    for (uint32_t biased = 0; biased < 255; biased++) {
        for (uint32_t step = 0; step < 600; step++) {
            uint32_t fraction = step < 8 ? step : step < 16 ? 0x7fffff - (step - 8)
                                                            : (step * 6991u) & 0x7fffff;
            for (uint32_t sign : { 0u, 0x80000000u }) {
                float f = float_of_bits(sign | biased << 23 | fraction);
                double want = by_text(f), got = pd_float_to_double(f);
                ASSERT_TRUE(same_bits(got, want))
                    << "bits " << std::hex << (sign | biased << 23 | fraction) << ": "
                    << got << " instead of " << want;
            }
        }
    }
}

// The numbers a patch sends most: counts scaled as [* 0.001] scales them, and sums of tenths.
TEST(PdNumbers, ScaledCountsAgreeWithTheTextForm)
{
    float tenths = 0;
    for (int i = 0; i < 100000; i++) {
        float scaled = (float)i * 0.001f;
        ASSERT_TRUE(same_bits(pd_float_to_double(scaled), by_text(scaled))) << scaled;
        ASSERT_TRUE(same_bits(pd_float_to_double(tenths), by_text(tenths))) << tenths;
        tenths += 0.1f;
    }
}

} // namespace
