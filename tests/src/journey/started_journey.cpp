// The smallest journey with phases that run as an ordinary user of its
// own: the program starts, and that is all; then, where the failing drive
// can be mounted, it starts again with its configuration folder on that
// drive, which the phase's `after` takes away. tst_journey_test_folder runs
// it on folders the conductor may or may not hand over, and may have the
// drive's phase fail (TRELMARK_STARTED_DRIVE_FAILS) or wait until it is
// killed, once it wrote its process id to the file that
// TRELMARK_STARTED_DRIVE_WAITS names.
#include "FileFailure.h"
#include "FileProblemBox.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDrive.h"
#include "JourneyRun.h"
#include "NetMan.h"

#include <QDir>
#include <QSaveFile>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString OnDrive = QStringLiteral("started on the failing drive");
const QString ConfFolder = QStringLiteral("conf");
const QString Preferences = QStringLiteral("conf/user_pref.json");
// What the program saves as it starts on a drive of its own.
const QStringList SavedFiles{Preferences, QStringLiteral("conf/0/database_persistent.json"),
                             QStringLiteral("conf/0/database_realtime.json")};

} // namespace

class StartedJourney : public JourneyCase
{
    Q_OBJECT

public:
    explicit StartedJourney(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void initTestCase();
    void started() { QVERIFY(m_gui.waitForInterface()); }
    void startedOnDrive();
};

void StartedJourney::initTestCase()
{
    expectQuietStart();
    // The phase runs as the journey's own user unless the conductor said
    // why not.
    QCOMPARE(::geteuid() != 0, JourneyRun::ordinaryUserRefusal().isEmpty());
    // The drive's boxes come before the update hint is looked for.
    if (JourneyRun::currentPhase() == OnDrive)
        return;
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

// The preferences and the project saved on the drive, which does not
// write its folders to disk: a box for each file says so.
void StartedJourney::startedOnDrive()
{
    QVERIFY(m_gui.waitForInterface(60000));
    if (qEnvironmentVariableIsSet("TRELMARK_STARTED_DRIVE_FAILS"))
        QFAIL("the phase fails, as the test asks");
    const QString waits = qEnvironmentVariable("TRELMARK_STARTED_DRIVE_WAITS");
    if (!waits.isEmpty()) {
        QSaveFile pid(waits);
        QVERIFY(pid.open(QIODevice::WriteOnly) && pid.write(QByteArray::number(::getpid())) > 0 && pid.commit());
        for (;;)
            ::pause();
    }
    QVERIFY(m_gui.closeUpdateHint());
    QStringList told;
    for (int seen = 0; seen < SavedFiles.size(); ++seen) {
        QVERIFY(JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000));
        told << m_gui.boxText(m_gui.openBox());
        QVERIFY(m_gui.answerBox("btnOk"));
    }
    QStringList expected;
    for (const QString &file : SavedFiles)
        expected << FileProblemBox::title(NetMan::DB_FILE_SAVED_NOT_SYNCED) + QStringLiteral(" / ")
                + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, GuiDriver::dataRoot() + file,
                                       utility::files::FileFailure::InputOutput, QString());
    told.sort();
    expected.sort();
    QCOMPARE(told, expected);
}

int main(int argc, char **argv)
{
    using Phase = JourneyRun::Phase;
    Phase started{QStringLiteral("started"), JourneyRun::FirstHome, {"started"}};
    started.ordinaryUser = true;
    QList<Phase> phases{started};
    if (JourneyDrive::canMountFailing()) {
        Phase onDrive{OnDrive, JourneyRun::FirstHome, {"startedOnDrive"}, [](const QString &root) {
                          return JourneyDrive::mountFailing(JourneyRun::sharedFolder() + QStringLiteral("/drive"),
                                                            root + ConfFolder);
                      }};
        // Once the test's folder is handed over, the drive's files are the
        // phase's user's, or root's where the phase runs as root.
        onDrive.ready = [](const QString &root) {
            struct stat info;
            return JourneyDrive::mounted(root + ConfFolder)
                && ::stat(QFile::encodeName(root + ConfFolder).constData(), &info) == 0
                && (info.st_uid != 0) == JourneyRun::ordinaryUserRefusal().isEmpty();
        };
        onDrive.after = [](const QString &root) {
            return JourneyDrive::unmount(root + ConfFolder) ? QString() : QStringLiteral("the drive cannot be taken away");
        };
        onDrive.ordinaryUser = true;
        phases << onDrive;
    } else {
        std::printf("=== journey phase \"%s\" needs root and /dev/fuse: not run\n", qPrintable(OnDrive));
    }
    GuiWalk::Options options = JourneyRun::journeyOptions();
    options.beforeCore = [] {
        // Each save's box is logged as it opens, the preferences' save
        // first as it ends.
        if (JourneyRun::currentPhase() != OnDrive)
            return;
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 written, its folder not: ")
                                                                 .arg(QRegularExpression::escape(GuiDriver::dataRoot() + Preferences))));
        for (const QString &file : SavedFiles)
            GuiMessages::expect(QtWarningMsg, QRegularExpression(QRegularExpression::escape(
                                                  QDir::toNativeSeparators(GuiDriver::dataRoot() + file) + QLatin1Char(' '))));
    };
    return JourneyRun::run<StartedJourney>(argc, argv, phases, options);
}

#include "started_journey.moc"
