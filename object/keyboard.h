/* keyboard.h: the box's keys, as the host gives them to the box clicked last in a locked
 * patcher. */
#ifndef QURVEL_KEYBOARD_H
#define QURVEL_KEYBOARD_H

#include "records.h"

/* The host's `key` method. On the working line's selected point: Delete or Backspace deletes
 * it (with its partner in the symmetry modes) as an alt-click does; the arrows move it one
 * pixel, ten with shift, inside its neighbours and the function's range, its partner in
 * mirror image; Tab and Shift+Tab select the next and the previous point that is not fixed;
 * Escape ends the selection. Each edit is one undo step, bangs outlet 3 and marks the patcher
 * changed, as the mouse's edits do. Returns 1 for a key it used, 0 for a key the host should
 * have (or any key while allowedit is off). */
long funcbox_key(t_funcbox *x, t_object *patcherview, long keycode, long modifiers,
                 long textcharacter);

#endif
