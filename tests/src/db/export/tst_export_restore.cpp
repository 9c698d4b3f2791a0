// Export files written and restored by the database manager against NetMan's
// offline panel database (the demo project) on a network thread of its own,
// as in the program. The file is read back with a reader of this test that
// calls zlib directly; restores reach the database as a load request.
#include "DbMan.h"
#include "DemoProject.h"
#include "EtsInfo.h"
#include "ExportFile.h"
#include "Info.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "PipeWaitGuard.h"
#include "QueuedWork.h"
#include "classlogs.h"
#include "database_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <zlib.h>

#include <cstring>
#include <functional>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket bound to `path` (by the name in its folder, which a long path
// would not fit), the node left once the socket is closed.
bool bindSocket(const QString &path)
{
    // The current folder belongs to the whole process, so it is changed just around bind and put
    // back before returning.
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    const QString here = QDir::currentPath();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must be shorter than sun_path: the address is zeroed, so at least one NUL stays
    // behind the copied name. Changing the folder is the last condition, so a return from here
    // leaves the current folder as it was.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path || !QDir::setCurrent(info.absolutePath())) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    // The folder is restored first and the result of bind looked at second; the other way round a
    // failed bind would skip the restoring.
    return QDir::setCurrent(here) && bound;
}

// Twelve characters; with the closing NUL they make the 13-byte payload of the trailer.
const QString Identity = QStringLiteral("##FFKVQT|xvq");

// One section as it lies in a file. The tests cut and patch files by these numbers: the payload
// starts at offset + 4 and the next section at offset + 4 + length.
struct Section
{
    int offset = 0; // of the length
    int length = 0;
    QByteArray payload;
};

// Expects four bytes from `at` on; callers check this. The step through quint8 matters because a
// signed char such as 0xF0 would otherwise widen to a negative number and set the higher bits.
quint32 readLe(const QByteArray &bytes, int at)
{
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(quint8(bytes.at(at + i))) << (8 * i);
    return n;
}

QByteArray le(quint32 n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((n >> (8 * i)) & 0xFF);
    return bytes;
}

// The file as sections; empty when a length does not fit.
QList<Section> splitSections(const QByteArray &bytes)
{
    QList<Section> sections;
    int at = 0;
    while (at < bytes.size()) {
        // One to three bytes left over cannot be a length, so the whole file counts as unreadable.
        if (bytes.size() - at < 4)
            return {};
        Section section;
        section.offset = at;
        section.length = int(readLe(bytes, at));
        // A length of 0x80000000 or more has become negative in the int and is caught first. The
        // room left is found by subtracting, since at + 4 + length could overflow for a huge
        // length.
        if (section.length < 0 || section.length > bytes.size() - at - 4)
            return {};
        section.payload = bytes.mid(at + 4, section.length);
        sections.append(section);
        at += 4 + section.length;
    }
    return sections;
}

// A compressed block: 4-byte big-endian size, then a zlib stream.
QByteArray inflateBlock(const QByteArray &block, bool *ok)
{
    *ok = false;
    if (block.size() < 4)
        return QByteArray();
    const auto *head = reinterpret_cast<const quint8 *>(block.constData());
    const uLongf claimed = (uLongf(head[0]) << 24) | (uLongf(head[1]) << 16) | (uLongf(head[2]) << 8) | head[3];
    // The claim decides how much memory is allocated, so it is capped at 64 MiB before the buffer
    // is made. The cap also keeps the cast to int in range.
    if (claimed > 64u * 1024 * 1024)
        return QByteArray();
    QByteArray out(int(claimed), '\0');
    uLongf size = claimed;
    // `size` goes in as the room in the buffer and comes back as the number of bytes written. A
    // stream that holds more than the claim fails in zlib; one that holds less shows as size !=
    // claimed. The buffer is returned either way, so callers go by `ok`.
    const int result = ::uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
                                    reinterpret_cast<const Bytef *>(block.constData() + 4), uLong(block.size() - 4));
    *ok = result == Z_OK && size == claimed;
    return out;
}

// Gives an empty object when the block does not inflate, when the text is no JSON and when it is
// JSON but no object. Callers that compare the result therefore also check that what they expect
// is not empty.
QJsonObject inflateJson(const QByteArray &block, QByteArray *text = nullptr)
{
    bool ok = false;
    const QByteArray data = inflateBlock(block, &ok);
    if (text)
        *text = data;
    return ok ? QJsonDocument::fromJson(data).object() : QJsonObject();
}

QByteArray block(const QByteArray &text)
{
    return qCompress(text, 9);
}

QByteArray jsonSection(const QJsonObject &json)
{
    // Built with Qt alone and not with ExportFile, so the layout expected here does not depend on
    // the code under test.
    const QByteArray payload = block(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return le(quint32(payload.size())) + payload;
}

// Puts a correct length in front of whatever payload it gets, valid or not. An empty payload gives
// just 00 00 00 00.
QByteArray rawSection(const QByteArray &payload)
{
    return le(quint32(payload.size())) + payload;
}

QByteArray trailer()
{
    return rawSection(Identity.toUtf8() + '\0');
}

QByteArray readFile(const QString &path)
{
    // A missing file and an empty one both give an empty array, so a test that needs the file to
    // exist has to compare its content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Takes the first argument of each recorded signal in the order of emission, so one comparison
// covers which statuses came, how often and in what order.
QList<int> statuses(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

QJsonObject versionRecord(const QString &major, const QString &minor, const QString &revision)
{
    return {{QStringLiteral("major"), major}, {QStringLiteral("minor"), minor}, {QStringLiteral("revision"), revision}};
}

// The values follow the order in the file and serve as indexes into goodSections, SectionNames and
// the tables of expected statuses. A new section has to be added at the same place in all of them.
enum SectionIndex { Versions, Database, Schedulers, Scenary, Ets, ObjectFunctionList, Trailer, SectionCount };
const char *const SectionNames[] = {"versions", "database", "schedulers", "scenary", "etsinfo", "function list",
                                    "trailer"};

} // namespace

// QtTest runs the slots in the order they are declared, init() before each test and each data row.
// All tests share the singletons `db` and `net` and the export `good`, so a test that changes the
// panel database has to bring it back to the same content. sizeWarnings switches to project 4 and
// does not switch back; the tests after it must not depend on project 3.
class TestExportRestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void exportLayout();
    void objectFunctionList();
    void signingIdentity_data();
    void signingIdentity();
    void exportFailures_data();
    void exportFailures();
    void restoreRoundTrip();
    void badFiles_data();
    void badFiles();
    void filesNotRead_data();
    void filesNotRead();
    void consistencyWait();
    void restoreFromObject();
    void externalImportRefused();
    void sizeWarnings();

private:
    void onNetworkThread(const std::function<void()> &function);
    bool initializeOffline(const QString &index);
    void settle();
    void waitIdle();
    QJsonObject persistentJson() const;
    QString panelFile(const QString &name) const;

    DbMan *db = nullptr;
    NetMan *net = nullptr;
    QThread network;
    QTemporaryDir root;
    // The export written in initTestCase and its sections. QtTest calls the data functions after
    // initTestCase, so badFiles_data can cut its rows out of them.
    QByteArray good;
    QList<Section> goodSections;
};

void TestExportRestore::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    // The sections and statuses expected below are those of this mode. If a check in initTestCase
    // fails, QtTest runs none of the tests.
    QVERIFY(Info::getAppKnxBaosMode());
    QVERIFY(root.isValid());
    QString error;
    QVERIFY2(DemoProject::writeFiles(root.path() + QStringLiteral("/conf/3"), &error), qPrintable(error));

    // The network manager is moved to its thread before anything is initialized, so that
    // initializeOffline already runs there. The folder and index have to be set before
    // createDatabase, and they match the place where the demo files were just written.
    db = DbMan::getInstance();
    net = NetMan::getInstance();
    network.setObjectName(QStringLiteral("network"));
    net->moveToThread(&network);
    network.start();
    db->configFolderPath = root.path() + QStringLiteral("/conf/");
    db->projectIndex = QStringLiteral("3");
    QVERIFY(initializeOffline(QStringLiteral("3")));
    db->createDatabase();
    QVERIFY(db->isNetManConnected());
    QVERIFY(db->getEts_info());
    // These values make the ETS section recognizable; exportLayout and restoreRoundTrip expect
    // exactly them. The location and the name are left unset on purpose of comparison: they are
    // expected as empty strings.
    db->getEts_info()->setProject(QStringLiteral("Villa Rosa"));
    db->getEts_info()->setAddress(QStringLiteral("1.1.5"));
    db->getEts_info()->setRooms({QStringLiteral("Kitchen"), QStringLiteral("Living")});
    // The reference export needs a database at rest, since later exports are compared with it byte
    // for byte.
    waitIdle();

    const QString path = root.filePath(QStringLiteral("good.xvq"));
    db->backup_database_to_file(path);
    good = readFile(path);
    goodSections = splitSections(good);
    // badFiles_data takes sections by index, so with fewer than seven of them it would reach past
    // the end of the list.
    QCOMPARE(goodSections.size(), int(SectionCount));
}

void TestExportRestore::cleanupTestCase()
{
    // The database manager lets go first, then the network side is taken down on its own thread.
    // An object can be moved to another thread just from the one it lives in, so moveToThread is
    // called inside the function too; thread() there is the thread of this test object.
    db->resetDatabase();
    onNetworkThread([this] {
        net->uninitialize(true);
        net->moveToThread(thread());
    });
    // The thread has to be finished before the member `network` is destroyed, as Qt ends the
    // process when a running QThread is destroyed.
    network.quit();
    network.wait();
}

void TestExportRestore::init()
{
    waitIdle();
}

void TestExportRestore::onNetworkThread(const std::function<void()> &function)
{
    // The call returns after the function has run, so functions may capture locals and the caller
    // may use the results at once. Called from the network thread itself it would wait for itself
    // for ever.
    QMetaObject::invokeMethod(net, function, Qt::BlockingQueuedConnection);
}

bool TestExportRestore::initializeOffline(const QString &index)
{
    const QString folder = root.path() + QStringLiteral("/conf");
    onNetworkThread([this, index, folder] {
        net->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, index, folder, false, QString(), false, QString());
    });
    // Reading the pointer from this thread works here because the blocking call above has ended. A
    // missing database gives false instead of a crash in the tests that use it.
    return net->database && net->database->getService() == database::definition::service_t::offline;
}

// Lets queued work on both threads run: three times back and forth.
void TestExportRestore::settle()
{
    // A failing QVERIFY in a helper leaves just the helper. The test is marked as failed, but the
    // calling function runs on.
    QVERIFY(QueuedWork::roundTrip(net, 3));
}

// No request under way and no consistency run.
void TestExportRestore::waitIdle()
{
    settle();
    // The queued work has to run first: a request still under way could start a consistency run
    // after the flag was looked at. The macro keeps handling events while it waits, so signals
    // from the network thread get through.
    QTRY_VERIFY_WITH_TIMEOUT(!db->isConsistencyInRun(), 10000);
}

QJsonObject TestExportRestore::persistentJson() const
{
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    // The network thread changes this data, so it is read under its lock. The returned object is
    // made before the lock is released, and the caller can compare it without holding anything.
    QMutexLocker lock(persistent->dataLock());
    return persistent->getJdata();
}

QString TestExportRestore::panelFile(const QString &name) const
{
    return root.path() + QStringLiteral("/conf/3/") + name;
}

// Every section in its place, each the framework's level-9 block of
// indented JSON, and the trailer at the end.
void TestExportRestore::exportLayout()
{
    // With the old file gone, the check near the end shows that this export wrote it and not the
    // one in initTestCase.
    QFile::remove(panelFile(QStringLiteral("version.json")));
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    const QString path = root.filePath(QStringLiteral("layout.xvq"));
    db->backup_database_to_file(path);
    // There is no waiting between the call and this check, so the export has to be finished when
    // the call returns.
    QCOMPARE(statuses(status), (QList<int>{DbMan::DBMAN_BACKUP_STATUS_STARTED, DbMan::DBMAN_BACKUP_STATUS_DONE}));

    const QByteArray bytes = readFile(path);
    const QList<Section> sections = splitSections(bytes);
    QCOMPARE(sections.size(), int(SectionCount));
    const QJsonObject data = persistentJson();

    QJsonObject expected[SectionCount];
    expected[Versions] = {{QStringLiteral("configurator"), versionRecord("1", "7", "13")},
                          {QStringLiteral("zav"), versionRecord("", "", "")},
                          {QStringLiteral("device"), versionRecord("", "", "")}};
    QJsonObject database = data;
    // Schedulers and scenes have sections of their own and must not appear a second time in the
    // database section.
    database.remove(QStringLiteral("schedulers"));
    database.remove(QStringLiteral("scenary"));
    expected[Database] = database;
    expected[Schedulers] = data.value(QStringLiteral("schedulers")).toObject();
    expected[Scenary] = data.value(QStringLiteral("scenary")).toObject();
    expected[Ets] = {{QStringLiteral("project"), QStringLiteral("Villa Rosa")},
                     {QStringLiteral("address"), QStringLiteral("1.1.5")},
                     {QStringLiteral("location"), QString()},
                     {QStringLiteral("name"), QString()},
                     {QStringLiteral("rooms"), QJsonArray{QStringLiteral("Kitchen"), QStringLiteral("Living")}}};
    // The function list does not depend on the project; the export has to carry the program's own
    // resource.
    expected[ObjectFunctionList] = QJsonDocument::fromJson(readFile(QStringLiteral(":/conf/data/baos/ofl.json"))).object();
    // An absent key and a block that does not inflate both give an empty object. Without these
    // three checks, two failures could compare as equal.
    QVERIFY(!expected[ObjectFunctionList].isEmpty());
    QVERIFY(!expected[Schedulers].value(QStringLiteral("objects_list")).toObject().isEmpty());
    QVERIFY(!expected[Scenary].value(QStringLiteral("objects_list")).toObject().isEmpty());

    // The loop stops before the trailer, which is plain text and not a compressed block.
    for (int i = Versions; i <= ObjectFunctionList; ++i) {
        QByteArray payload = sections.at(i).payload;
        // The marker counts towards the section length but stands before the compressed block, so
        // it has to come off before the size and stream are read.
        if (i == ObjectFunctionList) {
            QCOMPARE(payload.left(4), QByteArray("##01"));
            payload = payload.mid(4);
        }
        QByteArray text;
        const QJsonObject json = inflateJson(payload, &text);
        QVERIFY2(json == expected[i], SectionNames[i]);
        // Indented by four blanks and compressed at level 9.
        QCOMPARE(text, QJsonDocument(expected[i]).toJson(QJsonDocument::Indented));
        QVERIFY(text.contains("\n    \""));
        // Compressing the text again and comparing all bytes covers the size in front and the
        // compression level as well, which a comparison of the JSON would miss.
        QVERIFY2(payload == qCompress(text, 9), SectionNames[i]);
    }

    const Section &last = sections.at(Trailer);
    QCOMPARE(last.length, 13);
    QCOMPARE(last.payload, Identity.toUtf8() + '\0');
    // The trailer begins 4 + 13 = 17 bytes before the end, so nothing follows it.
    QCOMPARE(bytes.size() - last.offset, 17);
    QCOMPARE(bytes.back(), '\0');

    // "version.json" is written on the way.
    const QJsonObject version = QJsonDocument::fromJson(readFile(panelFile(QStringLiteral("version.json")))).object();
    QCOMPARE(version, expected[Versions]);
    // The same data has to give the same bytes each time. Other tests rely on this when they
    // compare an export with `good`.
    QCOMPARE(bytes, good);
}

void TestExportRestore::signingIdentity_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("identity");
    QTest::newRow("export suffix") << QStringLiteral("xvq") << Identity;
    // The fixed part "##FFKVQT|" has 9 characters, so ten more give an identity of 19, the longest
    // these rows accept. One more character gives an empty identity.
    QTest::newRow("ten characters") << QStringLiteral("abcdefghij") << QStringLiteral("##FFKVQT|abcdefghij");
    QTest::newRow("eleven characters") << QStringLiteral("abcdefghijk") << QString();
}

// A text of unexpected length is refused, never by ending the process.
void TestExportRestore::signingIdentity()
{
    QFETCH(QString, suffix);
    QFETCH(QString, identity);
    QCOMPARE(db->getSigningIdentity(suffix), identity);
    // The signature is the same in each row, so the check passes for its own suffix and has to
    // fail for the two others, including the one that has no identity.
    QCOMPARE(db->checkSigningIdentity(Identity.toUtf8() + '\0', suffix), suffix == QLatin1String("xvq"));
}

void TestExportRestore::exportFailures_data()
{
    using utility::files::FileFailure;
    QTest::addColumn<QString>("path");
    // The cause the user is told, and the system's words for it.
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("reason");
    // A path that starts with a slash gets the test's root folder put in front in exportFailures.
    // "folder" and "link" are words that tell the test what to create there, and an empty path
    // stays empty.
    QTest::newRow("missing folder") << QStringLiteral("/missing/folder/x.xvq") << int(FileFailure::Other)
                                    << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral("folder") << int(FileFailure::Other)
                              << QStringLiteral("Is a directory");
    QTest::newRow("empty path") << QString() << int(FileFailure::Other) << QStringLiteral("no file name given");
    QTest::newRow("a link in place of the file")
        << QStringLiteral("link") << int(FileFailure::Link)
        << QStringLiteral("a symbolic link stands in place of the file, it is left as it is");
}

// A path that cannot be written is told with its cause, and only so: the
// data was built. The export ends with DONE, which ends the page's wait.
void TestExportRestore::exportFailures()
{
    QFETCH(QString, path);
    QFETCH(int, cause);
    QFETCH(QString, reason);
    QByteArray before;
    if (path == QLatin1String("folder")) {
        path = root.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
    } else if (path == QLatin1String("link")) {
        // Neither the link nor the file it leads to is replaced.
        const QString target = root.filePath(QStringLiteral("kept.xvq"));
        QFile kept(target);
        // The text has 14 bytes; a short write would otherwise make the later comparison
        // meaningless.
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("earlier export") == 14);
        kept.close();
        path = root.filePath(QStringLiteral("link.xvq"));
        QVERIFY(QFile::link(target, path));
        // This text also marks the row: where `before` is empty, the checks below expect that no
        // file was made.
        before = "earlier export";
    } else if (!path.isEmpty()) {
        path = root.path() + path;
    }
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy problem(db, &DbMan::fileProblem);
    db->backup_database_to_file(path);
    // DONE comes although nothing was saved, so the failure has to be read from fileProblem and
    // not from the statuses.
    QCOMPARE(statuses(status), (QList<int>{DbMan::DBMAN_BACKUP_STATUS_STARTED, DbMan::DBMAN_BACKUP_STATUS_DONE}));
    // The user is told which file and why.
    QCOMPARE(problem.count(), 1);
    // The arguments are the kind of problem, the path, the cause and the system's text, in this
    // order; filesNotRead checks the same four.
    QCOMPARE(problem.first().at(0).toInt(), int(NetMan::DB_FILE_EXPORT_NOT_SAVED));
    QCOMPARE(problem.first().at(1).toString(), path);
    QCOMPARE(problem.first().at(2).toInt(), cause);
    QCOMPARE(problem.first().at(3).toString(), reason);
    if (before.isEmpty()) {
        // isFile() is false for a folder too, so this holds for the row in which the path is an
        // existing folder.
        QVERIFY(!QFileInfo(path).isFile());
    } else {
        QVERIFY(QFileInfo(path).isSymLink());
        // Opening the path follows the link, so this reads the target and shows that it still has
        // its earlier content.
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }
    // A failed save must not leave its temporary file behind. Hidden is asked for as well, since
    // QDir leaves out names that start with a dot by default.
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".trelmark-save-")),
             QStringList());
}

// The file restores to the same database, as a load request, and brings
// its ETS information and version records with it.
void TestExportRestore::restoreRoundTrip()
{
    const QJsonObject original = persistentJson();
    // The record is edited as a copy and handed to updateGeneral. The change reaches the panel
    // database on the other thread, hence the wait for a difference.
    QPointer<database::persistent::dbs::ps_general_t> general = db->createGeneralFrom(db->getGeneral());
    general->setDescription(QStringLiteral("Changed before restore"));
    db->updateGeneral(general);
    QTRY_VERIFY_WITH_TIMEOUT(persistentJson() != original, 5000);
    // With another project name in memory, finding "Villa Rosa" again below proves that it came
    // from the file.
    db->getEts_info()->setProject(QStringLiteral("Other"));
    waitIdle();

    const QString path = root.filePath(QStringLiteral("roundtrip.xvq"));
    QVERIFY(writeFile(path, good));
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy error(db, &DbMan::dbError);
    QSignalSpy load(net->database->getCommand(), &database::command::cmd_data_t::onCommandRequest);
    db->restore_database_from_file(path);
    // The reading and checking end before the call returns; applying the data does not, which is
    // why the database is compared with a timeout further down.
    QCOMPARE(statuses(status), (QList<int>{DbMan::DBMAN_IMPORT_STATUS_STARTED, DbMan::DBMAN_IMPORT_STATUS_READ_FILE,
                                           DbMan::DBMAN_IMPORT_STATUS_CREATING_DB, DbMan::DBMAN_IMPORT_STATUS_DONE}));
    QCOMPARE(error.count(), 0);
    // Exactly one request goes out: the file is loaded as a whole and not record by record.
    QCOMPARE(load.count(), 1);
    QCOMPARE(load.first().first().toJsonObject().value(QStringLiteral("topic")).toString(),
             QStringLiteral("request/DB/command/load"));
    QTRY_COMPARE_WITH_TIMEOUT(persistentJson(), original, 5000);

    QCOMPARE(db->getEts_info()->getProject(), QStringLiteral("Villa Rosa"));
    QCOMPARE(db->getEts_info()->getRooms(), (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Living")}));
    const QJsonObject etsFile = QJsonDocument::fromJson(readFile(panelFile(QStringLiteral("device_info.json")))).object();
    QCOMPARE(etsFile.value(QStringLiteral("project")).toString(), QStringLiteral("Villa Rosa"));
    const QJsonObject version = QJsonDocument::fromJson(readFile(panelFile(QStringLiteral("version.json")))).object();
    QCOMPARE(version.value(QStringLiteral("configurator")).toObject(), versionRecord("1", "7", "13"));
    QCOMPARE(db->getVersion_store()->getConfigurator()->getRevision(), QStringLiteral("13"));
}

void TestExportRestore::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("errorCode");

    const int started = DbMan::DBMAN_IMPORT_STATUS_STARTED;
    const int read = DbMan::DBMAN_IMPORT_STATUS_READ_FILE;
    const int creating = DbMan::DBMAN_IMPORT_STATUS_CREATING_DB;
    const int done = DbMan::DBMAN_IMPORT_STATUS_DONE;
    // A file refused while the database is being built gives five statuses, with the reason
    // between CREATING_DB and DONE. An accepted file gives four, and so does a wrong signature,
    // which is found before CREATING_DB. badFiles relies on these counts.
    const auto failing = [&](int status) { return QList<int>{started, read, creating, status, done}; };
    const QList<int> accepted{started, read, creating, done};
    const QList<int> signature{started, read, DbMan::DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID, done};
    const QString name = QStringLiteral("bad.xvq");

    const int corruptVersioning = DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING;
    const int corruptFile = DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
    const int wrongSign = DbMan::DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
    // What a cut before, in the length of and inside each section gives: a
    // missing section is an empty payload, a cut one is shorter than its length.
    const int before[SectionCount] = {corruptFile, corruptFile, corruptFile, corruptFile, corruptFile, -1, -1};
    // The cut leaves two of the four length bytes. After the ETS section such a rest is neither a
    // function list nor a trailer, so it is told as a wrong signature.
    const int inLength[SectionCount] = {corruptVersioning,
                                        corruptVersioning,
                                        DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR,
                                        DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR,
                                        DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR,
                                        wrongSign,
                                        wrongSign};
    // Half of the payload is left, with the length still announcing all of it. The function list
    // gives the general status here, as it has none of its own in this table.
    const int inside[SectionCount] = {corruptVersioning,
                                      corruptVersioning,
                                      DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR,
                                      DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR,
                                      DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR,
                                      corruptFile,
                                      wrongSign};
    for (int i = Versions; i < SectionCount; ++i) {
        const Section &section = goodSections.at(i);
        // A cut before the function list or the trailer leaves a whole
        // unsigned file, which is accepted.
        QTest::addRow("cut before %s", SectionNames[i])
            << good.left(section.offset) << name << (before[i] < 0 ? accepted : failing(before[i])) << 0;
        // offset + 2 lies in the middle of the four length bytes.
        QTest::addRow("cut in the length of %s", SectionNames[i])
            << good.left(section.offset + 2) << name << failing(inLength[i]) << 0;
        // Inside the trailer the signature is incomplete: refused first.
        QTest::addRow("cut inside %s", SectionNames[i])
            << good.left(section.offset + 4 + section.length / 2) << name
            << (i == Trailer ? signature : failing(inside[i])) << 0;
    }

    // Each section whose payload is unusable gives an empty payload (11); a
    // section shorter than its length gives the section's own status.
    const int shorter[ObjectFunctionList] = {corruptVersioning, corruptVersioning,
                                             DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR,
                                             DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR,
                                             DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR};
    // The size claims 256 bytes, which is plausible, so the refusal has to come from the stream.
    const QByteArray notZlib = QByteArray("\x00\x00\x01\x00", 4) + QByteArray("no zlib stream at all");
    QByteArray impossible = block(QByteArray(300, 'x'));
    impossible.replace(0, 4, QByteArray("\x00\x10\x00\x00", 4)); // 1 MiB from a few bytes
    for (int i = Versions; i < ObjectFunctionList; ++i) {
        const Section &section = goodSections.at(i);
        // Everything around the replaced section stays whole, trailer included, so the signature
        // passes and the fault is put down to this section.
        const QByteArray front = good.left(section.offset);
        const QByteArray back = good.mid(section.offset + 4 + section.length);
        QTest::addRow("%s block does not inflate", SectionNames[i])
            << front + rawSection(notZlib) + back << name << failing(corruptFile) << 0;
        QTest::addRow("%s block claims an impossible size", SectionNames[i])
            << front + rawSection(impossible) + back << name << failing(corruptFile) << 0;
        QTest::addRow("%s section of length 0", SectionNames[i])
            << front + rawSection(QByteArray()) + back << name << failing(corruptFile) << 0;
        QByteArray longer = good;
        // Behind the length field size - offset - 4 bytes remain; the patched length asks for one
        // more. With 100 bytes and an offset of 20, 76 remain and 77 are announced.
        longer.replace(section.offset, 4, le(quint32(good.size() - section.offset - 3)));
        QTest::addRow("%s shorter than its length", SectionNames[i])
            << longer << name << failing(shorter[i]) << 0;
    }

    const Section &versions = goodSections.at(Versions);
    const Section &database = goodSections.at(Database);
    const Section &schedulers = goodSections.at(Schedulers);
    // head + a section + tail is a whole file with another database section. The rows below use
    // this to change the database and leave the rest as exported.
    const QByteArray head = good.left(database.offset);
    const QByteArray tail = good.mid(schedulers.offset);
    const QJsonObject databaseJson = inflateJson(database.payload);

    QByteArray beyond = good;
    // The size of the whole file is more than can follow the database section's own length field,
    // as the versions section lies before it.
    beyond.replace(database.offset, 4, le(quint32(good.size())));
    QTest::newRow("length beyond the file") << beyond << name << failing(corruptVersioning) << 0;
    QByteArray negative = good;
    // Read as a signed int this is -16. A check for lengths that are too large would let it pass.
    negative.replace(database.offset, 4, le(0xFFFFFFF0u));
    QTest::newRow("negative length") << negative << name << failing(corruptVersioning) << 0;

    QByteArray huge = good;
    // offset + 4 is the start of the block, behind the section length. The four bytes replaced are
    // its big-endian inflated size, and the section length stays right.
    huge.replace(schedulers.offset + 4, 4, QByteArray("\xff\xff\xff\xf0", 4));
    QTest::newRow("block claims 4 GB") << huge << name << failing(corruptFile) << 0;
    QByteArray lying = good;
    // 03 c0 00 00 is 62914560, exactly 60 MiB. The stream behind it is unchanged and yields far
    // less.
    lying.replace(schedulers.offset + 4, 4, QByteArray("\x03\xc0\x00\x00", 4));
    QTest::newRow("block claims 60 MB") << lying << name << failing(corruptFile) << 0;

    // The block is intact and inflates; the JSON in it breaks off after the colon.
    QTest::newRow("garbage database JSON") << head + rawSection(block("{\"versions\": ")) + tail << name
                                           << failing(corruptFile) << 0;
    QTest::newRow("database is an array") << head + rawSection(block("[1, 2]")) + tail << name << failing(corruptFile)
                                          << 0;
    // The section length is right, but the first four characters of the text stand where the
    // block's size is expected.
    QTest::newRow("database not compressed") << head + rawSection("{\"versions\": {}}") + tail << name
                                             << failing(corruptFile) << 0;
    QTest::newRow("garbage schedulers JSON")
        << good.left(schedulers.offset) + rawSection(block("not json")) + good.mid(goodSections.at(Scenary).offset)
        << name << failing(corruptFile) << 0;
    QTest::newRow("ets information not an object")
        << good.left(goodSections.at(Ets).offset) + rawSection(block("\"text\""))
               + good.mid(goodSections.at(ObjectFunctionList).offset)
        << name << failing(corruptFile) << 0;

    const auto withDatabaseVersion = [&](const QString &version) {
        // Values taken out of a QJsonObject are copies, so the changed `versions` object has to be
        // inserted again to take effect.
        QJsonObject json = databaseJson;
        QJsonObject versionsJson = json.value(QStringLiteral("versions")).toObject();
        versionsJson.insert(QStringLiteral("database"), version);
        json.insert(QStringLiteral("versions"), versionsJson);
        return head + jsonSection(json) + tail;
    };
    QTest::newRow("newer database version")
        << withDatabaseVersion(QStringLiteral("99.0.0")) << name
        << failing(DbMan::DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED)
        << int(DbMan::DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
    // A version that is no number ends the same way as one that is too new, with the same status
    // and error code.
    QTest::newRow("database version no number")
        << withDatabaseVersion(QStringLiteral("two")) << name
        << failing(DbMan::DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED)
        << int(DbMan::DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
    // This version gets through the compatibility check, as the status shows, and is refused one
    // step later, with an error code of its own.
    QTest::newRow("migration refuses the version")
        << withDatabaseVersion(QStringLiteral("0.5.0")) << name << failing(corruptFile)
        << int(DbMan::DBMAN_ERROR_INVALID_DATABASE_VERSION);
    // Values the records cannot take, in sections read early and late: the
    // whole file is refused.
    const auto withMember = [&](const QString &section, const QJsonValue &value) {
        QJsonObject json = databaseJson;
        json.insert(section, value);
        return head + jsonSection(json) + tail;
    };
    const int unreadable = DbMan::DBMAN_ERROR_INVALID_DATABASE_VERSION;
    // The name is the number 5 where a text is expected. The same object is used for items and for
    // users, two sections read at different times.
    const QJsonObject wrongName{
        {QStringLiteral("objects_list"), QJsonObject{{QStringLiteral("1"), QJsonObject{{QStringLiteral("name"), 5}}}}}};
    QTest::newRow("item name a number") << withMember(QStringLiteral("items"), wrongName) << name
                                        << failing(corruptFile) << unreadable;
    QTest::newRow("element of no known type")
        << withMember(QStringLiteral("elements"),
                      QJsonObject{{QStringLiteral("objects_list"),
                                   QJsonObject{{QStringLiteral("1"), QJsonObject{{QStringLiteral("type"), 9999}}}}}})
        << name << failing(corruptFile) << unreadable;
    QTest::newRow("user name a number") << withMember(QStringLiteral("users"), wrongName) << name
                                        << failing(corruptFile) << unreadable;
    // One bad entry in the middle of a long map of records, read in runs.
    QJsonObject manyItems;
    // The keys run from 100 to 139. All have three digits, so the sorted order of a QJsonObject
    // equals the numeric one and the bad entry 120 stays in the middle.
    for (int i = 0; i < 40; ++i)
        manyItems.insert(QString::number(100 + i),
                         QJsonObject{{QStringLiteral("name"), i == 20 ? QJsonValue(5) : QJsonValue(QStringLiteral("n"))}});
    QTest::newRow("one item of forty with a number for a name")
        << withMember(QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), manyItems}}) << name
        << failing(corruptFile) << unreadable;
    QTest::newRow("late section no object") << withMember(QStringLiteral("users"), 5) << name
                                            << failing(corruptFile) << unreadable;
    // Even an empty object under an unknown key is refused; it is not skipped.
    QTest::newRow("unknown section") << withMember(QStringLiteral("bogus"), QJsonObject()) << name
                                     << failing(corruptFile) << unreadable;

    // Without a version there is nothing to compare, and the file counts as corrupt without an
    // error code, unlike a version that is present but refused.
    QJsonObject noVersion = databaseJson;
    noVersion.remove(QStringLiteral("versions"));
    QTest::newRow("no database version") << head + jsonSection(noVersion) + tail << name << failing(corruptFile) << 0;

    const auto withVersions = [&](const QJsonObject &records) {
        // Replaces the first section and takes everything from the database section on as it was.
        return jsonSection(records) + good.mid(database.offset);
    };
    const QJsonObject empty = versionRecord("", "", "");
    // The configurator and the device both have a full version here, where the export fills in
    // just the configurator.
    QTest::newRow("two complete version records")
        << withVersions({{QStringLiteral("configurator"), versionRecord("1", "7", "13")},
                         {QStringLiteral("zav"), empty},
                         {QStringLiteral("device"), versionRecord("1", "7", "13")}})
        << name << failing(DbMan::DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED)
        << int(DbMan::DBMAN_ERROR_INVALID_VERSION_INFO);
    QTest::newRow("other application major")
        << withVersions({{QStringLiteral("configurator"), versionRecord("2", "0", "1")},
                         {QStringLiteral("zav"), empty},
                         {QStringLiteral("device"), empty}})
        << name << failing(DbMan::DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED)
        << int(DbMan::DBMAN_ERROR_INCOMPATIBLE_DATABASE);
    // The database section comes first and no versions section stands before it, so the reader
    // meets the database where it expects the version records.
    QTest::newRow("export of the other mode")
        << good.mid(database.offset, 4 + database.length) + trailer() << name
        << failing(DbMan::DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED)
        << int(DbMan::DBMAN_ERROR_INVALID_VERSION_INFO);
    // The block is valid and holds no data, so this tests the parsing of an empty text and not the
    // inflating.
    QTest::newRow("empty versions section") << rawSection(block(QByteArray())) + good.mid(database.offset) << name
                                            << failing(corruptFile) << 0;
    Q_UNUSED(versions)

    QByteArray otherId = good;
    // The payload takes the last 13 bytes, so size - 9 is its fifth character: "##FFKVQT" becomes
    // "##FFKVQX" and the file keeps its length.
    otherId.replace(good.size() - 9, 4, "KVQX");
    QTest::newRow("wrong sign id") << otherId << name << signature << 0;
    // The bytes are those of the good export. The suffix of the file name decides which identity
    // is expected, so renaming alone gets the file refused.
    QTest::newRow("other suffix") << good << QStringLiteral("bad.bak") << signature << 0;
    // Sixteen characters are more than an identity can take, see signingIdentity; the restore has
    // to end with a status all the same.
    QTest::newRow("long suffix") << good << QStringLiteral("bad.abcdefghijklmnop") << signature << 0;
    // The extra byte moves the trailer away from the end, yet the early signature check lets the
    // file through. It is refused at the end of the reading, so there are five statuses.
    QTest::newRow("bytes behind the trailer") << good + "x" << name << failing(wrongSign) << 0;
    QTest::newRow("empty file") << QByteArray() << name << failing(corruptFile) << 0;
}

// Nothing of a refused file reaches the panel or the local files.
void TestExportRestore::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QList<int>, expected);
    QFETCH(int, errorCode);

    const QString path = root.filePath(name.isEmpty() ? QStringLiteral("missing.xvq") : name);
    // Most rows share one file name, so the file of the row before is removed first.
    QFile::remove(path);
    QVERIFY(writeFile(path, bytes));
    const QJsonObject before = persistentJson();
    const QByteArray versionFile = readFile(panelFile(QStringLiteral("version.json")));
    const QByteArray etsFile = readFile(panelFile(QStringLiteral("device_info.json")));
    // The addresses are kept because a restore may put new objects in place of these; after a
    // refusal the old ones must still be in use.
    EtsInfo *etsInfo = db->getEts_info();
    VersionStore *versionStore = db->getVersion_store();

    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy error(db, &DbMan::dbError);
    QSignalSpy load(net->database->getCommand(), &database::command::cmd_data_t::onCommandRequest);
    db->restore_database_from_file(path);
    QCOMPARE(statuses(status), expected);
    // Five statuses mean a failure while building. The wrong signature has four, just like an
    // accepted file, so it is recognized by its status.
    const bool refused = expected.size() == 5 || expected.contains(DbMan::DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID);
    QCOMPARE(load.count(), refused ? 0 : 1);
    // An error code of 0 in a row means that dbError must not be emitted at all; the status alone
    // tells the failure.
    if (errorCode) {
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.first().at(1).toInt(), errorCode);
    } else {
        QCOMPARE(error.count(), 0);
    }
    waitIdle();
    // This holds for the accepted rows too: they are cut behind the ETS section, so they load the
    // same database, versions and ETS information that are already there.
    QCOMPARE(persistentJson(), before);
    QCOMPARE(readFile(panelFile(QStringLiteral("version.json"))), versionFile);
    QCOMPARE(readFile(panelFile(QStringLiteral("device_info.json"))), etsFile);
    if (refused) {
        QCOMPARE(db->getEts_info(), etsInfo);
        QCOMPARE(db->getVersion_store(), versionStore);
    }
}

void TestExportRestore::filesNotRead_data()
{
    using utility::files::FileFailure;
    QTest::addColumn<QString>("name");
    // The cause the user is told, and the system's words for it.
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("reason");
    // The beginning of the name tells filesNotRead what to create. "missing" matches none of its
    // branches, so nothing is made.
    QTest::newRow("no file") << QStringLiteral("missing.xvq") << int(FileFailure::Other)
                             << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral("folder.xvq") << int(FileFailure::Other)
                              << QStringLiteral("Is a directory");
    // One byte over the limit is the smallest size to be refused. Both numbers in the text come
    // from the constant, so the row follows when the limit changes.
    QTest::newRow("too large") << QStringLiteral("large.xvq") << int(FileFailure::TooLarge)
                               << QStringLiteral("too large (%1 bytes, at most %2 are read)")
                                      .arg(ExportFile::MaxFileSize + 1)
                                      .arg(ExportFile::MaxFileSize);
    // Nothing a file is read from: a pipe nobody writes would hold the
    // restore (and the interface) in open() for ever.
    QTest::newRow("a named pipe") << QStringLiteral("pipe.xvq") << int(FileFailure::NotAFile)
                                  << QStringLiteral("not a file (a named pipe)");
    QTest::newRow("a socket") << QStringLiteral("socket.xvq") << int(FileFailure::NotAFile)
                              << QStringLiteral("not a file (a socket)");
    QTest::newRow("a link to a device") << QStringLiteral("device.xvq") << int(FileFailure::NotAFile)
                                        << QStringLiteral("not a file (a character device)");
}

// A file that cannot be read is told with its cause, never as a corrupt
// file, and changes nothing; the restore ends with DONE.
void TestExportRestore::filesNotRead()
{
    QFETCH(QString, name);
    QFETCH(int, cause);
    QFETCH(QString, reason);
    const QString path = root.filePath(name);
    if (name.startsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkpath(path));
    } else if (name.startsWith(QLatin1String("large"))) {
        // A good export, then nothing (a hole) up to one byte too many.
        QFile large(path);
        // The front is a real export with valid sections, so the size is the thing to refuse here.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.write(good) == good.size());
        QVERIFY(large.resize(qint64(ExportFile::MaxFileSize) + 1));
    } else if (name.startsWith(QLatin1String("pipe"))) {
        QVERIFY(PipeWaitGuard::makePipe(path));
    } else if (name.startsWith(QLatin1String("socket"))) {
        QVERIFY(bindSocket(path));
    } else if (name.startsWith(QLatin1String("device"))) {
        // The link is followed and the device behind it judged: the cause is NotAFile, whereas
        // exporting onto a link gives the cause Link.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    const QJsonObject before = persistentJson();
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy problem(db, &DbMan::fileProblem);
    QSignalSpy error(db, &DbMan::dbError);
    QSignalSpy load(net->database->getCommand(), &database::command::cmd_data_t::onCommandRequest);
    // The guard has to be in place before the restore starts, because a restore stuck in open()
    // would hold this thread and nothing here could free it.
    PipeWaitGuard guard(path);
    db->restore_database_from_file(path);
    guard.stop();
    // A count above zero would mean that the restore came back just because the guard helped,
    // which the statuses below would not show.
    QVERIFY2(guard.released() == 0, "the restore waited in open() on the pipe until the test wrote to it");
    // CREATING_DB is missing on purpose: a file that was not read must not get as far as the
    // database.
    QCOMPARE(statuses(status),
             (QList<int>{DbMan::DBMAN_IMPORT_STATUS_STARTED, DbMan::DBMAN_IMPORT_STATUS_READ_FILE,
                         DbMan::DBMAN_IMPORT_STATUS_FILE_NOT_READ, DbMan::DBMAN_IMPORT_STATUS_DONE}));
    QCOMPARE(problem.count(), 1);
    QCOMPARE(problem.first().at(0).toInt(), int(NetMan::DB_FILE_IMPORT_NOT_READ));
    QCOMPARE(problem.first().at(1).toString(), path);
    QCOMPARE(problem.first().at(2).toInt(), cause);
    QCOMPARE(problem.first().at(3).toString(), reason);
    // The problem is told through fileProblem alone; a dbError as well would report it twice.
    QCOMPARE(error.count(), 0);
    QCOMPARE(load.count(), 0);
    waitIdle();
    QCOMPARE(persistentJson(), before);
}

// Export and restore wait while the panel database checks itself.
void TestExportRestore::consistencyWait()
{
    const QString path = root.filePath(QStringLiteral("consistency.xvq"));
    // A whole load starts a consistency run.
    const QJsonObject data = persistentJson();
    db->request_set_database(data);
    // The load runs on the network thread, so the test waits until the run has begun. Exporting
    // earlier could find the database idle and miss the waiting it is meant to test.
    QTRY_VERIFY_WITH_TIMEOUT(db->isConsistencyInRun(), 5000);
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    db->backup_database_to_file(path);
    // The call came back after the run had ended, so it waited by itself and the caller has
    // nothing to wait for.
    QVERIFY(!db->isConsistencyInRun());
    QCOMPARE(statuses(status), (QList<int>{DbMan::DBMAN_BACKUP_STATUS_STARTED,
                                           DbMan::DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_STARTED,
                                           DbMan::DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_DONE,
                                           DbMan::DBMAN_BACKUP_STATUS_DONE}));
    // The load put back the same data, so the export equals the first one. It also leaves a good
    // file at this path for the restore below.
    QCOMPARE(readFile(path), good);

    waitIdle();
    // The first run is over, so a second load is needed to have one in progress during the
    // restore.
    db->request_set_database(data);
    QTRY_VERIFY_WITH_TIMEOUT(db->isConsistencyInRun(), 5000);
    status.clear();
    db->restore_database_from_file(path);
    // A restore reads the file first and waits after CREATING_DB, while the export above waits
    // right after its start.
    QCOMPARE(statuses(status), (QList<int>{DbMan::DBMAN_IMPORT_STATUS_STARTED, DbMan::DBMAN_IMPORT_STATUS_READ_FILE,
                                           DbMan::DBMAN_IMPORT_STATUS_CREATING_DB,
                                           DbMan::DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_STARTED,
                                           DbMan::DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_DONE,
                                           DbMan::DBMAN_IMPORT_STATUS_DONE}));
}

void TestExportRestore::restoreFromObject()
{
    const QJsonObject data = persistentJson();
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy error(db, &DbMan::dbError);
    QSignalSpy load(net->database->getCommand(), &database::command::cmd_data_t::onCommandRequest);
    db->restore_database_from_object(data);
    // Restoring from an object reads no file, so the statuses for reading and creating do not
    // appear.
    QCOMPARE(statuses(status),
             (QList<int>{DbMan::DBMAN_RESTORE_STATUS_STARTED, DbMan::DBMAN_RESTORE_STATUS_DONE}));
    QCOMPARE(load.count(), 1);
    waitIdle();
    QCOMPARE(persistentJson(), data);

    // A migration error is reported before the closing status.
    status.clear();
    QJsonObject old = data;
    // insert replaces the whole `versions` object, so the database version is the sole entry left
    // in it.
    old.insert(QStringLiteral("versions"), QJsonObject{{QStringLiteral("database"), QStringLiteral("0.1.0")}});
    db->restore_database_from_object(old);
    QCOMPARE(statuses(status), (QList<int>{DbMan::DBMAN_RESTORE_STATUS_STARTED,
                                           DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE,
                                           DbMan::DBMAN_RESTORE_STATUS_DONE}));
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(1).toInt(), int(DbMan::DBMAN_ERROR_INVALID_DATABASE_VERSION));
    // The count is still that of the first restore: the refused object sent no load request.
    QCOMPARE(load.count(), 1);
    // Gives a request that was sent by mistake the time to arrive; comparing at once could pass
    // before it had any effect.
    settle();
    QCOMPARE(persistentJson(), data);
}

void TestExportRestore::externalImportRefused()
{
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy error(db, &DbMan::dbError);
    const QString path = root.filePath(QStringLiteral("external.xvq"));
    // The file is a good export, so the refusal cannot come from its content.
    QVERIFY(writeFile(path, good));
    db->onImportExternalConf(path);
    // The import is refused before a restore begins, so not even a STARTED status is given.
    QCOMPARE(status.count(), 0);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(1).toInt(), int(DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE));
}

// The maximal project is over every BAOS memory limit: the warnings come
// in section order and the file is written all the same.
void TestExportRestore::sizeWarnings()
{
    QString message;
    QVERIFY2(MaximalProject::writeFiles(root.path() + QStringLiteral("/conf/4"), &message), qPrintable(message));
    // The same order as in cleanupTestCase: the database manager lets go before the network side
    // is taken down. The new index has to be set before createDatabase, as in initTestCase.
    db->resetDatabase();
    onNetworkThread([this] { net->uninitialize(true); });
    db->projectIndex = QStringLiteral("4");
    QVERIFY(initializeOffline(QStringLiteral("4")));
    db->createDatabase();
    waitIdle();

    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    const QString path = root.filePath(QStringLiteral("maximal.xvq"));
    db->backup_database_to_file(path);
    const QList<Section> sections = splitSections(readFile(path));
    QCOMPARE(sections.size(), int(SectionCount));
    // The expected warnings are worked out from the file itself, so they stay right when the
    // maximal project changes in size.
    QList<int> expected{DbMan::DBMAN_BACKUP_STATUS_STARTED};
    // Eight bytes are added to the payload and the limit itself is still allowed: a payload of
    // 10232 bytes measures 10240 and gives no warning, one of 10233 does.
    const auto measured = [&](int section) { return 4 + sections.at(section).length + 4; };
    // Versions and database share one limit. Their payloads may have 40948 bytes together, which
    // with the 12 added makes 40960.
    if (4 + sections.at(Versions).length + 4 + sections.at(Database).length + 4 > 40960)
        expected.append(DbMan::DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING);
    if (measured(Schedulers) > 10240)
        expected.append(DbMan::DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING);
    if (measured(Scenary) > 10240)
        expected.append(DbMan::DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING);
    expected.append(DbMan::DBMAN_BACKUP_STATUS_DONE);
    qInfo("sections: versions %d, database %d, schedulers %d, scenary %d bytes", sections.at(Versions).length,
          sections.at(Database).length, sections.at(Schedulers).length, sections.at(Scenary).length);
    // Without this the test could pass with no warning at all, if the project became small enough.
    QVERIFY(expected.contains(DbMan::DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING));
    QCOMPARE(statuses(status), expected);

    // The limits page measures without an export; the checked form warns.
    status.clear();
    // The array has the section's length in front of the payload, hence the 4. With `false` it is
    // just measured and no status is emitted.
    QCOMPARE(db->scheduler_compressed_array(false).size(), 4 + sections.at(Schedulers).length);
    QCOMPARE(status.count(), 0);
    db->scheduler_compressed_array();
    QCOMPARE(statuses(status), QList<int>{DbMan::DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING});

    // The maximal project restores to itself.
    const QJsonObject original = persistentJson();
    status.clear();
    db->restore_database_from_file(path);
    QCOMPARE(statuses(status).last(), int(DbMan::DBMAN_IMPORT_STATUS_DONE));
    // Four statuses are those of an accepted file, so none of the failures can hide before the
    // closing DONE.
    QCOMPARE(status.count(), 4);
    waitIdle();
    QCOMPARE(persistentJson(), original);
}

// The object function list the program carries: every element class and
// the system datapoints, their function keys in their order, a name in four
// languages for each direction a datapoint has.
void TestExportRestore::objectFunctionList()
{
    // The raw text is kept beside the parsed list because a QJsonObject sorts its keys: the order
    // in the file can be checked in the text alone.
    const QByteArray raw = readFile(QStringLiteral(":/conf/data/baos/ofl.json"));
    QJsonParseError error{};
    const QJsonObject list = QJsonDocument::fromJson(raw, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Indented by four blanks.
    QVERIFY(raw.startsWith("{\n    \"version\": \"1.0.2\",\n    \"psoe_onoff\": {"));

    const QList<QPair<QString, QStringList>> classes{
        {"psoe_onoff", {"lock_ui", "onoff"}},
        {"psoe_dimmer", {"lock_ui", "onoff", "dimming"}},
        {"psoe_cmdbtn", {"lock_ui", "value"}},
        {"psoe_customslider", {"lock_ui", "value"}},
        {"psoe_music", {"lock_ui", "playpause", "volume", "track_title", "track_interpret", "previous", "next"}},
        {"psoe_raffstore",
         {"lock_ui", "position", "lam_position", "updown", "updown_step", "lam_updown", "lam_updown_step"}},
        {"psoe_rgb",
         {"lock_ui", "onoff", "dimming", "color_white", "color_red", "color_green", "color_blue", "color_rgb",
          "color_rgbw", "color_hue", "color_saturation", "color_value", "color_hsv", "color_hsvw"}},
        {"psoe_scenario", {"lock_ui", "knxscenario"}},
        {"psoe_shutter", {"lock_ui", "updown", "updown_step"}},
        {"psoe_shutterpercent", {"lock_ui", "position", "updown", "updown_step"}},
        {"psoe_thermostat",
         {"lock_ui", "operation_mode", "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off", "opm_offon",
          "fan_automan", "fan_speed", "fan_onoff", "setpoint_heating", "setpoint_cooling", "setpoint_shared",
          "setpoint_offset", "wintersummer", "temperature", "humidity", "heating_onoff", "cooling_onoff",
          "setpoint_calc"}},
        {"psoe_thermo_logic", {"lock_ui", "idactual", "idhvac", "idsetpoint", "idoutput", "idseason"}},
        {"psoe_3state", {"lock_ui", "onoffauto"}},
        {"psoe_tunablewhite", {"lock_ui", "onoff", "dimming", "white_tune"}},
        {"psoe_pres_sim", {"lock_ui"}},
        {"psoe_schedulers", {"lock_ui"}}};
    QStringList expectedKeys{"version"};
    int from = 0;
    int nameSets = 0;
    // Goes down through the nested objects until it meets "command" or "status", which hold the
    // names and end the descent. It has to be a std::function to be able to call itself. A value
    // that is no object becomes an empty one and adds nothing.
    const std::function<void(const QJsonObject &, const QString &)> names = [&](const QJsonObject &object,
                                                                                 const QString &where) {
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.key() == QLatin1String("command") || it.key() == QLatin1String("status")) {
                const QJsonObject set = it.value().toObject();
                // keys() returns the keys sorted, so this demands exactly these four languages
                // whatever their order in the file.
                QCOMPARE(set.keys(), (QStringList{"de", "en", "fr", "it"}));
                for (const QJsonValue &name : set)
                    QVERIFY2(!name.toString().isEmpty(), qPrintable(where));
                ++nameSets;
            } else {
                names(it.value().toObject(), where + QLatin1Char('/') + it.key());
            }
        }
    };
    // Each search starts where the last class was found, so a class that stands too early in the
    // file gives -1 and fails.
    for (const auto &entry : classes) {
        expectedKeys << entry.first;
        // The class and its keys in the order given.
        from = raw.indexOf(QStringLiteral("\n    \"%1\": {").arg(entry.first).toUtf8(), from);
        QVERIFY2(from > 0, qPrintable(entry.first));
        int at = from;
        for (const QString &key : entry.second) {
            // The line break and eight blanks pin the match to keys directly below a class; the
            // same word deeper in the tree has more blanks.
            at = raw.indexOf(QStringLiteral("\n        \"%1\": {").arg(key).toUtf8(), at);
            QVERIFY2(at > 0, qPrintable(entry.first + QLatin1Char('/') + key));
        }
        const QJsonObject functions = list.value(entry.first).toObject();
        QStringList sorted = entry.second;
        sorted.sort();
        // The text search shows that the keys are there in order; this shows that the class has no
        // others, and that none was found in a later class.
        QCOMPARE(functions.keys(), sorted);
        for (auto it = functions.constBegin(); it != functions.constEnd(); ++it) {
            const QJsonObject function = it.value().toObject();
            QVERIFY(function.contains(QStringLiteral("command")) || function.contains(QStringLiteral("status")));
            names(function, entry.first + QLatin1Char('/') + it.key());
        }
    }
    expectedKeys << "system";
    QStringList sortedKeys = expectedKeys;
    sortedKeys.sort();
    // Compares the complete set, so a class missing from the table above is noticed as well.
    QCOMPARE(list.keys(), sortedKeys);
    const QJsonObject system = list.value(QStringLiteral("system")).toObject();
    // The system datapoints lie at different depths, which is why the descent does not count on a
    // fixed number of levels.
    names(system, QStringLiteral("system"));
    // Counts the sets of names over all classes and the system part, so a direction that was added
    // or lost shows up even where the keys are unchanged.
    QCOMPARE(nameSets, 138);

    // The names that tell what a datapoint does.
    const auto name = [&](const QStringList &path, const char *direction) {
        QJsonObject object = list;
        for (const QString &step : path)
            object = object.value(step).toObject();
        // A step that does not exist gives an empty object and in the end an empty text. The last
        // checks of this test use that to show that a direction is absent.
        return object.value(QLatin1String(direction)).toObject().value(QStringLiteral("en")).toString();
    };
    QCOMPARE(name({"psoe_onoff", "lock_ui"}, "status"), QStringLiteral("Lock, Element"));
    QCOMPARE(name({"psoe_onoff", "onoff"}, "command"), QStringLiteral("On/Off, Switch"));
    QCOMPARE(name({"psoe_onoff", "onoff"}, "status"), QStringLiteral("On/Off, Switch, Status"));
    QCOMPARE(name({"psoe_dimmer", "dimming"}, "command"), QStringLiteral("Value, Dim"));
    QCOMPARE(name({"psoe_thermostat", "setpoint_heating"}, "command"), QStringLiteral("Set, Temperature Setpoint Base"));
    QCOMPARE(name({"psoe_scenario", "knxscenario"}, "command"), QStringLiteral("Call Up/Save Scene"));
    QCOMPARE(name({"system", "drivers", "driver_clock", "id_item_time"}, "command"),
             QStringLiteral("Transmit cyclically/Display"));
    QCOMPARE(name({"system", "presencesimulation", "idItem"}, "command"), QStringLiteral("Present/Absent"));
    QCOMPARE(name({"system", "smartbutton", "id_item_rgb"}, "command"), QStringLiteral("LED programming mode"));
    QCOMPARE(name({"system", "smartbutton", "id_item_listen_index"}, "status"), QStringLiteral("Call up/save"));
    QCOMPARE(name({"system", "storage", "objects_list", "guifunction", "2", "id"}, "status"),
             QStringLiteral("Indoor temperature, Display"));
    // Only the status of the lock and of the status-only datapoints.
    QVERIFY(name({"psoe_music", "track_title"}, "command").isEmpty());
    // The opposite case to the track title: this value has a command and no status.
    QVERIFY(name({"psoe_cmdbtn", "value"}, "status").isEmpty());
}

QTEST_MAIN(TestExportRestore)
#include "tst_export_restore.moc"
