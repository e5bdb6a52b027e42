/* dictionaries.cpp: dictionaries as the object reads and writes them (what a box is made from,
 * what it saves): keys with their atoms, in the order each key was first set. */
#include "sdk_host.h"

#include <stdlib.h>
#include <string.h>

// Keeps a dictionary as a growing array of entries, each owning a heap copy of its atoms, and
// finds a key by walking that array. Writes go through dictionary_appendatoms, which replaces a
// key's atoms where it stands or adds a new entry at the end, so walking by index gives the order
// of first setting. Lookups hand out pointers into the stored atoms, not copies; these last until
// that key is set again or the dictionary is freed.
typedef struct _sdk_entry {
    t_symbol *key;
    t_atom *atoms;              /* none for no atoms */
    long count;
} t_sdk_entry;

/* The SDK's record first, so that a t_dictionary * is the record; its header is the host's. */
typedef struct _sdk_dict {
    t_dictionary max;
    t_sdk_entry *entries;
    long count;
    long capacity;
} t_sdk_dict;

static t_sdk_dict *dict_of(const t_dictionary *d)
{
    return (t_sdk_dict *)d;
}

// Keys are compared as pointers, which works because gensym gives one symbol per name. A null
// dictionary finds nothing.
static t_sdk_entry *entry_of(const t_dictionary *d, t_symbol *key)
{
    t_sdk_dict *r = dict_of(d);
    for (long i = 0; r && i < r->count; i++)
        if (r->entries[i].key == key)
            return &r->entries[i];
    return NULL;
}

t_dictionary *sdk_dictionary_new(void)
{
    // The zeroed record is a valid empty dictionary: with no entries and capacity 0, the first
    // append allocates the array.
    t_sdk_dict *r = (t_sdk_dict *)calloc(1, sizeof(t_sdk_dict));
    if (r)
        sdk_host_dictionary_made(&r->max);
    return r ? &r->max : NULL;
}

void sdk_dictionary_free(t_dictionary *d)
{
    t_sdk_dict *r = dict_of(d);
    if (!r)
        return;
    for (long i = 0; i < r->count; i++)
        free(r->entries[i].atoms);
    free(r->entries);
    free(r);
}

long sdk_dictionary_count(const t_dictionary *d)
{
    return d ? dict_of(d)->count : 0;
}

t_symbol *sdk_dictionary_entry(const t_dictionary *d, long i, long *argc, const t_atom **argv)
{
    t_sdk_dict *r = dict_of(d);
    if (!r || i < 0 || i >= r->count) {
        *argc = 0;
        *argv = NULL;
        return NULL;
    }
    *argc = r->entries[i].count;
    *argv = r->entries[i].atoms;
    return r->entries[i].key;
}

// The result tells a missing key from one stored with no atoms, since both give a count of 0 and
// null atoms.
int sdk_dictionary_find(const t_dictionary *d, t_symbol *key, long *argc, const t_atom **argv)
{
    t_sdk_entry *e = entry_of(d, key);
    *argc = e ? e->count : 0;
    *argv = e ? e->atoms : NULL;
    return e != NULL;
}

// A null source gives an empty dictionary. Objects held in atoms are copied as pointers, so both
// dictionaries refer to the same ones.
t_dictionary *sdk_dictionary_copy(const t_dictionary *d)
{
    t_dictionary *copy = sdk_dictionary_new();
    for (long i = 0; copy && i < sdk_dictionary_count(d); i++) {
        long argc;
        const t_atom *argv;
        t_symbol *key = sdk_dictionary_entry(d, i, &argc, &argv);
        if (dictionary_appendatoms(copy, key, argc, (t_atom *)argv) != MAX_ERR_NONE) {
            sdk_dictionary_free(copy);
            return NULL;
        }
    }
    return copy;
}

extern "C" {

/* The key's atoms become a copy of these, in its place when it was there. */
t_max_err dictionary_appendatoms(t_dictionary *d, t_symbol *key, long argc, t_atom *argv)
{
    t_sdk_dict *r = dict_of(d);
    if (!r || !key)
        return MAX_ERR_GENERIC;
    // The key is still stored, with no atoms.
    if (argc < 0 || !argv)
        argc = 0;
    // The copy is made before the old atoms are freed, so argv may point at the key's own present
    // atoms, and running out of memory leaves the dictionary as it was.
    t_atom *copy = NULL;
    if (argc > 0) {
        copy = (t_atom *)malloc(sizeof(t_atom) * (size_t)argc);
        if (!copy)
            return MAX_ERR_OUT_OF_MEM;
        memcpy(copy, argv, sizeof(t_atom) * (size_t)argc);
    }
    t_sdk_entry *e = entry_of(d, key);
    if (!e) {
        if (r->count == r->capacity) {
            // Room goes 0, 16, 32 and so on: the 17th key makes the array grow. Growing may move
            // the entries, but not the atom arrays they point to.
            long capacity = r->capacity ? 2 * r->capacity : 16;
            t_sdk_entry *grown =
                (t_sdk_entry *)realloc(r->entries, sizeof(t_sdk_entry) * (size_t)capacity);
            if (!grown) {
                free(copy);
                return MAX_ERR_OUT_OF_MEM;
            }
            r->entries = grown;
            r->capacity = capacity;
        }
        e = &r->entries[r->count++];
        e->key = key;
    } else {
        free(e->atoms);
    }
    e->atoms = copy;
    e->count = argc;
    return MAX_ERR_NONE;
}

t_max_err dictionary_getatoms(C74_CONST t_dictionary *d, t_symbol *key, long *argc,
                              t_atom **argv)
{
    if (argc)
        *argc = 0;
    if (argv)
        *argv = NULL;
    t_sdk_entry *e = argc && argv ? entry_of(d, key) : NULL;
    if (!e)
        return MAX_ERR_GENERIC;
    // The host hears only of reads that found their key; sdk_dictionary_find does not report to
    // it.
    sdk_host_dictionary_read(d, key);
    *argc = e->count;
    *argv = e->atoms;
    return MAX_ERR_NONE;
}

// The caller owns the key array and releases it with dictionary_freekeys. An empty dictionary
// succeeds with a count of 0 and a null array, which may be released the same way.
t_max_err dictionary_getkeys(C74_CONST t_dictionary *d, long *numkeys, t_symbol ***keys)
{
    if (!d || !numkeys || !keys)
        return MAX_ERR_GENERIC;
    t_sdk_dict *r = dict_of(d);
    *numkeys = 0;
    *keys = NULL;
    if (r->count == 0)
        return MAX_ERR_NONE;
    t_symbol **k = (t_symbol **)malloc(sizeof(t_symbol *) * (size_t)r->count);
    if (!k)
        return MAX_ERR_OUT_OF_MEM;
    for (long i = 0; i < r->count; i++)
        k[i] = r->entries[i].key;
    *numkeys = r->count;
    *keys = k;
    return MAX_ERR_NONE;
}

void dictionary_freekeys(t_dictionary *d, long numkeys, t_symbol **keys)
{
    (void)d;
    (void)numkeys;
    free(keys);
}

/* The dictionary among a constructor's atoms: the last one that is a dictionary. */
t_dictionary *object_dictionaryarg(long ac, t_atom *av)
{
    if (!av)
        return NULL;
    for (long i = ac - 1; i >= 0; --i)
        if (av[i].a_type == A_OBJ && sdk_host_is_dictionary(av[i].a_w.w_obj))
            return (t_dictionary *)av[i].a_w.w_obj;
    return NULL;
}

}  // extern "C"
