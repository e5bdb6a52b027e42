// common_symbols.cpp: the table of common symbols behind the SDK's _sym_* names.
//
// A plug-in's copy of the SDK's commonsyms.c asks for the table once at load and reads its
// symbols by field. The fields are the SDK's, in its order (generated from commonsyms.h);
// each holds the symbol of its name, but for the few whose text cannot be a C name.
#include "host_internal.h"

#include <cstring>
#include <mutex>

namespace {

// Texts that a field name spells differently: "#B" is s_pound_B, "Sans Serif" s_Sans_Serif.
const char *symbol_text(const char *field, std::string &buffer) {
    if (std::strncmp(field, "pound_", 6) == 0) {
        buffer = std::string("#") + (field + 6);
        return buffer.c_str();
    }
    if (std::strcmp(field, "Sans_Serif") == 0) return "Sans Serif";
    return field;
}

t_common_symbols_table *make_table() {
    t_common_symbols_table *t = new t_common_symbols_table();
    t->version = COMMON_SYMBOLS_VERSION;
    std::string buffer;
#define COMMON_SYMBOL(field) t->s_##field = gensym(symbol_text(#field, buffer));
#include "common_symbols.inc"
#undef COMMON_SYMBOL
    return t;
}

}  // namespace

extern "C" {

t_common_symbols_table *common_symbols_gettable(void) {
    static std::once_flag once;
    static t_common_symbols_table *table = nullptr;
    std::call_once(once, [] { table = make_table(); });
    return table;
}

}  // extern "C"
