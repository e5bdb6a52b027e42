// help_patcher.cpp: `qurvel help-patcher`, the help patcher that the host opens when a user asks
// for the object's help, in the host's JSON patcher form.
//
// The tabs below are the one source of it. The top patcher holds the title block, "see also"
// and one subpatcher box per tab (`p NAME`, its patcher saved with "showontab": 1, which the
// host shows as a tab). Each tab is a page of its own: the title block, rows of a comment and
// the message boxes it describes on the left, a qurvel box on the right, and under it what
// each outlet sends, shown on screen (a number box, or a message box set by the result). Every
// selector is checked against the class as the entry point registered it, and every message
// and attribute a user sets must be shown, so that the help cannot lie or fall behind.
#include "help_patcher.h"

#include "patcher_builder.h"
#include "reference.h"
#include "runtime.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

// An empty messages list makes help_row give the comment the full 490 pixels of the left side
// instead of 250. An empty comment adds no comment box and no height, so the row's message boxes
// stand alone, as the setrange row does under setdomain.
struct HelpRow {
    const char *comment;
    std::vector<const char *> messages;
};

// What stands under a tab's box to show outlet 0: a number box; or, for a box that reads every
// line, a route that gives each line's Y a number box of its own.
enum class Reading { one_y, per_line };

// tab_patcher turns one of these into one page. The name is used twice: it becomes the text `p
// NAME` of the subpatcher box, and the value "dumps" selects an extra receive on that page, so
// renaming that tab means changing the test there too.
struct HelpTab {
    const char *name;
    const char *intro;
    // Written in braces as name and value pairs, which the JSON library reads as an object, such
    // as {"nlines": 2, "readmultiline": 1}. The values go to qurvel_box together with the fixed
    // place of the box.
    json box;                       // the keys of the tab's qurvel box beyond its place
    std::vector<HelpRow> rows;
    Reading reading;
    bool shared_box;                // a second box named shared, under the readouts
};

const char *const TITLE = "qurvel";
const char *const DIGEST = "Draw, edit and read breakpoint functions of lines and curves";
const char *const REFERENCE =
    "Reference: the qurvel page of the documentation (docs/refpages/qurvel.maxref.xml); in Max, "
    "right-click the box and choose Open qurvel Reference.";

// Makes a flat JSON array that keeps integers and floats apart: in "l", 0, 0.0, 0.0 the line
// number stays an integer and the coordinates stay floats. Taking the atoms as a ready list of
// values means the result is an array whatever they are.
json points(std::initializer_list<json> atoms) { return json(atoms); }

std::vector<HelpTab> help_tabs() {
    return {
        {"basic",
         "Send a number X: out comes the Y of the working line at X. Click the message boxes "
         "from the top down.",
         {{"add", points({"l", 0, 0.0, 0.0, 500.0, 1.0, 1000.0, 0.0})}},
         {{"add X Y ...: points, kept in order of X. clear first empties the working line.",
           {"clear, add 0 0 500 1 1000 0"}},
          {"b1 X Y after a point is its outgoing control point: the segment after it curves.",
           {"clear, add 0 0 b1 300 1 1000 0"}},
          {"A point between the others goes in its place.", {"add 750 0.25"}},
          {"A number (int or float) X: the Y at X, in the number box under the left outlet.",
           {"250", "750."}},
          {"Three numbers move a point: INDEX X Y. Two (X Y) add one.", {"1 600 0.5", "900 0.1"}},
          {"undo takes back the last edit, by message or with the mouse; redo does it again.",
           {"undo", "redo"}}},
         Reading::one_y,
         false},
        {"lines and curves",
         "A box holds nlines lines (@nlines 2 here, set when the box is made). One of them, "
         "the working line, is drawn in front, edited and read.",
         {{"nlines", 2},
          {"readmultiline", 1},
          {"add", points({"l", 0, 0.0, 0.0, 500.0, 1.0, 1000.0, 0.0, "l", 1, 0.0, -0.5, 1000.0,
                          0.5})}},
         {{"b0 X Y before a point's b1 is its incoming control point; both make a cubic curve.",
           {"clear, add 0 0 500 0.6 b0 300 0.6 b1 700 0.6 1000 0"}},
          {"l LINE sends the points after it to that line, whatever the working line is.",
           {"add l 1 500 0.2"}},
          {"line: the working line, which numbers read and the mouse edits.",
           {"line 1", "line 0"}},
          {"readmultiline 1: a number gives a list LINE Y for every line that has points; the "
           "route under the box shows each line's Y.",
           {"readmultiline 1, 250"}},
          {"readmultiline 0: a number reads the working line only.", {"readmultiline 0, 250"}},
          {"hideotherlines 1 draws the working line only.",
           {"hideotherlines 1", "hideotherlines 0"}},
          {"readline draws a line at the last X read.", {"readline 0", "readline 1"}},
          {"A curve's Y is found by a root finder: iter bounds its steps (5 to 30), eps its "
           "accuracy, 10 to the power eps (-20 to 10).",
           {"iter 20", "eps -8"}},
          {"noerror 1 silences the reports of the root finder and of lack of memory.",
           {"noerror 1", "noerror 0"}}},
         Reading::per_line,
         false},
        {"editing by message",
         "Points are numbered from 0 in order of X; these messages edit the working line.",
         {{"add", points({"l", 0, 0.0, 0.0, 250.0, 0.5, 500.0, 1.0, 1000.0, 0.0})}},
         {{"set INDEX X Y moves a point, kept inside setdomain and setrange.", {"set 1 300 0.8"}},
          {"nth INDEX sends the Y of that point out of the left outlet.", {"nth 2"}},
          {"clear INDEX ... removes those points; clear alone empties the working line.",
           {"clear 1"}},
          {"clearall empties every line.", {"clearall"}},
          {"list: two numbers, or four and more, add points; three move one.",
           {"list 0 0 1000 1"}},
          {"setdomain and setrange: the X and Y the points take. The points of the working line "
           "are rescaled onto them.",
           {"setdomain 0 2000", "setdomain 0 1000"}},
          {"", {"setrange 0 1", "setrange -1 1"}}},
         Reading::one_y,
         false},
        {"the mouse",
         "Edit the working line with the mouse; outlet 3 bangs after every change made so. "
         "Hover over the box: the legend at the top shows the point under the mouse.",
         {{"add", points({"l", 0, 0.0, 0.0, 500.0, 1.0, 1000.0, 0.0})}},
         {{"1. Click on empty space: adds a point (in a symmetry mode, with its partner). While a "
           "point is selected, the first click only deselects it; a second click adds.",
           {}},
          {"2. Drag a point: moves it between its neighbours.", {}},
          {"3. Alt-click (Option-click) a point: deletes it; on a control point: removes it.", {}},
          {"4. Control-press a point, then drag left or right: pulls out its incoming (left) or "
           "outgoing (right) control point. Drag a control point to shape the curve.",
           {}},
          {"5. Control-shift-press (or right-press) a point: puts both control points onto it; a "
           "shift drag then pulls one out and moves the other opposite it.",
           {}},
          {"6. Control-right-click a point: fixes it, or frees it again.", {}},
          {"7. Control-right-double-click: fixes every point, or frees them all.", {}},
          {"clickadd 0: a click no longer adds points.", {"clickadd 0", "clickadd 1"}},
          {"clickmove 0: points can no longer be dragged.", {"clickmove 0", "clickmove 1"}},
          {"allowedit 0: the mouse edits nothing.", {"allowedit 0", "allowedit 1"}},
          {"legend 0: no legend at the top.", {"legend 0", "legend 1"}},
          {"hidepoints 1: the points are not drawn.", {"hidepoints 1", "hidepoints 0"}},
          {"clicksustain and autosustain are kept and saved; nothing reads them yet.",
           {"clicksustain 0", "autosustain 1"}}},
         Reading::one_y,
         false},
        {"symmetry and fixing",
         "editmode: how the mouse adds and moves points. A fixed point cannot be changed with "
         "the mouse; messages still change it.",
         {{"add", points({"l", 0, 0.0, -1.0, 1000.0, -1.0})}},
         {{"editmode 0: Normal; the mouse adds and moves one point at a time.", {"editmode 0"}},
          {"editmode 1: Vertical Symmetry; a click adds a partner mirrored across the middle of "
           "setdomain, and a drag moves both.",
           {"editmode 1"}},
          {"editmode 2: Diagonal Symmetry; the partner is mirrored through the centre of "
           "setdomain and setrange.",
           {"editmode 2"}},
          {"fix INDEX 1 fixes a point, fix INDEX 0 frees it.", {"fix 0 1", "fix 0 0"}},
          {"fixall fixes every point of the working line, clearfix frees them all.",
           {"fixall", "clearfix"}},
          {"getfix: fix and a 0 or 1 for each point, out of outlet 2; getfix INDEX for one.",
           {"getfix", "getfix 1"}}},
         Reading::one_y,
         false},
        {"dumps",
         "The points and samples of the working line, sent out of the box or to the object "
         "bound to a name (here a receive named shown).",
         {{"add", points({"l", 0, 0.0, 0.0, 1000.0, 1.0, "b0", 800.0, 0.5})}},
         {{"dump: one list per point out of outlet 2, in the form add reads; the box under it "
           "shows the last.",
           {"dump"}},
          {"listdump: every point in one list.", {"listdump"}},
          {"linedump COUNT: COUNT samples X Y, evenly spaced over setdomain, out of outlet 1.",
           {"linedump 5"}},
          {"listlinedump COUNT LOW HIGH: the samples in one list, X mapped onto LOW .. HIGH.",
           {"listlinedump 3 0 127"}},
          {"A name first sends to the object bound to it: the receive shown, on the right.",
           {"listdump shown"}},
          {"cleardump 1: each dump sends clear to its target first.",
           {"cleardump 1", "cleardump 0"}},
          {"preset: a preset object connected to the box sends it to store the function, and "
           "recalls it with the messages the box wrote.",
           {}}},
         Reading::one_y,
         false},
        {"sharing and undo",
         "Boxes with one name (@name) share one function, anywhere in Max: the box below is "
         "named shared. Each keeps its own view and working line. @undos (set when the box is "
         "made, 20 here) bounds the history.",
         {{"undos", 20}, {"add", points({"l", 0, 0.0, 0.0, 1000.0, 1.0})}},
         {{"refer NAME: show and edit the function of the boxes named NAME.", {"refer shared"}},
          {"An edit here is now seen below too.", {"add 500 0.9"}},
          {"undo and redo work on the shared history.", {"undo", "redo"}},
          {"duplicate: a copy of the points under no name (or under NAME).",
           {"duplicate", "duplicate mine"}},
          {"derefer: stop sharing, with an empty function of its own.", {"derefer"}}},
         Reading::one_y,
         true},
        {"editing aids",
         "Aids for drawing by hand, each off until set (and saved only when set): a grid to "
         "snap to, the value under the mouse, the wheel and the keys.",
         {{"nlines", 2},
          {"add", points({"l", 0, 0.0, 0.0, 500.0, 1.0, 1000.0, 0.0, "l", 1, 0.0, -0.5, 1000.0,
                          0.5})}},
         {{"grid DX DY: grid lines every DX in X and DY in Y (0 0: none), in gridcolor.",
           {"grid 100 0.25", "grid 0 0"}},
          {"", {"gridcolor 0.6 0.6 0.8 1"}},
          {"snap 1: a point added by a click, or moved by a drag, lands on the grid's crossings; "
           "hold Command during the drag to place freely.",
           {"snap 1", "snap 0"}},
          {"readout 1: over empty space the legend shows X and Y under the mouse.",
           {"readout 1", "readout 0"}},
          {"wheelzoom 1: the wheel zooms in and out around the mouse (with shift, Y); with "
           "Command it scrolls.",
           {"wheelzoom 1", "wheelzoom 0"}},
          {"Keys, after a click on the box: Delete or Backspace deletes the selected point, the "
           "arrows nudge it by a pixel (with shift, ten), Tab and Shift+Tab select the next or "
           "previous point, Escape ends the selection.",
           {}},
          {"Command-click on a line behind the working line: it becomes the working line.", {}}},
         Reading::one_y,
         false},
        {"attributes",
         "Colours are R G B A from 0 to 1. domain and range are the X and Y shown; zoom_x and "
         "zoom_y show a part of them.",
         {{"add", points({"l", 0, 0.0, 0.0, 500.0, 1.0, 1000.0, 0.0})}},
         {{"bgcolor, bordercolor: the background and the frame.",
           {"bgcolor 1 0.96 0.88 1", "bordercolor 0.2 0.2 0.6 1"}},
          {"linecolor, bglinecolor: the working line and the other lines.",
           {"linecolor 0.1 0.3 0.8 1", "bglinecolor 0.7 0.7 0.9 1"}},
          {"pointcolor, pointhovercolor: points, and the point under the mouse.",
           {"pointcolor 0.8 0.1 0.1 1", "pointhovercolor 0.1 0.7 0.2 1"}},
          {"pointfixcolor, dragcolor: the ring of a fixed point, the drag marks.",
           {"pointfixcolor 0.9 0.5 0 1", "dragcolor 0.5 0.5 0.5 1"}},
          {"assistlinecolor, readlinecolor: the control point lines, the read line.",
           {"assistlinecolor 0.3 0.3 0.3 1", "readlinecolor 0.9 0.3 0.3 0.8"}},
          {"textcolor: the legend.", {"textcolor 0 0 0 1"}},
          {"domain: the X shown; one number is its high end.", {"domain 250 750", "domain 1000"}},
          {"range: the Y shown.", {"range -2 2", "range -1 1"}},
          {"zoom_x, zoom_y: the part of domain and range shown, as fractions.",
           {"zoom_x 0.25 0.75", "zoom_x 0 1"}},
          {"", {"zoom_y 0.5 1", "zoom_y 0 1"}}},
         Reading::one_y,
         false},
    };
}

// A page's size: every tab fits a 1024 x 768 screen, and the canvas a window on it leaves
// beside its tabs, its entry and a console of a few lines (CANVAS_H high).
const double PAGE_W = 1024, PAGE_H = 768, CANVAS_H = 590;
const double ROW_X = 10, COMMENT_W = 250, MESSAGES_X = 270, MESSAGES_END = 500;
const double BOX_X = 510, BOX_Y = 94, BOX_W = 410, BOX_H = 190, INTRO_Y = 90;
const double ROW_GAP = 6;   // between rows, and between the lines of messages of one row
// The cords of the message boxes run down the channel between the messages and the box,
// then along the gap under their line of messages, clear of every box and comment.
const double CHANNEL_X = (MESSAGES_END + BOX_X) / 2;
// The cords into the boxes that show outlets 1 to 3 run down the channel left of them.
const double SHOWN_X = BOX_X + 125, SHOWN_CHANNEL_X = SHOWN_X - 5;

// The title block every page begins with: the name, what it does, where the reference is.
void title_block(PatcherBuilder &b) {
    json name = comment_box(TITLE, ROW_X, 8, 300, 24);
    name["fontface"] = 1;
    name["patching_rect"][3] = 32.;
    b.add(std::move(name));
    b.add(comment_box(DIGEST, ROW_X, 40, 600, 13));
    b.add(comment_box(REFERENCE, ROW_X, 64, 900));
}

// Under the box, what each outlet sends: Y in a number box (or one per line through route),
// and each of the others through [prepend set] into a message box that shows it.
// The cords of outlets 1 to 3 run straight down past what shows outlet 0, which stands
// between them: the number boxes and their labels keep out of the outlets' columns.
void readouts(PatcherBuilder &b, const std::string &box, Reading reading) {
    double step = (BOX_W - 7) / 3, top = BOX_Y + BOX_H + 20;
    if (reading == Reading::one_y) {
        std::string y = b.add(flonum_box(BOX_X, top));
        b.wire(box, 0, y, 0);
        b.add(comment_box("Y (out 0)", BOX_X + 72, top + 2, 62));
    } else {
        std::string route = b.add(object_box("route 0 1", BOX_X, top, 70, 2, 3));
        b.wire(box, 0, route, 0);
        const char *labels[] = {"line 0", "line 1", "Y"};
        const double at[] = {BOX_X, BOX_X + 145, BOX_X + 280};
        for (int i = 0; i < 3; ++i) {
            std::string y = b.add(flonum_box(at[i], top + 32));
            b.wire(route, i, y, 0);
            b.add(comment_box(labels[i], at[i] + 72, top + 34, 38));
        }
        top += 32;
    }
    top += 32;
    const char *labels[] = {"samples (outlet 1)", "points (outlet 2)", "changed (outlet 3)"};
    for (int i = 1; i <= 3; ++i) {
        double x = std::round(BOX_X + i * step);
        std::string prepend = b.add(object_box("prepend set", x, top, 66, 2, 1));
        b.wire(box, i, prepend, 0);
        double y = top + 32 + (i - 1) * 30;
        std::string shown = b.add(message_box("", SHOWN_X, y, BOX_X + BOX_W + 60 - SHOWN_X));
        // The first shows under its prepend; the cords to the others pass the ones above
        // them on the left, in the channel between the labels and the boxes.
        std::vector<double> corners;
        if (i > 1) {
            double gap = top + BOX_HEIGHT + 5;
            corners = {x + 3.5, gap, SHOWN_CHANNEL_X, gap, SHOWN_CHANNEL_X, y - 4};
        }
        b.wire(prepend, 0, shown, 0, corners);
        b.add(comment_box(labels[i - 1], BOX_X, y + 2, 115));
    }
}

// The comment and message boxes of one row, from `y`; returns the y after it.
double help_row(PatcherBuilder &b, const HelpRow &row, const std::string &box, double y) {
    double comment_w = row.messages.empty() ? MESSAGES_END - ROW_X : COMMENT_W;
    json c = comment_box(row.comment, ROW_X, y, comment_w);
    double comment_end = *row.comment ? y + c["patching_rect"][3].get<double>() : y;
    double x = MESSAGES_X, row_y = y, bottom = comment_end;
    for (const char *text : row.messages) {
        double w = message_width(text);
        if (w > MESSAGES_END - MESSAGES_X) {
            // Too long for the column: under the comment, the row's width.
            x = ROW_X;
            row_y = std::max(bottom, row_y + BOX_HEIGHT) + ROW_GAP;
        } else if (x > MESSAGES_X && x + w > MESSAGES_END) {
            x = MESSAGES_X;
            row_y += BOX_HEIGHT + ROW_GAP;
        }
        std::string m = b.add(message_box(text, x, row_y, w));
        // Down into the gap under its line, along it to the channel, up the channel to the
        // box's inlet.
        double gap = row_y + BOX_HEIGHT + ROW_GAP / 2;
        b.wire(m, 0, box, 0, {x + 3.5, gap, CHANNEL_X, gap, CHANNEL_X, BOX_Y - 6});
        x += w + 8;
        bottom = std::max(bottom, row_y + BOX_HEIGHT);
    }
    if (*row.comment) b.add(std::move(c));
    return std::max(bottom, comment_end) + ROW_GAP;
}

json tab_patcher(t_class *c, const HelpTab &tab, std::string &why, double &bottom) {
    PatcherBuilder b;
    title_block(b);
    json intro = comment_box(tab.intro, ROW_X, INTRO_Y, MESSAGES_END - ROW_X);
    double y = INTRO_Y + intro["patching_rect"][3].get<double>() + 10;
    b.add(std::move(intro));
    json q = qurvel_box(c, BOX_X, BOX_Y, BOX_W, BOX_H, tab.box);
    if (q.is_null()) {
        why = "an attribute qurvel saves has no default";
        return json();
    }
    std::string box = b.add(std::move(q));
    for (const HelpRow &row : tab.rows) y = help_row(b, row, box, y);
    readouts(b, box, tab.reading);
    double right_bottom = BOX_Y + BOX_H + 20 + 32 * (tab.reading == Reading::per_line ? 3 : 2) + 90;
    if (tab.shared_box) {
        double sy = right_bottom + 10;
        b.add(comment_box("A box named shared (@name shared):", BOX_X, sy, 300));
        json keys = json::object();
        keys["name"] = "shared";
        keys["add"] = points({"l", 0, 0.0, 1.0, 400.0, -0.5, 1000.0, 1.0});
        b.add(qurvel_box(c, BOX_X, sy + 22, 300, 80, keys));
        right_bottom = sy + 22 + 80;
    }
    if (tab.name == std::string("dumps")) {
        double ry = right_bottom + 10;
        std::string receive = b.add(object_box("receive shown", BOX_X, ry, 100, 0, 1));
        std::string prepend = b.add(object_box("prepend set", BOX_X, ry + 32, 66, 2, 1));
        std::string shown = b.add(message_box("", BOX_X, ry + 64, 400));
        b.wire(receive, 0, prepend, 0);
        b.wire(prepend, 0, shown, 0);
        b.add(comment_box("what the name shown gets", BOX_X + 110, ry + 2, 200));
        right_bottom = ry + 64 + BOX_HEIGHT;
    }
    bottom = std::max(y, right_bottom);
    return help_tab(b, tab.name, bottom, PAGE_W, PAGE_H, CANVAS_H, why);
}

// A selector the class answers: a method a patcher may send, or an attribute; a number is
// always taken (int, float, list).
bool class_answers(t_class *c, const t_atom &head) {
    if (head.a_type != A_SYM) return true;
    std::string s = atom_getsym(&head)->s_name;
    // A method whose only argument type is A_CANT is called by the host from C code and cannot be
    // sent by a message box, so it counts as not answered. The first method of that name settles
    // the result; attributes are looked at only when no method has it.
    for (const runtime::MethodInfo &m : runtime::class_methods(c))
        if (m.name == s) return !(m.kinds.size() == 1 && m.kinds[0] == A_CANT);
    for (const runtime::AttrInfo &a : runtime::class_attributes(c))
        if (a.name == s) return true;
    return false;
}

// The selector a message box sends first, as the host dispatches it.
std::string selector_of(const std::vector<t_atom> &m) {
    // A message that begins with a number has no selector of its own: "250" is an int, "750." a
    // float and "1 600 0.5" a list. For "add 750 0.25" the result is add. An empty message gives
    // an empty string.
    if (m.empty()) return "";
    if (m[0].a_type == A_SYM) return atom_getsym(&m[0])->s_name;
    return m.size() > 1 ? "list" : m[0].a_type == A_LONG ? "int" : "float";
}

// Every message a patcher may send and every attribute a message may set is shown by a
// message box of some tab; what the box takes only when it is made, or what only a preset
// object sends, is named by a comment. None when all are; else the first one missing.
std::string first_not_shown(t_class *c, const std::vector<HelpTab> &tabs) {
    std::set<std::string> sent;
    std::string comments;
    for (const HelpTab &t : tabs) {
        // The line break keeps the end of one text and the start of the next from forming a name
        // together.
        comments += std::string(t.intro) + "\n";
        for (const HelpRow &r : t.rows) {
            comments += std::string(r.comment) + "\n";
            for (const char *text : r.messages) {
                std::vector<std::vector<t_atom>> ms;
                std::string why;
                // A text that cannot be parsed adds nothing here; tabs_answered has already
                // refused such a text before it calls this function.
                if (runtime::parse_messages(text, ms, why))
                    for (const auto &m : ms) sent.insert(selector_of(m));
            }
        }
    }
    for (const runtime::MethodInfo &m : runtime::class_methods(c)) {
        bool host_calls = m.kinds.size() == 1 && m.kinds[0] == A_CANT;
        if (host_calls || sent.count(m.name)) continue;
        // A message that no box sends is accepted when some comment has its name directly followed
        // by a colon, the form in which the dumps tab explains preset.
        if (comments.find(m.name + ":") == std::string::npos) return "the message " + m.name;
    }
    for (const runtime::AttrInfo &a : runtime::class_attributes(c)) {
        if (a.host_attribute || sent.count(a.name)) continue;
        // An attribute with this flag cannot be set by a message, so a comment with its name after
        // @ is enough. For an attribute without it, a comment does not count: some message box
        // must set it.
        bool at_creation = (a.flags & ATTR_SET_OPAQUE_USER) != 0;
        if (!at_creation || comments.find("@" + a.name) == std::string::npos)
            return "the attribute " + a.name;
    }
    return "";
}

// Checks the tabs in both directions: each message box may send only what the class answers, and
// then whatever a user can send or set must be shown somewhere. The first failure ends the check,
// with its reason in why.
bool tabs_answered(t_class *c, const std::vector<HelpTab> &tabs, std::string &why) {
    for (const HelpTab &t : tabs)
        for (const HelpRow &r : t.rows)
            for (const char *text : r.messages) {
                std::vector<std::vector<t_atom>> messages;
                if (!runtime::parse_messages(text, messages, why)) return false;
                // One message box can hold several messages separated by commas, so the head of
                // each is checked, not just the first.
                for (const std::vector<t_atom> &m : messages)
                    if (!m.empty() && !class_answers(c, m[0])) {
                        // The head is a symbol here, since class_answers accepts anything else, so
                        // its name can be read.
                        why = std::string("the message box \"") + text + "\" sends \"" +
                              atom_getsym(&m[0])->s_name + "\", which qurvel does not answer";
                        return false;
                    }
            }
    std::string missing = first_not_shown(c, tabs);
    if (!missing.empty()) {
        why = missing + " is shown in no tab";
        return false;
    }
    return true;
}

}  // namespace

bool help_patcher_json(std::string &out, std::string &why) {
    t_class *c = qurvel_class(why);
    if (!c) return false;
    std::vector<HelpTab> tabs = help_tabs();
    if (!tabs_answered(c, tabs, why)) return false;

    PatcherBuilder top;
    title_block(top);
    top.add(comment_box("The tabs above show the messages, the mouse and the attributes, one "
                        "page each. Open a tab and click its message boxes.",
                        ROW_X, 100, 600));
    double y = 140;
    for (const HelpTab &t : tabs) {
        double bottom = 0;
        json inner = tab_patcher(c, t, why, bottom);
        if (inner.is_null()) return false;
        json p = object_box(std::string("p ") + t.name, ROW_X, y, 140, 0, 0);
        p["patcher"] = std::move(inner);
        top.add(std::move(p));
        y += BOX_HEIGHT + 8;
    }
    std::string see_also = "See also:";
    for (const char *name : reference_see_also())
        see_also += std::string(see_also.size() > 9 ? ", " : " ") + name;
    top.add(comment_box(see_also, ROW_X, y + 12, 400));
    out = help_page_text(top, PAGE_W, PAGE_H);
    return true;
}

int help_patcher_main(int argc, char **argv) {
    (void)argv;
    return help_page_main("help-patcher", argc, help_patcher_json);
}
