#include "EtsImportMerge.h"

#include "DriverStore.h"
#include "KnxDptTable.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

struct SizeFamily
{
    QString placeholder;
    int defaultDpt;
};

const QVector<SizeFamily> &families()
{
    static const QVector<SizeFamily> list{
        {QStringLiteral("1 BYTE"), DriverStore::KNX_DPT_5},
        {QStringLiteral("2 BYTE"), DriverStore::KNX_DPT_9},
        {QStringLiteral("3 BYTE"), DriverStore::KNX_DPT_10},
        {QStringLiteral("4 BYTE"), DriverStore::KNX_DPT_14},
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
                if (!map.contains(tag) && family.match(tag).hasMatch())
                    map.insert(tag, placeholder);
            }
            map.insert(placeholder, placeholder);
        }
        return map;
    }();
    return sizes;
}

int keyNumber(const QString &key)
{
    bool ok = false;
    const int number = key.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

const QStringList &EtsImportMerge::optionKeys()
{
    static const QStringList keys{QStringLiteral("opt_delete_ex"), QStringLiteral("opt_update_ex"),
                                  QStringLiteral("opt_append_new"), QStringLiteral("opt_remove_miss"),
                                  QStringLiteral("opt_enable_imru")};
    return keys;
}

QString EtsImportMerge::removeSystemKey()
{
    return QStringLiteral("opt_remove_system");
}

QVariantMap EtsImportMerge::normalise(QVariantMap conf)
{
    const Options defaults;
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
    options.removeSystem = conf.value(removeSystemKey(), false).toBool();
    return options;
}

bool EtsImportMerge::isSystemItem(const Item *item)
{
    static const QString prefix = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QString());
    return item && !prefix.isEmpty() && item->getIdDriver().startsWith(prefix);
}

QString EtsImportMerge::placeholderOf(const QString &type)
{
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

bool EtsImportMerge::merge(const ItemMap &imported, const ItemMap &existing, const Options &options, ItemMap *result,
                           const Tick &tick, const std::function<void(const QString &)> &log)
{
    result->clear();
    const auto note = [&log](const QString &text) {
        if (log)
            log(text);
    };
    const auto stop = [&tick] { return tick && tick(); };
    const bool protectSystem = !options.removeSystem;

    if (options.deleteExisting) {
        // BAOS datapoints stay unless the user agreed to remove them; the
        // imported datapoints then take the numbers those leave free.
        QSet<QString> kept;
        if (protectSystem) {
            for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
                if (isSystemItem(it.value())) {
                    result->insert(it.key(), it.value());
                    kept.insert(it.key());
                }
            }
        }
        if (!options.appendNew)
            return !stop();
        QVector<QPair<int, Item *>> ordered;
        ordered.reserve(imported.size());
        for (auto it = imported.cbegin(); it != imported.cend(); ++it)
            ordered.append({keyNumber(it.key()), it.value()});
        std::sort(ordered.begin(), ordered.end(),
                  [](const QPair<int, Item *> &a, const QPair<int, Item *> &b) { return a.first < b.first; });
        int next = 1;
        for (const auto &entry : qAsConst(ordered)) {
            QString key = QString::number(kept.isEmpty() ? entry.first : next);
            while (!kept.isEmpty() && kept.contains(key))
                key = QString::number(++next);
            ++next;
            result->insert(key, entry.second);
            if (stop())
                return false;
        }
        return true;
    }

    note(QStringLiteral("Getting comamnd from item map"));
    QHash<QString, QString> commandIndex;
    commandIndex.reserve(existing.size());
    int nextKey = 1;
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        // A datapoint without command address (status only) is no match
        // for a group address, nor for a row without one.
        if (!it.value()->getCommand().isEmpty())
            commandIndex.insert(it.value()->getCommand(), it.key());
        nextKey = qMax(nextKey, keyNumber(it.key()) + 1);
    }
    QVector<int> freeKeys;
    if (existing.size() < nextKey - 1) {
        for (int number = 1; number < nextKey; ++number) {
            if (!existing.contains(QString::number(number)))
                freeKeys.append(number);
        }
    }
    int freeAt = 0;

    QSet<QString> chosen;
    QSet<QString> importedCommands;
    importedCommands.reserve(imported.size());
    for (auto it = imported.cbegin(); it != imported.cend(); ++it) {
        Item *item = it.value();
        const QString command = item->getCommand();
        if (!command.isEmpty())
            importedCommands.insert(command);
        const auto match = commandIndex.constFind(command);
        if (match != commandIndex.cend()) {
            Item *present = existing.value(match.value());
            note(QStringLiteral("Datapoint with command address %1 already existing, keeping it").arg(command));
            if (options.updateExisting) {
                const QString placeholder = placeholderOf(item->getType());
                if (item->getType() == placeholder && !placeholder.isEmpty()
                    && placeholderOf(present->getType()) == placeholder && present->getType() != placeholder) {
                    item->setType(present->getType());
                    item->setTypeformat(present->getTypeFormat());
                }
                result->insert(match.value(), item);
            } else {
                note(QStringLiteral("Datapoint with command address %1 existing, update existing datapoints disabled, "
                                    "ignoring datapoint with key %2")
                         .arg(command, it.key()));
                result->insert(match.value(), present);
            }
            chosen.insert(match.value());
        } else if (options.appendNew) {
            const int number = freeAt < freeKeys.size() ? freeKeys.at(freeAt++) : nextKey++;
            result->insert(QString::number(number), item);
        } else {
            note(QStringLiteral("Datapoint with command address %1 is a new one, add new datapoints is disabled, "
                                "ignoring datapoint with key %2")
                     .arg(command, it.key()));
        }
        if (stop())
            return false;
    }

    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        if (chosen.contains(it.key()))
            continue;
        const QString command = it.value()->getCommand();
        const bool inFile = importedCommands.contains(command);
        if (options.removeMissing && !inFile && !(protectSystem && isSystemItem(it.value())))
            continue;
        if (!inFile && !options.removeMissing) {
            note(QStringLiteral("Add datapoint with command address %1 to datapoints, due removal of no more existing "
                                "datapoints is disabled")
                     .arg(command));
        }
        result->insert(it.key(), it.value());
    }
    return !stop();
}

QVector<EtsImportMerge::DptRow> EtsImportMerge::dptPass(const ItemMap &result)
{
    QVector<DptRow> rows;
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        Item *item = it.value();
        const QString placeholder = placeholderOf(item->getType());
        if (placeholder.isEmpty())
            continue;
        if (item->getType() == placeholder)
            item->setType(defaultTagOf(placeholder));
        rows.append({it.key(), item->getName(), placeholder, item->getType(), item->getTypeFormat()});
    }
    return rows;
}
