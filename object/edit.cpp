/* edit.cpp: the writers' locks and the begin and end of every editing row. */
#include "edit.h"

#include "data.h"


t_writelock g_registry_lock = { 0, 0, 0 };

int writelock_held(const t_writelock *lock)
{
    return __atomic_load_n(&lock->owner, __ATOMIC_RELAXED) == thread_id();
}

void writelock_take(t_writelock *lock)
{
    if (writelock_held(lock)) {
        lock->depth++;
        return;
    }
    while (__atomic_exchange_n(&lock->held, 1, __ATOMIC_ACQUIRE))
        while (__atomic_load_n(&lock->held, __ATOMIC_RELAXED))
            thread_yield();
    __atomic_store_n(&lock->owner, thread_id(), __ATOMIC_RELAXED);
    lock->depth = 1;
}

void writelock_give(t_writelock *lock)
{
    if (--lock->depth > 0)
        return;
    __atomic_store_n(&lock->owner, (uintptr_t)0, __ATOMIC_RELAXED);
    __atomic_store_n(&lock->held, 0, __ATOMIC_RELEASE);
}

/* A box shares its function by name: its edits are serialised with the moves between
 * functions by the registry's lock. */
static int box_named(const t_funcbox *x)
{
    return x->name && x->name->s_name && x->name->s_name[0] != '\0';
}

/* Gives the box's lock; at the outermost stay, the bang an edit asked for goes out after it,
 * so that no lock is held while the patch runs what the bang sets off. */
static void box_give(t_funcbox *x)
{
    int last = x->lock.depth == 1;
    int bang = last && x->bang_pending;
    if (bang)
        x->bang_pending = 0;
    writelock_give(&x->lock);
    if (bang)
        outlet_bang(x->out_bang);
}

void edit_bang_later(t_funcbox *x)
{
    x->bang_pending = 1;
}

/* The outermost stay publishes: inner steps of one edit are never seen alone. */
static void publish_held(t_funcbox *x, t_funcdata *data, const char *what)
{
    if (data->lock.depth == 1 && !funcdata_publish(data))
        object_error((t_object *)x,
                     "%s: not enough memory for the readers: numbers answer from the points "
                     "before it", what);
}

void edit_begin(t_funcbox *x, t_edit *e, const char *what)
{
    writelock_take(&x->lock);
    /* x->data and x->name change only under x's lock: they stay the same until edit_end */
    e->shared = box_named(x);
    if (e->shared)
        writelock_take(&g_registry_lock);
    e->data = x->data;
    e->what = what;
    if (e->data)
        writelock_take(&e->data->lock);
}

void edit_end(t_funcbox *x, t_edit *e)
{
    if (e->data) {
        publish_held(x, e->data, e->what);
        writelock_give(&e->data->lock);
    }
    if (e->shared)
        writelock_give(&g_registry_lock);
    box_give(x);
}

void paint_begin(t_funcbox *x, t_edit *e, const char *what)
{
    edit_begin(x, e, what);
    e->current = e->data && e->data->published_stamp == e->data->stamp;
}

void paint_end(t_funcbox *x, t_edit *e)
{
    if (e->data) {
        /* paint moves pixels, never values: what was published stays the present values */
        if (e->current)
            e->data->published_stamp = e->data->stamp;
        writelock_give(&e->data->lock);
    }
    if (e->shared)
        writelock_give(&g_registry_lock);
    box_give(x);
}

void share_begin(t_funcbox *x, t_edit *e, const char *what)
{
    writelock_take(&x->lock);
    writelock_take(&g_registry_lock);
    e->shared = 1;
    e->data = NULL;
    e->what = what;
}

void share_end(t_funcbox *x, t_edit *e)
{
    /* the function x now uses may be new, with nothing published yet */
    t_funcdata *data = x->data;
    if (data) {
        writelock_take(&data->lock);
        publish_held(x, data, e->what);
        writelock_give(&data->lock);
    }
    writelock_give(&g_registry_lock);
    box_give(x);
}
