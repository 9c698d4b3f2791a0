// The presence-simulation models and the database manager's presence
// simulation: a recorded week grouped by day and hour, the choice of day
// and hour across new data, the action labels, deletions at every level
// through the demo panel database, the realtime action texts, and a mode
// switch that crosses the broker to the panel simulator and comes back.

#include "DbMan.h"
#include "ElementStore.h"
#include "Info.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "PanelSimulator.h"
#include "PresSimActionModel.h"
#include "PresSimModel.h"
#include "StoreBench.h"

#include "database_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "presencesimulation/psi_data_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using database::persistent::dbs::ps_presencesimulation_t;
using database::presencesimulation::psi_data_t;

namespace {

// One recorded action: "day/hour/minute/item=value".
using Actions = QStringList;

// Feeds each entry through applyStatus as a status topic and payload: "7/8/0/1=1" becomes topic
// ".../week/7/8/0/1" with payload "1". Entries are applied in list order, so a later one for the
// same path replaces the earlier, which labelsOfTheDemo relies on. An empty list still gives an
// object, not null. The callers pass the new object straight to setPsidata and never delete it
// themselves.
psi_data_t *weekOf(const Actions &actions)
{
    auto *data = new psi_data_t();
    for (const QString &action : actions) {
        // Both halves are read by index, so each entry needs its '='; the value must not contain
        // another one, as anything after it would be lost.
        const QStringList parts = action.split(QLatin1Char('='));
        data->applyStatus({{QStringLiteral("topic"), QStringLiteral("status/DB/presencesimulation/week/") + parts.at(0)},
                           {QStringLiteral("payload"), parts.at(1)}});
    }
    return data;
}

// Keeps the model's own row order, so comparing the result checks the sorting as well as the
// content. A row for minute 5, item 3, value 1 reads "5/3=1".
QStringList rowsOf(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows << index.data(PresSimActionModel::ROLE_MINUTE).toString() + QLatin1Char('/')
                    + index.data(PresSimActionModel::ROLE_ACTION_ID).toString() + QLatin1Char('=')
                    + index.data(PresSimActionModel::ROLE_ACTION_VALUE).toString();
    }
    return rows;
}

// Reads a demo configuration from the Qt resources. A name that cannot be opened, or content that
// is not a JSON object, gives an empty object rather than an error.
QJsonObject demoJson(const QString &name)
{
    QFile file(QStringLiteral(":/conf/demo/1/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The entries of a level (a record's map of days, hours, minutes or actions).
QJsonObject entries(const QJsonObject &level)
{
    // The first of these names found in the level wins. A level with none of them is returned as
    // it is, so callers can step down without knowing whether the entries are wrapped in a named
    // map.
    for (const char *map : {"days", "hours", "minutes", "actions"}) {
        if (level.contains(QLatin1String(map)))
            return level.value(QLatin1String(map)).toObject();
    }
    return level;
}

// The keys the panel database holds below a path of the recorded week
// (none: the weekdays; a weekday: its hours; ...).
QStringList panelKeys(const QStringList &path = QStringList())
{
    psi_data_t *part = NetMan::getInstance()->database->getPresenceSimulation();
    // Held until the keys have been copied into the result, so the week cannot change under the
    // lock halfway through the descent.
    QMutexLocker lock(part->dataLock());
    // Each key in the path goes one level down: {"1", "7"} passes Monday's hours and ends at the
    // minutes of hour 7. A key that does not exist turns into an empty object, so the result is an
    // empty list. QJsonObject sorts keys as text, which puts "40" before "5".
    QJsonObject level = entries(part->toJson().value(QStringLiteral("week")).toObject());
    for (const QString &key : path)
        level = entries(level.value(key).toObject());
    return level.keys();
}

// Every recorded action the panel database holds, as "day/hour/minute/item=value".
QStringList panelActions()
{
    QStringList actions;
    // A std::function because the lambda calls itself; it captures its own variable by reference
    // and so must not outlive this function.
    std::function<void(const QJsonObject &, const QString &, int)> walk =
        [&](const QJsonObject &level, const QString &path, int depth) {
            // Depth counts the levels above: 0 lists days, 1 hours, 2 minutes and 3 items. At
            // depth 3 the value is the recorded action itself, at the others it is the next level
            // to walk.
            const QJsonObject below = entries(level);
            for (auto it = below.begin(); it != below.end(); ++it) {
                const QString at = path.isEmpty() ? it.key() : path + QLatin1Char('/') + it.key();
                if (depth == 3)
                    actions << at + QLatin1Char('=') + it.value().toString();
                else
                    walk(it.value().toObject(), at, depth + 1);
            }
        };
    psi_data_t *part = NetMan::getInstance()->database->getPresenceSimulation();
    QMutexLocker lock(part->dataLock());
    walk(part->toJson().value(QStringLiteral("week")).toObject(), QString(), 0);
    // Sorted as plain text so that a fixture list sorted the same way can be compared directly:
    // "1/7/40/3=0" comes before "1/7/5/1=1".
    actions.sort();
    return actions;
}

// Asks the database that NetMan holds, unlike panelPresence in modeSwitchThroughThePanel, which
// asks the simulator's own. The state is copied out while the lock is still held.
QString panelState()
{
    auto *persistent = NetMan::getInstance()->database->getPersistent();
    QMutexLocker lock(persistent->dataLock());
    return persistent->getData()->getPresencesimulation()->getState();
}

} // namespace

// Qt Test runs the slots in the order they are declared and calls each _data slot to fill the
// table for its test. The grouping, choice and settings tests work on a model of their own, while
// the demo tests share one bench and the DbMan instance. What one demo test leaves in the panel
// database is still there for the next, and modeSwitchThroughThePanel replaces the demo
// altogether, so the order matters.
class tst_presence_simulation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void grouping_data();
    void grouping();
    void newDataKeepsOrDropsTheChoice_data();
    void newDataKeepsOrDropsTheChoice();
    void settingsStateAndCopy_data();
    void settingsStateAndCopy();
    void labelsOfTheDemo();
    void deleteEachLevel_data();
    void deleteEachLevel();
    void realtimeActionTexts();
    void errorsReachTheUser_data();
    void errorsReachTheUser();
    void modeSwitchThroughThePanel();

private:
    // Lives from initTestCase to cleanupTestCase and is shared by the tests in between.
    std::unique_ptr<StoreBench> m_bench;
};

void tst_presence_simulation::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
}

void tst_presence_simulation::cleanupTestCase()
{
    // Closed before it is destroyed. After a full run modeSwitchThroughThePanel has already closed
    // it, so close() has to accept being called twice.
    m_bench->close();
    m_bench.reset();
}

void tst_presence_simulation::grouping_data()
{
    QTest::addColumn<Actions>("week");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QStringList>("weekdays");
    QTest::addColumn<QStringList>("hours");
    QTest::addColumn<QStringList>("rows");

    // The days are entered as 7, 1, 3 and must come out as 1, 3, 7, so the order of arrival has no
    // influence.
    QTest::newRow("days in number order") << Actions{"7/8/0/1=1", "1/8/0/1=0", "3/8/0/1=1"} << 3 << 8
                                          << QStringList{"1", "3", "7"} << QStringList{"8"} << QStringList{"0/1=1"};
    // Sorting as text would give 0, 10, 9. Choosing hour 0 also shows that zero is a real hour and
    // not taken for "no hour chosen".
    QTest::newRow("hours in number order") << Actions{"2/10/0/1=1", "2/9/0/1=1", "2/0/30/1=0"} << 2 << 0
                                           << QStringList{"2"} << QStringList{"0", "9", "10"} << QStringList{"30/1=0"};
    // Minutes in key order as text: "12" before "5"; items in key order.
    QTest::newRow("minutes as text") << Actions{"4/6/5/3=1", "4/6/12/1=1", "4/6/12/64=0"} << 4 << 6 << QStringList{"4"}
                                     << QStringList{"6"} << QStringList{"12/1=1", "12/64=0", "5/3=1"};
    // Hour 8 exists on day 1 but the chosen day is 5, so hours and rows stay empty while the list
    // of weekdays is unaffected.
    QTest::newRow("day not recorded") << Actions{"1/8/0/1=1"} << 5 << 8 << QStringList{"1"} << QStringList()
                                      << QStringList();
    QTest::newRow("no data") << Actions() << 1 << 0 << QStringList() << QStringList() << QStringList();
}

// Walks the choice from the top down: data gives the weekdays, a weekday gives the hours, an hour
// gives the rows. Each spy is created just before the step it watches, so a count of 1 belongs to
// that step alone.
void tst_presence_simulation::grouping()
{
    QFETCH(Actions, week);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(QStringList, weekdays);
    QFETCH(QStringList, hours);
    QFETCH(QStringList, rows);

    PresSimModel model;
    // Attached before the first data so that it follows every change of the rows; in this mode an
    // inconsistency in the model's signals or indexes fails the test.
    QAbstractItemModelTester tester(model.getActions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy daysChanged(&model, &PresSimModel::weekdaysChanged);
    model.setPsidata(weekOf(week));
    // The signal is expected once even for the "no data" row, where the list it carries is empty.
    QCOMPARE(daysChanged.count(), 1);
    QCOMPARE(daysChanged.at(0).at(0).toStringList(), weekdays);
    QCOMPARE(model.getWeekdays(), weekdays);

    QSignalSpy hoursChanged(&model, &PresSimModel::hoursChanged);
    QSignalSpy dayChanged(&model, &PresSimModel::currentWeekdayChanged);
    model.setCurrentWeekday(day);
    // A day that is not recorded still announces its hours, as an empty list, so a view showing
    // another day's hours would be cleared.
    QCOMPARE(hoursChanged.count(), 1);
    QCOMPARE(hoursChanged.at(0).at(0).toStringList(), hours);
    QCOMPARE(dayChanged.count(), 1);
    QCOMPARE(model.getHours(), hours);

    QSignalSpy actionsChanged(&model, &PresSimModel::actionsChanged);
    model.setCurrentHour(hour);
    QCOMPARE(actionsChanged.count(), 1);
    QCOMPARE(rowsOf(model.getActions()), rows);
    // The model has no rows of its own.
    QCOMPARE(model.rowCount(), 0);
}

// New data keeps a chosen day and hour it still holds and drops the rest;
// the rows of an hour that is gone go with it.
void tst_presence_simulation::newDataKeepsOrDropsTheChoice_data()
{
    // Every row starts from day 2, hour 0 with the single action "2/0/5/1=1"; the columns give the
    // data that replaces it and what must be chosen afterwards, with -1 for no choice.
    QTest::addColumn<Actions>("next");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QStringList>("rows");

    // Minute 6 is new in an hour that stays chosen, so the rows must be refreshed even though day
    // and hour do not change.
    QTest::newRow("both kept") << Actions{"2/0/5/1=1", "2/0/6/1=0"} << 2 << 0 << QStringList{"5/1=1", "6/1=0"};
    // Day 2 survives with hour 3 only. The result has to be -1, because 0 would be the very hour
    // that has gone.
    QTest::newRow("hour 0 gone") << Actions{"2/3/5/1=1"} << 2 << -1 << QStringList();
    // Hour 0 exists on day 6 too, but an hour belongs to its day: losing the day drops the hour as
    // well.
    QTest::newRow("day gone") << Actions{"6/0/5/1=1"} << -1 << -1 << QStringList();
    QTest::newRow("everything deleted") << Actions() << -1 << -1 << QStringList();
}

void tst_presence_simulation::newDataKeepsOrDropsTheChoice()
{
    QFETCH(Actions, next);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(QStringList, rows);

    PresSimModel model;
    QAbstractItemModelTester tester(model.getActions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPsidata(weekOf({"2/0/5/1=1"}));
    model.setCurrentWeekday(2);
    model.setCurrentHour(0);
    QCOMPARE(model.getActions()->rowCount(), 1);
    // A QPointer turns null when its object is deleted, so it can show the end of the old data
    // without keeping it alive.
    QPointer<psi_data_t> first = model.getPsidata();

    // Created after the first choice, so they count what the replacement alone emits.
    QSignalSpy dayChanged(&model, &PresSimModel::currentWeekdayChanged);
    QSignalSpy hourChanged(&model, &PresSimModel::currentHourChanged);
    QSignalSpy dataChanged(&model, &PresSimModel::psidataChanged);
    model.setPsidata(weekOf(next));
    QCOMPARE(dataChanged.count(), 1);
    // Day and hour are each announced once per replacement, even in the "both kept" row where the
    // values are the same as before.
    QCOMPARE(dayChanged.count(), 1);
    QCOMPARE(dayChanged.at(0).at(0).toInt(), day);
    QCOMPARE(hourChanged.count(), 1);
    QCOMPARE(hourChanged.at(0).at(0).toInt(), hour);
    QCOMPARE(model.getCurrentWeekday(), day);
    QCOMPARE(model.getCurrentHour(), hour);
    QCOMPARE(rowsOf(model.getActions()), rows);
    // Without a chosen day there are no hours to offer, whatever the new data holds: in "day gone"
    // day 6 has an hour, yet the list is empty.
    if (day < 0)
        QCOMPARE(model.getHours(), QStringList());
    // The previous copy goes once control returns to the event loop.
    QTRY_VERIFY(first.isNull());
}

void tst_presence_simulation::settingsStateAndCopy_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("status");
    QTest::newRow("play") << "play" << 1;
    QTest::newRow("rec") << "rec" << 2;
    QTest::newRow("stop") << "stop" << 0;
}

// Checks that settings go in and come out by value: the model fills an object of its own, and
// createPsiFrom gives the caller a separate one.
void tst_presence_simulation::settingsStateAndCopy()
{
    QFETCH(QString, state);
    QFETCH(int, status);

    PresSimModel model;
    // Remembered to show that the model keeps the same object for its whole life; setPref changes
    // the content and not the pointer, so anything holding the pointer stays valid, even after
    // setPref(nullptr).
    ps_presencesimulation_t *held = model.getPref();
    ps_presencesimulation_t source;
    source.setState(state);
    source.setIdItem(QStringLiteral("69"));
    QSignalSpy prefChanged(&model, &PresSimModel::prefChanged);
    model.setPref(&source);
    QCOMPARE(prefChanged.count(), 1);
    QCOMPARE(model.getPref(), held);
    QCOMPARE(model.getStatusEnum(), status);

    // The caller owns this object and deletes it below.
    ps_presencesimulation_t *copy = model.createPsiFrom(model.getPref());
    QCOMPARE(copy->getState(), state);
    QCOMPARE(copy->getIdItem(), QStringLiteral("69"));
    // Picks a state that differs from the row's own ("play" for "rec", "rec" for the others), so a
    // copy sharing data with the model would be noticed in every row.
    copy->setState(QStringLiteral("rec") == state ? QStringLiteral("play") : QStringLiteral("rec"));
    QCOMPARE(model.getPref()->getState(), state);
    delete copy;

    // Without settings the model shows a stopped simulation.
    model.setPref(nullptr);
    QCOMPARE(model.getStatusEnum(), 0);
    QCOMPARE(model.getPref(), held);
}

// Labels come from the element that uses the item; an item no element
// uses has a row but no element and no label.
void tst_presence_simulation::labelsOfTheDemo()
{
    QVERIFY(m_bench->openDemo());
    ElementStore *elements = DbMan::getInstance()->getElement_store();
    auto *lamp = elements->getElement(QStringLiteral("101"));
    QVERIFY(lamp);
    // Taken from the store instead of being written out, so the expected label follows whatever
    // language the store uses.
    const QString function = elements->getLocalizedFunctionName(ElementStore::ELEMENT_FUNCTION_ONOFF, lamp);
    QVERIFY(!function.isEmpty());

    PresSimModel model;
    QAbstractItemModelTester tester(model.getActions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Item 1 is recorded twice in minute 5, first with 1 and then with 7, and item 999 is used by
    // no element. That leaves two rows: minute 5 with value 7 and minute 6 with item 999.
    model.setPsidata(weekOf({"1/7/5/1=1", "1/7/5/1=7", "1/7/6/999=1"}));
    model.setCurrentWeekday(1);
    model.setCurrentHour(7);
    PresSimActionModel *actions = model.getActions();
    QCOMPARE(actions->rowCount(), 2);
    // Minute 5 holds only one value per item: the later status won.
    const QModelIndex lampRow = actions->index(0, 0);
    QCOMPARE(lampRow.data(PresSimActionModel::ROLE_ELEMENT_ID).toString(), QStringLiteral("101"));
    QCOMPARE(lampRow.data(PresSimActionModel::ROLE_ELEMENT_VALUE).toString(),
             QStringLiteral("Ceiling light - %1: 7").arg(function));
    // The function name is part of the label under ROLE_ELEMENT_VALUE; the separate function role
    // gives nothing even for a row that has an element.
    QVERIFY(!lampRow.data(PresSimActionModel::ROLE_ELEMENT_FUNCTION).isValid());
    const QModelIndex orphan = actions->index(1, 0);
    QCOMPARE(orphan.data(PresSimActionModel::ROLE_ACTION_ID).toString(), QStringLiteral("999"));
    QVERIFY(!orphan.data(PresSimActionModel::ROLE_ELEMENT_ID).isValid());
    QVERIFY(!orphan.data(PresSimActionModel::ROLE_ELEMENT_VALUE).isValid());

    // A value the function has a word for is shown as that word.
    const QMap<QString, QString> words = elements->getFunctionActions(lamp, QStringLiteral("onoff"));
    QVERIFY(!words.isEmpty());
    // firstKey() and first() belong to the same map entry: the key leads to the localized word,
    // the value is what an action records. The label is asked for with the value and must show the
    // word.
    const QString word = elements->getLocalizedFunctionAction(words.firstKey(), QStringLiteral("@item"), QStringLiteral("1"));
    QCOMPARE(PresSimActionModel::actionLabel(QStringLiteral("1"), words.first()),
             QStringLiteral("Ceiling light - %1: %2").arg(function, word));
}

// Each level's deletion leaves DbMan as its request, reaches the demo
// panel database and comes back as new data, which drops what is gone.
void tst_presence_simulation::deleteEachLevel_data()
{
    // The level picks the branch in deleteEachLevel; the other columns are the state after the
    // last deletion of that branch, with -1 for no choice.
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("daysAfter");
    QTest::addColumn<int>("dayAfter");
    QTest::addColumn<int>("hourAfter");
    QTest::addColumn<int>("rowsAfter");

    // Hour 7 starts with three rows and the branch deletes two of them, which leaves one and keeps
    // the hour chosen.
    QTest::newRow("action") << "action" << QStringList{"1", "3"} << 1 << 7 << 1;
    // Hour 9 holds a single action. Deleting it takes the hour away too, while day 1 lives on
    // through hour 7.
    QTest::newRow("last action of the hour") << "lastAction" << QStringList{"1", "3"} << 1 << -1 << 0;
    QTest::newRow("hour") << "hour" << QStringList{"1", "3"} << 1 << -1 << 0;
    QTest::newRow("day") << "day" << QStringList{"3"} << -1 << -1 << 0;
    QTest::newRow("everything") << "all" << QStringList() << -1 << -1 << 0;
}

// Each row rebuilds the same week, chooses day 1 and an hour, sends one kind of deletion and then
// waits for the answer to arrive in the model. The checks after the branches are common to all
// levels.
void tst_presence_simulation::deleteEachLevel()
{
    QFETCH(QString, level);
    QFETCH(QStringList, daysAfter);
    QFETCH(int, dayAfter);
    QFETCH(int, hourAfter);
    QFETCH(int, rowsAfter);

    QVERIFY(m_bench->openDemo());
    DbMan *dbman = DbMan::getInstance();
    PresSimModel *model = dbman->getPresence_simulation();
    QVERIFY(model);
    QAbstractItemModelTester tester(model->getActions(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The recorded week: Monday 07:05 two lamps, 07:40 one, 09:00; Wednesday.
    // The week left by the row before matches parts of the fixture: it is
    // cleared first, and the wait is for the whole fixture.
    dbman->requestPresenceSimulationDataDelete();
    QTRY_VERIFY_WITH_TIMEOUT(panelActions().isEmpty(), 10000);
    QStringList fixture{"1/7/5/1=1", "1/7/5/64=1", "1/7/40/3=0", "1/9/0/1=0", "3/20/15/64=0"};
    for (const QString &action : fixture) {
        const QStringList parts = action.split(QLatin1Char('='));
        const QStringList path = parts.at(0).split(QLatin1Char('/'));
        // Day, hour and minute travel as numbers, item and value as text: "1/7/5/64=1" is sent as
        // 1, 7, 5, "64", "1".
        dbman->requestPresenceSimulationDataSetAction(path.at(0).toUInt(), path.at(1).toUInt(), path.at(2).toUInt(),
                                                      path.at(3), parts.at(1));
    }
    // panelActions returns its list sorted as text, so the fixture needs the same order before the
    // two are compared.
    fixture.sort();
    QTRY_COMPARE_WITH_TIMEOUT(panelActions(), fixture, 10000);
    QCOMPARE(panelKeys({"1", "7"}), (QStringList{"40", "5"}));
    model->setCurrentWeekday(1);
    // The model's copy follows the panel's last answer.
    QTRY_COMPARE_WITH_TIMEOUT(model->getHours(), (QStringList{"7", "9"}), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(model->getWeekdays(), (QStringList{"1", "3"}), 10000);

    // Created once the fixture is in place; otherwise the clearing request above would already
    // count as a deletion of everything.
    QSignalSpy action(dbman, &DbMan::dbRequestPresenceSimulationDataDeleteAction);
    QSignalSpy hour(dbman, &DbMan::dbRequestPresenceSimulationDataDeleteHour);
    QSignalSpy day(dbman, &DbMan::dbRequestPresenceSimulationDataDeleteDay);
    QSignalSpy all(dbman, &DbMan::dbRequestPresenceSimulationDataDelete);
    QSignalSpy data(model, &PresSimModel::psidataChanged);
    if (level == QLatin1String("action")) {
        model->setCurrentHour(7);
        // Hour 7 holds items 1 and 64 at minute 5 and item 3 at minute 40.
        QCOMPARE(model->getActions()->rowCount(), 3);
        dbman->requestPresenceSimulationDataDeleteAction(1, 7, 5, QStringLiteral("1"));
        QCOMPARE(action.count(), 1);
        QCOMPARE(action.at(0), (QList<QVariant>{1u, 7u, 5u, QStringLiteral("1")}));
        // Waits for the first deletion to come back before sending the second, so each one is seen
        // to remove exactly one row.
        QTRY_COMPARE_WITH_TIMEOUT(model->getActions()->rowCount(), 2, 10000);
        // 07:05 keeps its other lamp; the deleted row is gone.
        dbman->requestPresenceSimulationDataDeleteAction(1, 7, 5, QStringLiteral("64"));
        QTRY_COMPARE_WITH_TIMEOUT(model->getActions()->rowCount(), rowsAfter, 10000);
        QCOMPARE(rowsOf(model->getActions()), QStringList{"40/3=0"});
    } else if (level == QLatin1String("lastAction")) {
        model->setCurrentHour(9);
        QCOMPARE(model->getActions()->rowCount(), 1);
        // Sent as an ordinary action deletion; the hour disappears as a result of it and no hour
        // request is made here.
        dbman->requestPresenceSimulationDataDeleteAction(1, 9, 0, QStringLiteral("1"));
        QCOMPARE(action.count(), 1);
    } else if (level == QLatin1String("hour")) {
        model->setCurrentHour(7);
        dbman->requestPresenceSimulationDataDeleteHour(1, 7);
        QCOMPARE(hour.count(), 1);
        QCOMPARE(hour.at(0), (QList<QVariant>{1u, 7u}));
    } else if (level == QLatin1String("day")) {
        model->setCurrentHour(7);
        dbman->requestPresenceSimulationDataDeleteDay(1);
        QCOMPARE(day.count(), 1);
        QCOMPARE(day.at(0).at(0).toUInt(), 1u);
    } else {
        model->setCurrentHour(7);
        dbman->requestPresenceSimulationDataDelete();
        QCOMPARE(all.count(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(model->getWeekdays(), daysAfter, 10000);
    // For "lastAction" and "hour" the weekdays do not change, so the wait before this passes at
    // once and this is the one that really waits for the new data.
    QTRY_COMPARE_WITH_TIMEOUT(model->getCurrentHour(), hourAfter, 10000);
    QCOMPARE(model->getCurrentWeekday(), dayAfter);
    QCOMPARE(model->getActions()->rowCount(), rowsAfter);
    // A lower bound, because the number of answers varies with the level: the "action" branch
    // alone sends two deletions.
    QVERIFY(data.count() >= 1);
    // The panel's database must agree with the model, so a model that merely hid the deleted
    // entries would fail here.
    QCOMPARE(panelKeys(), daysAfter);
}

// The running simulation's actions as lines: weekday, time, element,
// function and the action word; items no element uses give no line.
void tst_presence_simulation::realtimeActionTexts()
{
    QVERIFY(m_bench->openDemo());
    DbMan *dbman = DbMan::getInstance();
    ElementStore *elements = dbman->getElement_store();
    auto *lamp = elements->getElement(QStringLiteral("101"));
    const QMap<QString, QString> words = elements->getFunctionActions(lamp, QStringLiteral("onoff"));
    QVERIFY(!words.isEmpty());
    // The value and the word below are both taken from the last map entry, so the action in the
    // JSON and the expected text describe the same switching.
    const QString onValue = words.value(words.lastKey());
    const QString word = elements->getLocalizedFunctionAction(words.lastKey(), QStringLiteral("@item"), QStringLiteral("1"));
    const QString function = elements->getLocalizedFunctionName(ElementStore::ELEMENT_FUNCTION_ONOFF, lamp);

    // Three cases in one message: a known item with a valid time, item 999 that no element uses,
    // and a known item whose time cannot be parsed and whose value 42 has no word.
    const QJsonObject json{
        {"last_actions", QJsonArray{QJsonObject{{"datetime", "2024-11-04T07:05:00"}, {"item", "1"}, {"value", onValue}},
                                    QJsonObject{{"datetime", "2024-11-04T07:06:00"}, {"item", "999"}, {"value", "1"}}}},
        {"next_actions", QJsonArray{QJsonObject{{"datetime", "not a time"}, {"item", "1"}, {"value", "42"}}}}};
    QSignalSpy last(dbman, &DbMan::presenceSimulationSynchLastActions);
    QSignalSpy next(dbman, &DbMan::presenceSimulationSynchNextActions);
    QSignalSpy rt(dbman->getPresence_simulation(), &PresSimModel::rt_actionsChanged);
    // Calls the slot directly with the JSON, so the result does not depend on a running
    // simulation.
    dbman->onProcessRtPresenceSimulationChanged(json);
    QCOMPARE(rt.count(), 1);
    // The stored list keeps both actions; the one for item 999 is left out later, when the lines
    // of text are made.
    QCOMPARE(dbman->getPresence_simulation()->getRt_actions()->getLastActions().size(), 2);
    QCOMPARE(last.count(), 1);
    // 4 November 2024 is a Monday, hence weekday 1 in front of the time.
    QCOMPARE(last.at(0).at(0).toStringList(),
             QStringList{QStringLiteral("%1 07:05 Ceiling light - %2: %3").arg(dbman->getLocalizedWeekday(1), function, word)});
    // A time that cannot be read drops weekday and time from the line but not the action, and a
    // value without a word is shown as it came.
    QCOMPARE(next.at(0).at(0).toStringList(), QStringList{QStringLiteral("Ceiling light - %1: 42").arg(function)});
}

void tst_presence_simulation::errorsReachTheUser_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // With an empty message the code decides the text: -1001 and -1002 have their own, and another
    // code such as -1003 gets the general one.
    QTest::newRow("object missing") << -1001 << "" << "Presence simulation object does not exist";
    QTest::newRow("object error") << -1002 << "" << "Presence simulation object error";
    QTest::newRow("other code") << -1003 << "" << "Unknown error in presence simulation";
    // A text from the panel takes precedence over the one for the code. Its "%2" must come through
    // unchanged, so the text may not be treated as a pattern with places to fill.
    QTest::newRow("panel's text") << -1001 << "Week 9 is full %2" << "Week 9 is full %2";
}

void tst_presence_simulation::errorsReachTheUser()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    DbMan *dbman = DbMan::getInstance();
    QSignalSpy errors(dbman, &DbMan::dbError);
    dbman->onProcessPresenceSimulationError(code, message);
    QCOMPARE(errors.count(), 1);
    // The signal carries the text first and the code second, the reverse of the slot's arguments.
    QCOMPARE(errors.at(0), (QList<QVariant>{shown, code}));
}

// Play and record cross the broker to the panel, which stores the state
// and reports it back to the model, and the plugin element follows it.
void tst_presence_simulation::modeSwitchThroughThePanel()
{
    // Ends the demo left open by the earlier tests, so that the client opened below talks to the
    // simulator.
    m_bench->close();
    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    QVERIFY2(panel.loadProject(demoJson(QStringLiteral("database_persistent.json")),
                               demoJson(QStringLiteral("database_realtime.json")), &error),
             qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));

    // Watched from before the client connects, so a reload request that arrives during the
    // connection is not missed. The database is created only after the client is online and has
    // been told to reload.
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("psi")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    m_bench->createDatabase();
    m_bench->settle();

    DbMan *dbman = DbMan::getInstance();
    PresSimModel *model = dbman->getPresence_simulation();
    QCOMPARE(model->getPref()->getState(), QStringLiteral("stop"));
    // The plugin element must be absent while the simulation is stopped, otherwise its appearance
    // further down would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!dbman->getElement_store()->getElement(QStringLiteral("plugin_psi")), 10000);
    // Returns state and synchronisation datapoint together, read under one lock, so the pair
    // belongs to the same moment.
    auto panelPresence = [&panel] {
        auto *persistent = panel.database()->getPersistent();
        QMutexLocker lock(persistent->dataLock());
        return QStringList{persistent->getData()->getPresencesimulation()->getState(),
                           persistent->getData()->getPresencesimulation()->getIdItem()};
    };

    // Goes from stop to play and then directly to rec, so a change between two running modes is
    // covered as well.
    for (const QString &state : {QStringLiteral("play"), QStringLiteral("rec")}) {
        QSignalSpy prefChanged(model, &PresSimModel::prefChanged);
        // The change is made on a copy, which leaves the model untouched until the panel's report
        // arrives. The unique_ptr keeps ownership; updatePresenceSimulation is merely lent the
        // object.
        std::unique_ptr<ps_presencesimulation_t> copy(model->createPsiFrom(model->getPref()));
        copy->setState(state);
        dbman->updatePresenceSimulation(copy.get());
        // The caller's object is left as it was handed over.
        QCOMPARE(copy->getState(), state);
        // Follows the way of the data: first the panel has stored the state, then the model has
        // received it back.
        QTRY_COMPARE_WITH_TIMEOUT(panelPresence().at(0), state, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(model->getPref()->getState(), state, 10000);
        QVERIFY(prefChanged.count() >= 1);
        QCOMPARE(panelState(), state);
        QCOMPARE(model->getStatusEnum(), state == QLatin1String("play") ? 1 : 2);
        // The synchronisation datapoint stays.
        QVERIFY(!panelPresence().at(1).isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(dbman->getElement_store()->getElement(QStringLiteral("plugin_psi")), 10000);

    // Stopping releases the synchronisation datapoint and the plugin element.
    const QString synch = panelPresence().at(1);
    // In place before the request, so the announcement cannot slip by while the other waits are
    // running.
    QSignalSpy uiDelete(dbman, &DbMan::uiDeleteElement);
    std::unique_ptr<ps_presencesimulation_t> stop(model->createPsiFrom(model->getPref()));
    stop->setState(QStringLiteral("stop"));
    dbman->updatePresenceSimulation(stop.get());
    QTRY_COMPARE_WITH_TIMEOUT(panelPresence(), (QStringList{QStringLiteral("stop"), QString()}), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(model->getStatusEnum(), 0, 10000);
    // The interface takes the element off the store on uiDeleteElement.
    QTRY_VERIFY_WITH_TIMEOUT(uiDelete.contains(QList<QVariant>{QStringLiteral("plugin_psi")}), 10000);
    QVERIFY(!panel.database()->getPersistent()->getData()->getElements()->list(QStringLiteral("plugin_psi")));
    // Just in this mode is the datapoint itself expected to vanish from the panel's items; in the
    // others the test checks no more than the emptied reference.
    if (Info::getAppKnxBaosMode()) {
        auto *items = panel.database()->getPersistent()->getData()->getItems();
        QTRY_VERIFY_WITH_TIMEOUT(!items->list(synch), 10000);
    }

    // A panel that goes offline gets nothing: the state stays on both sides.
    panel.stop(true);
    // The request below has to be made when the client already knows the panel is gone, otherwise
    // it could still be sent.
    QTRY_VERIFY_WITH_TIMEOUT(!NetMan::getInstance()->isServerOnline(), 20000);
    std::unique_ptr<ps_presencesimulation_t> offline(model->createPsiFrom(model->getPref()));
    offline->setState(QStringLiteral("play"));
    dbman->updatePresenceSimulation(offline.get());
    // That nothing happens cannot be waited for as a condition, so the test settles first and then
    // checks that the state is still "stop".
    m_bench->settle();
    QCOMPARE(model->getPref()->getState(), QStringLiteral("stop"));

    m_bench->close();
    // Unbound, the model holds nothing of the panel.
    QCOMPARE(model->getStatusEnum(), 0);
    QCOMPARE(model->getPsidata(), nullptr);
}

// Supplies main() with the application object and runs the test class. The class is declared in
// this source file with Q_OBJECT, so its moc output has to be included after it.
QTEST_MAIN(tst_presence_simulation)
#include "tst_presence_simulation.moc"
