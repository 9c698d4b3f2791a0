#pragma once

#include <QString>

// The address formats of the drivers and their validators: KNX group
// addresses ("31/7/255", main 0-31, middle 0-7, sub 0-255, "/" or blank
// between the parts), BAOS object indexes ("1" to "1000"), KNX individual
// addresses ("15.15.255", "." or blank between the parts) and the
// interval fields. A validator accepts a text only when all of it is the
// format: nothing before or after, no part left out. No state.
class DriverAddressFormat
{
public:
    static constexpr int MaxBaosIndex = 1000;

    // Input filters the pages type against (they accept unfinished input).
    static QString knxGroupAddressFilter();
    static QString baosAddressFilter();
    static QString knxIndividualAddressFilter();

    // "1/2/3" for "1 2 3" or "1/2/3"; "" when the text is no group address.
    static QString knxGroupAddress(const QString &address);
    // The index without leading zeros; "" for anything but 1 to 1000.
    static QString baosAddress(const QString &address);
    // The address unchanged when it is an individual address, else "".
    static QString knxIndividualAddress(const QString &address);
    // The decimal number the whole text (white space around it allowed)
    // gives, when it lies within minimum..maximum; "" otherwise.
    static QString interval(const QString &text, int minimum, int maximum);
};
