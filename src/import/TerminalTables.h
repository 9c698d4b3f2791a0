#ifndef TERMINALTABLES_H
#define TERMINALTABLES_H

#include "ConvUtility.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The vocabulary of a terminal project's group-address names: the text after
// the last "=" of a name (its suffix) says what the address does. Built once,
// on first use, and never changed; lookups compare whole texts, case
// sensitive ("%s" is two ordinary characters).
class TerminalTables
{
public:
    // Command suffix and the suffix of its feedback address, in scan order.
    using SuffixPair = QPair<QString, QString>;

    static const QVector<SuffixPair> &terminalSuffixPairs();
    // Suffix -> element function key.
    static const QMap<QString, QString> &terminalSuffixFunctions();
    // Group addresses with these suffixes are not converted.
    static const QStringList &terminalIgnoredSuffixes();
    // The elements read from a terminal project file.
    static const ConvUtility::XmlFilter &terminalXmlFilter();
};

#endif // TERMINALTABLES_H
