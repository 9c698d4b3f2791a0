// Whole loads of the demo installation, the maximal project and a database
// of the first major version: the hash each gives, the road of a restore
// (the file's JSON, migrated, sent as it was read) against the road of the
// records (their JSON sent after a read), record by record, copies of the
// records, and what bad files give.

#include "MaximalProject.h"

#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"
#include "utility/json_file_t.h"
#include "utility/object_tree_t.h"
#include "utility/record_t.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace database;

namespace {

// The leading ":/" names a Qt resource, so the demo comes from what is built into the test and not
// from the disk.
const QString DemoFile = QStringLiteral(":/conf/demo/1/database_persistent.json");

// Two databases made here are set up alike, so a test that compares them sees differences that
// come from what was loaded into each.
std::unique_ptr<database_t> makeDatabase()
{
    return std::make_unique<database_t>(definition::service_t::offline, definition::type_brand_t::KAVORI,
                                        persistent::definition::ps_knx_mode_t::baos);
}

// The two parts are joined with nothing between them, so TRELMARK_SOURCE_ROOT must end in a slash
// for a path such as "tests/platform/..." to resolve.
QString sourceFile(const char *relative)
{
    return QStringLiteral(TRELMARK_SOURCE_ROOT) + QLatin1String(relative);
}

// The error text is dropped here; storedHash() takes an empty object as the sign of a failed read.
QJsonObject readJson(const QString &path)
{
    QString error;
    return database::utility::json_file_t::read(path, &error);
}

// QJsonObject keeps its keys sorted, so the compact text, and with it the hash, does not depend on
// the order or spacing of members in the file.
QString hashOf(const QJsonObject &json)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(json).toJson(QJsonDocument::Compact), QCryptographicHash::Sha1)
            .toHex());
}

// The panel's answer to a load command, as a restore sends it; its
// change list in *changes.
bool loadByCommand(database_t &db, const QJsonObject &payload, QStringList *changes = nullptr)
{
    const QList<QJsonObject> statuses = database_t::applyRequest(
        db, QJsonObject{{QStringLiteral("topic"), QStringLiteral("request/DB/command/load")},
                        {QStringLiteral("payload"), payload}});
    // With any other number of statuses the caller's list keeps what the previous call put there,
    // so check the return value before reading it.
    if (changes && statuses.size() == 1) {
        changes->clear();
        // A status without a change list leaves *changes empty, the same as a status whose list is
        // empty.
        for (const QJsonValue &section : statuses.first().value(QStringLiteral("change_list")).toArray())
            changes->append(section.toString());
    }
    // The presence of the "error" key decides, whatever its value.
    return statuses.size() == 1 && !statuses.first().contains(QStringLiteral("error"));
}

// Every object the data holds, at any depth, by path: its class and JSON.
void collect(const QObject *node, const QString &at, QMap<QString, QPair<QString, QJsonObject>> *out)
{
    // The path grows by the parts held() gives: parts "a" and "b" below "/x" make "/x/a/b". Paths
    // must be unique, since a second insert under the same one would replace the first.
    for (const database::utility::object_tree_t::held_t &held : database::utility::object_tree_t::held(node)) {
        const QString path = at + QLatin1Char('/') + held.first.join(QLatin1Char('/'));
        // The class is kept beside the JSON because objects of two classes can give equal JSON.
        out->insert(path, {QString::fromLatin1(held.second->metaObject()->className()),
                           database::utility::object_tree_t::objectJson(held.second)});
        collect(held.second, path, out);
    }
}

// The walk starts below the root, so the data object itself has no entry. The map holds names and
// JSON, no pointers into the database.
QMap<QString, QPair<QString, QJsonObject>> records(const database_t &db)
{
    QMap<QString, QPair<QString, QJsonObject>> out;
    collect(db.getPersistent()->getData(), QString(), &out);
    return out;
}

using source_t = std::function<QJsonObject()>;

} // namespace

// Qt Test runs the private slots in the order they are declared, each after its _data slot where
// it has one. The tests share nothing but m_dir: each makes its own databases, so one can be run
// alone.
class tst_database_load : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every _data slot, which matters because some of them already take paths in m_dir
    // or read the maximal project from it.
    void initTestCase();
    void storedHash_data();
    void storedHash();
    void restoreRoadMatchesRecordRoad_data();
    void restoreRoadMatchesRecordRoad();
    void copiesMatchTheirJson();
    void changeListNamesChangedSections();
    void badFile_data();
    void badFile();
    void checkCountsAsALoad_data();
    void checkCountsAsALoad();

private:
    // Kept out of the slots, since Qt Test would otherwise run it as a test of its own.
    void fixtures();
    // Holds the files of the maximal project, and the copy.json and bad.json that tests write;
    // removed with its content when the object goes.
    QTemporaryDir m_dir;
};

// If a check fails here, Qt Test runs none of the tests, so they may rely on the directory and the
// project files.
void tst_database_load::initTestCase()
{
    ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
    QVERIFY(m_dir.isValid());
    QVERIFY(MaximalProject::writeFiles(m_dir.path()));
}

void tst_database_load::fixtures()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("asWritten");
    // asWritten: the file is the library's own form, so the hash is that
    // of its compact text too.
    QTest::newRow("demo") << DemoFile << QStringLiteral("cca471445b873b4be3dd4ac97168765acebb6fad") << true;
    QTest::newRow("maximal") << m_dir.filePath(QStringLiteral("database_persistent.json"))
                             << QStringLiteral("db115464ea24df8b3295cdeb5888a9e1987915c5") << true;
    // Both tests expect the same figure for this file, though storedHash() hands it to
    // loadFromJson() as read and restoreRoadMatchesRecordRoad() migrates it first.
    QTest::newRow("first major") << sourceFile("tests/platform/database/core/fixtures/database_persistent_v1.json")
                                 << QStringLiteral("d67d8a294b637244a34c9b3f2ea4a29e84f31f4d") << false;
}

void tst_database_load::storedHash_data()
{
    fixtures();
}

// A load gives the hash the data had when these figures were taken.
void tst_database_load::storedHash()
{
    QFETCH(QString, path);
    QFETCH(QString, hash);
    QFETCH(bool, asWritten);

    const QJsonObject json = readJson(path);
    // An empty object counts as a clean load, as the "empty" row of checkCountsAsALoad_data()
    // shows, so a failed read has to be stopped here.
    QVERIFY(!json.isEmpty());
    const auto db = makeDatabase();
    int errors = 0;
    QVERIFY(db->getPersistent()->loadFromJson(json, errors));
    QCOMPARE(errors, 0);
    QCOMPARE(db->getPersistent()->getHash(), hash);
    if (asWritten)
        QCOMPARE(hashOf(json), hash);
    // Saved and loaded again: the same.
    const QString copy = m_dir.filePath(QStringLiteral("copy.json"));
    QString written;
    QVERIFY(db->getPersistent()->saveToFile(copy, false, &written));
    QCOMPARE(written, hash);
    const auto again = makeDatabase();
    // errors still holds the 0 checked above, so the check that follows means the same whether the
    // load sets the count or adds to it.
    QVERIFY(again->getPersistent()->loadFromJson(again->getPersistent()->readFromFile(copy), errors));
    QCOMPARE(errors, 0);
    QCOMPARE(again->getPersistent()->getHash(), hash);
}

void tst_database_load::restoreRoadMatchesRecordRoad_data()
{
    fixtures();
}

// The restore sends the file's migrated JSON as it was read; the panel
// ends with the same records as when the JSON of records read from it
// is sent.
void tst_database_load::restoreRoadMatchesRecordRoad()
{
    QFETCH(QString, path);
    QFETCH(QString, hash);

    QJsonObject json = readJson(path);
    int code = 0;
    // Migrates json in place, so both roads below start from the same migrated content.
    QVERIFY(migration::migration_t::getInstance()->migrate_persistent(json, code));

    database::utility::apply_result_t result;
    persistent::ps_data_t read;
    read.load(json, result);
    // An error here could mean that the records lack something the file has, and the two roads
    // would then be sent different content.
    QCOMPARE(result.errors, 0);

    const auto byRecords = makeDatabase();
    const auto asRead = makeDatabase();
    QVERIFY(loadByCommand(*byRecords, read.toJson()));
    QVERIFY(loadByCommand(*asRead, json));

    // The fixed figure comes first: two databases that went wrong in the same way would still
    // agree with each other.
    QCOMPARE(asRead->getPersistent()->getHash(), hash);
    QCOMPARE(asRead->getPersistent()->getHash(), byRecords->getPersistent()->getHash());
    const auto expected = records(*byRecords);
    const auto actual = records(*asRead);
    // Guards against a walk that finds next to nothing, with which the loop below would pass
    // without comparing anything.
    QVERIFY(expected.size() > 5);
    // QMap gives its keys sorted, so the lists compare directly. Once they are equal, neither side
    // has an extra record and a loop over one of them is enough.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QCOMPARE(actual.value(it.key()).first, it.value().first);
        // The message gives the path of the record that differs.
        QVERIFY2(actual.value(it.key()).second == it.value().second, qPrintable(it.key()));
    }
}

// A copy of every record is of its class with its content, as a copy
// through its JSON is.
void tst_database_load::copiesMatchTheirJson()
{
    for (const QString &path : {DemoFile, m_dir.filePath(QStringLiteral("database_persistent.json"))}) {
        const auto db = makeDatabase();
        int errors = 0;
        QVERIFY(db->getPersistent()->loadFromJson(readJson(path), errors));
        int copied = 0;
        const auto all = records(*db);
        // A walk by levels: nodes are taken from the front and what they hold is added at the
        // back. The root is opened but not copied.
        QList<const QObject *> pending{db->getPersistent()->getData()};
        while (!pending.isEmpty()) {
            const QObject *node = pending.takeFirst();
            for (const database::utility::object_tree_t::held_t &held : database::utility::object_tree_t::held(node)) {
                // Queued before the cast, so that records held by an object that is no record are
                // reached too.
                pending.append(held.second);
                const auto *record = qobject_cast<const database::utility::record_t *>(held.second);
                if (!record)
                    continue;
                // The meta-object is that of the record's actual class, so the copy is of that
                // class and not of record_t. newInstance() needs an invokable constructor taking a
                // QObject *, and gives null without one, which the check of copy catches. With no
                // parent, the unique_ptr is the sole owner.
                std::unique_ptr<QObject> made(record->metaObject()->newInstance(Q_ARG(QObject *, nullptr)));
                auto *copy = qobject_cast<database::utility::record_t *>(made.get());
                QVERIFY(copy);
                QVERIFY(copy->copyFrom(*record));
                std::unique_ptr<QObject> viaJson(record->metaObject()->newInstance(Q_ARG(QObject *, nullptr)));
                QVERIFY(qobject_cast<database::utility::record_t *>(viaJson.get())->fromJson(record->toJson()));
                QCOMPARE(copy->toJson(), qobject_cast<database::utility::record_t *>(viaJson.get())->toJson());
                QVERIFY(copy->compare(record));
                ++copied;
            }
        }
        // Objects that are no records are skipped, so not all are copied, but at least half must
        // be: 11 objects ask for 11 / 2 = 5 copies. Without this, a cast that failed everywhere
        // would go unnoticed.
        QVERIFY(copied >= all.size() / 2);
    }
}

// A whole load names the sections whose content changed, and only those.
void tst_database_load::changeListNamesChangedSections()
{
    // One database goes through all the loads below, each starting from what the one before left,
    // so their order matters.
    const auto db = makeDatabase();
    const QJsonObject demo = readJson(DemoFile);
    QJsonObject maximal = readJson(m_dir.filePath(QStringLiteral("database_persistent.json")));
    // Reads the data when called, so call it after the load with a snapshot taken before it. The
    // names come in the order of sections(), and the comparisons below therefore check the order
    // of the change list too.
    const auto sectionsDiffering = [&db](const QJsonObject &before) {
        QStringList out;
        const QJsonObject after = db->getPersistent()->getJdata();
        for (const QString &section : persistent::ps_data_t::sections()) {
            if (after.value(section) != before.value(section))
                out.append(section);
        }
        return out;
    };
    QStringList changes;
    QJsonObject before = db->getPersistent()->getJdata();
    QVERIFY(loadByCommand(*db, demo, &changes));
    // Two empty lists would pass the next comparison.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes, sectionsDiffering(before));

    before = db->getPersistent()->getJdata();
    QVERIFY(loadByCommand(*db, maximal, &changes));
    QCOMPARE(changes, sectionsDiffering(before));

    // The same payload a second time changes no section.
    QVERIFY(loadByCommand(*db, maximal, &changes));
    QCOMPARE(changes, QStringList());

    // One field of one record.
    QJsonObject items = maximal.value(QStringLiteral("items")).toObject();
    QJsonObject list = items.value(QStringLiteral("objects_list")).toObject();
    const QString key = list.keys().first();
    QJsonObject item = list.value(key).toObject();
    item.insert(QStringLiteral("name"), QStringLiteral("Renamed"));
    // QJsonObject hands out copies, so the edit must be put back at each level: item into list,
    // list into items, items into maximal. With one step left out the payload would be unchanged
    // and the change list empty.
    list.insert(key, item);
    items.insert(QStringLiteral("objects_list"), list);
    maximal.insert(QStringLiteral("items"), items);
    QVERIFY(loadByCommand(*db, maximal, &changes));
    QCOMPARE(changes, QStringList{QStringLiteral("items")});
}

void tst_database_load::badFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("items");

    // The record badFile() loads first; a refused file must leave it as the one item.
    const QStringList before{QStringLiteral("7")};
    QTest::newRow("empty file") << QByteArray() << false << -1 << before;
    QTest::newRow("malformed") << QByteArray(R"({"items": {"objects_list": {"1": {"name": )") << false << -1
                               << before;
    QTest::newRow("text after the object") << QByteArray(R"({"items": {}} {"items": {}})") << false << -1
                                           << before;
    QTest::newRow("not an object") << QByteArray("[1, 2]") << false << -1 << before;
    QTest::newRow("missing comma") << QByteArray(R"({"items": {"objects_list": {"1": {"name": "a" "flags": 2}}}})")
                                   << false << -1 << before;
    // No bracket is closed, so the text is no valid JSON at whatever depth the parser gives up.
    QTest::newRow("deep nesting") << QByteArray(2000, '[') << false << -1 << before;
    // Repeated keys: one of the two values is taken, as Qt's parser does,
    // and loaded like any other.
    QTest::newRow("repeated section")
        << QByteArray(R"({"items": {"objects_list": {"1": {"name": "a"}}},
                          "items": {"objects_list": {"2": {"name": "b"}}}})")
        << true << 0 << QStringList{QStringLiteral("2")};
    // Both entries have the id 3, so one record is left, and this row does not tell which name it
    // took.
    QTest::newRow("repeated record")
        << QByteArray(R"({"items": {"objects_list": {"3": {"name": "a"}, "3": {"name": "b"}}}})") << true << 0
        << QStringList{QStringLiteral("3")};
    // The 5 is the value taken. It is no valid name, so the load counts one error and keeps no
    // record 4, yet still reports success.
    QTest::newRow("repeated field")
        << QByteArray(R"({"items": {"objects_list": {"4": {"name": "a", "name": 5}}}})") << true << 1
        << QStringList();
}

// A file that is no JSON object changes nothing; one with repeated keys
// loads as Qt's parser reads it. Nothing crashes.
void tst_database_load::badFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(int, errors);
    QFETCH(QStringList, items);

    const auto db = makeDatabase();
    int count = 0;
    QVERIFY(db->getPersistent()->loadFromJson(
        QJsonObject{{QStringLiteral("items"),
                     QJsonObject{{QStringLiteral("objects_list"),
                                  QJsonObject{{QStringLiteral("7"),
                                               QJsonObject{{QStringLiteral("name"), QStringLiteral("Lamp")}}}}}}}},
        count));
    const QString hash = db->getPersistent()->getHash();
    const QString path = m_dir.filePath(QStringLiteral("bad.json"));
    QFile file(path);
    // WriteOnly truncates, so nothing of the previous row's content remains.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Closing flushes the content; otherwise the read below could find an empty file and a row
    // would test the wrong thing.
    file.close();

    count = 0;
    QCOMPARE(db->getPersistent()->loadFromJson(db->getPersistent()->readFromFile(path), count), loaded);
    QCOMPARE(count, errors);
    QCOMPARE(db->getPersistent()->getData()->getItems()->getObjects().keys(), items);
    // A file that loads replaces record 7, so its hash is not expected to stay.
    if (!loaded)
        QCOMPARE(db->getPersistent()->getHash(), hash);
}

void tst_database_load::checkCountsAsALoad_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("clean");

    // Text that does not parse becomes an empty object, which counts as clean, so a slip in a row
    // marked false makes that row fail.
    const auto parse = [](const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); };
    QTest::newRow("demo") << readJson(DemoFile) << true;
    QTest::newRow("maximal") << readJson(m_dir.filePath(QStringLiteral("database_persistent.json"))) << true;
    QTest::newRow("empty") << QJsonObject() << true;
    QTest::newRow("unknown section") << parse(R"({"bogus": {}, "items": {}})") << false;
    QTest::newRow("first section no object") << parse(R"({"drivers": 5})") << false;
    QTest::newRow("last section no object") << parse(R"({"versions": []})") << false;
    QTest::newRow("bad records front and back")
        << parse(R"({"elements": {"objects_list": {"1": {"type": 9999}}},
                     "items": {"objects_list": {"1": {"name": 5}, "2": {"bogus": 1}}},
                     "users": {"objects_list": {"1": {"name": 5}}}})")
        << false;

    // Long maps of records are read in runs: every entry bad (so that no
    // entry is lost or read twice where runs meet), bad entries first, in
    // the middle and last, the same fault in several runs, members on both
    // sides of the records, and a member that names one of them.
    const QJsonObject none;
    const QJsonObject wrongName{{QStringLiteral("name"), 5}};
    const QJsonObject unknownField{{QStringLiteral("name"), QStringLiteral("x")}, {QStringLiteral("bogus"), 1}};
    // Numbers are padded to two digits, so 5 gives "r05" and the sorted keys follow the numbers;
    // unpadded, "r10" would come before "r2". This holds up to 100 entries.
    const auto records = [](int count, const std::function<QJsonObject(int)> &entry) {
        QJsonObject entries;
        for (int i = 0; i < count; ++i)
            entries.insert(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')), entry(i));
        return entries;
    };
    const auto good = [](int i) { return QJsonObject{{QStringLiteral("name"), QStringLiteral("n%1").arg(i)}}; };
    // Gives the bad entry set for a number, or else a good one. The inner lambda captures by value
    // because it outlives the call, and the map passed in may be a temporary.
    const auto some = [&](const QMap<int, QJsonObject> &bad) {
        return [=](int i) { return bad.value(i, good(i)); };
    };
    const auto section = [](const char *name, const QJsonObject &members) {
        return QJsonObject{{QLatin1String(name), members}};
    };
    const QString list = QStringLiteral("objects_list");
    QTest::newRow("long map, every entry bad")
        << section("items", {{list, records(40, [&](int) { return wrongName; })}}) << false;
    // Entries 0 and 39 are the first and last of the 40. "aa" sorts before "objects_list" and "zz"
    // after it, which puts a member on each side of the records.
    QJsonObject items{{list, records(40, some({{0, none}, {13, wrongName}, {20, unknownField}, {27, none},
                                              {39, wrongName}}))},
                      {QStringLiteral("aa"), wrongName},
                      {QStringLiteral("zz"), none}};
    QTest::newRow("long map, bad entries in runs") << section("items", items) << false;
    QTest::newRow("long map, clean") << section("items", {{list, records(40, good)}}) << true;
    QTest::newRow("long map, members around")
        << section("schedulers", {{QStringLiteral("enabled"), QStringLiteral("no")},
                                  {list, records(30, some({{3, none}, {26, none}}))},
                                  {QStringLiteral("zz"), unknownField}})
        << false;
    // Record 5 in the list is a good one; this adds a bad member of the same name beside the list.
    // The earlier row keeps its own copy of items.
    items.insert(QStringLiteral("r05"), wrongName);
    QTest::newRow("long map, member naming a record") << section("items", items) << false;
}

// The check of a file counts what a load into new data counts, message by
// message, and keeps nothing.
void tst_database_load::checkCountsAsALoad()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, clean);

    database::utility::apply_result_t loaded;
    // A temporary takes the load, so the count starts from new data in each row.
    persistent::ps_data_t().load(json, loaded);
    database::utility::apply_result_t checked;
    persistent::ps_data_t::check(json, checked);
    QCOMPARE(checked.errors, loaded.errors);
    QCOMPARE(checked.messages, loaded.messages);
    QCOMPARE(checked.notExist, loaded.notExist);
    QCOMPARE(checked.noRoute, loaded.noRoute);
    QCOMPARE(checked.changed, loaded.changed);
    // Ties both to what the row expects; a load and a check that each missed a fault would
    // otherwise agree.
    QCOMPARE(checked.errors == 0, clean);
}

// The guiless main starts a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(tst_database_load)
#include "tst_database_load.moc"
