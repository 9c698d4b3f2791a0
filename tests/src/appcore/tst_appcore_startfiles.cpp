// The files the program writes at start (the user preferences and the local
// project's two database files), each with a symbolic link in its place (or in the place of the copy kept aside of an unreadable file): the
// real program starts, the link and its target stay as they were, the
// refusal is logged, and nothing of the target lands in the configuration
// folder. Copies kept aside are readable by their owner only.
#include "Info.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestAppCoreStartFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkedFilesUntouched_data();
    void linkedFilesUntouched();

private:
    static QByteArray readFile(const QString &path);
    static bool writeFile(const QString &path, const QByteArray &bytes);
    // Runs the program until its interface is ready, then ends it; the output.
    static QByteArray runProgram(bool *ok);

    QString m_dataRoot;
};

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;

} // namespace

void TestAppCoreStartFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    m_dataRoot = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

QByteArray TestAppCoreStartFiles::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestAppCoreStartFiles::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray TestAppCoreStartFiles::runProgram(bool *ok)
{
    *ok = false;
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray output;
    const auto ready = [&] { return output.contains("app UI status changed: APP_GUI_STATUS_READY"); };
    (void)QTest::qWaitFor(
        [&] {
            output += app.readAll();
            return ready() || app.state() == QProcess::NotRunning;
        },
        120000);
    if (!ready())
        return output;
    app.terminate();
    if (!app.waitForFinished(TestTime::scaled(30000)))
        return output;
    output += app.readAll();
    *ok = app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0;
    return output;
}

void TestAppCoreStartFiles::linkedFilesUntouched_data()
{
    // The link's place below the configuration folder, what its target
    // holds, and a real file written beside it first (its copy aside is the
    // link's place).
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("real");
    QTest::addColumn<QByteArray>("realContent");

    const QByteArray secret("secret of another file, not JSON");
    QTest::newRow("user_pref.json") << "user_pref.json" << QByteArray(R"({"theme": 1})") << "" << QByteArray();
    QTest::newRow("user_pref.json, target not JSON") << "user_pref.json" << secret << "" << QByteArray();
    QTest::newRow("database_persistent.json") << "0/database_persistent.json" << secret << "" << QByteArray();
    QTest::newRow("database_realtime.json") << "0/database_realtime.json" << secret << "" << QByteArray();
    QTest::newRow("database_persistent_unreadable.json")
        << "0/database_persistent_unreadable.json" << secret << "0/database_persistent.json"
        << QByteArray("{\"versions\": {\"database\": \"2.1.0\"}, \"items\": {");
    QTest::newRow("database_realtime_unreadable.json")
        << "0/database_realtime_unreadable.json" << secret << "0/database_realtime.json" << QByteArray("[1, 2");
    QTest::newRow("user_pref.json.malformed")
        << "user_pref.json.malformed" << secret << "user_pref.json" << QByteArray("{\"theme\": ");
}

void TestAppCoreStartFiles::linkedFilesUntouched()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, target);
    QFETCH(QString, real);
    QFETCH(QByteArray, realContent);

    QDir(m_dataRoot).removeRecursively();
    const QString conf = m_dataRoot + QStringLiteral("conf/");
    QVERIFY(QDir().mkpath(conf + QStringLiteral("0")));
    const QString targetPath = QDir::tempPath() + QStringLiteral("/elsewhere/") + QFileInfo(link).fileName();
    QVERIFY(writeFile(targetPath, target));
    QVERIFY(QFile::setPermissions(targetPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions targetPermissions = QFile::permissions(targetPath);
    if (!real.isEmpty())
        QVERIFY(writeFile(conf + real, realContent));
    QVERIFY(QFile::link(targetPath, conf + link));

    bool ok = false;
    const QByteArray output = runProgram(&ok);
    QVERIFY2(ok, output.constData());
    const QByteArray log = readFile(m_dataRoot + QStringLiteral("log/Quilvo.log"));

    // The link and its target as they were.
    const QFileInfo linkInfo(conf + link);
    QVERIFY(linkInfo.isSymLink());
    QCOMPARE(linkInfo.symLinkTarget(), QFileInfo(targetPath).absoluteFilePath());
    QCOMPARE(readFile(targetPath), target);
    QCOMPARE(QFile::permissions(targetPath), targetPermissions);
    // The refusal is logged with the file.
    const QByteArray said = output + log;
    QVERIFY2(said.contains("symbolic link") && said.contains(QFileInfo(link).fileName().toUtf8()), said.constData());

    // Nothing of the target in the configuration folder; the real file
    // kept aside under a name of its own, owner-only.
    bool keptAside = false;
    QDirIterator files(conf, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).isSymLink())
            continue;
        const QByteArray content = readFile(path);
        QVERIFY2(content != target, qPrintable(path));
        if (!real.isEmpty() && content == realContent && path != conf + real) {
            keptAside = true;
            QVERIFY2((QFile::permissions(path) & Others) == 0, qPrintable(path));
            QVERIFY((QFile::permissions(path) & OwnerOnly) != 0);
        }
    }
    QCOMPARE(keptAside, !real.isEmpty());
}

QTEST_GUILESS_MAIN(TestAppCoreStartFiles)
#include "tst_appcore_startfiles.moc"
