// plugins.cpp: finding and loading plug-ins, as the host loads a class the first time a box
// of it is made.
//
// A plug-in is a shared library named CLASS.mxl_ARCH (CLASS.mxe64 on Windows) that exports
// ext_main and takes every host name from the host (plugin_open_*.cpp open it). It is never
// closed: its class, methods and symbols stay registered for the life of the process.
#include "host_internal.h"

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
        EntryPoint entry = host::plugin_open(path, why);
        if (!entry) return false;
        init(entry);
        if (find_class(class_name.c_str())) return true;
        why = path + " did not register the class " + class_name;
        return false;
    }
    why = file + " not found: " + folders_text(g_search_path);
    return false;
}

}  // namespace runtime
