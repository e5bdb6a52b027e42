/* host_api.h: the host API that the qurvel object is written against.
 *
 * The host's own SDK headers declare every host name; this is the only header of the object
 * that includes them, and it adds only the object's own names on top. */
#ifndef QURVEL_HOST_API_H
#define QURVEL_HOST_API_H

#include "ext.h"
#include "ext_obex.h"
#include "ext_critical.h"
#include "jpatcher_api.h"
#include "jgraphics.h"

#include <stdlib.h>

/* The header every box record starts with is the host's. Built for the Max host it is the
 * SDK's t_jbox. A host whose objects start with a header of another size (Pure Data's, whose
 * adapter implements these names) names a file of its own in QURVEL_BOX_HEADER that declares
 * t_box_header and box_header_first_inlet the same way. */
#ifdef QURVEL_BOX_HEADER
#include QURVEL_BOX_HEADER
#else
typedef t_jbox t_box_header;

/* The box is its own first inlet: the host sends it what reaches the box's left inlet. */
static inline void box_header_first_inlet(t_box_header *b, t_object *box)
{
    b->b_firstin = box;
}
#endif

/* A handler is registered as the host's generic `method` and called back by the host with
 * the signature its registration says. The cast goes through the generic function pointer
 * type because that is what it is: a handler of another signature, not a call through the
 * wrong type. */
#define QURVEL_METHOD(f) ((method)(void (*)(void))(f))

#endif /* QURVEL_HOST_API_H */
