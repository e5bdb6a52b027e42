// main.cpp: the qurvel program, which dispatches to its sub-commands (commands.h).
#include "commands.h"
#include "edit_window.h"
#include "reference.h"

#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char *name;
    int (*entry)(int argc, char **argv);    // none: listed, but not built into this program yet
    const char *synopsis;                   // the command with its operands
    const char *summary;                    // what it does, in a few words
    const char *help;                       // what `qurvel NAME --help` prints after its usage
};

const Command commands[] = {
    {"run", run_main, "run [FILE]", "play a patch script (standard input without FILE)",
     "  plays the patch script FILE (standard input without FILE or with -) in the stand-in\n"
     "  host and prints one line for every event a person watching the patcher would see;\n"
     "  a line it cannot do is reported on standard error as FILE:LINE: text and skipped.\n"
     "  exit status: 0, 1 when some line was reported, 2 when FILE cannot be opened\n"},
    {"edit", edit_main, "edit [PATCH.json]", "draw in the boxes of a patcher, in a window",
     "  opens a window with the boxes of PATCH.json (one new box when the file does not\n"
     "  exist or is empty); Ctrl+S saves to it, Ctrl+Z undoes, Ctrl+Shift+Z redoes, Ctrl+Q\n"
     "  closes (asking first when there are unsaved changes); what is typed in the entry\n"
     "  goes to the box clicked last\n"},
    {"reference", reference_main, "reference", "print the class's messages and attributes",
     "  prints the reference page of the class (its messages and attributes, as the host\n"
     "  holds them after loading it) as Markdown, as kept in docs/reference.md\n"},
};

void usage(FILE *to) {
    std::fprintf(to, "usage: qurvel COMMAND [ARGS...]\n");
    for (const Command &c : commands)
        std::fprintf(to, "  qurvel %-19s%s\n", c.synopsis, c.summary);
    std::fprintf(to, "qurvel COMMAND --help says more about one command.\n");
}

bool is_help(const char *arg) {
    return std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0;
}

void command_help(const Command &c) {
    std::printf("usage: qurvel %s\n%s", c.synopsis, c.help);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    if (is_help(argv[1]) || std::strcmp(argv[1], "help") == 0) {
        // `qurvel help run` is `qurvel run --help`.
        for (const Command &c : commands)
            if (argc > 2 && std::strcmp(argv[2], c.name) == 0) {
                command_help(c);
                return 0;
            }
        usage(stdout);
        return 0;
    }
    for (const Command &c : commands) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        // Asked for help anywhere after the command, it gets help and nothing is done.
        for (int i = 2; i < argc; i++)
            if (is_help(argv[i])) {
                command_help(c);
                return 0;
            }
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
