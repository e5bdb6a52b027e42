/* signal_records.h: the records of qurvel~, the signal object that plays the lines of a function shared
 * by name with qurvel boxes: a transfer curve (a signal in is X, the line's Y comes out) and an
 * envelope (play, sustain, loop, release).
 *
 * Threads. The main thread makes and frees the box, sets its attributes and sends it messages;
 * the audio thread runs its perform routine. They share only what is written here as shared:
 * the attribute values the perform routine reads (stored and loaded atomically, one value at a
 * time), the mailbox of envelope commands (one writer, one reader, no lock), and the source,
 * whose published versions the audio thread reads without waiting. Everything under `env` is
 * the audio thread's alone once the chain runs. */
#ifndef QURVEL_SIGNAL_RECORDS_H
#define QURVEL_SIGNAL_RECORDS_H

#include "host_api.h"
#include "reader.h"
#include "z_dsp.h"

#include <stdint.h>

/* -------------------------------------------------------------------------------------------
 * Commands from the main thread to the audio thread
 * ----------------------------------------------------------------------------------------- */

enum { SIGNAL_PLAY = 1, SIGNAL_STOP = 2, SIGNAL_RELEASE = 3 };

enum { MAILBOX_SIZE = 32 };     /* commands that one vector may take; a power of two */

typedef struct _sigcommand {
    int32_t kind;               /* SIGNAL_PLAY, SIGNAL_STOP, SIGNAL_RELEASE */
    double duration_ms;         /* play: the time from the first point to the last; 0: X is ms */
} t_sigcommand;

typedef struct _mailbox {
    t_sigcommand slots[MAILBOX_SIZE];
    uint32_t head;              /* written by the main thread only: commands put */
    uint32_t tail;              /* written by the audio thread only: commands taken */
} t_mailbox;

/* -------------------------------------------------------------------------------------------
 * The envelope (the audio thread's)
 * ----------------------------------------------------------------------------------------- */

enum { ENVELOPE_IDLE = 0, ENVELOPE_SOUNDING = 1 };

typedef struct _envelope {
    int32_t state;              /* ENVELOPE_IDLE, ENVELOPE_SOUNDING */
    int32_t held;               /* 1 from play to release: sustain and loop apply */
    double x;                   /* where on the line the envelope is */
    double step;                /* X per sample */
    int32_t gliding;            /* legato: the note's first segment starts from `from` in place
                                   of its first point's Y, until X leaves that segment */
    double from;                /* the output when the legato note began */
    double last;                /* the last sample put out */
    int32_t ended;              /* the envelope reached the last point in this vector */
} t_envelope;

/* Where an envelope's points lie on the line, read from the published version at the start of
 * every vector, so that an edit while a note sounds is followed from the next vector. */
typedef struct _landmarks {
    double first;               /* X of the line's first point */
    double second;              /* X of its second point (the end of the first segment); first
                                   when the line has one point */
    double last;                /* X of its last point */
    int32_t has_sustain;        /* @sustain names a point of the line */
    double sustain;             /* its X */
    int32_t has_loop;           /* @loop names two points of the line, the first before the other */
    double loop_start;          /* their X */
    double loop_end;
} t_landmarks;

/* -------------------------------------------------------------------------------------------
 * The box
 * ----------------------------------------------------------------------------------------- */

struct _source;

/* The header every signal object starts with is the host's signal object. A host whose objects
 * start with a header of its own (Pd's) names it in QURVEL_BOX_HEADER, as for the qurvel box. */
#ifdef QURVEL_BOX_HEADER
typedef t_box_header t_signal_header;
#else
typedef t_pxobject t_signal_header;
#endif

typedef struct _sigfunc {
    t_signal_header ob;         /* header: the host's signal object */
    t_symbol *name;             /* attribute: the function played; the empty symbol for none */
    t_int32 line;               /* attribute: the line played (shared) */
    t_int32 sustain;            /* attribute: the point held until release; -1 none (shared) */
    t_int32 loop[2];            /* attribute: the points looped between while held; -1 -1 none
                                   (shared) */
    char retrigger;             /* attribute: a play while sounding restarts at the first point's
                                   value instead of gliding from the present one (shared) */
    t_int32 iter;               /* attribute: the root finder's bound on iterations (shared) */
    t_int32 eps;                /* attribute: the root finder's accuracy, 10 to this power
                                   (shared) */
    void *out_signal;           /* outlet 0: the signal */
    void *out_end;              /* outlet 1: a bang when an envelope ends */
    void *end_clock;            /* sends that bang on the scheduler, set from the perform */
    struct _source *source;     /* the way to the named function's published versions */
    t_mailbox mailbox;          /* play, stop, release on their way to the audio thread */
    t_envelope env;             /* the audio thread's state of the envelope */
    char transfer;              /* a signal reaches the left inlet: it is X (set by dsp64) */
    double sample_rate;         /* of the chain, from dsp64 */
    t_cursor cursor;            /* the audio thread's place in the line, kept between samples */
    t_int32 audio_eps;          /* the eps that audio_tolerance was computed from */
    double audio_tolerance;     /* 10 to the power audio_eps, for the audio thread */
} t_sigfunc;

/* Relaxed single values shared between the threads: each is one aligned word. */
#define SHARED_LOAD(p) __atomic_load_n((p), __ATOMIC_RELAXED)
#define SHARED_STORE(p, v) __atomic_store_n((p), (v), __ATOMIC_RELAXED)

void signal_class_register(void);

#endif
