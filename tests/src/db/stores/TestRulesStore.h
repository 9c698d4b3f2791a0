#pragma once

#include "DatabaseLink.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class TestRulesModel;

namespace database {
namespace persistent {
namespace objects {
class ps_object_rules_t;
}
} // namespace persistent
} // namespace database

// A store over the rules table, linked as the function stores are: its
// slots carry the names of the database's change signals.
class TestRulesStore : public QObject
{
    Q_OBJECT

public:
    explicit TestRulesStore(QObject *parent = nullptr);
    ~TestRulesStore() override;

    TestRulesModel *model() const { return m_model; }
    DatabaseLink &link() { return m_link; }
    bool enabled() const { return m_enabled; }

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();

    // False when the request guard refused the request.
    Q_INVOKABLE bool request_set_object(QString _key, database::persistent::objects::ps_object_rules_t *rule);
    // The new key, also when the request was refused.
    Q_INVOKABLE QString request_add_object(database::persistent::objects::ps_object_rules_t *rule);
    Q_INVOKABLE bool request_remove_object(QString _key);

signals:
    void tableReloaded();
    void objectChanged(QString key);
    void statusReceived(int status);

public slots:
    void onPersistentChangeRules(QJsonObject _packet);
    void onPersistentChangeRulesObjects(QJsonObject _packet, QString _key);
    void connectStatusChanged(int status);

private:
    bool send(const QString &request, const QString &key, database::persistent::objects::ps_object_rules_t *rule);

    TestRulesModel *m_model;
    bool m_enabled = false;
    DatabaseLink m_link;
};
