#include "EtsImportTable.h"

#include "persistent/objects/ps_object_item_t.h"

#include <algorithm>

using database::persistent::objects::ps_object_item_t;

EtsImportTable::Span EtsImportTable::append(const QString &text)
{
    const Span span{pool.size(), text.size()};
    pool.append(text);
    return span;
}

EtsImportTable::Span EtsImportTable::append(QLatin1String text)
{
    const Span span{pool.size(), text.size()};
    pool.append(text);
    return span;
}

EtsImportTable::Span EtsImportTable::shared(const QString &text)
{
    if (text.isEmpty())
        return Span();
    auto found = sharedSpans.constFind(text);
    if (found == sharedSpans.cend())
        found = sharedSpans.insert(text, append(text));
    return found.value();
}

int EtsImportTable::addRow(const Row &row)
{
    rows.append(row);
    return rows.size() - 1;
}

int EtsImportTable::addItem(Item *item, const QString &key)
{
    Row row;
    row.origin = item;
    row.key = keyOf(key);
    row.fields[Name] = append(item->getName());
    row.fields[Command] = append(item->getCommand());
    row.fields[Status] = append(item->getStatus());
    row.fields[Feedback] = append(item->getFeedback());
    row.fields[Type] = shared(item->getType());
    row.fields[Typeformat] = shared(item->getTypeFormat());
    row.fields[Interpreter] = shared(item->getInterpreter());
    return addRow(row);
}

void EtsImportTable::addItems(const ItemMap &items)
{
    QVector<Entry> entries;
    entries.reserve(items.size());
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (!it.value())
            continue;
        const int added = addItem(it.value(), it.key());
        entries.append({added, rows.at(added).key});
    }
    setEntries(entries);
}

EtsImportTable::ItemMap EtsImportTable::originsOfEntries() const
{
    ItemMap items;
    for (const Entry &entry : merged)
        items.insert(keyText(entry.key), rows.at(entry.row).origin);
    return items;
}

int EtsImportTable::keyOf(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok && number >= 0 && QString::number(number) == text)
        return number;
    int odd = oddKeys.indexOf(text);
    if (odd < 0) {
        odd = oddKeys.size();
        oddKeys.append(text);
    }
    return -1 - odd;
}

QString EtsImportTable::keyText(int key) const
{
    return key >= 0 ? QString::number(key) : oddKeys.value(-1 - key);
}

// A number's digits padded to ten, then their count: numbers compare as
// their texts do, a prefix first.
quint64 EtsImportTable::orderOf(int number)
{
    int digits = 1;
    quint64 padded = quint64(number);
    for (int rest = number / 10; rest > 0; rest /= 10)
        ++digits;
    for (int i = digits; i < 10; ++i)
        padded *= 10;
    return padded * 16 + quint64(digits);
}

bool EtsImportTable::keyLess(int a, int b) const
{
    if (a >= 0 && b >= 0)
        return orderOf(a) < orderOf(b);
    return keyText(a) < keyText(b);
}

namespace {

// Sorts items by the text order of their keys, stable.
template<class T, class KeyOf, class Less>
void sortByKeyText(QVector<T> *items, KeyOf keyOf, Less keyLess, quint64 (*orderOf)(int))
{
    const bool numbers = std::all_of(items->cbegin(), items->cend(), [&](const T &item) { return keyOf(item) >= 0; });
    if (!numbers) {
        std::stable_sort(items->begin(), items->end(),
                         [&](const T &a, const T &b) { return keyLess(keyOf(a), keyOf(b)); });
        return;
    }
    QVector<QPair<quint64, T>> ordered;
    ordered.reserve(items->size());
    for (const T &item : qAsConst(*items))
        ordered.append({orderOf(keyOf(item)), item});
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QPair<quint64, T> &a, const QPair<quint64, T> &b) { return a.first < b.first; });
    for (int i = 0; i < ordered.size(); ++i)
        (*items)[i] = ordered.at(i).second;
}

} // namespace

void EtsImportTable::setEntries(QVector<Entry> entries)
{
    sortByKeyText(
        &entries, [](const Entry &e) { return e.key; }, [this](int a, int b) { return keyLess(a, b); }, &orderOf);
    // Of the entries of one key the one added last stays.
    int kept = 0;
    for (int i = 0; i < entries.size(); ++i) {
        if (i + 1 < entries.size() && entries.at(i + 1).key == entries.at(i).key)
            continue;
        entries[kept++] = entries.at(i);
    }
    entries.resize(kept);
    merged = std::move(entries);
}

void EtsImportTable::sortRowsByKey(QVector<int> *order) const
{
    sortByKeyText(
        order, [this](int row) { return rows.at(row).key; }, [this](int a, int b) { return keyLess(a, b); },
        &orderOf);
}

int EtsImportTable::entryOfKey(const QString &key) const
{
    bool ok = false;
    const int number = key.toInt(&ok, 10);
    const bool plain = ok && number >= 0 && QString::number(number) == key;
    const int odd = plain ? 0 : oddKeys.indexOf(key);
    if (!plain && odd < 0)
        return -1;
    const int wanted = plain ? number : -1 - odd;
    const auto found = std::lower_bound(merged.cbegin(), merged.cend(), wanted,
                                        [this](const Entry &e, int k) { return keyLess(e.key, k); });
    return found != merged.cend() && found->key == wanted ? int(found - merged.cbegin()) : -1;
}

namespace {

void applyTo(ps_object_item_t *item, const EtsImportTable &table, int row)
{
    item->setName(table.fieldText(row, EtsImportTable::Name));
    item->setCommand(table.fieldText(row, EtsImportTable::Command));
    item->setStatus(table.fieldText(row, EtsImportTable::Status));
    item->setFeedback(table.fieldText(row, EtsImportTable::Feedback));
    item->setType(table.fieldText(row, EtsImportTable::Type));
    item->setTypeformat(table.fieldText(row, EtsImportTable::Typeformat));
    item->setInterpreter(table.fieldText(row, EtsImportTable::Interpreter));
}

} // namespace

EtsImportTable::Item *EtsImportTable::toItem(int row, const QString &driverId) const
{
    const Row &r = rows.at(row);
    if (r.origin) {
        applyTo(r.origin, *this, row);
        return r.origin;
    }
    const QString name = text(r.fields[Name]);
    return new ps_object_item_t(driverId, name, name, true, text(r.fields[Status]), text(r.fields[Command]),
                                text(r.fields[Feedback]), text(r.fields[Type]), text(r.fields[Typeformat]),
                                text(r.fields[Interpreter]), false, QVariantMap(), 0);
}

void EtsImportTable::writeBack() const
{
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).origin)
            applyTo(rows.at(row).origin, *this, row);
    }
}

void EtsImportTable::clear()
{
    pool = QString();
    rows = QVector<Row>();
    merged = QVector<Entry>();
    oddKeys.clear();
    sharedSpans.clear();
}
