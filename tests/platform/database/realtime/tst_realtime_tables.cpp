// Realtime tables and the presence-simulation week as live data: status
// values applied in place (held records stay valid, removed ones go with
// deleteLater, changed paths reported, bad input refused), the requests
// their records send, and readers on another thread while changes run.

#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "realtime/dbs/rt_drivers_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/dbs/rt_smartbutton_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/dbs/rt_thermo_t.h"
#include "realtime/rt_data_t.h"
#include "utility/apply_result_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using database::realtime::objects::rt_record_t;
using namespace database::realtime::objects;
using namespace database::realtime::dbs;
using namespace database::presencesimulation::objects;

// Puts the enum into Qt's meta-type system, so that the status column of apply_data can be stored
// in a QVariant and fetched back. The macro has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(rt_record_t::ApplyStatus)

namespace {

// A syntax error aborts the run with the text and the offset, because fromJson would otherwise
// return an empty document and a mistyped row would be run against an empty object. A literal
// whose top level is not an object still gives an empty object.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in the test: %s at %d", text, error.offset);
    return document.object();
}

// Each segment is an index when the current value is an array and a key otherwise, so driver_knx,
// interfaces, 1, address reaches the address of the second interface. A missing key or an index
// out of range gives Undefined, and so does every step after it; an empty path gives the whole
// object.
QJsonValue at(const QJsonObject &object, const QStringList &path)
{
    QJsonValue value = object;
    for (const QString &segment : path)
        value = value.isArray() ? value.toArray().at(segment.toInt()) : value.toObject().value(segment);
    return value;
}

// The caller owns the new, still empty table. The name must be one of the keys below: for another
// name value() returns an empty std::function, and calling that throws.
std::unique_ptr<rt_record_t> make(const QString &name)
{
    static const QMap<QString, std::function<rt_record_t *()>> makers{
        {"rt_items_t", [] { return new rt_items_t; }},
        {"rt_notify_t", [] { return new rt_notify_t; }},
        {"rt_installation_t", [] { return new rt_installation_t; }},
        {"rt_thermo_t", [] { return new rt_thermo_t; }},
        {"rt_smartbutton_t", [] { return new rt_smartbutton_t; }},
        {"rt_drivers_t", [] { return new rt_drivers_t; }},
        {"rt_system_t", [] { return new rt_system_t; }},
        {"week", [] { return new psi_object_presencesimulation_week_t; }},
    };
    return std::unique_ptr<rt_record_t>(makers.value(name)());
}

// The test functions do not return to an event loop in between, so objects handed to deleteLater
// would stay until later. This delivers just the pending deletions of the calling thread, for all
// receivers, which lets a test choose the moment when removed records are freed.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The item values are strings, not numbers: a number in the same place is used below as the wrong
// type.
const char *const Items = R"({"objects_list":{"5":{"value":"0"},"6":{"value":"1"}}})";
// This table has two maps, so a key by itself does not tell which map is meant.
const char *const Notify =
    R"({"user":{"1":{"name":"n","read":false}},"system":{"2":{"name":"1001"},"3":{"name":"1002"}}})";
const char *const Installation =
    R"({"installation_id":"I1","description":"Home","cloud":{"cloud_api_token":"t1"},"mqtt_devices":{"u1":{"username":"a","enabled":true}}})";
// Just the setpoint is given, so a later change of another thermo field shows whether the setpoint
// is kept.
const char *const Thermo = R"({"objects_list":{"5":{"thermo":{"setpoint":20}}}})";
// Two KNX interfaces are needed to see what happens to the positions when the first one is
// removed.
const char *const Drivers =
    R"({"driver_knx":{"status":{"1":{"loop_execution":true}},"interfaces":[{"type":"USB","address":"1.1.1"},{"type":"IP","address":"1.1.2"}]},"driver_baos":{"interfaces":[{"type":"USB"}]}})";

} // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills a table, and the slot without the
// suffix then runs once for each row. A new test with rows therefore needs both names declared
// here as private slots.
class tst_realtime_tables : public QObject
{
    Q_OBJECT

private slots:
    void heldRecordsStayValid();
    void apply_data();
    void apply();
    void wholeRecordChangeFlag_data();
    void wholeRecordChangeFlag();
    void wholeLoadMessages_data();
    void wholeLoadMessages();
    void weekCreatesAndPrunesLevels();
    void requests_data();
    void requests();
    void removedRecordsStopRequesting();
    void concurrentReadsWhileApplying();
};

void tst_realtime_tables::heldRecordsStayValid()
{
    rt_items_t items;
    QVERIFY(items.fromJson(json(Items)));
    // One record is held by raw pointer and one by QPointer on purpose. The raw pointer is
    // compared later to show that the record was updated and not replaced; the QPointer turns null
    // when its record is destroyed.
    rt_object_item_t *five = items.list("5");
    QPointer<rt_object_item_t> six = items.list("6");

    QStringList changed;
    // An empty path applies the value to the whole table. Record 5 is in both and is updated, 6 is
    // not in the new map and is removed, 7 is new. The paths reported are just the record keys,
    // without objects_list and without the field.
    QCOMPARE(items.apply({}, json(R"({"objects_list":{"5":{"value":"7"},"7":{"value":"x"}}})"),
                         &changed),
             rt_record_t::ApplyOk);
    QCOMPARE(changed, (QStringList{"5", "6", "7"}));
    QCOMPARE(items.list("5"), five);
    QCOMPARE(five->getValue(), QStringLiteral("7"));
    // The table is the QObject parent of a record it creates, so the record is destroyed with the
    // table at the latest.
    QCOMPARE(items.list("7")->parent(), &items);
    QCOMPARE(items.getObjects().keys(), (QStringList{"5", "7"}));
    QVERIFY2(six, "a removed record lives until the event loop runs");
    runDeferredDeletes();
    QVERIFY(!six);

    // The list still holds three paths from the call before, so an empty list here also shows that
    // apply clears it.
    QCOMPARE(items.apply({"5"}, json(R"({"value":"7"})"), &changed), rt_record_t::ApplyOk);
    QVERIFY2(changed.isEmpty(), "same value, nothing changed");

    // The QPointer must be taken while the record exists; after the deferred deletion below, the
    // raw pointer would dangle and could not be used to see that the record is gone.
    QPointer<rt_object_item_t> held = five;
    // A JSON null as the value removes what the path names. The table forgets the record at once,
    // while the object itself lives on until the deferred deletion.
    QCOMPARE(items.apply({"5"}, QJsonValue::Null, &changed), rt_record_t::ApplyOk);
    QCOMPARE(changed, QStringList{"5"});
    QVERIFY(!items.list("5"));
    QVERIFY(held);
    runDeferredDeletes();
    QVERIFY(!held);
}

// table, its content, path and value applied, the outcome, the changed
// paths, and the table's JSON at a path afterwards; no path and no value
// there: the table is as it was.
void tst_realtime_tables::apply_data()
{
    // The columns are filled by position, so their order here must match the order in which the
    // row helper streams its values.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QJsonObject>("initial");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<rt_record_t::ApplyStatus>("status");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("checkPath");
    QTest::addColumn<QJsonValue>("expected");

    const QJsonValue Null(QJsonValue::Null);
    // Undefined is what at() returns for a missing key, so this expects that nothing is left at
    // the path checked.
    const QJsonValue Absent(QJsonValue::Undefined);
    auto row = [](const char *tag, const char *table, const char *initial, QStringList path,
                  QJsonValue value, rt_record_t::ApplyStatus status, QStringList changed,
                  QStringList checkPath, QJsonValue expected) {
        QTest::newRow(tag) << QString::fromLatin1(table) << json(initial) << path << value
                           << status << changed << checkPath << expected;
    };
    const auto Ok = rt_record_t::ApplyOk;
    const auto NotExist = rt_record_t::ApplyNotExist;
    const auto BadValue = rt_record_t::ApplyBadValue;
    const auto BadPath = rt_record_t::ApplyBadPath;
    // Holds the same value as Absent; the meaning comes from the empty check path next to it,
    // which makes apply() compare the whole table with its earlier state.
    const QJsonValue Same(QJsonValue::Undefined);

    // The path may leave out objects_list and the reported path leaves it out too, but toJson
    // keeps it, which is why the path checked is longer.
    row("item value", "rt_items_t", Items, {"5", "value"}, "1", Ok, {"5/value"},
        {"objects_list", "5", "value"}, "1");
    row("item value unchanged", "rt_items_t", Items, {"5", "value"}, "0", Ok, {},
        {"objects_list", "5", "value"}, "0");
    row("item added", "rt_items_t", Items, {"7"}, json(R"({"value":"x"})"), Ok, {"7"},
        {"objects_list", "7"}, json(R"({"value":"x"})"));
    row("item removed", "rt_items_t", Items, {"5"}, Null, Ok, {"5"}, {"objects_list", "5"},
        Absent);
    // Removing a key that is not there succeeds with no change reported, so a deletion can be
    // repeated. Setting a field of the same missing record 9 is refused further down as not
    // existing.
    row("item removed twice", "rt_items_t", Items, {"9"}, Null, Ok, {}, {}, Same);
    // The map may also be named in the path. The change is still reported in the short form, as 6.
    row("map named", "rt_items_t", Items, {"objects_list", "6"}, json(R"({"value":"2"})"), Ok,
        {"6"}, {"objects_list", "6", "value"}, "2");
    // Null on the map itself removes its records and reports each of them, but the map stays in
    // the JSON as an empty object.
    row("map cleared", "rt_items_t", Items, {"objects_list"}, Null, Ok, {"5", "6"},
        {"objects_list"}, QJsonObject());
    row("user notification read", "rt_notify_t", Notify, {"user", "1", "read"}, true, Ok,
        {"user/1/read"}, {"user", "1", "read"}, true);
    // With two maps in the table the reported paths keep the map name, here system/2 and system/3.
    row("system list reset", "rt_notify_t", Notify, {"system"}, Null, Ok,
        {"system/2", "system/3"}, {"system"}, QJsonObject());
    row("installation field", "rt_installation_t", Installation, {"description"}, "Flat", Ok,
        {"description"}, {"description"}, "Flat");
    row("cloud token", "rt_installation_t", Installation, {"cloud", "cloud_api_token"}, "t2", Ok,
        {"cloud/cloud_api_token"}, {"cloud", "cloud_api_token"}, "t2");
    // A field that is not given keeps its value, so installation_id stays I1. A map that is given
    // is taken as complete: u1 is missing from it and is removed, u2 is added, and both are
    // reported.
    row("whole installation", "rt_installation_t", Installation, {},
        json(R"({"description":"D","cloud":{"cloud_api_token":"t3"},"mqtt_devices":{"u2":{"username":"b"}}})"),
        Ok, {"description", "cloud/cloud_api_token", "mqtt_devices/u1", "mqtt_devices/u2"},
        {"installation_id"}, "I1");
    // The device map can be left out of the path, since the key alone finds u1, but here the
    // reported path has the map name added.
    row("user by key alone", "rt_installation_t", Installation, {"u1", "enabled"}, false, Ok,
        {"mqtt_devices/u1/enabled"}, {"mqtt_devices", "u1", "enabled"}, false);
    row("thermostat setpoint", "rt_thermo_t", Thermo, {"5", "thermo", "setpoint"}, 21.5, Ok,
        {"5/thermo/setpoint"}, {"objects_list", "5", "thermo", "setpoint"}, 21.5);
    // An object applied to an existing record is merged: the season is set and the setpoint stays
    // 20. The change is reported for the record as 5, not for the season field.
    row("thermostat merged", "rt_thermo_t", Thermo, {"5"}, json(R"({"thermo":{"season":1}})"),
        Ok, {"5"}, {"objects_list", "5", "thermo", "setpoint"}, 20);
    // The season is text where a number is expected. The whole value is refused, so the hydro part
    // that comes before it must leave no trace either.
    row("thermostat merged, wrong type", "rt_thermo_t", Thermo, {"5"},
        json(R"({"hydro":{"setpoint":5},"thermo":{"season":"1"}})"), BadValue, {}, {}, Same);
    row("smart button", "rt_smartbutton_t", "{}", {},
        json(R"({"state":"recindex","rec_scena":"3"})"), Ok, {"state", "rec_scena"}, {"state"},
        "recindex");
    row("knx status detail", "rt_drivers_t", Drivers, {"driver_knx", "status", "1", "info"},
        json(R"({"busDisconnected":"1"})"), Ok, {"driver_knx/status/1/info/busDisconnected"},
        {"driver_knx", "status", "1", "info", "busDisconnected"}, "1");
    row("knx interface field", "rt_drivers_t", Drivers,
        {"driver_knx", "interfaces", "1", "address"}, "1.1.9", Ok,
        {"driver_knx/interfaces/1/address"}, {"driver_knx", "interfaces", "1", "address"},
        "1.1.9");
    // The remaining interfaces move up: position 0 now has address 1.1.2 and position 1 no longer
    // exists, so both positions are reported although one was removed.
    row("knx interface removed", "rt_drivers_t", Drivers, {"driver_knx", "interfaces", "0"},
        Null, Ok, {"driver_knx/interfaces/0", "driver_knx/interfaces/1"},
        {"driver_knx", "interfaces", "0", "address"}, "1.1.2");
    // The list is compared by position. The first entry equals the old one and is not reported;
    // the second has no counterpart and is. The expected JSON also has ip and id, because toJson
    // writes those fields with their defaults even if they were not given.
    row("knx interfaces replaced", "rt_drivers_t", Drivers, {"driver_knx", "interfaces"},
        QJsonArray{json(R"({"type":"USB","address":"1.1.1"})")}, Ok,
        {"driver_knx/interfaces/1"}, {"driver_knx", "interfaces"},
        QJsonArray{json(R"({"type":"USB","address":"1.1.1","ip":"","id":0})")});
    // The missing sensors level is created on the way. Inside this part the path is not checked
    // against known fields.
    row("inside plain JSON", "rt_drivers_t", Drivers, {"driver_internal", "sensors", "t"}, 21,
        Ok, {"driver_internal/sensors/t"}, {"driver_internal"}, json(R"({"sensors":{"t":21}})"));
    row("connection", "rt_system_t", "{}", {"connections", "mqtt", "cloud-I1"},
        json(R"({"connected":true})"), Ok, {"connections/mqtt/cloud-I1"},
        {"connections", "mqtt", "cloud-I1", "connected"}, true);
    // The time is accepted without milliseconds and written back with them.
    row("clock", "rt_system_t", "{}", {"datetime"}, "2024-05-01T10:00:00", Ok, {"datetime"},
        {"datetime"}, "2024-05-01T10:00:00.000");

    row("missing record", "rt_items_t", Items, {"9", "value"}, "1", NotExist, {}, {}, Same);
    row("wrong field type", "rt_items_t", Items, {"5", "value"}, 5, BadValue, {}, {}, Same);
    // The value is checked before record 7 becomes visible: after the refusal the table has no
    // such record, not even an empty one.
    row("wrong record type", "rt_items_t", Items, {"7"}, json(R"({"value":true})"), BadValue, {},
        {}, Same);
    row("record not an object", "rt_items_t", Items, {"7"}, "x", BadValue, {}, {}, Same);
    row("unknown field", "rt_smartbutton_t", "{}", {"nope"}, 1, BadPath, {}, {"state"}, "stop");
    // This table has a map whose name may be left out, so an unknown name is taken as a key of
    // that map. A number is no record, hence a bad value and not a bad path.
    row("key of a wrong type", "rt_installation_t", Installation, {"nope"}, 1, BadValue, {}, {},
        Same);
    row("field has no fields", "rt_installation_t", Installation, {"description", "x"}, "1",
        BadPath, {}, {}, Same);
    // Record 1 exists in the user map, but with two maps to choose from, the key alone is refused
    // as a path.
    row("two maps, no free key", "rt_notify_t", Notify, {"1"}, json("{}"), BadPath, {}, {},
        Same);
    row("list index out of range", "rt_drivers_t", Drivers,
        {"driver_knx", "interfaces", "5", "address"}, "1", NotExist, {}, {}, Same);
    row("whole record not an object", "rt_smartbutton_t", "{}", {}, "x", BadValue, {}, {"state"},
        "stop");
    // Refusal must also leave no empty day, hour or minute behind from the levels the path runs
    // through.
    row("action of a wrong type", "week", "{}", {"1", "10", "5", "12"}, 5, BadValue, {}, {},
        Same);
    // Record 7 has no field that is known, which makes it unreadable, and one unreadable entry
    // refuses the whole value: record 5 keeps its 0.
    row("whole table, an entry of unknown fields only", "rt_items_t", Items, {},
        json(R"({"objects_list":{"5":{"value":"1"},"7":{"colour":"red"}}})"), BadValue, {}, {},
        Same);
    row("whole table, an empty entry and a wrong type", "rt_items_t", Items, {},
        json(R"({"objects_list":{"5":{"value":1},"7":{}}})"), BadValue, {}, {}, Same);
    // The same rule one level down: the valid description is not taken over because the nested
    // cloud record cannot be read.
    row("whole table, a nested record of unknown fields only", "rt_installation_t",
        Installation, {}, json(R"({"description":"D","cloud":{"zz":1}})"), BadValue, {}, {},
        Same);
    // An object without a known field is refused for a whole table too. To empty the map, it has
    // to be given as an empty object.
    row("whole table, nothing given", "rt_items_t", Items, {}, QJsonObject(), BadValue, {}, {},
        Same);
}

void tst_realtime_tables::apply()
{
    QFETCH(QString, table);
    QFETCH(QJsonObject, initial);
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);
    QFETCH(rt_record_t::ApplyStatus, status);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, checkPath);
    QFETCH(QJsonValue, expected);

    const auto record = make(table);
    QVERIFY(record->fromJson(initial));
    // The state before is read back from the table and not taken from the row, since toJson adds
    // defaults and may write a value in another form.
    const QJsonObject before = record->toJson();
    // Starting with an entry shows that apply resets the list in every case, also when it refuses
    // the value.
    QStringList reported{"stale"};
    QString error;
    QCOMPARE(record->apply(path, value, &reported, &error), status);
    QCOMPARE(reported, changed);
    // An error text is expected for each refusal and none on success.
    QCOMPARE(error.isEmpty(), status == rt_record_t::ApplyOk);
    // Both conditions are needed: an undefined value together with a path means that this path
    // must be gone, not that the table is unchanged.
    if (checkPath.isEmpty() && expected.isUndefined())
        QCOMPARE(record->toJson(), before);
    else
        QCOMPARE(at(record->toJson(), checkPath), expected);
    runDeferredDeletes();
}

// The change flag of a whole record against the list of changes apply
// gives: same status, error and content, and a change exactly when the list
// is not empty.
void tst_realtime_tables::wholeRecordChangeFlag_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QJsonObject>("initial");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("changes");

    // All rows apply to the whole table, so there is no path column, and the status is not a
    // column either: it is taken from the apply call that serves as the reference.
    auto row = [](const char *tag, const char *table, const char *initial, const char *value,
                  bool changes) {
        QTest::newRow(tag) << QString::fromLatin1(table) << json(initial)
                           << QJsonValue(json(value)) << changes;
    };
    row("same content", "rt_items_t", Items, Items, false);
    row("one changed value", "rt_items_t", Items,
        R"({"objects_list":{"5":{"value":"0"},"6":{"value":"2"}}})", true);
    row("new record", "rt_items_t", Items,
        R"({"objects_list":{"5":{"value":"0"},"6":{"value":"1"},"7":{"value":"1"}}})", true);
    row("removed record", "rt_items_t", Items, R"({"objects_list":{"5":{"value":"0"}}})", true);
    // Two records before and two after, so comparing the number of records would miss the change
    // from 6 to 7.
    row("records swapped for others", "rt_items_t", Items,
        R"({"objects_list":{"5":{"value":"0"},"7":{"value":"1"}}})", true);
    // An unknown field beside a known one is ignored here and does not make the record unreadable.
    row("unknown field", "rt_items_t", Items,
        R"({"objects_list":{"5":{"value":"0","colour":"red"},"6":{"value":"1"}}})", false);
    // Null for a text field reads as the empty string the record already holds, so it is no
    // change.
    row("null text read as empty", "rt_items_t", R"({"objects_list":{"5":{"value":""}}})",
        R"({"objects_list":{"5":{"value":null}}})", false);
    // Times have to be compared after parsing: the texts differ by .000 but name the same moment.
    row("clock in its other form", "rt_system_t", R"({"datetime":"2024-05-01T10:00:00.000"})",
        R"({"datetime":"2024-05-01T10:00:00"})", false);
    row("from empty", "rt_items_t", "{}", Items, true);
    row("emptied", "rt_items_t", Items, R"({"objects_list":{}})", true);
    // Refused as a bad value, so the flag is false, just as the list of changes is empty.
    row("nothing given", "rt_items_t", Items, "{}", false);
    // The description and the devices are not given and count as unchanged. A missing map keeps
    // its records, unlike an empty map, which clears them.
    row("nested record, same", "rt_installation_t", Installation, R"({"cloud":{"cloud_api_token":"t1"}})",
        false);
    row("nested record, changed", "rt_installation_t", Installation,
        R"({"cloud":{"cloud_api_token":"t2"}})", true);
    row("list, same", "rt_drivers_t", Drivers,
        R"({"driver_knx":{"interfaces":[{"type":"USB","address":"1.1.1"},{"type":"IP","address":"1.1.2"}]}})",
        false);
    row("list, shorter", "rt_drivers_t", Drivers,
        R"({"driver_knx":{"interfaces":[{"type":"USB","address":"1.1.1"}]}})", true);
    row("list, one item changed", "rt_drivers_t", Drivers,
        R"({"driver_knx":{"interfaces":[{"type":"USB","address":"1.1.1"},{"type":"IP","address":"1.1.3"}]}})",
        true);
    row("default value given", "rt_smartbutton_t", "{}", R"({"state":"stop"})", false);
    row("wrong type", "rt_items_t", Items, R"({"objects_list":{"5":{"value":5}}})", false);
    row("null entry", "rt_items_t", Items, R"({"objects_list":{"5":{"value":"0"},"6":null}})", true);
    row("records of several fields, same", "rt_notify_t", Notify, Notify, false);
    row("records of several fields, one changed", "rt_notify_t", Notify,
        R"({"user":{"1":{"name":"n","read":true}},"system":{"2":{"name":"1001"},"3":{"name":"1002"}}})",
        true);
    // This pair shows what a missing field means for an entry of a whole table: it stands for the
    // default. With read already false nothing changes; in the next row read was true, so leaving
    // it out is a change.
    row("entry without a field at its default", "rt_notify_t", R"({"user":{"1":{"name":"n","read":false}}})",
        R"({"user":{"1":{"name":"n"}}})", false);
    row("entry without a field set", "rt_notify_t", R"({"user":{"1":{"name":"n","read":true}}})",
        R"({"user":{"1":{"name":"n"}}})", true);
    row("records in entries, same", "rt_thermo_t", Thermo, Thermo, false);
    row("records in entries, changed", "rt_thermo_t", Thermo,
        R"({"objects_list":{"5":{"thermo":{"setpoint":21}}}})", true);
    row("same number in another form", "rt_thermo_t", Thermo,
        R"({"objects_list":{"5":{"thermo":{"setpoint":20.0}}}})", false);
    // The value is refused, so nothing changes even though records 5 and 6 are missing from the
    // map given.
    row("record of unknown fields only", "rt_items_t", Items,
        R"({"objects_list":{"7":{"colour":"red"}}})", false);
}

void tst_realtime_tables::wholeRecordChangeFlag()
{
    QFETCH(QString, table);
    QFETCH(QJsonObject, initial);
    QFETCH(QJsonValue, value);
    QFETCH(bool, changes);

    // Two tables with equal content are needed because both calls change their table; a second
    // call on the same one would find nothing left to change.
    const auto listing = make(table);
    const auto flagging = make(table);
    QVERIFY(listing->fromJson(initial));
    QVERIFY(flagging->fromJson(initial));
    QStringList listed;
    QString listedError;
    const rt_record_t::ApplyStatus status = listing->apply({}, value, &listed, &listedError);
    // Starts as the opposite of what is expected, so a call that leaves the flag unwritten fails,
    // also where the expected answer is no change.
    bool changed = !changes;
    QString error;
    QCOMPARE(flagging->applyWhole(value, &changed, &error), status);
    QCOMPARE(changed, !listed.isEmpty());
    QCOMPARE(changed, changes);
    QCOMPARE(error, listedError);
    QCOMPARE(flagging->toJson(), listing->toJson());
    runDeferredDeletes();
}

// A whole realtime database load names every unknown field and every
// record it cannot read, and tells whether a section changed.
void tst_realtime_tables::wholeLoadMessages_data()
{
    QTest::addColumn<QJsonObject>("first");
    QTest::addColumn<QJsonObject>("second");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("changed");

    // Wraps the shared item table as the items section of a whole database. The rows that start
    // from it can then differ from it in a single entry.
    const QString items = QStringLiteral(R"({"items":%1})").arg(QLatin1String(Items));
    auto row = [](const char *tag, const QString &first, const char *second,
                  const QStringList &messages, const QStringList &changed) {
        QTest::newRow(tag) << json(first.toUtf8().constData()) << json(second) << messages
                           << changed;
    };
    row("same content", items, R"({"items":{"objects_list":{"5":{"value":"0"},"6":{"value":"1"}}}})",
        {}, {});
    row("one value", items, R"({"items":{"objects_list":{"5":{"value":"0"},"6":{"value":"2"}}}})",
        {}, {"items"});
    // The unknown field is reported, but the known values are the same as before, so the section
    // does not count as changed.
    row("unknown field of a record", items,
        R"({"items":{"objects_list":{"5":{"value":"0","colour":"red"},"6":{"value":"1"}}}})",
        {"items: unknown field 'objects_list/5/colour'"}, {});
    row("unknown field of a table", items,
        R"({"items":{"zz":1,"objects_list":{"5":{"value":"0"},"6":{"value":"1"}}}})",
        {"items: unknown field 'zz'"}, {});
    row("unknown field of a nested record", "{}",
        R"({"installation":{"cloud":{"cloud_api_token":"t","zz":1}}})",
        {"installation: unknown field 'cloud/zz'"}, {"installation"});
    // Two messages come from the same record: one for the unknown colour and one for the number
    // given as its value. Record 6 still goes from 1 to 2, so the section is changed: a field of a
    // wrong type costs its own record, not the whole section.
    row("unreadable record and an unknown field", items,
        R"({"items":{"objects_list":{"5":{"value":5,"colour":"red"},"6":{"value":"2"}}}})",
        {"items: unknown field 'objects_list/5/colour'", "items/objects_list/5: "
                                                          "value: expected a string, got number"},
        {"items"});
    // Here the section is not changed although record 6 would go from 1 to 2. An entry without any
    // known field makes the whole section be refused.
    row("record of unknown fields only", items,
        R"({"items":{"objects_list":{"5":{"value":"0"},"6":{"value":"2"},"7":{"colour":"red"}}}})",
        {"items: unknown field 'objects_list/7/colour'", "items: objects_list/7: no known field"},
        {});
    row("nested record of unknown fields only", "{}",
        R"({"installation":{"description":"D","cloud":{"zz":1}}})",
        {"installation: unknown field 'cloud/zz'", "installation: cloud: no known field"},
        {});
}

void tst_realtime_tables::wholeLoadMessages()
{
    QFETCH(QJsonObject, first);
    QFETCH(QJsonObject, second);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, changed);

    database::realtime::rt_data_t data;
    database::utility::apply_result_t loaded;
    // The first load sets the starting state and must give no message, otherwise the result of the
    // second load would say nothing. The second load gets a result object of its own, so that
    // nothing carries over.
    data.load(first, loaded);
    QCOMPARE(loaded.messages, QStringList());
    database::utility::apply_result_t result;
    QStringList sections{"stale"};
    sections.clear();
    data.load(second, result, &sections);
    QCOMPARE(result.messages, messages);
    // Unknown fields count as errors as well, so there are as many errors as messages.
    QCOMPARE(result.errors, messages.size());
    QCOMPARE(sections, changed);
    // The overall flag must agree with the list of sections: it is set exactly when a section is
    // listed.
    QCOMPARE(result.changed, !changed.isEmpty());
    runDeferredDeletes();
}

void tst_realtime_tables::weekCreatesAndPrunesLevels()
{
    psi_object_presencesimulation_week_t week;
    QStringList changed;
    // The week is empty, so this one call creates day 1, hour 10 and minute 5 on the way to the
    // entry 12. The path reported is that of the entry alone, not of the levels created.
    QCOMPARE(week.apply({"1", "10", "5", "12"}, "1", &changed), rt_record_t::ApplyOk);
    QCOMPARE(changed, QStringList{"1/10/5/12"});
    QCOMPARE(week.apply({"1", "10", "6", "13"}, "0", &changed), rt_record_t::ApplyOk);
    QCOMPARE(week.getDays().value("1")->getHours().value("10")->getMinutes().keys(),
             (QStringList{"5", "6"}));
    QCOMPARE(week.getDays().value("1")->parent(), &week);

    // Minute 5 is left empty and is removed with its entry, which gives two paths, the inner one
    // first. Hour 10 stays because it still has minute 6.
    QCOMPARE(week.apply({"1", "10", "5", "12"}, QJsonValue::Null, &changed), rt_record_t::ApplyOk);
    QCOMPARE(changed, (QStringList{"1/10/5/12", "1/10/5"}));
    // This was the last entry, so the emptiness runs all the way up: minute, hour and day are
    // removed in turn, and four paths are reported.
    QCOMPARE(week.apply({"1", "10", "6", "13"}, QJsonValue::Null, &changed), rt_record_t::ApplyOk);
    QCOMPARE(changed, (QStringList{"1/10/6/13", "1/10/6", "1/10", "1"}));
    QVERIFY(week.getDays().isEmpty());

    // Day 2 does not exist. Creating the levels first, as for a value, would leave an empty day
    // behind or report a change.
    QCOMPARE(week.apply({"2", "8"}, QJsonValue::Null, &changed), rt_record_t::ApplyOk);
    QVERIFY(changed.isEmpty());
    QVERIFY2(week.getDays().isEmpty(), "a deletion creates nothing");
    runDeferredDeletes();
}

// table, its content, an operation, and the request the table passes on.
void tst_realtime_tables::requests_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("payload");

    const QJsonValue Null(QJsonValue::Null);
    // The operation name is both the row's tag and the key by which requests() finds the call to
    // make, so it must match a key there letter for letter.
    auto row = [](const char *operation, const char *table, const char *initial,
                  const char *path, QJsonValue payload) {
        QTest::newRow(operation) << QString::fromLatin1(table) << QString::fromLatin1(initial)
                                 << QString::fromLatin1(operation) << QString::fromLatin1(path)
                                 << payload;
    };
    row("notification read", "rt_notify_t", Notify, "user/1/read", true);
    row("system notification read", "rt_notify_t", Notify, "system/3/read", false);
    // A request to remove something carries null at its path, the same form that apply takes for a
    // removal.
    row("reset system notifications", "rt_notify_t", Notify, "system", Null);
    row("reset user notifications", "rt_notify_t", Notify, "user", Null);
    row("installation description", "rt_installation_t", Installation, "description", "D");
    row("cloud enabled", "rt_installation_t", Installation, "cloud_enabled", true);
    row("cloud token", "rt_installation_t", Installation, "cloud/cloud_api_token", "tok");
    row("delete user", "rt_installation_t", Installation, "mqtt_devices/u1", Null);
    row("user enabled", "rt_installation_t", Installation, "mqtt_devices/u1/enabled", false);
    row("user description", "rt_installation_t", Installation, "mqtt_devices/u1/description",
        "Tablet");
    // The request path is 5/setpoint, without the thermo level that the applied path
    // 5/thermo/setpoint has; the two forms are not interchangeable. The value 21.5 is exact as a
    // float, so it can be compared as a double without rounding.
    row("setpoint", "rt_thermo_t", Thermo, "5/setpoint", 21.5);
    row("season", "rt_thermo_t", Thermo, "5/season", 1);
    row("operation mode", "rt_thermo_t", Thermo, "5/operation_mode", 3);
    // Smart button requests have an empty path and carry an object as the payload. Stopping sends
    // just the state, without a rec_scena field.
    row("smart button stop", "rt_smartbutton_t", "{}", "", json(R"({"state":"stop"})"));
    row("smart button record", "rt_smartbutton_t", "{}", "",
        json(R"({"state":"recindex","rec_scena":"4"})"));
    // The mode is an enum in the call and is sent as text.
    row("knx mode", "rt_drivers_t", Drivers, "knx_mode", "baos");
    // The call has no argument; the request carries true as the signal to act.
    row("knx scan", "rt_drivers_t", Drivers, "driver_knx/scan", true);
    // The position in the list is part of the path, so an interface has to know where it stands in
    // its list.
    row("knx interface address", "rt_drivers_t", Drivers, "driver_knx/interfaces/1/address",
        "1.1.9");
    row("baos programming mode", "rt_drivers_t", Drivers,
        "driver_baos/interfaces/0/programming_mode", 1);
    row("baos write on device", "rt_drivers_t", Drivers, "driver_baos/interfaces/0/write_on_device",
        true);
    row("baos reset user config", "rt_drivers_t", Drivers,
        "driver_baos/interfaces/0/reset_user_config", true);
}

void tst_realtime_tables::requests()
{
    QFETCH(QString, table);
    QFETCH(QString, initial);
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QJsonValue, payload);

    using database::definition::type_smartbutton_state_t;
    using database::persistent::definition::ps_knx_mode_t;
    // Each call casts to a concrete table without a check, so the row with the same name must use
    // that table, and its JSON must hold the record that the call looks up.
    static const QMap<QString, std::function<void(rt_record_t *)>> operations{
        {"notification read", [](rt_record_t *t) { static_cast<rt_notify_t *>(t)->userlist("1")->requestSetRead(true); }},
        {"system notification read", [](rt_record_t *t) { static_cast<rt_notify_t *>(t)->syslist("3")->requestSetRead(false); }},
        {"reset system notifications", [](rt_record_t *t) { static_cast<rt_notify_t *>(t)->requestResetSysNotification(); }},
        {"reset user notifications", [](rt_record_t *t) { static_cast<rt_notify_t *>(t)->requestResetUserNotification(); }},
        {"installation description", [](rt_record_t *t) { static_cast<rt_installation_t *>(t)->requestSetDescription("D"); }},
        {"cloud enabled", [](rt_record_t *t) { static_cast<rt_installation_t *>(t)->requestSetCloudEnabled(true); }},
        {"cloud token", [](rt_record_t *t) { static_cast<rt_installation_t *>(t)->getCloud()->requestSetCloudAPIToken("tok"); }},
        {"delete user", [](rt_record_t *t) { static_cast<rt_installation_t *>(t)->requestSetDeleteMqttDevice("u1"); }},
        {"user enabled", [](rt_record_t *t) { static_cast<rt_installation_t *>(t)->list("u1")->requestSetEnabled(false); }},
        {"user description", [](rt_record_t *t) { static_cast<rt_installation_t *>(t)->list("u1")->requestSetDescription("Tablet"); }},
        {"setpoint", [](rt_record_t *t) { static_cast<rt_thermo_t *>(t)->list("5")->getThermo()->requestSetSetPoint(21.5f); }},
        {"season", [](rt_record_t *t) { static_cast<rt_thermo_t *>(t)->list("5")->getThermo()->requestSetSeason(1); }},
        {"operation mode", [](rt_record_t *t) { static_cast<rt_thermo_t *>(t)->list("5")->getThermo()->requestSetOperationMode(3); }},
        {"smart button stop", [](rt_record_t *t) { static_cast<rt_smartbutton_t *>(t)->requestSetStop(); }},
        {"smart button record", [](rt_record_t *t) { static_cast<rt_smartbutton_t *>(t)->requestSetRecIndexScena(type_smartbutton_state_t::recindex, "4"); }},
        {"knx mode", [](rt_record_t *t) { static_cast<rt_drivers_t *>(t)->requestSetKnxMode(ps_knx_mode_t::baos); }},
        {"knx scan", [](rt_record_t *t) { static_cast<rt_drivers_t *>(t)->getKnx()->requestSetScanInterfaces(); }},
        {"knx interface address", [](rt_record_t *t) { static_cast<rt_drivers_t *>(t)->getKnx()->getInterfaces(1)->requestSetAddressKNX("1.1.9"); }},
        {"baos programming mode", [](rt_record_t *t) { static_cast<rt_drivers_t *>(t)->getBaos()->getInterfaces(0)->requestSetProgrammingMode(database::definition::BAOS_PROGRAMING_MODE_ENABLED); }},
        {"baos write on device", [](rt_record_t *t) { static_cast<rt_drivers_t *>(t)->getBaos()->getInterfaces(0)->requestSetWriteOnDevice(); }},
        {"baos reset user config", [](rt_record_t *t) { static_cast<rt_drivers_t *>(t)->getBaos()->getInterfaces(0)->requestSetResetUserConfig(); }},
    };

    const auto record = make(table);
    QVERIFY(record->fromJson(json(initial.toUtf8().constData())));
    const QJsonObject before = record->toJson();
    // The spy listens at the table, while many of the calls are made on a nested record. This
    // shows that the request is passed up and that its path is completed on the way. It must be
    // connected before the call.
    QSignalSpy spy(record.get(), &rt_record_t::onRequest);
    operations.value(operation)(record.get());
    // Exactly one signal: a request sent both by the record and again by a level above it would
    // fail here.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), path);
    QCOMPARE(spy.at(0).at(1).value<QJsonValue>(), payload);
    QCOMPARE(record->toJson(), before); // requests change nothing locally
}

void tst_realtime_tables::removedRecordsStopRequesting()
{
    rt_notify_t notify;
    QVERIFY(notify.fromJson(json(Notify)));
    QPointer<rt_object_notify_t> gone = notify.userlist("1");
    QSignalSpy spy(&notify, &rt_record_t::onRequest);
    QCOMPARE(notify.apply({"user", "1"}, QJsonValue::Null), rt_record_t::ApplyOk);
    // The record is out of the table but not yet deleted, so the call is valid. Running the
    // deferred deletions before this would leave the pointer null.
    gone->requestSetRead(true);
    QCOMPARE(spy.count(), 0);

    rt_drivers_t drivers;
    QVERIFY(drivers.fromJson(json(Drivers)));
    // The records are taken by position before the removal, to see afterwards which of the two
    // objects stays in the list.
    QPointer<rt_object_driver_knx_interface_t> second = drivers.getKnx()->getInterfaces(1);
    rt_object_driver_knx_interface_t *first = drivers.getKnx()->getInterfaces(0);
    QSignalSpy driverSpy(&drivers, &rt_record_t::onRequest);
    QCOMPARE(drivers.apply({"driver_knx", "interfaces", "0"}, QJsonValue::Null),
             rt_record_t::ApplyOk);
    // the list is matched by position: the first record now holds the second's data
    QCOMPARE(drivers.getKnx()->getInterfaces(0), first);
    QCOMPARE(first->getAddress(), QStringLiteral("1.1.2"));
    // Removing position 0 drops the object at the end of the list, so it is the second object that
    // is detached and silent, although its data lives on in the first.
    second->requestSetAddressKNX("1.1.7");
    QCOMPARE(driverSpy.count(), 0);
    // The object that stays still sends, and its path names position 0. This also shows that the
    // silence above is not due to the spy.
    first->requestSetAddressKNX("1.1.8");
    QCOMPARE(driverSpy.count(), 1);
    QCOMPARE(driverSpy.at(0).at(0).toString(), QStringLiteral("driver_knx/interfaces/0/address"));
    runDeferredDeletes();
    QVERIFY(!gone);
    QVERIFY(!second);
}

// A second thread reads (maps, records, JSON, copies) while this thread
// applies changes in place, adds and removes keys. Removed records are
// only freed after the reader has stopped, as the event loop would free
// them after the readers of one round.
void tst_realtime_tables::concurrentReadsWhileApplying()
{
    rt_items_t items;
    rt_installation_t installation;
    rt_thermo_t thermo;
    QVERIFY(installation.fromJson(json(Installation)));
    // Records 0 to 19 are created before the reader starts and are not removed later, and their
    // values are digits from the start. The reader's checks rely on both.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(items.apply({QString::number(i)}, QJsonObject{{"value", "0"}}), rt_record_t::ApplyOk);

    // These are shared by the two threads without a lock and therefore have to be atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::atomic<int> faults{0};
    // The lambda uses the tables and counters by reference, so the thread must have ended before
    // they go out of scope.
    std::unique_ptr<QThread> reader(QThread::create([&] {
        while (!stop) {
            // The loop runs over its own copy of the map, so keys added or removed meanwhile do
            // not disturb it. The pointers in it may belong to records already removed; they stay
            // usable because nothing is freed while the reader runs.
            const QMap<QString, rt_object_item_t *> objects = items.getObjects();
            for (rt_object_item_t *item : objects) {
                bool ok = false;
                item->getValue().toInt(&ok);
                // Every value written is a number as text, so one that does not convert was read
                // half changed.
                if (!ok)
                    ++faults;
            }
            if (rt_object_item_t *item = items.list("3"))
                item->toJson();
            // Copies the table while it is being changed. At least 20 records are there at any
            // time, so a copy with fewer than 10 is incomplete.
            rt_items_t copy(items);
            if (copy.getObjects().size() < 10)
                ++faults;
            installation.getCloud()->getCloudApiToken();
            const auto devices = installation.getMqttDevices();
            for (rt_object_installation_mqtt_device_t *device : devices)
                device->getEnabled();
            installation.toJson();
            // Record 5 comes and goes, so null is an expected answer here. The copy is made from a
            // record that may be removed in the same moment.
            if (rt_object_thermostat_t *t = thermo.list("5")) {
                rt_object_thermostat_t held(*t);
                held.getThermo()->getSetpoint();
            }
            ++rounds;
        }
    }));
    reader->start();

    for (int i = 0; i < 400 && !QTest::currentTestFailed(); ++i) {
        const QString value = QString::number(i);
        // Goes round the 20 lasting records: at i = 23 record 3 gets the value 23.
        QCOMPARE(items.apply({QString::number(i % 20), "value"}, value), rt_record_t::ApplyOk);
        // Keys 20 to 24 are added at odd steps and removed at even ones. As 5 is odd, each key
        // gets both in turn: 20 is removed at step 0, where it does not exist yet, added at 5 and
        // removed at 10.
        QCOMPARE(items.apply({QString::number(20 + i % 5)}, i % 2 ? QJsonValue(QJsonObject{{"value", value}})
                                                                  : QJsonValue(QJsonValue::Null)),
                 rt_record_t::ApplyOk);
        // Goes round u0, u1 and u2. The devices u0 and u2 are created at their first turn, after
        // that all three are updated in place.
        QCOMPARE(installation.apply({"mqtt_devices", "u" + QString::number(i % 3)},
                                    QJsonObject{{"enabled", bool(i % 2)}, {"username", value}}),
                 rt_record_t::ApplyOk);
        QCOMPARE(installation.apply({"cloud", "cloud_api_token"}, value), rt_record_t::ApplyOk);
        // Record 5 is removed at every seventh step and created again at the next one: gone at 7,
        // back at 8 with the setpoint 8.
        QCOMPARE(thermo.apply({"5"}, i % 7 ? QJsonValue(QJsonObject{{"thermo", QJsonObject{{"setpoint", i}}}})
                                           : QJsonValue(QJsonValue::Null)),
                 rt_record_t::ApplyOk);
        // Now and then the table's own JSON is applied to all of it, so that the reader also meets
        // a whole-table pass, not just changes of single records.
        if (i % 50 == 0)
            QCOMPARE(items.apply({}, items.toJson()), rt_record_t::ApplyOk);
    }
    // The order matters: the reader is told to stop, then waited for, and only then are removed
    // records freed, since until its last round ends it may still hold pointers to them.
    stop = true;
    reader->wait();
    runDeferredDeletes();
    // Without a finished round the fault count would be zero for want of any reading.
    QVERIFY(rounds > 0);
    QCOMPARE(int(faults), 0);
}

// Starts a QCoreApplication without a GUI, so no display is needed. The application object is what
// the posted deletions go through.
QTEST_GUILESS_MAIN(tst_realtime_tables)

#include "tst_realtime_tables.moc"
