/* messages_dump.cpp: dump, listdump, linedump and listlinedump.
 *
 * Each handler only checks that the working line has points and hands its body to the host's
 * defer: at once on most threads, on the main thread when it comes from the scheduler. A body
 * sends to the box's own outlet or to the object bound to a name.
 *
 * The bodies are readers (reader.h): they read the version published last, which holds every
 * edit delivered before them, and take no lock. The point dumps copy the line into an atom
 * buffer and send from the copy: the receiver may be a box that shares this function, whose
 * clear and list publish new versions while the dump goes out. The sampled dumps sample one
 * version from their first sample to their last.
 */
#include "messages.h"

#include "data.h"
#include "eval.h"
#include "shared_fields.h"

#include <limits.h>

/* --- targets -------------------------------------------------------------------------------- */

/* Where a body sends: the box's outlet, or the object bound to a name. */
typedef struct _dump_target {
    void *outlet;               /* the own outlet; none when sending to an object */
    t_object *object;           /* the object bound to the name; none for the outlet */
} t_dump_target;

/* Resolves the name: the empty symbol (or none) is the own outlet. Returns 0 after posting
 * "<message>: <name> was not found" when nothing is bound. */
static int dump_target_find(t_funcbox *x, t_symbol *name, void *own, const char *message,
                            t_dump_target *target)
{
    target->outlet = 0;
    target->object = 0;
    if (!name || name == g_sym.empty) {
        target->outlet = own;
        return 1;
    }
    if (!name->s_thing) {
        object_post((t_object *)x, "%s: %s was not found", message, name->s_name);
        return 0;
    }
    target->object = name->s_thing;
    return 1;
}

static void dump_send_clear(const t_dump_target *target)
{
    if (target->outlet)
        outlet_anything(target->outlet, g_sym.clear, 0, 0);
    else
        object_method_typed(target->object, g_sym.clear, 0, 0, 0);
}

/* The caller keeps argc within DUMP_MAX_OUTLET_ATOMS for an outlet. */
static void dump_send_list(const t_dump_target *target, long argc, t_atom *argv)
{
    if (target->outlet)
        outlet_list(target->outlet, g_sym.list, (short)argc, argv);
    else
        object_method_typed(target->object, g_sym.list, argc, argv, 0);
}

/* --- point groups --------------------------------------------------------------------------- */

static long group_size(const t_vpoint *p)
{
    return 2 + ((p->flags & POINT_B0) ? 3 : 0) + ((p->flags & POINT_B1) ? 3 : 0);
}

/* Writes the group of p at atoms; returns the number of atoms written (2, 5 or 8). */
static long group_write(const t_vpoint *p, t_atom *atoms)
{
    long n = 0;

    atom_setfloat(&atoms[n++], p->x);
    atom_setfloat(&atoms[n++], p->y);
    if (p->flags & POINT_B0) {
        atom_setsym(&atoms[n++], g_sym.b0);
        atom_setfloat(&atoms[n++], p->b0[0]);
        atom_setfloat(&atoms[n++], p->b0[1]);
    }
    if (p->flags & POINT_B1) {
        atom_setsym(&atoms[n++], g_sym.b1);
        atom_setfloat(&atoms[n++], p->b1[0]);
        atom_setfloat(&atoms[n++], p->b1[1]);
    }
    return n;
}

/* Copies the groups of every point of the working line, as the version published now holds
 * it, into an atom buffer. `atoms` is a buffer of `room` atoms to fill when the line fits in
 * it (none: make one); otherwise it is freed and a new one made. Returns the buffer (owned by
 * the caller, freed with sysmem_freeptr) and its atom count in *count; none when memory runs
 * out (reported, unless noerror, as "<message>: not enough memory"). An empty line gives a
 * buffer with *count 0. */
static t_atom *dump_copy_line_into(t_funcbox *x, const char *message, t_atom *atoms, long room,
                                   long *count)
{
    long n = 0, i = 0;
    t_reader *r = box_reader(x, message);

    if (!r) {
        if (atoms)
            sysmem_freeptr(atoms);
        return 0;
    }
    reader_enter(r);
    const t_vline *line = version_line(slot_current(box_slot(x)), FIELD_LOAD(x->line));
    int32_t points = line ? line->count : 0;
    for (int32_t k = 0; k < points; k++)
        n += group_size(&line->points[k]);
    if (!atoms || n > room) {
        if (atoms)
            sysmem_freeptr(atoms);
        atoms = 0;
        if ((unsigned long)n < (unsigned long)(LONG_MAX / (long)sizeof(t_atom)))
            atoms = (t_atom *)sysmem_newptr((long)sizeof(t_atom) * (n ? n : 1));
    }
    if (atoms) {
        for (int32_t k = 0; k < points; k++)
            i += group_write(&line->points[k], &atoms[i]);
    }
    reader_end(r);
    if (!atoms) {
        if (!FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "%s: not enough memory", message);
        return 0;
    }
    *count = n;
    return atoms;
}

static t_atom *dump_copy_line(t_funcbox *x, const char *message, long *count)
{
    return dump_copy_line_into(x, message, 0, 0, count);
}

/* --- dump and listdump ---------------------------------------------------------------------- */

static void dump_body(t_funcbox *x, t_symbol *name, short argc, t_atom *argv)
{
    t_dump_target target;
    t_atom *atoms;
    long n, i, size;

    (void)argc;
    (void)argv;
    if (!dump_target_find(x, name, x->out_dump, "dump", &target))
        return;
    /* The room is had before the clear goes out: a dump that cannot be had sends nothing,
     * and a receiver is not left emptied. The points sent are the line as it stands after
     * the clear (a box sharing this function empties it then), which needs no more room
     * unless the receiver's clear added points. */
    atoms = dump_copy_line(x, "dump", &n);
    if (!atoms)
        return;
    if (FIELD_LOAD(x->cleardump)) {
        dump_send_clear(&target);
        atoms = dump_copy_line_into(x, "dump", atoms, n, &n);
        if (!atoms)
            return;
    }
    for (i = 0; i < n; i += size) {
        /* a group is x y, then a symbol and two numbers per control point */
        size = 2;
        while (i + size < n && atom_gettype(&atoms[i + size]) == A_SYM)
            size += 3;
        dump_send_list(&target, size, &atoms[i]);
    }
    sysmem_freeptr(atoms);
}

static void listdump_body(t_funcbox *x, t_symbol *name, short argc, t_atom *argv)
{
    t_dump_target target;
    t_atom *atoms;
    long n;

    (void)argc;
    (void)argv;
    if (!dump_target_find(x, name, x->out_dump, "listdump", &target))
        return;
    atoms = dump_copy_line(x, "listdump", &n);
    if (!atoms)
        return;
    if (target.outlet && n > DUMP_MAX_OUTLET_ATOMS) {
        object_error((t_object *)x,
                     "listdump: too many atoms for one list (%ld); the limit is %ld", n,
                     DUMP_MAX_OUTLET_ATOMS);
        sysmem_freeptr(atoms);
        return;
    }
    if (FIELD_LOAD(x->cleardump))
        dump_send_clear(&target);
    dump_send_list(&target, n, atoms);
    sysmem_freeptr(atoms);
}

static int working_line_has_points(t_funcbox *x)
{
    t_reader *r = box_reader(x, "dump");
    if (!r)
        return 0;
    reader_enter(r);
    int has = version_count(slot_current(box_slot(x)), FIELD_LOAD(x->line)) > 0;
    reader_end(r);
    return has;
}

void funcbox_dump(t_funcbox *x, t_symbol *s)
{
    if (working_line_has_points(x))
        defer(x, QURVEL_METHOD(dump_body), s, 0, 0);
}

void funcbox_listdump(t_funcbox *x, t_symbol *s)
{
    if (working_line_has_points(x))
        defer(x, QURVEL_METHOD(listdump_body), s, 0, 0);
}

/* --- linedump and listlinedump -------------------------------------------------------------- */

/* The arguments of the sampled dumps. */
typedef struct _sampling {
    t_symbol *name;             /* target; the empty symbol for the own outlet */
    t_atom_long count;          /* number of samples */
    double lo, hi;              /* the X sent runs from lo to hi */
} t_sampling;

static int atom_is_number(const t_atom *a)
{
    long type = atom_gettype(a);
    return type == A_LONG || type == A_FLOAT;
}

/* Reads [name] [count] [bound [bound]], each only while atoms remain and only of its kind;
 * a symbol where a bound stands ends the reading. */
static void sampling_read(t_funcbox *x, long argc, t_atom *argv, t_sampling *sp)
{
    long i = 0;

    sp->name = g_sym.empty;
    sp->count = 10;
    sp->lo = double_load(&x->setdomain[0]);
    sp->hi = double_load(&x->setdomain[1]);
    if (i < argc && atom_gettype(&argv[i]) == A_SYM)
        sp->name = atom_getsym(&argv[i++]);
    if (i < argc && atom_gettype(&argv[i]) == A_LONG) {
        sp->count = atom_getlong(&argv[i++]);
        if (sp->count < 0)
            sp->count = 10;
    }
    if (i < argc && atom_is_number(&argv[i])) {
        sp->hi = atom_getfloat(&argv[i++]);
        if (i < argc && atom_is_number(&argv[i])) {
            sp->lo = sp->hi;
            sp->hi = atom_getfloat(&argv[i++]);
        }
    }
}

/* The walk of the samples. Y is sampled over the whole set domain; only the X sent is mapped
 * onto [lo, hi]. Each u is the previous one plus the step, not d0 plus a multiple of it. The
 * samples read one version, held by the reader from sampler_start to sampler_end. */
typedef struct _sampler {
    double d0, scale, step, u, lo;
    t_reader *reader;
    const t_version *version;
} t_sampler;

/* 0 when the thread has no reader (reported). */
static int sampler_start(t_funcbox *x, const t_sampling *sp, t_sampler *s, const char *what)
{
    double d0 = double_load(&x->setdomain[0]);
    double span = double_load(&x->setdomain[1]) - d0;

    s->reader = box_reader(x, what);
    if (!s->reader)
        return 0;
    reader_enter(s->reader);
    s->version = slot_current(box_slot(x));
    s->d0 = d0;
    s->lo = sp->lo;
    /* a set domain of no width samples one X: every sample is sent at the low bound */
    s->scale = span != 0.0 ? (sp->hi - sp->lo) / span : 0.0;
    s->step = span / (double)(sp->count - 1);
    s->u = s->d0;
    return 1;
}

static void sampler_end(t_sampler *s)
{
    reader_end(s->reader);
}

static void sampler_next(t_funcbox *x, t_sampler *s, double *vx, double *vy)
{
    *vx = (s->u - s->d0) * s->scale + s->lo;
    *vy = version_working_value(x, s->version, s->u);
    s->u = s->u + s->step;
}

static void linedump_body(t_funcbox *x, t_symbol *sym, short argc, t_atom *argv)
{
    t_sampling sp;
    t_dump_target target;
    t_sampler s;
    t_atom pair[2];
    double vx, vy;
    t_atom_long k;

    (void)sym;
    sampling_read(x, argc, argv, &sp);
    if (!dump_target_find(x, sp.name, x->out_sample, "linedump", &target))
        return;
    if (sp.count > DUMP_MAX_SAMPLES) {
        object_error((t_object *)x, "linedump: too many samples (%lld); the limit is %ld",
                     (long long)sp.count, DUMP_MAX_SAMPLES);
        return;
    }
    if (FIELD_LOAD(x->cleardump))
        dump_send_clear(&target);
    if (sp.count == 0)
        return;
    if (!sampler_start(x, &sp, &s, "linedump"))
        return;
    for (k = 0; k < sp.count; k++) {
        sampler_next(x, &s, &vx, &vy);
        atom_setfloat(&pair[0], vx);
        atom_setfloat(&pair[1], vy);
        dump_send_list(&target, 2, pair);
    }
    sampler_end(&s);
}

static void listlinedump_body(t_funcbox *x, t_symbol *sym, short argc, t_atom *argv)
{
    t_sampling sp;
    t_dump_target target;
    t_sampler s;
    t_atom *atoms;
    double vx, vy;
    t_atom_long k;

    (void)sym;
    sampling_read(x, argc, argv, &sp);
    if (!dump_target_find(x, sp.name, x->out_sample, "listlinedump", &target))
        return;
    if (sp.count > DUMP_MAX_SAMPLES) {
        object_error((t_object *)x, "listlinedump: too many samples (%lld); the limit is %ld",
                     (long long)sp.count, DUMP_MAX_SAMPLES);
        return;
    }
    if (target.outlet && sp.count > DUMP_MAX_OUTLET_ATOMS / 2) {
        object_error((t_object *)x,
                     "listlinedump: too many atoms for one list (%ld); the limit is %ld",
                     (long)(2 * sp.count), DUMP_MAX_OUTLET_ATOMS);
        return;
    }
    atoms = 0;
    if (sp.count <= (t_atom_long)(LONG_MAX / (2 * (long)sizeof(t_atom))))
        atoms = (t_atom *)sysmem_newptr((long)(2 * sizeof(t_atom)) * (sp.count ? (long)sp.count : 1));
    if (!atoms) {
        if (!FIELD_LOAD(x->noerror))
            object_error((t_object *)x, "listlinedump: not enough memory");
        return;
    }
    if (sp.count > 0) {
        if (!sampler_start(x, &sp, &s, "listlinedump")) {
            sysmem_freeptr(atoms);
            return;
        }
        for (k = 0; k < sp.count; k++) {
            sampler_next(x, &s, &vx, &vy);
            atom_setfloat(&atoms[2 * k], vx);
            atom_setfloat(&atoms[2 * k + 1], vy);
        }
        sampler_end(&s);
    }
    if (FIELD_LOAD(x->cleardump))
        dump_send_clear(&target);
    dump_send_list(&target, (long)(2 * sp.count), atoms);
    sysmem_freeptr(atoms);
}

/* Only the first four atoms are ever read, so no more are handed over: the deferred count is
 * a short. */
static void defer_sampled(t_funcbox *x, method body, t_symbol *s, long argc, t_atom *argv)
{
    if (working_line_has_points(x))
        defer(x, body, s, (short)(argc < 4 ? argc : 4), argv);
}

void funcbox_linedump(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    defer_sampled(x, QURVEL_METHOD(linedump_body), s, argc, argv);
}

void funcbox_listlinedump(t_funcbox *x, t_symbol *s, long argc, t_atom *argv)
{
    defer_sampled(x, QURVEL_METHOD(listlinedump_body), s, argc, argv);
}
