// standard_boxes.cpp: the host's own boxes that a help patcher is made of: message, comment,
// flonum, number, and the object boxes print, p (a subpatcher), route, prepend and receive.
//
// They are classes like any other, registered by the host itself before any library loads,
// so that a patcher file, `new` in a script and the window treat them as they treat a qurvel
// box: made from a dictionary, painted by their paint method, clicked through mousedown, wired
// by cords. What a file holds for them beyond what they use (numinlets, fonts ...) is kept and
// written back when the patcher is saved, as the host keeps what it does not read.
//
// An object box comes as the host saves it (maxclass "newobj", its class the first word of its
// text, its arguments the rest); it is saved again as such. A subpatcher box holds a patcher,
// which the patcher file reads and writes; the box itself only shows its text.
#include "host_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Entries = std::vector<std::pair<t_symbol *, std::vector<t_atom>>>;

enum t_stdkind {
    KIND_MESSAGE, KIND_COMMENT, KIND_FLONUM, KIND_NUMBER, KIND_PRINT, KIND_SUBPATCHER, KIND_ROUTE,
    KIND_PREPEND, KIND_RECEIVE
};

struct t_stdbox {
    t_jbox box;                 // header: the host's box
    t_symbol *text;             // what the box shows (attribute "text"); the message it sends
    std::vector<void *> *outs;  // left to right; a number box's right one stays silent here
    double value;               // flonum and number: the number shown
    long kind;                  // t_stdkind
    long from_newobj;           // saved as an object box
    Entries *kept;              // the file's other keys, written back by jsave
    t_symbol *bound;            // receive: the name it is bound to
};

struct t_stdclass {
    const char *name;
    long kind;
    int inlets;                 // as the host draws them
    int outlets;                // route: one more than it has arguments
    double width, height;       // default size
    bool object_box;            // typed into an object box, saved as "newobj"
};

const t_stdclass std_classes[] = {
    {"message", KIND_MESSAGE, 2, 1, 80., 22., false},
    {"comment", KIND_COMMENT, 1, 0, 150., 20., false},
    {"flonum", KIND_FLONUM, 1, 2, 50., 22., false},
    {"number", KIND_NUMBER, 1, 2, 50., 22., false},
    {"print", KIND_PRINT, 1, 0, 60., 22., true},
    {"p", KIND_SUBPATCHER, 0, 0, 80., 22., true},
    {"route", KIND_ROUTE, 2, 0, 80., 22., true},
    {"prepend", KIND_PREPEND, 2, 1, 80., 22., true},
    {"receive", KIND_RECEIVE, 0, 1, 80., 22., true},
};

t_class *g_classes[sizeof std_classes / sizeof std_classes[0]];

const t_stdclass *std_class_of(const t_object *x) {
    if (!x) return nullptr;
    for (size_t i = 0; i < sizeof std_classes / sizeof std_classes[0]; ++i)
        if (g_classes[i] && host::object_class(x) == g_classes[i]) return &std_classes[i];
    return nullptr;
}

// One message out of an outlet, as a message box sends what it holds: a symbol in front is
// the selector; a number in front makes it int, float or list.
void send_atoms(void *out, std::vector<t_atom> &m) {
    if (!out || m.empty()) return;
    if (m[0].a_type == A_SYM) {
        outlet_anything(out, atom_getsym(&m[0]), (short)(m.size() - 1), m.data() + 1);
    } else if (m.size() > 1) {
        outlet_list(out, gensym("list"), (short)m.size(), m.data());
    } else if (m[0].a_type == A_FLOAT) {
        outlet_float(out, atom_getfloat(&m[0]));
    } else {
        outlet_anything(out, gensym("int"), 1, m.data());
    }
}

void *outlet_at(const t_stdbox *x, size_t i) {
    return x->outs && i < x->outs->size() ? (*x->outs)[i] : nullptr;
}

// Passes a message on as it came: bang, int, float, list or anything.
void send_message(void *out, t_symbol *s, long argc, const t_atom *argv) {
    static t_symbol *s_bang = gensym("bang"), *s_list = gensym("list");
    if (!out) return;
    if (s == s_bang) outlet_bang(out);
    else if (s == s_list) outlet_list(out, s_list, (short)argc, (t_atom *)argv);
    else outlet_anything(out, s, (short)argc, (t_atom *)argv);
}

// An object box's arguments: the atoms of its text after its class name.
std::vector<t_atom> box_arguments(const t_stdbox *x) {
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    if (!runtime::parse_messages(x->text->s_name, messages, why) || messages.empty() ||
        messages[0].empty())
        return {};
    return std::vector<t_atom>(messages[0].begin() + 1, messages[0].end());
}

bool atoms_match(const t_atom &a, const t_atom &b) {
    bool na = a.a_type != A_SYM, nb = b.a_type != A_SYM;
    if (na != nb) return false;
    return na ? atom_getfloat(&a) == atom_getfloat(&b) : a.a_w.w_sym == b.a_w.w_sym;
}

// route: a message whose selector, or whose first number, is one of the arguments goes out of
// that argument's outlet without it (a bang when nothing is left); any other goes out of the
// rightmost outlet whole.
void route_message(t_stdbox *x, t_symbol *s, long argc, const t_atom *argv) {
    static t_symbol *s_int = gensym("int"), *s_float = gensym("float"), *s_list = gensym("list");
    std::vector<t_atom> args = box_arguments(x);
    bool numeric = (s == s_int || s == s_float || s == s_list) && argc > 0 && argv[0].a_type != A_SYM;
    t_atom key;
    if (numeric) key = argv[0];
    else atom_setsym(&key, s);
    for (size_t i = 0; i < args.size(); ++i) {
        if (!atoms_match(args[i], key)) continue;
        std::vector<t_atom> rest(argv + (numeric ? 1 : 0), argv + argc);
        if (rest.empty()) outlet_bang(outlet_at(x, i));
        else send_atoms(outlet_at(x, i), rest);
        return;
    }
    send_message(outlet_at(x, args.size()), s, argc, argv);
}

// prepend: the arguments in front of the message; a number or a list loses its selector.
void prepend_message(t_stdbox *x, t_symbol *s, long argc, const t_atom *argv) {
    static t_symbol *s_int = gensym("int"), *s_float = gensym("float"), *s_list = gensym("list");
    std::vector<t_atom> m = box_arguments(x);
    if (s != s_int && s != s_float && s != s_list) {
        t_atom a;
        atom_setsym(&a, s);
        m.push_back(a);
    }
    m.insert(m.end(), argv, argv + argc);
    send_atoms(outlet_at(x, 0), m);
}

std::string joined_text(long argc, const t_atom *argv) {
    if (argc == 1 && argv[0].a_type == A_SYM) return atom_getsym(&argv[0])->s_name;
    std::string s;
    for (long i = 0; i < argc; ++i) s += (i ? " " : "") + runtime::atom_text(argv[i]);
    return s;
}

t_max_err text_set(t_stdbox *x, t_object *, long argc, t_atom *argv) {
    x->text = gensym(joined_text(argc > 0 && argv ? argc : 0, argv).c_str());
    jbox_redraw(&x->box);
    return MAX_ERR_NONE;
}

// One message to the object bound to a name, as a semicolon in a message box sends it; a name
// nothing is bound to takes nothing.
void send_named(t_symbol *name, std::vector<t_atom> &m) {
    if (!name || !name->s_thing || m.empty()) return;
    if (!host::delivery_enter(std::string("the sends to ") + name->s_name + " make a loop"))
        return;
    host::dispatch_message((t_object *)name->s_thing, nullptr, (long)m.size(), m.data());
    host::delivery_exit();
}

// Sends the box's text, each message between commas in turn; "$1" .. "$9" take the atoms of
// the message that triggered it, as the host's message box does. What follows a semicolon
// goes to the receivers named: "; foo 1, 2; bar 3" sends 1 and 2 to foo, then 3 to bar, and
// only what comes before the first semicolon leaves by the outlet.
void message_send(t_stdbox *x, long argc, const t_atom *argv) {
    std::vector<std::vector<t_atom>> messages;
    std::string why;
    if (!host::read_messages(x->text->s_name, true, messages, why)) {
        host::report_remark("message: " + why);
        return;
    }
    // The messages are one delivery: a loop they start is stopped for all of them.
    if (!host::delivery_enter("the messages of " + runtime::box_id(&x->box.b_ob) + " make a loop"))
        return;
    bool to_outlet = true, name_next = false;
    t_symbol *receiver = nullptr;
    for (std::vector<t_atom> &m : messages) {
        if (host::delivery_stopped()) break;
        if (m.size() == 1 && m[0].a_type == A_SEMI) {
            to_outlet = false;
            name_next = true;
            receiver = nullptr;
            continue;
        }
        for (t_atom &a : m) {
            if (a.a_type != A_SYM) continue;
            const char *s = atom_getsym(&a)->s_name;
            if (s[0] == '$' && s[1] >= '1' && s[1] <= '9' && s[2] == 0) {
                long i = s[1] - '1';
                if (i < argc) a = argv[i];
                else atom_setlong(&a, 0);
            }
        }
        if (to_outlet) {
            send_atoms(outlet_at(x, 0), m);
            continue;
        }
        if (name_next) {
            if (m.empty()) continue;
            // The first word after a semicolon names the receiver; a number names none.
            receiver = m[0].a_type == A_SYM ? atom_getsym(&m[0]) : nullptr;
            m.erase(m.begin());
            name_next = false;
        }
        send_named(receiver, m);
    }
    host::delivery_exit();
}

// The whole number an int box holds for a value: cut toward zero, and held at the ends of
// the long range (nan is 0), as atom_getlong reads a float.
t_atom_long whole_of(double v) {
    t_atom a;
    atom_setfloat(&a, v);
    return atom_getlong(&a);
}

void number_show(t_stdbox *x, double v) {
    x->value = x->kind == KIND_NUMBER ? (double)whole_of(v) : v;
    jbox_redraw(&x->box);
}

void number_send(t_stdbox *x) {
    if (x->kind == KIND_NUMBER) {
        t_atom a;
        atom_setlong(&a, whole_of(x->value));
        outlet_anything(outlet_at(x, 0), gensym("int"), 1, &a);
    } else {
        outlet_float(outlet_at(x, 0), x->value);
    }
}

// ------------------------------------------------------------------------------------------
// Handlers
// ------------------------------------------------------------------------------------------

void std_anything(t_stdbox *x, t_symbol *s, long argc, t_atom *argv) {
    static t_symbol *s_bang = gensym("bang"), *s_set = gensym("set"), *s_list = gensym("list"),
                    *s_int = gensym("int"), *s_float = gensym("float");
    switch (x->kind) {
    case KIND_MESSAGE:
        if (s == s_set) text_set(x, nullptr, argc, argv);
        else if (s == s_bang) message_send(x, 0, nullptr);
        else if (s == s_int || s == s_float || s == s_list) message_send(x, argc, argv);
        else {
            // An anything fills $1 with its selector, as the host's message box does.
            std::vector<t_atom> all(1);
            atom_setsym(&all[0], s);
            all.insert(all.end(), argv, argv + argc);
            message_send(x, (long)all.size(), all.data());
        }
        break;
    case KIND_FLONUM:
    case KIND_NUMBER:
        if (s == s_set && argc > 0) {
            number_show(x, atom_getfloat(argv));
        } else if (s == s_bang) {
            number_send(x);
        } else if ((s == s_int || s == s_float || s == s_list) && argc > 0 &&
                   (argv[0].a_type == A_LONG || argv[0].a_type == A_FLOAT)) {
            number_show(x, atom_getfloat(argv));
            number_send(x);
        } else {
            host::report_remark(std::string(x->kind == KIND_FLONUM ? "flonum" : "number") +
                                ": doesn't understand \"" + s->s_name + "\"");
        }
        break;
    case KIND_PRINT:
        host::report_printed(&x->box.b_ob, s, argc, argv);
        break;
    case KIND_COMMENT:
        if (s == s_set) text_set(x, nullptr, argc, argv);
        break;
    case KIND_ROUTE:
        route_message(x, s, argc, argv);
        break;
    case KIND_PREPEND:
        prepend_message(x, s, argc, argv);
        break;
    case KIND_RECEIVE:
        send_message(outlet_at(x, 0), s, argc, argv);
        break;
    case KIND_SUBPATCHER:
        break;
    }
}

// A click on a message box sends it; the other boxes take no click here.
void std_mousedown(t_stdbox *x, t_object *, t_pt, long) {
    if (x->kind == KIND_MESSAGE) message_send(x, 0, nullptr);
}

void std_jsave(t_stdbox *x, t_dictionary *d) {
    if (x->from_newobj) {
        t_atom a;
        atom_setsym(&a, gensym("newobj"));
        dictionary_appendatoms(d, gensym("maxclass"), 1, &a);
    }
    if (x->kept)
        for (auto &e : *x->kept)
            dictionary_appendatoms(d, e.first, (long)e.second.size(), e.second.data());
}

// ------------------------------------------------------------------------------------------
// Paint: the host's look, near enough to read a help patcher by
// ------------------------------------------------------------------------------------------

const t_jrgba INK = {0.1, 0.1, 0.1, 1.};

void draw_text(t_jgraphics *g, const std::string &text, double x, double y, double w, double h,
               double size, long weight, t_jrgba ink = INK) {
    t_jfont *font = jfont_create("Arial", JGRAPHICS_FONT_SLANT_NORMAL,
                                 (t_jgraphics_font_weight)weight, size);
    t_jtextlayout *layout = jtextlayout_create();
    if (font && layout) {
        jtextlayout_set(layout, text.c_str(), font, x, y, w, h,
                        (t_jgraphics_text_justification)(JGRAPHICS_TEXT_JUSTIFICATION_LEFT |
                                                         JGRAPHICS_TEXT_JUSTIFICATION_TOP),
                        (t_jgraphics_textlayout_flags)0);
        jtextlayout_settextcolor(layout, &ink);
        jtextlayout_draw(layout, g);
    }
    if (layout) jtextlayout_destroy(layout);
    if (font) jfont_destroy(font);
}

double font_size_of(const t_stdbox *x) {
    if (x->kept)
        for (auto &e : *x->kept)
            if (e.first == gensym("fontsize") && !e.second.empty()) {
                double s = atom_getfloat(&e.second[0]);
                if (s >= 6 && s <= 72) return s;
            }
    return 11.;
}

// A comment, one layout per line as runtime::comment_lines breaks it.
void draw_wrapped(t_jgraphics *g, const std::string &text, double width, double size,
                  long weight) {
    double y = 2;
    for (const std::string &line : runtime::comment_lines(text, width, size)) {
        draw_text(g, line, 3, y, width - 4, size * 1.35, size, weight);
        y += size * 1.35;
    }
}

void std_paint(t_stdbox *x, t_object *view) {
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(view);
    if (!g) return;
    double w = x->box.b_patching_rect.width, h = x->box.b_patching_rect.height;
    double size = font_size_of(x);
    if (x->kind == KIND_COMMENT) {
        draw_wrapped(g, x->text->s_name, w, size, 0);
        return;
    }
    t_jrgba fill = {0.86, 0.86, 0.86, 1.}, edge = {0.45, 0.45, 0.45, 1.};
    if (x->kind == KIND_FLONUM || x->kind == KIND_NUMBER) fill = {0.33, 0.33, 0.33, 1.};
    if (x->from_newobj) fill = {0.97, 0.97, 0.97, 1.};
    jgraphics_rectangle(g, 0.5, 0.5, w - 1, h - 1);
    jgraphics_set_source_jrgba(g, &fill);
    jgraphics_fill(g);
    jgraphics_rectangle(g, 0.5, 0.5, w - 1, h - 1);
    jgraphics_set_source_jrgba(g, &edge);
    jgraphics_set_line_width(g, 1.);
    jgraphics_stroke(g);
    if (x->kind == KIND_FLONUM || x->kind == KIND_NUMBER) {
        t_jrgba light = {0.9, 0.9, 0.9, 1.};
        jgraphics_move_to(g, 3, h / 2 - 4);
        jgraphics_line_to(g, 8, h / 2);
        jgraphics_line_to(g, 3, h / 2 + 4);
        jgraphics_set_source_jrgba(g, &light);
        jgraphics_fill(g);
        // Six digits, and the point of a float even when it is whole ("1."), as the host shows.
        char digits[64];
        if (x->kind == KIND_NUMBER) std::snprintf(digits, sizeof digits, "%lld", (long long)whole_of(x->value));
        else std::snprintf(digits, sizeof digits, "%g", x->value);
        std::string shown = digits;
        if (x->kind == KIND_FLONUM && shown.find_first_of(".ein") == std::string::npos) shown += '.';
        draw_text(g, shown, 11, 3, w - 13, h - 4, size, 0, light);
        return;
    }
    draw_text(g, x->text->s_name, 4, 3, w - 6, h - 4, size, 0);
}

// ------------------------------------------------------------------------------------------
// Life
// ------------------------------------------------------------------------------------------

// Returns the box, or none when it cannot be had (the host then says so).
void *std_new(t_symbol *s, long argc, t_atom *argv) {
    const t_stdclass *sc = nullptr;
    t_class *c = nullptr;
    for (size_t i = 0; i < sizeof std_classes / sizeof std_classes[0]; ++i)
        if (s && s->s_name == std::string(std_classes[i].name)) {
            sc = &std_classes[i];
            c = g_classes[i];
        }
    if (!sc || !c) return nullptr;
    t_stdbox *x = (t_stdbox *)object_alloc(c);
    if (!x) return nullptr;
    x->kind = sc->kind;
    x->text = gensym("");
    x->kept = new Entries;
    x->outs = new std::vector<void *>;
    x->from_newobj = sc->object_box;
    t_dictionary *d = object_dictionaryarg(argc, argv);
    if (d) {
        static const char *const own[] = {"id", "maxclass", "patching_rect", "text"};
        for (long i = 0; i < sdk_dictionary_count(d); ++i) {
            long n;
            const t_atom *values;
            t_symbol *key = sdk_dictionary_entry(d, i, &n, &values);
            bool skip = false;
            for (const char *k : own) skip = skip || key == gensym(k);
            if (!skip) x->kept->emplace_back(key, std::vector<t_atom>(values, values + n));
        }
    }
    jbox_new(&x->box, 0, argc, argv);
    x->box.b_firstin = &x->box.b_ob;
    attr_dictionary_process(x, d);
    if (sc->object_box && x->text == gensym("")) x->text = gensym(sc->name);
    // Made right to left: the last outlet made is the leftmost.
    size_t outlets = sc->kind == KIND_ROUTE ? box_arguments(x).size() + 1 : (size_t)sc->outlets;
    x->outs->resize(outlets);
    for (size_t i = outlets; i-- > 0;) (*x->outs)[i] = outlet_new(x, nullptr);
    if (sc->kind == KIND_RECEIVE) {
        std::vector<t_atom> args = box_arguments(x);
        if (!args.empty() && args[0].a_type == A_SYM) {
            x->bound = atom_getsym(&args[0]);
            runtime::bind(x->bound, &x->box.b_ob);
        }
    }
    jbox_ready(&x->box);
    return x;
}

void std_free(t_stdbox *x) {
    jbox_free(&x->box);
    if (x->bound && x->bound->s_thing == &x->box.b_ob) runtime::bind(x->bound, nullptr);
    delete x->kept;
    x->kept = nullptr;
    delete x->outs;
    x->outs = nullptr;
}

}  // namespace

namespace host {

void standard_boxes_register() {
    if (g_classes[0]) return;
    for (size_t i = 0; i < sizeof std_classes / sizeof std_classes[0]; ++i) {
        const t_stdclass &sc = std_classes[i];
        t_class *c = class_new(sc.name, host::as_method(std_new), host::as_method(std_free), (long)sizeof(t_stdbox),
                               nullptr, A_GIMME, 0);
        c->c_flags |= CLASS_FLAG_NEWDICTIONARY;
        jbox_initclass(c, 0);
        class_attr_addattr_format(c, "patching_rect", "default", gensym("float64"), 0,
                                  "0. 0. %f %f", sc.width, sc.height);
        class_addmethod(c, host::as_method(std_anything), "anything", A_GIMME, 0);
        class_addmethod(c, host::as_method(std_paint), "paint", A_CANT, 0);
        class_addmethod(c, host::as_method(std_mousedown), "mousedown", A_CANT, 0);
        class_addmethod(c, host::as_method(std_jsave), "jsave", A_CANT, 0);
        class_addattr(c, attr_offset_new("text", gensym("symbol"), 0, nullptr, host::as_method(text_set),
                                         (long)offsetof(t_stdbox, text)));
        // A number box shows its value, not a text: it saves none.
        if (sc.kind != KIND_FLONUM && sc.kind != KIND_NUMBER)
            class_attr_addattr_parse(c, "text", "save", gensym("long"), 0, "1");
        class_register(gensym("box"), c);
        g_classes[i] = c;
    }
}

bool standard_box_ports(t_object *x, int &inlets, int &outlets) {
    const t_stdclass *sc = std_class_of(x);
    if (!sc) return false;
    inlets = sc->inlets;
    outlets = (int)((const t_stdbox *)x)->outs->size();
    return true;
}

bool standard_box_inlet(t_object *x, int inlet, t_symbol *s, long argc, const t_atom *argv) {
    const t_stdclass *sc = std_class_of(x);
    if (!sc || inlet < 1 || inlet >= sc->inlets) return false;
    if (sc->kind != KIND_MESSAGE) return true;   // arguments stay as typed here
    // The right inlet of a message box sets its text without sending it.
    std::vector<t_atom> atoms(argv, argv + argc);
    static t_symbol *s_list = gensym("list"), *s_int = gensym("int"), *s_float = gensym("float");
    if (s != s_list && s != s_int && s != s_float) {
        t_atom a;
        atom_setsym(&a, s);
        atoms.insert(atoms.begin(), a);
    }
    text_set((t_stdbox *)x, nullptr, (long)atoms.size(), atoms.data());
    return true;
}

}  // namespace host

namespace runtime {

bool box_click(t_object *box) {
    const t_stdclass *sc = std_class_of(box);
    if (!sc || sc->kind != KIND_MESSAGE) return false;
    message_send((t_stdbox *)box, 0, nullptr);
    return true;
}

}  // namespace runtime

namespace runtime {

std::vector<std::string> comment_lines(const std::string &text, double width, double size) {
    std::vector<std::string> lines;
    size_t per_line = (size_t)std::max(8., (width - 4) / (size * 0.52));
    size_t i = 0;
    while (i < text.size()) {
        size_t end = std::min(text.size(), i + per_line);
        if (end < text.size()) {
            size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > i) end = space;
        }
        lines.push_back(text.substr(i, end - i));
        i = end;
        while (i < text.size() && text[i] == ' ') ++i;
    }
    return lines;
}

}  // namespace runtime
