/* list.h: a circular doubly linked list of untyped pointers. Items come from calloc.
 * A t_list is allocated zeroed by its owner (all zero is empty) and freed by it once empty.
 * Walk: start at head, follow next until back at head. Removing the current item during a
 * walk is safe only if the walk read next beforehand. */
#ifndef QURVEL_LIST_H
#define QURVEL_LIST_H

#include "records.h"

/* Appends after the tail. Returns 1, or 0 (list unchanged) given no list or out of memory. */
int list_append(t_list *list, void *data);
/* Removes and frees an item that belongs to the list (asserted). */
void list_remove_item(t_list *list, t_listitem *item);
/* Removes the first item, from head along next, holding `data`; nothing if none does. */
void list_remove_data(t_list *list, void *data);

#endif
