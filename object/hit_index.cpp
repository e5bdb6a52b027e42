/* hit_index.cpp: the hover hit test's index of the working line.
 *
 * The index holds pointers into the line, so it is used only while the function is as it was
 * when it was built: every change to the points of a function (links, values, cached pixel
 * positions) or to which points it holds gives it a new stamp (funcdata_changed), stamps
 * never repeat in the process, and a stale index is built again before it is read. It is
 * built and read on the editing thread only, which is also the one that changes the points.
 */
#include "hit_index.h"

#include "data.h"
#include "mouse.h"

#include <stdlib.h>

static int hit_index_current(const t_hitindex *h, const t_funcbox *x)
{
    return h->data == x->data && h->stamp == x->data->stamp && h->line == x->line;
}

/* Returns 0 when memory ran out: the index then holds nothing. */
static int hit_index_build(t_hitindex *h, t_funcbox *x)
{
    long n = x->data->counts[x->line];
    h->data = NULL;
    h->count = 0;
    if (n > h->room) {
        free(h->points);
        free(h->px);
        h->room = 0;
        h->points = (t_point **)malloc(sizeof(t_point *) * (size_t)n);
        h->px = (double *)malloc(sizeof(double) * (size_t)n);
        if (!h->points || !h->px) {
            free(h->points);
            free(h->px);
            h->points = NULL;
            h->px = NULL;
            return 0;
        }
        h->room = n;
    }
    h->sorted = 1;
    for (t_point *p = x->data->heads[x->line]; p && h->count < h->room; p = p->next) {
        /* "not less than" so that a NaN also ends the search's use */
        if (h->count > 0 && !(p->px >= h->px[h->count - 1]))
            h->sorted = 0;
        h->points[h->count] = p;
        h->px[h->count] = p->px;
        h->count++;
    }
    h->data = x->data;
    h->stamp = x->data->stamp;
    h->line = x->line;
    return 1;
}

t_point *hit_index_find(t_funcbox *x, t_pt mouse, double tolerance)
{
    t_point *head = x->data->heads[x->line];
    if (!x->hit_index)
        x->hit_index = (t_hitindex *)calloc(1, sizeof(t_hitindex));
    t_hitindex *h = x->hit_index;
    if (!h || (!hit_index_current(h, x) && !hit_index_build(h, x)) || !h->sorted)
        return hit_point(head, mouse);
    /* The first point whose pixel X is not left of the mouse's square; the first hit in line
     * order lies among those from there up to the square's right edge. */
    long lo = 0, hi = h->count;
    while (lo < hi) {
        long mid = lo + (hi - lo) / 2;
        if (h->px[mid] < mouse.x - tolerance)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (long i = lo; i < h->count && h->px[i] <= mouse.x + tolerance; i++) {
        t_pt at = { h->points[i]->px, h->points[i]->py };
        if (hit_square(at, mouse, tolerance))
            return h->points[i];
    }
    return NULL;
}

void hit_index_free(t_funcbox *x)
{
    t_hitindex *h = x->hit_index;
    if (!h)
        return;
    free(h->points);
    free(h->px);
    free(h);
    x->hit_index = NULL;
}
