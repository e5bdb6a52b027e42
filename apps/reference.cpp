// reference.cpp: `qurvel reference`, the class's reference page in Markdown. Everything the host
// holds (the methods and their argument kinds, the attributes with their attribute-attributes,
// the help texts) is read from what the entry point registered, so that the page cannot drift
// from the code; only the one-line descriptions and usage forms are written here, and a
// registered name without one shows up on the page as missing.
#include "reference.h"

#include "box_description.h"
#include "runtime.h"

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The host's own setter as a class registers it, to tell it from a setter of the class's.
method host_setter(t_max_err (*setter)(t_object *, t_object *, long, t_atom *))
{
    return reinterpret_cast<method>(reinterpret_cast<void (*)(void)>(setter));
}

struct MessageDoc {
    const char *name;
    const char *usage;      // as typed in a message box; none for the host's own methods
    const char *what;
};

const MessageDoc message_docs[] = {
    {"int", "`int X`", "outputs the working line's Y at X out of outlet 0 (as `float`)"},
    {"float", "`float X`",
     "outputs the working line's Y at X out of outlet 0; with `readmultiline` on, a list "
     "`LINE Y` for every line that has points; draws the read line at X"},
    {"list", "`list ...`",
     "three numbers act as `set INDEX X Y`; two, or four and more, as `add`"},
    {"add", "`add [l LINE] X Y [b0 X Y] [b1 X Y] ...`",
     "adds points; `l LINE` sends the groups after it to that line (else the working line); "
     "`b0` is the incoming, `b1` the outgoing control point of the point before it; "
     "marks the patcher as changed"},
    {"clear", "`clear [INDEX ...]`",
     "empties the working line, or removes the points at the given indices"},
    {"clearall", "`clearall`", "empties every line"},
    {"clearfix", "`clearfix`", "frees every point of the working line"},
    {"dump", "`dump [NAME]`",
     "one list per point of the working line (`X Y [b0 X Y] [b1 X Y]`) out of outlet 2, or to "
     "the object bound to NAME"},
    {"fix", "`fix INDEX 1|0`",
     "fixes (1) or frees (0) a point of the working line: the mouse cannot select, move or "
     "delete a fixed point"},
    {"fixall", "`fixall`", "fixes every point of the working line"},
    {"getfix", "`getfix [INDEX ...]`",
     "out of outlet 2: `fix` and a 0 or 1 for every point of the working line, or "
     "`fix INDEX 0|1` for each index given"},
    {"linedump", "`linedump [NAME] [COUNT] [HIGH | LOW HIGH]`",
     "COUNT (default 10) samples of the working line, evenly spaced over `setdomain`, each a "
     "list `X Y` out of outlet 1 or to NAME; the X sent is mapped onto LOW .. HIGH"},
    {"listdump", "`listdump [NAME]`",
     "all points of the working line in one list, out of outlet 2 or to NAME"},
    {"listlinedump", "`listlinedump [NAME] [COUNT] [HIGH | LOW HIGH]`",
     "the samples of `linedump` in one list `X Y X Y ...`"},
    {"nth", "`nth INDEX`", "outputs the Y of the working line's point INDEX out of outlet 0"},
    {"set", "`set INDEX X Y`",
     "moves a point of the working line, kept inside `setdomain` and `setrange`"},
    {"undo", "`undo`", "takes back the last edit (up to `undos` steps)"},
    {"redo", "`redo`", "does again the last edit taken back"},
    {"refer", "`refer NAME`",
     "shares the function of the boxes named NAME, or starts an empty one under that name"},
    {"derefer", "`derefer`", "stops sharing and starts over with an empty function of its own"},
    {"duplicate", "`duplicate [NAME]`",
     "stops sharing with a copy of the points, under NAME or under no name"},
    {"preset", "`preset`",
     "sent by a preset object that stores: writes the messages that rebuild the function"},
    {"assist", nullptr, "help texts of the inlet and outlets"},
    {"paint", nullptr, "draws the box"},
    {"mousedown", nullptr, "adds, selects, deletes or fixes points; pulls out control points"},
    {"mousedoubleclick", nullptr,
     "with control and the right button: fixes every point of the working line, or frees "
     "them all when all are fixed"},
    {"mousedrag", nullptr, "moves the grabbed point or control point"},
    {"mouseup", nullptr, "ends a drag; after a change, bangs outlet 3 and marks the patcher as changed"},
    {"mouseenter", nullptr, "shows the legend"},
    {"mouseleave", nullptr, "hides the legend and ends the selection"},
    {"mousemove", nullptr, "highlights the point or control point under the mouse"},
    {"notify", nullptr, "the host's own box notification handler"},
    {"jsave", nullptr, "writes the points into the saved patcher, under \"add\""},
    {"mousewheel", nullptr,
     "with `wheelzoom` on, zooms the view around the mouse or, with Command, scrolls it"},
    {"key", nullptr,
     "with the box clicked last: Delete and Backspace delete the selected point, the arrows "
     "nudge it one pixel (ten with shift), Tab and Shift+Tab select the next and previous "
     "point, Escape ends the selection; other keys go on to the host"},
    {"describe", nullptr,
     "tells the host what the box holds: each line's points with their flags, the mouse "
     "state and the box's limits, as entries of a dictionary the host passes"},
};

// What an attribute does beyond what its label says; setters of their own say what they keep.
struct AttrDoc {
    const char *name;
    const char *what;
};

const AttrDoc attr_docs[] = {
    {"name", "boxes of one name share one function, anywhere in the process"},
    {"undos",
     "how many edits `undo` can take back, 0 for none; below 0 refused, above the limit taken as "
     "the limit"},
    {"nlines", "how many lines the function has; below 1 refused, above the limit taken as the limit"},
    {"line", "the line shown in front, edited and read; kept inside 0 .. `nlines` - 1"},
    {"editmode",
     "in the symmetry modes the mouse adds and moves a mirrored partner; another whole number is "
     "kept, with a warning, and read as Normal: the next point the mouse adds sets it back to 0"},
    {"iter", "the steps the root finder may take on a curved segment; clipped into its values"},
    {"eps", "the root finder's tolerance is 10 to the power `eps`; clipped into its values"},
    {"clicksustain", "shown and saved; no behaviour reads it"},
    {"autosustain", "shown and saved; no behaviour reads it"},
    {"hidepoints", "makes `pointcolor` and `pointfixcolor` transparent (1) or opaque (0)"},
    {"hideotherlines", "draws the working line only"},
    {"readline", "draws a line at the last X received"},
    {"cleardump", "the dumps send `clear` to their target first"},
    {"noerror", "silences the reports of lack of memory and of the root finder"},
    {"readmultiline", "a number gives a `LINE Y` list for every line"},
    {"domain", "the X shown; no atoms: `setdomain`, one atom: its high end"},
    {"range", "the Y shown; no atoms: `setrange`"},
    {"setdomain",
     "the X the points take; rescales the working line's points, and sets `domain` too when "
     "that line is empty; undoable"},
    {"setrange",
     "the Y the points take; rescales the working line's points, and sets `range` too when "
     "that line is empty; undoable"},
    {"zoom_x",
     "the part of `domain` shown, as two fractions (0.25 0.75: the middle half); the wheel keeps "
     "them inside 0 .. 1 too"},
    {"zoom_y", "the part of `range` shown, as two fractions"},
    {"patching_rect", "place and size of the box in the patcher"},
    {"grid",
     "grid lines every DX in X and DY in Y, at whole multiples of each step; 0 draws none on "
     "that axis; each step a finite number of 0 or more; saved by the box when set"},
    {"gridcolor", "the grid lines; saved by the box when changed"},
    {"snap",
     "added and dragged points and control points land on the grid's crossings (on one axis "
     "when one step is 0), inside the drag's bounds; Command held suspends it; saved by the "
     "box when on"},
    {"readout",
     "over empty space the legend shows the X and Y under the mouse, in the legend's form; "
     "saved by the box when on"},
    {"wheelzoom",
     "the wheel zooms `zoom_x` (with shift `zoom_y`) around the mouse, and with Command scrolls "
     "them; saved by the box when on"},
};

const char *message_usage(const std::string &name, const char **what)
{
    for (const MessageDoc &d : message_docs)
        if (name == d.name) {
            *what = d.what;
            return d.usage;
        }
    *what = "(not described)";
    return nullptr;
}

const char *attr_what(const std::string &name)
{
    for (const AttrDoc &d : attr_docs)
        if (name == d.name)
            return d.what;
    return "";
}

std::string kind_name(long kind)
{
    switch (kind) {
    case A_LONG: return "`A_LONG`";
    case A_FLOAT: return "`A_FLOAT`";
    case A_SYM: return "`A_SYM`";
    case A_DEFSYM: return "`A_DEFSYM`";
    case A_GIMME: return "`A_GIMME`";
    case A_CANT: return "`A_CANT`";
    case A_DEFLONG: return "`A_DEFLONG`";
    case A_DEFFLOAT: return "`A_DEFFLOAT`";
    default: return "?";
    }
}

// A table cell: a bar would end the cell, a line break the row.
std::string cell(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else if (c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

const std::vector<t_atom> *find_attr(const runtime::AttrInfo &a, const char *name)
{
    for (const auto &kv : a.attrs)
        if (kv.first == name)
            return &kv.second;
    return nullptr;
}

// Atoms as the host prints them, but symbols bare: a table shows a label or a category as the
// inspector does, and only the empty symbol needs its quotes to be seen at all.
std::string atoms_text(const std::vector<t_atom> &atoms, const char *separator = " ")
{
    std::string out;
    for (size_t i = 0; i < atoms.size(); i++) {
        if (i)
            out += separator;
        const t_atom &at = atoms[i];
        bool bare = at.a_type == A_SYM && at.a_w.w_sym->s_name[0] != 0;
        out += bare ? std::string(at.a_w.w_sym->s_name) : runtime::atom_text(at);
    }
    return out;
}

std::string attr_value(const runtime::AttrInfo &a, const char *name)
{
    const std::vector<t_atom> *v = find_attr(a, name);
    return v ? atoms_text(*v) : "";
}

bool attr_on(const runtime::AttrInfo &a, const char *name)
{
    const std::vector<t_atom> *v = find_attr(a, name);
    return v && v->size() == 1 && atom_getlong(&(*v)[0]) != 0;
}

// Enumerated values with the numbers they are stored as, or the min/max the host clips to.
std::string values_text(const runtime::AttrInfo &a)
{
    std::string out;
    if (const std::vector<t_atom> *v = find_attr(a, "enumvals")) {
        for (size_t i = 0; i < v->size(); i++)
            out += (i ? ", " : "") + std::to_string(i) + " " + atoms_text({(*v)[i]});
        return out;
    }
    std::string min = attr_value(a, "min"), max = attr_value(a, "max");
    if (!min.empty() && !max.empty())
        return min + " .. " + max;
    if (!min.empty())
        return "at least " + min;
    if (!max.empty())
        return "at most " + max;
    return "";
}

std::string notes(const runtime::AttrInfo &a)
{
    std::vector<std::string> parts;
    if (attr_on(a, "save"))
        parts.push_back("saved");
    if (attr_on(a, "paint"))
        parts.push_back("redraws");
    if (a.flags & ATTR_SET_OPAQUE_USER)
        parts.push_back("set only when the box is made");
    if (a.setter && runtime::code_address(a.setter) !=
                        runtime::code_address(host_setter(jgraphics_attr_setrgba)))
        parts.push_back("own setter");
    std::string what = attr_what(a.name);
    if (!what.empty())
        parts.push_back(what);
    std::string out;
    for (const std::string &p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

void write_attribute_table(std::ostream &out, const std::vector<runtime::AttrInfo> &attrs)
{
    out << "| attribute | label | type | size | default | style | values | notes |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (const runtime::AttrInfo &a : attrs) {
        std::string style = attr_value(a, "style");
        out << "| `" << a.name << "` | " << cell(attr_value(a, "label")) << " | " << a.type
            << " | " << a.size << " | " << cell(attr_value(a, "default")) << " | "
            << (style.empty() ? "" : "`" + style + "`") << " | " << cell(values_text(a))
            << " | " << cell(notes(a)) << " |\n";
    }
}

}  // namespace

ReferenceAssist reference_assist()
{
    ReferenceAssist texts;
    // The host asks a box of the class for its help texts: kind 1 the inlet, 2 an outlet.
    t_object *box = runtime::box_new("reference", "qurvel", 0, nullptr);
    if (!box)
        return texts;
    texts.inlet = runtime::assist_text(box, 1, 0);
    for (long i = 0; i < 4; i++)
        texts.outlets[i] = runtime::assist_text(box, 2, i);
    runtime::box_free(box);
    return texts;
}

std::string reference_markdown()
{
    runtime::init(nullptr);
    std::string why;
    t_class *c = runtime::load_class("qurvel", why) ? runtime::find_class("qurvel") : nullptr;
    std::ostringstream out;
    if (!c)
        return "qurvel is not registered: " + why + "\n";
    std::vector<runtime::MethodInfo> methods = runtime::class_methods(c);
    std::vector<runtime::AttrInfo> attrs = runtime::class_attributes(c);
    size_t own_attrs = 0;
    for (const runtime::AttrInfo &a : attrs)
        own_attrs += a.host_attribute ? 0 : 1;

    out << "# qurvel reference\n\n"
        << "Generated by `qurvel reference` from the class `qurvel` as the stand-in host holds "
           "it after the entry point ran: " << methods.size() << " methods and " << own_attrs
        << " attributes of its own, and the attributes that the host adds to every box. "
           "Do not edit by hand: `qurvel reference > docs/reference.md`.\n\n";

    out << "## Inlets and outlets\n\n| | help text |\n|---|---|\n";
    ReferenceAssist assist = reference_assist();
    out << "| inlet 0 | " << cell(assist.inlet) << " |\n";
    for (long i = 0; i < 4; i++)
        out << "| outlet " << i << " | " << cell(assist.outlets[i]) << " |\n";

    out << "\n## Messages\n\n"
        << "In the order the class registers them. The kinds are the host's argument kinds; "
           "`A_GIMME` takes any atoms, `A_DEFSYM` an optional symbol. In the usage forms, "
           "brackets mark what may be left out. Every edit can be taken back with `undo`; a "
           "box sharing a name (`name`, `refer`) edits the function of every box of that "
           "name.\n\n"
        << "| message | kinds | usage | what it does |\n|---|---|---|---|\n";
    std::vector<const runtime::MethodInfo *> host_methods;
    for (const runtime::MethodInfo &m : methods) {
        bool host_only = m.kinds.size() == 1 && m.kinds[0] == A_CANT;
        if (host_only) {
            host_methods.push_back(&m);
            continue;
        }
        std::string kinds;
        for (long k : m.kinds)
            kinds += (kinds.empty() ? "" : " ") + kind_name(k);
        const char *what;
        const char *usage = message_usage(m.name, &what);
        out << "| `" << m.name << "` | " << (kinds.empty() ? "none" : kinds) << " | "
            << cell(usage ? usage : "") << " | " << cell(what) << " |\n";
    }

    out << "\n## Methods the host calls\n\n"
        << "Registered with `A_CANT`: a patcher cannot send them; the host calls them with its "
           "own arguments.\n\n"
        << "| method | what it does |\n|---|---|\n";
    for (const runtime::MethodInfo *m : host_methods) {
        const char *what;
        message_usage(m->name, &what);
        out << "| `" << m->name << "` | " << cell(what) << " |\n";
    }

    // The class's categories in the order it declared them; the host's attributes last.
    std::vector<std::string> order;
    for (const runtime::AttrInfo &a : attrs) {
        std::string cat = a.host_attribute ? "" : attr_value(a, "category");
        bool seen = false;
        for (const std::string &o : order)
            seen = seen || o == cat;
        if (!seen && !a.host_attribute)
            order.push_back(cat);
    }
    out << "\n## Attributes\n\n"
        << "By inspector category. Every attribute can be typed in the box (`@nlines 3`) and, "
           "unless it is set only when the box is made, set by a message of its name "
           "(`domain 0 500`). \"saved\": kept in the patcher; \"redraws\": the host redraws "
           "the box when it changes; \"own setter\": the object checks the value and keeps "
           "what depends on it up to date. A number attribute takes finite numbers, inside "
           "its values where they are given: a symbol, an infinity, a value that is not a "
           "number or one outside is refused with a warning that names the attribute and what "
           "it takes, and the attribute keeps its value, unless its notes say otherwise.\n";
    for (const std::string &cat : order) {
        std::vector<runtime::AttrInfo> group;
        for (const runtime::AttrInfo &a : attrs)
            if (!a.host_attribute && attr_value(a, "category") == cat)
                group.push_back(a);
        out << "\n### " << (cat.empty() ? "(no category)" : cat) << "\n\n";
        write_attribute_table(out, group);
    }
    std::vector<runtime::AttrInfo> host_attrs;
    for (const runtime::AttrInfo &a : attrs)
        if (a.host_attribute)
            host_attrs.push_back(a);
    if (!host_attrs.empty()) {
        out << "\n### Added by the host\n\n"
            << "Every box has them; the class gives their defaults.\n\n";
        write_attribute_table(out, host_attrs);
    }

    // The limits are the object's own: a box made for the purpose tells them.
    BoxDescription lim;
    t_object *probe = runtime::box_new("reference-limits", "qurvel", 0, nullptr);
    bool known = probe && box_describe(probe, lim, why);
    if (probe)
        runtime::box_free(probe);
    if (!known)
        return out.str() + "\n## Limits\n\nThe box did not tell its limits: " + why + "\n";
    out << "\n## Limits\n\n"
        << "Counts that a box argument, a saved patcher or a message can make as large as it "
           "likes are held to these, so that one box cannot make the host ask for gigabytes "
           "or stall it. Each is named in the console when it is met.\n\n"
        << "| count | limit | why | when above it |\n|---|---|---|---|\n"
        << "| `nlines` | " << lim.max_lines
        << " | every edit copies the per-line arrays for `undo`, and a number with "
           "`readmultiline` sends a list per line | warns `nlines: N is above the limit of "
        << lim.max_lines << " lines; " << lim.max_lines << " taken` and makes that many |\n"
        << "| `undos` | " << lim.max_undos
        << " | the history keeps up to twice that many copies of the whole function | warns "
           "`undos: N is above the limit of "
        << lim.max_undos << " steps; " << lim.max_undos << " taken` and keeps that many |\n"
        << "| bytes of the undo history | " << lim.history_times
        << " times the size of the function's points, and at least "
        << (lim.history_floor >> 20)
        << " MiB | each step holds a copy of the whole function: 1,000 steps of 100,000 points "
           "would take gigabytes | drops the oldest steps, silently; the newest step of `undo` "
           "and of `redo` always stays |\n"
        << "| samples of `linedump`, `listlinedump` | " << lim.dump_max_samples
        << " | a dump runs on the thread that sent it (on the main thread when the scheduler's "
           "sent it), which would stall for minutes | reports "
           "`too many samples (N); the limit is "
        << lim.dump_max_samples << "` and sends nothing |\n"
        << "| atoms of one list out of an outlet (`listdump`, `listlinedump`) | "
        << lim.dump_max_outlet_atoms
        << " | the host counts an outlet's atoms in a short; a named receiver takes more | "
           "reports `too many atoms for one list (N); the limit is "
        << lim.dump_max_outlet_atoms << "` and sends nothing |\n";
    return out.str();
}

const char *reference_message_usage(const std::string &name, const char **what)
{
    return message_usage(name, what);
}

const char *reference_attr_what(const std::string &name) { return attr_what(name); }

const std::vector<const char *> &reference_see_also()
{
    // What plays a function's points (line, curve~) and what stores them (preset).
    static const std::vector<const char *> names = {"line", "curve~", "preset"};
    return names;
}

int reference_main(int argc, char **argv)
{
    if (argc > 1) {
        std::cerr << "qurvel reference: extra operand " << argv[1]
                  << " (usage: qurvel reference)\n";
        return 2;
    }
    std::cout << reference_markdown();
    return 0;
}
