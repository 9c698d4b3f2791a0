/*
 * Ties the rules table to a list model and turns requests into database calls. Requests pass
 * through send(), which gives up when the guard hands back no database; the model stays as it is
 * until the database's change signal comes back into a slot. That slot either refreshes one key or
 * drops the links and builds them again, which also reads the enabled flag anew and reloads the
 * model.
 */
#include "TestRulesStore.h"

#include "TestRulesModel.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"

using database::persistent::objects::ps_object_rules_t;

TestRulesStore::TestRulesStore(QObject *parent)
    : QObject(parent)
    , m_model(new TestRulesModel(this))
    , m_link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeRules(const QJsonObject&)"},
                    {DatabaseLink::PersistentNotifier, "onPersistentChangeRulesObjects(QJsonObject,QString)"},
                    {DatabaseLink::NetManager, "connectStatusChanged(int)"}})
{
    connectDatabase();
}

TestRulesStore::~TestRulesStore()
{
    disconnectDatabase();
    m_model->deleteLater();
}

void TestRulesStore::connectDatabase()
{
    // With no database to link to, m_enabled keeps its value, and the model below is reloaded all
    // the same.
    if (database::database_t *db = m_link.link())
        m_enabled = db->getPersistent()->getData()->getRules()->getEnabled();
    m_model->reinit();
}

void TestRulesStore::disconnectDatabase()
{
    m_link.unlink();
    m_enabled = false;
}

void TestRulesStore::reconnectDatabase()
{
    // Unlinking first also sets m_enabled to false, so a link that fails does not leave the old
    // flag standing.
    disconnectDatabase();
    connectDatabase();
}

bool TestRulesStore::request_set_object(QString _key, ps_object_rules_t *rule)
{
    return send(QStringLiteral("TestRulesStore::request_set_object"), _key, rule);
}

QString TestRulesStore::request_add_object(ps_object_rules_t *rule)
{
    const QString key = m_model->getNextKey();
    send(QStringLiteral("TestRulesStore::request_add_object"), key, rule);
    return key;
}

bool TestRulesStore::request_remove_object(QString _key)
{
    // A null rule asks for the removal of the key.
    return send(QStringLiteral("TestRulesStore::request_remove_object"), _key, nullptr);
}

bool TestRulesStore::send(const QString &request, const QString &key, ps_object_rules_t *rule)
{
    database::database_t *db = DatabaseLink::requestDatabase(request);
    if (!db)
        return false;
    db->getPersistent()->getData()->getRules()->requestSetRules(key, rule);
    return true;
}

void TestRulesStore::onPersistentChangeRules(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    reconnectDatabase();
    emit tableReloaded();
}

void TestRulesStore::onPersistentChangeRulesObjects(QJsonObject _packet, QString _key)
{
    // The packet is not needed, since the model reads the rule again by its key.
    Q_UNUSED(_packet)
    m_model->updateDataByKey(_key);
    emit objectChanged(_key);
}

void TestRulesStore::connectStatusChanged(int status)
{
    emit statusReceived(status);
}
