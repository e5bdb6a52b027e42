// help_patcher.cpp: `qurvel help-patcher`, the help patcher that the host opens when a user asks
// for the object's help, in the host's JSON patcher form.
//
// The groups below are the one source of it: a sentence each and the message boxes that show
// it, all wired to the qurvel box's inlet. Every selector is checked against the class as the
// entry point registered it, so a message the class no longer answers stops the generation
// instead of shipping a help patcher that lies. The layout is computed: a column of groups on
// the left, the box, what its outlets send under it, a second box that shares by name.
#include "help_patcher.h"

#include "host.h"
#include "runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

struct HelpGroup {
    const char *comment;
    std::vector<const char *> messages;
};

// In the order a user goes through them; the help test clicks them in this order too.
const HelpGroup groups[] = {
    {"Points: add takes X Y pairs. After a point, b0 X Y and b1 X Y are its incoming and "
     "outgoing control points, which bend the segments beside it.",
     {"clear, add 0 0 500 1 1000 0", "clear, add 0 0 b1 300 1 1000 0", "add 750 0.25"}},
    {"Read: a number X sends the Y of the working line at X out of the left outlet; the number "
     "box below shows it.",
     {"250", "750"}},
    {"Lines: this box has two. line 1 edits and reads the second; with readmultiline 1 a number "
     "reads every line that has points, one LINE Y list each.",
     {"line 1", "line 0", "readmultiline 1, 500", "readmultiline 0"}},
    {"editmode: 0 adds and moves single points with the mouse; 1 and 2 also add and move a "
     "mirrored partner (vertical or diagonal symmetry).",
     {"editmode 0", "editmode 1", "editmode 2"}},
    {"undo takes back the last edit, by message or mouse; redo does it again.",
     {"undo", "redo"}},
    {"dump sends each point of the working line out of the third outlet, listdump all in one "
     "list; linedump sends evenly spaced samples X Y out of the second.",
     {"dump", "listdump", "linedump 5"}},
    {"fix 0 1 keeps point 0 from the mouse, fix 0 0 frees it; getfix reports which points are "
     "fixed; clear empties the working line.",
     {"fix 0 1", "fix 0 0", "getfix", "clear"}},
    {"refer shared: this box shows and edits the function of every box named shared, as the "
     "one below; derefer gives it an empty one of its own.",
     {"refer shared", "derefer"}},
};

// What the host's own boxes take in a file.
const double COLUMN_X = 10, COLUMN_W = 300;
const double FONT = 11, LINE_H = 15, BOX_H = 22;
const double MAIN_X = 340, MAIN_Y = 44, MAIN_W = 480, MAIN_H = 212;
const double BUS_X = 325;

struct Builder {
    json boxes = json::array();
    json lines = json::array();
    int next = 1;

    std::string add(json box) {
        std::string id = "obj-" + std::to_string(next++);
        json b = json::object();
        b["id"] = id;
        for (auto it = box.begin(); it != box.end(); ++it) b[it.key()] = it.value();
        json wrapped = json::object();
        wrapped["box"] = std::move(b);
        boxes.push_back(std::move(wrapped));
        return id;
    }
    void wire(const std::string &from, int outlet, const std::string &to, int inlet,
              json midpoints = json()) {
        json pl = json::object();
        pl["source"] = json::array({from, outlet});
        pl["destination"] = json::array({to, inlet});
        if (!midpoints.is_null()) pl["midpoints"] = std::move(midpoints);
        json wrapped = json::object();
        wrapped["patchline"] = std::move(pl);
        lines.push_back(std::move(wrapped));
    }
};

json rect(double x, double y, double w, double h) { return json::array({x, y, w, h}); }

// Lines a comment of this width wraps into, as the stand-in draws it: the boxes below it are
// placed after its last line.
int comment_lines(const std::string &text, double width) {
    return (int)runtime::comment_lines(text, width, FONT).size();
}

json comment(const std::string &text, double x, double y, double w) {
    json c = json::object();
    c["maxclass"] = "comment";
    c["text"] = text;
    c["patching_rect"] = rect(x, y, w, comment_lines(text, w) * LINE_H + 6);
    c["numinlets"] = 1;
    c["numoutlets"] = 0;
    return c;
}

json message(const std::string &text, double x, double y, double w) {
    json m = json::object();
    m["maxclass"] = "message";
    m["text"] = text;
    m["patching_rect"] = rect(x, y, w, BOX_H);
    m["numinlets"] = 2;
    m["numoutlets"] = 1;
    m["outlettype"] = json::array({""});
    return m;
}

json object_box(const std::string &text, double x, double y, double w, int inlets) {
    json o = json::object();
    o["maxclass"] = "newobj";
    o["text"] = text;
    o["patching_rect"] = rect(x, y, w, BOX_H);
    o["numinlets"] = inlets;
    o["numoutlets"] = 0;
    return o;
}

json flonum(double x, double y) {
    json f = json::object();
    f["maxclass"] = "flonum";
    f["patching_rect"] = rect(x, y, 70, BOX_H);
    f["numinlets"] = 1;
    f["numoutlets"] = 2;
    f["outlettype"] = json::array({"", "bang"});
    f["parameter_enable"] = 0;
    return f;
}

json qurvel_box(double x, double y, double w, double h) {
    json q = json::object();
    q["maxclass"] = "qurvel";
    q["patching_rect"] = rect(x, y, w, h);
    q["numinlets"] = 1;
    q["numoutlets"] = 4;
    q["outlettype"] = json::array({"", "", "", "bang"});
    return q;
}

double message_width(const std::string &text) { return std::round(text.size() * 6.2 + 16); }

// A selector the class answers: a method a patcher may send, or an attribute; a number is
// always taken (int, float, list).
bool class_answers(t_class *c, const t_atom &head) {
    if (head.a_type != A_SYM) return true;
    std::string s = atom_getsym(&head)->s_name;
    for (const runtime::MethodInfo &m : runtime::class_methods(c))
        if (m.name == s) return !(m.kinds.size() == 1 && m.kinds[0] == A_CANT);
    for (const runtime::AttrInfo &a : runtime::class_attributes(c))
        if (a.name == s) return true;
    return false;
}

}  // namespace

bool help_patcher_json(std::string &out, std::string &why) {
    runtime::init(nullptr);
    std::string load_why;
    t_class *c = runtime::load_class("qurvel", load_why) ? runtime::find_class("qurvel") : nullptr;
    if (!c) {
        why = "qurvel is not registered: " + load_why;
        return false;
    }
    Builder b;
    json title = comment("qurvel: draws, edits and reads breakpoint functions of lines and curves",
                         COLUMN_X, 8, 560);
    title["fontsize"] = 14.;
    title["patching_rect"][3] = 24.;
    b.add(std::move(title));

    double y = MAIN_Y;
    struct Sender {
        std::string id;
        double x, y;            // its outlet
    };
    std::vector<Sender> senders;
    for (const HelpGroup &g : groups) {
        json cm = comment(g.comment, COLUMN_X, y, COLUMN_W);
        y += cm["patching_rect"][3].get<double>() + 2;
        b.add(std::move(cm));
        double x = COLUMN_X;
        for (const char *text : g.messages) {
            std::vector<std::vector<t_atom>> messages;
            if (!runtime::parse_messages(text, messages, why)) return false;
            for (const std::vector<t_atom> &m : messages)
                if (!m.empty() && !class_answers(c, m[0])) {
                    why = std::string("the message box \"") + text + "\" sends \"" +
                          atom_getsym(&m[0])->s_name + "\", which qurvel does not answer";
                    return false;
                }
            double w = message_width(text);
            if (x > COLUMN_X && x + w > COLUMN_X + COLUMN_W) {
                x = COLUMN_X;
                y += BOX_H + 10;
            }
            senders.push_back(Sender{b.add(message(text, x, y, w)), x + 3.5, y + BOX_H});
            x += w + 8;
        }
        y += BOX_H + 14;
    }
    double column_end = y;

    json main = qurvel_box(MAIN_X, MAIN_Y, MAIN_W, MAIN_H);
    main["nlines"] = 2;
    main["add"] = json::array({"l", 0, 0.0, 0.0, 500.0, 1.0, 1000.0, 0.0,
                               "l", 1, 0.0, -0.5, 1000.0, 0.5});
    std::string box = b.add(std::move(main));
    // Each cord drops under its row, runs right to a bus beside the column and up it to the
    // inlet, so that two dozen cords read as one.
    for (const Sender &s : senders)
        b.wire(s.id, 0, box, 0,
               json::array({s.x, s.y + 5, BUS_X, s.y + 5, BUS_X, MAIN_Y - 8, MAIN_X + 3.5,
                            MAIN_Y - 8}));

    // Outlet i stands at MAIN_X + i * (MAIN_W - 7) / 3; what it sends sits below it.
    double step = std::round((MAIN_W - 7) / 3), below = MAIN_Y + MAIN_H + 28;
    std::string y_box = b.add(flonum(MAIN_X, below));
    b.wire(box, 0, y_box, 0);
    std::string samples = b.add(object_box("print samples", MAIN_X + step, below, 100, 1));
    b.wire(box, 1, samples, 0);
    std::string points = b.add(object_box("print points", MAIN_X + 2 * step, below, 100, 1));
    b.wire(box, 2, points, 0);
    std::string changed =
        b.add(object_box("print changed", MAIN_X + MAIN_W - 100, below + BOX_H + 10, 100, 1));
    b.wire(box, 3, changed, 0);
    double notes_y = below + 2 * BOX_H + 24;
    json notes = comment("Outlets, left to right: the Y read; the samples of linedump; the points "
                         "of dump and the fix reports; a bang after every edit with the mouse. "
                         "With the mouse: click to add a point, drag a point to move it, "
                         "control-drag a point to pull out a control point.",
                         MAIN_X, notes_y, MAIN_W);
    double shared_y = notes_y + notes["patching_rect"][3].get<double>() + 16;
    b.add(std::move(notes));
    json label = comment("A box named shared (@name shared):", MAIN_X, shared_y, 240);
    b.add(std::move(label));
    json shared = qurvel_box(MAIN_X, shared_y + 22, 260, 112);
    shared["name"] = "shared";
    shared["add"] = json::array({"l", 0, 0.0, 1.0, 400.0, -0.5, 1000.0, 1.0});
    b.add(std::move(shared));
    double bottom = std::max(column_end, shared_y + 22 + 112 + 20);

    json patcher = json::object();
    patcher["fileversion"] = 1;
    json app = json::object();
    app["major"] = 8;
    app["minor"] = 0;
    app["revision"] = 0;
    app["architecture"] = "x64";
    app["modernui"] = 1;
    patcher["appversion"] = std::move(app);
    patcher["classnamespace"] = "box";
    patcher["rect"] = rect(100, 100, MAIN_X + MAIN_W + 20, bottom);
    patcher["default_fontsize"] = FONT;
    patcher["boxes"] = std::move(b.boxes);
    patcher["lines"] = std::move(b.lines);
    json root = json::object();
    root["patcher"] = std::move(patcher);
    out = root.dump(1, '\t') + "\n";
    return true;
}

int help_patcher_main(int argc, char **argv) {
    (void)argv;
    if (argc > 1) {
        std::cerr << "usage: qurvel help-patcher\n";
        return 2;
    }
    std::string text, why;
    if (!help_patcher_json(text, why)) {
        std::cerr << "qurvel help-patcher: " << why << '\n';
        return 1;
    }
    std::cout << text;
    return 0;
}
