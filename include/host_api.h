/* host_api.h: the host API that the qurvel object is written against.
 *
 * This is the only host header the object includes. Built with QURVEL_HOST_SDK defined it
 * pulls in the real host's SDK headers and adds the few portability names below; otherwise
 * it declares the API of the stand-in host in platform/, which implements every name here.
 *
 * Index
 *   [TYPES]      symbols, atoms, objects, classes, boxes, geometry
 *   [CLASSES]    class and attribute registration
 *   [OBJECTS]    instances, boxes, messaging
 *   [ATOMS]      atom accessors, symbols
 *   [OUTLETS]    outlets
 *   [CONSOLE]    post, warn, error
 *   [MEMORY]     host memory and the runtime allocator
 *   [THREADS]    critical region, queue elements, defer
 *   [DICT]       dictionaries and preset buffers
 *   [GRAPHICS]   2-D drawing and text
 */
#ifndef QURVEL_HOST_API_H
#define QURVEL_HOST_API_H

#ifdef QURVEL_HOST_SDK
/* Real host: its own headers declare everything; only the runtime allocator names and the
 * entry point are ours. */
#include "ext.h"
#include "ext_obex.h"
#include "jpatcher_api.h"
#include "jgraphics.h"
#include <stdlib.h>
static inline void *rt_malloc(size_t n) { return malloc(n); }
static inline void *rt_calloc(size_t n, size_t size) { return calloc(n, size); }
static inline void rt_free(void *p) { free(p); }
#define QURVEL_ENTRY_POINT main
#else

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The object's entry point. The stand-in links it into its own programs, which have their
 * own main, so there it is called qurvel_main; against the SDK it is main. */
#define QURVEL_ENTRY_POINT qurvel_main

/* -------------------------------------------------------------------------------------------
 * [TYPES]
 * ----------------------------------------------------------------------------------------- */

typedef int64_t t_atom_long;   /* integer held by an atom */
typedef double t_atom_float;   /* number held by an atom */
typedef long t_max_err;        /* 0 success, -1 failure */
typedef void *t_critical;      /* a critical region; 0 is the host's global one */

enum { MAX_ERR_NONE = 0, MAX_ERR_GENERIC = -1 };

/* A handler as registered: cast to this type, called back with the registered signature. */
typedef void (*method)(void);

struct _class;
struct _symbol;

typedef struct _object {
    struct _class *o_class;     /* the class the object was made from */
    void *o_host;               /* the host's own per-object record */
} t_object;

typedef struct _symbol {
    const char *s_name;         /* the text; interned: equal texts give the same symbol */
    t_object *s_thing;          /* the object bound to this name, or none */
} t_symbol;

/* atom types */
enum { A_NOTHING = 0, A_LONG = 1, A_FLOAT = 2, A_SYM = 3, A_OBJ = 4,
       A_DEFLONG = 5, A_DEFFLOAT = 6, A_DEFSYM = 7, A_GIMME = 8, A_CANT = 9 };

union word {
    t_atom_long w_long;
    t_atom_float w_float;
    t_symbol *w_sym;
    t_object *w_obj;
};

typedef struct _atom {
    short a_type;               /* A_LONG, A_FLOAT, A_SYM or A_OBJ */
    union word a_w;             /* the value, as the type says */
} t_atom;

typedef struct _class {
    const char *c_name;         /* the class name */
    long c_flags;               /* CLASS_FLAG_... bits */
    void *c_host;               /* the host's own class record */
} t_class;

enum { CLASS_FLAG_NEWDICTIONARY = 4 };

/* attribute flags */
enum { ATTR_FLAGS_NONE = 0, ATTR_GET_OPAQUE = 1, ATTR_SET_OPAQUE = 2,
       ATTR_GET_OPAQUE_USER = 256, ATTR_SET_OPAQUE_USER = 512 };

typedef struct _rect { double x, y, width, height; } t_rect;
typedef struct _pt { double x, y; } t_pt;
typedef struct _jrgba { double red, green, blue, alpha; } t_jrgba;

typedef struct _dictionary t_dictionary;   /* opaque */
typedef struct _jgraphics t_jgraphics;     /* opaque */
typedef struct _jfont t_jfont;             /* opaque */
typedef struct _jtextlayout t_jtextlayout; /* opaque */

/* The user-interface box header, first member of every box record. */
typedef struct _jbox {
    t_object b_ob;              /* the object header */
    t_object *b_firstin;        /* the object that receives the first inlet's messages */
    t_rect b_patching_rect;     /* place and size in the patcher (attribute patching_rect) */
} t_jbox;

/* jbox_new flags */
enum { JBOX_DRAWFIRSTIN = 1, JBOX_NODRAWBOX = 2, JBOX_DRAWINLAST = 4, JBOX_TRANSPARENT = 8,
       JBOX_GROWBOTH = 64, JBOX_HILITE = 256, JBOX_BACKGROUND = 512 };

/* modifier bits passed with mouse events */
enum { eCommandKey = 1, eShiftKey = 2, eControlKey = 4, eAltKey = 8, eRightButton = 32 };

/* text justification bits */
enum { JGRAPHICS_TEXT_JUSTIFICATION_LEFT = 1, JGRAPHICS_TEXT_JUSTIFICATION_RIGHT = 2,
       JGRAPHICS_TEXT_JUSTIFICATION_TOP = 8, JGRAPHICS_TEXT_JUSTIFICATION_BOTTOM = 16 };

/* -------------------------------------------------------------------------------------------
 * [CLASSES]
 * - class_new takes the argument kinds of the constructor after `type`, ending with 0.
 * - class_addmethod takes the argument kinds after the name, ending with 0; a handler is
 *   called with the object first, then the arguments in the registered kinds:
 *   A_LONG t_atom_long, A_FLOAT double, A_SYM/A_DEFSYM t_symbol *, A_GIMME (t_symbol *s,
 *   long argc, t_atom *argv), A_NOTHING nothing; A_CANT handlers are called by the host
 *   with their own signatures (paint, mouse*, assist, jsave, notify).
 * - An attribute setter: t_max_err f(obj, t_object *attr, long argc, t_atom *argv);
 *   none for the host's default setter (which clips into min/max when they are given).
 * ----------------------------------------------------------------------------------------- */

t_class *class_new(const char *name, method mnew, method mfree, long size, method mmenu,
                   long type, ...);
t_max_err class_addmethod(t_class *c, method m, const char *name, ...);
t_max_err class_register(t_symbol *name_space, t_class *c);
t_max_err jbox_initclass(t_class *c, long flags);

/* attribute types are the symbols "char", "long" (32-bit), "float64", "symbol", "atom" */
t_object *attr_offset_new(const char *name, t_symbol *type, long flags, method mget,
                          method mset, long offset);
t_object *attr_offset_array_new(const char *name, t_symbol *type, long size, long flags,
                                method mget, method mset, long offsetcount, long offset);
t_object *attribute_new_parse(const char *attrname, t_symbol *type, long flags,
                              const char *parsestr);
t_max_err class_addattr(t_class *c, t_object *attr);
t_object *class_attr_get(t_class *c, t_symbol *attrname);
/* Adds the attribute-attribute attrname2 (label, style, category, default, save, paint,
 * enumvals, min, max) to the attribute attrname, its value parsed from text. */
t_max_err class_attr_addattr_parse(t_class *c, const char *attrname, const char *attrname2,
                                   t_symbol *type, long flags, const char *parsestr);
t_max_err class_attr_addattr_format(t_class *c, const char *attrname, const char *attrname2,
                                    t_symbol *type, long flags, const char *fmt, ...);
/* While a sticky attribute-attribute is set, every attribute added receives it. */
void class_sticky(t_class *c, t_symbol *stickyname, t_symbol *s, t_object *o);
void class_sticky_clear(t_class *c, t_symbol *stickyname, t_symbol *s);

/* Sends a message to an object. On attributes it answers "setflags" (long) and "getflags". */
void *object_method(void *x, t_symbol *s, ...);

/* -------------------------------------------------------------------------------------------
 * [OBJECTS]
 * ----------------------------------------------------------------------------------------- */

void *object_alloc(t_class *c);                         /* zeroed; none on failure */
t_max_err object_free(void *x);                         /* runs the destructor, then frees */
t_dictionary *object_dictionaryarg(long ac, t_atom *av);
t_max_err attr_dictionary_process(void *x, t_dictionary *d);
t_max_err object_method_typed(void *x, t_symbol *s, long ac, t_atom *av, t_atom *rv);
t_max_err object_notify(void *x, t_symbol *s, void *data);
t_max_err jbox_new(t_jbox *b, long flags, long argc, t_atom *argv);
void jbox_ready(t_jbox *b);
void jbox_free(t_jbox *b);
void jbox_redraw(t_jbox *b);
t_max_err jbox_notify(t_jbox *b, t_symbol *s, t_symbol *msg, void *sender, void *data);
t_max_err jbox_get_rect_for_view(t_object *box, t_object *patcherview, t_rect *rect);

/* -------------------------------------------------------------------------------------------
 * [ATOMS]
 * - atom_getlong of a float truncates toward zero, of a symbol gives 0;
 *   atom_getfloat of a long gives its value, of a symbol 0; atom_getsym of a number gives
 *   the empty symbol.
 * ----------------------------------------------------------------------------------------- */

t_symbol *gensym(const char *s);
long atom_gettype(const t_atom *a);
t_atom_long atom_getlong(const t_atom *a);
t_atom_float atom_getfloat(const t_atom *a);
t_symbol *atom_getsym(const t_atom *a);
t_max_err atom_setlong(t_atom *a, t_atom_long b);
t_max_err atom_setfloat(t_atom *a, double b);
t_max_err atom_setsym(t_atom *a, t_symbol *b);
t_max_err atom_setobj(t_atom *a, void *b);

/* -------------------------------------------------------------------------------------------
 * [OUTLETS]
 * - Each outlet made stands to the left of those made before: the last one made is outlet 0.
 * ----------------------------------------------------------------------------------------- */

void *outlet_new(void *x, const char *type);            /* type none: any message */
void *bangout(void *x);
void *listout(void *x);
void *outlet_bang(void *o);
void *outlet_float(void *o, double f);
void *outlet_list(void *o, t_symbol *s, short ac, t_atom *av);
void *outlet_anything(void *o, t_symbol *s, short ac, t_atom *av);

/* -------------------------------------------------------------------------------------------
 * [CONSOLE]
 * ----------------------------------------------------------------------------------------- */

void object_post(t_object *x, const char *fmt, ...);
void object_warn(t_object *x, const char *fmt, ...);
void object_error(t_object *x, const char *fmt, ...);
void post(const char *fmt, ...);
void error(const char *fmt, ...);

/* -------------------------------------------------------------------------------------------
 * [MEMORY]
 * - sysmem_newptr and the rt_ allocator return none on failure; the stand-in can be told to
 *   fail any of them (tests), and counts what is outstanding.
 * ----------------------------------------------------------------------------------------- */

char *sysmem_newptr(long size);
void sysmem_freeptr(void *ptr);
void *rt_malloc(size_t n);
void *rt_calloc(size_t n, size_t size);
void rt_free(void *p);

/* -------------------------------------------------------------------------------------------
 * [THREADS]
 * - critical_enter/critical_exit with 0 take the host's global region; it is recursive.
 * - A queue element's task runs once on the main thread after qelem_set, however often set.
 * - defer runs fn(x, s, argc, argv) at once on the main thread, later from any other.
 * ----------------------------------------------------------------------------------------- */

void critical_enter(t_critical x);
void critical_exit(t_critical x);
void *qelem_new(void *obj, method fn);
void qelem_set(void *q);
void qelem_unset(void *q);
void qelem_free(void *q);
void defer(void *ob, method fn, t_symbol *sym, short argc, t_atom *argv);

/* -------------------------------------------------------------------------------------------
 * [DICT]
 * ----------------------------------------------------------------------------------------- */

t_max_err dictionary_getkeys(t_dictionary *d, long *numkeys, t_symbol ***keys);
void dictionary_freekeys(t_dictionary *d, long numkeys, t_symbol **keys);
/* argv points into the dictionary: valid until it changes; the caller frees nothing */
t_max_err dictionary_getatoms(t_dictionary *d, t_symbol *key, long *argc, t_atom **argv);
t_max_err dictionary_appendatoms(t_dictionary *d, t_symbol *key, long argc, t_atom *argv);
/* The preset buffer bound to "_preset" takes its entries this way. */
t_max_err binbuf_insert(void *x, t_symbol *s, long argc, t_atom *argv);

/* -------------------------------------------------------------------------------------------
 * [GRAPHICS]
 * ----------------------------------------------------------------------------------------- */

t_jgraphics *patcherview_get_jgraphics(t_object *patcherview);
t_max_err jgraphics_attr_setrgba(void *x, void *attr, long argc, t_atom *argv);
void jgraphics_set_source_jrgba(t_jgraphics *g, t_jrgba *rgba);
void jgraphics_set_line_width(t_jgraphics *g, double width);
void jgraphics_move_to(t_jgraphics *g, double x, double y);
void jgraphics_line_to(t_jgraphics *g, double x, double y);
void jgraphics_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2,
                        double x3, double y3);
void jgraphics_rectangle(t_jgraphics *g, double x, double y, double width, double height);
void jgraphics_oval(t_jgraphics *g, double x, double y, double width, double height);
void jgraphics_fill(t_jgraphics *g);
void jgraphics_stroke(t_jgraphics *g);
t_jfont *jfont_create(const char *family, long slant, long weight, double size);
void jfont_destroy(t_jfont *f);
t_jtextlayout *jtextlayout_create(void);
void jtextlayout_destroy(t_jtextlayout *t);
void jtextlayout_set(t_jtextlayout *t, const char *utf8, t_jfont *font, double x, double y,
                     double width, double height, long justification, long flags);
void jtextlayout_settextcolor(t_jtextlayout *t, t_jrgba *color);
void jtextlayout_draw(t_jtextlayout *t, t_jgraphics *g);

#ifdef __cplusplus
}
#endif

#endif /* QURVEL_HOST_SDK */
#endif /* QURVEL_HOST_API_H */
