// The element and item stores in client service: the panel simulator is
// the panel, the requests cross the real broker, and the stores change
// with the panel's answers.

#include "DbMan.h"
#include "ElementStore.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "PanelSimulator.h"
#include "StoreBench.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;

class tst_stores_client : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void elementAndValueThroughThePanel();

private:
    std::unique_ptr<StoreBench> m_bench;
};

void tst_stores_client::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
}

void tst_stores_client::cleanupTestCase()
{
    m_bench.reset();
}

void tst_stores_client::elementAndValueThroughThePanel()
{
    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    QVERIFY2(panel.loadProject(NetTestProject::persistent(QStringLiteral("Panel house")), NetTestProject::realtime(),
                               &error),
             qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));

    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("401")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    // As the application core does on a new database.
    DbMan *dbman = DbMan::getInstance();
    m_bench->createDatabase();
    m_bench->settle(200);
    ElementStore *elements = dbman->getElement_store();
    ItemStore *items = dbman->getItem_store();
    QVERIFY(elements->getElement(QStringLiteral("11")));
    QCOMPARE(items->getModel()->count(), 3);

    // An element: the panel stores it and reports it back.
    const int answered = panel.answeredRequests();
    std::unique_ptr<ps_object_element_t> lamp(elements->createElementOfType(ps_object_element_t::ELEMENT_TYPE_ONOFF));
    lamp->setName(QStringLiteral("Porch"));
    lamp->setRooms({QStringLiteral("10")});
    // In BAOS mode the request waits for the panel to confirm the element's
    // datapoints, so the element may be back before the call returns.
    const QString key = elements->request_add_element(lamp.get());
    QVERIFY(!key.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(elements->getElement(key), 10000);
    QCOMPARE(elements->getElement(key)->getName(), QStringLiteral("Porch"));
    QVERIFY(panel.answeredRequests() > answered);
    QVERIFY(panel.database()->getPersistent()->getData()->getElements()->list(key));

    // A value: set on the panel, reported back to the item store.
    QSignalSpy values(items, &ItemStore::itemValueUpdated);
    QVERIFY(items->request_set_value(QStringLiteral("1"), QStringLiteral("1")));
    QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{QStringLiteral("1"), QStringLiteral("1")}), 10000);
    QCOMPARE(panel.database()->getRealtime()->getData()->getItems()->list(QStringLiteral("1"))->getValue(),
             QStringLiteral("1"));
    QCOMPARE(items->getRealtimeValue(QStringLiteral("1")), QStringLiteral("1"));

    m_bench->close();
    panel.stop(false);
}

QTEST_MAIN(tst_stores_client)
#include "tst_stores_client.moc"
