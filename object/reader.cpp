/* reader.cpp: slots, readers and the epochs that tell when a retired record may go.
 *
 * The proof the frees rest on, with every access below sequentially consistent where it
 * matters: a reader stores its epoch E (read from g_epoch) and only then loads a pointer; a
 * writer replaces the pointer and only then reads g_epoch as R, the retirement epoch. A reader
 * that loaded the old pointer loaded it before the replacement, so it read E before R was read:
 * E <= R, and the record is kept while the reader announces E. A reader whose announced epoch
 * is above R began after the replacement and cannot have loaded the old pointer.
 */
#include "reader.h"

#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
extern "C" __declspec(dllimport) int __stdcall SwitchToThread(void);
extern "C" __declspec(dllimport) unsigned long __stdcall FlsAlloc(void(__stdcall *)(void *));
extern "C" __declspec(dllimport) int __stdcall FlsSetValue(unsigned long, void *);
extern "C" __declspec(dllimport) void *__stdcall FlsGetValue(unsigned long);
extern "C" __declspec(dllimport) unsigned long __stdcall GetCurrentThreadId(void);
#else
#include <pthread.h>
#include <sched.h>
#endif

/* Lets the holder of a writers' lock run on. */
void thread_yield(void)
{
#ifdef _WIN32
    SwitchToThread();
#else
    sched_yield();
#endif
}

/* Enough for every thread a host runs at once; an entry goes back when its thread ends. */

static t_reader g_readers[READERS_MAX];
static int32_t g_readers_top = 0;        /* entries ever claimed: the scan stops there */
static uint64_t g_epoch = 1;             /* 0 is "outside"; grows at each retirement */

/* The writers' lock: named slots, the retired pile. Held for a few pointer moves. */
static int32_t g_lock = 0;
static t_retired *g_pile = NULL;         /* retired records waiting for their grace */
static t_slot *g_named = NULL;           /* named slots in use */

static void writers_lock(void)
{
    while (__atomic_exchange_n(&g_lock, 1, __ATOMIC_ACQUIRE))
        while (__atomic_load_n(&g_lock, __ATOMIC_RELAXED))
            thread_yield();
}

static void writers_unlock(void)
{
    __atomic_store_n(&g_lock, 0, __ATOMIC_RELEASE);
}

/* -------------------------------------------------------------------------------------------
 * Epochs
 * ----------------------------------------------------------------------------------------- */

/* The smallest epoch a reader announces now; UINT64_MAX when none does. */
static uint64_t oldest_reader(void)
{
    uint64_t oldest = UINT64_MAX;
    int32_t top = __atomic_load_n(&g_readers_top, __ATOMIC_ACQUIRE);
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
    for (int32_t i = 0; i < top; i++) {
        uint64_t e = __atomic_load_n(&g_readers[i].epoch, __ATOMIC_SEQ_CST);
        if (e != 0 && e < oldest)
            oldest = e;
    }
    return oldest;
}

/* Takes from the pile, under the lock, every record whose grace is over; they are freed by
 * the caller after the lock. */
static t_retired *pile_take_done(void)
{
    uint64_t oldest = oldest_reader();
    t_retired *done = NULL;
    t_retired **at = &g_pile;
    while (*at) {
        t_retired *r = *at;
        if (r->epoch < oldest) {
            *at = r->next;
            r->next = done;
            done = r;
        } else {
            at = &r->next;
        }
    }
    return done;
}

static void release_all(t_retired *done)
{
    while (done) {
        t_retired *next = done->next;
        done->release(done);
        done = next;
    }
}

void epoch_retire(t_retired *record)
{
    if (!record)
        return;
    writers_lock();
    record->epoch = __atomic_load_n(&g_epoch, __ATOMIC_SEQ_CST);
    record->next = g_pile;
    g_pile = record;
    __atomic_add_fetch(&g_epoch, 1, __ATOMIC_SEQ_CST);
    t_retired *done = pile_take_done();
    writers_unlock();
    release_all(done);
}

long epoch_collect(void)
{
    writers_lock();
    t_retired *done = pile_take_done();
    long waiting = 0;
    for (t_retired *r = g_pile; r; r = r->next)
        waiting++;
    writers_unlock();
    release_all(done);
    return waiting;
}

/* -------------------------------------------------------------------------------------------
 * Readers
 * ----------------------------------------------------------------------------------------- */

t_reader *reader_new(void)
{
    for (int32_t i = 0; i < READERS_MAX; i++) {
        int32_t free_entry = 0;
        if (__atomic_compare_exchange_n(&g_readers[i].used, &free_entry, 1, false,
                                        __ATOMIC_ACQ_REL, __ATOMIC_RELAXED)) {
            t_reader *r = &g_readers[i];
            r->depth = 0;
            __atomic_store_n(&r->epoch, 0, __ATOMIC_RELEASE);
            int32_t top = __atomic_load_n(&g_readers_top, __ATOMIC_ACQUIRE);
            while (top < i + 1
                   && !__atomic_compare_exchange_n(&g_readers_top, &top, i + 1, false,
                                                   __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
            }
            return r;
        }
    }
    return NULL;
}

void reader_free(t_reader *reader)
{
    if (!reader)
        return;
    reader->depth = 0;
    __atomic_store_n(&reader->epoch, 0, __ATOMIC_RELEASE);
    __atomic_store_n(&reader->used, 0, __ATOMIC_RELEASE);
}

void reader_enter(t_reader *reader)
{
    if (reader->depth++ > 0)
        return;
    /* The announcement must be visible before any pointer is loaded: a full fence. */
    __atomic_store_n(&reader->epoch, __atomic_load_n(&g_epoch, __ATOMIC_SEQ_CST),
                     __ATOMIC_SEQ_CST);
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
}

const t_version *slot_current(t_slot *slot)
{
    return slot ? __atomic_load_n(&slot->current, __ATOMIC_ACQUIRE) : NULL;
}

const t_version *reader_begin(t_reader *reader, t_slot *slot)
{
    reader_enter(reader);
    return slot_current(slot);
}

void reader_end(t_reader *reader)
{
    if (--reader->depth > 0)
        return;
    reader->depth = 0;
    __atomic_store_n(&reader->epoch, 0, __ATOMIC_RELEASE);
}

/* The thread's own entry, kept by the system per thread (no thread-local storage of the
 * plug-in's own: the host loads it as a plain library), which calls back with it when the
 * thread ends, and the entry goes back to the table then. */
#ifdef _WIN32
static unsigned long g_thread_key;
static void __stdcall thread_ends(void *reader)
{
    reader_free((t_reader *)reader);
}
static int thread_key_make(void)
{
    g_thread_key = FlsAlloc(thread_ends);
    return g_thread_key != 0xFFFFFFFFul;
}
static t_reader *thread_key_get(void)
{
    return (t_reader *)FlsGetValue(g_thread_key);
}
static void thread_key_set(t_reader *reader)
{
    FlsSetValue(g_thread_key, reader);
}
uintptr_t thread_id(void)
{
    return (uintptr_t)GetCurrentThreadId() + 1;
}
#else
static pthread_key_t g_thread_key;
static void thread_ends(void *reader)
{
    reader_free((t_reader *)reader);
}
static int thread_key_make(void)
{
    return pthread_key_create(&g_thread_key, thread_ends) == 0;
}
static t_reader *thread_key_get(void)
{
    return (t_reader *)pthread_getspecific(g_thread_key);
}
static void thread_key_set(t_reader *reader)
{
    pthread_setspecific(g_thread_key, reader);
}
uintptr_t thread_id(void)
{
    return (uintptr_t)pthread_self();
}
#endif

/* 0 not made, 1 being made, 2 made, 3 failed (then no thread has a reader of its own). */
static int32_t g_thread_key_state = 0;

static int thread_key_ready(void)
{
    int32_t state = __atomic_load_n(&g_thread_key_state, __ATOMIC_ACQUIRE);
    if (state == 0) {
        int32_t expected = 0;
        if (__atomic_compare_exchange_n(&g_thread_key_state, &expected, 1, false,
                                        __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE))
            __atomic_store_n(&g_thread_key_state, thread_key_make() ? 2 : 3, __ATOMIC_RELEASE);
        while ((state = __atomic_load_n(&g_thread_key_state, __ATOMIC_ACQUIRE)) == 1)
            thread_yield();
    }
    return state == 2;
}

t_reader *reader_of_thread(void)
{
    if (!thread_key_ready())
        return NULL;
    t_reader *reader = thread_key_get();
    if (!reader) {
        reader = reader_new();
        if (reader)
            thread_key_set(reader);
    }
    return reader;
}

/* -------------------------------------------------------------------------------------------
 * Slots
 * ----------------------------------------------------------------------------------------- */

static void slot_release_record(t_retired *r)
{
    free(r);    /* the retired header is the slot's first member */
}

static void version_release_record(t_retired *r)
{
    version_free((t_version *)r);
}

t_slot *slot_acquire(t_symbol *name)
{
    int named = name && name->s_name && name->s_name[0] != '\0';
    writers_lock();
    if (named) {
        for (t_slot *s = g_named; s; s = s->next) {
            if (s->name == name) {
                s->holders++;
                writers_unlock();
                return s;
            }
        }
    }
    t_slot *slot = (t_slot *)calloc(1, sizeof(t_slot));
    if (slot) {
        slot->retired.release = slot_release_record;
        slot->name = named ? name : NULL;
        slot->holders = 1;
        if (named) {
            slot->next = g_named;
            g_named = slot;
        }
    }
    writers_unlock();
    return slot;
}

void slot_release(t_slot *slot)
{
    if (!slot)
        return;
    writers_lock();
    int last = --slot->holders == 0;
    if (last && slot->name) {
        for (t_slot **at = &g_named; *at; at = &(*at)->next) {
            if (*at == slot) {
                *at = slot->next;
                break;
            }
        }
    }
    writers_unlock();
    if (!last)
        return;
    slot_publish(slot, NULL);
    epoch_retire(&slot->retired);
}

void slot_publish(t_slot *slot, t_version *version)
{
    if (!slot) {
        version_free(version);
        return;
    }
    if (version) {
        version->retired.release = version_release_record;
        version_hold(version);
    }
    t_version *old = __atomic_exchange_n(&slot->current, version, __ATOMIC_SEQ_CST);
    version_drop(old);
}

void version_hold(t_version *v)
{
    __atomic_add_fetch(&v->holders, 1, __ATOMIC_ACQ_REL);
}

void version_drop(t_version *v)
{
    if (v && __atomic_sub_fetch(&v->holders, 1, __ATOMIC_ACQ_REL) == 0)
        epoch_retire(&v->retired);
}

const t_version *slot_peek(const t_slot *slot)
{
    return slot ? __atomic_load_n(&slot->current, __ATOMIC_ACQUIRE) : NULL;
}
