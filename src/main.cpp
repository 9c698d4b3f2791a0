#include "AppCore.h"
#include "HeapTuning.h"

#include <QApplication>

int main(int argc, char **argv)
{
    HeapTuning::tuneAllocator();
    HeapTuning::adviseHugePages();
    auto *core = new AppCore();
    const int r = core->exec(argc, argv);
    delete core->application();
    return r;
}
