/* glibc_symbols.c: the C library's functions that newer glibc versions bind to a newer symbol
 * version, bound here to the oldest one instead, so that the Linux plug-in and the Pd external
 * load on glibc 2.17 (Debian 8, Ubuntu 14.04, CentOS 7) and later.
 *
 * The binaries are linked with --wrap=pow: every call of pow lands in __wrap_pow, whose own
 * call is bound by .symver to the version every glibc of the architecture has. glibc 2.29 gave
 * pow a new version only for its error handling (no SVID matherr); both versions compute the
 * same results. */
#include <math.h>

#if defined(__GLIBC__) && defined(__x86_64__)
#define POW_VERSION "GLIBC_2.2.5"
#elif defined(__GLIBC__) && defined(__aarch64__)
#define POW_VERSION "GLIBC_2.17"
#endif

#ifdef POW_VERSION
double glibc_pow(double x, double y);
__asm__(".symver glibc_pow,pow@" POW_VERSION);
#else
#define glibc_pow pow
#endif

double __wrap_pow(double x, double y);

double __wrap_pow(double x, double y)
{
    return glibc_pow(x, y);
}
