// fuzz_messages: every message of the class, with arbitrary atoms, to a box that has points on
// several lines and shares its function with a second box.
#include "fuzz_input.h"
#include "host_sdk.h"
#include "runtime.h"

#include <cstring>
#include <vector>

static const char *const selectors[] = {
    "int", "float", "list", "add", "clear", "clearall", "clearfix", "dump", "fix", "fixall",
    "getfix", "linedump", "listdump", "listlinedump", "nth", "set", "undo", "redo", "refer",
    "derefer", "duplicate", "preset", "line", "setdomain", "setrange", "domain", "range",
    "zoom_x", "zoom_y", "eps", "iter", "editmode", "hidepoints", "hideotherlines", "readmultiline",
    "cleardump", "noerror", "name", "nlines", "undos", "bgcolor", "patching_rect",
};

static t_atom at_long(t_atom_long v) { t_atom a; atom_setlong(&a, v); return a; }
static t_atom at_float(double v) { t_atom a; atom_setfloat(&a, v); return a; }
static t_atom at_sym(const char *s) { t_atom a; atom_setsym(&a, gensym(s)); return a; }

// A sampled dump costs one evaluation and one list per sample, as the patch asks: counts are
// kept to MAX_SAMPLES so that a unit stays short (a huge count is no fault, only slow).
static void keep_samples_few(const char *sel, std::vector<t_atom> &atoms)
{
    if (strcmp(sel, "linedump") != 0 && strcmp(sel, "listlinedump") != 0)
        return;
    for (t_atom &a : atoms)
        if (a.a_type == A_LONG && (a.a_w.w_long > MAX_SAMPLES || a.a_w.w_long < -MAX_SAMPLES))
            a.a_w.w_long %= MAX_SAMPLES;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runtime::init(ext_main);
    runtime::reset();
    std::vector<t_atom> args = { at_sym("@nlines"), at_long(3), at_sym("@name"), at_sym("f"),
                                 at_sym("@undos"), at_long(3) };
    t_object *a = runtime::box_new("A", "qurvel", (long)args.size(), args.data());
    t_object *b = runtime::box_new("B", "qurvel", (long)args.size(), args.data());
    if (!a || !b)
        return 0;
    std::vector<t_atom> pts = { at_float(0), at_float(0), at_sym("b1"), at_float(100), at_float(0.5),
                                at_float(500), at_float(-0.5), at_sym("l"), at_long(2),
                                at_float(200), at_float(1), at_sym("b0"), at_float(150),
                                at_float(0.2), at_float(800), at_float(0) };
    runtime::send(a, gensym("add"), (long)pts.size(), pts.data());
    runtime::after_step();

    FuzzInput in{ data, size };
    std::vector<t_atom> atoms;
    while (!in.done()) {
        t_object *target = in.byte() & 1 ? b : a;
        const char *sel = selectors[in.byte() % (sizeof(selectors) / sizeof(selectors[0]))];
        size_t n = in.byte() % 12;
        atoms.resize(n);
        for (size_t i = 0; i < n; i++)
            in.atom(&atoms[i]);
        keep_samples_few(sel, atoms);
        runtime::send(target, gensym(sel), (long)n, atoms.data());
        runtime::after_step();
    }
    runtime::reset();
    return 0;
}
