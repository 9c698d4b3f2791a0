// Loads the maximal project (300 elements in 12 rooms, 1000 items) into
// the element and item stores and their models and reads every role of
// every row; the baseline reads the same fields straight from the
// database's tables, under their lock, in the same run. Target: the
// stores take at most 3 times the baseline.
#include "ElementStore.h"
#include "ElementsModel.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "Theme.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;

namespace {

constexpr int Rounds = 15;

// Negative means not measured yet. The two minima are kept apart, so they may come from different
// rounds.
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
        // std::clock() counts the processor time of the whole process, all threads together, so
        // this figure can exceed the wall time when other threads work.
        const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (best.wallMs < 0 || wall < best.wallMs)
            best.wallMs = wall;
        if (best.cpuMs < 0 || cpu < best.cpuMs)
            best.cpuMs = cpu;
    }
    return best;
}

// Every role of every row; the number of valid values read.
int readRoles(QAbstractItemModel *model)
{
    // Counting valid values keeps the reads from being idle work and gives main() a number to hold
    // against the baseline's.
    int values = 0;
    const QList<int> roles = model->roleNames().keys();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        for (int role : roles)
            values += index.data(role).isValid() ? 1 : 0;
    }
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);

    QString error;
    const QJsonObject persistent = MaximalProject::persistentJson();
    auto db = std::make_unique<database::database_t>(database::definition::service_t::offline,
                                                     database::definition::type_brand_t::KAVORI,
                                                     database::persistent::definition::ps_knx_mode_t::baos);
    int errors = 0;
    if (!db->getPersistent()->loadFromJson(persistent, errors) || errors != 0) {
        std::fprintf(stderr, "the maximal project did not load (%d errors)\n", errors);
        return 1;
    }
    // The stores reach the database through NetMan, as in the program.
    NetMan::getInstance()->database = db.get();
    Theme *theme = Theme::getInstance();
    auto *elementsTable = db->getPersistent()->getData()->getElements();
    auto *itemsTable = db->getPersistent()->getData()->getItems();

    // Declared after the database, so the stores are destroyed before it.
    ElementStore elements;
    ItemStore items;
    int storeValues = 0;
    // Unloading (and releasing the old copies, as the event loop does) is
    // not part of the load.
    const auto unload = [&] {
        elements.disconnectDatabase();
        items.disconnectDatabase();
        // No event loop runs here, so objects given to deleteLater() would pile up from round to
        // round; this deletes them at once, outside the clock.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Unloading comes before each round and not after it, so the last round leaves both stores
    // filled for the row counts checked below.
    const Cost stores = bestOf(Rounds, unload, [&] {
        elements.connectDatabase();
        items.connectDatabase();
        ItemModel *itemModel = items.getModel();
        // Asking for the last row announces every row at once.
        itemModel->getIndexByKey(itemModel->getKeyList().last());
        storeValues = readRoles(elements.getModel()) + readRoles(itemModel);
    });

    int tableValues = 0;
    const Cost tables = bestOf(Rounds, [] {}, [&] {
        int values = 0;
        {
            // Held for the whole walk, because the map gives pointers to the table's own records.
            // The block ends before the items' lock is taken, so the two are never held together.
            QMutexLocker locker(elementsTable->lock());
            const auto all = elementsTable->getObjects();
            for (auto it = all.cbegin(); it != all.cend(); ++it) {
                const ps_object_element_t *e = it.value();
                // Twelve fields for each element, and ten for each item further down, standing for
                // the roles the models offer. For 300 elements and 1000 items that makes 3,600 +
                // 10,000 = 13,600 values. A role added to a model needs its field here too, or the
                // counts differ and the program stops with an error.
                const QVariant fields[] = {e->getName(), e->getDescription(), it.key(), e->getFunction_map(),
                                           QStringList(e->getFunction_map().keys()),
                                           QStringList(ElementStore::presenceSimulationFunctionMap(e).keys()),
                                           e->getAuth(), e->getRooms(), e->getFlags(), e->getLock_ui_map(),
                                           theme->getIconNameForElement(e), QVariant::fromValue(it.value())};
                for (const QVariant &field : fields)
                    values += field.isValid() ? 1 : 0;
            }
        }
        {
            QMutexLocker locker(itemsTable->lock());
            const auto all = itemsTable->getObjects();
            for (auto it = all.cbegin(); it != all.cend(); ++it) {
                const ps_object_item_t *item = it.value();
                // The last entry is derived, not stored: it tells whether the item has a driver
                // id.
                const QVariant fields[] = {item->getName(),     item->getDescription(), item->getIdDriver(),
                                           item->getCommand(),  item->getStatus(),      item->getType(),
                                           item->getTypeFormat(), item->getIdElement(), it.key(),
                                           !item->getIdDriver().isEmpty()};
                for (const QVariant &field : fields)
                    values += field.isValid() ? 1 : 0;
            }
        }
        tableValues = values;
    });

    // The share of the stores' figure that is the database library's copy
    // of each element (the stores hold copies, never the table's records).
    const Cost copies = bestOf(Rounds, [] {}, [&] {
        QMutexLocker locker(elementsTable->lock());
        const auto all = elementsTable->getObjects();
        // Each copy is freed at once, so the figure holds the cost of making and of deleting it,
        // and memory does not grow during the walk.
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            delete it.value()->clone();
    });

    // The element model may have more rows than the constant, while the items must match exactly.
    // Equal value counts then show that both sides read the same amount, without which the ratio
    // would mean nothing.
    if (elements.getModel()->rowCount() < MaximalProject::Elements || items.getModel()->rowCount() != MaximalProject::Items
        || storeValues != tableValues) {
        std::fprintf(stderr, "not every row was read: %d elements, %d items, %d values against %d\n",
                     elements.getModel()->rowCount(), items.getModel()->rowCount(), storeValues, tableValues);
        return 1;
    }
    std::printf("element_store: %d elements and %d items, %d values\n", elements.getModel()->rowCount(),
                items.getModel()->rowCount(), storeValues);
    const double ratio = tables.wallMs > 0 ? stores.wallMs / tables.wallMs : 0.0;
    std::printf("stores and models %10.3f ms (cpu %.3f)   tables %10.3f ms (cpu %.3f)   ratio %.2f (target <= 3) %s\n",
                stores.wallMs, stores.cpuMs, tables.wallMs, tables.cpuMs, ratio, ratio <= 3 ? "ok" : "MISSED");
    std::printf("of which copying the elements (database library) %.3f ms\n", copies.wallMs);
    // The singleton outlives this function's database, so its pointer is cleared before the
    // database is destroyed.
    NetMan::getInstance()->database = nullptr;
    return 0;
}
