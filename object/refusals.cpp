/* refusals.cpp: warnings for values refused or clipped, each saying what would have been
 * taken. They go through object_warn, whatever noerror says: noerror hides only the reports
 * of lack of memory and of the root finder. */
#include "host.h"
#include "refusals.h"

void refuse_index(t_funcbox *x, const char *who, t_atom_long index, long count)
{
    if (count <= 0)
        object_warn((t_object *)x, "%s: no point %lld: the working line has no points", who,
                    (long long)index);
    else if (count == 1)
        object_warn((t_object *)x, "%s: no point %lld: the working line has 1 point (0)", who,
                    (long long)index);
    else
        object_warn((t_object *)x, "%s: no point %lld: the working line has %ld points (0 to %ld)",
                    who, (long long)index, count, count - 1);
}

long working_line_count(const t_funcbox *x)
{
    const t_funcdata *data = x->data;
    if (!data || !data->counts || x->line < 0 || x->line >= data->nlines)
        return 0;
    return data->counts[x->line];
}
