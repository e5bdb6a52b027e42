// faulty_plugin.cpp: a plug-in built wrong on purpose, for the symbol check's own test. It
// exports a name besides ext_main, calls the host's error() (which the C library also
// exports), needs the C++ runtime, and binds pow at the version glibc 2.29 gave it.
#include "ext.h"

#include <math.h>
#include <string>

extern "C" C74_EXPORT void faulty_extra(void) {}

extern "C" C74_EXPORT void ext_main(void *r)
{
    std::string *s = new std::string("faulty");
    volatile double e = 3;
    error("%s %g", s->c_str(), pow(10.0, e));
    delete s;
    (void)r;
}
