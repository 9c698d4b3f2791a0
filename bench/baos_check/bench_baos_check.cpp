// The BAOS check and repair run over the maximal project (12 rooms of 25
// elements, 1000 datapoints on the 1000 object indexes), beside a baseline
// measured in the same run: one pass that only reads every field of the
// same datapoints and elements from the panel database. Target: at most 5
// times the baseline.
#include "DbMan.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "StoreBench.h"
#include "baos_check_repair.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 10;

double bestOf(const std::function<void()> &work)
{
    double best = -1;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

// Reads every field of every datapoint and element, under the lock.
qint64 readEverything()
{
    database::persistent::ps_data_t *data = NetMan::getInstance()->database->getPersistent()->getData();
    qint64 sum = 0;
    {
        auto *table = data->getItems();
        QMutexLocker lock(table->lock());
        const auto items = table->getObjects();
        for (const auto *item : items) {
            sum += item->getIdDriver().size() + item->getName().size() + item->getDescription().size()
                   + item->getEnabled() + item->getStatus().size() + item->getCommand().size()
                   + item->getFeedback().size() + item->getType().size() + item->getTypeFormat().size()
                   + item->getInterpreter().size() + item->getTracking() + item->getIdElement().size()
                   + item->getFlags();
        }
    }
    {
        auto *table = data->getElements();
        QMutexLocker lock(table->lock());
        const auto elements = table->getObjects();
        for (const auto *element : elements) {
            sum += element->getTypeIndex() + element->getId().size() + element->getName().size()
                   + element->getDescription().size() + element->getFlags() + element->getFunction_map().size()
                   + element->getRooms().size() + element->getAuth().size() + element->getLock_ui_map().size()
                   + element->getRunoptions().size();
        }
    }
    return sum;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StoreBench bench;
    // Opening runs the check and repair once (the project is clean).
    if (!bench.openLocal(QStringLiteral("bench"), MaximalProject::persistentJson(), MaximalProject::realtimeJson())) {
        std::fprintf(stderr, "the maximal project did not open\n");
        return 1;
    }
    const int items = NetMan::getInstance()->database->getPersistent()->getData()->getItems()->getObjects().size();
    const int elements = NetMan::getInstance()->database->getPersistent()->getData()->getElements()->getObjects().size();

    qint64 sink = 0;
    const double baseline = bestOf([&] { sink += readEverything(); });
    const double check = bestOf([] { process_check_repair(); });
    bench.close();

    std::printf("%d datapoints, %d elements; best of %d rounds (sink %lld)\n", items, elements, Rounds,
                static_cast<long long>(sink));
    std::printf("%-34s %10.2f ms\n", "read every field (baseline)", baseline);
    std::printf("%-34s %10.2f ms  %6.2fx baseline (target <= 5x)\n", "BAOS check and repair", check,
                check / baseline);
    return 0;
}
