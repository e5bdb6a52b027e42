/* shared_fields.h: the box fields that readers on other threads load while writers store them
 * (records.h names them). Each is loaded and stored whole, atomically, without ordering: a
 * reader takes whichever value it finds, and every value is a valid one. */
#ifndef QURVEL_SHARED_FIELDS_H
#define QURVEL_SHARED_FIELDS_H

#include "records.h"

#define FIELD_LOAD(field) __atomic_load_n(&(field), __ATOMIC_RELAXED)
#define FIELD_STORE(field, value) __atomic_store_n(&(field), (value), __ATOMIC_RELAXED)

static inline double double_load(const double *at)
{
    double v;
    __atomic_load(at, &v, __ATOMIC_RELAXED);
    return v;
}

static inline void double_store(double *at, double v)
{
    __atomic_store(at, &v, __ATOMIC_RELAXED);
}

/* A number marks its X for paint's read line; 1 when that moved the read line. */
static inline int input_mark(t_funcbox *x, double at)
{
    int moved = !FIELD_LOAD(x->has_input) || double_load(&x->last_input_x) != at;
    double_store(&x->last_input_x, at);
    FIELD_STORE(x->has_input, (uint8_t)1);
    return moved;
}

/* The slot the box's readers read, for a reader inside reader_enter. */
static inline t_slot *box_slot(t_funcbox *x)
{
    return __atomic_load_n(&x->slot, __ATOMIC_ACQUIRE);
}

#endif
