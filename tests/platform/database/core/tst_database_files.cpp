// Database files: save, load, migration and what bad input does.

#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"
#include "persistent/objects/elements/psoe_dimmer.h"
#include "persistent/objects/elements/psoe_room.h"
#include "utility/json_file_t.h"
#include "utility/serializer.h"

#include "FailingDrive.h"
#include "JsonSerializer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace database;
using definition::service_t;
using definition::type_brand_t;
using persistent::definition::ps_knx_mode_t;

namespace {

// Several tests lean on details of this text. The saved form must exceed 1 KiB for
// failedWriteKeepsFile, item 1 must be called "Lamp" and the item keys must be 1 and 2 for
// badInput, and the room 9 and the dimmer 5 refer to each other. Element 9 is written before 5 on
// purpose of the key order check, which expects 5 first.
const QByteArray Seed = R"({
    "versions": {"database": "2.1.0", "comunication": "1.1.3"},
    "general": {"description": "Flat", "latitude": 45.25},
    "items": {"objects_list": {"1": {"name": "Lamp", "command": "1/1/1"},
                               "2": {"name": "Blind", "flags": 32}}},
    "elements": {"objects_list": {"9": {"type": 11, "name": "Living", "element_list": ["5"]},
                                  "5": {"type": 1, "name": "Dimmer", "rooms": ["9"]}},
                 "page_stack": {"0": ["9"], "sys": ["sys_plugin"]},
                 "options": {"flags": 16}},
    "users": {"objects_list": {"99": {"name": "Administrator", "perm": -1}}},
    "notify": {"enabled": false, "sound_loop": 3,
               "objects_list": {"1": {"name": "Alarm", "verbosity": "alarm"}},
               "emails": {"1": {"address": "a@example.org", "def": true}}},
    "drivers": {"knx_mode": "baos", "driver_baos": {"enabled": true}},
    "storage": {"objects_list": {"guifunction": {"1": {"id": "2", "name": "visu_temp_out"}}}}
})";

// Each caller owns a fresh database, so nothing loaded by one test or data row can show up in
// another. The BAOS mode passed here is the one missingFileGivesDefaults expects to find again.
std::unique_ptr<database_t> makeDatabase()
{
    return std::make_unique<database_t>(service_t::client, type_brand_t::KAVORI, ps_knx_mode_t::baos);
}

// Text that does not parse gives an empty object instead of an error, so a typing slip in a
// literal shows up only in the checks that follow.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A file that cannot be opened gives the same empty array as an empty file. The callers compare
// against content that is not empty, so a missing file still fails their check.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates a file in place, so one that exists keeps its mode. The bytes
// may sit in the buffer of QFile until its destructor closes the file on return, after which
// callers can read them by path.
bool writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

using ::utility::files::FileFailure;

// Qt Test runs the private slots in the order declared: initTestCase once, init before each test
// function and before each row of a function that has a matching _data slot. The tests share the
// temporary folder and the logger but build their own databases, so they must use distinct file
// names or overwrite what they find, and they rely on init for an empty log.
class tst_database_files : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveAndReloadKeepTablesAndHash();
    void missingFileGivesDefaults();
    void serializerMakesDataObjects();
    void needMigration_data();
    void needMigration();
    void migratesOlderMajor();
    void badInput_data();
    void badInput();
    void failedWriteKeepsFile();
    void writeKeepsPermissions_data();
    void writeKeepsPermissions();
    void writeWhereModesCannotChange_data();
    void writeWhereModesCannotChange();
    void realtimeOfOtherMajorIsDropped();

private:
    // Kept out of the slots section, because Qt Test would run a private slot without arguments as
    // a test.
    QString logText();

    // Holds every file the tests write, the log included, and is deleted with its content when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    ::utility::logs::classlogs *m_logs = nullptr;
};

// The folder is checked first because the log folder lies inside it. The file gets the verbose
// level since the tests search it for messages, while stdout is held to the fatal level so that
// the errors provoked by bad input do not fill the test output.
void tst_database_files::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_logs = ::utility::logs::classlogs::createInstance();
    m_logs->setlogFolderName(m_dir.path() + QStringLiteral("/logs"));
    m_logs->setLogFileName(QStringLiteral("database"), 4096, 2);
    m_logs->setVerbosityFile(::utility::logs::LOG_LEVEL_VERBOSE);
    m_logs->setVerbosityStdout(::utility::logs::LOG_LEVEL_FATAL);
    QVERIFY(m_logs->initLogFile());
}

// Runs before every data row too. Without the emptying, a message such as "no JSON object", which
// three rows of badInput expect, could be found from an earlier row and hide that the current one
// logged nothing.
void tst_database_files::init()
{
    m_logs->stopLogging();
    QVERIFY(m_logs->emptyLogFile());
}

// Logging is stopped before the file is read, so call this after the step whose messages are
// wanted. The result covers what was logged since init emptied the file.
QString tst_database_files::logText()
{
    m_logs->stopLogging();
    return QString::fromUtf8(readAll(m_logs->logFilePath()));
}

// Loads both parts of a database, writes each to its file, reads them into a second database and
// compares the two. Comparing whole JSON objects covers fields that the single checks further down
// do not name.
void tst_database_files::saveAndReloadKeepTablesAndHash()
{
    const auto db = makeDatabase();
    int errors = 0;
    QVERIFY(db->getPersistent()->loadFromJson(json(Seed), errors));
    QCOMPARE(errors, 0);
    const QJsonObject realtime = json(R"({"items": {"objects_list": {"1": {"value": "1"}}},
                                          "installation": {"description": "Home"}})");
    // The major version comes as an argument here, as the realtime text has no versions section of
    // its own. Passing the current one lets the data in; realtimeOfOtherMajorIsDropped covers the
    // other case.
    QVERIFY(db->getRealtime()->loadFromJson(realtime, migration::migration_t::currentMajor(), errors));
    QCOMPARE(errors, 0);

    const QString persistentPath = m_dir.filePath(QStringLiteral("database_persistent.json"));
    const QString realtimePath = m_dir.filePath(QStringLiteral("database_realtime.json"));
    QVERIFY(db->getPersistent()->saveToFile(persistentPath, false));
    QVERIFY(db->getRealtime()->saveToFile(realtimePath, false));

    // A second database is needed: reloading into the first would compare equal even if the files
    // had lost something that was still in memory.
    const auto reloaded = makeDatabase();
    QVERIFY(reloaded->getPersistent()->loadFromJson(
        reloaded->getPersistent()->readFromFile(persistentPath), errors));
    // The persistent part's readFromFile also reads the realtime file, as it returns the JSON
    // object and leaves the loading to the caller.
    QVERIFY(reloaded->getRealtime()->loadFromJson(reloaded->getPersistent()->readFromFile(realtimePath),
                                                  migration::migration_t::currentMajor(), errors));
    QCOMPARE(errors, 0);
    QCOMPARE(reloaded->getPersistent()->getJdata(), db->getPersistent()->getJdata());
    // The hash must depend on content alone. If it took in something like the time of loading or
    // the order of insertion, it would differ here although the data is equal.
    QCOMPARE(reloaded->getPersistent()->getHash(), db->getPersistent()->getHash());
    QCOMPARE(reloaded->getRealtime()->getJdata(), db->getRealtime()->getJdata());

    const persistent::ps_data_t *data = reloaded->getPersistent()->getData();
    // The casts show that the number in "type" picks the class: 11 gives a room and 1 a dimmer. An
    // element made as a plain base object would give null here.
    QVERIFY(qobject_cast<persistent::objects::psoe_room *>(data->getElements()->list(QStringLiteral("9"))));
    QVERIFY(qobject_cast<persistent::objects::psoe_dimmer *>(data->getElements()->list(QStringLiteral("5"))));
    // The seed lists 9 before 5, so this expects the keys in sorted order, not in the order of the
    // text.
    QCOMPARE(data->getElements()->getObjects().keys(), (QStringList{QStringLiteral("5"), QStringLiteral("9")}));
    QCOMPARE(data->getNotify()->getSoundLoop(), 3);
    QCOMPARE(data->getNotify()->list_email(QStringLiteral("1"))->getAddress(), QStringLiteral("a@example.org"));
    QCOMPARE(data->getStorage()->list(QStringLiteral("guifunction")).value("1").toObject().value("id").toString(),
             QStringLiteral("2"));
    QCOMPARE(reloaded->getRealtime()->getData()->getItems()->list(QStringLiteral("1"))->getValue(),
             QStringLiteral("1"));

    // The hash is the SHA-1 of the compact text: 40 lower-case hex digits.
    QVERIFY(QRegExp(QStringLiteral("[0-9a-f]{40}")).exactMatch(db->getPersistent()->getHash()));
}

// Reading a path that does not exist gives an empty object, and nothing is loaded afterwards. What
// the remaining checks see is therefore what the constructor put into the database.
void tst_database_files::missingFileGivesDefaults()
{
    const auto db = makeDatabase();
    const QJsonObject missing = db->getPersistent()->readFromFile(m_dir.filePath(QStringLiteral("none.json")));
    QVERIFY(missing.isEmpty());
    // The defaults of a new database: administrator, page stack, BAOS mode.
    const persistent::ps_data_t *data = db->getPersistent()->getData();
    QVERIFY(data->getUsers()->list(QStringLiteral("99")));
    QCOMPARE(data->getElements()->getPageStack().value(QStringLiteral("sys")), QStringList{QStringLiteral("sys_plugin")});
    QVERIFY(data->getDrivers()->getKnxMode() == ps_knx_mode_t::baos);
    QCOMPARE(data->getVersions()->getDatabase(), database_t::getVersion());
    // A new database must count as current. Otherwise one saved untouched would be sent through
    // migration the next time it is loaded.
    QCOMPARE(migration::migration_t::getInstance()->needMigration(db->getPersistent()->getJdata()), 0);
}

// The program reads and writes whole data objects with the shared
// serializer; element classes survive, and a copy is independent.
void tst_database_files::serializerMakesDataObjects()
{
    // This database, filled through loadFromJson, is the reference for the object the serializer
    // builds from the same text.
    const auto db = makeDatabase();
    int errors = 0;
    QVERIFY(db->getPersistent()->loadFromJson(json(Seed), errors));

    QString error;
    // The serializer returns a bare pointer, which the unique_ptr takes over so that the object is
    // freed when a check returns early.
    std::unique_ptr<persistent::ps_data_t> made(
        database::utility::serializer().deserialize<persistent::ps_data_t *>(json(Seed), nullptr, &error));
    QVERIFY2(made, qPrintable(error));
    QCOMPARE(made->toJson(), db->getPersistent()->getJdata());
    QCOMPARE(database::utility::serializer().serializeObject(made.get()), made->toJson());
    QVERIFY(qobject_cast<persistent::objects::psoe_room *>(made->getElements()->list(QStringLiteral("9"))));

    // Copying the whole tree is tested in two steps: the copy has no parent and gives equal JSON,
    // then the original's items are emptied and the copy must still hold its two. A copy sharing
    // its records with the original would fail the second step.
    const persistent::ps_data_t copy(*made);
    QVERIFY(!copy.parent());
    QCOMPARE(copy.toJson(), made->toJson());
    // The table is replaced through the Qt property, by name, with an empty object. The returned
    // flag is not looked at, as the next check reads the outcome from the table itself.
    made->getItems()->setProperty("objects_list", QJsonObject());
    QVERIFY(made->getItems()->getObjects().isEmpty());
    QCOMPARE(copy.getItems()->getObjects().size(), 2);

    // A map of the caller's records set as a property: the table keeps copies.
    persistent::objects::psoe_room room;
    // The record lives on the stack of this function, so a table that kept the pointer would be
    // left with one to a dead object. That is why the address is compared below as well as the
    // name.
    room.setName(QStringLiteral("Hall"));
    // setProperty returns false when the class declares no such property or cannot convert the
    // value, so this also checks that the map type is accepted.
    QVERIFY(made->getElements()->setProperty(
        "objects_list", QVariant::fromValue(persistent::objects::ps_elements_map{{QStringLiteral("1"), &room}})));
    const auto *held = qobject_cast<persistent::objects::psoe_room *>(made->getElements()->list(QStringLiteral("1")));
    QVERIFY(held && held != &room);
    QCOMPARE(held->getName(), QStringLiteral("Hall"));
    // Setting the map replaces the table instead of adding to it: elements 5 and 9 are gone and
    // only 1 is left.
    QCOMPARE(made->getElements()->getObjects().size(), 1);
}

// The codes expected of needMigration are 1 for an older major that can be migrated, 0 for the
// current one, -2 for a newer one and -1 for a version that is unreadable or too old to be
// supported. Only the major part decides: 2.0.7 needs nothing although a database may carry 2.1.0.
void tst_database_files::needMigration_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("major");

    QTest::newRow("older major") << QStringLiteral("1.4.2") << 1 << QStringLiteral("1");
    QTest::newRow("same major") << QStringLiteral("2.0.7") << 0 << QStringLiteral("2");
    QTest::newRow("newer major") << QStringLiteral("3.0.0") << -2 << QStringLiteral("3");
    QTest::newRow("unreadable") << QStringLiteral("x.1") << -1 << QStringLiteral("x");
    QTest::newRow("unsupported") << QStringLiteral("0.9") << -1 << QStringLiteral("0");
}

// Checks the code for a version and then that migrate_persistent acts on it. The version must also
// survive being split and joined again, so "0.9" stays at two parts and is not padded to three.
void tst_database_files::needMigration()
{
    QFETCH(QString, version);
    QFETCH(int, code);
    QFETCH(QString, major);

    const QJsonObject data{{"versions", QJsonObject{{"database", version}}}};
    migration::migration_t *migration = migration::migration_t::getInstance();
    QCOMPARE(migration->needMigration(data), code);
    QCOMPARE(migration->versions(data).first(), major);
    QCOMPARE(migration->versions(data).join(QLatin1Char('.')), version);

    // Migration works on the object it is given. QJsonObject shares its data until one side is
    // changed, so data keeps the original for the comparison at the end.
    QJsonObject copy = data;
    int error = 0;
    // The call succeeds for 0 as well as for 1, so callers need not ask first whether there is
    // anything to do.
    QCOMPARE(migration->migrate_persistent(copy, error), code >= 0);
    // Only refusals are passed on as errors. For 1.4.2 the code is 1 but the error stays 0, while
    // 3.0.0 gives -2 in both.
    QCOMPARE(error, code < 0 ? code : 0);
    if (code < 0)
        QCOMPARE(copy, data);
}

// The test only asks needMigration and never starts a migration itself: loadFromJson has to do it.
// The checks then follow one value or more from each of several sections of the old file into the
// current layout.
void tst_database_files::migratesOlderMajor()
{
    const QString fixture = QFINDTESTDATA("fixtures/database_persistent_v1.json");
    // QFINDTESTDATA gives an empty string when it finds no such file. Checking that here tells a
    // missing fixture apart from a migration that failed.
    QVERIFY(!fixture.isEmpty());
    const auto db = makeDatabase();
    const QJsonObject old = db->getPersistent()->readFromFile(fixture);
    QCOMPARE(migration::migration_t::getInstance()->needMigration(old), 1);

    int errors = 0;
    QVERIFY(db->getPersistent()->loadFromJson(old, errors));
    QCOMPARE(errors, 0);
    const persistent::ps_data_t *data = db->getPersistent()->getData();
    QCOMPARE(data->getVersions()->getDatabase(), database_t::getVersion());
    QCOMPARE(data->getItems()->getObjects().size(), 2);
    QCOMPARE(data->getItems()->list(QStringLiteral("2"))->getName(), QStringLiteral("Kitchen dimmer"));
    QCOMPARE(data->getUsers()->list(QStringLiteral("99"))->getPerm(), -1);
    // Room 10 must still list element 11, and 11 must still be a dimmer, so ids, references and
    // element classes all have to come through the migration together.
    const auto *room = qobject_cast<persistent::objects::psoe_room *>(data->getElements()->list(QStringLiteral("10")));
    QVERIFY(room);
    QCOMPARE(room->getElement_list(), QStringList{QStringLiteral("11")});
    QVERIFY(qobject_cast<persistent::objects::psoe_dimmer *>(data->getElements()->list(QStringLiteral("11"))));
    QCOMPARE(data->getElements()->getPageStack().value(QStringLiteral("0")), QStringList{QStringLiteral("10")});
    QCOMPARE(data->getElements()->getOptions().value(QStringLiteral("flags")).toInt(), 16);
    QVERIFY(data->getDrivers()->getKnxMode() == ps_knx_mode_t::baos);
    QCOMPARE(data->getNotify()->getSoundLoop(), 2);
    QCOMPARE(data->getGeneral()->getDescription(), QStringLiteral("Old house"));
    // The result must count as current, or the same data would be migrated a second time after
    // being saved and loaded.
    QCOMPARE(migration::migration_t::getInstance()->needMigration(db->getPersistent()->getJdata()), 0);
}

// Two kinds of rows: with loaded false the count is -1 and the items are still those of the seed;
// with loaded true the count is the number of bad values and the items are those of the new
// content.
void tst_database_files::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("logged");

    const QStringList seedItems{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("malformed JSON") << QByteArray(R"({"items": {"objects_list": )") << false << -1
                                    << seedItems << QStringLiteral("no JSON object");
    // Half of the seed cannot parse, because its outermost brace is closed only at the very end.
    QTest::newRow("truncated file") << Seed.left(Seed.size() / 2) << false << -1 << seedItems
                                    << QStringLiteral("no JSON object");
    // This is valid JSON, but an array at the top level is refused just like text that does not
    // parse.
    QTest::newRow("not an object") << QByteArray("[1, 2]") << false << -1 << seedItems
                                   << QStringLiteral("no JSON object");
    QTest::newRow("no database in it") << QByteArray(R"({"colour": "red"})") << false << -1
                                       << seedItems << QStringLiteral("holds no database section");
    QTest::newRow("newer major") << QByteArray(R"({"versions": {"database": "7.0.0"}, "items": {}})")
                                 << false << -1 << seedItems << QStringLiteral("higher than supported");
    // The two errors are the number given as a name and the text given as sound_loop. Item 3 is
    // added, item 1 stays, and item 2 of the seed goes because the new list does not have it.
    QTest::newRow("wrong value types")
        << QByteArray(R"({"items": {"objects_list": {"1": {"name": 5}, "3": {"name": "ok"}}},
                          "notify": {"sound_loop": "long"}})")
        << true << 2 << QStringList{QStringLiteral("1"), QStringLiteral("3")}
        << QStringLiteral("expected a string");
    // One error is the section "bogus", the other the field "colour". Neither stops item 4 from
    // being loaded with its name.
    QTest::newRow("unknown keys")
        << QByteArray(R"({"bogus": 1, "items": {"objects_list": {"4": {"name": "a", "colour": "red"}}}})")
        << true << 2 << QStringList{QStringLiteral("4")} << QStringLiteral("unknown field 'colour'");
    // Such a record counts as one error however many unknown fields it has: item 1 has two and
    // item 5 has none at all, which makes 2. Item 1 stays because the seed had already made it,
    // while item 5 is not created.
    QTest::newRow("record of unknown fields only")
        << QByteArray(R"({"items": {"objects_list": {"1": {"colour": "red", "n": {}}, "3": {"name": "ok"},
                                                     "5": {}}}})")
        << true << 2 << QStringList{QStringLiteral("1"), QStringLiteral("3")}
        << QStringLiteral("objects_list/5: no known field");
    // Type 99 is the one error; type 0 is not counted. An items section without an objects_list
    // leaves the item table empty, so no seed items are expected.
    QTest::newRow("unknown element type")
        << QByteArray(R"({"items": {}, "elements": {"objects_list": {"1": {"type": 99}, "2": {"type": 0}}}})")
        << true << 1 << QStringList() << QStringLiteral("unknown element type 99");
}

// Unusable input leaves the database as it was; usable input is loaded
// except its bad values, each counted and logged.
void tst_database_files::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(int, errors);
    QFETCH(QStringList, items);
    QFETCH(QString, logged);

    // The seed goes in first, so that "unchanged" can be told from "empty" and a record that fails
    // to load has an earlier value to keep.
    const auto db = makeDatabase();
    int count = 0;
    QVERIFY(db->getPersistent()->loadFromJson(json(Seed), count));
    const QJsonObject before = db->getPersistent()->getJdata();
    const QString path = m_dir.filePath(QStringLiteral("bad.json"));
    QVERIFY(writeAll(path, content));

    // Reset so that the comparison below covers the load of the bad content alone.
    count = 0;
    QCOMPARE(db->getPersistent()->loadFromJson(db->getPersistent()->readFromFile(path), count), loaded);
    QCOMPARE(count, errors);
    QCOMPARE(db->getPersistent()->getData()->getItems()->getObjects().keys(), items);
    if (!loaded)
        QCOMPARE(db->getPersistent()->getJdata(), before);
    // A record that cannot be read keeps what it held.
    if (const auto *lamp = db->getPersistent()->getData()->getItems()->list(QStringLiteral("1")))
        QCOMPARE(lamp->getName(), QStringLiteral("Lamp"));
    // Comes last, since logText stops the logging.
    QVERIFY2(logText().contains(logged), qPrintable(logged));
}

// A save that fails leaves the file that was there.
void tst_database_files::failedWriteKeepsFile()
{
    const auto db = makeDatabase();
    int errors = 0;
    QVERIFY(db->getPersistent()->loadFromJson(json(Seed), errors));
    QDir folder(m_dir.filePath(QStringLiteral("save")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("database_persistent.json"));
    QVERIFY(db->getPersistent()->saveToFile(path));
    const QByteArray saved = readAll(path);
    // The precondition of the whole test: a file of 1 KiB or less would fit under the limit set
    // below and the second save would succeed.
    QVERIFY(saved.size() > 1024);

    // Files may not grow beyond 1 KiB for a moment: the write fails half way.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored from here on because its default action ends the process; ignored, a
    // write past the limit fails with an error that the save can report.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. Lowering the hard one too would keep a process without
    // privileges from raising it again afterwards.
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = db->getPersistent()->saveToFile(path);
    // The limit holds for every file this process writes, so it is lifted before the result is
    // checked: a failing QVERIFY returns at once and would leave the later tests under it.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!written);
    QCOMPARE(readAll(path), saved);
    // The folder may hold nothing but the old file, so a partly written temporary one must have
    // been removed.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("database_persistent.json")});
    QVERIFY(logText().contains(QStringLiteral("Cannot write persistent database")));
}

// The new file gets 0640, which is 0666 without the bits of 027. The mode 0604 is chosen because
// the same umask would cut it to 0600, so the row passes only if the old mode is really put back.
// Owner-only gives 0600 whatever the file had before.
void tst_database_files::writeKeepsPermissions_data()
{
    QTest::addColumn<int>("before"); // -1: no file
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("after");
    // Under the umask 027.
    QTest::newRow("new file") << -1 << false << 0640;
    QTest::newRow("new file, owner only") << -1 << true << 0600;
    QTest::newRow("replaced file keeps its own") << 0604 << false << 0604;
    QTest::newRow("replaced file, owner only") << 0644 << true << 0600;
}

// A write replaces the file with the permissions it had, gives a new one
// those the umask leaves, and leaves nothing else in the folder.
void tst_database_files::writeKeepsPermissions()
{
    QFETCH(int, before);
    QFETCH(bool, ownerOnly);
    QFETCH(int, after);
    // Each row has a folder named after its tag, so the listing at the end sees only what this row
    // wrote.
    QDir folder(m_dir.filePath(QStringLiteral("modes/") + QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("user_pref.json"));
    if (before >= 0) {
        QVERIFY(writeAll(path, "{}"));
        // chmod is used since it ignores the umask and sets exactly the mode of the row.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
    }
    // The umask belongs to the whole process. It is put back right after the write, before any
    // check can return early.
    const mode_t mask = ::umask(027);
    ::utility::files::FileFailure error;
    const bool written = database::utility::json_file_t::writeBytes(path, "{\"a\": 1}", &error, ownerOnly);
    ::umask(mask);
    QVERIFY2(written, qPrintable(error.text()));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type from st_mode and keeps the permission bits along with
    // set-user-id, set-group-id and sticky.
    QCOMPARE(int(info.st_mode & 07777), after);
    QCOMPARE(readAll(path), QByteArray("{\"a\": 1}"));
    // Hidden files are listed too, or a leftover whose name starts with a dot would go unnoticed.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("user_pref.json")});
}

void tst_database_files::writeWhereModesCannotChange_data()
{
    QTest::addColumn<int>("modes");
    QTest::addColumn<int>("before"); // the file's mode, -1: no file
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("cause"); // of the refusal, None: written
    QTest::addColumn<int>("after"); // the file's mode once written
    QTest::addColumn<int>("copy"); // the mode of a copy of it kept
    // A drive that keeps no modes shows its own for every file.
    const int drive = 0755;
    const int refuses = FailingDrive::RefusesModes;
    const int notImplemented = FailingDrive::ModesNotImplemented;
    const int fails = FailingDrive::ModeChangeFails;
    QTest::newRow("refused, replaced") << refuses << 0644 << false << int(FileFailure::None) << drive << drive;
    // The zeros for after and copy are not read: a row with a cause goes to the branch that
    // expects the old file unchanged.
    QTest::newRow("refused, owner only") << refuses << 0644 << true << int(FileFailure::NoPermission) << 0 << 0;
    QTest::newRow("not implemented, replaced") << notImplemented << 0644 << false << int(FileFailure::None) << drive
                                               << drive;
    QTest::newRow("not implemented, owner only") << notImplemented << 0644 << true << int(FileFailure::Other) << 0 << 0;
    // Under the umask 022.
    QTest::newRow("change fails, replaced 0600") << fails << 0600 << false << int(FileFailure::None) << 0600 << 0600;
    // The replaced file keeps 0640 but its copy gets 0600: a copy falls back to owner-only where
    // its mode cannot be changed afterwards.
    QTest::newRow("change fails, replaced 0640") << fails << 0640 << false << int(FileFailure::None) << 0640 << 0600;
    QTest::newRow("change fails, replaced 0444 as root") << fails << 0444 << false << int(FileFailure::None) << 0444
                                                          << 0600;
    // 0666 without the umask 022 is 0644, the normal mode of a new file. The copy again ends at
    // 0600.
    QTest::newRow("change fails, new file") << fails << -1 << false << int(FileFailure::None) << 0644 << 0600;
    // Owner-only is refused even though the file there already has 0600, and the cause tells this
    // drive from the other two: InputOutput here, NoPermission and Other above.
    QTest::newRow("change fails, owner only") << fails << 0600 << true << int(FileFailure::InputOutput) << 0 << 0;
}

// A drive that cannot change a file's mode, whatever it answers: a file and
// a copy of one are written, not yet safe on this drive, and never wider
// than the file replaced or than owner-only (where the drive keeps no
// modes, with the drive's); a file that must be its owner's alone (the
// panel's credentials) is not written, and the old one stays.
void tst_database_files::writeWhereModesCannotChange()
{
    QFETCH(int, modes);
    QFETCH(int, before);
    QFETCH(bool, ownerOnly);
    QFETCH(int, cause);
    QFETCH(int, after);
    QFETCH(int, copy);
    if (!FailingDrive::available())
        QSKIP("the failing drive needs root and /dev/fuse");
    // The tag names the two folders of a row, so each row mounts in a place of its own.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    FailingDrive drive;
    const QString folder = m_dir.filePath(QStringLiteral("drive-") + tag);
    const QString backing = m_dir.filePath(QStringLiteral("backing-") + tag);
    // The files really live in the backing folder and appear through the mounted one. The test
    // writes through the mount and turns to the backing folder only to set a mode.
    QVERIFY(drive.mount(backing, folder, FailingDrive::Modes(modes)));
    const QString path = folder + QStringLiteral("/comunication.json");
    if (before >= 0) {
        QVERIFY(writeAll(path, "{}"));
        // Where the drive itself cannot change it.
        const QByteArray held = QFile::encodeName(backing + QStringLiteral("/comunication.json"));
        QCOMPARE(::chmod(held.constData(), mode_t(before)), 0);
    }
    // Asks through whichever path it is given. A missing file gives -1, which no expected mode
    // equals.
    const auto modeOf = [](const QString &file) {
        struct stat info;
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };

    FileFailure error;
    const mode_t mask = ::umask(022);
    const bool written = database::utility::json_file_t::writeBytes(path, "{\"a\": 1}", &error, ownerOnly);
    ::umask(mask);
    if (cause == FileFailure::None) {
        QVERIFY2(written && error.written(), qPrintable(error.text()));
        QCOMPARE(readAll(path), QByteArray("{\"a\": 1}"));
        QCOMPARE(modeOf(path), after);
        const QString kept = folder + QStringLiteral("/comunication.json.kept");
        // The copy is made from the file just written, so its expected mode follows from the mode
        // in the after column and the drive's behaviour.
        QVERIFY(database::utility::json_file_t::keepCopy(path, kept, &error));
        QCOMPARE(readAll(kept), QByteArray("{\"a\": 1}"));
        QCOMPARE(modeOf(kept), copy);
    } else {
        QVERIFY(!written);
        QCOMPARE(int(error.cause()), cause);
        QCOMPARE(readAll(path), QByteArray("{}"));
        // After a refusal neither a temporary file nor a second version may be left beside the old
        // one.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("comunication.json")});
    }
    QVERIFY(drive.unmount());
}

// Realtime values of another major are turned away as a whole: the load returns false, the data
// stays as it was and no error is counted, unlike a refused persistent file with its -1. The
// content itself is well formed, so the major passed in is the only reason for the refusal.
void tst_database_files::realtimeOfOtherMajorIsDropped()
{
    const auto db = makeDatabase();
    const QJsonObject before = db->getRealtime()->getJdata();
    int errors = 0;
    QVERIFY(!db->getRealtime()->loadFromJson(json(R"({"items": {"objects_list": {"1": {"value": "1"}}}})"),
                                             migration::migration_t::currentMajor() - 1, errors));
    QCOMPARE(errors, 0);
    QCOMPARE(db->getRealtime()->getJdata(), before);
}

// This main makes a QCoreApplication, so the tests run without a display. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_database_files)
#include "tst_database_files.moc"
