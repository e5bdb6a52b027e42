/* signal_mailbox.h: envelope commands from the main thread to the audio thread: one writer,
 * one reader, a fixed ring, no lock. */
#ifndef QURVEL_SIGNAL_MAILBOX_H
#define QURVEL_SIGNAL_MAILBOX_H

#include "signal_records.h"

/* Main thread: 0 when the ring is full (the audio thread has not taken the commands of the
 * last MAILBOX_SIZE messages yet). */
int mailbox_put(t_mailbox *m, int32_t kind, double duration_ms);
/* Audio thread: 1 and the oldest command, or 0 when there is none. */
int mailbox_take(t_mailbox *m, t_sigcommand *out);

#endif
