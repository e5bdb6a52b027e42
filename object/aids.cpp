/* aids.cpp: the editing aids in the saved patcher (aids.h). */
#include "aids.h"

// n must not exceed 4, the room in the local array; the callers pass 2 and 4.
static void save_doubles(t_dictionary *d, const char *key, const double *v, long n)
{
    t_atom a[4];
    for (long i = 0; i < n; i++)
        atom_setfloat(a + i, v[i]);
    dictionary_appendatoms(d, gensym(key), n, a);
}

// Zero writes no key, so an absent key stands for off.
static void save_onoff(t_dictionary *d, const char *key, int8_t v)
{
    t_atom a;
    atom_setlong(&a, v);
    if (v)
        dictionary_appendatoms(d, gensym(key), 1, &a);
}

void aids_jsave(t_funcbox *x, t_dictionary *d)
{
    if (!x || !d)
        return;
    // One nonzero value saves the pair: 0.25 and 0 are both written.
    if (x->grid[0] != 0 || x->grid[1] != 0)
        save_doubles(d, "grid", x->grid, 2);
    static const double gridcolor[4] = AIDS_GRIDCOLOR_VALUES;
    const double now[4] = {x->gridcolor.red, x->gridcolor.green, x->gridcolor.blue,
                           x->gridcolor.alpha};
    // Exact comparison works because 0.75 and 1 have exact binary forms. The first difference
    // writes all four components once: .75 .75 .75 .5 differs only at alpha.
    for (int i = 0; i < 4; i++)
        if (now[i] != gridcolor[i]) {
            save_doubles(d, "gridcolor", now, 4);
            break;
        }
    save_onoff(d, "snap", x->snap);
    save_onoff(d, "readout", x->readout);
    save_onoff(d, "wheelzoom", x->wheelzoom);
}
