#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QScopedPointer>
#include <QString>
#include <QTemporaryDir>

// A real mosquitto broker for tests, on free loopback ports: one plain and one
// TLS listener, both with a password file (allow_anonymous false unless asked),
// a CA and server certificate made with openssl at start, and "$SYS" every
// second. Files live in a folder below TMPDIR; the broker stops with the
// object. Several brokers may run at once (one object each).
class MosquittoBroker
{
public:
    struct Options
    {
        bool allowAnonymous = false;
        int sysInterval = 1;
        QString user = QStringLiteral("trelmark");
        QString password = QStringLiteral("Pa55%word");
        // Appended to the generated configuration (bridges, extra listeners).
        QString extraConfig;
    };

    MosquittoBroker();
    explicit MosquittoBroker(Options const &options);
    ~MosquittoBroker();

    MosquittoBroker(MosquittoBroker const &) = delete;
    MosquittoBroker &operator=(MosquittoBroker const &) = delete;

    // Generates the files, starts the broker and waits until both listeners
    // accept connections. On failure returns false and sets *error.
    bool start(QString *error = nullptr);
    // Graceful stop (SIGTERM), then SIGKILL when it lingers.
    void stop();
    // Abrupt end (SIGKILL), as a crashed broker.
    void kill();
    // Starts again on the same ports with the same files.
    bool restart(QString *error = nullptr);
    bool isRunning() const;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    int tlsPort() const { return m_tlsPort; }
    QString caFile() const;
    QString user() const { return m_options.user; }
    QString password() const { return m_options.password; }
    QString folder() const;
    QString configFile() const;
    QString logFile() const;
    // The broker's own log so far.
    QString log() const;

    // Broker settings JSON ("connect", "global", "security") for an endpoint
    // of this broker: plain or TLS, with or without credentials.
    QJsonObject settings(bool tls = false, bool credentials = true,
                         QString const &installationId = QStringLiteral("1234")) const;

    // A TCP port nobody listens on right now.
    static int freePort();

private:
    bool makeFiles(QString *error);
    bool launch(QString *error);
    bool waitAccepting(int port, int timeoutMs) const;
    bool run(QString const &program, QStringList const &arguments, QString *error) const;

    Options m_options;
    QTemporaryDir m_dir;
    QScopedPointer<QProcess> m_process;
    int m_port = 0;
    int m_tlsPort = 0;
};
