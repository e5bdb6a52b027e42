// test_signal.cpp: what the host asks of qurvel~ beside its signal: the help texts of its inlet
// and outlets, the attributes it registers, the inlets and outlets a patcher draws, and how
// many boxes may read at once.
#include "host_fixture.h"
#include "reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Signal, AssistNamesTheSignalsAndTheEndBang)
{
    runtime::init(ext_main);
    runtime::reset();
    t_object *q = runtime::box_new("Q", "qurvel~", 0, nullptr);
    ASSERT_TRUE(q);
    struct Row {
        long kind, index;
        const char *text;
    } rows[] = {
        {1, 0, "(signal) X of the transfer curve; play, stop, release: the envelope"},
        {2, 0, "(signal) Y of the line: at the input's X, or along the envelope"},
        {2, 1, "bang when an envelope reaches its last point"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(runtime::assist_text(q, r.kind, r.index), r.text) << r.kind << " " << r.index;
    int inlets = 0, outlets = 0;
    runtime::box_ports(q, inlets, outlets);
    EXPECT_EQ(inlets, 1);
    EXPECT_EQ(outlets, 2);
    std::vector<std::string> names;
    for (const runtime::AttrInfo &a : runtime::class_attributes(runtime::class_of(q)))
        names.push_back(a.name + ":" + a.type + ":" + std::to_string(a.size));
    EXPECT_EQ(names, (std::vector<std::string>{"name:symbol:1", "line:int32:1", "sustain:int32:1",
                                               "loop:int32:2", "retrigger:char:1", "iter:int32:1",
                                               "eps:int32:1"}));
    runtime::reset();
}

TEST(Signal, DefaultsAndTheRootFinderBoundsAreClipped)
{
    runtime::init(ext_main);
    runtime::reset();
    t_atom typed[4];
    atom_setsym(&typed[0], gensym("@iter"));
    atom_setlong(&typed[1], 99);
    atom_setsym(&typed[2], gensym("@eps"));
    atom_setlong(&typed[3], -40);
    t_object *q = runtime::box_new("Q", "qurvel~", 4, typed);
    ASSERT_TRUE(q);
    struct Row {
        const char *attr;
        std::vector<long> want;
    } rows[] = {{"iter", {30}}, {"eps", {-20}}, {"sustain", {-1}}, {"loop", {-1, -1}},
                {"line", {0}},  {"retrigger", {0}}};
    for (const Row &r : rows) {
        std::vector<t_atom> got;
        ASSERT_TRUE(runtime::attr_get(q, r.attr, got)) << r.attr;
        std::vector<long> values;
        for (const t_atom &a : got)
            values.push_back((long)atom_getlong(&a));
        EXPECT_EQ(values, r.want) << r.attr;
    }
    runtime::reset();
}

// Each box reads with a reader of its own: one beyond the reader table is refused, in the
// console's form, and an entry freed with its box serves the next box made.
class SignalReaders : public HostTest {};

TEST_F(SignalReaders, BoxesBeyondTheTableAreRefusedAndFreedEntriesServeAgain)
{
    std::vector<t_object *> made;
    for (int i = 0; i <= READERS_MAX; i++) {
        t_object *q = runtime::box_new("Q" + std::to_string(i), "qurvel~", 0, nullptr);
        if (!q)
            break;
        made.push_back(q);
    }
    ASSERT_GT(made.size(), 0u);
    EXPECT_LE(made.size(), (size_t)READERS_MAX) << "a box past the table was made";
    std::vector<std::string> said = rec.take();
    bool told = false;
    for (const std::string &line : said)
        told = told || line == "error: qurvel~: too many qurvel~ boxes and reading threads at once "
                               "(256 at most); this one is not made";
    EXPECT_TRUE(told) << (said.empty() ? "nothing said" : said.back());
    runtime::box_free(made.back());
    made.pop_back();
    EXPECT_TRUE(runtime::box_new("again", "qurvel~", 0, nullptr)) << "the freed entry was not given back";
}
