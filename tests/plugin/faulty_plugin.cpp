// faulty_plugin.cpp: a plug-in built wrong on purpose, for the symbol check's own test. It
// exports a name besides ext_main, calls the host's error() (which the C library also
// exports) and needs the C++ runtime.
#include "ext.h"

#include <string>

extern "C" C74_EXPORT void faulty_extra(void) {}

extern "C" C74_EXPORT void ext_main(void *r)
{
    std::string *s = new std::string("faulty");
    error("%s", s->c_str());
    delete s;
    (void)r;
}
