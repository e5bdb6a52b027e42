// test_version_values.cpp: a vector of values read from a published version at once (what the
// signal object asks for each vector) is, bit for bit, what one value at a time gives for the
// same X, whatever the line (even or crowded, steps, curves, short or long enough for its grid)
// and whatever the X (rising, jumping about, on the points, outside, not a number), with the
// cursor carried from one vector to the next; and the values it could not find are counted.
#include "host_fixture.h"

#include "reader.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

class VersionValues : public HostTest {};

// "add x y ..." of n points, x and y from the point's index; `extra` follows each point.
std::string points(int n, double (*x)(int), double (*y)(int), std::string (*extra)(int) = nullptr)
{
    std::string add = "add";
    char buf[96];
    for (int i = 0; i < n; i++) {
        std::snprintf(buf, sizeof buf, " %.17g %.17g", x(i), y(i));
        add += buf;
        if (extra)
            add += extra(i);
    }
    return add;
}

std::vector<double> xs_of(const char *order)
{
    std::vector<double> xs;
    uint64_t s = 99;
    for (int i = 0; i < 64 * 12; i++) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        double u = (double)(s >> 11) / 9007199254740992.0;
        if (!std::strcmp(order, "rising"))
            xs.push_back(-20 + i * 1.41);
        else if (!std::strcmp(order, "noise"))
            xs.push_back(-50 + u * 1100);
        else if (!std::strcmp(order, "on points"))
            xs.push_back((double)((i * 37) % 201) * 5);
        else  // bursts: runs rising a little, then a jump; not a number and infinities between
            xs.push_back(i % 97 == 5 ? NAN : i % 89 == 3 ? INFINITY : i % 83 == 7 ? -INFINITY
                                                                     : (i / 16) * 77.7 + (i % 16) * 0.3);
    }
    return xs;
}

}  // namespace

TEST_F(VersionValues, AVectorIsEachValueAlone)
{
    struct Line {
        const char *name;
        std::string add;
    } lines[] = {
        {"even straight", points(201, [](int i) { return i * 5.0; },
                                 [](int i) { return (i % 7) * 0.125; })},
        {"steps", points(120, [](int i) { return (i / 2) * 9.0; },
                         [](int i) { return (i % 4) * 0.25; })},
        {"crowded then sparse", points(80, [](int i) { return i < 50 ? i * 1e-5 : (i - 49) * 33.0; },
                                       [](int i) { return (i % 3) * 0.5; })},
        {"cubic", points(60, [](int i) { return i * 16.0; }, [](int i) { return (i % 2) * 0.9; },
                         [](int i) {
                             return i % 2 ? " b0 " + std::to_string(i * 16 - 5) + " 0.1 b1 "
                                                + std::to_string(i * 16 + 4) + " 0.95"
                                          : " b1 " + std::to_string(i * 16 + 7) + " 0.6";
                         })},
        // each segment's X rising from a standstill, then rising into one: searches that halve
        {"starts flat", points(40, [](int i) { return i * 25.0; }, [](int i) { return (i % 3) * 0.4; },
                               [](int i) {
                                   return " b0 " + std::to_string(i * 25 - 25) + " 0.9 b1 "
                                          + std::to_string(i * 25) + " 0.1";
                               })},
        {"ends flat", points(40, [](int i) { return i * 25.0; }, [](int i) { return (i % 2) * 1.0; },
                             [](int i) {
                                 return " b0 " + std::to_string(i * 25) + " 0.5 b1 "
                                        + std::to_string(i * 25 + 25) + " 0.5";
                             })},
        {"short", points(9, [](int i) { return i * 120.0; }, [](int i) { return (i % 2) * 1.0; },
                         [](int i) { return std::string(i == 3 ? " b1 400 0.2" : ""); })},
    };
    for (Line &l : lines) {
        SCOPED_TRACE(l.name);
        runtime::reset();
        t_object *b = box("A", "@name vv");
        ASSERT_TRUE(b);
        send(b, l.add);
        t_slot *slot = slot_acquire(gensym("vv"));
        t_reader *r = reader_new();
        const t_version *v = reader_begin(r, slot);
        ASSERT_NE(v, nullptr);
        ASSERT_GT(version_count(v, 0), 1);
        for (int32_t iter : {10, 1}) {
            for (const char *order : {"rising", "noise", "on points", "bursts"}) {
                SCOPED_TRACE(order);
                std::vector<double> xs = xs_of(order), ys(xs.size());
                t_cursor cursor = {nullptr, 0, 0};
                long failed = 0, failed_alone = 0;
                for (size_t at = 0; at < xs.size(); at += 64)
                    failed += version_values(v, 0, &xs[at], &ys[at], 64, &cursor, 1e-6, iter);
                for (size_t i = 0; i < xs.size(); i++) {
                    int ok;
                    double alone = version_value(v, 0, xs[i], nullptr, 1e-6, iter, &ok);
                    failed_alone += !ok;
                    EXPECT_EQ(std::memcmp(&alone, &ys[i], sizeof alone), 0)
                        << "X " << xs[i] << ": " << ys[i] << ", alone " << alone << " (iter " << iter
                        << ")";
                }
                EXPECT_EQ(failed, failed_alone) << "iter " << iter;
                // And what the box answers for the same X, as a number into it.
                for (size_t i = 0; iter == 10 && i < xs.size(); i++) {
                    if (!std::isfinite(xs[i]))
                        continue;
                    EXPECT_NEAR(ys[i], box_value(b, xs[i]), 1e-9) << "X " << xs[i];
                }
            }
        }
        // In place: the host may hand the input's buffer as the output.
        std::vector<double> xs = xs_of("noise"), inplace = xs;
        t_cursor cursor = {nullptr, 0, 0};
        version_values(v, 0, inplace.data(), inplace.data(), (int32_t)inplace.size(), &cursor, 1e-6, 10);
        for (size_t i = 0; i < xs.size(); i++) {
            int ok;
            EXPECT_EQ(inplace[i], version_value(v, 0, xs[i], nullptr, 1e-6, 10, &ok)) << xs[i];
        }
        reader_end(r);
        reader_free(r);
        slot_release(slot);
    }
}

TEST_F(VersionValues, NoLineGivesZeros)
{
    std::vector<double> xs = {0, 1, 2}, ys = {5, 5, 5};
    t_cursor cursor = {nullptr, 0, 0};
    EXPECT_EQ(version_values(nullptr, 0, xs.data(), ys.data(), 3, &cursor, 1e-6, 10), 0);
    EXPECT_EQ(ys, (std::vector<double>{0, 0, 0}));
}
