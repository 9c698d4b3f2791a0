/*
 * Runs one mail test away from the calling thread and reports the outcome by signal. start()
 * creates the worker, which sets up a mail client from the stored settings and leaves its result
 * in members. Once the worker has ended, a handler in this object's thread passes the result on,
 * so that thread needs a running event loop.
 */
#include "SmtpTestMail.h"

#include "mailrelay_t.h"

#include <QThread>

SmtpTestMail::SmtpTestMail(const Settings &settings, const Mail &mail, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_mail(mail)
{
}

SmtpTestMail::~SmtpTestMail()
{
    // The worker uses this object's members, so it has to end before they go; Qt also aborts the
    // program when a running QThread is destroyed.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    m_settings.password.fill(QLatin1Char('\0'));
}

void SmtpTestMail::start()
{
    // The pointer is not reset after a run, so one object makes one test and a second call does
    // nothing.
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        mailrelay::mailrelay_t client(QStringLiteral("localhost"), 25, QStringLiteral("TCP"), QString());
        client.setHost(m_settings.server);
        client.setPort(m_settings.port);
        client.setUser(m_settings.username);
        client.setPassword(m_settings.password);
        client.setConnectionType(m_settings.connType);
        client.setAuthMethod(m_settings.authType);
        client.setTimeoutMs(m_timeoutMs);
        if (m_mail.recipients.isEmpty()) {
            m_ok = client.test();
        } else {
            mailrelay::email_message_t message;
            message.setSubject(m_mail.subject);
            message.setSender(mailrelay::email_address_t(m_mail.sender, QString()));
            QList<mailrelay::email_address_t> to;
            for (const auto &recipient : qAsConst(m_mail.recipients))
                to.append(mailrelay::email_address_t(recipient.first, recipient.second));
            message.setDestinationTO(to);
            message.setBody(m_mail.body);
            m_ok = client.connect_login_send(message);
        }
        m_errorValue = client.getErrorValue();
        m_errorMessage = client.getErrorMessage();
    });
    m_thread->setObjectName(QStringLiteral("smtp test"));
    // The results are read once the worker has ended.
    connect(m_thread, &QThread::finished, this, [this] {
        emit finished(m_ok, m_errorValue, m_errorMessage);
        deleteLater();
    });
    m_thread->start();
}

bool SmtpTestMail::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

bool SmtpTestMail::wait(int ms)
{
    // Before start() there is no worker to wait for, and the answer is true.
    return !m_thread || m_thread->wait(ulong(ms));
}
