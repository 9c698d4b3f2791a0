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
#include <unordered_map>
#include <vector>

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

void fold(QStringView text, Folded *folded)
{
    const int size = int(text.size());
    folded->units.resize(size);
    folded->surrogates = false;
    const QChar *chars = text.data();
    ushort *units = folded->units.data();
    for (int i = 0; i < size; ++i) {
        const ushort ch = chars[i].unicode();
        if (ch < 0x80) {
            units[i] = ushort(ch - 'A') < 26 ? ushort(ch | 0x20) : ch;
        } else if (QChar::isSurrogate(ch)) {
            units[i] = ch;
            folded->surrogates = true;
        } else {
            units[i] = ushort(QChar::toCaseFolded(uint(ch)));
        }
    }
}

// A word found in a text in time linear in the two lengths (Knuth, Morris
// and Pratt), whatever the word and the text repeat.
class Matcher
{
public:
    Matcher() = default;
    explicit Matcher(QStringView word) { set(reinterpret_cast<const ushort *>(word.data()), int(word.size())); }

    void set(const ushort *word, int size)
    {
        units.resize(size);
        std::copy(word, word + size, units.data());
        // borders[i]: the length of the longest proper prefix of word[0..i]
        // that is also its suffix.
        borders.resize(size);
        if (size > 0)
            borders[0] = 0;
        for (int i = 1, length = 0; i < size; ++i) {
            while (length > 0 && units[i] != units[length])
                length = borders[length - 1];
            if (units[i] == units[length])
                ++length;
            borders[i] = length;
        }
    }

    int size() const { return units.size(); }

    // Where the word first starts at or after `from`, or -1; an empty word
    // is found at `from`.
    int indexIn(const ushort *text, int size, int from) const
    {
        const int wanted = units.size();
        if (wanted == 0)
            return from <= size ? from : -1;
        const ushort *word = units.constData();
        const int *border = borders.constData();
        int matched = 0;
        for (int at = from; at < size; ++at) {
            if (matched == 0) {
                // Most units start nothing: skip them in a tight loop.
                while (at < size && text[at] != word[0])
                    ++at;
                if (at == size)
                    return -1;
                matched = 1;
            } else {
                const ushort unit = text[at];
                while (matched > 0 && unit != word[matched])
                    matched = border[matched - 1];
                if (unit == word[matched])
                    ++matched;
            }
            if (matched == wanted)
                return at - wanted + 1;
        }
        return -1;
    }

private:
    QVarLengthArray<ushort, 32> units;
    QVarLengthArray<int, 32> borders;
};

const ushort *unitsOf(const QChar *chars)
{
    return reinterpret_cast<const ushort *>(chars);
}

// Asks the tick for every datapoint and, within one datapoint, after every
// so much work, so that an abort is seen as soon in a long name as between
// short ones.
class Pace
{
public:
    explicit Pace(const EtsImportLinker::Tick &tick)
        : tick(tick)
    {
    }

    // True when the tick asked to stop.
    bool next()
    {
        work = 0;
        return tick && tick();
    }

    // Counts units of work; true when the tick, asked once enough has been
    // done, asked to stop.
    bool spend(qint64 units)
    {
        work += units;
        return work >= Quantum && next();
    }

private:
    static constexpr qint64 Quantum = 1 << 16;

    const EtsImportLinker::Tick &tick;
    qint64 work = 0;
};

// A name with a command word taken out, as QString::remove does it: every
// occurrence from the left, the search going on after the last one. One
// pass over the name; false when the pace asked to stop.
using Units = QVarLengthArray<QChar, 64>;

bool stripInto(QStringView name, const Matcher &word, Units *base, Pace &pace)
{
    const ushort *text = unitsOf(name.data());
    const int size = int(name.size());
    base->resize(size);
    QChar *out = base->data();
    if (word.size() == 0) {
        std::copy(name.begin(), name.end(), out);
        return true;
    }
    int kept = 0;
    int from = 0;
    for (int at = word.indexIn(text, size, from); at >= 0; at = word.indexIn(text, size, from)) {
        out = std::copy(name.data() + from, name.data() + at, out);
        kept += at - from;
        if (pace.spend(at + word.size() - from))
            return false;
        from = at + word.size();
    }
    std::copy(name.data() + from, name.data() + size, out);
    base->resize(kept + size - from);
    return true;
}

bool search(const Folded &text, const Matcher &word)
{
    return word.indexIn(text.units.constData(), text.units.size(), 0) >= 0;
}

// Whether a text holds a word, case ignored; `matcher` finds the folded
// word.
bool holds(const QStringRef &text, const Folded &foldedText, QStringView word, const Folded &foldedWord,
           const Matcher &matcher)
{
    if (foldedText.surrogates || foldedWord.surrogates)
        return text.contains(word, Qt::CaseInsensitive);
    return search(foldedText, matcher);
}

// The words of a rule: each folded, with a matcher of the folded word and
// one of the word as it is.
struct Words
{
    QStringList texts;
    QVector<Folded> folded;
    QVector<Matcher> foldedMatchers;
    QVector<Matcher> exactMatchers;

    explicit Words(const QStringList &words)
        : texts(words)
        , folded(words.size())
        , foldedMatchers(words.size())
        , exactMatchers(words.size())
    {
        for (int i = 0; i < words.size(); ++i) {
            fold(texts.at(i), &folded[i]);
            foldedMatchers[i].set(folded.at(i).units.constData(), folded.at(i).units.size());
            exactMatchers[i] = Matcher(texts.at(i));
        }
    }

    bool isEmpty() const { return texts.isEmpty(); }

    bool inside(const QStringRef &text, const Folded &foldedText) const
    {
        for (int i = 0; i < texts.size(); ++i) {
            if (holds(text, foldedText, texts.at(i), folded.at(i), foldedMatchers.at(i)))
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
        for (size_t slot = spread(key);; slot = (slot + 1) & mask) {
            const int id = ids[slot];
            if (id < 0) {
                if (!add)
                    return -1;
                keys[slot] = key;
                ids[slot] = count++;
                if (size_t(count) * 2 > keys.size())
                    rehash(keys.size() * 2);
                return count - 1;
            }
            if (keys[slot] == key)
                return id;
        }
    }

    int size() const { return count; }

private:
    // The top bits of the product depend on every bit of the key.
    size_t spread(quint64 key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> shift); }

    void rehash(size_t capacity)
    {
        std::vector<quint64> oldKeys(capacity, 0);
        std::vector<int> oldIds(capacity, -1);
        oldKeys.swap(keys);
        oldIds.swap(ids);
        mask = capacity - 1;
        shift = 64;
        for (size_t size = capacity; size > 1; size /= 2)
            --shift;
        for (size_t i = 0; i < oldIds.size(); ++i) {
            if (oldIds[i] < 0)
                continue;
            size_t slot = spread(oldKeys[i]);
            while (ids[slot] >= 0)
                slot = (slot + 1) & mask;
            keys[slot] = oldKeys[i];
            ids[slot] = oldIds[i];
        }
    }

    std::vector<quint64> keys;
    std::vector<int> ids;
    size_t mask = 0;
    int shift = 64;
    int count = 0;
};

// Partners of one rule: per type the entries in order, and per type and
// trigram the entries holding it, all in one list. Partners are counted as
// they are added, in order; `finish` then fills the list.
class PartnerIndex
{
public:
    using Range = std::pair<const int *, const int *>;

    void add(int ordinal, int type, const Folded &folded)
    {
        partners.push_back(ordinal);
        byType[type].push_back(ordinal);
        forEachGram(folded, type, [&](quint64 key) {
            const size_t id = size_t(numbers.find(key, true));
            if (id == counts.size()) {
                counts.push_back(0);
                last.push_back(-1);
            }
            if (last[id] != ordinal) {
                last[id] = ordinal;
                ++counts[id];
            }
        });
    }

    void finish(const Table &table, const QVector<Entry> &entries)
    {
        starts.assign(counts.size() + 1, 0);
        for (size_t id = 0; id < counts.size(); ++id)
            starts[id + 1] = starts[id] + counts[id];
        counts = std::vector<int>();
        postings.resize(size_t(starts.back()));
        std::vector<int> fill(starts.cbegin(), starts.cend() - 1);
        std::fill(last.begin(), last.end(), -1);
        Folded folded;
        for (int ordinal : partners) {
            const Entry &entry = entries.at(ordinal);
            fold(table.field(entry.row, Table::Name), &folded);
            forEachGram(folded, entry.type, [&](quint64 key) {
                const size_t id = size_t(numbers.find(key, false));
                if (last[id] != ordinal) {
                    last[id] = ordinal;
                    postings[size_t(fill[id]++)] = ordinal;
                }
            });
        }
        partners = std::vector<int>();
        last = std::vector<int>();
    }

    // The entries that can contain `base`, in order: those holding both of
    // its two rarest trigrams, or every entry of the type when base is too
    // short for one.
    Range candidates(int type, const Folded &folded)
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
        if (missing)
            return Range(nullptr, nullptr);
        if (rarest < 0) {
            const auto all = byType.find(type);
            return all == byType.end() ? Range(nullptr, nullptr)
                                       : Range(all->second.data(), all->second.data() + all->second.size());
        }
        const int *a = postings.data() + starts[size_t(rarest)];
        if (second < 0)
            return Range(a, a + sizeOf(rarest));
        const int *b = postings.data() + starts[size_t(second)];
        found.clear();
        std::set_intersection(a, a + sizeOf(rarest), b, b + sizeOf(second), std::back_inserter(found));
        return Range(found.data(), found.data() + found.size());
    }

private:
    int sizeOf(int id) const { return starts[size_t(id) + 1] - starts[size_t(id)]; }

    GramNumbers numbers;
    std::vector<int> partners;
    std::vector<int> counts;
    std::vector<int> last;
    std::vector<int> starts;
    std::vector<int> postings;
    std::unordered_map<int, std::vector<int>> byType;
    std::vector<int> found;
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
        PartnerIndex index;
        std::vector<bool> commands(size_t(entries.size()), false);
        for (int i = 0; i < entries.size(); ++i) {
            const QStringRef name = table->field(entries.at(i).row, Table::Name);
            fold(name, &folded);
            const bool hasFeedback = !feedback.isEmpty() && feedback.inside(name, folded);
            const bool hasCommand = !command.isEmpty() && command.inside(name, folded);
            if (feedback.isEmpty() ? !hasCommand : hasFeedback)
                index.add(i, entries.at(i).type, folded);
            commands[size_t(i)] = !hasFeedback && (command.isEmpty() || hasCommand);
        }
        index.finish(*table, entries);

        QVector<Matcher> stripped;
        for (const QString &word : commandRaw)
            stripped.append(Matcher(word));
        Pace pace(tick);
        Folded foldedBase;
        Folded foldedPartner;
        Matcher baseMatcher;
        Units base;
        for (int x = 0; x < entries.size(); ++x) {
            if (pace.next())
                return -1;
            if (linked.at(x) || !commands[size_t(x)])
                continue;
            const Entry &cmd = entries.at(x);
            const QStringRef name = table->field(cmd.row, Table::Name);

            int found = std::numeric_limits<int>::max();
            for (const Matcher &word : qAsConst(stripped)) {
                if (!stripInto(name, word, &base, pace))
                    return -1;
                const QStringView baseText(base.constData(), base.size());
                fold(baseText, &foldedBase);
                baseMatcher.set(foldedBase.units.constData(), foldedBase.units.size());
                const PartnerIndex::Range candidates = index.candidates(cmd.type, foldedBase);
                for (const int *at = candidates.first; at != candidates.second; ++at) {
                    const int y = *at;
                    if (y >= found)
                        break;
                    const QStringRef partner = table->field(entries.at(y).row, Table::Name);
                    if (pace.spend(partner.size() + 1))
                        return -1;
                    fold(partner, &foldedPartner);
                    if (!holds(partner, foldedPartner, baseText, foldedBase, baseMatcher))
                        continue;
                    bool fits = false;
                    if (!feedback.isEmpty()) {
                        for (int i = 0; i < feedback.texts.size(); ++i) {
                            if (holds(partner, foldedPartner, feedback.texts.at(i), feedback.folded.at(i),
                                      feedback.foldedMatchers.at(i))
                                && feedback.exactMatchers.at(i).indexIn(unitsOf(base.constData()), base.size(), 0)
                                    < 0) {
                                fits = true;
                                break;
                            }
                        }
                    } else {
                        fits = QStringView(partner).compare(baseText, Qt::CaseInsensitive) == 0;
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

QString EtsImportLinker::strip(QStringView name, QStringView word)
{
    const Tick never;
    Pace pace(never);
    Units base;
    stripInto(name, Matcher(word), &base, pace);
    return QString(base.constData(), base.size());
}
