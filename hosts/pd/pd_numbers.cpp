/* pd_numbers.cpp: numbers between Pd's floats and the object's doubles. */
#include "pd_numbers.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

// Finds by trial the shortest decimal that reads back as the same number, for floats here and for
// doubles in exact_number_text; pd_float_keeps uses it to choose between a plain float and the
// exact form.
double pd_float_to_double(float f)
{
    if (!isfinite(f))
        return (double)f;
    char text[32];
    for (int digits = 1; digits <= 9; digits++) {
        snprintf(text, sizeof(text), "%.*g", digits, (double)f);
        if (strtof(text, NULL) == f)
            return strtod(text, NULL);
    }
    return (double)f;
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
