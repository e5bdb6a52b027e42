// example_patcher.h: `qurvel example-patcher SCRIPT`, a packaged example as a patcher.
#pragma once

#include <iosfwd>
#include <string>

// The patcher of an example script: its comments, a message box for each line that sends
// messages to a box, wired to that box, the boxes it makes with what their outlets send shown
// under them, and a receive for each name it binds. False with a reason for a script that
// makes no box.
bool example_patcher_json(std::istream &script, std::string &out, std::string &why);
// Prints it; returns the exit status.
int example_patcher_main(int argc, char **argv);
