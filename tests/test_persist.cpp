// Points saved with the patcher, in presets, and restored when a box is made.
#include "host_fixture.h"
#include "record_access.h"

#include "undo.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

using nlohmann::json;

namespace {

class Persist : public HostTest {
protected:
    std::string path;

    void SetUp() override
    {
        HostTest::SetUp();
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = ::testing::TempDir() + "persist_" + info->name() + ".json";
    }
    void TearDown() override
    {
        std::remove(path.c_str());
        HostTest::TearDown();
    }

    t_object *make(const std::string &id, const std::string &args = "")
    {
        t_object *b = box(id, args);
        runtime::after_step();
        return b;
    }
    static std::string points(t_object *b, long line) { return described_line(b, line); }
    // The console texts so far, without the box's id ("warn: add: ..."). Outlets, notices and
    // redraws are left out.
    std::vector<std::string> console()
    {
        std::vector<std::string> out;
        for (const std::string &line : rec.take()) {
            for (const char *kind : {"post: ", "warn: ", "error: "}) {
                size_t at = line.find(kind);
                if (at != std::string::npos && (at == 0 || line[at - 1] == ' ')) {
                    out.push_back(line.substr(at));
                    break;
                }
            }
        }
        return out;
    }

    // Stores a preset of the box, changes everything it holds (clears the lines, sets the
    // domain and range, the working line and a point on it), then recalls it.
    void store_change_recall(t_object *x)
    {
        runtime::preset_store(1);
        send(x, "clearall, setdomain 0 10, setrange -1 1, line 1, add 5 0.5");
        runtime::preset_recall(1);
        runtime::after_step();
    }

    void save()
    {
        std::string why;
        ASSERT_TRUE(runtime::patcher_save(path, why)) << why;
    }

    // Opens the saved patcher in a host that has forgotten every box.
    void reopen()
    {
        runtime::reset();
        std::string why;
        ASSERT_TRUE(runtime::patcher_load(path, why)) << why;
        runtime::after_step();
    }

    // The saved dictionary of box `id`, as the file holds it.
    json saved_box(const std::string &id)
    {
        std::ifstream in(path);
        json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded())
            return json();
        for (const json &entry : doc["patcher"]["boxes"])
            if (entry["box"]["id"] == id)
                return entry["box"];
        return json();
    }
};

// JSON equality that also tells a long from a float of the same value.
std::string typed(const json &j)
{
    std::ostringstream s;
    for (const json &a : j) {
        if (a.is_string())
            s << "s:" << a.get<std::string>();
        else if (a.is_number_integer())
            s << "i:" << a.get<long long>();
        else if (a.is_number_float())
            s << "f:" << a.get<double>();
        else
            s << "?" << a.dump();
        s << ' ';
    }
    return s.str();
}

// Saved with the patcher and opened again: the points come back on their lines, unfixed, and
// not rescaled by the saved setdomain applied first; the restore goes through add, so one
// undo takes the box back to an empty function. A box without points saves no entry.
TEST_F(Persist, SavesLinesWithPointsAndReopens)
{
    struct Row {
        const char *name;
        const char *args;
        const char *edits;
        std::vector<std::string> before;    // the lines when saved
        const char *saved;                  // the "add" entry, or none
        std::vector<std::string> after;     // the lines when opened again
        const char *setdomain;
    } rows[] = {
        {"lines with points", "@nlines 3 @setdomain 0. 2000.",
         "add l 0 0 0 1500 1 l 2 100 0.5 b1 200 0.7 300 -0.5, fix 1 1",
         {"0 0 | 1500 1 fix", "-", "100 0.5 b1 200 0.7 | 300 -0.5"},
         R"(["l", 0, 0.0, 0.0, 1500.0, 1.0, "l", 2, 100.0, 0.5, "b1", 200.0, 0.7, 300.0, -0.5])",
         {"0 0 | 1500 1", "-", "100 0.5 b1 200 0.7 | 300 -0.5"}, "0.0 2000.0"},
        {"no points, no entry", "@nlines 2", "", {"-", "-"}, nullptr, {"-", "-"}, "0.0 1000.0"},
    };
    for (const Row &row : rows) {
        runtime::reset();
        t_object *x = make("A", row.args);
        if (*row.edits)
            send(x, row.edits);
        for (size_t i = 0; i < row.before.size(); i++)
            ASSERT_EQ(points(x, (long)i), row.before[i]) << row.name << ", line " << i;
        save();
        json box = saved_box("A");
        ASSERT_TRUE(box.is_object()) << row.name;
        if (row.saved)
            EXPECT_EQ(typed(box["add"]), typed(json::parse(row.saved))) << row.name;
        else
            EXPECT_FALSE(box.contains("add")) << row.name;

        reopen();
        x = runtime::box_find("A");
        ASSERT_NE(x, nullptr) << row.name;
        BoxDescription d = described(x);
        ASSERT_EQ(d.lines.size(), row.after.size()) << row.name;
        for (size_t i = 0; i < row.after.size(); i++) {
            EXPECT_EQ(described_line(d, (long)i), row.after[i]) << row.name << ", line " << i;
            EXPECT_EQ(d.counts[i], (long)d.lines[i].size()) << row.name << ", line " << i;
        }
        EXPECT_EQ(attr_text(x, "setdomain"), row.setdomain) << row.name;
        send(x, "undo");
        for (size_t i = 0; i < row.after.size(); i++)
            EXPECT_EQ(points(x, (long)i), "-") << row.name << ", line " << i;
    }
}

TEST_F(Persist, JoiningALiveNameIgnoresTheSavedList)
{
    t_object *x = make("A", "@name persist_shared");
    send(x, "add 0 0 1000 1");
    save();

    runtime::reset();
    t_object *live = make("L", "@name persist_shared");
    send(live, "add 10 0.1 20 0.2 30 0.3");
    std::string why;
    ASSERT_TRUE(runtime::patcher_load(path, why)) << why;
    runtime::after_step();
    x = runtime::box_find("A");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(described(x).function, described(live).function);
    EXPECT_EQ(points(x, 0), "10 0.1 | 20 0.2 | 30 0.3");
}

TEST_F(Persist, SaveWithoutMemory)
{
    const char *lost = "error: save: not enough memory for the 6 atoms of this box's points: "
                       "the patcher is saved without them";
    struct Row {
        const char *name;
        const char *args;
        std::vector<std::string> said;
    } rows[] = {
        // points missing from the file are no mere notice of memory: noerror does not hide it
        {"reported", "", {"error: save: critical error.", lost}},
        {"said with noerror too", "@noerror 1", {"error: save: critical error.", lost}},
    };
    for (const Row &row : rows) {
        runtime::reset();
        t_object *x = make("A", row.args);
        send(x, "add 0 0 1000 1");
        rec.take();
        runtime::fail_alloc(1, 1);
        save();
        runtime::fail_off();
        EXPECT_EQ(console(), row.said) << row.name;
        json box = saved_box("A");
        ASSERT_TRUE(box.is_object()) << row.name;
        EXPECT_FALSE(box.contains("add")) << row.name;
        EXPECT_EQ(points(x, 0), "0 0 | 1000 1") << row.name;
    }
}

TEST_F(Persist, PresetRecallRebuildsTheFunction)
{
    t_object *x = make("A", "@nlines 2 @undos 20");
    send(x, "setrange -2 2, domain 0 900, add l 1 100 0.5 900 -0.5 b0 500 0.1");
    store_change_recall(x);

    // The bounds came while the lines were empty, and domain after setdomain; the points
    // went to line 1 because of the line entry before them; line 0 is the working line again.
    EXPECT_EQ(points(x, 0), "-");
    EXPECT_EQ(points(x, 1), "100 0.5 | 900 -0.5 b0 500 0.1");
    EXPECT_EQ(attr_text(x, "setdomain"), "0.0 1000.0");
    EXPECT_EQ(attr_text(x, "setrange"), "-2.0 2.0");
    EXPECT_EQ(attr_text(x, "domain"), "0.0 900.0");
    EXPECT_EQ(attr_text(x, "range"), "-2.0 2.0");
    EXPECT_EQ(attr_text(x, "line"), "0");

    // The recalled entries that record an undo step are, in order, clearall, setdomain,
    // setrange and one add per point (domain, range and line record nothing): undoing them
    // one by one walks back through exactly those states.
    struct Row {
        const char *taken_back;
        const char *line1;
        const char *setdomain;
        const char *setrange;
    } rows[] = {
        {"add of the second point", "100 0.5", "0.0 1000.0", "-2.0 2.0"},
        {"add of the first point", "-", "0.0 1000.0", "-2.0 2.0"},
        {"setrange", "-", "0.0 1000.0", "-1.0 1.0"},
        {"setdomain", "-", "0.0 10.0", "-1.0 1.0"},
        {"clearall", "5 0.5", "0.0 10.0", "-1.0 1.0"},
    };
    for (const Row &row : rows) {
        send(x, "undo");
        EXPECT_EQ(points(x, 1), row.line1) << row.taken_back;
        EXPECT_EQ(points(x, 0), "-") << row.taken_back;
        EXPECT_EQ(attr_text(x, "setdomain"), row.setdomain) << row.taken_back;
        EXPECT_EQ(attr_text(x, "setrange"), row.setrange) << row.taken_back;
    }
}

TEST_F(Persist, PresetWithoutBufferSaysSo)
{
    t_object *x = make("A");
    runtime::bind(gensym("_preset"), nullptr);
    rec.take();
    object_method(x, gensym("preset"));     // as the host asks a box for its preset
    EXPECT_EQ(rec.take(), std::vector<std::string>{"error: preset: error!"});
}

TEST_F(Persist, SavedListsThatAddCannotRead)
{
    struct Row {
        const char *name;
        const char *key;
        const char *list;
        std::vector<std::string> said;
        const char *line0;
    } rows[] = {
        {"unknown argument", "add", "foo 1", {"warn: add: unknown argument foo"}, "-"},
        {"one atom", "add", "5", {"warn: add: not enough arguments"}, "-"},
        {"two symbols", "add", "a b 1 2", {"warn: add: unknown arguments"}, "-"},
        {"control point short of a number", "add", "1 2 b0 3",
         {"warn: add: unknown argument b0"}, "-"},
        {"unknown symbol read past", "add", "1 2 zz 3 4", {"warn: add: unknown symbol, zz"},
         "1 2 | 3 4"},
        {"addpoints read too", "addpoints", "1 2 3 4", {}, "1 2 | 3 4"},
        {"other keys passed over", "points", "1 2", {}, "-"},
    };
    for (const Row &row : rows) {
        runtime::reset();
        rec.take();
        t_dictionary *d = runtime::dictionary_new();
        std::vector<t_atom> av = parse(row.list);
        runtime::dictionary_set(d, gensym(row.key), (long)av.size(), av.data());
        t_object *x = runtime::box_new_from_dictionary("B", "qurvel", d);
        runtime::dictionary_free(d);
        ASSERT_NE(x, nullptr) << row.name;
        runtime::after_step();
        EXPECT_EQ(console(), row.said) << row.name;
        EXPECT_EQ(points(x, 0), row.line0) << row.name;
    }
}

TEST_F(Persist, LongSavedListReadWhole)
{
    // The line prefix at the start governs every group after it, so a list read in parts
    // would put the later points on the working line.
    std::vector<t_atom> av(2 + 2 * 5000);
    atom_setsym(&av[0], gensym("l"));
    atom_setlong(&av[1], 2);
    for (long i = 0; i < 5000; i++) {
        atom_setfloat(&av[2 + 2 * i], (double)i);
        atom_setfloat(&av[3 + 2 * i], 0.0);
    }
    t_dictionary *d = runtime::dictionary_new();
    std::vector<t_atom> nlines = parse("3");
    runtime::dictionary_set(d, gensym("nlines"), 1, nlines.data());
    runtime::dictionary_set(d, gensym("add"), (long)av.size(), av.data());
    t_object *x = runtime::box_new_from_dictionary("B", "qurvel", d);
    runtime::dictionary_free(d);
    ASSERT_NE(x, nullptr);
    BoxDescription described_box = described(x);
    ASSERT_EQ(described_box.counts.size(), 3u);
    EXPECT_EQ(described_box.counts[0], 0);
    EXPECT_EQ(described_box.counts[2], 5000);
    long walked = 0, out_of_order = 0;
    double last = -1;
    for (const BoxPoint &p : described_box.lines[2]) {
        if (p.x <= last)
            out_of_order++;
        last = p.x;
        walked++;
    }
    EXPECT_EQ(walked, 5000);
    EXPECT_EQ(out_of_order, 0);
}

// A saved patcher or a host's dictionary is read as typed in the box: counts above the limits
// are taken as the limits, with a warning each, and the points saved on the last line stay.
TEST_F(Persist, SavedCountsAboveTheLimits)
{
    std::string why;
    ASSERT_TRUE(runtime::patcher_load_text(
        R"({"patcher":{"boxes":[{"box":{"id":"A","maxclass":"qurvel",)"
        R"("patching_rect":[0.0,0.0,200.0,100.0],"nlines":2147483647,"undos":2147483647,)"
        R"("add":["l",1023,0.0,0.5]}}]}})",
        why))
        << why;
    t_object *x = runtime::box_find("A");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(console(), (std::vector<std::string>{
                             "warn: undos: 2147483647 is above the limit of 1000 steps; 1000 taken",
                             "warn: nlines: 2147483647 is above the limit of 1024 lines; 1024 taken"}));
    EXPECT_EQ(described(x).lines.size(), 1024u);
    // the history's own bound, which no message shows
    EXPECT_EQ(history_capacity(fb(x)->data->history), 1000);
    EXPECT_EQ(points(x, 1023), "0 0.5");

    t_dictionary *d = runtime::dictionary_new();
    std::vector<t_atom> big = parse("100000000");
    runtime::dictionary_set(d, gensym("nlines"), 1, big.data());
    t_object *y = runtime::box_new_from_dictionary("B", "qurvel", d);
    runtime::dictionary_free(d);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(described(y).lines.size(), 1024u);
    EXPECT_EQ(console(), (std::vector<std::string>{
                             "warn: nlines: 100000000 is above the limit of 1024 lines; 1024 taken"}));
}

}  // namespace
