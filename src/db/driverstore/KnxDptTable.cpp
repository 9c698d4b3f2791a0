/*
 * Holds the fixed knowledge about KNX datapoint types and answers lookups on it: tag, label,
 * subtypes, scaling factors, value range and the default type of a function. A tag such as "dtp_9"
 * is turned by index() into its position in Tags, and that position selects the label and the
 * cases of the range functions, so array order, labels and case numbers have to agree. Labels are
 * translated on each request, whereas the tag list and the function table are built once, on first
 * use, and then shared.
 */
#include "KnxDptTable.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The order of the fields matters: QT_TRANSLATE_NOOP3 expands to a braced pair of source text and
// comment, which initialises this struct directly.
struct Text
{
    const char *source;
    const char *comment;
};

// Has to equal the context written out in the QT_TRANSLATE_NOOP3 entries. The macro needs a
// literal there for the extraction tool, and with a different name the lookup would find nothing
// and show the source text.
const char *const Context = "DriverStore";

// The position is the identity of a type. "dtp_18" directly follows "dtp_16" and so has position
// 16. A tag inserted before the end shifts the later ones, and Labels, the case numbers in
// minimum() and maximum() and the enum in DriverStore.h have to shift with it.
const char *const Tags[KnxDptTable::TagCount] = {
    "dtp_1",  "dtp_2",  "dtp_3",  "dtp_4",  "dtp_5",  "dtp_6",  "dtp_7",
    "dtp_8",  "dtp_9",  "dtp_10", "dtp_11", "dtp_12", "dtp_13", "dtp_14",
    "dtp_15", "dtp_16", "dtp_18", "dtp_19", "dtp_20", "dtp_232", "dtp_251"};

// Runs parallel to Tags. The compiler rejects too many entries but accepts too few, and the
// missing ones would hold null pointers. Both strings of an entry are part of the translation key,
// so even a small edit to a comment can lose the existing translation.
const Text Labels[KnxDptTable::TagCount] = {
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 1 (1 bit) Switch", "Preferences::Label - KNX data point type 1 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 2 (2 bit) Priority", "Preferences::Label - KNX data point type 2 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 3 (1/4+ bit) Dimming", "Preferences::Label - KNX data point type 3 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 4 (1 byte) ASCII character",
                       "Preferences::Label - KNX data point type 4 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 5 (1 byte)", "Preferences::Label - KNX data point type 5 hort name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 6 (1 byte) Integer -128..127",
                       "Preferences::Label - KNX data point type 6 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 7 (2 byte) Integer 0..65535",
                       "Preferences::Label - KNX data point type 7 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 8 (2 byte) Integer ±32767", "Preferences::Label - KNX data point type 8 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 9 (2 byte) Float ±670760.96",
                       "Preferences::Label - KNX data point type 9 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 10 (3 byte) Time", "Preferences::Label - KNX data point type 10 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 11 (3 byte) Date", "Preferences::Label - KNX data point type 11 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 12 (4 byte) Integer 0...4294967295",
                       "Preferences::Label - KNX data point type 12 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 13 (4 byte) Integer ±2147483647",
                       "Preferences::Label - KNX data point type 13 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 14 (4 byte) Float", "Preferences::Label - KNX data point type 14 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 15 (4 byte) Access control",
                       "Preferences::Label - KNX data point type 15 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 16 (14 byte) ASCII string",
                       "Preferences::Label - KNX data point type 16 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 18 (1 byte) scene control",
                       "Preferences::Label - KNX data point type 18 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 19 (8 byte) date and time",
                       "Preferences::Label - KNX data point type 19 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 20 (1 byte) 8-Bit enumeration",
                       "Preferences::Label - KNX data point type 20 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 232 (3 byte) RGB", "Preferences::Label - KNX data point type 232 short name"),
    QT_TRANSLATE_NOOP3("DriverStore", "DPT 251 (6 byte) RGBW", "Preferences::Label - KNX data point type 251 short name")};

// The pair of tag and typeformat is the search key. label() takes the first match, so a second
// entry with the same pair would have no effect.
struct Variant
{
    const char *tag;
    const char *typeformat;
    Text label;
};

// Subtypes with a label of their own; "006" of dtp_5 keeps the plain one.
const Variant Variants[] = {
    {"dtp_5", "001",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 5 (1 byte) 0-100%",
                        "Preferences::Label - KNX data point type 5.001 0-100 short name")},
    {"dtp_5", "010",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 5 (1 byte) 0-255",
                        "Preferences::Label - KNX data point type 5.010 0-255 short name")},
    {"dtp_5", "003",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 5 (1 byte) 0-360°",
                        "Preferences::Label - KNX data point type 5.003 0-360 short name")},
    {"dtp_232", "600",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 232 (3 byte) RGB",
                        "Preferences::Label - KNX data point type 232 type 600 RGB short name")},
    {"dtp_232", "699",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 232 (3 byte) HSV",
                        "Preferences::Label - KNX data point type 232 type HSV short name")},
    {"dtp_251", "600",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 251 (6 byte) RGBW",
                        "Preferences::Label - KNX data point type 251 type 600 RGBW short name")},
    {"dtp_251", "699",
     QT_TRANSLATE_NOOP3("DriverStore", "DPT 251 (6 byte) HSVW",
                        "Preferences::Label - KNX data point type 251 type HSVW short name")}};

// Kept as text because interpreter() returns text. A raw byte of 255 times this factor gives 100,
// and 128 gives about 50.2.
const QString Percent = QStringLiteral("0.392156863");   // 100/255
// A raw 255 times this factor gives 360 within rounding, and 64 gives about 90.4.
const QString Degrees = QStringLiteral("1.411764705");   // 360/255

// Looks the text up at the time of the call and stores nothing, so a change of language takes
// effect with the next call. Without a matching translation Qt returns the source text.
QString translated(const Text &text)
{
    return QCoreApplication::translate(Context, text.source, text.comment);
}

// Builds a regular expression that matches exactly the given tags: "dtp_4" and "dtp_5" become
// "^dtp_4$|^dtp_5$". Each tag has its own anchors, since an unanchored "dtp_1" would also match
// "dtp_10" to "dtp_19".
QString family(std::initializer_list<const char *> tags)
{
    QStringList parts;
    for (const char *tag : tags)
        parts << QStringLiteral("^%1$").arg(QLatin1String(tag));
    return parts.join(QLatin1Char('|'));
}

const QHash<QString, QString> &functionDefaults()
{
    // A local static is filled by the first call, and C++ guarantees that this happens once even
    // with several threads. Callers get a reference to the shared table.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const char *key : {"onoff", "playpause", "next", "previous", "updown", "updown_step", "opm_auto", "opm_com",
                                "opm_pre", "opm_eco", "opm_off", "opm_offon", "fan_automan", "wintersummer",
                                "heating_onoff", "cooling_onoff", "fan_onoff", "lock_ui"})
            t.insert(QLatin1String(key), QStringLiteral("dtp_1"));
        t.insert(QStringLiteral("onoffauto"), QStringLiteral("dtp_2"));
        for (const char *key : {"dimming", "volume", "position", "color_white", "color_red", "color_green", "color_blue",
                                "operation_mode", "humidity", "fan_speed"})
            t.insert(QLatin1String(key), QStringLiteral("dtp_5"));
        // The one function with two types. They are joined by a comma, "dtp_5,dtp_18", so a caller
        // must split the result before using it as a tag.
        t.insert(QStringLiteral("knxscenario"), QStringLiteral("%1,%2").arg(QStringLiteral("dtp_5"), QStringLiteral("dtp_18")));
        t.insert(QStringLiteral("setpoint_offset"), QStringLiteral("dtp_6"));
        for (const char *key : {"setpoint_heating", "setpoint_cooling", "setpoint_shared", "setpoint_calc", "temperature"})
            t.insert(QLatin1String(key), QStringLiteral("dtp_9"));
        t.insert(QStringLiteral("clock_time"), QStringLiteral("dtp_10"));
        t.insert(QStringLiteral("clock_date"), QStringLiteral("dtp_11"));
        t.insert(QStringLiteral("track_title"), QStringLiteral("dtp_16"));
        t.insert(QStringLiteral("track_interpret"), QStringLiteral("dtp_16"));
        t.insert(QStringLiteral("clock_datetime"), QStringLiteral("dtp_19"));
        t.insert(QStringLiteral("color_rgb"), QStringLiteral("dtp_232"));
        t.insert(QStringLiteral("color_rgbw"), QStringLiteral("dtp_251"));
        return t;
    }();
    return table;
}

} // namespace

const QStringList &KnxDptTable::tags()
{
    // Built from Tags in the same order, so a position in this list is also a valid position in
    // Labels.
    static const QStringList list = [] {
        QStringList l;
        for (const char *tag : Tags)
            l << QLatin1String(tag);
        return l;
    }();
    return list;
}

QString KnxDptTable::tag(int index)
{
    // The check comes first because at() must not be called with an index outside the list.
    // tag(-1), the result of a failed index(), thus gives a null string.
    return index >= 0 && index < TagCount ? tags().at(index) : QString();
}

int KnxDptTable::index(const QString &tag)
{
    // The comparison is exact and case-sensitive; an unknown tag such as "dtp_17" gives -1.
    return tags().indexOf(tag);
}

QString KnxDptTable::label(const QString &tag, const QString &typeformat)
{
    const int i = index(tag);
    // Without this return an unknown tag would read Labels at -1.
    if (i < 0)
        return QString();
    // A subtype without an entry in Variants falls through to the label of its type: "dtp_5" with
    // "001" gives the 0-100% text, with "006" the plain "DPT 5 (1 byte)".
    if (hasSubtypes(tag)) {
        for (const Variant &variant : Variants) {
            if (tag == QLatin1String(variant.tag) && typeformat == QLatin1String(variant.typeformat))
                return translated(variant.label);
        }
    }
    return translated(Labels[i]);
}

bool KnxDptTable::hasSubtypes(const QString &tag)
{
    // Has to name the same tags as subtypes() and Variants. A tag missing here would never get its
    // subtype labels, because label() skips the search.
    return tag == QLatin1String("dtp_5") || tag == QLatin1String("dtp_232") || tag == QLatin1String("dtp_251");
}

QStringList KnxDptTable::subtypes(const QString &tag)
{
    // The order is that of the returned list and differs from the order in Variants. "006" is not
    // offered here, although maximum() knows it.
    if (tag == QLatin1String("dtp_5"))
        return {QStringLiteral("010"), QStringLiteral("001"), QStringLiteral("003")};
    if (tag == QLatin1String("dtp_232") || tag == QLatin1String("dtp_251"))
        return {QStringLiteral("600"), QStringLiteral("699")};
    return {};
}

QString KnxDptTable::interpreter(const QString &tag, const QString &typeformat)
{
    // An empty result means that there is no factor for this type, which covers "010" and unknown
    // subtypes.
    if (tag == QLatin1String("dtp_5")) {
        if (typeformat == QLatin1String("001"))
            return Percent;
        if (typeformat == QLatin1String("003"))
            return Degrees;
        return QString();
    }
    // Three factors in the order hue, saturation, value, separated by semicolons:
    // "1.411764705;0.392156863;0.392156863". Hue is scaled to degrees, the other two to percent.
    if ((tag == QLatin1String("dtp_232") || tag == QLatin1String("dtp_251")) && typeformat == QLatin1String("699"))
        return QStringList{Degrees, Percent, Percent}.join(QLatin1Char(';'));
    return QString();
}

double KnxDptTable::minimum(const QString &tag, const QString &typeformat)
{
    // The subtype makes no difference to the lower end, as every subtype of dtp_5 starts at 0. The
    // parameter keeps the call alike to maximum().
    Q_UNUSED(typeformat)
    switch (index(tag)) {
    case 0:  // dtp_1
    case 4:  // dtp_5
    case 6:  // dtp_7
    case 11: // dtp_12
        return 0;
    case 5:
        return -128;
    case 7:
        return -32768;
    case 8:
        return -670760;
    case 12:
        return -2147483648.0;
    // Reached by types without a listed limit, such as dtp_14, and also by unknown tags, whose
    // index is -1. A caller can't tell the two apart from the result.
    default:
        return NoLowerBound;
    }
}

double KnxDptTable::maximum(const QString &tag, const QString &typeformat)
{
    switch (index(tag)) {
    case 0:
        return 1;
    // The limits of dtp_5 are in the scaled unit and fit the factors of interpreter(): raw 255 is
    // 100 for "001" and 360 for "003". Other subtypes, "010" and an empty one included, keep the
    // raw limit of 255.
    case 4:
        if (typeformat == QLatin1String("001"))
            return 100;
        if (typeformat == QLatin1String("003"))
            return 360;
        if (typeformat == QLatin1String("006"))
            return 254;
        return 255;
    case 5:
        return 127;
    case 6:
        return 65535;
    case 7:
        return 32767;
    case 8:
        return 670760;
    case 11:
        // Written as a double literal, since the value is too large for a 32-bit int; a double
        // represents it exactly.
        return 4294967295.0;
    case 12:
        return 2147483647.0;
    default:
        return NoUpperBound;
    }
}

QString KnxDptTable::familyByte1()
{
    // Membership is what this list says and is not derived from the sizes in the labels: dtp_18
    // and dtp_20 also take one byte but do not match.
    return family({"dtp_4", "dtp_5", "dtp_6"});
}

QString KnxDptTable::familyByte2()
{
    return family({"dtp_7", "dtp_8", "dtp_9"});
}

QString KnxDptTable::familyByte3()
{
    return family({"dtp_10", "dtp_11", "dtp_232"});
}

QString KnxDptTable::familyByte4()
{
    return family({"dtp_12", "dtp_13", "dtp_14", "dtp_15"});
}

QString KnxDptTable::functionDefault(const QString &functionKey)
{
    // value() gives a null string for an unknown key and, unlike operator[] on a non-const hash,
    // adds no entry to the shared table.
    return functionDefaults().value(functionKey);
}
