// Builds the schedules panorama over the maximal project (125 schedulers
// of 10 tasks on elements in 12 rooms) and reads every role of every row
// of its three levels; the baseline reads the same scheduler records from
// the database's table, under its lock, copying each record once per room
// of its element as any reader that keeps them must, in the same run.
// Target: the panorama takes at most 3 times the baseline.
#include "DbMan.h"
#include "ElementStore.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "PanoramaModel.h"
#include "PanoramaModelSubElement.h"
#include "PanoramaModelSubSubScheduler.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutexLocker>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scheduler_t;

namespace {

constexpr int Rounds = 15;

struct Cost
{
    double wallMs = -1;
    double cpuMs = -1;
};

Cost bestOf(int rounds, const std::function<void()> &prepare, const std::function<void()> &work)
{
    Cost best;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        work();
        const double wall = timer.nsecsElapsed() / 1e6;
        const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (best.wallMs < 0 || wall < best.wallMs)
            best.wallMs = wall;
        if (best.cpuMs < 0 || cpu < best.cpuMs)
            best.cpuMs = cpu;
    }
    return best;
}

// Every role of every row of a model; the schedulers counted.
int readRoles(QAbstractItemModel *model, int *schedulers)
{
    int values = 0;
    const QList<int> roles = model->roleNames().keys();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        for (int role : roles) {
            const QVariant value = index.data(role);
            values += value.isValid() ? 1 : 0;
            if (auto *sub = value.value<PanoramaModelSubElement *>())
                values += readRoles(sub, schedulers);
            if (auto *subsub = value.value<PanoramaModelSubSubScheduler *>()) {
                *schedulers += subsub->rowCount();
                values += readRoles(subsub, schedulers);
            }
        }
    }
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);

    const QJsonObject persistent = MaximalProject::persistentJson();
    auto db = std::make_unique<database::database_t>(database::definition::service_t::offline,
                                                     database::definition::type_brand_t::KAVORI,
                                                     database::persistent::definition::ps_knx_mode_t::baos);
    int errors = 0;
    if (!db->getPersistent()->loadFromJson(persistent, errors) || errors != 0) {
        std::fprintf(stderr, "the maximal project did not load (%d errors)\n", errors);
        return 1;
    }
    // The models reach the database through NetMan and the element store
    // through the database manager, as in the program.
    NetMan::getInstance()->database = db.get();
    ElementStore *elements = DbMan::getInstance()->getElement_store();
    elements->connectDatabase();
    auto *schedulerTable = db->getPersistent()->getData()->getSchedulers();
    auto *elementTable = db->getPersistent()->getData()->getElements();

    PanoramaModel panorama;
    int panoramaSchedulers = 0;
    int panoramaValues = 0;
    // Releasing the previous build (as the event loop does) is not part of
    // the build.
    const auto release = [] { QCoreApplication::processEvents(); };
    const Cost models = bestOf(Rounds, release, [&] {
        panorama.refresh();
        panoramaSchedulers = 0;
        panoramaValues = readRoles(&panorama, &panoramaSchedulers);
    });

    int tableSchedulers = 0;
    const Cost table = bestOf(Rounds, [] {}, [&] {
        int count = 0;
        QMutexLocker locker(schedulerTable->lock());
        QMutexLocker elementLocker(elementTable->lock());
        const auto all = schedulerTable->getObjects();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const ps_object_element_t *element = elementTable->getObjects().value(it.value()->getElementId());
            if (!element)
                continue;
            for (const QString &room : element->getRooms()) {
                Q_UNUSED(room)
                std::unique_ptr<ps_object_scheduler_t> copy(new ps_object_scheduler_t(*it.value()));
                count += copy->getName().isNull() ? 0 : 1;
            }
        }
        tableSchedulers = count;
    });

    if (panoramaSchedulers != tableSchedulers || panoramaSchedulers < MaximalProject::Schedulers) {
        std::fprintf(stderr, "not every scheduler was shown: %d against %d\n", panoramaSchedulers, tableSchedulers);
        return 1;
    }
    std::printf("panorama: %d rooms, %d schedulers, %d values\n", panorama.rowCount(), panoramaSchedulers,
                panoramaValues);
    const double ratio = table.wallMs > 0 ? models.wallMs / table.wallMs : 0.0;
    std::printf("panorama models %10.3f ms (cpu %.3f)   scheduler records %10.3f ms (cpu %.3f)   ratio %.2f (target <= 3) %s\n",
                models.wallMs, models.cpuMs, table.wallMs, table.cpuMs, ratio, ratio <= 3 ? "ok" : "MISSED");
    elements->disconnectDatabase();
    NetMan::getInstance()->database = nullptr;
    return 0;
}
