// reference.h: `qurvel reference`.
#pragma once

#include <string>
#include <vector>

// The Markdown reference page of the class as the host holds it after loading.
std::string reference_markdown();
// The usage form of a message as typed in a message box (none for the host's own methods) and
// what it does in `what` ("(not described)" for a name without a description).
const char *reference_message_usage(const std::string &name, const char **what);
// The help texts of the inlet and the four outlets, as the host asks them of a box of the
// class (one made and freed for it); empty texts when no box can be made.
struct ReferenceAssist {
    std::string inlet;
    std::string outlets[4];
};
ReferenceAssist reference_assist();
// The objects a user of qurvel may look up next, for "see also" in the help and the page.
const std::vector<const char *> &reference_see_also();
// What an attribute does beyond its label; "" when nothing.
const char *reference_attr_what(const std::string &name);
// Prints it; returns the exit status.
int reference_main(int argc, char **argv);
