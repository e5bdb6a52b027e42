// reference.h: `qurvel reference`.
#pragma once

#include <string>

// The Markdown reference page of the class as the host holds it after loading.
std::string reference_markdown();
// Prints it; returns the exit status.
int reference_main(int argc, char **argv);
