// The notification sounds: which of the three players plays, how often,
// when it stops, and silence while the link to the panel is down. The
// players play for real: on a machine without sound the test starts a
// PulseAudio server of its own with a null sink.

#include "DbMan.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NotifyStore.h"
#include "QueuedWork.h"
#include "RtNotificationsModel.h"
#include "StoreBench.h"

#include "database_t.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

NotifyStore *store()
{
    return DbMan::getInstance()->getNotify_store();
}

QJsonObject notification(const QString &verbosity, int params, bool read = false)
{
    return {{QStringLiteral("name"), verbosity},
            {QStringLiteral("verbosity"), verbosity},
            {QStringLiteral("params"), params},
            {QStringLiteral("read"), read},
            {QStringLiteral("message"), QStringLiteral("Test")},
            {QStringLiteral("datetime"), QStringLiteral("2024-11-03T18:42:10")}};
}

// The panel raises (or changes, or with null drops) a user notification.
void raise(const QString &key, const QJsonValue &value)
{
    NetMan::getInstance()->database->getRealtime()->request({QStringLiteral("notify"), QStringLiteral("user"), key},
                                                            value);
}

QVariantList playing()
{
    return store()->getPlayerInPlay();
}

} // namespace

// A PulseAudio server with a null sink, private to the test.
class NullSink
{
public:
    bool start(QString *why)
    {
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=null"),
                         QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
        if (!m_process.waitForStarted(TestTime::scaled(5000))) {
            *why = QStringLiteral("pulseaudio did not start (scripts/install-deps installs it)");
            return false;
        }
        if (!QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000)) {
            *why = QStringLiteral("pulseaudio made no socket: ") + QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        return true;
    }

    ~NullSink()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(TestTime::scaled(3000)))
                m_process.kill();
            m_process.waitForFinished(TestTime::scaled(3000));
        }
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

class tst_notify_sounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sourcesAndLoops_data();
    void sourcesAndLoops();
    void higherVerbosityWins();
    void finiteSoundStopsForItsNotification();
    void infiniteSoundFollowsTheChoice();
    void silentWhileLinkDown();
    void onlyUserNotificationsWithSoundBit_data();
    void onlyUserNotificationsWithSoundBit();

private:
    void setDuration(int code);

    std::unique_ptr<NullSink> m_sink;
    std::unique_ptr<StoreBench> m_bench;
    int m_project = 600;
};

void tst_notify_sounds::initTestCase()
{
    // A sound server of the machine is used when there is one.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        m_sink = std::make_unique<NullSink>();
        QString why;
        QVERIFY2(m_sink->start(&why), qPrintable(why));
    }
    m_bench = std::make_unique<StoreBench>();
    // The players load their sounds once, at the start.
    for (QSoundEffect *player : store()->getPlayers())
        QTRY_COMPARE_WITH_TIMEOUT(player->status(), QSoundEffect::Ready, 10000);
}

void tst_notify_sounds::cleanupTestCase()
{
    m_bench.reset();
    m_sink.reset();
}

void tst_notify_sounds::init()
{
    QVERIFY(m_bench->openLocal(QString::number(++m_project)));
    store()->Stop();
    store()->Mute(false);
}

void tst_notify_sounds::cleanup()
{
    store()->Stop();
    m_bench->close();
}

void tst_notify_sounds::setDuration(int code)
{
    QSignalSpy duration(store(), &NotifyStore::sound_lenChanged);
    store()->request_sound_duration(code);
    QVERIFY(duration.wait(TestTime::scaled(5000)));
    QCOMPARE(store()->getSoundLoop(), code);
}

void tst_notify_sounds::sourcesAndLoops_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("loops");
    QTest::newRow("infinite") << 0 << int(QSoundEffect::Infinite);
    QTest::newRow("short") << 1 << 2;
    QTest::newRow("middle") << 2 << 4;
    QTest::newRow("long") << 3 << 8;
    QTest::newRow("other") << 9 << 1;
}

// Each player has its sound; the panel's duration sets every loop count.
void tst_notify_sounds::sourcesAndLoops()
{
    QFETCH(int, code);
    QFETCH(int, loops);
    const QList<QSoundEffect *> players = store()->getPlayers();
    QCOMPARE(players.size(), 3);
    const QStringList files{QStringLiteral(":/design/sounds/info.wav"), QStringLiteral(":/design/sounds/warn.wav"),
                            QStringLiteral(":/design/sounds/alarm.wav")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(players.at(i)->source(), QUrl::fromLocalFile(files.at(i)));
        QVERIFY(QFile::exists(files.at(i)));
        QCOMPARE(players.at(i)->volume(), 1.0);
    }
    setDuration(code);
    for (QSoundEffect *player : players)
        QCOMPARE(player->loopCount(), loops);
}

// A warning plays; an alarm replaces it; an info does not replace the alarm.
void tst_notify_sounds::higherVerbosityWins()
{
    setDuration(0);
    raise(QStringLiteral("10"), notification(QStringLiteral("warning"), 8));
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{1}, 5000);
    QCOMPARE(store()->getPlayingKey(), QStringLiteral("10"));

    raise(QStringLiteral("11"), notification(QStringLiteral("alarm"), 9));
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{2}, 5000);
    QCOMPARE(store()->getPlayingKey(), QStringLiteral("11"));

    // The store decides on a sound as it takes a notice: once it has, the
    // playing key and player show the decision.
    QSignalSpy taken(store(), &NotifyStore::hasUnreadUserNotificationsChanged);
    raise(QStringLiteral("12"), notification(QStringLiteral("info"), 8));
    QVERIFY(taken.wait(TestTime::scaled(5000)));
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(playing(), QVariantList{2});
    QCOMPARE(store()->getPlayingKey(), QStringLiteral("11"));

    // A verbosity outside the three plays the warning sound.
    store()->Stop();
    store()->Play(QStringLiteral("x"), 3);
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{1}, 5000);

    // All user notifications gone: silence.
    store()->request_reset_usr_notification();
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList(), 5000);
    QCOMPARE(store()->getPlayingKey(), QString());
}

// With a finite duration, reading the sounding notification stops it;
// reading another leaves it.
void tst_notify_sounds::finiteSoundStopsForItsNotification()
{
    setDuration(3);
    raise(QStringLiteral("20"), notification(QStringLiteral("info"), 8));
    raise(QStringLiteral("21"), notification(QStringLiteral("warning"), 8));
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{1}, 5000);
    QCOMPARE(store()->getPlayingKey(), QStringLiteral("21"));
    QSignalSpy taken(store(), &NotifyStore::hasUnreadUserNotificationsChanged);
    store()->request_read_usr_notification(QStringLiteral("20"), true);
    QVERIFY(taken.wait(TestTime::scaled(5000)));
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(playing(), QVariantList{1});
    QCOMPARE(store()->getPlayingKey(), QStringLiteral("21"));
    store()->request_read_usr_notification(QStringLiteral("21"), true);
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList(), 5000);
}

// With the infinite duration the sound follows the notification chosen
// (the first unread alarm, else the last unread info or warning).
void tst_notify_sounds::infiniteSoundFollowsTheChoice()
{
    setDuration(1);
    raise(QStringLiteral("30"), notification(QStringLiteral("warning"), 8));
    raise(QStringLiteral("31"), notification(QStringLiteral("alarm"), 8));
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{2}, 5000);
    QCOMPARE(store()->getkeyHigerVerbosityUnreadNotification(), QStringLiteral("31"));
    store()->Stop();
    // Turned infinite: the chosen notification sounds at once.
    setDuration(0);
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{2}, 5000);
    // Its notification read: the warning takes over.
    store()->request_read_usr_notification(QStringLiteral("31"), true);
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{1}, 5000);
    QCOMPARE(store()->getPlayingKey(), QStringLiteral("30"));
    store()->request_read_usr_notification(QStringLiteral("30"), true);
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList(), 5000);
}

// Muted below the connected states, heard again from them on.
void tst_notify_sounds::silentWhileLinkDown()
{
    setDuration(0);
    raise(QStringLiteral("40"), notification(QStringLiteral("alarm"), 8));
    QTRY_COMPARE_WITH_TIMEOUT(playing(), QVariantList{2}, 5000);
    QSignalSpy muted(store()->getPlayers().at(2), &QSoundEffect::mutedChanged);
    for (int status = 0; status <= 10; ++status) {
        store()->connectStatusChanged(status);
        for (QSoundEffect *player : store()->getPlayers())
            QCOMPARE(player->isMuted(), status < 6);
    }
    // A muted sound goes on and is heard again.
    store()->connectStatusChanged(5);
    QCOMPARE(playing(), QVariantList{2});
    store()->connectStatusChanged(6);
    QVERIFY(!store()->getPlayers().at(2)->isMuted());
    QVERIFY(muted.count() >= 2);
    // The network manager's own signal reaches the store.
    emit NetMan::getInstance()->connectStatusChanged(3);
    QTRY_VERIFY_WITH_TIMEOUT(store()->getPlayers().at(0)->isMuted(), 5000);
    store()->Mute(false);
}

void tst_notify_sounds::onlyUserNotificationsWithSoundBit_data()
{
    QTest::addColumn<QString>("verbosity");
    QTest::addColumn<int>("params");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("sounds");
    QTest::newRow("sound bit") << "info" << 8 << false << true;
    QTest::newRow("popup only") << "alarm" << 1 << false << false;
    QTest::newRow("read") << "alarm" << 8 << true << false;
    QTest::newRow("unknown verbosity") << "loud" << 8 << false << false;
}

void tst_notify_sounds::onlyUserNotificationsWithSoundBit()
{
    QFETCH(QString, verbosity);
    QFETCH(int, params);
    QFETCH(bool, read);
    QFETCH(bool, sounds);
    setDuration(0);
    QSignalSpy added(store()->getRtModel(), &ListModel_t::addedKey);
    raise(QStringLiteral("50"), notification(verbosity, params, read));
    QVERIFY(added.wait(TestTime::scaled(5000)));
    // The store decided as it took the notice.
    if (sounds) {
        QTRY_VERIFY(!playing().isEmpty());
    } else {
        QVERIFY(QueuedWork::deliver());
        QCOMPARE(store()->getPlayingKey(), QString());
        QCOMPARE(playing(), QVariantList());
    }
    // System notifications never sound.
    store()->Stop();
    QSignalSpy system(store(), &NotifyStore::hasUnreadSysNotificationsChanged);
    NetMan::getInstance()->database->getRealtime()->request(
        {QStringLiteral("notify"), QStringLiteral("system"), QStringLiteral("51")},
        notification(QStringLiteral("alarm"), 8));
    QVERIFY(system.wait(TestTime::scaled(5000)));
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(store()->getPlayingKey(), QString());
    QCOMPARE(playing(), QVariantList());
}

QTEST_MAIN(tst_notify_sounds)
#include "tst_notify_sounds.moc"
