// example_patcher.cpp: `qurvel example-patcher SCRIPT`: an example script (examples/*.qs) as a
// patcher a user clicks through, from the script itself, so that the two cannot drift.
//
// The script's lines become, in their order, down a column on the left: each run of comment
// lines a comment, each line of messages to a box (`A add 0 0 1000 1`) a message box wired to
// that box. What a person does by hand (the mouse steps) or what only the stand-in does
// (points, paint, save ...) is told by the script's own comments. Each box it makes
// (`new ID qurvel @...`) stands in a column on the right, its id kept as its scripting name
// (varname), and under it each outlet through [prepend set outN:] into a message box that
// shows what the outlet sent last. A name the script binds gets a [receive NAME]: into the box
// bound, or into a message box that shows what it got.
#include "example_patcher.h"

#include "patcher_builder.h"
#include "runtime.h"

#include <fstream>
#include <iostream>
#include <map>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

const char *const COMMANDS[] = {"new",  "free",   "mouse", "size",  "paint", "get",  "points",
                                "state", "bind",  "save",  "load",  "preset", "fail", "trace",
                                "click", "connect", "dsp", "tick", "record", "thread", "key",
                                "wheel"};

// The inlets and outlets of the signal boxes a script may make, as the host draws them.
struct SignalPorts {
    const char *name;
    int inlets, outlets;
};
const SignalPorts SIGNAL_PORTS[] = {{"qurvel~", 1, 2}, {"sig~", 1, 1},  {"phasor~", 2, 1},
                                    {"cycle~", 2, 1},  {"noise~", 1, 1}, {"*~", 2, 1},
                                    {"+~", 2, 1},      {"line~", 2, 2},  {"dac~", 2, 0}};

const double LEFT_X = 10, LEFT_W = 460, RIGHT_X = 500, ROW_GAP = 8, ROW_H = 34;
// Cords run clear of the boxes and comments: down into the gap under their row, then along
// channels between the columns (messages at MESSAGE_CHANNEL, receives at RECEIVE_CHANNEL,
// outlet N of a box at OUTLET_CHANNEL - 3 N), and into an inlet from above.
const double MESSAGE_CHANNEL = 476, RECEIVE_CHANNEL = 481, OUTLET_CHANNEL = 497;
// Signal cords that pass boxes of the column run down its left at SIGNAL_CHANNEL.
const double SIGNAL_CHANNEL = 485;
// What shows an outlet stands right of its prepend, the channel between them.
const double SHOWN_X = RIGHT_X + 124, SHOWN_CHANNEL = RIGHT_X + 117;

bool is_command(const std::string &word) {
    for (const char *c : COMMANDS)
        if (word == c) return true;
    return false;
}

std::string trimmed(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

struct ScriptBox {
    std::string id;             // in the patcher
    double y, w, h;             // its place in the right column, its size
    int inlets = 0, outlets = 0;    // a signal box's ports, where its cords start and end
};

// The X of port `index` of `count` along a box of the right column, as the window spreads them.
double port_x(double w, int index, int count) {
    return count < 2 ? RIGHT_X + 3.5 : RIGHT_X + 3.5 + index * (w - 7) / (count - 1);
}

// The box's size and its other attributes from the atoms typed after `new ID qurvel`.
json box_keys(const std::string &typed, double &w, double &h) {
    json keys = json::object();
    std::vector<std::vector<t_atom>> ms;
    std::string why;
    w = 200;
    h = 100;
    if (!runtime::parse_messages(typed, ms, why) || ms.empty()) return keys;
    const std::vector<t_atom> &a = ms[0];
    for (size_t i = 0; i < a.size();) {
        if (a[i].a_type != A_SYM || atom_getsym(&a[i])->s_name[0] != '@') {
            ++i;
            continue;
        }
        std::string key = atom_getsym(&a[i])->s_name + 1;
        json values = json::array();
        for (++i; i < a.size() && !(a[i].a_type == A_SYM && atom_getsym(&a[i])->s_name[0] == '@'); ++i) {
            if (a[i].a_type == A_LONG) values.push_back((int64_t)a[i].a_w.w_long);
            else if (a[i].a_type == A_FLOAT) values.push_back(a[i].a_w.w_float);
            else values.push_back(atom_getsym(&a[i])->s_name);
        }
        if (key == "patching_rect" && values.size() == 4) {
            w = values[2].get<double>();
            h = values[3].get<double>();
            continue;
        }
        keys[key] = values.size() == 1 ? values[0] : values;
    }
    return keys;
}

struct Layout {
    t_class *cls;
    PatcherBuilder b;
    double left_y = 10, right_y = 10;
    std::map<std::string, ScriptBox> boxes;     // by the script's id
    std::string paragraph;
    double message_x = LEFT_X;                  // where the next message box of a row goes
    bool in_row = false;

    void flush_paragraph() {
        if (paragraph.empty()) return;
        end_row();
        json c = comment_box(paragraph, LEFT_X, left_y, LEFT_W);
        left_y += c["patching_rect"][3].get<double>() + 4;
        b.add(std::move(c));
        paragraph.clear();
    }
    void end_row() {
        if (!in_row) return;
        left_y += BOX_HEIGHT + ROW_GAP;
        message_x = LEFT_X;
        in_row = false;
    }
    void message(const std::string &box, const std::string &text) {
        flush_paragraph();
        double w = std::min(message_width(text), LEFT_W);
        if (in_row && message_x + w > LEFT_X + LEFT_W) end_row();
        std::string m = b.add(message_box(text, message_x, left_y, w));
        const ScriptBox &to = boxes[box];
        double gap = left_y + BOX_HEIGHT + ROW_GAP / 2;
        b.wire(m, 0, to.id, 0,
               {message_x + 3.5, gap, MESSAGE_CHANNEL, gap, MESSAGE_CHANNEL, to.y - 4, RIGHT_X + 3.5,
                to.y - 4});
        message_x += w + ROW_GAP;
        in_row = true;
    }
    bool box(const std::string &script_id, const std::string &typed) {
        double w, h;
        json keys = box_keys(typed, w, h);
        keys["varname"] = script_id;
        json q = qurvel_box(cls, RIGHT_X, right_y, w, h, keys);
        if (q.is_null()) return false;
        std::string id = b.add(std::move(q));
        boxes[script_id] = ScriptBox{id, right_y, w, h};
        double bottom = right_y + h, y = bottom + 16;
        for (int i = 0; i < 4; ++i, y += ROW_H) {
            std::string pre = b.add(object_box("prepend set out" + std::to_string(i) + ":", RIGHT_X, y, 110, 2, 1));
            // Outlet 0 is above the prepends' column; the others come round its left.
            if (i == 0) {
                b.wire(id, i, pre, 0);
            } else {
                double ox = RIGHT_X + 3.5 + i * (w - 7) / 3, turn = bottom + 3 + 3 * i;
                double channel = OUTLET_CHANNEL - 3 * i;
                b.wire(id, i, pre, 0,
                       {ox, turn, channel, turn, channel, y - 5, RIGHT_X + 3.5, y - 5});
            }
            std::string shown = b.add(message_box("", SHOWN_X, y, 354));
            shown_from(pre, shown, y);
        }
        right_y = y + 16 - (ROW_H - BOX_HEIGHT - ROW_GAP);
        return true;
    }
    // An object box of a signal class, typed as the script typed it; false for another class.
    bool object(const std::string &script_id, const std::string &cls, const std::string &typed) {
        for (const SignalPorts &p : SIGNAL_PORTS) {
            if (cls != p.name) continue;
            std::string text = trimmed(cls + " " + trimmed(typed));
            double w = std::max(60., message_width(text));
            std::string id = b.add(object_box(text, RIGHT_X, right_y, w, p.inlets, p.outlets));
            boxes[script_id] = ScriptBox{id, right_y, w, BOX_HEIGHT, p.inlets, p.outlets};
            right_y += BOX_HEIGHT + 16;
            return true;
        }
        return false;
    }
    // A cord between two signal boxes of the column: straight into the next box down, else
    // out under its box, along the channel left of the column and into the inlet from above.
    void signal_cord(const ScriptBox &from, int outlet, const ScriptBox &to, int inlet) {
        bool next = to.y > from.y && to.y <= from.y + from.h + 16;
        if (next || from.outlets == 0 || to.inlets == 0) {
            b.wire(from.id, outlet, to.id, inlet);
            return;
        }
        double under = from.y + from.h + 4, top = to.y - 6;
        b.wire(from.id, outlet, to.id, inlet,
               {port_x(from.w, outlet, from.outlets), under, SIGNAL_CHANNEL, under, SIGNAL_CHANNEL,
                top, port_x(to.w, inlet, to.inlets), top});
    }
    void connect(const std::string &from, int outlet, const std::string &to, int inlet) {
        auto a = boxes.find(from), z = boxes.find(to);
        if (a != boxes.end() && z != boxes.end()) signal_cord(a->second, outlet, z->second, inlet);
    }
    // What a script records, a patcher plays: the outlet into both channels of a dac~.
    void sound_out(const std::string &from, int outlet) {
        auto a = boxes.find(from);
        if (a == boxes.end()) return;
        ScriptBox dac{b.add(object_box("dac~", RIGHT_X, right_y, 60, 2, 0)), right_y, 60, BOX_HEIGHT, 2, 0};
        signal_cord(a->second, outlet, dac, 0);
        signal_cord(a->second, outlet, dac, 1);
        right_y += BOX_HEIGHT + 16;
    }
    // The cord from a prepend to the message box right of it, round the prepend's corner.
    void shown_from(const std::string &pre, const std::string &shown, double y) {
        double under = y + BOX_HEIGHT + 4;
        b.wire(pre, 0, shown, 0,
               {RIGHT_X + 3.5, under, SHOWN_CHANNEL, under, SHOWN_CHANNEL, y - 4, SHOWN_X + 3.5, y - 4});
    }
    void receive(const std::string &name, const std::string &into) {
        std::string r = b.add(object_box("receive " + name, RIGHT_X, right_y, 110, 0, 1));
        auto target = boxes.find(into);
        if (target != boxes.end()) {
            // Up to the box it feeds, left of the column.
            double under = right_y + BOX_HEIGHT + 4, top = target->second.y - 6;
            b.wire(r, 0, target->second.id, 0,
                   {RIGHT_X + 3.5, under, RECEIVE_CHANNEL, under, RECEIVE_CHANNEL, top, RIGHT_X + 3.5, top});
        } else {
            std::string pre = b.add(object_box("prepend set " + name + ":", RIGHT_X, right_y + ROW_H, 110, 2, 1));
            b.wire(r, 0, pre, 0);
            std::string shown = b.add(message_box("", SHOWN_X, right_y + ROW_H, 354));
            shown_from(pre, shown, right_y + ROW_H);
            right_y += ROW_H;
        }
        right_y += ROW_H + 8;
    }
};

}  // namespace

bool example_patcher_json(std::istream &script, std::string &out, std::string &why) {
    Layout l;
    l.cls = qurvel_class(why);
    if (!l.cls) return false;
    std::string line;
    while (std::getline(script, line)) {
        std::string t = trimmed(line);
        if (t.empty()) {
            l.flush_paragraph();
            continue;
        }
        if (t[0] == '#') {
            std::string text = trimmed(t.substr(1));
            l.paragraph += (l.paragraph.empty() ? "" : " ") + text;
            continue;
        }
        std::istringstream words(t);
        std::string first, second, third;
        words >> first;
        if (!is_command(first)) {
            if (!l.boxes.count(first)) continue;    // a box the script never made
            l.message(first, trimmed(t.substr(first.size())));
            continue;
        }
        words >> second >> third;
        if (first == "new" && third == "qurvel") {
            std::string rest;
            std::getline(words, rest);
            if (!l.box(second, rest)) {
                why = "an attribute qurvel saves has no default";
                return false;
            }
        } else if (first == "new" && !third.empty()) {
            std::string rest;
            std::getline(words, rest);
            l.object(second, third, rest);
        } else if (first == "connect" || first == "record") {
            std::string fourth, fifth;
            words >> fourth >> fifth;
            int outlet = std::atoi(third.c_str());
            if (first == "connect") l.connect(second, outlet, fourth, std::atoi(fifth.c_str()));
            else if (fourth.size() < 4 || fourth.compare(fourth.size() - 4, 4, ".txt") != 0)
                l.sound_out(second, outlet);
        } else if (first == "bind" && !second.empty()) {
            l.receive(second, third);
        }
    }
    l.flush_paragraph();
    l.end_row();
    if (l.boxes.empty()) {
        why = "the script makes no qurvel box";
        return false;
    }
    double bottom = std::max(l.left_y, l.right_y) + 20;
    json patcher = json::parse(runtime::new_patcher_json(100, 100, 1000, std::min(bottom, 800.)));
    l.b.into(patcher);
    json root = json::object();
    root["patcher"] = std::move(patcher);
    out = patcher_file_text(root);
    return true;
}

int example_patcher_main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: qurvel example-patcher SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "qurvel example-patcher: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::string text, why;
    if (!example_patcher_json(in, text, why)) {
        std::cerr << "qurvel example-patcher: " << argv[1] << ": " << why << '\n';
        return 1;
    }
    std::cout << text;
    return 0;
}
