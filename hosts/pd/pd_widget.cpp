/* pd_widget.cpp: the box on Pd's canvas: its picture (the object's paint, drawn with cairo
 * and shown as a Tk photo), its inlets and outlets as Pd draws them, selection, moving and
 * zoom in edit mode, and the mouse in run mode.
 *
 * The mouse: Pd's click callback reports a press with shift, alt (control counts as alt in run
 * mode) and double click only, and nothing when the mouse leaves or the button is released.
 * So each box binds a proxy to its canvas's names: beside the canvas it gets every "mouse",
 * "motion" and "mouseup" the canvas gets, with Pd's modifier bits. Presses still come through
 * the click callback, so that Pd decides what was clicked (and what is on top).
 *
 * The wheel: Pd tells no object of it, so a box's canvas binds the wheel once more and sends
 * it to WHEEL_NAME, with the canvas's window name, the point on the canvas, the notches and
 * Tk's modifier state; every box's proxy hears it and the box under the point takes it. Pd's
 * own wheel binding still runs: a canvas larger than its window scrolls as well. */
#include "pd_internal.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

/* Pd's modifier bits in the canvas's mouse messages. */
enum { PD_SHIFT = 1, PD_CONTROL = 2, PD_ALT = 4, PD_RIGHT = 8 };

static t_class *g_proxy_class = NULL;

#define WHEEL_NAME "qurvel_wheel"

static int zoom_of(const t_pd_box *b)
{
    return b->glist ? glist_getzoom(b->glist) : 1;
}

static t_canvas *canvas_of(const t_pd_box *b)
{
    return glist_getcanvas(b->glist);
}

static void box_rect(const t_pd_box *b, int *x1, int *y1, int *x2, int *y2)
{
    double w, h;
    sdk_box_size(b->object, &w, &h);
    int z = zoom_of(b);
    *x1 = text_xpix(b->object, b->glist);
    *y1 = text_ypix(b->object, b->glist);
    *x2 = *x1 + (int)lround(w * z);
    *y2 = *y1 + (int)lround(h * z);
}

/* ---- The picture ---- */

static void redraw_tick(t_pd_box *b)
{
    if (b->visible)
        picture_show(b);
}

void widget_redraw(t_pd_box *b)
{
    if (b->visible && b->redraw_clock)
        clock_delay(b->redraw_clock, 0);
}

/* The inlets and outlets as Pd draws an object's: made the first time, then placed anew. */
static void draw_iolets(t_pd_box *b, int first)
{
    int x1, y1, x2, y2;
    box_rect(b, &x1, &y1, &x2, &y2);
    char tag[64];
    snprintf(tag, sizeof(tag), "qurvel%lx", (unsigned long)b->object);
    glist_drawiofor(b->glist, b->object, first, tag, x1, y1, x2, y2);
}

static void draw(t_pd_box *b)
{
    t_canvas *c = canvas_of(b);
    int x1, y1, x2, y2;
    box_rect(b, &x1, &y1, &x2, &y2);
    unsigned long id = (unsigned long)b->object;
    sys_vgui("image create photo qurvel_picture%lx -width %d -height %d\n", id, x2 - x1, y2 - y1);
    sys_vgui(".x%lx.c create image %d %d -anchor nw -image qurvel_picture%lx "
             "-tags [list qurvel%lx]\n", (unsigned long)c, x1, y1, id, id);
    sys_vgui(".x%lx.c create rectangle %d %d %d %d -width %d -outline %s "
             "-tags [list qurvel%lx qurvel_border%lx]\n",
             (unsigned long)c, x1, y1, x2, y2, zoom_of(b), b->selected ? "blue" : "black", id, id);
    /* Tk binds no wheel to a canvas's items: the canvas's window sends it, bound once for
     * all its boxes. X11 gives the wheel as buttons 4 and 5, the others as MouseWheel in
     * units of 120 (Windows) or of one notch (macOS). */
    static const char *const wheels[][2] = {
        {"<Button-4>", "1"}, {"<Button-5>", "-1"},
        {"<MouseWheel>", "[expr {%D / ($::windowingsystem eq \"win32\" ? 120.0 : 1.0)}]"},
    };
    for (const auto &w : wheels)
        sys_vgui("if {[string first " WHEEL_NAME " [bind .x%lx.c %s]] < 0} "
                 "{bind .x%lx.c %s {+pdsend \"" WHEEL_NAME " wheel .x%lx "
                 "[%%W canvasx %%x] [%%W canvasy %%y] %s %%s\"}}\n",
                 (unsigned long)c, w[0], (unsigned long)c, w[0], (unsigned long)c, w[1]);
    draw_iolets(b, 1);
    /* a new photo holds nothing yet: it is handed the whole picture */
    picture_forget(b);
    picture_show(b);
}

static void erase(t_pd_box *b)
{
    unsigned long id = (unsigned long)b->object;
    char tag[64];
    snprintf(tag, sizeof(tag), "qurvel%lx", id);
    glist_eraseiofor(b->glist, b->object, tag);
    sys_vgui(".x%lx.c delete qurvel%lx\n", (unsigned long)canvas_of(b), id);
    sys_vgui("catch {image delete qurvel_picture%lx}\n", id);
    picture_forget(b);
}

void widget_resized(t_pd_box *b)
{
    if (!b->visible)
        return;
    erase(b);
    draw(b);
    canvas_fixlinesfor(b->glist, b->object);
}

/* ---- The widget ---- */

static void w_getrect(t_gobj *z, t_glist *glist, int *x1, int *y1, int *x2, int *y2)
{
    t_pd_box *b = pd_box_of(z);
    (void)glist;
    box_rect(b, x1, y1, x2, y2);
}

static void w_displace(t_gobj *z, t_glist *glist, int dx, int dy)
{
    t_pd_box *b = pd_box_of(z);
    t_object *x = b->object;
    x->te_xpix += dx;
    x->te_ypix += dy;
    if (b->visible) {
        int zoom = zoom_of(b);
        /* The tag holds the picture and the border; Pd's iolets are Pd's to place. */
        sys_vgui(".x%lx.c move qurvel%lx %d %d\n", (unsigned long)canvas_of(b),
                 (unsigned long)x, dx * zoom, dy * zoom);
        draw_iolets(b, 0);
        canvas_fixlinesfor(glist, x);
    }
}

static void w_select(t_gobj *z, t_glist *glist, int state)
{
    (void)glist;
    t_pd_box *b = pd_box_of(z);
    b->selected = state;
    if (b->visible)
        sys_vgui(".x%lx.c itemconfigure qurvel_border%lx -outline %s\n",
                 (unsigned long)canvas_of(b), (unsigned long)b->object, state ? "blue" : "black");
}

static void w_activate(t_gobj *z, t_glist *glist, int state)
{
    (void)z, (void)glist, (void)state;
}

static void w_delete(t_gobj *z, t_glist *glist)
{
    canvas_deletelinesfor(glist, (t_text *)z);
}

static void w_vis(t_gobj *z, t_glist *glist, int flag)
{
    (void)glist;
    t_pd_box *b = pd_box_of(z);
    if (flag) {
        /* The window's name is bound by the canvas when its window opens: bound again now,
         * the proxy comes first and sees each press before the canvas hands it on. */
        if (b->proxy) {
            pd_unbind(&b->proxy->pd, b->bound[0]);
            pd_bind(&b->proxy->pd, b->bound[0]);
        }
        /* Pd may draw a canvas again without erasing it first (zoom does): old items go. */
        if (b->visible)
            sys_vgui(".x%lx.c delete qurvel%lx\n", (unsigned long)canvas_of(b),
                     (unsigned long)b->object);
        b->visible = 1;
        draw(b);
    } else if (b->visible) {
        b->visible = 0;
        erase(b);
    }
}

/* The SDK's modifiers for Pd's. The right button is Pd's own (its popup menu); the object's
 * right-button gestures are control + shift, which is what a plain right press means to it,
 * and control + alt, for its control + right press (fix, and on a double click fix all). */
static long sdk_modifiers(int pd)
{
    long m = 0;
    if (pd & PD_SHIFT)
        m |= BRIDGE_SHIFT;
    if ((pd & PD_CONTROL) && (pd & PD_ALT))
        m |= BRIDGE_CONTROL | BRIDGE_RIGHT;
    else if (pd & PD_CONTROL)
        m |= BRIDGE_CONTROL;
    else if (pd & PD_ALT)
        m |= BRIDGE_ALT;
    return m;
}

/* A point of the canvas in the box's pixels. */
static void box_point(const t_pd_box *b, double cx, double cy, double *x, double *y)
{
    int x1, y1, x2, y2;
    box_rect(b, &x1, &y1, &x2, &y2);
    double z = zoom_of(b);
    *x = (cx - x1) / z;
    *y = (cy - y1) / z;
}

static int over_box(const t_pd_box *b, double cx, double cy)
{
    int x1, y1, x2, y2;
    box_rect(b, &x1, &y1, &x2, &y2);
    return cx >= x1 && cx < x2 && cy >= y1 && cy < y2;
}

/* While the box holds the grab the canvas passes motion and keys here; the proxy has both
 * already, with their modifiers, so these only keep the grab. */
static void grab_motion(void *z, t_floatarg dx, t_floatarg dy, t_floatarg up)
{
    (void)z, (void)dx, (void)dy, (void)up;
}

static void grab_key(void *z, t_symbol *keysym, t_floatarg key)
{
    (void)z, (void)keysym, (void)key;
}

static int w_click(t_gobj *z, t_glist *glist, int xpix, int ypix, int shift, int alt, int dbl,
                   int doit)
{
    (void)glist;
    t_pd_box *b = pd_box_of(z);
    if (!doit)
        return 1;
    /* The canvas's own message of this press, when the proxy saw it first: its modifiers
     * and its position (Pd's callback has the pixel only). */
    int raw = b->have_raw_mods && (int)b->raw_x == xpix && (int)b->raw_y == ypix;
    int mods = raw ? b->raw_mods : (shift ? PD_SHIFT : 0) | (alt ? PD_ALT : 0);
    b->have_raw_mods = 0;
    b->press_x = xpix;
    b->press_y = ypix;
    double x, y;
    box_point(b, raw ? b->raw_x : xpix, raw ? b->raw_y : ypix, &x, &y);
    if (!b->inside) {
        b->inside = 1;
        undo_mouse(b, BRIDGE_MOUSE_ENTER, x, y, 0);
        undo_mouse(b, BRIDGE_MOUSE_MOVE, x, y, 0);
    }
    b->pressed = 1;
    /* The keyboard is the box's from this click until a click elsewhere, as with Pd's own
     * GUI objects; the keys themselves reach the box through the proxy (which sees shift). */
    glist_grab(glist, z, grab_motion, grab_key, xpix, ypix);
    undo_mouse(b, BRIDGE_MOUSE_DOWN, x, y, sdk_modifiers(mods));
    if (dbl)
        undo_mouse(b, BRIDGE_MOUSE_DOUBLECLICK, x, y, sdk_modifiers(mods));
    return 1;
}

const t_widgetbehavior g_qurvel_widget = {
    w_getrect, w_displace, w_select, w_activate, w_delete, w_vis, w_click,
};

void widget_zoom(t_gobj *z, t_floatarg zoom)
{
    (void)zoom;
    t_pd_box *b = pd_box_of(z);
    /* Pd draws the canvas again after a zoom; the picture follows the new size then. */
    if (b && b->visible)
        widget_redraw(b);
}

/* ---- The proxy ---- */

static int edit_mode(const t_pd_box *b)
{
    return canvas_of(b)->gl_edit;
}

static void proxy_mouse(t_mouse_proxy *p, t_floatarg x, t_floatarg y, t_floatarg which,
                        t_floatarg mods)
{
    (void)which;
    t_pd_box *b = p->box;
    /* After the canvas: the click callback has had this press already. */
    if (b->pressed && b->press_x == (int)x && b->press_y == (int)y)
        return;
    b->raw_mods = (int)mods;
    b->raw_x = x;
    b->raw_y = y;
    b->have_raw_mods = 1;
}

static void proxy_motion(t_mouse_proxy *p, t_floatarg cx, t_floatarg cy, t_floatarg mods)
{
    t_pd_box *b = p->box;
    double x, y;
    box_point(b, cx, cy, &x, &y);
    if (b->pressed) {
        undo_mouse(b, BRIDGE_MOUSE_DRAG, x, y, sdk_modifiers((int)mods));
        return;
    }
    int over = over_box(b, cx, cy) && !edit_mode(b);
    if (over && !b->inside) {
        b->inside = 1;
        undo_mouse(b, BRIDGE_MOUSE_ENTER, x, y, 0);
    } else if (!over && b->inside) {
        b->inside = 0;
        undo_mouse(b, BRIDGE_MOUSE_LEAVE, x, y, 0);
        return;
    }
    if (over)
        undo_mouse(b, BRIDGE_MOUSE_MOVE, x, y, sdk_modifiers((int)mods));
}

static void proxy_mouseup(t_mouse_proxy *p, t_floatarg cx, t_floatarg cy, t_floatarg which)
{
    (void)which;
    t_pd_box *b = p->box;
    if (!b->pressed)
        return;
    b->pressed = 0;
    double x, y;
    box_point(b, cx, cy, &x, &y);
    undo_mouse(b, BRIDGE_MOUSE_UP, x, y, 0);
    if (!over_box(b, cx, cy) && b->inside) {
        b->inside = 0;
        undo_mouse(b, BRIDGE_MOUSE_LEAVE, x, y, 0);
    }
}

/* A key the canvas's window sends ("key DOWN KEY SHIFT", KEY a number or a key's name), while
 * the box holds the canvas's grab: the box clicked last in run mode. */
static void proxy_key(t_mouse_proxy *p, t_symbol *s, int argc, t_atom *argv)
{
    (void)s;
    t_pd_box *b = p->box;
    t_canvas *c = canvas_of(b);
    if (argc < 2 || atom_getfloat(argv) == 0 || edit_mode(b) || !c->gl_editor
        || c->gl_editor->e_grab != &b->object->ob_g)
        return;
    static const struct {
        const char *name;
        int number;
        long code;
    } named[] = {
        {"Escape", 27, BRIDGE_KEY_ESC}, {"Tab", 9, BRIDGE_KEY_TAB},
        {"Delete", 127, BRIDGE_KEY_DELETE}, {"BackSpace", 8, BRIDGE_KEY_BACKSPACE},
        {"Up", -1, BRIDGE_KEY_UP}, {"Down", -1, BRIDGE_KEY_DOWN},
        {"Left", -1, BRIDGE_KEY_LEFT}, {"Right", -1, BRIDGE_KEY_RIGHT},
    };
    long code = 0, character = 0;
    int number = argv[1].a_type == A_FLOAT ? (int)argv[1].a_w.w_float : -1;
    const char *name = argv[1].a_type == A_SYMBOL ? argv[1].a_w.w_symbol->s_name : "";
    for (const auto &k : named)
        if ((number >= 0 && number == k.number) || !strcmp(name, k.name))
            code = k.code;
    if (!code && number > 32 && number < 127) {
        character = number;
        code = number >= 'A' && number <= 'Z' ? number - 'A' + 'a' : number;
    }
    if (!code)
        return;
    long mods = argc > 2 && atom_getfloat(argv + 2) != 0 ? BRIDGE_SHIFT : 0;
    undo_key(b, code, mods, character);
}

/* Tk's modifier state: shift, control, Mod1 (Alt; Command on macOS) and Mod4 (Super). Pd's
 * Command key is Control, except on macOS. */
static long wheel_modifiers(int state)
{
    enum { TK_SHIFT = 1, TK_CONTROL = 4, TK_MOD1 = 8, TK_MOD4 = 64 };
#ifdef __APPLE__
    const int command = TK_MOD1 | TK_MOD4;
#else
    const int command = TK_CONTROL | TK_MOD4;
#endif
    return (state & TK_SHIFT ? BRIDGE_SHIFT : 0) | (state & command ? BRIDGE_COMMAND : 0);
}

/* "wheel WINDOW CX CY NOTCHES STATE" from a box's picture (WINDOW: the canvas's window name,
 * or the canvas's "pd-NAME"): the box of that canvas under the point takes it in run mode. */
static void proxy_wheel(t_mouse_proxy *p, t_symbol *s, int argc, t_atom *argv)
{
    (void)s;
    t_pd_box *b = p->box;
    if (argc < 5 || argv[0].a_type != A_SYMBOL || edit_mode(b))
        return;
    t_symbol *window = argv[0].a_w.w_symbol;
    double cx = atom_getfloat(argv + 1), cy = atom_getfloat(argv + 2);
    if ((window != b->bound[0] && window != b->bound[1]) || !over_box(b, cx, cy))
        return;
    double x, y;
    box_point(b, cx, cy, &x, &y);
    sdk_box_wheel(b->object, x, y, wheel_modifiers((int)atom_getfloat(argv + 4)), 0,
                  atom_getfloat(argv + 3));
}

/* Everything else the canvas is sent is the canvas's business. */
static void proxy_anything(t_mouse_proxy *p, t_symbol *s, int argc, t_atom *argv)
{
    (void)p, (void)s, (void)argc, (void)argv;
}

void widget_setup(void)
{
    class_setwidget(g_qurvel_class, &g_qurvel_widget);
    class_addmethod(g_qurvel_class, PD_METHOD(widget_zoom), gensym("zoom"), A_CANT, 0);
    g_proxy_class = class_new(gensym("qurvel mouse"), 0, 0, sizeof(t_mouse_proxy),
                              CLASS_PD, A_NULL);
    class_addmethod(g_proxy_class, PD_METHOD(proxy_mouse), gensym("mouse"), A_FLOAT, A_FLOAT,
                    A_FLOAT, A_DEFFLOAT, A_NULL);
    class_addmethod(g_proxy_class, PD_METHOD(proxy_motion), gensym("motion"), A_FLOAT, A_FLOAT,
                    A_DEFFLOAT, A_NULL);
    class_addmethod(g_proxy_class, PD_METHOD(proxy_mouseup), gensym("mouseup"), A_FLOAT,
                    A_FLOAT, A_DEFFLOAT, A_DEFFLOAT, A_NULL);
    class_addmethod(g_proxy_class, PD_METHOD(proxy_key), gensym("key"), A_GIMME, A_NULL);
    class_addmethod(g_proxy_class, PD_METHOD(proxy_wheel), gensym("wheel"), A_GIMME, A_NULL);
    class_addanything(g_proxy_class, PD_METHOD(proxy_anything));
}

/* The canvas is reached by two names: the one its window sends to, and "pd-NAME" that a
 * patch sends to. */
void widget_attach(t_pd_box *b)
{
    b->redraw_clock = clock_new(b, PD_METHOD(redraw_tick));
    if (!b->glist)
        return;
    t_canvas *c = canvas_of(b);
    b->proxy = (t_mouse_proxy *)pd_new(g_proxy_class);
    b->proxy->box = b;
    char name[64];
    snprintf(name, sizeof(name), ".x%lx", (unsigned long)c);
    b->bound[0] = gensym(name);
    b->bound[1] = canvas_makebindsym(c->gl_name);
    b->bound[2] = gensym(WHEEL_NAME);
    for (int i = 0; i < 3; i++)
        pd_bind(&b->proxy->pd, b->bound[i]);
}

void widget_detach(t_pd_box *b)
{
    picture_forget(b);
    if (b->proxy) {
        for (int i = 0; i < 3; i++)
            pd_unbind(&b->proxy->pd, b->bound[i]);
        pd_free(&b->proxy->pd);
        b->proxy = NULL;
    }
}
