// main.cpp: the qurvel program, which dispatches to its sub-commands (commands.h).
#include "commands.h"
#include "edit_window.h"
#include "help_patcher.h"
#include "reference.h"
#include "refpage.h"

#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char *name;
    int (*entry)(int argc, char **argv);    // none: listed, but not built into this program yet
    const char *usage;
};

const Command commands[] = {
    {"run", run_main, "run [FILE]        play a patch script (standard input without FILE)"},
    {"edit", edit_main, "edit [PATCH.json] draw in the boxes of a patcher, in a window"},
    {"reference", reference_main, "reference         print the class's messages and attributes"},
    {"refpage", refpage_main, "refpage           print the reference page for the host (qurvel.maxref.xml)"},
    {"help-patcher", help_patcher_main, "help-patcher      print the help patcher (help/qurvel.maxhelp)"},
};

void usage(FILE *to) {
    std::fprintf(to, "usage: qurvel COMMAND [ARGS...]\n");
    for (const Command &c : commands)
        std::fprintf(to, "  qurvel %s\n", c.usage);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        usage(stdout);
        return 0;
    }
    for (const Command &c : commands) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        if (!c.entry) {
            std::fprintf(stderr, "qurvel %s: not yet available\n", c.name);
            return 2;
        }
        return c.entry(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "qurvel: unknown command: %s\n", argv[1]);
    usage(stderr);
    return 2;
}
