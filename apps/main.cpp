// main.cpp: the qurvel program, which dispatches to its sub-commands (commands.h).
#include "commands.h"
#include "edit_window.h"
#include "example_patcher.h"
#include "help_patcher.h"
#include "reference.h"
#include "refpage.h"
#include "script_player.h"
#include "signal_help.h"

#include "runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// One row of the table that drives the whole program: main picks a row by `name` and runs `entry`,
// usage() lists `synopsis` and `summary`, and command_help() prints `help` and then what `more`
// returns. A new command needs a row here and no other change to the dispatch.
struct Command {
    const char *name;
    int (*entry)(int argc, char **argv);    // none: listed, but not built into this program yet
    const char *synopsis;                   // the command with its operands
    const char *summary;                    // what it does, in a few words
    const char *help;                       // what `qurvel NAME --help` prints after its usage
    std::string (*more)();                  // printed after it, none for nothing
};

// The rows fill Command's fields by position, and usage() lists them in this order. Lookup stops
// at the first equal name, so names must differ.
const Command commands[] = {
    {"run", run_main, "run [FILE]", "play a patch script (standard input without FILE)",
     "  plays the patch script FILE (standard input without FILE or with -) in the stand-in\n"
     "  host and prints one line for every event a person watching the patcher would see;\n"
     "  a line it cannot do is reported on standard error as FILE:LINE: text and skipped.\n"
     "  exit status: 0, 1 when some line was reported or the object's plug-in cannot be\n"
     "  loaded, 2 when FILE cannot be opened\n",
     script_player::commands_help},
    {"edit", edit_main, "edit [PATCH.json]", "draw in the boxes of a patcher, in a window",
     "  opens a window with the boxes of PATCH.json (one new box when the file does not\n"
     "  exist or is empty); Ctrl+S saves to it, Ctrl+Z undoes, Ctrl+Shift+Z redoes, Ctrl+Q\n"
     "  closes (asking first when there are unsaved changes); what is typed in the entry\n"
     "  goes to the box clicked last. The patcher opens locked: the mouse edits in the\n"
     "  boxes; Ctrl+E unlocks it, to move boxes and resize them by their lower-right\n"
     "  corner; Ctrl+L hides or shows the console. Subpatchers shown on tabs (a help\n"
     "  patcher's) are tabs of the window: Ctrl+PageDown and Ctrl+PageUp switch, as a\n"
     "  click on a tab or a double click on the subpatcher's box does; a patcher larger\n"
     "  than the window scrolls\n",
     nullptr},
    {"reference", reference_main, "reference", "print the class's messages and attributes",
     "  prints the reference page of the class (its messages and attributes, as the host\n"
     "  holds them after loading it) as Markdown, as kept in docs/reference.md\n",
     nullptr},
    {"refpage", refpage_main, "refpage", "print the reference page for the host",
     "  prints the reference page of the class in the host's XML form, as kept in\n"
     "  docs/refpages/qurvel.maxref.xml\n",
     nullptr},
    {"help-patcher", help_patcher_main, "help-patcher", "print the help patcher",
     "  prints the help patcher of the class in the host's JSON form, as kept in\n"
     "  help/qurvel.maxhelp\n",
     nullptr},
    {"signal-help", signal_help_main, "signal-help", "print the help patcher of qurvel~",
     "  prints the help patcher of qurvel~ (tabs: transfer curve, envelope, sustain and loop)\n"
     "  in the host's JSON form, as kept in help/qurvel~.maxhelp\n",
     nullptr},
    {"example-patcher", example_patcher_main, "example-patcher SCRIPT",
     "print an example script as a patcher",
     "  prints the patcher of the example script SCRIPT (examples/NAME.qs), as kept in\n"
     "  examples/NAME.maxpat: its comments, its messages as message boxes wired to its boxes\n",
     nullptr},
};

const char *const path_variable = "QURVEL_PLUGIN_PATH";
#ifdef _WIN32
// A colon cannot separate folders here, as it is part of a drive path such as C:\plugins.
const char path_separator = ';';
#else
const char path_separator = ':';
#endif

// Goes to standard output when help was asked for and to standard error after a misuse, so the
// caller passes the stream.
void usage(FILE *to) {
    std::fprintf(to, "usage: qurvel [--plugins FOLDER]... COMMAND [ARGS...]\n");
    // The summaries in one column, two blanks after the longest command.
    int width = 0;
    // The longest synopsis, `example-patcher SCRIPT`, has 22 characters, so the summaries start 24
    // characters after `qurvel `. The `*` in the format below takes an int, hence the cast.
    for (const Command &c : commands)
        width = std::max(width, (int)std::strlen(c.synopsis) + 2);
    for (const Command &c : commands)
        std::fprintf(to, "  qurvel %-*s%s\n", width, c.synopsis, c.summary);
    std::fprintf(to, "qurvel COMMAND --help says more about one command.\n");
    std::fprintf(to,
                 "\nThe program is the host; the object is the plug-in %s, loaded before a\n"
                 "command plays. It is looked for in each --plugins FOLDER (in order), then in\n"
                 "each folder of %s (separated by '%c'), then in the program's own folder.\n",
                 runtime::plugin_file_name("qurvel").c_str(), path_variable, path_separator);
}

// The path of the running program, from the system; empty when unknown.
std::string own_path() {
#ifdef _WIN32
    std::vector<wchar_t> wbuf(32768);
    DWORD n = GetModuleFileNameW(nullptr, wbuf.data(), (DWORD)wbuf.size());
    // Zero means failure; a count that fills the buffer means the path was cut, and a cut path
    // would name the wrong folder.
    if (n == 0 || n >= wbuf.size())
        return "";
    // The first conversion has no output buffer and just returns the number of UTF-8 bytes. As the
    // length n is passed explicitly, that number includes no terminator and the string fits
    // exactly.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, wbuf.data(), (int)n, nullptr, 0, nullptr, nullptr);
    std::string path((size_t)(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, wbuf.data(), (int)n, &path[0], bytes, nullptr, nullptr);
    return path;
#else
    std::vector<char> buf(4096);
    // readlink does not terminate what it writes, so the string is built from the returned length.
    // A failure gives -1 and so an empty path.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), (size_t)n) : "";
#endif
}

// The folder of the running program; empty when unknown.
std::string own_folder() {
    std::string path = own_path();
    if (path.empty())
        return "";
#ifdef _WIN32
    size_t slash = path.find_last_of("/\\");
    bool root = slash == 0 || (slash == 2 && path[1] == ':');   // a root keeps its separator
#else
    size_t slash = path.rfind('/');
    // For /qurvel, cutting before the separator would leave an empty string, which callers read as
    // unknown.
    bool root = slash == 0;                                      // "/"
#endif
    // /usr/bin/qurvel has its last separator at 8 and gives /usr/bin; a path without a separator
    // gives the current folder.
    return slash == std::string::npos ? "." : path.substr(0, root ? slash + 1 : slash);
}

// The order of the result is the order of precedence: the folders given as options, those of the
// environment variable, then the program's own. Duplicates stay in the list.
std::vector<std::string> search_path(const std::vector<std::string> &given) {
    std::vector<std::string> folders = given;
    if (const char *env = std::getenv(path_variable)) {
        std::istringstream list(env);
        std::string folder;
        // Empty items are dropped, so with ':' the value /a::/b: adds just /a and /b.
        while (std::getline(list, folder, path_separator))
            if (!folder.empty())
                folders.push_back(folder);
    }
    std::string own = own_folder();
    // An unknown own folder is left out instead of being added as an empty entry.
    if (!own.empty())
        folders.push_back(own);
    return folders;
}

bool is_help(const char *arg) {
    return std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0;
}

// The help texts go through %s and are not used as the format, so a percent sign in them prints as
// it stands.
void command_help(const Command &c) {
    std::printf("usage: qurvel %s\n%s", c.synopsis, c.help);
    if (c.more)
        std::printf("%s", c.more().c_str());
}

}  // namespace

// Host options are taken off first, then the search path is set, then the command is found and
// run. Help returns 0, a misuse of the program itself returns 2, and otherwise the command's own
// status is returned.
int main(int argc, char **argv) {
#ifdef _WIN32
    // Lines end in \n as on every system, so that outputs and kept expectations compare as
    // they are.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // Options of the host come before the command.
    std::vector<std::string> plugin_folders;
    // Each round drops two arguments from the front: `qurvel --plugins A run x` goes from argc 5
    // to 3 with `run` in argv[1]. argv[0] then holds A, so it no longer names the program.
    while (argc >= 2 && std::strcmp(argv[1], "--plugins") == 0) {
        // Without this test a trailing --plugins would build a string from the null pointer that
        // ends argv.
        if (argc < 3) {
            std::fprintf(stderr, "qurvel: --plugins needs a folder\n");
            return 2;
        }
        plugin_folders.push_back(argv[2]);
        argc -= 2;
        argv += 2;
    }
    // Has to come before the dispatch, because commands load the plug-in while they run.
    runtime::set_search_path(search_path(plugin_folders));
    // Also guards the reads of argv[1] below.
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    // An unknown name after `help` falls through to the general usage, still with status 0.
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
        // Tested after the help options, so a command without an entry can still explain itself.
        if (!c.entry) {
            std::fprintf(stderr, "qurvel %s: not yet available\n", c.name);
            return 2;
        }
        // The command gets its own name as argv[0]: `qurvel run a.qs` calls run_main with argc 2.
        // Commands without operands rely on this when they refuse argc above 1.
        return c.entry(argc - 1, argv + 1);
    }
    // Reached when no row matched, which includes an unknown option placed before the command.
    std::fprintf(stderr, "qurvel: unknown command: %s\n", argv[1]);
    usage(stderr);
    return 2;
}
