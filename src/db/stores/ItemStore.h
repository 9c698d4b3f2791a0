#pragma once

#include "DatabaseLink.h"

#include "persistent/objects/element_types.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class ItemModel;

namespace database {
namespace persistent {
namespace objects {
class ps_object_item_t;
}
} // namespace persistent
} // namespace database

// The panel's datapoints (items) and the one road of their values: the
// requests that add, change and remove items, the requests that set a
// value, and every realtime value the database reports, republished as
// itemValueUpdated. Keeps no copy of the items: the item model reads them
// from NetMan's database, under the tables' lock, when asked. Also converts
// between the interface's colour notations and the stored one
// ("RR;GG;BB", upper-case hexadecimal). Linked through DatabaseLink; GUI
// thread only.
class ItemStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ItemModel *model READ getModel NOTIFY modelChanged)

public:
    Q_INVOKABLE explicit ItemStore(QObject *parent = nullptr);
    ~ItemStore() override;

    ItemModel *getModel() const { return model; }

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();
    const DatabaseLink &databaseLink() const { return link; }

    // Set by the ETS import just before it sends its items; the next
    // reload of the item table clears it and reports etsImportDone.
    bool etsImportPending = false;

    Q_INVOKABLE QString rgb_stringTodbformat(QString rgb, int base);
    Q_INVOKABLE QString rgb_stringFromdbformat(QString rgb, int base);
    Q_INVOKABLE QStringList rgb_listFromdbformat(QString rgb, int base);
    Q_INVOKABLE QString rgb_listTodbformat(QStringList rgb, int base);
    Q_INVOKABLE int getItemsCount();
    // BAOS object indexes in use.
    Q_INVOKABLE int getComunicationObjectCount();
    // Emits itemValueUpdated with the current value of each key that has one.
    Q_INVOKABLE void readRealtimeValues(QStringList keys);
    // The current value of an item; empty without one.
    Q_INVOKABLE QString getRealtimeValue(QString _key);

signals:
    void modelChanged(ItemModel *aModel);
    void itemValueUpdated(QString item_key, QString item_value);
    void etsImportDone();

public slots:
    // The key drawn for the item; also when the request was not sent.
    QString request_add_item(database::persistent::objects::ps_object_item_t *_item);
    // The request functions tell whether the request left.
    bool request_remove_item(QString _key);
    bool request_set_item(QString _key, database::persistent::objects::ps_object_item_t *_item);
    bool request_set_items(database::persistent::objects::ps_items_map _map);
    void request_item_value(QString _key);
    // Asks the panel to set an item's value, the text unchanged. Sent in
    // every service (a client without an online panel rolls it back);
    // false for a key the item table lacks.
    bool request_set_value(QString _key, QString _value);
    void onRealtimeChangeDatabase(QJsonObject _packet);

private slots:
    void onPersistentChangeItems(QJsonObject _packet);
    void onPersistentChangeItem(QJsonObject _packet, QString _key);
    void onRealtimeChangeItems(QJsonObject _packet);
    void onRealtimeChangeItem(QJsonObject _packet, QString _key);

private:
    // The value of a realtime item, read under the realtime lock.
    static bool realtimeValue(database::database_t *db, const QString &key, QString *value);

    ItemModel *model = nullptr;
    DatabaseLink link;
};
