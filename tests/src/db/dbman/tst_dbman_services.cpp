// The database manager's services without a panel: flag words, the PIN
// hash, file and text utilities, external imports, the cloud store, the
// replaced records, timers and relayed signals.
#include "CloudStore.h"
#include "DbMan.h"
#include "DeviceStore.h"
#include "Info.h"
#include "PipeWaitGuard.h"
#include "Theme.h"
#include "UserPref.h"
#include "classlogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Creates missing parent folders, replaces old content and returns true only if write() took every
// byte. The file is closed, and so flushed, on return.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A missing file and an empty one both give an empty array, so only a comparison with non-empty
// content proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// deleteLater() only posts an event, and a test function does not return to the event loop between
// its steps. This delivers the pending deletions now, for all receivers in this thread, so that
// pointers and child counts can be checked.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lists the files below root, hidden ones and links to files included, as paths relative to it;
// empty folders do not show. The sort is by character code, so capitals come first: CAs.pem stands
// before comunication.json.
QStringList relativeFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

// Every test works on the same DbMan instance. init() gives it a new configuration folder, but its
// records, stores and theme stay as the last test left them, so each test sets up the state it
// depends on. Most checks count signals with spies, because the order and number of notifications
// is part of what QML relies on.
class TestDbManServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flags_data();
    void flags();
    void stringHash_data();
    void stringHash();
    void emptyHashNeverMatches();
    void labels_data();
    void labels();
    void dateTimes();
    void filesDir();
    void fileTests();
    void urls();
    void copyDirectory();
    void copyDirectoryFailures_data();
    void copyDirectoryFailures();
    void findFilesIgnoresCase();
    void deleteConfigFilesKeepsBrokerSettings();
    void externalImportRefusals();
    void externalEtsImport();

    void cloudStore_data();
    void cloudStore();
    void replaceCloudStore();
    void replaceRecords();
    void generalCopies();
    void astronomicalRecord();
    void resetWithoutLink();
    void deletePointerKeepsHeldObjects();

    void relayedSignals();
    void installationValues();
    void presenceSimulationErrors_data();
    void presenceSimulationErrors();
    void deleteRtUserTimer();
    void deleteRtUserTimeout();
    void consistencyFlag();
    void netManagerNotConnected();

private:
    // The process-wide instance, fetched once and not owned here.
    DbMan *db = nullptr;
    // Replaced for each test, so files of one test cannot be found by the next.
    std::unique_ptr<QTemporaryDir> root;
};

void TestDbManServices::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    db = DbMan::getInstance();
}

void TestDbManServices::init()
{
    root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/root-XXXXXX"));
    // A failed check in init() makes Qt Test skip the test function, so no test writes below an
    // invalid root.
    QVERIFY(root->isValid());
    db->configFolderPath = root->path() + QStringLiteral("/conf/");
    db->projectIndex = QStringLiteral("1");
}

void TestDbManServices::cleanup()
{
    // Runs before the next test starts, so objects waiting for deletion do not show up in its
    // child counts.
    flushDeferredDeletes();
    root.reset();
}

// Column all is the expected getFlag result, true only if every bit of flag is in field; changed
// is the field after setFlag with value.
void TestDbManServices::flags_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("changed");

    QTest::newRow("5, 4") << 5 << 4 << true << true << 5;
    // 101 & 110 = 100 is not the whole flag, so the answer is false although one bit matches;
    // clearing 110 from 101 leaves 001.
    QTest::newRow("5, 6") << 5 << 6 << false << false << 1;
    // An empty flag has no bit that could be missing, so it counts as set, and setting it changes
    // nothing.
    QTest::newRow("5, 0") << 5 << 0 << true << true << 5;
    QTest::newRow("5, 2 set") << 5 << 2 << false << true << 7;
    QTest::newRow("7, 6 cleared") << 7 << 6 << true << false << 1;
    QTest::newRow("admin bit") << 0x8001 << 0x8000 << true << false << 1;
    // The top bit makes the int negative. Testing for a result above zero would miss it; the bits
    // have to be compared instead.
    QTest::newRow("sign bit") << int(0x80000000u) << int(0x80000000u) << true << false << 0;
}

void TestDbManServices::flags()
{
    QFETCH(int, field);
    QFETCH(int, flag);
    QFETCH(bool, all);
    QFETCH(bool, value);
    QFETCH(int, changed);
    QCOMPARE(DbMan::getFlag(field, flag), all);
    QCOMPARE(DbMan::setFlag(field, flag, value), changed);
}

// The expected hashes are fixed texts, so any change in the way they are made fails here; hashes
// stored earlier would then no longer match. The last row shows that a digest with a leading zero
// byte gives an empty hash.
void TestDbManServices::stringHash_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("hash");

    // The digest read as UTF-8, each byte outside a valid sequence becoming
    // one U+FFFD, then encoded again.
    QTest::newRow("empty") << "" << "77+9Oe+/ve+/vV5rSw0yVe+/ve+/ve+/vWAY77+977+977+9Bwk=";
    QTest::newRow("1234") << "1234" << "cRDvv73vv73QngYq77+95KOQ77+977+9cu+/vQ0sAiA=";
    QTest::newRow("0000") << "0000" << "Od+lUu+/vTHvv70x77+977+977+977+9Sg4yU++/vQReQw==";
    QTest::newRow("Kavori") << "Kavori" << "Ve+/ve+/vURnUmx2TO+/vcaZAUM0aO+/vQ5bKQ==";
    // SHA-1 of "127" begins with a zero byte.
    QTest::newRow("zero first byte") << "127" << "";
}

void TestDbManServices::stringHash()
{
    QFETCH(QString, data);
    QFETCH(QString, hash);
    QCOMPARE(DbMan::createStringHash(data), hash);
}

// An empty hash has to be refused before anything is compared. Otherwise the PIN 127, whose own
// hash is empty, would match wherever no hash is stored.
void TestDbManServices::emptyHashNeverMatches()
{
    // The accepted and the refused PIN differ in one digit only, so the pair shows that the
    // comparison really depends on the data.
    QVERIFY(DbMan::matchesStringHash(QStringLiteral("1234"), DbMan::createStringHash(QStringLiteral("1234"))));
    QVERIFY(!DbMan::matchesStringHash(QStringLiteral("1234"), DbMan::createStringHash(QStringLiteral("1235"))));
    QVERIFY(!DbMan::matchesStringHash(QStringLiteral("1234"), QString()));
    QVERIFY(!DbMan::matchesStringHash(QString(), QString()));
    // A PIN whose hash is empty matches nothing, not even its own hash.
    QVERIFY(!DbMan::matchesStringHash(QStringLiteral("127"), DbMan::createStringHash(QStringLiteral("127"))));
}

// Days count from Monday = 1 to Sunday = 7; the numbers on both sides of that range have to give
// an empty text.
void TestDbManServices::labels_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("0") << 0 << "";
    QTest::newRow("Monday") << 1 << "Monday";
    QTest::newRow("Wednesday") << 3 << "Wednesday";
    QTest::newRow("Sunday") << 7 << "Sunday";
    QTest::newRow("8") << 8 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestDbManServices::labels()
{
    QFETCH(int, day);
    QFETCH(QString, weekday);
    QCOMPARE(db->getLocalizedWeekday(day), weekday);
    QCOMPARE(db->getLocalizedEtsImportRuleType(0), QStringLiteral("Link status feedback"));
    // The days of the rows are -1 to 8, so day + 100 lies between 99 and 108, far from the known
    // rule type 0.
    QCOMPARE(db->getLocalizedEtsImportRuleType(day + 100), QStringLiteral("Unknown"));
    QCOMPARE(db->getLocalizedSystemPrefix(), QStringLiteral("SYSTEM"));
}

void TestDbManServices::dateTimes()
{
    const QDateTime start(QDate(2024, 3, 4), QTime(7, 5));
    // 65 seconds before 07:05:00 is 07:03:55, so a negative number counts backwards across the
    // minute.
    QCOMPARE(db->dateTimeAddSeconds(-65, start), QDateTime(QDate(2024, 3, 4), QTime(7, 3, 55)));
    QCOMPARE(db->dateTimeAddSeconds(86400, start), QDateTime(QDate(2024, 3, 5), QTime(7, 5)));
    // An invalid time stays invalid instead of becoming some date 10 seconds after nothing.
    QVERIFY(!db->dateTimeAddSeconds(10, QDateTime()).isValid());
}

// The folder is returned without a trailing slash and only if it exists; a bare file name has no
// folder part and also gives an empty text.
void TestDbManServices::filesDir()
{
    QVERIFY(writeFile(root->path() + QStringLiteral("/a/b.txt"), "b"));
    QCOMPARE(db->getFilesDir(root->path() + QStringLiteral("/a/b.txt")), root->path() + QStringLiteral("/a"));
    QCOMPARE(db->getFilesDir(QStringLiteral("b.txt")), QString());
    QCOMPARE(db->getFilesDir(root->path() + QStringLiteral("/missing/b.txt")), QString());
}

void TestDbManServices::fileTests()
{
    const QString file = root->path() + QStringLiteral("/f.json");
    QVERIFY(!db->fileExists(file));
    // Deleting a file that is not there reports false; it does not count as done.
    QVERIFY(!db->deleteFile(file));
    QVERIFY(writeFile(file, "{}"));
    QVERIFY(db->fileExists(file));
    QVERIFY(db->dirExists(root->path()));
    QVERIFY(!db->dirExists(file + QStringLiteral("x")));
    // QDir takes an empty path for the current directory, which exists, so the empty text has to
    // be refused explicitly.
    QVERIFY(!db->dirExists(QString()));
    QVERIFY(db->deleteFile(file));
    // Asks the file system directly, so the check does not rest on the manager's own fileExists.
    QVERIFY(!QFileInfo::exists(file));
}

void TestDbManServices::urls()
{
    const QString file = root->path() + QStringLiteral("/u.txt");
    QVERIFY(writeFile(file, "u"));
    QVERIFY(db->isUrlPathValid(QUrl::fromLocalFile(file)));
    QVERIFY(!db->isUrlPathValid(QUrl::fromLocalFile(file + QStringLiteral(".missing"))));
    // A missing target gives an empty path, so callers can tell it from a usable one without a
    // second check.
    QCOMPARE(db->urlToPath(QUrl::fromLocalFile(file + QStringLiteral(".missing"))), QString());
    // The result keeps a scheme without the two slashes: /tmp/u.txt would come back as
    // file:/tmp/u.txt.
    QCOMPARE(db->urlToPath(QUrl::fromLocalFile(file)), QStringLiteral("file:") + file);
    // A resource folder is reached through a URL without scheme.
    QVERIFY(db->isUrlPathValid(QUrl(QStringLiteral("/qt-project.org"))));
    QCOMPARE(db->pathToUrl(QStringLiteral("/no/such/folder")), QUrl());
}

// A folder named logs is copied into the target with only the matching
// files of its own, but every file of its subfolders.
void TestDbManServices::copyDirectory()
{
    // Two files at the top, of which one matches the filter, and two in subfolders that do not
    // match it.
    const QString logs = root->path() + QStringLiteral("/logs");
    QVERIFY(writeFile(logs + QStringLiteral("/a.txt"), "a"));
    QVERIFY(writeFile(logs + QStringLiteral("/b.log"), "b"));
    QVERIFY(writeFile(logs + QStringLiteral("/old/c.log"), "c"));
    QVERIFY(writeFile(logs + QStringLiteral("/old/deeper/d.bin"), "d"));
    const QString target = root->path() + QStringLiteral("/share");
    // An older copy already lies in the target. QFile::copy never overwrites, so the old file has
    // to be removed first for the new content to arrive.
    QVERIFY(writeFile(target + QStringLiteral("/logs/a.txt"), "stale"));
    // The link's name matches *.txt, yet it is missing from the expected list: links are not
    // copied.
    QVERIFY(QFile::link(logs + QStringLiteral("/a.txt"), logs + QStringLiteral("/link.txt")));

    // The target receives a subfolder with the origin's name. b.log is filtered out at the top,
    // while old/c.log comes along because the filter does not reach subfolders.
    QCOMPARE(DbMan::copyDir(logs, target, {QStringLiteral("*.txt")}), 0);
    QCOMPARE(relativeFiles(target),
             QStringList({"logs/a.txt", "logs/old/c.log", "logs/old/deeper/d.bin"}));
    QCOMPARE(readFile(target + QStringLiteral("/logs/a.txt")), QByteArray("a"));

    // Without a filter all four regular files arrive, b.log included; the link is still left out.
    QCOMPARE(DbMan::copyDir(logs, root->path() + QStringLiteral("/all")), 0);
    QCOMPARE(relativeFiles(root->path() + QStringLiteral("/all")).size(), 4);
}

// -1000 stands for an origin that is empty or missing, -1001 for a target folder that cannot be
// made, and -1002 for a copy that cannot be carried out.
void TestDbManServices::copyDirectoryFailures_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("result");

    QTest::newRow("no origin") << "missing" << "t" << -1000;
    QTest::newRow("empty origin") << "" << "t" << -1000;
    QTest::newRow("target below a file") << "src" << "file/t" << -1001;
    QTest::newRow("copy is a file") << "src" << "blocked" << -1002;
    // The target would lie inside the origin, so the copy would meet its own output while walking
    // the tree; it has to be refused.
    QTest::newRow("into itself") << "src" << "src/inner" << -1002;
}

void TestDbManServices::copyDirectoryFailures()
{
    QFETCH(QString, origin);
    QFETCH(QString, target);
    QFETCH(int, result);

    QVERIFY(writeFile(root->path() + QStringLiteral("/src/x.txt"), "x"));
    QVERIFY(writeFile(root->path() + QStringLiteral("/file"), "f"));
    QVERIFY(writeFile(root->path() + QStringLiteral("/blocked/src"), "a file where the copy belongs"));
    // An empty origin is passed on as an empty text. Joined to the root it would name the root
    // folder, which exists, and the row would test something else.
    const QString originPath = origin.isEmpty() ? QString() : root->path() + QLatin1Char('/') + origin;
    QCOMPARE(DbMan::copyDir(originPath, root->path() + QLatin1Char('/') + target), result);
    // Whatever the result, the origin keeps exactly its one file; for "into itself" this shows
    // that no partial copy was left inside.
    QCOMPARE(relativeFiles(root->path() + QStringLiteral("/src")), QStringList({"x.txt"}));
}

void TestDbManServices::findFilesIgnoresCase()
{
    QVERIFY(writeFile(root->path() + QStringLiteral("/readme.txt"), "1"));
    QVERIFY(writeFile(root->path() + QStringLiteral("/sub/README.TXT"), "2"));
    QVERIFY(writeFile(root->path() + QStringLiteral("/sub/deep/ReadMe.txt"), "3"));
    QVERIFY(writeFile(root->path() + QStringLiteral("/sub/other.txt"), "4"));
    // The name asked for is spelled like none of the files, so all three hits depend on the
    // comparison without case.
    const QStringList found = DbMan::findFiles(QStringLiteral("Readme.TXT"), root->path());
    QCOMPARE(found.size(), 3);
    // A file in the start folder itself is listed before the hits in its subfolders.
    QCOMPARE(found.first(), root->path() + QStringLiteral("/readme.txt"));
    QVERIFY(found.contains(root->path() + QStringLiteral("/sub/deep/ReadMe.txt")));
    QCOMPARE(DbMan::findFiles(QStringLiteral("readme.txt"), root->path() + QStringLiteral("/none")), QStringList());
}

void TestDbManServices::deleteConfigFilesKeepsBrokerSettings()
{
    const QString folder = root->path() + QStringLiteral("/conf/1");
    // The two spellings of comunication.json differ only in their first letter and need a file
    // system that tells them apart.
    for (const char *name : {"comunication.json", "Comunication.json", "favorites.json", "database_persistent.json",
                             "CAs.pem", "notes.txt"})
        QVERIFY(writeFile(folder + QLatin1Char('/') + QLatin1String(name), "{}"));
    QVERIFY(writeFile(folder + QStringLiteral("/sub/keep.json"), "{}"));
    db->deleteConfigFiles(folder);
    // Only JSON files directly in the folder are deleted. The exact lower-case name
    // comunication.json is spared, its capitalised twin is not, and other suffixes and subfolders
    // are left alone.
    QCOMPARE(relativeFiles(folder), QStringList({"CAs.pem", "comunication.json", "notes.txt", "sub/keep.json"}));

    // No folder named: nothing is deleted anywhere.
    QVERIFY(writeFile(QDir::currentPath() + QStringLiteral("/dbman-keep.json"), "{}"));
    // As QDir reads an empty path as the current directory, the JSON file placed there would be
    // deleted if the path were not refused first.
    db->deleteConfigFiles(QString());
    db->deleteConfigFiles(QStringLiteral("relative"));
    QVERIFY(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/dbman-keep.json")));
    // This file lies outside the temporary root, so cleanup() would not remove it.
    QFile::remove(QDir::currentPath() + QStringLiteral("/dbman-keep.json"));
}

// Without a chosen panel the import reports 1006, without administrator
// rights 1007.
void TestDbManServices::externalImportRefusals()
{
    // Covers the case without any device store; the later step has a store but no current key, and
    // both count as no device chosen.
    db->setDevice_store(nullptr);
    QSignalSpy errorSpy(db, &DbMan::dbError);
    QSignalSpy startSpy(db, &DbMan::startEtsImportwithFile);
    // The file does not exist, and still the error is about the device: the permission checks come
    // before the file is looked at.
    db->onImportExternalEts(root->path() + QStringLiteral("/x.esf"));
    QCOMPARE(errorSpy.count(), 1);
    // dbError carries the text first and the code second.
    QCOMPARE(errorSpy.last().at(1).toInt(), int(DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE));
    QCOMPARE(errorSpy.last().at(0).toString(),
             QStringLiteral("Not possible to import external file without selected device"));

    // An administrator without a panel is refused the same way.
    db->readUserPref();
    db->theme = Theme::getInstance();
    // The second argument is the user's permission word. 0xffff includes the administrator bit
    // 0x8000, so here only the panel is missing.
    db->theme->setCurrentUserPermission(QStringLiteral("1"), 0xffff);
    db->readDevices();
    QVERIFY(!db->checkExternalImportAllowed());
    QCOMPARE(errorSpy.last().at(1).toInt(), 1006);

    db->getDevice_store()->setCurrentKey(QStringLiteral("1"));
    // 0x7fff has every lower bit but not 0x8000: many permissions together do not replace the
    // administrator bit.
    db->theme->setCurrentUserPermission(QStringLiteral("2"), 0x7fff);
    db->onImportExternalEts(root->path() + QStringLiteral("/x.esf"));
    // One error from the first import, one from calling checkExternalImportAllowed directly and
    // one from the second import: the check itself reports the refusal.
    QCOMPARE(errorSpy.count(), 3);
    QCOMPARE(errorSpy.last().at(1).toInt(), int(DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH));
    QCOMPARE(errorSpy.last().at(0).toString(),
             QStringLiteral("Not possible to import external file, without administrtor login"));
    QCOMPARE(startSpy.count(), 0);
    // The manager outlives this test, so the theme set above is taken away again for the following
    // ones.
    db->theme = nullptr;
}

// An ETS export handed in twice is stored twice, the second time under a
// time-stamped name, and the import starts with the stored copy.
void TestDbManServices::externalEtsImport()
{
    db->readUserPref();
    db->readDevices();
    // A current device key and the administrator bit are the two conditions for an import; with
    // both set, no refusal gets in the way.
    db->getDevice_store()->setCurrentKey(QStringLiteral("1"));
    db->theme = Theme::getInstance();
    db->theme->setCurrentUserPermission(QStringLiteral("1"), 0x8000);
    const QString file = root->path() + QStringLiteral("/in/report.tar.xvq");
    QVERIFY(writeFile(file, "ets"));
    const QString folder = db->getPersistentDbToFilePath();
    QVERIFY(QDir(folder).exists());
    // A file left in the store would already give the first copy a time-stamped name, and the
    // check of the plain name would fail.
    QFile::remove(folder + QStringLiteral("/report.tar.xvq"));

    QSignalSpy startSpy(db, &DbMan::startEtsImportwithFile);
    QSignalSpy confSpy(db, &DbMan::etsimportconfChanged);
    db->onImportExternalEts(file);
    db->onImportExternalEts(file);
    QCOMPARE(startSpy.count(), 2);
    QCOMPARE(startSpy.at(0).first().toString(), folder + QStringLiteral("/report.tar.xvq"));
    const QString second = startSpy.at(1).first().toString();
    // Only the part before the first dot and the last suffix survive in the stamped name:
    // report.tar.xvq becomes report-, the digits, and .xvq.
    QVERIFY2(QRegularExpression(QStringLiteral("/report-\\d{15,17}\\.xvq$")).match(second).hasMatch(),
             qPrintable(second));
    QCOMPARE(readFile(second), QByteArray("ets"));
    // The import settings name the latest stored copy, not the incoming file, and have been
    // announced once for each import.
    QCOMPARE(db->getEtsimportconf().value(QStringLiteral("file")).toString(), second);
    QCOMPARE(confSpy.count(), 2);
    QFile::remove(folder + QStringLiteral("/report.tar.xvq"));
    QFile::remove(second);

    // A copy that fails falls back to the incoming path.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed copy external file")));
    // ignoreMessage also expects its message: if the error is not logged, the test fails.
    QCOMPARE(db->copyExternalFile(root->path() + QStringLiteral("/in/missing.esf")),
             root->path() + QStringLiteral("/in/missing.esf"));
    // So does a named pipe, without waiting on it, and nothing is left.
    const QString pipe = root->path() + QStringLiteral("/in/pipe.esf");
    QVERIFY(PipeWaitGuard::makePipe(pipe));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed copy external file .*not a file")));
    // Opening a pipe for reading blocks until someone writes. The guard does that if the copy
    // waits, so a wrong implementation fails the test and does not hang it.
    PipeWaitGuard guard(pipe);
    const QString copied = db->copyExternalFile(pipe);
    // Stopped before its count is read, so that the guard no longer acts on the pipe during the
    // checks.
    guard.stop();
    QVERIFY2(guard.released() == 0, "the copy waited in open() on the pipe until the test wrote to it");
    QCOMPARE(copied, pipe);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/pipe.esf")));
    // A folder path ending in a slash has no file name to store under, so here the result is empty
    // and not the incoming path.
    QCOMPARE(db->copyExternalFile(QStringLiteral("/")), QString());
    db->theme = nullptr;
}

// Each row lists steps applied in order to a new store, then the final status and how often the
// status was announced over all steps.
void TestDbManServices::cloudStore_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("statusSignals");

    QTest::newRow("fresh") << QStringList() << int(CloudStore::NOT_CONNECTED) << 0;
    QTest::newRow("enabled without token") << QStringList({"enable"}) << int(CloudStore::NOT_CONNECTED) << 0;
    // Neither step is enough alone: the status changes once, when the token arrives while the
    // store is enabled.
    QTest::newRow("enabled, then token") << QStringList({"enable", "token"})
                                         << int(CloudStore::CONNECTION_SUCCESSFUL) << 1;
    // The token gives the first signal and connecting the second; disabling during connecting adds
    // none and leaves the status.
    QTest::newRow("connecting keeps status on disable")
        << QStringList({"enable", "token", "connecting", "disable"}) << int(CloudStore::CONNECTING) << 2;
    // Continues the row above: clearing the token now moves CONNECTING to NOT_CONNECTED, the third
    // signal.
    QTest::newRow("new empty token ends connecting")
        << QStringList({"enable", "token", "connecting", "disable", "no token"}) << int(CloudStore::NOT_CONNECTED) << 3;
    QTest::newRow("same values emit nothing") << QStringList({"disable", "no token", "not connected"})
                                              << int(CloudStore::NOT_CONNECTED) << 0;
    // Unlike connecting, a disconnect under way is completed by disabling: signals for the token,
    // the disconnecting and the return to NOT_CONNECTED make three.
    QTest::newRow("disconnecting left on disable")
        << QStringList({"enable", "token", "disconnecting", "disable"}) << int(CloudStore::NOT_CONNECTED) << 3;
}

void TestDbManServices::cloudStore()
{
    QFETCH(QStringList, steps);
    QFETCH(int, status);
    QFETCH(int, statusSignals);

    // A store of its own, so each row starts from the default values and not from those of the
    // manager's store.
    CloudStore store;
    QSignalSpy statusSpy(&store, &CloudStore::statusChanged);
    QSignalSpy enabledSpy(&store, &CloudStore::enabledChanged);
    QSignalSpy tokenSpy(&store, &CloudStore::tokenChanged);
    int enabledChanges = 0;
    int tokenChanges = 0;
    for (const QString &step : steps) {
        // The values before the step are kept so that the expected number of signals is counted
        // from real changes: a setter called with its present value may not emit.
        const bool enabled = store.getEnabled();
        const QString token = store.getToken();
        if (step == QLatin1String("enable"))
            store.setEnabled(true);
        else if (step == QLatin1String("disable"))
            store.setEnabled(false);
        else if (step == QLatin1String("token"))
            store.setToken(QStringLiteral("t0k3n"));
        else if (step == QLatin1String("no token"))
            store.setToken(QString());
        else if (step == QLatin1String("connecting"))
            store.setStatus(CloudStore::CONNECTING);
        else if (step == QLatin1String("disconnecting"))
            store.setStatus(CloudStore::DISCONNECTING);
        else if (step == QLatin1String("not connected"))
            store.setStatus(CloudStore::NOT_CONNECTED);
        enabledChanges += enabled != store.getEnabled() ? 1 : 0;
        tokenChanges += token != store.getToken() ? 1 : 0;
    }
    QCOMPARE(store.getStatus(), status);
    QCOMPARE(statusSpy.count(), statusSignals);
    QCOMPARE(enabledSpy.count(), enabledChanges);
    QCOMPARE(tokenSpy.count(), tokenChanges);
}

// Replacing the cloud store announces null, a fresh store and the new one,
// and leaves one store alive.
void TestDbManServices::replaceCloudStore()
{
    db->resetDatabase();
    // Stores that earlier tests left for deletion have to be gone before the children are counted
    // below.
    flushDeferredDeletes();
    QSignalSpy spy(db, &DbMan::cloud_storeChanged);
    QPointer<CloudStore> before = db->getCloud_store();
    QVERIFY(before);
    db->createCloudStore();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).first().value<CloudStore *>(), nullptr);
    // The two pointers are only compared, never followed, because the store in between may already
    // have been deleted.
    QVERIFY(spy.at(1).first().value<CloudStore *>() != spy.at(2).first().value<CloudStore *>());
    QCOMPARE(spy.at(2).first().value<CloudStore *>(), db->getCloud_store());
    // The old store is gone before any event was processed, so nobody may keep a plain pointer to
    // it across createCloudStore.
    QVERIFY(!before);
    flushDeferredDeletes();
    QCOMPARE(db->findChildren<CloudStore *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // Without a panel the new store has the defaults.
    QVERIFY(!db->getCloud_store()->getEnabled());

    spy.clear();
    db->setCloud_store(nullptr);
    QCOMPARE(spy.count(), 1);
    // With no store left there is nothing to destroy or announce, so the following create emits
    // one signal instead of three: 1 + 0 + 1 = 2.
    db->destroyCloudStore();
    QCOMPARE(spy.count(), 1);
    db->createCloudStore();
    QCOMPARE(spy.count(), 2);
    QVERIFY(db->getCloud_store());
}

void TestDbManServices::replaceRecords()
{
    QSignalSpy generalSpy(db, &DbMan::generalChanged);
    QSignalSpy astroSpy(db, &DbMan::rt_astroChanged);
    QPointer<database::persistent::dbs::ps_general_t> general = db->getGeneral();
    QVERIFY(general);
    db->destroyGeneral();
    QVERIFY(!general);
    // Destroying announces null first and a fresh empty record second, so that users let go of the
    // old object and still never stay without a record.
    QCOMPARE(generalSpy.count(), 2);
    QCOMPARE(generalSpy.first().first().value<database::persistent::dbs::ps_general_t *>(), nullptr);
    QVERIFY(db->getGeneral());
    // Without a panel database the general record stays empty but is new.
    db->createGeneral();
    // Creating destroys first: two signals for that and one for the new record are added to the
    // earlier two, 2 + 3 = 5.
    QCOMPARE(generalSpy.count(), 5);
    QCOMPARE(db->getGeneral()->getDescription(), QString());

    db->destroyRtAstro();
    QCOMPARE(astroSpy.count(), 2);
    QVERIFY(db->getRt_astro());

    db->createVersions();
    // Unlike the other records, the versions are simply null without a panel, and destroying them
    // twice does no harm.
    QVERIFY(!db->getDatabase_versions());
    db->destroyVersions();
    QVERIFY(!db->getDatabase_versions());
}

// createGeneralFrom copies the fields; updateGeneral takes over the copy,
// never the manager's own record.
void TestDbManServices::generalCopies()
{
    db->getGeneral()->setDescription(QStringLiteral("House"));
    db->getGeneral()->setLatitude(46.5);
    db->getGeneral()->setEnableAstro(true);
    QPointer<database::persistent::dbs::ps_general_t> copy = db->createGeneralFrom(db->getGeneral());
    QVERIFY(copy && copy != db->getGeneral());
    QCOMPARE(copy->getDescription(), QStringLiteral("House"));
    QCOMPARE(copy->getLatitude(), 46.5);
    QVERIFY(copy->getEnableAstro());
    // The object name is not among the copied fields, so a copy cannot be found under the name of
    // the original.
    QCOMPARE(copy->objectName(), QString());
    // With C++ ownership the QML engine never collects the copy, so whoever asked for it has to
    // hand it to updateGeneral or deletePointer.
    QCOMPARE(QQmlEngine::objectOwnership(copy), QQmlEngine::CppOwnership);

    // A null source gives an empty record and not null; the caller owns it, hence the unique_ptr.
    std::unique_ptr<database::persistent::dbs::ps_general_t> fresh(db->createGeneralFrom(nullptr));
    QCOMPARE(fresh->getDescription(), QString());

    // The copy is deleted within the call even though no panel is linked, so it may not be used
    // afterwards.
    db->updateGeneral(copy);
    QVERIFY(!copy);
    db->updateGeneral(nullptr);
    QPointer<database::persistent::dbs::ps_general_t> held = db->getGeneral();
    // The manager's own record is recognised by its pointer and survives, although any other
    // record passed in is deleted.
    db->updateGeneral(held);
    QVERIFY(held);
}

void TestDbManServices::astronomicalRecord()
{
    QSignalSpy spy(db, &DbMan::rt_astroChanged);
    // Replacing the record gives three signals: null, a fresh empty one, and the one filled from
    // the packet.
    db->createRtAstro(QJsonObject{{"azimuth", "120.5000000"}, {"timezone", 1}});
    QCOMPARE(spy.count(), 3);
    QCOMPARE(db->getRt_astro()->getAzimuth(), QStringLiteral("120.5000000"));
    QCOMPARE(db->getRt_astro()->getTimezone(), 1);

    // A packet that cannot be read leaves an empty record, not null.
    db->onProcessRtAstronomicalChanged(QJsonObject{{"timezone", "east"}});
    QCOMPARE(spy.count(), 6);
    QVERIFY(db->getRt_astro());
    // The azimuth of the previous packet is not carried over: after a packet that fails to parse,
    // the record is empty, not partly old.
    QCOMPARE(db->getRt_astro()->getAzimuth(), QString());
    flushDeferredDeletes();
    // Two replacements later exactly one record is left as a child of the manager, so none of the
    // replaced ones stays in memory.
    QCOMPARE(db->findChildren<database::realtime::dbs::rt_astronomical_t *>(QString(), Qt::FindDirectChildrenOnly)
                 .size(),
             1);
}

void TestDbManServices::resetWithoutLink()
{
    db->getGeneral()->setDescription(QStringLiteral("Old"));
    QSignalSpy cloudSpy(db, &DbMan::cloud_storeChanged);
    QSignalSpy generalSpy(db, &DbMan::generalChanged);
    // Without this the test would say nothing about a reset that has no link to take down.
    QVERIFY(!db->isNetManConnected());
    db->resetDatabase();
    QVERIFY(!db->isNetManConnected());
    QCOMPARE(db->getGeneral()->getDescription(), QString());
    // The reset only destroys: null and a fresh object make two signals for each record, without
    // the third that a create adds.
    QCOMPARE(cloudSpy.count(), 2);
    QCOMPARE(generalSpy.count(), 2);
    QVERIFY(!db->getDatabase_versions());
}

void TestDbManServices::deletePointerKeepsHeldObjects()
{
    db->readUserPref();
    QPointer<QObject> general = db->getGeneral();
    QPointer<QObject> pref = db->getUser_pref();
    // The first three pointers are still in use by the manager or are the manager itself, so the
    // call has to ignore them; null is accepted as well.
    db->deletePointer(general);
    db->deletePointer(pref);
    db->deletePointer(db);
    db->deletePointer(nullptr);
    // A copy belongs to nobody inside the manager, so this one really is deleted.
    QPointer<QObject> copy = db->createGeneralFrom(db->getGeneral());
    db->deletePointer(copy);
    // Delivers deletions that were only posted; without it a held object wrongly marked for
    // deletion would still look alive below.
    flushDeferredDeletes();
    QVERIFY(general);
    QVERIFY(pref);
    QVERIFY(!copy);
}

// Slots that only pass their arguments on.
void TestDbManServices::relayedSignals()
{
    QSignalSpy systemSpy(db, &DbMan::systemMsg);
    QSignalSpy showSpy(db, &DbMan::dbShowLoadingScreen);
    QSignalSpy hideSpy(db, &DbMan::dbHideLoadingScreen);
    QSignalSpy stackSpy(db, &DbMan::uiUpdatePageStack);
    QSignalSpy languageSpy(db, &DbMan::languageChangeReceived);
    QSignalSpy migrationSpy(db, &DbMan::processMigration);
    QSignalSpy timeSpy(db, &DbMan::rtSystemDateTimeChanged);
    QSignalSpy astroSpy(db, &DbMan::dbRequestGetRtAstronomical);
    QSignalSpy psiSpy(db, &DbMan::dbRequestPresenceSimulationDataSetAction);
    QSignalSpy psiDeleteSpy(db, &DbMan::dbRequestPresenceSimulationDataDeleteHour);
    QSignalSpy psiAllSpy(db, &DbMan::dbRequestPresenceSimulationDataDelete);
    QSignalSpy usersSpy(db, &DbMan::dbRequestGetRtUsers);
    QSignalSpy enabledSpy(db, &DbMan::dbRequestSetRtUserEnabled);

    db->onSystemMsg(2, 1, QStringLiteral("scan"));
    db->onShowLoadingScreen();
    db->onHideLoadingScreen();
    db->onProcessPageStackChanged();
    db->onLanguageChangedReceived(QStringLiteral("de_DE"));
    db->onMigrationStarted(QStringLiteral("persistent"), QStringLiteral("1.0.0"), QStringLiteral("2.1.0"));
    db->onMigrationFinished(QStringLiteral("persistent"), QStringLiteral("1.0.0"), QStringLiteral("2.1.0"), -3);
    const QDateTime now = QDateTime::currentDateTime();
    db->onProcessRtSystemDateTime(now);
    // The request slots only emit the signal that a linked network manager would receive, so
    // without a link the spies are the only listeners.
    db->requestGetAstronomical();
    db->requestPresenceSimulationDataSetAction(1, 7, 5, QStringLiteral("i1"), QStringLiteral("1"));
    db->requestPresenceSimulationDataDeleteHour(1, 7);
    db->requestPresenceSimulationDataDelete();
    db->requestRtUsers();
    db->requestSetRtUserEnabled(QStringLiteral("u1"), false);

    QCOMPARE(systemSpy.count(), 1);
    QCOMPARE(systemSpy.first(), QVariantList({2, 1, QStringLiteral("scan")}));
    QCOMPARE(showSpy.count(), 1);
    QCOMPARE(hideSpy.count(), 1);
    QCOMPARE(stackSpy.count(), 1);
    QCOMPARE(languageSpy.first().first().toString(), QStringLiteral("de_DE"));
    QCOMPARE(migrationSpy.count(), 2);
    // Start and finish share one signal: the first argument is true at the start, where the code
    // is 0, and false at the finish, which carries the result -3.
    QCOMPARE(migrationSpy.at(0), QVariantList({true, "persistent", "1.0.0", "2.1.0", 0}));
    QCOMPARE(migrationSpy.at(1), QVariantList({false, "persistent", "1.0.0", "2.1.0", -3}));
    QCOMPARE(timeSpy.first().first().toDateTime(), now);
    QCOMPARE(astroSpy.count(), 1);
    QCOMPARE(psiSpy.first(), QVariantList({1u, 7u, 5u, "i1", "1"}));
    QCOMPARE(psiDeleteSpy.first(), QVariantList({1u, 7u}));
    QCOMPARE(psiAllSpy.count(), 1);
    QCOMPARE(usersSpy.count(), 1);
    QCOMPARE(enabledSpy.first(), QVariantList({"u1", false}));
}

void TestDbManServices::installationValues()
{
    QSignalSpy idSpy(db, &DbMan::installationidChanged);
    QSignalSpy masterSpy(db, &DbMan::installationmasterChanged);
    db->onProcessRtInstallationIdChanged(QStringLiteral("inst-1"));
    db->onProcessRtInstallationIdChanged(QStringLiteral("inst-1"));
    db->onProcessRtInstallationMasterChanged(QStringLiteral("m1"));
    // The same id received twice is announced twice, so a repeated request still gets a visible
    // answer.
    QCOMPARE(idSpy.count(), 2);
    QCOMPARE(masterSpy.first().first().toString(), QStringLiteral("m1"));

    // Users with the installation data set the texts without signals.
    idSpy.clear();
    db->onProcessRtUsersChanged(QJsonObject{{"mqtt_devices", QJsonObject{}},
                                            {"master", "m2"},
                                            {"description", "Villa"},
                                            {"installation_id", "inst-2"}});
    // One packet sets all three texts at once. The change signals are left out, so bindings to
    // them do not move through this path.
    QCOMPARE(db->getInstallationid(), QStringLiteral("inst-2"));
    QCOMPARE(db->getInstallationdescription(), QStringLiteral("Villa"));
    QCOMPARE(db->getInstallationmaster(), QStringLiteral("m2"));
    QCOMPARE(idSpy.count(), 0);
    db->onProcessRtUsersChanged(QJsonObject{{"u1", QJsonObject{}}});
    // A packet that lists only users has no installation data and leaves the known id as it was,
    // not empty.
    QCOMPARE(db->getInstallationid(), QStringLiteral("inst-2"));
}

void TestDbManServices::presenceSimulationErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("object error") << -1002 << "" << "Presence simulation object error";
    QTest::newRow("no object") << -1001 << "" << "Presence simulation object does not exist";
    QTest::newRow("other") << -1003 << "" << "Unknown error in presence simulation";
    // A message that comes with the error wins over the built-in text for its code; the built-in
    // texts only fill in for an empty one.
    QTest::newRow("text kept") << -1001 << "Panel says no" << "Panel says no";
}

void TestDbManServices::presenceSimulationErrors()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, text);
    QSignalSpy spy(db, &DbMan::dbError);
    db->onProcessPresenceSimulationError(code, message);
    QCOMPARE(spy.count(), 1);
    // The arguments change places on the way: the slot takes code and message, dbError gives text
    // and code.
    QCOMPARE(spy.first(), QVariantList({text, code}));
}

// Two delete requests restart the wait; one answer ends it; an answer
// without a pending delete hides nothing.
void TestDbManServices::deleteRtUserTimer()
{
    QSignalSpy showSpy(db, &DbMan::dbShowLoadingScreen);
    QSignalSpy hideSpy(db, &DbMan::dbHideLoadingScreen);
    QSignalSpy requestSpy(db, &DbMan::dbRequestDeleteRtUser);
    QSignalSpy timeoutSpy(db, &DbMan::timeoutDeleteRtUser);
    db->onProcessRtUserChanged(QStringLiteral("u1"), QJsonObject());
    // Nothing is pending yet, so an answer out of turn may not hide a loading screen that
    // something else has shown.
    QCOMPARE(hideSpy.count(), 0);

    db->requestDeleteRtUser(QStringLiteral("u1"));
    db->requestDeleteRtUser(QStringLiteral("u2"));
    // Each request shows the loading screen and is sent on, but both share one wait, so the single
    // answer below hides it once.
    QCOMPARE(showSpy.count(), 2);
    QCOMPARE(requestSpy.count(), 2);
    QCOMPARE(requestSpy.last().first().toString(), QStringLiteral("u2"));
    db->onProcessRtUserChanged(QStringLiteral("u2"), QJsonObject());
    QCOMPARE(hideSpy.count(), 1);
    db->onProcessRtUserChanged(QStringLiteral("u2"), QJsonObject());
    QCOMPARE(hideSpy.count(), 1);
    // The deletion's time-out (5 s) would have run out: looked for past it.
    QTest::qWait(TestTime::window(500, 5000));
    // The answer stopped the timer for good; a time-out now would report a failure for a user who
    // is already deleted.
    QCOMPARE(timeoutSpy.count(), 0);
}

void TestDbManServices::deleteRtUserTimeout()
{
    QSignalSpy hideSpy(db, &DbMan::dbHideLoadingScreen);
    QSignalSpy timeoutSpy(db, &DbMan::timeoutDeleteRtUser);
    // The warning is expected exactly as written; if it does not appear, the test fails.
    QTest::ignoreMessage(QtWarningMsg, "Delete realtime user timeout reached");
    db->requestDeleteRtUser(QStringLiteral("u1"));
    QVERIFY(timeoutSpy.wait(TestTime::scaled(7000)));
    // The time-out hides the loading screen itself, since no answer will come to do so.
    QCOMPARE(hideSpy.count(), 1);
    QCOMPARE(timeoutSpy.count(), 1);
}

// The flag stays set 1000 ms after the end of a check, and a new start
// within that time keeps it set.
void TestDbManServices::consistencyFlag()
{
    QVERIFY(!db->isConsistencyInRun());
    // The slot is called by name, and invokeMethod returns false if no such slot with a bool
    // exists. Within one thread the call is direct, so the flag can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(db, "onPersistentConsistencyInRun", Q_ARG(bool, true)));
    QVERIFY(db->isConsistencyInRun());
    QVERIFY(QMetaObject::invokeMethod(db, "onPersistentConsistencyInRun", Q_ARG(bool, false)));
    QVERIFY(db->isConsistencyInRun());
    // Started again before the 1000 ms ran out (no event ran in between):
    // past them, the flag is still set.
    QVERIFY(QMetaObject::invokeMethod(db, "onPersistentConsistencyInRun", Q_ARG(bool, true)));
    // A time past the 1000 ms is the check itself: nothing may clear it.
    QTest::qWait(TestTime::window(500, 1000));
    // Still set: the second start cancelled the pending drop, which would otherwise clear the flag
    // in the middle of a running check.
    QVERIFY(db->isConsistencyInRun());
    QVERIFY(QMetaObject::invokeMethod(db, "onPersistentConsistencyInRun", Q_ARG(bool, false)));
    // The drop comes 1000 ms after the end, so 3000 ms leave room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!db->isConsistencyInRun(), 3000);
}

void TestDbManServices::netManagerNotConnected()
{
    QVERIFY(!db->netManagergetConnected());
    // Without a panel database there is no data to collect, and an empty object is returned.
    QCOMPARE(db->getPanelPersistentData(), QJsonObject());
    QSignalSpy setDbSpy(db, &DbMan::dbRequestSetDb);
    db->updateDb();
    // updateDb sends nothing when not linked; an empty object sent as the whole database would
    // carry no data for the panel.
    QCOMPARE(setDbSpy.count(), 0);
    QSignalSpy timeSpy(db, &DbMan::rtSystemDateTimeChanged);
    db->requestGetRtSystemDateTime();
    // The request for the panel's time is dropped too, instead of being answered with a local one.
    QCOMPARE(timeSpy.count(), 0);
}

// Supplies main() with an application object, which the timers and posted deletions above depend
// on; the moc output follows because the Q_OBJECT class lives in this source.
QTEST_MAIN(TestDbManServices)
#include "tst_dbman_services.moc"
