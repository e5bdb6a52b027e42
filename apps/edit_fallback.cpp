// edit_fallback.cpp: `qurvel edit` in a program built without GTK 3. The window lives in
// edit_window.cpp, which the build leaves out when GTK 3 is missing; this keeps the
// sub-command answering, with a reason, instead of vanishing from the program.
#ifndef QURVEL_HAVE_GTK

#include "edit_window.h"

#include <cstdio>

int edit_main(int, char **)
{
    std::fprintf(stderr, "qurvel edit: this qurvel was built without GTK 3, so it has no window; "
                         "install libgtk-3-dev and rebuild\n");
    return 2;
}

#endif
