// patcher_builder.cpp: boxes and cords in the host's JSON form.
#include "patcher_builder.h"

#include "runtime.h"

#include <cmath>
#include <iostream>

using json = nlohmann::ordered_json;

// Gives the box the next id, wraps it in a "box" object and appends it; the id returned is what
// wire() takes to name the ends of a cord. The ordered JSON type keeps keys as inserted, which
// puts the id first. The box must not bring an "id" of its own: it would replace the number here
// while the caller still got the generated one.
std::string PatcherBuilder::add(json box) {
    std::string id = "obj-" + std::to_string(next++);
    json b = json::object();
    b["id"] = id;
    for (auto it = box.begin(); it != box.end(); ++it) b[it.key()] = it.value();
    json wrapped = json::object();
    wrapped["box"] = std::move(b);
    boxes.push_back(std::move(wrapped));
    return id;
}

// Each end is stored as a pair of box id and port index. Neither is checked against the boxes
// added, so pass ids that add() returned.
void PatcherBuilder::wire(const std::string &from, int outlet, const std::string &to, int inlet,
                          const std::vector<double> &midpoints) {
    json pl = json::object();
    pl["source"] = json::array({from, outlet});
    pl["destination"] = json::array({to, inlet});
    if (!midpoints.empty()) pl["midpoints"] = midpoints;
    json wrapped = json::object();
    wrapped["patchline"] = std::move(pl);
    lines.push_back(std::move(wrapped));
}

// Copies both lists over what the patcher held, so a second call does not append duplicates and
// the builder keeps its contents.
void PatcherBuilder::into(json &patcher) {
    patcher["boxes"] = boxes;
    patcher["lines"] = lines;
}

json rect_json(double x, double y, double w, double h) { return json::array({x, y, w, h}); }

json comment_box(const std::string &text, double x, double y, double w, double fontsize) {
    json c = json::object();
    c["maxclass"] = "comment";
    c["text"] = text;
    // The height follows from the wrapped line count: two lines at size 11 give 2 * 11 * 1.35 + 6
    // = 35.7, rounded to 36.
    double lines = (double)runtime::comment_lines(text, w, fontsize).size();
    c["patching_rect"] = rect_json(x, y, w, std::round(lines * fontsize * 1.35 + 6));
    // 11 is the default size of the declaration, and the key is left out for it.
    if (fontsize != 11) c["fontsize"] = fontsize;
    c["numinlets"] = 1;
    c["numoutlets"] = 0;
    return c;
}

json message_box(const std::string &text, double x, double y, double w) {
    json m = json::object();
    m["maxclass"] = "message";
    m["text"] = text;
    m["patching_rect"] = rect_json(x, y, w, BOX_HEIGHT);
    m["numinlets"] = 2;
    m["numoutlets"] = 1;
    m["outlettype"] = json::array({""});
    return m;
}

json object_box(const std::string &text, double x, double y, double w, int inlets, int outlets) {
    json o = json::object();
    o["maxclass"] = "newobj";
    o["text"] = text;
    o["patching_rect"] = rect_json(x, y, w, BOX_HEIGHT);
    o["numinlets"] = inlets;
    o["numoutlets"] = outlets;
    // One entry per outlet, so three outlets give three empty strings; a box without outlets gets
    // no "outlettype" key.
    if (outlets > 0) {
        json types = json::array();
        for (int i = 0; i < outlets; ++i) types.push_back("");
        o["outlettype"] = std::move(types);
    }
    return o;
}

json flonum_box(double x, double y) {
    json f = json::object();
    f["maxclass"] = "flonum";
    f["patching_rect"] = rect_json(x, y, 70, BOX_HEIGHT);
    f["numinlets"] = 1;
    f["numoutlets"] = 2;
    f["outlettype"] = json::array({"", "bang"});
    f["parameter_enable"] = 0;
    return f;
}

// The runtime is initialised before the class is loaded. `why` is written on a failed load and
// otherwise left as it was.
t_class *qurvel_class(std::string &why) {
    runtime::init(nullptr);
    std::string load_why;
    if (runtime::load_class("qurvel", load_why)) return runtime::find_class("qurvel");
    why = "qurvel is not registered: " + load_why;
    return nullptr;
}

json qurvel_box(t_class *c, double x, double y, double w, double h, const json &keys) {
    // Parsing with exceptions off turns bad text into a discarded value, which is not an object,
    // so both cases return a null JSON for the caller to test.
    json defaults = json::parse(runtime::saved_defaults_json(c), nullptr, false);
    if (!defaults.is_object()) return json();
    json q = json::object();
    q["maxclass"] = "qurvel";
    q["patching_rect"] = rect_json(x, y, w, h);
    q["numinlets"] = 1;
    q["numoutlets"] = 4;
    q["outlettype"] = json::array({"", "list", "list", "bang"});
    // The defaults set the order and `keys` the values: with a default nlines of 1 and nlines 3 in
    // `keys`, 3 is written at the place of the default.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        auto given = keys.find(it.key());
        q[it.key()] = given != keys.end() ? *given : it.value();
    }
    // Keys already written, by the loop above or as fixed entries such as "maxclass", are skipped
    // here.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (!q.contains(it.key())) q[it.key()] = it.value();
    return q;
}

// Counts bytes, not characters: `set 0 1` has 7, giving 7 * 6.2 + 16 = 59.4, rounded to 59.
double message_width(const std::string &text) { return std::round(text.size() * 6.2 + 16); }

std::string patcher_file_text(const json &root) {
    // Indents by one tab a level and keeps UTF-8 unescaped; invalid bytes become the replacement
    // character, where the default handler would throw.
    return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

json help_tab(PatcherBuilder &b, const char *name, double bottom, double w, double h,
              double canvas_h, std::string &why) {
    // A tab exactly as high as the canvas still passes.
    if (bottom > canvas_h) {
        why = std::string("the tab ") + name + " is " + std::to_string((int)bottom) +
              " pixels high, more than the " + std::to_string((int)canvas_h) +
              " pixels a window on a 1024 x 768 screen shows";
        return json();
    }
    json p = json::parse(runtime::new_patcher_json(0, 26, w, h));
    p["showontab"] = 1;
    b.into(p);
    return p;
}

std::string help_page_text(PatcherBuilder &top, double w, double h) {
    json patcher = json::parse(runtime::new_patcher_json(100, 100, w, h));
    top.into(patcher);
    json root = json::object();
    root["patcher"] = std::move(patcher);
    return patcher_file_text(root);
}

// argc counts the command's name, so above 1 means an extra operand and returns 2. When `make`
// fails, the reason goes to standard error, nothing to standard output, and the status is 1.
int help_page_main(const char *command, int argc, bool (*make)(std::string &, std::string &)) {
    if (argc > 1) {
        std::cerr << "usage: qurvel " << command << "\n";
        return 2;
    }
    std::string text, why;
    if (!make(text, why)) {
        std::cerr << "qurvel " << command << ": " << why << '\n';
        return 1;
    }
    std::cout << text;
    return 0;
}
