// The circular doubly linked item list.
#include "host_fixture.h"

#include "list.h"

#include <cstring>
#include <string>

namespace {

// Element pointers are the addresses of these letters, so a walk spells a word.
char K = 'K', L = 'L', M = 'M', Z = 'Z';

// Visits the head before testing for it, so a single item K still gives "KK"; "KLM" gives "KLMK"
// and an empty list gives "".
std::string forward(const t_list &l)
{
    std::string s;
    if (!l.head)
        return s;
    const t_listitem *i = l.head;
    do {
        s += *(char *)i->data;
        i = i->next;
    } while (i != l.head);
    return s + *(char *)i->data;     // back at the head: shows that the ring is closed
}

// Starts at the head as forward() does, so prev leads to the tail first: "KLM" reads "KMLK", not
// "MLKM".
std::string backward(const t_list &l)
{
    std::string s;
    if (!l.head)
        return s;
    const t_listitem *i = l.head;
    do {
        s += *(char *)i->data;
        i = i->prev;
    } while (i != l.head);
    return s + *(char *)i->data;
}

// Gives the same address for the same letter, which lets list_remove_data find an item by its
// pointer. A character other than K, L or M, 0 included, maps to Z.
char *letter(char c)
{
    return c == 'K' ? &K : c == 'L' ? &L : c == 'M' ? &M : &Z;
}

// ASSERT_EQ needs a void function and leaves just this helper when it fails; the calling test runs
// on with the shorter list.
void append_all(t_list &l, const std::string &letters)
{
    for (char c : letters)
        ASSERT_EQ(list_append(&l, letter(c)), 1);
}

// The ring closes both ways at its ends, which hold these letters.
void expect_ends(const t_list &l, char head, char tail, const char *name)
{
    // Must come before the lines below, which read through head.
    ASSERT_NE(l.head, nullptr) << name;
    EXPECT_EQ(*(char *)l.head->data, head) << name;
    EXPECT_EQ(*(char *)l.tail->data, tail) << name;
    EXPECT_EQ(l.head->prev, l.tail) << name;
    EXPECT_EQ(l.tail->next, l.head) << name;
}

// Reads head afresh on every turn because the removal frees that item and moves head on. The loop
// ends when removing the last item leaves head null.
void clear(t_list &l)
{
    while (l.head)
        list_remove_item(&l, l.head);
}

}  // namespace

using ListTest = HostTest;

TEST_F(ListTest, AppendKeepsOrderBothWays)
{
    struct Row {
        const char *name;
        const char *letters;
        const char *forward, *backward;
        char head, tail;
    } rows[] = {
        {"one item, linked to itself", "K", "KK", "KK", 'K', 'K'},
        {"three in order", "KLM", "KLMK", "KMLK", 'K', 'M'},
    };
    // A t_list set to zeros is a valid empty list, so no call has to set one up.
    for (const Row &r : rows) {
        t_list l = {};
        append_all(l, r.letters);
        EXPECT_EQ(l.count, (int)strlen(r.letters)) << r.name;
        EXPECT_EQ(forward(l), r.forward) << r.name;
        EXPECT_EQ(backward(l), r.backward) << r.name;
        expect_ends(l, r.head, r.tail, r.name);
        clear(l);
    }
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(ListTest, RemoveItemAndData)
{
    struct Row {
        const char *name;
        const char *start;
        // A value of -1 sends the row to list_remove_data with remove_data; 0 or more makes the
        // test ignore that letter for the call.
        int remove_at;          // index of the item removed by list_remove_item, or -1
        char remove_data;       // letter removed by list_remove_data, or 0
        const char *walk;       // forward walk afterwards ("" when empty)
        char head, tail;
    } rows[] = {
        {"only item", "K", 0, 0, "", 0, 0},
        {"head of three", "KLM", 0, 0, "LML", 'L', 'M'},
        {"tail of three", "KLM", 2, 0, "KLK", 'K', 'L'},
        {"middle of three", "KLM", 1, 0, "KMK", 'K', 'M'},
        {"data held twice: the one nearer the head", "KLKM", -1, 'K', "LKML", 'L', 'M'},
        {"data not held", "KLM", -1, 'Z', "KLMK", 'K', 'M'},
        {"data at the tail", "KLM", -1, 'M', "KLK", 'K', 'L'},
    };
    for (const Row &r : rows) {
        t_list l = {};
        append_all(l, r.start);
        int n = l.count;
        if (r.remove_at >= 0) {
            // Takes remove_at steps from the head: 2 on "KLM" ends at M, the tail.
            t_listitem *i = l.head;
            for (int k = 0; k < r.remove_at; k++)
                i = i->next;
            list_remove_item(&l, i);
        } else {
            list_remove_data(&l, letter(r.remove_data));
        }
        std::string walk = r.walk;
        EXPECT_EQ(forward(l), walk) << r.name;
        // Z is in none of the start lists, so that row removes nothing. The others lose one item
        // even when the data is held twice: "KLKM" goes from 4 to 3.
        int removed = r.remove_data == 'Z' ? 0 : 1;
        EXPECT_EQ(l.count, n - removed) << r.name;
        if (r.head) {
            expect_ends(l, r.head, r.tail, r.name);
        } else {
            EXPECT_EQ(l.head, nullptr) << r.name;
            EXPECT_EQ(l.tail, nullptr) << r.name;
        }
        clear(l);
    }
    // An empty list and a null list must both be accepted without effect.
    t_list empty = {};
    list_remove_data(&empty, &K);
    list_remove_data(nullptr, &K);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

TEST_F(ListTest, AppendFailsWithoutListOrMemory)
{
    EXPECT_EQ(list_append(nullptr, &K), 0);
    t_list l = {};
    append_all(l, "KL");
    // Refuses the next allocation, once. The failed append must leave count, order and ring as
    // they were.
    runtime::fail_alloc(1, 1);
    EXPECT_EQ(list_append(&l, &M), 0);
    runtime::fail_off();
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(forward(l), "KLK");
    clear(l);
    EXPECT_EQ(runtime::allocations_outstanding(), baseline);
}

#ifndef NDEBUG
// A caller that breaks the contract is stopped with the text of the failed check.
TEST(ListContract, RemoveItemAssertsItsArguments)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    t_listitem loose = {};
    t_listitem half = {};
    // With next set, half passes the check on next and reaches the one on prev; loose has both
    // links null and stops at next.
    half.next = &half;
    t_list l = {};
    EXPECT_DEATH(list_remove_item(nullptr, &loose), "list != NULL");
    EXPECT_DEATH(list_remove_item(&l, nullptr), "item != NULL");
    EXPECT_DEATH(list_remove_item(&l, &loose), "item->next != NULL");
    EXPECT_DEATH(list_remove_item(&l, &half), "item->prev != NULL");
}
#endif
