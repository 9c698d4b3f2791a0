#pragma once

#include "persistent/objects/element_types.h"
#include "utility/record_t.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// A stored colour preset of an RGB or tunable-white element: the values of
// the element's functions (function key -> value text) and a display order.
class ps_object_preset_t : public database::utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap function_map READ getFunction_map WRITE setFunction_map NOTIFY presetChanged)
    Q_PROPERTY(int order READ getOrder WRITE setOrder NOTIFY presetChanged)

public:
    Q_INVOKABLE explicit ps_object_preset_t(QObject *parent = nullptr);
    ps_object_preset_t(const ps_object_preset_t &other);
    ~ps_object_preset_t() override;

    Q_INVOKABLE QVariantMap getFunction_map() const;
    Q_INVOKABLE int getOrder() const;
    void setFunction_map(const QVariantMap &function_map);
    void setOrder(int order);

    // The map an owner stores when `incoming` replaces `current`: null
    // entries are dropped, parentless presets are taken over, presets owned
    // elsewhere are copied, and presets of `current` no longer held are
    // deleted. Every preset of the result has `owner` as parent.
    static ps_presets_map adopt(const ps_presets_map &current, const ps_presets_map &incoming,
                                QObject *owner);
    // True when both maps hold the same keys with equal presets.
    static bool equal(const ps_presets_map &a, const ps_presets_map &b);

    // The presets an element owns, kept by these for every element with
    // presets. `held` takes `incoming` as adopt says; true when the content
    // changed.
    static bool assign(ps_presets_map &held, const ps_presets_map &incoming, QObject *owner);
    // A parentless copy of the preset of a key (the caller owns it), or null.
    static ps_object_preset_t *copyOf(const ps_presets_map &held, const QString &key);
    // Stores a copy of `preset` under the key, owned by `owner`; null
    // removes the key. True when something was stored or removed.
    static bool put(ps_presets_map &held, const QString &key, const ps_object_preset_t *preset,
                    QObject *owner);

signals:
    void presetChanged();

private:
    QVariantMap m_function_map;
    int m_order = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database
