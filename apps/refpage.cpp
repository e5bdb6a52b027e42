// refpage.cpp: `qurvel refpage`, the reference page that the host's documentation browser shows
// for the object (docs/refpages/qurvel.maxref.xml in the package).
//
// Like `qurvel reference`, it reads everything from the class as the entry point registered
// it: the messages a patcher can send (every method not registered A_CANT) with arguments
// from their kinds, the class's own attributes with their attribute-attributes, the help texts
// of the inlet and outlets. The descriptions come from the same table as reference.md.
#include "refpage.h"

#include "reference.h"
#include "runtime.h"

#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string xml_escape(const std::string &text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A description from the Markdown tables: backticks are the browser's to style, not text.
std::string plain(const std::string &text) {
    std::string out;
    for (char c : text)
        if (c != '`') out += c;
    return xml_escape(out);
}

std::string atoms_text(const std::vector<t_atom> &atoms) {
    std::string out;
    for (size_t i = 0; i < atoms.size(); ++i) {
        const t_atom &a = atoms[i];
        bool bare = a.a_type == A_SYM && a.a_w.w_sym->s_name[0] != 0;
        out += (i ? " " : "") + (bare ? std::string(a.a_w.w_sym->s_name) : runtime::atom_text(a));
    }
    return out;
}

const std::vector<t_atom> *attr_attr(const runtime::AttrInfo &a, const char *name) {
    for (const auto &kv : a.attrs)
        if (kv.first == name) return &kv.second;
    return nullptr;
}

struct Arg {
    std::string name, type;
    bool optional;
};

// Arguments from the registered kinds, named after the usage form where it names them
// ("set INDEX X Y": index, x, y).
std::vector<Arg> method_args(const runtime::MethodInfo &m, const char *usage) {
    std::vector<std::string> words;
    if (usage) {
        std::istringstream in(plain(usage));
        std::string w;
        in >> w;   // the message's own name
        while (in >> w) words.push_back(w);
    }
    std::vector<Arg> args;
    for (long k : m.kinds) {
        Arg a{"", "", false};
        switch (k) {
        case A_LONG: a.type = "int"; break;
        case A_DEFLONG: a.type = "int"; a.optional = true; break;
        case A_FLOAT: a.type = "float"; break;
        case A_DEFFLOAT: a.type = "float"; a.optional = true; break;
        case A_SYM: a.type = "symbol"; break;
        case A_DEFSYM: a.type = "symbol"; a.optional = true; break;
        case A_GIMME: a.type = "list"; a.optional = true; break;
        default: continue;
        }
        size_t i = args.size();
        if (k != A_GIMME && i < words.size() && words[i].find_first_of("[]|.") == std::string::npos) {
            for (char c : words[i]) a.name += (char)std::tolower((unsigned char)c);
        } else {
            a.name = k == A_GIMME ? "arguments" : "value";
        }
        args.push_back(a);
    }
    return args;
}

const char *const outlet_outputs[][2] = {
    {"float/list", "Out left outlet: the Y of the working line at the X received (a list LINE Y "
              "for every line with readmultiline on), and the Y of the point asked by nth."},
    {"list", "Out the second outlet: the samples X Y of linedump and listlinedump."},
    {"list", "Out the third outlet: the points of dump and listdump, the fix reports of getfix, "
             "and clear before a dump when cleardump is on."},
    {"bang", "Out the right outlet: after every change made with the mouse."},
};

const char *const DISCUSSION =
    "A qurvel box holds a function of nlines lines (1 unless the box is made with @nlines). "
    "Each line is a chain of points in order of X; the segment between two points is straight, "
    "or a quadratic or cubic Bezier curve shaped by the control points b0 (incoming) and b1 "
    "(outgoing) of the points at its ends. One line at a time, the working line (line), is "
    "drawn in front, edited with the mouse and by message, and read: a number X gives its Y out "
    "of the left outlet. On a curve, Y is found by a root finder whose accuracy (eps) and step "
    "bound (iter) are attributes. Edits by message and with the mouse can be taken back with "
    "undo and done again with redo, up to undos steps. Boxes with the same name share one "
    "function, its points and its history, anywhere in Max; each keeps its own view and working "
    "line. The points are saved with the patcher and in presets. A number attribute takes "
    "finite numbers, inside its values where they are given; any other value is refused with a "
    "warning that names the attribute and what it takes, unless its description says that it "
    "is clipped or kept.";

// What every edit has in common, said once after each message that edits.
const char *const EDIT_NOTE =
    " It is an edit: undo takes it back, and in a box that shares a name it changes the function "
    "of every box of that name.";

bool is_edit(const std::string &name) {
    for (const char *e : {"add", "clear", "clearall", "set", "list"})
        if (name == e) return true;
    return false;
}

// The short form: what a message does up to its first qualification.
std::string digest_of(const std::string &what) {
    size_t end = what.find("; ");
    return end == std::string::npos ? what : what.substr(0, end);
}

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = (char)std::toupper((unsigned char)text[0]);
    return text;
}

// An attribute's description: what it does, its values and its default, in words.
std::string attr_description(const runtime::AttrInfo &a, const std::string &label) {
    std::string what = reference_attr_what(a.name);
    std::string out = capitalised(what.empty() ? label : what) + ".";
    const std::vector<t_atom> *style = attr_attr(a, "style");
    std::string st = style ? atoms_text(*style) : "";
    const std::vector<t_atom> *min = attr_attr(a, "min"), *max = attr_attr(a, "max");
    std::string from = min && max ? "from " + atoms_text(*min) + " to " + atoms_text(*max) : "";
    if (st == "rgba") out += " A colour: red, green, blue and alpha, each " + from + ".";
    if (st == "onoff") out += " 1 turns it on, 0 off.";
    if (const std::vector<t_atom> *e = attr_attr(a, "enumvals")) {
        out += " Values:";
        for (size_t i = 0; i < e->size(); ++i)
            out += std::string(i ? "," : "") + " " + std::to_string(i) + " " + atoms_text({(*e)[i]});
        out += ".";
    }
    if (!from.empty() && st != "rgba") out += " F" + from.substr(1) + ".";
    if (const std::vector<t_atom> *d = attr_attr(a, "default"))
        out += " Default: " + atoms_text(*d) + ".";
    if (a.flags & ATTR_SET_OPAQUE_USER)
        out += " Set only when the box is made, as @" + a.name + " in the box.";
    return out;
}

}  // namespace

std::string refpage_xml() {
    runtime::init(nullptr);
    std::string why;
    t_class *c = runtime::load_class("qurvel", why) ? runtime::find_class("qurvel") : nullptr;
    if (!c) return "";
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n"
        << "<!-- Generated by `qurvel refpage` from the class as registered; do not edit. -->\n"
        << "<c74object name=\"qurvel\" module=\"max\" category=\"U/I\">\n"
        << "\t<digest>Draw, edit and read breakpoint functions of lines and curves</digest>\n"
        << "\t<description>A box holding a function of one or more lines, each a chain of points "
           "joined by straight segments or by quadratic and cubic curves shaped by control "
           "points. Draw and edit the working line with the mouse or by message; a number X "
           "gives its Y. Boxes of one name share one function.</description>\n"
        << "\t<metadatalist>\n"
        << "\t\t<metadata name=\"author\">qurvel</metadata>\n"
        << "\t\t<metadata name=\"tag\">U/I</metadata>\n"
        << "\t\t<metadata name=\"tag\">Data</metadata>\n"
        << "\t</metadatalist>\n";

    ReferenceAssist assist = reference_assist();
    out << "\t<inletlist>\n";
    out << "\t\t<inlet id=\"0\" type=\"anything\">\n\t\t\t<digest>" << xml_escape(assist.inlet)
        << "</digest>\n\t\t\t<description>A number X reads the Y at X; a list edits points; "
           "messages and attributes by name.</description>\n\t\t</inlet>\n\t</inletlist>\n"
           "\t<outletlist>\n";
    for (long i = 0; i < 4; ++i) {
        out << "\t\t<outlet id=\"" << i << "\" type=\"" << outlet_outputs[i][0]
            << "\">\n\t\t\t<digest>" << xml_escape(assist.outlets[i]) << "</digest>\n\t\t</outlet>\n";
    }
    out << "\t</outletlist>\n";
    // The box takes no plain arguments; what can only be typed in it are these attributes.
    out << "\t<objarglist>\n";
    for (const runtime::AttrInfo &a : runtime::class_attributes(c)) {
        if (a.host_attribute || !(a.flags & ATTR_SET_OPAQUE_USER)) continue;
        const std::vector<t_atom> *label = attr_attr(a, "label");
        std::string type = a.type == "symbol" ? "symbol" : a.type == "float64" ? "float" : "int";
        out << "\t\t<objarg name=\"@" << xml_escape(a.name) << "\" optional=\"1\" type=\"" << type
            << "\">\n\t\t\t<digest>" << xml_escape(label ? atoms_text(*label) : a.name)
            << "</digest>\n\t\t\t<description>" << plain(attr_description(a, a.name))
            << "</description>\n\t\t</objarg>\n";
    }
    out << "\t</objarglist>\n";

    out << "\t<methodlist>\n";
    for (const runtime::MethodInfo &m : runtime::class_methods(c)) {
        bool host_only = false;
        for (long k : m.kinds) host_only = host_only || k == A_CANT;
        if (host_only) continue;
        const char *what = "";
        const char *usage = reference_message_usage(m.name, &what);
        out << "\t\t<method name=\"" << xml_escape(m.name) << "\">\n\t\t\t<arglist>\n";
        for (const Arg &a : method_args(m, usage))
            out << "\t\t\t\t<arg name=\"" << a.name << "\" type=\"" << a.type << "\" optional=\""
                << (a.optional ? 1 : 0) << "\" />\n";
        out << "\t\t\t</arglist>\n\t\t\t<digest>" << plain(capitalised(digest_of(what)))
            << "</digest>\n"
            << "\t\t\t<description>" << (usage ? "Typed as " + plain(usage) + ": " : "")
            << plain(what) << "." << (is_edit(m.name) ? EDIT_NOTE : "")
            << "</description>\n\t\t</method>\n";
    }
    out << "\t</methodlist>\n";

    out << "\t<attributelist>\n";
    for (const runtime::AttrInfo &a : runtime::class_attributes(c)) {
        if (a.host_attribute) continue;
        const std::vector<t_atom> *label = attr_attr(a, "label");
        std::string digest = label ? atoms_text(*label) : a.name;
        std::string what = reference_attr_what(a.name);
        out << "\t\t<attribute name=\"" << xml_escape(a.name) << "\" get=\""
            << ((a.flags & ATTR_GET_OPAQUE_USER) ? 0 : 1) << "\" set=\""
            << ((a.flags & ATTR_SET_OPAQUE_USER) ? 0 : 1) << "\" type=\"" << a.type
            << "\" size=\"" << a.size << "\">\n"
            << "\t\t\t<digest>" << xml_escape(digest) << "</digest>\n"
            << "\t\t\t<description>" << plain(attr_description(a, digest))
            << "</description>\n\t\t\t<attributelist>\n";
        for (const char *aa : {"label", "style", "category", "default", "min", "max"}) {
            const std::vector<t_atom> *v = attr_attr(a, aa);
            if (!v) continue;
            bool value = std::string(aa) == "default" || std::string(aa) == "min" ||
                         std::string(aa) == "max";
            out << "\t\t\t\t<attribute name=\"" << aa << "\" get=\"1\" set=\"1\" type=\""
                << (value ? a.type : std::string("symbol")) << "\" size=\"" << (value ? v->size() : 1)
                << "\" value=\"" << xml_escape(atoms_text(*v)) << "\" />\n";
        }
        if (const std::vector<t_atom> *e = attr_attr(a, "enumvals")) {
            out << "\t\t\t\t<attribute name=\"enumvals\" get=\"1\" set=\"1\" type=\"atom\" size=\""
                << e->size() << "\">\n\t\t\t\t\t<enumlist>\n";
            for (size_t i = 0; i < e->size(); ++i)
                out << "\t\t\t\t\t\t<enum name=\"" << xml_escape(atoms_text({(*e)[i]}))
                    << "\">\n\t\t\t\t\t\t\t<digest>" << i << "</digest>\n\t\t\t\t\t\t</enum>\n";
            out << "\t\t\t\t\t</enumlist>\n\t\t\t\t</attribute>\n";
        }
        out << "\t\t\t</attributelist>\n\t\t</attribute>\n";
    }
    out << "\t</attributelist>\n";

    out << "\t<misc name=\"Output\">\n";
    for (const auto &o : outlet_outputs)
        out << "\t\t<entry name=\"" << o[0] << "\">\n\t\t\t<description>" << xml_escape(o[1])
            << "</description>\n\t\t</entry>\n";
    out << "\t</misc>\n\t<discussion>" << xml_escape(DISCUSSION) << "</discussion>\n";
    out << "\t<seealsolist>\n";
    for (const char *name : reference_see_also())
        out << "\t\t<seealso name=\"" << xml_escape(name) << "\" />\n";
    out << "\t</seealsolist>\n</c74object>\n";
    return out.str();
}

int refpage_main(int argc, char **argv) {
    (void)argv;
    if (argc > 1) {
        std::cerr << "usage: qurvel refpage\n";
        return 2;
    }
    std::string xml = refpage_xml();
    if (xml.empty()) {
        std::cerr << "qurvel refpage: qurvel is not registered\n";
        return 1;
    }
    std::cout << xml;
    return 0;
}
