// edit_window_patcher.h: what the window draws of a patcher beside the boxes themselves: the
// cords between them and the boxes of classes the host does not know.
#pragma once

typedef struct _cairo cairo_t;

// Draws the cords, under the boxes: call before painting them.
void patcher_draw_cords(cairo_t *cr);
// Draws each kept box of an unknown class as an empty box with its text.
void patcher_draw_kept_boxes(cairo_t *cr);
