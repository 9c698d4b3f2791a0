// The demo installation of the resources and the maximal project: they
// load without errors, keep every reference, survive save and reload, and
// bad input never changes a loaded database or a file on disk.

#include "DemoProject.h"
#include "MaximalProject.h"
#include "ProjectBuilder.h"

#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"
#include "persistent/objects/elements/psoe_3state.h"
#include "persistent/objects/elements/psoe_cmdbtn.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_dimmer.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_placeholder.h"
#include "persistent/objects/elements/psoe_pres_sim.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_schedulers.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace database;
using namespace database::persistent::objects;
using Element = ps_object_element_t;

namespace {

// A path into the compiled-in Qt resources; it ends in a slash because file names are appended
// directly.
const QString DemoFolder = QStringLiteral(":/conf/demo/1/");

// Each call gives a new database owned by the caller, so no test sees tables that another one
// loaded. Record pointers taken from it must not be used after the unique_ptr is gone.
std::unique_ptr<database_t> makeDatabase()
{
    return std::make_unique<database_t>(definition::service_t::offline,
                                        definition::type_brand_t::KAVORI,
                                        persistent::definition::ps_knx_mode_t::baos);
}

// A file that cannot be opened gives the same empty result as an empty one. Callers that must tell
// a missing file apart have to check for emptiness, as initTestCase() does for the demo.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly cuts an existing file to nothing first, so the result holds exactly the
// given bytes. A short write counts as failure.
bool writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Broken text, or text whose top level is not an object, gives an empty object and no error.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Reads the resource with plain Qt calls instead of the database's readFromFile(), so the expected
// values do not depend on the code under test.
QJsonObject demoPart(const char *file)
{
    return parse(readAll(DemoFolder + QString::fromLatin1(file)));
}

// A missing section or a missing "objects_list" gives an empty object, so a lost table shows up as
// a wrong count or a missing key in the checks, not as a crash here.
QJsonObject table(const QJsonObject &json, const char *section)
{
    return json.value(QLatin1String(section)).toObject().value(QStringLiteral("objects_list")).toObject();
}

// Loads both parts and counts the errors of each.
void load(database_t &db, const QJsonObject &persistent, const QJsonObject &realtime,
          int *persistentErrors, int *realtimeErrors)
{
    *persistentErrors = 0;
    *realtimeErrors = 0;
    // A refused load is turned into -1 whatever count it reported, so a result of 0 means both
    // that the load was accepted and that it had no errors.
    if (!db.getPersistent()->loadFromJson(persistent, *persistentErrors))
        *persistentErrors = -1;
    if (!db.getRealtime()->loadFromJson(realtime, migration::migration_t::currentMajor(),
                                        *realtimeErrors))
        *realtimeErrors = -1;
}

// Items named by "@item[key]" in a rule text.
QStringList ruleItems(const QString &text)
{
    // The text "@item[12] > 3 and @item[7]" gives "12" and "7", in that order and with repeats
    // kept. Empty brackets match too and give an empty key, which the caller has to drop.
    QStringList keys;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("@item\\[([^\\]]*)\\]")).globalMatch(text);
    while (it.hasNext())
        keys.append(it.next().captured(1));
    return keys;
}

// Item keys of the actions of a map of steps.
void stepItems(const QJsonObject &steps, QStringList *items, QStringList *notifications,
               QStringList *thermostats)
{
    // Keys are appended to the callers' lists, so one set of lists can gather the steps of all
    // scenarios and scheduler tasks. Steps of other types name nothing that is checked here and
    // are passed over.
    for (const QJsonValue &step : steps) {
        const QJsonObject s = step.toObject();
        const QString type = s.value(QStringLiteral("type")).toString();
        const QString id = s.value(QStringLiteral("id")).toString();
        if (type == QLatin1String("@item"))
            items->append(id);
        else if (type == QLatin1String("@notify"))
            notifications->append(id);
        else if (type == QLatin1String("@thermo"))
            thermostats->append(id);
    }
}

// `json` with `value` stored at a path of member names.
QJsonObject with(const QJsonObject &json, const QStringList &path, const QJsonValue &value)
{
    // Works on a copy at each level and leaves `json` as it was. The path must have at least one
    // name, since first() is called on it. A missing member on the way is created as an object:
    // with({}, {"a", "b"}, 1) gives {"a": {"b": 1}}. A member that is not an object is replaced by
    // one.
    QJsonObject out = json;
    if (path.size() == 1)
        out.insert(path.first(), value);
    else
        out.insert(path.first(), with(json.value(path.first()).toObject(), path.mid(1), value));
    return out;
}

} // namespace

class tst_database_demo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before every test function and again before each data row.
    void init();
    void demoIsWhatTheLibraryWrites();
    void demoContent();
    void consistentAndWithinLimits_data();
    void consistentAndWithinLimits();
    void saveAndReload_data();
    void saveAndReload();
    void badInputKeepsContent_data();
    void badInputKeepsContent();
    void failedSaveKeepsFile_data();
    void failedSaveKeepsFile();
    void unknownFieldsAreCounted_data();
    void unknownFieldsAreCounted();
    void unknownNestedFieldOfMinimalFile();
    void realtimeBadRecordKeepsTheOthers_data();
    void realtimeBadRecordKeepsTheOthers();
    void realtimeBadItemAmongMany();
    void fileWithoutVersionGetsTheCurrentOne_data();
    void fileWithoutVersionGetsTheCurrentOne();

private:
    QString logText();

    // Holds the log and every file the tests write; it is removed with its content when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    ::utility::logs::classlogs *m_logs = nullptr;
};

void tst_database_demo::initTestCase()
{
    // Checked first, because the log folder and all output paths are built from this directory.
    QVERIFY(m_dir.isValid());
    m_logs = ::utility::logs::classlogs::createInstance();
    // Folder, name and levels are all set before initLogFile() starts the file with them.
    m_logs->setlogFolderName(m_dir.path() + QStringLiteral("/logs"));
    m_logs->setLogFileName(QStringLiteral("database"), 4096, 2);
    // The file takes every level, because the tests search it for messages. The console is held to
    // fatal ones, so that the errors provoked on purpose do not bury the test results.
    m_logs->setVerbosityFile(::utility::logs::LOG_LEVEL_VERBOSE);
    m_logs->setVerbosityStdout(::utility::logs::LOG_LEVEL_FATAL);
    QVERIFY(m_logs->initLogFile());
    // readAll() gives an empty array for a resource that is not built in. Without these two checks
    // the later tests would run on empty projects and fail in places that do not show the cause.
    QVERIFY(!readAll(DemoFolder + QLatin1String(ProjectBuilder::PersistentFile)).isEmpty());
    QVERIFY(!readAll(DemoFolder + QLatin1String(ProjectBuilder::RealtimeFile)).isEmpty());
}

void tst_database_demo::init()
{
    // Emptied before every row, so that a message found by logText() was written by that row and
    // not by an earlier one with the same fault.
    m_logs->stopLogging();
    QVERIFY(m_logs->emptyLogFile());
}

QString tst_database_demo::logText()
{
    // Logging is stopped before the file is read, the same order as in init() before it is
    // emptied.
    m_logs->stopLogging();
    return QString::fromUtf8(readAll(m_logs->logFilePath()));
}

// The resource files are the library's own output for the generator's
// project: regenerate them with write_demo_project when this fails.
void tst_database_demo::demoIsWhatTheLibraryWrites()
{
    const auto db = makeDatabase();
    const QString persistentFile = DemoFolder + QLatin1String(ProjectBuilder::PersistentFile);
    const QString realtimeFile = DemoFolder + QLatin1String(ProjectBuilder::RealtimeFile);
    int persistentErrors = 0;
    int realtimeErrors = 0;
    // Both files go through the persistent part's readFromFile(); it gives back plain JSON, which
    // each part then loads for itself.
    load(*db, db->getPersistent()->readFromFile(persistentFile),
         db->getPersistent()->readFromFile(realtimeFile), &persistentErrors, &realtimeErrors);
    QCOMPARE(persistentErrors, 0);
    QCOMPARE(realtimeErrors, 0);

    const QString saved = m_dir.filePath(QStringLiteral("stable"));
    // The folder must exist before the two saves.
    QVERIFY(QDir().mkpath(saved));
    QVERIFY(db->getPersistent()->saveToFile(saved + QLatin1String("/p.json")));
    QVERIFY(db->getRealtime()->saveToFile(saved + QLatin1String("/r.json")));
    // The comparison is on bytes, so indentation, member order and the end of the file count as
    // well as the values.
    QVERIFY(readAll(saved + QLatin1String("/p.json")) == readAll(persistentFile));
    QVERIFY(readAll(saved + QLatin1String("/r.json")) == readAll(realtimeFile));

    QString error;
    // The second half of the proof: the bytes above show that loading and saving change nothing,
    // and this shows that the loaded data is what the generator builds today. Both generator calls
    // share `error`, which is checked after them.
    QVERIFY2(DemoProject::persistentJson(&error) == db->getPersistent()->getJdata(),
             "resources/conf/demo is not the generator's output");
    QVERIFY2(DemoProject::realtimeJson(&error) == db->getRealtime()->getJdata(),
             "resources/conf/demo is not the generator's output");
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Every element type in its own class, and the records around them.
void tst_database_demo::demoContent()
{
    const auto db = makeDatabase();
    int persistentErrors = 0;
    int realtimeErrors = 0;
    load(*db, demoPart(ProjectBuilder::PersistentFile), demoPart(ProjectBuilder::RealtimeFile),
         &persistentErrors, &realtimeErrors);
    QCOMPARE(persistentErrors, 0);
    QCOMPARE(realtimeErrors, 0);
    const persistent::ps_data_t *data = db->getPersistent()->getData();

    // Maps each type number to a test on the object's class. qobject_cast gives null for another
    // class, and std::function turns the returned pointer into true or false. The element's own
    // type field is not consulted, so a record created in the wrong class is noticed. A new
    // element type needs a line here to be covered.
    const QMap<int, std::function<bool(Element *)>> classes{
        {Element::ELEMENT_TYPE_ONOFF, [](Element *e) { return qobject_cast<psoe_onoff *>(e); }},
        {Element::ELEMENT_TYPE_DIMMER, [](Element *e) { return qobject_cast<psoe_dimmer *>(e); }},
        {Element::ELEMENT_TYPE_RGB, [](Element *e) { return qobject_cast<psoe_rgb *>(e); }},
        {Element::ELEMENT_TYPE_SHUTTER_UPDOWN, [](Element *e) { return qobject_cast<psoe_shutter *>(e); }},
        {Element::ELEMENT_TYPE_SHUTTER_PERCENT,
         [](Element *e) { return qobject_cast<psoe_shutterpercent *>(e); }},
        {Element::ELEMENT_TYPE_THERMOSTAT, [](Element *e) { return qobject_cast<psoe_thermostat *>(e); }},
        {Element::ELEMENT_TYPE_MUSIC, [](Element *e) { return qobject_cast<psoe_music *>(e); }},
        {Element::ELEMENT_TYPE_CUSTOM_SLIDER,
         [](Element *e) { return qobject_cast<psoe_customslider *>(e); }},
        {Element::ELEMENT_TYPE_SCENARIO,
         [](Element *e) {
             // Plain and KNX scenarios share one class, so the cast alone cannot separate them.
             // The flag must be clear here and set in the KNX entry below; an element can satisfy
             // one of the two but not both.
             return qobject_cast<psoe_scenario *>(e)
                    && !e->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
         }},
        {Element::ELEMENT_TYPE_RAFFSTORE, [](Element *e) { return qobject_cast<psoe_raffstore *>(e); }},
        {Element::ELEMENT_TYPE_ROOM, [](Element *e) { return qobject_cast<psoe_room *>(e); }},
        {Element::ELEMENT_TYPE_COMMAND_BUTTON, [](Element *e) { return qobject_cast<psoe_cmdbtn *>(e); }},
        {Element::ELEMENT_TYPE_PRESENCE_SIMULATION,
         [](Element *e) { return qobject_cast<psoe_pres_sim *>(e); }},
        {Element::ELEMENT_TYPE_SCENARIO_KNX,
         [](Element *e) {
             // The counterpart of the plain scenario: same class, flag set.
             return qobject_cast<psoe_scenario *>(e)
                    && e->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
         }},
        {Element::ELEMENT_TYPE_THERMO_LOGIC,
         [](Element *e) { return qobject_cast<psoe_thermo_logic *>(e); }},
        {Element::ELEMENT_TYPE_PLACEHOLDER, [](Element *e) { return qobject_cast<psoe_placeholder *>(e); }},
        {Element::ELEMENT_TYPE_SCHEDULERS, [](Element *e) { return qobject_cast<psoe_schedulers *>(e); }},
        {Element::ELEMENT_TYPE_TUNABLEWHITE,
         [](Element *e) { return qobject_cast<psoe_tunablewhite *>(e); }},
        {Element::ELEMENT_TYPE_3STATE, [](Element *e) { return qobject_cast<psoe_3state *>(e); }}};
    // These maps hold pointers to records of the database, so `db` has to stay alive for as long
    // as they are used.
    const ps_elements_map elements = data->getElements()->getObjects();
    const ps_items_map items = data->getItems()->getObjects();
    // Goes through all elements once for each type. An element that matches has its datapoints
    // checked, and a type that matched nothing fails after the inner loop, with its number in the
    // message.
    for (auto type = classes.constBegin(); type != classes.constEnd(); ++type) {
        int found = 0;
        for (Element *element : elements) {
            if (!type.value()(element))
                continue;
            ++found;
            // Function names map to item keys. Every entry must name an existing item; an entry
            // left empty would fail as well, unlike in consistentAndWithinLimits(), where empty
            // references are dropped.
            const QVariantMap functions = element->getFunction_map();
            for (auto f = functions.constBegin(); f != functions.constEnd(); ++f)
                QVERIFY2(items.contains(f.value().toString()),
                         qPrintable(element->getId() + QLatin1Char('/') + f.key()));
        }
        QVERIFY2(found > 0, qPrintable(QStringLiteral("no element of type %1").arg(type.key())));
    }

    // The thermo logic's thermostat record holds its datapoints.
    const auto *logic = qobject_cast<psoe_thermo_logic *>(data->getElements()->list(QStringLiteral("303")));
    // Catches both a missing element 303 and one of another class, because qobject_cast passes
    // null through.
    QVERIFY(logic);
    const ps_object_thermostat_t *thermostat = data->getThermo()->list(logic->getThermo_id());
    // The record is found through the id stored in the element, so this also proves that the link
    // between the two tables holds.
    QVERIFY(thermostat);
    QVERIFY(thermostat->getThermoEnabled());
    // The parameter name doubles as the failure message, which tells which of the four datapoints
    // is missing.
    for (const char *parameter : {"idoutput", "idhvac", "idsetpoint", "idseason"})
        QVERIFY2(items.contains(thermostat->getThermo()->getId(QLatin1String(parameter))), parameter);
    QVERIFY(items.contains(thermostat->getThermo()->getIdActual()));
    QVERIFY(items.contains(thermostat->getIdWindowsContact()));

    // Sequences with steps, schedules with both kinds of task.
    QVERIFY(data->getScenary()->list(QStringLiteral("1"))->getObjects().size() >= 5);
    int crons = 0;
    int astros = 0;
    // Summed over all schedulers, so one may have only crons and another only astro tasks; what
    // counts is that both kinds occur in the demo.
    for (const ps_object_scheduler_t *scheduler : data->getSchedulers()->getObjects()) {
        crons += scheduler->getCrons().size();
        astros += scheduler->getAstro().size();
    }
    QVERIFY(crons > 0 && astros > 0);
    QVERIFY(!data->getRules()->getObjects().isEmpty());
    QVERIFY(!data->getNotify()->getObjects().isEmpty());
    QVERIFY(data->getNotify()->list_email(QStringLiteral("1"))->getDef());
    QCOMPARE(data->getUsers()->list(QStringLiteral("99"))->getPerm(), -1);
    QVERIFY(data->getDrivers()->getKnxMode() == persistent::definition::ps_knx_mode_t::baos);
    QVERIFY(data->getDrivers()->getBaos()->getEnabled());
    // value() gives a null pointer when there is no bus "1", so this checks that the record
    // exists.
    QVERIFY(data->getDrivers()->getBaos()->getBus().value(QStringLiteral("1")));
    QVERIFY(data->getDrivers()->getClock()->getEnabled());
    // Compares the number of records only; that the keys agree is checked on the JSON in
    // consistentAndWithinLimits().
    QCOMPARE(db->getRealtime()->getData()->getItems()->getObjects().size(), items.size());
}

void tst_database_demo::consistentAndWithinLimits_data()
{
    QTest::addColumn<QJsonObject>("persistent");
    QTest::addColumn<QJsonObject>("realtime");
    // Chooses between "at most" and "exactly" for every limit checked in the test.
    QTest::addColumn<bool>("atLimits");

    QTest::newRow("demo") << demoPart(ProjectBuilder::PersistentFile)
                          << demoPart(ProjectBuilder::RealtimeFile) << false;
    QTest::newRow("maximal") << MaximalProject::persistentJson() << MaximalProject::realtimeJson()
                             << true;
}

// Every reference names an existing record, every datapoint is used and has
// a BAOS index of its own, and no product limit is passed (the maximal
// project meets each one).
void tst_database_demo::consistentAndWithinLimits()
{
    QFETCH(QJsonObject, persistent);
    QFETCH(QJsonObject, realtime);
    QFETCH(bool, atLimits);
    // Up to the limit; the maximal project exactly at it.
    const auto within = [atLimits](int count, int max) {
        // With a maximum of 4, a count of 3 passes for the demo but fails for the maximal project,
        // and 5 fails for both. A limit that is raised without extending the maximal project
        // therefore shows up here.
        return atLimits ? count == max : count <= max;
    };

    // The checks work on the JSON alone and load no database, so a dangling reference is found
    // even if a load would accept it.
    const QJsonObject items = table(persistent, "items");
    const QJsonObject elements = table(persistent, "elements");
    const QJsonObject thermostats = table(persistent, "thermo");
    const QJsonObject scenarios = table(persistent, "scenary");
    const QJsonObject notifications = table(persistent, "notify");
    // Collects every item key that anything refers to. At the end it is compared with the items in
    // both directions, so a new kind of reference must be added to it, or its datapoints are
    // reported as unused. The lists for notifications and thermostats are checked in one direction
    // only.
    QStringList used;
    QStringList notified;
    QStringList heated;

    // Datapoints: BAOS indexes 1..1000, none twice.
    QSet<int> indexes;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        QCOMPARE(item.value(QStringLiteral("id_driver")).toString(),
                 QString::fromLatin1(ProjectBuilder::BaosDriverId));
        // Command and status indexes share one set, so an index may not serve two items, nor both
        // sides of the same item.
        for (const char *side : {"command", "status"}) {
            const QString text = item.value(QLatin1String(side)).toString();
            // An empty side means that the item does not use it; it takes no index.
            if (text.isEmpty())
                continue;
            // toInt() gives 0 for text that is not a number, and the range check below then
            // refuses it.
            const int index = text.toInt();
            QVERIFY2(index >= 1 && index <= ProjectBuilder::MaxBaosIndex, qPrintable(text));
            QVERIFY2(!indexes.contains(index), qPrintable(text));
            indexes.insert(index);
        }
    }
    QVERIFY2(within(items.size(), MaximalProject::Items), "items");
    // Counted after the loop over all items: the maximal project has to use every index up to the
    // maximum.
    QVERIFY2(within(indexes.size(), ProjectBuilder::MaxBaosIndex), "BAOS indexes");

    // Rooms and elements.
    QStringList rooms;
    // Sum of the lengths of all room lists, compared with the number of elements after the loop.
    int placed = 0;
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it) {
        const QJsonObject element = it.value().toObject();
        // Rooms sit in the same table as the other elements. They are handled in this branch and
        // left by `continue`, since the reference checks below are for the elements placed in
        // them.
        if (element.value(QStringLiteral("type")).toInt() == Element::ELEMENT_TYPE_ROOM) {
            rooms.append(it.key());
            const QJsonArray list = element.value(QStringLiteral("element_list")).toArray();
            QVERIFY2(within(list.size(), MaximalProject::ElementsPerRoom), "elements of a room");
            for (const QJsonValue &member : list) {
                // A member that names no element gives an empty object, whose first room reads as
                // an empty string, so the comparison fails for a dangling key too.
                const QJsonObject child = elements.value(member.toString()).toObject();
                // The link must hold both ways. As the first room of a child can equal just one
                // key, a child listed in two rooms fails in one of them.
                QCOMPARE(child.value(QStringLiteral("rooms")).toArray().first().toString(), it.key());
            }
            placed += list.size();
            continue;
        }
        const QJsonObject functions = element.value(QStringLiteral("function_map")).toObject();
        for (const QJsonValue &item : functions)
            used.append(item.toString());
        // The scenario is optional: elements without the field, or with an empty one, are passed
        // over. The thermostat of a thermo logic below is required.
        const QString scenario = element.value(QStringLiteral("scenario_id")).toString();
        if (!scenario.isEmpty())
            QVERIFY2(scenarios.contains(scenario), qPrintable(it.key()));
        if (element.value(QStringLiteral("type")).toInt() == Element::ELEMENT_TYPE_THERMO_LOGIC)
            QVERIFY2(thermostats.contains(element.value(QStringLiteral("thermo_id")).toString()),
                     qPrintable(it.key()));
    }
    QVERIFY2(within(rooms.size(), MaximalProject::Rooms), "rooms");
    QVERIFY2(within(elements.size() - rooms.size(), MaximalProject::Elements), "elements");
    // An element that stands in no room's list makes the sum fall short: with 12 elements of which
    // 2 are rooms, the lists must add up to 10.
    QCOMPARE(placed, elements.size() - rooms.size());
    // The page stack under "0" must have as many entries as there are rooms. A missing stack reads
    // as an empty array and fails as soon as there is a room.
    QCOMPARE(persistent.value(QStringLiteral("elements")).toObject().value(QStringLiteral("page_stack"))
                 .toObject().value(QStringLiteral("0")).toArray().size(),
             rooms.size());

    // A thermostat names its datapoints in three places: the actual temperature, the map of
    // further items in its heating part, and the window contact in the outer record. Those left
    // empty are dropped before the comparison.
    for (const QJsonValue &value : thermostats) {
        const QJsonObject heating = value.toObject().value(QStringLiteral("thermo")).toObject();
        used.append(heating.value(QStringLiteral("idactual")).toString());
        for (const QJsonValue &id : heating.value(QStringLiteral("items")).toObject())
            used.append(id.toString());
        used.append(value.toObject().value(QStringLiteral("id_win")).toString());
    }
    // Scenario steps may drive items, send notifications or set thermostats, so one call feeds all
    // three lists.
    for (const QJsonValue &value : scenarios)
        stepItems(value.toObject().value(QStringLiteral("objects_list")).toObject(), &used, &notified,
                  &heated);
    const QJsonObject schedulers = table(persistent, "schedulers");
    QVERIFY2(within(schedulers.size(), MaximalProject::Schedulers), "schedulers");
    for (const QJsonValue &value : schedulers) {
        const QJsonObject scheduler = value.toObject();
        // A scheduler belongs to an element, which must exist.
        QVERIFY(elements.contains(scheduler.value(QStringLiteral("element_id")).toString()));
        const QJsonObject crons = scheduler.value(QStringLiteral("crons")).toObject();
        const QJsonObject astros = scheduler.value(QStringLiteral("astros")).toObject();
        // The limit holds for crons and astro tasks together: with a maximum of 10, 6 crons leave
        // room for 4 astro tasks.
        QVERIFY2(within(crons.size() + astros.size(), MaximalProject::TasksPerScheduler), "tasks");
        // Both kinds of task keep their steps under the same member, so one loop serves both.
        for (const QJsonObject &tasks : {crons, astros}) {
            for (const QJsonValue &task : tasks)
                stepItems(task.toObject().value(QStringLiteral("objects_list")).toObject(), &used,
                          &notified, &heated);
        }
    }
    const QJsonObject rules = table(persistent, "rules");
    QVERIFY2(within(rules.size(), MaximalProject::Rules), "rules");
    for (const QJsonValue &value : rules) {
        const QJsonObject rule = value.toObject();
        // Rules refer to items inside their text, so the keys have to be cut out of all three
        // parts.
        for (const char *part : {"when_", "then_", "else_"})
            used += ruleItems(rule.value(QLatin1String(part)).toString());
    }
    QVERIFY2(within(table(persistent, "users").size(), MaximalProject::Users), "users");
    QVERIFY(table(persistent, "users").contains(QStringLiteral("99")));

    // System datapoints.
    const QJsonObject clock = persistent.value(QStringLiteral("drivers")).toObject()
                                  .value(QStringLiteral("driver_clock")).toObject();
    // Items used by the system itself and not by an element or rule. Without them the check for
    // unused items would report them.
    for (const char *key : {"id_item_time", "id_item_date", "id_item_datetime"})
        used.append(clock.value(QLatin1String(key)).toString());
    const QJsonObject button = persistent.value(QStringLiteral("smartbutton")).toObject();
    used.append(button.value(QStringLiteral("id_item_listen_index")).toString());
    used.append(button.value(QStringLiteral("id_item_rgb")).toString());
    used.append(persistent.value(QStringLiteral("presencesimulation")).toObject()
                    .value(QStringLiteral("idItem")).toString());
    // In the storage table, "guifunction" is one record whose members each name an item by "id".
    for (const QJsonValue &function : table(persistent, "storage").value(QStringLiteral("guifunction")).toObject())
        used.append(function.toObject().value(QStringLiteral("id")).toString());

    // Optional references were collected without asking whether they are set. The empty ones must
    // go here, or the next loop would look for an item with an empty key.
    used.removeAll(QString());
    // qAsConst keeps the range loop from detaching, and so copying, the shared list.
    for (const QString &key : qAsConst(used))
        QVERIFY2(items.contains(key), qPrintable(QStringLiteral("no item %1").arg(key)));
    // The opposite direction: an item that nothing refers to is an error too. Each lookup walks
    // the whole list, repeats included, so the cost grows with items times references.
    for (const QString &key : items.keys())
        QVERIFY2(used.contains(key), qPrintable(QStringLiteral("item %1 is unused").arg(key)));
    for (const QString &key : qAsConst(notified))
        QVERIFY2(notifications.contains(key), qPrintable(key));
    for (const QString &key : qAsConst(heated))
        QVERIFY2(thermostats.contains(key), qPrintable(key));
    // Each destination of notification "1" must be a record among the e-mail addresses of the same
    // section.
    for (const QString &email : notifications.value(QStringLiteral("1")).toObject()
                                    .value(QStringLiteral("emaildst")).toVariant().toStringList())
        QVERIFY(persistent.value(QStringLiteral("notify")).toObject().value(QStringLiteral("emails"))
                    .toObject().contains(email));

    // A realtime value for every datapoint and a state for every thermostat.
    const QJsonObject values = table(realtime, "items");
    // QJsonObject returns its keys sorted, so equal lists mean equal sets of keys, whatever order
    // the records were added in.
    QCOMPARE(values.keys(), items.keys());
    QCOMPARE(table(realtime, "thermo").keys(), thermostats.keys());
}

void tst_database_demo::saveAndReload_data()
{
    QTest::addColumn<QJsonObject>("persistent");
    QTest::addColumn<QJsonObject>("realtime");

    QTest::newRow("demo") << demoPart(ProjectBuilder::PersistentFile)
                          << demoPart(ProjectBuilder::RealtimeFile);
    QTest::newRow("maximal") << MaximalProject::persistentJson() << MaximalProject::realtimeJson();
}

// Load, save, reload: the same tables, the same hash, the same bytes.
void tst_database_demo::saveAndReload()
{
    QFETCH(QJsonObject, persistent);
    QFETCH(QJsonObject, realtime);

    const auto first = makeDatabase();
    int persistentErrors = 0;
    int realtimeErrors = 0;
    load(*first, persistent, realtime, &persistentErrors, &realtimeErrors);
    QCOMPARE(persistentErrors, 0);
    QCOMPARE(realtimeErrors, 0);
    // The row name becomes the folder, so the demo and the maximal project do not write over each
    // other's files.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString persistentFile = folder + QLatin1String("/database_persistent.json");
    const QString realtimeFile = folder + QLatin1String("/database_realtime.json");
    QVERIFY(first->getPersistent()->saveToFile(persistentFile));
    QVERIFY(first->getRealtime()->saveToFile(realtimeFile));

    // A new database, so whatever it holds afterwards can have come from the two files alone.
    const auto second = makeDatabase();
    load(*second, second->getPersistent()->readFromFile(persistentFile),
         second->getPersistent()->readFromFile(realtimeFile), &persistentErrors, &realtimeErrors);
    QCOMPARE(persistentErrors, 0);
    QCOMPARE(realtimeErrors, 0);

    const QJsonObject before = first->getPersistent()->getJdata();
    const QJsonObject after = second->getPersistent()->getJdata();
    // Compared one by one first, so that a failure names the section. The key lists are compared
    // next, to catch a section that just one side has.
    for (const QString &section : persistent::ps_data_t::sections())
        QVERIFY2(after.value(section) == before.value(section), qPrintable(section));
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(second->getPersistent()->getHash(), first->getPersistent()->getHash());
    QCOMPARE(second->getRealtime()->getJdata(), first->getRealtime()->getJdata());
    // Counts the element records themselves, where the checks above compare the JSON made from
    // them.
    QCOMPARE(second->getPersistent()->getData()->getElements()->getObjects().size(),
             first->getPersistent()->getData()->getElements()->getObjects().size());

    // The bytes are kept before the second database saves over the same file. Equal bytes show
    // that a further round of load and save changes nothing.
    const QByteArray saved = readAll(persistentFile);
    QVERIFY(second->getPersistent()->saveToFile(persistentFile));
    QVERIFY(readAll(persistentFile) == saved);
}

void tst_database_demo::badInputKeepsContent_data()
{
    // "loaded" is the expected return value and "errors" the expected count, with -1 for a refused
    // persistent load. "logged" is a text the log must contain; leave it empty to skip that check.
    QTest::addColumn<bool>("realtimePart");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("logged");

    const QByteArray persistent = readAll(DemoFolder + QLatin1String(ProjectBuilder::PersistentFile));
    const QByteArray realtime = readAll(DemoFolder + QLatin1String(ProjectBuilder::RealtimeFile));
    for (const int percent : {0, 25, 50, 99}) {
        // A file of 1000 bytes cut at 25% keeps its first 250. At 0% the maximum keeps one byte,
        // so that row tests a fragment and not an empty file.
        const int cut = qMax(1, persistent.size() * percent / 100);
        QTest::addRow("persistent cut at %d%%", percent)
            << false << persistent.left(cut) << false << -1 << QStringLiteral("no JSON object");
    }
    // Two bytes are taken off. With a line break after the closing brace, taking one would remove
    // just the line break and leave valid JSON.
    QTest::newRow("persistent lacks its last byte")
        << false << persistent.left(persistent.size() - 2) << false << -1
        << QStringLiteral("no JSON object");
    // No text is given here, because the test itself looks for "no JSON object" whenever a load is
    // refused.
    QTest::newRow("realtime cut in half")
        << true << realtime.left(realtime.size() / 2) << false << -1 << QString();

    // Parses, changes and writes the text again, so the result is well-formed JSON. The rows built
    // with it get past the parser and fail on the content of one record.
    const auto edited = [](const QByteArray &text, const std::function<void(QJsonObject &)> &edit) {
        QJsonObject json = parse(text);
        edit(json);
        return QJsonDocument(json).toJson();
    };
    const auto element = [](const QString &key, const QString &field, const QJsonValue &value) {
        // The returned function runs after element() has ended, so it captures by copy; references
        // to the arguments would no longer be valid then.
        return [=](QJsonObject &json) {
            QJsonObject elements = json.value(QStringLiteral("elements")).toObject();
            QJsonObject list = elements.value(QStringLiteral("objects_list")).toObject();
            // Nested JSON objects are taken out as copies. The changed record must be put back at
            // each level, from the inside out, or the change would be lost with the copy.
            QJsonObject record = list.value(key).toObject();
            record.insert(field, value);
            list.insert(key, record);
            elements.insert(QStringLiteral("objects_list"), list);
            json.insert(QStringLiteral("elements"), elements);
        };
    };
    // The load succeeds with one error: the damaged record is refused and the rest is taken. As
    // the rest equals the demo already loaded, the database must end up exactly as before.
    QTest::newRow("element name of a wrong type")
        << false << edited(persistent, element(QStringLiteral("101"), QStringLiteral("name"), 42))
        << true << 1 << QStringLiteral("objects_list/101");
    QTest::newRow("element flags of a wrong type")
        << false << edited(persistent, element(QStringLiteral("303"), QStringLiteral("flags"), QStringLiteral("all")))
        << true << 1 << QStringLiteral("objects_list/303");
    QTest::newRow("unknown element type")
        << false << edited(persistent, element(QStringLiteral("102"), QStringLiteral("type"), 99))
        << true << 1 << QStringLiteral("unknown element type 99");
    QTest::newRow("realtime value of a wrong type")
        << true
        << edited(realtime,
                  [](QJsonObject &json) {
                      // Puts a boolean where the demo has a string; everything else in the
                      // realtime file stays the same.
                      json = with(json, {"items", "objects_list", "1", "value"}, true);
                  })
        << true << 1 << QStringLiteral("Realtime database load");
}

// Bad input on a loaded demo: counted and logged, and the database keeps
// what it held.
void tst_database_demo::badInputKeepsContent()
{
    QFETCH(bool, realtimePart);
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(int, errors);
    QFETCH(QString, logged);

    const auto db = makeDatabase();
    int persistentErrors = 0;
    int realtimeErrors = 0;
    load(*db, demoPart(ProjectBuilder::PersistentFile), demoPart(ProjectBuilder::RealtimeFile),
         &persistentErrors, &realtimeErrors);
    QCOMPARE(persistentErrors + realtimeErrors, 0);
    // Snapshots of both parts, taken before the bad load. Both are compared afterwards, so a load
    // of one part that disturbs the other is noticed too.
    const QJsonObject persistentBefore = db->getPersistent()->getJdata();
    const QJsonObject realtimeBefore = db->getRealtime()->getJdata();
    const QString hash = db->getPersistent()->getHash();

    const QString path = m_dir.filePath(QStringLiteral("bad.json"));
    QVERIFY(writeAll(path, content));
    // The content goes through a real file, so that reading and parsing are tested together with
    // the load. Both parts use the same reader.
    const QJsonObject json = db->getPersistent()->readFromFile(path);
    int count = 0;
    if (realtimePart) {
        QCOMPARE(db->getRealtime()->loadFromJson(json, migration::migration_t::currentMajor(), count),
                 loaded);
        // A refused realtime load leaves the count at 0, where a refused persistent load sets it
        // to -1. The table uses -1 for both, so it is raised to 0 here.
        QCOMPARE(count, qMax(errors, 0));
    } else {
        QCOMPARE(db->getPersistent()->loadFromJson(json, count), loaded);
        QCOMPARE(count, errors);
    }

    QCOMPARE(db->getPersistent()->getJdata(), persistentBefore);
    QCOMPARE(db->getPersistent()->getHash(), hash);
    QCOMPARE(db->getRealtime()->getJdata(), realtimeBefore);
    const QString log = logText();
    // Applies to every refused row, also to those that name no text of their own.
    if (!loaded)
        QVERIFY2(log.contains(QStringLiteral("no JSON object")), qPrintable(log.right(2000)));
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.right(2000)));
}

void tst_database_demo::failedSaveKeepsFile_data()
{
    QTest::addColumn<bool>("realtimePart");
    QTest::addColumn<QString>("logged");

    QTest::newRow("persistent") << false << QStringLiteral("Cannot write persistent database");
    QTest::newRow("realtime") << true << QStringLiteral("Cannot write realtime database");
}

// A save that fails half way leaves the file that was there, and nothing else.
void tst_database_demo::failedSaveKeepsFile()
{
    QFETCH(bool, realtimePart);
    QFETCH(QString, logged);

    const auto db = makeDatabase();
    int persistentErrors = 0;
    int realtimeErrors = 0;
    load(*db, demoPart(ProjectBuilder::PersistentFile), demoPart(ProjectBuilder::RealtimeFile),
         &persistentErrors, &realtimeErrors);
    QCOMPARE(persistentErrors + realtimeErrors, 0);
    // A folder for each row, with nothing else in it, because the test later compares its complete
    // list of files.
    QDir folder(m_dir.filePath(QStringLiteral("save-") + QLatin1String(QTest::currentDataTag())));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QLatin1String(realtimePart ? ProjectBuilder::RealtimeFile
                                                                    : ProjectBuilder::PersistentFile));
    // Chooses the part once and writes to the same path on each call: the first gives the full
    // content, the second runs under the size limit.
    const auto save = [&] {
        return realtimePart ? db->getRealtime()->saveToFile(path) : db->getPersistent()->saveToFile(path);
    };
    // The file on disk is an older one; the new content is larger.
    QVERIFY(save());
    const QByteArray full = readAll(path);
    // The first third of the full content. It need not be valid JSON, since only its bytes are
    // compared after the failed save.
    const QByteArray older = full.left(full.size() / 3);
    QVERIFY(writeAll(path, older));

    // Writing past the size limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write call fails with an error instead, and that is what the save has to
    // handle.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, because a process without privileges cannot raise a hard
    // limit again. For a full content of 30000 bytes the older file has 10000 and the limit is
    // 15000, so the save starts well and breaks off half way.
    small.rlim_cur = rlim_t(full.size() / 2);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = save();
    // Restored before any check on the result, since a failing check returns at once and would
    // leave later tests and the log under the limit.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!written);
    QVERIFY(readAll(path) == older);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    QVERIFY(logText().contains(logged));
}

void tst_database_demo::unknownFieldsAreCounted_data()
{
    // Path to a "colour" member at various depths. with() creates missing parents without a word,
    // so each path must lead into a record that the demo really has; otherwise the row would test
    // a new record and not an unknown field.
    QTest::addColumn<QStringList>("path");

    QTest::newRow("datapoint") << QStringList{"items", "objects_list", "1", "colour"};
    QTest::newRow("element") << QStringList{"elements", "objects_list", "101", "colour"};
    QTest::newRow("SMTP account") << QStringList{"notify", "smtp", "colour"};
    QTest::newRow("BAOS bus") << QStringList{"drivers", "driver_baos", "bus", "1", "colour"};
    QTest::newRow("scheduler task")
        << QStringList{"schedulers", "objects_list", "1", "crons", "1", "colour"};
    QTest::newRow("sequence step")
        << QStringList{"scenary", "objects_list", "1", "objects_list", "1", "colour"};
    QTest::newRow("thermostat heating part")
        << QStringList{"thermo", "objects_list", "1", "thermo", "colour"};
    QTest::newRow("colour preset")
        << QStringList{"elements", "objects_list", "103", "presets", "1", "colour"};
}

// A field no record has is counted and logged wherever it stands, the same
// on every load, and the rest of the file loads.
void tst_database_demo::unknownFieldsAreCounted()
{
    QFETCH(QStringList, path);

    const auto db = makeDatabase();
    int errors = 0;
    const QJsonObject demo = demoPart(ProjectBuilder::PersistentFile);
    // Loaded unchanged first, so that the loads below meet records that are already there.
    QVERIFY(db->getPersistent()->loadFromJson(demo, errors));
    QCOMPARE(errors, 0);
    const QJsonObject coloured = with(demo, path, QStringLiteral("red"));
    // The second round loads the same input over its own result. The count must again be 1:
    // neither 0 because the field is already known, nor 2 because it was kept.
    for (int round = 0; round < 2; ++round) {
        errors = 0;
        QVERIFY(db->getPersistent()->loadFromJson(coloured, errors));
        QCOMPARE(errors, 1);
        const QJsonObject loaded = db->getPersistent()->getJdata();
        // Both sections must equal the demo without the extra field. For rows that change another
        // section, this shows that the rest of the file was still loaded.
        QCOMPARE(loaded.value(QStringLiteral("items")), demo.value(QStringLiteral("items")));
        QCOMPARE(loaded.value(QStringLiteral("elements")), demo.value(QStringLiteral("elements")));
    }
    QVERIFY(logText().contains(QStringLiteral("colour'")));

    // Into a new database, where nothing was there before.
    const auto fresh = makeDatabase();
    errors = 0;
    QVERIFY(fresh->getPersistent()->loadFromJson(coloured, errors));
    QCOMPARE(errors, 1);
    QCOMPARE(fresh->getPersistent()->getJdata(), db->getPersistent()->getJdata());
}

void tst_database_demo::realtimeBadRecordKeepsTheOthers_data()
{
    // "path" and "value" describe the one damaged spot, and "logged" is the place that the message
    // has to name.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("logged");

    QTest::newRow("item value") << QStringList{"items", "objects_list", "1", "value"}
                                << QJsonValue(true) << QStringLiteral("items/objects_list/1");
    QTest::newRow("sequence execution") << QStringList{"scenary", "objects_list", "2", "execution"}
                                        << QJsonValue(QStringLiteral("yes"))
                                        << QStringLiteral("scenary/objects_list/2");
    QTest::newRow("thermostat setpoint")
        << QStringList{"thermo", "objects_list", "1", "thermo", "setpoint"}
        << QJsonValue(QStringLiteral("warm")) << QStringLiteral("thermo/objects_list/1");
    QTest::newRow("user notification") << QStringList{"notify", "user", "2", "read"} << QJsonValue(3)
                                       << QStringLiteral("notify/user/2");
    QTest::newRow("BAOS bus status")
        << QStringList{"drivers", "driver_baos", "status", "1", "loop_execution"}
        << QJsonValue(QStringLiteral("no")) << QStringLiteral("drivers/driver_baos/status/1");
    // This field stands directly in its section and not in a record of a table, so the section's
    // own value is what must be kept.
    QTest::newRow("field of a section") << QStringList{"system", "datetime"}
                                        << QJsonValue(QStringLiteral("teatime"))
                                        << QStringLiteral("system/datetime");
    // Here no value is wrong; the record has a field too many. It is counted and logged the same
    // way, and the extra field must not appear in the result.
    QTest::newRow("unknown field") << QStringList{"items", "objects_list", "3", "colour"}
                                   << QJsonValue(QStringLiteral("red"))
                                   << QStringLiteral("items: unknown field 'objects_list/3/colour'");
}

// A realtime value that cannot be read costs its own record only: it is
// counted and logged, keeps the record it replaced, and the other records
// of the file are taken.
void tst_database_demo::realtimeBadRecordKeepsTheOthers()
{
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, logged);

    const auto db = makeDatabase();
    const QJsonObject demo = demoPart(ProjectBuilder::RealtimeFile);
    int errors = 0;
    QVERIFY(db->getRealtime()->loadFromJson(demo, migration::migration_t::currentMajor(), errors));
    QCOMPARE(errors, 0);

    // One good change travels along with the bad one. Without it, a load that rejected the whole
    // file would look the same as one that skipped a single record. No row damages item 2, so the
    // two edits do not meet.
    const QStringList changed{"items", "objects_list", "2", "value"};
    const QJsonObject expected = with(demo, changed, QStringLiteral("55"));
    // The expected result plus the damage: after the load everything must equal `expected`, with
    // the damaged spot back at the demo's value.
    const QJsonObject file = with(expected, path, value);
    // In the first round item 2 changes to "55"; in the second it already has that value. The
    // error count and the result must be the same both times.
    for (int round = 0; round < 2; ++round) {
        errors = 0;
        QVERIFY(db->getRealtime()->loadFromJson(file, migration::migration_t::currentMajor(), errors));
        QCOMPARE(errors, 1);
        QCOMPARE(db->getRealtime()->getJdata(), expected);
    }
    const QString log = logText();
    QVERIFY2(log.contains(logged), qPrintable(log.right(2000)));
}

// One bad value among a thousand item values.
void tst_database_demo::realtimeBadItemAmongMany()
{
    QJsonObject items;
    // Values repeat from "0" to "6". Item 999 gets "5", because 999 is 142 times 7 plus 5, and
    // that value is checked below.
    for (int i = 0; i < 1000; ++i)
        items.insert(QString::number(i), QJsonObject{{"value", QString::number(i % 7)}});
    // Takes its own copy of the items, so the bad value inserted next does not reach it.
    const QJsonObject good{{"items", QJsonObject{{"objects_list", items}}}};
    // Replaces the value of item 500, which was "3", with an array.
    items.insert(QStringLiteral("500"), QJsonObject{{"value", QJsonArray{1}}});
    const QJsonObject bad{{"items", QJsonObject{{"objects_list", items}}}};

    const auto db = makeDatabase();
    int errors = 0;
    QVERIFY(db->getRealtime()->loadFromJson(bad, migration::migration_t::currentMajor(), errors));
    QCOMPARE(errors, 1);
    const auto *table = db->getRealtime()->getData()->getItems();
    // The database was empty, so there is no earlier record for item 500 to fall back on. It is
    // absent, and the other 999 are there.
    QCOMPARE(table->getObjects().size(), 999);
    QVERIFY(!table->list(QStringLiteral("500")));
    QCOMPARE(table->list(QStringLiteral("999"))->getValue(), QStringLiteral("5"));

    errors = 0;
    QVERIFY(db->getRealtime()->loadFromJson(good, migration::migration_t::currentMajor(), errors));
    QCOMPARE(errors, 0);
    QCOMPARE(db->getRealtime()->getJdata().value(QStringLiteral("items")), good.value(QStringLiteral("items")));
    errors = 0;
    // The same bad input again, now over a complete table: item 500 keeps the "3" from the good
    // load, so the section equals the good one, where the first load left a gap.
    QVERIFY(db->getRealtime()->loadFromJson(bad, migration::migration_t::currentMajor(), errors));
    QCOMPARE(errors, 1);
    QCOMPARE(db->getRealtime()->getJdata().value(QStringLiteral("items")), good.value(QStringLiteral("items")));
}

// Nested records of a minimal file: the unknown field counts on every load.
// (A new record given no field it knows is refused, see tst_database_files.)
void tst_database_demo::unknownNestedFieldOfMinimalFile()
{
    // The bus record has one known field, "enabled", and one unknown, "bogus". The known one is
    // needed, as a new record without any would be refused.
    const QJsonObject json = parse(R"({"versions": {"database": "2.1.0"},
        "drivers": {"knx_mode": "baos", "driver_baos": {"bus": {"1": {"enabled": false, "bogus": 1}}}}})");
    const auto db = makeDatabase();
    // In the first round bus "1" is created, in the second it exists already. Both must report one
    // error and leave a single bus.
    for (int round = 0; round < 2; ++round) {
        int errors = 0;
        QVERIFY(db->getPersistent()->loadFromJson(json, errors));
        QCOMPARE(errors, 1);
        QCOMPARE(db->getPersistent()->getData()->getDrivers()->getBaos()->getBus().keys(),
                 QStringList{QStringLiteral("1")});
    }
    QVERIFY(logText().contains(QStringLiteral("bus/1/bogus")));
}

// A file without "versions" is read as one of the current version; the
// data keeps that version rather than an empty one, and so does its file.
void tst_database_demo::fileWithoutVersionGetsTheCurrentOne_data()
{
    QTest::addColumn<QJsonValue>("versions");

    // Undefined stands for a file that lacks the member altogether, as opposed to one where it is
    // there but empty.
    QTest::newRow("no versions") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("empty versions") << QJsonValue(QJsonObject());
    QTest::newRow("empty database version")
        << QJsonValue(QJsonObject{{QStringLiteral("database"), QString()}});
}

void tst_database_demo::fileWithoutVersionGetsTheCurrentOne()
{
    QFETCH(QJsonValue, versions);

    const auto db = makeDatabase();
    int errors = 0;
    QJsonObject demo = demoPart(ProjectBuilder::PersistentFile);
    // Kept before the member is removed, as it is the expected result after the load and again
    // after the save.
    const QJsonObject current = demo.value(QStringLiteral("versions")).toObject();
    demo.remove(QStringLiteral("versions"));
    // For the undefined row the member stays removed; the other rows put their empty form in its
    // place.
    if (!versions.isUndefined())
        demo.insert(QStringLiteral("versions"), versions);
    QVERIFY(db->getPersistent()->loadFromJson(demo, errors));
    QCOMPARE(errors, 0);
    QCOMPARE(db->getPersistent()->getJdata().value(QStringLiteral("items")), demo.value(QStringLiteral("items")));
    // The version comes from the library itself, while the next check compares the whole member
    // with the demo's. Both hold only while the demo resource carries the current version.
    QCOMPARE(db->getPersistent()->getData()->getVersions()->getDatabase(), database_t::getVersion());
    QCOMPARE(db->getPersistent()->getJdata().value(QStringLiteral("versions")).toObject(), current);
    QVERIFY(logText().contains(QStringLiteral("without version")));

    const QString path = m_dir.filePath(QStringLiteral("versionless.json"));
    // Read back from disk, because the version has to reach the saved file as well as the data in
    // memory.
    QVERIFY(db->getPersistent()->saveToFile(path));
    QCOMPARE(parse(readAll(path)).value(QStringLiteral("versions")).toObject(), current);
}

QTEST_GUILESS_MAIN(tst_database_demo)
#include "tst_database_demo.moc"
