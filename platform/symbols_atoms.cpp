// symbols_atoms.cpp: the stand-in's symbol table (the atoms are the SDK layer's).
#include "host_internal.h"
#include "sdk_host.h"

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

// The host's symbol for a name: the SDK's gensym (sdk/atoms.cpp) asks it.
t_symbol *sdk_host_symbol(const char *s) {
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
