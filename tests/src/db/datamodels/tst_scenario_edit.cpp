// Editing scenarios ("sequences") on a real panel database on its thread:
// the steps of every target kind, the step list's operations, the scenario
// under edit saved and compared with what the database stores, the list of
// an element's scenarios with its filter, and a save refused while the
// panel is offline.

#include "DbMan.h"
#include "ElementStore.h"
#include "ItemPickerList.h"
#include "Scenario.h"
#include "ScenarioAction.h"
#include "ScenarioActionsList.h"
#include "ScenarioList.h"
#include "ScenarioListFilter.h"
#include "ScenaryStore.h"
#include "StoreBench.h"

#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace database::persistent::objects;

namespace {

// The demo project with a rule step in "Good night" and a step running
// "Evening" in "Leaving home".
QJsonObject project()
{
    // The project comes from the resources built into the test. If it cannot be opened the result
    // is an empty object, which initTestCase() checks for.
    QFile file(QStringLiteral(":/conf/demo/1/database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    QJsonObject persistent = QJsonDocument::fromJson(file.readAll()).object();
    // QJsonObject is a value type: toObject() hands out copies. A change deep inside has no effect
    // until every level above it has been inserted again, which addStep and the two inserts at the
    // end take care of.
    QJsonObject scenary = persistent.value(QStringLiteral("scenary")).toObject();
    QJsonObject scenarios = scenary.value(QStringLiteral("objects_list")).toObject();
    // Works on the captured "scenarios" object and writes the changed steps and record back into
    // it. A step id that is already taken would be replaced, so the callers choose unused ids.
    const auto addStep = [&](const QString &scenario, const QString &stepId, const QJsonObject &step) {
        QJsonObject record = scenarios.value(scenario).toObject();
        QJsonObject steps = record.value(QStringLiteral("objects_list")).toObject();
        steps.insert(stepId, step);
        record.insert(QStringLiteral("objects_list"), steps);
        scenarios.insert(scenario, record);
    };
    // The step id is 9, while the "id" inside is the target, rule 2. ruleStepSurvivesSave()
    // expects exactly these values back as "9:@rules:2:1::9:300".
    addStep(QStringLiteral("2"), QStringLiteral("9"),
            QJsonObject{{"args", ""}, {"delay", 300}, {"enabled", true}, {"id", "2"}, {"order", 9},
                        {"type", "@rules"}, {"value", "1"}});
    // Step 6 of scenario 3 runs scenario 1. stepsOfEveryKind() and the step counts in
    // stepListOperations() depend on it.
    addStep(QStringLiteral("3"), QStringLiteral("6"),
            QJsonObject{{"args", ""}, {"delay", 0}, {"enabled", true}, {"id", "1"}, {"order", 6},
                        {"type", "@scenary"}, {"value", "1"}});
    // Without these two inserts the steps would exist in the local copies alone and the returned
    // project would be the unchanged demo.
    scenary.insert(QStringLiteral("objects_list"), scenarios);
    persistent.insert(QStringLiteral("scenary"), scenary);
    return persistent;
}

DbMan *db()
{
    return DbMan::getInstance();
}

// Gives null for an unknown key. The element is the store's own, so callers must not delete it; a
// change made through the pointer is seen by later tests as well.
ps_object_element_t *elementOf(const QString &key)
{
    return db()->getElement_store()->getObjects_list().value(key, nullptr);
}

// Opens a scenario for editing on the store's present record. Without an element key the scenario
// gets a null element, which is enough for tests that save nothing. The caller owns the result.
std::unique_ptr<Scenario> openScenario(const QString &key, const QString &elementKey = QString())
{
    return std::make_unique<Scenario>(db(), elementKey.isEmpty() ? nullptr : elementOf(elementKey), key,
                                      db()->getScenary_store()->getScenaryByKey(key));
}

// The stored steps as "id:type:target:value:args:order:delay", by step id.
QStringList storedSteps(const QString &key)
{
    // An example of an entry: "1:@item:1:1::1:1500" is step 1 on item 1 with value 1, no
    // arguments, order 1 and a delay of 1500. The empty arguments leave two colons side by side.
    // An unknown scenario gives an empty list.
    QStringList out;
    const ps_object_scenary_t *record = db()->getScenary_store()->getScenaryByKey(key);
    if (!record)
        return out;
    // Kept in a local so that both iterators of the loop belong to the same container.
    const ps_objects_map steps = record->getObjects();
    for (auto it = steps.cbegin(); it != steps.cend(); ++it)
        out.append(QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                       .arg(it.key(), it.value()->getType(), it.value()->getId(), it.value()->getValue(),
                            it.value()->getArgs())
                       .arg(it.value()->getOrder())
                       .arg(it.value()->getDelay()));
    return out;
}

// Takes the base class so that it serves both ScenarioList and ScenarioListFilter, which pass on
// the same role. The result is a row of the model that was given, so a filter's row must not be
// used on the list below it. -1 means that the scenario is not there.
int rowOfScenario(const QAbstractItemModel *model, const QString &id)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(ScenarioList::ROLE_SCENARIO_ID).toString() == id)
            return row;
    }
    return -1;
}

} // namespace

// The tests share one database and run in the order of their declaration, which matters here.
// "Evening" has to be read before saveEditedScenario() renames it, scenario 3 is needed until
// removeScenarioFromList() deletes it, and offlineSaveKeepsEdits() closes the project for good, so
// it comes last.
class tst_scenario_edit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void stepsOfEveryKind_data();
    void stepsOfEveryKind();
    void stepListOperations();
    void changesAndDiscard();
    void saveEditedScenario();
    void ruleStepSurvivesSave();
    void newScenarioMakesItsElement();
    void colourValues_data();
    void colourValues();
    void scenarioListOfElement_data();
    void scenarioListOfElement();
    void scenarioFilter();
    void removeScenarioFromList();
    void offlineSaveKeepsEdits();

private:
    // One bench for the whole run. The last test closes it and opens it again as a client, and
    // cleanupTestCase() then closes that.
    std::unique_ptr<StoreBench> m_bench;
};

void tst_scenario_edit::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    const QJsonObject persistent = project();
    // Catches a missing or unreadable resource here, before an empty project is opened.
    QVERIFY(!persistent.isEmpty());
    QVERIFY(m_bench->openLocal(QStringLiteral("1"), persistent));
    // The tests read the scenary store without waiting, so the records must be there once
    // openLocal() has returned.
    QVERIFY(db()->getScenary_store()->getScenaryByKey(QStringLiteral("2")));
}

void tst_scenario_edit::cleanupTestCase()
{
    m_bench->close();
    m_bench.reset();
}

void tst_scenario_edit::stepsOfEveryKind_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("stepId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("functions");
    // The position of the step's own function within "functions". For the ceiling light 1 means
    // "onoff", the second of "dimming" and "onoff".
    QTest::addColumn<int>("idIndex");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("visible");

    // Icons of elements come from the theme: "*" stands for any non-empty name.
    QTest::newRow("element function") << "1" << "1" << "Ceiling light" << "Living room" << "*"
                                      << QStringList{"dimming", "onoff"} << 1 << QStringList{"off", "on"} << "1"
                                      << true;
    QTest::newRow("colour function") << "1" << "4" << "LED strip" << "Living room" << "*"
                                     << QStringList{"color_rgb", "dimming", "onoff"} << 0 << QStringList()
                                     << "FF;A0;40" << true;
    // Thermo logic steps offer virtual functions and have no named actions, so the value "3" is
    // compared as it is.
    QTest::newRow("thermo logic") << "2" << "8" << "Heating" << "Bedroom" << "*"
                                  << QStringList{"virtual_idhvac", "virtual_idsetpoint"} << 0
                                  << QStringList() << "3" << true;
    // A notification belongs to no room, hence the empty room name.
    QTest::newRow("notification") << "3" << "5" << "House secured" << "" << "_ico_notification_user"
                                   << QStringList{"notify_exec"} << 0 << QStringList{"trigger"} << "1" << true;
    // This is the step added in project(). Its target has an element, and the room name shown for
    // the step is that of the element.
    QTest::newRow("scenario with element") << "3" << "6" << "Evening" << "Living room" << "_ico_szenario"
                                           << QStringList{"knxscenario"} << 0 << QStringList{"play"} << "1" << true;
}

void tst_scenario_edit::stepsOfEveryKind()
{
    QFETCH(QString, scenario);
    QFETCH(QString, stepId);
    const auto edited = openScenario(scenario);
    ScenarioActionsList *steps = edited->getSteps();
    QAbstractItemModelTester tester(steps, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ScenarioAction *step = nullptr;
    int row = -1;
    // Rows and step ids are numbered separately, so the step is searched by its id. The row is
    // kept for the comparison with the model's roles below.
    for (int i = 0; i < steps->rowCount(); ++i) {
        if (steps->getStepAtIndex(i)->getStepID() == stepId) {
            step = steps->getStepAtIndex(i);
            row = i;
        }
    }
    QVERIFY(step);
    QTEST(step->getParentName(), "name");
    QTEST(step->getParentRoom(), "room");
    QFETCH(QString, icon);
    // The exact icon depends on the theme. The check is therefore that there is a name and that it
    // is not "_ico_circle".
    if (icon == QLatin1String("*"))
        QVERIFY(!step->getParentIcon().isEmpty() && step->getParentIcon() != QLatin1String("_ico_circle"));
    else
        QCOMPARE(step->getParentIcon(), icon);
    QFETCH(QStringList, functions);
    QCOMPARE(step->getFunctions(), functions);
    QTEST(step->getIdIndex(), "idIndex");
    QFETCH(QStringList, actions);
    // getFunctionActions() maps the name of an action to its value, for instance "on" to "1".
    // keys() gives the names in sorted order, and that order is what the value index counts in.
    const QStringList names = step->getFunctionActions().keys();
    if (actions == QStringList{QStringLiteral("*")})
        QVERIFY(!names.isEmpty());
    else
        QCOMPARE(names, actions);
    QTEST(step->getValue(), "value");
    QTEST(step->isParentVisible(), "visible");
    // The rows say the same.
    const QModelIndex index = steps->index(row);
    QCOMPARE(index.data(ScenarioActionsList::ROLE_SCENARIO_STEP_PARENT_NAME).toString(), step->getParentName());
    QCOMPARE(index.data(ScenarioActionsList::ROLE_SCENARIO_STEP_FUNCTIONS).toStringList(), functions);
    QCOMPARE(index.data(ScenarioActionsList::ROLE_SCENARIO_STEP_SUB_FUNCTIONS).toStringList(), names);
    // The index is negative when no named action fits the value, as there is nothing to look up
    // then. For the ceiling light the names are "off" and "on"; index 1 gives "on", whose value
    // "1" is the step's own.
    const int valueIndex = index.data(ScenarioActionsList::ROLE_SCENARIO_STEP_VALUE_INDEX).toInt();
    if (valueIndex >= 0)
        QCOMPARE(step->getFunctionActions().value(names.at(valueIndex)), step->getValue());
}

void tst_scenario_edit::stepListOperations()
{
    // Nothing in this test is saved, so the database keeps scenario 3 as it was, whatever happens
    // to the steps here.
    const auto edited = openScenario(QStringLiteral("3"));
    ScenarioActionsList *steps = edited->getSteps();
    QAbstractItemModelTester tester(steps, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(steps->rowCount(), 6);
    // The scenario has six steps, the last being the one from project(), so both the next id and
    // the next order are 7. The id is text and the order a number.
    QCOMPARE(steps->nextStepId(), QStringLiteral("7"));
    QCOMPARE(steps->nextOrder(), 7);

    // Adding: each kind with its value and arguments.
    ScenarioAction *element = steps->addStepFromElement(elementOf(QStringLiteral("301")));
    QVERIFY(element);
    QCOMPARE(element->getStepID(), QStringLiteral("7"));
    // Adding an element chooses a function for it: item 31 belongs to "dimming", as the calls to
    // changeFunctionSelection() below show. Value "0" and delay 100 are the starting values of
    // such a step.
    QCOMPARE(element->getID(), QStringLiteral("31")); // the primary function's item
    QCOMPARE(element->getValue(), QStringLiteral("0"));
    QCOMPARE(element->getDelay(), 100);
    ScenarioAction *thermo = steps->addStepFromThermoLogicKey(QStringLiteral("2"));
    QCOMPARE(thermo->getValue(), QStringLiteral("4"));
    QCOMPARE(thermo->getArgs(), QStringLiteral("thermo.hvac"));
    // The order goes on from the step added just before: 7 for the element, then 8 here.
    QCOMPARE(thermo->getOrder(), 8);
    ScenarioAction *notification = steps->addStepFromNotificationKey(QStringLiteral("1"));
    QCOMPARE(notification->getValue(), QStringLiteral("1"));
    // An element without functions gives null and adds no row, so the count below is 6 + 3 = 9.
    QVERIFY(!steps->addStepFromElement(elementOf(QStringLiteral("1")))); // a room has no functions
    QCOMPARE(steps->rowCount(), 9);

    // Function, action and delay of a step.
    const int row = 6;
    // Row 6 is the element step added first, right after the six stored ones. The spy is not
    // emptied in between, so the counts below add up from here.
    QSignalSpy changed(steps, &QAbstractItemModel::dataChanged);
    steps->changeFunctionSelection(row, QStringLiteral("dimming"));
    QCOMPARE(changed.count(), 0); // already chosen
    // Another function means another item, 30 in place of 31. Item, value and dependent roles
    // change together under a single dataChanged.
    steps->changeFunctionSelection(row, QStringLiteral("onoff"));
    QCOMPARE(element->getID(), QStringLiteral("30"));
    QCOMPARE(element->getValue(), QStringLiteral("0"));
    QCOMPARE(changed.count(), 1);
    // The caller gives the name of an action, and the step stores the value behind it: "on"
    // becomes "1".
    steps->setFunctionValue(row, QStringLiteral("on"));
    QCOMPARE(element->getValue(), QStringLiteral("1"));
    // The chosen action's position changes with the value.
    QCOMPARE(changed.count(), 2);
    // The third argument of dataChanged lists the changed roles. A view that has cached the chosen
    // position would keep showing the old action if this role were missing.
    QVERIFY(changed.last().at(2).value<QVector<int>>().contains(ScenarioActionsList::ROLE_SCENARIO_STEP_VALUE_INDEX));
    QCOMPARE(steps->data(steps->index(row), ScenarioActionsList::ROLE_SCENARIO_STEP_VALUE_INDEX).toInt(), 1);
    // A name that is no action of the function is ignored and the value "1" stays.
    steps->setFunctionValue(row, QStringLiteral("nothing"));
    QCOMPARE(element->getValue(), QStringLiteral("1"));
    QVERIFY(steps->setData(steps->index(row), 2500, ScenarioActionsList::ROLE_SCENARIO_STEP_DELAY));
    QCOMPARE(element->getDelay(), 2500);
    QVERIFY(steps->setData(steps->index(row), 7, ScenarioActionsList::ROLE_SCENARIO_STEP_ORDER));
    QCOMPARE(element->getOrder(), 7);
    // index(99) lies behind the last row and is therefore invalid; setData() must refuse it and
    // return false.
    QVERIFY(!steps->setData(steps->index(99), 1, ScenarioActionsList::ROLE_SCENARIO_STEP_DELAY));
    steps->setOrderValue(row, 2);
    QCOMPARE(element->getOrder(), 2);

    // Pointing a step elsewhere: another element keeps the object and clears
    // the value; a scenario replaces it under the same step id.
    steps->updateStepAtIndex(row, QStringLiteral("@item"), QStringLiteral("102"));
    // The type stays "@item", so the same object is changed in place and pointers to it remain
    // good. The old value is dropped because it belonged to the function chosen before.
    QCOMPARE(steps->getStepAtIndex(row), element);
    QCOMPARE(element->getID(), QStringLiteral("3"));
    QVERIFY(element->getValue().isEmpty());
    QCOMPARE(element->getParentName(), QStringLiteral("Reading lamp"));
    steps->updateStepAtIndex(row, QStringLiteral("@scenary"), QStringLiteral("2"));
    ScenarioAction *replaced = steps->getStepAtIndex(row);
    // Another type needs another object. The step id 7 is carried over, so the step keeps its
    // identity in the scenario.
    QVERIFY(replaced != element);
    QCOMPARE(replaced->getStepID(), QStringLiteral("7"));
    QCOMPARE(replaced->getType(), QStringLiteral("@scenary"));
    QCOMPARE(replaced->getParentName(), QStringLiteral("Good night"));
    // The replaced step is released later, never under a view holding it.
    QPointer<ScenarioAction> old(element);
    QVERIFY(old);
    // No event loop runs inside a test function, so the posted deletion is delivered by hand. The
    // check just before shows that the old object was still alive after the replacement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);

    // Removing leaves the step object alive until the list goes.
    QPointer<ScenarioAction> removed(steps->getStepAtIndex(0));
    steps->removeStepAtIndex(0);
    // There is no row 42, so this call changes nothing: nine rows less one make the eight below.
    steps->removeStepAtIndex(42);
    QCOMPARE(steps->rowCount(), 8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions have just been carried out, so a living object shows that removal does
    // not schedule one. This differs from a replaced step, which is gone at this point.
    QVERIFY(removed);
    // With eight rows left the last valid index is 7; index 8 gives null.
    QVERIFY(!steps->getStepAtIndex(8));

    // The picker adds a step for a picked row.
    ItemPickerList picker(false, true, true, nullptr);
    int lampRow = -1;
    // The row of an element in the picker depends on its sorting and grouping, so it is searched
    // by the element key and not written down as a number.
    for (int i = 0; i < picker.rowCount(); ++i) {
        if (picker.getElementKeyByIndex(i) == QLatin1String("401"))
            lampRow = i;
    }
    QVERIFY(lampRow >= 0);
    picker.createScenarioAction(lampRow, steps);
    // One row past the end adds no step. The count therefore rises just by the step of the call
    // before, from 8 to 9.
    picker.createScenarioAction(picker.rowCount(), steps);
    QCOMPARE(steps->rowCount(), 9);
    // A picked step is added at the end, here at index 8.
    QCOMPARE(steps->getStepAtIndex(8)->getParentName(), QStringLiteral("Mirror light"));
}

void tst_scenario_edit::changesAndDiscard()
{
    const auto edited = openScenario(QStringLiteral("1"), QStringLiteral("107"));
    // Loading must not count as a change, or the editor would offer to save a scenario nobody has
    // touched.
    QVERIFY(!edited->changesAvailable());
    QCOMPARE(edited->getStepCount(), 6);
    // A colour missing a part is refused and changes nothing.
    QVERIFY(!edited->getSteps()->setFunctionValueByValue(3, QStringLiteral("FF;80")));
    QCOMPARE(edited->getSteps()->getStepAtIndex(3)->getValue(), QStringLiteral("FF;A0;40"));
    QVERIFY(edited->getSteps()->setFunctionValueByValue(3, QStringLiteral("FF;80;00")));
    QVERIFY(edited->changesAvailable());
    edited->discardChanges();
    // Created after the first discard, so the spy counts from a freshly loaded state.
    QSignalSpy names(edited.get(), &Scenario::nameChanged);
    edited->setName(QStringLiteral("Late evening"));
    QVERIFY(edited->changesAvailable());
    edited->getSteps()->setOrderValue(0, 99);
    // A QPointer turns null by itself when its object is deleted, which makes the moment of
    // release visible in the two checks below.
    QPointer<ScenarioAction> held(edited->getSteps()->getStepAtIndex(0));
    edited->discardChanges();
    QCOMPARE(edited->getName(), QStringLiteral("Evening"));
    // One signal from setName() and one from the discard that brings "Evening" back. A bound text
    // field needs the second one to show the old name again.
    QCOMPARE(names.count(), 2);
    QVERIFY(!edited->changesAvailable());
    // A view may still hold a step of the old load until the event loop runs.
    QVERIFY(held);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!held);
    // The steps were loaded again, so the order 99 is gone and the stored 1 is back.
    QCOMPARE(edited->getSteps()->getStepAtIndex(0)->getOrder(), 1);
}

void tst_scenario_edit::saveEditedScenario()
{
    const auto edited = openScenario(QStringLiteral("1"), QStringLiteral("107"));
    ScenarioActionsList *steps = edited->getSteps();
    edited->setName(QStringLiteral("Late evening"));
    // Row 5 is the last step. Once it is removed its id 6 is free, and the notification added next
    // takes both id 6 and order 6.
    steps->removeStepAtIndex(5);
    steps->addStepFromNotificationKey(QStringLiteral("2"));
    steps->setData(steps->index(0), 1500, ScenarioActionsList::ROLE_SCENARIO_STEP_DELAY);
    // The argument is the key of the room for the scenario's element. A true result says that the
    // save was taken on; the stored record follows later, so the checks on the store have to wait.
    QVERIFY(edited->save(QStringLiteral("1")));
    QCOMPARE(edited->getSaveRefusal(), int(Scenario::SAVE_REFUSAL_NONE));
    QTRY_COMPARE(db()->getScenary_store()->getScenaryNameByKey(QStringLiteral("1")), QStringLiteral("Late evening"));
    // Once the new name is there the steps can be read at once, as both are in the same record.
    // Changed against the demo are the delay 1500 of step 1 and the whole of step 6, which is now
    // notification 2 with the starting delay 100.
    QCOMPARE(storedSteps(QStringLiteral("1")),
             (QStringList{"1:@item:1:1::1:1500", "2:@item:2:60::2:0", "3:@item:4:1::3:0", "4:@item:6:FF;A0;40::4:0",
                          "5:@item:9:80::5:2000", "6:@notify:2:1::6:100"}));
    // The sequence element took the name and kept its room.
    QTRY_COMPARE(elementOf(QStringLiteral("107"))->getName(), QStringLiteral("Late evening"));
    QCOMPARE(elementOf(QStringLiteral("107"))->getRooms(), QStringList{QStringLiteral("1")});
    // The scenario follows the store's new record: nothing left to save.
    QTRY_COMPARE(edited->getScenaryObject(), db()->getScenary_store()->getScenaryByKey(QStringLiteral("1")));
    QCOMPARE(edited->getStepCount(), 6);
    // The edited state and the new record have to agree in full, so what was a change before the
    // save is none any more.
    QVERIFY(!edited->changesAvailable());
}

void tst_scenario_edit::ruleStepSurvivesSave()
{
    // Taken before editing, so that the stored steps can be compared as a whole afterwards, the
    // hidden one included.
    const QStringList before = storedSteps(QStringLiteral("2"));
    QVERIFY(before.contains(QStringLiteral("9:@rules:2:1::9:300")));
    const auto edited = openScenario(QStringLiteral("2"), QStringLiteral("305"));
    // The editor does not show the rule step, nor counts it, nor reuses its id.
    QCOMPARE(edited->getStepCount(), 8);
    // The rule step is in the record but not in the list. That difference must not be taken for a
    // change by the user.
    QVERIFY(!edited->changesAvailable());
    // Id 9 belongs to the hidden step. Handing it out again would let a new step overwrite the
    // rule step on saving, as steps are stored by their id.
    QCOMPARE(edited->getSteps()->nextStepId(), QStringLiteral("10"));
    edited->setName(QStringLiteral("Good night all"));
    // Just the name was edited, and no room is given.
    QVERIFY(edited->save(QString()));
    QTRY_COMPARE(db()->getScenary_store()->getScenaryNameByKey(QStringLiteral("2")), QStringLiteral("Good night all"));
    // All steps have to be back unchanged, the rule step with its delay of 300 among them. Writing
    // the visible steps alone would lose it.
    QCOMPARE(storedSteps(QStringLiteral("2")), before);
}

void tst_scenario_edit::newScenarioMakesItsElement()
{
    ScenarioList list(db(), elementOf(QStringLiteral("402")), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // No scenario uses element 402 yet, so the list begins empty.
    QCOMPARE(list.rowCount(), 0);
    Scenario *created = list.createScenario();
    QVERIFY(created);
    // Scenarios 1 to 3 exist, so the new one gets the id 4. It is not a row yet, since the list
    // shows stored scenarios.
    QCOMPARE(created->getScenarioID(), QStringLiteral("4"));
    QCOMPARE(list.rowCount(), 0);
    // Nothing to save without a name or steps is the page's check; here a
    // named scenario with one step on the element.
    created->setName(QStringLiteral("Bath time"));
    // The step has to be on element 402, because the list takes up scenarios that use its element.
    QVERIFY(created->getSteps()->addStepFromElement(elementOf(QStringLiteral("402"))));
    QVERIFY(created->save(QStringLiteral("4")));
    QTRY_VERIFY(db()->getScenary_store()->getScenaryByKey(QStringLiteral("4")));
    // The scenario and its element are two records in two stores, so each is waited for
    // separately.
    QTRY_VERIFY(db()->getElement_store()->getElementByScenaryId(QStringLiteral("4")));
    ps_object_element_t *element = db()->getElement_store()->getElementByScenaryId(QStringLiteral("4"));
    QCOMPARE(element->getTypeIndex(), 8);
    QCOMPARE(element->getName(), QStringLiteral("Bath time"));
    // 11 is 8 + 2 + 1, so it contains the flag 2 that scenarioFilter() takes away from a room to
    // hide it.
    QCOMPARE(element->getFlags(), 11);
    // The room is the key that was passed to save().
    QCOMPARE(element->getRooms(), QStringList{QStringLiteral("4")});
    // The store's report reloads the list: the new scenario is a row.
    QTRY_COMPARE(list.rowCount(), 1);
    // One row is there now, and its roles join data from several places: the name from the
    // scenario, the room from the new element and the number of steps from the record.
    QCOMPARE(list.index(0).data(ScenarioList::ROLE_SCENARIO_NAME).toString(), QStringLiteral("Bath time"));
    QCOMPARE(list.index(0).data(ScenarioList::ROLE_SCENARIO_ROOM_NAME).toString(), QStringLiteral("Bathroom"));
    QCOMPARE(list.index(0).data(ScenarioList::ROLE_SCENARIO_STEP_COUNT).toInt(), 1);
    // The object the editor held lives on and follows the stored record.
    QCOMPARE(created->getStepCount(), 1);
}

void tst_scenario_edit::colourValues_data()
{
    // The function decides how many parts a colour needs: three for RGB and HSV, four for RGBW and
    // HSVW. The parts are separated by semicolons and must be hexadecimal.
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("complete");

    QTest::newRow("rgb") << int(ElementStore::ELEMENT_FUNCTION_COLOR_RGB) << "FF;80;00" << true;
    QTest::newRow("rgb short") << int(ElementStore::ELEMENT_FUNCTION_COLOR_RGB) << "FF;80" << false;
    // The number of parts is right, but "8G" is not a hexadecimal number.
    QTest::newRow("rgb not hex") << int(ElementStore::ELEMENT_FUNCTION_COLOR_RGB) << "FF;8G;00" << false;
    QTest::newRow("rgbw") << int(ElementStore::ELEMENT_FUNCTION_COLOR_RGBW) << "FF;80;00;FF" << true;
    QTest::newRow("rgbw no white") << int(ElementStore::ELEMENT_FUNCTION_COLOR_RGBW) << "FF;80;00" << false;
    // The trailing semicolon does make a fourth part, but an empty one, which does not count as
    // white.
    QTest::newRow("rgbw empty white") << int(ElementStore::ELEMENT_FUNCTION_COLOR_RGBW) << "FF;80;00;" << false;
    QTest::newRow("hsvw") << int(ElementStore::ELEMENT_FUNCTION_COLOR_HSVW) << "10;20;30;40" << true;
    // Too many parts are refused just like too few: HSV takes three and gets four.
    QTest::newRow("hsv") << int(ElementStore::ELEMENT_FUNCTION_COLOR_HSV) << "10;20;30;40" << false;
    // A function that is no colour has no parts to check, so its value is accepted as it is.
    QTest::newRow("no colour") << int(ElementStore::ELEMENT_FUNCTION_DIMMING) << "55" << true;
}

void tst_scenario_edit::colourValues()
{
    QFETCH(int, function);
    QFETCH(QString, value);
    // A static function that needs no scenario and no database. setFunctionValueByValue() shows
    // the same refusal in changesAndDiscard().
    QTEST(ScenarioActionsList::isColourValueComplete(function, value), "complete");
}

void tst_scenario_edit::scenarioListOfElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("scenarios");

    QTest::newRow("item of two scenarios") << "401" << QStringList();
    // Scenario 4 from the test before is not among them, as its one step is on element 402. The
    // ids do not suffer from the renaming done earlier.
    QTest::newRow("ceiling light") << "101" << QStringList{"1", "2", "3"};
    QTest::newRow("thermo logic") << "303" << QStringList{"1", "2", "3"};
    // An element that is not enabled for sequences gets an empty list.
    QTest::newRow("not enabled for sequences") << "304" << QStringList();
}

void tst_scenario_edit::scenarioListOfElement()
{
    QFETCH(QString, element);
    // The list is filled in its constructor, so the rows can be read at once.
    ScenarioList list(db(), elementOf(element), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList ids;
    for (int row = 0; row < list.rowCount(); ++row)
        ids.append(list.index(row).data(ScenarioList::ROLE_SCENARIO_ID).toString());
    QTEST(ids, "scenarios");
}

void tst_scenario_edit::scenarioFilter()
{
    ScenarioList list(db(), elementOf(QStringLiteral("101")), nullptr);
    ScenarioListFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The tester was attached to the empty filter, so it also checks the change of source model.
    filter.setSourceModel(&list);
    QCOMPARE(filter.rowCount(), list.rowCount());
    // By room, then name: "Leaving home" has no element and no room.
    const int evening = rowOfScenario(&filter, QStringLiteral("1"));
    const int night = rowOfScenario(&filter, QStringLiteral("2"));
    const int leaving = rowOfScenario(&filter, QStringLiteral("3"));
    // The filter sorts by room name first. An empty room comes before "Bedroom", and "Bedroom"
    // before "Living room".
    QVERIFY(leaving < night && night < evening);
    const QModelIndex row = list.index(rowOfScenario(&list, QStringLiteral("2")));
    QCOMPARE(row.data(ScenarioList::ROLE_SCENARIO_ROOM_NAME).toString(), QStringLiteral("Bedroom"));
    QVERIFY(row.data(ScenarioList::ROLE_SCENARIO_VISIBLE).toBool());
    QVERIFY(!row.data(ScenarioList::ROLE_SCENARIO_ICONS).toStringList().isEmpty());

    QSignalSpy searched(&filter, &ScenarioListFilter::filterChanged);
    // The text is split into words, upper and lower case make no difference, and all words must be
    // found. Here "bedroom" is in the room name and "GOOD" in the scenario's name, so neither
    // field has to hold the whole text.
    filter.setFilter(QStringLiteral("bedroom GOOD"));
    filter.setFilter(QStringLiteral("bedroom GOOD"));
    // Setting the same text a second time is no change and gives no second signal.
    QCOMPARE(searched.count(), 1);
    QCOMPARE(filter.rowCount(), 1);
    // The rows of filter and list differ. getModelIndex() translates row 0 of the filter into the
    // row that getScenarioAtIndex() of the list expects.
    QCOMPARE(list.getScenarioAtIndex(filter.getModelIndex(0))->getScenarioID(), QStringLiteral("2"));
    filter.setFilter(QString());

    // A hidden room hides its sequences, but not from the administrator.
    ps_object_element_t *bedroom = elementOf(QStringLiteral("3"));
    const int flags = bedroom->getFlags();
    // Clears the flag 2 on the store's own element, not on a copy. The old flags were kept above
    // so that they can be put back before the next test reads this room.
    bedroom->setFlags(flags & ~2);
    filter.setElementFlagFilter(2);
    for (const char *user : {"1", "99"}) {
        filter.setUserKey(QString::fromLatin1(user));
        // Scenario 2 is in the bedroom: user "1" must lose it, while the administrator, "99",
        // still sees it. Scenario 1 is in another room and stays for both.
        QCOMPARE(rowOfScenario(&filter, QStringLiteral("2")) >= 0, QByteArray(user) == "99");
        QVERIFY(rowOfScenario(&filter, QStringLiteral("1")) >= 0);
    }
    bedroom->setFlags(flags);
    filter.setElementFlagFilter(0);
    // Runs the filter again, so that the rows follow the restored flags before the permission
    // checks begin.
    filter.invalidate();

    // Permissions: nobody logged in sees only sequences without a room;
    // Guest (view only) lacks the sequence right.
    filter.setUserKey(QString());
    filter.setUserPermissionFilter(8);
    // What is left is "Leaving home", scenario 3, which has no room whose permissions could
    // exclude it.
    QCOMPARE(filter.rowCount(), 1);
    QCOMPARE(rowOfScenario(&filter, QStringLiteral("3")), 0);
    filter.setUserKey(QStringLiteral("4"));
    // User "4" is logged in but has no more rows than nobody at all.
    QCOMPARE(filter.rowCount(), 1);
    filter.setUserKey(QStringLiteral("1"));
    // User "1" has the right in the rooms concerned, so all three scenarios are back.
    QCOMPARE(filter.rowCount(), 3);
}

void tst_scenario_edit::removeScenarioFromList()
{
    ScenarioList list(db(), elementOf(QStringLiteral("101")), nullptr);
    const int rows = list.rowCount();
    const int evening = rowOfScenario(&list, QStringLiteral("1"));
    QVERIFY(evening >= 0);
    // The row alone.
    list.removeScenarioAtIndex(evening);
    QCOMPARE(list.rowCount(), rows - 1);
    // Without the second argument the database is left alone and the record is still there.
    QVERIFY(db()->getScenary_store()->getScenaryByKey(QStringLiteral("1")));
    // Row 99 does not exist. Even with deletion from the database asked for, nothing may happen.
    list.removeScenarioAtIndex(99, true);
    // With the database: the scenario and its element go.
    const int leaving = rowOfScenario(&list, QStringLiteral("3"));
    list.removeScenarioAtIndex(leaving, true);
    QTRY_VERIFY(!db()->getScenary_store()->getScenaryByKey(QStringLiteral("3")));
    QVERIFY(rowOfScenario(&list, QStringLiteral("3")) < 0);
    // Element 107 belongs to scenario 1, whose row was removed without touching the database, so
    // it has to be there still.
    QVERIFY(elementOf(QStringLiteral("107")));
    QVERIFY(!list.isElementLimitPerRoomExceeded());
}

void tst_scenario_edit::offlineSaveKeepsEdits()
{
    // A client of a panel that never comes online.
    m_bench->close();
    // The same bench now acts as a client, so the store has no records from a panel and the
    // scenario below is built by hand.
    QVERIFY(m_bench->openClient(QStringLiteral("2")));
    ps_objects_map steps;
    steps.insert(QStringLiteral("1"), new ps_object_t(true, 1, 0, database::definition::type_object_t::item,
                                                      QStringLiteral("1"), QStringLiteral("1"), QString()));
    // Declared before the Scenario that reads it. Locals are destroyed in reverse order, so the
    // record outlives its user.
    ps_object_scenary_t record(true, steps, 0, QString());
    record.setName(QStringLiteral("Morning"));
    Scenario edited(db(), nullptr, QStringLiteral("1"), &record);
    edited.setName(QStringLiteral("Early morning"));
    // An edit of a step as well as of the name, so the checks below cover both kinds of change.
    edited.getSteps()->setData(edited.getSteps()->index(0), 2000, ScenarioActionsList::ROLE_SCENARIO_STEP_DELAY);
    QSignalSpy refusal(&edited, &Scenario::saveRefusalChanged);
    // The refusal is known at once, so there is nothing to wait for.
    QVERIFY(!edited.save(QStringLiteral("1")));
    QCOMPARE(edited.getSaveRefusal(), int(Scenario::SAVE_REFUSAL_PANEL_OFFLINE));
    // One signal for the change from no refusal to "panel offline".
    QCOMPARE(refusal.count(), 1);
    QCOMPARE(edited.getName(), QStringLiteral("Early morning"));
    QCOMPARE(edited.getSteps()->getStepAtIndex(0)->getDelay(), 2000);
    // The edits still count as unsaved, so the user can try again once the panel is back.
    QVERIFY(edited.changesAvailable());
}

// As in any test whose Q_OBJECT class is in the .cpp, the moc include below has to follow, or the
// class has no meta object and the program does not link.
QTEST_MAIN(tst_scenario_edit)
#include "tst_scenario_edit.moc"
