// box_description.cpp: reads a box's answer to "describe" (box_description.h).
#include "box_description.h"

#include "runtime.h"

namespace {

// The shape this program reads: the object's DESCRIBE_FORMAT and DESCRIBE_STRIDE.
constexpr long k_format = 1;
// Numbers per point in a line's list: x, y, flags, two for b0 and two for b1.
constexpr long k_stride = 7;

// Succeeds only when the key holds exactly n atoms, all integers. A negative n matches no size and
// so fails. After a wrong type, out keeps the values read before it.
bool longs(t_dictionary *d, const char *key, long n, std::vector<long> &out) {
    std::vector<t_atom> atoms;
    if (!runtime::dictionary_get(d, gensym(key), atoms) || (long)atoms.size() != n)
        return false;
    out.clear();
    for (const t_atom &a : atoms) {
        if (a.a_type != A_LONG)
            return false;
        out.push_back((long)a.a_w.w_long);
    }
    return true;
}

// A coordinate may arrive as an integer atom, so the tag picks the union member to read.
double number(const t_atom &a) {
    return a.a_type == A_FLOAT ? a.a_w.w_float : (double)a.a_w.w_long;
}

bool read_line(t_dictionary *d, long index, std::vector<BoxPoint> &out) {
    std::vector<t_atom> atoms;
    std::string key = "line " + std::to_string(index);
    // The list must divide evenly into points: 14 atoms make two, 15 are refused. This keeps a[6]
    // below inside the array.
    if (!runtime::dictionary_get(d, gensym(key.c_str()), atoms) || atoms.size() % k_stride)
        return false;
    for (size_t i = 0; i < atoms.size(); i += k_stride) {
        const t_atom *a = &atoms[i];
        BoxPoint p{number(a[0]), number(a[1]), (long)number(a[2]),
                   {number(a[3]), number(a[4])}, {number(a[5]), number(a[6])}};
        out.push_back(p);
    }
    return true;
}

}  // namespace

// A refusal before the lines are read leaves out untouched; a bad line leaves it partly filled, so
// use out only on true.
bool box_describe(t_object *box, BoxDescription &out, std::string &why) {
    t_dictionary *d = runtime::dictionary_new();
    if (!d) {
        why = "not enough memory to ask the box";
        return false;
    }
    // A null result is not yet proof of an answer, so the "describe" key is checked as well.
    void *err = object_method(box, gensym("describe"), d);
    std::vector<long> head, nlines, function, counts, state, limits;
    bool ok = false;
    // The order matters: the format is checked before the other keys are interpreted, and nlines
    // is read before its value serves as the expected length of counts.
    if (err != nullptr)
        why = "the box could not describe itself (lack of memory)";
    else if (!longs(d, "describe", 1, head))
        why = "the box does not describe itself: is the plug-in of another revision?";
    else if (head[0] != k_format)
        why = "the box describes itself in form " + std::to_string(head[0]) + ", this program reads form "
              + std::to_string(k_format) + ": the plug-in and the program are of different revisions";
    else if (!longs(d, "nlines", 1, nlines) || !longs(d, "function", 1, function)
             || !longs(d, "counts", nlines[0], counts) || !longs(d, "state", 7, state)
             || !longs(d, "limits", 6, limits))
        why = "the box's description lacks its counts or state";
    else {
        ok = true;
        // Starting afresh matters because read_line appends to the vector it is given.
        out = BoxDescription();
        out.function = function[0];
        out.counts = counts;
        out.lines.resize(nlines[0] > 0 ? nlines[0] : 0);
        for (long i = 0; ok && i < nlines[0]; i++)
            ok = read_line(d, i, out.lines[i]);
        if (!ok)
            why = "the box's description lacks line " + std::to_string(out.lines.size());
        // The fixed indexes are in range because longs has already required seven state values and
        // six limits.
        out.hover = state[0], out.part = state[1], out.selected = state[2];
        out.dragged = state[3], out.inside = state[4], out.input = state[5], out.pending = state[6];
        out.max_lines = limits[0], out.max_undos = limits[1], out.history_times = limits[2];
        out.history_floor = limits[3], out.dump_max_samples = limits[4];
        out.dump_max_outlet_atoms = limits[5];
    }
    // Every path after the dictionary's creation must reach this call, so the branches above set
    // why instead of returning. The numbers in out are copies and outlive it.
    runtime::dictionary_free(d);
    return ok;
}
