/* tilde_loader.cpp: qurvel~.pd_linux, what Pd loads when a patch makes [qurvel~] before any
 * [qurvel]. The class lives in qurvel.pd_linux beside it, with qurvel, so that both read one
 * registry of names: this opens that file (the same one Pd opens for [qurvel], so the process
 * holds it once) and calls its setup, which registers both classes. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "m_pd.h"

/* glibc 2.34 moved the loader's functions from libdl into the C library under a new version;
 * bound to the old one (kept in the C library since, and libdl's before, which Pd, loading its
 * externals with them, always has loaded), the file loads on glibc 2.17 and later, as the
 * external does (hosts/linux/glibc_symbols.c). */
#if defined(__GLIBC__) && defined(__x86_64__)
#define DL_VERSION "GLIBC_2.2.5"
#elif defined(__GLIBC__) && defined(__aarch64__)
#define DL_VERSION "GLIBC_2.17"
#endif
#ifdef DL_VERSION
__asm__(".symver dlopen,dlopen@" DL_VERSION);
__asm__(".symver dlsym,dlsym@" DL_VERSION);
__asm__(".symver dlerror,dlerror@" DL_VERSION);
__asm__(".symver dladdr,dladdr@" DL_VERSION);
#endif

extern "C" __attribute__((visibility("default"))) void qurvel_tilde_setup(void)
{
    Dl_info self;
    if (!dladdr((void *)&qurvel_tilde_setup, &self) || !self.dli_fname) {
        pd_error(NULL, "qurvel~: cannot tell where qurvel~.pd_linux lies");
        return;
    }
    char path[4096];
    const char *slash = strrchr(self.dli_fname, '/');
    int dir = slash ? (int)(slash - self.dli_fname) : 1;
    snprintf(path, sizeof(path), "%.*s/qurvel.pd_linux", dir, slash ? self.dli_fname : ".");
    void *lib = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        pd_error(NULL, "qurvel~: cannot load %s: %s", path, dlerror());
        return;
    }
    void (*setup)(void) = (void (*)(void))dlsym(lib, "qurvel_setup");
    if (!setup) {
        pd_error(NULL, "qurvel~: %s has no qurvel_setup", path);
        return;
    }
    setup();
}
