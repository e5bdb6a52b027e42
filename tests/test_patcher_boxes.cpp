// test_patcher_boxes.cpp: patchers with the host's own boxes and cords, as a help patcher is:
// cords carry messages from outlets to inlets in the order they were made, boxes of classes
// the host does not know are kept and saved again, and what the file held comes back.
#include "host_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

using Lines = std::vector<std::string>;

std::string box_json(const std::string &id, const std::string &cls, const std::string &more = "")
{
    return "{\"box\":{\"id\":\"" + id + "\",\"maxclass\":\"" + cls + "\"" +
           (more.empty() ? "" : "," + more) + "}}";
}
std::string cord_json(const std::string &from, int out, const std::string &to, int in)
{
    return "{\"patchline\":{\"source\":[\"" + from + "\"," + std::to_string(out) +
           "],\"destination\":[\"" + to + "\"," + std::to_string(in) + "]}}";
}
std::string patcher_json(const std::vector<std::string> &boxes, const std::vector<std::string> &cords)
{
    std::string s = "{\"patcher\":{\"rect\":[1,2,3,4],\"boxes\":[";
    for (size_t i = 0; i < boxes.size(); i++)
        s += (i ? "," : "") + boxes[i];
    s += "],\"lines\":[";
    for (size_t i = 0; i < cords.size(); i++)
        s += (i ? "," : "") + cords[i];
    return s + "]}}";
}

class PatcherBoxes : public HostTest {
protected:
    void load(const std::string &text)
    {
        std::string why;
        ASSERT_TRUE(runtime::patcher_load_text(text, why)) << why;
        runtime::after_step();
        rec.take();
    }
    Lines click(const std::string &id)
    {
        EXPECT_TRUE(runtime::box_click(runtime::box_find(id))) << id;
        runtime::after_step();
        return rec.take();
    }
};

TEST_F(PatcherBoxes, CordsCarryOutletsToInletsInTheOrderMade)
{
    load(patcher_json(
        {box_json("m", "message", "\"text\":\"add 0 0 1000 1, 250\""), box_json("A", "qurvel"),
         box_json("y", "flonum"), box_json("p", "newobj", "\"text\":\"print Y\""),
         box_json("s", "message", "\"text\":\"set\"")},
        {cord_json("m", 0, "A", 0), cord_json("A", 0, "p", 0), cord_json("A", 0, "y", 0),
         cord_json("y", 0, "p", 0), cord_json("A", 0, "s", 1)}));
    // Depth first: the print gets the Y, then the flonum, which sends it on to the print
    // before the message box's right inlet takes it as its text.
    EXPECT_EQ(click("m"), (Lines{"m out0: add 0 0 1000 1", "m out0: int 250", "A out0: float 0.25",
                                 "p print: 0.25", "y out0: float 0.25", "p print: 0.25",
                                 "A notify: modified"}));
    EXPECT_EQ(attr_text(runtime::box_find("s"), "text"), "0.25") << "inlet 1 sets, sends nothing";
    // A freed box takes its cords with it.
    runtime::box_free(runtime::box_find("y"));
    rec.take();
    EXPECT_EQ(click("m"), (Lines{"m out0: add 0 0 1000 1", "m out0: int 250", "A out0: float 0.25",
                                 "p print: 0.25", "A notify: modified"}));
    EXPECT_EQ(runtime::cords().size(), 3u);
}

TEST_F(PatcherBoxes, LoopsOfCordsStopWithARemark)
{
    load(patcher_json({box_json("m", "message", "\"text\":\"1\""), box_json("n", "number")},
                      {cord_json("m", 0, "n", 0), cord_json("n", 0, "n", 0)}));
    ASSERT_TRUE(runtime::box_click(runtime::box_find("m")));
    Lines got = rec.take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().rfind("host: stack overflow", 0), 0u) << got.back();
}

TEST_F(PatcherBoxes, ALoopThatFansOutStopsAtOnce)
{
    // Two cords from n's outlet back into n: each level would send twice, so a loop stopped
    // only in depth would come back down and go round again from every level.
    load(patcher_json({box_json("m", "message", "\"text\":\"1\""), box_json("n", "number")},
                      {cord_json("m", 0, "n", 0), cord_json("n", 0, "n", 0),
                       cord_json("n", 0, "n", 0)}));
    ASSERT_TRUE(runtime::box_click(runtime::box_find("m")));
    Lines got = rec.take();
    long remarks = std::count_if(got.begin(), got.end(), [](const std::string &l) {
        return l.rfind("host: stack overflow", 0) == 0;
    });
    EXPECT_EQ(remarks, 1);
    EXPECT_LT(got.size(), 1100u) << "every delivery after the overflow is dropped";
    // The next event plays again from the start.
    ASSERT_TRUE(runtime::box_click(runtime::box_find("m")));
    EXPECT_EQ(rec.take().size(), got.size());
}

TEST_F(PatcherBoxes, MessageBoxSemicolonsSendToNamedReceivers)
{
    struct Row {
        const char *text;
        Lines sent;
    } rows[] = {
        {"; foo 1", {"foo recv: int 1"}},
        {"; foo 1 2, bar; bar set 3", {"foo recv: list 1 2", "foo recv: bar", "bar recv: set 3"}},
        {"5; foo go", {"m out0: int 5", "foo recv: go"}},
        {"add 1;foo 2.5;", {"m out0: add 1", "foo recv: float 2.5"}},
        {"; nobody 1; foo $1; 7 8; ; foo", {"foo recv: int 0"}},
        {"; q add 0 0 1000 1, 500", {"q out0: float 0.5", "q notify: modified"}},
    };
    for (const Row &row : rows) {
        runtime::reset();
        runtime::receiver_new("foo");
        runtime::receiver_new("bar");
        std::string text = row.text;
        load(patcher_json({box_json("m", "message", "\"text\":\"" + text + "\""),
                           box_json("q", "qurvel")},
                          {}));
        runtime::bind(gensym("q"), runtime::box_find("q"));
        Lines got = click("m");
        // the modified notice of the qurvel box comes after the step
        EXPECT_EQ(got, row.sent) << text;
    }
}

TEST_F(PatcherBoxes, AnIntBoxHoldsHugeValuesAtTheEndsOfItsRange)
{
    struct Row {
        const char *value;
        const char *sent;
    } rows[] = {
        {"3.333e20", "n out0: int 9223372036854775807"},
        {"-3.333e20", "n out0: int -9223372036854775808"},
        {"-2.9", "n out0: int -2"},
    };
    for (const Row &row : rows) {
        runtime::reset();
        load(patcher_json({box_json("m", "message", std::string("\"text\":\"") + row.value + "\""),
                           box_json("n", "number")},
                          {cord_json("m", 0, "n", 0)}));
        Lines got = click("m");
        ASSERT_EQ(got.size(), 2u) << row.value;
        EXPECT_EQ(got[1], row.sent);
        std::vector<runtime::TextDrawn> shown = runtime::texts_drawn(runtime::box_find("n"));
        ASSERT_FALSE(shown.empty()) << row.value;
        EXPECT_EQ(shown.back().text, std::string(row.sent).substr(12)) << "the digits shown";
    }
}

TEST_F(PatcherBoxes, UnknownClassesAreKeptShownAndSavedAgain)
{
    const std::string unknown =
        box_json("u", "newobj", "\"text\":\"unpack f f\",\"patching_rect\":[5,6,70,22],"
                                "\"saved\":{\"nested\":[1,{\"a\":true}]}");
    const std::string cord = "{\"patchline\":{\"source\":[\"m\",0],\"destination\":[\"u\",0],"
                             "\"midpoints\":[10,20,30,40],\"order\":1}}";
    std::string why;
    ASSERT_TRUE(runtime::patcher_load_text(
        patcher_json({box_json("m", "message", "\"text\":\"go\",\"fontsize\":13"), unknown,
                      box_json("w", "widget")},
                     {cord}),
        why))
        << why;
    Lines got = rec.take();
    EXPECT_EQ(got, (Lines{"host: no class named unpack: u is kept as an empty box",
                          "host: no class named widget: w is kept as an empty box"}));
    std::vector<runtime::KeptBox> kept = runtime::kept_boxes();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, "u");
    EXPECT_EQ(kept[0].text, "unpack f f");
    EXPECT_EQ(kept[0].x + kept[0].y + kept[0].width + kept[0].height, 5 + 6 + 70 + 22);
    EXPECT_EQ(runtime::cords().at(0).midpoints, (std::vector<double>{10, 20, 30, 40}));
    // A click reaches nothing through a cord to a kept box.
    EXPECT_EQ(click("m"), (Lines{"m out0: go"}));

    std::string path = ::testing::TempDir() + "patcher_boxes_saved.json";
    ASSERT_TRUE(runtime::patcher_save(path, why)) << why;
    std::ifstream in(path);
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    std::remove(path.c_str());
    ASSERT_FALSE(saved.is_discarded());
    const nlohmann::json &p = saved["patcher"];
    EXPECT_EQ(p["rect"], nlohmann::json::parse("[1,2,3,4]"));
    ASSERT_EQ(p["boxes"].size(), 3u);
    EXPECT_EQ(p["boxes"][0]["box"]["text"], "go");
    EXPECT_EQ(p["boxes"][0]["box"]["fontsize"], 13) << "keys the box does not read come back";
    EXPECT_EQ(p["boxes"][1], nlohmann::json::parse(unknown));
    EXPECT_EQ(p["lines"][0], nlohmann::json::parse(cord));
}

TEST_F(PatcherBoxes, BadCordsRefuseTheFile)
{
    const std::string boxes = box_json("m", "message");
    const char *bad[] = {
        "{\"patcher\":{\"boxes\":[" "%s" "],\"lines\":{}}}",
        "{\"patcher\":{\"boxes\":[" "%s" "],\"lines\":[1]}}",
        "{\"patcher\":{\"boxes\":[" "%s" "],\"lines\":[{\"patchline\":{\"source\":[\"m\",0]}}]}}",
        "{\"patcher\":{\"boxes\":[" "%s" "],\"lines\":[{\"patchline\":{\"source\":[\"m\",-1],"
        "\"destination\":[\"m\",0]}}]}}",
        "{\"patcher\":{\"boxes\":[" "%s" "],\"lines\":[{\"patchline\":{\"source\":[0,0],"
        "\"destination\":[\"m\",0]}}]}}",
    };
    for (const char *format : bad) {
        std::string text = format;
        text.replace(text.find("%s"), 2, boxes);
        std::string why;
        EXPECT_FALSE(runtime::patcher_load_text(text, why)) << text;
        EXPECT_TRUE(runtime::boxes().empty()) << text;
        EXPECT_TRUE(runtime::cords().empty()) << text;
    }
}

}  // namespace
