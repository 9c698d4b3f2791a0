#ifndef ETSIMPORTMERGE_H
#define ETSIMPORTMERGE_H

#include "EtsImportTable.h"
#include "persistent/objects/element_types.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

// How imported datapoints join the datapoints a panel already has, and
// which of them need a confirmed datapoint type. Pure: works on the rows of
// an import table, or on maps of borrowed datapoints the caller owns.
class EtsImportMerge
{
public:
    using Item = database::persistent::objects::ps_object_item_t;
    using ItemMap = database::persistent::objects::ps_items_map;
    // Called after every datapoint; true stops the work (abort).
    using Tick = std::function<bool()>;

    struct Options
    {
        bool deleteExisting = false;
        bool updateExisting = true;
        bool appendNew = true;
        bool removeMissing = false;
        bool enableRules = false;
        // Datapoints of the BAOS driver (clock, presence simulation,
        // status-bar temperatures, smart buttons) are removed by "delete
        // existing" and "remove missing" only when the user agreed.
        bool removeSystem = false;
    };

    // One datapoint whose type the user confirms.
    struct DptRow
    {
        QString key;
        QString name;
        QString placeholder;
        QString type;
        QString typeformat;
    };

    // Configuration keys of the five options, and of the user's consent to
    // remove the BAOS datapoints.
    static const QStringList &optionKeys();
    static QString removeSystemKey();
    // The configuration with the five options present as booleans.
    static QVariantMap normalise(QVariantMap conf);
    static Options options(const QVariantMap &conf);

    // True for a datapoint of the BAOS driver.
    static bool isSystemItem(const Item *item);
    // The size placeholder ("1 BYTE" .. "4 BYTE") a type belongs to, "" for none.
    static QString placeholderOf(const QString &type);
    static QString defaultTagOf(const QString &placeholder);

    // One row of the merged set whose type the user confirms.
    struct DptChoice
    {
        int entry;
        EtsImportTable::Span placeholder;
    };

    // The merged set becomes the table's entries: the rows before
    // `firstExisting` come from the file, the others are the panel's (each
    // with its datapoint as origin). False when the tick asked to stop (the
    // entries are then incomplete). `log` receives the bookkeeping lines.
    static bool merge(EtsImportTable *table, int firstExisting, const Options &options, const Tick &tick = Tick(),
                      const std::function<void(const QString &)> &log = {});
    static bool merge(const ItemMap &imported, const ItemMap &existing, const Options &options, ItemMap *result,
                      const Tick &tick = Tick(), const std::function<void(const QString &)> &log = {});
    // Gives each placeholder of the table's entries its size's default tag
    // and lists the entries of the type choice, in key order.
    static QVector<DptChoice> dptPass(EtsImportTable *table);
    static QVector<DptRow> dptPass(const ItemMap &result);
};

#endif // ETSIMPORTMERGE_H
