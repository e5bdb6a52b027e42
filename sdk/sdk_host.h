/* sdk_host.h: the one interface between the SDK layer and a host.
 *
 * sdk/ implements once, for every host, the SDK names the object imports that do not depend
 * on the host: the atoms, symbols by name, the console's forms, dictionaries, a class's
 * methods, an attribute's record (attr_offset_new, attr_offset_array_new,
 * attribute_new_parse) with its attribute-attributes (class_attr_addattr_parse),
 * object_method, class_attr_get, the colour setter, jbox_notify, attr_args_process and attr_dictionary_process; and the rules the
 * hosts share: how atoms are read from text, how an attribute's value is stored and bounded,
 * the dictionary a box is made from, how a message reaches a method, and the words of every
 * remark on what a box cannot take. A host (the stand-in in platform/, Pure Data in
 * hosts/pd/) links it and implements the sdk_host_* functions below, which are where hosts
 * differ: its symbol table, where console lines and remarks go, its mark on a dictionary and
 * on an attribute, and its records of classes as the rules look into them. Everything here is
 * plain C++ with no runtime of its own (the C library only), so that a host which may bring
 * no C++ runtime (a Pd external) links it as it is.
 *
 * The rest of the SDK's names stay each host's own: the class records (class_new,
 * class_register, jbox_initclass, class_addattr, the sticky attribute-attributes), which
 * hold the layer's attribute records; boxes and outlets, memory
 * and the critical region, clocks, queue elements and defer, drawing. */
#ifndef QURVEL_SDK_HOST_H
#define QURVEL_SDK_HOST_H

#include "ext.h"
#include "ext_obex.h"

/* What kind of line the console gets: a post, a warning or an error. */
typedef enum _sdk_console {
    SDK_CONSOLE_POST,
    SDK_CONSOLE_WARN,
    SDK_CONSOLE_ERROR
} t_sdk_console;

/* The host's symbol for a name (never none, for any name, "" included): the same symbol for
 * the same name for the life of the process. Pd's symbols are Pd's own, so that a symbol
 * crosses between the SDK's types and Pd's as it is, bound objects and all. */
t_symbol *sdk_host_symbol(const char *name);

/* One line for the console, formatted: from the box, or none for the host's own post. */
void sdk_host_console(t_object *box, t_sdk_console kind, const char *text);

/* The host's own word on what a box was given and cannot take ("qurvel: no attribute named
 * nline"): the texts are the layer's, the same in every host; where they show is the host's. */
void sdk_host_remark(t_object *box, const char *text);

/* Dictionaries are the layer's records with the host's header: the host marks one as its
 * own when the layer makes it, and knows one by that mark (a constructor's atoms may hold
 * other objects). */
void sdk_host_dictionary_made(t_dictionary *d);
int sdk_host_is_dictionary(const void *x);
/* A box read the key (the stand-in saves those a box reads as the box's own). */
void sdk_host_dictionary_read(const t_dictionary *d, t_symbol *key);

/* ---- What the layer gives a host's seam ---- */

/* Dictionaries: made (none when out of memory), freed, and read entry by entry in the order
 * each key was first set; the SDK's dictionary_* names read and write them. */
t_dictionary *sdk_dictionary_new(void);
void sdk_dictionary_free(t_dictionary *d);
t_dictionary *sdk_dictionary_copy(const t_dictionary *d);
long sdk_dictionary_count(const t_dictionary *d);
/* Entry i's key and atoms (the dictionary's own: valid until it changes). */
t_symbol *sdk_dictionary_entry(const t_dictionary *d, long i, long *argc, const t_atom **argv);
/* The key's atoms, as the host reads them (not noted as the box's reading): 0 for no key. */
int sdk_dictionary_find(const t_dictionary *d, t_symbol *key, long *argc, const t_atom **argv);

/* A remark formatted as printf does, handed to sdk_host_remark. */
void sdk_remark(t_object *box, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

/* How the default accessors keep an attribute of a type: its kind and its width in bytes;
 * width 0 for a type they do not know (they then read and write nothing). */
typedef enum _sdk_field_kind {
    SDK_FIELD_NONE, SDK_FIELD_CHAR, SDK_FIELD_INTEGER, SDK_FIELD_FLOAT, SDK_FIELD_SYMBOL,
    SDK_FIELD_OBJECT, SDK_FIELD_ATOM
} t_sdk_field_kind;

typedef struct _sdk_field {
    t_sdk_field_kind kind;
    size_t width;
} t_sdk_field;

/* An attribute's "min" and "max" attribute-attributes: element i is bounded by the bound's
 * element i, or its last one; none (or a count of 0) bounds nothing. */
typedef struct _sdk_bounds {
    const t_atom *lo;
    long nlo;
    const t_atom *hi;
    long nhi;
} t_sdk_bounds;

/* An attribute's attribute-attributes (label, style, default, save, paint, min, max...):
 * named lists of atoms in the order first given, with no bound on their number or length.
 * A host keeps one zeroed per attribute for the life of the process. */
typedef struct _sdk_attr_attr {
    t_symbol *name;
    t_atom *argv;
    long argc;
} t_sdk_attr_attr;

typedef struct _sdk_attr_attrs {
    t_sdk_attr_attr *entries;
    long count, capacity;
} t_sdk_attr_attrs;

/* 1 with the list's atoms (the store's own) when the name was given, else 0 and none. */
int sdk_attr_attrs_find(const t_sdk_attr_attrs *t, t_symbol *name, long *argc,
                        const t_atom **argv);
/* Gives the name the atoms (a copy), in place of what it had; 0 when out of memory. */
int sdk_attr_attrs_put(t_sdk_attr_attrs *t, t_symbol *name, long argc, const t_atom *argv);
/* The same with the atoms read from text (sdk_read_atoms, commas taken as blanks); 0 for an
 * unterminated quote or no memory, and the name keeps what it had. */
int sdk_attr_attrs_parse(t_sdk_attr_attrs *t, t_symbol *name, const char *text);
/* Whether the name's first atom is a number other than 0 ("save", "paint"). */
int sdk_attr_attrs_on(const t_sdk_attr_attrs *t, t_symbol *name);

/* Its "min" and "max" as bounds of the default setter. */
t_sdk_bounds sdk_attr_attrs_bounds(const t_sdk_attr_attrs *t);

t_sdk_field sdk_field_of(t_symbol *type);
/* Writes at most `size` of the atoms into the field at base, element by element, converted
 * to its type and clipped into the bounds (none for no bounds). */
void sdk_field_store(char *base, t_sdk_field field, long size, long argc, const t_atom *argv,
                     const t_sdk_bounds *bounds);
/* Reads the field's `size` values as atoms (at most max); returns their count. */
long sdk_field_load(const char *base, t_sdk_field field, long size, t_atom *out, long max);

/* Reads atoms from text, as a message box reads them and as attribute-attributes' texts are
 * read: longs, floats (with a point or an exponent), symbols and "quoted symbols" ("" is the
 * empty symbol), from the n characters of text. Each atom goes to `atom`; a comma (or, with semicolons, a ';'), alone or
 * ending an atom, goes to `end` as the character. Stops at an unterminated quote. */
typedef enum _sdk_read { SDK_READ_DONE, SDK_READ_UNTERMINATED, SDK_READ_NO_MEMORY } t_sdk_read;
typedef void (*t_sdk_atom_fn)(void *context, const t_atom *a);
typedef void (*t_sdk_end_fn)(void *context, char c);
t_sdk_read sdk_read_atoms(const char *text, size_t n, int semicolons, t_sdk_atom_fn atom,
                          t_sdk_end_fn end, void *context);

/* The atoms typed in a box (or given as its creation arguments) as its attributes: each
 * "@name values..." group, in the order typed, goes to `group`; atoms before the first group
 * are the box's text, read by none, and an object among them (the host's dictionary) ends a
 * group and is no value. A name the class has no attribute of (has_attr says; none asks
 * nothing) is remarked: "CLASS: no attribute named NAME". attr_args_process applies the
 * groups to a box by these rules. */
typedef void (*t_sdk_group_fn)(void *context, t_symbol *name, long argc, const t_atom *argv);
typedef int (*t_sdk_has_attr_fn)(void *context, t_symbol *name);
void sdk_argument_groups(const char *class_name, long argc, const t_atom *argv,
                         t_sdk_has_attr_fn has_attr, t_sdk_group_fn group, void *context);

/* A method as a class registered it: its selector, its handler and the argument kinds
 * (A_GIMME, A_LONG, A_DEFSYM, A_CANT..., without the closing 0; at most SDK_MAX_KINDS). */
#define SDK_MAX_KINDS 16

typedef struct _sdk_method {
    t_symbol *sym;
    method fn;
    long kinds[SDK_MAX_KINDS];
    long nkinds;
} t_sdk_method;

/* A class's methods, in the order registered, found by selector. A host keeps one zeroed per
 * class (sdk_host_class_methods) for the life of the process; class_addmethod fills it. */
typedef struct _sdk_methods {
    t_sdk_method *entries;
    long count, capacity;
    long *index;                /* by symbol: the entry's place, -1 for an empty slot */
    long index_size;
} t_sdk_methods;

/* The method registered for the selector, or none. */
const t_sdk_method *sdk_methods_find(const t_sdk_methods *t, t_symbol *sym);

/* A method as the message rules see it. */
typedef struct _sdk_method_ref {
    method fn;
    const long *kinds;
    long nkinds;
} t_sdk_method_ref;

/* An attribute as the rules that make a box see it: its name, its default (when it has
 * one) and whether the host added it (jbox_initclass's; jbox_new applies those). */
typedef struct _sdk_attr_info {
    t_symbol *name;
    int has_default;
    const t_atom *deflt;
    long ndefault;
    int host_attribute;
} t_sdk_attr_info;

/* A class as the layer's rules look into it, over the host's own records of it. */
typedef struct _sdk_class_ref {
    const char *name;
    void *context;
    /* Its attributes in declaration order: how many, and the i-th (its record, and in out
     * what the rules read of it). */
    long (*attr_count)(void *context);
    void *(*attr_at)(void *context, long i, t_sdk_attr_info *out);
    /* The method registered for a selector: 1 with it in out, or 0 for none. */
    int (*method_of)(void *context, t_symbol *selector, t_sdk_method_ref *out);
    /* The attribute of the name and its flags (ATTR_SET_OPAQUE...), or none. */
    void *(*attr_of)(void *context, t_symbol *name, long *flags);
    /* Sets the attribute as a message does: its setter, and a redraw when it paints. */
    void (*attr_set)(void *context, t_object *box, void *attr, long argc, const t_atom *argv);
} t_sdk_class_ref;

/* The methods of a class the host made (class_new), or none for what is no such class. */
t_sdk_methods *sdk_host_class_methods(t_class *c);

/* The class of a box as the layer's rules look into it (the host's): 1 with it in out, or 0
 * for what is no box of a class. sdk_host_class: the same of a class the host made. */
int sdk_host_class_of(t_object *box, t_sdk_class_ref *out);
int sdk_host_class(t_class *c, t_sdk_class_ref *out);

/* An attribute as the layer's calls on it see it: its flags (ATTR_SET_OPAQUE...), which
 * "setflags" changes, and where the default accessors keep its value in a box's record. */
typedef struct _sdk_attr_ref {
    long *flags;
    long offset;
    int paint;                  /* its "paint" attribute-attribute: a change redraws the box */
} t_sdk_attr_ref;

/* An attribute as a class makes it (attr_offset_new, attr_offset_array_new,
 * attribute_new_parse), the same record in every host: the host's header first, which the
 * host marks as an attribute's when the layer makes one. Records live as long as the process
 * (classes never unregister; handlers may hold a replaced one). */
typedef struct _sdk_attr {
    t_object ob;                /* the host's header */
    t_symbol *name;
    t_symbol *type;             /* "char", "long", "int32", "float64", "symbol", "atom", ... */
    t_sdk_field field;          /* how the default accessors keep the type */
    long size;                  /* values of the field; 1 for a plain attribute */
    long flags;                 /* ATTR_... bits, changed by "setflags" */
    method getter;              /* none for the default getter */
    method setter;              /* none for the default setter */
    long offset;                /* of the first value in the box's record */
    long offsetcount;           /* as registered; arrays here are always `size` long */
    int host_attribute;         /* the host's own (jbox_initclass's), not the class's */
    t_sdk_attr_attrs attrs;     /* label, style, category, default, save, paint, min, max... */
    t_sdk_attr_attrs value;     /* attribute_new_parse's atoms, as its "value" */
} t_sdk_attr;

/* A record zeroed but for what is given (type "long" and size 1 when none), marked by the
 * host; none when out of memory. */
t_sdk_attr *sdk_attr_new(const char *name, t_symbol *type, long size, long flags, method mget,
                         method mset, long offsetcount, long offset);
/* Frees a record that no class or handler holds (none frees nothing). */
void sdk_attr_free(t_sdk_attr *a);
/* The host marks a record as an attribute's, and knows one by that mark. */
void sdk_host_attribute_made(t_sdk_attr *a);
int sdk_host_is_attribute(const void *x);
/* The record when x is an attribute, else none. */
t_sdk_attr *sdk_attr_of(void *x);
/* What the host handed out as an attribute (to a setter, from attr_offset_new): 1 with it in
 * out, or 0 for anything else. */
int sdk_attribute(void *x, t_sdk_attr_ref *out);

/* The dictionary a box is made from: the class's defaults, in class order, then the groups
 * typed in it (sdk_argument_groups, which names what the class lacks) over them; none when out
 * of memory. add_defaults gives a dictionary read from a file the defaults of what it lacks. */
t_dictionary *sdk_box_dictionary(const t_sdk_class_ref *c, long argc, const t_atom *argv);
void sdk_dictionary_add_defaults(const t_sdk_class_ref *c, t_dictionary *d);
/* Sets the box's attributes to the dictionary's values, in class declaration order: the
 * host's own (host_attributes, as jbox_new does) or the class's (attr_dictionary_process). */
void sdk_dictionary_apply(const t_sdk_class_ref *c, t_object *box, const t_dictionary *d,
                          int host_attributes);

/* Calls the method with the atoms converted to its kinds, as a message does: a remark, and
 * no call, for a method that cannot be called by a message or atoms it cannot take. */
void sdk_call_method(const char *class_name, t_object *box, const t_sdk_method_ref *m,
                     t_symbol *selector, long argc, const t_atom *argv);
/* Delivers a message to the box: its selector's method; a number to the nearest number
 * method (int, float, then list), a list of one number as that number; an attribute of the
 * name set (unless opaque to messages); the "anything" method. Returns 0 when none took it,
 * and remarks "CLASS: doesn't understand "SELECTOR"". */
int sdk_message(const t_sdk_class_ref *c, t_object *box, t_symbol *selector, long argc,
                const t_atom *argv);

#endif
