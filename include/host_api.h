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

/* A handler is registered as the host's generic `method` and called back by the host with
 * the signature its registration says. The cast goes through the generic function pointer
 * type because that is what it is: a handler of another signature, not a call through the
 * wrong type. */
#define QURVEL_METHOD(f) ((method)(void (*)(void))(f))

#endif /* QURVEL_HOST_API_H */
