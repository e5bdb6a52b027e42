/* wrong_free_plugin.c: a plug-in that gives memory back to the wrong allocator, for the host
 * to catch: `sysmem` frees a block of its own C runtime's malloc with sysmem_freeptr, `free`
 * a block of sysmem_newptr with its C runtime's free. Loaded by the Windows test only. */
#include "ext.h"
#include "ext_obex.h"

#include <stdlib.h>

/* A handler registered as the host's generic method, through the generic function type. */
#define AS_METHOD(f) ((method)(void (*)(void))(f))

typedef struct {
    t_object ob;
} t_wrongfree;

static t_class *wrongfree_class;

static void *wrongfree_new(void) { return object_alloc(wrongfree_class); }

static void wrongfree_sysmem(t_wrongfree *x) {
    (void)x;
    sysmem_freeptr(malloc(16));
}

static void wrongfree_free(t_wrongfree *x) {
    (void)x;
    free(sysmem_newptr(16));
}

void ext_main(void *r) {
    (void)r;
    t_class *c = class_new("wrongfree", AS_METHOD(wrongfree_new), (method)NULL, sizeof(t_wrongfree),
                           (method)NULL, 0);
    class_addmethod(c, AS_METHOD(wrongfree_sysmem), "sysmem", 0);
    class_addmethod(c, AS_METHOD(wrongfree_free), "free", 0);
    class_register(CLASS_BOX, c);
    wrongfree_class = c;
}
