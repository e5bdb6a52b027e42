// test_player.cpp: what a script case cannot see of the player: the reports on standard
// error with their line numbers, the exit status, and that a script goes on after a line it
// could not read.
#include "host_api.h"
#include "runtime.h"
#include "script_player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct Played {
    int status;
    std::string out;
    std::string err;
};

Played play(const std::string &script, const std::string &name = "t.qs") {
    std::istringstream in(script);
    std::ostringstream out, err;
    runtime::init(ext_main);   // the object is linked in here, not loaded
    int status = script_player::play(in, name, out, err);
    return {status, out.str(), err.str()};
}

// Keeps only the lines of `text` that do not begin with one of the prefixes the host uses for
// its own chatter (the load banner), so that tests compare only what they caused.
std::string without_posts(const std::string &text) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.rfind("post: ", 0) != 0)
            kept += line + '\n';
    return kept;
}

struct ReportRow {
    const char *name;
    const char *script;
    const char *err;    // everything the player writes on standard error
};

const ReportRow report_rows[] = {
    {"unknown command", "frob A\n", "t.qs:1: unknown command or box: frob\n"},
    {"unknown box", "new A qurvel\nget B nlines\n", "t.qs:2: unknown box: B\n"},
    {"message to an unknown box", "B add 0 0\n", "t.qs:1: unknown command or box: B\n"},
    {"number for a word", "5 add\n", "t.qs:1: unknown command or box: 5\n"},
    {"missing operand", "new A qurvel\nget A\n", "t.qs:2: missing operand (get ID ATTR)\n"},
    {"extra operand", "new A qurvel\nfree A A\n", "t.qs:2: extra operand: A (free ID)\n"},
    {"duplicate id", "new A qurvel\nnew A qurvel\n", "t.qs:2: duplicate id: A\n"},
    {"command name as id", "new get qurvel\n", "t.qs:1: bad box id (a command's name): get\n"},
    {"number as id", "new 3 qurvel\n", "t.qs:1: bad box id: 3\n"},
    {"bad mouse event", "new A qurvel\nmouse A fly 1 2\n",
     "t.qs:2: bad mouse event: fly (one of enter leave move down drag up doubleclick)\n"},
    {"bad mouse position", "new A qurvel\nmouse A down x 2\n", "t.qs:2: bad x: x\n"},
    {"bad modifier", "new A qurvel\nmouse A down 1 2 meta\n",
     "t.qs:2: bad modifier: meta (shift control alt right command, or their bit mask 2 4 8 32 1)\n"},
    {"modifier by another name", "new A qurvel\nmouse A down 1 2 ctrl\n",
     "t.qs:2: bad modifier: ctrl (shift control alt right command, or their bit mask 2 4 8 32 1)\n"},
    {"negative mask", "new A qurvel\nmouse A down 1 2 -4\n", "t.qs:2: bad modifier mask: -4\n"},
    {"negative size", "new A qurvel\nsize A -1 50\n", "t.qs:2: bad size: -1 50\n"},
    {"unknown attribute", "new A qurvel\nget A colour\n", "t.qs:2: unknown attribute: colour\n"},
    {"bad preset slot", "preset store one\n", "t.qs:1: bad preset slot: one\n"},
    {"bad preset operation", "preset keep 1\n",
     "t.qs:1: bad preset operation: keep (store or recall)\n"},
    {"fail alloc zero", "fail alloc 0\n", "t.qs:1: bad allocation number: 0\n"},
    {"fail off with operand", "fail off 2\n", "t.qs:1: extra operand: 2\n"},
    {"bad trace", "trace paint on\n", "t.qs:1: bad trace: paint (redraw)\n"},
    {"bad trace switch", "trace redraw yes\n", "t.qs:1: bad trace switch: yes (on or off)\n"},
    {"comma in a command", "new A qurvel, get A nlines\n",
     "t.qs:1: a command takes no comma (new ID CLASS [ARGS...])\n"},
    {"line begins with a comma", ", A 5\n",
     "t.qs:1: a line begins with a box id or a command, not a comma\n"},
    {"points of a receiver name", "bind foo\npoints foo\n", "t.qs:2: unknown box: foo\n"},
    {"free of an unknown box", "free A\n", "t.qs:1: unknown box: A\n"},
    {"state of an unknown box", "state A\n", "t.qs:1: unknown box: A\n"},
    {"mouse on an unknown box", "mouse A down 1 2\n", "t.qs:1: unknown box: A\n"},
    {"mouse without y", "new A qurvel\nmouse A down 1\n",
     "t.qs:2: missing operand (mouse ID EVENT X Y [MODS...])\n"},
    {"bad width", "new A qurvel\nsize A wide 50\n", "t.qs:2: bad width: wide\n"},
    {"paint without a file name", "new A qurvel\npaint A 5\n", "t.qs:2: bad file name: 5\n"},
    {"save to an empty name", "save \"\"\n", "t.qs:1: bad file name: \"\"\n"},
    {"load a number", "load 1.5\n", "t.qs:1: bad file name: 1.5\n"},
    {"bind a number", "bind 7\n", "t.qs:1: bad name: 7\n"},
    {"bind to an unknown box", "bind foo A\n", "t.qs:1: unknown box: A\n"},
    {"new without a class", "new A\n", "t.qs:1: missing operand (new ID CLASS [ARGS...])\n"},
    {"fail alloc without N", "fail alloc\n", "t.qs:1: missing operand: N (fail alloc N [COUNT])\n"},
    {"fail alloc count zero", "fail alloc 1 0\n", "t.qs:1: bad count: 0\n"},
    {"fail alloc float", "fail alloc 1.5\n", "t.qs:1: bad allocation number: 1.5\n"},
    {"bad fail operation", "fail free 1\n", "t.qs:1: bad fail operation: free (alloc or off)\n"},
    {"trace without a switch", "trace redraw\n", "t.qs:1: missing operand (trace redraw on|off)\n"},
    {"bad thread", "thread audio\n", "t.qs:1: bad thread: audio (scheduler or main)\n"},
    {"thread without a name", "thread\n", "t.qs:1: missing operand (thread scheduler|main)\n"},
    {"line numbers count skipped lines", "\n# comment\n   \n\t# indented\nfrob\n",
     "t.qs:5: unknown command or box: frob\n"},
    {"carriage returns", "new A qurvel\r\nget A\r\n",
     "t.qs:2: missing operand (get ID ATTR)\n"},
};

TEST(Player, ReportsUnreadableLinesWithFileAndLine) {
    for (const ReportRow &row : report_rows) {
        Played p = play(row.script);
        EXPECT_EQ(p.err, row.err) << row.name;
        EXPECT_EQ(p.status, 1) << row.name;
    }
}

// A folder of its own for files a test writes and reads, removed at the end.
struct Folder {
    std::string path;
    Folder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "qurvel-player-XXXXXX").string();
        path = mkdtemp(&name[0]) ? name : "";
    }
    ~Folder() {
        if (!path.empty())
            std::system(("rm -rf '" + path + "'").c_str());
    }
    std::string file(const std::string &name, const std::string &text) const {
        std::string p = path + "/" + name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

TEST(Player, FilesThatCannotBeHadSayWhyOnTheirLine) {
    // What failed, the system's reason and the script line, each once; the line did nothing.
    Folder f;
    ASSERT_FALSE(f.path.empty());
    std::string missing = f.path + "/no/such/folder";
    std::string absent = std::strerror(ENOENT);
    struct {
        const char *name;
        std::string script;
        std::string err;
    } rows[] = {
        {"load of a missing file", "load " + missing + ".json\n",
         "t.qs:1: cannot read " + missing + ".json: " + absent + "\n"},
        {"load of a folder", "new A qurvel\nload " + f.path + "\n",
         "t.qs:2: cannot read " + f.path + ": " + std::strerror(EISDIR) + "\n"},
        {"paint into a missing folder", "new A qurvel\n\npaint A " + missing + ".png\n",
         "t.qs:3: cannot write " + missing + ".png: " + absent + "\n"},
        {"paint an SVG into a missing folder", "new A qurvel\npaint A " + missing + ".svg\n",
         "t.qs:2: cannot write " + missing + ".svg: " + absent + "\n"},
        {"save into a missing folder", "new A qurvel\nsave " + missing + ".json\n",
         "t.qs:2: cannot save " + missing + ".json: " + absent + "\n"},
        {"paint onto a folder", "new A qurvel\npaint A " + f.path + "\n",
         "t.qs:2: cannot write " + f.path + ": " + std::strerror(EISDIR) + "\n"},
    };
    for (const auto &row : rows) {
        Played p = play(row.script);
        EXPECT_EQ(p.err, row.err) << row.name;
        EXPECT_EQ(p.status, 1) << row.name;
        EXPECT_EQ(p.out.find("host: "), std::string::npos) << row.name << ": " << p.out;
    }
}

// A patcher whose first box holds a subpatcher whose first box holds one, ten deep.
std::string nested_too_deep() {
    std::string text = "{\"boxes\": []}";
    for (int i = 0; i < 10; i++)
        text = "{\"boxes\": [{\"box\": {\"id\": \"s" + std::to_string(i) +
               "\", \"maxclass\": \"newobj\", \"text\": \"p\", \"patcher\": " + text + "}}]}";
    return "{\"patcher\": " + text + "}";
}

TEST(Player, RefusedPatchersSayWhereInTheFile) {
    // A file that was read but is no patcher is the host's remark, once, naming the file and,
    // for text that is not JSON, the line and column (counted in bytes from 1) where the
    // parser stopped.
    Folder f;
    ASSERT_FALSE(f.path.empty());
    const std::string deep = nested_too_deep();
    struct {
        const char *name;
        const char *text;
        const char *remark;   // after "host: FILE: not a patcher: "
    } rows[] = {
        {"bad value on line 1", "{\"patcher\": {\"boxes\": [ }",
         "not JSON: line 1, column 25: syntax error while parsing value - unexpected '}'; "
         "expected '[', '{', or a literal"},
        {"missing comma on line 3", "{\"patcher\": {\n  \"boxes\": []\n  \"x\": 1}}\n",
         "not JSON: line 3, column 5: syntax error while parsing object - unexpected string "
         "literal; expected '}'"},
        {"cut short", "{\"patcher\": {\n\"boxes\": [\n",
         "not JSON: line 3, column 1: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
        {"empty", "",
         "not JSON: line 1, column 1: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
        {"a byte that is no text", "\xff",
         "not JSON: line 1, column 1: syntax error while parsing value - invalid literal; "
         "last read: '\\xFF'"},
        {"no boxes", "{\"patcher\": {}}", "no \"boxes\" array"},
        {"box without id", "{\"patcher\": {\"boxes\": [{\"box\": {\"maxclass\": \"qurvel\"}}]}}",
         "box 1: no \"id\" text"},
        {"subpatchers nested too deep", deep.c_str(),
         "box 1: subpatcher: box 1: subpatcher: box 1: subpatcher: box 1: subpatcher: box 1: "
         "subpatcher: box 1: subpatcher: box 1: subpatcher: box 1: subpatcher: box 1: "
         "subpatchers nested more than 8 deep"},
    };
    for (const auto &row : rows) {
        std::string path = f.file("p.json", row.text);
        Played p = play("\nload " + path + "\nnew A qurvel\n");
        // The script goes on without the patcher it asked for: its line fails.
        EXPECT_EQ(p.status, 1) << row.name << ": " << p.err;
        EXPECT_EQ(p.err, "t.qs:2: no patcher loaded from " + path + "\n") << row.name;
        EXPECT_EQ(without_posts(p.out), "host: " + path + ": not a patcher: " + row.remark + "\n")
            << row.name;
    }
}

// A box opened from a file that held only some of its keys is saved as any box is: with its
// place and every attribute its class saves, after the file's own keys (kept as they were),
// the keys a box made by `new` is saved with; a second save of that file changes nothing.
TEST(Player, ABoxOpenedFromAFileIsSavedWithEveryAttributeItsClassSaves) {
    using json = nlohmann::ordered_json;
    Folder f;
    ASSERT_FALSE(f.path.empty());
    std::string in = f.file("in.json",
                            "{\"patcher\": {\"boxes\": [{\"box\": {\"id\": \"A\", \"maxclass\": "
                            "\"qurvel\", \"mine\": 7, \"add\": [\"l\", 0, 0.0, 0.0, 1000.0, 1.0]}}]}}");
    Played p = play("load " + in + "\nA legend 0\nsave " + f.path + "/a.json\nnew B qurvel\nsave " +
                    f.path + "/b.json\nfree B\nload " + f.path + "/a.json\nsave " + f.path +
                    "/again.json\n");
    ASSERT_EQ(p.status, 0) << p.err;
    auto read = [&](const char *name) {
        std::ifstream file(f.path + "/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    json a = json::parse(read("a.json"))["patcher"]["boxes"][0]["box"];
    json b = json::parse(read("b.json"))["patcher"]["boxes"][1]["box"];
    std::vector<std::string> got, want = {"id", "maxclass", "mine", "add"};
    for (auto it = a.begin(); it != a.end(); ++it) got.push_back(it.key());
    for (auto it = b.begin(); it != b.end(); ++it)
        if (it.key() != "id" && it.key() != "maxclass" && it.key() != "numinlets" &&
            it.key() != "numoutlets" && it.key() != "outlettype")   // the ports: the host's
            want.push_back(it.key());
    ASSERT_GE(want.size(), 30u);
    EXPECT_EQ(got, want);
    EXPECT_EQ(a["legend"], 0);
    EXPECT_EQ(a["nlines"], 1);
    EXPECT_EQ(a["mine"], 7);
    EXPECT_EQ(read("again.json"), read("a.json"));
}

TEST(Player, UnterminatedQuoteIsReportedOnItsLine) {
    Played p = play("new A qurvel\nA add \"0 0\n");
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.err.rfind("t.qs:2: ", 0), 0u) << p.err;
}

TEST(Player, GoesOnAfterAReportedLine) {
    Played p = play("new A qurvel\nfrob\nget A nlines\nget A\nget A iter\n");
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(without_posts(p.out), "A nlines: 1\nA iter: 10\n");
    EXPECT_EQ(p.err, "t.qs:2: unknown command or box: frob\n"
                     "t.qs:4: missing operand (get ID ATTR)\n");
}

TEST(Player, AReportedLineDoesNothing) {
    // The modifier is read after the event and position: a late bad operand must not leave
    // the box entered, nor a bad count leave allocations failing.
    Played p = play("new A qurvel\nmouse A enter 10 10 meta\nfail alloc 1 0\n"
                    "A add 0 0.5\nstate A\nA 10\n");
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(without_posts(p.out),
              "A notify: modified\n"
              "A state: hover -1 part -1 selected -1 dragged 0 inside 0 input 0 pending 0\n"
              "A out0: float 0.5\n");
}

TEST(Player, ObjectReportsLeaveTheStatusAlone) {
    // The object warns about both messages, and the host remarks on the unknown class and
    // selector: events of the patch, not lines the player could not read.
    Played p = play("new A qurvel\nA add 1\nA frobnicate\nnew B noclass\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.err, "");
    std::string out = without_posts(p.out);
    EXPECT_NE(out.find("A warn: add: not enough arguments\n"), std::string::npos) << out;
    EXPECT_NE(out.find("host: "), std::string::npos) << out;
}

TEST(Player, NamesTheScriptAsGiven) {
    EXPECT_EQ(play("frob\n", "-").err, "-:1: unknown command or box: frob\n");
    EXPECT_EQ(play("frob\n", "stdin").err, "stdin:1: unknown command or box: frob\n");
}

TEST(Player, PlaysStartFromAnEmptyHost) {
    // The first play's box is gone when the second starts: the id is free again and the
    // second play's box has its own defaults.
    Played first = play("new A qurvel @nlines 2\nfail alloc 1 1000\n");
    EXPECT_EQ(first.status, 0) << first.err;
    Played second = play("new A qurvel\nget A nlines\nA add 0 0.5\nA 10\n");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(without_posts(second.out),
              "A nlines: 1\nA notify: modified\nA out0: float 0.5\n");
}

// A message line after `thread scheduler` is delivered there: a number answers at once and a
// dump's body waits for the main thread's step, so it comes after. The next play starts on
// the main thread again, where both run at once, in the order sent.
TEST(Player, ThreadSchedulerLastsForItsPlay) {
    const char *dump_then_number = "A dump, 250\n";
    Played first = play(std::string("new A qurvel\nA add 0 0 1000 1\nthread scheduler\n") +
                        dump_then_number);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(without_posts(first.out), "A notify: modified\nA out0: float 0.25\n"
                                        "A out2: list 0.0 0.0\nA out2: list 1000.0 1.0\n");
    Played second = play(std::string("new A qurvel\nA add 0 0 1000 1\n") + dump_then_number);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(without_posts(second.out), "A notify: modified\nA out2: list 0.0 0.0\n"
                                         "A out2: list 1000.0 1.0\nA out0: float 0.25\n");
}

TEST(Player, EmptyScriptPrintsNothing) {
    Played p = play("");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(without_posts(p.out), "");
    EXPECT_EQ(p.err, "");
}

}  // namespace

// A .txt paint writes the paint's graphics calls, one a line, as the object made them (the
// form two builds' paints are compared by); the same box paints the same text again.
TEST(Player, PaintWritesTheCallsAsTextForTxt) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    std::string calls = folder.path + "/a.txt", png = folder.path + "/a.png";
    Played p = play("new A qurvel @patching_rect 0 0 120 80 @bgcolor 0.25 0.5 0.75 1\n"
                    "A add 10 0.5 b0 20 0.7\nA add 900 0.2\nmouse A enter 30 30\nmouse A down 30 30\n"
                    "paint A " + calls + "\npaint A " + png + "\n");
    EXPECT_EQ(p.status, 0) << p.err;
    std::ifstream in(calls);
    std::string text;
    for (std::string line; std::getline(in, line);)
        text += line + "\n";
    EXPECT_EQ(text.rfind("jgraphics_set_source_jrgba 0.25 0.5 0.75 1\n"
                         "jgraphics_rectangle 0 0 120 80\njgraphics_fill\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("\njgraphics_line_to "), std::string::npos) << text;
    EXPECT_NE(text.find("\njgraphics_oval "), std::string::npos) << "the points: " << text;
    EXPECT_NE(text.find("\njtextlayout_draw 4 2 112 76 9 10.5 0 0 0 1 \"X: 222.2222  Y: 0.2941\" "
                        "\"Arial\"\n"), std::string::npos) << "the legend: " << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("jgraphics_", 0) == 0 || line.rfind("jtextlayout_draw ", 0) == 0)
            << line;
    std::ifstream picture(png, std::ios::binary);
    char magic[4] = {};
    picture.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "a .png paint still writes a picture";

    Played again = play("new A qurvel @patching_rect 0 0 120 80 @bgcolor 0.25 0.5 0.75 1\n"
                        "A add 10 0.5 b0 20 0.7\nA add 900 0.2\nmouse A enter 30 30\nmouse A down 30 30\n"
                        "paint A " + calls + "\n");
    std::ifstream in2(calls);
    std::stringstream text2;
    text2 << in2.rdbuf();
    EXPECT_EQ(text2.str(), text);
}
