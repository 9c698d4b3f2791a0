// Realtime records and tables and the presence-simulation records as
// records: creation by class name, defaults, JSON round trip, copies,
// comparison, refusal of wrong input and ownership of what setters receive.

#include "presencesimulation/objects/psi_object_presencesimulation_day_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_hour_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_minute_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "realtime/dbs/rt_astronomical_t.h"
#include "realtime/dbs/rt_drivers_baos_t.h"
#include "realtime/dbs/rt_drivers_knx_t.h"
#include "realtime/dbs/rt_drivers_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/dbs/rt_scenary_t.h"
#include "realtime/dbs/rt_smartbutton_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/dbs/rt_thermo_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

// Qt calls these hooks for every QObject made and destroyed.
extern quintptr Q_DECL_IMPORT qtHookData[];

using database::utility::record_t;
using database::realtime::objects::rt_record_t;
using namespace database::realtime::objects;
using namespace database::realtime::dbs;
using namespace database::presencesimulation::objects;

namespace {

// Moved only by the two hooks below, and atomic because Qt may create and destroy objects on other
// threads. Objects made before initTestCase installs the hooks are never added, yet are subtracted
// when they die, so the absolute value means little. Compare two readings taken close together
// instead.
std::atomic<int> liveObjects{0};
// Qt calls this from the QObject constructor, when the derived part does not exist yet, so the
// argument must not be cast or queried here. Creating a QObject inside the hook would call the
// hook again.
void objectAdded(QObject *) { ++liveObjects; }
void objectRemoved(QObject *) { --liveObjects; }
// Indices into qtHookData, which must agree with the layout in Qt's private hook header. With a
// wrong index the function pointer would overwrite some other entry and the counter would not
// follow QObject lifetimes.
enum { HookAddQObject = 3, HookRemoveQObject = 4 };

// Hides the concrete record class, so that one test body can create and copy records knowing only
// the name in its data row.
struct Kind
{
    // Class name with its namespaces, as moc writes it. It is the spelling the meta type lookup
    // needs, unlike the short key used in kinds().
    QByteArray qualified;
    std::function<rt_record_t *(QObject *)> make;
    // The argument must really be of the class this entry was built for, and the result has no
    // parent, so the caller has to delete it.
    std::function<rt_record_t *(const rt_record_t &)> copy;
};

// T needs its own Q_OBJECT, a constructor taking a parent and a copy constructor. Without
// Q_OBJECT, staticMetaObject would be the one of the base class and the qualified name would be
// wrong.
template<class T>
Kind kind()
{
    return {T::staticMetaObject.className(),
            [](QObject *parent) -> rt_record_t * { return new T(parent); },
            [](const rt_record_t &other) -> rt_record_t * {
                // The cast is unchecked: a record of another class here is undefined behaviour.
                // The caller avoids that by taking both source and copy from the same Kind.
                return new T(static_cast<const T &>(other));
            }};
}

// Keyed by the short class name that the data rows also carry. A new record class needs an entry
// here before a row may name it.
const QMap<QString, Kind> &kinds()
{
    // Built on the first call and shared by all later ones.
    static const QMap<QString, Kind> all{
        {"rt_object_item_t", kind<rt_object_item_t>()},
        {"rt_object_scenary_t", kind<rt_object_scenary_t>()},
        {"rt_object_connection_t", kind<rt_object_connection_t>()},
        {"rt_object_connections_t", kind<rt_object_connections_t>()},
        {"rt_object_notify_t", kind<rt_object_notify_t>()},
        {"rt_object_thermo_t", kind<rt_object_thermo_t>()},
        {"rt_object_hydro_t", kind<rt_object_hydro_t>()},
        {"rt_object_thermostat_t", kind<rt_object_thermostat_t>()},
        {"rt_object_installation_cloud_t", kind<rt_object_installation_cloud_t>()},
        {"rt_object_installation_mqtt_device_t", kind<rt_object_installation_mqtt_device_t>()},
        {"rt_object_driver_knx_status_info_t", kind<rt_object_driver_knx_status_info_t>()},
        {"rt_object_driver_knx_status_t", kind<rt_object_driver_knx_status_t>()},
        {"rt_object_driver_knx_interface_t", kind<rt_object_driver_knx_interface_t>()},
        {"rt_object_driver_baos_status_info_t", kind<rt_object_driver_baos_status_info_t>()},
        {"rt_object_driver_baos_status_t", kind<rt_object_driver_baos_status_t>()},
        {"rt_object_driver_baos_interface_t", kind<rt_object_driver_baos_interface_t>()},
        {"rt_object_presencesimulation_action_t", kind<rt_object_presencesimulation_action_t>()},
        {"rt_astronomical_t", kind<rt_astronomical_t>()},
        {"rt_presencesimulation_t", kind<rt_presencesimulation_t>()},
        {"rt_installation_t", kind<rt_installation_t>()},
        {"rt_notify_t", kind<rt_notify_t>()},
        {"rt_scenary_t", kind<rt_scenary_t>()},
        {"rt_smartbutton_t", kind<rt_smartbutton_t>()},
        {"rt_thermo_t", kind<rt_thermo_t>()},
        {"rt_items_t", kind<rt_items_t>()},
        {"rt_drivers_knx_t", kind<rt_drivers_knx_t>()},
        {"rt_drivers_baos_t", kind<rt_drivers_baos_t>()},
        {"rt_drivers_t", kind<rt_drivers_t>()},
        {"rt_system_t", kind<rt_system_t>()},
        {"psi_object_presencesimulation_minute_t", kind<psi_object_presencesimulation_minute_t>()},
        {"psi_object_presencesimulation_hour_t", kind<psi_object_presencesimulation_hour_t>()},
        {"psi_object_presencesimulation_day_t", kind<psi_object_presencesimulation_day_t>()},
        {"psi_object_presencesimulation_week_t", kind<psi_object_presencesimulation_week_t>()},
    };
    return all;
}

std::unique_ptr<rt_record_t> make(const QString &name)
{
    // An unlisted name yields a default Kind whose make is empty, and calling it throws
    // std::bad_function_call. The null parent leaves the unique_ptr as the only owner.
    return std::unique_ptr<rt_record_t>(kinds().value(name).make(nullptr));
}

// Parses a literal of the test itself. Only an object at the top level is useful: a top-level
// array parses without error but comes back as an empty object.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // A typing error in a literal ends the whole run. Otherwise it would become an empty object,
    // and a test could fail, or pass, for a reason unrelated to the record.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in the test: %s at %d", text, error.offset);
    return document.object();
}

// Follows a path through plain JSON, independently of the records' own path handling. With
// {"thermo", "actual_temp"} it enters the thermo object and returns its number. A missing key or
// an index out of range gives an Undefined value, which differs from "", false and an empty
// object, so an absent field is not mistaken for a default one. An empty path returns the whole
// object.
QJsonValue at(const QJsonObject &object, const QStringList &path)
{
    QJsonValue value = object;
    // Inside an array the segment is an index. A segment that is not a number converts to 0 and
    // would silently pick the first element.
    for (const QString &segment : path)
        value = value.isArray() ? value.toArray().at(segment.toInt()) : value.toObject().value(segment);
    return value;
}

// Full records in the serializer's form, values other than the defaults.
const char *const Thermo =
    R"({"actual_temp":21.5,"operation_mode":1,"setpoint":22,"setpoint_calc":21.25,"season":1,"output_status":3})";
const char *const Hydro = R"({"actual_temp":40.5,"setpoint":45,"output_status":1})";
// The message contains %1 and %2 itself. When this text is passed to fill, it has to be the last
// part, or the next part would be inserted into the message.
const char *const Notify =
    R"({"name":"1001","verbosity":"alarm","params":129,"args":["a","b"],"message":"m %1 %2","datetime":"2024-05-01T10:00:00","read":true})";
const char *const Device = R"({"username":"u1","description":"Phone","enabled":true,"serial":"S-1"})";
const char *const KnxInfo =
    R"({"interfaceId":2,"accessPortClose":"0","accessPortError":"1","accessPortTeminate":"","busDisconnected":"0","deviceNotFound":"1"})";
const char *const KnxInterface = R"({"type":"USB","address":"1.1.250","ip":"","id":3})";
// Here interfaceId is 0, which differs from the -1 of a new record, so a reader that ignored the
// field would be noticed.
const char *const BaosInfo =
    R"({"interfaceId":0,"loop_execution":true,"accessPortClose":"1","busDisconnected":"0","deviceNotFound":"","inProgramming":true,"inDownload":false,"deviceInWrite":true})";
const char *const BaosInterface = R"({"type":"USB","address":"1.1.1","id":0})";
const char *const Action = R"({"item":"12","value":"1","datetime":"2024-05-01T10:00:00"})";

// Puts samples into a larger pattern, one part per marker number. A marker used twice takes the
// same part twice: "[%1,%1]" with one action gives an array of two equal actions.
QByteArray fill(const char *pattern, std::initializer_list<const char *> parts)
{
    QString text = QString::fromUtf8(pattern);
    // Each arg call replaces all occurrences of the lowest marker left in the text, including
    // markers brought in by earlier parts. Parts therefore go in by ascending number.
    for (const char *part : parts)
        text = text.arg(QString::fromUtf8(part));
    return text.toUtf8();
}

} // namespace

class tst_realtime_records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test finds the data function by the _data suffix and runs it before the test. All tests
    // sharing these rows get the same columns and fetch just the ones they need.
    void createdByClassName_data() { addSamples(); }
    void createdByClassName();
    void roundTrip_data() { addSamples(); }
    void roundTrip();
    void copyIsIndependent_data() { addSamples(); }
    void copyIsIndependent();
    void wrongTypesChangeNothing_data() { addSamples(); }
    void wrongTypesChangeNothing();
    void readingTwiceLeaksNothing_data() { addSamples(); }
    void readingTwiceLeaksNothing();

    void defaults_data();
    void defaults();
    void typedGetters();

    void setterOwnership();
    void mapSetter_data();
    void mapSetter();
    void compareOtherClass();

private:
    void addSamples();
};

// Qt Test runs this once, before the other test functions, so the counter works by the time
// readingTwiceLeaksNothing reads it.
void tst_realtime_records::initTestCase()
{
    // The table stores plain integers, hence the cast; Qt turns the entry back into a function
    // taking a QObject pointer. The hooks stay installed until the process ends.
    qtHookData[HookAddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[HookRemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

// name, sample (full, non-default), a path below the record with a new
// value (nested where the class nests), and input of a wrong type next to a
// valid field.
void tst_realtime_records::addSamples()
{
    // The order and types of the columns must match what the row lambda streams, because Qt Test
    // checks each streamed value against the column at that position.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QJsonObject>("sample");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QJsonObject>("bad");

    auto row = [](const char *name, const QByteArray &sample, QStringList path, QJsonValue value,
                  const char *bad) {
        // The class name is also the row's tag, so a failure report names the class at once.
        QTest::newRow(name) << QString::fromLatin1(name) << json(sample.constData()) << path
                            << value << json(bad);
    };
    const QJsonValue Off(false);

    row("rt_object_item_t", R"({"value":"21.5"})", {"value"}, "0", R"({"value":5})");
    row("rt_object_scenary_t", R"({"execution":true})", {"execution"}, Off,
        R"({"execution":"yes"})");
    // The number 1 must not pass for true; the same strictness is asked of the nested flags in the
    // rows below.
    row("rt_object_connection_t", R"({"connected":true})", {"connected"}, Off,
        R"({"connected":1})");
    // The entry "local" starts as false and the path sets it to true, so the change is real and
    // sits two levels below the record.
    row("rt_object_connections_t",
        R"({"mqtt":{"cloud-7":{"connected":true},"local":{"connected":false}}})",
        {"mqtt", "local", "connected"}, true, R"({"mqtt":{"local":{"connected":1}}})");
    row("rt_object_notify_t", Notify, {"args"}, QJsonArray{"c"},
        R"({"read":false,"params":"x"})");
    row("rt_object_thermo_t", Thermo, {"setpoint"}, 19.5,
        R"({"season":0,"setpoint":"warm"})");
    // The wrong input is a number, but a fractional one: 1.5 has to be refused where the sample's
    // 1 is accepted, not cut down to 1.
    row("rt_object_hydro_t", Hydro, {"output_status"}, 0, R"({"output_status":1.5})");
    // The hydro part of the wrong input is valid and only thermo is not. After the refusal the
    // hydro setpoint must still be 45 and not 1, so a record may not store one part before the
    // other has been checked.
    row("rt_object_thermostat_t", fill(R"({"thermo":%1,"hydro":%2})", {Thermo, Hydro}),
        {"thermo", "setpoint"}, 18.0, R"({"hydro":{"setpoint":1},"thermo":{"season":"winter"}})");
    row("rt_object_installation_cloud_t", R"({"cloud_api_token":"tok"})", {"cloud_api_token"},
        "", R"({"cloud_api_token":[]})");
    row("rt_object_installation_mqtt_device_t", Device, {"enabled"}, Off,
        R"({"description":"x","enabled":"no"})");
    row("rt_object_driver_knx_status_info_t", KnxInfo, {"interfaceId"}, -1,
        R"({"interfaceId":"2"})");
    row("rt_object_driver_knx_status_t", fill(R"({"loop_execution":true,"info":%1})", {KnxInfo}),
        {"info", "busDisconnected"}, "1", R"({"info":{"interfaceId":1.5}})");
    row("rt_object_driver_knx_interface_t", KnxInterface, {"address"}, "1.1.5",
        R"({"id":"3"})");
    row("rt_object_driver_baos_status_info_t", BaosInfo, {"inDownload"}, true,
        R"({"inProgramming":1})");
    row("rt_object_driver_baos_status_t", fill(R"({"loop_execution":false,"info":%1})", {BaosInfo}),
        {"info", "deviceInWrite"}, Off, R"({"info":{"deviceInWrite":"1"}})");
    row("rt_object_driver_baos_interface_t", BaosInterface, {"type"}, "IP", R"({"id":true})");
    row("rt_object_presencesimulation_action_t", Action, {"value"}, "0", R"({"item":12})");
    // "dusk" has the right JSON type but is no date, so the refusal must come from parsing the
    // text. The valid timezone 1 beside it must not replace the 2 of the sample. The milliseconds
    // and the trailing zeros of the angles have to survive the round trip.
    row("rt_astronomical_t",
        R"({"sunset":"2024-05-01T20:31:00.000","sunrice":"2024-05-01T06:02:00.000","daylen":"14:29:00.000","azimuth":"123.4567890","altitude":"-5.0000000","declination":"15.1234567","timezone":2})",
        {"daylen"}, "10:00:00.000", R"({"timezone":1,"sunset":"dusk"})");
    // The segment "1" is an array index here. Both next actions come from the same text, and only
    // the second one is changed.
    row("rt_presencesimulation_t",
        fill(R"({"last_actions":[%1],"next_actions":[%1,%1]})", {Action}),
        {"next_actions", "1", "value"}, "0", R"({"next_actions":[{"item":1}]})");
    row("rt_installation_t",
        fill(R"({"installation_id":"I1","description":"Home","master":"M1","cloud_enabled":true,"cloud":{"cloud_api_token":"t"},"mqtt_devices":{"u1":%1}})",
             {Device}),
        {"mqtt_devices", "u1", "enabled"}, Off, R"({"description":"x","mqtt_devices":{"u2":{"enabled":2}}})");
    row("rt_notify_t", fill(R"({"user":{"1700000000":%1},"system":{"1700000001":%1}})", {Notify}),
        {"system", "1700000001", "read"}, Off, R"({"user":{"1":{"read":"no"}}})");
    // The path starts at the entry's key and leaves out "objects_list", although the JSON form has
    // that level. Classes holding several maps keep the name in the path, as "system" in the row
    // above.
    row("rt_scenary_t", R"({"objects_list":{"3":{"execution":true}}})", {"3", "execution"}, Off,
        R"({"objects_list":{"3":{"execution":3}}})");
    row("rt_smartbutton_t", R"({"state":"recindex","rec_scena":"3"})", {"state"}, "stop",
        R"({"rec_scena":"1","state":0})");
    row("rt_thermo_t", fill(R"({"objects_list":{"5":{"thermo":%1,"hydro":%2}}})", {Thermo, Hydro}),
        {"5", "hydro", "setpoint"}, 50.0, R"({"objects_list":{"5":{"thermo":{"setpoint":"x"}}}})");
    row("rt_items_t", R"({"objects_list":{"10":{"value":"1"},"2":{"value":"x"}}})",
        {"10", "value"}, "0", R"({"objects_list":{"2":{"value":2}}})");
    row("rt_drivers_knx_t",
        fill(R"({"status":{"1":{"loop_execution":true,"info":%1}},"interfaces":[%2,%2]})",
             {KnxInfo, KnxInterface}),
        {"interfaces", "1", "ip"}, "10.0.0.2", R"({"interfaces":[{"id":"x"}]})");
    row("rt_drivers_baos_t",
        fill(R"({"status":{"1":{"loop_execution":true,"info":%1}},"interfaces":[%2]})",
             {BaosInfo, BaosInterface}),
        {"status", "1", "info", "inProgramming"}, Off, R"({"status":{"1":{"info":{"inDownload":0}}}})");
    // The path goes from the drivers record through the KNX driver and a status entry to one info
    // field. The BAOS status is an empty object and must be written back as such, not left out.
    // The wrong input is a single string where a list is expected.
    row("rt_drivers_t",
        fill(R"({"knx_mode":["kdrive","baos"],"driver_knx":{"status":{"1":{"loop_execution":true,"info":%1}},"interfaces":[%2]},"driver_baos":{"status":{},"interfaces":[%3]},"driver_internal":{"sensors":{"t":1}}})",
             {KnxInfo, KnxInterface, BaosInterface}),
        {"driver_knx", "status", "1", "info", "deviceNotFound"}, "0",
        R"({"knx_mode":"kdrive"})");
    row("rt_system_t",
        R"({"datetime":"2024-05-01T10:00:00.000","connections":{"mqtt":{"cloud-I1":{"connected":true}}}})",
        {"connections", "mqtt", "cloud-I1", "connected"}, Off,
        R"({"datetime":"2024-05-01T10:00:00.000","connections":{"mqtt":{"x":{"connected":"1"}}}})");
    row("psi_object_presencesimulation_minute_t", R"({"actions":{"12":"1","7":"0"}})",
        {"7"}, "1", R"({"actions":{"12":1}})");
    // Neither "minutes" nor "actions" appears in the path: "5" selects the minute and "12" the
    // action in it.
    row("psi_object_presencesimulation_hour_t", R"({"minutes":{"5":{"actions":{"12":"1"}}}})",
        {"5", "12"}, "0", R"({"minutes":{"5":{"actions":[]}}})");
    // Action "13" is not in the sample, so this path adds an entry to an existing minute instead
    // of changing one.
    row("psi_object_presencesimulation_day_t",
        R"({"hours":{"10":{"minutes":{"5":{"actions":{"12":"1"}}}}}})", {"10", "5", "13"}, "1",
        R"({"hours":{"10":{"minutes":{"5":7}}}})");
    // The wrong value lies at the innermost level, so the refusal has to travel up through minute,
    // hour and day to the week.
    row("psi_object_presencesimulation_week_t",
        R"({"days":{"1":{"hours":{"10":{"minutes":{"5":{"actions":{"12":"1"}}}}}}}})",
        {"1", "10", "5", "12"}, "0", R"({"days":{"1":{"hours":{"10":{"minutes":{"5":{"actions":{"1":true}}}}}}}})");
}

// Creates each class the way code holding only its name would: from name to pointer type, to meta
// object, to instance.
void tst_realtime_records::createdByClassName()
{
    QFETCH(QString, name);
    const Kind kind = kinds().value(name);
    // The types are looked up as pointers, hence the added asterisk. UnknownType means that no
    // pointer type is registered under this name.
    const int type = QMetaType::type(kind.qualified + '*');
    QVERIFY2(type != QMetaType::UnknownType, kind.qualified.constData());
    const QMetaObject *meta = QMetaType::metaObjectForType(type);
    QVERIFY(meta);
    QObject parent;
    // newInstance finds only constructors marked Q_INVOKABLE and matches the argument type by
    // name, so it must be spelled QObject * exactly. It returns null if nothing fits.
    QObject *made = meta->newInstance(Q_ARG(QObject *, &parent));
    QVERIFY(made);
    // The parent given must arrive in the object; it also deletes the object at the end of the
    // test.
    QCOMPARE(made->parent(), &parent);
    // metaObject() is virtual, so this shows the class really built and would expose a base class
    // created in its place.
    QCOMPARE(QByteArray(made->metaObject()->className()), kind.qualified);
}

void tst_realtime_records::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QJsonObject, sample);
    const auto record = make(name);
    QString error;
    QVERIFY2(record->fromJson(sample, &error), qPrintable(error));
    // Comparing the whole object catches lost fields as well as additional ones.
    QCOMPARE(record->toJson(), sample);

    // A second record read from the first one's output must be equal by compare too, which ties
    // the record's own comparison to its JSON form.
    const auto again = make(name);
    QVERIFY(again->fromJson(record->toJson()));
    QVERIFY(again->compare(record.get()));
}

void tst_realtime_records::copyIsIndependent()
{
    QFETCH(QString, name);
    QFETCH(QJsonObject, sample);
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);

    QObject owner;
    const Kind kind = kinds().value(name);
    // The source has an owner on purpose, so the test can see that the parent is not copied along.
    // The owner also frees it if a check returns early.
    rt_record_t *source = kind.make(&owner);
    QVERIFY(source->fromJson(sample));

    const std::unique_ptr<rt_record_t> copy(kind.copy(*source));
    QVERIFY(!copy->parent());
    QVERIFY(copy->compare(source));
    QCOMPARE(copy->toJson(), sample);

    // nothing of the copy is shared with the original
    const QList<QObject *> mine = copy->findChildren<QObject *>();
    // findChildren searches all levels, so a nested record shared deep inside would be found as
    // well.
    for (QObject *theirs : source->findChildren<QObject *>())
        QVERIFY(!mine.contains(theirs));

    QString error;
    // The path and value of the row differ from the sample; a value equal to the old one would
    // make the next check fail.
    QCOMPARE(copy->apply(path, value, nullptr, &error), rt_record_t::ApplyOk);
    QVERIFY2(!copy->compare(source), "the change below the copy is seen by compare");
    // Reading the source again after the change in the copy shows that they share no data, which
    // comparing child addresses alone would not show for plain values.
    QCOMPARE(source->toJson(), sample);
}

void tst_realtime_records::wrongTypesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QJsonObject, sample);
    QFETCH(QJsonObject, bad);
    const auto record = make(name);
    // The sample is loaded first so that "unchanged" can be told apart from "reset to defaults"
    // after the refusal.
    QVERIFY(record->fromJson(sample));
    QString error;
    QVERIFY(!record->fromJson(bad, &error));
    QVERIFY(!error.isEmpty());
    // Refused input must leave no trace, including from the valid fields standing beside the wrong
    // one.
    QCOMPARE(record->toJson(), sample);
}

void tst_realtime_records::readingTwiceLeaksNothing()
{
    QFETCH(QString, name);
    QFETCH(QJsonObject, sample);
    QFETCH(QJsonObject, bad);
    const auto record = make(name);
    QVERIFY(record->fromJson(sample));
    // Counted after the first reading, because that one may rightly create nested records and list
    // entries. From here on the number must stay level.
    const int before = liveObjects;
    QVERIFY(record->fromJson(sample));
    // A refused reading also has to free whatever it had built before it met the wrong value.
    QVERIFY(!record->fromJson(bad));
    // The test runs no event loop in between, so objects merely scheduled with deleteLater would
    // still be counted here.
    QCOMPARE(int(liveObjects), before);
}

// A sample per class: a value of a new record, by path in its JSON form.
void tst_realtime_records::defaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("expected");

    // The tag is separate from the class name, since one class may have several rows.
    auto row = [](const char *tag, const char *name, QStringList path, QJsonValue expected) {
        QTest::newRow(tag) << QString::fromLatin1(name) << path << expected;
    };
    row("item value", "rt_object_item_t", {"value"}, "");
    row("scenario not running", "rt_object_scenary_t", {"execution"}, false);
    row("connection down", "rt_object_connection_t", {"connected"}, false);
    // An empty container is written as an empty object; if the key were omitted, the lookup would
    // return Undefined and the row would fail.
    row("no connections", "rt_object_connections_t", {"mqtt"}, QJsonObject());
    row("notify verbosity", "rt_object_notify_t", {"verbosity"}, "info");
    row("notify unread", "rt_object_notify_t", {"read"}, false);
    row("notify no args", "rt_object_notify_t", {"args"}, QJsonArray());
    // A new record does not start at 0, which could be a real reading, but at absolute zero.
    row("thermo temperature invalid", "rt_object_thermo_t", {"actual_temp"}, -273.15);
    row("thermo mode", "rt_object_thermo_t", {"operation_mode"}, 0);
    row("hydro temperature invalid", "rt_object_hydro_t", {"actual_temp"}, -273.15);
    // Nested records exist from construction on, so their fields can be read before any input has
    // arrived.
    row("thermostat parts present", "rt_object_thermostat_t", {"thermo", "actual_temp"}, -273.15);
    row("cloud token", "rt_object_installation_cloud_t", {"cloud_api_token"}, "");
    row("device disabled", "rt_object_installation_mqtt_device_t", {"enabled"}, false);
    // The value is -1 because 0 is a usable id, as the BAOS samples show.
    row("knx info no interface", "rt_object_driver_knx_status_info_t", {"interfaceId"}, -1);
    row("knx status info present", "rt_object_driver_knx_status_t", {"info", "deviceNotFound"}, "");
    row("knx interface id", "rt_object_driver_knx_interface_t", {"id"}, 0);
    row("baos info no interface", "rt_object_driver_baos_status_info_t", {"interfaceId"}, -1);
    row("baos not programming", "rt_object_driver_baos_status_t", {"info", "inProgramming"}, false);
    row("baos interface type", "rt_object_driver_baos_interface_t", {"type"}, "");
    row("action item", "rt_object_presencesimulation_action_t", {"item"}, "");
    // An unset time is written as an empty string and not as null or a missing key.
    row("astro sunset unset", "rt_astronomical_t", {"sunset"}, "");
    row("astro timezone", "rt_astronomical_t", {"timezone"}, 0);
    row("no last actions", "rt_presencesimulation_t", {"last_actions"}, QJsonArray());
    row("cloud disabled", "rt_installation_t", {"cloud_enabled"}, false);
    row("installation cloud present", "rt_installation_t", {"cloud", "cloud_api_token"}, "");
    row("no users", "rt_installation_t", {"mqtt_devices"}, QJsonObject());
    row("no user notifications", "rt_notify_t", {"user"}, QJsonObject());
    row("no scenarios", "rt_scenary_t", {"objects_list"}, QJsonObject());
    row("smart button stopped", "rt_smartbutton_t", {"state"}, "stop");
    row("smart button no scenario", "rt_smartbutton_t", {"rec_scena"}, "");
    row("no thermostats", "rt_thermo_t", {"objects_list"}, QJsonObject());
    row("no items", "rt_items_t", {"objects_list"}, QJsonObject());
    row("knx no interfaces", "rt_drivers_knx_t", {"interfaces"}, QJsonArray());
    row("baos no status", "rt_drivers_baos_t", {"status"}, QJsonObject());
    row("no knx modes", "rt_drivers_t", {"knx_mode"}, QJsonArray());
    row("knx driver present", "rt_drivers_t", {"driver_knx", "status"}, QJsonObject());
    row("internal driver empty", "rt_drivers_t", {"driver_internal"}, QJsonObject());
    row("clock unset", "rt_system_t", {"datetime"}, "");
    row("system connections present", "rt_system_t", {"connections", "mqtt"}, QJsonObject());
    row("minute no actions", "psi_object_presencesimulation_minute_t", {"actions"}, QJsonObject());
    row("hour no minutes", "psi_object_presencesimulation_hour_t", {"minutes"}, QJsonObject());
    row("day no hours", "psi_object_presencesimulation_day_t", {"hours"}, QJsonObject());
    row("week no days", "psi_object_presencesimulation_week_t", {"days"}, QJsonObject());
}

void tst_realtime_records::defaults()
{
    QFETCH(QString, name);
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, expected);
    // Uses a record that has never been read into or changed, so the result comes from the
    // constructor alone.
    QCOMPARE(at(make(name)->toJson(), path), expected);
}

// The getters the program calls, with their value types.
void tst_realtime_records::typedGetters()
{
    rt_smartbutton_t button;
    QCOMPARE(button.getState(), database::definition::type_smartbutton_state_t::stop);
    // The path interface takes the JSON text while the getter returns the enum value, so this
    // covers the conversion between them.
    QVERIFY(button.apply({"state"}, "recindex") == rt_record_t::ApplyOk);
    QCOMPARE(button.getState(), database::definition::type_smartbutton_state_t::recindex);

    rt_system_t system;
    // An invalid date in the getter is the counterpart of the empty string in the JSON form.
    QVERIFY(!system.getDatetime().isValid());
    QVERIFY(system.getConnections());
    QVERIFY(system.getConnections()->getMqtt().isEmpty());

    rt_object_thermostat_t thermostat;
    QVERIFY(thermostat.getThermo()->getActualTemp() <= -273.0);
    QVERIFY(thermostat.getHydro());

    rt_astronomical_t astro;
    // Only two of the record's fields are given, and that is accepted: missing fields are no
    // error, unlike fields of a wrong type.
    QVERIFY(astro.fromJson(json(R"({"daylen":"14:29:00.000","sunrice":"2024-05-01T06:02:00.000"})")));
    QCOMPARE(astro.getDaylen(), QTime(14, 29));
    // The text carries no offset and is expected as local time, which is also what this QDateTime
    // constructor uses.
    QCOMPARE(astro.getSunrice(), QDateTime(QDate(2024, 5, 1), QTime(6, 2)));

    rt_installation_t installation;
    QVERIFY(installation.fromJson(json(
        R"({"installation_id":"I1","cloud_enabled":true,"mqtt_devices":{"b":{"username":"ub"},"a":{"username":"ua"}}})")));
    QCOMPARE(installation.getInstallationid(), QStringLiteral("I1"));
    QVERIFY(installation.getCloud_enabled());
    // The keys are those of the map, sorted, and not the user names inside the entries; the input
    // lists "b" first.
    QCOMPARE(installation.getObjects().keys(), (QStringList{"a", "b"}));
    QCOMPARE(installation.list("a")->getUsername(), QStringLiteral("ua"));
    // Asking for an unknown key returns null.
    QVERIFY(!installation.list("c"));

    rt_items_t items;
    QVERIFY(items.fromJson(json(R"({"objects_list":{"2":{"value":"b"},"10":{"value":"a"}}})")));
    // Keys are ordered as strings, so "10" comes before "2". Code that needs numeric order has to
    // sort for itself.
    QCOMPARE(items.getObjects().keys(), (QStringList{"10", "2"}));
    QCOMPARE(items.list("2")->getValue(), QStringLiteral("b"));

    rt_drivers_knx_t knx;
    QVERIFY(knx.fromJson(json(fill(R"({"interfaces":[%1]})", {KnxInterface}).constData())));
    QCOMPARE(knx.getInterfaces(0)->getAddress(), QStringLiteral("1.1.250"));
    // An index past the end and a negative one both give null, so callers can test the pointer
    // instead of the range.
    QVERIFY(!knx.getInterfaces(1));
    QVERIFY(!knx.getInterfaces(-1));

    rt_object_driver_baos_status_info_t baos;
    QVERIFY(baos.fromJson(json(BaosInfo)));
    QVERIFY(baos.getInProgramming());
    QVERIFY(!baos.getDeviceInDownload());
    QVERIFY(baos.getDeviceInWrite());

    psi_object_presencesimulation_minute_t minute;
    QVERIFY(minute.fromJson(json(R"({"actions":{"12":"1"}})")));
    QCOMPARE(minute.getActions().value("12"), QStringLiteral("1"));
}

// Setters take over parentless records and copy records someone owns.
void tst_realtime_records::setterOwnership()
{
    rt_object_thermostat_t thermostat;
    // Remembered because the thermostat keeps this very object for its whole life here: each
    // setter call below changes its content, not its address.
    rt_object_thermo_t *held = thermostat.getThermo();

    // QPointer becomes null when the object is destroyed, so the test can observe the deletion
    // without touching freed memory.
    QPointer<rt_object_thermo_t> loose = new rt_object_thermo_t;
    loose->setSetpoint(20.0);
    // Goes through the property system, which must accept the typed pointer and pass it to the
    // setter. setProperty returns false for an undeclared property or a value it cannot convert.
    QVERIFY(thermostat.setProperty("thermo", QVariant::fromValue(loose.data())));
    QCOMPARE(thermostat.getThermo(), held);
    QCOMPARE(held->getSetpoint(), 20.0);
    QVERIFY(!loose); // taken over and freed

    QObject owner;
    QPointer<rt_object_thermo_t> owned = new rt_object_thermo_t(&owner);
    owned->setSetpoint(23.0);
    thermostat.setThermo(owned);
    // The record belonged to owner, so it is still alive and only its content was copied.
    QVERIFY(owned);
    QCOMPARE(held->getSetpoint(), 23.0);

    // Null does not remove the nested record but resets it: the setpoint falls from 23 to 0 and
    // the held pointer stays valid.
    thermostat.setThermo(nullptr);
    QCOMPARE(held->getSetpoint(), 0.0);

    rt_items_t items;
    QPointer<rt_object_item_t> fresh = new rt_object_item_t;
    rt_items_t other;
    // A path consisting of just a new key, with an object as value, creates the entry "b".
    QVERIFY(other.apply({"b"}, json(R"({"value":"2"})")) == rt_record_t::ApplyOk);
    rt_object_item_t *foreign = other.list("b");
    // One call mixes the three cases: a parentless record, one owned by another table and a null.
    items.setObjects_list({{"a", fresh.data()}, {"b", foreign}, {"c", nullptr}});
    // Unlike the thermostat, the map had nothing under "a", so the given object itself becomes the
    // entry.
    QCOMPARE(items.list("a"), fresh.data());
    QCOMPARE(fresh->parent(), &items);
    // The foreign record stays in its own table, and this table holds a separate copy with the
    // same value.
    QVERIFY(items.list("b") != foreign);
    QCOMPARE(items.list("b")->getValue(), QStringLiteral("2"));
    QCOMPARE(foreign->parent(), &other);
    // The null under "c" leaves no entry behind, not even an empty one.
    QCOMPARE(items.getObjects().keys(), (QStringList{"a", "b"}));
}

// A map setter given a whole map, entry by entry: "same" (the record held
// under the key), "fresh" (a parentless record), "owned" (a record someone
// else owns), "null", or "from:<key>" (the record held under another key).
// The map ends with the given keys; records kept under their key keep their
// address and take the given content; what leaves the map is deleted later;
// each entry's requests reach the table under its own key.
void tst_realtime_records::mapSetter_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("deleted");

    QTest::newRow("fill from empty") << QStringList{} << QStringList{"1=fresh", "2=fresh"}
                                     << QStringList{"1", "2"} << QStringList{} << QStringList{};
    QTest::newRow("same map again") << QStringList{"1", "3", "5"}
                                    << QStringList{"1=same", "3=same", "5=same"}
                                    << QStringList{"1", "3", "5"} << QStringList{"1", "3", "5"}
                                    << QStringList{};
    // Key "1" gets a new record while one is already held: the old object stays and its name
    // changes from "old 1" to "new 1". Nothing held before is deleted.
    QTest::newRow("content taken in place") << QStringList{"1", "3"}
                                            << QStringList{"1=fresh", "3=same"}
                                            << QStringList{"1", "3"} << QStringList{"1", "3"}
                                            << QStringList{};
    QTest::newRow("null first") << QStringList{"1", "3", "5"}
                                << QStringList{"1=null", "3=same", "5=same"}
                                << QStringList{"3", "5"} << QStringList{"3", "5"}
                                << QStringList{"1"};
    QTest::newRow("null among new records") << QStringList{} << QStringList{"1=fresh", "2=null", "3=fresh"}
                                            << QStringList{"1", "3"} << QStringList{} << QStringList{};
    // The null belongs to a key that was not held, so it neither adds nor deletes anything.
    QTest::newRow("null last") << QStringList{"1"} << QStringList{"1=same", "2=null"}
                               << QStringList{"1"} << QStringList{"1"} << QStringList{};
    // The new keys fall around the kept one: "2" lies between old keys and "6" behind them, while
    // "1" and "5" disappear. This exercises removal and insertion in the same call.
    QTest::newRow("keys removed and added") << QStringList{"1", "3", "5"}
                                            << QStringList{"2=fresh", "3=same", "6=fresh"}
                                            << QStringList{"2", "3", "6"} << QStringList{"3"}
                                            << QStringList{"1", "5"};
    QTest::newRow("owned record copied") << QStringList{"1"} << QStringList{"1=same", "2=owned", "3=fresh"}
                                         << QStringList{"1", "2", "3"} << QStringList{"1"}
                                         << QStringList{};
    // The record held under "1" is offered under "2". The entry at "2" takes its content, so its
    // name is "old 1", but it is another object; the original is deleted with its old key.
    QTest::newRow("record moved to another key") << QStringList{"1", "3"}
                                                 << QStringList{"2=from:1", "3=same"}
                                                 << QStringList{"2", "3"} << QStringList{"3"}
                                                 << QStringList{"1"};
    QTest::newRow("emptied") << QStringList{"1", "3"} << QStringList{} << QStringList{}
                             << QStringList{} << QStringList{"1", "3"};
}

void tst_realtime_records::mapSetter()
{
    QFETCH(QStringList, initial);
    QFETCH(QStringList, given);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, deleted);

    rt_notify_t notify;
    QJsonObject users;
    for (const QString &key : qAsConst(initial))
        users.insert(key, QJsonObject{{"name", "old " + key}});
    QVERIFY(notify.fromJson(QJsonObject{{"user", users}}));
    // Guarded pointers, since some of these records are gone by the end of the test.
    QMap<QString, QPointer<rt_object_notify_t>> before;
    for (const QString &key : qAsConst(initial))
        before.insert(key, notify.userlist(key));

    QObject owner;
    QMap<QString, rt_object_notify_t *> incoming;
    QMap<QString, QString> names;
    for (const QString &entry : qAsConst(given)) {
        // For "2=from:1" the key is "2" and the rest is "from:1"; cutting off the five characters
        // of "from:" leaves "1", the key to take the record from.
        const QString key = entry.section('=', 0, 0);
        const QString what = entry.section('=', 1);
        rt_object_notify_t *record = nullptr;
        if (what == "same") {
            record = before.value(key);
        } else if (what.startsWith("from:")) {
            record = before.value(what.mid(5));
        } else if (what == "fresh" || what == "owned") {
            // Only "owned" gets a parent, and having one is what makes the setter copy instead of
            // take over.
            record = new rt_object_notify_t(what == "owned" ? &owner : nullptr);
            record->setName("new " + key);
        }
        // The names are noted before the setter runs, because afterwards a given record may have
        // been freed or overwritten. Null entries have no name but still go into the map.
        if (record)
            names.insert(key, record->getName());
        incoming.insert(key, record);
    }
    notify.setUser(incoming);

    // The map returns its keys sorted, so the expected lists in the rows must be in string order
    // too.
    QCOMPARE(notify.getUserNotify().keys(), keys);
    for (const QString &key : qAsConst(keys)) {
        rt_object_notify_t *entry = notify.userlist(key);
        QVERIFY(entry);
        QCOMPARE(entry->parent(), &notify);
        QCOMPARE(entry->getName(), names.value(key));
        // Checked in both directions: kept keys must hold the old object and other keys must not.
        // Dropped records are still alive at this point, so a new one cannot happen to reuse an
        // old address.
        QCOMPARE(kept.contains(key), before.value(key) == entry);
    }
    // Created after setUser, so signals sent during the call itself are not counted.
    QSignalSpy spy(&notify, &rt_record_t::onRequest);
    for (const QString &key : qAsConst(keys))
        notify.userlist(key)->requestSetRead(true);
    // Exactly one signal per entry: an entry connected twice would give too many, an unconnected
    // one too few.
    QCOMPARE(spy.count(), keys.size());
    // The path must carry the present key. For the moved record that is "user/2/read"; a
    // connection left from its former place would report "user/1/read".
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toString(), "user/" + keys.at(i) + "/read");

    // Deferred deletions wait for an event loop, which this test does not run, so they are carried
    // out here. Without this call the dropped records would still exist in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Also a two-way check: records listed as deleted are gone, and all other earlier ones are
    // still alive.
    for (const QString &key : qAsConst(initial))
        QCOMPARE(before.value(key).isNull(), deleted.contains(key));
    // Records that came with an owner still belong to it, so the setter neither deleted nor
    // reparented them.
    QCOMPARE(owner.children().size(), given.filter("owned").size());
}

// Records of unrelated classes share the same base type, so these calls compile and the class has
// to be checked at run time. A different class or null simply counts as not equal, and copying
// from another class reports failure.
void tst_realtime_records::compareOtherClass()
{
    rt_object_item_t item;
    rt_object_scenary_t scenario;
    QVERIFY(!item.compare(&scenario));
    QVERIFY(!item.compare(nullptr));
    QVERIFY(!item.copyFrom(scenario));
}

// Provides a QCoreApplication without any GUI, which is enough for posted events such as the
// deferred deletions in mapSetter.
QTEST_GUILESS_MAIN(tst_realtime_records)

#include "tst_realtime_records.moc"
