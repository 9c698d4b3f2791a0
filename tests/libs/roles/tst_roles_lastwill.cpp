// The last will of a role whose process ends: the broker delivers it, and
// the peer that stays reports the other offline.
#include "MosquittoBroker.h"
#include "RoleTestKit.h"

#include "protoclient_t.h"
#include "protoserver_t.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace comunication;

// One role runs in a helper process and the other in the test itself. Killing the helper cuts its
// connection without a proper MQTT disconnect, which is the case in which a broker publishes the
// last will. A role ended by disconnection() would not show this. The broker is shared, so each
// test uses its own ids.
class tst_roles_lastwill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void serverProcessEnds();
    void clientProcessEnds();

private:
    // Starts a role in its own process and returns true once it has reported READY and is still
    // running. The caller owns the QProcess and ends it.
    bool startHelper(QProcess &helper, QString const &role, QString const &id);
    std::unique_ptr<MosquittoBroker> m_broker;
    // Path of the JSON file through which the helper process gets the same broker settings as the
    // test.
    QString m_settingsFile;
};

void tst_roles_lastwill::initTestCase()
{
    QVERIFY(RoleTestKit::initLogs());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
    m_settingsFile = QDir::temp().filePath(QStringLiteral("roles-will-settings.json"));
    QFile out(m_settingsFile);
    // WriteOnly truncates the file, so settings left by an earlier run are replaced. It is closed
    // at the end of this function, before a helper can read it.
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(m_broker->settings(false, true, QStringLiteral("1234"))).toJson());
}

void tst_roles_lastwill::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool tst_roles_lastwill::startHelper(QProcess &helper, QString const &role, QString const &id)
{
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    // The helper is expected next to the test binary and takes the settings file, role and id in
    // this order.
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/roles_peer_helper"),
                 {m_settingsFile, role, id});
    if (!helper.waitForStarted(TestTime::scaled(5000)))
        return false;
    QByteArray output;
    const bool ended = QTest::qWaitFor([&] {
        // Output is collected because READY may arrive split over several reads. The wait also
        // ends when the process stops, so a helper that fails early does not use up the full time.
        output += helper.readAllStandardOutput();
        return output.contains("READY") || helper.state() != QProcess::Running;
    }, 10000);
    // The state is checked again, since a helper may print READY and then exit.
    return ended && output.contains("READY") && helper.state() == QProcess::Running;
}

void tst_roles_lastwill::serverProcessEnds()
{
    QProcess helper;
    QVERIFY(startHelper(helper, QStringLiteral("server"), QStringLiteral("srv-will")));

    protoclient_t cli(QStringLiteral("2.0.0"), m_broker->settings(false, true, QStringLiteral("1234")),
                      QStringLiteral("cli-w1"), false);
    QSignalSpy presentation(&cli, &protobase_t::on_Presentation);
    QSignalSpy masterError(&cli, &protobase_t::onMasterIdError);
    // The server is already online, so connecting is enough for the client to find it; this gives
    // presentation 1, and the will must be number 2.
    QVERIFY(RoleTestKit::connectRole(&cli));
    QTRY_COMPARE(presentation.count(), 1);
    QCOMPARE(cli.getServerId(), QStringLiteral("srv-will"));
    QVERIFY(RoleTestKit::waitSubscribed(&cli));

    helper.kill();
    QVERIFY(helper.waitForFinished(TestTime::scaled(5000)));
    QTRY_COMPARE_WITH_TIMEOUT(presentation.count(), 2, 10000);
    QCOMPARE(presentation.at(1).at(0).toString(), QStringLiteral("srv-will"));
    // The will goes to "all", because a server's end concerns every client.
    QCOMPARE(presentation.at(1).at(1).toString(), QStringLiteral("all"));
    QCOMPARE(presentation.at(1).at(2).toBool(), false);
    const QJsonObject will = presentation.at(1).at(3).toJsonObject();
    QCOMPARE(will.value("clientid").toString(), QStringLiteral("srv-will"));
    // The default of true makes a missing "connected" field fail the check instead of passing as
    // offline.
    QCOMPARE(will.value("connected").toBool(true), false);
    QCOMPARE(will.value("type").toString(), QStringLiteral("server"));

    // The will has to undo all that the presentation set up: master id, stored server and the
    // topics that name it.
    QCOMPARE(cli.getServerId(), QString());
    QVERIFY(cli.getServers().isEmpty());
    QTRY_VERIFY(!RoleTestKit::subscriptionTopics(&cli).join(' ').contains(QStringLiteral("/srv-will/")));
    cli.publish(QJsonObject{{"topic", "request/DB/persistent"}, {"payload", 1}});
    QCOMPARE(masterError.count(), 1);
    cli.disconnection(false);
}

void tst_roles_lastwill::clientProcessEnds()
{
    protoserver_t srv(QStringLiteral("2.0.0"), m_broker->settings(false, true, QStringLiteral("1234")),
                      true, QStringLiteral("srv-w2"), false);
    QSignalSpy presentation(&srv, &protobase_t::on_Presentation);
    QSignalSpy ready(&srv, &protoserver_t::onClientReady);
    QVERIFY(RoleTestKit::connectRole(&srv));
    // The server must be listening before the helper starts, or it could miss the client's
    // presentation.
    QVERIFY(RoleTestKit::waitSubscribed(&srv));

    QProcess helper;
    QVERIFY(startHelper(helper, QStringLiteral("client"), QStringLiteral("cli-will")));
    QTRY_VERIFY(srv.getClients().contains(QStringLiteral("cli-will")));
    QTRY_COMPARE(ready.count(), 1);
    // The client may present itself more than once while it comes online, so the will is counted
    // from here and not from a fixed number.
    const int online = presentation.count();
    QVERIFY(online >= 1);
    QCOMPARE(presentation.at(0).at(2).toBool(), true);

    helper.kill();
    QVERIFY(helper.waitForFinished(TestTime::scaled(5000)));
    QTRY_COMPARE_WITH_TIMEOUT(presentation.count(), online + 1, 10000);
    const QList<QVariant> last = presentation.last();
    QCOMPARE(last.at(0).toString(), QStringLiteral("cli-will"));
    // The client's will takes the same route as its presentation, to own_server, with the online
    // flag now false.
    QCOMPARE(last.at(1).toString(), QStringLiteral("own_server"));
    QCOMPARE(last.at(2).toBool(), false);
    QCOMPARE(last.at(3).toJsonObject().value("connected").toBool(true), false);
    QVERIFY(!srv.getClients().contains(QStringLiteral("cli-will")));
    srv.disconnection(false);
}

QTEST_GUILESS_MAIN(tst_roles_lastwill)
#include "tst_roles_lastwill.moc"
