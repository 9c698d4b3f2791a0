/*
 * Holds the mail server settings as a plain record of Qt properties, each backed by one member.
 * Getters and setters read and write the members directly and emit no signal, so code that changes
 * a setting has to tell others itself.
 */
#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {

// SMTP server the panel sends notification e-mails through. `connType` is
// "TCP", "SSL" or "TLS" (STARTTLS); `authType` "PLAIN" (none) or "LOGIN".
class ps_smtp_notify_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString description READ getDescription WRITE setDescription)
    Q_PROPERTY(QString server READ getServer WRITE setServer)
    Q_PROPERTY(int port READ getPort WRITE setPort)
    Q_PROPERTY(QString username READ getUsername WRITE setUsername)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword)
    Q_PROPERTY(QString connType READ getConnType WRITE setConnType)
    Q_PROPERTY(QString authType READ getAuthType WRITE setAuthType)

public:
    // Q_INVOKABLE lets the meta-object system create a record from its type alone.
    Q_INVOKABLE explicit ps_smtp_notify_t(QObject *parent = nullptr);
    // Written by hand because QObject cannot be copied; the new record takes the content, not the
    // parent.
    ps_smtp_notify_t(const ps_smtp_notify_t &other);

    Q_INVOKABLE QString getDescription() const { return m_description; }
    Q_INVOKABLE QString getServer() const { return m_server; }
    Q_INVOKABLE int getPort() const { return m_port; }
    Q_INVOKABLE QString getUsername() const { return m_username; }
    Q_INVOKABLE QString getPassword() const { return m_password; }
    Q_INVOKABLE QString getConnType() const { return m_connType; }
    Q_INVOKABLE QString getAuthType() const { return m_authType; }

    void setDescription(const QString &description) { m_description = description; }
    void setServer(const QString &server) { m_server = server; }
    void setPort(int port) { m_port = port; }
    void setUsername(const QString &username) { m_username = username; }
    void setPassword(const QString &password) { m_password = password; }
    // Stored as given: callers pass one of the spellings listed above the class.
    void setConnType(const QString &connType) { m_connType = connType; }
    void setAuthType(const QString &authType) { m_authType = authType; }

private:
    QString m_description;
    QString m_server;
    // Goes with the "SSL" default below: 465 is the customary port for SMTP inside TLS, so change
    // the two together.
    int m_port = 465;
    QString m_username;
    QString m_password;
    QString m_connType = QStringLiteral("SSL");
    QString m_authType = QStringLiteral("LOGIN");
};

} // namespace objects
} // namespace persistent
} // namespace database
