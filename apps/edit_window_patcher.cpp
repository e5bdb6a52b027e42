// edit_window_patcher.cpp: the tabs of the window's patcher, and the cords and kept boxes of
// the one shown, drawn as the host draws them: a cord runs from the bottom of an outlet
// through its midpoints to the top of an inlet, ports spread evenly over a box's width; a box
// of an unknown class, or one with no picture of its own, is an empty outlined box with its
// text.
#include "edit_window_patcher.h"

#include "runtime.h"

#include <cairo.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The ids of the boxes of the patcher shown, kept ones too, as patcher_show found them.
std::unordered_set<std::string> shown;

bool is_shown(const std::string &id) { return shown.count(id) > 0; }

struct Place {
    double x, y, w, h;
    int inlets, outlets;
};

bool place_of(const std::string &id, Place &p) {
    if (t_object *box = runtime::box_find(id)) {
        std::vector<t_atom> a;
        if (!runtime::attr_get(box, "patching_rect", a) || a.size() < 4) return false;
        p = {atom_getfloat(&a[0]), atom_getfloat(&a[1]), atom_getfloat(&a[2]),
             atom_getfloat(&a[3]), 0, 0};
        runtime::box_ports(box, p.inlets, p.outlets);
        return true;
    }
    for (const runtime::KeptBox &k : runtime::kept_boxes())
        if (k.id == id) {
            // Its ports are not known here: they are drawn 14 pixels apart from its left edge.
            p = {k.x, k.y, k.width, k.height, 0, 0};
            return true;
        }
    return false;
}

double port_x(const Place &p, int index, int count) {
    if (count < 2) return p.x + 3.5 + (count == 0 ? index * 14. : 0.);
    return p.x + 3.5 + index * (p.w - 7) / (count - 1);
}

}  // namespace

std::vector<t_tab> patcher_tabs(const std::string &top_label) {
    std::vector<t_tab> tabs = {{"", top_label}};
    for (const runtime::Patcher &p : runtime::patchers())
        if (!p.owner.empty() && p.showontab)
            tabs.push_back({p.owner, p.name.empty() ? p.owner : p.name});
    return tabs;
}

void patcher_show(const std::string &owner) {
    shown.clear();
    for (const runtime::Patcher &p : runtime::patchers())
        if (p.owner == owner) shown.insert(p.boxes.begin(), p.boxes.end());
}

std::vector<t_object *> patcher_shown_boxes() {
    std::vector<t_object *> out;
    for (t_object *box : runtime::boxes())
        if (is_shown(runtime::box_id(box))) out.push_back(box);
    return out;
}

t_object *patcher_first_target() {
    for (t_object *box : patcher_shown_boxes())
        if (runtime::class_name(box) == "qurvel") return box;
    return nullptr;
}

void patcher_draw_cords(cairo_t *cr) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 1.5);
    for (const runtime::Cord &c : runtime::cords()) {
        if (!is_shown(c.from)) continue;
        Place from, to;
        if (!place_of(c.from, from) || !place_of(c.to, to)) continue;
        cairo_move_to(cr, port_x(from, c.outlet, from.outlets), from.y + from.h);
        for (size_t i = 0; i + 1 < c.midpoints.size(); i += 2)
            cairo_line_to(cr, c.midpoints[i], c.midpoints[i + 1]);
        cairo_line_to(cr, port_x(to, c.inlet, to.inlets), to.y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void patcher_draw_object_box(cairo_t *cr, double x, double y, double w, double h,
                             const std::string &text) {
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_line_width(cr, 1.);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, x + 4, y + h / 2 + 4);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void patcher_draw_kept_boxes(cairo_t *cr) {
    for (const runtime::KeptBox &k : runtime::kept_boxes())
        if (is_shown(k.id)) patcher_draw_object_box(cr, k.x, k.y, k.width, k.height, k.text);
}
