/* signal_source.cpp: the named slot and the audio thread's reader of one qurvel~ box.
 *
 * The slot pointer changes while the audio thread may be reading it, so the audio thread
 * announces itself (reader_enter) before it loads the pointer, and the main thread lets go of
 * the old slot only after storing the new one: a slot retired that way waits for the reader. */
#include "signal_source.h"

#include <stdlib.h>

t_source *source_new(int *full)
{
    *full = 0;
    t_source *s = (t_source *)calloc(1, sizeof(t_source));
    if (!s)
        return NULL;
    s->audio = reader_new();
    if (!s->audio) {
        *full = 1;
        free(s);
        return NULL;
    }
    return s;
}

void source_free(t_source *s)
{
    if (!s)
        return;
    slot_release(s->slot);
    reader_free(s->audio);
    free(s);
}

int source_set_name(t_source *s, t_symbol *name)
{
    int named = name && name->s_name[0] != '\0';
    t_slot *slot = NULL;
    if (named) {
        slot = slot_acquire(name);
        if (!slot)
            return 0;
    }
    t_slot *old = __atomic_exchange_n(&s->slot, slot, __ATOMIC_SEQ_CST);
    slot_release(old);
    return 1;
}

const t_version *source_begin(t_source *s)
{
    reader_enter(s->audio);
    return slot_current(__atomic_load_n(&s->slot, __ATOMIC_SEQ_CST));
}

void source_end(t_source *s)
{
    reader_end(s->audio);
}
