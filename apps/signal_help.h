// signal_help.h: `qurvel signal-help`, the help patcher of qurvel~.
#pragma once

#include <string>

// The help patcher as JSON text; false with a reason when a message box would send what the
// class does not answer.
bool signal_help_json(std::string &out, std::string &why);
// Prints it; returns the exit status.
int signal_help_main(int argc, char **argv);
