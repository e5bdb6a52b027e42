// fuzz_script: the patch script reader and player with arbitrary text, as `qurvel run` reads
// it: lines, atoms, quotes, commas, commands and their operands, messages to boxes.
//
// The commands that name files (save, load, paint) are pointed at one file of a private
// directory, whatever the script says, so that a unit never writes where it pleases; they
// still save, load and paint. Sizes above MAX_SIZE pixels (`size`, `@patching_rect`) are cut
// down, so that a unit does not spend itself filling a picture of a gigabyte; so are the
// sample counts of the sampled dumps (MAX_SAMPLES) and the lines and undo steps a box asks
// for (MAX_LINES): they cost memory and time as asked, which is no fault.
#include "fuzz_input.h"
#include "runtime.h"
#include "script_player.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const double MAX_SIZE = 1024;
const double MAX_LINES = 64;       // @nlines, @undos

std::string g_dir;

void remove_files()
{
    if (g_dir.empty())
        return;
    std::remove((g_dir + "/p.json").c_str());
    std::remove((g_dir + "/p.png").c_str());
    rmdir(g_dir.c_str());
}

const std::string &private_dir()
{
    if (g_dir.empty()) {
        // In the system's folder for temporary files (TMPDIR).
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "qurvel_fuzz_script_XXXXXX").string();
        if (mkdtemp(&tmpl[0])) {
            g_dir = tmpl;
            std::atexit(remove_files);
        } else {
            g_dir = "/nonexistent";   // the commands then fail to open their file
        }
    }
    return g_dir;
}

bool is_word(const t_atom &a, const char *w)
{
    return a.a_type == A_SYM && std::string(atom_getsym(&a)->s_name) == w;
}

// The line as the player will read it, with file names replaced and sizes cut. A line the
// reader refuses is passed on as it is: the player reports it.
std::string tame(const std::string &line)
{
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    if (!runtime::parse_messages(line, messages, why) || messages.empty() || messages[0].empty())
        return line;
    const std::vector<t_atom> &head = messages[0];
    const std::string &dir = private_dir();
    if (is_word(head[0], "save") || is_word(head[0], "load"))
        return std::string(atom_getsym(&head[0])->s_name) + " " + dir + "/p.json";
    if (is_word(head[0], "paint"))
        return "paint " + (head.size() > 1 ? runtime::atom_text(head[1]) : std::string())
               + " " + dir + "/p.png";
    bool cut = false;
    std::string out;
    for (size_t m = 0; m < messages.size(); m++) {
        std::vector<t_atom> atoms = messages[m];
        bool sampled = false;
        for (size_t i = 0; i < atoms.size(); i++) {
            if (is_word(atoms[i], "linedump") || is_word(atoms[i], "listlinedump"))
                sampled = true;
            if (sampled && atoms[i].a_type == A_LONG
                && (atoms[i].a_w.w_long > MAX_SAMPLES || atoms[i].a_w.w_long < -MAX_SAMPLES)) {
                atoms[i].a_w.w_long %= MAX_SAMPLES;
                cut = true;
            }
            // size ID W H, and the two numbers after the place in @patching_rect X Y W H
            bool sizing = (m == 0 && is_word(head[0], "size") && i >= 2)
                          || (i >= 3 && is_word(atoms[i - 3], "@patching_rect"))
                          || (i >= 4 && is_word(atoms[i - 4], "@patching_rect"))
                          || (i >= 3 && is_word(atoms[i - 3], "patching_rect"))
                          || (i >= 4 && is_word(atoms[i - 4], "patching_rect"));
            if (sizing && atoms[i].a_type != A_SYM && !(atom_getfloat(&atoms[i]) <= MAX_SIZE)) {
                atom_setfloat(&atoms[i], MAX_SIZE);
                cut = true;
            }
            bool counting = i >= 1 && (is_word(atoms[i - 1], "@nlines")
                                       || is_word(atoms[i - 1], "@undos"));
            if (counting && atoms[i].a_type != A_SYM && !(atom_getfloat(&atoms[i]) <= MAX_LINES)) {
                atom_setlong(&atoms[i], (t_atom_long)MAX_LINES);
                cut = true;
            }
        }
        if (m)
            out += ", ";
        for (size_t i = 0; i < atoms.size(); i++)
            out += (i ? " " : "") + runtime::atom_text(atoms[i]);
    }
    return cut ? out : line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text((const char *)data, size);
    std::string script;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        script += tame(line) + "\n";

    std::istringstream in(script);
    std::ostream sink(nullptr);     // every write fails quietly: nothing is kept
    script_player::play(in, "fuzz.qs", sink, sink);
    return 0;
}
