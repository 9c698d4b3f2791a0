#pragma once

#include "email_message_t.h"

#include <QString>

namespace mailrelay {

// An SMTP client for one operation at a time, on libcurl: it connects to a
// server over plain TCP, TLS ("SSL") or STARTTLS ("TLS"), logs in when the
// authentication method is "LOGIN" ("PLAIN": no login), and tests the
// account or sends a message. Calls block until the server answers or the
// time-out runs out, so they belong on a worker thread.
//
// The password is never part of a message or a log line.
class mailrelay_t
{
public:
    // The result of the last operation.
    enum Error {
        ERROR_NONE = 0,
        ERROR_CONNECTION_TIMEOUT = 1,  // no connection (refused, unreachable, timed out, TLS failed)
        ERROR_RESPONSE_TIMEOUT = 2,    // connected, the server did not answer in time
        ERROR_SEND_TIMEOUT = 3,        // the message did not get through in time
        ERROR_AUTHENTICATION = 4,      // the login was refused
        ERROR_SERVER = 5,              // the server answered 4xx
        ERROR_CLIENT = 6,              // the server answered 5xx, or another failure
        ERROR_CONNECTION_TYPE = 7      // connection type none of TCP, SSL, TLS
    };

    // The fourth argument is not used.
    mailrelay_t(const QString &host, int port, const QString &connectionType, const QString &unused);
    ~mailrelay_t();
    mailrelay_t(const mailrelay_t &) = delete;
    mailrelay_t &operator=(const mailrelay_t &) = delete;

    void setHost(const QString &host);
    void setPort(int port);
    void setUser(const QString &user);
    void setPassword(const QString &password);
    // "TCP", "SSL" or "TLS".
    void setConnectionType(const QString &type);
    // "PLAIN" (no login) or "LOGIN".
    void setAuthMethod(const QString &method);
    // Bounds a whole operation; 20000 ms by default.
    void setTimeoutMs(int ms);

    // Connects and logs in, sends nothing.
    bool test();
    // Connects, logs in and sends the message to its recipients.
    bool connect_login_send(email_message_t message);

    int getErrorValue() const { return m_error; }
    QString getErrorMessage() const { return m_errorMessage; }

private:
    bool run(const email_message_t *message);
    void fail(int error, const QString &message);

    QString m_host;
    int m_port = 25;
    QString m_user;
    QString m_password;
    QString m_connectionType;
    QString m_authMethod = QStringLiteral("PLAIN");
    int m_timeoutMs = 20000;
    int m_error = ERROR_NONE;
    QString m_errorMessage;
};

} // namespace mailrelay
