// fuzz_mouse: mouse sessions on two boxes of one name and different sizes, mixed with the
// messages a patcher sends meanwhile (working line, bounds, view, edit mode, sharing, points,
// undo) and the paints a host makes between events. After every event the lines must be in X
// order, and no line but the working line of the box that got the event may have changed.
//
// The mouse follows a host's rules: one button press at a time, drags and the release go to
// the box pressed, and no drag or release comes without a press.
#include "fuzz_input.h"
#include "box_description.h"
#include "host_sdk.h"
#include "runtime.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What each box holds, as it describes itself.
BoxDescription describe(t_object *box)
{
    BoxDescription d;
    std::string why;
    if (!box_describe(box, d, why)) {
        std::fprintf(stderr, "fuzz_mouse: %s\n", why.c_str());
        std::abort();
    }
    return d;
}

// Bitwise, so that a NaN that stayed a NaN counts as unchanged.
bool same_double(double a, double b)
{
    return a == b || (a != a && b != b);
}

bool same_line(const std::vector<BoxPoint> &a, const std::vector<BoxPoint> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++) {
        const BoxPoint &p = a[i], &q = b[i];
        if (!same_double(p.x, q.x) || !same_double(p.y, q.y) || p.flags != q.flags)
            return false;
        if ((p.flags & BOX_POINT_B0) && (!same_double(p.b0[0], q.b0[0]) || !same_double(p.b0[1], q.b0[1])))
            return false;
        if ((p.flags & BOX_POINT_B1) && (!same_double(p.b1[0], q.b1[0]) || !same_double(p.b1[1], q.b1[1])))
            return false;
    }
    return true;
}

[[noreturn]] void fail(const char *what, const char *event, long line)
{
    std::fprintf(stderr, "fuzz_mouse: %s after %s (line %ld)\n", what, event, line);
    std::abort();
}

void check_order(t_object *box, const char *event)
{
    BoxDescription d = describe(box);
    for (long i = 0; i < (long)d.lines.size(); i++) {
        const std::vector<BoxPoint> &line = d.lines[i];
        for (size_t k = 1; k < line.size(); k++)
            if (line[k].x < line[k - 1].x)
                fail("a line out of X order", event, i);
        if ((long)line.size() != d.counts[i])
            fail("a count that is not the line's", event, i);
    }
}

// `before` was taken from box `box` before the event; `changed` is the one line the event
// could change there (-1 for none), when the function is still the same.
void check_others_kept(t_object *box, const BoxDescription &before, long changed,
                       const char *event)
{
    BoxDescription after = describe(box);
    if (after.function != before.function)
        return;
    for (long i = 0; i < (long)before.lines.size() && i < (long)after.lines.size(); i++)
        if (i != changed && !same_line(before.lines[i], after.lines[i]))
            fail("a line other than the working line changed", event, i);
}

t_atom at_long(t_atom_long v) { t_atom a; atom_setlong(&a, v); return a; }
t_atom at_float(double v) { t_atom a; atom_setfloat(&a, v); return a; }
t_atom at_sym(const char *s) { t_atom a; atom_setsym(&a, gensym(s)); return a; }

void send(t_object *box, const char *selector, std::vector<t_atom> atoms)
{
    runtime::send(box, gensym(selector), (long)atoms.size(), atoms.data());
}

// A coordinate of the view or the bounds: mostly ordinary, sometimes degenerate or huge.
double bound(FuzzInput &in)
{
    return in.byte() % 4 == 0 ? in.number() : (double)(int8_t)in.byte() * 10.0;
}

// The box's working line, as its attribute tells it.
long working_line(t_object *box)
{
    std::vector<t_atom> v;
    return runtime::attr_get(box, "line", v) && !v.empty() ? (long)atom_getlong(&v[0]) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runtime::init(ext_main);
    runtime::reset();
    FuzzInput in{ data, size };
    std::vector<t_atom> args = { at_sym("@editmode"), at_long(in.byte() % 4), at_sym("@nlines"),
                                 at_long(2), at_sym("@name"), at_sym("env") };
    t_object *a = runtime::box_new("A", "qurvel", (long)args.size(), args.data());
    args.push_back(at_sym("@patching_rect"));
    for (double v : { 0.0, 0.0, 412.0, 112.0 })
        args.push_back(at_float(v));
    t_object *b = runtime::box_new("B", "qurvel", (long)args.size(), args.data());
    if (!a || !b)
        return 0;
    send(a, "add", { at_float(0), at_float(0), at_float(500), at_float(0.5), at_float(1000),
                     at_float(-1), at_sym("l"), at_long(1), at_float(250), at_float(0.25),
                     at_sym("b1"), at_float(400), at_float(1), at_float(750), at_float(-0.25) });
    runtime::after_step();

    static const runtime::Mouse events[] = { runtime::Mouse::enter, runtime::Mouse::leave,
        runtime::Mouse::move, runtime::Mouse::down, runtime::Mouse::drag, runtime::Mouse::up,
        runtime::Mouse::doubleclick };
    static const char *const event_names[] = { "enter", "leave", "move", "down", "drag", "up",
                                               "doubleclick" };
    static const long mods[] = { 0, 2, 4, 8, 32, 6, 36, 38, 40, 34, 12, 14 };
    t_object *held = nullptr;   // the box pressed, until its release
    while (!in.done()) {
        uint8_t op = in.byte();
        t_object *box = op & 32 ? b : a;
        unsigned kind = op % 32;
        const char *event = "mouse";
        t_object *target = box;
        long line = working_line(target);
        BoxDescription before_a = describe(a);
        BoxDescription before_b = describe(b);
        bool checks_lines = true;

        if (kind >= 20 || kind < 7) {
            unsigned e = (kind >= 20 ? kind - 20 : kind) % 7;
            runtime::Mouse ev = events[e];
            event = event_names[e];
            // One byte after the other: the operands of + are read in no fixed order.
            double x = (double)in.byte() * 2.0 - 20.0;
            x += in.byte() / 128.0;
            double y = (double)in.byte() / 2.0 - 10.0;
            y += in.byte() / 256.0;
            long m = mods[in.byte() % (sizeof(mods) / sizeof(mods[0]))];
            if (held) {
                // Only the pressed box hears the mouse while the button is down.
                if (ev == runtime::Mouse::down || ev == runtime::Mouse::move
                    || ev == runtime::Mouse::doubleclick)
                    ev = runtime::Mouse::drag;
                box = held;
                target = box;
                line = working_line(target);
            } else if (ev == runtime::Mouse::drag || ev == runtime::Mouse::up) {
                ev = runtime::Mouse::move;
            }
            runtime::mouse(box, ev, x, y, m);
            if (ev == runtime::Mouse::down)
                held = box;
            else if (ev == runtime::Mouse::up)
                held = nullptr;
        } else {
            switch (kind) {
            case 7:
                event = "line";
                send(box, event, { at_long(in.byte() % 4) });
                break;
            case 8:
                event = "setdomain";
                send(box, event, { at_float(bound(in)), at_float(bound(in) + 1000) });
                break;
            case 9:
                event = "setrange";
                send(box, event, { at_float(bound(in) / 100), at_float(bound(in) / 100 + 1) });
                break;
            case 10:
                event = "domain";
                send(box, event, { at_float(bound(in)), at_float(bound(in) + 1000) });
                break;
            case 11:
                event = "zoom_x";
                send(box, event, { at_float(in.byte() / 256.0), at_float(1 - in.byte() / 512.0) });
                break;
            case 12:
                event = "editmode";
                send(box, event, { at_long(in.byte() % 4) });
                break;
            case 13:
                event = "clickadd";
                send(box, event, { at_long(in.byte() % 2) });
                break;
            case 14: {
                event = "refer";
                static const char *const names[] = { "env", "other" };
                send(box, "refer", { at_sym(names[in.byte() % 2]) });
                checks_lines = false;   // the box may now show another function
                break;
            }
            case 15: {
                event = "add";
                std::vector<t_atom> group = { at_float(in.number()), at_float(in.number()) };
                uint8_t c = in.byte() % 3;
                if (c) {
                    group.push_back(at_sym(c == 1 ? "b0" : "b1"));
                    group.push_back(at_float(in.number()));
                    group.push_back(at_float(in.number()));
                }
                send(box, "add", group);
                break;
            }
            case 16:
                event = "clear";
                if (in.byte() % 2)
                    send(box, "clear", { at_long(in.byte() % 6) });
                else
                    send(box, "clear", {});
                break;
            case 17:
            case 18:
                event = kind == 17 ? "undo" : "redo";
                send(box, event, {});
                checks_lines = false;   // a snapshot puts back every line
                break;
            default:
                event = "resize";
                runtime::box_resize(box, in.byte() % 64 * 8, in.byte() % 32 * 8);
                break;
            }
        }
        runtime::after_step();

        check_order(a, event);
        check_order(b, event);
        if (checks_lines) {
            // `line` itself changes no point: the working line's points only by the others.
            long changed = kind == 7 ? -1 : line;
            bool on_a = target == a;
            bool shared = before_a.function == before_b.function;
            check_others_kept(a, before_a, on_a || shared ? changed : -1, event);
            check_others_kept(b, before_b, !on_a || shared ? changed : -1, event);
        }
    }
    runtime::reset();
    return 0;
}
