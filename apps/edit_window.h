// edit_window.h: `qurvel edit`, the window in which a person draws in qurvel boxes.
#pragma once

// Runs `qurvel edit [PATCH.json]`. argv[0] is the sub-command's own name ("edit"), the
// operands follow. Returns the exit status: 0 after the window was closed, 1 when the display
// or the patcher cannot be opened, 2 for bad usage or a program built without GTK 3.
int edit_main(int argc, char **argv);
