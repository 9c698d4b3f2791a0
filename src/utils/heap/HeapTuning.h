#pragma once

// Tunes glibc's allocator for the program's start-up, when databases of
// several megabytes are read, parsed and written and the whole interface is
// built in a few hundred milliseconds. Every page of fresh memory costs a
// page fault; on some machines (virtual ones above all) a fault costs over
// ten microseconds, so that faults alone can take a third of the start.
//
// Elsewhere than on glibc, and under a sanitizer, the calls do nothing.
class HeapTuning
{
public:
    // Whether the calls below act in this build.
    static bool available();

    // Larger heap steps and freed memory kept for reuse. Call first thing
    // in main(), before any thread starts.
    static void tuneAllocator();

    // Asks for transparent huge pages (where the system leaves them to the
    // program, "madvise") for the heap that serves the calling thread:
    // about HeapHugeSpan bytes of the main heap when called on the main
    // thread, the thread's own heap otherwise. A fault then maps 2 MiB
    // instead of 4 KiB. Returns whether the advice was taken.
    static bool adviseHugePages();

    // Whether `address` lies in memory advised for huge pages (reads
    // /proc/self/smaps).
    static bool hugePagesAdvised(const void *address);

    static constexpr unsigned long HeapHugeSpan = 32ul * 1024 * 1024;
};
