// box_description.h: what a qurvel box holds, as the box itself tells it (its "describe"
// method fills a dictionary of the host's). The program loads the plug-in at run time and
// knows nothing of its record: a plug-in of another revision that answers in another shape
// is refused with a reason, never read as if it were this one.
#pragma once

#include "host_sdk.h"

#include <string>
#include <vector>

struct BoxPoint {
    double x, y;
    long flags;          // bits as the point syntax shows them: 1 fix, 4 b0, 8 b1
    double b0[2], b1[2]; // control points, meaningful while their flag is on
};

struct BoxDescription {
    long function = 0;                         // the same for the boxes that share a function
    std::vector<std::vector<BoxPoint>> lines;  // each line's points, as its links go
    std::vector<long> counts;                  // the count each line keeps: its points' number
    long hover = -1, part = -1, selected = -1; // mouse state; indexes on the working line
    long dragged = 0, inside = 0, input = 0, pending = 0;
    long max_lines = 0, max_undos = 0, history_times = 0, history_floor = 0;
    long dump_max_samples = 0, dump_max_outlet_atoms = 0;
};

enum { BOX_POINT_FIX = 1, BOX_POINT_B0 = 4, BOX_POINT_B1 = 8 };

// Asks box to describe itself. False, with why, when it has no such method, answers in a
// shape this program does not know, or lacks the memory.
bool box_describe(t_object *box, BoxDescription &out, std::string &why);
