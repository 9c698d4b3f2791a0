/*
 * Checks address and number texts and brings them into one spelling, with an empty text as the
 * answer for refused input. Group and individual addresses are matched against patterns that hold
 * the ranges, while object indexes and intervals are converted by digitsValue and compared as
 * numbers.
 */
#include "DriverAddressFormat.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The alternatives spell out the ranges without leading zeros, so "31/7/255" matches while
// "32/0/0" and "01/2/3" do not.
const QString GroupAddressPattern = QStringLiteral(
    "^((([0-9]|[1-2][0-9]|[3][0-1])(/| ))(([0-7])(/| ))([0-9]|[1-9][0-9]|[1][0-9][0-9]|[2][0-4][0-9]|[2][5][0-5]))$");
const QString IndividualAddressPattern = QStringLiteral(
    "^([0-9]|1[0-5])(\\.| )([0-9]|1[0-5])(\\.| )([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])$");
const QString DigitsPattern = QStringLiteral("^[0-9]+$");

// The expression is built on the first call and reused afterwards; the two functions below work
// the same way.
const QRegularExpression &groupAddress()
{
    static const QRegularExpression re(GroupAddressPattern);
    return re;
}

const QRegularExpression &individualAddress()
{
    static const QRegularExpression re(IndividualAddressPattern);
    return re;
}

const QRegularExpression &digits()
{
    static const QRegularExpression re(DigitsPattern);
    return re;
}

// The value of a text of decimal digits only, or -1 (also for numbers too
// large to matter).
qint64 digitsValue(const QString &text)
{
    // Twelve digits fit easily into 64 bits, so the conversion below cannot overflow.
    if (text.isEmpty() || text.size() > 12 || !digits().match(text).hasMatch())
        return -1;
    return text.toLongLong();
}

} // namespace

QString DriverAddressFormat::knxGroupAddressFilter()
{
    return QStringLiteral("((([0-9]|[1-2][0-9]|[3][0-1])?(/| ))(([0-7])?(/| ))([0-9]|[1-9][0-9]|[1][0-9][0-9]|[2][0-4]["
                          "0-9]|[2][5][0-5]))||(^$)");
}

QString DriverAddressFormat::baosAddressFilter()
{
    return QStringLiteral("([1-9]|[1-8][0-9]|9[0-9]|[1-8][0-9]{2}|9[0-8][0-9]|99[0-9]|1000)||(^$)");
}

QString DriverAddressFormat::knxIndividualAddressFilter()
{
    return QStringLiteral("^((([0-9]|[1][0-5])?(\\.| ))(([0-9]|[1][0-5])?(\\.| ))(([2][0-4][0-9]|[2][5][0-5]|[1][0-9]["
                          "0-9]|[1-9][0-9]|[0-9])))");
}

QString DriverAddressFormat::knxGroupAddress(const QString &address)
{
    if (!groupAddress().match(address).hasMatch())
        return QString();
    QString slashed = address;
    // The pattern allows a different separator at each place, so "1 2/3" also ends up as "1/2/3".
    slashed.replace(QLatin1Char(' '), QLatin1Char('/'));
    const QStringList parts = slashed.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QString();
    QStringList numbers;
    for (const QString &part : parts)
        numbers << QString::number(part.toInt());
    return numbers.join(QLatin1Char('/'));
}

QString DriverAddressFormat::baosAddress(const QString &address)
{
    // Converting to a number drops leading zeros: "007" gives "7", while "0" and "1001" give an
    // empty text.
    const qint64 value = digitsValue(address);
    return value >= 1 && value <= MaxBaosIndex ? QString::number(value) : QString();
}

QString DriverAddressFormat::knxIndividualAddress(const QString &address)
{
    return individualAddress().match(address).hasMatch() ? address : QString();
}

QString DriverAddressFormat::interval(const QString &text, int minimum, int maximum)
{
    const qint64 value = digitsValue(text.trimmed());
    // The test against 0 is needed beside the minimum: digitsValue reports failure as -1, which a
    // negative minimum would let through.
    return value >= 0 && value >= minimum && value <= maximum ? QString::number(value) : QString();
}
