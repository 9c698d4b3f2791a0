// A journey's conductor hands the test's folder to the journey's own user
// only where run-isolated made and marked it. Given a link to a marked
// folder, a folder behind a link, a folder with no mark or with a mark that
// names another folder or is a link, the phase runs as root without its
// rights over files, the conductor says why, and no owner changes; given
// a marked folder, root's files in it become the user's while a file of
// another user and all behind a link in it keep their owners.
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

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString RootsLine = QStringLiteral("runs as root without its rights over files: ");

// How the conductor is given the folder.
enum Given { Itself, ThroughLink, BehindLink };

// What the folder holds as run-isolated's mark.
enum Mark { NoMark, OwnMark, OtherMark, LinkMark };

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

    QTest::newRow("a link to a marked folder") << int(ThroughLink) << int(OwnMark) << QStringLiteral("is a link");
    QTest::newRow("a marked folder behind a link") << int(BehindLink) << int(OwnMark)
                                                   << QStringLiteral("lies behind a link");
    QTest::newRow("an unmarked folder") << int(Itself) << int(NoMark) << QStringLiteral("has no mark");
    QTest::newRow("a mark naming another folder")
        << int(Itself) << int(OtherMark) << QStringLiteral("has a mark that names another folder");
    QTest::newRow("a mark that is a link") << int(Itself) << int(LinkMark) << QStringLiteral("has a mark that is a link");
    QTest::newRow("a marked folder holding a link out") << int(Itself) << int(OwnMark) << QString();
}

void TestJourneyTestFolder::handOver()
{
    QFETCH(int, given);
    QFETCH(int, mark);
    QFETCH(QString, refused);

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
    journey.setProcessEnvironment(env);
    journey.setProcessChannelMode(QProcess::MergedChannels);
    journey.start(QStringLiteral(TRELMARK_STARTED_JOURNEY), QStringList());
    const bool ended = journey.waitForFinished(TestTime::scaled(300000));
    if (!ended)
        journey.kill();
    const QString output = QString::fromLocal8Bit(journey.readAll());
    QVERIFY2(ended && journey.exitStatus() == QProcess::NormalExit && journey.exitCode() == 0, qPrintable(output));

    QStringList asRoot;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("=== journey phase \"started\" ")) && line.contains(RootsLine))
            asRoot << line;
    }
    if (refused.isEmpty() && asRoot.size() == 1 && asRoot.first().endsWith(QStringLiteral("where it stands")))
        QSKIP("the journey's user cannot reach the build (every folder above it open to others)");
    QCOMPARE(asRoot.size(), refused.isEmpty() ? 0 : 1);
    if (!refused.isEmpty())
        QVERIFY2(asRoot.first().contains(RootsLine + QStringLiteral("the test's folder \"%1\" %2").arg(root, refused)),
                 qPrintable(asRoot.first()));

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
