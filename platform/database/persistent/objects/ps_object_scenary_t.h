#pragma once

#include "persistent/objects/ps_object_t.h"
#include "utility/record_t.h"

#include <QJsonValue>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A scenario: an ordered map of steps run one after the other.
class ps_object_scenary_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QString smvalue READ getSmValue WRITE setSmValue)
    Q_PROPERTY(int type READ getType WRITE setType)
    Q_PROPERTY(database::persistent::objects::ps_objects_map objects_list READ getObjects
                   WRITE setObjects_list NOTIFY objects_listChanged)

public:
    Q_INVOKABLE explicit ps_object_scenary_t(QObject *parent = nullptr);
    // Takes over the steps that have no parent; others are copied.
    ps_object_scenary_t(bool enabled, const ps_objects_map &steps, int type,
                        const QString &smvalue, QObject *parent = nullptr);
    ps_object_scenary_t(const ps_object_scenary_t &other);

    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    Q_INVOKABLE QString getName() const { return m_name; }
    // Smart-button number recorded for the scenario, "" when none.
    Q_INVOKABLE QString getSmValue() const { return m_smvalue; }
    Q_INVOKABLE int getType() const { return m_type; }
    // The scenario's own steps by step id.
    Q_INVOKABLE database::persistent::objects::ps_objects_map getObjects() const
    {
        return m_objects;
    }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setName(const QString &name) { m_name = name; }
    void setSmValue(const QString &smvalue) { m_smvalue = smvalue; }
    void setType(int type) { m_type = type; }
    // Emits objects_listChanged when the steps differ afterwards.
    void setObjects_list(const database::persistent::objects::ps_objects_map &steps);

    // Asks the panel to start (true) or stop the scenario.
    Q_INVOKABLE void requestSetExecution(bool run);

signals:
    void objects_listChanged(database::persistent::objects::ps_objects_map steps);
    // A request about this record; the table holding it adds the record's
    // place in front of `path` and sends it.
    void onRecordRequest(const QString &path, const QJsonValue &payload);

private:
    bool m_enabled = true;
    QString m_name;
    QString m_smvalue;
    int m_type = 0;
    ps_objects_map m_objects;
};

} // namespace objects
} // namespace persistent
} // namespace database
