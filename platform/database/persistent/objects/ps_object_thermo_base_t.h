#pragma once

#include "definition/type_thermostat_thermo_params_t.h"
#include "utility/record_t.h"

#include <QString>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// Heating part of a thermostat: the item of the actual temperature and the
// items of its other parameters ("idoutput", "idhvac", "idsetpoint",
// "idseason" → item key).
class ps_object_thermo_base_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString idactual READ getIdActual WRITE setIdActual)
    Q_PROPERTY(QVariantMap items READ getIds WRITE setIds)

public:
    Q_INVOKABLE explicit ps_object_thermo_base_t(QObject *parent = nullptr);
    ps_object_thermo_base_t(const ps_object_thermo_base_t &other);

    // Kind of heating part: -1 here, a number from 0 for each regulator.
    Q_INVOKABLE virtual int getTypeIndex() const;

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

private:
    QString m_idactual;
    QVariantMap m_items;
};

} // namespace objects
} // namespace persistent
} // namespace database
