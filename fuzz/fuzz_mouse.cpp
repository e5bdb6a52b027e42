// fuzz_mouse: mouse event sequences with arbitrary positions and modifiers, in every edit mode,
// mixed with the paints a host makes between events.
#include "fuzz_input.h"
#include "host.h"
#include "runtime.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runtime::init(ext_main);
    runtime::reset();
    FuzzInput in{ data, size };
    t_atom args[4];
    atom_setsym(&args[0], gensym("@editmode"));
    atom_setlong(&args[1], in.byte() % 4);
    atom_setsym(&args[2], gensym("@nlines"));
    atom_setlong(&args[3], 2);
    t_object *box = runtime::box_new("A", "qurvel", 4, args);
    if (!box)
        return 0;
    t_atom pts[6];
    atom_setfloat(&pts[0], 0); atom_setfloat(&pts[1], 0);
    atom_setfloat(&pts[2], 500); atom_setfloat(&pts[3], 0.5);
    atom_setfloat(&pts[4], 1000); atom_setfloat(&pts[5], -1);
    runtime::send(box, gensym("add"), 6, pts);
    runtime::after_step();

    static const runtime::Mouse events[] = { runtime::Mouse::enter, runtime::Mouse::leave,
        runtime::Mouse::move, runtime::Mouse::down, runtime::Mouse::drag, runtime::Mouse::up,
        runtime::Mouse::doubleclick, runtime::Mouse::drag, runtime::Mouse::move };
    static const long mods[] = { 0, 2, 4, 8, 32, 6, 36, 38, 40, 34, 12, 14 };
    while (!in.done()) {
        uint8_t op = in.byte();
        if (op % 16 == 15) {
            t_atom u;
            runtime::send(box, gensym(op & 16 ? "undo" : "redo"), 0, &u);
        } else if (op % 16 == 14) {
            runtime::box_resize(box, in.byte() % 64 * 8, in.byte() % 32 * 8);
        } else {
            runtime::Mouse ev = events[op % (sizeof(events) / sizeof(events[0]))];
            double x = (double)in.byte() - 20.0 + in.byte() / 256.0;
            double y = (double)in.byte() / 2.0 - 10.0 + in.byte() / 256.0;
            long m = mods[in.byte() % (sizeof(mods) / sizeof(mods[0]))];
            runtime::mouse(box, ev, x, y, m);
        }
        runtime::after_step();
    }
    runtime::reset();
    return 0;
}
