// symbols_atoms.cpp: the symbol table and the atom accessors.
#include "host_internal.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// Symbols are never freed: the object keeps them in records and compares them by address for
// the life of the process. The name lives in the map's key, whose storage a rehash keeps.
struct SymbolTable {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<host::t_symrec>> table;
};

SymbolTable &symbols() {
    static SymbolTable *t = new SymbolTable;   // outlives every static destructor's gensym
    return *t;
}

}  // namespace

extern "C" {

t_symbol *gensym(const char *s) {
    if (!s) s = "";
    SymbolTable &t = symbols();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.table.find(s);
    if (it != t.table.end()) return &it->second->sym;
    host::t_symrec *rec = new host::t_symrec;
    rec->id = (uint32_t)t.table.size();
    auto inserted = t.table.emplace(std::string(s), std::unique_ptr<host::t_symrec>(rec));
    // The SDK declares the name writable; the host never writes it, nor may anyone else.
    rec->sym.s_name = const_cast<char *>(inserted.first->first.c_str());
    rec->sym.s_thing = nullptr;
    return &rec->sym;
}

long atom_gettype(const t_atom *a) { return a ? (long)a->a_type : (long)A_NOTHING; }

t_atom_long atom_getlong(const t_atom *a) {
    if (!a) return 0;
    if (a->a_type == A_LONG) return a->a_w.w_long;
    if (a->a_type == A_FLOAT) {
        double f = a->a_w.w_float;
        // Truncation toward zero; out-of-range and nan would be undefined as a cast.
        if (std::isnan(f)) return 0;
        if (f >= 9223372036854775807.0) return std::numeric_limits<t_atom_long>::max();
        if (f <= -9223372036854775808.0) return std::numeric_limits<t_atom_long>::min();
        return (t_atom_long)f;
    }
    return 0;
}

t_atom_float atom_getfloat(const t_atom *a) {
    if (!a) return 0.;
    if (a->a_type == A_FLOAT) return a->a_w.w_float;
    if (a->a_type == A_LONG) return (double)a->a_w.w_long;
    return 0.;
}

t_symbol *atom_getsym(const t_atom *a) {
    if (a && a->a_type == A_SYM && a->a_w.w_sym) return a->a_w.w_sym;
    return gensym("");
}

void *atom_getobj(const t_atom *a) {
    return a && a->a_type == A_OBJ ? (void *)a->a_w.w_obj : nullptr;
}

t_max_err atom_setlong(t_atom *a, t_atom_long b) {
    if (!a) return MAX_ERR_GENERIC;
    a->a_type = A_LONG;
    a->a_w.w_long = b;
    return MAX_ERR_NONE;
}

t_max_err atom_setfloat(t_atom *a, double b) {
    if (!a) return MAX_ERR_GENERIC;
    a->a_type = A_FLOAT;
    a->a_w.w_float = b;
    return MAX_ERR_NONE;
}

t_max_err atom_setsym(t_atom *a, t_symbol *b) {
    if (!a) return MAX_ERR_GENERIC;
    a->a_type = A_SYM;
    a->a_w.w_sym = b ? b : gensym("");
    return MAX_ERR_NONE;
}

t_max_err atom_setobj(t_atom *a, void *b) {
    if (!a) return MAX_ERR_GENERIC;
    a->a_type = A_OBJ;
    a->a_w.w_obj = (t_object *)b;
    return MAX_ERR_NONE;
}

}  // extern "C"
