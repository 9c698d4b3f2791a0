#ifndef ETSIMPORTTABLE_H
#define ETSIMPORTTABLE_H

#include "persistent/objects/element_types.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringRef>
#include <QVector>

#include <utility>
#include <vector>

// The datapoints of an ETS import as plain rows: the group addresses of the
// file and the panel's datapoints they are merged with. Every text lives in
// one buffer and a row holds spans of it, so a row costs no allocation of
// its own. A row made from a datapoint object keeps it as its origin: the
// fields a row lacks (driver, description, flags ...) come from there, and
// the row's fields go back to it when the rows become datapoints again.
// The table never owns an origin.
class EtsImportTable
{
public:
    using Item = database::persistent::objects::ps_object_item_t;
    using ItemMap = database::persistent::objects::ps_items_map;

    struct Span
    {
        int at = 0;
        int size = 0;
    };
    // Tells spans apart, as a hash key.
    static quint64 idOf(Span span) { return (quint64(quint32(span.at)) << 32) | quint32(span.size); }

    enum Field { Name, Command, Status, Feedback, Type, Typeformat, Interpreter, FieldCount };

    struct Row
    {
        Span fields[FieldCount];
        Item *origin = nullptr;
        // The row's key: a number, or -1 - the index of a key that is no
        // plain number (see keyText).
        int key = 0;
    };

    // A row of the merged set under its key.
    struct Entry
    {
        int row;
        int key;
    };

    // What a few shared spans stand for (types and the like), worked out
    // once each and found again by a short scan.
    template<class Key, class Value>
    class Memo
    {
    public:
        template<class Make>
        const Value &get(const Key &key, Make make)
        {
            for (const auto &known : values) {
                if (known.first == key)
                    return known.second;
            }
            values.emplace_back(key, make());
            return values.back().second;
        }

    private:
        std::vector<std::pair<Key, Value>> values;
    };

    // Text: appended as it stands, or once for a value many rows share.
    // Types, subtypes and interpreters are always shared: one text, one span.
    Span append(const QString &text);
    Span append(QLatin1String text);
    Span shared(const QString &text);
    QStringRef ref(Span span) const { return QStringRef(&pool, span.at, span.size); }
    QString text(Span span) const { return pool.mid(span.at, span.size); }
    void reserveText(int size) { pool.reserve(size); }
    void squeeze() { pool.squeeze(); rows.squeeze(); }

    int rowCount() const { return rows.size(); }
    void reserveRows(int count) { rows.reserve(count); }
    int addRow(const Row &row);
    const Row &row(int index) const { return rows.at(index); }
    QStringRef field(int index, Field field) const { return ref(rows.at(index).fields[field]); }
    QString fieldText(int index, Field field) const { return text(rows.at(index).fields[field]); }
    void setField(int index, Field field, Span span) { rows[index].fields[field] = span; }
    // A row of a datapoint object under its key, which becomes its origin.
    int addItem(Item *item, const QString &key);
    // A row of each datapoint, each row an entry under its key.
    void addItems(const ItemMap &items);
    // The origins of the entries under their keys.
    ItemMap originsOfEntries() const;

    // Keys as text, and the order of their texts ("10" before "9").
    int keyOf(const QString &text);
    QString keyText(int key) const;
    bool keyLess(int a, int b) const;

    // The merged set, in the text order of its keys.
    const QVector<Entry> &entries() const { return merged; }
    // Entries in the order they were added: of one key the last stays.
    void setEntries(QVector<Entry> entries);
    // Row numbers sorted by the text of their keys.
    void sortRowsByKey(QVector<int> *rows) const;
    // The position of a key in the merged set, -1 when absent.
    int entryOfKey(const QString &key) const;

    // The datapoint of a row of the merged set: its origin with the row's
    // fields, or a new object of the given driver (the caller owns it).
    Item *toItem(int row, const QString &driverId) const;
    // Every origin takes its row's fields.
    void writeBack() const;

    void clear();

private:
    static quint64 orderOf(int number);

    QString pool;
    QVector<Row> rows;
    QVector<Entry> merged;
    QStringList oddKeys;
    QHash<QString, Span> sharedSpans;
};

#endif // ETSIMPORTTABLE_H
