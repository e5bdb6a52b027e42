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

bool all_digits(const std::string &s, size_t from) {
    if (from >= s.size()) return false;
    for (size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, with a '.' or an exponent.
bool is_float_text(const std::string &s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t int_digits = 0, frac_digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++int_digits; }
    bool dot = false, exponent = false;
    if (i < n && s[i] == '.') {
        dot = true;
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++frac_digits; }
    }
    if (int_digits + frac_digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++exp_digits; }
        if (!exp_digits) return false;
    }
    return i == n && (dot || exponent);
}

t_atom word_atom(const std::string &w) {
    t_atom a;
    size_t sign = (!w.empty() && (w[0] == '+' || w[0] == '-')) ? 1 : 0;
    if (all_digits(w, sign)) {
        errno = 0;
        long long v = strtoll(w.c_str(), nullptr, 10);   // saturates at the ends on overflow
        atom_setlong(&a, (t_atom_long)v);
    } else if (is_float_text(w)) {
        atom_setfloat(&a, strtod(w.c_str(), nullptr));   // overflow gives inf, as typed
    } else {
        atom_setsym(&a, gensym(w.c_str()));
    }
    return a;
}

}  // namespace

namespace host {

bool read_messages(const std::string &text, bool semicolons,
                   std::vector<std::vector<t_atom>> &messages, std::string &why) {
    std::vector<std::vector<t_atom>> out;
    std::vector<t_atom> current;
    // Every comma ends a message, empty or not, so that the reader can tell a line that
    // begins with a comma; only what follows the last comma is dropped when empty.
    auto end_message = [&]() {
        out.push_back(current);
        current.clear();
    };
    auto ends_atom = [&](char c) { return c == ',' || (semicolons && c == ';'); };
    size_t i = 0, n = text.size();
    while (i < n) {
        char c = text[i];
        if (is_blank(c)) { ++i; continue; }
        if (c == ',') { end_message(); ++i; continue; }
        if (semicolons && c == ';') {
            end_message();
            t_atom semi;
            semi.a_type = A_SEMI;
            semi.a_w.w_long = 0;
            current.push_back(semi);
            end_message();
            ++i;
            continue;
        }
        if (c == '"') {
            size_t close = text.find('"', i + 1);
            if (close == std::string::npos) {
                why = "unterminated quote";
                return false;
            }
            t_atom a;
            atom_setsym(&a, gensym(text.substr(i + 1, close - i - 1).c_str()));
            current.push_back(a);
            i = close + 1;
            continue;
        }
        size_t start = i;
        while (i < n && !is_blank(text[i]) && !ends_atom(text[i]) && text[i] != '"') ++i;
        current.push_back(word_atom(text.substr(start, i - start)));
    }
    if (!current.empty()) out.push_back(current);
    messages = std::move(out);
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
