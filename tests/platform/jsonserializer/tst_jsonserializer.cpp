/*
 * Checks how JsonSerializer turns values and QObject trees into JSON and back, and how it reports
 * what it refuses. Most tests start from a SampleSettings populated by fill(), serialize it and
 * compare either single paths or the whole JSON, so fill() and the expected rows must change
 * together. Tests about failure also compare SampleItem::alive() with a count taken beforehand,
 * which reveals objects left behind or deleted too often. The meta-type and converter
 * registrations in initTestCase() have to come first, as the later tests look up types by id or
 * name.
 */
#include "JsonSerializer.h"
#include "SampleGroup.h"
#include "SampleItem.h"
#include "SampleRecord.h"
#include "SampleSettings.h"
#include "SampleSpecialItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPoint>
#include <QScopedPointer>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using jsonserializer::JsonSerializer;
using Polymorphing = JsonSerializer::Polymorphing;

// An enum known to the meta-type system but not declared with Q_ENUM.
enum class PlainLevel { Low, High };
// Lets a QVariant carry the enum. No key names are known for it, so its test row works with the
// number alone: High is 1.
Q_DECLARE_METATYPE(PlainLevel)

namespace {

// A leap day with non-zero milliseconds in UTC, so a lost fraction or a shift to local time
// changes the text 2024-02-29T13:45:30.123Z.
const QDateTime Stamp(QDate(2024, 2, 29), QTime(13, 45, 30, 123), Qt::UTC);
const QUuid Uuid(QStringLiteral("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b"));

// Returns an item without a parent. The caller must hand it to one of the SampleSettings item
// setters, which adopts it, or delete it.
SampleItem *makeItem(const QString &name, int value, SampleItem::Kind kind)
{
    auto *item = new SampleItem;
    item->m_name = name;
    item->m_value = value;
    item->m_kind = kind;
    return item;
}

// Sets every property to something other than its default.
void fill(SampleSettings &s)
{
    // The values are chosen to expose lossy conversions, and serializedForm_data() lists the JSON
    // expected for them. Groups and items need care with ownership, the other fields are simply
    // assigned.
    s.m_flag = true;
    s.m_count = 42;
    // Above the int maximum of 2147483647 but within uint, so a detour through int would alter it.
    s.m_size = 4000000000u;
    // This is -(2^53 - 1), the end of the range in which a double holds every integer exactly.
    s.m_big = -9007199254740991LL;
    s.m_ubig = 12345678901234ULL;
    s.m_ratio = 0.25;
    s.m_scale = 1.5f;
    s.m_name = QStringLiteral("Living");
    s.m_tags = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // The length is passed explicitly because the data starts with a zero byte; without it the
    // array would be empty.
    s.m_blob = QByteArray("\x00\x01\xfe", 3);
    s.m_stamp = Stamp;
    s.m_day = QDate(2024, 2, 29);
    s.m_time = QTime(7, 8, 9, 10);
    s.m_uuid = Uuid;
    s.m_url = QUrl(QStringLiteral("https://example.org/a b?q=1"));
    s.m_raw = QJsonValue(QStringLiteral("x"));
    s.m_rawObject = QJsonObject{{QStringLiteral("k"), 1}};
    s.m_rawArray = QJsonArray{1, QStringLiteral("two")};
    // A date inside a variant becomes the JSON string "2020-01-02". JSON has no date type, so
    // nothing in the output tells a reader that it was a date.
    s.m_any = QVariant(QDate(2020, 1, 2));
    s.m_map = QVariantMap{{QStringLiteral("n"), 1},
                          {QStringLiteral("nested"), QVariantList{true, QByteArray("hi")}}};
    s.m_hash = QVariantHash{{QStringLiteral("h"), 2.5}};
    s.m_list = QVariantList{1, QStringLiteral("x")};
    s.m_mode = SampleSettings::Beta;
    // OptA is 1 and OptC is 4, so the stored value is 5.
    s.setOptions(SampleSettings::OptA | SampleSettings::OptC);
    s.m_ints = {1, 2, 3};
    s.m_doubles = {0.5, -1.25};
    s.m_strings = {QStringLiteral("x")};
    s.m_kinds = {SampleItem::Kind::Scene, SampleItem::Kind::Light};
    // The setters take over the new items and delete those from an earlier call, so nothing has to
    // be freed here.
    s.setItem(makeItem(QStringLiteral("main"), 7, SampleItem::Kind::Blind));
    s.setItems({makeItem(QStringLiteral("one"), 1, SampleItem::Kind::Light),
                makeItem(QStringLiteral("two"), 2, SampleItem::Kind::Scene)});
    s.setItemMap({{QStringLiteral("a"), makeItem(QStringLiteral("ma"), 3, SampleItem::Kind::Light)}});
    s.setItemHash({{QStringLiteral("b"), makeItem(QStringLiteral("hb"), 4, SampleItem::Kind::Blind)}});
    // The group has no setter, so its members are changed through the pointer.
    s.global()->m_host = QStringLiteral("broker.local");
    s.global()->m_port = 8883;
    // Set only to prove that it stays out of the output and is not copied to another object.
    s.m_transient = 99;
}

// The value at a dotted path; Undefined when absent.
QJsonValue valueAt(const QJsonObject &object, const QString &path)
{
    // Each step goes through toObject(), which is empty for anything that is not an object, so a
    // missing or scalar part ends in Undefined instead of failing. "global.port" first picks the
    // group, then its port. Array elements cannot be addressed this way.
    QJsonValue value = object;
    for (const QString &key : path.split(QLatin1Char('.')))
        value = value.toObject().value(key);
    return value;
}

// Accepts an object or an array at the top level. Text that does not parse gives an empty array,
// and toObject() on that gives an empty object, so a typo in a test row would look like "{}"
// unless the caller checks for it.
QJsonValue parse(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

} // namespace

// Qt Test runs the private slots in declaration order after initTestCase(). A slot ending in _data
// fills the table for the slot of the same base name, which then runs once per row and reads its
// columns with QFETCH by the same names and types.
class TestJsonSerializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serializedForm_data();
    void serializedForm();
    void objectRoundTrip();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void acceptedInput_data();
    void acceptedInput();
    void missingAndUnknownKeys();
    void rejectedInput_data();
    void rejectedInput();
    void malformedJson_data();
    void malformedJson();
    void invalidCalls();
    void cycleIsAnError();
    void polymorphicOutput_data();
    void polymorphicOutput();
    void polymorphicInput_data();
    void polymorphicInput();
    void polymorphicRoundTrip();
    void containerConverters();
    void ownership();
    void textForms_data();
    void textForms();
    void concurrentUse();

private:
    // Shared by the tests that need no particular polymorphing mode. No test calls
    // setPolymorphing() on it; those that depend on the mode create their own serializer.
    JsonSerializer m_serializer;
};

// Runs once before the other slots and registers what they rely on: converters for the item
// containers and the enum list, then the object pointer types.
void TestJsonSerializer::initTestCase()
{
    JsonSerializer::registerListConverters<SampleItem *>();
    JsonSerializer::registerMapConverters<SampleItem *>();
    JsonSerializer::registerHashConverters<SampleItem *>();
    JsonSerializer::registerListConverters<SampleItem::Kind>();
    // Registration ties the type name to an id. polymorphicOutput() needs this to find a class
    // from text such as "SampleGroup*", and other tests use the ids directly.
    qRegisterMetaType<SampleItem *>();
    qRegisterMetaType<SampleSpecialItem *>();
    qRegisterMetaType<SampleGroup *>();
    qRegisterMetaType<SampleSettings *>();
}

// Each row gives a dotted path into the serialized settings and the JSON value expected there,
// matching what fill() assigned. Undefined stands for a key that must not exist.
void TestJsonSerializer::serializedForm_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    // Builds the complete object expected for an item. The comparison is exact, so an additional
    // key such as "@class" would fail the rows that use it.
    const auto item = [](const QString &name, int value, int kind) {
        return QJsonObject{{"name", name}, {"value", value}, {"kind", kind}};
    };
    QTest::newRow("bool") << "flag" << QJsonValue(true);
    QTest::newRow("int") << "count" << QJsonValue(42);
    // QJsonValue has no unsigned constructor, so unsigned values are widened to qint64 here.
    QTest::newRow("uint") << "size" << QJsonValue(qint64(4000000000LL));
    QTest::newRow("qint64") << "big" << QJsonValue(qint64(-9007199254740991LL));
    QTest::newRow("quint64") << "ubig" << QJsonValue(qint64(12345678901234LL));
    QTest::newRow("double") << "ratio" << QJsonValue(0.25);
    QTest::newRow("float") << "scale" << QJsonValue(1.5);
    QTest::newRow("string") << "name" << QJsonValue("Living");
    QTest::newRow("string list") << "tags" << QJsonValue(QJsonArray{"a", "b"});
    // The bytes 00 01 fe split into the 6-bit groups 0, 0, 7 and 62, which Base64 writes as A, A,
    // H and +.
    QTest::newRow("bytes as Base64") << "blob" << QJsonValue("AAH+");
    QTest::newRow("date-time") << "stamp" << QJsonValue("2024-02-29T13:45:30.123Z");
    QTest::newRow("date") << "day" << QJsonValue("2024-02-29");
    QTest::newRow("time") << "time" << QJsonValue("07:08:09.010");
    QTest::newRow("uuid") << "uuid" << QJsonValue("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b");
    // The space in the path is written percent-encoded, as %20.
    QTest::newRow("url") << "url" << QJsonValue("https://example.org/a%20b?q=1");
    QTest::newRow("json value") << "raw" << QJsonValue("x");
    QTest::newRow("json object") << "rawObject" << QJsonValue(QJsonObject{{"k", 1}});
    QTest::newRow("json array") << "rawArray" << QJsonValue(QJsonArray{1, "two"});
    QTest::newRow("variant") << "any" << QJsonValue("2020-01-02");
    // Conversion applies at any depth here: the byte array "hi" inside the nested list has to come
    // out as Base64 too.
    QTest::newRow("variant map")
        << "map" << QJsonValue(QJsonObject{{"n", 1}, {"nested", QJsonArray{true, "aGk="}}});
    QTest::newRow("variant hash") << "hash" << QJsonValue(QJsonObject{{"h", 2.5}});
    QTest::newRow("variant list") << "list" << QJsonValue(QJsonArray{1, "x"});
    // Enums and flags are written as numbers, not as key names: Beta is 1, and OptA with OptC is
    // 5.
    QTest::newRow("enum") << "mode" << QJsonValue(1);
    QTest::newRow("flags") << "options" << QJsonValue(5);
    QTest::newRow("int list") << "ints" << QJsonValue(QJsonArray{1, 2, 3});
    QTest::newRow("double list") << "doubles" << QJsonValue(QJsonArray{0.5, -1.25});
    QTest::newRow("string QList") << "strings" << QJsonValue(QJsonArray{"x"});
    // Scene is 2 and Light is 0, in list order.
    QTest::newRow("enum list") << "kinds" << QJsonValue(QJsonArray{2, 0});
    QTest::newRow("object") << "item" << QJsonValue(item("main", 7, 1));
    QTest::newRow("object list")
        << "items" << QJsonValue(QJsonArray{item("one", 1, 0), item("two", 2, 2)});
    QTest::newRow("object map") << "itemMap" << QJsonValue(QJsonObject{{"a", item("ma", 3, 0)}});
    QTest::newRow("object hash") << "itemHash" << QJsonValue(QJsonObject{{"b", item("hb", 4, 1)}});
    QTest::newRow("read-only group") << "global.port" << QJsonValue(8883);
    // These rows expect absence: a property with STORED false, the objectName that the test sets
    // on purpose, and the class key, which this serializer must not write.
    QTest::newRow("not stored") << "transient" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("objectName") << "objectName" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("no class key") << "@class" << QJsonValue(QJsonValue::Undefined);
}

void TestJsonSerializer::serializedForm()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);

    // A fresh object per row keeps the rows independent. The name is set so that the objectName
    // row proves the property is skipped rather than merely empty.
    SampleSettings settings;
    fill(settings);
    settings.setObjectName(QStringLiteral("named"));
    QString error;
    const QJsonObject json = m_serializer.serializeObject(&settings, &error);
    // Checked before the value, so that a failed conversion shows its message instead of only a
    // wrong value.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(valueAt(json, path), expected);
}

// Sends a filled object through JSON and back by three routes: a newly created object, an existing
// one filled in place, and text. Each result must serialize to the same JSON. A few fields are
// also compared directly, since a mistake made alike in both directions would leave the JSON
// unchanged.
void TestJsonSerializer::objectRoundTrip()
{
    // A baseline instead of zero, so the check does not depend on what else is alive. The inner
    // block ends before the final check, because the originals and copies must be destroyed by
    // then.
    const int itemsBefore = SampleItem::alive();
    {
        SampleSettings original;
        fill(original);
        const QJsonObject json = m_serializer.serializeObject(&original);

        QString error;
        // No parent is passed, so the scoped pointer is the sole owner of the copy and deletes it
        // together with its items.
        QScopedPointer<SampleSettings> copy(
            m_serializer.deserialize<SampleSettings *>(json, nullptr, &error));
        QVERIFY2(copy, qPrintable(error));
        QCOMPARE(m_serializer.serializeObject(copy.data()), json);
        QCOMPARE(copy->m_stamp, Stamp);
        QCOMPARE(copy->m_blob, original.m_blob);
        QCOMPARE(copy->m_kinds, original.m_kinds);
        QCOMPARE(copy->options(), SampleSettings::OptA | SampleSettings::OptC);
        QCOMPARE(copy->m_mode, SampleSettings::Beta);
        QCOMPARE(copy->global()->m_host, QStringLiteral("broker.local"));
        // The original holds 99, but the value was never written, so the copy keeps its default of
        // 0.
        QCOMPARE(copy->m_transient, 0);
        QVERIFY(copy->item());
        QCOMPARE(copy->item()->m_kind, SampleItem::Kind::Blind);
        QCOMPARE(copy->items().size(), 2);
        QCOMPARE(copy->items().at(1)->m_name, QStringLiteral("two"));
        QCOMPARE(copy->itemMap().value(QStringLiteral("a"))->m_value, 3);
        QCOMPARE(copy->itemHash().value(QStringLiteral("b"))->m_value, 4);

        // Filling an existing object gives the same result, as does the text form.
        SampleSettings target;
        QVERIFY(m_serializer.deserializeInto(json, &target, &error));
        QCOMPARE(m_serializer.serializeObject(&target), json);
        const QByteArray text = m_serializer.serializeTo(QVariant::fromValue(&original));
        QScopedPointer<SampleSettings> fromText(
            m_serializer.deserializeFrom(text, qMetaTypeId<SampleSettings *>(), nullptr, &error)
                .value<SampleSettings *>());
        QVERIFY2(fromText, qPrintable(error));
        QCOMPARE(m_serializer.serializeObject(fromText.data()), json);
    }
    QCOMPARE(SampleItem::alive(), itemsBefore);
}

// Rows pair a standalone value with its JSON. They lean towards limits and empty values, where a
// conversion is likeliest to lose something.
void TestJsonSerializer::valueRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QJsonValue>("json");

    QTest::newRow("bool") << QVariant(true) << QJsonValue(true);
    QTest::newRow("int") << QVariant(-5) << QJsonValue(-5);
    // The largest uint, 2^32 - 1, does not fit an int and must neither wrap nor turn negative.
    QTest::newRow("uint max") << QVariant(4294967295u) << QJsonValue(qint64(4294967295LL));
    // -2^63 is a power of two, so a double represents it exactly as well.
    QTest::newRow("qint64 min") << QVariant(std::numeric_limits<qint64>::min())
                                << QJsonValue(std::numeric_limits<qint64>::min());
    // 2^63 + 2048 is beyond qint64 but still exact as a double, because neighbouring doubles are
    // 2048 apart in that range.
    QTest::newRow("quint64 above qint64")
        << QVariant(quint64(9223372036854777856ULL)) << QJsonValue(9223372036854777856.0);
    QTest::newRow("ushort") << QVariant::fromValue(quint16(65535)) << QJsonValue(65535);
    QTest::newRow("double") << QVariant(0.1) << QJsonValue(0.1);
    QTest::newRow("float") << QVariant(1.5f) << QJsonValue(1.5);
    QTest::newRow("string") << QVariant(QStringLiteral("grüße")) << QJsonValue("grüße");
    QTest::newRow("string list") << QVariant(QStringList{"a", ""}) << QJsonValue(QJsonArray{"a", ""});
    // The two bytes ff 00 fill three Base64 characters and one padding sign: "/wA=".
    QTest::newRow("bytes") << QVariant(QByteArray("\xff\x00", 2)) << QJsonValue("/wA=");
    QTest::newRow("date-time utc") << QVariant(Stamp) << QJsonValue("2024-02-29T13:45:30.123Z");
    // The offset of 3600 seconds has to survive as +01:00; converting to UTC would give 07:00 and
    // lose it.
    QTest::newRow("date-time offset")
        << QVariant(QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::OffsetFromUTC, 3600))
        << QJsonValue("2024-01-01T08:00:00.000+01:00");
    // An invalid date-time maps to an empty string and must be read back as invalid without an
    // error.
    QTest::newRow("invalid date-time") << QVariant(QDateTime()) << QJsonValue("");
    QTest::newRow("date") << QVariant(QDate(1999, 12, 31)) << QJsonValue("1999-12-31");
    QTest::newRow("time") << QVariant(QTime(23, 59, 59, 999)) << QJsonValue("23:59:59.999");
    QTest::newRow("uuid") << QVariant(Uuid) << QJsonValue("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b");
    QTest::newRow("url") << QVariant(QUrl("https://example.org/x.json#top")) << QJsonValue("https://example.org/x.json#top");
    QTest::newRow("json value") << QVariant(QJsonValue(3)) << QJsonValue(3);
    QTest::newRow("json object") << QVariant(QJsonObject{{"a", QJsonValue()}})
                                 << QJsonValue(QJsonObject{{"a", QJsonValue()}});
    QTest::newRow("json array") << QVariant(QJsonArray{1, "b"}) << QJsonValue(QJsonArray{1, "b"});
    QTest::newRow("variant map") << QVariant(QVariantMap{{"k", "v"}, {"l", QVariantList{1}}})
                                 << QJsonValue(QJsonObject{{"k", "v"}, {"l", QJsonArray{1}}});
    QTest::newRow("variant hash") << QVariant(QVariantHash{{"k", true}})
                                  << QJsonValue(QJsonObject{{"k", true}});
    QTest::newRow("variant list") << QVariant(QVariantList{"a", 2.5, QVariant::fromValue(nullptr)})
                                  << QJsonValue(QJsonArray{"a", 2.5, QJsonValue()});
    QTest::newRow("int list") << QVariant::fromValue(QList<int>{3, -4}) << QJsonValue(QJsonArray{3, -4});
    QTest::newRow("double list") << QVariant::fromValue(QList<double>{0.5}) << QJsonValue(QJsonArray{0.5});
    QTest::newRow("string QList") << QVariant::fromValue(QList<QString>{"s"}) << QJsonValue(QJsonArray{"s"});
    QTest::newRow("enum") << QVariant::fromValue(SampleItem::Kind::Scene) << QJsonValue(2);
    // Works through the meta-type alone, as this enum has no key names to consult.
    QTest::newRow("enum without Q_ENUM") << QVariant::fromValue(PlainLevel::High) << QJsonValue(1);
    QTest::newRow("enum list")
        << QVariant::fromValue(QList<SampleItem::Kind>{SampleItem::Kind::Blind})
        << QJsonValue(QJsonArray{1});
    // A null pointer becomes JSON null and has to keep its pointer type on the way back.
    QTest::newRow("null object") << QVariant::fromValue(static_cast<SampleItem *>(nullptr))
                                 << QJsonValue(QJsonValue::Null);
    QTest::newRow("empty object list") << QVariant::fromValue(QList<SampleItem *>())
                                       << QJsonValue(QJsonArray());
}

// Converts the value to JSON, reads it back under its own type id and converts the result again.
// The type must be preserved exactly, so a ushort may not return as an int.
void TestJsonSerializer::valueRoundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QJsonValue, json);

    QString error;
    QCOMPARE(m_serializer.serialize(value, &error), json);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QVariant back = m_serializer.deserialize(json, value.userType(), nullptr, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(back.userType(), value.userType());
    // Ids below QMetaType::User belong to Qt's own types, which QVariant can compare by value. For
    // the others the second serialization below is the evidence that the contents match.
    if (value.userType() < QMetaType::User)
        QCOMPARE(back, value);
    QCOMPARE(m_serializer.serialize(back), json);
}

// Each row gives partial input, the path it affects and the value expected there after reading.
// The target is filled first, so a row shows that the old value was replaced, or that a neighbour
// was kept.
void TestJsonSerializer::acceptedInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    // 3.0 has no fraction and so counts as an integer, whereas rejectedInput_data() has 1.5
    // refused.
    QTest::newRow("integral double") << QByteArray(R"({"count": 3.0})") << "count" << QJsonValue(3);
    // Written as a subtraction because 2147483648 alone does not fit an int; the result stays an
    // int this way.
    QTest::newRow("int min") << QByteArray(R"({"count": -2147483648})") << "count"
                             << QJsonValue(-2147483647 - 1);
    QTest::newRow("uint max") << QByteArray(R"({"size": 4294967295})") << "size"
                              << QJsonValue(qint64(4294967295LL));
    QTest::newRow("qint64 exact") << QByteArray(R"({"big": -9007199254740991})") << "big"
                                  << QJsonValue(qint64(-9007199254740991LL));
    // Read exactly, though a QJsonObject holds it as a double.
    QTest::newRow("qint64 max") << QByteArray(R"({"big": 9223372036854775807})") << "big"
                                << QJsonValue(9223372036854775807.0);
    // This is 2^64 - 2048, the largest double below 2^64, so the expected literal is exact.
    QTest::newRow("quint64 near max") << QByteArray(R"({"ubig": 18446744073709549568})") << "ubig"
                                      << QJsonValue(18446744073709549568.0);
    // Input may name an enum by key or by number, but output is a number either way: "Gamma" comes
    // back as 2.
    QTest::newRow("enum by key") << QByteArray(R"({"mode": "Gamma"})") << "mode" << QJsonValue(2);
    QTest::newRow("enum by value") << QByteArray(R"({"mode": 0})") << "mode" << QJsonValue(0);
    // Keys are joined with a bar: OptB is 2 and OptC is 4, which gives 6.
    QTest::newRow("flags by keys") << QByteArray(R"({"options": "OptB|OptC"})") << "options"
                                   << QJsonValue(6);
    QTest::newRow("no flags") << QByteArray(R"({"options": 0})") << "options" << QJsonValue(0);
    // Names and numbers may be mixed within one list.
    QTest::newRow("enum list keys") << QByteArray(R"({"kinds": ["Blind", 2]})") << "kinds"
                                    << QJsonValue(QJsonArray{1, 2});
    // Null is accepted for a string and reads as empty. A number property refuses it, as the ratio
    // row in rejectedInput_data() shows.
    QTest::newRow("null string") << QByteArray(R"({"name": null})") << "name" << QJsonValue("");
    QTest::newRow("null in string list") << QByteArray(R"({"tags": ["a", null]})") << "tags"
                                         << QJsonValue(QJsonArray{"a", ""});
    // The filled target already holds an item, so null has to reach setItem(), which deletes it.
    QTest::newRow("null object") << QByteArray(R"({"item": null})") << "item"
                                 << QJsonValue(QJsonValue::Null);
    QTest::newRow("empty object list") << QByteArray(R"({"items": []})") << "items"
                                       << QJsonValue(QJsonArray());
    // Braces and upper case are accepted on input, while the output is lower case without braces.
    QTest::newRow("uuid with braces")
        << QByteArray(R"({"uuid": "{6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B}"})") << "uuid"
        << QJsonValue("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b");
    QTest::newRow("empty uuid") << QByteArray(R"({"uuid": ""})") << "uuid"
                                << QJsonValue("00000000-0000-0000-0000-000000000000");
    QTest::newRow("empty date-time") << QByteArray(R"({"stamp": ""})") << "stamp" << QJsonValue("");
    // The offset is kept and the missing milliseconds are written out as .000.
    QTest::newRow("date-time with offset")
        << QByteArray(R"({"stamp": "2024-02-29T13:45:30+02:00"})") << "stamp"
        << QJsonValue("2024-02-29T13:45:30.000+02:00");
    QTest::newRow("variant") << QByteArray(R"({"any": {"a": [1, "b"]}})") << "any"
                             << QJsonValue(QJsonObject{{"a", QJsonArray{1, "b"}}});
    QTest::newRow("json null") << QByteArray(R"({"raw": null})") << "raw"
                               << QJsonValue(QJsonValue::Null);
    QTest::newRow("group in place") << QByteArray(R"({"global": {"port": 65535}})")
                                    << "global.port" << QJsonValue(65535);
    // The input names the port only. The host assigned by fill() must remain, which shows that the
    // existing group is updated rather than rebuilt.
    QTest::newRow("group keeps others") << QByteArray(R"({"global": {"port": 1}})")
                                        << "global.host" << QJsonValue("broker.local");
}

// Reads the row into a filled object and looks at one path of the result. parse() yields an empty
// object for bad text, so the row's JSON must be well formed to test anything.
void TestJsonSerializer::acceptedInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);

    SampleSettings settings;
    fill(settings);
    QString error;
    QVERIFY2(m_serializer.deserializeInto(parse(input).toObject(), &settings, &error),
             qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(valueAt(m_serializer.serializeObject(&settings), path), expected);
}

// Keys absent from the input leave the defaults alone, and keys that match no stored property are
// ignored without an error.
void TestJsonSerializer::missingAndUnknownKeys()
{
    SampleSettings defaults;
    // The expectation is the default JSON with count changed from 7 to 3, so any other difference
    // fails the comparison.
    QJsonObject expected = m_serializer.serializeObject(&defaults);
    expected.insert(QStringLiteral("count"), 3);

    QString error;
    // The last two keys name real properties that are not serialized. They have to be ignored just
    // like the unknown key.
    QScopedPointer<SampleSettings> settings(m_serializer.deserialize<SampleSettings *>(
        QJsonObject{{"count", 3}, {"noSuchKey", "x"}, {"transient", 5}, {"objectName", "n"}},
        nullptr, &error));
    QVERIFY2(settings, qPrintable(error));
    QCOMPARE(m_serializer.serializeObject(settings.data()), expected);
    QCOMPARE(settings->m_name, QStringLiteral("default"));
    QCOMPARE(settings->m_transient, 0);
    QVERIFY(settings->objectName().isEmpty());
}

// Each row holds input with one fault and the complete message expected for it. A message starts
// with the key path, using dots for members and map keys and brackets for list positions, as in
// "items[1].name". Types appear under their Qt names, so qint64 shows up as qlonglong and quint16
// as ushort.
void TestJsonSerializer::rejectedInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("string for int") << QByteArray(R"({"count": "x"})")
                                    << "count: expected a number, got string";
    QTest::newRow("number for bool") << QByteArray(R"({"flag": 1})")
                                     << "flag: expected a bool, got number";
    QTest::newRow("number for string") << QByteArray(R"({"name": 5})")
                                       << "name: expected a string, got number";
    QTest::newRow("object for list") << QByteArray(R"({"tags": {}})")
                                     << "tags: expected an array, got object";
    QTest::newRow("number in string list") << QByteArray(R"({"tags": ["a", 1]})")
                                           << "tags[1]: expected a string, got number";
    QTest::newRow("number for object") << QByteArray(R"({"item": 3})")
                                       << "item: expected an object, got number";
    QTest::newRow("array for json object") << QByteArray(R"({"rawObject": []})")
                                           << "rawObject: expected an object, got array";
    QTest::newRow("null for double") << QByteArray(R"({"ratio": null})")
                                     << "ratio: expected a number, got null";
    QTest::newRow("fraction for int") << QByteArray(R"({"count": 1.5})")
                                      << "count: expected an integer, got 1.5";
    // One above the int maximum of 2147483647.
    QTest::newRow("int too big") << QByteArray(R"({"count": 2147483648})")
                                 << "count: 2147483648 is out of range for int";
    QTest::newRow("negative uint") << QByteArray(R"({"size": -1})")
                                   << "size: -1 is out of range for uint";
    // 1e19 lies between the qint64 maximum, about 9.22e18, and the quint64 maximum, about 1.84e19.
    // It is therefore printed in full and refused for this type only.
    QTest::newRow("qint64 too big") << QByteArray(R"({"big": 1e19})")
                                    << "big: 10000000000000000000 is out of range for qlonglong";
    // 1e20 exceeds quint64 as well, so the message names no type and keeps the exponent form.
    QTest::newRow("beyond any integer") << QByteArray(R"({"ubig": 1e20})")
                                        << "ubig: 1e+20 is out of range";
    // The largest float is about 3.4e38, though a double holds 1e40 easily.
    QTest::newRow("float too big") << QByteArray(R"({"scale": 1e40})")
                                   << "scale: 1e+40 is out of range for float";
    // The host before it is valid, yet it must not be applied either, as the test compares the
    // whole target afterwards.
    QTest::newRow("port too big") << QByteArray(R"({"global": {"host": "h", "port": 70000}})")
                                  << "global.port: 70000 is out of range for ushort";
    QTest::newRow("bad Base64") << QByteArray(R"({"blob": "!!"})") << "blob: invalid Base64";
    QTest::newRow("bad date-time") << QByteArray(R"({"stamp": "yesterday"})")
                                   << "stamp: expected an ISO 8601 date-time, got 'yesterday'";
    QTest::newRow("bad uuid") << QByteArray(R"({"uuid": "xyz"})")
                              << "uuid: expected a UUID, got 'xyz'";
    QTest::newRow("bad url") << QByteArray(R"({"url": "http://[::1"})")
                             << "url: expected a URL, got 'http://[::1'";
    QTest::newRow("unknown enum key") << QByteArray(R"({"mode": "Delta"})")
                                      << "mode: unknown key 'Delta' for Mode";
    QTest::newRow("unknown enum value") << QByteArray(R"({"mode": 42})")
                                        << "mode: 42 is not a value of Mode";
    // The declared bits are 1, 2 and 4, so 8 cannot be formed from them.
    QTest::newRow("unknown flag bit") << QByteArray(R"({"options": 8})")
                                      << "options: 8 is not a combination of Options";
    QTest::newRow("bool for enum") << QByteArray(R"({"mode": true})")
                                   << "mode: expected a number or a key name, got bool";
    // The count and the first list element are valid. The target must still keep its old count of
    // 42, and the item created for the first element has to be gone.
    QTest::newRow("bad nested item") << QByteArray(R"({"count": 5, "items": [{}, {"name": 1}]})")
                                     << "items[1].name: expected a string, got number";
    // The item is fine and the map is not, so an object already created for one property must be
    // cleaned up when another one fails.
    QTest::newRow("bad map item") << QByteArray(R"({"item": {}, "itemMap": {"a": {"value": "x"}}})")
                                  << "itemMap.a.value: expected a number, got string";
    QTest::newRow("bad hash item") << QByteArray(R"({"itemHash": {"b": {"kind": "Door"}}})")
                                   << "itemHash.b.kind: unknown key 'Door' for Kind";
    QTest::newRow("array for object map") << QByteArray(R"({"itemMap": []})")
                                          << "itemMap: expected an object, got array";
    QTest::newRow("bad int list element") << QByteArray(R"({"ints": [1, "2"]})")
                                          << "ints[1]: expected a number, got string";
    QTest::newRow("string for group") << QByteArray(R"({"global": "x"})")
                                      << "global: expected an object, got string";
}

// Both entry points refuse the input, name the key path, leave the target as
// it was and leave no created object behind.
void TestJsonSerializer::rejectedInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const QJsonObject json = parse(input).toObject();
    // Guards against a row that does not parse: parse() would turn it into an empty object, which
    // is valid input and would hide the mistake.
    QVERIFY(!json.isEmpty());

    SampleSettings target;
    fill(target);
    // The full JSON before the call serves as a snapshot, so even a single property changed by a
    // refused input is noticed.
    const QJsonObject before = m_serializer.serializeObject(&target);
    const int itemsBefore = SampleItem::alive();

    QString error;
    QVERIFY(!m_serializer.deserializeInto(json, &target, &error));
    QCOMPARE(error, message);
    QCOMPARE(m_serializer.serializeObject(&target), before);
    QCOMPARE(SampleItem::alive(), itemsBefore);

    // Cleared so that the second comparison cannot pass on the message left by the first call.
    error.clear();
    // SampleSettings is not counted the way items are. Passing a parent makes a leftover visible,
    // because it would appear among the children.
    QObject parent;
    const QVariant created =
        m_serializer.deserialize(json, qMetaTypeId<SampleSettings *>(), &parent, &error);
    QVERIFY(!created.isValid());
    QCOMPARE(error, message);
    QVERIFY(parent.children().isEmpty());
    QCOMPARE(SampleItem::alive(), itemsBefore);
}

// Rows pair broken text with the offset that has to be reported.
void TestJsonSerializer::malformedJson_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("offset");

    QTest::newRow("empty") << QByteArray() << 0;
    // The text is 35 characters long, so the offset points at its end, where the rest is missing.
    QTest::newRow("truncated") << QByteArray(R"({"count": 1, "items": [{"name": "a")") << 35;
    // The unexpected 1 sits at index 9, and the reported offset is the position just after it.
    QTest::newRow("missing colon") << QByteArray(R"({"count" 1})") << 10;
    // The object is complete after 12 characters; after the space, the stray x is at index 13.
    QTest::newRow("trailing garbage") << QByteArray(R"({"count": 1} x)") << 13;
    // The first value ends at offset 1, and a second one may not follow.
    QTest::newRow("two values") << QByteArray("1 2") << 1;
    // The length is explicit because the data contains a zero byte.
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << 1;
}

void TestJsonSerializer::malformedJson()
{
    QFETCH(QByteArray, input);
    QFETCH(int, offset);

    const int itemsBefore = SampleItem::alive();
    QString error;
    const QVariant value =
        m_serializer.deserializeFrom(input, qMetaTypeId<SampleSettings *>(), nullptr, &error);
    QVERIFY(!value.isValid());
    // Only the start of the message is compared, which fixes the offset but leaves the wording of
    // the reason open.
    QVERIFY2(error.startsWith(QStringLiteral("malformed JSON at offset %1: ").arg(offset)),
             qPrintable(error));
    QCOMPARE(SampleItem::alive(), itemsBefore);
}

// Covers calls that cannot succeed: unsupported or unknown types, excessive nesting and null
// objects. Each has to return an empty or invalid result with a message, and not crash.
void TestJsonSerializer::invalidCalls()
{
    QString error;
    QCOMPARE(m_serializer.serialize(QVariant(QPoint(1, 2)), &error), QJsonValue());
    QCOMPARE(error, QStringLiteral("unsupported type 'QPoint'"));
    // The same type inside a map gets the key in front of the message, so the caller can find it
    // in a larger value.
    m_serializer.serialize(QVariantMap{{"pos", QPoint(1, 2)}}, &error);
    QCOMPARE(error, QStringLiteral("pos: unsupported type 'QPoint'"));
    QVERIFY(m_serializer.serializeTo(QVariant(QPoint()), QJsonDocument::Compact, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("unsupported type 'QPoint'"));

    // Wraps a list in a list 300 times. The explicit QVariant makes the old list an element of the
    // new one, which adds a level on each pass.
    QVariantList deep;
    for (int i = 0; i < 300; ++i)
        deep = QVariantList{QVariant(deep)};
    m_serializer.serialize(deep, &error);
    // Only the ending is compared, because the message begins with the path down to the level
    // where the serializer stopped.
    QVERIFY2(error.endsWith(QLatin1String(": nesting too deep")), qPrintable(error));

    QVERIFY(!m_serializer.deserialize(QJsonObject(), QMetaType::QPoint, nullptr, &error).isValid());
    QCOMPARE(error, QStringLiteral("unsupported type 'QPoint'"));
    // A number that no registered type uses as its id, reported differently from a known type that
    // is unsupported.
    QVERIFY(!m_serializer.deserialize(QJsonValue(1), 987654, nullptr, &error).isValid());
    QCOMPARE(error, QStringLiteral("unknown meta type id 987654"));
    QVERIFY(!m_serializer.deserializeInto(QJsonObject(), nullptr, &error));
    QVERIFY(!error.isEmpty());
    // Emptied first, so the check after the next call passes only if that call sets a message
    // itself.
    error.clear();
    QVERIFY(m_serializer.serializeObject(nullptr, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestJsonSerializer::cycleIsAnError()
{
    SampleSettings settings;
    // The variant stores just the pointer and owns nothing, so the object can refer to itself and
    // still be destroyed normally at the end of the scope.
    settings.m_any = QVariant::fromValue(&settings);
    QString error;
    m_serializer.serializeObject(&settings, &error);
    // The cycle must be recognised at the first repetition; following it would never end. The path
    // names the property that leads back.
    QCOMPARE(error, QStringLiteral("any: object of class 'SampleSettings' contains itself"));
}

// Shows when "@class" is written. SampleItem declares itself polymorphic through its class info,
// SampleSpecialItem inherits that, and SampleGroup declares nothing, so Enabled writes the key for
// the first two and only Forced writes it for the group.
void TestJsonSerializer::polymorphicOutput_data()
{
    QTest::addColumn<Polymorphing>("mode");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QJsonValue>("expected");

    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("disabled") << Polymorphing::Disabled << "SampleSpecialItem" << none;
    QTest::newRow("enabled, declared") << Polymorphing::Enabled << "SampleItem"
                                       << QJsonValue("SampleItem");
    QTest::newRow("enabled, inherited") << Polymorphing::Enabled << "SampleSpecialItem"
                                        << QJsonValue("SampleSpecialItem");
    QTest::newRow("enabled, not declared") << Polymorphing::Enabled << "SampleGroup" << none;
    QTest::newRow("forced") << Polymorphing::Forced << "SampleGroup" << QJsonValue("SampleGroup");
}

void TestJsonSerializer::polymorphicOutput()
{
    QFETCH(Polymorphing, mode);
    QFETCH(QString, className);
    QFETCH(QJsonValue, expected);

    // Finds the class by its pointer name, "SampleGroup*" for instance, which works because
    // initTestCase() registered it. newInstance() then needs the Q_INVOKABLE constructor and
    // returns null without one.
    const int type = QMetaType::type(qPrintable(className + QLatin1Char('*')));
    QScopedPointer<QObject> object(QMetaType::metaObjectForType(type)->newInstance());
    QVERIFY(object);
    JsonSerializer serializer;
    serializer.setPolymorphing(mode);
    QCOMPARE(serializer.polymorphing(), mode);
    QCOMPARE(serializer.serializeObject(object.data()).value(QStringLiteral("@class")), expected);
}

// Rows read into a SampleItem pointer. className is the class that must be created, or empty when
// the input has to be refused with the given message.
void TestJsonSerializer::polymorphicInput_data()
{
    QTest::addColumn<Polymorphing>("mode");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");

    const QByteArray special = R"({"@class": "SampleSpecialItem", "name": "s", "extra": 2.5})";
    // With the mode off, a plain SampleItem is created and both "@class" and "extra" count as
    // unknown keys.
    QTest::newRow("disabled ignores class") << Polymorphing::Disabled << special << "SampleItem" << "";
    QTest::newRow("enabled selects class") << Polymorphing::Enabled << special
                                           << "SampleSpecialItem" << "";
    QTest::newRow("forced selects class") << Polymorphing::Forced << special
                                          << "SampleSpecialItem" << "";
    QTest::newRow("enabled without class") << Polymorphing::Enabled << QByteArray("{}")
                                           << "SampleItem" << "";
    // Enabled falls back to the requested class when the key is missing, but Forced insists on it.
    QTest::newRow("forced without class") << Polymorphing::Forced << QByteArray("{}") << ""
                                          << R"(missing "@class")";
    QTest::newRow("unknown class") << Polymorphing::Enabled
                                   << QByteArray(R"({"@class": "NoSuchClass"})") << ""
                                   << "unknown class 'NoSuchClass'";
    // The class exists but is no SampleItem, so creating it for a SampleItem pointer would break
    // the type.
    QTest::newRow("unrelated class") << Polymorphing::Enabled
                                     << QByteArray(R"({"@class": "SampleGroup"})") << ""
                                     << "class 'SampleGroup' does not inherit 'SampleItem'";
    QTest::newRow("class not a string") << Polymorphing::Forced
                                        << QByteArray(R"({"@class": 5})") << ""
                                        << "@class: expected a string, got number";
    // The subclass is selected first and its own property fails afterwards, so the object created
    // by then must be destroyed.
    QTest::newRow("bad property of subclass")
        << Polymorphing::Enabled << QByteArray(R"({"@class": "SampleSpecialItem", "extra": "x"})")
        << "" << "extra: expected a number, got string";
}

void TestJsonSerializer::polymorphicInput()
{
    QFETCH(Polymorphing, mode);
    QFETCH(QByteArray, input);
    QFETCH(QString, className);
    QFETCH(QString, message);

    JsonSerializer serializer;
    serializer.setPolymorphing(mode);
    const int itemsBefore = SampleItem::alive();
    QString error;
    // Owns the result, as no parent is passed, and stays null for the refused rows.
    QScopedPointer<SampleItem> item(
        serializer.deserialize<SampleItem *>(parse(input), nullptr, &error));
    QCOMPARE(error, message);
    // For a refused row, the unchanged count proves that no item was left behind. This covers the
    // subclass as well, since its base constructor and destructor do the counting.
    if (className.isEmpty()) {
        QVERIFY(!item);
        QCOMPARE(SampleItem::alive(), itemsBefore);
        return;
    }
    QVERIFY(item);
    QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
    // Does nothing for the rows that produce a plain SampleItem, which has no such field.
    if (auto *specialItem = qobject_cast<SampleSpecialItem *>(item.data()))
        QCOMPARE(specialItem->m_extra, 2.5);
}

// Mixes both item classes in one list and checks that each element returns as the class it was,
// with the subclass's own field intact.
void TestJsonSerializer::polymorphicRoundTrip()
{
    JsonSerializer serializer;
    serializer.setPolymorphing(Polymorphing::Enabled);
    SampleSettings settings;
    auto *specialItem = new SampleSpecialItem;
    specialItem->m_extra = -1.0;
    // The setter takes ownership of both items, so neither is deleted here.
    settings.setItems({makeItem(QStringLiteral("plain"), 1, SampleItem::Kind::Light), specialItem});
    const QJsonObject json = serializer.serializeObject(&settings);
    // valueAt() cannot index arrays, so the second element is picked by hand.
    QCOMPARE(valueAt(json, QStringLiteral("items")).toArray().at(1).toObject().value("@class"),
             QJsonValue("SampleSpecialItem"));

    SampleSettings copy;
    QString error;
    QVERIFY2(serializer.deserializeInto(json, &copy, &error), qPrintable(error));
    QCOMPARE(copy.items().size(), 2);
    // The first element must not have become the subclass merely because its neighbour is one.
    QVERIFY(!qobject_cast<SampleSpecialItem *>(copy.items().at(0)));
    auto *copied = qobject_cast<SampleSpecialItem *>(copy.items().at(1));
    QVERIFY(copied);
    QCOMPARE(copied->m_extra, -1.0);
    QCOMPARE(serializer.serializeObject(&copy), json);

    // A class key on an existing object must match it.
    QVERIFY(!serializer.deserializeInto(QJsonObject{{"@class", "SampleGroup"}}, &copy, &error));
    QCOMPARE(error,
             QStringLiteral("class 'SampleGroup' does not match the existing 'SampleSettings'"));
}

namespace {
// At file scope because a Qt message handler is a plain function pointer and cannot capture
// anything.
int warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    // Debug and info messages are ignored; warnings and anything more severe are counted.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
}
} // namespace

// Checks that repeated registration is silent, that each container converts to its variant
// counterpart and back with the same pointers, and that an unregistered element type is refused.
void TestJsonSerializer::containerConverters()
{
    // Registering again changes nothing and says nothing.
    warnings = 0;
    // The handler applies to the whole process, so the old one is kept to be restored.
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    JsonSerializer::registerListConverters<SampleItem *>();
    JsonSerializer::registerMapConverters<SampleItem *>();
    JsonSerializer::registerHashConverters<SampleItem *>();
    // Not among the types registered in initTestCase(), yet this must not produce a warning
    // either.
    JsonSerializer::registerListConverters<int>();
    // Restored before the check, because a failing QCOMPARE returns from the test and would leave
    // the counting handler installed.
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, 0);

    // The items live on the stack. The containers and variants below only borrow their addresses,
    // and comparing addresses proves that nothing was cloned.
    SampleItem a;
    SampleItem b;
    const QList<SampleItem *> list{&a, &b};
    const QVariantList variants = QVariant::fromValue(list).value<QVariantList>();
    QCOMPARE(variants.size(), 2);
    QCOMPARE(variants.at(1).value<SampleItem *>(), &b);
    QCOMPARE(QVariant(variants).value<QList<SampleItem *>>(), list);

    const QMap<QString, SampleItem *> map{{"a", &a}};
    const QVariantMap variantMap = QVariant::fromValue(map).value<QVariantMap>();
    QCOMPARE(variantMap.value("a").value<SampleItem *>(), &a);
    // The additional parentheses keep the macro from splitting its argument at the comma inside
    // the template type.
    QCOMPARE((QVariant(variantMap).value<QMap<QString, SampleItem *>>()), map);

    const QHash<QString, SampleItem *> hash{{"b", &b}};
    const QVariantHash variantHash = QVariant::fromValue(hash).value<QVariantHash>();
    QCOMPARE(variantHash.value("b").value<SampleItem *>(), &b);
    QCOMPARE((QVariant(variantHash).value<QHash<QString, SampleItem *>>()), hash);

    // A container of an unregistered element type is refused, naming it.
    QString error;
    // The message names the list type as a whole, not its element.
    m_serializer.serialize(QVariant::fromValue(QList<QPoint>{QPoint()}), &error);
    QCOMPARE(error, QStringLiteral("unsupported type 'QList<QPoint>'"));
}

// Follows who owns created objects. Top-level ones, including each element of a list, belong to
// the parent passed in, while nested ones belong to the object that holds them.
void TestJsonSerializer::ownership()
{
    const int itemsBefore = SampleItem::alive();
    QObject parent;
    QString error;
    auto *item = m_serializer.deserialize<SampleItem *>(QJsonObject{{"name", "p"}}, &parent, &error);
    QVERIFY2(item, qPrintable(error));
    QCOMPARE(item->parent(), &parent);

    // For a container, every element has to receive the parent, since the list itself cannot own
    // anything.
    const auto items = m_serializer.deserialize<QList<SampleItem *>>(
        QJsonArray{QJsonObject(), QJsonObject()}, &parent, &error);
    QCOMPARE(items.size(), 2);
    for (SampleItem *element : items)
        QCOMPARE(element->parent(), &parent);

    // Nested objects go to the owner's setter, which adopts them.
    {
        SampleSettings settings;
        QVERIFY(m_serializer.deserializeInto(
            QJsonObject{{"item", QJsonObject()}, {"items", QJsonArray{QJsonObject()}}}, &settings,
            &error));
        QCOMPARE(settings.item()->parent(), &settings);
        QCOMPARE(settings.items().at(0)->parent(), &settings);
        // Replacing them leaves the old ones to the setter.
        QVERIFY(m_serializer.deserializeInto(QJsonObject{{"item", QJsonValue()}, {"items", QJsonArray()}},
                                             &settings, &error));
        // The three are the single item and the two list elements held by the parent. Both items
        // of the settings are already deleted, although the settings object still exists.
        QCOMPARE(SampleItem::alive(), itemsBefore + 3);
    }
    qDeleteAll(parent.children());
    QCOMPARE(SampleItem::alive(), itemsBefore);
}

// Rows give compact text and the matching value. The first three are bare scalars, which
// QJsonDocument cannot hold at the top level, so the text functions have to handle them
// separately.
void TestJsonSerializer::textForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("int") << QByteArray("42") << QVariant(42);
    QTest::newRow("string") << QByteArray(R"("x\"y")") << QVariant(QStringLiteral("x\"y"));
    QTest::newRow("bool") << QByteArray("false") << QVariant(false);
    QTest::newRow("int list") << QByteArray("[1,2]") << QVariant::fromValue(QList<int>{1, 2});
    // A variant without a value is written as null, while an empty list stays [].
    QTest::newRow("map") << QByteArray(R"({"a":null,"b":[]})")
                         << QVariant(QVariantMap{{"a", QVariant()}, {"b", QVariantList()}});
}

void TestJsonSerializer::textForms()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariant, value);

    QString error;
    QCOMPARE(m_serializer.serializeTo(value, QJsonDocument::Compact, &error), text);
    // Whitespace around the value has to be accepted, including for a scalar.
    const QVariant back =
        m_serializer.deserializeFrom(" \n" + text + "\n", value.userType(), nullptr, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Compared as text, so a null may come back in a different kind of variant without failing the
    // test.
    QCOMPARE(m_serializer.serializeTo(back, QJsonDocument::Compact), text);

    // Objects and arrays come out indented unless asked otherwise.
    const QByteArray indented = m_serializer.serializeTo(value);
    // A scalar has nothing to indent and must stay on one line, so a line break is expected
    // exactly for objects and arrays.
    QCOMPARE(indented.contains('\n'), text.startsWith('{') || text.startsWith('['));
}

// One serializer used from several threads while they register converters.
void TestJsonSerializer::concurrentUse()
{
    // The input text and the expected JSON are prepared before the threads start, and the threads
    // only read them.
    SampleSettings original;
    fill(original);
    const QJsonObject expected = m_serializer.serializeObject(&original);
    const QByteArray text = QJsonDocument(expected).toJson();
    const int itemsBefore = SampleItem::alive();

    // Threads only count their failures here. A QCOMPARE inside the lambda would merely leave the
    // lambda, so the verdict is left to the test's own thread.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied because the loop changes it. Everything else is taken by
        // reference and must outlive the threads, which the joins below guarantee.
        threads.emplace_back([&, t] {
            // initTestCase() does not register this type, so several threads may attempt its first
            // registration at once while others already serialize.
            JsonSerializer::registerListConverters<SampleRecord *>();
            JsonSerializer::registerMapConverters<SampleRecord *>();
            for (int i = 0; i < 25; ++i) {
                QScopedPointer<SampleSettings> copy(
                    m_serializer.deserializeFrom(text, qMetaTypeId<SampleSettings *>())
                        .value<SampleSettings *>());
                if (!copy || m_serializer.serializeObject(copy.data()) != expected)
                    ++failures;
                SampleRecord record;
                // Distinct for each thread and pass, because i stays below 100: thread 2 on pass 7
                // uses 207. A result mixed up between threads would carry the wrong id.
                record.m_id = t * 100 + i;
                const QJsonValue records =
                    m_serializer.serialize(QList<SampleRecord *>{&record, &record});
                if (records.toArray().at(1).toObject().value("id").toInt() != record.m_id)
                    ++failures;
            }
        });
    }
    // Must come before the checks: they need the final counts, and destroying a thread that was
    // not joined ends the program.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(SampleItem::alive(), itemsBefore);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestJsonSerializer)
#include "tst_jsonserializer.moc"
