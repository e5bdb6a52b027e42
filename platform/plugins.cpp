// plugins.cpp: finding and loading plug-ins, as the host loads a class the first time a box
// of it is made.
//
// A plug-in is a shared object named CLASS.mxl_ARCH that exports ext_main and takes every host
// name from the process. It is opened with RTLD_NOW, so that a name the host lacks is a load
// failure with the loader's reason rather than a crash later, and RTLD_LOCAL, so that one
// plug-in's names never stand in for another's. It is never closed: its class, methods and
// symbols stay registered for the life of the process.
#include "host_internal.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <mutex>

namespace {

std::vector<std::string> g_search_path;
std::mutex g_load_mutex;

bool is_file(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string folders_text(const std::vector<std::string> &folders) {
    if (folders.empty()) return "no folder to search";
    std::string s = "searched ";
    for (size_t i = 0; i < folders.size(); ++i) {
        if (i) s += ", ";
        s += folders[i];
    }
    return s;
}

}  // namespace

namespace runtime {

void set_search_path(const std::vector<std::string> &folders) {
    std::lock_guard<std::mutex> lock(g_load_mutex);
    g_search_path = folders;
}

const std::vector<std::string> &search_path() { return g_search_path; }

std::string plugin_file_name(const std::string &class_name) {
    return class_name + QURVEL_PLUGIN_SUFFIX;
}

bool load_class(const std::string &class_name, std::string &why) {
    std::lock_guard<std::mutex> lock(g_load_mutex);
    if (find_class(class_name.c_str())) return true;
    if (class_name.empty() || class_name.find('/') != std::string::npos) {
        why = "not a class name";
        return false;
    }
    std::string file = plugin_file_name(class_name);
    for (const std::string &folder : g_search_path) {
        std::string path = (folder.empty() ? std::string(".") : folder) + "/" + file;
        if (!is_file(path)) continue;
        void *lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char *reason = dlerror();
            why = "cannot load " + path + ": " + (reason ? reason : "unknown reason");
            return false;
        }
        EntryPoint entry = (EntryPoint)dlsym(lib, "ext_main");
        if (!entry) {
            why = path + " has no ext_main";
            dlclose(lib);
            return false;
        }
        init(entry);
        if (find_class(class_name.c_str())) return true;
        why = path + " did not register the class " + class_name;
        return false;
    }
    why = file + " not found: " + folders_text(g_search_path);
    return false;
}

}  // namespace runtime
