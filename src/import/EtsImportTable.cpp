/*
 * Holds datapoints as rows of spans into one text pool, with an index of entries sorted by key
 * text. Rows come from addRow or, with a datapoint as origin, from addItem; setEntries sorts the
 * index that entryOfKey's binary search depends on. Keys are ints throughout: keyOf makes them and
 * keyText turns them back into text. At the end toItem or writeBack copies a row's texts into its
 * origin. Spans, row numbers and negative keys hold only until clear().
 */
#include "EtsImportTable.h"

#include "persistent/objects/ps_object_item_t.h"

#include <algorithm>

using database::persistent::objects::ps_object_item_t;

EtsImportTable::Span EtsImportTable::append(const QString &text)
{
    // Taken before the text goes in, so the span starts at the old end: with 10 characters in the
    // pool, "abc" gives {10, 3}. An offset stays right when the pool reallocates.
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
    // Empty texts share the span {0, 0}; append would give them different starts and so different
    // ids.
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
    // The item must not be null, and must outlive later toItem and writeBack calls, which write
    // through origin.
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
    // Replaces the whole merged set: rows added earlier stay in the table but lose their entries.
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
    // Only text that keyText can restore exactly counts as a number: "7" becomes 7, while "007",
    // "+7" and "-7" become odd keys.
    if (ok && number >= 0 && QString::number(number) == text)
        return number;
    int odd = oddKeys.indexOf(text);
    if (odd < 0) {
        odd = oddKeys.size();
        oddKeys.append(text);
    }
    // The first odd key is -1, the second -2. Equal texts get equal numbers, so keys can be
    // compared for equality as ints.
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
    static constexpr quint64 powers[] = {1ull,          10ull,          100ull,          1000ull,
                                         10000ull,      100000ull,      1000000ull,      10000000ull,
                                         100000000ull,  1000000000ull,  10000000000ull};
    int digits = 1;
    while (digits < 10 && quint64(number) >= powers[digits])
        ++digits;
    // 9 gives 9000000000 * 16 + 1, 10 gives 1000000000 * 16 + 2 and 1 gives 1000000000 * 16 + 1,
    // hence the order 1, 10, 9. The result stays below 2^38.
    return quint64(number) * powers[10 - digits] * 16 + quint64(digits);
}

bool EtsImportTable::keyLess(int a, int b) const
{
    if (a >= 0 && b >= 0)
        return orderOf(a) < orderOf(b);
    return keyText(a) < keyText(b);
}

namespace {

// The numbers 1 to n in the order of their texts: 1, 10, 100, 11, 2 ...
QVector<int> numbersInTextOrder(int n)
{
    QVector<int> numbers;
    numbers.reserve(n);
    int number = 1;
    for (int i = 0; i < n; ++i) {
        numbers.append(number);
        // Goes a digit deeper first, then on to the next number. With n = 12, after 1, 10, 11, 12
        // the loop below cuts 12 back to 1, and the step gives 2.
        if (qint64(number) * 10 <= n) {
            number *= 10;
            continue;
        }
        while (number % 10 == 9 || number + 1 > n)
            number /= 10;
        ++number;
    }
    return numbers;
}

// Whether the items hold the keys 1 to n in this order, as rows read from
// a file do.
template<class T, class KeyOf>
bool countsUp(const QVector<T> &items, KeyOf keyOf)
{
    for (int i = 0; i < items.size(); ++i) {
        if (keyOf(items.at(i)) != i + 1)
            return false;
    }
    return true;
}

// Sorts items holding the keys 1 to n in this order without comparing.
template<class T>
void sortCountingUp(QVector<T> *items)
{
    const QVector<T> unsorted = *items;
    const QVector<int> order = numbersInTextOrder(unsorted.size());
    for (int i = 0; i < order.size(); ++i)
        (*items)[i] = unsorted.at(order.at(i) - 1);
}

// Sorts items by the text order of their keys, stable. Keys that are all
// numbers sort as one word each: their order, then their place.
template<class T, class KeyOf, class Less>
void sortByKeyText(QVector<T> *items, KeyOf keyOf, Less keyLess, quint64 (*orderOf)(int))
{
    // 25 bits of place and 38 of order fit in one 64-bit word. From 2^25 items on, places would
    // spill into the order, so those lists take the stable_sort path.
    constexpr int PlaceBits = 25;
    const bool numbers = std::all_of(items->cbegin(), items->cend(), [&](const T &item) { return keyOf(item) >= 0; });
    if (!numbers || items->size() >= (1 << PlaceBits)) {
        std::stable_sort(items->begin(), items->end(),
                         [&](const T &a, const T &b) { return keyLess(keyOf(a), keyOf(b)); });
        return;
    }
    QVector<quint64> words;
    words.reserve(items->size());
    for (int i = 0; i < items->size(); ++i)
        words.append((orderOf(keyOf(items->at(i))) << PlaceBits) | quint64(i));
    // Places differ, so no two words are equal and a plain sort still keeps equal keys in their
    // added order, which setEntries relies on.
    std::sort(words.begin(), words.end());
    const QVector<T> unsorted = *items;
    for (int i = 0; i < words.size(); ++i)
        (*items)[i] = unsorted.at(int(words.at(i) & ((quint64(1) << PlaceBits) - 1)));
}

} // namespace

void EtsImportTable::setEntries(QVector<Entry> entries)
{
    // Keys 1 to n are distinct, so this path needs no removal of duplicates. An empty list takes
    // it too.
    if (countsUp(entries, [](const Entry &e) { return e.key; })) {
        sortCountingUp(&entries);
        merged = std::move(entries);
        return;
    }
    sortByKeyText(
        &entries, [](const Entry &e) { return e.key; }, [this](int a, int b) { return keyLess(a, b); }, &orderOf);
    // Of the entries of one key the one added last stays.
    int kept = 0;
    // Equal keys now stand side by side, the last added at the end, so an entry followed by its
    // own key is skipped. kept never passes i, so no unread entry is overwritten.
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
    // Rows with equal keys all stay here, in their given order.
    if (countsUp(*order, [this](int row) { return rows.at(row).key; })) {
        sortCountingUp(order);
        return;
    }
    sortByKeyText(
        order, [this](int row) { return rows.at(row).key; }, [this](int a, int b) { return keyLess(a, b); },
        &orderOf);
}

int EtsImportTable::entryOfKey(const QString &key) const
{
    bool ok = false;
    const int number = key.toInt(&ok, 10);
    const bool plain = ok && number >= 0 && QString::number(number) == key;
    // Looked up without registering it, unlike keyOf: an odd text not in the list cannot be in the
    // merged set.
    const int odd = plain ? 0 : oddKeys.indexOf(key);
    if (!plain && odd < 0)
        return -1;
    const int wanted = plain ? number : -1 - odd;
    const auto found = std::lower_bound(merged.cbegin(), merged.cend(), wanted,
                                        [this](const Entry &e, int k) { return keyLess(e.key, k); });
    // lower_bound may stop at a greater key, so the key itself is checked as well.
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
    // An origin is changed in place and returned, so the caller gains no new object; driverId
    // matters only for rows without one.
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
    // Covers rows outside the merged set too.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).origin)
            applyTo(rows.at(row).origin, *this, row);
    }
}

void EtsImportTable::clear()
{
    // Assigning new objects gives up the reserved capacity along with the contents; the origins
    // are not deleted.
    pool = QString();
    rows = QVector<Row>();
    merged = QVector<Entry>();
    oddKeys.clear();
    sharedSpans.clear();
}
