/* dll_entry.cpp: the plug-in's own DLL entry on Windows. The host's audio import library also
 * names a DllMain; without one of its own the plug-in's start-up would call that import. */
#ifdef _WIN32
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return TRUE;
}
#endif
