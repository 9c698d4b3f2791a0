// Bad status packets and change notices reach NetMan's slots: each is
// logged and ignored, never a crash, and the local data stays as it was.

#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Wraps the leaf from the inside out: depth 2 gives {"n":{"n":{"leaf":true}}}, depth 0 the bare
// leaf. The loop keeps the building itself free of recursion, so the depth strains only the code
// under test.
QJsonObject deeplyNested(int depth)
{
    QJsonObject inner{{QStringLiteral("leaf"), true}};
    for (int i = 0; i < depth; ++i)
        inner = QJsonObject{{QStringLiteral("n"), inner}};
    return inner;
}

// Gives the keys k0 to k(count-1), each with a text of 64 characters; 100000 keys therefore carry
// 6.4 million characters of values.
QJsonObject manyKeys(int count)
{
    QJsonObject object;
    for (int i = 0; i < count; ++i)
        object.insert(QStringLiteral("k%1").arg(i), QString(64, QLatin1Char('x')));
    return object;
}

} // namespace

// One manager is started for the whole class and no cleanup runs between the tests, so changes
// last. The bad packets are declared, and so run, before the two tests that change the data.
class tst_netman_robustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void badInputIsIgnored_data();
    void badInputIsIgnored();
    void senderAndDestinationInFrontOfTheRoot();
    void wholeDatabaseWithoutVersionsIsApplied();

private:
    std::unique_ptr<NetManHarness> m_harness;
    // Declared after the harness and therefore destroyed before it, which is why cleanupTestCase
    // resets the harness by hand.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_netman_robustness::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    m_harness = std::make_unique<NetManHarness>();
    // A real project on disk without demo mode, so a bad packet that did change the data could
    // also lead to a save.
    QVERIFY(NetTestProject::writeFiles(m_root.path() + QStringLiteral("/1"), NetTestProject::persistent(),
                                       NetTestProject::realtime()));
    // Has to exist before the start is requested, or the status could pass unseen.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("1"), m_root.path(), false,
                                   QString(), false, QString());
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().first().toInt() == NetMan::NET_MAN_STATUS_INITIALIZED,
                             5000);
}

void tst_netman_robustness::cleanupTestCase()
{
    m_harness.reset();
}

// Each row names a slot and the packet for it. The slot is a byte array because the call by name
// takes a plain C string.
void tst_netman_robustness::badInputIsIgnored_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QJsonObject>("packet");

    // Four slots times the six packets of the loop give 24 rows; the rows after the loop aim at
    // what a single slot reads from its packet.
    const QByteArray statusSlots[] = {"onDatabasePersistentStatus", "onDatabaseRealtimeStatus",
                                      "onDatabasePresenceSimulationStatus", "onDatabaseCommandStatus"};
    for (const QByteArray &slot : statusSlots) {
        QTest::addRow("%s: empty packet", slot.constData()) << slot << QJsonObject();
        // Each member is present but has a type the slot cannot use, unlike the empty packet,
        // where they are missing.
        QTest::addRow("%s: topic of a wrong type", slot.constData())
            << slot << QJsonObject{{"topic", 5}, {"sender", true}, {"destination", QJsonArray{1}}, {"payload", 1}};
        QTest::addRow("%s: unknown topic", slot.constData())
            << slot << QJsonObject{{"topic", "status/DB/unknown/x/y"}, {"payload", "1"}};
        QTest::addRow("%s: no status topic", slot.constData())
            << slot << QJsonObject{{"topic", "///"}, {"sender", ""}, {"destination", "/"}, {"payload", QJsonObject()}};
        // Nothing but separators: splitting 200000 slashes gives 200001 empty parts and no name
        // among them.
        QTest::addRow("%s: huge topic", slot.constData())
            << slot << QJsonObject{{"topic", QString(200000, QLatin1Char('/'))}, {"payload", 1}};
        // The topic is unknown but well formed; the strain lies in walking, copying or printing
        // 2000 levels of payload.
        QTest::addRow("%s: deeply nested payload", slot.constData())
            << slot << QJsonObject{{"topic", "status/DB/unknown/deep"}, {"payload", deeplyNested(2000)}};
    }
    // Here the topic is a proper one, so the packet gets past the topic checks and must be refused
    // for its payload.
    QTest::newRow("record of a wrong type")
        << QByteArray("onDatabasePersistentStatus")
        << QJsonObject{{"topic", "status/DB/persistent/items/objects_list/1"}, {"payload", "text"}};
    QTest::newRow("field of a wrong type")
        << QByteArray("onDatabaseRealtimeStatus")
        << QJsonObject{{"topic", "status/DB/realtime/items/objects_list/1/value"}, {"payload", QJsonArray{1, 2}}};
    // Joins a known field of a wrong type with 100000 unknown ones.
    QTest::newRow("huge record")
        << QByteArray("onDatabasePersistentStatus")
        << QJsonObject{{"topic", "status/DB/persistent/items/objects_list/1"},
                       {"payload", QJsonObject{{"name", 5}, {"extra", manyKeys(100000)}}}};
    // The text has 8 * 1024 * 1024 = 8388608 characters, which also burdens a log line that quotes
    // the payload.
    QTest::newRow("huge text")
        << QByteArray("onDatabaseRealtimeStatus")
        << QJsonObject{{"topic", "status/DB/realtime/unknown"}, {"payload", QString(8 * 1024 * 1024, QLatin1Char('z'))}};
    QTest::newRow("whole database without payload")
        << QByteArray("onDatabasePersistentStatus") << QJsonObject{{"topic", "status/DB/persistent/DB"}};
    QTest::newRow("whole database of a wrong type")
        << QByteArray("onDatabasePersistentStatus")
        << QJsonObject{{"topic", "status/DB/persistent/DB"}, {"payload", QJsonArray{1, 2, 3}}};
    // A "versions" member that is text fails the version check. Leaving the member out is a
    // different case, which wholeDatabaseWithoutVersionsIsApplied covers.
    QTest::newRow("whole database, versions of a wrong type")
        << QByteArray("onDatabasePersistentStatus")
        << QJsonObject{{"topic", "status/DB/persistent/DB"}, {"payload", QJsonObject{{"versions", "2.1.0"}, {"items", 5}}}};
    // The member is an object this time, but holds a number and a null where a version text is
    // expected, so no major version can be read.
    QTest::newRow("whole database, versions without majors")
        << QByteArray("onDatabasePersistentStatus")
        << QJsonObject{{"topic", "status/DB/persistent/DB"},
                       {"payload", QJsonObject{{"versions", QJsonObject{{"database", 2}, {"comunication", QJsonValue()}}}}}};
    QTest::newRow("whole realtime database of a wrong type")
        << QByteArray("onDatabaseRealtimeStatus")
        << QJsonObject{{"topic", "status/DB/realtime/DB"}, {"payload", "x"}, {"change_list", "installation"}};
    QTest::newRow("presence simulation path too deep")
        << QByteArray("onDatabasePresenceSimulationStatus")
        << QJsonObject{{"topic", "status/DB/presencesimulation/week/1/2/3/4/5/6"}, {"payload", "1"}};
    QTest::newRow("command of a wrong type")
        << QByteArray("onDatabaseCommandStatus")
        << QJsonObject{{"topic", "status/DB/command"}, {"payload", QJsonArray()}, {"command", 7}};
    // The change notices read "change_list" as an array of names; a text here and an object in the
    // next row must both count as no list.
    QTest::newRow("realtime change list that is no array")
        << QByteArray("onRealtimeChangeDatabase")
        << QJsonObject{{"topic", "status/DB/realtime/DB"}, {"change_list", "notify"}};
    QTest::newRow("persistent change list that is no array")
        << QByteArray("onPersistentChangeDatabase") << QJsonObject{{"change_list", QJsonObject{{"a", 1}}}};
    QTest::newRow("storage change of a wrong type")
        << QByteArray("onPersistentChangeStorage") << QJsonObject{{"topic", QJsonArray()}, {"payload", 7}};
    QTest::newRow("installation change of a wrong type")
        << QByteArray("onRealtimeChangeInstallation") << QJsonObject{{"topic", 3}};
}

void tst_netman_robustness::badInputIsIgnored()
{
    QFETCH(QByteArray, slot);
    QFETCH(QJsonObject, packet);

    NetMan *netman = m_harness->netman();
    // Taken anew for each row, so a row is measured against the state just before it and not
    // against the start.
    const QJsonObject persistent = netman->database->getPersistent()->getJdata();
    const QJsonObject realtime = netman->database->getRealtime()->getJdata();
    QSignalSpy notifications(m_harness.get(), &NetManHarness::reload_realtime_notification);

    // The blocking call returns when the slot has finished on the network thread. It gives false
    // if no slot has this name and argument, so a misspelt row fails instead of passing untested.
    QVERIFY(QMetaObject::invokeMethod(netman, slot.constData(), Qt::BlockingQueuedConnection,
                                      Q_ARG(QJsonObject, packet)));
    // The slot may have queued further work; the comparison has to wait for that too.
    m_harness->settle();
    QCOMPARE(netman->database->getPersistent()->getJdata(), persistent);
    QCOMPARE(netman->database->getRealtime()->getJdata(), realtime);
    QCOMPARE(notifications.count(), 0);
    // Waits out a save that may be pending, so that it does not reach into the next row.
    QTRY_VERIFY_WITH_TIMEOUT(!netman->isPersistentSavePending(), 5000);
    // Still answering.
    QSignalSpy users(m_harness.get(), &NetManHarness::processRtUsersChanged);
    // Unchanged data alone would not reveal a network thread that hangs. An answer to an ordinary
    // request, with the user "small" in it, shows that the thread still works and its users are
    // still there.
    QVERIFY(QMetaObject::invokeMethod(netman, "onRequestGetRtUsers", Qt::QueuedConnection));
    QVERIFY(users.wait(TestTime::scaled(2000)));
    QVERIFY(users.first().first().toJsonObject().contains(QStringLiteral("small")));
}

// Endpoint ids in front of the database root are removed; the path behind
// it stays as it is.
void tst_netman_robustness::senderAndDestinationInFrontOfTheRoot()
{
    NetMan *netman = m_harness->netman();
    // With sender and destination taken out, the topic becomes
    // "status/DB/realtime/items/objects_list/2/value", so "55" lands in the value of item 2.
    const QJsonObject packet{{"topic", "status/server@panel/all/DB/realtime/items/objects_list/2/value"},
                             {"sender", "server@panel"},
                             {"destination", "all"},
                             {"payload", "55"}};
    QVERIFY(QMetaObject::invokeMethod(netman, "onDatabaseRealtimeStatus", Qt::BlockingQueuedConnection,
                                      Q_ARG(QJsonObject, packet)));
    // Can be read at once, since the blocking call has already returned from the slot.
    QCOMPARE(netman->database->getRealtime()->getData()->getItems()->list(QStringLiteral("2"))->getValue(),
             QStringLiteral("55"));
}

// Without a "versions" member the panel's database is taken without a check
// (a "versions" member of another type fails the check, above).
void tst_netman_robustness::wholeDatabaseWithoutVersionsIsApplied()
{
    NetMan *netman = m_harness->netman();
    // The description differs from that of the loaded project, so finding it at the end proves
    // that the database was replaced.
    QJsonObject panel = NetTestProject::persistent(QStringLiteral("Panel house"));
    panel.remove(QStringLiteral("versions"));
    QSignalSpy message(m_harness.get(), &NetManHarness::netManSystemMsg);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    // The round brackets around the braces are needed: the preprocessor would otherwise take the
    // commas inside the braces as separators of the Q_ARG macro.
    QVERIFY(QMetaObject::invokeMethod(netman, "onDatabasePersistentStatus", Qt::BlockingQueuedConnection,
                                      Q_ARG(QJsonObject, QJsonObject({{"topic", "status/DB/persistent/DB"},
                                                                      {"payload", panel}}))));
    // The reload signal marks the point at which the new data is in place. No system message may
    // have come with it, as the database is accepted without complaint.
    QVERIFY(reload.wait(TestTime::scaled(2000)));
    QCOMPARE(message.count(), 0);
    QCOMPARE(netman->database->getPersistent()->getData()->getGeneral()->getDescription(), QStringLiteral("Panel house"));
}

// No window system is needed, just an event loop. The moc include after it supplies the meta
// object code that Q_OBJECT asks for in a class defined in a source file.
QTEST_GUILESS_MAIN(tst_netman_robustness)
#include "tst_netman_robustness.moc"
