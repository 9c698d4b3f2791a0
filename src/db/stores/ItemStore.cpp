/*
 * Links the item tables of the database with the item model and with the value signals. Requests
 * leave through the persistent items table; the notifier slots bring changes back, persistent ones
 * into the model and realtime ones, read under the realtime data lock, as itemValueUpdated. The
 * remaining methods convert colours between text or lists and the stored form, three hex
 * components such as "FF;80;00".
 */
#include "ItemStore.h"

#include "ItemModel.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/definition/rt_type_database_field_t.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QPair>
#include <QVector>

using database::persistent::dbs::ps_items_t;
using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_item_t;

namespace {

// Passes a null database on as null, so callers need to test only the one pointer.
ps_items_t *itemsOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getItems() : nullptr;
}

// Pads to two digits, so 10 becomes "0A"; values of 0 to 255 keep that width.
QString hexComponent(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString stored(int red, int green, int blue)
{
    return QStringList{hexComponent(red), hexComponent(green), hexComponent(blue)}.join(QLatin1Char(';'));
}

// The three components of a stored colour, or false.
bool components(const QString &text, int values[3])
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 3)
        return false;
    // Stops at the first part that is not hex, by when earlier entries may already be written, so
    // values counts only if the result is true. "FF;80;00" gives 255, 128 and 0.
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok, 16);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// The slots are named as text, which the compiler does not check: renaming one or changing its
// parameters needs the same edit here.
ItemStore::ItemStore(QObject *parent)
    : QObject(parent)
    , model(new ItemModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeItems(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeItem(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeItems(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeItem(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDatabase(QJsonObject)"}})
{
    connectDatabase();
}

ItemStore::~ItemStore()
{
    disconnectDatabase();
    model->deleteLater();
}

void ItemStore::connectDatabase()
{
    // Linked before the model loads, so that a change falling between the two steps is still
    // notified.
    link.link();
    model->reinit();
}

void ItemStore::disconnectDatabase()
{
    link.unlink();
}

void ItemStore::reconnectDatabase()
{
    disconnectDatabase();
    connectDatabase();
}

// ---- requests -------------------------------------------------------------------

QString ItemStore::request_add_item(ps_object_item_t *_item)
{
    // The key is picked from the model before the request leaves, so the caller has it without
    // waiting for a change notice.
    const QString key = model->getNextKey();
    request_set_item(key, _item);
    return key;
}

bool ItemStore::request_remove_item(QString _key)
{
    // A removal is a set request with a null item.
    return request_set_item(_key, nullptr);
}

bool ItemStore::request_set_item(QString _key, ps_object_item_t *_item)
{
    ps_items_t *items = itemsOf(DatabaseLink::requestDatabase(QStringLiteral("ItemStore::request_set_item")));
    if (!items)
        return false;
    // True tells the caller only that the request was handed over, not that the table has taken
    // the item.
    items->requestSetItem(_key, _item);
    return true;
}

bool ItemStore::request_set_items(ps_items_map _map)
{
    ps_items_t *items = itemsOf(DatabaseLink::requestDatabase(QStringLiteral("ItemStore::request_set_items")));
    if (!items)
        return false;
    items->requestSetItems(_map);
    return true;
}

bool ItemStore::request_set_value(QString _key, QString _value)
{
    ps_items_t *items = itemsOf(DatabaseLink::database());
    if (!items)
        return false;
    // Under the lock the item stays in the table while its request leaves.
    QMutexLocker locker(items->lock());
    ps_object_item_t *item = items->list(_key);
    // The request goes through the item itself, so the key must already be in the table; an
    // unknown one sends nothing.
    if (!item)
        return false;
    item->requestSetValue(_value);
    return true;
}

// ---- realtime values ------------------------------------------------------------

bool ItemStore::realtimeValue(database::database_t *db, const QString &key, QString *value)
{
    if (!db)
        return false;
    database::realtime::realtime_t *realtime = db->getRealtime();
    QMutexLocker locker(realtime->dataLock());
    const database::realtime::objects::rt_object_item_t *item = realtime->getData()->getItems()->list(key);
    // The output is written only when the item exists, so a caller's preset value survives a miss.
    if (!item)
        return false;
    *value = item->getValue();
    return true;
}

QString ItemStore::getRealtimeValue(QString _key)
{
    QString value;
    // The result is ignored on purpose of the default: a missing database or item yields an empty
    // string.
    realtimeValue(DatabaseLink::database(), _key, &value);
    return value;
}

// Answers through the signal instead of a return value and stays silent when there is nothing to
// read.
void ItemStore::request_item_value(QString _key)
{
    QString value;
    if (realtimeValue(DatabaseLink::database(), _key, &value))
        emit itemValueUpdated(_key, value);
}

void ItemStore::readRealtimeValues(QStringList keys)
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return;
    // Read under the lock, announced after it.
    QVector<QPair<QString, QString>> values;
    {
        database::realtime::realtime_t *realtime = db->getRealtime();
        QMutexLocker locker(realtime->dataLock());
        database::realtime::dbs::rt_items_t *items = realtime->getData()->getItems();
        for (const QString &key : qAsConst(keys)) {
            // Keys without an item are skipped: for "1", "9", "2" with no "9", the values of "1"
            // and "2" are announced in that order.
            if (const auto *item = items->list(key))
                values.append({key, item->getValue()});
        }
    }
    // With the lock released, a directly connected slot can call getRealtimeValue, which takes the
    // same lock.
    for (const auto &value : qAsConst(values))
        emit itemValueUpdated(value.first, value.second);
}

void ItemStore::onRealtimeChangeItem(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    QString value;
    // The notice only says which item changed; the value is read afresh and may be newer than the
    // change that caused it.
    if (!realtimeValue(DatabaseLink::database(), _key, &value)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("No item found ") + _key);
        return;
    }
    emit itemValueUpdated(_key, value);
}

void ItemStore::onRealtimeChangeItems(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return;
    QStringList keys;
    {
        // The lock covers just the copying of the keys and is released before readRealtimeValues
        // takes it again. An item that vanishes in between is skipped there.
        QMutexLocker locker(db->getRealtime()->dataLock());
        keys = db->getRealtime()->getData()->getItems()->getObjects().keys();
    }
    readRealtimeValues(keys);
}

void ItemStore::onRealtimeChangeDatabase(QJsonObject _packet)
{
    const QJsonArray changes = _packet.value(QStringLiteral("change_list")).toArray();
    // Values are reread only if the items field is among the changes; a packet without a list
    // gives an empty array and does nothing.
    if (changes.contains(database::realtime::definition::rt_type_database_field_t::items.ToString()))
        onRealtimeChangeItems(_packet);
}

// ---- persistent items -----------------------------------------------------------

void ItemStore::onPersistentChangeItems(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (etsImportPending) {
        // Cleared before the signal, so a nested call does not announce the same import twice.
        // Directly connected slots run before the model is reloaded.
        etsImportPending = false;
        emit etsImportDone();
    }
    model->reinit();
}

void ItemStore::onPersistentChangeItem(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model->updateDataByKey(_key);
}

int ItemStore::getItemsCount()
{
    return model->count();
}

int ItemStore::getComunicationObjectCount()
{
    // Indexes below the next one, less the gaps. With next index 8 and 3 and 5 free, 8 - 2 - 1 = 5
    // are in use: 1, 2, 4, 6 and 7.
    return model->getNextBaosIndex() - model->getFreeBaosIndexes().size() - 1;
}

// ---- colours --------------------------------------------------------------------

QString ItemStore::rgb_listTodbformat(QStringList rgb, int base)
{
    // Strict variant: a wrong count, another base or one unreadable component gives an empty
    // string. "255", "128", "0" in base 10 become "FF;80;00".
    if (rgb.size() != 3 || (base != 10 && base != 16))
        return QString();
    int values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = rgb.at(i).toInt(&ok, base);
        if (!ok)
            return QString();
    }
    return stored(values[0], values[1], values[2]);
}

QString ItemStore::rgb_stringTodbformat(QString rgb, int base)
{
    // The first separator that yields exactly three parts decides; later ones are not tried.
    for (const QChar separator : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('-'), QLatin1Char(' '), QLatin1Char(':')}) {
        const QStringList parts = rgb.split(separator);
        if (parts.size() != 3)
            continue;
        int values[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            values[i] = parts.at(i).toInt(&ok, base);
            // Unlike in the list variant, an unreadable component counts as 0: "255,x,0" in base
            // 10 becomes "FF;00;00".
            if (!ok)
                values[i] = 0;
        }
        return stored(values[0], values[1], values[2]);
    }
    // Reached when no separator gave three parts. The text is then cut as six hex digits whatever
    // the base, so "#ff8000" becomes "FF;80;00".
    QString hex = rgb;
    hex.remove(QLatin1Char('#')).remove(QLatin1Char(' '));
    if (hex.size() != 6)
        return QString();
    return QStringList{hex.mid(0, 2).toUpper(), hex.mid(2, 2).toUpper(), hex.mid(4, 2).toUpper()}.join(QLatin1Char(';'));
}

QStringList ItemStore::rgb_listFromdbformat(QString rgb, int base)
{
    int values[3];
    if (!components(rgb, values))
        return {};
    QStringList out;
    // "FF;80;00" gives "255", "128", "0" in base 10 and "FF", "80", "00" in base 16; other bases
    // give an empty list.
    for (int value : values) {
        if (base == 10)
            out.append(QString::number(value));
        else if (base == 16)
            out.append(hexComponent(value));
        else
            return {};
    }
    return out;
}

QString ItemStore::rgb_stringFromdbformat(QString rgb, int base)
{
    int values[3];
    if (!components(rgb, values))
        return QString();
    // Decimal components are padded to three digits, "FF;80;00" becoming "255,128,000", which
    // rgb_stringTodbformat turns back into the same stored colour in base 10.
    if (base == 10) {
        return QStringLiteral("%1,%2,%3")
            .arg(values[0], 3, 10, QLatin1Char('0'))
            .arg(values[1], 3, 10, QLatin1Char('0'))
            .arg(values[2], 3, 10, QLatin1Char('0'));
    }
    if (base == 16)
        return QStringLiteral("#%1%2%3").arg(hexComponent(values[0]), hexComponent(values[1]), hexComponent(values[2]));
    return QString();
}
