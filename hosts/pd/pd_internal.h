/* pd_internal.h: the Pd half's record of a box (the box header's pd), shared by the class
 * (pd_class.cpp) and the canvas drawing and mouse (pd_widget.cpp). */
#ifndef QURVEL_PD_INTERNAL_H
#define QURVEL_PD_INTERNAL_H

#include "m_pd.h"
#include "g_canvas.h"

#include "box_header.h"
#include "bridge.h"

/* Pd calls each method with the arguments its registration names: the cast goes through the
 * generic function type. */
#define PD_METHOD(f) ((t_method)(void (*)(void))(f))
#define PD_NEW(f) ((t_newmethod)(void (*)(void))(f))

typedef struct _pd_box t_pd_box;

/* Bound to the canvas's names beside the canvas itself: it sees the mouse events the canvas
 * gets, with every modifier and the release, which the click callback does not report. */
typedef struct _mouse_proxy {
    t_pd pd;
    t_pd_box *box;
} t_mouse_proxy;

struct _pd_box {
    t_object *object;           /* the box, as Pd sees it */
    t_glist *glist;             /* the canvas it was made on */
    t_mouse_proxy *proxy;
    t_symbol *bound[3];         /* what the proxy is bound to: the canvas's two names and
                                   the wheel's */
    t_clock *redraw_clock;      /* a redraw asked for, painted once at the next tick */
    int visible;                /* drawn on an open canvas */
    int selected;
    int inside;                 /* the mouse is over the box (the object was told so) */
    int pressed;                /* a press went to the object: motion is its drag */
    int raw_mods;               /* Pd's modifier bits of the last press, from the canvas */
    double raw_x, raw_y;        /* and where it was, between pixels too */
    int have_raw_mods;
    int press_x, press_y;       /* where the click callback reported the press */
    void *change_outlet;        /* the fourth outlet: its bang tells of a change by the mouse */
    int mouse_edit;             /* the mouse event under way changed the function */
    int gesture_step;           /* the gesture under way is a step of Pd's undo already */
    void *shown;                /* the picture the canvas's photo holds (a cairo surface), or
                                 * none: the next is handed whole (pd_picture.cpp) */
};

t_pd_box *pd_box_of(void *box);
extern t_class *g_qurvel_class;
extern const t_widgetbehavior g_qurvel_widget;

void widget_setup(void);
/* The class qurvel~ (pd_signal.cpp), after the SDK half registered it. */
void signal_setup(void);
void widget_attach(t_pd_box *b);
void widget_detach(t_pd_box *b);
void widget_redraw(t_pd_box *b);
/* After a change of size: drawn again at the new size, its cords following. */
void widget_resized(t_pd_box *b);
void widget_zoom(t_gobj *z, t_floatarg zoom);

/* ---- The picture (pd_picture.cpp) ---- */
/* Paints the box at the canvas's zoom and hands its photo what changed. */
void picture_show(t_pd_box *b);
/* The photo holds nothing known: the next picture goes whole. */
void picture_forget(t_pd_box *b);

/* ---- Pd's undo (pd_undo.cpp) ---- */
void undo_setup(void);
/* Whether Pd's undo can hold the box's mouse edits (Pd 0.52 and later). */
int undo_with_pd(void);
/* A mouse event to the object; one that changed the function becomes a step of Pd's undo. */
void undo_mouse(t_pd_box *b, int event, double x, double y, long modifiers);
/* A key to the object, likewise. */
void undo_key(t_pd_box *b, long code, long modifiers, long character);
/* Called with every outlet the object bangs, before Pd hears it. */
void undo_outlet_bang(void *outlet);
/* Called with every redraw the object asks of a box. */
void undo_redraw_asked(t_pd_box *b);

#endif
