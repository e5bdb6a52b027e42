/* signal_source.cpp: STOP-GAP over the registry, for testing in tick mode only (the audio
 * thread runs while the main thread waits). Replaced by the published versions. */
#include "signal_source.h"

#include "eval.h"
#include "records.h"
#include "registry.h"

#include <stdlib.h>
#include <string.h>

struct _source {
    t_symbol *name;
    t_funcbox *reader;
};

t_source *source_new(void)
{
    t_source *s = (t_source *)calloc(1, sizeof(t_source));
    if (!s)
        return NULL;
    s->reader = (t_funcbox *)calloc(1, sizeof(t_funcbox));
    if (!s->reader) {
        free(s);
        return NULL;
    }
    s->reader->noerror = 1;
    return s;
}

void source_free(t_source *s)
{
    if (!s)
        return;
    free(s->reader);
    free(s);
}

int source_set_name(t_source *s, t_symbol *name)
{
    s->name = name;
    return 1;
}

const t_srcversion *source_begin(t_source *s, int reader)
{
    (void)reader;
    if (!s->name || !s->name->s_name[0])
        return NULL;
    t_registry_entry *e = registry_lookup(s->name->s_name);
    if (!e)
        return NULL;
    s->reader->data = e->data;
    return (const t_srcversion *)s;
}

void source_end(t_source *s, int reader)
{
    (void)s;
    (void)reader;
}

long source_nlines(const t_srcversion *v)
{
    return ((const t_source *)v)->reader->data->nlines;
}

long source_count(const t_srcversion *v, long line)
{
    const t_funcdata *d = ((const t_source *)v)->reader->data;
    return line >= 0 && line < d->nlines ? d->counts[line] : 0;
}

int source_point_x(const t_srcversion *v, long line, long index, double *x)
{
    const t_funcdata *d = ((const t_source *)v)->reader->data;
    if (line < 0 || line >= d->nlines || index < 0)
        return 0;
    const t_point *p = d->heads[line];
    for (long i = 0; p && i < index; i++)
        p = p->next;
    if (!p)
        return 0;
    *x = p->x;
    return 1;
}

double source_value(const t_srcversion *v, long line, double x, long *cursor, double tolerance,
                    long iter, int *ok)
{
    (void)cursor;
    t_funcbox *b = ((t_source *)v)->reader;
    b->tolerance = tolerance;
    b->iter = (t_int32)iter;
    long code = 0;
    double y = line_value(b, line, x, &code);
    *ok = code == 0 || code == 3;
    return y;
}
