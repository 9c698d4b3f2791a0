/*
 * Merges the datapoints of an ETS export into those of the panel and settles the type of
 * datapoints known only by size. Both sides lie in one EtsImportTable: rows below firstExisting
 * come from the file, the rest from the panel. The merge does not move rows but builds a list of
 * entries, each a row and the key it gets, and hands that list to the table at the end. Options
 * are read from a QVariantMap by fixed keys and decide which rows enter the list. dptPass is a
 * separate step that works on the entries a table holds, replacing size placeholders with default
 * DPT tags. The ItemMap overloads wrap the same work in a temporary table and write the changes
 * back.
 */
#include "EtsImportMerge.h"

#include "DriverStore.h"
#include "KnxDptTable.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <numeric>

namespace {

// Ties a size text of the export to the DPT that stands in for it when nothing more precise is
// known.
struct SizeFamily
{
    QString placeholder;
    int defaultDpt;
};

// The order matters: sizeOfType pairs entry i with its i-th pattern, so a new size needs its place
// in both lists.
const QVector<SizeFamily> &families()
{
    static const QVector<SizeFamily> list{
        // The sizes as the export names them, shown so: not translated.
        {QStringLiteral("1 BYTE"), DriverStore::KNX_DPT_5}, // not translated
        {QStringLiteral("2 BYTE"), DriverStore::KNX_DPT_9}, // not translated
        {QStringLiteral("3 BYTE"), DriverStore::KNX_DPT_10}, // not translated
        {QStringLiteral("4 BYTE"), DriverStore::KNX_DPT_14}, // not translated
    };
    return list;
}

// Tag and placeholder to the placeholder of their size: every known tag
// tried once against the size patterns (each alternative is anchored, so a
// match is a whole-text match).
const QHash<QString, QString> &sizeOfType()
{
    static const QHash<QString, QString> sizes = [] {
        QHash<QString, QString> map;
        const QString patterns[] = {KnxDptTable::familyByte1(), KnxDptTable::familyByte2(),
                                    KnxDptTable::familyByte3(), KnxDptTable::familyByte4()};
        for (int size = 0; size < 4; ++size) {
            const QString &placeholder = families().at(size).placeholder;
            const QRegularExpression family(patterns[size]);
            for (const QString &tag : KnxDptTable::tags()) {
                // The first family that matches keeps the tag, as a later one finds it in the map.
                if (!map.contains(tag) && family.match(tag).hasMatch())
                    map.insert(tag, placeholder);
            }
            // A placeholder maps to itself, so placeholderOf("2 BYTE") gives "2 BYTE" and callers
            // can tell a bare size from a real tag by comparing the two.
            map.insert(placeholder, placeholder);
        }
        return map;
    }();
    return sizes;
}

} // namespace

// The positions are part of the contract: normalise and options address these keys by index, in
// the order of delete, update, append, remove and rules.
const QStringList &EtsImportMerge::optionKeys()
{
    static const QStringList keys{QStringLiteral("opt_delete_ex"), QStringLiteral("opt_update_ex"),
                                  QStringLiteral("opt_append_new"), QStringLiteral("opt_remove_miss"),
                                  QStringLiteral("opt_enable_imru")};
    return keys;
}

// Kept out of optionKeys, so normalise neither adds this key nor converts its value.
QString EtsImportMerge::removeSystemKey()
{
    return QStringLiteral("opt_remove_system");
}

// Works on its own copy of the map: the five option keys are present afterwards and hold a bool, a
// missing one with the default of Options. Other keys pass through unchanged.
QVariantMap EtsImportMerge::normalise(QVariantMap conf)
{
    const Options defaults;
    // Same order as optionKeys, since the loop pairs them by index.
    const bool values[] = {defaults.deleteExisting, defaults.updateExisting, defaults.appendNew,
                           defaults.removeMissing, defaults.enableRules};
    for (int i = 0; i < optionKeys().size(); ++i)
        conf.insert(optionKeys().at(i), conf.value(optionKeys().at(i), values[i]).toBool());
    return conf;
}

EtsImportMerge::Options EtsImportMerge::options(const QVariantMap &conf)
{
    const QVariantMap normal = normalise(conf);
    Options options;
    options.deleteExisting = normal.value(optionKeys().at(0)).toBool();
    options.updateExisting = normal.value(optionKeys().at(1)).toBool();
    options.appendNew = normal.value(optionKeys().at(2)).toBool();
    options.removeMissing = normal.value(optionKeys().at(3)).toBool();
    options.enableRules = normal.value(optionKeys().at(4)).toBool();
    // Read from the map as given. Without the key the answer is false, which leaves BAOS
    // datapoints protected in a merge.
    options.removeSystem = conf.value(removeSystemKey(), false).toBool();
    return options;
}

bool EtsImportMerge::isSystemItem(const Item *item)
{
    static const QString prefix = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QString());
    // Every text starts with an empty prefix, so without the isEmpty test an empty driver id would
    // turn all items into system items. A null item is none.
    return item && !prefix.isEmpty() && item->getIdDriver().startsWith(prefix);
}

QString EtsImportMerge::placeholderOf(const QString &type)
{
    // A type of no known size family, the empty one included, gives an empty string.
    return sizeOfType().value(type);
}

QString EtsImportMerge::defaultTagOf(const QString &placeholder)
{
    for (const SizeFamily &size : families()) {
        if (size.placeholder == placeholder)
            return KnxDptTable::tag(size.defaultDpt);
    }
    return QString();
}

namespace {

// The number of a key as the panel counts it: its text read as a number,
// 0 for a text that is none.
int numberOfKey(const EtsImportTable &table, int key)
{
    // Only negative keys are looked up as text; a key from 0 up is its own number.
    if (key >= 0)
        return key;
    bool ok = false;
    const int number = table.keyText(key).toInt(&ok, 10);
    return ok ? number : 0;
}

// The numbers below a limit that are no key yet, smallest first.
class FreeNumbers
{
public:
    // With 1, 3 and 3 taken and a limit of 5, next() gives 2, then 4, then -1. A limit of 1 gives
    // -1 at once, as counting starts at 1.
    FreeNumbers(QVector<int> taken, int limit)
        : taken(std::move(taken))
        , limit(limit)
    {
        // The parameter of the same name has been moved from, so the member must be named through
        // this.
        std::sort(this->taken.begin(), this->taken.end());
    }

    // The next free number, -1 when none is left.
    int next()
    {
        while (number < limit) {
            // Both the number and the position only move forward, so all calls together pass over
            // the list once. Duplicates are stepped over here.
            while (at < taken.size() && taken.at(at) < number)
                ++at;
            const int candidate = number++;
            if (at >= taken.size() || taken.at(at) != candidate)
                return candidate;
        }
        return -1;
    }

private:
    QVector<int> taken;
    int limit;
    int number = 1;
    int at = 0;
};

struct CommandMatch
{
    int row = -1;        // the panel's datapoint of the address, the last in key order
    bool inFile = false; // a row of the file has the address
};

} // namespace

// Rows below firstExisting are the file's, so they must have been added to the table first.
// Returns false when the tick asked to stop; the table then holds the entries gathered so far, so
// the caller has to check the result before using them.
bool EtsImportMerge::merge(EtsImportTable *table, int firstExisting, const Options &options, const Tick &tick,
                           const std::function<void(const QString &)> &log)
{
    using Table = EtsImportTable;
    const auto note = [&log](const QString &text) {
        if (log)
            log(text);
    };
    const auto stop = [&tick] { return tick && tick(); };
    const bool protectSystem = !options.removeSystem;
    const auto isSystemRow = [table](int row) { return isSystemItem(table->row(row).origin); };

    // Lists of row numbers are sorted, not the rows, so a row number still tells which side it
    // belongs to.
    QVector<int> imported(firstExisting);
    std::iota(imported.begin(), imported.end(), 0);
    table->sortRowsByKey(&imported);
    QVector<int> existing(table->rowCount() - firstExisting);
    std::iota(existing.begin(), existing.end(), firstExisting);
    table->sortRowsByKey(&existing);

    QVector<Table::Entry> result;
    result.reserve(table->rowCount());
    // Every way out goes through here, so the table gets its entries after an abort too. The
    // result is moved away and must not be used afterwards.
    const auto finish = [&](bool complete) {
        table->setEntries(std::move(result));
        return complete;
    };

    if (options.deleteExisting) {
        // BAOS datapoints stay unless the user agreed to remove them; the
        // imported datapoints then take the numbers those leave free.
        QSet<int> kept;
        if (protectSystem) {
            for (int row : qAsConst(existing)) {
                if (isSystemRow(row)) {
                    result.append({row, table->row(row).key});
                    kept.insert(table->row(row).key);
                }
            }
        }
        // Without appending, only the protected BAOS datapoints remain, or nothing at all.
        if (!options.appendNew)
            return finish(!stop());
        QVector<QPair<int, int>> ordered;
        ordered.reserve(imported.size());
        for (int row : qAsConst(imported))
            ordered.append({numberOfKey(*table, table->row(row).key), row});
        // Stable, so rows whose keys give the same number, such as several texts read as 0, stay
        // in key order.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first < b.first; });
        int next = 1;
        for (const auto &entry : qAsConst(ordered)) {
            // With nothing kept, a row takes the number of its own key. Otherwise the rows are
            // numbered from 1 around the kept keys: with 1 and 3 kept they get 2, 4, 5 and so on.
            int key = kept.isEmpty() ? entry.first : next;
            while (!kept.isEmpty() && kept.contains(key))
                key = ++next;
            ++next;
            result.append({entry.second, key});
            if (stop())
                return finish(false);
        }
        return finish(true);
    }

    note(QStringLiteral("Getting comamnd from item map"));
    // A QStringRef owns no text, so the text behind these keys must stay in place while the hash
    // is used. The loops below only assign spans the table already holds.
    QHash<QStringRef, CommandMatch> commands;
    commands.reserve(existing.size());
    QVector<int> taken;
    taken.reserve(existing.size());
    int nextKey = 1;
    for (int row : qAsConst(existing)) {
        // A datapoint without command address (status only) is no match
        // for a group address, nor for a row without one.
        const QStringRef command = table->field(row, Table::Command);
        if (!command.isEmpty())
            commands[command].row = row;
        const int key = table->row(row).key;
        // Text keys are not listed as taken, but the number they read as still raises nextKey
        // below.
        if (key >= 0)
            taken.append(key);
        nextKey = qMax(nextKey, numberOfKey(*table, key) + 1);
    }
    // Free numbers are looked for only when there are fewer datapoints
    // than numbers below the next one.
    FreeNumbers free(taken, existing.size() < nextKey - 1 ? nextKey : 1);
    // Indexed by row minus firstExisting, not by the place in the sorted list.
    QVector<bool> chosen(table->rowCount() - firstExisting, false);

    for (int row : qAsConst(imported)) {
        const QStringRef command = table->field(row, Table::Command);
        const auto match = command.isEmpty() ? commands.end() : commands.find(command);
        if (match != commands.end()) {
            // Set even when updating is off: the address is in the file, so its panel datapoints
            // do not count as missing later.
            match->inFile = true;
            const int present = match->row;
            const int presentKey = table->row(present).key;
            note(QStringLiteral("Datapoint with command address %1 already existing, keeping it").arg(command.toString()));
            if (options.updateExisting) {
                const QString type = table->fieldText(row, Table::Type);
                const QString placeholder = placeholderOf(type);
                const QString presentType = table->fieldText(present, Table::Type);
                // The file knows only a size while the panel has a real tag of that size, so the
                // panel's type and typeformat are kept. With "2 BYTE" in the file, a two-byte tag
                // survives the update; a type of another size is replaced. The isEmpty test
                // matters because an unknown type equals its placeholder when both are empty.
                if (type == placeholder && !placeholder.isEmpty() && placeholderOf(presentType) == placeholder
                    && presentType != placeholder) {
                    table->setField(row, Table::Type, table->row(present).fields[Table::Type]);
                    table->setField(row, Table::Typeformat, table->row(present).fields[Table::Typeformat]);
                }
                // The file's row replaces the panel's row but takes over its key, so the datapoint
                // keeps its number.
                result.append({row, presentKey});
            } else {
                note(QStringLiteral("Datapoint with command address %1 existing, update existing datapoints disabled, "
                                    "ignoring datapoint with key %2")
                         .arg(command.toString(), table->keyText(table->row(row).key)));
                result.append({present, presentKey});
            }
            chosen[present - firstExisting] = true;
        } else if (options.appendNew) {
            // Gaps are filled before numbers are added at the end: with panel keys 1, 2 and 5, new
            // rows get 3, 4, 6, 7.
            const int number = free.next();
            result.append({row, number >= 0 ? number : nextKey++});
        } else {
            note(QStringLiteral("Datapoint with command address %1 is a new one, add new datapoints is disabled, "
                                "ignoring datapoint with key %2")
                     .arg(command.toString(), table->keyText(table->row(row).key)));
        }
        if (stop())
            return finish(false);
    }

    for (int row : qAsConst(existing)) {
        // Rows left here include a panel datapoint that shares its address with a later one, since
        // only the last was matched. It stays under its own key because the address is in the
        // file.
        if (chosen.at(row - firstExisting))
            continue;
        const QStringRef command = table->field(row, Table::Command);
        const auto match = command.isEmpty() ? commands.cend() : commands.constFind(command);
        const bool inFile = match != commands.cend() && match->inFile;
        // A datapoint without command address is never in the file, so it is dropped here too
        // unless it is a protected BAOS one.
        if (options.removeMissing && !inFile && !(protectSystem && isSystemRow(row)))
            continue;
        if (!inFile && !options.removeMissing) {
            note(QStringLiteral("Add datapoint with command address %1 to datapoints, due removal of no more existing "
                                "datapoints is disabled")
                     .arg(command.toString()));
        }
        result.append({row, table->row(row).key});
    }
    return finish(!stop());
}

bool EtsImportMerge::merge(const ItemMap &imported, const ItemMap &existing, const Options &options, ItemMap *result,
                           const Tick &tick, const std::function<void(const QString &)> &log)
{
    EtsImportTable table;
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        table.addItem(it.value(), it.key());
    // Taken between the two loops, as the row count at this point is the border between file and
    // panel rows.
    const int firstExisting = table.rowCount();
    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
        table.addItem(it.value(), it.key());
    const bool complete = merge(&table, firstExisting, options, tick, log);
    // Done after an abort as well, and the result is assigned either way; only the return value
    // tells whether it is complete.
    table.writeBack();
    *result = table.originsOfEntries();
    return complete;
}

// Lists the entries whose type belongs to a size family, so that a DPT of that size can be chosen
// for them. Entries of other types are left out and unchanged.
QVector<EtsImportMerge::DptChoice> EtsImportMerge::dptPass(EtsImportTable *table)
{
    using Table = EtsImportTable;
    // Types are shared spans: one lookup per distinct type.
    Table::Memo<quint64, QPair<Table::Span, Table::Span>> placeholders; // placeholder, default tag
    QVector<DptChoice> rows;
    const QVector<Table::Entry> &entries = table->entries();
    for (int i = 0; i < entries.size(); ++i) {
        const int row = entries.at(i).row;
        const Table::Span type = table->row(row).fields[Table::Type];
        const QPair<Table::Span, Table::Span> &found = placeholders.get(Table::idOf(type), [&] {
            const QString placeholder = placeholderOf(table->text(type));
            return qMakePair(table->shared(placeholder), table->shared(defaultTagOf(placeholder)));
        });
        const Table::Span placeholder = found.first;
        if (placeholder.size == 0)
            continue;
        // A bare size such as "2 BYTE" becomes the default tag of its size, here that of
        // KNX_DPT_9. A real tag stays as it is, but its entry is listed all the same.
        if (table->ref(type) == table->ref(placeholder))
            table->setField(row, Table::Type, found.second);
        // The index refers to the table's entries, so it holds only as long as their order is not
        // changed.
        rows.append({i, placeholder});
    }
    return rows;
}

QVector<EtsImportMerge::DptRow> EtsImportMerge::dptPass(const ItemMap &result)
{
    EtsImportTable table;
    table.addItems(result);
    const QVector<DptChoice> choices = dptPass(&table);
    table.writeBack();
    QVector<DptRow> rows;
    for (const DptChoice &choice : choices) {
        const EtsImportTable::Entry &entry = table.entries().at(choice.entry);
        // Read after the pass, so the type is already the default tag where there was only a size;
        // the placeholder still tells the size.
        rows.append({table.keyText(entry.key), table.fieldText(entry.row, EtsImportTable::Name),
                     table.text(choice.placeholder), table.fieldText(entry.row, EtsImportTable::Type),
                     table.fieldText(entry.row, EtsImportTable::Typeformat)});
    }
    return rows;
}
