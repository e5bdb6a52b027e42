/* host.cpp: the class qurvel, its registration at load, and the life of one box. */
#include "host.h"
#include "signal_records.h"

#include "attributes.h"
#include "data.h"
#include "describe.h"
#include "display.h"
#include "paint.h"
#include "hit_index.h"
#include "paint_frame.h"
#include "eval.h"
#include "messages.h"
#include "mouse.h"
#include "persist.h"
#include "registry.h"
#include "undo.h"

#include <limits.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

static void funcbox_run_edits(t_funcbox *x);
static void funcbox_drop_edits(t_funcbox *x);

t_class *g_funcbox_class = NULL;
t_symbols g_sym;

#ifndef QURVEL_VERSION
#define QURVEL_VERSION "1.0.0"   /* the build passes the project's version */
#endif
#define ASSIST_TEXT_SIZE 512

/* -------------------------------------------------------------------------------------------
 * Registration
 * ----------------------------------------------------------------------------------------- */

static void add_methods(t_class *c)
{
    /* The order is that of the method table; the host lists them so in its reference. */
    class_addmethod(c, QURVEL_METHOD(funcbox_assist), "assist", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_paint), "paint", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mousedown), "mousedown", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mousedoubleclick), "mousedoubleclick", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mousedrag), "mousedrag", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mouseup), "mouseup", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mouseenter), "mouseenter", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mouseleave), "mouseleave", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_mousemove), "mousemove", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(jbox_notify), "notify", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_preset), "preset", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_jsave), "jsave", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_describe), "describe", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_int), "int", A_LONG, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_float), "float", A_FLOAT, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_list), "list", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_add), "add", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_clear), "clear", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_clearall), "clearall", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_clearfix), "clearfix", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_dump), "dump", A_DEFSYM, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_fix), "fix", A_LONG, A_LONG, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_fixall), "fixall", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_getfix), "getfix", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_linedump), "linedump", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_listdump), "listdump", A_DEFSYM, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_listlinedump), "listlinedump", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_nth), "nth", A_LONG, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_set), "set", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_undo), "undo", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_redo), "redo", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_refer), "refer", A_SYM, 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_derefer), "derefer", 0);
    class_addmethod(c, QURVEL_METHOD(funcbox_duplicate), "duplicate", A_DEFSYM, 0);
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

#define RGBA(X, f, label, deflt) \
    X(f, float64, double, 4, QURVEL_METHOD(jgraphics_attr_setrgba), 0, label, "rgba", deflt)
/* Every on/off attribute has a setter that keeps it 0 or 1 (attributes.cpp). */
#define ONOFF(X, f, label, deflt) \
    X(f, char, char, 1, QURVEL_METHOD(funcbox_set_##f), 0, label, "onoff", deflt)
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
    X(undos, int32, t_int32, 1, NULL, ATTR_SET_OPAQUE_USER, "Maximum number of undos", NULL, "10") \
    X(nlines, int32, t_int32, 1, NULL, ATTR_SET_OPAQUE_USER, "Total Number of Lines", NULL, "1") \
    X(line, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_line), 0, "Working Line", NULL, "0") \
    X(editmode, int32, t_int32, 1, NULL, 0, "Edit Mode", "enumindex", "0") \
    X(iter, int32, t_int32, 1, NULL, 0, "Maximum Iteration for Root Finder", NULL, "10") \
    X(eps, int32, t_int32, 1, QURVEL_METHOD(funcbox_set_eps), 0, \
      "Root Finder Accuracy: 1.0 x 10^(eps)", NULL, "-6")

#define OPTION_ATTRS(X) \
    ONOFF(X, clickadd, "Allow Adding Points by Clicking", "1") \
    ONOFF(X, clicksustain, "Allow Changing Sustain by Clicking", "1") \
    ONOFF(X, clickmove, "Allow Moving Points by Clicking/Dragging", "1") \
    ONOFF(X, autosustain, "Auto Sustain", "0") \
    ONOFF(X, legend, "Display Legend at Top of Object", "1") \
    ONOFF(X, allowedit, "Allow Editing Points", "1") \
    ONOFF(X, hidepoints, "Hide Points", "0") \
    ONOFF(X, hideotherlines, "Hide Non-Working Lines", "0") \
    ONOFF(X, readline, "Display Read Line", "1") \
    ONOFF(X, cleardump, "Send a Clear Message Before Dump", "0") \
    ONOFF(X, noerror, "Suppress Error Messages", "0") \
    ONOFF(X, readmultiline, "Read Multiple Lines", "0")

#define UI_ATTRS(X) \
    PAIR(X, domain, "Low and High Display Domain Values (X-Axis)", \
         QURVEL_METHOD(funcbox_set_domain), "0. 1000.") \
    PAIR(X, range, "Low and High Display Range Values (Y-Axis)", \
         QURVEL_METHOD(funcbox_set_range), "-1. 1.") \
    PAIR(X, setdomain, "Low and High Domain Values (X-Axis)", \
         QURVEL_METHOD(funcbox_set_setdomain), "0. 1000.") \
    PAIR(X, setrange, "Low and High Range Values (Y-Axis)", \
         QURVEL_METHOD(funcbox_set_setrange), "-1. 1.") \
    PAIR(X, zoom_x, "Horizontal Zoom Factors", QURVEL_METHOD(funcbox_set_zoom_x), "0. 1.") \
    PAIR(X, zoom_y, "Vertical Zoom Factors", QURVEL_METHOD(funcbox_set_zoom_y), "0. 1.")

static const t_attr_row color_attrs[] = { COLOR_ATTRS(ATTR_ROW) };
static const t_attr_row value_attrs[] = { VALUE_ATTRS(ATTR_ROW) };
static const t_attr_row option_attrs[] = { OPTION_ATTRS(ATTR_ROW) };
static const t_attr_row ui_attrs[] = { UI_ATTRS(ATTR_ROW) };

COLOR_ATTRS(ATTR_CHECK)
VALUE_ATTRS(ATTR_CHECK)
OPTION_ATTRS(ATTR_CHECK)
UI_ATTRS(ATTR_CHECK)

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
                           size_t n, int colors)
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
            class_attr_addattr_parse(c, a->name, "save", gensym("long"), 0, "1");
        }
    }
    class_sticky_clear(c, sticky, key);
    if (colors) {
        for (size_t i = 0; i < n; i++) {
            class_attr_addattr_parse(c, rows[i].name, "default", gensym("float64"), 0,
                                     rows[i].deflt);
            class_attr_addattr_parse(c, rows[i].name, "save", gensym("long"), 0, "1");
            class_attr_addattr_parse(c, rows[i].name, "paint", gensym("long"), 0, "1");
        }
    }
}

static void add_attributes(t_class *c)
{
    add_attr_group(c, "Color", color_attrs, sizeof(color_attrs) / sizeof(color_attrs[0]), 1);
    add_attr_group(c, "Values", value_attrs, sizeof(value_attrs) / sizeof(value_attrs[0]), 0);
    class_attr_addattr_parse(c, "editmode", "enumvals", gensym("atom"), 0,
                             "Normal \"Vertical Symmetry\" \"Diagonal Symmetry\"");
    class_attr_addattr_parse(c, "iter", "min", gensym("long"), 0, "5");
    class_attr_addattr_parse(c, "iter", "max", gensym("long"), 0, "30");
    class_attr_addattr_parse(c, "eps", "min", gensym("long"), 0, "-20");
    class_attr_addattr_parse(c, "eps", "max", gensym("long"), 0, "10");
    add_attr_group(c, "Options", option_attrs, sizeof(option_attrs) / sizeof(option_attrs[0]), 0);
    add_attr_group(c, "UI Options", ui_attrs, sizeof(ui_attrs) / sizeof(ui_attrs[0]), 0);
    /* What the legend and the read line show follows these without a setter of their own:
     * the host redraws the box when one is set. */
    static const char *const painting[] = { "editmode", "legend", "readline" };
    for (size_t i = 0; i < sizeof(painting) / sizeof(painting[0]); i++)
        class_attr_addattr_parse(c, painting[i], "paint", gensym("long"), 0, "1");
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

    /* data is still none here: the setters store values and compute the view only. */
    attr_dictionary_process(x, d);

    /* A function of no lines would leave no valid working line: every box has one at least. */
    if (x->nlines < 1)
        x->nlines = 1;
    if (x->nlines > FUNCBOX_MAX_LINES) {
        object_warn((t_object *)x, "nlines: %ld is above the limit of %d lines; %d taken",
                    (long)x->nlines, FUNCBOX_MAX_LINES, FUNCBOX_MAX_LINES);
        x->nlines = FUNCBOX_MAX_LINES;
    }
    if (x->undos > FUNCBOX_MAX_UNDOS) {
        object_warn((t_object *)x, "undos: %ld is above the limit of %d steps; %d taken",
                    (long)x->undos, FUNCBOX_MAX_UNDOS, FUNCBOX_MAX_UNDOS);
        x->undos = FUNCBOX_MAX_UNDOS;
    }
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
    x->edits = x->edits_last = NULL;
    x->edit_qelem = qelem_new(x, QURVEL_METHOD(funcbox_run_edits));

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

    if (own)
        funcbox_restore(x, d);

    jbox_ready((t_jbox *)x);
    return x;
}

void funcbox_free(t_funcbox *x)
{
    funcbox_drop_edits(x);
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

/* One edit waiting for the main thread: its selector and a copy of its atoms, in one block
 * from the host's memory. */
typedef struct _queuededit {
    struct _queuededit *next;   /* the next newer edit, none for the newest */
    t_symbol *selector;         /* the message or attribute it sends */
    long argc;                  /* the count of atoms in argv */
    t_atom argv[1];             /* the atoms, copied */
} t_queuededit;

int funcbox_edit_elsewhere(t_funcbox *x, const char *selector, long argc, t_atom *argv)
{
    if (systhread_ismainthread())
        return 0;
    t_queuededit *e = NULL;
    if (argc >= 0 && argc < (LONG_MAX - (long)sizeof(t_queuededit)) / (long)sizeof(t_atom))
        e = (t_queuededit *)sysmem_newptr((long)sizeof(t_queuededit) + argc * (long)sizeof(t_atom));
    if (!e) {
        object_error((t_object *)x, "%s: not enough memory to pass it to the main thread",
                     selector);
        return 1;
    }
    e->next = NULL;
    e->selector = gensym(selector);
    e->argc = argc;
    if (argc)
        memcpy(e->argv, argv, (size_t)argc * sizeof(t_atom));
    critical_enter(0);
    if (x->edits_last)
        x->edits_last->next = e;
    else
        x->edits = e;
    x->edits_last = e;
    critical_exit(0);
    qelem_set(x->edit_qelem);
    return 1;
}

/* The edit queue's task, on the main thread: takes every waiting edit in one stay of the region
 * and sends each, oldest first, through the host's own dispatch, as if it had been sent there. */
static void funcbox_run_edits(t_funcbox *x)
{
    critical_enter(0);
    t_queuededit *e = x->edits;
    x->edits = x->edits_last = NULL;
    critical_exit(0);
    while (e) {
        t_queuededit *next = e->next;
        object_method_typed(x, e->selector, e->argc, e->argc ? e->argv : NULL, NULL);
        sysmem_freeptr(e);
        e = next;
    }
}

/* Freeing the box: its task is cancelled with its queue element, and what still waits is let go
 * of unsent. */
static void funcbox_drop_edits(t_funcbox *x)
{
    if (x->edit_qelem)
        qelem_free(x->edit_qelem);
    x->edit_qelem = NULL;
    t_queuededit *e = x->edits;
    x->edits = x->edits_last = NULL;
    while (e) {
        t_queuededit *next = e->next;
        sysmem_freeptr(e);
        e = next;
    }
}
