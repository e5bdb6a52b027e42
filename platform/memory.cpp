// memory.cpp: the object's allocations (sysmem_newptr and the runtime allocator), counted
// and, for tests, made to fail on demand.
//
// The object calls the C library's malloc, calloc, realloc and free. The copies of it that
// tests run (the counted plug-in and the in-process test programs) are linked with those
// names wrapped (ld --wrap), so that their calls land in __wrap_malloc and the others below;
// the plug-in a user installs calls the C library directly.
//
// On Windows the plug-in's C runtime is its own, not the host's: sysmem_* take their blocks from
// a heap of the host's, and a block of one given back to the other is caught (the plug-in's
// malloc family reaches the counting layer through its import table, plugin_open_windows.cpp).
//
// Every allocation the object asks for passes alloc_may_proceed once, failed or not, so
// "the nth from now" counts asks, not successes. The window [fail_first, fail_end) is in
// ask numbers; it is empty when injection is off.
#include "host_internal.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <atomic>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
HANDLE host_heap() {
    static HANDLE heap = HeapCreate(0, 0, 0);
    return heap;
}

bool is_host_block(void *p) { return HeapValidate(host_heap(), 0, p) != 0; }

void *host_block_new(size_t n) { return HeapAlloc(host_heap(), 0, n); }

// A block of another allocator would corrupt either heap: the host stops, as it would crash.
void wrong_allocator(const char *freed_by, void *p) {
    std::fprintf(stderr, "host: %s was given %p, a block of another allocator\n", freed_by, p);
    std::fflush(stderr);
    std::abort();
}

void host_block_free(void *p) {
    if (!is_host_block(p)) wrong_allocator("sysmem_freeptr", p);
    HeapFree(host_heap(), 0, p);
}

void runtime_free(void *p) {
    if (p && is_host_block(p)) wrong_allocator("free", p);
    free(p);
}

void *runtime_realloc(void *p, size_t n) {
    if (is_host_block(p)) wrong_allocator("realloc", p);
    return realloc(p, n);
}
#else
void *host_block_new(size_t n) { return malloc(n); }
void host_block_free(void *p) { free(p); }
void runtime_free(void *p) { free(p); }
void *runtime_realloc(void *p, size_t n) { return realloc(p, n); }
#endif

std::mutex g_mutex;
long g_asked = 0;
long g_outstanding = 0;
long g_fail_first = 0;
long g_fail_end = 0;
long g_asked_painting = 0;
thread_local int t_painting = 0;   // paints under way on this thread
// On the audio thread every allocation and free is a fault to count: counted without the lock,
// so that the count itself makes that thread wait for nothing.
thread_local bool t_audio = false;
std::atomic<long> g_audio_calls{0};

bool alloc_may_proceed() {
    if (t_audio) g_audio_calls.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(g_mutex);
    long n = ++g_asked;
    if (t_painting) ++g_asked_painting;
    return !(n >= g_fail_first && n < g_fail_end);
}

void *counted(void *p) {
    if (p) {
        std::lock_guard<std::mutex> lock(g_mutex);
        ++g_outstanding;
    }
    return p;
}

void uncount(void *p) {
    if (!p) return;
    if (t_audio) g_audio_calls.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(g_mutex);
    --g_outstanding;
}

}  // namespace

namespace host {

void memory_painting(bool on) { t_painting += on ? 1 : -1; }

void memory_audio_thread(bool on) { t_audio = on; }
long memory_audio_calls() { return g_audio_calls.load(std::memory_order_relaxed); }
void memory_audio_reset() { g_audio_calls.store(0, std::memory_order_relaxed); }

}  // namespace host

extern "C" {

t_ptr sysmem_newptr(t_ptr_size size) {
    if (!alloc_may_proceed()) return nullptr;
    return (t_ptr)counted(host_block_new(size ? (size_t)size : 1));
}

void sysmem_freeptr(void *ptr) {
    if (!ptr) return;
    uncount(ptr);
    host_block_free(ptr);
}

QURVEL_HOST_EXPORT void *__wrap_malloc(size_t n) {
    if (!alloc_may_proceed()) return nullptr;
    return counted(malloc(n ? n : 1));
}

QURVEL_HOST_EXPORT void *__wrap_calloc(size_t n, size_t size) {
    if (!alloc_may_proceed()) return nullptr;
    if (!n || !size) return counted(calloc(1, 1));
    return counted(calloc(n, size));   // calloc refuses an n * size that overflows
}

// A resize is one ask; a failed one leaves the block as it was, counted as before.
QURVEL_HOST_EXPORT void *__wrap_realloc(void *p, size_t n) {
    if (!p) return __wrap_malloc(n);
    if (!alloc_may_proceed()) return nullptr;
    return runtime_realloc(p, n ? n : 1);
}

QURVEL_HOST_EXPORT void __wrap_free(void *p) {
    uncount(p);
    runtime_free(p);
}

}  // extern "C"

namespace runtime {

void fail_alloc(long nth, long count) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (nth < 1) nth = 1;
    if (count < 1) count = 1;
    const long top = std::numeric_limits<long>::max();
    g_fail_first = nth > top - g_asked ? top : g_asked + nth;
    g_fail_end = count > top - g_fail_first ? top : g_fail_first + count;
}

void fail_off() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fail_first = g_fail_end = 0;
}

long allocations_asked() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_asked;
}

long allocations_asked_painting() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_asked_painting;
}

long allocations_outstanding() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_outstanding;
}

}  // namespace runtime

namespace host {

void memory_reset_injection() { runtime::fail_off(); }

}  // namespace host
