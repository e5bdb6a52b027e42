// patchlines.cpp: the cords of a patcher, from an outlet of one box to an inlet of another.
//
// A message out of an outlet is reported first, then carried along every cord from that
// outlet, in the order the cords were made, each delivery done before the next (depth first,
// as the host does). Cords name their boxes by id: a cord whose box is gone carries nothing,
// and freeing a box drops its cords.
//
// Threads: cords are made and dropped on the main thread while nothing is sent on another;
// a number arriving on another thread reads the table as it stands.
#include "host_internal.h"

#include <algorithm>

namespace {

std::vector<host::t_cord> &cord_table() {
    static std::vector<host::t_cord> *t = new std::vector<host::t_cord>;
    return *t;
}

// Deliveries nested deeper than this are a loop (of cords, or of sends to names): the host
// stops it with a remark rather than overflowing the stack. The whole event stops there, not
// only the branch that went too deep: a loop that fans out (two cords from an outlet back into
// its box) would otherwise come back down and go round again from every level, 2^depth
// deliveries.
const int MAX_DEPTH = 1000;
thread_local int t_depth = 0;
thread_local bool t_overflowed = false;

}  // namespace

namespace host {

bool delivery_enter(const std::string &what) {
    if (t_overflowed) return false;
    if (t_depth >= MAX_DEPTH) {
        report_remark("stack overflow: " + what);
        t_overflowed = true;
        return false;
    }
    ++t_depth;
    return true;
}

bool delivery_stopped() { return t_overflowed; }

void delivery_exit() {
    // The event that overflowed is over once its first delivery returns.
    if (--t_depth == 0) t_overflowed = false;
}

std::atomic<size_t> g_cord_count{0};

void cord_add(const t_cord &c) {
    cord_table().push_back(c);
    g_cord_count.store(cord_table().size(), std::memory_order_release);
}

const std::vector<t_cord> &cords() { return cord_table(); }

void cords_drop_box(const std::string &id) {
    if (id.empty()) return;
    auto &t = cord_table();
    for (size_t i = t.size(); i-- > 0;)
        if (t[i].from == id || t[i].to == id) t.erase(t.begin() + (long)i);
    g_cord_count.store(t.size(), std::memory_order_release);
}

void cords_clear() {
    cord_table().clear();
    g_cord_count.store(0, std::memory_order_release);
}

void cords_carry(t_objrec *from, int outlet, t_symbol *sel, long argc, const t_atom *argv) {
    if (!from || !from->live || cord_table().empty()) return;
    if (!delivery_enter("the cords from " + from->id + " make a loop")) return;
    // A copy: a delivery may load, free or wire boxes.
    std::vector<t_cord> now = cord_table();
    for (const t_cord &c : now) {
        if (delivery_stopped()) break;
        if (c.from != from->id || c.outlet != outlet) continue;
        t_object *to = runtime::box_find(c.to);
        if (!to) continue;
        if (c.inlet == 0) dispatch_message(to, sel, argc, argv);
        else if (!standard_box_inlet(to, c.inlet, sel, argc, argv) &&
                 !signal_box_inlet(to, c.inlet, sel, argc, argv))
            report_remark(c.to + " has no inlet " + std::to_string(c.inlet));
    }
    delivery_exit();
}

}  // namespace host

namespace runtime {

std::vector<Cord> cords() {
    std::vector<Cord> out;
    for (const host::t_cord &c : cord_table()) out.push_back(Cord{c.from, c.outlet, c.to, c.inlet, c.midpoints});
    return out;
}

void box_ports(t_object *box, int &inlets, int &outlets) {
    if (host::standard_box_ports(box, inlets, outlets)) return;
    if (host::signal_box_ports(box, inlets, outlets)) return;
    host::t_objrec *r = host::obj_rec(box);
    inlets = r ? std::max(1, host::signal_inlet_count(r)) : 0;
    outlets = r ? (int)r->outlets.size() : 0;
}

bool connect(t_object *from, int outlet, t_object *to, int inlet, std::string &why) {
    int fi = 0, fo = 0, ti = 0, to_outlets = 0;
    box_ports(from, fi, fo);
    box_ports(to, ti, to_outlets);
    if (outlet < 0 || outlet >= fo) {
        why = box_id(from) + " has no outlet " + std::to_string(outlet);
        return false;
    }
    if (inlet < 0 || inlet >= ti) {
        why = box_id(to) + " has no inlet " + std::to_string(inlet);
        return false;
    }
    host::cord_add(host::t_cord{box_id(from), outlet, box_id(to), inlet, {}, ""});
    return true;
}

}  // namespace runtime
