/* signal_source.h: how qurvel~ reads the function of its name: one source per box, through
 * which the main thread names the function and the audio thread takes its published version
 * for one vector at a time.
 *
 * A version stays as it was while a reader holds it (between source_begin and source_end),
 * whatever the editor does meanwhile; the audio thread's begin and end never wait, lock,
 * allocate or walk a line. A name no box holds gives no version (none), and so does a source
 * with no name. */
#ifndef QURVEL_SIGNAL_SOURCE_H
#define QURVEL_SIGNAL_SOURCE_H

#include "host_api.h"

typedef struct _source t_source;
typedef struct _srcversion t_srcversion;

enum { SOURCE_AUDIO = 0, SOURCE_MAIN = 1 };   /* the two readers of a source */

/* Main thread. */
t_source *source_new(void);
/* After the box left the signal chain: no reader may still be inside. */
void source_free(t_source *s);
/* The function read from now on (the empty symbol: none). 0 when memory ran out (the source
 * then keeps its former name). */
int source_set_name(t_source *s, t_symbol *name);

/* One reader each: SOURCE_AUDIO on the audio thread, SOURCE_MAIN on the main thread. */
const t_srcversion *source_begin(t_source *s, int reader);
void source_end(t_source *s, int reader);

long source_nlines(const t_srcversion *v);
long source_count(const t_srcversion *v, long line);
/* The X of point `index` of a line; 0 when there is no such point. */
int source_point_x(const t_srcversion *v, long line, long index, double *x);
/* The line's Y at X, as a qurvel box answers a number: flat outside its points, 0 for an empty
 * line; *ok 0 when a curve's root finder ran out of iterations (the value is then 0). The
 * cursor is the caller's place in the line, kept between calls (0 to start). */
double source_value(const t_srcversion *v, long line, double x, long *cursor, double tolerance,
                    long iter, int *ok);

#endif
