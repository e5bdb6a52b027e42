/* methods.cpp: a class's methods as it registers them (class_addmethod), kept in the order
 * registered and found by selector through an index of their symbols. Written while the entry
 * point runs and only read afterwards: a message on any thread finds its method with no lock. */
#include "sdk_host.h"

#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>

/* The slot of a symbol in an index of `size` slots (a power of two): the address's bits mixed,
 * so that symbols made one after another spread. */
static size_t slot_of(const t_symbol *s, size_t size)
{
    uint64_t h = (uint64_t)(uintptr_t)s * 0x9e3779b97f4a7c15ULL;
    return (size_t)(h >> 32) & (size - 1);
}

/* Remakes the index for twice as many methods as there are; 0 when out of memory. */
static int index_grow(t_sdk_methods *t)
{
    size_t size = 16;
    while (size < (size_t)(t->count + 1) * 2)
        size *= 2;
    long *index = (long *)malloc(sizeof(long) * size);
    if (!index)
        return 0;
    for (size_t i = 0; i < size; i++)
        index[i] = -1;
    for (long m = 0; m < t->count; m++) {
        size_t i = slot_of(t->entries[m].sym, size);
        while (index[i] >= 0)
            i = (i + 1) & (size - 1);
        index[i] = m;
    }
    free(t->index);
    t->index = index;
    t->index_size = (long)size;
    return 1;
}

const t_sdk_method *sdk_methods_find(const t_sdk_methods *t, t_symbol *sym)
{
    if (!t || !sym || !t->index_size)
        return NULL;
    size_t size = (size_t)t->index_size;
    for (size_t i = slot_of(sym, size);; i = (i + 1) & (size - 1)) {
        long m = t->index[i];
        if (m < 0)
            return NULL;
        if (t->entries[m].sym == sym)
            return &t->entries[m];
    }
}

/* A later registration of a selector replaces the earlier one, in its place. */
static t_max_err methods_add(t_sdk_methods *t, const t_sdk_method *m)
{
    t_sdk_method *same = (t_sdk_method *)sdk_methods_find(t, m->sym);
    if (same) {
        *same = *m;
        return MAX_ERR_NONE;
    }
    if (t->count == t->capacity) {
        long capacity = t->capacity ? 2 * t->capacity : 16;
        t_sdk_method *grown =
            (t_sdk_method *)realloc(t->entries, sizeof(t_sdk_method) * (size_t)capacity);
        if (!grown)
            return MAX_ERR_OUT_OF_MEM;
        t->entries = grown;
        t->capacity = capacity;
    }
    if ((size_t)(t->count + 1) * 2 > (size_t)t->index_size && !index_grow(t))
        return MAX_ERR_OUT_OF_MEM;
    t->entries[t->count] = *m;
    size_t size = (size_t)t->index_size;
    size_t i = slot_of(m->sym, size);
    while (t->index[i] >= 0)
        i = (i + 1) & (size - 1);
    t->index[i] = t->count++;
    return MAX_ERR_NONE;
}

extern "C" t_max_err class_addmethod(t_class *c, C74_CONST method fn, C74_CONST char *name, ...)
{
    t_sdk_methods *t = c ? sdk_host_class_methods(c) : NULL;
    if (!t || !name || !fn)
        return MAX_ERR_GENERIC;
    t_sdk_method m;
    m.sym = gensym(name);
    m.fn = fn;
    m.nkinds = 0;
    /* The kinds end with 0; a runaway list is cut rather than read forever. */
    va_list ap;
    va_start(ap, name);
    for (int k; m.nkinds < SDK_MAX_KINDS && (k = va_arg(ap, int)) != A_NOTHING;)
        m.kinds[m.nkinds++] = k;
    va_end(ap);
    return methods_add(t, &m);
}
