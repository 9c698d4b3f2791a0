#pragma once

#include <QObject>
#include <QString>

// The connected panel's cloud settings as the interface sees them: whether
// the installation has the cloud enabled, its API token, and the status of
// the cloud login page. The two settings mirror the panel's realtime
// installation record; the status is written by the login page.
class CloudStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString token READ getToken WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(int status READ getStatus WRITE setStatus NOTIFY statusChanged)

public:
    enum ConnectionStatus {
        NOT_CONNECTED = 0,
        CONNECTING = 1,
        CONNECTION_SUCCESSFUL = 2,
        DISCONNECTING = 3
    };
    Q_ENUM(ConnectionStatus)

    // The error codes of a failed cloud token request.
    enum ErrorReason {
        INVALID_CREDENTIALS = 0,
        INVALID_TOKENREQUEST = 1
    };
    Q_ENUM(ErrorReason)

    Q_INVOKABLE explicit CloudStore(QObject *parent = nullptr);

    bool getEnabled() const { return enabled; }
    QString getToken() const { return token; }
    int getStatus() const { return status; }

public slots:
    // A running login (CONNECTING) keeps its status.
    void setEnabled(bool value);
    // A new token ends a running login.
    void setToken(const QString &value);
    void setStatus(int value);

signals:
    void enabledChanged(bool enabled);
    void tokenChanged(QString token);
    void statusChanged();

private:
    void settleStatus();

    bool enabled = false;
    QString token = QLatin1String("");
    int status = NOT_CONNECTED;
};
