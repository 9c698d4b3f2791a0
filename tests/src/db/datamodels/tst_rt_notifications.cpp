// The realtime notifications model and the notification centre's filter over
// a local project with user and system notifications: the key list and the
// newest-first order, the texts of system codes with their arguments, every
// filter combination, the filter's signals, copies, and the read and delete
// requests that reach the database and come back as rows.

#include "DbMan.h"
#include "NetMan.h"
#include "NetTestProject.h"
#include "NotifyStore.h"
#include "RtNotificationsModel.h"
#include "RtNotificationsModelFilter.h"
#include "StoreBench.h"

#include "database_t.h"
#include "realtime/objects/rt_object_notify_t.h"
#include "realtime/realtime_t.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::realtime::objects::rt_object_notify_t;

namespace {

// Keys are Unix time stamps; the user keys sort differently as text and as
// numbers.
QJsonObject realtimeProject()
{
    // The base project comes from NetTestProject. Inserting "notify" replaces whatever that key
    // held, so the rows below are the complete set of notifications for these tests.
    QJsonObject realtime = NetTestProject::realtime();
    // Seven notifications, five of them unread. system_1700000250, the row with code 6001, does
    // not appear in the model's key list, which leaves six rows and four unread ones. Changing a
    // read flag, a verbosity or a stamp here shifts the expected lists in filters_data() and the
    // counts in readAndDeleteRequests().
    realtime.insert(QStringLiteral("notify"), QJsonDocument::fromJson(R"({
        "user": {
            "900000000": {"name": "4242", "verbosity": "warning", "params": 1, "args": ["north"],
                          "message": "Door %1 open", "datetime": "1998-07-09T16:00:00", "read": false},
            "1700000300": {"name": "Frost", "verbosity": "alarm", "params": 0, "args": ["%2", "x"],
                           "message": "Frost %1 %2", "datetime": "2023-11-14T22:18:20", "read": true},
            "1700000400": {"name": "Undated", "verbosity": "info", "params": 0, "args": [],
                           "message": "No date", "datetime": "yesterday", "read": false}
        },
        "system": {
            "1700000200": {"name": "1003", "verbosity": "alarm", "params": 0, "args": ["1.1.7"],
                           "message": "bus", "datetime": "2023-11-14T22:16:40", "read": false},
            "1700000250": {"name": "6001", "verbosity": "info", "params": 0, "args": ["3.0", "4.0"],
                           "message": "", "datetime": "2023-11-14T22:17:30", "read": false},
            "1700000260": {"name": "9999", "verbosity": "warning", "params": 0, "args": ["text"],
                           "message": "Own %1", "datetime": "2023-11-14T22:17:40", "read": true},
            "1700000270": {"name": "abc", "verbosity": "info", "params": 0, "args": [],
                           "message": "Plain", "datetime": "2023-11-14T22:17:50", "read": false}
        }
    })").object());
    return realtime;
}

// Collects ROLE_KEY from top to bottom, so the result shows both which rows pass and their order.
// The role holds the bare stamp without the "user_" or "system_" prefix. The fixture's stamps are
// all different, so each one still names a single row.
QStringList filteredKeys(const QAbstractItemModel &filter)
{
    QStringList keys;
    for (int row = 0; row < filter.rowCount(); ++row)
        keys << filter.index(row, 0).data(RtNotificationsModel::ROLE_KEY).toString();
    return keys;
}

} // namespace

// The tests share one open project, and Qt Test runs the slots in the order of their declaration.
// readAndDeleteRequests() has to stay last: it changes read flags and finally deletes all rows,
// while the tests before it count on the fixture as loaded.
class tst_rt_notifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keysAndNewestFirst();
    void rowTexts_data();
    void rowTexts();
    void filters_data();
    void filters();
    void filterSignals();
    void copies_data();
    void copies();
    void readAndDeleteRequests();

private:
    // The model belongs to the store and must not be deleted here. It is asked for at each use, so
    // the test class keeps no pointer of its own to it.
    RtNotificationsModel *model() const { return DbMan::getInstance()->getNotify_store()->getRtModel(); }
    QModelIndex rowOf(const QString &key) const;

    // Made in initTestCase() and reset in cleanupTestCase(), so the project is closed at a known
    // point and not in the destructor of the test class.
    std::unique_ptr<StoreBench> m_bench;
};

void tst_rt_notifications::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    // A failure here makes Qt Test skip the test functions, which would otherwise run against a
    // store without rows.
    QVERIFY(m_bench->openLocal(QStringLiteral("501"), NetTestProject::persistent(), realtimeProject()));
}

void tst_rt_notifications::cleanupTestCase()
{
    // The project is closed while the bench still exists; reset() then destroys the bench itself.
    m_bench->close();
    m_bench.reset();
}

// Turns a prefixed key such as "system_1700000200" into a model index. The position in
// getKeyList() serves as the row number, so this relies on that list being in row order.
QModelIndex tst_rt_notifications::rowOf(const QString &key) const
{
    const int row = model()->getKeyList().indexOf(key);
    // An unknown key gives -1 and therefore an invalid index, whose data() is an invalid QVariant.
    // Polling a missing row thus reads as false and does not crash.
    return row < 0 ? QModelIndex() : model()->index(row);
}

// User rows before system rows, each list in its key (text) order; the
// migration notice is the panel's own. Behind the filter the newest comes
// first, by the time stamp as a number.
void tst_rt_notifications::keysAndNewestFirst()
{
    // The tester listens to the model's signals and checks its structure after each change. In
    // QtTest mode an inconsistency is reported as a failure of the running test.
    QAbstractItemModelTester modelTester(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // As text "1700000400" sorts before "900000000", because '1' comes before '9', although the
    // second number is smaller. The stamp 1700000250 is in the JSON but not in this list.
    QCOMPARE(model()->getKeyList(),
             QStringList({"user_1700000300", "user_1700000400", "user_900000000", "system_1700000200",
                          "system_1700000260", "system_1700000270"}));
    RtNotificationsModelFilter filter;
    filter.setSourceModel(model());
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Descending text order would put "900000000" first. Its place at the end shows that the
    // stamps are compared as numbers, and that user and system rows are mixed by time.
    QCOMPARE(filteredKeys(filter), QStringList({"1700000400", "1700000300", "1700000270", "1700000260",
                                                "1700000200", "900000000"}));
    // Row 0 of the source model is user_1700000300, the first of the key list and not the newest.
    QCOMPARE(model()->index(0).data(RtNotificationsModel::ROLE_UNIXTIMESTAMP), QVariant(qint64(1700000300)));
}

void tst_rt_notifications::rowTexts_data()
{
    // The column "dated" tells whether ROLE_DATETIME is expected to hold a value. The key carries
    // its prefix because rowOf() looks it up in the key list.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("dated");
    // A user name is never a code, even when it is a number.
    QTest::newRow("user with argument") << "user_900000000" << "Door north open" << "user" << true;
    // One pass: an argument's own placeholder is shown as it stands.
    QTest::newRow("argument holding a placeholder") << "user_1700000300" << "Frost %2 x" << "user" << true;
    // The fixture has "yesterday" as its date. The row must stay in the model with its message and
    // merely lack a parsed date.
    QTest::newRow("date that does not parse") << "user_1700000400" << "No date" << "user" << false;
    // The stored message of this row is "bus", yet the expected text comes from the table for code
    // 1003, with the argument "1.1.7" put in. A known code takes precedence over the stored
    // message.
    QTest::newRow("system code with argument") << "system_1700000200" << "KNX bus not connected: 1.1.7" << "system" << true;
    // Code 9999 has no text of its own, so the stored message "Own %1" is used, and its argument
    // "text" is still filled in.
    QTest::newRow("code outside the table") << "system_1700000260" << "Own text" << "system" << true;
    QTest::newRow("code not a number") << "system_1700000270" << "Plain" << "system" << true;
}

void tst_rt_notifications::rowTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, message);
    QFETCH(QString, type);
    QFETCH(bool, dated);
    const QModelIndex row = rowOf(key);
    QVERIFY(row.isValid());
    // "Frost %1 %2" with the arguments "%2" and "x" must give "Frost %2 x". Filling in one
    // argument after the other would first make "Frost %2 %2" and then "Frost x x".
    QCOMPARE(row.data(RtNotificationsModel::ROLE_MESSAGE).toString(), message);
    QCOMPARE(row.data(RtNotificationsModel::ROLE_TYPE).toString(), type);
    // section() from field 1 on cuts the prefix: "user_900000000" becomes "900000000".
    QCOMPARE(row.data(RtNotificationsModel::ROLE_KEY).toString(), key.section(QLatin1Char('_'), 1));
    // For a date that does not parse the role gives an invalid QVariant, so the check is on the
    // variant and not on a QDateTime inside it.
    QCOMPARE(row.data(RtNotificationsModel::ROLE_DATETIME).isValid(), dated);
    // The stored text is there either way.
    QVERIFY(!row.data(RtNotificationsModel::ROLE_DATETIMESTRING).toString().isEmpty());
    // Roles outside the table give nothing.
    QVERIFY(!row.data(Qt::DisplayRole).isValid());
}

void tst_rt_notifications::filters_data()
{
    // The filter values are plain ints because one row passes a number that is in no enum. In each
    // of the three columns 0 means that the filter is off.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("verbosity");
    QTest::addColumn<int>("read");
    QTest::addColumn<QStringList>("keys");
    using F = RtNotificationsModelFilter;
    QTest::newRow("all") << 0 << 0 << 0
                         << QStringList{"1700000400", "1700000300", "1700000270", "1700000260", "1700000200", "900000000"};
    QTest::newRow("system") << int(F::TYPEFILTER_SYSTEM) << 0 << 0
                            << QStringList{"1700000270", "1700000260", "1700000200"};
    QTest::newRow("user") << int(F::TYPEFILTER_USER) << 0 << 0 << QStringList{"1700000400", "1700000300", "900000000"};
    QTest::newRow("alarm") << 0 << int(F::VERBOSITYFILTER_ALARM) << 0 << QStringList{"1700000300", "1700000200"};
    QTest::newRow("warning") << 0 << int(F::VERBOSITYFILTER_WARNING) << 0 << QStringList{"1700000260", "900000000"};
    QTest::newRow("information") << 0 << int(F::VERBOSITYFILTER_INFORMATION) << 0
                                 << QStringList{"1700000400", "1700000270"};
    QTest::newRow("new") << 0 << 0 << int(F::READFILTER_NEW)
                         << QStringList{"1700000400", "1700000270", "1700000200", "900000000"};
    QTest::newRow("read") << 0 << 0 << int(F::READFILTER_READ) << QStringList{"1700000300", "1700000260"};
    QTest::newRow("unread system") << int(F::TYPEFILTER_SYSTEM) << 0 << int(F::READFILTER_NEW)
                                   << QStringList{"1700000270", "1700000200"};
    // The filters are combined with "and": of the two alarms only user_1700000300 is a user row,
    // and it is read.
    QTest::newRow("read user alarms") << int(F::TYPEFILTER_USER) << int(F::VERBOSITYFILTER_ALARM)
                                      << int(F::READFILTER_READ) << QStringList{"1700000300"};
    // The one system alarm, 1700000200, is unread, so asking for read system alarms leaves an
    // empty list.
    QTest::newRow("nothing passes") << int(F::TYPEFILTER_SYSTEM) << int(F::VERBOSITYFILTER_ALARM)
                                    << int(F::READFILTER_READ) << QStringList();
    // A value outside an enum lets every row pass that filter.
    QTest::newRow("type outside the enum") << 5 << int(F::VERBOSITYFILTER_WARNING) << 0
                                           << QStringList{"1700000260", "900000000"};
}

void tst_rt_notifications::filters()
{
    QFETCH(int, type);
    QFETCH(int, verbosity);
    QFETCH(int, read);
    QFETCH(QStringList, keys);
    // A new filter for each data row, so no setting is carried over from the row before.
    RtNotificationsModelFilter filter;
    filter.setSourceModel(model());
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The setters run after the source model is attached. The rows are therefore filtered again
    // while the tester watches, and not just once at the start.
    filter.setTypeFilter(type);
    filter.setVerbosityFilter(verbosity);
    filter.setReadFilter(read);
    QCOMPARE(filteredKeys(filter), keys);
    // After the reset the count must equal that of the source model, whichever combination was set
    // before.
    filter.resetFilter();
    QCOMPARE(filter.rowCount(), model()->rowCount());
}

// Each filter announces a new value once; an equal value says nothing; the
// invokables set their values and reset announces only what changes.
void tst_rt_notifications::filterSignals()
{
    // No source model is set: values and signals have to work on a filter without rows.
    RtNotificationsModelFilter filter;
    QSignalSpy type(&filter, &RtNotificationsModelFilter::typeFilterChanged);
    QSignalSpy verbosity(&filter, &RtNotificationsModelFilter::verbosityFilterChanged);
    QSignalSpy read(&filter, &RtNotificationsModelFilter::readFilterChanged);
    // Sorting is on from the start.
    QCOMPARE(filter.sortColumn(), 0);
    // The order is ascending although the newest row comes first, so the filter's comparison has
    // to rank the newer row as the smaller one.
    QCOMPARE(filter.sortOrder(), Qt::AscendingOrder);

    // Each entry holds an invokable and the expected type, verbosity and read values after it. The
    // calls build on one another, so an entry also shows that the other two filters stay as they
    // were; reordering the entries means recalculating the triples.
    const QList<std::pair<void (RtNotificationsModelFilter::*)(), std::array<int, 3>>> steps{
        {&RtNotificationsModelFilter::typeFilterShowSystem, {1, 0, 0}},
        {&RtNotificationsModelFilter::typeFilterShowUser, {2, 0, 0}},
        {&RtNotificationsModelFilter::verbosityFilterShowAlarm, {2, 1, 0}},
        {&RtNotificationsModelFilter::verbosityFilterShowWarning, {2, 2, 0}},
        {&RtNotificationsModelFilter::verbosityFilterShowInformation, {2, 3, 0}},
        {&RtNotificationsModelFilter::readFilterShowOnlyNew, {2, 3, 1}},
        {&RtNotificationsModelFilter::readFilterShowOnlyRead, {2, 3, 2}},
        {&RtNotificationsModelFilter::readFilterShowAll, {2, 3, 0}},
        {&RtNotificationsModelFilter::verbosityFilterShowAll, {2, 0, 0}},
        {&RtNotificationsModelFilter::typeFilterShowAll, {0, 0, 0}},
    };
    for (const auto &step : steps) {
        (filter.*step.first)();
        QCOMPARE(filter.getTypeFilter(), step.second[0]);
        QCOMPARE(filter.getVerbosityFilter(), step.second[1]);
        QCOMPARE(filter.getReadFilter(), step.second[2]);
    }
    // Type goes from 0 to 1, 2 and back to 0, which makes three changes. Verbosity goes through 1,
    // 2, 3 and 0, which makes four, and read through 1, 2 and 0, three again.
    QCOMPARE(type.count(), 3);
    QCOMPARE(verbosity.count(), 4);
    QCOMPARE(read.count(), 3);

    // Equal values: no signal.
    type.clear();
    filter.setTypeFilter(0);
    filter.typeFilterShowAll();
    QCOMPARE(type.count(), 0);

    // Reset: one signal for each filter that was not 0, with the new value.
    filter.setTypeFilter(RtNotificationsModelFilter::TYPEFILTER_SYSTEM);
    filter.setReadFilter(RtNotificationsModelFilter::READFILTER_NEW);
    // The two setters above have announced their own values. The spies are emptied so that the
    // counts below belong to resetFilter() alone.
    type.clear();
    verbosity.clear();
    read.clear();
    filter.resetFilter();
    QCOMPARE(type.count(), 1);
    // The signal carries the value after the change, here 0, and not the one that was replaced.
    QCOMPARE(type.first().first().toInt(), 0);
    // Verbosity was 0 before the reset, so it has nothing to announce.
    QCOMPARE(verbosity.count(), 0);
    QCOMPARE(read.count(), 1);
}

void tst_rt_notifications::copies_data()
{
    // An empty name stands for a key that must give no copy at all.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("user") << "user_900000000" << "4242";
    QTest::newRow("system") << "system_1700000200" << "1003";
    // The key is split at the underscores and the first two parts decide, so a trailing "_x" does
    // no harm.
    QTest::newRow("further parts ignored") << "system_1700000200_x" << "1003";
    QTest::newRow("no separator") << "user900000000" << QString();
    QTest::newRow("other kind") << "admin_900000000" << QString();
    QTest::newRow("kind is case sensitive") << "User_900000000" << QString();
    QTest::newRow("key not listed") << "user_1" << QString();
    // 1700000200 exists, but as a system row. The kind in the key selects the list that is
    // searched, with no fallback to the other list.
    QTest::newRow("system key in the user list") << "user_1700000200" << QString();
}

void tst_rt_notifications::copies()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    // The caller owns both copies; the smart pointers delete them at the end of the test.
    std::unique_ptr<rt_object_notify_t> plain(model()->getCopyByKey(key));
    std::unique_ptr<rt_object_notify_t> owned(model()->getCopyByKey(key, true));
    if (name.isEmpty()) {
        QVERIFY(!plain && !owned);
        return;
    }
    QVERIFY(plain && owned && plain.get() != owned.get());
    // Without a parent no other QObject deletes the copy, so the unique_ptr is its one owner.
    QVERIFY(!plain->parent());
    QCOMPARE(plain->getName(), name);
    // With C++ ownership the QML garbage collector leaves the object alone, so it cannot be freed
    // behind the unique_ptr.
    QCOMPARE(QQmlEngine::objectOwnership(owned.get()), QQmlEngine::CppOwnership);
    // A copy does not follow the database.
    plain->setRead(!plain->getRead());
    // Both copies began with the same flag. After plain is flipped, from false to true for "4242",
    // owned must still have the old one, which shows that they share no state.
    QCOMPARE(owned->getRead(), !plain->getRead());
}

// The centre's actions: each is a request of the database, the local
// project answers it as the panel would, and the rows follow.
void tst_rt_notifications::readAndDeleteRequests()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    database::realtime::realtime_t *realtime = NetMan::getInstance()->database->getRealtime();
    QSignalSpy requests(realtime, &database::realtime::realtime_t::onRealtimeRequest);
    RtNotificationsModelFilter unread;
    unread.setSourceModel(model());
    unread.readFilterShowOnlyNew();
    QAbstractItemModelTester tester(&unread, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Unread at the start are user_900000000, user_1700000400, system_1700000200 and
    // system_1700000270.
    QCOMPARE(unread.rowCount(), 4);

    // One row read: one request for its read flag.
    store->request_read_usr_notification(QStringLiteral("900000000"), true);
    // Checked without waiting: the request signal is sent inside the store's call, while the
    // changed row comes back later.
    QCOMPARE(requests.count(), 1);
    const QJsonObject packet = requests.first().first().toJsonObject();
    // Just the end of the topic is compared, so the test does not depend on what stands before
    // "notify".
    QVERIFY2(packet.value(QStringLiteral("topic")).toString().endsWith(QStringLiteral("notify/user/900000000/read")),
             qPrintable(packet.value(QStringLiteral("topic")).toString()));
    QCOMPARE(packet.value(QStringLiteral("payload")).toBool(), true);
    // The macro evaluates its expression again at each try while events are processed, so the row
    // is looked up anew until the answer has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(QStringLiteral("user_900000000")).data(RtNotificationsModel::ROLE_READ).toBool(), 5000);
    QTRY_COMPARE(unread.rowCount(), 3);

    // And unread again.
    requests.clear();
    // This row was read in the fixture. Marking it unread brings the count from 3 back to 4.
    store->request_read_sys_notification(QStringLiteral("1700000260"), false);
    QCOMPARE(requests.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(unread.rowCount(), 4, 5000);
    QVERIFY(store->hasUnreadSysNotifications());

    // All read: a request for each row.
    requests.clear();
    store->request_read_all_notification(true);
    // Rows that are already read are asked for as well: two of the six are read by now, yet there
    // are six requests.
    QCOMPARE(requests.count(), model()->count());
    QTRY_COMPARE_WITH_TIMEOUT(unread.rowCount(), 0, 5000);
    QTRY_VERIFY(!store->hasUnreadSysNotifications() && !store->hasUnreadUserNotifications());

    // A key that is gone asks nothing.
    requests.clear();
    // No user row has the key "1", so the store must stop before it sends a request.
    store->request_read_usr_notification(QStringLiteral("1"), true);
    QCOMPARE(requests.count(), 0);

    // Delete all: both lists emptied on the panel, then no rows.
    store->request_reset_sys_notification();
    store->request_reset_usr_notification();
    // One request for each list, not for each row, in the order of the two calls above.
    QCOMPARE(requests.count(), 2);
    QVERIFY(requests.at(0).first().toJsonObject().value(QStringLiteral("topic")).toString().endsWith(QStringLiteral("notify/system")));
    QVERIFY(requests.at(1).first().toJsonObject().value(QStringLiteral("topic")).toString().endsWith(QStringLiteral("notify/user")));
    QTRY_COMPARE_WITH_TIMEOUT(model()->count(), 0, 5000);
    // All rows were read already, so the filter for new ones was empty even before the deletion.
    // Showing all makes the zero below a statement about the deleted rows.
    unread.readFilterShowAll();
    QCOMPARE(unread.rowCount(), 0);
}

// The include that follows holds the meta object code of the Q_OBJECT class above. Such a class in
// a .cpp needs it, or the program does not link.
QTEST_MAIN(tst_rt_notifications)
#include "tst_rt_notifications.moc"
