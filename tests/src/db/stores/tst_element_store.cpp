// The element store against a real panel database: NetMan runs a local
// project (or the demo) on its network thread and answers its own
// requests; the database manager and its stores live here. Every change
// leaves as a request and reaches the store only with the database's
// answer.

#include "AppCore.h"
#include "BaosElementRoad.h"
#include "DbMan.h"
#include "DemoProject.h"
#include "ElementStore.h"
#include "ElementsModel.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "StoreBench.h"

#include "database_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using database::persistent::dbs::ps_elements_t;
using database::persistent::objects::map_stringlist;
using database::persistent::objects::ps_elements_map;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;

namespace {

// Drives the element store end to end: a test opens a project on the bench, sends add, set,
// delete, page stack or option requests, and waits until the answer has changed the store. The
// helpers in this namespace wrap that request-and-wait pattern. One StoreBench and one AppCore
// serve all tests, and cleanup() closes the project after each of them, so a test opens its own
// project before it uses the store. Spies on the harness show which topics left and in which
// order. RecordingRoad stands in for the BAOS workflow and keeps its calls and results in statics.
DbMan *dbman()
{
    return DbMan::getInstance();
}

ElementStore *store()
{
    return dbman()->getElement_store();
}

// The database's own table, not the store's copy of it. Its records belong to the database, so the
// tests hold lock() while they read through this pointer.
ps_elements_t *elementsTable()
{
    return NetMan::getInstance()->database->getPersistent()->getData()->getElements();
}

// Takes the JSON object in the first argument of each publication and picks out its topic. Nothing
// is filtered and the order is kept, so comparing the result with a list checks the sequence too
// and fails on an unexpected extra request. A publication without a topic gives an empty string.
QStringList topicsOf(const QSignalSpy &published)
{
    QStringList topics;
    for (const QList<QVariant> &call : published)
        topics.append(call.first().toJsonObject().value(QStringLiteral("topic")).toString());
    return topics;
}

// A request of the element store's road adds, changes or removes the
// element of a key; true once the store shows it so.
bool waitForElement(const QString &key, bool present = true)
{
    // qWaitFor() keeps the event loop running, which lets the answer arrive meanwhile. It returns
    // as soon as the condition holds, at once if it already does, and gives up after 5000 ms.
    return QTest::qWaitFor([&] { return (store()->getElement(key) != nullptr) == present; }, 5000);
}

// Adds an element through the store and waits for the database's answer.
QString addElement(ps_object_element_t *element)
{
    // The key is returned before the element is stored. If the element does not show up in time
    // the caller gets an empty string, so test the result with isEmpty().
    const QString key = store()->request_add_element(element);
    return waitForElement(key) ? key : QString();
}

QString addRoom(const QString &name)
{
    // The created element belongs to the caller. It can be freed when this function returns
    // because the store keeps a copy of its own.
    std::unique_ptr<ps_object_element_t> room(store()->createElementOfType(ps_object_element_t::ELEMENT_TYPE_ROOM));
    room->setName(name);
    return addElement(room.get());
}

QStringList roomElements(const QString &room)
{
    // qobject_cast passes null through, so a missing key and an element that is no room both give
    // an empty list.
    auto *r = qobject_cast<psoe_room *>(store()->getElement(room));
    return r ? r->getElement_list() : QStringList();
}

bool setRoomElements(const QString &room, const QStringList &elements)
{
    // Works on a copy: writing to the stored room directly would satisfy the wait below before any
    // answer had come.
    std::unique_ptr<ps_object_element_t> copy(store()->createElementFrom(store()->getElement(room)));
    if (!copy)
        return false;
    // The copy is held through the base class, so the room's list is set by property name.
    copy->setProperty("element_list", elements);
    store()->request_set_element(room, copy.get());
    return QTest::qWaitFor([&] { return roomElements(room) == elements; }, 5000);
}

// A BAOS workflow that records what the store asks of it.
struct RecordingRoad : BaosElementRoad
{
    // Static because the factory builds the road for the store and a test has no handle on that
    // instance. The list grows across instances until a test clears it.
    static QStringList calls;
    static bool generateResult;
    static bool applyResult;

    bool generate_element(const QString &key, ps_object_element_t *) override
    {
        // Recorded before the result is returned, so a generation that fails still appears in the
        // list.
        calls << QStringLiteral("generate ") + key;
        return generateResult;
    }
    bool generate_element_thermostat(const QString &key, ps_object_element_t *, ps_object_thermostat_t *) override
    {
        calls << QStringLiteral("generate thermostat ") + key;
        return generateResult;
    }
    bool generate_element_scenario(const QString &key, ps_object_element_t *, ps_object_scenary_t *) override
    {
        calls << QStringLiteral("generate scenario ") + key;
        return generateResult;
    }
    bool delete_element(const QString &key) override
    {
        calls << QStringLiteral("delete ") + key;
        return true;
    }
    bool apply_element_changes() override
    {
        calls << QStringLiteral("apply");
        return applyResult;
    }
    // Has no result to report; its entry in the list is how a test sees that the store rolled back
    // after a failed apply.
    void rollback_element_changes() override { calls << QStringLiteral("rollback"); }
};

QStringList RecordingRoad::calls;
// Both results start as success. A test that sets one to false has to set it back, because
// cleanup() does not touch these statics.
bool RecordingRoad::generateResult = true;
bool RecordingRoad::applyResult = true;

} // namespace

class tst_element_store : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. This one runs once before the
    // tests, cleanupTestCase() once after them, and cleanup() after each test, which for a
    // data-driven test means after each row.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void createCopyMoveDelete_data();
    void createCopyMoveDelete();
    void sideObjectsLeaveFirst();
    void copyRoom();
    void replacedElementIsAChange();
    void rowsByIndexAreChecked();
    void pageStackAndOptions();
    void databaseChecks();
    void clientWithoutPanel();
    void baosRoad();
    void demoListsEverything();
    void maximalProjectAndLimits();

private:
    // Members are destroyed in reverse order, so the core goes before the bench even without
    // cleanupTestCase(). Keep the two in this order.
    std::unique_ptr<StoreBench> m_bench;
    std::unique_ptr<AppCore> m_core;
};

void tst_element_store::initTestCase()
{
    // QSignalSpy can record the role list of dataChanged only if its type is registered;
    // rowsByIndexAreChecked() reads that argument back.
    qRegisterMetaType<QVector<int>>();
    // The bench is set up before the core and outlives it.
    m_bench = std::make_unique<StoreBench>();
    // The plain road: the BAOS element creation has tests of its own.
    BaosElementRoad::setFactory(nullptr);
    m_core = std::make_unique<AppCore>();
    // As the application core: a deleted element leaves the model.
    connect(dbman(), &DbMan::uiDeleteElement, m_core.get(), &AppCore::onUiDeleteElement, Qt::DirectConnection);
}

void tst_element_store::cleanupTestCase()
{
    // Destroying the core also drops its connection to uiDeleteElement, since Qt disconnects a
    // receiver that goes away. The bench follows once nothing above it is left.
    m_core.reset();
    m_bench.reset();
}

void tst_element_store::cleanup()
{
    // A failed check returns from its test at once, possibly with a factory still installed.
    // Resetting it here gives the next test the plain road in that case too.
    BaosElementRoad::setFactory(nullptr);
    m_bench->close();
    // Tests that look for log texts or count them must not see lines from an earlier one.
    StoreBench::clearLog();
}

void tst_element_store::createCopyMoveDelete_data()
{
    // "type" goes into createElementOfType(), while "typeIndex" is what the stored element must
    // report. They differ for the KNX scene.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("typeIndex");

    QTest::newRow("on/off") << 0 << "On/off" << 0;
    QTest::newRow("dimmer") << 1 << "Dimmer" << 1;
    QTest::newRow("rgb") << 2 << "RGB(W)" << 2;
    QTest::newRow("shutter") << 3 << "Shutter up/down" << 3;
    QTest::newRow("shutter percent") << 4 << "Shutter percent" << 4;
    QTest::newRow("thermostat") << 5 << "Thermostat" << 5;
    QTest::newRow("music") << 6 << "Music" << 6;
    QTest::newRow("custom slider") << 7 << "Custom slider" << 7;
    QTest::newRow("sequence") << 8 << "Sequence" << 8;
    QTest::newRow("venetian blinds") << 9 << "Venetian blinds" << 9;
    QTest::newRow("room") << 11 << "Room" << 11;
    QTest::newRow("command button") << 13 << "Command button" << 13;
    QTest::newRow("presence simulation") << 14 << "Presence simulation" << 14;
    // Created as 16 but stored with type index 8, the same as a sequence.
    // SCENARIO_FLAG_KNX_SCENARIO tells the two apart, which is why the test expects that flag for
    // type 16 and for no other row.
    QTest::newRow("knx scene") << 16 << "KNX scene" << 8;
    QTest::newRow("thermostat logic") << 17 << "Thermostat logic" << 17;
    QTest::newRow("placeholder") << 18 << "Placeholder" << 18;
    QTest::newRow("schedules panorama") << 19 << "Schedules panorama" << 19;
    QTest::newRow("tunable white") << 20 << "Tunable white" << 20;
    QTest::newRow("forced guidance") << 21 << "Forced guidance" << 21;
}

// Each type is created, labelled, copied, moved to another room and
// deleted; the requests leave at once, the store changes with the answers.
void tst_element_store::createCopyMoveDelete()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(int, typeIndex);

    // Gives each row a project of its own: type 0 opens "100" and type 21 opens "121", below the
    // numbers from "201" on that the other tests use.
    QVERIFY(m_bench->openLocal(QString::number(100 + type)));
    ElementsModel *model = store()->getModel();
    // The tester listens to the model for the rest of the test and turns an inconsistent row or
    // change signal into a test failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString kitchen = addRoom(QStringLiteral("Kitchen"));
    const QString hall = addRoom(QStringLiteral("Hall"));
    QVERIFY(!kitchen.isEmpty() && !hall.isEmpty());
    // Page "0" holds the rooms in display order. getRoomsList() follows it, which the next line
    // waits for.
    QVERIFY(store()->request_set_pagestack({{QStringLiteral("0"), {kitchen, hall}}, {QStringLiteral("sys"), {}}}));
    QTRY_COMPARE_WITH_TIMEOUT(store()->getRoomsList(), QStringList({kitchen, hall}), 5000);
    // Done before the spies are installed, so that late traffic from the setup is not counted as
    // the new element's.
    m_bench->settle();

    // Create and label.
    QCOMPARE(store()->getElementTypeLocalizedName(type), label);
    std::unique_ptr<ps_object_element_t> created(store()->createElementOfType(type));
    QVERIFY(created);
    created->setName(QStringLiteral("Lamp"));
    created->setRooms({kitchen});
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    QSignalSpy updated(dbman(), &DbMan::uiUpdateElement);
    const int rows = model->count();
    const QString key = store()->request_add_element(created.get());
    // The key is known right away, yet the store must not show the element: a request is not
    // applied locally in advance.
    QVERIFY(!store()->getElement(key));
    QVERIFY(waitForElement(key));
    // The whole list is compared, so adding an element has to publish exactly one request, with
    // the new key as the last part of its topic.
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList{QStringLiteral("request/DB/persistent/elements/objects_list/") + key}, 5000);
    QCOMPARE(model->count(), rows + 1);
    // The element's own update; its room's follows as the panel lists it.
    QVERIFY(std::any_of(updated.cbegin(), updated.cend(),
                        [&](const QList<QVariant> &update) { return update.first().toString() == key; }));
    ps_object_element_t *stored = store()->getElement(key);
    QCOMPARE(stored->getTypeIndex(), typeIndex);
    // Type index and name could match on an object of the wrong class, so the class itself is
    // compared as well.
    QCOMPARE(QString::fromLatin1(stored->metaObject()->className()),
             QString::fromLatin1(created->metaObject()->className()));
    QCOMPARE(stored->getName(), QStringLiteral("Lamp"));
    QCOMPARE(stored->getId(), key);
    QCOMPARE(stored->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO), type == 16);
    // As QObject parent, the store owns the element and deletes it. A test must not free what
    // getElement() returns.
    QCOMPARE(stored->parent(), store());
    QCOMPARE(model->index(model->getIndexByKey(key).row()).data(ElementsModel::ROLE_NAME).toString(), QStringLiteral("Lamp"));
    // The store holds its own copy, not the caller's element nor the table's.
    QVERIFY(stored != created.get());
    {
        // The lock is held for this one comparison and released at the end of the block. The steps
        // after it wait for answers that need the same table.
        QMutexLocker locker(elementsTable()->lock());
        QVERIFY(stored != elementsTable()->list(key));
    }
    if (type != 11)
        QVERIFY(setRoomElements(kitchen, {key}));

    // Copy alone, through the application core.
    const QString copyKey = m_core->copyElement(key, QString());
    // An empty key would mean that the copy was refused, as clientWithoutPanel() shows.
    QVERIFY(!copyKey.isEmpty());
    QVERIFY(waitForElement(copyKey));
    ps_object_element_t *copy = store()->getElement(copyKey);
    QCOMPARE(copy->getName(), QStringLiteral("copy-Lamp"));
    QCOMPARE(copy->getTypeIndex(), typeIndex);
    QCOMPARE(copy->getFlags(), stored->getFlags());
    QVERIFY(copy->getFunction_map().isEmpty());
    if (type != 11)
        QCOMPARE(copy->getRooms(), QStringList{kitchen});

    // Move to the hall: the element, both rooms, then the page stack.
    if (type != 11) {
        // Again a copy is edited and sent. The stored object changes with the answer, and the
        // pointer comparison at the end shows that it was updated rather than replaced.
        std::unique_ptr<ps_object_element_t> moved(store()->createElementFrom(stored));
        moved->setRooms({hall});
        QVERIFY(store()->request_set_element(key, moved.get()));
        QVERIFY(setRoomElements(kitchen, {}));
        QVERIFY(setRoomElements(hall, {key}));
        QTRY_COMPARE_WITH_TIMEOUT(store()->getElement(key)->getRooms(), QStringList{hall}, 5000);
        // The same object, updated in place.
        QCOMPARE(store()->getElement(key), stored);
    }
    // The spy has to exist before the request leaves; otherwise an early answer could be missed
    // and the wait would run out.
    QSignalSpy stack(dbman(), &DbMan::uiUpdatePageStack);
    QVERIFY(store()->request_set_pagestack({{QStringLiteral("0"), {hall, kitchen}}, {QStringLiteral("sys"), {}}}));
    QVERIFY(stack.wait(TestTime::scaled(5000)));
    // The page was sent with the rooms swapped, so this proves that the order is taken over and
    // not just the set of rooms.
    QCOMPARE(store()->getRoomsList(), QStringList({hall, kitchen}));

    // Delete.
    QSignalSpy deleted(dbman(), &DbMan::uiDeleteElement);
    QSignalSpy removed(store(), &ElementStore::element_removed);
    const int before = model->count();
    QVERIFY(store()->request_delete_element(key));
    // The element stays usable between the request and the answer.
    QVERIFY(store()->getElement(key));
    QVERIFY(waitForElement(key, false));
    // One deletion gives one signal from the manager and one from the store; a second would make
    // the interface handle it twice.
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->count(), before - 1);
    // A lookup by a deleted key has to give an invalid index, not a stale row.
    QVERIFY(!model->getIndexByKey(key).isValid());
    // The freed key comes first again.
    QCOMPARE(store()->getNextId(), key);
}

// A sequence's scenario and a thermo logic's thermostat leave before the
// element; a KNX scene never sends a scenario; without a side object only
// the element leaves.
void tst_element_store::sideObjectsLeaveFirst()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("201")));
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    const QString elements = QStringLiteral("request/DB/persistent/elements/objects_list/");

    std::unique_ptr<ps_object_element_t> sequence(store()->createElementOfType(ps_object_element_t::ELEMENT_TYPE_SCENARIO));
    // The scenario's request is addressed by this property: "4" here becomes the topic ending in
    // scenary/objects_list/4 below.
    sequence->setProperty("scenario_id", QStringLiteral("4"));
    ps_object_scenary_t scenario;
    const QString sequenceKey = store()->request_add_element(sequence.get(), &scenario);
    QVERIFY(waitForElement(sequenceKey));
    // Both topics in this order: the scenario must reach the database before the element that
    // refers to it.
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList({QStringLiteral("request/DB/persistent/scenary/objects_list/4"),
                                               elements + sequenceKey}), 5000);

    published.clear();
    std::unique_ptr<ps_object_element_t> scene(store()->createElementOfType(ps_object_element_t::ELEMENT_TYPE_SCENARIO_KNX));
    // The same scenario object is passed on purpose. For a KNX scene it has to be ignored, so just
    // the element's topic may appear.
    const QString sceneKey = store()->request_add_element(scene.get(), &scenario);
    QVERIFY(waitForElement(sceneKey));
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList{elements + sceneKey}, 5000);

    published.clear();
    std::unique_ptr<ps_object_element_t> logic(store()->createElementOfType(ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC));
    // Plays the same part as scenario_id above: "2" is the thermostat's key in the thermo table.
    logic->setProperty("thermo_id", QStringLiteral("2"));
    ps_object_thermostat_t thermostat;
    const QString logicKey = store()->request_add_element(logic.get(), &thermostat);
    QVERIFY(waitForElement(logicKey));
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList({QStringLiteral("request/DB/persistent/thermo/objects_list/2"),
                                               elements + logicKey}), 5000);
    // Looks in the database itself, since a published topic alone does not prove that the
    // thermostat was stored.
    QVERIFY(NetMan::getInstance()->database->getPersistent()->getData()->getThermo()->list(QStringLiteral("2")));

    published.clear();
    // Sends the stored element back unchanged and without a thermostat, so one topic is expected
    // although the element has a thermo_id.
    QVERIFY(store()->request_set_element(logicKey, store()->getElement(logicKey)));
    // QTRY_COMPARE stops at the first match. Settling first gives a superfluous second request
    // time to show up and break the comparison.
    m_bench->settle();
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList{elements + logicKey}, 5000);
    // Deleting sends the element only.
    published.clear();
    QVERIFY(store()->request_delete_element(sequenceKey));
    QVERIFY(waitForElement(sequenceKey, false));
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList{elements + sequenceKey}, 5000);
    QCOMPARE(store()->getElementByThermoLogicId(QStringLiteral("2")), store()->getElement(logicKey));
    // The sequence is gone, so its scenario id leads to no element any more, although no request
    // to remove the scenario was sent.
    QCOMPARE(store()->getElementByScenaryId(QStringLiteral("4")), nullptr);
    // The KNX scene counts as a scenario element even without a scenario object. It is the one
    // left after the sequence was deleted.
    QCOMPARE(store()->getScenarioElements().keys(), QStringList{sceneKey});
}

// A room is copied with its elements into the new room, which lists them.
void tst_element_store::copyRoom()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("202")));
    const QString room = addRoom(QStringLiteral("Living"));
    QStringList keys;
    // On/off, dimmer and KNX scene. The last is included because its stored type index differs
    // from the type it is created with.
    for (int type : {0, 1, 16}) {
        std::unique_ptr<ps_object_element_t> e(store()->createElementOfType(type));
        e->setName(QStringLiteral("E%1").arg(type));
        e->setRooms({room});
        keys << addElement(e.get());
    }
    QVERIFY(setRoomElements(room, keys));
    const int counted = store()->getElementsCount();
    // Rooms are not counted: the project now holds this room and its three elements, and the count
    // is 3.
    QCOMPARE(counted, 3);

    // A snapshot of the keys, because copyRoom() returns nothing the test uses. What is new
    // afterwards must be the copy.
    const QStringList before = store()->getObjects_list().keys();
    m_core->copyRoom(room);
    // Three originals and three copies make 6. The new room does not add to this number.
    QTRY_COMPARE_WITH_TIMEOUT(store()->getElementsCount(), 6, 5000);
    QStringList added = store()->getObjects_list().keys();
    for (const QString &key : before)
        added.removeAll(key);
    // Here the room does count, as the object list holds rooms too: three copied elements and one
    // copied room.
    QCOMPARE(added.size(), 4);
    QString copiedRoom;
    for (const QString &key : added) {
        // Keys say nothing about the type, so the copied room is found by its type index.
        if (store()->getElement(key)->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM)
            copiedRoom = key;
    }
    QVERIFY(!copiedRoom.isEmpty());
    QCOMPARE(store()->getElement(copiedRoom)->getName(), QStringLiteral("copy-Living"));
    QStringList copies = added;
    copies.removeAll(copiedRoom);
    // The link has to hold in both directions. This checks the way from element to room; the
    // room's own list is checked next.
    for (const QString &key : qAsConst(copies))
        QCOMPARE(store()->getElement(key)->getRooms(), QStringList{copiedRoom});
    // The copied room lists its copies, so that they are seen.
    QTRY_VERIFY_WITH_TIMEOUT(roomElements(copiedRoom).size() == copies.size(), 5000);
    QStringList listed = roomElements(copiedRoom);
    listed.sort();
    // Both lists are sorted so that membership is compared and not the order in which the copies
    // were added.
    copies.sort();
    QCOMPARE(listed, copies);
}

// An element replaced by one of another type under its key keeps its row
// and is announced as a change; the interface gets both objects.
void tst_element_store::replacedElementIsAChange()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("203")));
    std::unique_ptr<ps_object_element_t> dimmer(store()->createElementOfType(1));
    dimmer->setName(QStringLiteral("Before"));
    const QString key = addElement(dimmer.get());
    QVERIFY(!key.isEmpty());
    ElementsModel *model = store()->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Kept for its address. After the replacement it is compared with the signal's first argument
    // and not dereferenced.
    ps_object_element_t *previous = store()->getElement(key);
    const int row = model->getIndexByKey(key).row();
    const int rows = model->count();

    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Carries the old object as first argument and the new one as second, so that a receiver can
    // swap its pointers.
    QSignalSpy replaced(dbman(), &DbMan::uiReplaceElement);
    std::unique_ptr<ps_object_element_t> onoff(store()->createElementOfType(0));
    onoff->setName(QStringLiteral("After"));
    QVERIFY(store()->request_set_element(key, onoff.get()));
    QVERIFY(replaced.wait(TestTime::scaled(5000)));
    QCOMPARE(replaced.first().at(0).value<ps_object_element_t *>(), previous);
    auto *now = replaced.first().at(1).value<ps_object_element_t *>();
    QCOMPARE(store()->getElement(key), now);
    QCOMPARE(now->getTypeIndex(), 0);
    QCOMPARE(model->count(), rows);
    QCOMPARE(model->getIndexByKey(key).row(), row);
    // A view must not see the row disappear and come back, which would lose its selection or
    // position. Hence no insertion and no move, with the same row and row count.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(moved.count(), 0);
    // How many change signals are sent is left open; at least one is needed for the view to read
    // the row again.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(model->index(row).data(ElementsModel::ROLE_NAME).toString(), QStringLiteral("After"));
    // The instance role must already lead to the new object, since the interface works on the
    // element through it.
    QCOMPARE(model->index(row).data(ElementsModel::ROLE_INSTANCE).value<ps_object_element_t *>(), now);
}

// Rows asked for by index are checked: no row, no element, no change.
void tst_element_store::rowsByIndexAreChecked()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("204")));
    ElementsModel *model = store()->getModel();
    const int rows = model->count();
    QVERIFY(rows > 0); // the plugins room
    // ignoreMessage() has to come before the call that warns. It also fails the test if the
    // warning does not appear, so each of these lines is a check in itself.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ElementsModel::get: -1 is no row")));
    QCOMPARE(model->get(-1), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ElementsModel::get: .* is no row")));
    // The first index past the end: with three rows, 0 to 2 are valid and 3 is not.
    QCOMPARE(model->get(rows), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ElementsModel::remove: .* is no row")));
    QVERIFY(!model->remove(rows));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ElementsModel::set: .* is no row")));
    // set() returns nothing, so the warning and the unchanged row count further down are the
    // evidence that it did no harm.
    model->set(rows + 5, QStringLiteral("x"), ElementsModel::ROLE_NAME);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ElementsModel::updateElement: .* is no row")));
    model->updateElement(-3);
    QCOMPARE(model->count(), rows);
    // index() gives an invalid index for a row out of range, and data() must answer that with an
    // invalid variant.
    QVERIFY(!model->data(model->index(rows), ElementsModel::ROLE_NAME).isValid());

    // Writing a role writes the element's property.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Unlike the store's requests this acts on the element at once, so the result is read without
    // waiting.
    model->set(0, QStringLiteral("Renamed"), ElementsModel::ROLE_NAME);
    QCOMPARE(model->get(0)->getName(), QStringLiteral("Renamed"));
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged lists the changed roles. Naming just the written one
    // spares the view from reading the others again.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{ElementsModel::ROLE_NAME});
}

// The options and the page stack change with the database's answer; the
// designs of the options reach the plugins room, the home room and the
// single room.
void tst_element_store::pageStackAndOptions()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("205")));
    const QString single = addRoom(QStringLiteral("Only"));
    QVERIFY(store()->request_set_pagestack({{QStringLiteral("0"), {single}}, {QStringLiteral("sys"), {QStringLiteral("sys_plugin")}}}));
    QSignalSpy options(store(), &ElementStore::optionsChanged);
    // Flags 4 is what makes OPTIONS_FLAG_SINGLE_ROOM_MODE read as set below. The design 1 given
    // under each key must turn up in the three rooms.
    const QVariantMap set{{QStringLiteral("flags"), 4},
                          {QStringLiteral("design"),
                           QVariantMap{{QStringLiteral("plugins"), 1}, {QStringLiteral("home"), 1}, {QString(), 1}}}};
    QVERIFY(store()->request_set_option(set));
    // Nothing has changed yet right after the request; the signal belongs to the answer.
    QCOMPARE(options.count(), 0);
    QVERIFY(options.wait(TestTime::scaled(5000)));
    QCOMPARE(store()->getOptions(), set);
    QVERIFY(store()->getOptionFlag(ElementStore::OPTIONS_FLAG_SINGLE_ROOM_MODE));
    auto *plugins = qobject_cast<psoe_room *>(store()->getElement(store()->getPluginRoomKey()));
    // The cast gives null if the room is missing or of another class, so this guards the calls
    // that follow.
    QVERIFY(plugins);
    QCOMPARE(plugins->getDesign(), 1);
    // The two lowest flag bits of the plugins room. demoListsEverything() expects the same two on
    // top of what the database stores.
    QVERIFY(plugins->getFlag(0x3));
    QCOMPARE(store()->getDefaultRoom()->getDesign(), 1);
    QCOMPARE(qobject_cast<psoe_room *>(store()->getElement(single))->getDesign(), 1);
    QCOMPARE(store()->getPage_stack().value(QStringLiteral("sys")), QStringList{QStringLiteral("sys_plugin")});
}

// A new database is put in order: the page stack gets its two pages, the
// plugins room and BAOS bus "1" are added, the presence simulation's
// element follows its state, and favourites of missing elements go.
void tst_element_store::databaseChecks()
{
    QJsonObject project = NetTestProject::persistent();
    // The project may wrap its tables in a "database" object or hold them at the top level. "data"
    // is the table level in both cases.
    QJsonObject data = project.value(QStringLiteral("database")).toObject();
    if (data.isEmpty())
        data = project;
    QJsonObject elements = data.value(QStringLiteral("elements")).toObject();
    // Page "0" is there but "sys" is not, so the check has a page to add.
    elements.insert(QStringLiteral("page_stack"), QJsonObject{{QStringLiteral("0"), QJsonArray{}}});
    data.insert(QStringLiteral("elements"), elements);
    QJsonObject presence = data.value(QStringLiteral("presencesimulation")).toObject();
    // With the state "play" the presence simulation must get its element, plugin_psi.
    presence.insert(QStringLiteral("state"), QStringLiteral("play"));
    data.insert(QStringLiteral("presencesimulation"), presence);
    // QJsonObject values are copies, so each change is written back from the inside out: elements
    // into data, then data into the project. Without this step the opened project would be the
    // unmodified one.
    if (project.contains(QStringLiteral("database")))
        project.insert(QStringLiteral("database"), data);
    else
        project = data;

    dbman()->readFavorites();
    Favorites *favorites = dbman()->getFavorites();
    QVERIFY(favorites);
    QVERIFY(m_bench->openLocal(QStringLiteral("206"), project, NetTestProject::realtime()));
    const QStringList existing = store()->getObjects_list().keys();
    QVERIFY(!existing.isEmpty());
    // One existing key twice, with a missing one in between. The clean-up must drop "gone" and
    // keep both others, so duplicates are not its concern.
    favorites->setElement_list({existing.first(), QStringLiteral("gone"), existing.first()});

    NetMan *net = NetMan::getInstance();
    // Runs the checks by hand, now that the favourites have been filled with a stale key.
    dbman()->createDatabase();
    QCOMPARE(favorites->getElement_list(), QStringList({existing.first(), existing.first()}));
    // Page stack and favourites are compared directly, while the added elements and the bus are
    // waited for because they come with the database's answers.
    const map_stringlist stack = store()->getPage_stack();
    QCOMPARE(stack.keys(), QStringList({QStringLiteral("0"), QStringLiteral("sys")}));
    QTRY_VERIFY_WITH_TIMEOUT(store()->getElement(QStringLiteral("sys_plugin")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(store()->getElement(QStringLiteral("plugin_psi")), 5000);
    // The chain of rooms: plugin_psi lies in sys_plugin, and sys_plugin on the page "sys".
    QCOMPARE(store()->getElement(QStringLiteral("plugin_psi"))->getRooms(), QStringList{QStringLiteral("sys_plugin")});
    QCOMPARE(store()->getElement(QStringLiteral("sys_plugin"))->getRooms(), QStringList{QStringLiteral("sys")});
    QTRY_VERIFY_WITH_TIMEOUT(net->database->getPersistent()->getData()->getDrivers()->getBaos()->getBus().contains(
                                 QStringLiteral("1")),
                             5000);

    // A stopped presence simulation takes its element away.
    net->database->getPersistent()->request({QStringLiteral("presencesimulation"), QStringLiteral("state")},
                                            QStringLiteral("stop"));
    // The new state must have arrived before the next call acts on it.
    m_bench->settle();
    // Works in both directions: it adds the element while the simulation plays and asks for its
    // removal once it has stopped.
    dbman()->createPresenceSimulation();
    QVERIFY(waitForElement(QStringLiteral("plugin_psi"), false));
    // Takes the favourites out of the manager again so that a later test starts with its own.
    dbman()->setFavorites(nullptr);
}

// In client service without an online panel nothing leaves: requests
// report it, keys are still drawn, and a copy is reported as failed.
void tst_element_store::clientWithoutPanel()
{
    const QString index = QStringLiteral("207");
    // Puts a project on disk under this index first, so the client has elements to show although
    // no panel answers.
    QVERIFY(NetTestProject::writeFiles(m_bench->root() + QLatin1Char('/') + index, NetTestProject::persistent(),
                                       NetTestProject::realtime()));
    QVERIFY(m_bench->openClient(index));
    // The condition the rest depends on: with an online panel the requests below would be sent.
    QVERIFY(!NetMan::getInstance()->isServerOnline());
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);
    const QStringList keys = store()->getObjects_list().keys();
    QVERIFY(!keys.isEmpty());

    std::unique_ptr<ps_object_element_t> e(store()->createElementOfType(0));
    // Adding returns a key even though nothing can leave, so a key alone is no proof of success.
    // The other requests report the failure as false.
    const QString first = store()->request_add_element(e.get());
    const QString second = store()->request_add_element(e.get());
    // The same element is added twice and gets two keys: a key once drawn is not handed out again,
    // even if its element never arrives.
    QVERIFY(!first.isEmpty() && first != second);
    QVERIFY(!store()->request_set_element(keys.first(), e.get()));
    QVERIFY(!store()->request_delete_element(keys.first()));
    QVERIFY(!store()->request_set_pagestack({}));
    QVERIFY(!store()->request_set_option({}));
    QCOMPARE(m_core->copyElement(keys.first(), QString()), QString());
    // A count of zero means something only after a request still under way has had time to appear.
    m_bench->settle();
    QCOMPARE(published.count(), 0);
    // The refused deletion and the refused additions must not have touched the local list either.
    QCOMPARE(store()->getObjects_list().keys(), keys);
    QVERIFY(StoreBench::logText().contains(QStringLiteral("the request was not sent")));
}

// In KNX BAOS mode the element goes through the BAOS workflow once one is
// installed; the store then sends nothing itself.
void tst_element_store::baosRoad()
{
    // The store chooses the BAOS workflow only in this mode, so without it the checks below would
    // say nothing.
    QVERIFY(Info::getAppKnxBaosMode());
    QVERIFY(m_bench->openLocal(QStringLiteral("208")));
    std::unique_ptr<ps_object_element_t> dimmer(store()->createElementOfType(1));
    // Added while no factory is installed, over the plain road, so that the database really holds
    // a key to delete later.
    const QString existing = addElement(dimmer.get());
    QVERIFY(!existing.isEmpty());

    // Builds a new road on each call; the static list ties their records together.
    BaosElementRoad::setFactory([] { return std::make_unique<RecordingRoad>(); });
    RecordingRoad::calls.clear();
    StoreBench::clearLog();
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);

    QVERIFY(store()->request_set_element(QStringLiteral("40"), dimmer.get()));
    // An element takes two steps: it is generated under its key, then the collected changes are
    // applied.
    QCOMPARE(RecordingRoad::calls, QStringList({QStringLiteral("generate 40"), QStringLiteral("apply")}));

    // A thermo logic or a sequence without its side object stops quietly.
    RecordingRoad::calls.clear();
    std::unique_ptr<ps_object_element_t> logic(store()->createElementOfType(17));
    QVERIFY(!store()->request_set_element(QStringLiteral("41"), logic.get()));
    std::unique_ptr<ps_object_element_t> sequence(store()->createElementOfType(8));
    QVERIFY(!store()->request_set_element(QStringLiteral("42"), sequence.get()));
    // The refusal comes before the workflow is asked for anything, so not even a generation is
    // recorded.
    QCOMPARE(RecordingRoad::calls, QStringList());
    ps_object_thermostat_t thermostat;
    QVERIFY(store()->request_set_element(QStringLiteral("41"), logic.get(), &thermostat));
    ps_object_scenary_t scenario;
    QVERIFY(store()->request_set_element(QStringLiteral("42"), sequence.get(), &scenario));
    // The type and the side object decide the generating method: 17 goes to the thermostat one and
    // 8 to the scenario one, each followed by its own apply.
    QCOMPARE(RecordingRoad::calls, QStringList({QStringLiteral("generate thermostat 41"), QStringLiteral("apply"),
                                                QStringLiteral("generate scenario 42"), QStringLiteral("apply")}));

    // A failed generation stops; a failed apply is rolled back.
    RecordingRoad::calls.clear();
    RecordingRoad::generateResult = false;
    QVERIFY(!store()->request_set_element(QStringLiteral("43"), dimmer.get()));
    RecordingRoad::generateResult = true;
    RecordingRoad::applyResult = false;
    // Same key, but now the generation succeeds and the apply fails.
    QVERIFY(!store()->request_set_element(QStringLiteral("43"), dimmer.get()));
    RecordingRoad::applyResult = true;
    // The first "generate 43" stands alone, as nothing was applied that could be rolled back. The
    // second is followed by apply and rollback.
    QCOMPARE(RecordingRoad::calls, QStringList({QStringLiteral("generate 43"), QStringLiteral("generate 43"),
                                                QStringLiteral("apply"), QStringLiteral("rollback")}));

    // Deleting: only a key the store holds.
    RecordingRoad::calls.clear();
    // Refused before the workflow is reached: "99" is missing from the calls compared below.
    QVERIFY(!store()->request_delete_element(QStringLiteral("99")));
    QVERIFY(store()->request_delete_element(existing));
    QCOMPARE(RecordingRoad::calls, QStringList({QStringLiteral("delete ") + existing, QStringLiteral("apply")}));

    m_bench->settle();
    // Covers everything since the factory was installed, deletion included. The recording road
    // sends nothing either, so any publication would come from the store itself.
    QCOMPARE(published.count(), 0);
    const QString log = StoreBench::logText();
    // The texts are matched letter by letter, spelling included, and each must be logged exactly
    // once. Rewording the log message means changing it here.
    QCOMPARE(log.count(QStringLiteral("Elements not exist! Maybe already deleted!")), 1);
    QCOMPARE(log.count(QStringLiteral("Unable to create elements .... roolback")), 1);
}

// The demo: every room, page element and item is listed with its roles.
void tst_element_store::demoListsEverything()
{
    QVERIFY(m_bench->openDemo());
    ElementsModel *model = store()->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // These containers are copied under the lock, but the table still holds pointers to the
    // database's records. That is why the loop takes the lock again before it reads one.
    ps_elements_map table;
    map_stringlist stack;
    QVariantMap options;
    {
        QMutexLocker locker(elementsTable()->lock());
        table = elementsTable()->getObjects();
        stack = elementsTable()->getPageStack();
        options = elementsTable()->getOptions();
    }
    // Keeps the test from passing on an empty or nearly empty demo.
    QVERIFY(table.size() > 40);
    // Equal lists mean equal order too: the model's rows follow the key order of the table.
    QCOMPARE(model->keyList(), table.keys());
    QCOMPARE(store()->getPage_stack(), stack);
    QCOMPARE(store()->getOptions(), options);
    QCOMPARE(store()->getRoomsList(), stack.value(QStringLiteral("0")));
    QSet<int> types;
    int withPresence = 0;
    for (int row = 0; row < model->count(); ++row) {
        const QModelIndex index = model->index(row);
        const QString key = index.data(ElementsModel::ROLE_KEY).toString();
        // Used inside the lock only. The function map is copied out, so the checks on it can run
        // after the lock is released.
        ps_object_element_t *record = nullptr;
        QVariantMap functions;
        {
            QMutexLocker locker(elementsTable()->lock());
            record = table.value(key);
            QVERIFY(record);
            QCOMPARE(index.data(ElementsModel::ROLE_NAME).toString(), record->getName());
            QCOMPARE(index.data(ElementsModel::ROLE_DESCRIPTION).toString(), record->getDescription());
            // The plugins room always shows its first two flag bits.
            const int flags = record->getFlags() | (key == QLatin1String("sys_plugin") ? 0x3 : 0);
            QCOMPARE(index.data(ElementsModel::ROLE_FLAGS).toInt(), flags);
            QCOMPARE(index.data(ElementsModel::ROLE_ROOMS).toStringList(), record->getRooms());
            QCOMPARE(index.data(ElementsModel::ROLE_AUTH).toMap(), record->getAuth());
            QCOMPARE(index.data(ElementsModel::ROLE_LOCK_UI_MAP).toMap(), record->getLock_ui_map());
            functions = record->getFunction_map();
            types.insert(record->getTypeIndex());
        }
        // The keys role must agree with the map role, as a view may use one to look up in the
        // other.
        QCOMPARE(index.data(ElementsModel::ROLE_FUNCTION_MAP).toMap(), functions);
        QCOMPARE(index.data(ElementsModel::ROLE_FUNCTION_MAP_KEYS).toStringList(), functions.keys());
        QVERIFY(!index.data(ElementsModel::ROLE_ICON).toString().isEmpty());
        auto *instance = index.data(ElementsModel::ROLE_INSTANCE).value<ps_object_element_t *>();
        // The model hands out the store's object, not the database record the other roles were
        // compared with.
        QCOMPARE(instance, store()->getElement(key));
        const QStringList psi = index.data(ElementsModel::ROLE_PSI_RECORD_KEYS).toStringList();
        // These keys have to be a subset of the element's functions, and the lock function is not
        // allowed among them.
        for (const QString &function : psi)
            QVERIFY(functions.contains(function) && function != QLatin1String("lock_ui"));
        withPresence += psi.isEmpty() ? 0 : 1;
    }
    // Makes sure that the demo covers a wide range of element types, so that the loop above tested
    // more than a few classes.
    QVERIFY(types.size() >= 15);
    Q_UNUSED(withPresence)
    QVERIFY(!model->roleNames().isEmpty());
    // The interface binds to roles by this name, so a renamed role would break it without a
    // compile error.
    QCOMPARE(model->roleNames().value(ElementsModel::ROLE_PSI_RECORD_KEYS), QByteArray("psi_rec_keys"));

    // The items of the same database.
    ItemModel *items = dbman()->getItem_store()->getModel();
    QAbstractItemModelTester itemTester(items, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // rowCount() is allowed to lag behind count() for a while. Walking the rows earlier would
    // check just a part of them.
    QTRY_COMPARE_WITH_TIMEOUT(items->rowCount(), items->count(), 5000);
    const QStringList itemKeys =
        NetMan::getInstance()->database->getPersistent()->getData()->getItems()->getObjects().keys();
    QCOMPARE(items->getKeyList(), itemKeys);
    for (int row = 0; row < items->rowCount(); ++row) {
        const QModelIndex index = items->index(row);
        // The item is a copy that belongs to the caller, hence the unique_ptr.
        std::unique_ptr<database::persistent::objects::ps_object_item_t> item(
            items->getCopyByKey(index.data(ItemModel::ROLE_KEY).toString()));
        QVERIFY(item);
        QCOMPARE(index.data(ItemModel::ROLE_NAME).toString(), item->getName());
        QCOMPARE(index.data(ItemModel::ROLE_COMMAND).toString(), item->getCommand());
        QCOMPARE(index.data(ItemModel::ROLE_STATUS).toString(), item->getStatus());
        QCOMPARE(index.data(ItemModel::ROLE_TYPE).toString(), item->getType());
        QCOMPARE(index.data(ItemModel::ROLE_TYPEFORMAT).toString(), item->getTypeFormat());
        QCOMPARE(index.data(ItemModel::ROLE_DRIVER_ID).toString(), item->getIdDriver());
        QCOMPARE(index.data(ItemModel::ROLE_ID_ELEMENT).toMap(), item->getIdElement());
        // Not a stored value: an item counts as linked as soon as it has a driver id.
        QCOMPARE(index.data(ItemModel::ROLE_LINKED).toBool(), !item->getIdDriver().isEmpty());
    }
}

// The project at every limit: 300 elements in 12 rooms and 1000 items.
// A room copy then stops at the element limit; no room and no favourite
// goes beyond its limit either.
void tst_element_store::maximalProjectAndLimits()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("209"), MaximalProject::persistentJson(), MaximalProject::realtimeJson()));
    // The project must sit exactly at the limit; with one free place the room copy below could add
    // an element.
    QCOMPARE(store()->getElementsCount(), Info::getLimitElements());
    QCOMPARE(store()->getRoomsList().size(), MaximalProject::Rooms);
    QCOMPARE(m_core->getRoomCount(), Info::getLimitRooms());
    ItemModel *items = dbman()->getItem_store()->getModel();
    QCOMPARE(items->count(), MaximalProject::Items);
    QCOMPARE(dbman()->getItem_store()->getComunicationObjectCount(), 1000);

    const QString room = store()->getRoomsList().first();
    // Despite its name this counts all objects in the store, elements as well as rooms.
    const int rooms = store()->getObjects_list().size();
    m_core->copyRoom(room);
    // Grows by exactly one: the copied room itself gets in, while its elements are held back by
    // the element limit.
    QTRY_COMPARE_WITH_TIMEOUT(store()->getObjects_list().size(), rooms + 1, 5000);
    // The wait above ends as soon as the number fits. After settling, the same counts are checked
    // again to catch an element that arrives late.
    m_bench->settle();
    QCOMPARE(store()->getElementsCount(), Info::getLimitElements());
    QCOMPARE(store()->getObjects_list().size(), rooms + 1);

    dbman()->readFavorites();
    Favorites *favorites = dbman()->getFavorites();
    QVERIFY(favorites);
    QStringList elements;
    // A named copy, so that cbegin() and cend() belong to the same container while the loop runs.
    const ps_elements_map all = store()->getObjects_list();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.value()->getTypeIndex() != ps_object_element_t::ELEMENT_TYPE_ROOM)
            elements.append(it.key());
    }
    // Fills the favourites exactly to their limit, so the next addition is the first one too many.
    const QStringList fifty = elements.mid(0, Info::getLimitFavorites());
    favorites->setElement_list(fifty);
    // Takes an element from the other end of the list, away from those that fill the favourites.
    m_core->favoritesAdd(store()->getElement(elements.last()));
    // The full list must stay as it was: the new one is left out and no older favourite makes way
    // for it.
    QCOMPARE(favorites->getElement_list(), fifty);
    dbman()->setFavorites(nullptr);
}

// Creates the application object before the first slot runs; the waits and queued answers in these
// tests need its event loop.
QTEST_MAIN(tst_element_store)
#include "tst_element_store.moc"
