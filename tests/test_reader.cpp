// test_reader.cpp: the published versions as a reader outside the box sees them: a slot taken
// by name before any box holds it, the values it gives against the box's own numbers, what an
// edit, a refer and the last box's going do to it, and how long a version read stays whole.
#include "host_fixture.h"

#include "reader.h"

#include <cmath>

namespace {

class Reader : public HostTest {
protected:
    double slot_value(t_reader *r, t_slot *s, int32_t line, double x, int *ok)
    {
        const t_version *v = reader_begin(r, s);
        double y = version_value(v, line, x, nullptr, 1e-6, 10, ok);
        reader_end(r);
        return y;
    }
};

// The slot of a name serves every value the box of that name answers, before, inside and past
// its points, on straight, quadratic and cubic segments.
TEST_F(Reader, NamedSlotGivesTheBoxValues)
{
    t_slot *slot = slot_acquire(gensym("env"));
    ASSERT_NE(slot, nullptr);
    t_reader *r = reader_new();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(reader_begin(r, slot), nullptr) << "no box holds the name yet";
    reader_end(r);

    struct Case {
        const char *name;
        const char *add;
    } cases[] = {
        {"straight", "add 100 -0.5 400 0.5 400 0.75 900 0"},
        {"quadratic", "add 0 0 b1 300 0.9 1000 1"},
        {"cubic", "add 0 0 b1 200 -0.8 1000 1 b0 700 0.9"},
        {"one point", "add 500 0.3"},
    };
    const double xs[] = {-50, 0, 50, 100, 250, 399.9, 400, 650, 899, 900, 1000, 2000};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        t_object *b = box("E", "@name env");
        send(b, c.add);
        const t_version *v = reader_begin(r, slot);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(version_nlines(v), 1);
        reader_end(r);
        for (double x : xs) {
            int ok = 0;
            double y = slot_value(r, slot, 0, x, &ok);
            EXPECT_EQ(ok, 1) << x;
            EXPECT_NEAR(y, box_value(b, x), 1e-9) << "at X " << x;
        }
        runtime::box_free(b);
        runtime::after_step();
        EXPECT_EQ(reader_begin(r, slot), nullptr) << "the last box of the name went";
        reader_end(r);
    }
    reader_free(r);
    slot_release(slot);
}

// Points as the version lists them, and what a missing line or point gives.
TEST_F(Reader, CountsAndPoints)
{
    t_object *b = box("A", "@name pts @nlines 3");
    send(b, "add 0 0.5 250 -0.25 1000 1, add l 2 10 0.1");
    t_slot *slot = slot_acquire(gensym("pts"));
    t_reader *r = reader_new();
    const t_version *v = reader_begin(r, slot);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(version_nlines(v), 3);
    struct Row {
        int32_t line, count;
    } rows[] = {{0, 3}, {1, 0}, {2, 1}, {3, 0}, {-1, 0}};
    for (const Row &row : rows)
        EXPECT_EQ(version_count(v, row.line), row.count) << "line " << row.line;
    double x = -1, y = -1;
    EXPECT_EQ(version_point(v, 0, 1, &x, &y), 1);
    EXPECT_EQ(x, 250);
    EXPECT_EQ(y, -0.25);
    EXPECT_EQ(version_point(v, 0, 3, &x, &y), 0);
    EXPECT_EQ(version_point(v, 1, 0, &x, &y), 0);
    int ok = 0;
    EXPECT_EQ(version_value(v, 1, 500, nullptr, 1e-6, 10, &ok), 0.0) << "an empty line";
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(version_value(v, 7, 500, nullptr, 1e-6, 10, &ok), 0.0) << "no such line";
    EXPECT_EQ(version_value(nullptr, 0, 500, nullptr, 1e-6, 10, &ok), 0.0) << "no version";
    reader_end(r);
    reader_free(r);
    slot_release(slot);
}

// A reader that began before an edit keeps reading the version it took, whole, until it ends;
// the next begin sees the edit. Once no reader is inside, nothing waits to be freed.
TEST_F(Reader, VersionStaysWholeWhileRead)
{
    t_object *b = box("A", "@name held @undos 0");    // no snapshot holds versions
    send(b, "add 0 0 1000 1");
    t_slot *slot = slot_acquire(gensym("held"));
    t_reader *r = reader_new();
    const t_version *old = reader_begin(r, slot);
    ASSERT_NE(old, nullptr);
    send(b, "clear, add 0 1 1000 1, add 500 -1");
    int ok;
    EXPECT_EQ(version_count(old, 0), 2);
    EXPECT_DOUBLE_EQ(version_value(old, 0, 500, nullptr, 1e-6, 10, &ok), 0.5);
    EXPECT_GT(epoch_collect(), 0) << "the replaced versions wait for the reader";
    reader_end(r);
    EXPECT_EQ(epoch_collect(), 0);
    const t_version *now = reader_begin(r, slot);
    EXPECT_EQ(version_count(now, 0), 3);
    EXPECT_DOUBLE_EQ(version_value(now, 0, 500, nullptr, 1e-6, 10, &ok), -1.0);
    reader_end(r);
    reader_free(r);
    slot_release(slot);
}

// A cursor gives the same values as a search from nothing, rising, falling or jumping.
TEST_F(Reader, CursorGivesTheSearchedValues)
{
    t_object *b = box("A", "@name cur");
    std::string add = "add";
    for (int i = 0; i <= 100; i++)
        add += " " + std::to_string(i * 10) + " " + std::to_string((i % 3) * 0.25);
    send(b, add);
    t_slot *slot = slot_acquire(gensym("cur"));
    t_reader *r = reader_new();
    const t_version *v = reader_begin(r, slot);
    t_cursor cursor = {nullptr, 0, 0};
    const double xs[] = {0, 1, 5, 10, 10.5, 20, 35, 34, 900, 12, 1000, 1001, -3, 995, 999.99};
    for (double x : xs) {
        int ok1, ok2;
        EXPECT_EQ(version_value(v, 0, x, &cursor, 1e-6, 10, &ok1),
                  version_value(v, 0, x, nullptr, 1e-6, 10, &ok2))
            << "at X " << x;
    }
    reader_end(r);
    reader_free(r);
    slot_release(slot);
}

// A box that moves to another name takes its readers along; the name it left keeps its own
// version for the boxes still there, and an unnamed box publishes under no name.
TEST_F(Reader, ReferMovesTheReaders)
{
    t_object *a = box("A", "@name one");
    t_object *b = box("B", "@name one");
    send(a, "add 0 0.5");
    send(b, "refer two, add 0 -0.5");
    t_slot *one = slot_acquire(gensym("one")), *two = slot_acquire(gensym("two"));
    t_reader *r = reader_new();
    int ok;
    EXPECT_EQ(slot_value(r, one, 0, 10, &ok), 0.5);
    EXPECT_EQ(slot_value(r, two, 0, 10, &ok), -0.5);
    send(b, "derefer, add 0 0.75");
    EXPECT_EQ(slot_value(r, two, 0, 10, &ok), 0.0);
    EXPECT_EQ(reader_begin(r, two), nullptr);
    reader_end(r);
    EXPECT_EQ(box_value(b, 10), 0.75);
    reader_free(r);
    slot_release(one);
    slot_release(two);
}

}  // namespace
