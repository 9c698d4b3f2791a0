// The astro clock's data: computed by NetMan for the place of the project
// when no panel supplies it, the panel's own table when connected.
// The process runs in Asia/Kolkata (+5:30, no daylight saving).

#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "PanelSimulator.h"

#include "JsonSerializer.h"
#include "classlogs.h"
#include "database_t.h"
#include "heliotrack_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "realtime/dbs/rt_astronomical_t.h"
#include "utility/serializer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

using database::realtime::dbs::rt_astronomical_t;

namespace {

// Both the simulated panel and NetMan's settings in connectedToPanel are built with this id, so
// the two ends name the same installation.
const QString Installation = QStringLiteral("1234");
// A zone with a half hour in its offset, so that a dropped fraction shows in the results. The
// literals 19800 and 5 among the log steps depend on it too.
const QByteArray ProcessZone = QByteArrayLiteral("Asia/Kolkata");
// Whole hours of the zone above: 19800 s / 3600 = 5.5, and the half hour is dropped.
constexpr int ProcessZoneHours = 5;

// The database manager's side of the link: its request, connected queued
// and unique as DbMan does, and NetMan's answer received on this thread.
class AstroClient : public QObject
{
    Q_OBJECT

public:
    explicit AstroClient(NetMan *netman)
    {
        // OR-ing the two flags gives an int, hence the cast back. Unique makes a repeated connect
        // fail instead of delivering each signal twice.
        const auto unique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(this, &AstroClient::dbRequestGetRtAstronomical, netman, &NetMan::onGuiRequestRtGetAstronomical,
                unique);
        // Signal to signal: the answer is emitted again by this object in its own thread, so a
        // QSignalSpy in the test can record it there.
        connect(netman, &NetMan::processRtAstronomicalChanged, this, &AstroClient::processRtAstronomicalChanged,
                unique);
    }

signals:
    void dbRequestGetRtAstronomical();
    void processRtAstronomicalChanged(QJsonObject astronomical);
};

// The last value emitted, or -100 before the first emission. No test waits for -100, so the QTRY
// comparisons keep polling until a real status comes.
int lastInt(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

QJsonObject withPlace(QJsonObject persistent, double latitude, double longitude)
{
    QJsonObject general = persistent.value(QStringLiteral("general")).toObject();
    general.insert(QStringLiteral("latitude"), latitude);
    general.insert(QStringLiteral("longitude"), longitude);
    // value() above returned a copy, so the changed table has to be put back. The other keys of
    // "general" stay as they were.
    persistent.insert(QStringLiteral("general"), general);
    return persistent;
}

} // namespace

// One broker, one harness and one client serve all rows. Each row starts the link itself with
// net_initialize, and cleanup() shuts it down again, so no row may count on the state of an
// earlier one.
class tst_netman_astro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void computedWithoutPanel_data();
    void computedWithoutPanel();
    void connectedToPanel_data();
    void connectedToPanel();
    void timezoneHours_data();
    void timezoneHours();

private:
    QJsonObject request();
    // Checks a computed answer against the layer for the same place.
    void verifyComputed(const QJsonObject &answer, double latitude, double longitude);
    QString logText();

    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    std::unique_ptr<AstroClient> m_client;
    // The X's are replaced by a unique suffix, and the folder is removed with this object. Rows
    // that write files use a subfolder of their own.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_netman_astro::initTestCase()
{
    // Stops the run at once if the zone set in main() did not take effect, since the expected
    // hours and log lines rest on it.
    QCOMPARE(QTimeZone::systemTimeZoneId(), ProcessZone);
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(m_root.isValid());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
    m_harness = std::make_unique<NetManHarness>();
    m_client = std::make_unique<AstroClient>(m_harness->netman());
}

void tst_netman_astro::cleanupTestCase()
{
    // Reverse order of creation: the client is connected to the harness's NetMan, and the harness
    // works with the broker. Resetting an empty pointer does nothing, so this also holds after
    // initTestCase stopped early.
    m_client.reset();
    m_harness.reset();
    m_broker.reset();
}

void tst_netman_astro::cleanup()
{
    // Runs after every row, failed ones included, so the next net_initialize meets a NetMan that
    // was told to shut down. Events are cleared only after settle(), which drops those of the
    // shutdown as well.
    emit m_harness->net_shutdown();
    m_harness->settle();
    m_harness->events.clear();
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}

QString tst_netman_astro::logText()
{
    // Logging is stopped before the file is read. A file that cannot be opened gives an empty
    // string, in which no step is found.
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QJsonObject tst_netman_astro::request()
{
    // The request is queued, so the emit returns at once and the answer is delivered while wait()
    // runs the event loop.
    QSignalSpy answers(m_client.get(), &AstroClient::processRtAstronomicalChanged);
    emit m_client->dbRequestGetRtAstronomical();
    if (!answers.wait(TestTime::scaled(5000)))
        return QJsonObject();
    // Gives a second, unwanted answer time to arrive. Anything but exactly one answer yields an
    // empty object, which the callers reject.
    m_harness->settle();
    return answers.count() == 1 ? answers.first().first().toJsonObject() : QJsonObject();
}

// A failed check returns from this function only; the row is marked as failed, but the caller
// carries on with its next statement.
void tst_netman_astro::verifyComputed(const QJsonObject &answer, double latitude, double longitude)
{
    // The table's own JSON form: it reads back whole.
    rt_astronomical_t table;
    QString error;
    QVERIFY2(database::utility::serializer().deserializeInto(answer, &table, &error), qPrintable(error));
    // QJsonObject keeps its keys sorted, so the list is alphabetical, and a missing or an extra
    // key fails. "sunrice" is the spelling the table uses.
    QCOMPARE(answer.keys(), QStringList({"altitude", "azimuth", "daylen", "declination", "sunrice", "sunset",
                                         "timezone"}));

    // The reference gets the whole hours, 5 and not 5.5, as the table's timezone does. It is
    // calculated a moment after NetMan's answer, hence the tolerances below.
    const schedulers::heliotrack_t sun(latitude, longitude, ProcessZoneHours);
    QCOMPARE(table.getTimezone(), ProcessZoneHours);
    QVERIFY(std::abs(table.getSunrice().secsTo(sun.getSunrise(false))) <= 1);
    QVERIFY(std::abs(table.getSunset().secsTo(sun.getSunset(false))) <= 1);
    // The times carry the shortened offset, 5 * 3600 = 18000 s, not the zone's real 19800 s.
    QCOMPARE(table.getSunrice().offsetFromUtc(), ProcessZoneHours * 3600);
    QCOMPARE(table.getDaylen(), sun.getDaylen(false));
    // Exactly seven decimals with an optional minus: "123.4567890" matches, "123.456789" does not.
    const QRegularExpression fixed7(QStringLiteral("^-?\\d+\\.\\d{7}$"));
    for (const QString &angle : {table.getAzimuth(), table.getAltitude(), table.getDeclination()})
        QVERIFY2(fixed7.match(angle).hasMatch(), qPrintable(angle));
    // The sun moves a quarter degree a minute at most.
    QVERIFY(std::fabs(table.getAzimuth().toDouble() - sun.getHeliotrack(false).first) < 0.5);
    // Half a degree at a quarter degree a minute leaves two minutes between NetMan's calculation
    // and this one.
    QVERIFY(std::fabs(table.getAltitude().toDouble() - sun.getHeliotrack(false).second) < 0.5);
    // Declination changes by about 0.4 degrees a day at most, so 0.01 still leaves more than half
    // an hour.
    QVERIFY(std::fabs(table.getDeclination().toDouble() - sun.getDeclination()) < 0.01);
}

void tst_netman_astro::computedWithoutPanel_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("root");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    // An empty root makes the test write a project with the row's place. A given root is used as
    // it stands, so its row must state the place stored there.
    QTest::newRow("offline project") << false << QString() << 48.1351 << 11.582;
    QTest::newRow("demo project folder") << true << QString() << -33.8688 << 151.2093;
    QTest::newRow("demo resources") << true << QStringLiteral(":/conf/demo") << 47.3769 << 8.5417;
    QTest::newRow("place unset") << false << QString() << 0.0 << 0.0;
}

// Offline and demo: computed for the place of the general table, in the
// zone of this machine; steps logged in order.
void tst_netman_astro::computedWithoutPanel()
{
    QFETCH(bool, demo);
    QFETCH(QString, root);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    // The row's name becomes the folder name, "offline project" giving "offline-project", so rows
    // do not share files.
    const QString index = root.isEmpty() ? QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')
                                         : QStringLiteral("1");
    if (root.isEmpty()) {
        root = m_root.path();
        QVERIFY(NetTestProject::writeFiles(root + QLatin1Char('/') + index,
                                           withPlace(NetTestProject::persistent(), latitude, longitude),
                                           NetTestProject::realtime()));
    }
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, demo, index, root, false, QString(), false,
                                   QString());
    QTRY_COMPARE_WITH_TIMEOUT(lastInt(status), int(NetMan::NET_MAN_STATUS_INITIALIZED), 10000);
    const auto *general = m_harness->netman()->database->getPersistent()->getData()->getGeneral();
    // Shows that the place was loaded before anything is calculated from it; for the demo
    // resources it also ties the row's numbers to the stored project.
    QCOMPARE(general->getLatitude(), latitude);
    QCOMPARE(general->getLongitude(), longitude);
    ::utility::logs::classlogs::getInstance()->emptyLogFile();

    const QJsonObject answer = request();
    QVERIFY(!answer.isEmpty());
    verifyComputed(answer, latitude, longitude);

    const QString log = logText();
    // arg() writes a double with six significant digits, so 151.2093 is looked up as "151.209".
    const QStringList steps = {
        QStringLiteral("Calculating astro clock data in Demo mode..."),
        QStringLiteral("Get longitude: %1").arg(longitude),
        QStringLiteral("Get latitude: %1").arg(latitude),
        QStringLiteral("Get current date/time: "),
        QStringLiteral("Get current date/time zone"),
        QStringLiteral("Get current time offset: 19800"),
        QStringLiteral("Get current daylight offset: 0"),
        QStringLiteral("Get current timezone corrected: 5"),
        QStringLiteral("Create sun position object"),
        QStringLiteral("Set sunset property"),
        QStringLiteral("Set sunrice property"),
        QStringLiteral("Set daylen property"),
        QStringLiteral("Set azimuth property"),
        QStringLiteral("Set altitude property"),
        QStringLiteral("Set declination property"),
        QStringLiteral("Set timezone property"),
        QStringLiteral("Serialize to json"),
        // The log file keeps an entry on one line: "\n" as two characters.
        QStringLiteral("Calculating astro clock data in Demo mode data:\\n sunset: "),
        QStringLiteral("\\n azimuth: %1").arg(answer.value(QStringLiteral("azimuth")).toString()),
        QStringLiteral("\\n timezone: 5"),
    };
    int at = 0;
    for (const QString &step : steps) {
        const int found = log.indexOf(step, at);
        // indexOf gives -1 for a missing step, which is always below the search position. A step
        // that stands only before the previous one is missed in the same way.
        QVERIFY2(found >= at, qPrintable(step));
        // The next search starts behind this hit: one found at 120 with 26 characters moves the
        // position to 146. Other text may stand between steps, but their order is fixed.
        at = found + step.size();
    }
}

void tst_netman_astro::connectedToPanel_data()
{
    QTest::addColumn<bool>("demo");
    QTest::newRow("panel's table") << false;
    QTest::newRow("demo computes locally") << true;
}

// Connected: the panel's realtime table as it is, unless in demo mode.
void tst_netman_astro::connectedToPanel()
{
    QFETCH(bool, demo);

    const double latitude = 52.52;
    const double longitude = 13.405;
    QJsonObject realtime = NetTestProject::realtime();
    // Fixed values from 2024 and timezone 2, where a calculation here would give 5, so the panel's
    // table cannot be mistaken for a computed one.
    realtime.insert(QStringLiteral("astronomical"),
                    QJsonObject{{QStringLiteral("sunset"), QStringLiteral("2024-06-21T21:33:00.000+02:00")},
                                {QStringLiteral("sunrice"), QStringLiteral("2024-06-21T04:43:00.000+02:00")},
                                {QStringLiteral("daylen"), QStringLiteral("16:50:00.000")},
                                {QStringLiteral("azimuth"), QStringLiteral("123.4567890")},
                                {QStringLiteral("altitude"), QStringLiteral("12.3456789")},
                                {QStringLiteral("declination"), QStringLiteral("23.4400000")},
                                {QStringLiteral("timezone"), 2}});
    PanelSimulator panel(m_broker->settings(false, true, Installation));
    QString error;
    QVERIFY2(panel.loadProject(withPlace(NetTestProject::persistent(), latitude, longitude), realtime, &error),
             qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));
    // The expected answer is the table as the panel itself serializes it after loading, so both
    // sides of the final comparison went through the same serializer.
    const QJsonObject panelTable = database::utility::serializer().serializeObject(
        panel.database()->getRealtime()->getData()->getAstronomical());
    QCOMPARE(panelTable.value(QStringLiteral("azimuth")).toString(), QStringLiteral("123.4567890"));

    const QString index = demo ? QStringLiteral("panel-demo") : QStringLiteral("panel");
    const QString folder = m_root.path() + QLatin1Char('/') + index;
    QJsonObject settings = m_broker->settings(false, true, Installation);
    QJsonObject global = settings.value(QStringLiteral("global")).toObject();
    global.insert(QStringLiteral("autoconnect"), true);
    settings.insert(QStringLiteral("global"), global);
    QVERIFY(NetManHarness::writeSettings(folder, settings));
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_CLIENT, demo, index, m_root.path(), false,
                                   m_broker->host(), true, QString());
    emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
    QTRY_COMPARE_WITH_TIMEOUT(lastInt(connectivity), 6, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 10000);
    NetMan *netman = m_harness->netman();
    // The realtime data may arrive after the reload. Without this wait the request could be
    // answered from a table the panel has not filled yet; in the demo row it proves the panel's
    // table was there and was passed over.
    QTRY_COMPARE_WITH_TIMEOUT(netman->database->getRealtime()->getData()->getAstronomical()->getAzimuth(),
                              QStringLiteral("123.4567890"), 5000);
    ::utility::logs::classlogs::getInstance()->emptyLogFile();

    const QJsonObject answer = request();
    QVERIFY(!answer.isEmpty());
    QCOMPARE(lastInt(connectivity), 6);
    // The log was emptied just before the request, so this line can only stem from answering it.
    const bool computed = logText().contains(QStringLiteral("Calculating astro clock data in Demo mode..."));
    QCOMPARE(computed, demo);
    if (demo)
        verifyComputed(answer, latitude, longitude);
    else
        QCOMPARE(answer, panelTable);
}

void tst_netman_astro::timezoneHours_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("hours");

    // Noon keeps clear of the nightly clock changes. A zone unknown to the system gives an invalid
    // date, which the isValid() check in the test reports.
    const auto at = [](int year, int month, int day, const char *zone) {
        return QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone(zone));
    };
    QTest::newRow("Berlin, summer") << at(2024, 7, 1, "Europe/Berlin") << 2;
    QTest::newRow("Berlin, winter") << at(2024, 1, 15, "Europe/Berlin") << 1;
    QTest::newRow("Kolkata, +5:30") << at(2024, 7, 1, "Asia/Kolkata") << 5;
    // 5.75 becomes 5: cut off, not rounded to 6.
    QTest::newRow("Kathmandu, +5:45") << at(2024, 7, 1, "Asia/Kathmandu") << 5;
    // Cut towards zero: -3.5 becomes -3, where rounding down would give -4.
    QTest::newRow("St. John's, winter -3:30") << at(2024, 1, 15, "America/St_Johns") << -3;
    QTest::newRow("St. John's, summer -2:30") << at(2024, 7, 1, "America/St_Johns") << -2;
    // January is summer there: 10:30 plus 0:30 is 11:00. The two offsets must be added before the
    // fraction is dropped, as cutting each one first would give 10 + 0 = 10.
    QTest::newRow("Lord Howe, half-hour daylight saving") << at(2024, 1, 15, "Australia/Lord_Howe") << 11;
    QTest::newRow("Lord Howe, winter +10:30") << at(2024, 7, 1, "Australia/Lord_Howe") << 10;
    QTest::newRow("UTC") << QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC) << 0;
    // No zone given, so Qt takes local time, which is the zone set in main().
    QTest::newRow("local time of this process") << QDateTime(QDate(2024, 7, 1), QTime(12, 0)) << ProcessZoneHours;
}

// Standard and daylight offset, whole hours, the fraction dropped.
void tst_netman_astro::timezoneHours()
{
    QFETCH(QDateTime, now);
    QFETCH(int, hours);
    QVERIFY(now.isValid());
    QCOMPARE(NetMan::timezoneHours(now), hours);
}

// Written by hand instead of using a QTEST main macro, so that the zone is set before
// QCoreApplication exists.
int main(int argc, char *argv[])
{
    // Before anything reads the zone.
    qputenv("TZ", ProcessZone);
    // Makes the C library take over the new TZ value.
    tzset();
    QCoreApplication app(argc, argv);
    tst_netman_astro test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netman_astro.moc"
