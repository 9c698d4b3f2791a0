#ifndef ETSIMPORTLINKER_H
#define ETSIMPORTLINKER_H

#include "persistent/objects/element_types.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class EtsImportRule;
class EtsImportTable;

// Links the feedback address of imported datapoints by the keywords of the
// import rules: a command datapoint takes the group address of the
// datapoint of the same type whose name is its own with a feedback word in
// place of the command word. Partners are found through an index of the
// names, so the work grows with the number of datapoints, not its square.
class EtsImportLinker
{
public:
    using ItemMap = database::persistent::objects::ps_items_map;
    // Called for every datapoint and, within a long name, after every so
    // much work; true stops the work (abort).
    using Tick = std::function<bool()>;

    // Applies the enabled rules in list order to the entries of the table.
    // With updateExisting false a datapoint that has a status address
    // keeps it. Returns the number of datapoints linked, or -1 when the
    // tick asked to stop.
    static int apply(EtsImportTable *table, const QList<EtsImportRule *> &rules, bool updateExisting,
                     const Tick &tick = Tick());
    static int apply(const ItemMap &items, const QList<EtsImportRule *> &rules, bool updateExisting,
                     const Tick &tick = Tick());

    // The name with every occurrence of the word taken out, from the left,
    // each search going on after the last occurrence (as QString::remove
    // does it), in one pass over the name.
    static QString strip(QStringView name, QStringView word);
};

#endif // ETSIMPORTLINKER_H
