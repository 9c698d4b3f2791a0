#include "AppCore.h"
#include "HeapTuning.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The QML engine compiles a JavaScript function to machine code from its
// third call. Each compilation changes the protection of a code page, which
// stops every thread of the program for a moment; the start, which runs
// thousands of short bindings a few times each, spends more time on that
// than the compiled code saves. Functions called often still get compiled.
constexpr char JitCallThreshold[] = "100";

} // namespace

int main(int argc, char **argv)
{
    HeapTuning::tuneAllocator();
    HeapTuning::adviseHugePages();
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"))
        qputenv("QV4_JIT_CALL_THRESHOLD", JitCallThreshold);
    auto *core = new AppCore();
    const int r = core->exec(argc, argv);
    delete core->application();
    // The interface's engine stays to the end, and its image reader threads
    // with it: the process ends here, without tearing down the libraries'
    // static data under those threads. Everything of ours is written by now.
    std::fflush(nullptr);
    std::_Exit(r);
}
