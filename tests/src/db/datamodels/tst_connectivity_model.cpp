// The connectivity model: the status with its announcement and log line,
// and the rows of every status with their icons, names and descriptions.

#include "ConnectivityModel.h"
#include "DbMan.h"
#include "Info.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The first three tests build a model of their own, so a status set in one can't leak into
// another; the last one reads the model held by DbMan and leaves it unchanged.
class tst_connectivity_model : public QObject
{
    Q_OBJECT

private slots:
    void statuses_data();
    void statuses();
    void rows();
    void statusIsAnnouncedEveryTime();
    void ownedByTheDatabaseManager();
};

void tst_connectivity_model::statuses_data()
{
    // The status is a plain number rather than an enum name, so a renumbered enum makes these rows
    // fail, and numbers outside the enum can be tested as well.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString unknownIcon = QStringLiteral("_ico_connection_unknown");
    QTest::newRow("0 unknown") << 0 << unknownIcon << "UNKNOWN" << "Unknown status";
    QTest::newRow("1 offline") << 1 << "_ico_connection_offline" << "OFFLINE"
                               << "Not possible to establish a connection to the device";
    QTest::newRow("2 offline programming")
        << 2 << "_ico_connection_offline_prog" << "OFFLINE PROGRAMMING"
        << "Not connecting to the device, changes are stored in local database and can be synchronized to the device later";
    QTest::newRow("3 error") << 3 << "_ico_connection_error" << "ERROR" << "Error on trying to connect to device";
    QTest::newRow("4 trying") << 4 << "_ico_connection_trying" << "TRYING TO CONNECT" << "Trying to connect to device";
    QTest::newRow("5 wait server") << 5 << "_ico_connection_waitserver" << "WAIT FOR CORE SERVICES"
                                   << "Connected to device, waiting for core services";
    QTest::newRow("6 local") << 6 << "_ico_connection_local" << "CONNECTED LOCALLY"
                             << "Connected to device through local network";
    QTest::newRow("7 demo") << 7 << "_ico_connection_offline_demo" << "DEMO MODE"
                            << "Demo project is shown, App can be used as usual, but changes won't be saved permanently";
    QTest::newRow("8 cloud") << 8 << "_ico_connection_cloud" << "CONNECTED OVER CLOUD"
                             << "Connected to device through cloud";
    // The product name is read from Info at run time, so this row and the next hold whatever name
    // the build carries.
    QTest::newRow("9 product with cloud") << 9 << "_ico_connection_localwithcloud" << "CONNECTED TO THE CLOUD"
                                          << Info::getAppInfoProduct() + " connected to the cloud";
    // Status 10 shares the icon of 6.
    QTest::newRow("10 product without cloud") << 10 << "_ico_connection_local" << "NOT CONNECTED TO THE CLOUD"
                                              << Info::getAppInfoProduct() + " not connected to the cloud";
    // 11 and -1 lie just outside the statuses 0 to 10. Both have to give the same texts as status
    // 0 instead of reading past an end.
    QTest::newRow("11 count") << 11 << unknownIcon << "UNKNOWN" << "Unknown status";
    QTest::newRow("-1") << -1 << unknownIcon << "UNKNOWN" << "Unknown status";
}

// Pure look-ups of any number, the current status or not.
void tst_connectivity_model::statuses()
{
    QFETCH(int, status);
    QFETCH(QString, icon);
    QFETCH(QString, name);
    QFETCH(QString, description);

    ConnectivityModel model;
    QCOMPARE(model.getStatusIcon(status), icon);
    QCOMPARE(model.getLocalizedStatusName(status), name);
    QCOMPARE(model.getLocalizedStatusDescription(status), description);
    // A row's number is its status number, so the roles must repeat the look-ups. Statuses without
    // a row skip this part: with eight rows these are 8 to 11 and -1, with ten rows 10, 11 and -1.
    if (status >= 0 && status < model.rowCount()) {
        const QModelIndex row = model.index(status);
        QCOMPARE(row.data(ConnectivityModel::ROLE_ICON).toString(), icon);
        QCOMPARE(row.data(ConnectivityModel::ROLE_NAME).toString(), name);
        QCOMPARE(row.data(ConnectivityModel::ROLE_DESCRIPTION).toString(), description);
    }
}

// Eight rows without the cloud (ten with it), whatever the status; a row
// has no children; other roles give nothing.
void tst_connectivity_model::rows()
{
    ConnectivityModel model;
    // Attached before setStatus(), so that it also watches the signals sent by the change. In
    // QtTest mode a broken model rule counts as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int rows = Info::getAppCloudEnabled() ? 10 : 8;
    QCOMPARE(model.rowCount(), rows);
    model.setStatus(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.rowCount(model.index(0)), 0);
    // This status has no row even with the cloud enabled, since the rows end at 9; its icon and
    // texts come from the look-up methods alone.
    QVERIFY(!model.index(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED).isValid());

    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "name"}, {258, "icon"}, {259, "description"}}));
    // Qt::UserRole is 256, so the three roles take 257 to 259, and 256 and 260 are their direct
    // neighbours. DisplayRole is empty too, so a view has to ask for the name role.
    for (int role : {int(Qt::DisplayRole), 256, 260})
        QVERIFY(!model.index(1).data(role).isValid());
}

// Every write is announced and logged, also the same status again.
void tst_connectivity_model::statusIsAnnouncedEveryTime()
{
    ConnectivityModel model;
    QCOMPARE(model.getStatus(), 0);
    QSignalSpy changed(&model, &ConnectivityModel::statusChanged);
    // One call swallows one matching message, and QtTest fails the test if an expected message
    // never comes. Two calls therefore demand two log lines, one for each of the writes below.
    QTest::ignoreMessage(QtInfoMsg, "Connection status changed: CONNECTIVITY_STATUS_DEMO_MODE");
    QTest::ignoreMessage(QtInfoMsg, "Connection status changed: CONNECTIVITY_STATUS_DEMO_MODE");
    model.setStatus(ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE);
    model.setStatus(ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE);
    QCOMPARE(changed.count(), 2);
    // The signal carries the new status: the second announcement again holds 7, the number of the
    // demo mode.
    QCOMPARE(changed.at(1).first().toInt(), 7);
    QCOMPARE(model.property("status").toInt(), 7);

    // A number without an enum name is logged as the number itself.
    QTest::ignoreMessage(QtInfoMsg, "Connection status changed: 42");
    // Writing through the property must take the same path as setStatus(), with log line and
    // signal. The 42 is stored as it is, not clamped, and just the look-up falls back to the
    // unknown icon.
    model.setProperty("status", 42);
    QCOMPARE(changed.last().first().toInt(), 42);
    QCOMPARE(model.getStatusIcon(model.getStatus()), QStringLiteral("_ico_connection_unknown"));
}

// The database manager makes the one model and publishes it.
void tst_connectivity_model::ownedByTheDatabaseManager()
{
    DbMan *dbman = DbMan::getInstance();
    auto *model = dbman->property("connectivity").value<ConnectivityModel *>();
    QVERIFY(model);
    // Property and getter must hand out the same object. DbMan is its parent and deletes it, so
    // the test must not.
    QCOMPARE(model, dbman->getConnectivity());
    QCOMPARE(model->parent(), dbman);
    // Holds as long as nothing in this program has set a status on the shared model before.
    QCOMPARE(model->getStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN));
}

QTEST_MAIN(tst_connectivity_model)
#include "tst_connectivity_model.moc"
