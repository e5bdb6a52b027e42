// script_player.h: plays a patch script in the stand-in host and prints what a person
// watching the patcher would see, one line per event.
//
// - The host is loaded on the first play (the calling thread becomes its main thread) and is
//   reset at the start and the end of every play, so plays in one process do not see each
//   other's boxes, bindings or failure injection.
// - Every box the script left is freed at the end, with nothing reported.
// - Events print on `out`; lines that cannot be read print on `err` as "FILE:LINE: text".
#pragma once

#include <iosfwd>
#include <string>

namespace script_player {

// Plays the script read from `in`, naming it `file_name` in reports. Returns 0 when every
// line could be read and done, 1 when at least one was reported on `err` (the others still
// ran).
int play(std::istream &in, const std::string &file_name, std::ostream &out, std::ostream &err);

// The script's forms, for `qurvel run --help`: its lines, every command with its operands and
// what it does, and the lines it prints.
std::string commands_help();

}  // namespace script_player
