// plugin_open_windows.cpp: opening a plug-in with the Windows loader, which resolves every
// import at load (a name MaxAPI.dll lacks fails the load with the system's reason).
//
// A plug-in takes malloc, calloc, realloc and free from its C runtime's DLL. Once it is
// loaded, those four slots of its import table in memory are pointed at the host's counting
// layer (memory.cpp), which can fail them on demand, as the copies linked with wrapped names
// do on Linux; the file on disk stays as it was installed. What the plug-in's own start-up
// allocated before that is freed through the counting layer too, which only counts it.
#include "host_internal.h"

#include <windows.h>

#include <cstring>

namespace host {

namespace {

std::wstring wide(const std::string &utf8) {
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring w((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &w[0], n);
    w.resize((size_t)n - 1);
    return w;
}

std::string system_reason(DWORD code) {
    char *text = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, (LPSTR)&text, 0, nullptr);
    std::string s = n && text ? std::string(text, n) : "error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

// The C runtime's DLLs a plug-in may take its allocator from.
bool is_c_runtime(const char *dll) {
    return !_strnicmp(dll, "msvcr", 5) || !_strnicmp(dll, "ucrtbase", 8) ||
           !_strnicmp(dll, "api-ms-win-crt-", 15);
}

void *counting_function(const char *name) {
    if (!std::strcmp(name, "malloc")) return (void *)&__wrap_malloc;
    if (!std::strcmp(name, "calloc")) return (void *)&__wrap_calloc;
    if (!std::strcmp(name, "realloc")) return (void *)&__wrap_realloc;
    if (!std::strcmp(name, "free")) return (void *)&__wrap_free;
    return nullptr;
}

// Points the plug-in's allocator imports at the counting layer.
void count_allocations(HMODULE lib) {
    BYTE *base = (BYTE *)lib;
    const IMAGE_NT_HEADERS *nt =
        (const IMAGE_NT_HEADERS *)(base + ((const IMAGE_DOS_HEADER *)base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY &dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return;
    for (const IMAGE_IMPORT_DESCRIPTOR *d = (const IMAGE_IMPORT_DESCRIPTOR *)(base + dir.VirtualAddress);
         d->Name; ++d) {
        if (!is_c_runtime((const char *)(base + d->Name))) continue;
        const IMAGE_THUNK_DATA *names = (const IMAGE_THUNK_DATA *)(
            base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA *slots = (IMAGE_THUNK_DATA *)(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const IMAGE_IMPORT_BY_NAME *by_name =
                (const IMAGE_IMPORT_BY_NAME *)(base + names->u1.AddressOfData);
            void *to = counting_function((const char *)by_name->Name);
            if (!to) continue;
            DWORD was;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                                &was))
                continue;
            slots->u1.Function = (ULONG_PTR)to;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, was, &was);
        }
    }
}

}  // namespace

runtime::EntryPoint plugin_open(const std::string &path, std::string &why) {
    HMODULE lib = LoadLibraryW(wide(path).c_str());
    if (!lib) {
        why = "cannot load " + path + ": " + system_reason(GetLastError());
        return nullptr;
    }
    runtime::EntryPoint entry = (runtime::EntryPoint)(void (*)(void))GetProcAddress(lib, "ext_main");
    if (!entry) {
        why = path + " has no ext_main";
        FreeLibrary(lib);
        return nullptr;
    }
    count_allocations(lib);
    return entry;
}

}  // namespace host

namespace runtime {

// An import thunk is `jmp [rip + disp32]` (FF 25), the slot being the import table's.
method code_address(method m) {
    const unsigned char *code = (const unsigned char *)(void *)m;
    if (!code || code[0] != 0xFF || code[1] != 0x25) return m;
    int32_t disp;
    std::memcpy(&disp, code + 2, sizeof disp);
    method target;
    std::memcpy(&target, code + 6 + disp, sizeof target);
    return target;
}

}  // namespace runtime
