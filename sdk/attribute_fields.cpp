/* attribute_fields.cpp: how an attribute's value is kept in the box's record by the default
 * accessors: each type's storage, and atoms converted to it and clipped into the bounds. */
#include "sdk_host.h"

#include <stdint.h>
#include <string.h>

/* The storage of each type symbol: "long" is a C long (8 bytes on 64-bit Linux and Mac, 4 on
 * Windows), "int32" always 4 bytes. */
t_sdk_field sdk_field_of(t_symbol *type)
{
    static const struct {
        const char *name;
        t_sdk_field field;
    } types[] = {
        { "char", { SDK_FIELD_CHAR, 1 } },
        { "long", { SDK_FIELD_INTEGER, sizeof(long) } },
        { "int32", { SDK_FIELD_INTEGER, sizeof(int32_t) } },
        { "atom_long", { SDK_FIELD_INTEGER, sizeof(t_atom_long) } },
        { "float32", { SDK_FIELD_FLOAT, sizeof(float) } },
        { "float64", { SDK_FIELD_FLOAT, sizeof(double) } },
        { "symbol", { SDK_FIELD_SYMBOL, sizeof(t_symbol *) } },
        { "object", { SDK_FIELD_OBJECT, sizeof(t_object *) } },
        { "atom", { SDK_FIELD_ATOM, sizeof(t_atom) } },
    };
    if (type && type->s_name)
        for (size_t i = 0; i < sizeof types / sizeof types[0]; i++)
            if (strcmp(type->s_name, types[i].name) == 0)
                return types[i].field;
    t_sdk_field none = { SDK_FIELD_NONE, 0 };
    return none;
}

/* The bound of element i: the bound's own element, or its last one for the rest; none (v as
 * it is) for no bound or one that is no number. */
static double clip_bound(const t_sdk_bounds *b, int low, long i, double v)
{
    const t_atom *at = low ? b->lo : b->hi;
    long n = low ? b->nlo : b->nhi;
    if (!at || n <= 0)
        return v;
    const t_atom *limit = &at[i < n ? i : n - 1];
    if (limit->a_type != A_LONG && limit->a_type != A_FLOAT)
        return v;
    double l = atom_getfloat(limit);
    return low ? (v < l ? l : v) : (v > l ? l : v);
}

static long long clip_integer(double v, long long lo, long long hi)
{
    if (v != v)
        return 0;
    if (v <= (double)lo)
        return lo;
    if (v >= (double)hi)
        return hi;
    return (long long)v;
}

/* An integer into a field of `width` bytes, clipped into the field's own range. */
static void integer_store(char *at, size_t width, double d)
{
    if (width == 1) {
        int8_t c = (int8_t)clip_integer(d, INT8_MIN, INT8_MAX);
        memcpy(at, &c, 1);
    } else if (width == 4) {
        int32_t l = (int32_t)clip_integer(d, INT32_MIN, INT32_MAX);
        memcpy(at, &l, 4);
    } else {
        int64_t l = (int64_t)clip_integer(d, INT64_MIN, INT64_MAX);
        memcpy(at, &l, 8);
    }
}

static t_atom_long integer_load(const char *at, size_t width)
{
    if (width == 1) {
        int8_t c;
        memcpy(&c, at, 1);
        return c;
    }
    if (width == 4) {
        int32_t l;
        memcpy(&l, at, 4);
        return l;
    }
    int64_t l;
    memcpy(&l, at, 8);
    return (t_atom_long)l;
}

void sdk_field_store(char *base, t_sdk_field field, long size, long argc, const t_atom *argv,
                     const t_sdk_bounds *bounds)
{
    static const t_sdk_bounds unbounded = { NULL, 0, NULL, 0 };
    if (!bounds)
        bounds = &unbounded;
    if (!base || argc <= 0 || !argv || !field.width)
        return;
    long n = argc < size ? argc : size;
    for (long i = 0; i < n; ++i) {
        char *at = base + (size_t)i * field.width;
        const t_atom *v = &argv[i];
        switch (field.kind) {
        case SDK_FIELD_SYMBOL: {
            t_symbol *s = atom_getsym(v);
            memcpy(at, &s, sizeof s);
            break;
        }
        case SDK_FIELD_OBJECT: {
            t_object *o = atom_gettype(v) == A_OBJ ? (t_object *)atom_getobj(v) : NULL;
            memcpy(at, &o, sizeof o);
            break;
        }
        case SDK_FIELD_ATOM:
            memcpy(at, v, sizeof *v);
            break;
        case SDK_FIELD_FLOAT: {
            double d = clip_bound(bounds, 0, i, clip_bound(bounds, 1, i, atom_getfloat(v)));
            if (field.width == sizeof(float)) {
                float f = (float)d;
                memcpy(at, &f, sizeof f);
            } else {
                memcpy(at, &d, sizeof d);
            }
            break;
        }
        case SDK_FIELD_CHAR:
        case SDK_FIELD_INTEGER: {
            /* Integers clip as numbers first, so that a float bound still applies, then into
             * the field's own range. */
            double d = v->a_type == A_LONG ? (double)v->a_w.w_long : (double)atom_getlong(v);
            integer_store(at, field.width, clip_bound(bounds, 0, i, clip_bound(bounds, 1, i, d)));
            break;
        }
        case SDK_FIELD_NONE:
            return;
        }
    }
}

long sdk_field_load(const char *base, t_sdk_field field, long size, t_atom *out, long max)
{
    if (!base || !field.width || !out)
        return 0;
    long n = size < max ? size : max;
    for (long i = 0; i < n; ++i) {
        const char *at = base + (size_t)i * field.width;
        t_atom *v = &out[i];
        switch (field.kind) {
        case SDK_FIELD_SYMBOL: {
            t_symbol *s;
            memcpy(&s, at, sizeof s);
            atom_setsym(v, s);
            break;
        }
        case SDK_FIELD_OBJECT: {
            t_object *o;
            memcpy(&o, at, sizeof o);
            atom_setobj(v, o);
            break;
        }
        case SDK_FIELD_ATOM:
            memcpy(v, at, sizeof *v);
            break;
        case SDK_FIELD_FLOAT:
            if (field.width == sizeof(float)) {
                float f;
                memcpy(&f, at, sizeof f);
                atom_setfloat(v, f);
            } else {
                double d;
                memcpy(&d, at, sizeof d);
                atom_setfloat(v, d);
            }
            break;
        case SDK_FIELD_CHAR:
        case SDK_FIELD_INTEGER:
            atom_setlong(v, integer_load(at, field.width));
            break;
        case SDK_FIELD_NONE:
            return 0;
        }
    }
    return n;
}
