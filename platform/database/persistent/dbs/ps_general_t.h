#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// General settings of the panel: the place for the astronomical clock
// (degrees) and the panel's identification and description.
class ps_general_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enable_astro READ getEnableAstro WRITE setEnableAstro)
    Q_PROPERTY(double latitude READ getLatitude WRITE setLatitude)
    Q_PROPERTY(double longitude READ getLongitude WRITE setLongitude)
    Q_PROPERTY(QString identify READ getIdentify WRITE setIdentify)
    Q_PROPERTY(QString description READ getDescription WRITE setDescription)

public:
    Q_INVOKABLE explicit ps_general_t(QObject *parent = nullptr);
    ps_general_t(const ps_general_t &other);

    Q_INVOKABLE bool getEnableAstro() const { return m_enable_astro; }
    Q_INVOKABLE double getLatitude() const { return m_latitude; }
    Q_INVOKABLE double getLongitude() const { return m_longitude; }
    Q_INVOKABLE QString getIdentify() const { return m_identify; }
    Q_INVOKABLE QString getDescription() const { return m_description; }

    void setEnableAstro(bool enabled) { m_enable_astro = enabled; }
    void setLatitude(double latitude) { m_latitude = latitude; }
    void setLongitude(double longitude) { m_longitude = longitude; }
    void setIdentify(const QString &identify) { m_identify = identify; }
    void setDescription(const QString &description) { m_description = description; }

    // Takes every field of `source` (null: nothing). True when one changed.
    Q_INVOKABLE bool update(database::persistent::dbs::ps_general_t *source, bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

private:
    bool m_enable_astro = false;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    QString m_identify;
    QString m_description;
};

} // namespace dbs
} // namespace persistent
} // namespace database
