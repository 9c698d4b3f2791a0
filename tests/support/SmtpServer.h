#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real SMTP server for tests: python3 -m aiosmtpd on a free loopback port,
// with the handler of smtp_store.py, which stores every message it receives
// in a folder below TMPDIR. With a user and password it offers AUTH on the
// plain connection and refuses mail before login. Stops with the object.
class SmtpServer
{
public:
    struct Options
    {
        // Empty: no AUTH offered, mail accepted from anyone.
        QString user;
        QString password;
        QString mechanisms = QStringLiteral("PLAIN LOGIN");
    };

    struct Attachment
    {
        QString fileName;
        QString contentType;
        QByteArray data;
    };

    // One received message, parsed by Python's email package.
    struct Message
    {
        QByteArray raw;
        QString envelopeFrom;
        QStringList envelopeTo;
        // The user that logged in, empty without AUTH.
        QString login;
        // Decoded headers in their order.
        QList<QPair<QString, QString>> headers;
        // The text/plain body, line ends as "\n".
        QString body;
        QList<Attachment> attachments;
        // MIME defects found by the parser; empty for a well-formed message.
        QStringList defects;

        // The first header of that name (case-insensitive), or a null text.
        QString header(const QString &name) const;
    };

    SmtpServer();
    explicit SmtpServer(const Options &options);
    ~SmtpServer();

    SmtpServer(const SmtpServer &) = delete;
    SmtpServer &operator=(const SmtpServer &) = delete;

    // Starts the server and waits until it accepts connections. On failure
    // returns false and sets *error.
    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    // Where the messages are stored (N.eml and N.json).
    QString folder() const;
    // The server's own output so far.
    QString log() const;

    // Every message received so far, in order of arrival.
    QList<Message> messages() const;
    int messageCount() const;
    // Waits until at least count messages have arrived.
    bool waitForMessages(int count, int timeoutMs = 10000) const;

    // A TCP port nobody listens on right now.
    static int freePort();
    // A python3 that has aiosmtpd, or an empty text.
    static QString python();

private:
    bool launch(QString *error);
    bool waitAccepting(int timeoutMs) const;

    Options m_options;
    QTemporaryDir m_dir;
    QScopedPointer<QProcess> m_process;
    int m_port = 0;
};
