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
#include "UsersModel.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using database::persistent::objects::ps_object_element_t;

// One change of a panel user: made by the tool through the manager, or on
// the panel itself.
using user_change_t = std::function<void(DbMan *, PanelSimulator *)>;
// QTest keeps the data columns in QVariants, so the function type must be a known metatype before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(user_change_t)

class tst_stores_client : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void elementAndValueThroughThePanel();
    void oneUserChangeReachesTheUsersModel_data();
    void oneUserChangeReachesTheUsersModel();

private:
    // Built once in initTestCase and shared by both tests. Each test opens a client on it, and
    // cleanup() closes that client.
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

void tst_stores_client::cleanup()
{
    // QTest calls this after each test function and each data row, also when a failed check
    // returned early. A test that passes has closed the bench already, so close() must bear a
    // second call.
    m_bench->close();
}

void tst_stores_client::elementAndValueThroughThePanel()
{
    // The panel has to be loaded and started before the client opens, because the client waits for
    // it to be online.
    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    QVERIFY2(panel.loadProject(NetTestProject::persistent(QStringLiteral("Panel house")), NetTestProject::realtime(),
                               &error),
             qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));

    // The spy exists before openClient(), so a reload signal sent while the client connects is
    // counted too.
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("401")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    // As the application core does on a new database.
    DbMan *dbman = DbMan::getInstance();
    // The lookups below need the database made here. settle() then lets pending work finish before
    // the stores are read.
    m_bench->createDatabase();
    m_bench->settle();
    ElementStore *elements = dbman->getElement_store();
    ItemStore *items = dbman->getItem_store();
    QVERIFY(elements->getElement(QStringLiteral("11")));
    QCOMPARE(items->getModel()->count(), 3);

    // An element: the panel stores it and reports it back.
    const int answered = panel.answeredRequests();
    // The test owns this record and only lends it to request_add_element() through get(), so the
    // request must not delete it.
    std::unique_ptr<ps_object_element_t> lamp(elements->createElementOfType(ps_object_element_t::ELEMENT_TYPE_ONOFF));
    lamp->setName(QStringLiteral("Porch"));
    lamp->setRooms({QStringLiteral("10")});
    // In BAOS mode the request waits for the panel to confirm the element's
    // datapoints, so the element may be back before the call returns.
    const QString key = elements->request_add_element(lamp.get());
    QVERIFY(!key.isEmpty());
    // Polling the store succeeds even if the element arrived before this line. Waiting for a new
    // signal would hang in that case until the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(elements->getElement(key), 10000);
    QCOMPARE(elements->getElement(key)->getName(), QStringLiteral("Porch"));
    // A higher count than before the request shows that the panel answered, and that the element
    // was not just entered locally.
    QVERIFY(panel.answeredRequests() > answered);
    QVERIFY(panel.database()->getPersistent()->getData()->getElements()->list(key));

    // A value: set on the panel, reported back to the item store.
    QSignalSpy values(items, &ItemStore::itemValueUpdated);
    QVERIFY(items->request_set_value(QStringLiteral("1"), QStringLiteral("1")));
    // The whole argument list is compared, key "1" and value "1", so updates of other items do not
    // end the wait.
    QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{QStringLiteral("1"), QStringLiteral("1")}), 10000);
    QCOMPARE(panel.database()->getRealtime()->getData()->getItems()->list(QStringLiteral("1"))->getValue(),
             QStringLiteral("1"));
    QCOMPARE(items->getRealtimeValue(QStringLiteral("1")), QStringLiteral("1"));

    // The client closes while the panel still runs, so it does not see the panel go away.
    m_bench->close();
    panel.stop(false);
}

void tst_stores_client::oneUserChangeReachesTheUsersModel_data()
{
    QTest::addColumn<user_change_t>("change");
    QTest::addColumn<QString>("key");
    // When this is false the row must vanish, and the columns enabled and name are not compared.
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("name");
    // Expected number of dbHideLoadingScreen signals: 1 for the delete asked for by the tool, 0
    // for the other changes.
    QTest::addColumn<int>("hidden");

    QTest::newRow("disabled by the tool")
        << user_change_t([](DbMan *dbman, PanelSimulator *) { dbman->requestSetRtUserEnabled(QStringLiteral("u1"), false); })
        << "u1" << true << false << "" << 0;
    // The description is what ROLE_NAME has to return, so the expected name is "Hall tablet" and
    // not the key "u1".
    QTest::newRow("described by the tool") << user_change_t([](DbMan *dbman, PanelSimulator *) {
        dbman->requestSetRtUserDescription(QStringLiteral("u1"), QStringLiteral("Hall tablet"));
    }) << "u1" << true << true << "Hall tablet" << 0;
    QTest::newRow("deleted by the tool")
        << user_change_t([](DbMan *dbman, PanelSimulator *) { dbman->requestDeleteRtUser(QStringLiteral("u1")); })
        << "u1" << false << false << "" << 1;
    // The same kind of change as the delete above, but nobody on the client waits for it. That is
    // why hidden is 0 here.
    QTest::newRow("removed on the panel") << user_change_t([](DbMan *, PanelSimulator *panel) {
        // A default QJsonValue is null, and a null payload on the topic of one device removes that
        // device.
        const QJsonObject removed{
            {QStringLiteral("topic"), QStringLiteral("request/DB/realtime/installation/mqtt_devices/small")},
            {QStringLiteral("payload"), QJsonValue()}};
        // applyRequest() changes the panel's database and returns the status messages for it. The
        // client learns of the change only through publishing them.
        for (const QJsonObject &status : database::database_t::applyRequest(*panel->database(), removed))
            panel->publishStatus(status);
    }) << "small" << false << false << "" << 0;
    // "tablet" is a key the model does not have yet, so this data row checks insertion. Username
    // and description differ to show that the description becomes the name.
    QTest::newRow("paired on the panel") << user_change_t([](DbMan *, PanelSimulator *panel) {
        const QJsonObject paired{
            {QStringLiteral("topic"), QStringLiteral("request/DB/realtime/installation/mqtt_devices/tablet")},
            {QStringLiteral("payload"), QJsonObject{{QStringLiteral("username"), QStringLiteral("tablet")},
                                                    {QStringLiteral("description"), QStringLiteral("Kitchen tablet")},
                                                    {QStringLiteral("enabled"), true}}}};
        for (const QJsonObject &status : database::database_t::applyRequest(*panel->database(), paired))
            panel->publishStatus(status);
    }) << "tablet" << true << true << "Kitchen tablet" << 0;
}

// A change of one panel user crosses the broker and reaches its row of the
// users model; the other rows stay, and only a pending delete ends a wait.
void tst_stores_client::oneUserChangeReachesTheUsersModel()
{
    QFETCH(user_change_t, change);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(bool, enabled);
    QFETCH(QString, name);
    QFETCH(int, hidden);

    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    QVERIFY2(panel.loadProject(NetTestProject::persistent(), NetTestProject::realtime(), &error), qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    // A project folder of its own for each row.
    static int index = 410;
    // The index is raised before use, so the five data rows open "411" to "415" and stay clear of
    // the "401" used above.
    QVERIFY(m_bench->openClient(QString::number(++index)));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    DbMan *dbman = DbMan::getInstance();
    m_bench->createDatabase();

    UsersModel *users = dbman->getModelusers();
    // The tester follows the model's signals from here on and turns any broken model rule into a
    // test failure.
    QAbstractItemModelTester tester(users, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy list(m_bench->harness(), &NetManHarness::processRtUsersChanged);
    dbman->requestRtUsers();
    // wait() needs a signal that arrives after the call. The spy is made before the request, and
    // the answer comes in through the event loop.
    QVERIFY(list.wait(TestTime::scaled(10000)));
    m_bench->settle();
    QCOMPARE(users->getKeyList(), QStringList({QStringLiteral("small"), QStringLiteral("u1")}));
    // Rows are announced to views a little later.
    QTRY_COMPARE_WITH_TIMEOUT(users->rowCount(), 2, 10000);

    // These spies start after the first list has settled, so what they count comes from the change
    // alone.
    QSignalSpy changed(users, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(users, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(users, &QAbstractItemModel::rowsRemoved);
    QSignalSpy hide(dbman, &DbMan::dbHideLoadingScreen);
    QSignalSpy timeout(dbman, &DbMan::timeoutDeleteRtUser);
    change(dbman, &panel);

    if (!present) {
        QTRY_VERIFY_WITH_TIMEOUT(!users->getKeyList().contains(key), 10000);
        // The key could also vanish through a model reset. This check demands a proper row
        // removal, so views keep their state.
        QVERIFY(!removed.isEmpty());
    } else {
        // Views learn of the row: a changed row is refreshed, a new one added.
        const auto shown = [&] {
            // The index is looked up again on each poll, since a new row has no valid index until
            // it is inserted.
            const QModelIndex row = users->getIndexByKey(key);
            // Only the first changed index is compared, so the refresh must start at this very
            // row.
            const auto refreshed = [&](const QList<QVariant> &call) { return call.first().toModelIndex() == row; };
            // rowsInserted carries parent, first and last. The row counts as added if it lies in
            // that range, both ends included.
            const auto added = [&](const QList<QVariant> &call) {
                return call.at(1).toInt() <= row.row() && row.row() <= call.at(2).toInt();
            };
            // Data and signal must both be right: a model that changed its data silently would
            // leave views with the old text.
            return row.isValid() && row.data(UsersModel::ROLE_ENABLED).toBool() == enabled
                && row.data(UsersModel::ROLE_NAME).toString() == name
                && (std::any_of(changed.cbegin(), changed.cend(), refreshed)
                    || std::any_of(inserted.cbegin(), inserted.cend(), added));
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 10000);
        QCOMPARE(users->getIndexByKey(key).data(UsersModel::ROLE_KEY).toString(), key);
    }
    // The other rows stay.
    QStringList others{QStringLiteral("small"), QStringLiteral("u1")};
    // For "u1" this leaves "small" to check. For "tablet" nothing is taken out, so both old rows
    // must still be there.
    others.removeAll(key);
    for (const QString &other : qAsConst(others))
        QVERIFY(users->getIndexByKey(other).isValid());
    QCOMPARE(hide.count(), hidden);
    // A pending delete must be ended by the panel's answer and not by its timeout.
    QCOMPARE(timeout.count(), 0);

    m_bench->close();
    panel.stop(false);
}

QTEST_MAIN(tst_stores_client)
#include "tst_stores_client.moc"
