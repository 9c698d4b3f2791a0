#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QThread;

// One SMTP test on a worker thread of its own, so the window goes on while
// the server answers: logs in with the settings and, when there are
// recipients, sends them the test mail. `finished` comes on the thread that
// made the object, once; the object then releases itself.
class SmtpTestMail : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QString server;
        int port = 25;
        QString username;
        QString password;
        QString connType;
        QString authType;
    };

    struct Mail
    {
        QString subject;
        QString sender;
        // Address and display name of each recipient; none: login test only.
        QList<QPair<QString, QString>> recipients;
        QString body;
    };

    SmtpTestMail(const Settings &settings, const Mail &mail, QObject *parent = nullptr);
    ~SmtpTestMail() override;

    // Bounds the whole test; 15000 ms by default.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    void start();
    bool isRunning() const;
    // Waits for the worker at most `ms` (used when the program ends).
    bool wait(int ms);

signals:
    // errorValue 0 on success, else 1 to 7 (mailrelay_t::Error).
    void finished(bool ok, int errorValue, QString errorMessage);

private:
    Settings m_settings;
    Mail m_mail;
    int m_timeoutMs = 15000;
    QThread *m_thread = nullptr;
    bool m_ok = false;
    int m_errorValue = 0;
    QString m_errorMessage;
};
