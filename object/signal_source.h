/* signal_source.h: how qurvel~ reaches the function of its name: the named slot, held by the
 * box from the moment it is given the name (whether or not a qurvel box holds it yet), and a
 * reader of its own for the audio thread.
 *
 * The main thread names the function; the audio thread takes the version published in the
 * slot for one vector at a time. Between source_begin and source_end the version stays as it
 * was, whatever the editor does meanwhile; begin and end never wait, lock, allocate or walk a
 * line. A name no box holds, a function without points and a source with no name all give no
 * version (none). */
#ifndef QURVEL_SIGNAL_SOURCE_H
#define QURVEL_SIGNAL_SOURCE_H

#include "reader.h"

typedef struct _source {
    t_slot *slot;               /* its slot, none without a name; swapped atomically */
    t_reader *audio;            /* the audio thread's reader */
} t_source;

/* Main thread. None when memory runs out, or the table of readers (every box of this class
 * takes one) is full: then *full is 1. */
t_source *source_new(int *full);
/* After the box left the signal chain: the audio thread is not inside. None: nothing. */
void source_free(t_source *s);
/* The function read from the next vector on (the empty symbol: none). 0 when memory ran out
 * (the source then keeps its former name). */
int source_set_name(t_source *s, t_symbol *name);

/* The audio thread: the version to read until source_end, none for nothing. */
const t_version *source_begin(t_source *s);
void source_end(t_source *s);

#endif
