// refpage.h: `qurvel refpage`.
#pragma once

#include <string>

// The class's reference page for the host's documentation browser, as XML.
std::string refpage_xml();
// Prints it; returns the exit status.
int refpage_main(int argc, char **argv);
