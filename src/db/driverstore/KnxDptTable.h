#pragma once

#include <QString>
#include <QStringList>

// The KNX datapoint types (DPT) the panel knows: the 21 tags ("dtp_1" ..
// "dtp_251"; their position is DriverStore::KnxDtpEnum), the subtypes
// ("typeformat") of the three tags that have them, the translated labels,
// the value ranges and interpreters, the byte-size families and the default
// tag of each element function. Labels are translated in the context
// "DriverStore". No state; works without a database.
class KnxDptTable
{
public:
    static constexpr int TagCount = 21;
    // No bound: the decimal literals the panel uses.
    static constexpr double NoLowerBound = -3.40282e38;
    static constexpr double NoUpperBound = 3.40282e38;

    static const QStringList &tags();
    // The tag at a position, "" for any other number.
    static QString tag(int index);
    // The position of a tag (exact, case-sensitive), -1 when absent.
    static int index(const QString &tag);

    // The label of a tag, of the subtype's variant where it has one; ""
    // for a tag that is not in the list.
    static QString label(const QString &tag, const QString &typeformat);
    // Whether a tag has a choice of subtypes (dtp_5, dtp_232, dtp_251).
    static bool hasSubtypes(const QString &tag);
    // The subtypes a page offers for a tag, in the order it offers them.
    static QStringList subtypes(const QString &tag);
    // Scale factors per value component, ";"-separated; "" for none.
    static QString interpreter(const QString &tag, const QString &typeformat);
    static double minimum(const QString &tag, const QString &typeformat);
    static double maximum(const QString &tag, const QString &typeformat);

    // Byte-size family patterns ("^dtp_7$|^dtp_8$|^dtp_9$").
    static QString familyByte1();
    static QString familyByte2();
    static QString familyByte3();
    static QString familyByte4();

    // Default tag(s) of an element function key ("knxscenario": two,
    // comma-joined); "" for a key without one.
    static QString functionDefault(const QString &functionKey);
};
