/*
 * Turns a mail held as subject, sender, recipients and body into the bytes of a MIME message. The
 * setters only store values; toMime reads them all at call time, so they may be called in any
 * order beforehand. Header values pass through the helpers at the top, which keep each one on a
 * single line and encode what plain ASCII cannot carry. Validation is separate: toMime does not
 * call isValid.
 */
#include "email_message_t.h"

#include <QDateTime>
#include <QUuid>

namespace mailrelay {

namespace {

// Header text on one line: line breaks become blanks.
QString oneLine(const QString &text)
{
    QString out = text;
    // The pair goes first so that a CRLF becomes one blank instead of two.
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

bool isPlainAscii(const QString &text)
{
    // Control characters count as not plain, so a tab also leads to an encoded word. Empty text
    // passes.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// An encoded word for text outside plain ASCII.
QByteArray headerText(const QString &text)
{
    const QString line = oneLine(text);
    if (isPlainAscii(line))
        return line.toLatin1();
    // For example "é" is C3 A9 in UTF-8 and becomes "=?UTF-8?B?w6k=?=".
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

QByteArray mailbox(const email_address_t &address)
{
    const QByteArray bare = "<" + oneLine(address.getAddress()).toUtf8() + ">";
    const QString name = oneLine(address.getName()).trimmed();
    if (name.isEmpty())
        return bare;
    if (isPlainAscii(name)) {
        QString quoted = name;
        // Backslashes are doubled before quotes are escaped; the other order would double the
        // backslashes added for the quotes.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
        return "\"" + quoted.toLatin1() + "\" " + bare;
    }
    return headerText(name) + " " + bare;
}

} // namespace

email_address_t::email_address_t(const QString &address, const QString &name)
    : m_address(address)
    , m_name(name)
{
}

bool email_address_t::isValid() const
{
    if (m_address.isEmpty())
        return false;
    for (const QChar c : m_address) {
        if (c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() < 0x20)
            return false;
    }
    // For "a@" at is 1 and size - 1 is also 1, so the missing domain is rejected.
    const int at = m_address.lastIndexOf(QLatin1Char('@'));
    return at > 0 && at < m_address.size() - 1 && m_address.count(QLatin1Char('@')) == 1;
}

email_message_t::email_message_t(QObject *parent)
    : QObject(parent)
{
}

// QObject cannot be copied, so the base starts fresh and only the mail fields are taken over.
email_message_t::email_message_t(const email_message_t &other)
    : QObject(nullptr)
    , m_subject(other.m_subject)
    , m_sender(other.m_sender)
    , m_to(other.m_to)
    , m_body(other.m_body)
{
}

void email_message_t::setSubject(const QString &subject)
{
    m_subject = subject;
}

void email_message_t::setSender(const email_address_t &sender)
{
    m_sender = sender;
}

void email_message_t::setDestinationTO(const QList<email_address_t> &to)
{
    m_to = to;
}

void email_message_t::setBody(const QString &body)
{
    m_body = body;
}

QByteArray email_message_t::toMime() const
{
    QByteArray mime;
    mime += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    mime += "From: " + mailbox(m_sender) + "\r\n";
    QByteArrayList to;
    for (const email_address_t &address : m_to)
        to.append(mailbox(address));
    if (!to.isEmpty())
        mime += "To: " + to.join(", ") + "\r\n";
    mime += "Subject: " + headerText(m_subject) + "\r\n";
    // Empty when the sender has no "@"; the Message-ID then ends in "localhost".
    const QString domain = m_sender.getAddress().section(QLatin1Char('@'), 1);
    mime += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@"
            + (domain.isEmpty() ? QByteArray("localhost") : oneLine(domain).toUtf8()) + ">\r\n";
    mime += "MIME-Version: 1.0\r\n";
    mime += "Content-Type: text/plain; charset=utf-8\r\n";
    mime += "Content-Transfer-Encoding: 8bit\r\n";
    mime += "\r\n";
    QString body = m_body;
    // All line ends are reduced to LF first, so the later expansion cannot turn an existing CRLF
    // into CR CR LF.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    mime += body.toUtf8().replace("\n", "\r\n");
    // An empty body adds nothing here, because the blank line after the headers already ends in
    // CRLF.
    if (!mime.endsWith("\r\n"))
        mime += "\r\n";
    return mime;
}

} // namespace mailrelay
