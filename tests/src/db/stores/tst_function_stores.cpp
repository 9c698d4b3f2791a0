// The scenario, scheduler, thermo and notification stores against a real
// panel database: NetMan runs a local project (or the demo) on its network
// thread and answers its own requests; the database manager and its stores
// live here. Every change leaves as a request and reaches a store only with
// the database's answer. One road runs in client service, against the panel
// simulator through the broker.

#include "DbMan.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "NotificationsEmailModel.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"
#include "PanelSimulator.h"
#include "RtNotificationsModel.h"
#include "ScenaryStore.h"
#include "SchedulerModel.h"
#include "SchedulerStore.h"
#include "StoreBench.h"
#include "ThermoModel.h"
#include "ThermoStore.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_notify_t.h"
#include "persistent/dbs/ps_scenary_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/objects/rt_object_thermo_t.h"
#include "realtime/objects/rt_object_thermostat_t.h"

#include <QJsonArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace database::persistent::objects;
using database::persistent::dbs::ps_smartbutton_t;
using database::realtime::objects::rt_object_thermostat_t;

namespace {

// The singleton is fetched at each call, so the helpers keep no DbMan pointer of their own from
// one case to the next.
DbMan *dbman()
{
    return DbMan::getInstance();
}

// Reads the persistent tree that NetMan holds, past the stores, so a case can compare what the
// database keeps with what a store shows. The pointer chain is not checked: call it only once a
// project is open, since database is null before that.
database::persistent::ps_data_t *data()
{
    return NetMan::getInstance()->database->getPersistent()->getData();
}

// Takes the first argument of each recorded publish as a JSON object and reads its "topic". A
// publish without one still adds an empty string, so the list has one entry per publish and an
// empty list means that nothing was sent.
QStringList topicsOf(const QSignalSpy &published)
{
    QStringList topics;
    for (const QList<QVariant> &call : published)
        topics.append(call.first().toJsonObject().value(QStringLiteral("topic")).toString());
    return topics;
}

// Compares only the end of each topic, so the cases need not know what stands before it. An empty
// tail would match any non-empty topic, which is why thermoCommands checks rows without a tail by
// count instead.
bool anyEndsWith(const QStringList &topics, const QString &tail)
{
    for (const QString &topic : topics) {
        if (topic.endsWith(tail))
            return true;
    }
    return false;
}

// One kind of record of the four stores, the way the road test drives it.
struct Road
{
    QString tail;                                         // request topic after "DB/persistent/"
    // The record comes back without a parent and belongs to the caller; the cases put it in a
    // unique_ptr.
    std::function<QObject *(const QString &name)> make;   // a new record named so
    // For the scheduler the key is foreseen rather than returned by the store, see roadOf.
    std::function<QString(QObject *record)> add;          // the key taken
    std::function<void(const QString &key, QObject *)> set;
    std::function<void(const QString &key)> remove;
    // The cases test the result with isNull(), so an absent key has to give QString(), and records
    // should be made with a name that is not empty.
    std::function<QString(const QString &key)> storedName; // the store's mirror; null when absent
};

// Binds the calls of one store to the common shape of Road, so that one test body can drive them
// all. The lambdas capture the raw store pointer, so a Road must not outlive the stores. A kind
// that matches none of the four compared names ends in the last branch and drives the scenario
// store, a misspelt one included.
Road roadOf(const QString &kind)
{
    Road road;
    if (kind == QLatin1String("notification")) {
        NotifyStore *store = dbman()->getNotify_store();
        road.tail = QStringLiteral("notify/objects_list/");
        road.make = [](const QString &name) {
            auto *record = new ps_object_notify_t();
            record->setName(name);
            record->setMessage(QStringLiteral("Text"));
            return record;
        };
        // qobject_cast gives null for a record of another class, so add and set must be fed by the
        // make of the same Road.
        road.add = [store](QObject *r) { return store->request_add_notification(qobject_cast<ps_object_notify_t *>(r)); };
        road.set = [store](const QString &k, QObject *r) {
            store->request_set_notification(k, qobject_cast<ps_object_notify_t *>(r));
        };
        road.remove = [store](const QString &k) { store->request_remove_notification(k); };
        road.storedName = [store](const QString &k) {
            const int row = store->getModel_notification()->getKeyList().indexOf(k);
            // The row is looked up again at each call, because an answer may have changed the
            // model in between; indexOf gives -1 for a missing key, which becomes the null string.
            return row < 0 ? QString() : store->getModel_notification()->index(row).data(NotificationsModel::ROLE_NAME).toString();
        };
    } else if (kind == QLatin1String("email")) {
        NotifyStore *store = dbman()->getNotify_store();
        road.tail = QStringLiteral("notify/emails/");
        road.make = [](const QString &name) {
            auto *record = new ps_email_notify_t();
            // For an email entry the description plays the part of the name: it is written here
            // and read back through ROLE_DESCRIPTION.
            record->setDescription(name);
            record->setAddress(QStringLiteral("someone@example.org"));
            return record;
        };
        road.add = [store](QObject *r) {
            return store->request_add_email_notification(qobject_cast<ps_email_notify_t *>(r));
        };
        road.set = [store](const QString &k, QObject *r) {
            store->request_set_email_notification(k, qobject_cast<ps_email_notify_t *>(r));
        };
        road.remove = [store](const QString &k) { store->request_remove_email_notification(k); };
        road.storedName = [store](const QString &k) {
            NotificationsEmailModel *model = store->getModel_email_notification();
            const int row = model->getKeyList().indexOf(k);
            return row < 0 ? QString() : model->index(row).data(NotificationsEmailModel::ROLE_DESCRIPTION).toString();
        };
    } else if (kind == QLatin1String("scheduler")) {
        SchedulerStore *store = dbman()->getScheduler_store();
        road.tail = QStringLiteral("schedulers/objects_list/");
        road.make = [](const QString &name) {
            auto *record = new ps_object_scheduler_t();
            record->setName(name);
            return record;
        };
        road.add = [store](QObject *r) {
            // The add request of this store is used without a return value, so the key is worked
            // out beforehand: "1" for an empty model, otherwise a null string, which makes the key
            // check in addChangeDelete fail instead of going on with a guess. It must be read
            // before the request, as the answer fills the model.
            const QString next = store->getModel()->getKeyList().isEmpty() ? QStringLiteral("1") : QString();
            store->request_add_scheduler(qobject_cast<ps_object_scheduler_t *>(r));
            return next;
        };
        road.set = [store](const QString &k, QObject *r) {
            store->request_set_scheduler(k, qobject_cast<ps_object_scheduler_t *>(r));
        };
        road.remove = [store](const QString &k) { store->request_remove_scheduler(k); };
        road.storedName = [store](const QString &k) {
            const int row = store->getModel()->getKeyList().indexOf(k);
            return row < 0 ? QString() : store->getModel()->index(row).data(SchedulerModel::ROLE_NAME).toString();
        };
    } else if (kind == QLatin1String("thermo")) {
        ThermoStore *store = dbman()->getThermo_store();
        road.tail = QStringLiteral("thermo/objects_list/");
        road.make = [](const QString &name) {
            auto *record = new ps_object_thermostat_t();
            record->setName(name);
            return record;
        };
        road.add = [store](QObject *r) {
            return store->request_add_thermo_logic(qobject_cast<ps_object_thermostat_t *>(r));
        };
        road.set = [store](const QString &k, QObject *r) {
            store->request_set_thermo_logic(k, qobject_cast<ps_object_thermostat_t *>(r));
        };
        road.remove = [store](const QString &k) { store->request_remove_thermo_logic(k); };
        road.storedName = [store](const QString &k) {
            const int row = store->getModel()->getKeyList().indexOf(k);
            return row < 0 ? QString() : store->getModel()->index(row).data(ThermoModel::ROLE_NAME).toString();
        };
    } else {
        ScenaryStore *store = dbman()->getScenary_store();
        road.tail = QStringLiteral("scenary/objects_list/");
        road.make = [](const QString &name) {
            auto *record = new ps_object_scenary_t();
            record->setName(name);
            return record;
        };
        road.add = [store](QObject *r) { return store->request_add_scenary(qobject_cast<ps_object_scenary_t *>(r)); };
        road.set = [store](const QString &k, QObject *r) {
            store->request_set_scenary(k, qobject_cast<ps_object_scenary_t *>(r));
        };
        road.remove = [store](const QString &k) { store->request_remove_scenary(k); };
        road.storedName = [store](const QString &k) {
            // This store is asked for the record itself instead of a model row, so a null pointer
            // marks the absent key.
            ps_object_scenary_t *scenary = store->getScenaryByKey(k);
            return scenary ? scenary->getName() : QString();
        };
    }
    return road;
}

} // namespace

// One bench and one project counter serve all cases. Qt Test runs the private slots in the order
// of their declaration, calls a slot ending in _data first to fill the rows of its test, and
// treats initTestCase, cleanupTestCase and cleanup as hooks by their names, so renaming one of
// those silently changes when it runs.
class tst_function_stores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Has to stay the first case: it asserts that NetMan has no database, which is sure only
    // before a project has been opened.
    void withoutDatabase();
    void addChangeDelete_data();
    void addChangeDelete();
    void editOfVanishedRecordRefused_data();
    void editOfVanishedRecordRefused();
    void demoMirrored();
    void relinkedByDbMan();
    void scenarioIds();
    void scenarioRunAndStates();
    void demoScenarioRunsTwoSeconds();
    void smartbuttonSettings_data();
    void smartbuttonSettings();
    void smartbuttonDatapointsInBaosMode();
    void smartbuttonRecording();
    void smartbuttonViewIsOwned();
    void schedulerEditing();
    void thermoCommands_data();
    void thermoCommands();
    void thermoRealtimeCopies();
    void notificationSwitchAndDuration();
    void notificationReadFlags();
    void notificationLookups();
    void clientRoadThroughThePanel();

private:
    // Lives from initTestCase to cleanupTestCase; what a case opens on it is closed after that
    // case.
    std::unique_ptr<StoreBench> m_bench;
    // Counts up for each local project, so no case finds records that an earlier one stored. With
    // the present rows there are 22 calls in BAOS mode, which ends at 322, well below the fixed
    // "501" of the client case.
    int m_project = 300;
    // Counts before it converts, so the first project is "301".
    QString nextProject() { return QString::number(++m_project); }
};

// Runs once before the first case. The bench is shared because the cases reach NetMan and DbMan
// through getInstance() and so work on the same instances.
void tst_function_stores::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
}

// Frees the bench here rather than with the test object, so that its teardown still falls within
// the test run.
void tst_function_stores::cleanupTestCase()
{
    m_bench.reset();
}

// Runs after each case and each data row, also when a failed check has left the case early, so the
// cases need no closing code of their own. close() must therefore cope with nothing being open, as
// after withoutDatabase, and with a second call, as after clientRoadThroughThePanel.
void tst_function_stores::cleanup()
{
    m_bench->close();
}

// Before any panel: empty stores, nothing found, nothing sent.
void tst_function_stores::withoutDatabase()
{
    QVERIFY(!NetMan::getInstance()->database);
    DbMan *db = dbman();
    QVERIFY(db->getNotify_store() && db->getScenary_store() && db->getScheduler_store() && db->getThermo_store());
    NotifyStore *notify = db->getNotify_store();
    QVERIFY(!notify->getEnabled());
    // The value without a database; the demo project gives 2, so a store that missed its link
    // shows up in demoMirrored.
    QCOMPARE(notify->getSoundLoop(), 1);
    QVERIFY(!notify->hasUnreadSysNotifications());
    QVERIFY(!notify->hasUnreadUserNotifications());
    QCOMPARE(notify->getCopySMTP(true), nullptr);
    QVERIFY(notify->getEmailDescriptionList({QStringLiteral("1")}).isEmpty());
    ScenaryStore *scenary = db->getScenary_store();
    QCOMPARE(scenary->getScenaryCount(), 0);
    QCOMPARE(scenary->getSmartbuttonCopy(), nullptr);
    QCOMPARE(scenary->getSmartbutton(), nullptr);
    QVERIFY(!scenary->isSmartbuttonRecordingRunning());
    // Without smart button settings the countdown shows 120; once a project is open it follows the
    // stored timeout, as smartbuttonRecording checks.
    QCOMPARE(scenary->getTimerSmartbuttonRemaining(), 120);
    QCOMPARE(scenary->getScenaryByKey(QStringLiteral("1")), nullptr);
    QCOMPARE(db->getScheduler_store()->getSchedulersCount(), 0);
    QCOMPARE(db->getThermo_store()->getObjectsCount(), 0);
    // A null record takes no key: the caller gets an empty string, not a key for something that
    // was never sent.
    QCOMPARE(db->getThermo_store()->request_add_thermo_logic(nullptr), QString());
    // Requests reach nothing.
    notify->request_enabled(false);
    // No check follows these requests: the case passes when they return without a database behind
    // them.
    scenary->requestSetSmartbuttonScenario(QStringLiteral("recindex"), QStringLiteral("1"));
    db->getThermo_store()->request_rt_cmd(1, QStringLiteral("1"), QStringLiteral("21"));
}

// The row name is the kind itself, so a failure report names the store. "scenario" is the kind
// that roadOf handles in its last branch.
void tst_function_stores::addChangeDelete_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"notification", "email", "scheduler", "thermo", "scenario"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Each request leaves for the panel; the store's mirror changes only with the
// answer: added under the new key, changed, deleted.
void tst_function_stores::addChangeDelete()
{
    QFETCH(QString, kind);
    // A new project for each row keeps the four tables and the scenarios free of earlier records;
    // the expected key "1" depends on it.
    QVERIFY(m_bench->openLocal(nextProject()));
    const Road road = roadOf(kind);
    // The spy has to exist before the first request, or a publish by the network thread could be
    // missed.
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);

    std::unique_ptr<QObject> record(road.make(QStringLiteral("First")));
    const QString key = road.add(record.get());
    QCOMPARE(key, QStringLiteral("1"));
    // Nothing changes before the answer.
    QVERIFY(road.storedName(key).isNull());
    // The answer is delivered through the event loop, which this macro keeps running while it
    // polls. A plain compare would see the mirror as it was before the answer.
    QTRY_COMPARE_WITH_TIMEOUT(road.storedName(key), QStringLiteral("First"), 5000);
    // The request is seen here once the network thread has passed it on.
    QTRY_VERIFY_WITH_TIMEOUT(anyEndsWith(topicsOf(published), road.tail + key), 5000);

    // A second object rather than the first one renamed, so the new name can reach the mirror only
    // through the request.
    std::unique_ptr<QObject> changed(road.make(QStringLiteral("Second")));
    road.set(key, changed.get());
    QTRY_COMPARE_WITH_TIMEOUT(road.storedName(key), QStringLiteral("Second"), 5000);

    // For the delete only the number of publishes is compared, not the topic, so the count has to
    // be taken before the request.
    const int before = published.count();
    road.remove(key);
    QTRY_VERIFY_WITH_TIMEOUT(road.storedName(key).isNull(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(published.count() > before, 5000);
    // The records stay the caller's.
    QCOMPARE(record->parent(), nullptr);
    // Both unique_ptrs delete their record at the end of the case; a parent set by a store would
    // be a second owner.
    QCOMPARE(changed->parent(), nullptr);
}

// Scenarios are left out of these rows, so the rule is not checked for them. createEmptyScenario
// in fact stores a record under a key that the table did not hold before.
void tst_function_stores::editOfVanishedRecordRefused_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"notification", "email", "scheduler", "thermo"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A change for a key the panel no longer holds is not sent: an edit never
// makes a deleted record again.
void tst_function_stores::editOfVanishedRecordRefused()
{
    QFETCH(QString, kind);
    QVERIFY(m_bench->openLocal(nextProject()));
    const Road road = roadOf(kind);
    std::unique_ptr<QObject> record(road.make(QStringLiteral("Ghost")));
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    // The project is new and nothing has been added, so key "7" is in none of the tables.
    road.set(QStringLiteral("7"), record.get());
    // A publish would come from the network thread, so a count taken straight after the request
    // could be zero in any case. Settling first gives the zero its meaning.
    m_bench->settle();
    QCOMPARE(published.count(), 0);
    QVERIFY(road.storedName(QStringLiteral("7")).isNull());
    // Deleting an absent key is harmless and allowed.
    road.remove(QStringLiteral("7"));
    // No count is checked after the delete, because a request may leave here; only the mirror must
    // stay without the key.
    m_bench->settle();
    QVERIFY(road.storedName(QStringLiteral("7")).isNull());
}

// The demo data as the stores show it.
void tst_function_stores::demoMirrored()
{
    QVERIFY(m_bench->openDemo());
    DbMan *db = dbman();
    QCOMPARE(db->getScenary_store()->getScenaryCount(), 3);
    QCOMPARE(db->getScenary_store()->getScenaryNameByKey(QStringLiteral("1")), QStringLiteral("Evening"));
    QCOMPARE(db->getScheduler_store()->getSchedulersCount(), 4);
    // A lower bound is enough: the total covers all four schedulers, and a change to the demo
    // tasks should not break the case.
    QVERIFY(db->getScheduler_store()->getSchedulersComamndCount() >= 4);
    QCOMPARE(db->getThermo_store()->getObjectsCount(), 2);
    NotifyStore *notify = db->getNotify_store();
    QVERIFY(notify->getEnabled());
    QCOMPARE(notify->getSoundLoop(), 2);
    QCOMPARE(notify->getModel_notification()->count(), 4);
    QCOMPARE(notify->getModel_email_notification()->count(), 2);
    // A row key is the group, an underscore and the id. The user rows come first and the system
    // row last, although 1730444400 lies between the two user ids, so the list is not sorted by id
    // across the groups.
    QCOMPARE(notify->getRtModel()->getKeyList(),
             QStringList({QStringLiteral("user_1727677200"), QStringLiteral("user_1730659330"),
                          QStringLiteral("system_1730444400")}));
    // One unread entry is enough to raise the flag; notificationReadFlags clears it again by
    // marking a single user notification as read.
    QVERIFY(notify->hasUnreadUserNotifications());
    QVERIFY(!notify->hasUnreadSysNotifications());
    QCOMPARE(notify->getEmailDefaultDest(), QStringList{QStringLiteral("1")});
    ps_smartbutton_t *smartbutton = db->getScenary_store()->getSmartbutton();
    QVERIFY(smartbutton);
    QVERIFY(smartbutton->getEnabled());
    // The demo's own value, not the 120 that the countdown shows without a database.
    QCOMPARE(smartbutton->getTimeout(), 60);
}

// DbMan relinks the stores to a new database and announces each of them.
void tst_function_stores::relinkedByDbMan()
{
    QVERIFY(m_bench->openDemo());
    DbMan *db = dbman();
    // The spies are made after openDemo, so signals sent while the project was opening do not
    // count and exactly one per store is expected.
    QSignalSpy notify(db, &DbMan::notify_storeChanged);
    QSignalSpy scenary(db, &DbMan::scenary_storeChanged);
    QSignalSpy scheduler(db, &DbMan::scheduler_storeChanged);
    QSignalSpy thermo(db, &DbMan::thermo_storeChanged);
    // The counts are compared straight afterwards without running the event loop, so the stores
    // must be relinked and announced before this call returns.
    db->createDatabase();
    QCOMPARE(notify.count(), 1);
    QCOMPARE(scenary.count(), 1);
    QCOMPARE(scheduler.count(), 1);
    QCOMPARE(thermo.count(), 1);
    // The signal carries the same store object that the getter returns, so a receiver may use
    // either.
    QCOMPARE(notify.first().first().value<NotifyStore *>(), db->getNotify_store());
    // Three again, as in demoMirrored: linking to the same data a second time replaces the mirror
    // and does not add to it.
    QCOMPARE(db->getScenary_store()->getScenaryCount(), 3);

    // Unlinked, the stores hear nothing of the database.
    db->resetDatabase();
    QCOMPARE(db->getScenary_store()->getScenaryCount(), 0);
    QVERIFY(!db->getNotify_store()->getEnabled());
    // Made after the reset, so the signals of the emptying itself are not counted.
    QSignalSpy objects(db->getScenary_store(), &ScenaryStore::objects_listChanged);
    std::unique_ptr<ps_object_scenary_t> scenario(new ps_object_scenary_t());
    // Written straight to the persistent table, past the store. NetMan still has its database
    // after resetDatabase, which only unlinks the stores, so a connection left behind would show
    // as objects_listChanged.
    data()->getScenary()->requestSetScenary(QStringLiteral("9"), scenario.get());
    m_bench->settle();
    QCOMPARE(objects.count(), 0);
}

// Ids: free numbers below the highest first, every call uses its id up.
void tst_function_stores::scenarioIds()
{
    // The project is built by hand because the case needs gaps between the ids: 1, 2 and 5 are
    // taken, 3 and 4 are free below the highest.
    QJsonObject project = NetTestProject::persistent();
    QJsonObject scenary{{QStringLiteral("enabled"), true}};
    QJsonObject list;
    for (const char *key : {"1", "2", "5"})
        list.insert(QString::fromLatin1(key), QJsonObject{{QStringLiteral("name"), QString::fromLatin1(key)}});
    scenary.insert(QStringLiteral("objects_list"), list);
    // The tables may lie under "database" or at the top level of the project; both layouts are
    // handled. value() returns a copy, so the changed object has to be inserted again or the
    // scenarios would be lost.
    QJsonObject db = project.value(QStringLiteral("database")).toObject();
    if (db.isEmpty()) {
        project.insert(QStringLiteral("scenary"), scenary);
    } else {
        db.insert(QStringLiteral("scenary"), scenary);
        project.insert(QStringLiteral("database"), db);
    }
    QVERIFY(m_bench->openLocal(nextProject(), project, NetTestProject::realtime()));
    ScenaryStore *store = dbman()->getScenary_store();
    QCOMPARE(store->getScenaryCount(), 3);
    QVERIFY(store->getEnabled());
    // With 1, 2 and 5 held the calls give 3, then 4, then 6. No scenario is stored in between, so
    // the store must remember the ids it has handed out, or each call would give 3.
    QCOMPARE(store->nextScenarioId(), QStringLiteral("3"));
    QCOMPARE(store->nextScenarioId(), QStringLiteral("4"));
    QCOMPARE(store->nextScenarioId(), QStringLiteral("6"));

    // A dropped copy frees its id; the replaced copy is released.
    QPointer<ps_object_scenary_t> two = store->getScenaryByKey(QStringLiteral("2"));
    QVERIFY(two);
    // A parentless object that reaches QML through an invokable call can be taken over by the
    // JavaScript garbage collector; C++ ownership keeps the record with the store.
    QCOMPARE(QQmlEngine::objectOwnership(two.data()), QQmlEngine::CppOwnership);
    // Works on the store's own copies, so its effect can be checked without waiting for an answer.
    store->removeScenary(QStringLiteral("2"));
    // deleteLater only posts an event, and this body does not return to the event loop here.
    // Sending the deferred deletes by hand makes the release visible to the QPointer at the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!two);
    // Only 2 has become free: 3, 4 and 6 were handed out above and stay used up, so the call after
    // this one goes on to 7.
    QCOMPARE(store->nextScenarioId(), QStringLiteral("2"));
    QCOMPARE(store->nextScenarioId(), QStringLiteral("7"));

    QPointer<ps_object_scenary_t> five = store->getScenaryByKey(QStringLiteral("5"));
    // The new record is handed over: the case keeps no pointer to delete it by, unlike the records
    // lent to the request calls.
    store->setScenary(QStringLiteral("5"), new ps_object_scenary_t());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!five);
    // The lookup runs from object to key, so the replacement must be registered under "5" and not
    // merely stored; a null pointer gives an empty key.
    QCOMPARE(store->getScenaryKey(store->getScenaryByKey(QStringLiteral("5"))), QStringLiteral("5"));
    QCOMPARE(store->getScenaryKey(nullptr), QString());

    // The copy belongs to the caller, which is why it must have no parent.
    std::unique_ptr<ps_object_scenary_t> copy(store->createScenaryFrom(store->getScenaryByKey(QStringLiteral("1"))));
    QVERIFY(copy && !copy->parent());
    QCOMPARE(copy->getName(), QStringLiteral("1"));
    QCOMPARE(store->createScenaryFrom(nullptr), nullptr);

    // An empty scenario sent under a chosen key arrives.
    store->createEmptyScenario(dbman(), QStringLiteral("12"), QStringLiteral("Twelve"), QStringLiteral("3"));
    // The record exists in the store only once the answer is in; the lines below dereference it
    // and rely on this check having passed.
    QTRY_VERIFY_WITH_TIMEOUT(store->getScenaryByKey(QStringLiteral("12")), 5000);
    QCOMPARE(store->getScenaryByKey(QStringLiteral("12"))->getSmValue(), QStringLiteral("3"));
    QCOMPARE(store->getScenaryNameByKey(QStringLiteral("12")), QStringLiteral("Twelve"));
}

// Running a scenario goes to the panel; its state comes back as a signal.
void tst_function_stores::scenarioRunAndStates()
{
    QVERIFY(m_bench->openLocal(nextProject()));
    ScenaryStore *store = dbman()->getScenary_store();
    std::unique_ptr<ps_object_scenary_t> scenario(new ps_object_scenary_t());
    scenario->setName(QStringLiteral("Run"));
    // The key is known at once, but the wait that follows is needed: triggerScenary refuses a key
    // that the store does not hold yet.
    const QString key = store->request_add_scenary(scenario.get());
    QTRY_VERIFY_WITH_TIMEOUT(store->getScenaryByKey(key), 5000);

    QSignalSpy states(store, &ScenaryStore::scenaryValueUpdated);
    store->triggerScenary(key, true);
    // Looks for the exact pair of key and state among all signals, so further states arriving
    // around it do no harm.
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QList<QVariant>{key, true}), 5000);

    // A key the table lacks: nothing sent.
    m_bench->settle();
    // A fresh spy after settling, so late publishes of the add and the run above are not counted
    // against the refused run.
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    // Has to be registered before the call that logs. Qt Test also fails the case if the message
    // never comes, so this line checks the log entry as well.
    QTest::ignoreMessage(QtCriticalMsg, "Scenary execution failed, since id 77 not present in map");
    store->triggerScenary(QStringLiteral("77"), true);
    m_bench->settle();
    QCOMPARE(published.count(), 0);

    // States of the keys held; an unknown one is passed over.
    states.clear();
    // The unknown key is put first on purpose: the one signal for the known key shows that the
    // loop goes on after a miss.
    store->readRealtimeValues({QStringLiteral("77"), key});
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().first().toString(), key);
}

// In demo mode the store plays the panel itself: the start is signalled within triggerScenary, the
// end comes later by timer, and nothing is published.
void tst_function_stores::demoScenarioRunsTwoSeconds()
{
    QVERIFY(m_bench->openDemo());
    QVERIFY(NetMan::getInstance()->isDemo());
    ScenaryStore *store = dbman()->getScenary_store();
    QSignalSpy states(store, &ScenaryStore::scenaryValueUpdated);
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    QElapsedTimer clock;
    clock.start();
    // The count is compared without running the event loop, so the first signal has to come from
    // within this call.
    store->triggerScenary(QStringLiteral("4"), true);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first(), (QList<QVariant>{QStringLiteral("4"), true}));
    QVERIFY(states.wait(TestTime::scaled(4000)));
    // The lower bound stays below two seconds because a coarse timer may fire a little early; the
    // upper bound is the wait above.
    QVERIFY(clock.elapsed() >= 1500);
    QCOMPARE(states.last(), (QList<QVariant>{QStringLiteral("4"), false}));
    // Switching off is signalled at once as well: start, end by timer and this one make three.
    store->triggerScenary(QStringLiteral("4"), false);
    QCOMPARE(states.count(), 3);
    m_bench->settle();
    QCOMPARE(published.count(), 0);
}

// A colour is three parts of two hex digits with separators between them. Letters become capitals
// and a trailing separator goes, so "A0;B1;C2;" is stored as "A0;B1;C2". Input of another form
// becomes "FF;FF;FF" as a whole; a valid part is not kept, as "FF;00" shows.
void tst_function_stores::smartbuttonSettings_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("stored");
    QTest::newRow("capitals") << "00;FF;7F" << "00;FF;7F";
    QTest::newRow("small letters") << "00;ff;7f" << "00;FF;7F";
    QTest::newRow("trailing separator") << "A0;B1;C2;" << "A0;B1;C2";
    QTest::newRow("two parts") << "FF;00" << "FF;FF;FF";
    QTest::newRow("no hex digits") << "GG;00;11" << "FF;FF;FF";
    QTest::newRow("three digits") << "FFF;00;11" << "FF;FF;FF";
    QTest::newRow("empty") << "" << "FF;FF;FF";
}

// The colour is stored as the rule conditions take it; a disabled smart
// button keeps no datapoints.
void tst_function_stores::smartbuttonSettings()
{
    QFETCH(QString, colour);
    QFETCH(QString, stored);
    QVERIFY(m_bench->openLocal(nextProject()));
    ScenaryStore *store = dbman()->getScenary_store();
    // An unparented copy of the settings: the edits below stay with the caller until the request
    // sends them.
    std::unique_ptr<ps_smartbutton_t> settings(store->getSmartbuttonCopy(false));
    QVERIFY(settings && !settings->parent());
    settings->update_enabled(false, false);
    settings->update_value_rgb(colour, false);
    // A key is set on purpose, so that its clearing for a disabled smart button can be seen.
    settings->update_id_item_listen_index(QStringLiteral("500"), false);
    QSignalSpy changed(store, &ScenaryStore::smartbuttonChanged);
    store->request_set_smartbutton(settings.get());
    // Read before any answer: the request corrects the caller's own object, so the settings in
    // hand agree with what is sent.
    QCOMPARE(settings->getValueItemRGB(), stored);
    QCOMPARE(settings->getIdItemListenIndex(), QString());
    QVERIFY(changed.wait(TestTime::scaled(5000)));
    // The database is read only after the signal; before that it still holds the earlier settings.
    QCOMPARE(data()->getSmartbutton()->getValueItemRGB(), stored);
    QVERIFY(!data()->getSmartbutton()->getEnabled());
    // Stored as a rule pattern accepts it.
    const QString assignment = QStringLiteral("@item[3]=") + data()->getSmartbutton()->getValueItemRGB();
    // The pattern takes capitals only, so "@item[3]=00;FF;7F" matches while "00;ff;7f" would not.
    // That is why the store has to convert small letters.
    QVERIFY(QRegularExpression(QStringLiteral(R"(^(@\w+)\[(\d+)\]\s*(=)\s*(((\d\.?)+)|((([0-9]|[A-F]){2};){2}([0-9]|[A-F]){2};?))$)"))
                .match(assignment)
                .hasMatch());
}

// In BAOS mode the datapoints are made as the program makes them (the
// maker the database manager installs): on the lowest free object indexes,
// kept when sent again, removed when the smart button is switched off.
void tst_function_stores::smartbuttonDatapointsInBaosMode()
{
    if (!Info::getAppKnxBaosMode())
        QSKIP("built without KNX BAOS mode");
    QVERIFY(m_bench->openLocal(nextProject()));
    ScenaryStore *store = dbman()->getScenary_store();
    ItemStore *items = dbman()->getItem_store();
    // Looks an item up in the database rather than in the store's model, so the checks below see
    // what was really stored.
    auto stored = [](const QString &key) { return data()->getItems()->list(key); };

    // An item on the object indexes 1 and 3: 2 and 4 are the lowest free.
    const QString taken = items->getModel()->getNextKey();
    {
        // The item lives only in this block, so the request must have taken what it needs from it
        // before it returns.
        ps_object_item_t item;
        item.setName(QStringLiteral("Hall.Light - On/Off"));
        item.setCommand(QStringLiteral("1"));
        item.setStatus(QStringLiteral("3"));
        items->request_set_item(taken, &item);
    }
    // The item has to be stored before the smart button is switched on, or its object indexes 1
    // and 3 would still look free.
    QTRY_VERIFY_WITH_TIMEOUT(items->getModel()->itemExists(taken), 5000);

    std::unique_ptr<ps_smartbutton_t> settings(store->getSmartbuttonCopy(false));
    settings->update_enabled(true, false);
    store->request_set_smartbutton(settings.get());
    // Both keys are read from the caller's object straight after the call: the request writes the
    // keys of the items it makes into the settings passed to it.
    const QString listener = settings->getIdItemListenIndex();
    const QString led = settings->getIdItemRGB();
    QVERIFY(!listener.isEmpty() && !led.isEmpty());
    QVERIFY(listener != led && listener != taken && led != taken);
    // Only the listener key is waited for; the other settings can be compared at once because they
    // belong to the same record.
    QTRY_COMPARE_WITH_TIMEOUT(data()->getSmartbutton()->getIdItemListenIndex(), listener, 5000);
    QCOMPARE(data()->getSmartbutton()->getIdItemRGB(), led);
    QVERIFY(data()->getSmartbutton()->getEnabled());

    // With 1 and 3 taken, the listener gets object index 2 as its status and the LED gets 4 as its
    // command. Each item uses just one of the two fields and leaves the other empty.
    const struct
    {
        QString key;
        QString name;
        QString type;
        QString typeformat;
        QString command;
        QString status;
        int flags;
    } expected[] = {
        {listener, QStringLiteral("SYSTEM.Sequence button"), QStringLiteral("dtp_18"), QStringLiteral("001"), QString(),
         QStringLiteral("2"), 32},
        {led, QStringLiteral("SYSTEM.Sequence button LED"), QStringLiteral("dtp_232"), QStringLiteral("600"),
         QStringLiteral("4"), QString(), 0},
    };
    for (const auto &e : expected) {
        const ps_object_item_t *item = stored(e.key);
        // Checked before use, since the lookup may give null; the item's name in the message tells
        // which of the two is missing.
        QVERIFY2(item, qPrintable(e.name));
        QCOMPARE(item->getName(), e.name);
        QCOMPARE(item->getIdDriver(), QStringLiteral("drivers/driver_baos/bus/1"));
        QCOMPARE(item->getType(), e.type);
        QCOMPARE(item->getTypeFormat(), e.typeformat);
        QCOMPARE(item->getCommand(), e.command);
        QCOMPARE(item->getStatus(), e.status);
        // The feedback follows whichever field is set: "2" from the status of the listener, "4"
        // from the command of the LED.
        QCOMPARE(item->getFeedback(), e.status.isEmpty() ? e.command : e.status);
        QCOMPARE(item->getFlags(), e.flags);
    }

    // Again: the keys and their object indexes stay.
    store->request_set_smartbutton(settings.get());
    QCOMPARE(settings->getIdItemListenIndex(), listener);
    QCOMPARE(settings->getIdItemRGB(), led);
    QCOMPARE(stored(listener)->getStatus(), QStringLiteral("2"));
    QCOMPARE(stored(led)->getCommand(), QStringLiteral("4"));
    // The hall light, the listener and the LED make three; a second pair made by mistake would
    // make five.
    QCOMPARE(data()->getItems()->getObjects().size(), 3);

    // Disabled: both items go, both keys are sent empty; the other stays.
    settings->update_enabled(false, false);
    // The keys in the caller's object are empty at once, while the items and the stored settings
    // follow with their answers, hence the separate waits.
    store->request_set_smartbutton(settings.get());
    QCOMPARE(settings->getIdItemListenIndex(), QString());
    QCOMPARE(settings->getIdItemRGB(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!items->getModel()->itemExists(listener) && !items->getModel()->itemExists(led), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(data()->getSmartbutton()->getIdItemRGB(), QString(), 5000);
    QCOMPARE(data()->getSmartbutton()->getIdItemListenIndex(), QString());
    // Guards against a removal that takes more than the two items of the smart button.
    QVERIFY(items->getModel()->itemExists(taken));
}

// Recording: the panel's state drives one countdown; unknown states are
// not sent.
void tst_function_stores::smartbuttonRecording()
{
    QVERIFY(m_bench->openLocal(nextProject()));
    ScenaryStore *store = dbman()->getScenary_store();
    QSignalSpy values(store, &ScenaryStore::smartbuttonValueUpdated);
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    // "recindex" starts a recording for the scenario given as the value; "stop" ends it further
    // down.
    store->requestSetSmartbuttonScenario(QStringLiteral("recindex"), QStringLiteral("4"));
    QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{QStringLiteral("recindex"), QStringLiteral("4")}), 5000);
    QVERIFY(store->isSmartbuttonRecordingRunning());
    QCOMPARE(store->getSmartbuttonRecordingId(), QStringLiteral("4"));
    // Read from the project instead of written as a number, so the case holds for any timeout of
    // more than a few seconds.
    const int timeout = data()->getSmartbutton()->getTimeout();
    QVERIFY(store->getTimerSmartbuttonRemaining() <= timeout);
    // Up to two seconds may have run off while the case waited for the signal.
    QVERIFY(store->getTimerSmartbuttonRemaining() >= timeout - 2);
    // A second notice, once the countdown has run a second, does not
    // restart it.
    QTRY_VERIFY_WITH_TIMEOUT(store->getTimerSmartbuttonRemaining() <= timeout - 1, 5000);
    store->readSmartbuttonRealtimeValues();
    QVERIFY(store->getTimerSmartbuttonRemaining() <= timeout - 1);

    m_bench->settle();
    // Taken after settling, so that the publishes of the start are all in and only the unknown
    // state could raise the count.
    const int sent = published.count();
    store->requestSetSmartbuttonScenario(QStringLiteral("pause"), QStringLiteral("4"));
    m_bench->settle();
    QCOMPARE(published.count(), sent);

    store->requestSetSmartbuttonScenario(QStringLiteral("stop"), QStringLiteral("4"));
    // last() needs an entry in the list, which the wait for "recindex" above has ensured.
    QTRY_COMPARE_WITH_TIMEOUT(values.last().first().toString(), QStringLiteral("stop"), 5000);
    QVERIFY(!store->isSmartbuttonRecordingRunning());
    // Stopping sets the countdown back to the full timeout, ready for the next recording.
    QCOMPARE(store->getTimerSmartbuttonRemaining(), timeout);
}

// The settings read by the interface are one copy the store owns and
// replaces (releasing the old one) when they change: no copy per read.
void tst_function_stores::smartbuttonViewIsOwned()
{
    QVERIFY(m_bench->openLocal(nextProject()));
    ScenaryStore *store = dbman()->getScenary_store();
    // A QPointer becomes null when its object is deleted, which is how the release is noticed
    // below.
    QPointer<ps_smartbutton_t> first = store->getSmartbutton();
    QVERIFY(first);
    QCOMPARE(first->parent(), store);
    QCOMPARE(QQmlEngine::objectOwnership(first.data()), QQmlEngine::CppOwnership);
    // Reads the property as a QML binding would. A getter that made a copy each time would give
    // ten different pointers and leave them behind as children of the store.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(store->property("smartbutton").value<ps_smartbutton_t *>(), first.data());
    QCOMPARE(store->findChildren<ps_smartbutton_t *>().size(), 1);

    // Edited on a separate copy: the object from getSmartbutton() belongs to the store and may be
    // replaced at the next change.
    std::unique_ptr<ps_smartbutton_t> settings(store->getSmartbuttonCopy(false));
    settings->setTimeout(300);
    QSignalSpy changed(store, &ScenaryStore::smartbuttonChanged);
    store->request_set_smartbutton(settings.get());
    QVERIFY(changed.wait(TestTime::scaled(5000)));
    // The old copy is released by a posted delete, so without this line the QPointer could still
    // be set although the store has let go of it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(store->getSmartbutton()->getTimeout(), 300);
    // Still one child after the change: the new copy has taken the place of the old one.
    QCOMPARE(store->findChildren<ps_smartbutton_t *>().size(), 1);
}

// The editing operations on a scheduler copy, and changes against the table.
void tst_function_stores::schedulerEditing()
{
    QVERIFY(m_bench->openDemo());
    SchedulerStore *store = dbman()->getScheduler_store();
    std::unique_ptr<ps_object_scheduler_t> scheduler(store->getModel()->getCopyByKey(QStringLiteral("1"), false));
    QVERIFY(scheduler);
    // An untouched copy equals the stored record. A null scheduler or an empty key counts as
    // changed, since there is nothing to compare with.
    QVERIFY(!store->changesAvailable(scheduler.get(), QStringLiteral("1")));
    QVERIFY(store->changesAvailable(nullptr, QStringLiteral("1")));
    QVERIFY(store->changesAvailable(scheduler.get(), QString()));

    // The order is begin day, begin month, end day, end month: 3, 4, 30, 9 becomes "03/04 30/09",
    // written with two digits into cron and astronomical tasks alike.
    store->setValidityForAllTasks(scheduler.get(), 3, 4, 30, 9);
    QCOMPARE(scheduler->cron(QStringLiteral("1"))->getValidity(), QStringLiteral("03/04 30/09"));
    QCOMPARE(scheduler->astro(QStringLiteral("1"))->getValidity(), QStringLiteral("03/04 30/09"));
    QCOMPARE(store->getValidityBeginDay(scheduler.get()), 3);
    QCOMPARE(store->getValidityEndMonth(scheduler.get()), 9);
    QVERIFY(store->changesAvailable(scheduler.get(), QStringLiteral("1")));
    scheduler->cron(QStringLiteral("1"))->setValidity(QStringLiteral("03/04"));
    // With the end missing the whole text is dropped, not just its end: the begin month is 1 and
    // not the 4 of "03/04", and the end day is 31. Astro task 1 still holds the full range, so the
    // cron task decides here.
    QCOMPARE(store->getValidityBeginMonth(scheduler.get()), 1);
    QCOMPARE(store->getValidityEndDay(scheduler.get()), 31);

    // A cron task edited into an astronomical one: new key, the old one gone.
    const int crons = scheduler->getCrons().size();
    const int astros = scheduler->getAstro().size();
    // The copy starts as a "sunrise" task, because a cron task has no astronomical type to take
    // over. It belongs to the caller.
    std::unique_ptr<ps_object_astro_t> task(store->createAstroCopyFromCron(store->getCron(scheduler.get(), QStringLiteral("1")), false));
    QCOMPARE(task->getType(), QStringLiteral("sunrise"));
    // The two kinds differ, so the task is taken out of the cron list under its old key "1" and
    // put into the astronomical list under the next key there, one above the former number of
    // tasks.
    store->saveTask(scheduler.get(), task.get(), QStringLiteral("1"), false, SchedulerStore::TT_CRON, SchedulerStore::TT_ASTRO);
    QCOMPARE(scheduler->getCrons().size(), crons - 1);
    QCOMPARE(scheduler->getAstro().size(), astros + 1);
    QVERIFY(scheduler->astro(QString::number(astros + 1)));
    // Neither -1 nor 5 names a kind of task, so nothing is stored and the list keeps its size.
    store->saveTask(scheduler.get(), task.get(), QString(), true, -1, 5);
    QCOMPARE(scheduler->getAstro().size(), astros + 1);
    // Key and kind are both needed, because each list numbers its own tasks: cron "1" and astro
    // "1" exist side by side.
    store->removeTaskFromScheduler(scheduler.get(), QString::number(astros + 1), SchedulerStore::TT_ASTRO);
    QCOMPARE(scheduler->getAstro().size(), astros);

    // The position of each flag is the number written: the first, third and seventh are set, which
    // gives "1,3,7". With no flag set the text is empty.
    QCOMPARE(store->generateWeekdayListStr(true, false, true, false, false, false, true), QStringLiteral("1,3,7"));
    QCOMPARE(store->generateWeekdayListStr(false, false, false, false, false, false, false), QString());
    QCOMPARE(store->strToInt(QStringLiteral("12"), 5), 12);
    QCOMPARE(store->strToInt(QString(), 5), 5);
    // Text that is no number gives the current year, where strToInt takes its fallback from the
    // caller.
    QCOMPARE(store->strToIntYear(QStringLiteral("x")), QDate::currentDate().year());
    QCOMPARE(store->createAstroCopy(nullptr), nullptr);
    QCOMPARE(store->getCron(nullptr, QStringLiteral("1")), nullptr);

    // The edited copy goes back under its key.
    QSignalSpy updated(store->getModel(), &ListModel_t::updatedKey);
    scheduler->setName(QStringLiteral("Edited"));
    // Up to here the edits touched only the caller's copy; this request is what carries them to
    // the database.
    store->request_set_scheduler(QStringLiteral("1"), scheduler.get());
    QVERIFY(updated.wait(TestTime::scaled(5000)));
    // Once the stored record has caught up, the copy counts as unchanged again, the reverse of the
    // check made after the validity was set.
    QTRY_VERIFY_WITH_TIMEOUT(!store->changesAvailable(scheduler.get(), QStringLiteral("1")), 5000);
}

// Command 0 is the operation mode, 1 the setpoint and 2 the season. The row with a bad value and
// an unknown key expects the message about the value, so the value is checked before the key. An
// unknown command neither sends nor logs.
void tst_function_stores::thermoCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tail");   // request topic end; empty: nothing sent
    QTest::addColumn<QString>("logged"); // a log line; empty: none
    QTest::newRow("setpoint") << 1 << "1" << "21.5" << "thermo/1/setpoint" << "";
    QTest::newRow("season") << 2 << "1" << "1" << "thermo/1/season" << "";
    QTest::newRow("mode") << 0 << "2" << "3" << "thermo/2/operation_mode" << "";
    QTest::newRow("bad value") << 1 << "1" << "warm" << ""
                               << "Abort sending realtime command \"setpoint\" to thermo with id \"1\" due to invalid value \"warm\"";
    QTest::newRow("bad value and key") << 0 << "9" << "x" << ""
                                       << "Abort sending realtime command \"operation mode\" to thermo with id \"9\" due to invalid value \"x\"";
    QTest::newRow("unknown key") << 1 << "9" << "21" << ""
                                 << "Abort sending realtime command \"setpoint\" to thermo with id \"9\", the id is not existing";
    QTest::newRow("unknown command") << 7 << "1" << "1" << "" << "";
}

void tst_function_stores::thermoCommands()
{
    QFETCH(int, command);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, tail);
    QFETCH(QString, logged);
    QVERIFY(m_bench->openDemo());
    // Cleared after the demo is open, so that only lines written by the request itself can match.
    StoreBench::clearLog();
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    dbman()->getThermo_store()->request_rt_cmd(command, key, value);
    // Needed for the rows that expect silence, and it also lets the publish of the others arrive
    // before the topics are read.
    m_bench->settle();
    const QStringList topics = topicsOf(published);
    // An empty tail stands for "nothing sent" and must not reach anyEndsWith, which would accept
    // any topic for it.
    if (tail.isEmpty())
        QCOMPARE(topics.size(), 0);
    else
        QVERIFY2(anyEndsWith(topics, tail), qPrintable(topics.join(' ')));
    const QString log = StoreBench::logText();
    // A row without a message also checks that no abort line of any kind was written, so the
    // unknown command has to be dropped quietly.
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.right(500)));
    else
        QVERIFY(!log.contains(QStringLiteral("Abort sending realtime command")));
    ::utility::logs::classlogs::getInstance()->initLogFile();
}

// Realtime copies reach the views and are released by the store.
void tst_function_stores::thermoRealtimeCopies()
{
    QVERIFY(m_bench->openDemo());
    ThermoStore *store = dbman()->getThermo_store();
    QList<QPointer<rt_object_thermostat_t>> copies;
    QList<double> temperatures;
    connect(store, &ThermoStore::update_thermo_rt, this, [&](rt_object_thermostat_t *copy, QString) {
        copies.append(copy);
        // The temperature is read inside the slot, while the copy surely exists; afterwards only
        // the QPointer may be looked at, because the store releases the copy.
        temperatures.append(copy->getThermo()->getActualTemp());
    });
    QSignalSpy byKey(store, &ThermoStore::update_thermo_rt_by_key);
    store->readRealtimeValues({QStringLiteral("1"), QStringLiteral("8")});
    // Two keys are asked for and one copy comes: "8" is not in the demo and is passed over.
    QCOMPARE(copies.size(), 1);
    QCOMPARE(byKey.count(), 1);
    QCOMPARE(temperatures.first(), 19.8);
    // The store releases the signalled copy with a posted delete, which is carried out here so
    // that the QPointer shows it. A receiver that needs the data later has to take it during the
    // signal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!copies.first());

    // A change list naming the thermo logics reads them all; another does not.
    byKey.clear();
    store->onRealtimeChangeDatabase({{QStringLiteral("change_list"), QJsonArray{QStringLiteral("items")}}});
    QCOMPARE(byKey.count(), 0);
    store->onRealtimeChangeDatabase({{QStringLiteral("change_list"), QJsonArray{QStringLiteral("thermo")}}});
    // One signal for each of the two thermo logics of the demo, although the list names only the
    // table and no key.
    QCOMPARE(byKey.count(), 2);

    // Unlike the signalled copies, this one belongs to the caller and has no parent; a missing key
    // gives null.
    std::unique_ptr<rt_object_thermostat_t> copy(store->getRtThermoCopyByKey(QStringLiteral("1")));
    QVERIFY(copy && !copy->parent());
    QCOMPARE(store->getRtThermoCopyByKey(QStringLiteral("8")), nullptr);
}

// The switch and the sound duration follow the panel.
void tst_function_stores::notificationSwitchAndDuration()
{
    QVERIFY(m_bench->openLocal(nextProject()));
    NotifyStore *store = dbman()->getNotify_store();
    QSignalSpy enabled(store, &NotifyStore::enabledChanged);
    QSignalSpy duration(store, &NotifyStore::sound_lenChanged);
    const bool before = store->getEnabled();
    store->request_enabled(!before);
    // The old value is still there straight after the request, since the switch moves only with
    // the answer.
    QCOMPARE(store->getEnabled(), before);
    QVERIFY(enabled.wait(TestTime::scaled(5000)));
    QCOMPARE(store->getEnabled(), !before);
    // Signalled also when the value stays.
    store->request_enabled(!before);
    // The second half covers an answer that came in without the wait noticing it: one signal for
    // each of the two requests makes two.
    QVERIFY(enabled.wait(TestTime::scaled(5000)) || enabled.count() == 2);

    store->request_sound_duration(3);
    QVERIFY(duration.wait(TestTime::scaled(5000)));
    QCOMPARE(store->getSoundLoop(), 3);
    QCOMPARE(store->getSoundDuration(), 3);
    // The setting is not the repeat count of the players: with 3 stored, each player repeats its
    // sound 8 times.
    for (QSoundEffect *player : store->getPlayers())
        QCOMPARE(player->loopCount(), 8);

    // Linking reads the switch without its signal and the duration with one.
    enabled.clear();
    duration.clear();
    // Both counts are compared without running the event loop, so the values are read within this
    // call.
    store->reconnectDatabase();
    QCOMPARE(enabled.count(), 0);
    QCOMPARE(duration.count(), 1);
}

// Read flags go to the panel and come back; the unread flags follow.
void tst_function_stores::notificationReadFlags()
{
    QVERIFY(m_bench->openDemo());
    NotifyStore *store = dbman()->getNotify_store();
    QVERIFY(store->hasUnreadUserNotifications());
    QSignalSpy unread(store, &NotifyStore::hasUnreadUserNotificationsChanged);
    // The request takes the bare id; only the model's row keys carry the "user_" prefix. This
    // entry is the one that kept the flag raised.
    store->request_read_usr_notification(QStringLiteral("1730659330"), true);
    QTRY_VERIFY_WITH_TIMEOUT(!store->hasUnreadUserNotifications(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(unread.count() >= 1, 5000);

    // Unknown keys send nothing.
    m_bench->settle();
    // Made after settling, so the publish of the read flag above is not counted for the unknown
    // keys.
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    store->request_read_usr_notification(QStringLiteral("99"), true);
    store->request_read_sys_notification(QStringLiteral("99"), true);
    m_bench->settle();
    QCOMPARE(published.count(), 0);

    // Marks everything as unread, which raises the system flag too; it was down in the demo. The
    // call with true then lowers both, so the flag checked after the new notification can come
    // from that one alone.
    store->request_read_all_notification(false);
    QTRY_VERIFY_WITH_TIMEOUT(store->hasUnreadUserNotifications() && store->hasUnreadSysNotifications(), 5000);
    store->request_read_all_notification(true);
    QTRY_VERIFY_WITH_TIMEOUT(!store->hasUnreadUserNotifications() && !store->hasUnreadSysNotifications(), 5000);

    // A new notification from the panel becomes a row.
    QSignalSpy added(store->getRtModel(), &ListModel_t::addedKey);
    // Goes straight to the realtime database, past the store, the way an event of the panel would
    // arrive. The path holds the group and the id, from which the model builds the row key
    // "user_1700000000".
    NetMan::getInstance()->database->getRealtime()->request(
        {QStringLiteral("notify"), QStringLiteral("user"), QStringLiteral("1700000000")},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("New")}, {QStringLiteral("verbosity"), QStringLiteral("info")},
                    {QStringLiteral("read"), false}});
    QVERIFY(added.wait(TestTime::scaled(5000)));
    QCOMPARE(added.last().first().toString(), QStringLiteral("user_1700000000"));
    QVERIFY(store->hasUnreadUserNotifications());

    store->request_reset_usr_notification();
    // Only rows of the user group have to go; the filter leaves the system rows out of the check.
    QTRY_VERIFY_WITH_TIMEOUT(store->getRtModel()->getKeyList().filter(QRegularExpression(QStringLiteral("^user_"))).isEmpty(),
                             5000);
}

// Lookups by key answer for missing keys without failing.
void tst_function_stores::notificationLookups()
{
    QVERIFY(m_bench->openDemo());
    NotifyStore *store = dbman()->getNotify_store();
    // The answer follows the order of the keys asked for, 2 before 1, and the unknown 9 leaves no
    // gap or empty entry.
    QCOMPARE(store->getEmailDescriptionList({QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("1")}),
             QStringList({QStringLiteral("Mark Weber"), QStringLiteral("Anna Weber")}));
    // A blank description gives the address.
    std::unique_ptr<ps_email_notify_t> blank(store->getModel_email_notification()->getCopyByKey(QStringLiteral("2")));
    // Spaces alone count as blank, so the list falls back to the address of the entry.
    blank->setDescription(QStringLiteral("   "));
    QSignalSpy updated(store->getModel_email_notification(), &ListModel_t::updatedKey);
    QVERIFY(store->request_set_email_notification(QStringLiteral("2"), blank.get()));
    QVERIFY(updated.wait(TestTime::scaled(5000)));
    QCOMPARE(store->getEmailDescriptionList({QStringLiteral("2")}), QStringList{QStringLiteral("mark.weber@example.org")});

    // The words are compared with their case, so "Warning" gives -1. The overload taking a number
    // goes the other way and answers "Unknown" outside its range.
    QCOMPARE(store->getVerbosityNotify(QStringLiteral("warning")), 1);
    QCOMPARE(store->getVerbosityNotify(QStringLiteral("Warning")), -1);
    QCOMPARE(store->getVerbosityNotify(2), QStringLiteral("alarm"));
    QCOMPARE(store->getVerbosityNotify(5), QStringLiteral("Unknown"));
    QCOMPARE(store->getSMTPConnectionValue(), QStringList({QStringLiteral("TCP"), QStringLiteral("SSL"), QStringLiteral("TLS")}));
    QCOMPARE(store->getSMTPAuthValue(), QStringList({QStringLiteral("PLAIN"), QStringLiteral("LOGIN")}));
    std::unique_ptr<ps_smtp_notify_t> smtp(store->getCopySMTP(true));
    QVERIFY(smtp && !smtp->parent());
    // Without a parent the copy could fall to the QML garbage collector; C++ ownership leaves it
    // to the caller, here the unique_ptr.
    QCOMPARE(QQmlEngine::objectOwnership(smtp.get()), QQmlEngine::CppOwnership);
    // Three ways for a row key to fail: no separator, an unknown group, and a known group with an
    // id that does not exist. Each gives null.
    QCOMPARE(store->getRtModel()->getCopyByKey(QStringLiteral("user")), nullptr);
    QCOMPARE(store->getRtModel()->getCopyByKey(QStringLiteral("other_1")), nullptr);
    QCOMPARE(store->getRtModel()->getCopyByKey(QStringLiteral("user_99")), nullptr);
}

// Client service: the panel simulator is the panel; a notification and a
// scenario cross the broker and come back.
void tst_function_stores::clientRoadThroughThePanel()
{
    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    // Loaded before the start, so the panel has its project ready when the client asks for it.
    QVERIFY2(panel.loadProject(NetTestProject::persistent(QStringLiteral("Panel house")), NetTestProject::realtime(),
                               &error),
             qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));
    // Made before the client opens, as the first reload may come while it is still connecting.
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("501")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    // Being online is not enough: the stores may be linked only after the project has been
    // fetched, which the reload signal tells.
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    // The case links the stores itself once the reload is in; the requests below depend on it.
    dbman()->createDatabase();
    m_bench->settle();

    NotifyStore *notify = dbman()->getNotify_store();
    std::unique_ptr<ps_object_notify_t> notification(new ps_object_notify_t());
    notification->setName(QStringLiteral("From the tool"));
    notification->setMessage(QStringLiteral("Hello"));
    const int answered = panel.answeredRequests();
    const QString key = notify->request_add_notification(notification.get());
    QTRY_VERIFY_WITH_TIMEOUT(notify->getModel_notification()->keyExists(key), 10000);
    // The higher count shows that the request was answered by the simulator and not by the client
    // itself; the next check finds the record in the panel's own database.
    QVERIFY(panel.answeredRequests() > answered);
    QVERIFY(panel.database()->getPersistent()->getData()->getNotify()->list_notify(key));

    ScenaryStore *scenary = dbman()->getScenary_store();
    std::unique_ptr<ps_object_scenary_t> scenario(new ps_object_scenary_t());
    scenario->setName(QStringLiteral("Panel run"));
    const QString id = scenary->request_add_scenary(scenario.get());
    QTRY_VERIFY_WITH_TIMEOUT(scenary->getScenaryByKey(id), 10000);
    // The panel's record can be dereferenced here because the client's mirror fills only with the
    // panel's answer.
    QCOMPARE(panel.database()->getPersistent()->getData()->getScenary()->list(id)->getName(), QStringLiteral("Panel run"));

    // The client is closed while the panel still runs, so it does not see its panel vanish. The
    // close() in cleanup then comes as a second call.
    m_bench->close();
    panel.stop(false);
}

// Supplies main() with the application object and event loop that the waits and queued signals
// need. The .moc include below it is required because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(tst_function_stores)
#include "tst_function_stores.moc"
