// The whole BAOS road of an element: ElementStore::request_set_element hands
// the element to the BAOS element creation, which sends the element, its
// datapoints and its thermostat or scenario record to a real panel database
// on NetMan's network thread and waits for them. Elements are created,
// changed and deleted, and the database is compared record by record; a
// panel that does not answer in time gets the previous state back.

#include "DbMan.h"
#include "DemoProject.h"
#include "ElementStore.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "PanelSimulator.h"
#include "StoreBench.h"
#include "baos_element_creation_t.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_scenary_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_t.h"
#include "persistent/objects/ps_object_thermo_base_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;

namespace {

// This is the element key, not the name: it goes into setRooms and is also the room's record key.
// A new member therefore changes the record elements/1, while the names of its datapoints begin
// with "Living room.".
const QString Room = QStringLiteral("1"); // "Living room" of the demo

// Looked up on every call, so no store pointer is carried over from one test's database to the
// next.
ElementStore *elements()
{
    return DbMan::getInstance()->getElement_store();
}

// The records of the persistent sections a BAOS change touches, as the
// database holds them: section -> key -> record JSON.
QMap<QString, QJsonObject> records(database::database_t *db)
{
    // The network thread works on the same data, so the lock covers the whole copy. It is released
    // on return, and the copied QJsonObjects stay as they were even if the database changes
    // afterwards.
    QMutexLocker lock(db->getPersistent()->dataLock());
    const QJsonObject all = db->getPersistent()->getJdata();
    QMap<QString, QJsonObject> out;
    // A section or objects_list that is missing turns into an empty object here, so differences
    // sees it as a section without records instead of failing.
    for (const char *section : {"elements", "items", "thermo", "scenary"})
        out.insert(QLatin1String(section),
                   all.value(QLatin1String(section)).toObject().value(QStringLiteral("objects_list")).toObject());
    return out;
}

// The keys whose records differ between two states, as "section/key".
QStringList differences(const QMap<QString, QJsonObject> &a, const QMap<QString, QJsonObject> &b)
{
    // Walks the sections of the first state, which is enough because records() puts the same four
    // sections into every map. If the items of a are {10} and those of b are {10, 11}, the result
    // is "items/11".
    QStringList out;
    for (auto section = a.cbegin(); section != a.cend(); ++section) {
        const QJsonObject other = b.value(section.key());
        // Keys of both sides are needed: those of a alone would miss added records, those of b
        // alone deleted ones. Without removeDuplicates a record that merely changed would be
        // listed twice.
        QStringList keys = section.value().keys() + other.keys();
        keys.removeDuplicates();
        keys.sort();
        for (const QString &key : qAsConst(keys)) {
            // An absent key reads as an undefined JSON value, which differs from any stored
            // record, so additions, deletions and edits all go through this one comparison.
            if (section.value().value(key) != other.value(key))
                out << section.key() + QLatin1Char('/') + key;
        }
    }
    return out;
}

// Every BAOS object index of the item table, and whether one is used twice.
bool indexesDistinct(const QJsonObject &items, QSet<QString> *all = nullptr)
{
    // Commands and statuses share one set, because they draw on the same range of object indexes.
    // An item whose command equals its own status therefore counts as a duplicate too.
    QSet<QString> seen;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        for (const char *field : {"command", "status"}) {
            const QString index = item.value(QLatin1String(field)).toString();
            // A datapoint with a single direction leaves the other field empty. Without this skip,
            // two such datapoints would look like a clash.
            if (index.isEmpty())
                continue;
            if (seen.contains(index))
                return false;
            seen.insert(index);
        }
    }
    // Filled after the whole table has passed; on a duplicate the caller's set is left untouched.
    // That is why the callers wrap the call in QVERIFY before using the set.
    if (all)
        *all = seen;
    return true;
}

QString firstKeyOfType(int type)
{
    // Held in a local variable so that both iterators belong to the same container. Without a
    // match the function returns an empty key, which the caller has to check.
    const auto list = elements()->getObjects_list();
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        if (it.value() && it.value()->getTypeIndex() == type)
            return it.key();
    }
    return QString();
}

} // namespace

// One StoreBench serves all tests, but each test and each data row opens a database of its own
// under its own index. Qt Test runs cleanup() after every one of them, failed or not, so the next
// one starts with the bench closed.
class tst_baos_creation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void createChangeDelete();
    void sampleOfTypes_data();
    void sampleOfTypes();
    void thermoLogicAndSequence();
    void roomWithMembers();
    void panelDoesNotConfirm();

private:
    bool openDemoCopy(const QString &index);
    std::unique_ptr<StoreBench> m_bench;
};

void tst_baos_creation::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
}

void tst_baos_creation::cleanupTestCase()
{
    // Destroyed here, while the test run is still going, instead of with the test object at the
    // end of main.
    m_bench.reset();
}

void tst_baos_creation::cleanup()
{
    // Closing comes first, so that lines logged while closing are cleared as well and cannot
    // satisfy a log check in the next test.
    m_bench->close();
    StoreBench::clearLog();
}

bool tst_baos_creation::openDemoCopy(const QString &index)
{
    // Both project loaders run before openLocal, since they are its arguments. A load error is
    // therefore seen after the open, and the result is false even if the open itself succeeded;
    // cleanup() closes the bench in either case.
    QString error;
    return m_bench->openLocal(index, DemoProject::persistentJson(&error), DemoProject::realtimeJson(&error))
        && error.isEmpty();
}

// A dimmer is created, renamed with its lock switched off, turned into an
// on/off switch and deleted; every other record stays as it was.
void tst_baos_creation::createChangeDelete()
{
    QVERIFY(openDemoCopy(QStringLiteral("701")));
    database::database_t *db = NetMan::getInstance()->database;
    // Taken before the first request; the deletion at the end has to lead back to exactly this
    // state.
    const auto before = records(db);
    QSet<QString> usedBefore;
    QVERIFY(indexesDistinct(before.value(QStringLiteral("items")), &usedBefore));

    // Create.
    std::unique_ptr<ps_object_element_t> dimmer(ElementStore::staticCreateElementOfType(1, nullptr));
    // The dot is there on purpose. Datapoint names use a dot between room and element, so this one
    // has to come back as an underscore, as "Living room.Floor_lamp - On/Off".
    dimmer->setName(QStringLiteral("Floor.lamp"));
    dimmer->setRooms({Room});
    // Adding the bit to the existing flags keeps the defaults and brings a third function,
    // lock_ui, beside onoff and dimming.
    dimmer->setFlags(dimmer->getFlags() | ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI);
    bool sent = false;
    // The key is chosen by the store and returned, while success is reported separately through
    // sent. The record argument is null because a dimmer has neither a thermostat nor a scenario.
    const QString key = elements()->requestAddElement(dimmer.get(), nullptr, &sent);
    QVERIFY(sent);
    // The request returns once the panel database holds everything.
    auto after = records(db);
    const QJsonObject element = after.value(QStringLiteral("elements")).value(key).toObject();
    const QJsonObject map = element.value(QStringLiteral("function_map")).toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever the order
    // of creation.
    QCOMPARE(map.keys(), (QStringList{"dimming", "lock_ui", "onoff"}));
    QSet<QString> usedAfter;
    QVERIFY(indexesDistinct(after.value(QStringLiteral("items")), &usedAfter));
    // Five new indexes: command and status for on/off, command and status for dimming, and a
    // status alone for the lock, so 2 + 2 + 1.
    QCOMPARE(usedAfter.size(), usedBefore.size() + 5);
    const QJsonObject onoff = after.value(QStringLiteral("items")).value(map.value(QStringLiteral("onoff")).toString()).toObject();
    QCOMPARE(onoff.value(QStringLiteral("name")).toString(), QStringLiteral("Living room.Floor_lamp - On/Off"));
    QCOMPARE(onoff.value(QStringLiteral("type")).toString(), QStringLiteral("dtp_1"));
    QCOMPARE(onoff.value(QStringLiteral("id_driver")).toString(), QStringLiteral("drivers/driver_baos/bus/1"));
    QCOMPARE(onoff.value(QStringLiteral("feedback")), onoff.value(QStringLiteral("status")));
    const QJsonObject dimming =
        after.value(QStringLiteral("items")).value(map.value(QStringLiteral("dimming")).toString()).toObject();
    QCOMPARE(dimming.value(QStringLiteral("interpreter")).toString(), QStringLiteral("0.392156863"));
    const QJsonObject lock =
        after.value(QStringLiteral("items")).value(map.value(QStringLiteral("lock_ui")).toString()).toObject();
    // The lock is a datapoint with a status and no command, and its feedback follows the status
    // just as it does for on/off.
    QVERIFY(lock.value(QStringLiteral("command")).toString().isEmpty());
    QCOMPARE(lock.value(QStringLiteral("feedback")), lock.value(QStringLiteral("status")));
    // The element, its datapoints, and its room, which lists it now.
    QStringList created{QStringLiteral("elements/") + key, QStringLiteral("elements/") + Room};
    // With three functions the list grows to five entries: the new element, the room and three
    // items. Any sixth entry would mean that the request had touched a foreign record.
    for (const QJsonValue &item : map)
        created << QStringLiteral("items/") + item.toString();
    created.sort();
    QStringList changed = differences(before, after);
    changed.sort();
    QCOMPARE(changed, created);

    // Change: renamed, lock off.
    QTRY_VERIFY(elements()->getElement(key));
    // A separate object owned by the test, so the edits below do not reach the store's element
    // before the request is made.
    std::unique_ptr<ps_object_element_t> edited(elements()->createElementFrom(elements()->getElement(key)));
    QVERIFY(edited);
    edited->setName(QStringLiteral("Reading lamp"));
    // Clears the lock bit alone; the other flags have to survive the edit.
    edited->setFlags(edited->getFlags() & ~ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI);
    QVERIFY(elements()->request_set_element(key, edited.get()));
    const auto renamed = records(db);
    const QJsonObject renamedMap =
        renamed.value(QStringLiteral("elements")).value(key).toObject().value(QStringLiteral("function_map")).toObject();
    QCOMPARE(renamedMap.keys(), (QStringList{"dimming", "onoff"}));
    // It is not enough that the function map forgets the lock: the datapoint's record has to leave
    // the item table as well, or its index would stay taken.
    QVERIFY(!renamed.value(QStringLiteral("items")).contains(map.value(QStringLiteral("lock_ui")).toString()));
    const QJsonObject renamedOnoff = renamed.value(QStringLiteral("items")).value(renamedMap.value("onoff").toString()).toObject();
    QCOMPARE(renamedOnoff.value(QStringLiteral("name")).toString(), QStringLiteral("Living room.Reading lamp - On/Off"));
    // The name is made afresh from the new element name, but command and status must stay those
    // first assigned, since a rename must not move a datapoint to other object indexes.
    QCOMPARE(renamedOnoff.value(QStringLiteral("command")), onoff.value(QStringLiteral("command")));
    QCOMPARE(renamedOnoff.value(QStringLiteral("status")), onoff.value(QStringLiteral("status")));

    // Change of type: the on/off datapoint stays, dimming goes.
    std::unique_ptr<ps_object_element_t> switched(ElementStore::staticCreateElementOfType(0, nullptr));
    switched->setName(QStringLiteral("Reading lamp"));
    switched->setRooms({Room});
    // The old map names the existing datapoints. From it onoff is taken over with its key and
    // indexes, while dimming, which type 0 does not use, is found and removed.
    switched->setFunction_map(elements()->getElement(key)->getFunction_map());
    QVERIFY(elements()->request_set_element(key, switched.get()));
    const auto retyped = records(db);
    const QJsonObject retypedElement = retyped.value(QStringLiteral("elements")).value(key).toObject();
    QCOMPARE(retypedElement.value(QStringLiteral("type")).toInt(), 0);
    QCOMPARE(retypedElement.value(QStringLiteral("function_map")).toObject().keys(), QStringList{"onoff"});
    QCOMPARE(retyped.value(QStringLiteral("items")).value(renamedMap.value("onoff").toString()).toObject().value("command"),
             onoff.value(QStringLiteral("command")));
    QVERIFY(!retyped.value(QStringLiteral("items")).contains(renamedMap.value("dimming").toString()));
    // Waiting for the key alone would succeed at once, because the dimmer was already stored under
    // it; the type shows that the new object has arrived.
    QTRY_VERIFY(elements()->getElement(key) && elements()->getElement(key)->getTypeIndex() == 0);

    // Delete: back to the state before the element.
    QVERIFY(elements()->request_delete_element(key));
    // An empty list covers all four sections, so the room's member list has to be back to its old
    // state too, not just the element and its datapoints.
    QCOMPARE(differences(before, records(db)), QStringList());
    // The freed indexes are free again, the others are not.
    ItemModel *items = DbMan::getInstance()->getItem_store()->getModel();
    // The state equals the one before creation, so every index used then is in use again and must
    // not be offered as free.
    for (const QString &index : items->getFreeBaosIndexes())
        QVERIFY2(!usedBefore.contains(index), qPrintable(index));
}

void tst_baos_creation::sampleOfTypes_data()
{
    QTest::addColumn<int>("type");
    // The number of function map entries expected for a new element with its default flags; it
    // equals the number of item records created.
    QTest::addColumn<int>("datapoints");
    QTest::newRow("on/off") << 0 << 1;
    // Three colours and on/off make four; with the default flags there is no white, dimming or
    // combined colour datapoint.
    QTest::newRow("rgb") << 2 << 4;
    QTest::newRow("shutter") << 3 << 2;
    QTest::newRow("thermostat") << 5 << 1;
    QTest::newRow("music") << 6 << 1;
    QTest::newRow("custom slider") << 7 << 1;
    QTest::newRow("knx scene") << 16 << 1;
    QTest::newRow("venetian blind") << 9 << 2;
    QTest::newRow("command button") << 13 << 1;
    QTest::newRow("placeholder") << 18 << 0;
    QTest::newRow("tunable white") << 20 << 2;
    QTest::newRow("three-state") << 21 << 1;
}

// Created and deleted through the road: the element, its datapoints with
// indexes of their own, and nothing left afterwards.
void tst_baos_creation::sampleOfTypes()
{
    QFETCH(int, type);
    QFETCH(int, datapoints);
    // The type number is appended to the index, so type 16 opens 70216 and no two rows share a
    // database.
    QVERIFY(openDemoCopy(QStringLiteral("702") + QString::number(type)));
    database::database_t *db = NetMan::getInstance()->database;
    const auto before = records(db);

    std::unique_ptr<ps_object_element_t> element(ElementStore::staticCreateElementOfType(type, nullptr));
    element->setName(QStringLiteral("Sample"));
    element->setRooms({Room});
    bool sent = false;
    const QString key = elements()->requestAddElement(element.get(), nullptr, &sent);
    QVERIFY(sent);
    // The count taken from this state is 2 + datapoints: on/off changes three records, its
    // element, its room and one item, while the placeholder changes just the first two.
    const auto after = records(db);
    // The element, its datapoints and its room's list.
    QCOMPARE(differences(before, after).size(), 2 + datapoints);
    QVERIFY(indexesDistinct(after.value(QStringLiteral("items"))));
    QCOMPARE(after.value(QStringLiteral("elements")).value(key).toObject().value("function_map").toObject().size(),
             datapoints);
    // The deletion is requested once the store knows the element, since the database may be ahead
    // of it.
    QTRY_VERIFY(elements()->getElement(key));
    QVERIFY(elements()->request_delete_element(key));
    QCOMPARE(differences(before, records(db)), QStringList());
}

// A thermo logic with its thermostat record, a sequence with its scenario
// record; deleting the logic changes its record through a request.
void tst_baos_creation::thermoLogicAndSequence()
{
    QVERIFY(openDemoCopy(QStringLiteral("703")));
    database::database_t *db = NetMan::getInstance()->database;
    const auto before = records(db);

    std::unique_ptr<ps_object_element_t> logic(ElementStore::staticCreateElementOfType(17, nullptr));
    logic->setName(QStringLiteral("Guest heating"));
    logic->setRooms({Room});
    // Without its record nothing is sent.
    QVERIFY(!elements()->request_set_element(QStringLiteral("990"), logic.get()));
    ps_object_thermostat_t thermostat;
    // Deliberately different from the element's name: the record must end up as "Guest heating",
    // which shows that the element's name overwrites it.
    thermostat.setName(QStringLiteral("old name"));
    bool sent = false;
    const QString key = elements()->requestAddElement(logic.get(), &thermostat, &sent);
    QVERIFY(sent);
    // The request writes the key of the new thermostat record into the element it was given, so
    // the key can be read back from the test's own object.
    const QString thermoKey = qobject_cast<psoe_thermo_logic *>(logic.get())->getThermo_id();
    QVERIFY(!thermoKey.isEmpty());
    auto after = records(db);
    const QJsonObject record = after.value(QStringLiteral("thermo")).value(thermoKey).toObject();
    QCOMPARE(record.value(QStringLiteral("name")).toString(), QStringLiteral("Guest heating"));
    const QJsonObject heating = record.value(QStringLiteral("thermo")).toObject();
    // The actual temperature lies directly in the thermo object, whereas the other parameters lie
    // one level deeper in its items object. Both places hold keys of the item table.
    const QString actual = heating.value(QStringLiteral("idactual")).toString();
    QVERIFY(after.value(QStringLiteral("items")).contains(actual));
    for (const char *param : {"idoutput", "idhvac", "idsetpoint"})
        QVERIFY2(after.value(QStringLiteral("items")).contains(heating.value("items").toObject().value(param).toString()),
                 param);
    QVERIFY(indexesDistinct(after.value(QStringLiteral("items"))));

    // Deleted: element and datapoints go, the record loses its datapoints.
    QTRY_VERIFY(elements()->getElement(key));
    QVERIFY(elements()->request_delete_element(key));
    after = records(db);
    QVERIFY(!after.value(QStringLiteral("elements")).contains(key));
    QVERIFY(!after.value(QStringLiteral("items")).contains(actual));
    // The thermostat record itself outlives the element; what has to disappear is its reference to
    // the deleted datapoint, so idactual reads as an empty string.
    const QJsonObject cleared = after.value(QStringLiteral("thermo")).value(thermoKey).toObject();
    QCOMPARE(cleared.value(QStringLiteral("thermo")).toObject().value(QStringLiteral("idactual")).toString(), QString());

    // A sequence: its scenario record travels with it.
    std::unique_ptr<ps_object_element_t> sequence(ElementStore::staticCreateElementOfType(8, nullptr));
    sequence->setName(QStringLiteral("Good night"));
    sequence->setRooms({Room});
    ps_object_scenary_t scenario;
    scenario.setName(QStringLiteral("Good night"));
    const QString sequenceKey = elements()->requestAddElement(sequence.get(), &scenario, &sent);
    QVERIFY(sent);
    const QString scenarioKey = qobject_cast<psoe_scenario *>(sequence.get())->getScenario_id();
    QVERIFY(!scenarioKey.isEmpty());
    // The key must be unknown to the earlier state, which shows that the record was added and no
    // existing scenario was overwritten.
    QVERIFY(!before.value(QStringLiteral("scenary")).contains(scenarioKey));
    after = records(db);
    QCOMPARE(after.value(QStringLiteral("scenary")).value(scenarioKey).toObject().value("name").toString(),
             QStringLiteral("Good night"));
    // Element and record are tied together by this field alone, so it has to hold the very key
    // under which the record was stored.
    QCOMPARE(after.value(QStringLiteral("elements")).value(sequenceKey).toObject().value("scenario_id").toString(),
             scenarioKey);
}

// Deleting a room deletes its members and their datapoints with it.
void tst_baos_creation::roomWithMembers()
{
    QVERIFY(openDemoCopy(QStringLiteral("704")));
    database::database_t *db = NetMan::getInstance()->database;
    const auto before = records(db);
    std::unique_ptr<ps_object_element_t> room(ElementStore::staticCreateElementOfType(11, nullptr));
    room->setName(QStringLiteral("Attic"));
    bool sent = false;
    const QString roomKey = elements()->requestAddElement(room.get(), nullptr, &sent);
    QVERIFY(sent);
    // The members take the first part of their datapoint names from the room, so the store has to
    // know it before they are added; an unknown room would give an empty first part.
    QTRY_VERIFY(elements()->getElement(roomKey));
    QStringList members;
    // An on/off element and a dimmer without lock give one and two datapoints, so three names have
    // to follow the new room name.
    for (int type : {0, 1}) {
        std::unique_ptr<ps_object_element_t> member(ElementStore::staticCreateElementOfType(type, nullptr));
        member->setName(QStringLiteral("Member"));
        member->setRooms({roomKey});
        members << elements()->requestAddElement(member.get(), nullptr, &sent);
        QVERIFY(sent);
    }
    std::unique_ptr<ps_object_element_t> withMembers(elements()->createElementFrom(elements()->getElement(roomKey)));
    // The member list is written explicitly, so the request carries both keys even if the store's
    // room object has not caught up with the last addition.
    withMembers->setProperty("element_list", members);
    withMembers->setName(QStringLiteral("Loft"));
    QVERIFY(elements()->request_set_element(roomKey, withMembers.get()));
    // Renaming the room renames its members' datapoints.
    const auto renamed = records(db);
    for (const QString &member : qAsConst(members)) {
        const QJsonObject map = renamed.value(QStringLiteral("elements")).value(member).toObject().value("function_map").toObject();
        for (const QJsonValue &itemKey : map)
            QVERIFY(renamed.value(QStringLiteral("items")).value(itemKey.toString()).toObject().value("name").toString().startsWith(
                QStringLiteral("Loft.Member - ")));
    }
    QTRY_VERIFY(elements()->getElement(members.last()));
    QVERIFY(elements()->request_delete_element(roomKey));
    // The state before had neither room nor members, so an empty list requires that the one
    // deletion removed three elements and three datapoints.
    QCOMPARE(differences(before, records(db)), QStringList());
}

// A panel that does not answer within the wait: the user is told, the
// previous records are requested back, and once the panel answers the
// database is what it was, record by record, on both sides.
void tst_baos_creation::panelDoesNotConfirm()
{
    // The simulator uses the settings of the bench's own broker, so the panel and the client
    // opened further down meet there.
    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QString error;
    QVERIFY2(panel.loadProject(DemoProject::persistentJson(), DemoProject::realtimeJson(), &error)
                 && panel.start(&error),
             qPrintable(error));

    // Set up before the client opens, as a spy records only signals emitted after its creation and
    // the first reload could otherwise be missed.
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("705")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    m_bench->createDatabase();
    // The snapshot below is the yardstick for the rollback, so everything still under way has to
    // be worked off first.
    m_bench->settle();
    database::database_t *db = NetMan::getInstance()->database;
    // A thermo logic is a demanding case: deleting it removes an element and datapoints and also
    // changes a thermostat record, so the rollback has to restore several sections.
    const QString logicKey = firstKeyOfType(ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC);
    QVERIFY(!logicKey.isEmpty());
    const auto before = records(db);

    // The panel stays connected but answers nothing for longer than the wait.
    panel.holdAnswers(true);
    QSignalSpy message(DbMan::getInstance(), &DbMan::dbMsg);
    // The call blocks for the whole wait and then returns false, because no confirmation came. By
    // the time it returns the user message has already been emitted, so the spy can be read
    // directly.
    QVERIFY(!elements()->request_delete_element(logicKey));
    QCOMPARE(message.count(), 1);
    QVERIFY(message.first().at(1).toString().contains(QStringLiteral("previous state")));
    QVERIFY(StoreBench::logText().contains(QStringLiteral("Unable to delete elements .... roolback")));

    // The panel answers the deletion and then the rollback.
    QTRY_VERIFY_WITH_TIMEOUT(panel.heldRequests() >= 2, 10000);
    // Released only after both requests are held. Answering earlier would let the deletion be
    // confirmed before the rollback is waiting, which is a different sequence.
    panel.holdAnswers(false);
    QTRY_VERIFY_WITH_TIMEOUT(differences(before, records(db)).isEmpty(), 20000);
    // The client's side is compared first, then the panel's. The macro evaluates the expression
    // again on every attempt, so each try reads fresh records.
    QTRY_COMPARE_WITH_TIMEOUT(differences(before, records(panel.database())), QStringList(), 10000);
    const QJsonObject logic = before.value(QStringLiteral("elements")).value(logicKey).toObject();
    // Makes sure that the logic was in the reference state at all; otherwise two states that both
    // lack it would also compare as equal.
    QVERIFY(!logic.isEmpty());

    // The client goes first, while the panel is still running. cleanup() calls close() again
    // afterwards, so closing twice has to be possible.
    m_bench->close();
    panel.stop(false);
}

// The Q_OBJECT class is defined in a .cpp, so the generated moc code is included below and has to
// come after the class.
QTEST_MAIN(tst_baos_creation)
#include "tst_baos_creation.moc"
