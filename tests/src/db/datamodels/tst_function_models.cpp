// The list models of the function stores over the demo data and the
// maximal project: roles, key order, copies, the realtime notification
// texts, and QAbstractItemModelTester on each.

#include "DbMan.h"
#include "Info.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "NotificationsEmailModel.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"
#include "RtNotificationsModel.h"
#include "SchedulerModel.h"
#include "SchedulerStore.h"
#include "StoreBench.h"
#include "ThermoModel.h"
#include "ThermoStore.h"
#include "UsersModel.h"

#include "database_t.h"
#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"
#include "realtime/objects/rt_object_notify_t.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace database::persistent::objects;
using database::realtime::objects::rt_object_installation_mqtt_device_t;
using database::realtime::objects::rt_object_notify_t;

// One StoreBench serves the whole class, and the stores are reached through the DbMan singleton,
// so an opened project is state shared between tests. Each test that needs data therefore opens
// its project first and then fetches the models, instead of relying on what an earlier test left
// open.
class tst_function_models : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Has to stay the first test: Qt Test runs the slots in the order they are declared, and this
    // one needs a NetMan without a database, before openDemo() or openLocal() has been called.
    void withoutDatabase();
    void demoRows();
    void copiesAreTheCallers();
    void maximalProject();
    void notificationTexts_data();
    void notificationTexts();
    void realtimeRows();
    void usersModelRows();

private:
    std::unique_ptr<StoreBench> m_bench;
};

void tst_function_models::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
}

void tst_function_models::cleanupTestCase()
{
    m_bench->close();
    m_bench.reset();
}

void tst_function_models::withoutDatabase()
{
    // Checks the precondition of this test. With a database already open, the zero counts below
    // would say nothing about models without one.
    QVERIFY(!NetMan::getInstance()->database);
    SchedulerModel schedulers;
    ThermoModel thermos;
    NotificationsModel notifications;
    NotificationsEmailModel emails;
    RtNotificationsModel realtime;
    QAbstractItemModelTester t1(&schedulers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(&realtime, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Row counts are not negative, so a sum of 0 proves that each of the five lists is empty.
    QCOMPARE(schedulers.rowCount() + thermos.rowCount() + notifications.rowCount() + emails.rowCount()
                 + realtime.rowCount(),
             0);
    QCOMPARE(schedulers.getCopyByKey(QStringLiteral("1")), nullptr);
    QCOMPARE(thermos.getCopyByKey(QStringLiteral("1")), nullptr);
    QCOMPARE(notifications.getCopyByKey(QStringLiteral("1")), nullptr);
    QCOMPARE(emails.getCopyByKey(QStringLiteral("1")), nullptr);
    // Keys of the realtime list carry their kind as a prefix, unlike the plain numbers of the
    // other lists.
    QCOMPARE(realtime.getCopyByKey(QStringLiteral("user_1")), nullptr);
    QCOMPARE(schedulers.getGlobalSchedulerCount(), 0);
    // No numeric keys from the realtime list.
    QCOMPARE(realtime.getNextKey(), QString());
}

void tst_function_models::demoRows()
{
    QVERIFY(m_bench->openDemo());
    DbMan *dbman = DbMan::getInstance();
    // The models belong to the stores and are only borrowed here, so they are kept as plain
    // pointers. The testers stay attached until the end of the test and also watch the reads
    // below.
    SchedulerModel *schedulers = dbman->getScheduler_store()->getModel();
    ThermoModel *thermos = dbman->getThermo_store()->getModel();
    NotificationsModel *notifications = dbman->getNotify_store()->getModel_notification();
    NotificationsEmailModel *emails = dbman->getNotify_store()->getModel_email_notification();
    QAbstractItemModelTester t1(schedulers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(thermos, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t3(notifications, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t4(emails, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The numbers are written out to pin the enums. They apply to one model only: the scheduler
    // list starts at Qt::UserRole, which is 256, the others at 257, so 257 means the permission in
    // one list and the name or key in another.
    const QHash<int, QByteArray> schedulerRoles{
        {256, "name"}, {257, "schedule_permission"}, {258, "element_id"}, {259, "schedule_enabled"}, {260, "key"}};
    QCOMPARE(schedulers->roleNames(), schedulerRoles);
    QCOMPARE(thermos->roleNames(), (QHash<int, QByteArray>{{257, "name"}, {258, "thermo_enabled"}, {259, "hydro_enabled"}, {260, "key"}}));
    QCOMPARE(notifications->roleNames(), (QHash<int, QByteArray>{{257, "key"}, {258, "name"}, {259, "enabled"}}));
    QCOMPARE(emails->roleNames(), (QHash<int, QByteArray>{{257, "key"}, {258, "description"}, {259, "address"}, {260, "def"}}));

    QCOMPARE(schedulers->rowCount(), 4);
    // All four schedulers of the demo count as global ones, so both numbers agree here.
    QCOMPARE(schedulers->getGlobalSchedulerCount(), 4);
    QCOMPARE(thermos->index(0).data(ThermoModel::ROLE_NAME).toString(), QStringLiteral("Heating"));
    QCOMPARE(thermos->index(0).data(ThermoModel::ROLE_THERMO_ENABLED).toBool(), true);
    QCOMPARE(thermos->index(1).data(ThermoModel::ROLE_KEY).toString(), QStringLiteral("2"));
    QCOMPARE(notifications->index(1).data(NotificationsModel::ROLE_NAME).toString(), QStringLiteral("Frost"));
    QCOMPARE(emails->index(0).data(NotificationsEmailModel::ROLE_ADDRESS).toString(), QStringLiteral("anna.weber@example.org"));
    QCOMPARE(emails->index(0).data(NotificationsEmailModel::ROLE_DEFAULT).toBool(), true);
    QCOMPARE(emails->index(1).data(NotificationsEmailModel::ROLE_DESCRIPTION).toString(), QStringLiteral("Mark Weber"));
    // Roles outside the tables and rows outside the list give nothing.
    QVERIFY(!schedulers->index(0).data(300).isValid());
    QVERIFY(!notifications->index(0).data(Qt::DisplayRole).isValid());
    // Row 7 gives an invalid index. Calling data() on such an index returns an empty QVariant
    // without asking the model, so the model's own data() is called to test how it handles the
    // index.
    QVERIFY(!emails->data(emails->index(7), NotificationsEmailModel::ROLE_KEY).isValid());
}

// Two calls give two objects, each the caller's; only the flag marks them.
void tst_function_models::copiesAreTheCallers()
{
    QVERIFY(m_bench->openDemo());
    DbMan *dbman = DbMan::getInstance();
    SchedulerModel *schedulers = dbman->getScheduler_store()->getModel();
    // Copies have no parent that would delete them, so each one goes straight into a unique_ptr.
    std::unique_ptr<ps_object_scheduler_t> a(schedulers->getCopyByKey(QStringLiteral("1")));
    std::unique_ptr<ps_object_scheduler_t> b(schedulers->getCopyByKey(QStringLiteral("1")));
    QVERIFY(a && b && a.get() != b.get() && !a->parent());
    // The scheduler list hands out program-owned copies by default.
    QCOMPARE(QQmlEngine::objectOwnership(a.get()), QQmlEngine::CppOwnership);
    // The two copies share no state: a name set on one must not show up in the other.
    a->setName(QStringLiteral("Changed"));
    QVERIFY(b->getName() != QStringLiteral("Changed"));

    NotificationsModel *notifications = dbman->getNotify_store()->getModel_notification();
    std::unique_ptr<ps_object_notify_t> plain(notifications->getCopyByKey(QStringLiteral("1")));
    // The second argument asks for CppOwnership. Without it a copy handed to QML could be
    // collected by the engine; with it C++ code has to delete the copy, as the unique_ptr does
    // here.
    std::unique_ptr<ps_object_notify_t> owned(notifications->getCopyByKey(QStringLiteral("1"), true));
    QVERIFY(plain && plain.get() != owned.get() && !plain->parent());
    QCOMPARE(QQmlEngine::objectOwnership(owned.get()), QQmlEngine::CppOwnership);
    std::unique_ptr<ps_object_notify_t> created(notifications->createObject(true));
    QVERIFY(created && created->getName().isEmpty());
    // An unknown key gives null and not a blank object, so callers can tell a missing record from
    // an empty one. Blank objects come from createObject().
    QCOMPARE(notifications->getCopyByKey(QStringLiteral("77")), nullptr);
    std::unique_ptr<ps_object_thermostat_t> thermo(dbman->getThermo_store()->getModel()->createObject());
    QVERIFY(thermo && !thermo->parent());
    std::unique_ptr<ps_email_notify_t> email(dbman->getNotify_store()->getModel_email_notification()->createObject());
    // A new address is not the default one, so creating it does not compete with the existing
    // default.
    QVERIFY(email && !email->getDef());
}

// The maximal project: every row readable, keys in text order.
void tst_function_models::maximalProject()
{
    // Both JSON documents come from MaximalProject, whose constants also supply the expected
    // counts below. Changing the size of the project needs no change here.
    QVERIFY(m_bench->openLocal(QStringLiteral("maximal"), MaximalProject::persistentJson(), MaximalProject::realtimeJson()));
    DbMan *dbman = DbMan::getInstance();
    SchedulerModel *schedulers = dbman->getScheduler_store()->getModel();
    NotificationsModel *notifications = dbman->getNotify_store()->getModel_notification();
    QAbstractItemModelTester t1(schedulers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(notifications, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(schedulers->count(), MaximalProject::Schedulers);
    QCOMPARE(notifications->count(), MaximalProject::Notifications);
    QCOMPARE(dbman->getNotify_store()->getModel_email_notification()->count(), MaximalProject::Emails);
    QCOMPARE(dbman->getScenary_store()->getScenaryCount(), MaximalProject::Scenarios);
    // The commands are counted over all schedulers together, hence the product of schedulers and
    // tasks per scheduler.
    QCOMPARE(dbman->getScheduler_store()->getSchedulersComamndCount(),
             MaximalProject::Schedulers * MaximalProject::TasksPerScheduler);
    const QStringList keys = schedulers->getKeyList();
    // Keys are compared as text, so 10 and 100 come before 2; sorted as numbers the list would
    // begin with 1, 2, 3. A row number therefore must not be worked out from a key.
    QCOMPARE(keys.mid(0, 3), QStringList({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")}));
    // The key count is checked at once above, while the rows get time to appear. Without this wait
    // the loop below could run over too few rows and still pass.
    QTRY_COMPARE(schedulers->rowCount(), MaximalProject::Schedulers);
    for (int row = 0; row < schedulers->rowCount(); ++row)
        QVERIFY(!schedulers->index(row).data(SchedulerModel::ROLE_NAME).toString().isEmpty());
}

// Each row gives a message, its arguments and a code, and the text expected from them. The rows
// cover known codes, codes that fall back to the message, and the filling of placeholders.
void tst_function_models::notificationTexts_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // A known code brings its own text, so the message may be empty; the argument replaces the
    // placeholder in that text.
    QTest::newRow("bus") << "" << QStringList{"1.1.7"} << "1003" << "KNX bus not connected: 1.1.7";
    QTest::newRow("interface") << "" << QStringList{"192.168.1.9", "IP"} << "1001"
                               << "KNX Interface with address 192.168.1.9 of type IP not available. Please check your driver configuration.";
    // For a known code the message passed along is ignored: neither this one nor the server reply
    // in the next row appears in the result.
    QTest::newRow("smtp ok") << "whatever" << QStringList() << "7000" << "SMTP server test successful";
    QTest::newRow("smtp login") << "535 denied" << QStringList() << "7004" << "SMTP authentication failed";
    // A code without a text of its own falls back to the message, and the arguments are still
    // filled in.
    QTest::newRow("code unknown") << "Own text %1" << QStringList{"x"} << "4242" << "Own text x";
    // A code that is not a number is treated like an unknown one and must not cause an error.
    QTest::newRow("code no number") << "Own" << QStringList() << "abc" << "Own";
    QTest::newRow("user message") << "Door %1 open" << QStringList{"north"} << "" << "Door north open";
    // One pass: a placeholder inside an argument stays as it is.
    QTest::newRow("argument with placeholder") << "%1 and %2" << QStringList{"%2", "b"} << "" << "%2 and b";
    // With one argument for two placeholders, the second placeholder stays in the text as it is;
    // it is not replaced by a blank.
    QTest::newRow("missing argument") << "%1 and %2" << QStringList{"a"} << "" << "a and %2";
    // The expected text is built with the version and product from Info, so it follows the build.
    // The two arguments of the notification end up in the parentheses as the old and new data
    // version.
    QTest::newRow("migration") << "" << QStringList{"3.0", "4.0"} << "6001"
                               << QStringLiteral("With this version \"%1\" the data structure has changed (3.0->4.0).\n The data has been converted. Please update your %2 configuration tool")
                                      .arg(Info::getAppInfoVersion(), Info::getAppInfoProduct());
}

// Chained calls of QString::arg() would not pass the placeholder row: "%1 and %2" with "%2" first
// becomes "%2 and %2", and then "b and b" after the second call. All arguments have to be filled
// in together to give "%2 and b".
void tst_function_models::notificationTexts()
{
    QFETCH(QString, message);
    QFETCH(QStringList, args);
    QFETCH(QString, code);
    QFETCH(QString, text);
    // A model without a store is enough, because the text does not depend on the rows in the list.
    RtNotificationsModel model;
    QCOMPARE(model.getSystemNotificationText(message, args, code), text);
}

// User rows before system rows; roles from the key and from the record.
void tst_function_models::realtimeRows()
{
    // Opens the demo again, since maximalProject() has put another project in its place.
    QVERIFY(m_bench->openDemo());
    RtNotificationsModel *model = DbMan::getInstance()->getNotify_store()->getRtModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The order is neither plain text, where system would come before user, nor time alone: the
    // system entry's stamp lies between the two user stamps, yet it comes last. Within the user
    // rows the smaller stamp comes first.
    QCOMPARE(model->getKeyList(),
             QStringList({QStringLiteral("user_1727677200"), QStringLiteral("user_1730659330"),
                          QStringLiteral("system_1730444400")}));
    const QModelIndex garage = model->index(1);
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_TYPE).toString(), QStringLiteral("user"));
    // The full key is split at the prefix: "user_1730659330" gives the type "user" and the key
    // "1730659330". ROLE_KEY alone is therefore not enough for getCopyByKey(), which takes the
    // full key as shown below.
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_KEY).toString(), QStringLiteral("1730659330"));
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_NAME).toString(), QStringLiteral("Garage door open"));
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_VERBOSITY).toString(), QStringLiteral("warning"));
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_PARAMS).toInt(), 9);
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_READ).toBool(), false);
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_UNIXTIMESTAMP).toLongLong(), 1730659330LL);
    // Counted in UTC, the stamp lies 67330 seconds after midnight, which is 18 hours, 42 minutes
    // and 10 seconds. The same clock time is expected in a QDateTime built without a zone, so no
    // offset may be added.
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_DATETIME).toDateTime(), QDateTime(QDate(2024, 11, 3), QTime(18, 42, 10)));
    QCOMPARE(garage.data(RtNotificationsModel::ROLE_DATETIMESTRING).toString(), QStringLiteral("2024-11-03T18:42:10"));
    const QModelIndex system = model->index(2);
    QCOMPARE(system.data(RtNotificationsModel::ROLE_TYPE).toString(), QStringLiteral("system"));
    // The message role of a system row gives the finished sentence, as getSystemNotificationText()
    // builds it, and not the bare code.
    QVERIFY(system.data(RtNotificationsModel::ROLE_MESSAGE).toString().startsWith(QStringLiteral("KNX Interface with address 1.7.13")));
    QCOMPARE(model->roleNames().value(RtNotificationsModel::ROLE_UNIXTIMESTAMP), QByteArray("unixtimestamp"));
    // The realtime list follows the same rule as the others: the copy has no parent and belongs to
    // the caller.
    std::unique_ptr<rt_object_notify_t> copy(model->getCopyByKey(QStringLiteral("user_1730659330"), true));
    QVERIFY(copy && !copy->parent());
    QCOMPARE(QQmlEngine::objectOwnership(copy.get()), QQmlEngine::CppOwnership);
}

// The installation's MQTT users: rows are the keys handed over.
void tst_function_models::usersModelRows()
{
    QVERIFY(m_bench->openDemo());
    // This model stands alone and is filled by hand. The demo is open so that there is realtime
    // data to look in, though it does not hold the keys used here.
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    UsersModel::device_map devices;
    for (const char *key : {"b", "a", "c"})
        devices.insert(QString::fromLatin1(key), new rt_object_installation_mqtt_device_t());
    // The keys go in as b, a, c and come out sorted. Only the keys of the map make the rows; the
    // name is looked up in the realtime data and not in the objects passed in, so it stays
    // unknown.
    model.setDevices(devices);
    QCOMPARE(model.getKeyList(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(model.index(0).data(UsersModel::ROLE_KEY).toString(), QStringLiteral("a"));
    // Keys the realtime data does not hold: only the key is known.
    QVERIFY(!model.index(0).data(UsersModel::ROLE_NAME).isValid());
    // This device lives on the stack, so the model must not delete what setDevice() hands it,
    // neither now nor when the list is emptied below.
    rt_object_installation_mqtt_device_t device;
    model.setDevice(QStringLiteral("d"), &device);
    QCOMPARE(model.rowCount(), 4);
    // Passing null removes the key, and for a key that is not in the list, such as x, it does
    // nothing. From a, b, c, d this leaves a, c, d.
    model.setDevice(QStringLiteral("b"), nullptr);
    model.setDevice(QStringLiteral("x"), nullptr);
    QCOMPARE(model.getKeyList(), QStringList({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
    // An empty map replaces the whole list, so it serves as the way to clear the model.
    model.setDevices({});
    QCOMPARE(model.rowCount(), 0);
    std::unique_ptr<rt_object_installation_mqtt_device_t> created(model.createObject(true));
    QCOMPARE(QQmlEngine::objectOwnership(created.get()), QQmlEngine::CppOwnership);
}

QTEST_MAIN(tst_function_models)
#include "tst_function_models.moc"
