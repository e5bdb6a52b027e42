/* host.cpp: the class qurvel, its registration at load, and the life of one box. */
#include "host.h"
#include "signal_records.h"

#include "aids.h"
#include "attribute_ranges.h"
#include "attributes.h"
#include "data.h"
#include "describe.h"
#include "display.h"
#include "edit.h"
#include "paint.h"
#include "grid.h"
#include "hit_index.h"
#include "keyboard.h"
#include "paint_frame.h"
#include "eval.h"
#include "messages.h"
#include "mouse.h"
#include "persist.h"
#include "registry.h"
#include "undo.h"
#include "wheel.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

t_class *g_funcbox_class = NULL;
t_symbols g_sym;

#ifndef QURVEL_VERSION
#define QURVEL_VERSION "1.0.0"   /* the build passes the project's version */
#endif
#define ASSIST_TEXT_SIZE 512

/* -------------------------------------------------------------------------------------------
 * Registration
 * ----------------------------------------------------------------------------------------- */

/* The method table. Each row: the handler's argument form, the handler, the message, its rule
 * (READS: called as it is; EDITS: between edit_begin and edit_end; PAINTS: between
 * paint_begin and paint_end; SHARES: between share_begin and share_end; edit.h) and the host's argument types. The order is the host's
 * reference order. A row that changes the function, the box's view or mouse state, or reads
 * the points' links, must not be READS: the thread test sends every other row from a second
 * thread. */
#define METHOD_ROWS(X) \
    X(ASSIST, funcbox_assist, "assist", READS, "C", A_CANT) \
    X(PAINT, funcbox_paint, "paint", PAINTS, "C", A_CANT) \
    X(MOUSE, funcbox_mousedown, "mousedown", EDITS, "C", A_CANT) \
    X(MOUSE, funcbox_mousedoubleclick, "mousedoubleclick", EDITS, "C", A_CANT) \
    X(MOUSE, funcbox_mousedrag, "mousedrag", EDITS, "C", A_CANT) \
    X(MOUSE, funcbox_mouseup, "mouseup", EDITS, "C", A_CANT) \
    X(MOUSE, funcbox_mouseenter, "mouseenter", EDITS, "C", A_CANT) \
    X(MOUSE, funcbox_mouseleave, "mouseleave", EDITS, "C", A_CANT) \
    X(MOUSE, funcbox_mousemove, "mousemove", EDITS, "C", A_CANT) \
    X(WHEEL, funcbox_mousewheel, "mousewheel", EDITS, "C", A_CANT) \
    X(KEY, funcbox_key, "key", EDITS, "C", A_CANT) \
    X(NOTIFY, jbox_notify, "notify", READS, "C", A_CANT) \
    X(NONE, funcbox_preset, "preset", EDITS, "", A_NOTHING) \
    X(SAVE, funcbox_jsave, "jsave", EDITS, "C", A_CANT) \
    X(DESCRIBE, funcbox_describe, "describe", EDITS, "C", A_CANT) \
    X(LONG, funcbox_int, "int", READS, "L", A_LONG) \
    X(FLOAT, funcbox_float, "float", READS, "F", A_FLOAT) \
    X(GIMME, funcbox_list, "list", EDITS, "G", A_GIMME) \
    X(GIMME, funcbox_add, "add", EDITS, "G", A_GIMME) \
    X(GIMME, funcbox_clear, "clear", EDITS, "G", A_GIMME) \
    X(NONE, funcbox_clearall, "clearall", EDITS, "", A_NOTHING) \
    X(NONE, funcbox_clearfix, "clearfix", EDITS, "", A_NOTHING) \
    X(SYM, funcbox_dump, "dump", READS, "D", A_DEFSYM) \
    X(LONG2, funcbox_fix, "fix", EDITS, "LL", A_LONG, A_LONG) \
    X(NONE, funcbox_fixall, "fixall", EDITS, "", A_NOTHING) \
    X(GIMME, funcbox_getfix, "getfix", READS, "G", A_GIMME) \
    X(GIMME, funcbox_linedump, "linedump", READS, "G", A_GIMME) \
    X(SYM, funcbox_listdump, "listdump", READS, "D", A_DEFSYM) \
    X(GIMME, funcbox_listlinedump, "listlinedump", READS, "G", A_GIMME) \
    X(LONG, funcbox_nth, "nth", READS, "L", A_LONG) \
    X(GIMME, funcbox_set, "set", EDITS, "G", A_GIMME) \
    X(NONE, funcbox_undo, "undo", EDITS, "", A_NOTHING) \
    X(NONE, funcbox_redo, "redo", EDITS, "", A_NOTHING) \
    X(SYM, funcbox_refer, "refer", SHARES, "S", A_SYM) \
    X(NONE, funcbox_derefer, "derefer", SHARES, "", A_NOTHING) \
    X(SYM, funcbox_duplicate, "duplicate", SHARES, "D", A_DEFSYM)

/* The wrappers, one per row that is not READS, of the handler's own form. */
#define WRAP_NONE(f, name, begin, end) \
    static void rule_##f(t_funcbox *x) \
    { t_edit e; begin(x, &e, name); f(x); end(x, &e); }
#define WRAP_SYM(f, name, begin, end) \
    static void rule_##f(t_funcbox *x, t_symbol *s) \
    { t_edit e; begin(x, &e, name); f(x, s); end(x, &e); }
#define WRAP_GIMME(f, name, begin, end) \
    static void rule_##f(t_funcbox *x, t_symbol *s, long argc, t_atom *argv) \
    { t_edit e; begin(x, &e, name); f(x, s, argc, argv); end(x, &e); }
#define WRAP_LONG2(f, name, begin, end) \
    static void rule_##f(t_funcbox *x, t_atom_long a, t_atom_long b) \
    { t_edit e; begin(x, &e, name); f(x, a, b); end(x, &e); }
#define WRAP_MOUSE(f, name, begin, end) \
    static void rule_##f(t_funcbox *x, t_object *view, t_pt pt, long modifiers) \
    { t_edit e; begin(x, &e, name); f(x, view, pt, modifiers); end(x, &e); }
#define WRAP_PAINT(f, name, begin, end) \
    static void rule_##f(t_funcbox *x, t_object *view) \
    { t_edit e; begin(x, &e, name); f(x, view); end(x, &e); }
#define WRAP_SAVE(f, name, begin, end) \
    static void rule_##f(t_funcbox *x, t_dictionary *d) \
    { t_edit e; begin(x, &e, name); f(x, d); end(x, &e); }
#define WRAP_DESCRIBE(f, name, begin, end) \
    static t_max_err rule_##f(t_funcbox *x, t_dictionary *d) \
    { t_edit e; begin(x, &e, name); t_max_err r = f(x, d); end(x, &e); return r; }
#define WRAP_WHEEL(f, name, begin, end) \
    static long rule_##f(t_funcbox *x, t_object *view, t_pt pt, long modifiers, double dx, \
                         double dy) \
    { t_edit e; begin(x, &e, name); long r = f(x, view, pt, modifiers, dx, dy); end(x, &e); \
      return r; }
#define WRAP_KEY(f, name, begin, end) \
    static long rule_##f(t_funcbox *x, t_object *view, long keycode, long modifiers, long text) \
    { t_edit e; begin(x, &e, name); long r = f(x, view, keycode, modifiers, text); \
      end(x, &e); return r; }
#define WRAPPER_READS(kind, f, name)
#define WRAPPER_PAINTS(kind, f, name) WRAP_##kind(f, name, paint_begin, paint_end)
#define WRAPPER_EDITS(kind, f, name) WRAP_##kind(f, name, edit_begin, edit_end)
#define WRAPPER_SHARES(kind, f, name) WRAP_##kind(f, name, share_begin, share_end)
#define METHOD_WRAPPER(kind, f, name, rule, letters, ...) WRAPPER_##rule(kind, f, name)
#define HANDLER_READS(f) f
#define HANDLER_PAINTS(f) rule_##f
#define HANDLER_EDITS(f) rule_##f
#define HANDLER_SHARES(f) rule_##f
#define METHOD_REGISTER(kind, f, name, rule, letters, ...) \
    class_addmethod(c, QURVEL_METHOD(HANDLER_##rule(f)), name, __VA_ARGS__, 0);
#define METHOD_RULE(kind, f, name, rule, letters, ...) { name, ROW_##rule, letters },

METHOD_ROWS(METHOD_WRAPPER)

static const t_row_rule method_rules[] = { METHOD_ROWS(METHOD_RULE) };

const t_row_rule *funcbox_method_rules(long *count)
{
    *count = (long)(sizeof(method_rules) / sizeof(method_rules[0]));
    return method_rules;
}

static void add_methods(t_class *c)
{
    METHOD_ROWS(METHOD_REGISTER)
}

/* The attribute setters that edit, wrapped as the methods are; an attribute row names the
 * wrapper (rule_funcbox_set_...) as its setter. */
#define EDITING_SETTERS(X) \
    X(line) X(setdomain) X(setrange) X(domain) X(range) X(zoom_x) X(zoom_y) X(hidepoints) \
    X(hideotherlines) X(grid)
#define WRAP_SETTER(f) \
    static t_max_err rule_funcbox_set_##f(t_funcbox *x, t_object *attr, long argc, \
                                          t_atom *argv) \
    { \
        t_edit e; \
        edit_begin(x, &e, #f); \
        t_max_err err = funcbox_set_##f(x, attr, argc, argv); \
        edit_end(x, &e); \
        return err; \
    }
EDITING_SETTERS(WRAP_SETTER)
#define SETTER_RULE(f) { #f, ROW_EDITS, "G" },

static const t_row_rule attr_rules[] = { EDITING_SETTERS(SETTER_RULE) };

const t_row_rule *funcbox_attr_rules(long *count)
{
    *count = (long)(sizeof(attr_rules) / sizeof(attr_rules[0]));
    return attr_rules;
}

/* One attribute as the tables give it: its field, type and presentation. */
typedef struct _attr_spec {
    const char *name;
    const char *type;       /* the host's type symbol: "char", "int32", "float64", "symbol" */
    long size;              /* 1, or the array length */
    long offset;            /* offset of the field in t_funcbox */
    method setter;          /* none: the host's default setter */
    long flags;             /* ATTR_SET_OPAQUE_USER or 0 */
    const char *label;
    const char *style;      /* none for no style */
    const char *deflt;
} t_attr_row;

/* Each table is a list of rows X(field, host type, C type, size, setter, flags, label, style,
 * default). The same list makes the table and, below it, a check that the host's accessors for
 * the type read and write exactly the field: the type symbol and the field cannot disagree. */
#define FIELD(f) ((long)offsetof(t_funcbox, f))
#define ATTR_ROW(f, type, ctype, size, setter, flags, label, style, deflt) \
    { #f, #type, size, FIELD(f), setter, flags, label, style, deflt },
#define ATTR_CHECK(f, type, ctype, size, setter, flags, label, style, deflt) \
    C74_STATIC_ASSERT(structmembersize(t_funcbox, f) == sizeof(ctype) * (size), \
                      #f " is not " #size " " #type);

/* Every colour has a setter that checks its numbers, then stores them as the host does. */
#define RGBA(X, f, label, deflt) \
    X(f, float64, double, 4, QURVEL_METHOD(set_color_##f), 0, label, "rgba", deflt)
#define COLOR_SETTER(f, type, ctype, size, setter, flags, label, style, deflt) \
    static t_max_err set_color_##f(t_funcbox *x, t_object *attr, long argc, t_atom *argv) \
    { \
        return funcbox_set_color(x, #f, attr, argc, argv); \
    }
/* Every on/off attribute has a setter that keeps it 0 or 1 (attributes.cpp). */
#define ONOFF(X, f, label, deflt) \
    X(f, char, char, 1, QURVEL_METHOD(funcbox_set_##f), 0, label, "onoff", deflt)
/* An on/off attribute whose setter edits (what paint or the mouse reads) */
#define ONOFF_EDITS(X, f, label, deflt) \
    X(f, char, char, 1, QURVEL_METHOD(rule_funcbox_set_##f), 0, label, "onoff", deflt)
#define PAIR(X, f, label, setter, deflt) X(f, float64, double, 2, setter, 0, label, NULL, deflt)

#define COLOR_ATTRS(X) \
    RGBA(X, bgcolor, "Background Color", ".88 .88 .88 1.") \
    RGBA(X, bordercolor, "Border Color", ".5 .5 .5 1.") \
    RGBA(X, linecolor, "Line Color", ".33 .33 .33 1.") \
    RGBA(X, bglinecolor, "Background Line Color", ".6 .6 .6 1.") \
    RGBA(X, pointcolor, "Point Color", ".32 .32 .32 1.") \
    RGBA(X, pointhovercolor, "Point Hover Color", ".84 .74 .43 1.") \
    RGBA(X, pointfixcolor, "Fix Indication Color", ".84 .74 .43 1.") \
    RGBA(X, dragcolor, "Drag Indication Color", ".5 .5 .5 1.") \
    RGBA(X, assistlinecolor, "Curve Assist Line Color", ".33 .33 .33 1.") \
    RGBA(X, readlinecolor, "Read Line Color", ".9 .3 .3 .8") \
    RGBA(X, textcolor, "Text Color", "0. 0. 0. 1.")

#define VALUE_ATTRS(X) \
    X(name, symbol, t_symbol *, 1, NULL, ATTR_SET_OPAQUE_USER, \
      "Name of the function to refer", NULL, "\"\"") \
    X(undos, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_undos), ATTR_SET_OPAQUE_USER, \
      "Maximum number of undos", NULL, "10") \
    X(nlines, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_nlines), ATTR_SET_OPAQUE_USER, \
      "Total Number of Lines", NULL, "1") \
    X(line, int32, t_int32, 1, QURVEL_METHOD(rule_funcbox_set_line), 0, "Working Line", NULL, "0") \
    X(editmode, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_editmode), 0, "Edit Mode", \
      "enumindex", "0") \
    X(iter, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_iter), 0, \
      "Maximum Iteration for Root Finder", NULL, "10") \
    X(eps, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_eps), 0, \
      "Root Finder Accuracy: 1.0 x 10^(eps)", NULL, "-6")

#define OPTION_ATTRS(X) \
    ONOFF(X, clickadd, "Allow Adding Points by Clicking", "1") \
    ONOFF(X, clicksustain, "Allow Changing Sustain by Clicking", "1") \
    ONOFF(X, clickmove, "Allow Moving Points by Clicking/Dragging", "1") \
    ONOFF(X, autosustain, "Auto Sustain", "0") \
    ONOFF(X, legend, "Display Legend at Top of Object", "1") \
    ONOFF(X, allowedit, "Allow Editing Points", "1") \
    ONOFF_EDITS(X, hidepoints, "Hide Points", "0") \
    ONOFF_EDITS(X, hideotherlines, "Hide Non-Working Lines", "0") \
    ONOFF(X, readline, "Display Read Line", "1") \
    ONOFF(X, cleardump, "Send a Clear Message Before Dump", "0") \
    ONOFF(X, noerror, "Suppress Error Messages", "0") \
    ONOFF(X, readmultiline, "Read Multiple Lines", "0")

#define UI_ATTRS(X) \
    PAIR(X, domain, "Low and High Display Domain Values (X-Axis)", \
         QURVEL_METHOD(rule_funcbox_set_domain), "0. 1000.") \
    PAIR(X, range, "Low and High Display Range Values (Y-Axis)", \
         QURVEL_METHOD(rule_funcbox_set_range), "-1. 1.") \
    PAIR(X, setdomain, "Low and High Domain Values (X-Axis)", \
         QURVEL_METHOD(rule_funcbox_set_setdomain), "0. 1000.") \
    PAIR(X, setrange, "Low and High Range Values (Y-Axis)", \
         QURVEL_METHOD(rule_funcbox_set_setrange), "-1. 1.") \
    PAIR(X, zoom_x, "Horizontal Zoom Factors", QURVEL_METHOD(rule_funcbox_set_zoom_x), "0. 1.") \
    PAIR(X, zoom_y, "Vertical Zoom Factors", QURVEL_METHOD(rule_funcbox_set_zoom_y), "0. 1.")

/* The editing aids (aids.h): the host does not save them, the box does when they are set. */
#define AID_COLOR_ATTRS(X) RGBA(X, gridcolor, "Grid Color", AIDS_GRIDCOLOR_DEFAULT)
#define AID_OPTION_ATTRS(X) \
    ONOFF(X, snap, "Snap Points to the Grid", "0") \
    ONOFF(X, readout, "Show the Value under the Mouse", "0") \
    ONOFF(X, wheelzoom, "Zoom and Scroll with the Mouse Wheel", "0")
#define AID_UI_ATTRS(X) \
    PAIR(X, grid, "Grid Steps (X and Y; 0 for None)", QURVEL_METHOD(rule_funcbox_set_grid), \
         AIDS_GRID_DEFAULT)

COLOR_ATTRS(COLOR_SETTER)
AID_COLOR_ATTRS(COLOR_SETTER)

static const t_attr_row color_attrs[] = { COLOR_ATTRS(ATTR_ROW) };
static const t_attr_row aid_color_attrs[] = { AID_COLOR_ATTRS(ATTR_ROW) };
static const t_attr_row aid_option_attrs[] = { AID_OPTION_ATTRS(ATTR_ROW) };
static const t_attr_row aid_ui_attrs[] = { AID_UI_ATTRS(ATTR_ROW) };
static const t_attr_row value_attrs[] = { VALUE_ATTRS(ATTR_ROW) };
static const t_attr_row option_attrs[] = { OPTION_ATTRS(ATTR_ROW) };
static const t_attr_row ui_attrs[] = { UI_ATTRS(ATTR_ROW) };

COLOR_ATTRS(ATTR_CHECK)
VALUE_ATTRS(ATTR_CHECK)
OPTION_ATTRS(ATTR_CHECK)
UI_ATTRS(ATTR_CHECK)
AID_COLOR_ATTRS(ATTR_CHECK)
AID_OPTION_ATTRS(ATTR_CHECK)
AID_UI_ATTRS(ATTR_CHECK)

/* Labels are quoted so that the host reads each as one symbol. */
static void add_quoted_label(t_class *c, const char *attr, const char *label)
{
    char text[160];
    snprintf(text, sizeof(text), "\"%s\"", label);
    class_attr_addattr_parse(c, attr, "label", gensym("symbol"), 0, text);
}

/* Adds a group of attributes under one category. The colours carry their defaults with save
 * and paint after the group, as the host expects of colour attributes. */
static void add_attr_group(t_class *c, const char *category, const t_attr_row *rows,
                           size_t n, int colors, int saved)
{
    /* The host's sticky attribute-attribute: its name, then an attribute that carries the
     * value; quoted so that a category with a blank ("UI Options") stays one symbol. */
    t_symbol *sticky = gensym("sticky_attr");
    t_symbol *key = gensym("category");
    char text[64];
    snprintf(text, sizeof(text), "\"%s\"", category);
    class_sticky(c, sticky, key, attribute_new_parse("category", gensym("symbol"), 0, text));
    for (size_t i = 0; i < n; i++) {
        const t_attr_row *a = &rows[i];
        t_object *attr = a->size == 1
            ? attr_offset_new(a->name, gensym(a->type), a->flags, NULL, a->setter, a->offset)
            : attr_offset_array_new(a->name, gensym(a->type), a->size, a->flags, NULL,
                                    a->setter, 0, a->offset);
        class_addattr(c, attr);
        if (a->flags)
            object_method(class_attr_get(c, gensym(a->name)), gensym("setflags"), a->flags);
        add_quoted_label(c, a->name, a->label);
        if (a->style)
            class_attr_addattr_parse(c, a->name, "style", gensym("symbol"), 0, a->style);
        if (!colors) {
            if (a->deflt)
                class_attr_addattr_parse(c, a->name, "default", gensym(a->type), 0, a->deflt);
            if (saved)
                class_attr_addattr_parse(c, a->name, "save", gensym("long"), 0, "1");
        }
    }
    class_sticky_clear(c, sticky, key);
    if (colors) {
        for (size_t i = 0; i < n; i++) {
            attr_range_register(c, rows[i].name, attr_range_find("rgba"));
            class_attr_addattr_parse(c, rows[i].name, "default", gensym("float64"), 0,
                                     rows[i].deflt);
            if (saved)
                class_attr_addattr_parse(c, rows[i].name, "save", gensym("long"), 0, "1");
            class_attr_addattr_parse(c, rows[i].name, "paint", gensym("long"), 0, "1");
        }
    }
}

static void add_attributes(t_class *c)
{
#define ROWS(t) t, sizeof(t) / sizeof(t[0])
    add_attr_group(c, "Color", ROWS(color_attrs), 1, 1);
    add_attr_group(c, "Color", ROWS(aid_color_attrs), 1, 0);
    add_attr_group(c, "Values", ROWS(value_attrs), 0, 1);
    class_attr_addattr_parse(c, "editmode", "enumvals", gensym("atom"), 0,
                             "Normal \"Vertical Symmetry\" \"Diagonal Symmetry\"");
    add_attr_group(c, "Options", ROWS(option_attrs), 0, 1);
    add_attr_group(c, "Options", ROWS(aid_option_attrs), 0, 0);
    add_attr_group(c, "UI Options", ROWS(ui_attrs), 0, 1);
    add_attr_group(c, "UI Options", ROWS(aid_ui_attrs), 0, 0);
    attr_ranges_register(c);
#undef ROWS
    /* What the legend and the read line show follows these without a setter of their own:
     * the host redraws the box when one is set. */
    static const char *const painting[] = { "editmode", "legend", "readline", "readout" };
    for (size_t i = 0; i < sizeof(painting) / sizeof(painting[0]); i++)
        class_attr_addattr_parse(c, painting[i], "paint", gensym("long"), 0, "1");
}

/* Writes the numbers of each row's default into its field. The host applies a default only
 * to an attribute the box's dictionary lacks: one that the dictionary gives and the setter
 * refuses would otherwise keep the zeros of a new record instead of its default. */
static void rows_default(t_funcbox *x, const t_attr_row *rows, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        const t_attr_row *a = &rows[i];
        const char *text = a->deflt;
        char *field = (char *)x + a->offset;
        for (long k = 0; text && k < a->size; k++) {
            char *end;
            double v = strtod(text, &end);
            if (end == text)
                break;
            text = end;
            if (!strcmp(a->type, "float64"))
                ((double *)field)[k] = v;
            else if (!strcmp(a->type, "int32"))
                ((int32_t *)field)[k] = (int32_t)v;
            else if (!strcmp(a->type, "char"))
                field[k] = (char)v;
        }
    }
}

static void fields_default(t_funcbox *x)
{
#define ROWS(t) t, sizeof(t) / sizeof(t[0])
    rows_default(x, ROWS(color_attrs));
    rows_default(x, ROWS(aid_color_attrs));
    rows_default(x, ROWS(value_attrs));
    rows_default(x, ROWS(option_attrs));
    rows_default(x, ROWS(aid_option_attrs));
    rows_default(x, ROWS(ui_attrs));
    rows_default(x, ROWS(aid_ui_attrs));
#undef ROWS
}

static void make_symbols(void)
{
    g_sym.list = gensym("list");
    g_sym.empty = gensym("");
    g_sym.preset = gensym("_preset");
    g_sym.add = gensym("add");
    g_sym.addpoints = gensym("addpoints");
    g_sym.clear = gensym("clear");
    g_sym.clearall = gensym("clearall");
    g_sym.domain = gensym("domain");
    g_sym.range = gensym("range");
    g_sym.setdomain = gensym("setdomain");
    g_sym.setrange = gensym("setrange");
    g_sym.line = gensym("line");
    g_sym.l = gensym("l");
    g_sym.b0 = gensym("b0");
    g_sym.b1 = gensym("b1");
    g_sym.fix = gensym("fix");
}

/* The one name the plug-in exports: the host calls it once when it loads the library. */
extern "C" C74_EXPORT void ext_main(void *r)
{
    (void)r;
    t_class *c = class_new("qurvel", QURVEL_METHOD(funcbox_new), QURVEL_METHOD(funcbox_free),
                           (long)sizeof(t_funcbox), NULL, A_GIMME, 0);
    c->c_flags |= CLASS_FLAG_NEWDICTIONARY;
    jbox_initclass(c, 0);
    add_methods(c);
    class_attr_addattr_format(c, "patching_rect", "default", gensym("float64"), 0,
                              "0. 0. %f %f", 200., 100.);
    add_attributes(c);
    make_symbols();
    class_register(gensym("box"), c);
    g_funcbox_class = c;

    g_registry = (t_list *)calloc(1, sizeof(t_list));
    /* Through the object console: a plug-in must not call a host function whose name the C
     * library also exports (the C library's error() takes other arguments), and no box exists
     * yet to tag the report with. */
    if (!g_registry)
        object_error(NULL, "qurvel: something went wrong and can't use 'refer'");
    /* The signal object lives in this library too, so that it reads the same registry; the
     * package's init file maps its name to this file. */
    signal_class_register();
    post("qurvel " QURVEL_VERSION ": breakpoint functions of lines and curves");
}

/* -------------------------------------------------------------------------------------------
 * Life of a box
 * ----------------------------------------------------------------------------------------- */

static int has_name(const t_funcbox *x)
{
    return x->name && x->name != g_sym.empty;
}

/* Returns the new box, or none: without a dictionary, when the record cannot be had, or when
 * its function cannot be made ("Not enough memory"). */
void *funcbox_new(t_symbol *s, long argc, t_atom *argv)
{
    (void)s;
    t_dictionary *d = object_dictionaryarg(argc, argv);
    if (!d)
        return NULL;
    t_funcbox *x = (t_funcbox *)object_alloc(g_funcbox_class);
    if (!x)
        return NULL;

    jbox_new((t_jbox *)x, JBOX_DRAWFIRSTIN | JBOX_NODRAWBOX | JBOX_DRAWINLAST | JBOX_TRANSPARENT
                              | JBOX_GROWBOTH | JBOX_HILITE | JBOX_BACKGROUND,
             argc, argv);
    box_header_first_inlet(&x->box, (t_object *)x);

    /* data is still none here: the setters store values and compute the view only. Their
     * ranges keep nlines at 1 or more (every box has a working line) and undos and nlines
     * within their limits. */
    fields_default(x);
    attr_dictionary_process(x, d);

    if (x->line < 0)
        x->line = 0;
    else if (x->line >= x->nlines)
        x->line = x->nlines - 1;

    x->hover_part = -1;
    x->dragged = 0;
    x->mouse_inside = 0;
    x->cp_pending = 0;
    x->last_input_x = 0;
    x->anchor_x = 0;
    x->paint_frame = NULL;
    x->hit_index = NULL;
    x->center_x = (x->setdomain[0] + x->setdomain[1]) * 0.5;
    x->center_y = (x->setrange[0] + x->setrange[1]) * 0.5;

    x->modified_qelem = qelem_new(x, QURVEL_METHOD(funcbox_modified));
    if (!x->modified_qelem) {
        object_error((t_object *)x, "Not enough memory");
        object_free(x);
        return NULL;
    }

    x->out_bang = bangout(x);
    x->out_dump = listout(x);
    x->out_sample = listout(x);
    x->out_value = outlet_new(x, NULL);

    int own = 1;
    if (has_name(x)) {
        t_funcdata *shared = registry_join(x->name->s_name, x);
        if (shared) {
            x->data = shared;
            if (x->line >= shared->nlines)
                x->line = shared->nlines > 0 ? shared->nlines - 1 : 0;
            own = 0;
        } else {
            x->data = funcdata_new(x);
            if (!x->data) {
                object_error((t_object *)x, "Not enough memory");
                object_free(x);
                return NULL;
            }
            if (!registry_register(x->name->s_name, x)) {
                object_error((t_object *)x, "Unexpected error");
                x->name = g_sym.empty;
            }
        }
    } else {
        x->data = funcdata_new(x);
        if (!x->data) {
            object_error((t_object *)x, "Not enough memory");
            object_free(x);
            return NULL;
        }
        x->name = g_sym.empty;
    }

    funcbox_use_slot(x);
    if (own)
        funcbox_restore(x, d);
    /* what the box starts with is published before any reader can ask for it */
    t_edit e;
    edit_begin(x, &e, "new");
    edit_end(x, &e);

    jbox_ready((t_jbox *)x);
    return x;
}

void funcbox_free(t_funcbox *x)
{
    paint_frame_free(x);
    hit_index_free(x);
    funcbox_drop_data(x);
    x->data = NULL;
    if (x->modified_qelem)
        qelem_free(x->modified_qelem);
    x->modified_qelem = NULL;
    jbox_free((t_jbox *)x);
}

void funcbox_assist(t_funcbox *x, void *b, long m, long a, char *s)
{
    (void)x;
    (void)b;
    static const char *const outlets[] = {
        "Interpolated Y (float) for Input X",
        "Sampled Points in X (float) and Y Pair",
        "dump All Points (list)",
        "bang When Changed With Mouse",
    };
    /* snprintf, not the host's sprintf: that name is also the C library's, and a plug-in's
     * call would bind to the C library's. The host's assist buffer holds 512 bytes. */
    if (m == 1 && a == 0)
        snprintf(s, ASSIST_TEXT_SIZE, "int/float Output Y at X, list Edits");
    else if (m == 2 && a >= 0 && a < 4)
        snprintf(s, ASSIST_TEXT_SIZE, "%s", outlets[a]);
}

void funcbox_modified(t_funcbox *x)
{
    object_notify(x, gensym("modified"), NULL);
}
