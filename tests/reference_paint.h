// reference_paint.h: the box painted one figure per path, to compare and measure with.
#pragma once

#include "host_api.h"

// A paint method for runtime::paint_method_instead.
void reference_paint(void *box, t_object *patcherview);
