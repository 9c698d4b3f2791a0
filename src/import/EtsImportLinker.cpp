#include "EtsImportLinker.h"

#include "EtsImportRule.h"
#include "EtsImportTable.h"

#include <QHash>
#include <QVarLengthArray>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

using Table = EtsImportTable;

struct Entry
{
    int row;
    int type;
};

// A text folded for searching, each character on its own. Surrogates stay
// as they are: a text holding them is searched by Qt, which folds them as
// pairs.
struct Folded
{
    QVarLengthArray<ushort, 64> units;
    bool surrogates = false;
};

void fold(const QStringRef &text, Folded *folded)
{
    folded->units.resize(text.size());
    folded->surrogates = false;
    const QChar *chars = text.unicode();
    for (int i = 0; i < text.size(); ++i) {
        const ushort ch = chars[i].unicode();
        if (ch < 0x80) {
            folded->units[i] = ch >= 'A' && ch <= 'Z' ? ushort(ch + 32) : ch;
        } else if (QChar::isSurrogate(ch)) {
            folded->units[i] = ch;
            folded->surrogates = true;
        } else {
            folded->units[i] = ushort(QChar::toCaseFolded(uint(ch)));
        }
    }
}

bool search(const Folded &text, const Folded &word)
{
    const int size = word.units.size();
    if (size == 0)
        return true;
    const ushort *units = text.units.constData();
    const ushort *wanted = word.units.constData();
    for (int at = 0; at + size <= text.units.size(); ++at) {
        if (units[at] == wanted[0] && std::equal(wanted + 1, wanted + size, units + at + 1))
            return true;
    }
    return false;
}

// Whether a text holds a word, case ignored.
bool holds(const QStringRef &text, const Folded &foldedText, const QString &word, const Folded &foldedWord)
{
    if (foldedText.surrogates || foldedWord.surrogates)
        return text.contains(word, Qt::CaseInsensitive);
    return search(foldedText, foldedWord);
}

struct Words
{
    QStringList texts;
    QVector<Folded> folded;

    explicit Words(const QStringList &words)
        : texts(words)
        , folded(words.size())
    {
        for (int i = 0; i < words.size(); ++i)
            fold(QStringRef(&texts.at(i)), &folded[i]);
    }

    bool isEmpty() const { return texts.isEmpty(); }

    bool inside(const QStringRef &text, const Folded &foldedText) const
    {
        for (int i = 0; i < texts.size(); ++i) {
            if (holds(text, foldedText, texts.at(i), folded.at(i)))
                return true;
        }
        return false;
    }
};

// The trigrams of a folded text under a type, left out those with a
// surrogate: `visit(key)` for each.
template<class Visit>
void forEachGram(const Folded &folded, int type, Visit visit)
{
    const ushort *units = folded.units.constData();
    for (int at = 0; at + 3 <= folded.units.size(); ++at) {
        const ushort a = units[at], b = units[at + 1], c = units[at + 2];
        if (QChar::isSurrogate(a) || QChar::isSurrogate(b) || QChar::isSurrogate(c))
            continue;
        visit((quint64(type) << 48) | (quint64(a) << 32) | (quint64(b) << 16) | quint64(c));
    }
}

// Numbers for the trigram keys, by open addressing.
class GramNumbers
{
public:
    GramNumbers() { rehash(1024); }

    // The number of a key; `add` gives a new key the next number, else
    // such a key gives -1.
    int find(quint64 key, bool add)
    {
        for (quint64 slot = spread(key);; slot = (slot + 1) & mask) {
            if (ids[int(slot)] < 0) {
                if (!add)
                    return -1;
                keys[int(slot)] = key;
                ids[int(slot)] = count++;
                if (count * 2 > keys.size())
                    rehash(keys.size() * 2);
                return count - 1;
            }
            if (keys.at(int(slot)) == key)
                return ids.at(int(slot));
        }
    }

    int size() const { return count; }

private:
    // The top bits of the product depend on every bit of the key.
    quint64 spread(quint64 key) const { return (key * 0x9E3779B97F4A7C15ull) >> shift; }

    void rehash(int capacity)
    {
        const QVector<quint64> oldKeys = keys;
        const QVector<int> oldIds = ids;
        keys = QVector<quint64>(capacity, 0);
        ids = QVector<int>(capacity, -1);
        mask = quint64(capacity - 1);
        shift = 64;
        for (int size = capacity; size > 1; size /= 2)
            --shift;
        for (int i = 0; i < oldIds.size(); ++i) {
            if (oldIds.at(i) < 0)
                continue;
            quint64 slot = spread(oldKeys.at(i));
            while (ids.at(int(slot)) >= 0)
                slot = (slot + 1) & mask;
            keys[int(slot)] = oldKeys.at(i);
            ids[int(slot)] = oldIds.at(i);
        }
    }

    QVector<quint64> keys;
    QVector<int> ids;
    quint64 mask = 0;
    int shift = 64;
    int count = 0;
};

// Partners of one rule: per type the entries in order, and per type and
// trigram the entries holding it, all in one list.
class PartnerIndex
{
public:
    PartnerIndex(const Table &table, const QVector<Entry> &entries, const QVector<int> &partners)
    {
        // Counted first, then filled: each trigram's entries lie together.
        Folded folded;
        QVector<int> counts;
        QVector<int> last;
        for (int ordinal : partners) {
            const Entry &entry = entries.at(ordinal);
            byType[entry.type].append(ordinal);
            fold(table.field(entry.row, Table::Name), &folded);
            forEachGram(folded, entry.type, [&](quint64 key) {
                const int id = numbers.find(key, true);
                if (id == counts.size()) {
                    counts.append(0);
                    last.append(-1);
                }
                if (last.at(id) != ordinal) {
                    last[id] = ordinal;
                    ++counts[id];
                }
            });
        }
        starts.resize(counts.size() + 1);
        starts[0] = 0;
        for (int id = 0; id < counts.size(); ++id)
            starts[id + 1] = starts.at(id) + counts.at(id);
        // Reserved first: a resize alone rounds the room up to a power of two.
        postings.reserve(starts.last());
        postings.resize(starts.last());
        QVector<int> fill = starts;
        last.fill(-1);
        for (int ordinal : partners) {
            const Entry &entry = entries.at(ordinal);
            fold(table.field(entry.row, Table::Name), &folded);
            forEachGram(folded, entry.type, [&](quint64 key) {
                const int id = numbers.find(key, false);
                if (last.at(id) != ordinal) {
                    last[id] = ordinal;
                    postings[fill[id]++] = ordinal;
                }
            });
        }
    }

    // The entries that can contain `base`, in order: those holding both of
    // its two rarest trigrams, or every entry of the type when base is too
    // short for one.
    const QVector<int> &candidates(int type, const Folded &folded)
    {
        int rarest = -1;
        int second = -1;
        bool missing = false;
        forEachGram(folded, type, [&](quint64 key) {
            if (missing)
                return;
            const int id = numbers.find(key, false);
            if (id < 0) {
                missing = true;
                return;
            }
            if (id == rarest || id == second)
                return;
            if (rarest < 0 || sizeOf(id) < sizeOf(rarest)) {
                second = rarest;
                rarest = id;
            } else if (second < 0 || sizeOf(id) < sizeOf(second)) {
                second = id;
            }
        });
        found.clear();
        if (missing)
            return found;
        if (rarest < 0) {
            const auto all = byType.constFind(type);
            return all == byType.cend() ? found : all.value();
        }
        const int *a = postings.constData() + starts.at(rarest);
        if (second < 0) {
            found.reserve(sizeOf(rarest));
            std::copy(a, a + sizeOf(rarest), std::back_inserter(found));
            return found;
        }
        const int *b = postings.constData() + starts.at(second);
        std::set_intersection(a, a + sizeOf(rarest), b, b + sizeOf(second), std::back_inserter(found));
        return found;
    }

private:
    int sizeOf(int id) const { return starts.at(id + 1) - starts.at(id); }

    GramNumbers numbers;
    QVector<int> starts;
    QVector<int> postings;
    QHash<int, QVector<int>> byType;
    QVector<int> found;
};

// The entries of the table with a number per distinct type.
QVector<Entry> entriesOf(const Table &table)
{
    QVector<Entry> entries;
    entries.reserve(table.entries().size());
    QHash<quint64, int> spans;
    QHash<QString, int> types;
    for (const Table::Entry &entry : table.entries()) {
        const Table::Span type = table.row(entry.row).fields[Table::Type];
        auto known = spans.constFind(Table::idOf(type));
        if (known == spans.cend()) {
            const QString text = table.text(type);
            const int id = types.value(text, types.size());
            types.insert(text, id);
            known = spans.insert(Table::idOf(type), id);
        }
        entries.append({entry.row, known.value()});
    }
    return entries;
}

} // namespace

int EtsImportLinker::apply(EtsImportTable *table, const QList<EtsImportRule *> &rules, bool updateExisting,
                           const Tick &tick)
{
    const QVector<Entry> entries = entriesOf(*table);
    QVector<bool> linked(entries.size(), false);
    int count = 0;
    for (EtsImportRule *rule : rules) {
        if (!rule || !rule->getEnabled())
            continue;
        const Words feedback(rule->getFb_keyword().split(QLatin1Char(','), Qt::SkipEmptyParts));
        const Words command(rule->getCmd_keyword().split(QLatin1Char(','), Qt::SkipEmptyParts));
        const QStringList commandRaw = rule->getCmd_keyword().split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (feedback.isEmpty() && command.isEmpty())
            continue;

        // A partner holds a feedback word, or, without feedback words, no
        // command word. A command datapoint holds a command word (when there
        // are any) and no feedback word.
        Folded folded;
        QVector<int> partners;
        QVector<bool> commands(entries.size(), false);
        for (int i = 0; i < entries.size(); ++i) {
            const QStringRef name = table->field(entries.at(i).row, Table::Name);
            fold(name, &folded);
            const bool hasFeedback = !feedback.isEmpty() && feedback.inside(name, folded);
            const bool hasCommand = !command.isEmpty() && command.inside(name, folded);
            if (feedback.isEmpty() ? !hasCommand : hasFeedback)
                partners.append(i);
            commands[i] = !hasFeedback && (command.isEmpty() || hasCommand);
        }
        PartnerIndex index(*table, entries, partners);
        partners = QVector<int>();

        Folded foldedBase;
        Folded foldedPartner;
        for (int x = 0; x < entries.size(); ++x) {
            if (tick && tick())
                return -1;
            if (linked.at(x) || !commands.at(x))
                continue;
            const Entry &cmd = entries.at(x);
            const QStringRef name = table->field(cmd.row, Table::Name);

            int found = std::numeric_limits<int>::max();
            for (const QString &word : commandRaw) {
                QString base = name.toString();
                if (!word.isEmpty())
                    base.remove(word, Qt::CaseSensitive);
                const QStringRef baseRef(&base);
                fold(baseRef, &foldedBase);
                for (int y : index.candidates(cmd.type, foldedBase)) {
                    if (y >= found)
                        break;
                    const QStringRef partner = table->field(entries.at(y).row, Table::Name);
                    fold(partner, &foldedPartner);
                    if (!holds(partner, foldedPartner, base, foldedBase))
                        continue;
                    bool fits = false;
                    if (!feedback.isEmpty()) {
                        for (int i = 0; i < feedback.texts.size(); ++i) {
                            if (holds(partner, foldedPartner, feedback.texts.at(i), feedback.folded.at(i))
                                && !base.contains(feedback.texts.at(i), Qt::CaseSensitive)) {
                                fits = true;
                                break;
                            }
                        }
                    } else {
                        fits = partner.compare(base, Qt::CaseInsensitive) == 0;
                    }
                    if (fits) {
                        found = y;
                        break;
                    }
                }
            }
            if (found == std::numeric_limits<int>::max())
                continue;
            if (table->field(cmd.row, Table::Status).isEmpty() || updateExisting) {
                const Table::Span address = table->row(entries.at(found).row).fields[Table::Command];
                table->setField(cmd.row, Table::Status, address);
                table->setField(cmd.row, Table::Feedback, address);
                linked[x] = true;
                ++count;
            } else {
                qInfo().noquote() << QStringLiteral("Skipping update status group address of item:") + name.toString()
                                         + QStringLiteral(", due update existing items disabled");
            }
        }
    }
    return count;
}

int EtsImportLinker::apply(const ItemMap &items, const QList<EtsImportRule *> &rules, bool updateExisting,
                           const Tick &tick)
{
    EtsImportTable table;
    table.addItems(items);
    const int count = apply(&table, rules, updateExisting, tick);
    table.writeBack();
    return count;
}
