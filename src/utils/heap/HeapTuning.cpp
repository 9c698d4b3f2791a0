#include "HeapTuning.h"

#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdlib>

// Under a sanitizer the allocator is the sanitizer's own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TRELMARK_TUNE_GLIBC_HEAP 1
#endif

#ifdef TRELMARK_TUNE_GLIBC_HEAP
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

bool HeapTuning::available()
{
#ifdef TRELMARK_TUNE_GLIBC_HEAP
    return true;
#else
    return false;
#endif
}

namespace {

constexpr std::uintptr_t Page = 4096;
// glibc gives every thread heap its own aligned block of this size.
constexpr std::uintptr_t ThreadHeapSize = 64u * 1024 * 1024;

#ifdef TRELMARK_TUNE_GLIBC_HEAP
bool onMainThread()
{
    return getpid() == gettid();
}
#endif

} // namespace

void HeapTuning::tuneAllocator()
{
#ifdef TRELMARK_TUNE_GLIBC_HEAP
    // Buffers up to 32 MiB come from the heap instead of mappings of their
    // own, and the heap keeps up to 128 MiB of freed memory, so that the
    // same memory is not mapped, faulted in and given back over and over.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TOP_PAD, HeapHugeSpan / 2);
#endif
}

bool HeapTuning::adviseHugePages()
{
#ifdef TRELMARK_TUNE_GLIBC_HEAP
    if (onMainThread()) {
        // The main heap grows at the program break. A block of half the
        // span makes it grow by the span (the block and the heap's step,
        // M_TOP_PAD); from that block on, the heap is advised.
        void *probe = std::malloc(HeapHugeSpan / 2);
        if (!probe)
            return false;
        const auto start = reinterpret_cast<std::uintptr_t>(probe) & ~(Page - 1);
        std::free(probe);
        const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
        if (end <= start)
            return false;
        return madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE) == 0;
    }
    // Any block of this thread lies in its heap, which lies above the
    // program break; a thread served by the main heap is left alone.
    void *probe = std::malloc(64);
    if (!probe)
        return false;
    const auto block = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    if (block < reinterpret_cast<std::uintptr_t>(sbrk(0)))
        return false;
    const auto heap = block & ~(ThreadHeapSize - 1);
    return madvise(reinterpret_cast<void *>(heap), ThreadHeapSize, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

bool HeapTuning::hugePagesAdvised(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return false;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    // A mapping's header ("start-end perms offset ...") is followed by its
    // fields ("Name: value"); "VmFlags:" lists "hg" for memory advised for
    // huge pages.
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.endsWith(':')) {
            if (inside && first == "VmFlags:")
                return line.split(' ').contains("hg");
            continue;
        }
        const QList<QByteArray> range = first.split('-');
        bool fromOk = false;
        bool toOk = false;
        const auto from = range.value(0).toULongLong(&fromOk, 16);
        const auto to = range.value(1).toULongLong(&toOk, 16);
        inside = range.size() == 2 && fromOk && toOk && at >= from && at < to;
    }
    return false;
}
