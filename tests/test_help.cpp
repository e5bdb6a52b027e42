// test_help.cpp: the help patcher as a user plays it. It is loaded as the host opens it: its
// tabs are subpatchers shown on tabs, each a page that fits a screen, and every message box of
// every tab is clicked in order; each click must do what the comment beside it says, and show
// it on screen, in the boxes under the qurvel box's outlets.
#include "cords_clear.h"
#include "help_patcher.h"
#include "host_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

const char *const HELP = QURVEL_SOURCE_DIR "/help/qurvel.maxhelp";
const char *const TABS[] = {"basic", "lines and curves", "editing by message", "the mouse",
                            "symmetry and fixing", "dumps", "sharing and undo", "editing aids",
                            "attributes"};

std::string file_text(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Help : public HostTest {
public:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string why;
        ASSERT_TRUE(runtime::patcher_load(HELP, why)) << why;
        runtime::after_step();
        rec.take();
    }

    static std::string text_of(t_object *b)
    {
        std::vector<t_atom> v;
        runtime::attr_get(b, "text", v);
        return v.size() == 1 && v[0].a_type == A_SYM ? v[0].a_w.w_sym->s_name : "";
    }
    static runtime::Patcher tab(const std::string &name)
    {
        for (const runtime::Patcher &p : runtime::patchers())
            if (p.name == name)
                return p;
        ADD_FAILURE() << "no tab " << name;
        return {};
    }
    // The boxes of a tab of this class, in the order of the file.
    static std::vector<t_object *> in_tab(const std::string &name, const char *cls)
    {
        std::vector<t_object *> out;
        for (const std::string &id : tab(name).boxes)
            if (t_object *b = runtime::box_find(id))
                if (runtime::class_name(b) == cls)
                    out.push_back(b);
        return out;
    }
    // The box a cord from this outlet reaches, none for none.
    static t_object *wired(t_object *from, int outlet)
    {
        for (const runtime::Cord &c : runtime::cords())
            if (c.from == runtime::box_id(from) && c.outlet == outlet)
                return runtime::box_find(c.to);
        return nullptr;
    }
    // What a number box or message box shows after the step.
    static std::string shown(t_object *b)
    {
        if (!b)
            return "(none)";
        runtime::after_step();
        if (runtime::class_name(b) == "message")
            return text_of(b);
        std::string s;
        for (const runtime::TextDrawn &t : runtime::texts_drawn(b))
            s += t.text;
        return s;
    }
    // The box that shows outlet `outlet` of the tab's box: a number box, one behind route, or
    // a message box behind prepend set. For a route, `line` picks its outlet.
    static t_object *display(t_object *box, int outlet, int line = 2)
    {
        t_object *to = wired(box, outlet);
        if (to && runtime::class_name(to) == "route")
            return wired(to, line);
        if (to && runtime::class_name(to) == "prepend")
            return wired(to, 0);
        return to;
    }
    // Words equal, numbers within 1e-4 (a curve's Y is found by a root finder).
    static bool same_words(const std::string &got, const std::string &want)
    {
        std::istringstream g(got), w(want);
        std::string a, b;
        while (true) {
            bool more_a = bool(g >> a), more_b = bool(w >> b);
            if (!more_a || !more_b)
                return more_a == more_b;
            if (a == b)
                continue;
            char *end_a, *end_b;
            double x = std::strtod(a.c_str(), &end_a), y = std::strtod(b.c_str(), &end_b);
            if (*end_a || *end_b || std::fabs(x - y) > 1e-4)
                return false;
        }
    }
};

TEST(HelpPatcher, KeptFileIsTheGeneratedOne)
{
    runtime::init(ext_main);   // the object is linked in here, not loaded
    std::string text, why;
    ASSERT_TRUE(help_patcher_json(text, why)) << why;
    EXPECT_TRUE(file_text(HELP) == text) << "run: qurvel help-patcher > help/qurvel.maxhelp";
}

// Opened and saved again, the help patcher is the same file, byte for byte.
TEST_F(Help, SavedAgainItIsTheSameFile)
{
    std::string saved = runtime::patcher_text(), kept = file_text(HELP);
    EXPECT_TRUE(saved == kept) << "the first difference at byte "
                               << std::mismatch(saved.begin(), saved.end(), kept.begin(), kept.end()).first - saved.begin();
}

// Its qurvel boxes name the ports that a box made here is saved with.
TEST_F(Help, QurvelBoxesHaveThePortsOfABoxMadeHere)
{
    using json = nlohmann::ordered_json;
    ASSERT_NE(runtime::box_new("fresh", "qurvel", 0, nullptr), nullptr);
    json made = json::parse(runtime::patcher_text())["patcher"]["boxes"].back()["box"];
    ASSERT_EQ(made["id"], "fresh");
    int seen = 0;
    std::function<void(const json &)> walk = [&](const json &patcher) {
        for (const json &entry : patcher["boxes"]) {
            const json &box = entry["box"];
            if (box.contains("patcher"))
                walk(box["patcher"]);
            if (box["maxclass"] != "qurvel")
                continue;
            seen++;
            for (const char *key : {"numinlets", "numoutlets", "outlettype"})
                EXPECT_EQ(box[key], made[key]) << box["id"] << " " << key;
        }
    };
    walk(json::parse(file_text(HELP))["patcher"]);
    EXPECT_GE(seen, 8);
}

// As the host's help patchers are: a title block, "see also", and one subpatcher per tab whose
// patcher is shown on a tab; each tab a page of its own with its title block, that fits a
// 1024 x 768 screen with no box over another, and no more than the 590 pixels of canvas that
// a window on such a screen shows under its tabs and above its entry and console; its cords
// run clear of every box and comment.
TEST_F(Help, TabsAreSubpatchersThatFitAScreen)
{
    std::vector<runtime::Patcher> ps = runtime::patchers();
    ASSERT_EQ(ps.size(), 1 + sizeof TABS / sizeof TABS[0]);
    std::vector<std::string> names;
    for (const std::string &id : ps[0].boxes)
        if (t_object *b = runtime::box_find(id))
            if (runtime::class_name(b) == "p")
                names.push_back(text_of(b));
    std::vector<std::string> want;
    for (const char *t : TABS)
        want.push_back(std::string("p ") + t);
    EXPECT_EQ(names, want);
    for (size_t i = 0; i < ps.size(); i++) {
        const runtime::Patcher &p = ps[i];
        SCOPED_TRACE(p.name.empty() ? "top" : p.name);
        EXPECT_EQ(p.showontab, i > 0);
        std::vector<std::string> comments;
        struct Rect {
            std::string id;
            double x, y, w, h;
        };
        std::vector<Rect> rects;
        for (const std::string &id : p.boxes) {
            t_object *b = runtime::box_find(id);
            ASSERT_NE(b, nullptr) << id << ": every box of the help is of a class the host has";
            std::vector<t_atom> r;
            ASSERT_TRUE(runtime::attr_get(b, "patching_rect", r));
            Rect q{id, atom_getfloat(&r[0]), atom_getfloat(&r[1]), atom_getfloat(&r[2]),
                   atom_getfloat(&r[3])};
            EXPECT_TRUE(q.x >= 0 && q.y >= 0 && q.x + q.w <= 1024 && q.y + q.h <= 768) << id;
            if (i > 0) {
                EXPECT_LE(q.y + q.h, 590) << id;
            }
            for (const Rect &o : rects)
                EXPECT_FALSE(q.x < o.x + o.w && o.x < q.x + q.w && q.y < o.y + o.h && o.y < q.y + q.h)
                    << id << " lies over " << o.id;
            rects.push_back(q);
            if (runtime::class_name(b) == "comment")
                comments.push_back(text_of(b));
        }
        ASSERT_GE(comments.size(), 3u);
        EXPECT_EQ(comments[0], "qurvel");
        EXPECT_NE(comments[1].find("breakpoint functions"), std::string::npos);
        EXPECT_NE(comments[2].find("qurvel.maxref.xml"), std::string::npos);
        if (i == 0) {
            EXPECT_EQ(comments.back().rfind("See also: ", 0), 0u);
        }
        EXPECT_EQ(cords_clear::report(cords_clear::crossings(p.boxes)), "");
    }
}

// The help patcher of qurvel~ opens, as that of qurvel does, with no box over another, each tab
// within the canvas a window on a 1024 x 768 screen shows, and its cords clear of every box and
// comment. Each object box has the text the file gives it, qurvel~ and the signal boxes too,
// which the window draws in them.
TEST(SignalHelp, OpensLaidOutWithItsCordsClear)
{
    runtime::init(ext_main);
    runtime::reset();
    const char *const file = QURVEL_SOURCE_DIR "/help/qurvel~.maxhelp";
    std::string why;
    ASSERT_TRUE(runtime::patcher_load(file, why)) << why;
    int objects = 0;
    std::function<void(const nlohmann::json &, const std::string &)> walk =
        [&](const nlohmann::json &patcher, const std::string &prefix) {
            for (const nlohmann::json &entry : patcher["boxes"]) {
                const nlohmann::json &box = entry["box"];
                std::string id = prefix + box["id"].get<std::string>();
                if (box["maxclass"] == "newobj") {
                    t_object *made = runtime::box_find(id);
                    ASSERT_NE(made, nullptr) << id;
                    std::vector<t_atom> text;
                    ASSERT_TRUE(runtime::attr_get(made, "text", text)) << id;
                    ASSERT_EQ(text.size(), 1u) << id;
                    EXPECT_EQ(std::string(atom_getsym(&text[0])->s_name), box["text"]) << id;
                    objects++;
                }
                if (box.contains("patcher"))
                    walk(box["patcher"], id + "/");
            }
        };
    walk(nlohmann::json::parse(file_text(file))["patcher"], "");
    EXPECT_GE(objects, 10);
    for (const runtime::Patcher &p : runtime::patchers()) {
        SCOPED_TRACE(p.name.empty() ? "top" : p.name);
        std::vector<cords_clear::Rect> rects;
        for (const std::string &id : p.boxes) {
            cords_clear::Rect q;
            ASSERT_TRUE(cords_clear::rect_of(id, q)) << id;
            EXPECT_TRUE(q.x >= 0 && q.y >= 0 && q.x + q.w <= 1024 && q.y + q.h <= (p.showontab ? 590 : 768))
                << id;
            for (const cords_clear::Rect &o : rects)
                EXPECT_FALSE(q.x < o.x + o.w && o.x < q.x + q.w && q.y < o.y + o.h && o.y < q.y + q.h)
                    << id << " lies over " << o.id;
            rects.push_back(q);
        }
        EXPECT_EQ(cords_clear::report(cords_clear::crossings(p.boxes)), "");
    }
    runtime::reset();
}

// Each tab's box shows every outlet on screen: Y in number boxes (through route when it reads
// every line), the others in message boxes set by what they send; no print box whose result
// only the console would see.
TEST_F(Help, EveryOutletOfEveryTabShowsOnScreen)
{
    for (const char *name : TABS) {
        SCOPED_TRACE(name);
        std::vector<t_object *> qs = in_tab(name, "qurvel");
        ASSERT_FALSE(qs.empty());
        for (int outlet = 0; outlet < 4; outlet++) {
            t_object *d = display(qs[0], outlet);
            ASSERT_NE(d, nullptr) << "outlet " << outlet;
            EXPECT_EQ(runtime::class_name(d), outlet == 0 ? "flonum" : "message") << outlet;
        }
        EXPECT_TRUE(in_tab(name, "print").empty());
    }
}

// The mouse tab describes the seven gestures, and what a click does shows under the box.
TEST_F(Help, TheMouseTabDescribesTheGesturesAndShowsTheChange)
{
    std::vector<std::string> gestures;
    for (t_object *c : in_tab("the mouse", "comment"))
        if (text_of(c).size() > 3 && text_of(c)[1] == '.' && std::isdigit((unsigned char)text_of(c)[0]))
            gestures.push_back(text_of(c));
    EXPECT_EQ(gestures.size(), 7u) << ::testing::PrintToString(gestures);
    ASSERT_FALSE(gestures.empty());
    EXPECT_NE(gestures[0].find("the first click only deselects it; a second click adds"),
              std::string::npos)
        << gestures[0];
    t_object *q = in_tab("the mouse", "qurvel")[0];
    auto click = [&](double x, double y) {
        runtime::mouse(q, runtime::Mouse::down, x, y, 0);
        runtime::mouse(q, runtime::Mouse::up, x, y, 0);
    };
    // A click on empty space adds a point, and selects it; outlet 3's bang shows.
    runtime::mouse(q, runtime::Mouse::enter, 100, 50, 0);
    click(100, 50);
    EXPECT_EQ(shown(display(q, 3)), "bang");
    EXPECT_EQ(described(q).counts[0], 4);
    ASSERT_NE(described(q).selected, -1);
    // With it selected, as the comment says: the next click elsewhere only deselects, the
    // one after adds.
    runtime::mouse(q, runtime::Mouse::move, 300, 150, 0);
    click(300, 150);
    EXPECT_EQ(described(q).counts[0], 4);
    EXPECT_EQ(described(q).selected, -1);
    click(300, 150);
    EXPECT_EQ(described(q).counts[0], 5);
}

// Wherever a user reads how points are added by the mouse, the text says what the first click
// does while a point is selected.
TEST(HelpTexts, SayThatAClickWithAPointSelectedOnlyDeselects)
{
    for (const char *file : {"README.md", "hosts/pd/qurvel-help.pd", "help/qurvel.maxhelp"}) {
        // Lines wrap anywhere: blanks and line ends count as one blank.
        std::string text;
        for (char ch : file_text(std::string(QURVEL_SOURCE_DIR "/") + file))
            if (!std::isspace((unsigned char)ch) || text.empty() || text.back() != ' ')
                text += std::isspace((unsigned char)ch) ? ' ' : ch;
        ASSERT_FALSE(text.empty()) << file;
        // Each place that tells of a click adding a point says it, near it.
        size_t at = 0, places = 0;
        while ((at = text.find("click on empty space adds", at)) != std::string::npos) {
            places++;
            EXPECT_NE(text.substr(at, 160).find("the first click only deselects"), std::string::npos)
                << file << ": " << text.substr(at, 160);
            at++;
        }
        // The help patcher's tab of the mouse says it in its own words, as tested above.
        if (std::string(file) != "help/qurvel.maxhelp") {
            EXPECT_GE(places, 1u) << file;
        }
        for (const char *wrong : {"a click adds a point", "click adds,", "each click adds", "every click adds"})
            EXPECT_EQ(text.find(wrong), std::string::npos) << file << ": " << wrong;
    }
}

TEST_F(Help, EveryMessageBoxDoesWhatItsCommentSays)
{
    struct Shown {
        int outlet;
        int line;               // for a route: its outlet
        const char *text;
    };
    // A box not listed here sets the attribute it names: the attribute must then hold what the
    // box sent. `points` is the tab's working line after the click ("" for no check), `shown`
    // what the boxes under the outlets show then.
    const struct Row {
        const char *tab;
        const char *text;
        const char *points;
        std::vector<Shown> shown;
        std::function<void(Help &, t_object *)> check;
    } rows[] = {
        {"basic", "clear, add 0 0 500 1 1000 0", "0 0 | 500 1 | 1000 0", {}, nullptr},
        {"basic", "clear, add 0 0 b1 300 1 1000 0", "0 0 b1 300 1 | 1000 0", {}, nullptr},
        {"basic", "add 750 0.25", "0 0 b1 300 1 | 750 0.25 | 1000 0", {}, nullptr},
        // By hand: the curve from (0, 0) through the control point (300, 1) to (750, 0.25) has
        // x = 600t + 150t^2 and y = 2t(1 - t) + 0.25t^2; x = 250 at t = 0.380476.
        {"basic", "250", "", {{0, 2, "0.507617"}}, nullptr},
        {"basic", "750.", "", {{0, 2, "0.25"}}, nullptr},
        {"basic", "1 600 0.5", "0 0 b1 300 1 | 600 0.5 | 1000 0", {}, nullptr},
        {"basic", "900 0.1", "0 0 b1 300 1 | 600 0.5 | 900 0.1 | 1000 0", {}, nullptr},
        {"basic", "undo", "0 0 b1 300 1 | 600 0.5 | 1000 0", {}, nullptr},
        {"basic", "redo", "0 0 b1 300 1 | 600 0.5 | 900 0.1 | 1000 0", {}, nullptr},

        {"lines and curves", "clear, add 0 0 500 0.6 b0 300 0.6 b1 700 0.6 1000 0",
         "0 0 | 500 0.6 b0 300 0.6 b1 700 0.6 | 1000 0", {}, nullptr},
        {"lines and curves", "add l 1 500 0.2", "", {},
         [](Help &, t_object *q) { EXPECT_EQ(described_line(q, 1), "0 -0.5 | 500 0.2 | 1000 0.5"); }},
        {"lines and curves", "line 1", "0 -0.5 | 500 0.2 | 1000 0.5", {}, nullptr},
        {"lines and curves", "line 0", "0 0 | 500 0.6 b0 300 0.6 b1 700 0.6 | 1000 0", {}, nullptr},
        // Each line's Y in its own number box, not the line's index. By hand: line 0 from (0, 0)
        // with the control point (300, 0.6) to (500, 0.6) has x = 600t - 100t^2, which is 250
        // at t = 0.450490, where y = 1.2t - 0.6t^2; line 1 at 250 is halfway from -0.5 to 0.2.
        {"lines and curves", "readmultiline 1, 250", "", {{0, 0, "0.418823"}, {0, 1, "-0.15"}}, nullptr},
        {"lines and curves", "readmultiline 0, 250", "", {{0, 2, "0.418823"}}, nullptr},

        {"editing by message", "set 1 300 0.8", "0 0 | 300 0.8 | 500 1 | 1000 0", {}, nullptr},
        {"editing by message", "nth 2", "", {{0, 2, "1."}}, nullptr},
        {"editing by message", "clear 1", "0 0 | 500 1 | 1000 0", {}, nullptr},
        {"editing by message", "clearall", "-", {}, nullptr},
        {"editing by message", "list 0 0 1000 1", "0 0 | 1000 1", {}, nullptr},
        {"editing by message", "setdomain 0 2000", "0 0 | 2000 1", {}, nullptr},
        {"editing by message", "setdomain 0 1000", "0 0 | 1000 1", {}, nullptr},
        {"editing by message", "setrange 0 1", "0 0.5 | 1000 1", {}, nullptr},
        {"editing by message", "setrange -1 1", "0 0 | 1000 1", {}, nullptr},

        {"symmetry and fixing", "fix 0 1", "0 -1 fix | 1000 -1", {}, nullptr},
        {"symmetry and fixing", "fix 0 0", "0 -1 | 1000 -1", {}, nullptr},
        {"symmetry and fixing", "fixall", "0 -1 fix | 1000 -1 fix", {}, nullptr},
        {"symmetry and fixing", "clearfix", "0 -1 | 1000 -1", {}, nullptr},
        {"symmetry and fixing", "getfix", "", {{2, 0, "fix 0 0"}}, nullptr},
        {"symmetry and fixing", "getfix 1", "", {{2, 0, "fix 1 0"}}, nullptr},

        {"dumps", "dump", "", {{2, 0, "1000. 1. b0 800. 0.5"}}, nullptr},
        {"dumps", "listdump", "", {{2, 0, "0. 0. 1000. 1. b0 800. 0.5"}}, nullptr},
        {"dumps", "linedump 5", "", {{1, 0, "1000. 1."}}, nullptr},
        // X 500 on the curve to (1000, 1) with the control point (800, 0.5): x = 1600t - 600t^2
        // is 500 at t = 0.361508, and y = t.
        {"dumps", "listlinedump 3 0 127", "", {{1, 0, "0 0 63.5 0.361508 127 1"}}, nullptr},
        {"dumps", "listdump shown", "", {},
         [](Help &h, t_object *) {
             t_object *receive = h.in_tab("dumps", "receive")[0];
             EXPECT_TRUE(same_words(h.shown(h.wired(h.wired(receive, 0), 0)), "0 0 1000 1 b0 800 0.5"));
         }},

        {"sharing and undo", "refer shared", "0 1 | 400 -0.5 | 1000 1", {}, nullptr},
        {"sharing and undo", "add 500 0.9", "0 1 | 400 -0.5 | 500 0.9 | 1000 1", {},
         [](Help &h, t_object *) {
             t_object *other = h.in_tab("sharing and undo", "qurvel")[1];
             EXPECT_EQ(described_line(other, 0), "0 1 | 400 -0.5 | 500 0.9 | 1000 1");
         }},
        {"sharing and undo", "undo", "0 1 | 400 -0.5 | 1000 1", {}, nullptr},
        {"sharing and undo", "redo", "0 1 | 400 -0.5 | 500 0.9 | 1000 1", {}, nullptr},
        {"sharing and undo", "duplicate", "0 1 | 400 -0.5 | 500 0.9 | 1000 1", {},
         [](Help &, t_object *q) { EXPECT_EQ(attr_text(q, "name"), "\"\""); }},
        {"sharing and undo", "duplicate mine", "", {},
         [](Help &, t_object *q) { EXPECT_EQ(attr_text(q, "name"), "mine"); }},
        {"sharing and undo", "derefer", "-", {},
         [](Help &, t_object *q) { EXPECT_EQ(attr_text(q, "name"), "\"\""); }},
    };
    std::map<std::pair<std::string, std::string>, const Row *> by_box;
    for (const Row &r : rows)
        by_box[{r.tab, r.text}] = &r;
    size_t clicked = 0, listed = 0;
    for (const char *name : TABS) {
        t_object *q = in_tab(name, "qurvel")[0];
        for (t_object *m : in_tab(name, "message")) {
            const std::string text = text_of(m);
            if (text.empty() || runtime::box_id(wired(m, 0)) != runtime::box_id(q))
                continue;   // a box that shows a result
            SCOPED_TRACE(std::string(name) + ": " + text);
            ASSERT_TRUE(runtime::box_click(m));
            ++clicked;
            runtime::after_step();
            auto row = by_box.find({name, text});
            if (row == by_box.end()) {
                // An attribute's box: the attribute holds what it sent.
                std::vector<t_atom> sent = parse(text);
                ASSERT_FALSE(sent.empty());
                ASSERT_EQ(sent[0].a_type, A_SYM) << "no row for this box";
                std::vector<t_atom> held;
                ASSERT_TRUE(runtime::attr_get(q, sent[0].a_w.w_sym->s_name, held)) << "no row for this box";
                std::string want;
                for (size_t i = 1; i < sent.size(); i++)
                    want += runtime::atom_text(sent[i]) + " ";
                std::string got;
                for (const t_atom &a : held)
                    got += runtime::atom_text(a) + " ";
                // domain 1000 is the high end alone
                if (text == "domain 1000")
                    want = "0 1000";
                EXPECT_TRUE(same_words(got, want)) << got << "/ " << want;
                continue;
            }
            ++listed;
            if (*row->second->points) {
                EXPECT_EQ(described_line(q, attr_long(q, "line")), row->second->points);
            }
            for (const Shown &s : row->second->shown)
                EXPECT_TRUE(same_words(shown(display(q, s.outlet, s.line)), s.text))
                    << "outlet " << s.outlet << ": " << shown(display(q, s.outlet, s.line));
            if (row->second->check)
                row->second->check(*this, q);
        }
    }
    EXPECT_EQ(listed, sizeof rows / sizeof rows[0]) << "every row names a box of its tab";
    EXPECT_GT(clicked, listed);
}

}  // namespace
