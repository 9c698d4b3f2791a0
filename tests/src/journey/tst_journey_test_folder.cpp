// A journey's conductor hands the test's folder to the journey's own user
// only where run-isolated made and marked it. Given a link to a marked
// folder, a folder behind a link, a folder with no mark or with a mark that
// names another folder or is a link, the phases run as root without their
// rights over files, the conductor says why for each, and no owner
// changes; given a marked folder, root's files in it become the user's
// while a file of another user and all behind a link in it keep their
// owners. Where the failing drive can be mounted, the journey's second
// phase runs the program on it, through the link too, and once the
// conductor has ended no drive's process is left, whether the journey
// passed, its drive's phase failed or the conductor was killed while that
// phase's program ran.
#include "JourneyDrive.h"
#include "JourneyRun.h"
#include "TestFolder.h"
#include "TestTime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString RootsLine = QStringLiteral("runs as root without its rights over files: ");
// The journey's phase on the failing drive.
const QString DrivePhase = QStringLiteral("started on the failing drive");

// How the conductor is given the folder.
enum Given { Itself, ThroughLink, BehindLink };

// What the folder holds as run-isolated's mark.
enum Mark { NoMark, OwnMark, OtherMark, LinkMark };

// How the conductor ends: with the journey passed, with its drive's phase
// failed, or killed while the program of that phase runs.
enum End { Passes, DrivePhaseFails, Killed };

// The folders run-isolated makes in the test's folder, and their variables.
const struct {
    const char *variable;
    const char *folder;
} Folders[] = {{"HOME", "home"},          {"XDG_DATA_HOME", "data"},      {"XDG_CONFIG_HOME", "config"},
               {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}};

// The journey's own user, as JourneyRun picks it: the first user and group
// number from 2000 on that no account has.
uid_t journeyUser()
{
    for (uid_t id = 2000; id < 60000; ++id) {
        if (!::getpwuid(id) && !::getgrgid(id))
            return id;
    }
    return 0;
}

uid_t ownerOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file of root, of the journey's user and of nobody in `folder`, and the
// same in a folder of root's inside it.
bool holdFiles(const QString &folder, uid_t user, bool inner = true)
{
    const QByteArray userFile = QFile::encodeName(folder + QStringLiteral("/user"));
    return QDir().mkpath(folder) && writeFile(folder + QStringLiteral("/root"), "root")
        && writeFile(folder + QStringLiteral("/user"), "user") && ::lchown(userFile.constData(), user, user) == 0
        && writeFile(folder + QStringLiteral("/nobody"), "nobody")
        && JourneyRun::giveToOtherUser(folder + QStringLiteral("/nobody"))
        && (!inner || holdFiles(folder + QStringLiteral("/inner"), user, false));
}

// The owner of everything below `base`, links not followed.
QMap<QString, uid_t> owners(const QString &base)
{
    QMap<QString, uid_t> found;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.insert(path.mid(base.size() + 1), ownerOf(path));
    }
    return found;
}

// The failing drives' processes that run on folders in one of `bases`:
// their process ids and arguments.
QStringList drivesIn(const QStringList &bases)
{
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        if (!arguments.contains(QByteArray(TRELMARK_FAILING_DRIVE)))
            continue;
        const bool here = std::any_of(arguments.cbegin(), arguments.cend(), [&](const QByteArray &argument) {
            return std::any_of(bases.cbegin(), bases.cend(), [&](const QString &base) {
                return argument.startsWith(QFile::encodeName(base + QLatin1Char('/')));
            });
        });
        if (here)
            found << pid + QStringLiteral(": ") + QString::fromLocal8Bit(arguments.join(' '));
    }
    return found;
}

} // namespace

class TestJourneyTestFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handOver_data();
    void handOver();

private:
    uid_t m_user = 0;
};

void TestJourneyTestFolder::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("only root may give files to another user: run as root to hand folders over");
    m_user = journeyUser();
    QVERIFY(m_user != 0);
    // The journey's user passes through this test's own folders (run-isolated's)
    // to the fixtures in its temporary folder; no other folder is opened.
    const QString ownRoot = qEnvironmentVariable("TRELMARK_TEST_ROOT");
    for (QDir dir(QDir::tempPath()); !ownRoot.isEmpty() && dir.absolutePath().startsWith(ownRoot); dir.cdUp()) {
        const QByteArray path = QFile::encodeName(dir.absolutePath());
        struct stat info;
        QVERIFY(::stat(path.constData(), &info) == 0 && ::chmod(path.constData(), (info.st_mode & 07777) | 0011) == 0);
        if (dir.absolutePath() == ownRoot)
            break;
    }
}

void TestJourneyTestFolder::handOver_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("mark");
    // What the conductor says of the folder it refuses; empty where it
    // hands it over.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("end");

    QTest::newRow("a link to a marked folder") << int(ThroughLink) << int(OwnMark) << QStringLiteral("is a link")
                                               << int(Passes);
    QTest::newRow("a marked folder behind a link") << int(BehindLink) << int(OwnMark)
                                                   << QStringLiteral("lies behind a link") << int(Passes);
    QTest::newRow("an unmarked folder") << int(Itself) << int(NoMark) << QStringLiteral("has no mark") << int(Passes);
    QTest::newRow("a mark naming another folder")
        << int(Itself) << int(OtherMark) << QStringLiteral("has a mark that names another folder") << int(Passes);
    QTest::newRow("a mark that is a link") << int(Itself) << int(LinkMark) << QStringLiteral("has a mark that is a link")
                                           << int(Passes);
    QTest::newRow("a marked folder holding a link out") << int(Itself) << int(OwnMark) << QString() << int(Passes);
    QTest::newRow("a link to a marked folder, the drive's phase failing")
        << int(ThroughLink) << int(OwnMark) << QStringLiteral("is a link") << int(DrivePhaseFails);
    QTest::newRow("a link to a marked folder, the conductor killed")
        << int(ThroughLink) << int(OwnMark) << QStringLiteral("is a link") << int(Killed);
}

void TestJourneyTestFolder::handOver()
{
    QFETCH(int, given);
    QFETCH(int, mark);
    QFETCH(QString, refused);
    QFETCH(int, end);
    if (end != Passes && !JourneyDrive::canMountFailing())
        QSKIP("the failing drive needs root and /dev/fuse: the journey's drive phase is not run");

    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/fixture-XXXXXX"));
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString canonicalBase = QFileInfo(base.path()).canonicalFilePath();
    const QString folder = canonicalBase + QStringLiteral("/folder");
    const QString outside = canonicalBase + QStringLiteral("/outside");
    QVERIFY(holdFiles(folder, m_user));
    QVERIFY(holdFiles(outside, m_user));
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/outside")));
    for (const auto &f : Folders)
        QVERIFY(QDir(folder).mkdir(QLatin1String(f.folder)));
    QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/runtime")).constData(), 0700) == 0);
    const QString markPath = folder + QLatin1Char('/') + QLatin1String(TestFolder::MarkName);
    if (mark == OwnMark)
        QVERIFY(writeFile(markPath, QFile::encodeName(folder)));
    else if (mark == OtherMark)
        QVERIFY(writeFile(markPath, QFile::encodeName(outside)));
    else if (mark == LinkMark) // to a file that names the folder
        QVERIFY(writeFile(outside + QStringLiteral("/mark"), QFile::encodeName(folder))
                && QFile::link(outside + QStringLiteral("/mark"), markPath));
    QString root = folder;
    if (given == ThroughLink) {
        root = canonicalBase + QStringLiteral("/link");
        QVERIFY(QFile::link(folder, root));
    } else if (given == BehindLink) {
        QVERIFY(QFile::link(canonicalBase, canonicalBase + QStringLiteral("/up")));
        root = canonicalBase + QStringLiteral("/up/folder");
    }
    const QMap<QString, uid_t> before = owners(canonicalBase);

    QProcess journey;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRELMARK_TEST_ROOT"), root);
    for (const auto &f : Folders)
        env.insert(QLatin1String(f.variable), root + QLatin1Char('/') + QLatin1String(f.folder));
    // Where the program of the drive's phase writes its process id before
    // it waits to be killed.
    const QString waiting = folder + QStringLiteral("/tmp/waiting");
    if (end == DrivePhaseFails)
        env.insert(QStringLiteral("TRELMARK_STARTED_DRIVE_FAILS"), QStringLiteral("1"));
    else if (end == Killed)
        env.insert(QStringLiteral("TRELMARK_STARTED_DRIVE_WAITS"), waiting);
    journey.setProcessEnvironment(env);
    journey.setProcessChannelMode(QProcess::MergedChannels);
    journey.start(QStringLiteral(TRELMARK_STARTED_JOURNEY), QStringList());
    pid_t waiter = 0;
    const auto waiterGone = qScopeGuard([&] {
        if (waiter > 0)
            ::kill(waiter, SIGKILL);
    });
    bool ended = false;
    // What the conductor and its phases printed so far.
    QByteArray printed;
    if (end == Killed) {
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(waiting) || journey.state() == QProcess::NotRunning; },
                                300000));
        printed += journey.readAll();
        QFile pid(waiting);
        QVERIFY2(pid.open(QIODevice::ReadOnly), printed.constData());
        waiter = pid_t(pid.readAll().toInt());
        QVERIFY(waiter > 0);
        QVERIFY(::kill(pid_t(journey.processId()), SIGKILL) == 0);
        ended = journey.waitForFinished(TestTime::scaled(30000));
    } else {
        ended = journey.waitForFinished(TestTime::scaled(300000));
    }
    if (!ended)
        journey.kill();
    const QString output = QString::fromLocal8Bit(printed + journey.readAll());
    if (end == Passes) {
        QVERIFY2(ended && journey.exitStatus() == QProcess::NormalExit && journey.exitCode() == 0, qPrintable(output));
    } else if (end == DrivePhaseFails) {
        QVERIFY2(ended && journey.exitStatus() == QProcess::NormalExit && journey.exitCode() != 0
                     && output.contains(QStringLiteral("FAIL: phase \"%1\" ended with exit code").arg(DrivePhase)),
                 qPrintable(output));
    } else {
        QVERIFY2(ended && journey.exitStatus() == QProcess::CrashExit, qPrintable(output));
    }
    // No drive of the journey's is left once its conductor has gone, its
    // own way or killed (while the program it started still runs).
    const QStringList bases{root, folder};
    QTRY_VERIFY2_WITH_TIMEOUT(drivesIn(bases).isEmpty(), qPrintable(drivesIn(bases).join(QLatin1Char('\n'))), 30000);
    if (end == Killed) {
        QVERIFY(::kill(waiter, SIGKILL) == 0);
        waiter = 0;
    }

    // Each phase of the journey's user says why it runs as root, where it
    // does.
    QStringList phases{QStringLiteral("started")};
    if (JourneyDrive::canMountFailing())
        phases << DrivePhase;
    QStringList asRoot;
    for (const QString &phase : phases) {
        QStringList said;
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("=== journey phase \"%1\" ").arg(phase)) && line.contains(RootsLine))
                said << line;
        }
        if (refused.isEmpty() && said.size() == 1 && said.first().endsWith(QStringLiteral("where it stands")))
            QSKIP("the journey's user cannot reach the build (every folder above it open to others)");
        QVERIFY2(said.size() == (refused.isEmpty() ? 0 : 1), qPrintable(phase + QStringLiteral(": ") + output));
        asRoot << said;
    }
    for (const QString &line : asRoot)
        QVERIFY2(line.contains(RootsLine + QStringLiteral("the test's folder \"%1\" %2").arg(root, refused)),
                 qPrintable(line));

    // In a folder handed over, root's files became the user's; all else
    // kept its owner.
    const QMap<QString, uid_t> after = owners(canonicalBase);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const bool inFolder = it.key() == QLatin1String("folder") || it.key().startsWith(QStringLiteral("folder/"));
        const uid_t expected = refused.isEmpty() && inFolder && it.value() == 0 ? m_user : it.value();
        QCOMPARE(qMakePair(it.key(), after.value(it.key())), qMakePair(it.key(), expected));
    }
}

QTEST_GUILESS_MAIN(TestJourneyTestFolder)

#include "tst_journey_test_folder.moc"
