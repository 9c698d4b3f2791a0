/*
 * Replaces the malloc family with wrappers around glibc's own __libc_ functions and keeps two
 * totals, the bytes held and their highest value. Sizes come from malloc_usable_size() on both
 * sides, so what a block adds is what its release takes off, rounding included. Under an address
 * or thread sanitizer only stubs are built, and the figures are -1.
 */
#include "HeapCount.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

namespace HeapCount {
bool counting() { return false; }
long long live() { return -1; }
long long peak() { return -1; }
void resetPeak() {}
} // namespace HeapCount

#else

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace {

std::atomic<long long> held{0};
std::atomic<long long> most{0};

void *added(void *pointer)
{
    if (!pointer)
        return pointer;
    const long long now = held.fetch_add(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed)
                          + static_cast<long long>(malloc_usable_size(pointer));
    long long top = most.load(std::memory_order_relaxed);
    // A failed exchange reloads `top`, so the loop ends once this thread has stored its value or
    // another has stored one at least as high.
    while (now > top && !most.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
    }
    return pointer;
}

void removed(void *pointer)
{
    if (pointer)
        held.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed);
}

} // namespace

extern "C" {

void *malloc(size_t size)
{
    return added(__libc_malloc(size));
}

void *calloc(size_t count, size_t size)
{
    return added(__libc_calloc(count, size));
}

void *realloc(void *pointer, size_t size)
{
    const long long before = pointer ? static_cast<long long>(malloc_usable_size(pointer)) : 0;
    void *moved = __libc_realloc(pointer, size);
    // A failed realloc leaves the old block in place, so it stays counted; with size 0 a null
    // result means it was freed.
    if (moved || size == 0)
        held.fetch_sub(before, std::memory_order_relaxed);
    return added(moved);
}

void free(void *pointer)
{
    // Must come first: the size of a freed block can no longer be asked.
    removed(pointer);
    __libc_free(pointer);
}

void *memalign(size_t alignment, size_t size)
{
    return added(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return added(__libc_memalign(alignment, size));
}

int posix_memalign(void **result, size_t alignment, size_t size)
{
    void *pointer = __libc_memalign(alignment, size);
    if (!pointer)
        return ENOMEM;
    *result = added(pointer);
    return 0;
}

void *valloc(size_t size)
{
    return added(__libc_memalign(4096, size));
}

} // extern "C"

namespace HeapCount {

bool counting()
{
    return true;
}

long long live()
{
    return held.load(std::memory_order_relaxed);
}

long long peak()
{
    return most.load(std::memory_order_relaxed);
}

void resetPeak()
{
    // Restarts from what is held now, not from zero.
    most.store(held.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

} // namespace HeapCount

#endif
