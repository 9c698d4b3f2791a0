#include "AppCore.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The start-up reads, parses and writes databases of several megabytes on
// two threads. With glibc's defaults each of those buffers is mapped and
// unmapped on its own and every thread's heap grows and shrinks in small
// steps, so the same memory is faulted in again and again. Larger steps
// and keeping freed memory for reuse make the start markedly faster.
void tuneAllocator()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    tuneAllocator();
    auto *core = new AppCore();
    const int r = core->exec(argc, argv);
    delete core->application();
    return r;
}
