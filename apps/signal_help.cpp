// signal_help.cpp: `qurvel signal-help`, the help patcher of qurvel~ (help/qurvel~.maxhelp), in
// the host's JSON patcher form: a title block, and one tab per use (the transfer curve, the
// envelope, sustain and loop), each with a qurvel box that draws the function, the qurvel~ box
// that plays it, the message boxes that drive it and the sound going out to dac~. Every
// message box is checked against the class as the entry point registered it.
#include "signal_help.h"

#include "patcher_builder.h"
#include "runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

struct SignalRow {
    const char *comment;
    std::vector<const char *> messages;
};

struct SignalTab {
    const char *name;
    const char *intro;
    const char *object;             // the qurvel~ box's text
    json add;                       // the points of the qurvel box
    bool transfer;                  // a phasor~ feeds X
    std::vector<SignalRow> rows;
};

// A page fits the canvas that a window on a 1024 x 768 screen shows (CANVAS_H high).
const double PAGE_W = 1024, PAGE_H = 768, CANVAS_H = 590;
const double ROW_X = 10, COMMENT_W = 250, MESSAGES_X = 270, MESSAGES_END = 510;
const double BOX_X = 540, BOX_Y = 110, ROW_GAP = 10;
// The cords of the message boxes run down into the gap under their row, along it to the
// channel between the messages and the boxes on the right, and down it to the player.
const double CHANNEL_X = (MESSAGES_END + BOX_X) / 2;

std::vector<SignalTab> signal_tabs() {
    return {
        {"transfer curve",
         "A signal into qurvel~ is X; out comes the Y of the line at X, every sample, as a number "
         "into the qurvel box gives it. Drag the points: the sound follows at the next vector. "
         "Turn the audio on first.",
         "qurvel~ @name shaper",
         json::array({"l", 0, 0.0, -1.0, 500.0, 0.0, "b0", 200.0, 0.9, "b1", 800.0, -0.9, 1000.0,
                      1.0}),
         true,
         {{"The curve's domain is 0 .. 1000: the ramp from phasor~ is scaled to it.", {}},
          {"The root finder's bounds, as the box's (@iter, @eps):", {"iter 20", "eps -9"}},
          {"Another line of the function (0 is the first):", {"line 0"}}}},
        {"envelope",
         "play runs the line from its first point to its last; X is milliseconds, or the whole "
         "line takes the given time. The right outlet bangs at the end. Times land on signal "
         "vectors.",
         "qurvel~ @name env",
         json::array({"l", 0, 0.0, 0.0, 40.0, 1.0, 300.0, 0.4, "b0", 120.0, 0.45, 1000.0, 0.0}),
         false,
         {{"Play it in its own time (X as ms), or in a given time:", {"play", "play 250"}},
          {"stop holds where it is:", {"stop"}},
          {"A play while it sounds glides from the present value; with retrigger on it starts "
           "again from the first point:",
           {"retrigger 1", "retrigger 0"}}}},
        {"sustain and loop",
         "While a note is held (from play to release), a loop runs between two points, or a "
         "sustain point holds. release goes on from where the envelope is to the end.",
         "qurvel~ @name adsr @sustain 2",
         json::array({"l", 0, 0.0, 0.0, 50.0, 1.0, 150.0, 0.6, 300.0, 0.5, 600.0, 0.0}),
         false,
         {{"Hold at a point, then let go:", {"play", "release"}},
          {"The point held (-1: none):", {"sustain 2", "sustain -1"}},
          {"Loop between points 1 and 3 while held (-1 -1: none):", {"loop 1 3", "loop -1 -1"}},
          {"Play the line (in 600 ms) and let go:", {"play 600", "release"}}}},
    };
}

void title_block(PatcherBuilder &b) {
    json name = comment_box("qurvel~", ROW_X, 8, 300, 24);
    name["fontface"] = 1;
    name["patching_rect"][3] = 32.;
    b.add(std::move(name));
    b.add(comment_box("Play the lines of a qurvel function at audio rate: a transfer curve, or "
                      "an envelope with sustain and loop",
                      ROW_X, 40, 900, 13));
    b.add(comment_box("Reference: docs/refpages/qurvel~.maxref.xml; in Max, right-click the box "
                      "and choose Open qurvel~ Reference.",
                      ROW_X, 64, 900));
}

bool answered(t_class *c, const std::string &text, std::string &why) {
    std::string selector = text.substr(0, text.find(' '));
    for (const runtime::MethodInfo &m : runtime::class_methods(c))
        if (m.name == selector) return true;
    for (const runtime::AttrInfo &a : runtime::class_attributes(c))
        if (a.name == selector) return true;
    why = "qurvel~ does not answer the message box " + text;
    return false;
}

json tab_patcher(t_class *qurvel, t_class *signal, const SignalTab &tab, std::string &why) {
    PatcherBuilder b;
    title_block(b);
    json intro = comment_box(tab.intro, ROW_X, 96, 500);
    double y = 96 + intro["patching_rect"][3].get<double>() + 10;
    b.add(std::move(intro));
    std::string name = std::string(tab.object).substr(std::string(tab.object).find("@name ") + 6);
    name = name.substr(0, name.find(' '));
    json keys = json::object();
    keys["name"] = name;
    keys["add"] = tab.add;
    json drawn = qurvel_box(qurvel, BOX_X, BOX_Y, 400, 180, keys);
    if (drawn.is_null()) {
        why = "an attribute qurvel saves has no default";
        return json();
    }
    b.add(std::move(drawn));
    b.add(comment_box("The function, drawn and edited in a qurvel box of the same name:", BOX_X,
                      BOX_Y - 22, 400));
    // Down the right: the ramp scaled to the domain (for a transfer curve), the player, the
    // gain and dac~, each under the one that feeds it; what outlet 1 sends right of them.
    double py = BOX_Y + 190;
    std::string player = b.add(object_box(tab.object, BOX_X, py + 64, 200, 1, 2));
    if (tab.transfer) {
        std::string ramp = b.add(object_box("phasor~ 110", BOX_X, py, 80, 2, 1));
        std::string scale = b.add(object_box("*~ 1000", BOX_X, py + 32, 60, 2, 1));
        b.wire(ramp, 0, scale, 0);
        b.wire(scale, 0, player, 0);
    }
    for (const SignalRow &row : tab.rows) {
        double comment_w = row.messages.empty() ? MESSAGES_END - ROW_X : COMMENT_W;
        json c = comment_box(row.comment, ROW_X, y, comment_w);
        double bottom = y + c["patching_rect"][3].get<double>();
        b.add(std::move(c));
        double x = MESSAGES_X;
        for (const char *text : row.messages) {
            if (!answered(signal, text, why)) return json();
            double w = message_width(text);
            if (x + w > MESSAGES_END) {
                why = std::string("the messages of a row of the tab ") + tab.name +
                      " are wider than their column";
                return json();
            }
            std::string m = b.add(message_box(text, x, y, w));
            double gap = y + BOX_HEIGHT + ROW_GAP / 2;
            b.wire(m, 0, player, 0, {x + 3.5, gap, CHANNEL_X, gap, CHANNEL_X, py + 58});
            x += w + 8;
        }
        y = std::max(bottom, y + BOX_HEIGHT) + ROW_GAP;
    }
    std::string gain = b.add(object_box("*~ 0.2", BOX_X, py + 104, 60, 2, 1));
    std::string dac = b.add(object_box("dac~", BOX_X, py + 144, 60, 2, 0));
    b.wire(player, 0, gain, 0);
    b.wire(gain, 0, dac, 0);
    b.wire(gain, 0, dac, 1);
    b.add(comment_box("turn the audio on in the host, then click", BOX_X + 70, py + 146, 120));
    // Under outlet 1, which stands at the player's right edge.
    double end_x = BOX_X + 200 - 7;
    std::string prepend = b.add(object_box("prepend set", end_x, py + 104, 70, 2, 1));
    std::string shown = b.add(message_box("", end_x, py + 136, 60));
    b.wire(player, 1, prepend, 0);
    b.wire(prepend, 0, shown, 0);
    b.add(comment_box("the end (outlet 1)", end_x + 68, py + 138, 120));
    y = std::max(y, py + 184);
    return help_tab(b, tab.name, y, PAGE_W, PAGE_H, CANVAS_H, why);
}

}  // namespace

bool signal_help_json(std::string &out, std::string &why) {
    t_class *qurvel = qurvel_class(why);
    if (!qurvel) return false;
    t_class *signal = runtime::find_class("qurvel~");
    if (!signal) {
        why = "the plug-in registered no class qurvel~";
        return false;
    }
    PatcherBuilder top;
    title_block(top);
    top.add(comment_box("The tabs above show qurvel~ as a transfer curve and as an envelope, "
                        "with sustain and loop. Open a tab, turn the audio on and click its "
                        "message boxes.",
                        ROW_X, 100, 600));
    double y = 150;
    for (const SignalTab &t : signal_tabs()) {
        json inner = tab_patcher(qurvel, signal, t, why);
        if (inner.is_null()) return false;
        json p = object_box(std::string("p ") + t.name, ROW_X, y, 160, 0, 0);
        p["patcher"] = std::move(inner);
        top.add(std::move(p));
        y += BOX_HEIGHT + 8;
    }
    top.add(comment_box("See also: qurvel, line~, phasor~", ROW_X, y + 12, 400));
    out = help_page_text(top, PAGE_W, PAGE_H);
    return true;
}

int signal_help_main(int argc, char **argv) {
    (void)argv;
    return help_page_main("signal-help", argc, signal_help_json);
}
