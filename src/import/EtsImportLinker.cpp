#include "EtsImportLinker.h"

#include "EtsImportRule.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <limits>

using database::persistent::objects::ps_object_item_t;

namespace {

struct Entry
{
    ps_object_item_t *item;
    QString name;
    int type;
};

// Three folded characters; surrogates are left out of the index since the
// search folds them as pairs.
bool trigramAt(const QString &folded, int at, quint64 *gram)
{
    const QChar a = folded.at(at), b = folded.at(at + 1), c = folded.at(at + 2);
    if (a.isSurrogate() || b.isSurrogate() || c.isSurrogate())
        return false;
    *gram = (quint64(a.unicode()) << 32) | (quint64(b.unicode()) << 16) | quint64(c.unicode());
    return true;
}

QString foldedOf(const QString &text)
{
    QString folded = text;
    for (QChar &ch : folded) {
        if (!ch.isSurrogate())
            ch = ch.toCaseFolded();
    }
    return folded;
}

bool containsAny(const QString &name, const QStringList &words, Qt::CaseSensitivity cs)
{
    for (const QString &word : words) {
        if (name.contains(word, cs))
            return true;
    }
    return false;
}

// Partners of one rule: per type the entries in key order, and per type
// and trigram the entries holding it.
class PartnerIndex
{
public:
    void add(int ordinal, const Entry &entry)
    {
        byType[entry.type].append(ordinal);
        const QString folded = foldedOf(entry.name);
        for (int at = 0; at + 3 <= folded.size(); ++at) {
            quint64 gram;
            if (!trigramAt(folded, at, &gram))
                continue;
            QVector<int> &list = byGram[qMakePair(entry.type, gram)];
            if (list.isEmpty() || list.last() != ordinal)
                list.append(ordinal);
        }
    }

    // The entries that can contain `base`, in order: those holding both of
    // its two rarest trigrams, or every entry of the type when base is too
    // short for one.
    const QVector<int> *candidates(int type, const QString &base)
    {
        const QString folded = foldedOf(base);
        const QVector<int> *rarest = nullptr;
        const QVector<int> *second = nullptr;
        for (int at = 0; at + 3 <= folded.size(); ++at) {
            quint64 gram;
            if (!trigramAt(folded, at, &gram))
                continue;
            const auto found = byGram.constFind(qMakePair(type, gram));
            if (found == byGram.cend())
                return &none;
            const QVector<int> *list = &found.value();
            if (list == rarest || list == second)
                continue;
            if (!rarest || list->size() < rarest->size()) {
                second = rarest;
                rarest = list;
            } else if (!second || list->size() < second->size()) {
                second = list;
            }
        }
        if (!rarest) {
            const auto all = byType.constFind(type);
            return all == byType.cend() ? &none : &all.value();
        }
        if (!second)
            return rarest;
        both.clear();
        std::set_intersection(rarest->cbegin(), rarest->cend(), second->cbegin(), second->cend(),
                              std::back_inserter(both));
        return &both;
    }

private:
    QHash<int, QVector<int>> byType;
    QHash<QPair<int, quint64>, QVector<int>> byGram;
    const QVector<int> none;
    QVector<int> both;
};

} // namespace

int EtsImportLinker::apply(const ItemMap &items, const QList<EtsImportRule *> &rules, bool updateExisting,
                           const Tick &tick)
{
    QVector<Entry> entries;
    entries.reserve(items.size());
    QHash<QString, int> types;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        ps_object_item_t *item = it.value();
        if (!item)
            continue;
        const QString type = item->getType();
        const int typeId = types.value(type, types.size());
        types.insert(type, typeId);
        entries.append({item, item->getName(), typeId});
    }

    QSet<int> linked;
    int count = 0;
    for (EtsImportRule *rule : rules) {
        if (!rule || !rule->getEnabled())
            continue;
        const QStringList feedback = rule->getFb_keyword().split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList command = rule->getCmd_keyword().split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList commandRaw = rule->getCmd_keyword().split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (feedback.isEmpty() && command.isEmpty())
            continue;

        // A partner holds a feedback word, or, without feedback words, no
        // command word.
        PartnerIndex index;
        for (int i = 0; i < entries.size(); ++i) {
            const QString &name = entries.at(i).name;
            const bool partner = feedback.isEmpty() ? !containsAny(name, command, Qt::CaseInsensitive)
                                                    : containsAny(name, feedback, Qt::CaseInsensitive);
            if (partner)
                index.add(i, entries.at(i));
        }

        for (int x = 0; x < entries.size(); ++x) {
            if (tick && tick())
                return -1;
            if (linked.contains(x))
                continue;
            const Entry &cmd = entries.at(x);
            if (!feedback.isEmpty() && containsAny(cmd.name, feedback, Qt::CaseInsensitive))
                continue;
            if (!command.isEmpty() && !containsAny(cmd.name, command, Qt::CaseInsensitive))
                continue;

            int found = std::numeric_limits<int>::max();
            for (const QString &word : commandRaw) {
                QString base = cmd.name;
                if (!word.isEmpty())
                    base.remove(word, Qt::CaseSensitive);
                for (int y : *index.candidates(cmd.type, base)) {
                    if (y >= found)
                        break;
                    const QString &name = entries.at(y).name;
                    if (!name.contains(base, Qt::CaseInsensitive))
                        continue;
                    bool fits = false;
                    if (!feedback.isEmpty()) {
                        for (const QString &word : feedback) {
                            if (name.contains(word, Qt::CaseInsensitive) && !base.contains(word, Qt::CaseSensitive)) {
                                fits = true;
                                break;
                            }
                        }
                    } else {
                        fits = name.compare(base, Qt::CaseInsensitive) == 0;
                    }
                    if (fits) {
                        found = y;
                        break;
                    }
                }
            }
            if (found == std::numeric_limits<int>::max())
                continue;
            if (cmd.item->getStatus().isEmpty() || updateExisting) {
                const QString address = entries.at(found).item->getCommand();
                cmd.item->setProperty("status", address);
                cmd.item->setProperty("feedback", address);
                linked.insert(x);
                ++count;
            } else {
                qInfo().noquote() << QStringLiteral("Skipping update status group address of item:") + cmd.name
                                         + QStringLiteral(", due update existing items disabled");
            }
        }
    }
    return count;
}
