/* list.cpp: a circular doubly linked list of untyped pointers.
 *
 * The ring is always closed: no item of a non-empty list has a none next or prev, and tail is
 * head's prev. The list never looks at what its items hold and owns nothing but the items.
 */
#include "list.h"

#include <assert.h>

/* Returns 1, or 0 with the list unchanged when there is no list or no memory for the item. */
int list_append(t_list *list, void *data)
{
    if (!list)
        return 0;
    t_listitem *item = (t_listitem *)calloc(1, sizeof(t_listitem));
    if (!item)
        return 0;
    item->data = data;
    if (list->count == 0) {
        item->next = item;
        item->prev = item;
        list->head = item;
        list->tail = item;
        list->count = 1;
        return 1;
    }
    item->next = list->head;
    item->prev = list->tail;
    list->head->prev = item;
    list->tail->next = item;
    list->tail = item;
    list->count++;
    return 1;
}

/* Frees the item. The item must belong to the list: the assertions catch the callers that
 * break that contract in the ways that would otherwise corrupt the ring silently. */
void list_remove_item(t_list *list, t_listitem *item)
{
    assert(list != NULL);
    assert(item != NULL);
    assert(item->next != NULL);
    assert(item->prev != NULL);
    if (list->count == 1) {
        free(item);
        list->count = 0;
        list->head = NULL;
        list->tail = NULL;
        return;
    }
    t_listitem *p = item->prev;
    t_listitem *n = item->next;
    if (item == list->head)
        list->head = n;
    if (item == list->tail)
        list->tail = p;
    p->next = n;
    n->prev = p;
    free(item);
    list->count--;
}

void list_remove_data(t_list *list, void *data)
{
    if (!list || !list->head)
        return;
    t_listitem *item = list->head;
    do {
        if (item->data == data) {
            list_remove_item(list, item);
            return;
        }
        item = item->next;
    } while (item != list->head);
}
