#pragma once

#include "definition/type_thermostat_thermo_params_t.h"
#include "utility/record_t.h"

#include <QString>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// A part of a thermostat (heating or hydronic): the item of its actual
// value and the items of its other parameters (parameter name → item key).
class ps_object_thermostat_part_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString idactual READ getIdActual WRITE setIdActual)
    Q_PROPERTY(QVariantMap items READ getIds WRITE setIds)

public:
    Q_INVOKABLE QString getIdActual() const { return m_idactual; }
    Q_INVOKABLE QVariantMap getIds() const { return m_items; }
    // Item key of a parameter ("idactual" included), "" when none.
    Q_INVOKABLE QString getId(const QString &param) const;
    QString getId(const definition::type_thermostat_thermo_params_t &param) const;

    void setIdActual(const QString &itemKey) { m_idactual = itemKey; }
    void setIds(const QVariantMap &items) { m_items = items; }

    // Sets the item of a parameter; an empty parameter name is refused.
    // True when it changed.
    Q_INVOKABLE bool update_id(const QString &param, const QString &itemKey, bool silent = false);
    bool update_id(const definition::type_thermostat_thermo_params_t &param,
                   const QString &itemKey, bool silent = false);
    // Clears the item of a parameter named `paramOrItemKey`, and every
    // parameter whose item is `paramOrItemKey`. True when one changed.
    Q_INVOKABLE bool update_reset_id(const QString &paramOrItemKey, bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

protected:
    explicit ps_object_thermostat_part_t(QObject *parent = nullptr);

private:
    QString m_idactual;
    QVariantMap m_items;
};

} // namespace objects
} // namespace persistent
} // namespace database
