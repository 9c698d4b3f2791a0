// The BAOS check and repair on a real panel database (NetMan on its network
// thread): the demo installation and the maximal project are clean; a
// damaged copy of the demo (each rule broken once) is repaired datapoint by
// datapoint to a clean one, a second run finds nothing, and datapoints that
// only scenario steps, schedules, rules or notifications use survive.

#include "DbMan.h"
#include "DemoProject.h"
#include "ElementStore.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "MosquittoBroker.h"
#include "NetManHarness.h"
#include "PanelSimulator.h"
#include "StoreBench.h"
#include "baos_check_repair.h"

#include "database_t.h"
#include "persistent/persistent_t.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QStringList CleanRun{
    "Start BAOS check: items",        "Done BAOS check: items",       "Start BAOS check: elements",
    "Done BAOS check: elements",      "Start BAOS check: item names", "Done BAOS check: item names",
    "Start BAOS check: item orphans", "Done BAOS check: item orphans"};

// The lines of the check's passes in the log, in order.
QStringList checkLines(const QString &log)
{
    static const QRegularExpression line(QStringLiteral("\\[(process_\\w+)\\] \\S+ (.*)$"));
    QStringList out;
    for (const QString &text : log.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            out << match.captured(2);
    }
    return out;
}

QJsonObject section(const QJsonObject &data, const QString &name)
{
    return data.value(name).toObject().value(QStringLiteral("objects_list")).toObject();
}

QJsonObject withSection(QJsonObject data, const QString &name, const QJsonObject &objects)
{
    QJsonObject part = data.value(name).toObject();
    part.insert(QStringLiteral("objects_list"), objects);
    data.insert(name, part);
    return data;
}

QJsonObject persistentNow()
{
    database::database_t *db = NetMan::getInstance()->database;
    QMutexLocker lock(db->getPersistent()->dataLock());
    return db->getPersistent()->getJdata();
}

QJsonObject itemJson(const QString &name, const QString &command, const QString &status)
{
    return {{"id_driver", "drivers/driver_baos/bus/1"},
            {"name", name},
            {"description", ""},
            {"enabled", true},
            {"status", status},
            {"command", command},
            {"feedback", status.isEmpty() ? command : status},
            {"type", "dtp_1"},
            {"typeformat", "001"},
            {"interpreter", ""},
            {"tracking", false},
            {"id_element", QJsonObject()},
            {"flags", 32}};
}

// The demo with each rule broken once, and four datapoints that only a
// scenario step, a schedule, a rule and a notification use.
QJsonObject damagedDemo()
{
    QJsonObject data = DemoProject::persistentJson();
    QJsonObject items = section(data, QStringLiteral("items"));
    QJsonObject elements = section(data, QStringLiteral("elements"));
    const auto edit = [](QJsonObject &objects, const QString &key, const char *field, const QJsonValue &value) {
        QJsonObject record = objects.value(key).toObject();
        record.insert(QLatin1String(field), value);
        objects.insert(key, record);
    };
    // Driver information missing.
    edit(items, QStringLiteral("3"), "id_driver", QString());
    // An index of item "1" used by item "22" too, and one item on its own index twice.
    edit(items, QStringLiteral("22"), "command", items.value("1").toObject().value("command"));
    edit(items, QStringLiteral("64"), "command", items.value("64").toObject().value("status"));
    // A function map emptied.
    edit(elements, QStringLiteral("203"), "function_map", QJsonObject());
    // The mirror light switches the bathroom ceiling light's datapoint.
    QJsonObject mirror = elements.value("401").toObject().value("function_map").toObject();
    mirror.insert(QStringLiteral("onoff"), QStringLiteral("45"));
    edit(elements, QStringLiteral("401"), "function_map", mirror);
    // A wrong name and a missing one.
    edit(items, QStringLiteral("30"), "name", QStringLiteral("Wrong"));
    edit(items, QStringLiteral("31"), "name", QString());
    // An orphan, and the datapoints only other sections use.
    items.insert(QStringLiteral("9001"), itemJson("Orphan", "990", ""));
    items.insert(QStringLiteral("9002"), itemJson("Step", "991", ""));
    items.insert(QStringLiteral("9003"), itemJson("Task", "992", ""));
    items.insert(QStringLiteral("9004"), itemJson("Rule", "993", ""));
    items.insert(QStringLiteral("9005"), itemJson("Notice", "994", ""));
    data = withSection(data, QStringLiteral("items"), items);
    data = withSection(data, QStringLiteral("elements"), elements);

    const QJsonObject step{{"args", ""}, {"delay", 0},       {"enabled", true}, {"id", "9002"},
                           {"order", 9}, {"type", "@item"}, {"value", "1"}};
    QJsonObject scenary = section(data, QStringLiteral("scenary"));
    const QString scenarioKey = scenary.keys().first();
    QJsonObject scenario = scenary.value(scenarioKey).toObject();
    QJsonObject steps = scenario.value(QStringLiteral("objects_list")).toObject();
    steps.insert(QStringLiteral("9"), step);
    scenario.insert(QStringLiteral("objects_list"), steps);
    scenary.insert(scenarioKey, scenario);
    data = withSection(data, QStringLiteral("scenary"), scenary);

    QJsonObject schedulers = section(data, QStringLiteral("schedulers"));
    const QString schedulerKey = schedulers.keys().first();
    QJsonObject scheduler = schedulers.value(schedulerKey).toObject();
    QJsonObject crons = scheduler.value(QStringLiteral("crons")).toObject();
    const QString cronKey = crons.keys().first();
    QJsonObject cron = crons.value(cronKey).toObject();
    QJsonObject actions = cron.value(QStringLiteral("objects_list")).toObject();
    QJsonObject action = step;
    action.insert(QStringLiteral("id"), QStringLiteral("9003"));
    actions.insert(QStringLiteral("9"), action);
    cron.insert(QStringLiteral("objects_list"), actions);
    crons.insert(cronKey, cron);
    scheduler.insert(QStringLiteral("crons"), crons);
    schedulers.insert(schedulerKey, scheduler);
    data = withSection(data, QStringLiteral("schedulers"), schedulers);

    QJsonObject rules = section(data, QStringLiteral("rules"));
    QJsonObject rule = rules.value(rules.keys().first()).toObject();
    rule.insert(QStringLiteral("when_"), QStringLiteral("@item[9004]>=1"));
    rules.insert(rules.keys().first(), rule);
    data = withSection(data, QStringLiteral("rules"), rules);

    QJsonObject notify = section(data, QStringLiteral("notify"));
    QJsonObject notice = notify.value(notify.keys().first()).toObject();
    notice.insert(QStringLiteral("message"), QStringLiteral("Water level @item[9005] reached"));
    notify.insert(notify.keys().first(), notice);
    data = withSection(data, QStringLiteral("notify"), notify);
    return data;
}

} // namespace

class tst_baos_check : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void cleanProjects_data();
    void cleanProjects();
    void damagedDatabaseRepaired();
    void repairAtLoadWithoutMutex();
    void silentPanelEndsTheRun();
    void gates();

private:
    std::unique_ptr<StoreBench> m_bench;
};

void tst_baos_check::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    m_bench->setBaosCheck(true);
}

void tst_baos_check::cleanupTestCase()
{
    m_bench.reset();
}

void tst_baos_check::cleanup()
{
    Info::getInstance()->setAppIdeOnlyMode(true);
    m_bench->close();
    StoreBench::clearLog();
}

void tst_baos_check::cleanProjects_data()
{
    QTest::addColumn<bool>("maximal");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("demo") << false << CleanRun;

    // The maximal project's thermo logics of the last six rooms offer their
    // lock but have no datapoint for it, and all 1000 indexes are in use:
    // they are found, the repair is refused by the index pool, nothing changes.
    QStringList maximal = CleanRun.mid(0, 3);
    const QStringList logics{"1014", "1114", "1214", "714", "814", "914"};
    for (const QString &key : logics)
        maximal << QStringLiteral("Found empty function map in element with key: \"%1\"").arg(key);
    maximal << QStringLiteral("Start BAOS repair: empty function map");
    for (const QString &key : logics)
        maximal << QStringLiteral("Updating element with key: \"%1\", to repair empty function map").arg(key);
    maximal << QStringLiteral("Done BAOS repair: empty function map");
    maximal << CleanRun.mid(3);
    QTest::newRow("maximal") << true << maximal;
}

// The run of a new database: the start and done lines and nothing else on
// a clean database.
void tst_baos_check::cleanProjects()
{
    QFETCH(bool, maximal);
    QFETCH(QStringList, expected);
    StoreBench::clearLog();
    const QJsonObject persistent = maximal ? MaximalProject::persistentJson() : DemoProject::persistentJson();
    const QJsonObject realtime = maximal ? MaximalProject::realtimeJson() : DemoProject::realtimeJson();
    QSignalSpy dbError(DbMan::getInstance(), &DbMan::dbError);
    QVERIFY(m_bench->openLocal(maximal ? QStringLiteral("801") : QStringLiteral("802"), persistent, realtime));
    const QStringList lines = checkLines(StoreBench::logText());
    QVERIFY2(lines == expected, qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(section(persistentNow(), QStringLiteral("items")), section(persistent, QStringLiteral("items")));
    QCOMPARE(dbError.count(), maximal ? 6 : 0);
}

void tst_baos_check::damagedDatabaseRepaired()
{
    // Opened without the run, which then runs on its own.
    Info::getInstance()->setAppIdeOnlyMode(false);
    const QJsonObject damaged = damagedDemo();
    QVERIFY(m_bench->openLocal(QStringLiteral("803"), damaged, DemoProject::realtimeJson()));
    Info::getInstance()->setAppIdeOnlyMode(true);
    database::database_t *db = NetMan::getInstance()->database;
    QSignalSpy requests(db->getPersistent(), &database::persistent::persistent_t::onPersistentRequest);
    QSignalSpy shown(DbMan::getInstance(), &DbMan::dbShowLoadingScreen);
    QSignalSpy hidden(DbMan::getInstance(), &DbMan::dbHideLoadingScreen);
    StoreBench::clearLog();

    process_check_repair();
    m_bench->settle();
    const QStringList lines = checkLines(StoreBench::logText());
    for (const QString &expected :
         {QStringLiteral("Found item with missing driver information, item with key: \"3\""),
          QStringLiteral("Repairing driver information for item with key: \"3\" setting id_driver: "
                         "\"drivers/driver_baos/bus/1\""),
          QStringLiteral("Start BAOS repair: multiple object indexes"),
          QStringLiteral("Found empty function map in element with key: \"203\""),
          QStringLiteral("Found item key \"45\" used multiple times. Not alloewd in BAOS mode, adding to repair list"),
          QStringLiteral("Repair function map of element with key \"401\", by removing multiple used item key \"45\""),
          QStringLiteral("Updating element with key: \"203\", to repair empty function map"),
          QStringLiteral("got incorrect item name: \"Wrong\"; applying correct name: \"Bedroom.Bedside lamps - On/Off\""),
          QStringLiteral("got incorrect item name: \"\"; applying correct name: \"Bedroom.Bedside lamps - Dimming\""),
          QStringLiteral("Found orphan item with key \"9001\", putting into pipeline for removal")})
        QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral("\n") + lines.join('\n')));
    QCOMPARE(lines.first(), CleanRun.first());
    QCOMPARE(lines.last(), CleanRun.last());
    // One loading screen for the whole run.
    QCOMPARE(shown.count(), 1);
    QVERIFY(hidden.count() >= 1);

    const QJsonObject data = persistentNow();
    const QJsonObject items = section(data, QStringLiteral("items"));
    const QJsonObject elements = section(data, QStringLiteral("elements"));
    QCOMPARE(items.value("3").toObject().value("id_driver").toString(), QStringLiteral("drivers/driver_baos/bus/1"));
    // Every index once; the first item in key order kept its own.
    QSet<QString> seen;
    for (const QJsonValue &value : items) {
        for (const char *field : {"command", "status"}) {
            const QString index = value.toObject().value(QLatin1String(field)).toString();
            if (index.isEmpty())
                continue;
            QVERIFY2(!seen.contains(index), qPrintable(index));
            seen.insert(index);
        }
    }
    const QJsonObject source = section(damaged, QStringLiteral("items"));
    QCOMPARE(items.value("1").toObject().value("command"), source.value("1").toObject().value("command"));
    QVERIFY(items.value("22").toObject().value("command") != source.value("22").toObject().value("command"));
    QCOMPARE(items.value("22").toObject().value("feedback"), items.value("22").toObject().value("status"));
    QCOMPARE(items.value("64").toObject().value("status"), source.value("64").toObject().value("status"));
    // No freed index is one still in use.
    for (const QString &index : DbMan::getInstance()->getItem_store()->getModel()->getFreeBaosIndexes())
        QVERIFY2(!seen.contains(index), qPrintable(index));

    // The emptied element has a datapoint again; its old one went as an orphan.
    const QJsonObject hood = elements.value("203").toObject().value("function_map").toObject();
    QCOMPARE(hood.keys(), QStringList{"onoffauto"});
    QCOMPARE(items.value(hood.value("onoffauto").toString()).toObject().value("name").toString(),
             QStringLiteral("Kitchen.Extractor hood - Forced guidance"));
    QVERIFY(!items.contains("26"));
    // The shared datapoint stays with its owner; the other element got its own.
    const QString mirror = elements.value("401").toObject().value("function_map").toObject().value("onoff").toString();
    QVERIFY(!mirror.isEmpty());
    QVERIFY(mirror != QLatin1String("45"));
    QCOMPARE(items.value(mirror).toObject().value("name").toString(), QStringLiteral("Bathroom.Mirror light - On/Off"));
    QVERIFY(items.contains("45"));
    QVERIFY(!items.contains("44"));
    QCOMPARE(items.value("30").toObject().value("name").toString(), QStringLiteral("Bedroom.Bedside lamps - On/Off"));
    QCOMPARE(items.value("31").toObject().value("name").toString(), QStringLiteral("Bedroom.Bedside lamps - Dimming"));
    // The orphan went; what a step, a task, a rule and a notification use stays.
    QVERIFY(!items.contains("9001"));
    for (const char *key : {"9002", "9003", "9004", "9005"})
        QVERIFY2(items.contains(QLatin1String(key)), key);
    QCOMPARE(items.value("9004").toObject(), source.value("9004").toObject());

    // One request per datapoint: the item table is never replaced as a whole.
    QVERIFY(!requests.isEmpty());
    for (const QList<QVariant> &request : qAsConst(requests)) {
        const QString topic = request.first().toJsonObject().value(QStringLiteral("topic")).toString();
        QVERIFY2(!topic.endsWith(QLatin1String("items/objects_list")), qPrintable(topic));
    }

    // A second run finds nothing and sends nothing.
    requests.clear();
    StoreBench::clearLog();
    process_check_repair();
    m_bench->settle();
    QCOMPARE(checkLines(StoreBench::logText()), CleanRun);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(section(persistentNow(), QStringLiteral("items")), items);
}

// The run of a new database waits for its repairs without NetMan's mutex:
// the answers come through the network thread, which needs it.
void tst_baos_check::repairAtLoadWithoutMutex()
{
    int waits = 0;
    int locked = 0;
    const QMetaObject::Connection probe =
        connect(DbMan::getInstance(), &DbMan::dbShowLoadingScreen, this, [&] {
            ++waits;
            if (NetMan::getInstance()->mutex.tryLock())
                NetMan::getInstance()->mutex.unlock();
            else
                ++locked;
        });
    QSignalSpy described(DbMan::getInstance(), &DbMan::dbLoadingScreenDescription);
    QVERIFY(m_bench->openLocal(QStringLiteral("805"), damagedDemo(), DemoProject::realtimeJson()));
    disconnect(probe);
    QVERIFY(waits >= 1);
    QCOMPARE(locked, 0);
    QVERIFY(!described.isEmpty());
    QVERIFY(!described.first().first().toString().isEmpty());
    const QJsonObject items = section(persistentNow(), QStringLiteral("items"));
    QVERIFY(!items.contains(QStringLiteral("9001")));
    QCOMPARE(items.value("3").toObject().value("id_driver").toString(), QStringLiteral("drivers/driver_baos/bus/1"));
}

// A panel that leaves a repair unanswered: the wait ends after its time,
// the run sends nothing more and ends; the panel's late answer arrives.
void tst_baos_check::silentPanelEndsTheRun()
{
    QJsonObject persistent = DemoProject::persistentJson();
    QJsonObject items = section(persistent, QStringLiteral("items"));
    for (const char *key : {"3", "30"}) {
        QJsonObject item = items.value(QLatin1String(key)).toObject();
        item.insert(QStringLiteral("id_driver"), QString());
        items.insert(QLatin1String(key), item);
    }
    persistent = withSection(persistent, QStringLiteral("items"), items);

    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    QVERIFY2(panel.loadProject(persistent, DemoProject::realtimeJson(), &error) && panel.start(&error),
             qPrintable(error));
    Info::getInstance()->setAppIdeOnlyMode(false);
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("806")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    m_bench->createDatabase();
    Info::getInstance()->setAppIdeOnlyMode(true);
    m_bench->settle();

    // The panel stays connected and receives, but answers nothing.
    panel.holdAnswers(true);
    StoreBench::clearLog();
    process_check_repair();
    const QStringList lines = checkLines(StoreBench::logText());
    QVERIFY2(lines.contains(QStringLiteral("No answer of the panel for item with key: \"3\" within 10000 ms, "
                                           "stopping the repair")),
             qPrintable(lines.join('\n')));
    QVERIFY(!lines.contains(QStringLiteral("Repairing driver information for item with key: \"30\" setting id_driver: "
                                           "\"drivers/driver_baos/bus/1\"")));
    QCOMPARE(lines.last(), CleanRun.last());
    QTRY_COMPARE_WITH_TIMEOUT(panel.heldRequests(), 1, 10000);
    QCOMPARE(section(persistentNow(), QStringLiteral("items")).value("3").toObject().value("id_driver").toString(),
             QString());

    // The first repair reaches the panel late; the second waits for the next run.
    panel.holdAnswers(false);
    QTRY_COMPARE_WITH_TIMEOUT(section(persistentNow(), QStringLiteral("items")).value("3").toObject().value("id_driver").toString(),
                              QStringLiteral("drivers/driver_baos/bus/1"), 10000);
    QCOMPARE(section(persistentNow(), QStringLiteral("items")).value("30").toObject().value("id_driver").toString(),
             QString());

    m_bench->close();
    panel.stop(false);
}

// Without the configuration mode the passes write nothing and send nothing.
void tst_baos_check::gates()
{
    Info::getInstance()->setAppIdeOnlyMode(false);
    QVERIFY(m_bench->openLocal(QStringLiteral("804"), damagedDemo(), DemoProject::realtimeJson()));
    StoreBench::clearLog();
    database::database_t *db = NetMan::getInstance()->database;
    QSignalSpy requests(db->getPersistent(), &database::persistent::persistent_t::onPersistentRequest);
    process_check_repair();
    m_bench->settle();
    QCOMPARE(requests.count(), 0);
    const QStringList lines = checkLines(StoreBench::logText());
    // The items pass still reports missing driver information.
    QCOMPARE(lines, (QStringList{"Start BAOS check: items",
                                 "Found item with missing driver information, item with key: \"3\"",
                                 "Done BAOS check: items"}));
    QVERIFY(!baos_check_repair_running());
}

QTEST_MAIN(tst_baos_check)
#include "tst_baos_check.moc"
