// script_player.cpp: reads a patch script line by line, runs each line as one step of the
// stand-in host, and prints the events of the step through a Watcher.
//
// A line is read whole before anything happens: a command checks all its operands first, so
// a line that is reported has done nothing. The host's own remarks (an unknown selector, a box
// that could not be made, a refused patcher) are events, not reading errors: they print on
// the output as "host:" lines and leave the exit status alone; only a `load` the host refused
// fails its line as well, since the script then plays on without the patcher it asked for.
#include "script_player.h"

#include "box_description.h"
#include "runtime.h"

#include <cctype>
#include <climits>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace script_player {
namespace {

using Atoms = std::vector<t_atom>;

// ---------------------------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------------------------

std::string atoms_text(long argc, const t_atom *argv) {
    std::string s;
    for (long i = 0; i < argc; i++) {
        s += ' ';
        s += runtime::atom_text(argv[i]);
    }
    return s;
}

std::string float_text(double f) {
    t_atom a;
    atom_setfloat(&a, f);
    return runtime::atom_text(a);
}

const char *symbol_text(const t_symbol *s) { return s && s->s_name ? s->s_name : ""; }

// The runtime calls each of these under its own lock, from whichever thread the event came on,
// so the lines of two threads never interleave inside a line.
struct Printer : runtime::Watcher {
    std::ostream &out;
    bool trace_redraw = false;

    explicit Printer(std::ostream &o) : out(o) {}

    void outlet(t_object *box, int index, t_symbol *selector, long argc,
                const t_atom *argv) override {
        out << runtime::box_id(box) << " out" << index << ": " << symbol_text(selector)
            << atoms_text(argc, argv) << '\n';
    }
    void console(t_object *box, runtime::Console kind, const std::string &text) override {
        const char *tag = kind == runtime::Console::post   ? "post"
                          : kind == runtime::Console::warn ? "warn"
                                                           : "error";
        if (box)
            out << runtime::box_id(box) << ' ';
        out << tag << ": " << text << '\n';
    }
    void notify(t_object *box, t_symbol *message) override {
        out << runtime::box_id(box) << " notify: " << symbol_text(message) << '\n';
    }
    void received(const std::string &name, t_symbol *selector, long argc,
                  const t_atom *argv) override {
        out << name << " recv: " << symbol_text(selector) << atoms_text(argc, argv) << '\n';
    }
    void remark(const std::string &text) override { out << "host: " << text << '\n'; }
    void painted(t_object *box) override {
        if (trace_redraw)
            out << runtime::box_id(box) << " redraw\n";
    }
    void printed(t_object *box, t_symbol *selector, long argc, const t_atom *argv) override {
        std::string text = runtime::print_text(selector, argc, argv);
        out << runtime::box_id(box) << " print:" << (text.empty() ? "" : " ") << text << '\n';
    }
};

// ---------------------------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------------------------

struct Player {
    std::ostream &out;
    std::ostream &err;
    const std::string &file;
    long line_no = 0;
    bool failed = false;
    bool on_scheduler = false;      // message lines go to the host's scheduler thread
    Printer printer;

    Player(std::ostream &o, std::ostream &e, const std::string &f)
        : out(o), err(e), file(f), printer(o) {}

    void report(const std::string &text) {
        err << file << ':' << line_no << ": " << text << '\n';
        failed = true;
    }
};

bool is_symbol(const t_atom &a) { return a.a_type == A_SYM; }
bool is_number(const t_atom &a) { return a.a_type == A_LONG || a.a_type == A_FLOAT; }

// An operand as the script wrote it, for reports: an empty symbol shows as "".
std::string operand_text(const t_atom &a) { return runtime::atom_text(a); }

// Reads a box id operand; on failure says why and leaves `box` alone.
bool box_operand(const t_atom &a, t_object *&box, std::string &why) {
    if (!is_symbol(a)) {
        why = "bad box id: " + operand_text(a);
        return false;
    }
    t_object *found = runtime::box_find(symbol_text(a.a_w.w_sym));
    if (!found) {
        why = "unknown box: " + operand_text(a);
        return false;
    }
    box = found;
    return true;
}

// A qurvel box that `points` and `state` ask to describe itself.
bool funcbox_operand(const t_atom &a, t_object *&box, BoxDescription &desc, std::string &why) {
    if (!box_operand(a, box, why))
        return false;
    t_class *qurvel = runtime::find_class("qurvel");
    if (!qurvel || runtime::class_of(box) != qurvel) {
        why = "not a qurvel box: " + operand_text(a);
        return false;
    }
    return box_describe(box, desc, why);
}

bool long_operand(const t_atom &a, long lo, long hi, long &value, std::string &why,
                  const char *what) {
    if (a.a_type != A_LONG || a.a_w.w_long < lo || a.a_w.w_long > hi) {
        why = std::string("bad ") + what + ": " + operand_text(a);
        return false;
    }
    value = static_cast<long>(a.a_w.w_long);
    return true;
}

bool number_operand(const t_atom &a, double &value, std::string &why, const char *what) {
    if (!is_number(a)) {
        why = std::string("bad ") + what + ": " + operand_text(a);
        return false;
    }
    value = atom_getfloat(&a);
    return true;
}

// File names and receiver names are symbols; a number there is a slip, not a name.
bool name_operand(const t_atom &a, std::string &value, std::string &why, const char *what) {
    if (!is_symbol(a) || symbol_text(a.a_w.w_sym)[0] == '\0') {
        why = std::string("bad ") + what + ": " + operand_text(a);
        return false;
    }
    value = symbol_text(a.a_w.w_sym);
    return true;
}

bool word_is(const t_atom &a, const char *word) {
    return is_symbol(a) && std::string(symbol_text(a.a_w.w_sym)) == word;
}

// ---------------------------------------------------------------------------------------------
// Commands: each gets the whole message (args[0] is the command's name), already checked for
// its number of operands; returns "" when done, else why the line could not be read.
// ---------------------------------------------------------------------------------------------

bool is_command_name(const std::string &word);

std::string cmd_new(Player &, const Atoms &args) {
    const t_atom &id = args[1];
    if (!is_symbol(id) || symbol_text(id.a_w.w_sym)[0] == '\0')
        return "bad box id: " + operand_text(id);
    std::string name = symbol_text(id.a_w.w_sym);
    if (is_command_name(name))
        return "bad box id (a command's name): " + name;
    if (runtime::box_find(name))
        return "duplicate id: " + name;
    if (!is_symbol(args[2]))
        return "bad class name: " + operand_text(args[2]);
    // A class that does not exist or a constructor that makes nothing is the host's remark.
    runtime::box_new(name, symbol_text(args[2].a_w.w_sym), static_cast<long>(args.size() - 3),
                     args.data() + 3);
    return "";
}

std::string cmd_free(Player &, const Atoms &args) {
    t_object *box = nullptr;
    std::string why;
    if (!box_operand(args[1], box, why))
        return why;
    runtime::box_free(box);
    return "";
}

// MODS from args[first] on: words, or one long holding the host's bit mask.
bool modifiers_operand(const Atoms &args, size_t first, long &modifiers, std::string &why) {
    static const struct {
        const char *name;
        long bit;
    } keys[] = {
        {"shift", eShiftKey}, {"control", eControlKey}, {"alt", eAltKey},
        {"right", eRightButton}, {"command", eCommandKey},
    };
    modifiers = 0;
    for (size_t i = first; i < args.size(); i++) {
        if (args[i].a_type == A_LONG) {
            long mask = 0;
            if (!long_operand(args[i], 0, LONG_MAX, mask, why, "modifier mask"))
                return false;
            modifiers |= mask;
            continue;
        }
        long bit = 0;
        for (const auto &k : keys)
            if (word_is(args[i], k.name))
                bit = k.bit;
        if (!bit) {
            std::string valid;
            for (const auto &k : keys)
                valid += std::string(valid.empty() ? "" : " ") + k.name;
            why = "bad modifier: " + operand_text(args[i]) + " (" + valid +
                  ", or their bit mask 2 4 8 32 1)";
            return false;
        }
        modifiers |= bit;
    }
    return true;
}

std::string cmd_mouse(Player &, const Atoms &args) {
    static const struct {
        const char *name;
        runtime::Mouse event;
    } events[] = {
        {"enter", runtime::Mouse::enter}, {"leave", runtime::Mouse::leave},
        {"move", runtime::Mouse::move},   {"down", runtime::Mouse::down},
        {"drag", runtime::Mouse::drag},   {"up", runtime::Mouse::up},
        {"doubleclick", runtime::Mouse::doubleclick},
    };
    t_object *box = nullptr;
    std::string why;
    if (!box_operand(args[1], box, why))
        return why;
    const runtime::Mouse *event = nullptr;
    for (const auto &e : events)
        if (word_is(args[2], e.name))
            event = &e.event;
    if (!event) {
        std::string valid;
        for (const auto &e : events)
            valid += std::string(valid.empty() ? "" : " ") + e.name;
        return "bad mouse event: " + operand_text(args[2]) + " (one of " + valid + ")";
    }
    double x = 0, y = 0;
    if (!number_operand(args[3], x, why, "x") || !number_operand(args[4], y, why, "y"))
        return why;
    long modifiers = 0;
    if (!modifiers_operand(args, 5, modifiers, why))
        return why;
    runtime::mouse(box, *event, x, y, modifiers);
    return "";
}

// `key ID KEY [MODS...]`: KEY one character, or a named key.
std::string cmd_key(Player &, const Atoms &args) {
    static const struct {
        const char *name;
        long code;
    } named[] = {
        {"delete", JKEY_DELETE}, {"backspace", JKEY_BACKSPACE}, {"left", JKEY_LEFTARROW},
        {"right", JKEY_RIGHTARROW}, {"up", JKEY_UPARROW}, {"down", JKEY_DOWNARROW},
        {"tab", JKEY_TAB}, {"escape", JKEY_ESC},
    };
    t_object *box = nullptr;
    std::string why;
    if (!box_operand(args[1], box, why))
        return why;
    long code = 0, character = 0;
    for (const auto &k : named)
        if (word_is(args[2], k.name))
            code = k.code;
    if (!code) {
        std::string text = args[2].a_type == A_SYM ? symbol_text(args[2].a_w.w_sym)
                           : args[2].a_type == A_LONG ? std::to_string(args[2].a_w.w_long)
                                                      : "";
        if (text.size() != 1) {
            std::string names;
            for (const auto &k : named)
                names += std::string(names.empty() ? "" : " ") + k.name;
            return "bad key: " + operand_text(args[2]) + " (one character, or " + names + ")";
        }
        character = (unsigned char)text[0];
        code = std::tolower((int)character);
    }
    long modifiers = 0;
    if (!modifiers_operand(args, 3, modifiers, why))
        return why;
    runtime::key(box, code, modifiers, character);
    return "";
}

// `wheel ID X Y DX DY [MODS...]`.
std::string cmd_wheel(Player &, const Atoms &args) {
    t_object *box = nullptr;
    std::string why;
    double x = 0, y = 0, dx = 0, dy = 0;
    if (!box_operand(args[1], box, why) || !number_operand(args[2], x, why, "x")
        || !number_operand(args[3], y, why, "y") || !number_operand(args[4], dx, why, "dx")
        || !number_operand(args[5], dy, why, "dy"))
        return why;
    long modifiers = 0;
    if (!modifiers_operand(args, 6, modifiers, why))
        return why;
    runtime::wheel(box, x, y, modifiers, dx, dy);
    return "";
}

std::string cmd_size(Player &, const Atoms &args) {
    t_object *box = nullptr;
    std::string why;
    if (!box_operand(args[1], box, why))
        return why;
    double w = 0, h = 0;
    if (!number_operand(args[2], w, why, "width") || !number_operand(args[3], h, why, "height"))
        return why;
    if (!(w >= 0) || !(h >= 0))
        return "bad size: " + operand_text(args[2]) + " " + operand_text(args[3]);
    runtime::box_resize(box, w, h);
    return "";
}

std::string cmd_paint(Player &, const Atoms &args) {
    t_object *box = nullptr;
    std::string why, path;
    if (!box_operand(args[1], box, why) || !name_operand(args[2], path, why, "file name"))
        return why;
    std::string reason;
    if (!runtime::box_write_picture(box, path, reason))
        return "cannot write " + path + ": " + reason;
    return "";
}

// The value as its attribute's type says it prints, whatever atom type the host keeps it in.
void atoms_as_type(Atoms &atoms, const std::string &type) {
    for (t_atom &a : atoms) {
        if ((type == "char" || type == "long") && a.a_type == A_FLOAT)
            atom_setlong(&a, atom_getlong(&a));
        else if (type == "float64" && a.a_type == A_LONG)
            atom_setfloat(&a, atom_getfloat(&a));
    }
}

std::string cmd_get(Player &p, const Atoms &args) {
    t_object *box = nullptr;
    std::string why, attr;
    if (!box_operand(args[1], box, why) || !name_operand(args[2], attr, why, "attribute"))
        return why;
    Atoms value;
    if (!runtime::attr_get(box, attr.c_str(), value))
        return "unknown attribute: " + attr;
    for (const runtime::AttrInfo &info : runtime::class_attributes(runtime::class_of(box)))
        if (info.name == attr)
            atoms_as_type(value, info.type);
    p.out << runtime::box_id(box) << ' ' << attr << ':'
          << atoms_text(static_cast<long>(value.size()), value.data()) << '\n';
    return "";
}

std::string point_group(const BoxPoint &pt) {
    std::string s = float_text(pt.x) + ' ' + float_text(pt.y);
    if (pt.flags & BOX_POINT_B0)
        s += " b0 " + float_text(pt.b0[0]) + ' ' + float_text(pt.b0[1]);
    if (pt.flags & BOX_POINT_B1)
        s += " b1 " + float_text(pt.b1[0]) + ' ' + float_text(pt.b1[1]);
    if (pt.flags & BOX_POINT_FIX)
        s += " fix";
    return s;
}

std::string cmd_points(Player &p, const Atoms &args) {
    t_object *box = nullptr;
    BoxDescription desc;
    std::string why;
    if (!funcbox_operand(args[1], box, desc, why))
        return why;
    const std::string &id = runtime::box_id(box);
    // [N] is the count the line keeps, the points those its links lead to: a box whose two
    // disagree shows it
    for (size_t i = 0; i < desc.lines.size(); i++) {
        const std::vector<BoxPoint> &line = desc.lines[i];
        p.out << id << " line " << i << " [" << desc.counts[i] << "]: ";
        if (line.empty())
            p.out << '-';
        for (size_t k = 0; k < line.size(); k++)
            p.out << (k ? " | " : "") << point_group(line[k]);
        p.out << '\n';
    }
    return "";
}

std::string cmd_state(Player &p, const Atoms &args) {
    t_object *box = nullptr;
    BoxDescription d;
    std::string why;
    if (!funcbox_operand(args[1], box, d, why))
        return why;
    p.out << runtime::box_id(box) << " state: hover " << d.hover << " part " << d.part
          << " selected " << d.selected << " dragged " << d.dragged << " inside " << d.inside
          << " input " << d.input << " pending " << d.pending << '\n';
    return "";
}

std::string cmd_bind(Player &, const Atoms &args) {
    std::string why, name;
    if (!name_operand(args[1], name, why, "name"))
        return why;
    t_object *target = nullptr;
    if (args.size() == 3) {
        if (!box_operand(args[2], target, why))
            return why;
    } else {
        target = runtime::receiver_new(name);
        if (!target)
            return "cannot make a receiver for " + name;
    }
    runtime::bind(gensym(name.c_str()), target);
    return "";
}

std::string cmd_save(Player &, const Atoms &args) {
    std::string why, path;
    if (!name_operand(args[1], path, why, "file name"))
        return why;
    std::string reason;
    if (!runtime::patcher_save(path, reason))
        return "cannot save " + path + ": " + reason;
    return "";
}

std::string cmd_load(Player &p, const Atoms &args) {
    std::string why, path;
    if (!name_operand(args[1], path, why, "file name"))
        return why;
    // A file that is no patcher is the host refusing it, as a person opening it would see; a
    // file that cannot be read at all is the script's slip, as for save and paint. Either way
    // the script did not get the patcher it asked for: the line fails.
    std::string reason;
    bool unreadable = false;
    if (runtime::patcher_load(path, reason, &unreadable))
        return "";
    if (unreadable)
        return reason;
    p.printer.remark(reason);
    return "no patcher loaded from " + path;
}

std::string cmd_preset(Player &, const Atoms &args) {
    std::string why;
    long slot = 0;
    if (!long_operand(args[2], INT_MIN, INT_MAX, slot, why, "preset slot"))
        return why;
    if (word_is(args[1], "store"))
        runtime::preset_store(static_cast<int>(slot));
    else if (word_is(args[1], "recall"))
        runtime::preset_recall(static_cast<int>(slot));
    else
        return "bad preset operation: " + operand_text(args[1]) + " (store or recall)";
    return "";
}

std::string cmd_fail(Player &, const Atoms &args) {
    std::string why;
    if (word_is(args[1], "off")) {
        if (args.size() > 2)
            return "extra operand: " + operand_text(args[2]);
        runtime::fail_off();
        return "";
    }
    if (!word_is(args[1], "alloc"))
        return "bad fail operation: " + operand_text(args[1]) + " (alloc or off)";
    if (args.size() < 3)
        return "missing operand: N (fail alloc N [COUNT])";
    long nth = 0, count = 1;
    if (!long_operand(args[2], 1, LONG_MAX, nth, why, "allocation number"))
        return why;
    if (args.size() > 3 && !long_operand(args[3], 1, LONG_MAX, count, why, "count"))
        return why;
    runtime::fail_alloc(nth, count);
    return "";
}

std::string cmd_trace(Player &p, const Atoms &args) {
    if (!word_is(args[1], "redraw"))
        return "bad trace: " + operand_text(args[1]) + " (redraw)";
    if (word_is(args[2], "on"))
        p.printer.trace_redraw = true;
    else if (word_is(args[2], "off"))
        p.printer.trace_redraw = false;
    else
        return "bad trace switch: " + operand_text(args[2]) + " (on or off)";
    return "";
}

std::string cmd_click(Player &, const Atoms &args) {
    t_object *box = nullptr;
    std::string why;
    if (!box_operand(args[1], box, why))
        return why;
    if (!runtime::box_click(box))
        return "not a message box: " + operand_text(args[1]);
    return "";
}

std::string cmd_connect(Player &, const Atoms &args) {
    t_object *from = nullptr, *to = nullptr;
    std::string why;
    long outlet = 0, inlet = 0;
    if (!box_operand(args[1], from, why) || !long_operand(args[2], 0, INT_MAX, outlet, why, "outlet") ||
        !box_operand(args[3], to, why) || !long_operand(args[4], 0, INT_MAX, inlet, why, "inlet"))
        return why;
    if (!runtime::connect(from, static_cast<int>(outlet), to, static_cast<int>(inlet), why))
        return why;
    return "";
}

// The recordings are written when the chain stops; a file that could not be is the script's
// slip, as for save and paint.
void report_recordings(Player &p) {
    for (const std::string &failure : runtime::dsp_record_failures())
        p.report(failure);
}

std::string cmd_dsp(Player &p, const Atoms &args) {
    std::string why;
    if (word_is(args[1], "off")) {
        if (args.size() > 2)
            return "extra operand: " + operand_text(args[2]) + " (dsp off)";
        runtime::dsp_off();
        report_recordings(p);
        return "";
    }
    if (!word_is(args[1], "on"))
        return "bad dsp switch: " + operand_text(args[1]) + " (on or off)";
    if (args.size() != 4)
        return "missing operand (dsp on RATE VECTOR)";
    double rate = 0;
    long vector = 0;
    if (!number_operand(args[2], rate, why, "sample rate") ||
        !long_operand(args[3], 1, 8192, vector, why, "vector size"))
        return why;
    if (!runtime::dsp_on(rate, vector, why))
        return why;
    return "";
}

std::string cmd_tick(Player &, const Atoms &args) {
    std::string why;
    long samples = 0;
    if (!long_operand(args[1], 0, 100000000, samples, why, "sample count"))
        return why;
    if (!runtime::dsp_is_on())
        return "the signal chain is off (dsp on RATE VECTOR first)";
    runtime::dsp_tick(samples);
    return "";
}

std::string cmd_record(Player &, const Atoms &args) {
    t_object *box = nullptr;
    std::string why, path;
    long outlet = 0;
    if (!box_operand(args[1], box, why) || !long_operand(args[2], 0, INT_MAX, outlet, why, "outlet") ||
        !name_operand(args[3], path, why, "file name"))
        return why;
    if (!runtime::dsp_record(box, static_cast<int>(outlet), path, why))
        return why;
    return "";
}

std::string cmd_thread(Player &p, const Atoms &args) {
    if (word_is(args[1], "scheduler"))
        p.on_scheduler = true;
    else if (word_is(args[1], "main"))
        p.on_scheduler = false;
    else
        return "bad thread: " + operand_text(args[1]) + " (scheduler or main)";
    return "";
}

struct Command {
    const char *name;
    std::string (*run)(Player &, const Atoms &);
    size_t min_operands;
    size_t max_operands;
    const char *usage;
    const char *what;               // what it does, for the program's help
};

const size_t ANY = static_cast<size_t>(-1);

const Command commands[] = {
    {"new", cmd_new, 2, ANY, "new ID CLASS [ARGS...]",
     "makes box ID from the atoms typed in it: new A qurvel @nlines 3 @patching_rect 0 0 200 100"},
    {"free", cmd_free, 1, 1, "free ID", "frees the box"},
    {"mouse", cmd_mouse, 4, ANY, "mouse ID EVENT X Y [MODS...]",
     "EVENT (enter leave move down drag up doubleclick) at box pixels X Y; MODS: shift "
     "control alt right command, or the host's bit mask of them (2 4 8 32 1)"},
    {"key", cmd_key, 2, ANY, "key ID KEY [MODS...]",
     "a key press for the box clicked last: KEY a character or delete backspace left right "
     "up down tab escape; MODS as for mouse"},
    {"wheel", cmd_wheel, 5, ANY, "wheel ID X Y DX DY [MODS...]",
     "the mouse wheel over the box at box pixels X Y, by DX DY; MODS as for mouse"},
    {"size", cmd_size, 3, 3, "size ID W H", "resizes the box"},
    {"paint", cmd_paint, 2, 2, "paint ID FILE.png|.svg|.txt",
     "writes the box's picture (PNG, or SVG for .svg), or for .txt its paint's graphics calls "
     "as text, one a line"},
    {"get", cmd_get, 2, 2, "get ID ATTR", "prints an attribute: ID ATTR: ATOMS"},
    {"points", cmd_points, 1, 1, "points ID", "prints each line: ID line I [N]: x y | x y ..."},
    {"state", cmd_state, 1, 1, "state ID", "prints the box's mouse state: hover, selection, drag"},
    {"bind", cmd_bind, 1, 2, "bind NAME [ID]",
     "a receiver that prints what NAME gets; with ID, box ID takes what is sent to NAME"},
    {"save", cmd_save, 1, 1, "save FILE.json", "saves the patcher"},
    {"load", cmd_load, 1, 1, "load FILE.json", "makes the boxes and cords of a saved patcher"},
    {"preset", cmd_preset, 2, 2, "preset store|recall N", "stores or recalls preset slot N"},
    {"fail", cmd_fail, 1, 3, "fail alloc N [COUNT] | fail off",
     "the Nth allocation from now and COUNT - 1 after it fail; off ends it"},
    {"trace", cmd_trace, 2, 2, "trace redraw on|off", "prints ID redraw at every paint"},
    {"click", cmd_click, 1, 1, "click ID", "a message box of a loaded patcher sends its text"},
    {"connect", cmd_connect, 4, 4, "connect ID OUTLET ID INLET",
     "a patch cord from an outlet of one box to an inlet of another (signal cords too)"},
    {"dsp", cmd_dsp, 1, 3, "dsp on RATE VECTOR | dsp off",
     "starts the signal chain at that sample rate and vector size (each signal box's dsp64 "
     "once, in creation order), or stops it and writes the recordings"},
    {"tick", cmd_tick, 1, 1, "tick N",
     "computes N samples (whole vectors, rounded up) on the audio thread; clocks fire between "
     "vectors"},
    {"record", cmd_record, 3, 3, "record ID OUTLET FILE.wav|.txt",
     "records the signal outlet from the next tick on: 32-bit float WAV, or one sample a line "
     "for .txt; written at dsp off or the end of the script"},
    {"thread", cmd_thread, 1, 1, "thread scheduler|main",
     "the message lines after it are delivered on the host's scheduler thread, each waited "
     "for before the step goes on, or on the main thread again (as at the start)"},
};

const Command *command_find(const std::string &word) {
    for (const Command &c : commands)
        if (word == c.name)
            return &c;
    return nullptr;
}

bool is_command_name(const std::string &word) { return command_find(word) != nullptr; }

// ---------------------------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------------------------

// A message typed into a box's inlet. A number in the selector's place is what a message box
// sends as int, float or list; the list keeps the number among its atoms.
void send_message(t_object *box, const Atoms &msg) {
    const t_atom &head = msg[0];
    if (is_symbol(head)) {
        runtime::send(box, head.a_w.w_sym, static_cast<long>(msg.size() - 1), msg.data() + 1);
        return;
    }
    const char *selector = msg.size() > 1         ? "list"
                           : head.a_type == A_LONG ? "int"
                                                   : "float";
    runtime::send(box, gensym(selector), static_cast<long>(msg.size()), msg.data());
}

void play_line(Player &p, const std::string &text) {
    // The reader drops empty messages, so a leading comma would let the next word pass for
    // the line's first word.
    size_t first = text.find_first_not_of(" \t");
    if (first != std::string::npos && text[first] == ',') {
        p.report("a line begins with a box id or a command, not a comma");
        return;
    }
    std::vector<Atoms> messages;
    std::string why;
    if (!runtime::parse_messages(text, messages, why)) {
        p.report(why);
        return;
    }
    if (messages.empty() || messages[0].empty())
        return;
    const t_atom &head = messages[0][0];
    std::string word = is_symbol(head) ? symbol_text(head.a_w.w_sym) : "";
    if (const Command *c = is_symbol(head) ? command_find(word) : nullptr) {
        for (size_t i = 1; i < messages.size(); i++)
            if (!messages[i].empty()) {
                p.report(std::string("a command takes no comma (") + c->usage + ")");
                return;
            }
        const Atoms &args = messages[0];
        size_t operands = args.size() - 1;
        if (operands < c->min_operands) {
            p.report(std::string("missing operand (") + c->usage + ")");
            return;
        }
        if (c->max_operands != ANY && operands > c->max_operands) {
            p.report("extra operand: " + operand_text(args[c->max_operands + 1]) + " (" +
                     c->usage + ")");
            return;
        }
        std::string failure = c->run(p, args);
        if (!failure.empty())
            p.report(failure);
        return;
    }
    if (!is_symbol(head) || !runtime::box_find(word)) {
        p.report("unknown command or box: " + operand_text(head));
        return;
    }
    auto deliver = [&] {
        for (size_t i = 0; i < messages.size(); i++) {
            Atoms msg = i == 0 ? Atoms(messages[0].begin() + 1, messages[0].end()) : messages[i];
            if (msg.empty())
                continue;
            // Looked up again for every message: one message of a line may free what another
            // names.
            t_object *box = runtime::box_find(word);
            if (!box)
                break;
            send_message(box, msg);
        }
    };
    // The whole line is one event of the scheduler, as a message box's commas are; the main
    // thread waits for it, so what it prints comes before the step's deferred work.
    if (p.on_scheduler)
        runtime::scheduler_call(deliver);
    else
        deliver();
}

bool is_skipped(const std::string &line) {
    for (char ch : line) {
        if (std::isspace(static_cast<unsigned char>(ch)))
            continue;
        return ch == '#';
    }
    return true;
}

}  // namespace

std::string commands_help() {
    std::string text =
        "  A line of a script is a command, or a box id and messages to that box's inlet,\n"
        "  commas between them (A add 0 0 1000 1, float 500); blank lines and lines that\n"
        "  begin with # are skipped. Commands:\n";
    // Each command's operands, and beside them what it does, wrapped at 90 columns.
    const size_t column = 38, width = 90;
    for (const Command &c : commands) {
        std::string line = std::string("    ") + c.usage;
        line.resize(std::max(line.size() + 1, column), ' ');
        std::istringstream words(c.what);
        std::string word;
        while (words >> word) {
            if (line.size() > column && line.size() + 1 + word.size() > width) {
                text += line + "\n";
                line = std::string(column, ' ');
            } else if (line.size() > column) {
                line += ' ';
            }
            line += word;
        }
        text += line + "\n";
    }
    text += "  What it prints, one line per event: ID outN: SELECTOR ATOMS, ID post: TEXT (warn,\n"
            "  error), ID notify: modified, NAME recv: SELECTOR ATOMS, ID print: ATOMS, and\n"
            "  host: TEXT for the host's own remarks.\n"
            "  Exit status: 0 when every line played; 1 when a line failed (it is reported on\n"
            "  standard error as FILE:LINE: WHY), a load of a file the host refused as no\n"
            "  patcher included (an extension of the script format: its host: line prints\n"
            "  too); 2 when the script cannot be opened.\n"
            "  Threads: commands and, at first, message lines run on the host's main thread.\n"
            "  After thread scheduler, each message line is delivered on the host's scheduler\n"
            "  thread; there defer queues its body at the front of the main thread's queue, so\n"
            "  it runs in the step after the line, before what was queued at the back. What\n"
            "  the threads print comes out in the order it happens.\n";
    return text;
}

int play(std::istream &in, const std::string &file_name, std::ostream &out, std::ostream &err) {
    Player p(out, err, file_name);
    runtime::set_watcher(&p.printer);
    // The object's class comes from its plug-in on the host's search path, loaded before the
    // first step as a host loads a patcher's classes before it plays (or it is linked in and
    // registered by the caller). Without it, each `new` reports the folders searched.
    runtime::init(nullptr);
    // A run without the object plays what it can (each `new` says why it made no box), and
    // fails: what the script is for cannot be seen.
    std::string why;
    if (!runtime::load_class("qurvel", why)) {
        err << "qurvel run: cannot load the object: " << why << '\n';
        p.failed = true;
    }
    runtime::reset();

    std::string line;
    while (std::getline(in, line)) {
        p.line_no++;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (is_skipped(line))
            continue;
        play_line(p, line);
        runtime::after_step();
        out.flush();
    }

    // A chain still running stops first, as the end of a step, and writes its recordings.
    if (runtime::dsp_is_on()) {
        runtime::dsp_off();
        report_recordings(p);
    }
    // Closing the patcher: reset frees the boxes the script left, newest first, ends failure
    // injection and drops the bindings; nothing of that is an event of the script.
    runtime::set_watcher(nullptr);
    runtime::reset();
    out.flush();
    err.flush();
    return p.failed ? 1 : 0;
}

}  // namespace script_player
