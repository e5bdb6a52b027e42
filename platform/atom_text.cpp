// atom_text.cpp: atoms as the script output prints them, and atoms read from text as a
// message box reads them.
#include "host_internal.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

std::string float_text(double f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
    // The shortest of the three precisions that reads back as the same double: 17 digits
    // always do, the shorter ones usually print what a person typed.
    char buf[40];
    for (int precision = 15; precision <= 17; ++precision) {
        snprintf(buf, sizeof buf, "%.*g", precision, f);
        if (strtod(buf, nullptr) == f) break;
    }
    std::string text = buf;
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Six decimals, as the host's console shows a float to a person, trailing zeros dropped and
// the point kept (1000.). A value those decimals would show as 0, or one too large for them
// to be read, takes six significant digits with an exponent instead.
std::string console_float_text(double f) {
    if (!std::isfinite(f)) return float_text(f);
    char buf[64];
    double a = std::fabs(f);
    if (a != 0 && (a < 0.0000005 || a >= 1e15)) {
        snprintf(buf, sizeof buf, "%g", f);
        return buf;
    }
    snprintf(buf, sizeof buf, "%.6f", f);
    std::string text = buf;
    text.erase(text.find_last_not_of('0') + 1);
    if (text == "-0.") text = "0.";   // the zero that a negative zero is shows no sign
    return text;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

namespace host {

bool read_messages(const std::string &text, bool semicolons,
                   std::vector<std::vector<t_atom>> &messages, std::string &why) {
    // Every comma ends a message, empty or not, so that the reader can tell a line that
    // begins with a comma; only what follows the last comma is dropped when empty. A ';'
    // stands as a message of one A_SEMI atom.
    struct Read {
        std::vector<std::vector<t_atom>> out;
        std::vector<t_atom> current;
        void end_message() {
            out.push_back(current);
            current.clear();
        }
    } read;
    t_sdk_read result = sdk_read_atoms(
        text.data(), text.size(), semicolons ? 1 : 0,
        [](void *context, const t_atom *a) { ((Read *)context)->current.push_back(*a); },
        [](void *context, char c) {
            Read *r = (Read *)context;
            r->end_message();
            if (c != ';') return;
            t_atom semi;
            semi.a_type = A_SEMI;
            semi.a_w.w_long = 0;
            r->current.push_back(semi);
            r->end_message();
        },
        &read);
    if (result != SDK_READ_DONE) {
        why = result == SDK_READ_UNTERMINATED ? "unterminated quote" : "out of memory";
        return false;
    }
    if (!read.current.empty()) read.out.push_back(read.current);
    messages = std::move(read.out);
    return true;
}

}  // namespace host

namespace runtime {

std::string atom_text(const t_atom &a, AtomForm form) {
    switch (a.a_type) {
    case A_LONG: {
        char buf[32];
        snprintf(buf, sizeof buf, "%" PRId64, (int64_t)a.a_w.w_long);
        return buf;
    }
    case A_FLOAT:
        return form == AtomForm::console ? console_float_text(a.a_w.w_float) : float_text(a.a_w.w_float);
    case A_SYM: {
        const char *name = a.a_w.w_sym ? a.a_w.w_sym->s_name : "";
        bool quote = !*name;
        for (const char *p = name; *p; ++p)
            if (is_blank(*p)) quote = true;
        return quote ? "\"" + std::string(name) + "\"" : std::string(name);
    }
    case A_OBJ: return "<object>";
    default: return "<nothing>";
    }
}

std::string print_text(t_symbol *selector, long argc, const t_atom *argv, AtomForm form) {
    std::string text;
    static t_symbol *s_float = gensym("float"), *s_int = gensym("int"), *s_list = gensym("list");
    if (selector && selector != s_float && selector != s_int && selector != s_list)
        text = selector->s_name;
    for (long i = 0; i < argc; ++i) text += (text.empty() ? "" : " ") + atom_text(argv[i], form);
    return text;
}

bool parse_messages(const std::string &text, std::vector<std::vector<t_atom>> &messages,
                    std::string &why) {
    return host::read_messages(text, false, messages, why);
}

}  // namespace runtime

namespace host {

bool parse_atoms(const std::string &text, std::vector<t_atom> &out, std::string &why) {
    std::vector<std::vector<t_atom>> messages;
    if (!runtime::parse_messages(text, messages, why)) return false;
    out.clear();
    for (auto &m : messages) out.insert(out.end(), m.begin(), m.end());
    return true;
}

}  // namespace host
