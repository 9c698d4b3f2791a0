#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace database {
class database_t;
}

// Links to the panel database as a store does (change signals to slots of
// the same names, queued and unique) and reports each change it receives
// as `changed` on its own thread.
class StoreProbe : public QObject
{
    Q_OBJECT

public:
    explicit StoreProbe(database::database_t *database, QObject *parent = nullptr);

signals:
    // name: the change signal; key: the record key ("" for a whole table).
    void changed(QString name, QString key, QJsonObject packet);

public slots:
    void onPersistentChangeItem(QJsonObject packet, QString key);
    void onPersistentChangeItems(QJsonObject packet);
    void onPersistentChangeDatabase(QJsonObject packet);
    void onRealtimeChangeItem(QJsonObject packet, QString key);
    void onRealtimeChangeDatabase(QJsonObject packet);
    void onRealtimeChangeInstallationMqttDevice(QJsonObject packet, QString key);
};
