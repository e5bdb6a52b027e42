/* sdk_host.h: what a host adds to the SDK layer, the one interface between them.
 *
 * sdk/ implements the SDK names the object imports once, for every host: the atoms, the names
 * of symbols, the console's forms. A host (the stand-in in platform/, Pure Data in hosts/pd/)
 * links it and implements only the functions below, which are where the hosts differ: whose
 * symbol table names are kept in, and where the console's lines go. Everything here is plain
 * C++ with no runtime of its own (the C library only), so that a host which may bring no C++
 * runtime (a Pd external) links it as it is.
 *
 * A host's other names (its boxes, outlets, patchers, windows, drawing, clocks) stay the
 * host's own until they move here, each with the seam it needs declared in this header. */
#ifndef QURVEL_SDK_HOST_H
#define QURVEL_SDK_HOST_H

#include "ext.h"
#include "ext_obex.h"

/* What kind of line the console gets: a post, a warning or an error. */
typedef enum _sdk_console {
    SDK_CONSOLE_POST,
    SDK_CONSOLE_WARN,
    SDK_CONSOLE_ERROR
} t_sdk_console;

/* The host's symbol for a name (never none, for any name, "" included): the same symbol for
 * the same name for the life of the process. Pd's symbols are Pd's own, so that a symbol
 * crosses between the SDK's types and Pd's as it is, bound objects and all. */
t_symbol *sdk_host_symbol(const char *name);

/* One line for the console, formatted: from the box, or none for the host's own post. */
void sdk_host_console(t_object *box, t_sdk_console kind, const char *text);

#endif
