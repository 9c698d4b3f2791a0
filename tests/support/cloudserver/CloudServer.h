#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QScopedPointer>
#include <QString>
#include <QTemporaryDir>

// A real local cloud service for tests: cloudserver.py on a free loopback
// port, over HTTPS with a CA and server certificate made by openssl at start,
// or over plain HTTP. Stops with the object.
class CloudServer
{
public:
    enum class Certificate {
        Valid,       // for 127.0.0.1 and localhost, valid now
        WrongHost,   // for another host name only
        NotYetValid, // valid from a future date
        Expired,     // valid only in the past
    };

    struct Options
    {
        bool tls = true;
        Certificate certificate = Certificate::Valid;
    };

    CloudServer();
    explicit CloudServer(const Options &options);
    ~CloudServer();

    CloudServer(const CloudServer &) = delete;
    CloudServer &operator=(const CloudServer &) = delete;

    bool start(QString *error = nullptr);
    void stop();

    int port() const { return m_port; }
    // "https://127.0.0.1:<port>" (or http).
    QString baseUrl() const;
    // PEM text of the CA that signed the server certificate.
    QString caPem() const;
    // The server's own output so far.
    QString log() const;

    // Test hooks of cloudserver.py; each waits for the server's answer.
    bool configure(const QJsonObject &config);
    bool expireTokens();
    bool reset();
    // Every request received since the last reset, oldest first.
    QJsonArray requests();

    // Login data the service accepts.
    static QString user() { return QStringLiteral("installer"); }
    static QString password() { return QStringLiteral("s3cret-pass"); }
    static QString installationId() { return QStringLiteral("inst-1"); }
    static QString installationKey() { return QStringLiteral("inst-1-api-key"); }

private:
    bool makeCertificates(QString *error);
    bool run(const QStringList &arguments, QString *error) const;
    QByteArray hook(const QByteArray &verb, const QString &path, const QJsonObject &body,
                    bool *ok);

    Options m_options;
    QTemporaryDir m_dir;
    QScopedPointer<QProcess> m_process;
    int m_port = 0;
};
