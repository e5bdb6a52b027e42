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

    // A message box that sends itself a bang twice by its name stops the same way.
    runtime::reset();
    load(patcher_json({box_json("s", "message", "\"text\":\"; self bang; self bang\"")}, {}));
    runtime::bind(gensym("self"), runtime::box_find("s"));
    EXPECT_EQ(click("s"), (Lines{"host: stack overflow: the messages of s make a loop"}));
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

// What a file held comes back as it was, key by key and box by box in place: a resave changes
// only what the boxes changed, and adds what a box saves that the file lacked (every attribute
// its class saves, at its default too) after the file's keys.
TEST_F(PatcherBoxes, SavingKeepsTheFileWhole)
{
    using nlohmann::ordered_json;
    const std::string file =
        "{\"patcher\":{\"fileversion\":1,\"rect\":[10,20,300,200],\"boxes\":["
        "{\"box\":{\"id\":\"m\",\"maxclass\":\"message\",\"numinlets\":2,\"numoutlets\":1,"
        "\"outlettype\":[\"\"],\"patching_rect\":[10,10,50,22],\"text\":\"add 0 0\"}},"
        "{\"box\":{\"id\":\"u\",\"maxclass\":\"newobj\",\"text\":\"zl group 4\"}},"
        "{\"box\":{\"id\":\"n\",\"maxclass\":\"number\",\"parameter_enable\":0,"
        "\"patching_rect\":[10,80,50,22]}},"
        "{\"box\":{\"id\":\"q\",\"maxclass\":\"qurvel\",\"numinlets\":1,\"numoutlets\":4,"
        "\"outlettype\":[\"\",\"\",\"\",\"bang\"],\"patching_rect\":[100,10,200,100],"
        "\"add\":[\"l\",0,0.0,0.0,1000.0,1.0]}}],"
        "\"lines\":[],\"dependency_cache\":[]}}";
    load(file);
    ordered_json want = ordered_json::parse(file);
    ordered_json defaults = ordered_json::parse(runtime::saved_defaults_json(runtime::find_class("qurvel")));
    ASSERT_GE(defaults.size(), 30u);
    EXPECT_EQ(defaults["nlines"], 1);
    EXPECT_EQ(defaults["domain"], ordered_json::parse("[0.0,1000.0]"));
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        want["patcher"]["boxes"][3]["box"][it.key()] = it.value();
    EXPECT_EQ(ordered_json::parse(runtime::patcher_text()), want);

    // A change is made where the key stands; a saved key that the box no longer writes goes.
    send(runtime::box_find("q"), "clear");
    runtime::box_resize(runtime::box_find("m"), 60, 22);
    want["patcher"]["boxes"][0]["box"]["patching_rect"] = ordered_json::parse("[10.0,10.0,60.0,22.0]");
    want["patcher"]["boxes"][3]["box"].erase("add");
    EXPECT_EQ(ordered_json::parse(runtime::patcher_text()), want);
    // An attribute set away from its default changes where it stands.
    send(runtime::box_find("q"), "editmode 1");
    want["patcher"]["boxes"][3]["box"]["editmode"] = 1;
    EXPECT_EQ(ordered_json::parse(runtime::patcher_text()), want);
}

// Keys whose values are no atoms (objects, true and false, null, arrays in arrays) are what
// real patchers hold for the host's own use: the file opens, the boxes are made from what they
// understand, and those keys come back as they were, in their places.
TEST_F(PatcherBoxes, KeysThatHoldNoAtomsAreKeptAsTheyWere)
{
    using nlohmann::ordered_json;
    const std::string file =
        "{\"patcher\":{\"boxes\":["
        "{\"box\":{\"id\":\"m\",\"maxclass\":\"message\",\"text\":\"float 500\","
        "\"patching_rect\":[10.0,10.0,80.0,22.0],\"presentation\":true,\"hidden\":false,\"varname\":null}},"
        "{\"box\":{\"id\":\"q\",\"maxclass\":\"qurvel\",\"patching_rect\":[100,10,200,100],"
        "\"saved_attribute_attributes\":{\"valueof\":{\"parameter_longname\":\"env\","
        "\"parameter_steps\":[1,{\"a\":[]}]}},"
        "\"grid\":[[1,2],[3,4]],\"mixed\":[1,\"two\",{\"three\":3}],\"empty\":{},"
        "\"add\":[\"l\",0,0.0,0.0,1000.0,1.0]}}],"
        "\"lines\":[{\"patchline\":{\"source\":[\"m\",0],\"destination\":[\"q\",0],"
        "\"order\":null,\"hidden\":false}}]}}";
    load(file);
    // The box took its points from the file, and the cord works.
    EXPECT_EQ(click("m"), (Lines{"m out0: float 500", "q out0: float 0.5"}));
    ordered_json want = ordered_json::parse(file);
    ordered_json defaults = ordered_json::parse(runtime::saved_defaults_json(runtime::find_class("qurvel")));
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        want["patcher"]["boxes"][1]["box"][it.key()] = it.value();
    EXPECT_EQ(ordered_json::parse(runtime::patcher_text()), want);
}

// A patcher made here is saved with the keys the host writes for a new one.
TEST_F(PatcherBoxes, ANewPatcherHasTheHostsKeys)
{
    runtime::box_new("A", "qurvel", 0, nullptr);
    nlohmann::ordered_json p = nlohmann::ordered_json::parse(runtime::patcher_text())["patcher"];
    for (const char *key : {"fileversion", "appversion", "classnamespace", "rect", "boxes", "lines"})
        EXPECT_TRUE(p.contains(key)) << key;
    const nlohmann::ordered_json &box = p["boxes"][0]["box"];
    EXPECT_EQ(box["numinlets"], 1);
    EXPECT_EQ(box["numoutlets"], 4);
    EXPECT_EQ(box["outlettype"], nlohmann::ordered_json::parse("[\"\", \"list\", \"list\", \"bang\"]"));
    EXPECT_TRUE(p["lines"].is_array());
}

// A subpatcher box holds a patcher of its own, with ids that may repeat the parent's; one saved
// with showontab is a tab of its parent's window. Its boxes play and save as any other.
TEST_F(PatcherBoxes, SubpatchersOpenPlayAndSaveInPlace)
{
    // Each box with its place, which every saved box holds.
    const std::string at = "\"patching_rect\":[10,10,100,22],";
    const std::string inner =
        "{\"fileversion\":1,\"showontab\":1,\"rect\":[0,26,640,480],\"boxes\":[" +
        box_json("obj-1", "message", at + "\"text\":\"hello 1\"") + "," +
        box_json("obj-2", "newobj", at + "\"text\":\"print tab\"") + "],\"lines\":[" +
        cord_json("obj-1", 0, "obj-2", 0) + "]}";
    const std::string file =
        patcher_json({box_json("obj-1", "comment", at + "\"text\":\"title\""),
                      box_json("obj-2", "newobj", at + "\"text\":\"p basic\",\"patcher\":" + inner),
                      box_json("obj-3", "newobj", at + "\"text\":\"p hidden\",\"patcher\":"
                                                  "{\"boxes\":[],\"lines\":[]}")},
                     {});
    load(file);
    std::vector<runtime::Patcher> ps = runtime::patchers();
    ASSERT_EQ(ps.size(), 3u);
    EXPECT_EQ(ps[0].owner, "");
    EXPECT_EQ(ps[0].boxes, (Lines{"obj-1", "obj-2", "obj-3"}));
    EXPECT_EQ(ps[1].owner, "obj-2");
    EXPECT_EQ(ps[1].name, "basic");
    EXPECT_TRUE(ps[1].showontab);
    EXPECT_EQ(ps[1].boxes, (Lines{"obj-2/obj-1", "obj-2/obj-2"}));
    EXPECT_EQ(ps[2].name, "hidden");
    EXPECT_FALSE(ps[2].showontab);
    EXPECT_EQ(runtime::box_patcher("obj-2/obj-1"), "obj-2");
    EXPECT_EQ(runtime::box_patcher("obj-1"), "");
    EXPECT_EQ(click("obj-2/obj-1"), (Lines{"obj-2/obj-1 out0: hello 1", "obj-2/obj-2 print: hello 1"}));
    EXPECT_EQ(nlohmann::ordered_json::parse(runtime::patcher_text()),
              nlohmann::ordered_json::parse(file));
    // Nested too deeply, or a patcher that is not one, refuses the whole file.
    runtime::reset();
    std::string deep = "{\"boxes\":[]}";
    for (int i = 0; i < 10; i++)
        deep = "{\"boxes\":[" + box_json("s", "newobj", "\"text\":\"p s\",\"patcher\":" + deep) + "]}";
    std::string why;
    EXPECT_FALSE(runtime::patcher_load_text("{\"patcher\":" + deep + "}", why));
    EXPECT_FALSE(runtime::patcher_load_text(
        patcher_json({box_json("s", "newobj", "\"text\":\"p s\",\"patcher\":[]")}, {}), why));
    EXPECT_NE(why.find("\"patcher\" is not an object"), std::string::npos) << why;
    EXPECT_TRUE(runtime::boxes().empty());
}

// route, prepend and receive as the host's: what a help patcher puts between an outlet and
// what a person sees.
TEST_F(PatcherBoxes, RoutePrependAndReceivePassMessagesOn)
{
    load(patcher_json(
        {box_json("r", "newobj", "\"text\":\"route 0 1 dump\""),
         box_json("pr", "newobj", "\"text\":\"prepend set\""),
         box_json("show", "message"), box_json("in", "newobj", "\"text\":\"receive here\"")},
        {cord_json("r", 2, "pr", 0), cord_json("pr", 0, "show", 0), cord_json("in", 0, "r", 0)}));
    t_object *r = runtime::box_find("r");
    int inlets = 0, outlets = 0;
    runtime::box_ports(r, inlets, outlets);
    EXPECT_EQ(outlets, 4);
    const struct {
        const char *message;
        Lines lines;
    } rows[] = {
        {"0 0.5", {"r out0: float 0.5"}},
        {"1 2 3", {"r out1: list 2 3"}},
        {"1", {"r out1: bang"}},
        {"dump 4 b0 1 2", {"r out2: list 4 b0 1 2", "pr out0: set 4 b0 1 2"}},
        {"2 0.5", {"r out3: list 2 0.5"}},
        {"other 1", {"r out3: other 1"}},
    };
    for (const auto &row : rows) {
        send(r, row.message);
        EXPECT_EQ(rec.take(), row.lines) << row.message;
    }
    EXPECT_EQ(attr_text(runtime::box_find("show"), "text"), "\"4 b0 1 2\"");
    // A message to the name reaches the receive box.
    std::vector<t_atom> m = parse("1 7");
    object_method_typed(gensym("here")->s_thing, gensym("list"), (long)m.size(), m.data(), nullptr);
    EXPECT_EQ(rec.take(), (Lines{"in out0: list 1 7", "r out1: int 7"}));
}

}  // namespace
