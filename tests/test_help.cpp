// test_help.cpp: the help patcher as a user plays it. It is loaded as the host opens it, every
// message box is clicked in the order of the groups, and each click must do what the comment
// above it says; the number box under the left outlet must show what came out of it.
#include "help_patcher.h"
#include "host_fixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

class Help : public HostTest {
public:
    t_object *main_box = nullptr;   // the qurvel box every message box is wired to
    t_object *y_box = nullptr;      // the flonum under its left outlet

    void SetUp() override
    {
        HostTest::SetUp();
        std::string why;
        ASSERT_TRUE(runtime::patcher_load(QURVEL_SOURCE_DIR "/help/qurvel.maxhelp", why)) << why;
        runtime::after_step();
        for (t_object *b : runtime::boxes()) {
            const std::string cls = runtime::class_name(b);
            if (cls == "qurvel" && !main_box)
                main_box = b;
            if (cls == "flonum")
                y_box = b;
        }
        ASSERT_NE(main_box, nullptr);
        ASSERT_NE(y_box, nullptr);
        rec.take();
    }

    static std::string text_of(t_object *b)
    {
        std::vector<t_atom> v;
        runtime::attr_get(b, "text", v);
        return v.size() == 1 && v[0].a_type == A_SYM ? v[0].a_w.w_sym->s_name : "";
    }
    static bool is(t_object *b, const char *cls) { return runtime::class_name(b) == cls; }
    // The box of this class showing this text.
    static t_object *find(const char *cls, const std::string &text)
    {
        for (t_object *b : runtime::boxes())
            if (is(b, cls) && text_of(b) == text)
                return b;
        return nullptr;
    }
    t_object *message_box(const std::string &text) { return find("message", text); }
    std::string shown(t_object *b)
    {
        runtime::after_step();
        std::string s;
        for (const runtime::TextDrawn &t : runtime::texts_drawn(b))
            s += t.text;
        return s;
    }
    // Lines of what a person sees, without the message boxes' own outlet lines.
    std::vector<std::string> seen()
    {
        std::vector<std::string> out;
        for (const std::string &l : rec.take())
            if (l.find(" out0: ") == std::string::npos || l.rfind(runtime::box_id(main_box), 0) == 0)
                out.push_back(l);
        return out;
    }
    std::string points(long line) { return line_text(fb(main_box)->data, line); }
    std::string print_id(const std::string &text)
    {
        t_object *b = find("print", text);
        EXPECT_NE(b, nullptr) << "no " << text << " box";
        return b ? runtime::box_id(b) : "";
    }
    // Lines equal word by word, numbers within 1e-4 (the curve is found by a root finder).
    static bool same_line(const std::string &got, const std::string &want)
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
    std::string main_id() { return runtime::box_id(main_box); }
};

TEST(HelpPatcher, KeptFileIsTheGeneratedOne)
{
    runtime::init(ext_main);   // the object is linked in here, not loaded
    std::string text, why;
    ASSERT_TRUE(help_patcher_json(text, why)) << why;
    std::ifstream in(QURVEL_SOURCE_DIR "/help/qurvel.maxhelp");
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), text) << "run: qurvel help-patcher > help/qurvel.maxhelp";
}

TEST_F(Help, EveryMessageBoxDoesWhatItsCommentSays)
{
    const std::string q = main_id(), changed = q + " notify: modified";
    const std::string points_print = print_id("print points"), samples_print = print_id("print samples");
    using Lines = std::vector<std::string>;
    // In the order of the file, each click after the ones above it. `points` is the working
    // line after the click ("" for no check); `lines` what a person sees then (outlets of the
    // qurvel box, prints, notices), whole; `check` anything more.
    const struct Row {
        const char *text;
        const char *points;
        Lines lines;
        std::function<void(Help &)> check;
    } rows[] = {
        {"clear, add 0 0 500 1 1000 0", "0 0 | 500 1 | 1000 0", {changed}, nullptr},
        {"clear, add 0 0 b1 300 1 1000 0", "0 0 b1 300 1 | 1000 0", {changed}, nullptr},
        {"add 750 0.25", "0 0 b1 300 1 | 750 0.25 | 1000 0", {changed}, nullptr},
        // The number box shows what the left outlet sent. By hand: the curve from (0, 0)
        // through the control point (300, 1) to (750, 0.25) has x = 600t + 150t^2 and
        // y = 2t(1 - t) + 0.25t^2; x = 250 at t = 0.380476.
        {"250", "", {q + " out0: float 0.507617"},
         [](Help &h) { EXPECT_TRUE(same_line(h.shown(h.y_box), "0.507617")); }},
        {"750", "", {q + " out0: float 0.25"},
         [](Help &h) { EXPECT_EQ(h.shown(h.y_box), "0.25"); }},
        {"line 1", "0 -0.5 | 1000 0.5", {}, nullptr},
        {"line 0", "0 0 b1 300 1 | 750 0.25 | 1000 0", {}, nullptr},
        // Line 0 at 500 lies on the curve (t = 0.708013); line 1 at 500 is halfway from -0.5
        // to 0.5.
        {"readmultiline 1, 500", "", {q + " out0: list 0 0.538782", q + " out0: list 1 0.0"}, nullptr},
        {"readmultiline 0", "", {},
         [](Help &h) { EXPECT_EQ(attr_text(h.main_box, "readmultiline"), "0"); }},
        {"editmode 0", "", {}, [](Help &h) { EXPECT_EQ(attr_text(h.main_box, "editmode"), "0"); }},
        {"editmode 1", "", {}, [](Help &h) { EXPECT_EQ(attr_text(h.main_box, "editmode"), "1"); }},
        {"editmode 2", "", {}, [](Help &h) { EXPECT_EQ(attr_text(h.main_box, "editmode"), "2"); }},
        {"undo", "0 0 b1 300 1 | 1000 0", {changed}, nullptr},
        {"redo", "0 0 b1 300 1 | 750 0.25 | 1000 0", {changed}, nullptr},
        {"dump", "",
         {q + " out2: list 0.0 0.0 b1 300.0 1.0", points_print + " print: 0.0 0.0 b1 300.0 1.0",
          q + " out2: list 750.0 0.25", points_print + " print: 750.0 0.25",
          q + " out2: list 1000.0 0.0", points_print + " print: 1000.0 0.0"},
         nullptr},
        {"listdump", "",
         {q + " out2: list 0.0 0.0 b1 300.0 1.0 750.0 0.25 1000.0 0.0",
          points_print + " print: 0.0 0.0 b1 300.0 1.0 750.0 0.25 1000.0 0.0"},
         nullptr},
        {"linedump 5", "",
         {q + " out1: list 0.0 0.0", samples_print + " print: 0.0 0.0",
          q + " out1: list 250.0 0.507617", samples_print + " print: 250.0 0.507617",
          q + " out1: list 500.0 0.538782", samples_print + " print: 500.0 0.538782",
          q + " out1: list 750.0 0.25", samples_print + " print: 750.0 0.25",
          q + " out1: list 1000.0 0.0", samples_print + " print: 1000.0 0.0"},
         nullptr},
        {"fix 0 1", "0 0 b1 300 1 fix | 750 0.25 | 1000 0", {}, nullptr},
        {"fix 0 0", "0 0 b1 300 1 | 750 0.25 | 1000 0", {}, nullptr},
        {"getfix", "", {q + " out2: list fix 0 0 0", points_print + " print: fix 0 0 0"}, nullptr},
        {"clear", "-", {}, nullptr},
        // The box named shared below holds these points.
        {"refer shared", "0 1 | 400 -0.5 | 1000 1", {}, nullptr},
        {"derefer", "-", {}, nullptr},
    };
    size_t clicked = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        t_object *m = message_box(row.text);
        ASSERT_NE(m, nullptr) << "no message box \"" << row.text << "\"";
        ASSERT_TRUE(runtime::box_click(m));
        ++clicked;
        runtime::after_step();
        if (*row.points) {
            EXPECT_EQ(points(fb(main_box)->line), row.points);
        }
        Lines got = seen();
        ASSERT_EQ(got.size(), row.lines.size()) << ::testing::PrintToString(got);
        for (size_t i = 0; i < got.size(); i++)
            EXPECT_TRUE(same_line(got[i], row.lines[i])) << got[i] << " / " << row.lines[i];
        if (row.check)
            row.check(*this);
    }
    // Nothing in the file is left unclicked.
    size_t messages = 0;
    for (t_object *b : runtime::boxes())
        messages += runtime::class_name(b) == "message";
    EXPECT_EQ(messages, clicked);
}

}  // namespace
