// plugin_open_posix.cpp: opening a plug-in with the dynamic loader. RTLD_NOW makes a name the
// host lacks a load failure with the loader's reason; RTLD_LOCAL keeps one plug-in's names
// from standing in for another's.
#include "host_internal.h"

#include <dlfcn.h>

namespace host {

runtime::EntryPoint plugin_open(const std::string &path, std::string &why) {
    void *lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char *reason = dlerror();
        why = "cannot load " + path + ": " + (reason ? reason : "unknown reason");
        return nullptr;
    }
    runtime::EntryPoint entry = (runtime::EntryPoint)dlsym(lib, "ext_main");
    if (!entry) {
        why = path + " has no ext_main";
        dlclose(lib);
    }
    return entry;
}

}  // namespace host

namespace runtime {

method code_address(method m) { return m; }

}  // namespace runtime
