// The driver store's tables that need no panel: the KNX datapoint types
// (tags, labels, ranges, interpreters, families, function defaults, the
// selection list), the address and interval validators, the status texts
// and the interface and driver names.

#include "DbMan.h"
#include "DriverAddressFormat.h"
#include "DriverStore.h"
#include "KnxDptTable.h"
#include "PrefModel.h"
#include "PrefModelElement.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Checks the return values of one DriverStore against literal expectations, mostly in data-driven
// form: a slot ending in _data fills a table, and the slot without the suffix then runs once per
// row. Qt Test runs initTestCase first and the other slots in declaration order, and they all
// share the store it creates. Several cases also call KnxDptTable or DriverAddressFormat directly,
// so that the store's answer and the table's answer are held to the same value. The last slot
// writes properties and does not restore them, so a case added after it would start from changed
// settings.
class tst_driver_tables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tagsAndEnums_data();
    void tagsAndEnums();
    void dptFamilies_data();
    void dptFamilies();
    void byteSizeFamilies_data();
    void byteSizeFamilies();
    void functionDefaults_data();
    void functionDefaults();
    void selectionModel();

    void groupAddresses_data();
    void groupAddresses();
    void baosAddresses_data();
    void baosAddresses();
    void individualAddresses_data();
    void individualAddresses();
    void intervals_data();
    void intervals();
    void addressFiltersAndHints();

    void statusTexts_data();
    void statusTexts();
    void interfacesAndNames_data();
    void interfacesAndNames();
    void driverIds();
    void propertyWrites();

private:
    // Lives from initTestCase until the test object is destroyed, so a state change made in one
    // case is visible in the next. It also owns the selection model it hands out, which a test
    // must therefore not delete.
    std::unique_ptr<DriverStore> store;
};

void tst_driver_tables::initTestCase()
{
    DbMan::registerQmlTypes();
    // No panel database: the store works from its tables alone.
    store = std::make_unique<DriverStore>();
}

// The index is the position in the tag list, not the datapoint number. Up to dtp_16 it is the
// number minus one (dtp_5 is 4); dtp_17 is not in the list, so dtp_18 follows at 16 and dtp_251
// ends the list at 20. The rows cover both ends and both sides of that gap.
void tst_driver_tables::tagsAndEnums_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tag");
    QTest::newRow("dpt 1") << 0 << "dtp_1";
    QTest::newRow("dpt 5") << 4 << "dtp_5";
    QTest::newRow("dpt 16") << 15 << "dtp_16";
    QTest::newRow("dpt 18 after the gap") << 16 << "dtp_18";
    QTest::newRow("dpt 251") << 20 << "dtp_251";
}

// Reads each row in both directions, so tag and index must be exact inverses. The checks with
// fixed arguments do not depend on the row and simply repeat.
void tst_driver_tables::tagsAndEnums()
{
    QFETCH(int, index);
    QFETCH(QString, tag);
    QCOMPARE(store->getKnxDptTag(index), tag);
    QCOMPARE(store->getKnxDptEnum(tag), index);
    // With 21 tags the last valid index is 20, which is why 21 is the first one expected to give
    // an empty tag. A new tag moves this bound and also the row count and arrow positions in
    // selectionModel().
    QCOMPARE(KnxDptTable::tags().size(), 21);
    // Outside the list.
    QCOMPARE(store->getKnxDptTag(21), QString());
    QCOMPARE(store->getKnxDptTag(-1), QString());
    // A failed lookup gives -1, which is not a valid index. The match is exact, including case.
    QCOMPARE(store->getKnxDptEnum(QStringLiteral("dtp_17")), -1);
    QCOMPARE(store->getKnxDptEnum(QStringLiteral("DTP_1")), -1);
}

// A sample per family: label, range, interpreter and subtype choice.
void tst_driver_tables::dptFamilies_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("typeformat");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("interpreter");
    QTest::addColumn<bool>("subtypes");

    const int knx = DriverStore::DRIVER_TYPE_KNX;
    const int baos = DriverStore::DRIVER_TYPE_BAOS;
    // Stands for "no limit" in the expected range. QCOMPARE on doubles tolerates a relative
    // difference of only about 1e-12, so the largest float, 3.40282347e38, would not match: it is
    // about one millionth larger.
    const double none = 3.40282e38;
    // One scale factor per component, joined by semicolons: 360/255, then 100/255 twice. The
    // interpreter is compared as text, so the number of digits and their rounding matter as much
    // as the value.
    const QString hsv = QStringLiteral("1.411764705;0.392156863;0.392156863");
    QTest::newRow("1 bit") << knx << "dtp_1" << "" << "DPT 1 (1 bit) Switch" << 0.0 << 1.0 << "" << false;
    QTest::newRow("2 bit") << knx << "dtp_2" << "" << "DPT 2 (2 bit) Priority" << -none << none << "" << false;
    QTest::newRow("dimming") << baos << "dtp_3" << "001" << "DPT 3 (1/4+ bit) Dimming" << -none << none << "" << false;
    QTest::newRow("5 plain") << baos << "dtp_5" << "" << "DPT 5 (1 byte)" << 0.0 << 255.0 << "" << true;
    // The range is in scaled units, the interpreter maps the raw byte to it: 255 * 0.392156863 is
    // about 100. In the next row 255 * 1.411764705 is about 360.
    QTest::newRow("5.001") << baos << "dtp_5" << "001" << "DPT 5 (1 byte) 0-100%" << 0.0 << 100.0 << "0.392156863"
                           << true;
    QTest::newRow("5.003") << knx << "dtp_5" << "003" << "DPT 5 (1 byte) 0-360°" << 0.0 << 360.0 << "1.411764705"
                           << true;
    // This subtype keeps the plain label and has no interpreter, but its maximum is 254 instead of
    // 255, so label and range have to be looked up separately.
    QTest::newRow("5.006") << knx << "dtp_5" << "006" << "DPT 5 (1 byte)" << 0.0 << 254.0 << "" << true;
    QTest::newRow("5.010") << knx << "dtp_5" << "010" << "DPT 5 (1 byte) 0-255" << 0.0 << 255.0 << "" << true;
    // With dtp_5 the typeformat 010 gives the 0-255 label. With dtp_6 the same text must not bring
    // that label or range along.
    QTest::newRow("6") << knx << "dtp_6" << "010" << "DPT 6 (1 byte) Integer -128..127" << -128.0 << 127.0 << ""
                       << false;
    QTest::newRow("7") << baos << "dtp_7" << "600" << "DPT 7 (2 byte) Integer 0..65535" << 0.0 << 65535.0 << ""
                       << false;
    // The label shows a symmetric ±32767 while the range starts at -32768. The range cannot be
    // derived from the label; dtp_13 behaves the same way.
    QTest::newRow("8") << knx << "dtp_8" << "" << "DPT 8 (2 byte) Integer ±32767" << -32768.0 << 32767.0 << "" << false;
    QTest::newRow("9") << knx << "dtp_9" << "001" << "DPT 9 (2 byte) Float ±670760.96" << -670760.0 << 670760.0 << ""
                       << false;
    QTest::newRow("time") << knx << "dtp_10" << "001" << "DPT 10 (3 byte) Time" << -none << none << "" << false;
    // The maximum is above what a signed 32-bit int can hold, so ranges have to travel as double,
    // which represents 4294967295 exactly.
    QTest::newRow("12") << knx << "dtp_12" << "" << "DPT 12 (4 byte) Integer 0...4294967295" << 0.0 << 4294967295.0
                        << "" << false;
    QTest::newRow("13") << knx << "dtp_13" << "" << "DPT 13 (4 byte) Integer ±2147483647" << -2147483648.0
                        << 2147483647.0 << "" << false;
    QTest::newRow("14") << knx << "dtp_14" << "" << "DPT 14 (4 byte) Float" << -none << none << "" << false;
    QTest::newRow("string") << knx << "dtp_16" << "" << "DPT 16 (14 byte) ASCII string" << -none << none << ""
                            << false;
    QTest::newRow("scene") << baos << "dtp_18" << "001" << "DPT 18 (1 byte) scene control" << -none << none << ""
                           << false;
    QTest::newRow("enumeration") << baos << "dtp_20" << "102" << "DPT 20 (1 byte) 8-Bit enumeration" << -none << none
                                 << "" << false;
    QTest::newRow("rgb") << baos << "dtp_232" << "600" << "DPT 232 (3 byte) RGB" << -none << none << "" << true;
    // For dtp_232 the typeformat picks the colour model: 600 gives RGB without an interpreter, 699
    // gives HSV with the three factors. For dtp_251 an empty typeformat gives RGBW and 699 again
    // selects the factors.
    QTest::newRow("hsv") << baos << "dtp_232" << "699" << "DPT 232 (3 byte) HSV" << -none << none << hsv << true;
    QTest::newRow("rgbw") << knx << "dtp_251" << "" << "DPT 251 (6 byte) RGBW" << -none << none << "" << true;
    QTest::newRow("hsvw") << knx << "dtp_251" << "699" << "DPT 251 (6 byte) HSVW" << -none << none << hsv << true;
    // Same tag and typeformat as the 5.001 row. Label and range stay, because their getters take
    // no driver, while the interpreter becomes empty and the subtype choice is off.
    QTest::newRow("internal driver") << int(DriverStore::DRIVER_TYPE_INTERNAL) << "dtp_5" << "001"
                                     << "DPT 5 (1 byte) 0-100%" << 0.0 << 100.0 << "" << false;
    // An unknown tag is no error: it yields an empty label, the unlimited range, no interpreter
    // and no subtypes.
    QTest::newRow("unknown tag") << knx << "dtp_17" << "" << "" << -none << none << "" << false;
}

// Only the interpreter and the subtype choice are asked with the driver; label and range depend on
// tag and typeformat alone. The subtype choice ignores the typeformat, so it has to be equal for
// all rows with the same driver and tag.
void tst_driver_tables::dptFamilies()
{
    QFETCH(int, driver);
    QFETCH(QString, tag);
    QFETCH(QString, typeformat);
    QFETCH(QString, label);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, interpreter);
    QFETCH(bool, subtypes);

    QCOMPARE(store->getLocalizedKnxDptName(tag, typeformat), label);
    QCOMPARE(store->getKnxDptRangeMinValue(tag, typeformat), minimum);
    QCOMPARE(store->getKnxDptRangeMaxValue(tag, typeformat), maximum);
    QCOMPARE(store->getInterpreterForDpt(driver, tag, typeformat), interpreter);
    // The static form works without a store object and has to give the same answer as the member.
    QCOMPARE(DriverStore::staticGetInterpreterForDpt(driver, tag, typeformat), interpreter);
    QCOMPARE(store->isTypeformatAvail(driver, tag), subtypes);
}

// Expected membership in the four patterns, which is not the size named in the label: dtp_18 is
// labelled 1 byte and still belongs to no family. dtp_251 with its 6 bytes is outside the 1 to 4
// that the patterns cover.
void tst_driver_tables::byteSizeFamilies_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("bytes"); // 0: in no family

    QTest::newRow("dtp_4") << "dtp_4" << 1;
    QTest::newRow("dtp_6") << "dtp_6" << 1;
    QTest::newRow("dtp_7") << "dtp_7" << 2;
    QTest::newRow("dtp_9") << "dtp_9" << 2;
    QTest::newRow("dtp_11") << "dtp_11" << 3;
    QTest::newRow("dtp_232") << "dtp_232" << 3;
    QTest::newRow("dtp_14") << "dtp_14" << 4;
    QTest::newRow("dtp_15 is 4 bytes") << "dtp_15" << 4;
    QTest::newRow("dtp_18") << "dtp_18" << 0;
    QTest::newRow("dtp_251") << "dtp_251" << 0;
    QTest::newRow("dtp_1") << "dtp_1" << 0;
    // Guards the anchors. The regular expression searches anywhere in the text, so an unanchored
    // dtp_1 would also be found in dtp_10.
    QTest::newRow("dtp_10 is no dtp_1") << "dtp_10" << 3;
}

void tst_driver_tables::byteSizeFamilies()
{
    QFETCH(QString, tag);
    QFETCH(int, bytes);
    const QString patterns[] = {store->getRegExKnxDptsByte1(), store->getRegExKnxDptsByte2(),
                                store->getRegExKnxDptsByte3(), store->getRegExKnxDptsByte4()};
    // Each tag is tried against all four patterns and may match only the one of its size; dtp_7
    // must give false, true, false, false. With bytes at 0 no pattern may match, and a tag listed
    // in two families fails.
    for (int size = 1; size <= 4; ++size)
        QCOMPARE(QRegularExpression(patterns[size - 1]).match(tag).hasMatch(), size == bytes);
    // The alternation binds weaker than the anchors, so every alternative needs its own ^ and $.
    QCOMPARE(store->getRegExKnxDptsByte2(), QStringLiteral("^dtp_7$|^dtp_8$|^dtp_9$"));
}

// Maps a function key to its default datapoint tags. Several tags come as one comma-separated text
// without blanks, as for knxscenario, and an empty text means the function has no default.
void tst_driver_tables::functionDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("knx");
    QTest::newRow("onoff") << "onoff" << "dtp_1";
    QTest::newRow("lock_ui") << "lock_ui" << "dtp_1";
    QTest::newRow("onoffauto") << "onoffauto" << "dtp_2";
    QTest::newRow("fan_speed") << "fan_speed" << "dtp_5";
    QTest::newRow("knxscenario") << "knxscenario" << "dtp_5,dtp_18";
    QTest::newRow("setpoint_offset") << "setpoint_offset" << "dtp_6";
    QTest::newRow("temperature") << "temperature" << "dtp_9";
    QTest::newRow("clock_time") << "clock_time" << "dtp_10";
    QTest::newRow("clock_date") << "clock_date" << "dtp_11";
    QTest::newRow("track_title") << "track_title" << "dtp_16";
    QTest::newRow("clock_datetime") << "clock_datetime" << "dtp_19";
    QTest::newRow("color_rgb") << "color_rgb" << "dtp_232";
    QTest::newRow("color_rgbw") << "color_rgbw" << "dtp_251";
    QTest::newRow("value has none") << "value" << "";
}

// KNX and BAOS share the defaults. The internal driver gets an empty text for every key in the
// table, even where the buses have a default.
void tst_driver_tables::functionDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, knx);
    QCOMPARE(store->getElementFunctionDpts(key, DriverStore::DRIVER_TYPE_KNX), knx);
    QCOMPARE(store->getElementFunctionDpts(key, DriverStore::DRIVER_TYPE_BAOS), knx);
    QCOMPARE(store->getElementFunctionDpts(key, DriverStore::DRIVER_TYPE_INTERNAL), QString());
}

// Every read refreshes the same 21 rows.
void tst_driver_tables::selectionModel()
{
    PrefModel *first = store->getKnxDptSelectionModel();
    // Watches the model from here on and reports broken model signals or indexes as test failures.
    // It is attached before the second read so that the refresh itself is watched.
    QAbstractItemModelTester tester(first, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Created after the first read, so it counts only the changes which the second read causes.
    QSignalSpy changed(first, &QAbstractItemModel::dataChanged);
    // This read goes through the meta-object property instead of the getter. Were the property to
    // hold another type, the cast would give a null pointer and the comparison with the first
    // model would fail.
    PrefModel *second = qvariant_cast<PrefModel *>(store->property("knxDptSelectionModel"));
    QCOMPARE(second, first);
    QCOMPARE(first->count(), 21);
    // The number of signals is left open: a refresh may report the rows one by one or as a range.
    // No signal at all would mean that the second read did not refresh.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(first->parent(), store.get());
    for (int i = 0; i < 21; ++i) {
        const PrefModelElement *row = first->get(i);
        QCOMPARE(row->property("entryTag").toString(), KnxDptTable::tag(i));
        QCOMPARE(row->property("entryTitle").toString(), KnxDptTable::label(KnxDptTable::tag(i), QString()));
        // The arrow marks rows that lead on to a subtype choice: index 4 is dtp_5, 19 is dtp_232
        // and 20 is dtp_251. These are the tags for which dptFamilies() expects
        // isTypeformatAvail() to be true on the bus drivers.
        QCOMPARE(row->property("entryEnableArrow").toBool(), i == 4 || i == 19 || i == 20);
    }
}

// ---- validators -------------------------------------------------------------------

void tst_driver_tables::groupAddresses_data()
{
    // The second column is the normalised address, and an empty text means refused. Blanks are
    // accepted as separators but come back as slashes, so a caller has to use the returned text
    // and not its input. The parts end at 31, 7 and 255; the "too large" rows are each one above a
    // limit.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("valid");
    QTest::newRow("slashes") << "31/7/255" << "31/7/255";
    QTest::newRow("blanks") << "31 7 255" << "31/7/255";
    QTest::newRow("mixed") << "1/2 3" << "1/2/3";
    QTest::newRow("zero") << "0/0/0" << "0/0/0";
    QTest::newRow("main too large") << "32/0/0" << "";
    QTest::newRow("middle too large") << "1/8/1" << "";
    QTest::newRow("sub too large") << "1/2/256" << "";
    // Leading zeros are refused here, while the BAOS index accepts them and drops them.
    QTest::newRow("leading zero") << "01/2/3" << "";
    QTest::newRow("two parts") << "1/2" << "";
    QTest::newRow("four parts") << "1/2/3/4" << "";
    QTest::newRow("trailing text") << "1/2/3x" << "";
    // The text is not trimmed before the check, in contrast to interval(), which accepts blanks
    // around the number.
    QTest::newRow("leading blank") << " 1/2/3" << "";
    QTest::newRow("empty") << "" << "";
}

// The store has to pass the result of the format function through unchanged. Empty input and
// refused input both give an empty text, so the result alone does not tell them apart.
void tst_driver_tables::groupAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, valid);
    QCOMPARE(store->validateAddress(DriverStore::DRIVER_TYPE_KNX, address), valid);
    QCOMPARE(DriverAddressFormat::knxGroupAddress(address), valid);
}

void tst_driver_tables::baosAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("valid");
    QTest::newRow("first") << "1" << "1";
    QTest::newRow("last") << "1000" << "1000";
    // The number is written anew after the check, so "0042" becomes "42" and one object has one
    // spelling.
    QTest::newRow("leading zeros") << "0042" << "42";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("above the last") << "1001" << "";
    QTest::newRow("no number") << "abc" << "";
    QTest::newRow("number and text") << "12abc" << "";
    QTest::newRow("negative") << "-5" << "";
    // Common integer conversions read "+5" as 5, so a successful conversion is not enough to
    // accept the text.
    QTest::newRow("sign") << "+5" << "";
    QTest::newRow("group address") << "1/2/3" << "";
    QTest::newRow("blank inside") << "1 2" << "";
    QTest::newRow("placeholder") << "*" << "";
    // Larger than any 64-bit integer. The overflow has to end in a refusal, not in a wrapped or
    // clamped index.
    QTest::newRow("huge") << "99999999999999999999" << "";
    QTest::newRow("empty") << "" << "";
}

// A text that is no object index is refused, never read as "0".
void tst_driver_tables::baosAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, valid);
    QCOMPARE(store->validateAddress(DriverStore::DRIVER_TYPE_BAOS, address), valid);
    // Other driver types: unchanged.
    QCOMPARE(store->validateAddress(DriverStore::DRIVER_TYPE_INTERNAL, address), address);
}

// A bool is enough here because an accepted address comes back as typed: "15 15 255" keeps its
// blanks, whereas a group address is rewritten with slashes. The parts end at 15, 15 and 255, and
// all three have to be present.
void tst_driver_tables::individualAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dots") << "1.1.250" << true;
    QTest::newRow("blanks") << "15 15 255" << true;
    QTest::newRow("zero") << "0.0.0" << true;
    QTest::newRow("area too large") << "16.1.1" << false;
    QTest::newRow("line too large") << "1.16.1" << false;
    QTest::newRow("device too large") << "1.1.256" << false;
    QTest::newRow("trailing text") << "1.1.250x" << false;
    QTest::newRow("trailing part") << "1.1.250.4" << false;
    QTest::newRow("area left out") << ".1.250" << false;
    QTest::newRow("device left out") << "1.1." << false;
    QTest::newRow("slashes") << "1/1/250" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_driver_tables::individualAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    // Only the combination of KNX and USB is checked for format. The two calls below change one of
    // the two arguments each and must return even the invalid rows unchanged.
    QCOMPARE(store->validateInterfaceAddress(DriverStore::DRIVER_TYPE_KNX, DriverStore::INTERFACE_TYPE_USB, address),
             valid ? address : QString());
    // IP interfaces and BAOS buses keep any text.
    QCOMPARE(store->validateInterfaceAddress(DriverStore::DRIVER_TYPE_KNX, DriverStore::INTERFACE_TYPE_IP_TUNNEL,
                                             address),
             address);
    QCOMPARE(store->validateInterfaceAddress(DriverStore::DRIVER_TYPE_BAOS, DriverStore::INTERFACE_TYPE_USB, address),
             address);
}

// Both bounds are inclusive: with 0 to 9999 the text "9999" passes and "10000" does not. A value
// outside is refused, not moved to the nearest bound, so "150" with a minimum of 200 gives an
// empty text and not "200".
void tst_driver_tables::intervals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("valid");
    QTest::newRow("minutes") << "60" << 0 << 9999 << "60";
    // The result "0" is a valid value and differs from the empty text that reports a refusal, so
    // callers must test for empty and not for zero.
    QTest::newRow("never") << "0" << 0 << 9999 << "0";
    QTest::newRow("largest") << "9999" << 0 << 9999 << "9999";
    QTest::newRow("above") << "10000" << 0 << 9999 << "";
    QTest::newRow("blanks around") << " 200 " << 200 << 600000 << "200";
    QTest::newRow("below the minimum") << "150" << 200 << 600000 << "";
    QTest::newRow("number and text") << "200abc" << 200 << 600000 << "";
    QTest::newRow("text") << "abc" << 200 << 600000 << "";
    QTest::newRow("decimal") << "200.5" << 200 << 600000 << "";
    QTest::newRow("negative") << "-1" << 0 << 9999 << "";
    QTest::newRow("empty") << "" << 0 << 9999 << "";
}

void tst_driver_tables::intervals()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, valid);
    QCOMPARE(DriverAddressFormat::interval(text, minimum, maximum), valid);
}

void tst_driver_tables::addressFiltersAndHints()
{
    const int knx = DriverStore::DRIVER_TYPE_KNX;
    const int baos = DriverStore::DRIVER_TYPE_BAOS;
    // The alternatives split the index by digits: 1-9, 10-89, 90-99, 100-899, 900-989, 990-999 and
    // 1000. They leave no room for leading zeros, so the filter is stricter than
    // validateAddress(), which accepts "0042".
    QCOMPARE(store->getAddressInputFilter(baos),
             QStringLiteral("([1-9]|[1-8][0-9]|9[0-9]|[1-8][0-9]{2}|9[0-8][0-9]|99[0-9]|1000)||(^$)"));
    // Only the start is compared: a main group of 0 to 31 followed by a slash or a blank, the same
    // separators that the validator accepts.
    QVERIFY(store->getAddressInputFilter(knx).startsWith(QStringLiteral("((([0-9]|[1-2][0-9]|[3][0-1])?(/| ))")));
    QCOMPARE(store->getAddressInputFilter(DriverStore::DRIVER_TYPE_INTERNAL), QString());
    // Tunnel addresses are not validated, so their filter lets any text through; the USB filter
    // has to contain an escaped dot.
    QCOMPARE(store->getInterfaceAddressInputFilter(knx, DriverStore::INTERFACE_TYPE_IP_TUNNEL), QStringLiteral(".*"));
    QVERIFY(store->getInterfaceAddressInputFilter(knx, DriverStore::INTERFACE_TYPE_USB).contains(QStringLiteral("\\.")));
    // The leading blank belongs to the hint and is part of the comparison.
    QCOMPARE(store->getLocalizedAddressFormatHint(knx),
             QStringLiteral(" Please configure address with correct format: [0-31]/[0-7]/[0-255]"));
    QCOMPARE(store->getLocalizedAddressFormatHint(baos),
             QStringLiteral(" Please configure address with correct format: [1-1000]"));
    // A driver number without a format of its own gets a dash, so the hint stays a complete
    // sentence. BAOS on USB ends the same way, in line with its unvalidated interface address.
    QCOMPARE(store->getLocalizedAddressFormatHint(7), QStringLiteral(" Please configure address with correct format: -"));
    QCOMPARE(store->getLocalizedInterfaceAddressFormatHint(knx, DriverStore::INTERFACE_TYPE_USB),
             QStringLiteral(" Please configure address with correct format: [0-15].[0-15].[0-255]"));
    QCOMPARE(store->getLocalizedInterfaceAddressFormatHint(baos, DriverStore::INTERFACE_TYPE_USB),
             QStringLiteral(" Please configure address with correct format: -"));
}

// ---- status texts and names -------------------------------------------------------

void tst_driver_tables::statusTexts_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("key");
    // A QVariant because the status values come in different types: text, int, bool and, in one
    // row, no value at all.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    const int knx = DriverStore::DRIVER_TYPE_KNX;
    const int baos = DriverStore::DRIVER_TYPE_BAOS;
    // An empty value is a state of its own and not the same as "0": empty reads "Not connected",
    // "0" reads "Connected". The key names the fault, so 0 is the good state, and a number other
    // than 0 and 1, such as 2, becomes "Unknown".
    QTest::newRow("bus empty") << knx << "busDisconnected" << QVariant(QString()) << "Not connected";
    QTest::newRow("bus 0") << knx << "busDisconnected" << QVariant("0") << "Connected";
    QTest::newRow("bus 1") << knx << "busDisconnected" << QVariant("1") << "Disconnected";
    QTest::newRow("bus 2") << knx << "busDisconnected" << QVariant("2") << "Unknown";
    QTest::newRow("port empty") << knx << "accessPortClose" << QVariant(QString()) << "-";
    QTest::newRow("port 1") << knx << "accessPortClose" << QVariant("1") << "Closed";
    QTest::newRow("port 0") << baos << "accessPortClose" << QVariant("0") << "Open";
    QTest::newRow("port error 1") << knx << "accessPortError" << QVariant("1") << "Error";
    // The key has to be passed with exactly this spelling; a key KNX does not know would give
    // "Unknown status" instead.
    QTest::newRow("terminate empty") << knx << "accessPortTeminate" << QVariant(QString()) << "No error";
    QTest::newRow("device 1") << baos << "deviceNotFound" << QVariant("1") << "Not found";
    // -1 is the marker for no interface; a real id such as 3 is returned as its digits.
    QTest::newRow("interface -1") << knx << "interfaceId" << QVariant(-1) << "Not found";
    QTest::newRow("interface 3") << knx << "interfaceId" << QVariant(3) << "3";
    QTest::newRow("internal 0") << knx << "internalError" << QVariant(0) << "false";
    // Any non-zero number counts as an error, not only 1.
    QTest::newRow("internal 4") << knx << "internalError" << QVariant(4) << "true";
    QTest::newRow("loop on") << baos << "loop_execution" << QVariant(true) << "Running";
    QTest::newRow("loop off") << knx << "loop_execution" << QVariant(false) << "Stopped";
    // The set of known keys depends on the driver: KNX does not know inProgramming, BAOS answers
    // it with "Yes".
    QTest::newRow("knx programming") << knx << "inProgramming" << QVariant(true) << "Unknown status";
    QTest::newRow("baos programming") << baos << "inProgramming" << QVariant(true) << "Yes";
    QTest::newRow("baos download 0") << baos << "inDownload" << QVariant(false) << "No";
    // An invalid QVariant reads like false, so a flag that was never reported shows "No".
    QTest::newRow("baos in write absent") << baos << "deviceInWrite" << QVariant() << "No";
    // The fallbacks differ: BAOS answers a key it does not handle with an empty text, KNX with
    // "Unknown status".
    QTest::newRow("baos internal") << baos << "internalError" << QVariant(0) << "";
    QTest::newRow("knx unknown key") << knx << "other" << QVariant("1") << "Unknown status";
    QTest::newRow("baos unknown key") << baos << "other" << QVariant("1") << "";
    QTest::newRow("internal driver") << int(DriverStore::DRIVER_TYPE_INTERNAL) << "busDisconnected" << QVariant("1")
                                     << "Unknown Driver type";
}

void tst_driver_tables::statusTexts()
{
    QFETCH(int, driver);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    const QVariant result = store->getLocalizedDriverStatus(driver, key, value);
    // Checked apart from the text because toString() converts: an int 3 for interfaceId would also
    // compare equal to "3", although the result has to be a string.
    QCOMPARE(result.userType(), int(QMetaType::QString));
    QCOMPARE(result.toString(), text);
}

// A row follows one keyword through three getters: keyword to type, type back to keyword, type to
// display name. The way back is not always the starting text, since "IP" and "TUNNELING" both give
// type 1 and type 1 gives "TUNNELING".
void tst_driver_tables::interfacesAndNames_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("name");

    const int knx = DriverStore::DRIVER_TYPE_KNX;
    const int baos = DriverStore::DRIVER_TYPE_BAOS;
    QTest::newRow("knx usb") << knx << "USB" << 0 << "USB" << "Twisted Pair";
    QTest::newRow("knx tunnel") << knx << "TUNNELING" << 1 << "TUNNELING" << "IP tunneling";
    QTest::newRow("knx ip") << knx << "IP" << 1 << "TUNNELING" << "IP tunneling";
    QTest::newRow("knx router") << knx << "ROUTER" << 2 << "ROUTER" << "IP routing";
    // Keywords are case-sensitive. The resulting -1 is then passed on to the other two getters,
    // which have to accept it and answer with an empty keyword and "Unknown".
    QTest::newRow("knx lower case") << knx << "tunneling" << -1 << "" << "Unknown";
    QTest::newRow("baos usb") << baos << "USB" << 0 << "USB" << "Twisted Pair";
    QTest::newRow("baos tunnel") << baos << "TUNNELING" << -1 << "" << "Unknown";
    // The internal driver has no interfaces at all, so even the name is empty and not "Unknown".
    QTest::newRow("internal") << int(DriverStore::DRIVER_TYPE_INTERNAL) << "USB" << -1 << "" << "";
}

void tst_driver_tables::interfacesAndNames()
{
    QFETCH(int, driver);
    QFETCH(QString, keyword);
    QFETCH(int, type);
    QFETCH(QString, back);
    QFETCH(QString, name);
    QCOMPARE(store->getInterfaceType(driver, keyword), type);
    QCOMPARE(store->getInterfaceKeyword(driver, type), back);
    QCOMPARE(store->getLocalizedInterfaceName(driver, type), name);
    const bool bus = driver != DriverStore::DRIVER_TYPE_INTERNAL;
    // Both bus drivers show the same name, so the name cannot be used to tell a KNX driver from a
    // BAOS one; that takes the type or the id.
    QCOMPARE(store->getLocalizedDriverName(driver), bus ? QStringLiteral("KNX") : QString());
}

void tst_driver_tables::driverIds()
{
    // The id is a path with the driver's folder and the bus key as its last part. The two resolve
    // calls below have to undo it: "drivers/driver_baos/bus/1" gives the BAOS type and key "1".
    const QString baosId = store->getDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1"));
    QCOMPARE(baosId, QStringLiteral("drivers/driver_baos/bus/1"));
    QCOMPARE(store->resolveDriverType(baosId), int(DriverStore::DRIVER_TYPE_BAOS));
    QCOMPARE(store->resolveDriverKey(baosId), QStringLiteral("1"));
    QCOMPARE(store->resolveDriverType(QStringLiteral("drivers/driver_knx/bus/2")), int(DriverStore::DRIVER_TYPE_KNX));
    QCOMPARE(store->resolveDriverKey(QStringLiteral("drivers/driver_knx/bus/2")), QStringLiteral("2"));
    // The path has the right shape but an unknown driver folder, so the type is -1. The internal
    // driver accordingly gets no id at all.
    QCOMPARE(store->resolveDriverType(QStringLiteral("drivers/internal/bus/2")), -1);
    QCOMPARE(store->resolveDriverKey(QString()), QString());
    QCOMPARE(store->getDriverId(DriverStore::DRIVER_TYPE_INTERNAL, QStringLiteral("1")), QString());
    QCOMPARE(store->resolveLocalizedDriverType(baosId), QStringLiteral("KNX"));
    QCOMPARE(store->resolveLocalizedDriverType(QStringLiteral("x")), QString());
    QCOMPARE(store->getEnabledDriverCount(DriverStore::DRIVER_TYPE_INTERNAL), 0);
    QCOMPARE(store->getLocalizedDriverClockMode(2), QStringLiteral("--"));
    // Only the ending is compared, which leaves the text in front of it free to change.
    QVERIFY(store->getLocalizedDriverClockMode(1).endsWith(QStringLiteral(" <-- bus")));
    QVERIFY(!store->createDriverClockFrom(nullptr));
    QCOMPARE(store->getLocalizedEtsProgrammingMode(DriverStore::ETS_PROG_MODE_ON), QStringLiteral("ETS programming mode"));
    QCOMPARE(store->getLocalizedEtsProgrammingMode(DriverStore::ETS_PROG_MODE_OFF), QString());
    // Without a database: no modes offered, the brand's default mode.
    QVERIFY(store->get_rt_knx_mode().isEmpty());
    // Only checked for not being empty, because the actual default depends on the brand.
    QVERIFY(!store->getKnxMode().isEmpty());
    PrefModel *modes = nullptr;
    // Called by name, which works only while the method is known to the meta-object and returns a
    // PrefModel pointer. If either changes, invokeMethod() returns false and the test fails here.
    QVERIFY(QMetaObject::invokeMethod(store.get(), "createKnxModeModel", Q_RETURN_ARG(PrefModel *, modes)));
    QCOMPARE(modes->count(), 0);
}

void tst_driver_tables::propertyWrites()
{
    QSignalSpy mode(store.get(), &DriverStore::baosEtsProgModeChanged);
    // Writing the current value must not emit the change signal, otherwise bindings would be
    // evaluated again without need.
    store->setProperty("baosEtsProgMode", store->getBaosEtsProgMode());
    QCOMPARE(mode.count(), 0);
    // Relies on the shared store not being in this mode yet. If an earlier case had switched it
    // on, the write would be no change and the count would stay 0.
    store->setProperty("baosEtsProgMode", int(DriverStore::ETS_PROG_MODE_ON));
    QCOMPARE(mode.count(), 1);
    // The first argument of the first emission: the signal has to carry the new value, not the old
    // one.
    QCOMPARE(mode.first().first().toInt(), int(DriverStore::ETS_PROG_MODE_ON));
    QSignalSpy knx(store.get(), &DriverStore::driver_knx_enabledChanged);
    // Writes the opposite of the current value, so it is a real change whatever the store started
    // with.
    store->setProperty("driver_knx_enabled", !store->getDriver_knx_enabled());
    QCOMPARE(knx.count(), 1);

    // The meta-object interface the documents see.
    const QMetaObject *meta = store->metaObject();
    // Subtracting the offset leaves out the properties inherited from the base classes; the method
    // loop below starts at methodOffset() for the same reason.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 12);
    // moc lists a function with a default argument once for each way to call it. Adding or
    // removing a default value therefore changes these totals, for constructors as well as for the
    // methods counted below.
    QCOMPARE(meta->constructorCount(), 2);
    int signalCount = 0;
    int slotCount = 0;
    int invokableCount = 0;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        switch (meta->method(i).methodType()) {
        case QMetaMethod::Signal:
            ++signalCount;
            break;
        case QMetaMethod::Slot:
            ++slotCount;
            break;
        case QMetaMethod::Method:
            ++invokableCount;
            break;
        default:
            break;
        }
    }
    // The totals pin the interface: adding, removing or reclassifying a signal, slot or invokable
    // method in DriverStore means adjusting the matching number here.
    QCOMPARE(signalCount, 15);
    QCOMPARE(slotCount, 51);
    QCOMPARE(invokableCount, 41);
    // An enumeration is found by name only if it is registered with the meta-object, and a missing
    // one gives -1. The name doubles as the failure message, so the output tells which one is
    // missing.
    for (const char *name : {"DriverTypes", "InterfaceTypes", "DriverClockMode", "EtsProgMode", "KnxDtpEnum"})
        QVERIFY2(meta->indexOfEnumerator(name) >= 0, name);
}

// Generates main() with an application object and runs the class. The moc output has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_driver_tables)
#include "tst_driver_tables.moc"
