/*
 * Declares an element without own fields, with an extra constructor for filling the common ones.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Presence-simulation plug-in (type 14).
class psoe_pres_sim : public ps_object_element_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit psoe_pres_sim(QObject *parent = nullptr);
    // Not invokable, so only C++ code can use it. Without a parent argument the caller owns the
    // object.
    psoe_pres_sim(const QString &id, const QString &name, const QString &description,
                  const QVariantMap &function_map, const QStringList &rooms, int flags,
                  QObject *parent = nullptr);
    psoe_pres_sim(const psoe_pres_sim &other);
    ~psoe_pres_sim() override;

    int getTypeIndex() const override;
    psoe_pres_sim *clone() const override;
};

} // namespace objects
} // namespace persistent
} // namespace database
