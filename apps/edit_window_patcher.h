// edit_window_patcher.h: what the window shows of a patcher beside the boxes themselves: its
// tabs, the cords between the boxes of the tab shown and the boxes of classes the host does
// not know.
#pragma once

#include "runtime.h"

#include <string>
#include <vector>

typedef struct _cairo cairo_t;

// A tab of the window: the top patcher, or a subpatcher that the file shows on a tab
// ("showontab"), as the host shows a help patcher's.
struct t_tab {
    std::string owner;               // the subpatcher box's id; "" for the top patcher
    std::string label;
};
// The tabs, the top patcher first with the label given; one tab when no subpatcher is shown
// on a tab.
std::vector<t_tab> patcher_tabs(const std::string &top_label);
// Shows the patcher of that subpatcher box ("" the top one): from now on the functions below
// see its boxes only, as they are now (call it again for boxes made since).
void patcher_show(const std::string &owner);
// The live boxes of the patcher shown, in creation order.
std::vector<t_object *> patcher_shown_boxes();

// Draws the cords of the patcher shown, under the boxes: call before painting them.
void patcher_draw_cords(cairo_t *cr);
// The box that typed messages go to when a patcher is shown: its first qurvel box (a help
// patcher begins with comments), none when it has none (a click on a box chooses one).
t_object *patcher_first_target();
// Draws each kept box of an unknown class of the patcher shown as an empty box with its text.
void patcher_draw_kept_boxes(cairo_t *cr);
// Draws an object box at (x, y), w x h, as the host draws one that has no picture of its
// own: outlined, with its text.
void patcher_draw_object_box(cairo_t *cr, double x, double y, double w, double h,
                             const std::string &text);
