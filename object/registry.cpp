/* registry.cpp: the process-wide name registry and the sharing of one function by name.
 *
 * Invariants kept here:
 *   - no two entries share a name, and no entry has the empty name;
 *   - an entry's boxes list is never empty: the entry goes when its last box leaves;
 *   - a member box has the entry's name and data, and belongs to one entry at most;
 *   - no snapshot in a surviving function's history names a box that left it.
 * The registry's lock (edit.h) guards it: the rows that move a box between functions and the
 * edits of a function shared by name hold it, and the constructor and the destructor take it
 * here. A number on another thread reads none of it: it follows the box's slot (reader.h).
 */
#include "host.h"
#include "registry.h"

#include "data.h"
#include "edit.h"
#include "shared_fields.h"
#include "list.h"
#include "undo.h"

#include <string.h>

/* Made by the entry point; none when that failed, and then no box ever shares. */
t_list *g_registry = NULL;

/* The empty symbol stands for no name; symbols are interned, so identity is enough. The text
 * test also covers a host whose symbols were not made yet. */
static int symbol_named(const t_symbol *s)
{
    return s && s != g_sym.empty && s->s_name && s->s_name[0] != '\0';
}

static t_symbol *empty_symbol(void)
{
    return g_sym.empty ? g_sym.empty : gensym("");
}

static t_listitem *list_find(const t_list *list, const void *data)
{
    if (!list || !list->head)
        return NULL;
    t_listitem *item = list->head;
    do {
        if (item->data == data)
            return item;
        item = item->next;
    } while (item != list->head);
    return NULL;
}

/* -------------------------------------------------------------------------------------------
 * Registry operations
 * ----------------------------------------------------------------------------------------- */

t_registry_entry *registry_lookup(const char *name)
{
    if (!g_registry || !g_registry->head || !name)
        return NULL;
    t_listitem *item = g_registry->head;
    do {
        t_registry_entry *entry = (t_registry_entry *)item->data;
        if (strcmp(entry->name, name) == 0)
            return entry;
        item = item->next;
    } while (item != g_registry->head);
    return NULL;
}

/* Returns 1 when x's data is now registered under name (or there is no registry to register
 * in), 0 when the name is taken, empty, or memory ran out; nothing is left allocated then. */
static int registry_register_held(const char *name, t_funcbox *x)
{
    if (!g_registry)
        return 1;
    if (!name || name[0] == '\0' || registry_lookup(name))
        return 0;
    t_registry_entry *entry = (t_registry_entry *)calloc(1, sizeof(t_registry_entry));
    t_list *boxes = (t_list *)calloc(1, sizeof(t_list));
    if (!entry || !boxes || !list_append(boxes, x)) {
        if (boxes && boxes->count)
            list_remove_data(boxes, x);
        free(boxes);
        free(entry);
        return 0;
    }
    entry->name = name;
    entry->data = x->data;
    entry->boxes = boxes;
    /* readers of the name find the function's versions from now on */
    if (!funcdata_move_slot(x->data, gensym(name), x) || !list_append(g_registry, entry)) {
        list_remove_data(boxes, x);
        free(boxes);
        free(entry);
        return 0;
    }
    return 1;
}

int registry_register(const char *name, t_funcbox *x)
{
    writelock_take(&g_registry_lock);
    int done = registry_register_held(name, x);
    writelock_give(&g_registry_lock);
    return done;
}

/* Returns the shared function, or none: no registry, no such name, or no memory to add x. */
t_funcdata *registry_join(const char *name, t_funcbox *x)
{
    writelock_take(&g_registry_lock);
    t_registry_entry *entry = registry_lookup(name);
    t_funcdata *data = NULL;
    if (entry && (list_find(entry->boxes, x) || list_append(entry->boxes, x)))
        data = entry->data;
    writelock_give(&g_registry_lock);
    return data;
}

/* Returns 1 when x was a member. The last member to leave ends the entry and hands the
 * function, which no box holds any more, to the caller in *orphan (none otherwise); while
 * others stay, the history forgets x, so that no undo installs through a box that left. */
int registry_leave(const char *name, t_funcbox *x, t_funcdata **orphan)
{
    *orphan = NULL;
    t_registry_entry *entry = registry_lookup(name);
    if (!entry || !list_find(entry->boxes, x))
        return 0;
    list_remove_data(entry->boxes, x);
    if (entry->boxes->count > 0) {
        history_forget_box(entry->data->history, x);
        return 1;
    }
    *orphan = entry->data;
    free(entry->boxes);
    list_remove_data(g_registry, entry);
    free(entry);
    return 1;
}

/* Lets go of x->data; returns what no box holds any more (x's own function, or the last of a
 * name), which the caller frees: its readers have moved to the slot of `next` first, and the
 * versions they still hold go after them. */
static t_funcdata *funcbox_let_go(t_funcbox *x, t_funcdata *next)
{
    t_funcdata *orphan = NULL;
    writelock_take(&g_registry_lock);
    int member = 0;
    if (symbol_named(x->name))
        member = registry_leave(x->name->s_name, x, &orphan);
    if (!member)
        orphan = x->data;
    x->data = next;
    funcbox_use_slot(x);
    /* the working line a number reads stays one of the new function's */
    if (next && x->line >= next->nlines)
        FIELD_STORE(x->line, next->nlines > 0 ? next->nlines - 1 : 0);
    x->hover_point = NULL;
    x->selected_point = NULL;
    writelock_give(&g_registry_lock);
    return orphan;
}

void funcbox_drop_data(t_funcbox *x)
{
    funcdata_free(funcbox_let_go(x, NULL));
}

void redraw_sharers(const char *name, t_funcbox *x)
{
    t_registry_entry *entry = registry_lookup(name);
    if (!entry)
        return;
    t_listitem *item = entry->boxes->head;
    do {
        t_listitem *next = item->next;
        if (item->data != x)
            jbox_redraw((t_jbox *)item->data);
        item = next;
    } while (item != entry->boxes->head);
}

void redraw_all(t_funcbox *x)
{
    if (symbol_named(x->name))
        redraw_sharers(x->name->s_name, x);
    jbox_redraw((t_jbox *)x);
}

int funcbox_shares(const t_funcbox *x)
{
    if (!symbol_named(x->name))
        return 0;
    const t_registry_entry *entry = registry_lookup(x->name->s_name);
    return entry && entry->data == x->data && entry->boxes->count > 1;
}

/* Whether a sharer's pointer p goes: every one when neither `point` nor `head` is given, else
 * the one naming `point`, or a point of the chain from `head`. */
static int sharer_drops(const t_point *p, const t_point *point, const t_point *head)
{
    if (!p)
        return 0;
    if (head)
        return point_on_line(p, head);
    return !point || p == point;
}

static void sharers_drop(t_funcbox *x, t_point *point, t_point *head)
{
    if (!symbol_named(x->name))
        return;
    t_registry_entry *entry = registry_lookup(x->name->s_name);
    if (!entry || entry->data != x->data)
        return;
    /* The other boxes' hover_point and selected_point: their paint and mouse rows read them
     * under this function's lock, which the caller holds. */
    t_listitem *item = entry->boxes->head;
    do {
        t_funcbox *other = (t_funcbox *)item->data;
        if (other != x) {
            if (sharer_drops(other->hover_point, point, head))
                other->hover_point = NULL;
            if (sharer_drops(other->selected_point, point, head))
                other->selected_point = NULL;
        }
        item = item->next;
    } while (item != entry->boxes->head);
}

void sharers_forget(t_funcbox *x, t_point *point)
{
    sharers_drop(x, point, NULL);
}

void sharers_forget_line(t_funcbox *x, t_point *head)
{
    if (head)
        sharers_drop(x, NULL, head);
}

/* -------------------------------------------------------------------------------------------
 * refer, derefer, duplicate
 * ----------------------------------------------------------------------------------------- */

/* Replaces x's function by `data`, giving up the old one. */
static void install_data(t_funcbox *x, t_funcdata *data)
{
    funcdata_free(funcbox_let_go(x, data));
}

void funcbox_refer(t_funcbox *x, t_symbol *s)
{
    if (s == x->name)
        return;
    /* An entry of the empty name could never be told from "no name". */
    if (!symbol_named(s)) {
        object_error((t_object *)x, "refer: no name");
        return;
    }
    t_funcdata *shared = registry_join(s->s_name, x);
    if (shared) {
        install_data(x, shared);
        x->name = s;
        x->nlines = shared->nlines;
        if (x->line >= x->nlines)
            FIELD_STORE(x->line, x->nlines > 0 ? x->nlines - 1 : 0);
        jbox_redraw((t_jbox *)x);
        return;
    }
    /* No box holds s (or x could not be added to it): start an empty function under s. */
    t_funcdata *fresh = funcdata_new(x);
    if (!fresh) {
        object_error((t_object *)x, "refer: not enough memory");
        return;
    }
    install_data(x, fresh);
    if (registry_register(s->s_name, x)) {
        x->name = s;
    } else {
        object_error((t_object *)x, "refer: unexpected error. @name cannot be set.");
        x->name = empty_symbol();
    }
    x->nlines = fresh->nlines;
    jbox_redraw((t_jbox *)x);
}

void funcbox_derefer(t_funcbox *x)
{
    t_funcdata *fresh = funcdata_new(x);
    if (!fresh) {
        /* Said whatever noerror says: the box goes on editing the shared function, which the
         * user asked to leave. */
        if (symbol_named(x->name))
            object_error((t_object *)x, "derefer: not enough memory for a function of its own: "
                         "the box still shares %s", x->name->s_name);
        else
            object_error((t_object *)x, "derefer: not enough memory for an empty function: "
                         "the box keeps its points");
        return;
    }
    install_data(x, fresh);
    x->name = empty_symbol();
    x->nlines = fresh->nlines;
    jbox_redraw((t_jbox *)x);
}

void funcbox_duplicate(t_funcbox *x, t_symbol *s)
{
    if (!s)
        s = empty_symbol();
    int named = symbol_named(x->name);
    int to_name = symbol_named(s);
    if (!named && !to_name)
        return;
    if (s == x->name) {
        object_error((t_object *)x, "duplicate: cannot duplicate to the same name");
        return;
    }
    if (to_name && g_registry && registry_lookup(s->s_name)) {
        object_error((t_object *)x, "duplicate: %s already exists.", s->s_name);
        return;
    }
    if (named) {
        t_funcdata *copy = funcdata_copy(x);
        if (!copy) {
            object_error((t_object *)x, "duplicate: not enough memory. can't perform derefer.");
            return;
        }
        install_data(x, copy);
        x->nlines = copy->nlines;
    }
    if (to_name && g_registry) {
        if (registry_register(s->s_name, x)) {
            x->name = s;
        } else {
            object_error((t_object *)x, "duplicate: unexpected error. name cannot be set.");
            x->name = empty_symbol();
        }
    } else {
        x->name = s;
    }
}

void funcbox_remove_point(t_funcbox *x, long line, t_point *p)
{
    t_funcdata *data = x->data;

    if (!p)
        return;
    funcdata_changed(data);
    if (!p->prev)
        data->heads[line] = p->next;
    data->counts[line]--;
    if (p == x->selected_point) {
        x->selected_point = NULL;
        x->hover_point = NULL;
    }
    if (p == x->hover_point)
        x->hover_point = NULL;
    funcdata_forget(data, p);
    sharers_forget(x, p);
    point_unlink(p);
    sysmem_freeptr(p);
}
