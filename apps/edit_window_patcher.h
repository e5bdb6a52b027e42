// edit_window_patcher.h: what the window draws of a patcher beside the boxes themselves: the
// cords between them and the boxes of classes the host does not know.
#pragma once

#include "runtime.h"

typedef struct _cairo cairo_t;

// Draws the cords, under the boxes: call before painting them.
void patcher_draw_cords(cairo_t *cr);
// The box that typed messages go to when a patcher opens: its first qurvel box (a help
// patcher begins with comments), else its first box, none for no box.
t_object *patcher_first_target();
// Draws each kept box of an unknown class as an empty box with its text.
void patcher_draw_kept_boxes(cairo_t *cr);
