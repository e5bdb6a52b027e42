/* box_header.h: the header a qurvel box starts with in Pure Data: Pd's own object header, and
 * the SDK half's record of the box. Pd's t_object is not declared here (Pd's headers cannot be
 * included beside the SDK's); its room is, and pd_class.cpp checks that it fits. */
#ifndef QURVEL_PD_BOX_HEADER_H
#define QURVEL_PD_BOX_HEADER_H

#define QURVEL_PD_OBJECT_WORDS 8

typedef struct _box_header {
    void *pd_object[QURVEL_PD_OBJECT_WORDS];   /* Pd's t_object, first */
    void *sdk;                                  /* the SDK half's record of the box */
    void *pd;                                   /* the Pd half's record of the box */
    float scalar;                               /* a signal object's main inlet: the number a
                                                   float sets while no signal reaches it */
} t_box_header;

/* A Pd object receives its left inlet's messages itself. */
static inline void box_header_first_inlet(t_box_header *b, t_object *box)
{
    (void)b;
    (void)box;
}

#endif
