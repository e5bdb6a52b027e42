// edit_window_timing.h: how long the window takes from a pointer motion to the frame that
// shows it, measured when QURVEL_EDIT_TIMING is set (scripts/bench_edit.sh reads the report).
#pragma once

#include <gtk/gtk.h>

// Whether the timing is on (read from the environment once).
bool frames_timing();
// With the timing on: times the frames of the canvas, reports when the window is destroyed
// or the program gets SIGTERM (which also ends the window). Nothing when off.
void frames_start(GtkWidget *window, GtkWidget *canvas);
// A motion that asked for a redraw: it waits for the next frame drawn.
void frames_motion(const GdkEvent *e);
// The canvas was drawn in the frame under way.
void frames_drawn();
