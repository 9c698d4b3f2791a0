#include "AppCore.h"

#include <QApplication>

int main(int argc, char **argv)
{
    auto *core = new AppCore();
    const int r = core->exec(argc, argv);
    delete core->application();
    return r;
}
