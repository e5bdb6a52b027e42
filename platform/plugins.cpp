// plugins.cpp: finding and loading plug-ins, as the host loads a class the first time a box
// of it is made.
//
// A plug-in is a shared library named CLASS.mxl_ARCH (CLASS.mxe64 on Windows) that exports
// ext_main and takes every host name from the host (plugin_open_*.cpp open it). It is never
// closed: its class, methods and symbols stay registered for the life of the process.
#include "host_internal.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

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

// The file that a package's init files map a class to, as the host reads every package's init
// folder at start: lines "max objectfile CLASS FILE;" in the .txt files of FOLDER/init and of
// FOLDER/../init (a package's externals folder beside its init folder), in the order of their
// names, the first mapping winning. "" when none maps the class.
std::string mapped_file(const std::string &folder, const std::string &class_name) {
    std::string base = folder.empty() ? std::string(".") : folder;
    for (const std::string &init : {base + "/init", base + "/../init"}) {
        DIR *dir = opendir(init.c_str());
        if (!dir) continue;
        std::vector<std::string> files;
        while (dirent *e = readdir(dir)) {
            std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) files.push_back(name);
        }
        closedir(dir);
        std::sort(files.begin(), files.end());
        for (const std::string &name : files) {
            std::ifstream in(init + "/" + name);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::replace(text.begin(), text.end(), ';', '\n');
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line)) {
                std::istringstream words(line);
                std::string host, command, mapped, file;
                if (words >> host >> command >> mapped >> file && host == "max" &&
                    command == "objectfile" && mapped == class_name)
                    return file;
            }
        }
    }
    return "";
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
        std::string base = folder.empty() ? std::string(".") : folder;
        std::string path = base + "/" + file;
        // A class of another's file (several classes in one library) is found by its mapping.
        if (!is_file(path)) {
            std::string mapped = mapped_file(folder, class_name);
            if (mapped.empty() || !is_file(base + "/" + plugin_file_name(mapped))) continue;
            path = base + "/" + plugin_file_name(mapped);
        }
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
