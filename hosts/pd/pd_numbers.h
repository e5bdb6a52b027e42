/* pd_numbers.h: numbers between Pd's 32-bit floats and the object's doubles, and their exact
 * form in a saved patch. */
#ifndef QURVEL_PD_NUMBERS_H
#define QURVEL_PD_NUMBERS_H

#include <stddef.h>

/* The double a Pd float stands for: the shortest decimal that reads back as that float, so
 * that 0.1 typed in Pd is the object's 0.1, as it is in a host with doubles. */
double pd_float_to_double(float f);

/* Whether a patch can keep d as a Pd float: Pd writes floats with %g, and what it reads back
 * must be d again through pd_float_to_double. */
int pd_float_keeps(double d);

/* The exact form of a double that a float cannot keep: `=` and the shortest decimal that
 * reads back as d ("=0.123456789", "=inf"). */
void exact_number_text(double d, char *text, size_t size);

/* Reads an exact form; returns 0 when text is not one. */
int exact_number_read(const char *text, double *d);

#endif
