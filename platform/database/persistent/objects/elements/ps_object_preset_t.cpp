/*
 * Holds the values of one preset and offers static helpers that keep a map of presets for an
 * owner. Ownership rests on QObject parents: the helpers give stored presets the owner as parent,
 * while copies handed out have none. assign replaces a whole map by running equal and then adopt,
 * whereas put and copyOf work on a single key. The helpers emit no signal for the map; assign and
 * put report a bool, and the owner decides what to announce.
 */
#include "persistent/objects/elements/ps_object_preset_t.h"

#include <QSet>

namespace database {
namespace persistent {
namespace objects {

ps_object_preset_t::ps_object_preset_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_preset_t::ps_object_preset_t(const ps_object_preset_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

ps_object_preset_t::~ps_object_preset_t() = default;

QVariantMap ps_object_preset_t::getFunction_map() const
{
    return m_function_map;
}

int ps_object_preset_t::getOrder() const
{
    return m_order;
}

void ps_object_preset_t::setFunction_map(const QVariantMap &function_map)
{
    // An equal map ends here, so presetChanged is emitted only when the stored value differs.
    if (m_function_map == function_map)
        return;
    m_function_map = function_map;
    emit presetChanged();
}

void ps_object_preset_t::setOrder(int order)
{
    if (m_order == order)
        return;
    m_order = order;
    emit presetChanged();
}

ps_presets_map ps_object_preset_t::adopt(const ps_presets_map &current,
                                         const ps_presets_map &incoming, QObject *owner)
{
    ps_presets_map result;
    // Presets already in the result: this finds an object listed twice and spares it from the
    // deletion below.
    QSet<ps_object_preset_t *> kept;
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
        ps_object_preset_t *preset = it.value();
        if (!preset)
            continue;
        if (kept.contains(preset)) {
            // The same object under two keys: the second key gets a copy.
            preset = new ps_object_preset_t(*preset);
        } else if (!preset->parent()) {
            preset->setParent(owner);
        } else if (preset->parent() != owner) {
            preset = new ps_object_preset_t(*preset);
        }
        preset->setParent(owner);
        kept.insert(preset);
        result.insert(it.key(), preset);
    }
    // Runs after the result is filled, so a preset found in both maps is already in kept and
    // survives.
    for (ps_object_preset_t *old : current) {
        if (old && !kept.contains(old) && old->parent() == owner)
            delete old;
    }
    return result;
}

bool ps_object_preset_t::equal(const ps_presets_map &a, const ps_presets_map &b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const ps_object_preset_t *other = b.value(it.key());
        if (!it.value() || !other) {
            // Two nulls count as equal, a null against a preset does not.
            if (it.value() != other)
                return false;
            continue;
        }
        if (!it.value()->compare(other))
            return false;
    }
    return true;
}

bool ps_object_preset_t::assign(ps_presets_map &held, const ps_presets_map &incoming,
                                QObject *owner)
{
    // Compared first, because adopt may delete presets that held points to. adopt runs even for
    // equal content, so parentless incoming presets still get an owner.
    const bool same = equal(held, incoming);
    held = adopt(held, incoming, owner);
    return !same;
}

ps_object_preset_t *ps_object_preset_t::copyOf(const ps_presets_map &held, const QString &key)
{
    const ps_object_preset_t *preset = held.value(key);
    return preset ? new ps_object_preset_t(*preset) : nullptr;
}

bool ps_object_preset_t::put(ps_presets_map &held, const QString &key,
                             const ps_object_preset_t *preset, QObject *owner)
{
    if (!preset) {
        if (!held.contains(key))
            return false;
        delete held.take(key);
        return true;
    }
    // Copied before the old entry is deleted, as preset may be that very entry.
    auto *copy = new ps_object_preset_t(*preset);
    copy->setParent(owner);
    delete held.take(key);
    held.insert(key, copy);
    return true;
}

} // namespace objects
} // namespace persistent
} // namespace database
