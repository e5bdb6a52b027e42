// cords_clear.h: where the cords of an opened patcher run, as the window draws them (from the
// bottom of an outlet through the cord's midpoints to the top of an inlet, ports spread evenly
// over a box's width), and which boxes they run through.
#pragma once

#include "runtime.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cords_clear {

struct Rect {
    std::string id;
    double x, y, w, h;
};

inline bool rect_of(const std::string &id, Rect &r)
{
    t_object *box = runtime::box_find(id);
    std::vector<t_atom> a;
    if (!box || !runtime::attr_get(box, "patching_rect", a) || a.size() < 4)
        return false;
    r = {id, atom_getfloat(&a[0]), atom_getfloat(&a[1]), atom_getfloat(&a[2]), atom_getfloat(&a[3])};
    return true;
}

inline double port_x(const Rect &r, int index, int count)
{
    return count < 2 ? r.x + 3.5 : r.x + 3.5 + index * (r.w - 7) / (count - 1);
}

// Whether the segment from (x0, y0) to (x1, y1) passes through the inside of r (its edges do
// not count: a cord ends on them), by clipping the segment to it.
inline bool segment_enters(double x0, double y0, double x1, double y1, const Rect &r)
{
    const double e = 0.25;
    double t0 = 0, t1 = 1, dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - (r.x + e), (r.x + r.w - e) - x0, y0 - (r.y + e), (r.y + r.h - e) - y0};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

// "FROM -> TO runs through ID" for each cord among `ids` (the boxes of one patcher) and each
// box of them it passes through, its own two included; empty when every cord runs clear.
inline std::vector<std::string> crossings(const std::vector<std::string> &ids)
{
    std::vector<Rect> rects;
    for (const std::string &id : ids) {
        Rect r;
        if (rect_of(id, r))
            rects.push_back(r);
    }
    std::vector<std::string> out;
    for (const runtime::Cord &c : runtime::cords()) {
        if (std::find(ids.begin(), ids.end(), c.from) == ids.end())
            continue;
        Rect from, to;
        if (!rect_of(c.from, from) || !rect_of(c.to, to))
            continue;
        int from_in = 0, from_out = 0, to_in = 0, to_out = 0;
        runtime::box_ports(runtime::box_find(c.from), from_in, from_out);
        runtime::box_ports(runtime::box_find(c.to), to_in, to_out);
        std::vector<double> path = {port_x(from, c.outlet, from_out), from.y + from.h};
        path.insert(path.end(), c.midpoints.begin(), c.midpoints.end());
        path.push_back(port_x(to, c.inlet, to_in));
        path.push_back(to.y);
        for (const Rect &r : rects)
            for (size_t i = 0; i + 3 < path.size(); i += 2)
                if (segment_enters(path[i], path[i + 1], path[i + 2], path[i + 3], r)) {
                    out.push_back(c.from + " -> " + c.to + " runs through " + r.id);
                    break;
                }
    }
    return out;
}

// The crossings one a line, to read in a failure.
inline std::string report(const std::vector<std::string> &crossings)
{
    std::string out;
    for (const std::string &c : crossings)
        out += c + "\n";
    return out;
}

}  // namespace cords_clear
