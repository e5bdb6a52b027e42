/* bridge.h: what the two halves of the Pure Data host hand each other.
 *
 * The object is written against the Max SDK, and Pd's headers declare other types under the
 * same names (t_atom, t_symbol, t_class, ...): no file can include both. So the host is two
 * halves. sdk_*.cpp implement the SDK names the object calls, with the SDK's types; pd_*.cpp
 * are a Pd external, with Pd's types. They meet here, in plain C types only.
 *
 * A symbol crosses as a pointer: Pd's t_symbol starts with the name and the bound object, as
 * the SDK's does, so one symbol table (Pd's) serves both halves. */
#ifndef QURVEL_PD_BRIDGE_H
#define QURVEL_PD_BRIDGE_H

#include <cairo.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { BRIDGE_LONG = 1, BRIDGE_FLOAT = 2, BRIDGE_SYMBOL = 3 };

typedef struct _bridge_atom {
    int kind;                   /* BRIDGE_LONG, BRIDGE_FLOAT or BRIDGE_SYMBOL */
    double number;              /* a long's or a float's value */
    void *symbol;               /* a symbol's, from bridge_symbol */
} t_bridge_atom;

/* Modifier bits of a mouse event: the SDK's values. */
enum { BRIDGE_SHIFT = 2, BRIDGE_CONTROL = 4, BRIDGE_ALT = 8, BRIDGE_RIGHT = 32 };

enum {
    BRIDGE_MOUSE_ENTER, BRIDGE_MOUSE_LEAVE, BRIDGE_MOUSE_MOVE, BRIDGE_MOUSE_DOWN,
    BRIDGE_MOUSE_DRAG, BRIDGE_MOUSE_UP, BRIDGE_MOUSE_DOUBLECLICK
};

/* What a message did: taken, or not (the SDK layer has said why). */
enum { BRIDGE_DONE = 0, BRIDGE_UNKNOWN = 1 };

/* ---- The Pd half (pd_*.cpp) ---- */
void *bridge_symbol(const char *name);
/* A new, zeroed record of the class's size, made as a Pd object of the qurvel class. */
void *bridge_object_alloc(void);
/* The same for the signal class. */
void *bridge_signal_alloc(void);
/* Makes a signal box's n outlets, left to right; signal[i] says which carry a signal. */
void bridge_signal_outlets(void *box, int n, const int *signal, void **outlets);
/* A clock that fires after ms milliseconds of logical time; and unset. */
void bridge_clock_delay(void *clock, double ms);
void bridge_clock_unset(void *clock);
/* The sample rate of Pd's audio. */
double bridge_sample_rate(void);
void bridge_object_free(void *box);
void bridge_post(const char *text);
void bridge_box_post(void *box, const char *text);
void bridge_box_error(void *box, const char *text);
/* An error line as it is: the host's own word on what a box (or none) cannot take. */
void bridge_error(void *box, const char *text);
/* Makes the box's n outlets, left to right. */
void bridge_box_outlets(void *box, int n, void **outlets);
void bridge_outlet_bang(void *outlet);
void bridge_outlet_float(void *outlet, double f);
void bridge_outlet_message(void *outlet, void *selector, int argc, const t_bridge_atom *argv);
/* Sends a message to what is bound to a symbol (its s_thing). */
void bridge_send(void *thing, void *selector, int argc, const t_bridge_atom *argv);
void *bridge_clock_new(void *owner, void (*fn)(void *));
void bridge_clock_set(void *clock);
void bridge_clock_free(void *clock);
void bridge_box_redraw(void *box);
void bridge_box_modified(void *box);

/* ---- The SDK half (sdk_*.cpp) ---- */
/* Registers the class (the object's entry point); returns the size of a box record. */
long sdk_setup(void);
/* A box from the atoms typed in it (or saved): `@name value...` groups. */
void *sdk_box_new(int argc, const t_bridge_atom *argv);
void sdk_box_free(void *box);
int sdk_box_message(void *box, void *selector, int argc, const t_bridge_atom *argv);
/* The atoms that make the box again, as creation arguments, after the class name. */
typedef void (*t_bridge_emit)(void *context, const t_bridge_atom *atom);
void sdk_box_save(void *box, t_bridge_emit emit, void *context);
void sdk_box_mouse(void *box, int event, double x, double y, long modifiers);
/* A key press for the box: the SDK's key code (a character, or a BRIDGE_KEY_ code) and the
 * modifier bits. Returns 1 when the box used it. */
enum {
    BRIDGE_KEY_ESC = -3, BRIDGE_KEY_TAB = -5, BRIDGE_KEY_DELETE = -6, BRIDGE_KEY_BACKSPACE = -7,
    BRIDGE_KEY_UP = -9, BRIDGE_KEY_DOWN = -10, BRIDGE_KEY_LEFT = -11, BRIDGE_KEY_RIGHT = -12
};
int sdk_box_key(void *box, long keycode, long modifiers, long character);
/* The mouse wheel over the box at box pixels X Y: notches across and up (up positive), and
 * the modifier bits (BRIDGE_COMMAND among them). Returns 1 when the box used it. */
enum { BRIDGE_COMMAND = 1 };
int sdk_box_wheel(void *box, double x, double y, long modifiers, double dx, double dy);
void sdk_box_paint(void *box, cairo_t *cr);
/* Where the box's next paint would change its last one's picture: the count of rectangles
 * (box pixels: x, y, width, height) put in rects, which has room for max (0: nowhere), or -1
 * for the whole box. */
int sdk_box_paint_changes(void *box, double *rects, int max);
void sdk_box_size(void *box, double *width, double *height);
/* The signal class, registered by the same entry point: the size of its record (0: none). */
long sdk_signal_size(void);
/* A signal box from the atoms typed in it; none when it could not be made. */
void *sdk_signal_new(int argc, const t_bridge_atom *argv);
void sdk_signal_free(void *box);
/* Its dsp64, with whether a signal reaches its inlet; its perform routine, one vector. */
void sdk_signal_dsp(void *box, double sample_rate, long vector_size, int connected);
void sdk_signal_perform(void *box, double *in, double *out, long n);
/* Resizes the box and asks for a redraw; a side beyond 1 .. 4096 pixels is refused, said. */
void sdk_box_set_size(void *box, double width, double height);

#ifdef __cplusplus
}
#endif

#endif
