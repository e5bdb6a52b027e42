// function_whole.h: the one check of the tests that looks inside a box's function, for what
// no host can see through describe: that its lines are whole (linked both ways, X in order,
// as many points as the counts say) and that no pointer of the box or the function names a
// point that is not in its lines.
#pragma once

#include "records.h"
#include "runtime.h"

#include <set>
#include <string>

// "" when the box's function is whole, else what is wrong, naming the box.
inline std::string function_broken(t_object *box)
{
    const t_funcbox *x = (const t_funcbox *)box;
    const std::string id = runtime::box_id(box);
    const t_funcdata *d = x->data;
    if (!d || !d->heads || !d->counts)
        return id + ": no function, or no per-line tables";
    std::set<const t_point *> live;
    for (long i = 0; i < d->nlines; i++) {
        const std::string line = id + ": line " + std::to_string(i);
        long n = 0;
        const t_point *h = d->heads[i];
        if (h && h->prev)
            return line + ": its head has a prev";
        for (const t_point *p = h; p; p = p->next) {
            if (p->next && p->next->prev != p)
                return line + ": broken links";
            if (p->next && p->next->x < p->x)
                return line + ": out of X order";
            if (++n > 100000)
                return line + ": does not end";
            live.insert(p);
        }
        if (n != d->counts[i])
            return line + " has " + std::to_string(n) + " points, counts says "
                   + std::to_string(d->counts[i]);
    }
    const t_point *named[] = {x->hover_point, x->selected_point, d->mirror_point,
                              d->grab_point, d->grab_mirror};
    const char *what[] = {"hover_point", "selected_point", "mirror_point", "grab_point",
                          "grab_mirror"};
    for (int k = 0; k < 5; k++)
        if (named[k] && !live.count(named[k]))
            return id + ": " + what[k] + " names a point that is not in the function";
    return "";
}
