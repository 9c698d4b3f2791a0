// The task, action and panorama models of the schedule editors over the
// demo data on a real panel database on its own thread: row order and
// texts, reading and choosing actions, the panorama's rooms, collapse
// flags and rebuilds, and the scheduler requests' answer when nothing can
// be sent.

#include "ActionModel.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "NetMan.h"
#include "PanoramaModel.h"
#include "PanoramaModelSubElement.h"
#include "PanoramaModelSubSubScheduler.h"
#include "QueuedWork.h"
#include "SchedulerModel.h"
#include "SchedulerStore.h"
#include "StoreBench.h"
#include "TaskModel.h"

#include "database_t.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_t.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace database::persistent::objects;

namespace {

// The demo project comes from the Qt resources built into the test. If the file cannot be opened,
// the result is an empty object.
QJsonObject demoPersistent()
{
    QFile file(QStringLiteral(":/conf/demo/1/database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The demo with element 104 (the shutter of scheduler "1") in rooms "3"
// and "1", a scheduler "5" on element 806 whose only room is gone, and the
// thermo logic 303 with operating modes.
QJsonObject panoramaProject()
{
    // value().toObject() returns copies, so a change deep inside reaches the project only when
    // each level is inserted back into the one above, from the element through objects_list to
    // elements.
    QJsonObject project = demoPersistent();
    QJsonObject elements = project.value(QStringLiteral("elements")).toObject();
    QJsonObject list = elements.value(QStringLiteral("objects_list")).toObject();
    QJsonObject shutter = list.value(QStringLiteral("104")).toObject();
    // The rooms are given as 3 before 1 although the panorama lists them by key, so its order
    // cannot simply come from here.
    shutter.insert(QStringLiteral("rooms"), QJsonArray{QStringLiteral("3"), QStringLiteral("1")});
    list.insert(QStringLiteral("104"), shutter);
    QJsonObject lost = list.value(QStringLiteral("806")).toObject();
    lost.insert(QStringLiteral("rooms"), QJsonArray{QStringLiteral("99")});
    list.insert(QStringLiteral("806"), lost);
    // Operating modes are offered for the mode types 2 and 3.
    QJsonObject logic = list.value(QStringLiteral("303")).toObject();
    logic.insert(QStringLiteral("opm_type"), 2);
    list.insert(QStringLiteral("303"), logic);
    elements.insert(QStringLiteral("objects_list"), list);
    project.insert(QStringLiteral("elements"), elements);

    QJsonObject schedulers = project.value(QStringLiteral("schedulers")).toObject();
    QJsonObject rows = schedulers.value(QStringLiteral("objects_list")).toObject();
    // Starting from scheduler 2 gives the new one complete tasks and settings; only the element
    // and the name are replaced.
    QJsonObject orphan = rows.value(QStringLiteral("2")).toObject();
    orphan.insert(QStringLiteral("element_id"), QStringLiteral("806"));
    orphan.insert(QStringLiteral("name"), QStringLiteral("Printer night"));
    rows.insert(QStringLiteral("5"), orphan);
    schedulers.insert(QStringLiteral("objects_list"), rows);
    project.insert(QStringLiteral("schedulers"), schedulers);
    return project;
}

// Makes an enabled action on the heap with no parent. The tests pass it straight to update_object
// and do not touch or delete it afterwards.
ps_object_t *action(const QString &type, const QString &id, const QString &value, const QString &args = QString())
{
    auto *a = new ps_object_t();
    a->setType(type);
    a->setId(id);
    a->setValue(value);
    a->setArgs(args);
    a->setEnabled(true);
    return a;
}

// Reads through index() and data(), the way a view does, and not through the models' rowData. A
// row without a value for the role shows up as an empty text.
QStringList rowTexts(const QAbstractItemModel *model, int role)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(role).toString();
    return texts;
}

} // namespace

// The tests share one database, and the later ones change it. panoramaFollowsTheDatabase switches
// scheduler 2 off and adds one in room 2, while panoramaRooms expects rooms 1, 3 and 6 alone, so
// the declared order matters. The last test replaces the local panel with a client.
class tst_scheduler_models : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void storeOwnsTheModels();
    void taskRows();
    void triggerTexts_data();
    void triggerTexts();
    void actionTexts_data();
    void actionTexts();
    void actionModelWithoutTask();
    void actionModelReadsAndChooses();
    void actionModelThermoLogic();
    void panoramaRooms();
    void panoramaCollapseAndRebuild();
    void panoramaFollowsTheDatabase();
    void panoramaReleasesOldModelsLater();
    void requestsAnswerWhetherSent();

private:
    // The stores are looked up through DbMan at each call and not kept, so the tests hold no store
    // pointer in a member while the bench closes one panel and opens another.
    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    SchedulerStore *store() const { return DbMan::getInstance()->getScheduler_store(); }
    // The element belongs to the caller, so a test may replace its function map or its thermostat
    // id without disturbing the tests that follow.
    std::unique_ptr<ps_object_element_t> elementCopy(const QString &key) const
    {
        return std::unique_ptr<ps_object_element_t>(elements()->createElementFrom(elements()->getElementByID(key)));
    }

    // Lives from initTestCase to cleanupTestCase and carries the database behind the stores.
    std::unique_ptr<StoreBench> m_bench;
};

void tst_scheduler_models::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    // A failure here makes Qt Test skip the test functions, which could do nothing useful without
    // the project.
    QVERIFY(m_bench->openLocal(QStringLiteral("panorama"), panoramaProject()));
}

void tst_scheduler_models::cleanupTestCase()
{
    // By now the bench holds the client that the last test opened; it is closed before the object
    // is destroyed.
    m_bench->close();
    m_bench.reset();
}

// The models are children of the store and live as long as it does. QML reaches them through
// properties, so the property has to give the same object as the getter.
void tst_scheduler_models::storeOwnsTheModels()
{
    SchedulerStore *s = store();
    QVERIFY(s->getPanoramaModel() && s->getTaskModel() && s->getActionModel() && s->getCronTab());
    QCOMPARE(s->getPanoramaModel()->parent(), s);
    QCOMPARE(s->getTaskModel()->parent(), s);
    QCOMPARE(s->getActionModel()->parent(), s);
    QCOMPARE(s->property("panoramaModel").value<PanoramaModel *>(), s->getPanoramaModel());
    // Delegates use the role names as identifiers, so changing one breaks the QML that reads it.
    QCOMPARE(s->getTaskModel()->roleNames().value(TaskModel::ROLE_TASK_TWILIGHT_TYPE), QByteArray("task_twilight_type"));
    QCOMPARE(s->getActionModel()->roleNames().value(ActionModel::ROLE_FUNCTION_KEY), QByteArray("function_key"));
}

// Cron tasks first, then astronomical ones, each in the text order of
// their keys; the model follows the scheduler at every read.
void tst_scheduler_models::taskRows()
{
    TaskModel model;
    // The tester watches the model's signals and checks its answers against the item model rules;
    // a breach is reported as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.rowData(0, TaskModel::ROLE_TASK_KEY).isValid());

    ps_object_scheduler_t scheduler;
    ps_object_cron_t cron;
    // The first field is the minute, the second the hour and the fifth the weekdays: 5 and 7 read
    // "07:05" below, and 1,3 reads "MO, WE".
    cron.setPattern(QStringLiteral("5 7 * * 1,3 *"));
    scheduler.update_cron(QStringLiteral("2"), &cron);
    // The same cron object is filled again for the second task. Key 2 still shows 07:05 further
    // down, so the scheduler keeps the values and not the address it was given.
    cron.setPattern(QStringLiteral("30 22 * * * *"));
    scheduler.update_cron(QStringLiteral("10"), &cron);
    ps_object_astro_t astro;
    astro.setType(QStringLiteral("sunset"));
    astro.setOffset(-15);
    astro.setPattern(QStringLiteral("* * 8-14 * 2 *"));
    scheduler.update_astro(QStringLiteral("1"), &astro);

    // The field is set directly, with no announcement to views. The rows appear because the model
    // reads the scheduler afresh at each question.
    model.scheduler = &scheduler;
    QCOMPARE(model.rowCount(), 3);
    // As text, "10" sorts before "2". Key "1" still comes last because it belongs to an
    // astronomical task, and those follow the cron tasks.
    QCOMPARE(rowTexts(&model, TaskModel::ROLE_TASK_KEY), (QStringList{"10", "2", "1"}));
    QCOMPARE(model.rowData(2, TaskModel::ROLE_TASK_TYPE).toInt(), int(TaskModel::TT_ASTRO));
    QCOMPARE(model.rowData(0, TaskModel::ROLE_TASK_TYPE).toInt(), int(TaskModel::TT_CRON));
    QCOMPARE(model.rowData(1, TaskModel::ROLE_LABEL_TRIGGER).toString(), QStringLiteral("07:05"));
    QCOMPARE(model.rowData(1, TaskModel::ROLE_LABEL_REPETITION).toString(), QStringLiteral("every MO, WE"));
    QCOMPARE(model.rowData(1, TaskModel::ROLE_TASK_PATTERN).toString(), QStringLiteral("5 7 * * 1,3 *"));
    // A cron task has no offset or twilight type; these roles answer 0 and a null text and do not
    // fail.
    QCOMPARE(model.rowData(1, TaskModel::ROLE_TASK_OFFSET).toInt(), 0);
    QVERIFY(model.rowData(1, TaskModel::ROLE_TASK_TWILIGHT_TYPE).toString().isNull());
    QCOMPARE(model.rowData(2, TaskModel::ROLE_LABEL_TRIGGER).toString(), QStringLiteral("sunset -00:15"));
    QCOMPARE(model.rowData(2, TaskModel::ROLE_TASK_OFFSET).toInt(), -15);
    QCOMPARE(model.rowData(2, TaskModel::ROLE_TASK_TWILIGHT_TYPE).toString(), QStringLiteral("sunset"));
    // A row past the end and a role past the last one both give an invalid value.
    QVERIFY(!model.rowData(3, TaskModel::ROLE_TASK_KEY).isValid());
    QVERIFY(!model.rowData(0, TaskModel::ROLE_TASK_TWILIGHT_TYPE + 1).isValid());

    // A task removed from the working copy is gone at the next read.
    scheduler.update_cron(QStringLiteral("2"), nullptr);
    QCOMPARE(rowTexts(&model, TaskModel::ROLE_TASK_KEY), (QStringList{"10", "1"}));

    // The model borrows its three pointers. scheduler was declared after model and is destroyed
    // before it, so the model has to let go first.
    model.cleanup_data();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.scheduler && !model.element && !model.elementStore);
}

// Cron rows use hour and minute, the other rows type and offset; the columns a row does not use
// hold fillers that the test does not read.
void tst_scheduler_models::triggerTexts_data()
{
    QTest::addColumn<bool>("cron");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");

    QTest::newRow("cron padded") << true << "7" << "5" << "" << 0 << "07:05";
    // Padding to two places works on the text, not on a number, so a free hour "*" becomes "0*".
    QTest::newRow("cron free hour") << true << "*" << "5" << "" << 0 << "0*:05";
    // Three characters are already longer than the padding and stay whole; nothing is cut off.
    QTest::newRow("cron long") << true << "123" << "45" << "" << 0 << "123:45";
    QTest::newRow("sunrise zero") << false << "*" << "*" << "sunrise" << 0 << "sunrise +00:00";
    // The sign is taken apart from the size: 90 minutes are 1 hour and 30 minutes, giving
    // "-01:30". An offset of zero gets the plus sign.
    QTest::newRow("sunrise before") << false << "*" << "*" << "sunrise" << -90 << "sunrise -01:30";
    // 135 minutes are 2 times 60 plus 15, hence 02:15.
    QTest::newRow("sunset after") << false << "*" << "*" << "sunset" << 135 << "sunset +02:15";
    // Only "sunrise" is told apart; another type such as "dusk" is shown as sunset.
    QTest::newRow("other is sunset") << false << "*" << "*" << "dusk" << 5 << "sunset +00:05";
}

void tst_scheduler_models::triggerTexts()
{
    QFETCH(bool, cron);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, type);
    QFETCH(int, offset);
    QFETCH(QString, text);

    ps_object_scheduler_t scheduler;
    // The one task is stored under key 1 and is therefore row 0, whichever kind it is.
    if (cron) {
        ps_object_cron_t task;
        task.setHour(hour);
        task.setMinute(minute);
        scheduler.update_cron(QStringLiteral("1"), &task);
    } else {
        ps_object_astro_t task;
        task.setType(type);
        task.setOffset(offset);
        scheduler.update_astro(QStringLiteral("1"), &task);
    }
    TaskModel model;
    model.scheduler = &scheduler;
    QCOMPARE(model.rowData(0, TaskModel::ROLE_LABEL_TRIGGER).toString(), text);
}

// An action's text depends on its element's functions as much as on its value: the same item 6 of
// element 103 reads as a colour, a colour with white, or white alone, depending on the function
// map.
void tst_scheduler_models::actionTexts_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QVariantMap>("functions"); // replaces the function map when set
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    // The map leads from a function's key to the id of the item it drives, here item 6 for the
    // colour and item 4 for switching.
    const QVariantMap rgbw{{"color_rgbw", "6"}, {"onoff", "4"}};
    const QVariantMap white{{"color_white", "6"}};
    QTest::newRow("switch on") << "102" << QVariantMap() << "@item" << "3" << "1" << "On";
    // Item 3 exists, but 7 is not among the values offered for it, so there is no text to show.
    QTest::newRow("value not offered") << "102" << QVariantMap() << "@item" << "3" << "7" << "";
    QTest::newRow("unknown item") << "102" << QVariantMap() << "@item" << "999" << "1" << "";
    QTest::newRow("rgb") << "103" << QVariantMap() << "@item" << "6" << "FF;00;80" << "#FF0080";
    // The parts are hexadecimal. The fourth, 80, is 128 of 255, which rounds to 50 percent; FF in
    // the next row is 255 of 255, so 100 percent.
    QTest::newRow("rgbw half white") << "103" << rgbw << "@item" << "6" << "FF;00;80;80" << "#FF0080 W50%";
    QTest::newRow("rgbw full white") << "103" << rgbw << "@item" << "6" << "FF;00;80;FF" << "#FF0080 W100%";
    // With three parts there is no white value, and the W part is left out instead of being shown
    // as zero.
    QTest::newRow("rgbw missing white") << "103" << rgbw << "@item" << "6" << "FF;00;80" << "#FF0080";
    // For white alone the value is already a percentage in decimal: 42 stays 42 and is not read as
    // hexadecimal.
    QTest::newRow("white channel") << "103" << white << "@item" << "6" << "42" << "W42%";
    QTest::newRow("sequence") << "107" << QVariantMap() << "@scenary" << "1" << "1" << "play";
    // Element 108 does not run sequences, so the action that reads "play" for element 107 has no
    // text here.
    QTest::newRow("knx scene takes no sequence") << "108" << QVariantMap() << "@scenary" << "1" << "1" << "";
}

void tst_scheduler_models::actionTexts()
{
    QFETCH(QString, element);
    QFETCH(QVariantMap, functions);
    QFETCH(QString, type);
    QFETCH(QString, id);
    QFETCH(QString, value);
    QFETCH(QString, text);

    std::unique_ptr<ps_object_element_t> target = elementCopy(element);
    QVERIFY(target);
    // An empty map in the table means that the element keeps the functions the demo gives it.
    if (!functions.isEmpty())
        target->setFunction_map(functions);
    ps_object_astro_t task;
    task.update_object(QStringLiteral("1"), action(type, id, value));
    QCOMPARE(TaskModel::actionText(&task, target.get(), elements()), text);
    // Without element or store the text is empty.
    QCOMPARE(TaskModel::actionText(&task, nullptr, elements()), QString());
    QCOMPARE(TaskModel::actionText(&task, target.get(), nullptr), QString());

    // Through the model, texts of several actions are joined by ", ".
    ps_object_scheduler_t scheduler;
    // The second action repeats the first, so "On" becomes "On, On". Where the text is empty the
    // result must be empty too, without a stray separator.
    task.update_object(QStringLiteral("2"), action(type, id, value));
    scheduler.update_astro(QStringLiteral("1"), &task);
    TaskModel model;
    // The model is given plain addresses. The scheduler, the element and the store all outlive it,
    // as model is declared after the first two and destroyed before them.
    model.scheduler = &scheduler;
    model.element = target.get();
    model.elementStore = elements();
    QCOMPARE(model.rowData(0, TaskModel::ROLE_LABEL_ACTION).toString(),
             text.isEmpty() ? QString() : text + QStringLiteral(", ") + text);
    // Without the store the other texts still show.
    model.elementStore = nullptr;
    QCOMPARE(model.rowData(0, TaskModel::ROLE_LABEL_ACTION).toString(), QString());
    // The task was given neither type nor offset, so this is how a new astronomical task reads by
    // default.
    QCOMPARE(model.rowData(0, TaskModel::ROLE_LABEL_TRIGGER).toString(), QStringLiteral("sunrise +00:00"));
}

// With no action map there are no rows, and both reading and writing refuse row 0 for the roles
// tried.
void tst_scheduler_models::actionModelWithoutTask()
{
    ActionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    // Walks the enum from its first to its last role by counting. It relies on the values being
    // consecutive, and a role added after ROLE_FUNCTION_KEY would not be covered.
    for (int role = ActionModel::ROLE_ACTION_KEY; role <= ActionModel::ROLE_FUNCTION_KEY; ++role) {
        QVERIFY(!model.rowData(0, role).isValid());
        QVERIFY(!model.setRowData(0, role, 0));
    }
}

void tst_scheduler_models::actionModelReadsAndChooses()
{
    // This is the store's own model, not a local one, so what the test points it at must be taken
    // away again at the end.
    ActionModel &model = *store()->getActionModel();
    ps_object_astro_t task;
    task.update_object(QStringLiteral("1"), action(QStringLiteral("@item"), QStringLiteral("1"), QStringLiteral("1")));
    task.update_object(QStringLiteral("2"), action(QStringLiteral("@scenary"), QStringLiteral("1"), QStringLiteral("1")));
    std::unique_ptr<ps_object_element_t> dimmer = elementCopy(QStringLiteral("101"));
    std::unique_ptr<ps_object_element_t> sequence = elementCopy(QStringLiteral("107"));
    // The model works on the task's own map and holds no copy. What setRowData changes can be read
    // back from the task at once, and row 0 is key "1", row 1 key "2".
    model.actionMap = &task.getObjectsCRef();
    model.elementStore = elements();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Without element the list roles are empty and the indexes invalid.
    QCOMPARE(model.rowData(0, ActionModel::ROLE_MODEL_TYPE).toStringList(), QStringList());
    QVERIFY(!model.rowData(0, ActionModel::ROLE_INDEX_TYPE).isValid());
    QVERIFY(!model.setRowData(0, ActionModel::ROLE_INDEX_TYPE, 0));
    QCOMPARE(model.rowData(1, ActionModel::ROLE_ACTION_KEY).toString(), QStringLiteral("2"));

    // A dimmer: its functions, the chosen one, and choosing another.
    model.element = dimmer.get();
    // The positions are asked of the store and not written as numbers, so the test does not depend
    // on the order in which functions are listed.
    const QStringList keys = elements()->getFunctionKeys(dimmer.get());
    const int onoff = keys.indexOf(QStringLiteral("onoff"));
    const int dimming = keys.indexOf(QStringLiteral("dimming"));
    // indexOf gives -1 for a missing key. Checking first keeps the comparisons below from working
    // with an index that stands for nothing.
    QVERIFY(onoff >= 0 && dimming >= 0);
    QCOMPARE(model.rowData(0, ActionModel::ROLE_MODEL_TYPE).toStringList().size(), keys.size());
    QCOMPARE(model.rowData(0, ActionModel::ROLE_INDEX_TYPE).toInt(), onoff);
    QCOMPARE(model.rowData(0, ActionModel::ROLE_FUNCTION_KEY).toString(), QStringLiteral("onoff"));
    QCOMPARE(model.rowData(0, ActionModel::ROLE_INDEX_ARGUMENT).toInt(),
             elements()->getFunctionActionValueIndex(dimmer.get(), QStringLiteral("1"), QStringLiteral("1")));
    // Choosing a function by its index writes the id of the function's item into the action:
    // dimming is item 2, so the id changes from "1" to "2".
    QVERIFY(model.setRowData(0, ActionModel::ROLE_INDEX_TYPE, dimming));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1"))->getId(), QStringLiteral("2"));
    QCOMPARE(model.rowData(0, ActionModel::ROLE_FUNCTION_KEY).toString(), QStringLiteral("dimming"));
    // An index beyond the functions maps to no item.
    QVERIFY(model.setRowData(0, ActionModel::ROLE_INDEX_TYPE, keys.size() + 3));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1"))->getId(), QString());
    // Sets the id directly, which also undoes the empty id left by the step before.
    QVERIFY(model.setRowData(0, ActionModel::ROLE_ACTION_ID, QStringLiteral("1")));
    QVERIFY(model.setRowData(0, ActionModel::ROLE_ACTION_VALUE, QStringLiteral("0")));
    QCOMPARE(model.rowData(0, ActionModel::ROLE_ACTION_VALUE).toString(), QStringLiteral("0"));
    // The kind of target is not the editor's to change.
    QVERIFY(!model.setRowData(0, ActionModel::ROLE_ACTION_TYPE, QStringLiteral("@rules")));

    // A sequence element: its one function runs the sequence.
    model.element = sequence.get();
    QCOMPARE(model.rowData(1, ActionModel::ROLE_FUNCTION_KEY).toString(), QStringLiteral("scen_exec"));
    QCOMPARE(model.rowData(1, ActionModel::ROLE_INDEX_TYPE).toInt(), 0);
    QCOMPARE(model.rowData(1, ActionModel::ROLE_MODEL_ARGUMENT).toStringList(), QStringList{QStringLiteral("play")});
    QCOMPARE(model.rowData(1, ActionModel::ROLE_INDEX_ARGUMENT).toInt(), 0);
    // The id is emptied first, so that finding "1" afterwards shows that choosing the function
    // wrote it.
    task.getObjectsCRef().value(QStringLiteral("2"))->setId(QString());
    QVERIFY(model.setRowData(1, ActionModel::ROLE_INDEX_TYPE, 0));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("2"))->getId(), QStringLiteral("1"));
    // The arguments are offered as texts but stored as values: index 0 is "play", and the action
    // receives "1".
    QVERIFY(model.setRowData(1, ActionModel::ROLE_INDEX_ARGUMENT, 0));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("2"))->getValue(), QStringLiteral("1"));

    // The store's model outlives this function, while the task and the two elements end with it.
    // Without these resets the model would keep pointers to destroyed objects.
    model.resetActionMap();
    model.resetElement();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.element);
}

void tst_scheduler_models::actionModelThermoLogic()
{
    ActionModel model;
    model.elementStore = elements();
    // A thermo action tells its function by its arguments, not by an item id, and the store
    // translates the function key into them.
    const QString hvac = elements()->mapFunctionKeyToThermoLogicArgs(QStringLiteral("virtual_idhvac"));
    const QString setpoint = elements()->mapFunctionKeyToThermoLogicArgs(QStringLiteral("virtual_idsetpoint"));
    // If both functions had the same arguments, the switch to the setpoint further down could not
    // be seen.
    QVERIFY(!hvac.isEmpty() && hvac != setpoint);
    ps_object_astro_t task;
    task.update_object(QStringLiteral("1"), action(QStringLiteral("@thermo"), QStringLiteral("1"), QStringLiteral("0"), hvac));
    model.actionMap = &task.getObjectsCRef();

    std::unique_ptr<ps_object_element_t> logic = elementCopy(QStringLiteral("303"));
    model.element = logic.get();
    // The function key is found again from the action's arguments, the reverse of the translation
    // above.
    QCOMPARE(model.rowData(0, ActionModel::ROLE_FUNCTION_KEY).toString(), QStringLiteral("virtual_idhvac"));
    QCOMPARE(model.rowData(0, ActionModel::ROLE_INDEX_TYPE).toInt(),
             elements()->getFunctionKeyIndex(logic.get(), QStringLiteral("virtual_idhvac")));
    const QMap<QString, QString> modes = elements()->getFunctionActions(logic.get(), QStringLiteral("virtual_idhvac"));
    // Two or more modes are needed for the choice below to mean something; they are there because
    // panoramaProject sets opm_type to 2 on this element.
    QVERIFY(modes.size() > 1);
    QCOMPARE(model.rowData(0, ActionModel::ROLE_MODEL_ARGUMENT).toStringList().size(), modes.size());
    // Choosing the last mode stores its value; an index beyond leaves it.
    QVERIFY(model.setRowData(0, ActionModel::ROLE_INDEX_ARGUMENT, modes.size() - 1));
    // The index counts the modes in the order of the map's keys, so the last index belongs to
    // last(), and the stored text is that entry's value.
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1"))->getValue(), modes.last());
    QCOMPARE(model.rowData(0, ActionModel::ROLE_INDEX_ARGUMENT).toInt(), modes.size() - 1);
    // modes.size() is one past the last index. The call is still answered with true, but the value
    // chosen before has to remain.
    QVERIFY(model.setRowData(0, ActionModel::ROLE_INDEX_ARGUMENT, modes.size()));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1"))->getValue(), modes.last());
    // Choosing the setpoint function changes the argument.
    const int setpointIndex = elements()->getFunctionKeyIndex(logic.get(), QStringLiteral("virtual_idsetpoint"));
    // A missing function would give a negative index, which is no choice to test with.
    QVERIFY(setpointIndex >= 0);
    QVERIFY(model.setRowData(0, ActionModel::ROLE_INDEX_TYPE, setpointIndex));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1"))->getArgs(), setpoint);

    // A logic whose thermostat is gone: index 0, and choosing changes nothing.
    logic->setProperty("thermo_id", QStringLiteral("77"));
    // The role falls back to index 0 here; with no element at all, it gave an invalid value.
    QCOMPARE(model.rowData(0, ActionModel::ROLE_INDEX_TYPE).toInt(), 0);
    QVERIFY(model.setRowData(0, ActionModel::ROLE_INDEX_TYPE, 0));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1"))->getArgs(), setpoint);
}

// Rooms in key order, an element in two rooms shown in both with copies of
// its own, a scheduler whose element is in no known room left out.
void tst_scheduler_models::panoramaRooms()
{
    PanoramaModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A new model builds nothing by itself: it stays empty until the first refresh.
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Changes of the panel build nothing before the panorama is shown (a
    // rebuild would follow in the next turn of the event loop).
    model.dataChangedFromOutside(QJsonObject());
    // Delivers queued work now. A rebuild that had been queued would run here, so the zero below
    // means that none was asked for and not that one is still waiting.
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(reset.count(), 0);
    // Called directly, refresh builds before it returns, and the rows appearing from nothing are
    // announced as one reset.
    model.refresh();
    QCOMPARE(reset.count(), 1);
    // Demo schedulers 1 (element 104), 2 and 3 (601, 602 in room 6), 4
    // (303 in room 3); 5 sits on an element of a room that is gone.
    QCOMPARE(rowTexts(&model, PanoramaModel::ROLE_ROOM_ID), (QStringList{"1", "3", "6"}));
    QCOMPARE(rowTexts(&model, PanoramaModel::ROLE_ROOM_NAME), (QStringList{"Living room", "Bedroom", "Garden"}));

    // Row 1 is room 3, the bedroom, and row 0 is room 1, the living room.
    auto *bedroom = model.rowData(1, PanoramaModel::ROLE_MODEL_SUB_ELEMENT).value<PanoramaModelSubElement *>();
    auto *living = model.rowData(0, PanoramaModel::ROLE_MODEL_SUB_ELEMENT).value<PanoramaModelSubElement *>();
    QVERIFY(bedroom && living);
    QAbstractItemModelTester t2(bedroom, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Element 104 also appears in the living room below, since panoramaProject placed it in both
    // rooms.
    QCOMPARE(rowTexts(bedroom, PanoramaModelSubElement::ROLE_ELEMENT_ID), (QStringList{"104", "303"}));
    QCOMPARE(rowTexts(living, PanoramaModelSubElement::ROLE_ELEMENT_ID), QStringList{"104"});
    QCOMPARE(bedroom->rowData(1, PanoramaModelSubElement::ROLE_ELEMENT_NAME).toString(), QStringLiteral("Heating"));
    QVERIFY(bedroom->rowData(0, PanoramaModelSubElement::ROLE_ELEMENT_AUTH).canConvert<QVariantMap>());

    auto *inBedroom = bedroom->rowData(0, PanoramaModelSubElement::ROLE_MODEL_SUBSUB_SCHEDULER)
                          .value<PanoramaModelSubSubScheduler *>();
    auto *inLiving = living->rowData(0, PanoramaModelSubElement::ROLE_MODEL_SUBSUB_SCHEDULER)
                         .value<PanoramaModelSubSubScheduler *>();
    // The same element gets a separate scheduler model in each room, so the two rooms do not share
    // a lower model.
    QVERIFY(inBedroom && inLiving && inBedroom != inLiving);
    QAbstractItemModelTester t3(inBedroom, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rowTexts(inBedroom, PanoramaModelSubSubScheduler::ROLE_KEY), QStringList{"1"});
    QCOMPARE(inBedroom->rowData(0, PanoramaModelSubSubScheduler::ROLE_NAME).toString(), QStringLiteral("Living room shutter"));
    QCOMPARE(inBedroom->rowData(0, PanoramaModelSubSubScheduler::ROLE_ELEMENT_ID).toString(), QStringLiteral("104"));
    QCOMPARE(inBedroom->rowData(0, PanoramaModelSubSubScheduler::ROLE_ENABLED).toBool(), true);
    QVERIFY(!inBedroom->rowData(1, PanoramaModelSubSubScheduler::ROLE_KEY).isValid());
    QVERIFY(!inBedroom->rowData(0, PanoramaModelSubSubScheduler::ROLE_KEY + 1).isValid());

    // The lower models as QML makes them are empty.
    PanoramaModelSubElement bareElements;
    PanoramaModelSubSubScheduler bareSchedulers;
    QCOMPARE(bareElements.rowCount() + bareSchedulers.rowCount(), 0);
    // A model without rows has no valid index at 0, so there is nothing to write to and setData
    // has to say so.
    QVERIFY(!bareElements.setData(bareElements.index(0, 0), false, PanoramaModelSubElement::ROLE_ELEMENT_COLLAPSED));
}

void tst_scheduler_models::panoramaCollapseAndRebuild()
{
    PanoramaModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.refresh();
    // Rooms start collapsed when the panorama is built for the first time.
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(model.rowData(row, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 0), false, PanoramaModel::ROLE_ROOM_COLLAPSED));
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged lists the roles affected. Naming just the one lets views
    // skip reading the others again.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{PanoramaModel::ROLE_ROOM_COLLAPSED});
    QVERIFY(!model.rowData(0, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QVERIFY(model.rowData(1, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    // The collapse flag can be written through the model; the room's name cannot.
    QVERIFY(!model.setData(model.index(0, 0), true, PanoramaModel::ROLE_ROOM_NAME));

    // Expanding element 104 in the bedroom expands it in the living room.
    auto sub = [&](int row) {
        // Asks the model again at each call, because a rebuild replaces the lower models and a
        // pointer kept from before would show the old one.
        return model.rowData(row, PanoramaModel::ROLE_MODEL_SUB_ELEMENT).value<PanoramaModelSubElement *>();
    };
    QSignalSpy elementChanged(sub(1), &QAbstractItemModel::dataChanged);
    QVERIFY(sub(1)->setData(sub(1)->index(0, 0), false, PanoramaModelSubElement::ROLE_ELEMENT_COLLAPSED));
    QCOMPARE(elementChanged.count(), 1);
    // The flag belongs to the element and not to its place in one room. Element 303, checked next,
    // keeps its own and stays collapsed.
    QVERIFY(!sub(0)->rowData(0, PanoramaModelSubElement::ROLE_ELEMENT_COLLAPSED).toBool());
    QVERIFY(sub(1)->rowData(1, PanoramaModelSubElement::ROLE_ELEMENT_COLLAPSED).toBool());

    // A rebuild keeps both; the same rooms are announced as changed.
    changed.clear();
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.refresh();
    // With the rooms unchanged there is no reset, which would make views drop their delegates and
    // scroll position; one dataChanged covers the rebuild.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.rowData(0, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QVERIFY(!sub(0)->rowData(0, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());

    // collapseAll says nothing; everything reads collapsed.
    changed.clear();
    model.collapseAll();
    QCOMPARE(changed.count(), 0);
    // Views get no signal for this, so they show the collapsed state only once they read the rows
    // again.
    QVERIFY(model.rowData(0, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QVERIFY(sub(0)->rowData(0, PanoramaModelSubElement::ROLE_ELEMENT_COLLAPSED).toBool());
}

// The store's panorama follows the panel: a scheduler switched off is
// rebuilt into the panorama, a new room is announced as a reset with its
// rows, and the expanded rooms stay expanded.
void tst_scheduler_models::panoramaFollowsTheDatabase()
{
    // The store's model may have been used before, so collapsing and refreshing bring it to a
    // known state first.
    PanoramaModel *model = store()->getPanoramaModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model->collapseAll();
    model->refresh();
    QVERIFY(model->setData(model->index(2, 0), false, PanoramaModel::ROLE_ROOM_COLLAPSED));
    auto garden = [&] {
        // Row 2 is room 6 for as long as the panorama has three rooms. Once room 2 joins, room 6
        // moves to row 3, so this lambda serves the first half of the test only.
        auto *elements = model->rowData(2, PanoramaModel::ROLE_MODEL_SUB_ELEMENT).value<PanoramaModelSubElement *>();
        return elements->rowData(0, PanoramaModelSubElement::ROLE_MODEL_SUBSUB_SCHEDULER)
            .value<PanoramaModelSubSubScheduler *>();
    };
    QCOMPARE(garden()->rowData(0, PanoramaModelSubSubScheduler::ROLE_ENABLED).toBool(), true);

    // An owned working copy, as an editor would hold; changing it does not touch the store until a
    // request sends it.
    std::unique_ptr<ps_object_scheduler_t> copy(store()->getModel()->getCopyByKey(QStringLiteral("2"), false));
    QVERIFY(copy);
    copy->setEnabled(false);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // True means that the request was sent, not that it was carried out. The database works on its
    // own thread, so the checks below keep trying while events are processed.
    QVERIFY(store()->request_set_scheduler(QStringLiteral("2"), copy.get()));
    QTRY_VERIFY(changed.count() > 0);
    QTRY_COMPARE(garden()->rowData(0, PanoramaModelSubSubScheduler::ROLE_ENABLED).toBool(), false);
    QVERIFY(!model->rowData(2, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());

    // A scheduler on an element of another room brings that room in.
    copy->setElementId(QStringLiteral("201"));
    // Enabled again before the copy is sent a second time, now as a new scheduler and no longer as
    // a change to scheduler 2.
    copy->setEnabled(true);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QVERIFY(store()->request_add_scheduler(copy.get()));
    QTRY_VERIFY(reset.count() > 0);
    QTRY_COMPARE(rowTexts(model, PanoramaModel::ROLE_ROOM_ID), (QStringList{"1", "2", "3", "6"}));
    // Room 6 is now row 3 and still expanded: the flag follows the room's id and not the row. The
    // new room at row 1 starts collapsed.
    QVERIFY(!model->rowData(3, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QVERIFY(model->rowData(1, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());

    // A load's burst of notices rebuilds once, after the burst.
    changed.clear();
    reset.clear();
    for (int k = 0; k < 5; ++k)
        model->dataChangedFromOutside(QJsonObject());
    // Nothing happens during the burst itself. A rebuild may be announced by either signal, hence
    // the sum of both counts.
    QCOMPARE(changed.count() + reset.count(), 0);
    QTRY_COMPARE(changed.count() + reset.count(), 1);
    // A second delivery would bring out any further rebuild still in the queue; the count must
    // stay at 1.
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(changed.count() + reset.count(), 1);
}

// A view that still holds a lower model after a rebuild reads it until
// control returns to the event loop, never freed memory.
void tst_scheduler_models::panoramaReleasesOldModelsLater()
{
    PanoramaModel model;
    model.refresh();
    // A QPointer turns null when its object is destroyed, so the checks below can tell a living
    // old model from a deleted one without touching freed memory.
    QPointer<PanoramaModelSubElement> old = model.rowData(0, PanoramaModel::ROLE_MODEL_SUB_ELEMENT).value<PanoramaModelSubElement *>();
    QVERIFY(old);
    const QString before = old->rowData(0, PanoramaModelSubElement::ROLE_ELEMENT_NAME).toString();
    // Replaces the lower models. No events are processed between this call and the two checks that
    // follow, so the old one still has to answer with the same name.
    model.refresh();
    QVERIFY(old);
    QCOMPARE(old->rowData(0, PanoramaModelSubElement::ROLE_ELEMENT_NAME).toString(), before);
    // Waiting here runs the event loop, and that is when the replaced model is finally destroyed.
    QTRY_VERIFY(!old);
    QVERIFY(model.rowData(0, PanoramaModel::ROLE_MODEL_SUB_ELEMENT).value<PanoramaModelSubElement *>());
}

// Nothing can be sent while the panel of a client is not online: each
// request says so, and the editor keeps the edit.
void tst_scheduler_models::requestsAnswerWhetherSent()
{
    // Taken while the local panel is still open, since a client that is not online could not be
    // counted on to provide it.
    std::unique_ptr<ps_object_scheduler_t> copy(store()->getModel()->getCopyByKey(QStringLiteral("1"), false));
    QVERIFY(copy);
    // Two refusals that have nothing to do with the connection: no scheduler to add, and a key the
    // store does not know.
    QVERIFY(!store()->request_add_scheduler(nullptr));
    QVERIFY(!store()->request_set_scheduler(QStringLiteral("404"), copy.get()));
    // Swaps the shared bench from the local panel to a client, and it is not swapped back. Tests
    // that need the demo data have to be declared before this one.
    m_bench->close();
    QVERIFY(m_bench->openClient(QStringLiteral("client")));
    // Confirms the condition first, so that the refusals below come from the missing connection.
    QVERIFY(!NetMan::getInstance()->isServerOnline());
    QVERIFY(!store()->request_add_scheduler(copy.get()));
    QVERIFY(!store()->request_set_scheduler(QStringLiteral("1"), copy.get()));
    QVERIFY(!store()->request_remove_scheduler(QStringLiteral("1")));
}

// Provides the application object whose event loop the queued rebuilds and the QTRY checks depend
// on.
QTEST_MAIN(tst_scheduler_models)
#include "tst_scheduler_models.moc"
