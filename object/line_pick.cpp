/* line_pick.cpp: picking the working line with the mouse (line_pick.h). */
#include "line_pick.h"

#include "attributes.h"
#include "display.h"
#include "eval.h"

#include <math.h>

/* As far as the mouse hits a point: a line is hit within this many pixels of its height. */
#define LINE_PICK_TOLERANCE 4.0

int line_pick(t_funcbox *x, t_pt pt)
{
    const t_funcdata *d = x->data;
    if (x->hideotherlines || !d || !d->counts)
        return 0;
    double vx, vy;
    pixel_to_value(x, pt.x, pt.y, &vx, &vy);
    if (!isfinite(vx))
        return 0;
    long best = -1;
    double nearest = LINE_PICK_TOLERANCE;
    for (long k = 0; k < d->nlines; k++) {
        if (k == x->line || d->counts[k] <= 0)
            continue;
        long code = 0;
        double y = line_value(x, k, vx, &code);
        if (code != 0)
            continue;
        double px, py;
        value_to_pixel(x, vx, y, &px, &py);
        double off = fabs(py - pt.y);
        if (off <= nearest) {
            nearest = off;
            best = k;
        }
    }
    if (best < 0)
        return 0;
    t_atom a;
    atom_setlong(&a, best);
    return funcbox_set_line(x, NULL, 1, &a) == 0;
}
