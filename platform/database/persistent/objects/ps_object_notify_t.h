#pragma once

#include "utility/record_t.h"

#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// A user notification the panel raises: its text, verbosity, how it is
// shown (`params` bits) and the e-mail recipients it is sent to.
class ps_object_notify_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QString verbosity READ getVerbosity WRITE setVerbosity)
    Q_PROPERTY(QString message READ getMessage WRITE setMessage)
    Q_PROPERTY(int params READ getParams WRITE setParams)
    Q_PROPERTY(QStringList emaildst READ getEmaildst WRITE setEmaildst)

public:
    Q_INVOKABLE explicit ps_object_notify_t(QObject *parent = nullptr);
    ps_object_notify_t(const ps_object_notify_t &other);

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    // "info", "warning" or "alarm".
    Q_INVOKABLE QString getVerbosity() const { return m_verbosity; }
    Q_INVOKABLE QString getMessage() const { return m_message; }
    // Bits: 1 popup, 2 alarm, 4 push, 8 sound alert.
    Q_INVOKABLE int getParams() const { return m_params; }
    // Keys of the e-mail recipients.
    Q_INVOKABLE QStringList getEmaildst() const { return m_emaildst; }

    void setName(const QString &name) { m_name = name; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setVerbosity(const QString &verbosity) { m_verbosity = verbosity; }
    void setMessage(const QString &message) { m_message = message; }
    void setParams(int params) { m_params = params; }
    void setEmaildst(const QStringList &keys) { m_emaildst = keys; }

private:
    QString m_name;
    bool m_enabled = true;
    QString m_verbosity = QStringLiteral("info");
    QString m_message;
    int m_params = 0;
    QStringList m_emaildst;
};

} // namespace objects
} // namespace persistent
} // namespace database
