/* glibc_symbols.c: the C library's functions that newer glibc versions bind to a newer symbol
 * version, bound here to the oldest one instead, so that the Linux plug-in and the Pd external
 * load on glibc 2.17 (Debian 8, Ubuntu 14.04, CentOS 7) and later.
 *
 * The binaries are linked with --wrap=pow: every call of pow lands in __wrap_pow, whose own
 * call is bound by .symver to the version every glibc of the architecture has. glibc 2.29 gave
 * pow a new version only for its error handling (no SVID matherr); both versions compute the
 * same results. glibc 2.34 moved the thread-specific keys from libpthread into the C library
 * under a new version; the old version stays, in libpthread before 2.34 and in the C library
 * since, and every host that loads a plug-in has the thread library loaded. */
#include <math.h>
#include <pthread.h>

#if defined(__GLIBC__) && defined(__x86_64__)
#define POW_VERSION "GLIBC_2.2.5"
#elif defined(__GLIBC__) && defined(__aarch64__)
#define POW_VERSION "GLIBC_2.17"
#endif

#ifdef POW_VERSION
double glibc_pow(double x, double y);
int glibc_pthread_key_create(pthread_key_t *key, void (*destructor)(void *));
void *glibc_pthread_getspecific(pthread_key_t key);
int glibc_pthread_setspecific(pthread_key_t key, const void *value);
__asm__(".symver glibc_pow,pow@" POW_VERSION);
__asm__(".symver glibc_pthread_key_create,pthread_key_create@" POW_VERSION);
__asm__(".symver glibc_pthread_getspecific,pthread_getspecific@" POW_VERSION);
__asm__(".symver glibc_pthread_setspecific,pthread_setspecific@" POW_VERSION);
#else
#define glibc_pow pow
#define glibc_pthread_key_create pthread_key_create
#define glibc_pthread_getspecific pthread_getspecific
#define glibc_pthread_setspecific pthread_setspecific
#endif

double __wrap_pow(double x, double y);
int __wrap_pthread_key_create(pthread_key_t *key, void (*destructor)(void *));
void *__wrap_pthread_getspecific(pthread_key_t key);
int __wrap_pthread_setspecific(pthread_key_t key, const void *value);

double __wrap_pow(double x, double y)
{
    return glibc_pow(x, y);
}

int __wrap_pthread_key_create(pthread_key_t *key, void (*destructor)(void *))
{
    return glibc_pthread_key_create(key, destructor);
}

void *__wrap_pthread_getspecific(pthread_key_t key)
{
    return glibc_pthread_getspecific(key);
}

int __wrap_pthread_setspecific(pthread_key_t key, const void *value)
{
    return glibc_pthread_setspecific(key, value);
}
