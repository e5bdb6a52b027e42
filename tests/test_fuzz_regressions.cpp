// test_fuzz_regressions.cpp: the inputs the fuzzers found faults with, and their seeds, played
// again through the fuzz targets' own entries in every test run (under the sanitizers in CI).
//
// Kept inputs live in tests/fuzz_regressions/<target>/, seeds in fuzz/corpus/<target>/; each
// file is one input. The build links every target's entry under the name <target>_one_input.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int fuzz_messages_one_input(const uint8_t *data, size_t size);
extern "C" int fuzz_mouse_one_input(const uint8_t *data, size_t size);
extern "C" int fuzz_patcher_one_input(const uint8_t *data, size_t size);
extern "C" int fuzz_script_one_input(const uint8_t *data, size_t size);

namespace {

struct Target {
    const char *name;
    int (*entry)(const uint8_t *, size_t);
};

const Target targets[] = {
    {"fuzz_messages", fuzz_messages_one_input},
    {"fuzz_mouse", fuzz_mouse_one_input},
    {"fuzz_patcher", fuzz_patcher_one_input},
    {"fuzz_script", fuzz_script_one_input},
};

std::vector<std::string> files_in(const std::string &dir)
{
    std::vector<std::string> out;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                out.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Plays every file of the folder through the target; returns how many it played.
size_t replay(const Target &t, const std::string &dir)
{
    size_t played = 0;
    for (const std::string &path : files_in(dir)) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        SCOPED_TRACE(path);
        EXPECT_EQ(t.entry(bytes.data(), bytes.size()), 0);
        played++;
    }
    return played;
}

}  // namespace

TEST(FuzzRegressions, KeptInputsAndSeedsPlayCleanly)
{
    const std::string root = QURVEL_SOURCE_DIR;
    for (const Target &t : targets) {
        size_t seeds = replay(t, root + "/fuzz/corpus/" + t.name);
        EXPECT_GT(seeds, 0u) << t.name << " has no seed";
        replay(t, root + "/tests/fuzz_regressions/" + t.name);
    }
}
