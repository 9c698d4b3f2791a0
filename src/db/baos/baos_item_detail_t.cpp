/*
 * Builds one datapoint, writes it to the database and puts the earlier state back if the write is
 * not confirmed in time. Generation fills the key and the item; apply_to_database then remembers
 * the stored version, sends the new one and polls the items table until both match. A failed
 * generation leaves the item null, which apply_to_database refuses.
 */
#include "baos_item_detail_t.h"

#include "DbMan.h"
#include "DriverStore.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "baos_wait_t.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QCoreApplication>
#include <QMutexLocker>

using database::persistent::dbs::ps_items_t;
using database::persistent::objects::ps_object_item_t;

namespace {

// Null while there is no database, so callers check the result each time.
ps_items_t *itemsTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getItems() : nullptr;
}

ItemModel *itemModel()
{
    DbMan *dbman = DbMan::getInstance();
    ItemStore *store = dbman->getItem_store();
    return store ? store->getModel() : nullptr;
}

void logError(const QString &text, const char *function)
{
    ::utility::logs::classlogs::getInstance()->log_asynch(text, ::utility::logs::LOG_LEVEL_ERROR,
                                                          QString::fromLatin1(function),
                                                          QStringLiteral("db/baos/baos_item_detail_t"), __LINE__);
}

} // namespace

// The key is passed by reference: a blank one is replaced by the next free key, which the caller
// can read afterwards.
baos_item_detail_t::baos_item_detail_t(QString &key, const QString &name, const QString &driverId,
                                       const QString &type, const QString &typeformat, bool newCommandIndex,
                                       bool newStatusIndex, const QString &command, const QString &status, int flags)
{
    generate_item_detail(key, name, driverId, type, typeformat, newCommandIndex, newStatusIndex, command, status,
                         flags);
}

// Defined here because destroying the owned items needs the complete ps_object_item_t type.
baos_item_detail_t::~baos_item_detail_t() = default;

void baos_item_detail_t::generate_item_detail(QString &key, const QString &name, const QString &driverId,
                                              const QString &type, const QString &typeformat, bool newCommandIndex,
                                              bool newStatusIndex, const QString &command, const QString &status,
                                              int flags)
{
    // Dropped first, so that the early return below cannot leave an item from a previous
    // generation.
    item.reset();
    ItemModel *model = itemModel();
    if (key.trimmed().isEmpty() && model)
        key = model->getNextKey();
    this->key = key;
    const QString interpreter =
        DriverStore::staticGetInterpreterForDpt(DriverStore::DRIVER_TYPE_BAOS, type, typeformat);

    // An address passed in wins over the request for a new index. With both new indexes requested,
    // command "12" and an empty status, the count is 1 and the single index goes to the status.
    const bool generateCommand = newCommandIndex && command.trimmed().isEmpty();
    const bool generateStatus = newStatusIndex && status.trimmed().isEmpty();
    const int count = (generateCommand ? 1 : 0) + (generateStatus ? 1 : 0);
    QString commandAddress = command;
    QString statusAddress = status;
    if (count > 0) {
        const QStringList indexes = model ? model->getNextBaosIndexes(count, true, QStringList()) : QStringList();
        // All or nothing: with too few indexes no item is created, although the key may already
        // have been assigned.
        if (indexes.size() < count) {
            logError(QStringLiteral("Not possible to generate items, since not possible to get %1 free BAOS index values")
                         .arg(count),
                     "generate_item_detail");
            return;
        }
        // The command takes the first index when both are generated, the status the second.
        int next = 0;
        if (generateCommand)
            commandAddress = indexes.at(next++);
        if (generateStatus)
            statusAddress = indexes.at(next++);
    }
    // Feedback comes from the status address and falls back to the command address for a datapoint
    // without a status.
    const QString feedback = statusAddress.trimmed().isEmpty() ? commandAddress : statusAddress;
    item = std::make_unique<ps_object_item_t>(driverId, name, QString(), true, statusAddress, commandAddress, feedback,
                                              type, typeformat, interpreter, false, QVariantMap(), flags);
}

// Leaves previous_item null when the key is not stored yet or there is no database; rollback_item
// then passes that null on.
void baos_item_detail_t::backup_previous_item()
{
    previous_item.reset();
    previous_key = key;
    ps_items_t *table = itemsTable();
    if (!table)
        return;
    QMutexLocker locker(table->lock());
    // A copy, since the table's own object may change once the lock is released.
    if (const ps_object_item_t *stored = table->list(key))
        previous_item = std::make_unique<ps_object_item_t>(*stored);
}

// Only sends the request and does not wait for its result. It relies on backup_previous_item
// having run for this key.
void baos_item_detail_t::rollback_item()
{
    if (ps_items_t *table = itemsTable())
        table->requestSetItem(previous_key, previous_item.get());
}

// Returns true only once the table holds an item that compares equal to the generated one.
bool baos_item_detail_t::apply_to_database()
{
    if (!Info::getInstance()->getAppIdeOnlyMode()) {
        logError(QStringLiteral("Cannot apply changes to database due not in configuration mode!"), "apply_to_database");
        return false;
    }
    ps_items_t *table = itemsTable();
    if (!item || !table || key.isEmpty())
        return false;
    // Has to come before the request, otherwise the new item could be remembered as the previous
    // one.
    backup_previous_item();
    table->requestSetItem(key, item.get());

    // Lives until the function returns, so it spans the wait and a possible rollback.
    const baos_wait_t::scope_t screen(QCoreApplication::translate(
        "DbMan", "Creating datapoint \"%1\"...", "Visualization::Loading::Text - A BAOS datapoint is written to the panel")
                                          .arg(item->getName()));
    // Fetches the table anew on every call, because the database may disappear during the wait,
    // and holds the lock only for the comparison so that updates can get in between.
    const auto confirmed = [this] {
        ps_items_t *current = itemsTable();
        if (!current)
            return false;
        QMutexLocker locker(current->lock());
        const ps_object_item_t *stored = current->list(key);
        return stored && stored->compare(item.get());
    };
    if (baos_wait_t::until(confirmed, ApplyTimeoutMs))
        return true;
    logError(QStringLiteral("No confirmation of the datapoint \"%1\" within %2 ms, putting the previous state back")
                 .arg(key)
                 .arg(ApplyTimeoutMs),
             "apply_to_database");
    rollback_item();
    return false;
}
