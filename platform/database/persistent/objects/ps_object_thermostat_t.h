#pragma once

#include "persistent/objects/ps_object_hydro_base_t.h"
#include "persistent/objects/ps_object_thermo_base_t.h"
#include "persistent/objects/ps_object_thermo_isteresi_t.h"
#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A thermostat of a thermo-logic element: a heating part, a hydronic part
// and the window-contact item. Both parts always exist and belong to the
// thermostat; writing a part takes over its content.
class ps_object_thermostat_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(bool thermo_enabled READ getThermoEnabled WRITE setThermoEnabled)
    Q_PROPERTY(bool hydro_enabled READ getHydroEnabled WRITE setHydroEnabled)
    Q_PROPERTY(QString id_win READ getIdWindowsContact WRITE setIdWindowsContact)
    Q_PROPERTY(database::persistent::objects::ps_object_thermo_isteresi_t *thermo
                   READ getThermoIsteresi WRITE setThermo)
    Q_PROPERTY(database::persistent::objects::ps_object_hydro_base_t *hydro
                   READ getHydro WRITE setHydro)

public:
    Q_INVOKABLE explicit ps_object_thermostat_t(QObject *parent = nullptr);
    ps_object_thermostat_t(const ps_object_thermostat_t &other);

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE bool getThermoEnabled() const { return m_thermo_enabled; }
    Q_INVOKABLE bool getHydroEnabled() const { return m_hydro_enabled; }
    // Item key of the window contact, "" when none.
    Q_INVOKABLE QString getIdWindowsContact() const { return m_id_win; }
    // The heating part (never null).
    Q_INVOKABLE database::persistent::objects::ps_object_thermo_base_t *getThermo() const
    {
        return m_thermo;
    }
    database::persistent::objects::ps_object_thermo_isteresi_t *getThermoIsteresi() const
    {
        return m_thermo;
    }
    // The hydronic part (never null).
    Q_INVOKABLE database::persistent::objects::ps_object_hydro_base_t *getHydro() const
    {
        return m_hydro;
    }

    void setName(const QString &name) { m_name = name; }
    void setThermoEnabled(bool enabled) { m_thermo_enabled = enabled; }
    void setHydroEnabled(bool enabled) { m_hydro_enabled = enabled; }
    void setIdWindowsContact(const QString &itemKey) { m_id_win = itemKey; }
    // Takes the content of `part` (null: the defaults); `part` is deleted
    // when it has no parent.
    void setThermo(database::persistent::objects::ps_object_thermo_isteresi_t *part);
    void setHydro(database::persistent::objects::ps_object_hydro_base_t *part);

    // True when the value changed.
    Q_INVOKABLE bool update_name(const QString &name, bool silent = false);
    Q_INVOKABLE bool update_id_win(const QString &itemKey, bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

private:
    QString m_name;
    bool m_thermo_enabled = false;
    bool m_hydro_enabled = false;
    QString m_id_win;
    ps_object_thermo_isteresi_t *m_thermo = nullptr;
    ps_object_hydro_base_t *m_hydro = nullptr;
};

} // namespace objects
} // namespace persistent
} // namespace database
