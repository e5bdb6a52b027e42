// edit_window.cpp: `qurvel edit`, a GTK 3 window in which a person draws in qurvel boxes.
//
// The window plays the part of the patcher view of the stand-in host. It paints every box
// with the object's own paint into the window's cairo context (runtime::box_paint_to, the
// same code as the off-screen pictures), turns pointer events into the host's mouse events
// in box pixels, sends what is typed into the message entry to the box clicked last (but for
// a message box, whose click only plays it), and
// shows in a console pane what the outlets send and what the object posts, in the line forms
// of `qurvel run`.
//
// Frames: after every event the host runs its queue elements and deferred bodies, and the
// places of the boxes that asked for a redraw are queued for drawing. The boxes are painted
// when the frame is drawn, each once however many redraws it asked since the last frame, into
// their off-screen pictures; the canvas shows every box from its picture. A mouse moving over
// a box thus costs one paint per frame at most, and a box that did not ask is not painted.
//
// Everything runs on the GTK main thread, which is also the host's main thread (runtime::init
// is called from it), so the watcher's callbacks that write into the console come from it too.

#include "edit_window.h"
#include "edit_window_patcher.h"
#include "edit_window_timing.h"

#include "runtime.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// ---------------------------------------------------------------------------------------------
// State of the one window
// ---------------------------------------------------------------------------------------------

static const double CORNER = 8;      // unlocked, a press in a box's lower-right CORNER x CORNER
                                     // resizes it
static const double MIN_SIDE = 20;   // smallest box a corner drag makes, in pixels
static const double MARGIN = 10;     // canvas room right of and below the farthest box
static const int CONSOLE_LINES = 3;     // the console's height as the window opens: the
                                        // canvas has the rest of the screen
static const int WINDOW_X = 8, WINDOW_Y = 20;   // the window's top-left corner on the screen
static const int SCROLL_BAR = 16;      // room kept beside the canvas for a scroll bar

struct t_editor {
    GtkWidget *window;
    GtkWidget *canvas;               // the patcher view: boxes at their patching_rect
    GtkWidget *scroller;             // scrolls the canvas when it is larger than the window
    GtkWidget *notebook;             // the tabs, shown when the patcher has more than one
    std::vector<t_tab> tabs;
    int open_tab;                    // the tab a double click opens at the release, or -1
    bool opening;                    // the patcher is being opened: its notices are not shown
    GtkWidget *lock;                 // toggle button showing (and switching) the lock
    GtkWidget *entry;                // message entry
    GtkWidget *target;               // label naming the box the entry sends to
    GtkWidget *console;              // GtkTextView of watcher lines
    GtkWidget *console_pane;         // the console's scrolled window, which can be hidden
    GtkWidget *console_toggle;       // toggle button showing (and switching) the console
    GtkWidget *entry_row;            // the target label, the entry and the buttons
    int tab_shown;                   // the tab shown
    bool tab_measured;               // the first frame of that tab said whether it scrolls
    GtkTextBuffer *buffer;
    std::string path;                // the patcher's file; empty until one is chosen
    bool dirty;                      // changed since loaded or saved
    t_object *selected;              // the box clicked last that takes typing: typed messages go
                                     // to it
    t_object *hover;                 // the box that had mouseenter and no mouseleave yet
    t_object *pressed;               // the box that had mousedown, until the release
    t_object *keyed;                 // the box pressed last, locked: it gets the keys first
    guint pressed_button;            // the GDK button of that press
    // Locked, the mouse goes to the boxes, as a patcher that plays; unlocked, it arranges
    // them: a press moves a box, or resizes it from its grip, and no box sees the mouse.
    bool locked;
    t_object *grip;                  // unlocked: the box under the pointer, whose grip shows
    t_object *resizing;              // the box whose corner is being dragged, or none
    t_object *moving;                // the box being dragged to another place, or none
    t_rect grabbed;                  // that box's rectangle at the press
    double press_x, press_y;         // the pointer at the press, canvas pixels
    const char *cursor;              // the name of the cursor shown, none for the default
};

static t_editor ed = {};

// ---------------------------------------------------------------------------------------------
// Console
// ---------------------------------------------------------------------------------------------

// Appends one line to the console pane, with a tag for its colour ("" for plain), and keeps
// the end in view. The line also goes to standard output, so that a terminal (or a test)
// sees the same lines as from `qurvel run`.
static void console_line(const std::string &text, const char *tag = "")
{
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(ed.buffer, &end);
    std::string line = text + "\n";
    if (*tag)
        gtk_text_buffer_insert_with_tags_by_name(ed.buffer, &end, line.c_str(), -1, tag, NULL);
    else
        gtk_text_buffer_insert(ed.buffer, &end, line.c_str(), -1);
    GtkTextMark *mark = gtk_text_buffer_get_mark(ed.buffer, "end");
    gtk_text_view_scroll_mark_onscreen(GTK_TEXT_VIEW(ed.console), mark);
}

// "SELECTOR ATOMS" in the line form of `qurvel run`, atoms after one blank each; numbers as
// the host's console shows them to a person, not in the exact forms a script compares.
static std::string message_text(t_symbol *selector, long argc, const t_atom *argv)
{
    std::string s = selector ? selector->s_name : "";
    for (long i = 0; i < argc; i++)
        s += " " + runtime::atom_text(argv[i], runtime::AtomForm::console);
    return s;
}

static std::string box_label(t_object *box)
{
    const std::string &id = runtime::box_id(box);
    return id.empty() ? std::string("?") : id;
}

static void update_title();
static void set_console_shown(bool shown);

// Reports what a person watching the patcher would see, in the line forms of the script
// player, into the console pane.
struct t_console_watcher : runtime::Watcher {
    void outlet(t_object *box, int index, t_symbol *selector, long argc,
                const t_atom *argv) override
    {
        console_line(box_label(box) + " out" + std::to_string(index) + ": " +
                     message_text(selector, argc, argv));
    }
    void console(t_object *box, runtime::Console kind, const std::string &text) override
    {
        const char *name = kind == runtime::Console::post ? "post"
                           : kind == runtime::Console::warn ? "warn" : "error";
        std::string who = box ? box_label(box) + " " : std::string();
        console_line(who + name + ": " + text, kind == runtime::Console::post ? "" : name);
    }
    void notify(t_object *box, t_symbol *message) override
    {
        // Restoring the saved points goes through `add`, which tells the host that the
        // patcher changed; the window opens on the file as it is, so that notice is no event.
        if (ed.opening && message == gensym("modified"))
            return;
        console_line(box_label(box) + " notify: " + message->s_name, "quiet");
        if (message == gensym("modified")) {
            ed.dirty = true;
            update_title();
        }
    }
    void received(const std::string &name, t_symbol *selector, long argc,
                  const t_atom *argv) override
    {
        console_line(name + " recv: " + message_text(selector, argc, argv));
    }
    void remark(const std::string &text) override { console_line("host: " + text, "host"); }
    void painted(t_object *) override {}
    void printed(t_object *box, t_symbol *selector, long argc, const t_atom *argv) override
    {
        std::string text = runtime::print_text(selector, argc, argv, runtime::AtomForm::console);
        console_line(box_label(box) + " print:" + (text.empty() ? "" : " ") + text);
    }
};

static t_console_watcher watcher;

// ---------------------------------------------------------------------------------------------
// Boxes on the canvas
// ---------------------------------------------------------------------------------------------

// The box's patching_rect; false (and r untouched) when the host has none for it.
static bool box_rect(t_object *box, t_rect &r)
{
    std::vector<t_atom> a;
    if (!runtime::attr_get(box, "patching_rect", a) || a.size() < 4)
        return false;
    r.x = atom_getfloat(&a[0]);
    r.y = atom_getfloat(&a[1]);
    r.width = atom_getfloat(&a[2]);
    r.height = atom_getfloat(&a[3]);
    return true;
}

static bool rect_holds(const t_rect &r, double x, double y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// The box drawn on top at canvas point (x, y): later boxes are painted over earlier ones,
// so the search runs from the last.
static t_object *box_at(double x, double y)
{
    std::vector<t_object *> all = patcher_shown_boxes();
    for (size_t i = all.size(); i-- > 0;) {
        t_rect r;
        if (box_rect(all[i], r) && rect_holds(r, x, y))
            return all[i];
    }
    return nullptr;
}

// The grip of a box in an unlocked patcher: its lower-right corner.
static bool in_corner(t_object *box, double x, double y)
{
    t_rect r;
    if (!box_rect(box, r) || !rect_holds(r, x, y))
        return false;
    return x >= r.x + r.width - CORNER && y >= r.y + r.height - CORNER;
}

// Sizes the canvas to hold every box with a margin; the window grows with it. A box placed or
// sized past CANVAS_MAX_SIDE (a saved patcher may say anything) is cut off there rather than
// asking for a canvas of gigabytes, or for a size that no int holds.
static const double CANVAS_MAX_SIDE = 16384;
static void canvas_extent(double &w, double &h)
{
    w = 360;
    h = 120;
    for (t_object *box : patcher_shown_boxes()) {
        t_rect r;
        if (!box_rect(box, r))
            continue;
        if (r.x + r.width + MARGIN > w)
            w = r.x + r.width + MARGIN;
        if (r.y + r.height + MARGIN > h)
            h = r.y + r.height + MARGIN;
    }
    w = std::isfinite(w) && w < CANVAS_MAX_SIDE ? w : CANVAS_MAX_SIDE;
    h = std::isfinite(h) && h < CANVAS_MAX_SIDE ? h : CANVAS_MAX_SIDE;
}

static void fit_canvas()
{
    double w, h;
    canvas_extent(w, h);
    gtk_widget_set_size_request(ed.canvas, (int)w, (int)h);
}

// Queues the canvas under the box (and its selection outline, just outside) for the next frame.
static void queue_box(t_object *box)
{
    t_rect r;
    if (!box || !box_rect(box, r))
        return;
    int x0 = (int)std::floor(r.x) - 2, y0 = (int)std::floor(r.y) - 2;
    int x1 = (int)std::ceil(r.x + r.width) + 2, y1 = (int)std::ceil(r.y + r.height) + 2;
    gtk_widget_queue_draw_area(ed.canvas, x0, y0, x1 - x0, y1 - y0);
}

// The box as a person reads it in the patcher: its class, then its text (a message box's,
// a number box's) or the name it shares ("qurvel @name shared"); ids are the file's business.
static std::string box_title(t_object *box)
{
    std::string title = runtime::class_name(box);
    std::vector<t_atom> a;
    for (const char *key : {"text", "name"}) {
        if (!runtime::attr_get(box, key, a) || a.empty())
            continue;
        std::string words;
        for (const t_atom &w : a)
            words += " " + runtime::atom_text(w, runtime::AtomForm::console);
        if (words == " \"\"")
            continue;   // no name
        title += std::string(*key == 'n' ? " @name" : "") + words;
        break;
    }
    return title;
}

static void select_box(t_object *box)
{
    if (box != ed.selected) {
        queue_box(ed.selected);
        queue_box(box);
    }
    ed.selected = box;
    std::string text = box ? box_title(box) + " \xe2\x86\x90" : std::string("no box");
    gtk_label_set_text(GTK_LABEL(ed.target), text.c_str());
}

// A click that only plays a box (a message box sends its text) or a comment leaves the entry's
// target where it was: typed messages are for the box being worked on, and a message box
// given them would replay its own text into its cords.
static bool takes_typing(t_object *box)
{
    std::string cls = runtime::class_name(box);
    return cls != "message" && cls != "comment";
}

// The host's modifier bits from GDK's: shift 2, control 4, alt 8, right button 32, command 1
// (the Super or Meta key, where the desktop lets it through). `button`
// is the button of a press (its own bit is not yet in the state), 0 for other events.
static long host_modifiers(guint state, guint button)
{
    long m = 0;
    if (state & GDK_SHIFT_MASK)
        m |= eShiftKey;
    if (state & GDK_CONTROL_MASK)
        m |= eControlKey;
    if (state & GDK_MOD1_MASK)
        m |= eAltKey;
    if (button == 3 || (state & GDK_BUTTON3_MASK))
        m |= eRightButton;
    if (state & (GDK_SUPER_MASK | GDK_META_MASK))
        m |= eCommandKey;
    return m;
}

// Delivers a mouse event at canvas point (x, y) to the box, in the box's own pixels.
static void box_mouse(t_object *box, runtime::Mouse event, double x, double y, long mods)
{
    t_rect r;
    if (box_rect(box, r))
        runtime::mouse(box, event, x - r.x, y - r.y, mods);
}


// What the host does after every event: its queue elements and deferred bodies; the boxes
// that asked for a redraw are painted with the next frame (on_draw).
static void step()
{
    runtime::run_tasks();
    for (t_object *box : runtime::redraws_pending())
        queue_box(box);
}

// Shows the cursor of that name ("se-resize", "move"), none for the default.
static void set_cursor(const char *name)
{
    if (name == ed.cursor)
        return;
    ed.cursor = name;
    GdkWindow *w = gtk_widget_get_window(ed.canvas);
    if (!w)
        return;
    GdkCursor *c = name ? gdk_cursor_new_from_name(gdk_window_get_display(w), name) : NULL;
    gdk_window_set_cursor(w, c);
    if (c)
        g_object_unref(c);
}

// Follows the pointer while no button is held: the box it leaves gets mouseleave, the box it
// enters mouseenter, and the box under it mousemove. A point off the canvas is over no box.
static void track_pointer(double x, double y, long mods, bool on_canvas)
{
    t_object *under = on_canvas ? box_at(x, y) : nullptr;
    if (!ed.locked) {
        // Arranging: the box under the pointer shows its grip, and the cursor says what a
        // press there does.
        if (under != ed.grip) {
            queue_box(ed.grip);
            queue_box(under);
            ed.grip = under;
        }
        set_cursor(!under ? nullptr : in_corner(under, x, y) ? "se-resize" : "move");
        return;
    }
    if (under != ed.hover) {
        if (ed.hover)
            box_mouse(ed.hover, runtime::Mouse::leave, x, y, mods);
        ed.hover = under;
        if (under)
            box_mouse(under, runtime::Mouse::enter, x, y, mods);
    }
    if (under)
        box_mouse(under, runtime::Mouse::move, x, y, mods);
}

static bool on_canvas(double x, double y)
{
    return x >= 0 && y >= 0 && x < gtk_widget_get_allocated_width(ed.canvas) &&
           y < gtk_widget_get_allocated_height(ed.canvas);
}

// ---------------------------------------------------------------------------------------------
// Canvas events
// ---------------------------------------------------------------------------------------------


// The grid an unlocked patcher shows, every 15 pixels, so that the mode is seen at a glance.
static void draw_grid(cairo_t *cr)
{
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.87, 0.87, 0.87);
    cairo_set_line_width(cr, 1);
    for (double x = std::floor(x0 / 15) * 15 + 0.5; x < x1; x += 15) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
    }
    for (double y = std::floor(y0 / 15) * 15 + 0.5; y < y1; y += 15) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Tells once for each tab shown whether its patcher is larger than the window, at its first
// frame, when the window has its size: a person then knows there is more to scroll to.
static void tell_if_scrolls()
{
    ed.tab_measured = true;
    GtkScrolledWindow *sw = GTK_SCROLLED_WINDOW(ed.scroller);
    GtkAdjustment *adjustments[] = {gtk_scrolled_window_get_hadjustment(sw),
                                    gtk_scrolled_window_get_vadjustment(sw)};
    bool scrolls = false;
    for (GtkAdjustment *a : adjustments)
        if (gtk_adjustment_get_upper(a) - gtk_adjustment_get_lower(a) >
            gtk_adjustment_get_page_size(a) + 0.5)
            scrolls = true;
    if (scrolls && ed.tab_shown >= 0 && (size_t)ed.tab_shown < ed.tabs.size())
        console_line("edit: tab " + ed.tabs[(size_t)ed.tab_shown].label +
                         " is larger than the window: scroll to see all of it",
                     "quiet");
}

static gboolean on_draw(GtkWidget *, cairo_t *cr, gpointer)
{
    // The boxes that asked for a redraw since the last frame, each painted once.
    runtime::paint_requested();
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_paint(cr);
    if (!ed.locked)
        draw_grid(cr);
    patcher_draw_cords(cr);
    patcher_draw_kept_boxes(cr);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    std::vector<t_object *> all = patcher_shown_boxes();
    for (t_object *box : all) {
        t_rect r;
        if (!box_rect(box, r) || r.x >= cx1 || r.y >= cy1 || r.x + r.width <= cx0 ||
            r.y + r.height <= cy0)
            continue;
        // The picture is the box's size rounded up; the clip keeps it to the box's own.
        cairo_save(cr);
        cairo_translate(cr, r.x, r.y);
        cairo_rectangle(cr, 0, 0, r.width, r.height);
        cairo_clip(cr);
        bool shown = runtime::box_show_picture(box, cr);
        cairo_restore(cr);
        // An object that is no user-interface box (qurvel~, a signal box) has no picture: it
        // shows as its object box.
        std::vector<t_atom> text;
        if (!shown && runtime::attr_get(box, "text", text) && text.size() == 1 &&
            text[0].a_type == A_SYM)
            patcher_draw_object_box(cr, r.x, r.y, r.width, r.height, atom_getsym(&text[0])->s_name);
    }
    // With several boxes, the one that receives typed messages is outlined.
    t_rect r;
    if (all.size() > 1 && ed.selected && box_rect(ed.selected, r)) {
        cairo_set_source_rgba(cr, 0.25, 0.45, 0.85, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, r.x - 1.5, r.y - 1.5, r.width + 3, r.height + 3);
        cairo_stroke(cr);
    }
    // Unlocked, the resize grip of the box under the pointer, inside the corner that answers
    // to it.
    t_object *grip = ed.resizing ? ed.resizing : ed.grip;
    if (!ed.locked && grip && box_rect(grip, r)) {
        double x1 = r.x + r.width - 1, y1 = r.y + r.height - 1;
        cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.8);
        cairo_set_line_width(cr, 1);
        for (double d = 3; d <= CORNER - 1; d += 3) {
            cairo_move_to(cr, x1 - d, y1);
            cairo_line_to(cr, x1, y1 - d);
        }
        cairo_stroke(cr);
    }
    if (!ed.tab_measured)
        tell_if_scrolls();
    if (frames_timing())
        frames_drawn();
    return TRUE;
}

// Unlocked: a left press on a box selects it and grabs it, by its grip to resize it, else to
// move it; a press on empty canvas grabs nothing.
static void arrange_press(const GdkEventButton *e)
{
    t_object *box = e->button == 1 ? box_at(e->x, e->y) : nullptr;
    if (!box)
        return;
    if (takes_typing(box))
        select_box(box);
    box_rect(box, ed.grabbed);
    ed.press_x = e->x;
    ed.press_y = e->y;
    if (in_corner(box, e->x, e->y))
        ed.resizing = box;
    else
        ed.moving = box;
}

// Unlocked: the grabbed box follows the pointer; a box moves no further up or left than the
// canvas's corner.
static void arrange_motion(double x, double y)
{
    double dx = x - ed.press_x, dy = y - ed.press_y;
    if (ed.resizing) {
        double w = ed.grabbed.width + dx, h = ed.grabbed.height + dy;
        runtime::box_resize(ed.resizing, w < MIN_SIDE ? MIN_SIDE : w, h < MIN_SIDE ? MIN_SIDE : h);
    } else {
        double nx = std::round(ed.grabbed.x + dx), ny = std::round(ed.grabbed.y + dy);
        runtime::box_move(ed.moving, nx < 0 ? 0 : nx, ny < 0 ? 0 : ny);
    }
    fit_canvas();
    gtk_widget_queue_draw(ed.canvas);   // the box's former place too
}

// Unlocked: the release lets the box go; a box that moved or changed size changes the patcher.
static void arrange_release()
{
    t_object *box = ed.resizing ? ed.resizing : ed.moving;
    t_rect r;
    if (box_rect(box, r) && (r.x != ed.grabbed.x || r.y != ed.grabbed.y ||
                             r.width != ed.grabbed.width || r.height != ed.grabbed.height)) {
        ed.dirty = true;
        update_title();
    }
    ed.resizing = nullptr;
    ed.moving = nullptr;
}

static gboolean on_press(GtkWidget *, GdkEventButton *e, gpointer)
{
    if (e->button != 1 && e->button != 3)
        return FALSE;
    long mods = host_modifiers(e->state, e->button);
    if (e->type == GDK_2BUTTON_PRESS) {
        // GTK has already sent the second press as a press of its own, as the host does
        // before its double click.
        if (ed.pressed)
            box_mouse(ed.pressed, runtime::Mouse::doubleclick, e->x, e->y, mods);
        // A double click on a subpatcher box opens its patcher: its tab, after the release.
        for (size_t i = 0; ed.pressed && i < ed.tabs.size(); i++)
            if (!ed.tabs[i].owner.empty() && ed.tabs[i].owner == runtime::box_id(ed.pressed))
                ed.open_tab = (int)i;
        step();
        return TRUE;
    }
    if (e->type != GDK_BUTTON_PRESS || ed.pressed || ed.resizing || ed.moving)
        return TRUE;
    if (!ed.locked) {
        arrange_press(e);
        return TRUE;
    }
    // A box gets its mouseenter before any press on it, even when no motion came first.
    if (box_at(e->x, e->y) != ed.hover)
        track_pointer(e->x, e->y, host_modifiers(e->state, 0), true);
    t_object *box = ed.hover;
    ed.keyed = box;
    if (!box) {
        step();
        return TRUE;
    }
    // The canvas takes the keyboard from the entry: the keys go to the box clicked.
    gtk_widget_grab_focus(ed.canvas);
    if (takes_typing(box))
        select_box(box);
    ed.pressed = box;
    ed.pressed_button = e->button;
    box_mouse(box, runtime::Mouse::down, e->x, e->y, mods);
    step();
    return TRUE;
}

static gboolean on_motion(GtkWidget *, GdkEventMotion *e, gpointer)
{
    long mods = host_modifiers(e->state, 0);
    if (ed.resizing || ed.moving) {
        arrange_motion(e->x, e->y);
    } else if (ed.pressed) {
        // The box that was pressed keeps the pointer until the release, also outside it.
        box_mouse(ed.pressed, runtime::Mouse::drag, e->x, e->y, mods);
    } else {
        track_pointer(e->x, e->y, mods, on_canvas(e->x, e->y));
    }
    step();
    if (frames_timing())
        frames_motion((const GdkEvent *)e);
    return TRUE;
}

static gboolean on_release(GtkWidget *, GdkEventButton *e, gpointer)
{
    if ((ed.resizing || ed.moving) && e->button == 1) {
        arrange_release();
    } else if (ed.pressed && e->button == ed.pressed_button) {
        box_mouse(ed.pressed, runtime::Mouse::up, e->x, e->y, host_modifiers(e->state, 0));
        ed.pressed = nullptr;
    } else {
        return FALSE;
    }
    // Enter and leave wait for the end of a press: now the pointer may be over another box.
    guint held = e->state & ~(GDK_BUTTON1_MASK | GDK_BUTTON3_MASK);
    track_pointer(e->x, e->y, host_modifiers(held, 0), on_canvas(e->x, e->y));
    step();
    if (ed.open_tab >= 0) {
        gtk_notebook_set_current_page(GTK_NOTEBOOK(ed.notebook), ed.open_tab);
        ed.open_tab = -1;
    }
    return TRUE;
}

static gboolean on_crossing(GtkWidget *, GdkEventCrossing *e, gpointer)
{
    if (ed.pressed || ed.resizing || ed.moving || e->mode != GDK_CROSSING_NORMAL)
        return FALSE;
    track_pointer(e->x, e->y, host_modifiers(e->state, 0), e->type == GDK_ENTER_NOTIFY);
    step();
    return FALSE;
}

// ---------------------------------------------------------------------------------------------
// Messages, keys, saving
// ---------------------------------------------------------------------------------------------

// Sends one typed message as a message box would: a leading symbol is the selector; a
// leading number makes it int, float or list, as the host dispatches numbers.
static void send_message(t_object *box, std::vector<t_atom> &m)
{
    if (m.empty())
        return;
    if (atom_gettype(&m[0]) == A_SYM) {
        runtime::send(box, atom_getsym(&m[0]), (long)m.size() - 1, m.data() + 1);
        return;
    }
    const char *sel = m.size() > 1 ? "list" : atom_gettype(&m[0]) == A_LONG ? "int" : "float";
    runtime::send(box, gensym(sel), (long)m.size(), m.data());
}

// Sends the text to the selected box; false when nothing was sent.
static bool send_text(const std::string &text)
{
    if (text.find_first_not_of(" \t") == std::string::npos)
        return false;
    if (!ed.selected) {
        console_line("edit: no box to send to", "error");
        return false;
    }
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    console_line("> " + box_title(ed.selected) + ": " + text, "quiet");
    if (!runtime::parse_messages(text, messages, why)) {
        console_line("edit: " + why, "error");
        return false;
    }
    // A message may change what the patcher saves without telling the host (`clear`, `set`,
    // `setdomain`...): the saved form before and after says whether it did.
    std::string before = runtime::patcher_text();
    for (std::vector<t_atom> &m : messages)
        send_message(ed.selected, m);
    step();
    if (!ed.dirty && runtime::patcher_text() != before) {
        ed.dirty = true;
        update_title();
    }
    return true;
}

static void on_activate(GtkEntry *entry, gpointer)
{
    // The text stays, selected, so that Return sends it again and typing replaces it.
    if (send_text(gtk_entry_get_text(entry)))
        gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
}

static void update_title()
{
    std::string name = "untitled";
    if (!ed.path.empty()) {
        gchar *base = g_path_get_basename(ed.path.c_str());
        name = base;
        g_free(base);
    }
    std::string title = "qurvel edit - " + name + (ed.dirty ? " *" : "");
    gtk_window_set_title(GTK_WINDOW(ed.window), title.c_str());
}

// Asks for the file to save to; false when the person cancels.
static bool choose_path()
{
    GtkWidget *d = gtk_file_chooser_dialog_new("Save patcher", GTK_WINDOW(ed.window),
                                               GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                               GTK_RESPONSE_CANCEL, "_Save",
                                               GTK_RESPONSE_ACCEPT, NULL);
    GtkFileChooser *fc = GTK_FILE_CHOOSER(d);
    gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
    // The name it has (its folder may be the reason for asking), in the folder it was run in.
    gchar *base = ed.path.empty() ? g_strdup("untitled.json") : g_path_get_basename(ed.path.c_str());
    gchar *here = g_get_current_dir();
    gtk_file_chooser_set_current_folder(fc, here);
    gtk_file_chooser_set_current_name(fc, base);
    g_free(here);
    g_free(base);
    GtkFileFilter *f = gtk_file_filter_new();
    gtk_file_filter_set_name(f, "Patchers (*.json)");
    gtk_file_filter_add_pattern(f, "*.json");
    gtk_file_chooser_add_filter(fc, f);
    bool chosen = false;
    if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
        gchar *name = gtk_file_chooser_get_filename(fc);
        if (name) {
            ed.path = name;
            g_free(name);
            chosen = true;
        }
    }
    gtk_widget_destroy(d);
    return chosen;
}

// Says why the patcher could not be saved to its file and offers another one; true when the
// person chose one.
static bool offer_save_as(const std::string &why)
{
    GtkWidget *d = gtk_message_dialog_new(GTK_WINDOW(ed.window), GTK_DIALOG_MODAL,
                                          GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE,
                                          "Cannot save %s", ed.path.c_str());
    gtk_window_set_title(GTK_WINDOW(d), "qurvel edit - cannot save");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(d), "%s", why.c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(d), "_Cancel", GTK_RESPONSE_CANCEL, "Save _As...",
                           GTK_RESPONSE_ACCEPT, NULL);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    gint answer = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    return answer == GTK_RESPONSE_ACCEPT && choose_path();
}

// Saves the patcher to its file, asking for one first when it has none, and for another one
// when it cannot be written; false when it was not saved (cancelled; the reasons are in the
// console).
static bool save()
{
    if (ed.path.empty() && !choose_path())
        return false;
    std::string why;
    while (!runtime::patcher_save(ed.path, why)) {
        console_line("edit: cannot save " + ed.path + ": " + why, "error");
        if (!offer_save_as(why))
            return false;
    }
    ed.dirty = false;
    update_title();
    console_line("saved " + ed.path, "quiet");
    return true;
}

// Why the file could not be written where it is, "" when nothing stands in the way: a file
// there must be writable, or else its folder.
static std::string unwritable_reason(const std::string &path)
{
    if (access(path.c_str(), F_OK) == 0)
        return access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
    gchar *folder = g_path_get_dirname(path.c_str());
    int ok = access(folder, W_OK);
    int error = errno;
    std::string folder_name = folder;
    g_free(folder);
    if (ok == 0)
        return "";
    return "the folder " + folder_name + ": " + std::strerror(error);
}

// Shows tab i: the box under the pointer gets its mouseleave, typed messages go to the tab's
// first qurvel box, and the canvas shows the tab's patcher from its top-left corner.
static void show_tab(size_t i)
{
    if (i >= ed.tabs.size())
        return;
    if (ed.hover) {
        box_mouse(ed.hover, runtime::Mouse::leave, -1, -1, 0);
        ed.hover = nullptr;
    }
    ed.grip = nullptr;
    ed.keyed = nullptr;
    patcher_show(ed.tabs[i].owner);
    select_box(patcher_first_target());
    fit_canvas();
    ed.tab_shown = (int)i;
    ed.tab_measured = false;
    GtkScrolledWindow *sw = GTK_SCROLLED_WINDOW(ed.scroller);
    gtk_adjustment_set_value(gtk_scrolled_window_get_hadjustment(sw), 0);
    gtk_adjustment_set_value(gtk_scrolled_window_get_vadjustment(sw), 0);
    step();
    gtk_widget_queue_draw(ed.canvas);
    if (ed.tabs.size() > 1)
        console_line("edit: tab " + ed.tabs[i].label, "quiet");
}

static void on_switch_page(GtkNotebook *, GtkWidget *, guint page, gpointer)
{
    show_tab(page);
}

// A tab for each patcher the window shows on one, the top patcher's named after the file;
// the tab bar is shown only for more than one.
static void make_tabs()
{
    std::string top = "untitled";
    if (!ed.path.empty()) {
        gchar *base = g_path_get_basename(ed.path.c_str());
        top = base;
        g_free(base);
        size_t dot = top.rfind('.');
        if (dot != std::string::npos && dot > 0)
            top.erase(dot);
    }
    ed.tabs = patcher_tabs(top);
    // The window opens as large as the largest tab needs (as far as the screen holds it).
    double width = 0, height = 0;
    for (const t_tab &t : ed.tabs) {
        gtk_notebook_append_page(GTK_NOTEBOOK(ed.notebook), gtk_box_new(GTK_ORIENTATION_VERTICAL, 0),
                                 gtk_label_new(t.label.c_str()));
        patcher_show(t.owner);
        double w, h;
        canvas_extent(w, h);
        width = std::max(width, w);
        height = std::max(height, h);
    }
    gtk_widget_set_size_request(ed.canvas, (int)width, (int)height);
    gtk_widget_set_no_show_all(ed.notebook, ed.tabs.size() < 2);
    patcher_show(ed.tabs[0].owner);
}

// Locks or unlocks the patcher; nothing while a button is held. A box under the pointer
// gets its mouseleave when the patcher unlocks (no box sees the mouse then), and its
// mouseenter when it locks again.
static void set_locked(bool locked)
{
    if (locked == ed.locked || ed.pressed || ed.resizing || ed.moving)
        return;
    ed.locked = locked;
    double x = -1, y = -1;
    GdkWindow *w = gtk_widget_get_window(ed.canvas);
    if (w) {
        GdkSeat *seat = gdk_display_get_default_seat(gdk_window_get_display(w));
        gdk_window_get_device_position_double(w, gdk_seat_get_pointer(seat), &x, &y, NULL);
    }
    if (!locked && ed.hover) {
        box_mouse(ed.hover, runtime::Mouse::leave, x, y, 0);
        ed.hover = nullptr;
    }
    ed.grip = nullptr;
    set_cursor(nullptr);
    track_pointer(x, y, 0, on_canvas(x, y));
    step();
    gtk_widget_queue_draw(ed.canvas);
    gtk_button_set_label(GTK_BUTTON(ed.lock), locked ? "Locked" : "Unlocked");
    if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(ed.lock)) != locked)
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(ed.lock), locked);
    console_line(locked ? "edit: locked: the mouse edits in the boxes"
                        : "edit: unlocked: drag a box to move it, its lower-right corner to resize it",
                 "quiet");
}

static void on_lock_toggled(GtkToggleButton *b, gpointer)
{
    set_locked(gtk_toggle_button_get_active(b));
    // a press under way keeps the mode: the button shows it again
    if (gtk_toggle_button_get_active(b) != ed.locked)
        gtk_toggle_button_set_active(b, ed.locked);
}

// A key for the box clicked last, as the host gives it to a box of a locked patcher: the
// SDK's key code (the character, or a JKEY_ code) and the character typed. False for a key the
// box does not take (then the window's own keys apply).
static bool key_to_box(GdkEventKey *e)
{
    if (!ed.locked || !ed.keyed || ed.pressed || !gtk_widget_has_focus(ed.canvas))
        return false;
    static const struct {
        guint keyval;
        long code;
    } named[] = {
        {GDK_KEY_Delete, JKEY_DELETE}, {GDK_KEY_KP_Delete, JKEY_DELETE},
        {GDK_KEY_BackSpace, JKEY_BACKSPACE}, {GDK_KEY_Left, JKEY_LEFTARROW},
        {GDK_KEY_Right, JKEY_RIGHTARROW}, {GDK_KEY_Up, JKEY_UPARROW},
        {GDK_KEY_Down, JKEY_DOWNARROW}, {GDK_KEY_Tab, JKEY_TAB},
        {GDK_KEY_ISO_Left_Tab, JKEY_TAB}, {GDK_KEY_Escape, JKEY_ESC},
    };
    long code = 0, character = 0;
    for (const auto &k : named)
        if (e->keyval == k.keyval)
            code = k.code;
    if (!code) {
        gunichar c = gdk_keyval_to_unicode(e->keyval);
        if (c == 0 || c > 0x7f)
            return false;
        character = (long)c;
        code = (long)gdk_keyval_to_unicode(gdk_keyval_to_lower(e->keyval));
    }
    bool used = runtime::key(ed.keyed, code, host_modifiers(e->state, 0), character);
    step();
    return used;
}

// The wheel over a box goes to it first; what it does not take scrolls the canvas.
static gboolean on_scroll(GtkWidget *, GdkEventScroll *e, gpointer)
{
    t_object *box = ed.locked ? box_at(e->x, e->y) : nullptr;
    t_rect r;
    if (!box || !box_rect(box, r))
        return FALSE;
    double dx = 0, dy = 0;
    switch (e->direction) {
    case GDK_SCROLL_UP: dy = 1; break;
    case GDK_SCROLL_DOWN: dy = -1; break;
    case GDK_SCROLL_LEFT: dx = -1; break;
    case GDK_SCROLL_RIGHT: dx = 1; break;
    case GDK_SCROLL_SMOOTH: dx = e->delta_x; dy = -e->delta_y; break;
    default: break;
    }
    bool used = runtime::wheel(box, e->x - r.x, e->y - r.y, host_modifiers(e->state, 0), dx, dy);
    step();
    return used ? TRUE : FALSE;
}

// The window's own keys: Ctrl+Z, Ctrl+Shift+Z, Ctrl+S, Ctrl+Q, Ctrl+E, Ctrl+PageUp/PageDown.
static gboolean window_key(GdkEventKey *e)
{
    guint mods = e->state & gtk_accelerator_get_default_mod_mask();
    guint key = gdk_keyval_to_lower(e->keyval);
    if ((mods & ~GDK_SHIFT_MASK) != GDK_CONTROL_MASK)
        return FALSE;
    bool shift = mods & GDK_SHIFT_MASK;
    if (key == GDK_KEY_z) {
        send_text(shift ? "redo" : "undo");
        return TRUE;
    }
    if (key == GDK_KEY_s && !shift) {
        save();
        return TRUE;
    }
    if (key == GDK_KEY_q && !shift) {
        gtk_window_close(GTK_WINDOW(ed.window));
        return TRUE;
    }
    if (key == GDK_KEY_e && !shift) {
        set_locked(!ed.locked);
        return TRUE;
    }
    if (key == GDK_KEY_l && !shift) {
        set_console_shown(!gtk_widget_get_visible(ed.console_pane));
        return TRUE;
    }
    // The next and the previous tab, as in a browser; not while a button is held.
    bool next = key == GDK_KEY_Page_Down || key == GDK_KEY_KP_Page_Down;
    if ((next || key == GDK_KEY_Page_Up || key == GDK_KEY_KP_Page_Up) && !shift) {
        int n = gtk_notebook_get_n_pages(GTK_NOTEBOOK(ed.notebook));
        if (n > 1 && !ed.pressed && !ed.resizing && !ed.moving) {
            int now = gtk_notebook_get_current_page(GTK_NOTEBOOK(ed.notebook));
            gtk_notebook_set_current_page(GTK_NOTEBOOK(ed.notebook), (now + (next ? 1 : n - 1)) % n);
        }
        return TRUE;
    }
    return FALSE;
}

static gboolean on_key(GtkWidget *, GdkEventKey *e, gpointer)
{
    if (key_to_box(e) || window_key(e))
        return TRUE;
    // A character that neither the box nor the window takes goes to the entry, as typing did
    // before the box had keys: after a click on a box, typing writes a message.
    if (gtk_widget_has_focus(ed.canvas) && gdk_keyval_to_unicode(e->keyval) >= 0x20)
        gtk_entry_grab_focus_without_selecting(GTK_ENTRY(ed.entry));
    return FALSE;
}

// Closing with unsaved changes asks first; TRUE keeps the window open.
static gboolean on_delete(GtkWidget *, GdkEvent *, gpointer)
{
    if (!ed.dirty)
        return FALSE;
    GtkWidget *d = gtk_message_dialog_new(GTK_WINDOW(ed.window), GTK_DIALOG_MODAL,
                                          GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
                                          "Save the changes before closing?");
    gtk_window_set_title(GTK_WINDOW(d), "qurvel edit - unsaved changes");
    gtk_dialog_add_buttons(GTK_DIALOG(d), "Close _without saving", GTK_RESPONSE_REJECT,
                           "_Cancel", GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, NULL);
    gint answer = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    if (answer == GTK_RESPONSE_REJECT)
        return FALSE;
    if (answer == GTK_RESPONSE_ACCEPT)
        return save() ? FALSE : TRUE;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------

// The part of the screen a window may take (without panels), for the first monitor.
static GdkRectangle screen_area()
{
    GdkRectangle area = {0, 0, 1024, 768};
    GdkDisplay *display = gdk_display_get_default();
    GdkMonitor *monitor = display ? gdk_display_get_primary_monitor(display) : NULL;
    if (!monitor && display && gdk_display_get_n_monitors(display) > 0)
        monitor = gdk_display_get_monitor(display, 0);
    if (monitor)
        gdk_monitor_get_workarea(monitor, &area);
    return area;
}

// The canvas may be as high as the screen leaves it beside the window's other rows (the tabs,
// the entry, the console when shown); a larger patcher scrolls. Called with the window's
// widgets shown, when their sizes are known.
static void fit_screen()
{
    GdkRectangle screen = screen_area();
    // What the window needs beside the scrolled canvas, its frame included; a canvas that
    // scrolls may need its scroll bars beside it, so the window is measured again.
    GtkScrolledWindow *sw = GTK_SCROLLED_WINDOW(ed.scroller);
    gtk_scrolled_window_set_max_content_height(sw, -1);
    for (int pass = 0; pass < 2; pass++) {
        int least = 0, window = 0;
        gtk_widget_get_preferred_height(ed.window, &least, &window);
        int over = WINDOW_Y + window - screen.height;
        if (over <= 0)
            break;
        int canvas = gtk_scrolled_window_get_max_content_height(sw);
        if (canvas < 0)
            gtk_widget_get_preferred_height(ed.canvas, &least, &canvas);
        gtk_scrolled_window_set_max_content_height(sw, std::max(100, canvas - over));
    }
}

// Shows or hides the console; hidden, its room goes to the canvas.
static void set_console_shown(bool shown)
{
    if (shown == (bool)gtk_widget_get_visible(ed.console_pane))
        return;
    gtk_widget_set_visible(ed.console_pane, shown);
    if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(ed.console_toggle)) != shown)
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(ed.console_toggle), shown);
    fit_screen();
    // The canvas scrolled before may fit now, or the other way round: the next frame says.
    ed.tab_measured = false;
    gtk_widget_queue_draw(ed.canvas);
}

static void on_console_toggled(GtkToggleButton *b, gpointer)
{
    set_console_shown(gtk_toggle_button_get_active(b));
}

static void build_window()
{
    ed.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(ed.window), WINDOW_X, WINDOW_Y);
    g_signal_connect(ed.window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    g_signal_connect(ed.window, "delete-event", G_CALLBACK(on_delete), NULL);
    g_signal_connect(ed.window, "key-press-event", G_CALLBACK(on_key), NULL);

    GtkWidget *column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(ed.window), column);

    // The canvas comes first (after the tabs, when there are any), at the window's top-left
    // corner, so that a box's patching_rect is also its place in the window until it scrolls.
    ed.canvas = gtk_drawing_area_new();
    gtk_widget_add_events(ed.canvas, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                         GDK_BUTTON_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK |
                                         GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK |
                                         GDK_KEY_PRESS_MASK);
    gtk_widget_set_can_focus(ed.canvas, TRUE);
    g_signal_connect(ed.canvas, "scroll-event", G_CALLBACK(on_scroll), NULL);
    g_signal_connect(ed.canvas, "draw", G_CALLBACK(on_draw), NULL);
    g_signal_connect(ed.canvas, "button-press-event", G_CALLBACK(on_press), NULL);
    g_signal_connect(ed.canvas, "button-release-event", G_CALLBACK(on_release), NULL);
    g_signal_connect(ed.canvas, "motion-notify-event", G_CALLBACK(on_motion), NULL);
    g_signal_connect(ed.canvas, "enter-notify-event", G_CALLBACK(on_crossing), NULL);
    g_signal_connect(ed.canvas, "leave-notify-event", G_CALLBACK(on_crossing), NULL);
    // The tabs of a help patcher above the canvas; their pages are empty, the canvas shows
    // the patcher of the tab chosen.
    ed.notebook = gtk_notebook_new();
    gtk_notebook_set_show_border(GTK_NOTEBOOK(ed.notebook), FALSE);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(ed.notebook), TRUE);
    gtk_widget_set_can_focus(ed.notebook, FALSE);
    gtk_box_pack_start(GTK_BOX(column), ed.notebook, FALSE, FALSE, 0);

    // The window takes the canvas's size, up to what the screen holds beside the entry and
    // the console; a larger patcher scrolls.
    GtkWidget *view = gtk_viewport_new(NULL, NULL);
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(view), GTK_SHADOW_NONE);
    gtk_container_add(GTK_CONTAINER(view), ed.canvas);
    ed.scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(ed.scroller), TRUE);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(ed.scroller), TRUE);
    // Bars that stay, so that a patcher larger than the window is seen to be so.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(ed.scroller), FALSE);
    GdkRectangle screen = screen_area();
    gtk_scrolled_window_set_max_content_width(GTK_SCROLLED_WINDOW(ed.scroller),
                                              screen.width - WINDOW_X - SCROLL_BAR);
    // The height is known once the rows around the canvas are (fit_screen).
    gtk_container_add(GTK_CONTAINER(ed.scroller), view);
    gtk_box_pack_start(GTK_BOX(column), ed.scroller, TRUE, TRUE, 0);
    frames_start(ed.window, ed.canvas);

    GtkWidget *row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(row), 4);
    ed.target = gtk_label_new("");
    gtk_box_pack_start(GTK_BOX(row), ed.target, FALSE, FALSE, 0);
    ed.entry = gtk_entry_new();
    gtk_entry_set_placeholder_text(GTK_ENTRY(ed.entry),
                                   "message to the box, e.g. add 0 0 1000 1, float 250");
    g_signal_connect(ed.entry, "activate", G_CALLBACK(on_activate), NULL);
    gtk_box_pack_start(GTK_BOX(row), ed.entry, TRUE, TRUE, 0);
    // The entry keeps the keyboard: the button takes clicks only.
    ed.lock = gtk_toggle_button_new_with_label("Locked");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(ed.lock), TRUE);
    gtk_widget_set_can_focus(ed.lock, FALSE);
    gtk_widget_set_tooltip_text(ed.lock, "Ctrl+E: locked, the mouse edits in the boxes; "
                                         "unlocked, it moves them and resizes them by their "
                                         "lower-right corner");
    g_signal_connect(ed.lock, "toggled", G_CALLBACK(on_lock_toggled), NULL);
    gtk_box_pack_start(GTK_BOX(row), ed.lock, FALSE, FALSE, 0);
    ed.console_toggle = gtk_toggle_button_new_with_label("Console");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(ed.console_toggle), TRUE);
    gtk_widget_set_can_focus(ed.console_toggle, FALSE);
    gtk_widget_set_tooltip_text(ed.console_toggle, "Ctrl+L: shows or hides the console");
    g_signal_connect(ed.console_toggle, "toggled", G_CALLBACK(on_console_toggled), NULL);
    gtk_box_pack_start(GTK_BOX(row), ed.console_toggle, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), row, FALSE, FALSE, 0);
    ed.entry_row = row;

    ed.console = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(ed.console), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(ed.console), FALSE);
    gtk_text_view_set_monospace(GTK_TEXT_VIEW(ed.console), TRUE);
    gtk_text_view_set_left_margin(GTK_TEXT_VIEW(ed.console), 4);
    ed.buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(ed.console));
    gtk_text_buffer_create_tag(ed.buffer, "error", "foreground", "#b00020", NULL);
    gtk_text_buffer_create_tag(ed.buffer, "warn", "foreground", "#a05a00", NULL);
    gtk_text_buffer_create_tag(ed.buffer, "host", "foreground", "#205090", NULL);
    gtk_text_buffer_create_tag(ed.buffer, "quiet", "foreground", "#707070", NULL);
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(ed.buffer, &end);
    gtk_text_buffer_create_mark(ed.buffer, "end", &end, FALSE);
    GtkWidget *scroll = gtk_scrolled_window_new(NULL, NULL);
    // A few lines, as it opens: what the help patchers show needs the height of the screen.
    PangoLayout *line = gtk_widget_create_pango_layout(ed.console, "Xg");
    int line_w = 0, line_h = 16;
    pango_layout_get_pixel_size(line, &line_w, &line_h);
    g_object_unref(line);
    gtk_scrolled_window_set_min_content_height(GTK_SCROLLED_WINDOW(scroll), CONSOLE_LINES * line_h);
    gtk_container_add(GTK_CONTAINER(scroll), ed.console);
    gtk_box_pack_start(GTK_BOX(column), scroll, FALSE, FALSE, 0);
    ed.console_pane = scroll;
}

static bool file_has_content(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0);
}

// The program answers --help itself (main.cpp); this is for a command line it cannot take.
static int usage_error()
{
    std::fprintf(stderr, "usage: qurvel edit [PATCH.json] (qurvel edit --help says more)\n");
    return 2;
}

// GTK's own options, which gtk_init takes out of argv.
static bool gtk_option(const std::string &a)
{
    return a.rfind("--display", 0) == 0 || a.rfind("--gtk-", 0) == 0 ||
           a.rfind("--gdk-", 0) == 0 || a == "--g-fatal-warnings" || a.rfind("--class", 0) == 0 ||
           a.rfind("--name", 0) == 0;
}

int edit_main(int argc, char **argv)
{
    // Usage first, so that a mistyped command line is told as such even without a display.
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a.size() > 1 && a[0] == '-' && !gtk_option(a)) {
            std::fprintf(stderr, "qurvel edit: unknown option %s\n", a.c_str());
            return usage_error();
        }
    }
    g_set_prgname("qurvel");
    if (!gtk_init_check(&argc, &argv)) {
        const char *display = g_getenv("DISPLAY");
        std::fprintf(stderr, "qurvel edit: cannot open the display%s%s\n",
                     display ? " " : " (DISPLAY is not set)", display ? display : "");
        return 1;
    }
    std::vector<std::string> operands(argv + 1, argv + argc);
    if (operands.size() > 1)
        return usage_error();

    ed.locked = true;
    ed.tab_measured = true;   // until a tab is shown
    ed.open_tab = -1;
    ed.opening = true;
    build_window();
    runtime::set_watcher(&watcher);
    runtime::init(nullptr);
    std::string load_why;
    runtime::load_class("qurvel", load_why);

    if (!operands.empty()) {
        ed.path = operands[0];
        std::string why;
        if (file_has_content(ed.path) && !runtime::patcher_load(ed.path, why)) {
            // The reason names the file: "cannot read F: ..." or "F: not a patcher: ...".
            std::fprintf(stderr, "qurvel edit: %s\n", why.c_str());
            runtime::set_watcher(nullptr);
            runtime::reset();
            g_signal_handlers_disconnect_by_func(ed.window, (gpointer)gtk_main_quit, NULL);
            gtk_widget_destroy(ed.window);
            return 1;
        }
    }
    if (runtime::boxes().empty()) {
        // A box of 512 x 212 pixels has a plot of 500 x 200: two pixels per unit of the
        // default domain 0..1000, a hundred per unit of the range -1..1.
        std::vector<std::vector<t_atom>> args;
        std::string why;
        runtime::parse_messages("@patching_rect 10. 10. 512. 212.", args, why);
        if (!runtime::box_new("A", "qurvel", (long)args[0].size(), args[0].data()))
            console_line("edit: the new box could not be made", "error");
    }
    make_tabs();
    select_box(patcher_first_target());
    runtime::after_step();
    ed.opening = false;

    // A file that cannot be written is told now, not when the work of the session is lost.
    std::string unwritable = ed.path.empty() ? "" : unwritable_reason(ed.path);
    if (!unwritable.empty())
        console_line("edit: " + ed.path + " cannot be saved: " + unwritable +
                     "; Ctrl+S offers another file", "warn");

    update_title();
    gtk_widget_show_all(ed.window);
    fit_screen();
    // The size the largest tab asks for (make_tabs) is kept when the first tab is shown.
    GtkRequisition natural;
    gtk_widget_get_preferred_size(ed.window, NULL, &natural);
    gtk_window_resize(GTK_WINDOW(ed.window), natural.width, natural.height);
    g_signal_connect(ed.notebook, "switch-page", G_CALLBACK(on_switch_page), NULL);
    show_tab(0);
    gtk_widget_grab_focus(ed.entry);
    gtk_main();

    // The window's widgets are gone: nothing may be reported into them any more.
    runtime::set_watcher(nullptr);
    runtime::reset();
    return 0;
}
