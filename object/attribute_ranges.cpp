/* attribute_ranges.cpp: the values the number attributes take (attribute_ranges.h). */
#include "attribute_ranges.h"

#include "host.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#define ANY HUGE_VAL

/* The counts' high bounds are limits of size (host.h says why); eps and iter clip as their
 * setters always did; an editmode the mouse does not know is kept and read as Normal. */
static const t_attr_range ranges[] = {
    { "rgba", 0, 1, 0, BEYOND_REFUSED, NULL },
    { "undos", 0, FUNCBOX_MAX_UNDOS, 1, BEYOND_LIMITED, "steps" },
    { "nlines", 1, FUNCBOX_MAX_LINES, 1, BEYOND_LIMITED, "lines" },
    { "editmode", 0, 2, 1, BEYOND_STORED, NULL },
    { "iter", 5, 30, 1, BEYOND_CLIPPED, NULL },
    { "eps", -20, 10, 1, BEYOND_CLIPPED, NULL },
    { "domain", -ANY, ANY, 0, BEYOND_REFUSED, NULL },
    { "range", -ANY, ANY, 0, BEYOND_REFUSED, NULL },
    { "setdomain", -ANY, ANY, 0, BEYOND_REFUSED, NULL },
    { "setrange", -ANY, ANY, 0, BEYOND_REFUSED, NULL },
    { "zoom_x", 0, 1, 0, BEYOND_REFUSED, NULL },
    { "zoom_y", 0, 1, 0, BEYOND_REFUSED, NULL },
    { "grid", 0, ANY, 0, BEYOND_REFUSED, NULL },
};

const t_attr_range *attr_range_find(const char *name)
{
    for (size_t i = 0; i < sizeof(ranges) / sizeof(ranges[0]); i++)
        if (!strcmp(ranges[i].name, name))
            return &ranges[i];
    return NULL;
}

/* "a number from LO to HI", "a number of LO or more", "a finite number" */
static void range_text(const t_attr_range *r, char *text, size_t size)
{
    if (isfinite(r->lo) && isfinite(r->hi))
        snprintf(text, size, "a number from %g to %g", r->lo, r->hi);
    else if (isfinite(r->lo))
        snprintf(text, size, "a number of %g or more", r->lo);
    else if (isfinite(r->hi))
        snprintf(text, size, "a number of %g or less", r->hi);
    else
        snprintf(text, size, "a finite number");
}

/* An atom as it was given: a long whole, a float in the shortest form, a symbol its name. */
static void atom_text(const t_atom *a, char *text, size_t size)
{
    long type = atom_gettype(a);
    if (type == A_LONG)
        snprintf(text, size, "%lld", (long long)atom_getlong(a));
    else if (type == A_FLOAT)
        snprintf(text, size, "%g", atom_getfloat(a));
    else if (type == A_SYM)
        snprintf(text, size, "%s", atom_getsym(a)->s_name);
    else
        snprintf(text, size, "that");
}

/* The value an atom gives the row, 0 when it gives none (not a number, or not finite). */
static int atom_value(const t_attr_range *r, const t_atom *a, double *v)
{
    long type = atom_gettype(a);
    if (type == A_LONG) {
        *v = (double)atom_getlong(a);
        return 1;
    }
    if (type != A_FLOAT || !isfinite(atom_getfloat(a)))
        return 0;
    *v = r->whole ? trunc(atom_getfloat(a)) : atom_getfloat(a);
    return 1;
}

int attr_range_take(t_funcbox *x, const char *attr, const t_attr_range *r, long n,
                    const t_atom *argv, double *values)
{
    char range[64], given[64];
    double v[4];
    if (!r || n < 0 || n > 4 || (n && !argv))
        return 0;
    range_text(r, range, sizeof range);
    /* Everything is checked before anything is told taken: one refused atom refuses all. */
    for (long i = 0; i < n; i++) {
        int number = atom_value(r, &argv[i], &v[i]);
        int below = number && v[i] < r->lo, above = number && v[i] > r->hi;
        if (!number || ((below || above) && r->beyond == BEYOND_REFUSED)
            || (below && r->beyond == BEYOND_LIMITED)) {
            atom_text(&argv[i], given, sizeof given);
            object_warn((t_object *)x, "%s: %s is not %s; %s keeps its value", attr, given,
                        range, attr);
            return 0;
        }
    }
    for (long i = 0; i < n; i++) {
        if (v[i] >= r->lo && v[i] <= r->hi) {
            values[i] = v[i];
            continue;
        }
        atom_text(&argv[i], given, sizeof given);
        if (r->beyond == BEYOND_STORED) {
            values[i] = v[i];
            object_warn((t_object *)x, "%s: %s is not %s; kept, and read as %g", attr, given,
                        range, r->lo);
        } else if (r->beyond == BEYOND_LIMITED) {
            values[i] = r->hi;
            object_warn((t_object *)x, "%s: %s is above the limit of %g %s; %g taken", attr,
                        given, r->hi, r->unit, r->hi);
        } else {
            values[i] = v[i] < r->lo ? r->lo : r->hi;
            object_warn((t_object *)x, "%s: %s is not %s; %g taken", attr, given, range,
                        values[i]);
        }
    }
    return 1;
}

static void bound_register(t_class *c, const char *attr, const char *which, double bound,
                           int whole)
{
    char text[32];
    if (!isfinite(bound))
        return;
    snprintf(text, sizeof text, "%.17g", bound);
    class_attr_addattr_parse(c, attr, which, gensym(whole ? "long" : "float64"), 0, text);
}

void attr_range_register(t_class *c, const char *attr, const t_attr_range *r)
{
    bound_register(c, attr, "min", r->lo, r->whole);
    bound_register(c, attr, "max", r->hi, r->whole);
}

void attr_ranges_register(t_class *c)
{
    for (size_t i = 0; i < sizeof(ranges) / sizeof(ranges[0]); i++)
        if (strcmp(ranges[i].name, "rgba"))
            attr_range_register(c, ranges[i].name, &ranges[i]);
}
