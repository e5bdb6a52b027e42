// patcher_builder.h: patchers written as the host writes them, for the help patcher and the
// examples: boxes numbered obj-1, obj-2 ... in the order added, cords from an outlet to an
// inlet (through the corners they are given), and the host's keys for each kind of box.
#pragma once

#include "host_sdk.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

const double BOX_HEIGHT = 22;

struct PatcherBuilder {
    nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    int next = 1;

    // Adds a box, its id first; returns the id.
    std::string add(nlohmann::ordered_json box);
    // A cord; `midpoints` (x, y pairs) are the corners it turns at on its way, none for a
    // straight cord.
    void wire(const std::string &from, int outlet, const std::string &to, int inlet,
              const std::vector<double> &midpoints = {});
    // Puts the boxes and cords into a patcher's "boxes" and "lines".
    void into(nlohmann::ordered_json &patcher);
};

nlohmann::ordered_json rect_json(double x, double y, double w, double h);
// A comment as high as its text wraps at this width, as the host draws it.
nlohmann::ordered_json comment_box(const std::string &text, double x, double y, double w,
                                   double fontsize = 11);
nlohmann::ordered_json message_box(const std::string &text, double x, double y, double w);
// An object box of the host's classes, typed as TEXT (route 0 1, prepend set, p NAME ...).
nlohmann::ordered_json object_box(const std::string &text, double x, double y, double w,
                                  int inlets, int outlets);
nlohmann::ordered_json flonum_box(double x, double y);
// The qurvel class, its plug-in loaded as the host loads it; none with the reason.
t_class *qurvel_class(std::string &why);
// A qurvel box as the host saves one: its place and ports, every attribute its class saves
// (the value in `keys`, else its default), then the other keys (add, varname) in their order.
// None when the class saves an attribute that has no default.
nlohmann::ordered_json qurvel_box(t_class *c, double x, double y, double w, double h,
                                  const nlohmann::ordered_json &keys);
// The width a message box needs for its text.
double message_width(const std::string &text);
// A patcher file's text, as the host's runtime saves one.
std::string patcher_file_text(const nlohmann::ordered_json &root);
// A help page's tab as a subpatcher shown on a tab, W x H; none with the reason when its
// boxes reach below `canvas_h`, the canvas a window on a 1024 x 768 screen shows.
nlohmann::ordered_json help_tab(PatcherBuilder &b, const char *name, double bottom, double w,
                                double h, double canvas_h, std::string &why);
// The file text of a help page: a patcher window of W x H at 100, 100 holding `top`'s boxes.
std::string help_page_text(PatcherBuilder &top, double w, double h);
// A help page's command: prints what `make` writes (false with a reason), or says why not;
// returns the exit status.
int help_page_main(const char *command, int argc, bool (*make)(std::string &, std::string &));
