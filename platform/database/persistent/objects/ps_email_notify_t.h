#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {

// An e-mail recipient of notifications.
class ps_email_notify_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString description READ getDescription WRITE setDescription)
    Q_PROPERTY(QString address READ getAddress WRITE setAddress)
    Q_PROPERTY(bool def READ getDef WRITE setDef)
    Q_PROPERTY(bool system READ getSystem WRITE setSystem)

public:
    Q_INVOKABLE explicit ps_email_notify_t(QObject *parent = nullptr);
    ps_email_notify_t(const ps_email_notify_t &other);

    Q_INVOKABLE QString getDescription() const { return m_description; }
    Q_INVOKABLE QString getAddress() const { return m_address; }
    // Default recipient of new notifications.
    Q_INVOKABLE bool getDef() const { return m_def; }
    // Also receives the system notifications.
    Q_INVOKABLE bool getSystem() const { return m_system; }

    // True when the address has the form local@domain.tld, without blanks.
    Q_INVOKABLE bool isValidAddress() const;

    void setDescription(const QString &description) { m_description = description; }
    void setAddress(const QString &address) { m_address = address; }
    void setDef(bool def) { m_def = def; }
    void setSystem(bool system) { m_system = system; }

private:
    QString m_description;
    QString m_address;
    bool m_def = false;
    bool m_system = false;
};

} // namespace objects
} // namespace persistent
} // namespace database
