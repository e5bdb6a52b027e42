// help_patcher.h: `qurvel help-patcher`.
#pragma once

#include <string>

// The help patcher as JSON text; false with a reason when a message box would send what the
// class does not answer.
bool help_patcher_json(std::string &out, std::string &why);
// Prints it; returns the exit status.
int help_patcher_main(int argc, char **argv);
