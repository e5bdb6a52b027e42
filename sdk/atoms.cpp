/* atoms.cpp: symbols by name, and the atom accessors, as every host gives them. */
#include "sdk_host.h"

extern "C" {

// A null name is looked up as the empty one, and equal names give the same pointer, so symbols can
// be compared by address.
t_symbol *gensym(C74_CONST char *s)
{
    return sdk_host_symbol(s ? s : "");
}

long atom_gettype(const t_atom *a)
{
    return a ? (long)a->a_type : (long)A_NOTHING;
}

t_atom_long atom_getlong(const t_atom *a)
{
    if (!a)
        return 0;
    if (a->a_type == A_LONG)
        return a->a_w.w_long;
    if (a->a_type == A_FLOAT) {
        double f = a->a_w.w_float;
        /* Truncation toward zero; out of range or not a number, the nearest end (or 0): as a
         * cast it would be undefined. */
        if (f != f)
            return 0;
        // As a double this literal rounds up to 2^63, the first value too large for the cast; the
        // next double below it, 2^63 - 1024, still fits.
        if (f >= 9223372036854775807.0)
            return (t_atom_long)0x7fffffffffffffffLL;
        if (f <= -9223372036854775808.0)
            return (t_atom_long)(-0x7fffffffffffffffLL - 1);
        return (t_atom_long)f;
    }
    return 0;
}

// Symbols, objects and a null atom read as 0, so a caller that must tell them from a real zero
// checks the type first.
t_atom_float atom_getfloat(const t_atom *a)
{
    if (!a)
        return 0.;
    if (a->a_type == A_FLOAT)
        return a->a_w.w_float;
    if (a->a_type == A_LONG)
        return (t_atom_float)a->a_w.w_long;
    return 0.;
}

// Falls back to the empty symbol rather than null, so callers can read the name unchecked.
t_symbol *atom_getsym(const t_atom *a)
{
    if (a && a->a_type == A_SYM && a->a_w.w_sym)
        return a->a_w.w_sym;
    return gensym("");
}

void *atom_getobj(const t_atom *a)
{
    return a && a->a_type == A_OBJ ? (void *)a->a_w.w_obj : NULL;
}

t_max_err atom_setlong(t_atom *a, t_atom_long b)
{
    if (!a)
        return MAX_ERR_GENERIC;
    a->a_type = A_LONG;
    a->a_w.w_long = b;
    return MAX_ERR_NONE;
}

t_max_err atom_setfloat(t_atom *a, double b)
{
    if (!a)
        return MAX_ERR_GENERIC;
    a->a_type = A_FLOAT;
    a->a_w.w_float = b;
    return MAX_ERR_NONE;
}

t_max_err atom_setsym(t_atom *a, t_symbol *b)
{
    if (!a)
        return MAX_ERR_GENERIC;
    a->a_type = A_SYM;
    // A null symbol is stored as the empty one, which keeps a symbol atom set here from holding
    // null.
    a->a_w.w_sym = b ? b : gensym("");
    return MAX_ERR_NONE;
}

t_max_err atom_setobj(t_atom *a, void *b)
{
    if (!a)
        return MAX_ERR_GENERIC;
    a->a_type = A_OBJ;
    a->a_w.w_obj = (t_object *)b;
    return MAX_ERR_NONE;
}

}  // extern "C"
