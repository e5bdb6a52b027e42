// record_access.h: the box's own record, for the tests of one module that call its functions
// on it or read what no message shows. The tests that play the box as a patcher does read it
// as a host does, through describe (host_fixture.h), and do not include this.
#pragma once

#include "records.h"
#include "runtime.h"

#include <string>

inline t_funcbox *fb(t_object *b) { return (t_funcbox *)b; }
inline t_funcbox *fb(const std::string &id) { return (t_funcbox *)runtime::box_find(id); }
