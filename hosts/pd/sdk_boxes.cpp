/* sdk_boxes.cpp: the life of a box as the object sees it (allocation, the box calls, the
 * dictionary it is made from) and what the Pd half asks of it: making one from the atoms typed
 * in it, messages, mouse events, paint and what a saved patch keeps. */
#include "sdk_internal.h"

#include <stdlib.h>
#include <string.h>

// Messages of up to this many atoms are converted on the stack in sdk_box_message; longer ones go
// through the heap.
#define SDK_LOCAL_ATOMS 64

static void class_ref(t_sdk_class *c, t_sdk_class_ref *out);

// Gives NULL for a null box and also once sdk_box_free has cleared the header's pointer, so
// callers test the result before using the record.
t_sdk_box *sdk_box_of(void *box)
{
    return box ? (t_sdk_box *)((t_box_header *)box)->sdk : NULL;
}

static t_symbol *sym_size(void)
{
    return gensym("size");
}

static t_symbol *sym_patching_rect(void)
{
    return gensym("patching_rect");
}

/* ---- Dictionaries (the SDK layer's) ---- */

/* Pd's mark on a dictionary of the layer: its header's message list. */
static t_messlist g_dictionary_mark;

// Only the address of the mark counts; its contents are not read by the test below.
void sdk_host_dictionary_made(t_dictionary *d)
{
    d->d_obj.o_messlist = &g_dictionary_mark;
}

// x has to start with a t_object header, because o_messlist is read before anything is known about
// it.
int sdk_host_is_dictionary(const void *x)
{
    return x && ((const t_object *)x)->o_messlist == &g_dictionary_mark;
}

void sdk_host_dictionary_read(const t_dictionary *d, t_symbol *key)
{
    (void)d;
    (void)key;
}

extern "C" {

}  // extern "C"

/* ---- Objects and boxes ---- */

extern "C" {

// A box is two allocations: the Pd object, from the bridge, and this layer's t_sdk_box record,
// which the object's header points to. The record is released by sdk_box_free, the object by
// object_free.
void *object_alloc(t_class *c)
{
    t_sdk_box *b = (t_sdk_box *)calloc(1, sizeof(t_sdk_box));
    if (!b)
        return NULL;
    // c is tested first so that a null class cannot match while no signal class is registered.
    int signal = c && c == &g_sdk_signal_class->max;
    b->cls = signal ? g_sdk_signal_class : g_sdk_class;
    void *x = signal ? bridge_signal_alloc() : bridge_object_alloc();
    if (!x) {
        // The record is not attached to anything yet, so it has to be released here.
        free(b);
        return NULL;
    }
    // The box starts at the class's default size, so it has a size even before jbox_new reads one
    // from the dictionary.
    sdk_class_size(g_sdk_class, &b->width, &b->height);
    ((t_box_header *)x)->sdk = b;
    return x;
}

/* Pd frees the record, after its free method (sdk_box_free) has run. */
t_max_err object_free(void *x)
{
    if (x)
        bridge_object_free(x);
    return MAX_ERR_NONE;
}

/* A side of the box is 1 to 4096 pixels. */
static int size_fits(double width, double height)
{
    // The comparisons are written so that NaN fails them too.
    return width >= 1 && width <= 4096 && height >= 1 && height <= 4096;
}

static void size_refused(t_object *box, double width, double height)
{
    object_error(box, "size %g %g: each side is 1 to 4096 pixels", width, height);
}

/* The size comes from the dictionary: `size W H`, or the host's `patching_rect X Y W H`. */
t_max_err jbox_new(t_jbox *b, long flags, long argc, t_atom *argv)
{
    (void)flags;
    t_sdk_box *r = sdk_box_of(b);
    t_dictionary *d = object_dictionaryarg(argc, argv);
    if (!r || !d)
        return MAX_ERR_GENERIC;
    long n;
    const t_atom *at;
    // Only W and H are taken, at indexes 2 and 3; X and Y are ignored.
    if (sdk_dictionary_find(d, sym_patching_rect(), &n, &at) && n == 4) {
        r->width = atom_getfloat(&at[2]);
        r->height = atom_getfloat(&at[3]);
    }
    // Read second, so `size` wins over `patching_rect`: with `patching_rect 10 10 200 100` and
    // `size 300 150` the box is 300 by 150.
    int sized = sdk_dictionary_find(d, sym_size(), &n, &at);
    if (sized && n == 2) {
        r->width = atom_getfloat(&at[0]);
        r->height = atom_getfloat(&at[1]);
    }
    // Tests whatever the two keys left in the record. `size 0 50` is reported and both sides
    // return to the class's default, not just the bad one; when there is no `size` key, a bad
    // patching_rect is replaced without a message.
    if (!size_fits(r->width, r->height)) {
        if (sized)
            size_refused((t_object *)b, r->width, r->height);
        sdk_class_size(g_sdk_class, &r->width, &r->height);
    }
    return MAX_ERR_NONE;
}

/* The outlets are Pd's from here: made left to right, the reverse of the order the object
 * made them in, as the host places them. */
void jbox_ready(t_jbox *b)
{
    t_sdk_box *r = sdk_box_of(b);
    if (!r)
        return;
    // noutlets must not exceed SDK_MAX_OUTLETS, the length of this array and so the most it can
    // pass on.
    void *pd[SDK_MAX_OUTLETS];
    bridge_box_outlets(b, r->noutlets, pd);
    // With three outlets, pd[0] goes to outlets[2], the last one the object made, and pd[2] goes
    // to outlets[0].
    for (int i = 0; i < r->noutlets; i++)
        r->outlets[r->noutlets - 1 - i].pd = pd[i];
}

// Nothing is released here: the record is still needed until the object's free method returns, and
// sdk_box_free releases it then.
void jbox_free(t_jbox *b)
{
    (void)b;
}

void jbox_redraw(t_jbox *b)
{
    bridge_box_redraw(b);
}

t_max_err jbox_get_rect_for_view(t_object *box, t_object *patcherview, t_rect *rect)
{
    (void)patcherview;
    t_sdk_box *r = sdk_box_of(box);
    if (!r || !rect)
        return MAX_ERR_GENERIC;
    // The origin is the box's own corner, not its place in the patch, so the object draws in
    // coordinates local to the box.
    rect->x = 0;
    rect->y = 0;
    rect->width = r->width;
    rect->height = r->height;
    return MAX_ERR_NONE;
}

// The view carries a drawing context only while sdk_box_paint runs; the views made for mouse, key
// and wheel calls hold NULL, and so does the result there.
t_object *patcherview_get_jgraphics(t_object *pv)
{
    return pv ? (t_object *)((t_sdk_view *)pv)->g : NULL;
}

}  // extern "C"

/* ---- What the Pd half asks ---- */

long sdk_setup(void)
{
    // The object's entry point registers its classes, and class_register sets g_sdk_class. The
    // result is the instance size given to class_new, or 0 if no such class was registered.
    ext_main(NULL);
    return g_sdk_class ? g_sdk_class->size : 0;
}

/* The typed atoms become the dictionary a patcher gives a new box (sdk_box_dictionary). */
void *sdk_box_new(int argc, const t_bridge_atom *argv)
{
    t_sdk_class *c = g_sdk_class;
    // The extra atom keeps the request above zero bytes for an empty box, since malloc(0) may
    // return NULL and would look like a failure.
    t_atom *typed = c ? (t_atom *)malloc(sizeof(t_atom) * (size_t)(argc + 1)) : NULL;
    if (!typed)
        return NULL;
    for (int i = 0; i < argc; i++)
        sdk_to_max(&argv[i], &typed[i]);
    t_sdk_class_ref ref;
    class_ref(c, &ref);
    t_dictionary *d = sdk_box_dictionary(&ref, argc, typed);
    void *x = NULL;
    if (d) {
        t_atom arg;
        // The constructor gets a single argument, the dictionary as an object atom, which jbox_new
        // takes out again with object_dictionaryarg.
        atom_setobj(&arg, d);
        typedef void *(*new_fn)(t_symbol *, long, t_atom *);
        // Methods are stored under a generic function type, so each has to be cast back to its
        // real signature before the call; a mismatch here would not be caught by the compiler.
        x = ((new_fn)(void (*)(void))c->newfn)(c->name, 1, &arg);
    }
    // The atoms and the dictionary last only as long as the constructor call, so the object must
    // not keep pointers to either.
    free(typed);
    sdk_dictionary_free(d);
    return x;
}

void sdk_box_free(void *box)
{
    t_sdk_box *r = sdk_box_of(box);
    if (!r)
        return;
    // The object's free method runs while the record is still attached, because it may call box
    // functions that look it up. Only then is the record released and the header cleared, which
    // makes a second call return early.
    typedef void (*free_fn)(void *);
    if (g_sdk_class && g_sdk_class->freefn)
        ((free_fn)(void (*)(void))g_sdk_class->freefn)(box);
    free(r);
    ((t_box_header *)box)->sdk = NULL;
}

t_sdk_class *sdk_class_of(void *box)
{
    t_sdk_box *r = sdk_box_of(box);
    // A box without a record, or a null one, falls back to the main class, so the result is NULL
    // only when that is unset as well.
    return r && r->cls ? r->cls : g_sdk_class;
}

/* The class as the SDK layer's message rules look into it (sdk_message). */
static int method_of(void *context, t_symbol *sel, t_sdk_method_ref *out)
{
    // The context is the t_sdk_class that class_ref stored. When nothing is found, out is left
    // untouched.
    const t_sdk_method *m = sdk_find_method((t_sdk_class *)context, sel);
    if (!m)
        return 0;
    out->fn = m->fn;
    out->kinds = m->kinds;
    out->nkinds = m->nkinds;
    return 1;
}

static void *attribute_of(void *context, t_symbol *name, long *flags)
{
    t_sdk_attr *a = sdk_find_attr((t_sdk_class *)context, name);
    // flags is written only when the attribute exists; the caller has to test the returned pointer
    // first.
    if (a)
        *flags = a->flags;
    return a;
}

/* The host's own attributes (the size) are jbox_new's to read. */
static void attribute_set(void *context, t_object *box, void *attr, long argc, const t_atom *argv)
{
    (void)context;
    // A size sent this way is dropped without a message.
    if (!((t_sdk_attr *)attr)->host_attribute)
        sdk_attr_set(box, (t_sdk_attr *)attr, argc, (t_atom *)argv);
}

static long attribute_count(void *context)
{
    return ((t_sdk_class *)context)->nattrs;
}

static void *attribute_at(void *context, long i, t_sdk_attr_info *out)
{
    // i is not checked, so it must lie between 0 and attribute_count minus 1.
    t_sdk_attr *a = &((t_sdk_class *)context)->attrs[i];
    out->name = a->name;
    // The find comes first because ndefault means something only when it succeeds. Host attributes
    // report no default here, as object_alloc already applied the class's default size.
    out->has_default =
        sdk_attr_attrs_find(&a->attrs, gensym("default"), &out->ndefault, &out->deflt) &&
        out->ndefault > 0 && !a->host_attribute;
    out->host_attribute = a->host_attribute;
    return a;
}

// Fills the table of callbacks through which the SDK layer reads a class without knowing
// t_sdk_class. The class itself becomes the context of each callback, so it has to outlive the
// reference.
static void class_ref(t_sdk_class *c, t_sdk_class_ref *out)
{
    out->name = c->name->s_name;
    out->context = c;
    out->attr_count = attribute_count;
    out->attr_at = attribute_at;
    out->method_of = method_of;
    out->attr_of = attribute_of;
    out->attr_set = attribute_set;
}

int sdk_host_class(t_class *c, t_sdk_class_ref *out)
{
    if (!c)
        return 0;
    // class_new hands out the address of the max member, so this cast is right only while max is
    // the first field of t_sdk_class.
    class_ref((t_sdk_class *)c, out);
    return 1;
}

int sdk_host_class_of(t_object *box, t_sdk_class_ref *out)
{
    t_sdk_class *c = sdk_class_of(box);
    if (!c)
        return 0;
    class_ref(c, out);
    return 1;
}

int sdk_box_message(void *box, void *selector, int argc, const t_bridge_atom *argv)
{
    t_sdk_class *c = sdk_class_of(box);
    t_atom local[SDK_LOCAL_ATOMS];
    // 64 atoms fit in local; 65 take the heap, and the comparison with local further down decides
    // whether to free.
    t_atom *atoms = argc <= SDK_LOCAL_ATOMS ? local : (t_atom *)malloc(sizeof(t_atom) * (size_t)argc);
    if (!c || !atoms)
        return BRIDGE_UNKNOWN;
    for (int i = 0; i < argc; i++)
        sdk_to_max(&argv[i], &atoms[i]);
    t_sdk_class_ref ref;
    // The same lookup succeeded above, so ref is certainly filled and the result needs no test.
    sdk_host_class_of((t_object *)box, &ref);
    int taken = sdk_message(&ref, (t_object *)box, (t_symbol *)selector, argc, atoms);
    if (atoms != local)
        free(atoms);
    return taken ? BRIDGE_DONE : BRIDGE_UNKNOWN;
}

static int same_atoms(const t_atom *a, long na, const t_atom *b, long nb)
{
    if (na != nb)
        return 0;
    for (long i = 0; i < na; i++) {
        // A symbol never equals a number, but an integer equals a float of the same value: 1 and
        // 1.0 count as the same.
        if ((atom_gettype(&a[i]) == A_SYM) != (atom_gettype(&b[i]) == A_SYM))
            return 0;
        // Symbols are compared by pointer, which is enough because gensym returns one symbol for
        // each name.
        if (atom_gettype(&a[i]) == A_SYM ? atom_getsym(&a[i]) != atom_getsym(&b[i])
                                         : atom_getfloat(&a[i]) != atom_getfloat(&b[i]))
            return 0;
    }
    return 1;
}

// Writes one group of the saved text: key `size` with 300 and 150 gives `@size 300 150`, one emit
// call for each atom. The same b is overwritten every time, so emit must use or copy the atom
// before it returns.
static void emit_group(t_symbol *key, long n, const t_atom *atoms, t_bridge_emit emit,
                       void *context)
{
    char name[128];
    snprintf(name, sizeof(name), "@%s", key->s_name);
    t_bridge_atom b = { BRIDGE_SYMBOL, 0, gensym(name) };
    emit(context, &b);
    for (long i = 0; i < n; i++) {
        sdk_to_bridge(&atoms[i], &b);
        emit(context, &b);
    }
}

/* The attributes that differ from the class's defaults, what the box saves itself (its
 * points), and the size when it is not the default one. */
void sdk_box_save(void *box, t_bridge_emit emit, void *context)
{
    t_sdk_class *c = g_sdk_class;
    t_sdk_box *r = sdk_box_of(box);
    if (!c || !r)
        return;
    for (int i = 0; i < c->nattrs; i++) {
        const t_sdk_attr *a = &c->attrs[i];
        t_atom now[SDK_ATTR_ATOMS];
        long n = sdk_attr_get(box, a, now, SDK_ATTR_ATOMS);
        long ndeflt;
        const t_atom *deflt;
        sdk_attr_attrs_find(&a->attrs, gensym("default"), &ndeflt, &deflt);
        // Values equal to the default are not written, so a patch that left them alone follows the
        // class if its default changes later.
        if (!sdk_attr_attrs_on(&a->attrs, gensym("save")) || same_atoms(now, n, deflt, ndeflt))
            continue;
        if (n == 1 && atom_gettype(now) == A_SYM && atom_getsym(now) == gensym(""))
            continue;
        emit_group(a->name, n, now, emit, context);
    }
    double width, height;
    sdk_class_size(c, &width, &height);
    if (r->width != width || r->height != height) {
        t_atom size[2];
        atom_setlong(&size[0], (t_atom_long)r->width);
        atom_setlong(&size[1], (t_atom_long)r->height);
        // The casts cut off fractions, and this test finds out whether anything was lost. 300 by
        // 150 is saved as integers; 300.5 by 150 would become 300, so both sides are saved as
        // floats instead.
        if (size[0].a_w.w_long != r->width || size[1].a_w.w_long != r->height) {
            atom_setfloat(&size[0], r->width);
            atom_setfloat(&size[1], r->height);
        }
        emit_group(sym_size(), 2, size, emit, context);
    }
    // jsave is optional. The object fills a temporary dictionary, and each entry is emitted as a
    // group of its own, after the attributes and the size.
    const t_sdk_method *m = sdk_find_method(c, gensym("jsave"));
    t_dictionary *d = m ? sdk_dictionary_new() : NULL;
    if (!d)
        return;
    typedef void (*jsave_fn)(void *, t_dictionary *);
    ((jsave_fn)(void (*)(void))m->fn)(box, d);
    for (long i = 0; i < sdk_dictionary_count(d); i++) {
        long n;
        const t_atom *values;
        t_symbol *key = sdk_dictionary_entry(d, i, &n, &values);
        emit_group(key, n, values, emit, context);
    }
    sdk_dictionary_free(d);
}

void sdk_box_mouse(void *box, int event, double x, double y, long modifiers)
{
    // The event number is the index into this table, so the order has to follow the bridge's event
    // codes.
    static const char *const names[] = { "mouseenter", "mouseleave", "mousemove", "mousedown",
                                          "mousedrag", "mouseup", "mousedoubleclick" };
    if (event < 0 || event >= (int)(sizeof(names) / sizeof(names[0])))
        return;
    const t_sdk_method *m = sdk_find_method(g_sdk_class, gensym(names[event]));
    if (!m)
        return;
    // The view lives on the stack for this one call and has no drawing context: the object may not
    // keep it, nor draw from a mouse method.
    t_sdk_view view = { NULL, box };
    t_pt pt = { x, y };
    typedef void (*mouse_fn)(void *, t_object *, t_pt, long);
    ((mouse_fn)(void (*)(void))m->fn)(box, (t_object *)&view, pt, modifiers);
}

/* The bridge's key codes are the SDK's own. */
static_assert((long)BRIDGE_KEY_ESC == (long)JKEY_ESC && (long)BRIDGE_KEY_TAB == (long)JKEY_TAB
                  && (long)BRIDGE_KEY_DELETE == (long)JKEY_DELETE
                  && (long)BRIDGE_KEY_BACKSPACE == (long)JKEY_BACKSPACE
                  && (long)BRIDGE_KEY_UP == (long)JKEY_UPARROW
                  && (long)BRIDGE_KEY_DOWN == (long)JKEY_DOWNARROW
                  && (long)BRIDGE_KEY_LEFT == (long)JKEY_LEFTARROW
                  && (long)BRIDGE_KEY_RIGHT == (long)JKEY_RIGHTARROW,
              "the bridge's key codes are the SDK's");

// Returns 1 when the object's method answers nonzero. A 0 can mean that the method declined the
// key or that the class has no such method.
int sdk_box_key(void *box, long keycode, long modifiers, long character)
{
    const t_sdk_method *m = sdk_find_method(g_sdk_class, gensym("key"));
    if (!m)
        return 0;
    t_sdk_view view = { NULL, box };
    typedef long (*key_fn)(void *, t_object *, long, long, long);
    return ((key_fn)(void (*)(void))m->fn)(box, (t_object *)&view, keycode, modifiers,
                                           character) != 0;
}

// Answers as sdk_box_key does: 1 only if the object's method returned nonzero.
int sdk_box_wheel(void *box, double x, double y, long modifiers, double dx, double dy)
{
    const t_sdk_method *m = sdk_find_method(g_sdk_class, gensym("mousewheel"));
    if (!m)
        return 0;
    t_sdk_view view = { NULL, box };
    t_pt pt = { x, y };
    typedef long (*wheel_fn)(void *, t_object *, t_pt, long, double, double);
    return ((wheel_fn)(void (*)(void))m->fn)(box, (t_object *)&view, pt, modifiers, dx, dy) != 0;
}

void sdk_box_size(void *box, double *width, double *height)
{
    // A box without a record reports 0 by 0, a size that size_fits would refuse.
    t_sdk_box *r = sdk_box_of(box);
    *width = r ? r->width : 0;
    *height = r ? r->height : 0;
}

void sdk_box_set_size(void *box, double width, double height)
{
    t_sdk_box *r = sdk_box_of(box);
    if (!r)
        return;
    // A refused size leaves the current one in place, unlike jbox_new, which returns to the
    // class's default.
    if (!size_fits(width, height)) {
        size_refused((t_object *)box, width, height);
        return;
    }
    r->width = width;
    r->height = height;
    jbox_redraw((t_jbox *)box);
}

// The mouse, key and wheel calls pass modifiers on unchanged, so these bits must agree; a
// difference stops the build.
static_assert((long)BRIDGE_SHIFT == (long)eShiftKey && (long)BRIDGE_CONTROL == (long)eControlKey
                  && (long)BRIDGE_ALT == (long)eAltKey && (long)BRIDGE_RIGHT == (long)eRightButton,
              "the bridge's modifier bits are the SDK's");
