/* signal_mailbox.cpp: the ring of envelope commands. The writer fills a slot and then publishes
 * it by moving head with a release store; the reader sees head with an acquire load, reads the
 * slot and then frees it by moving tail with a release store, which the writer acquires before
 * it reuses the slot. Counters run freely and wrap; their difference is the fill. */
#include "signal_mailbox.h"

int mailbox_put(t_mailbox *m, int32_t kind, double duration_ms)
{
    uint32_t head = m->head;
    uint32_t tail = __atomic_load_n(&m->tail, __ATOMIC_ACQUIRE);
    if (head - tail >= MAILBOX_SIZE)
        return 0;
    t_sigcommand *c = &m->slots[head % MAILBOX_SIZE];
    c->kind = kind;
    c->duration_ms = duration_ms;
    __atomic_store_n(&m->head, head + 1, __ATOMIC_RELEASE);
    return 1;
}

int mailbox_take(t_mailbox *m, t_sigcommand *out)
{
    uint32_t tail = m->tail;
    uint32_t head = __atomic_load_n(&m->head, __ATOMIC_ACQUIRE);
    if (tail == head)
        return 0;
    *out = m->slots[tail % MAILBOX_SIZE];
    __atomic_store_n(&m->tail, tail + 1, __ATOMIC_RELEASE);
    return 1;
}
