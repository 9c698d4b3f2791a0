#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace mailrelay {

// A mail address with an optional display name.
class email_address_t
{
public:
    email_address_t() = default;
    email_address_t(const QString &address, const QString &name);

    QString getAddress() const { return m_address; }
    QString getName() const { return m_name; }
    // One address without blanks, line breaks or angle brackets, with one
    // "@" that has text on both sides.
    bool isValid() const;

private:
    QString m_address;
    QString m_name;
};

// A plain-text mail: subject, sender, recipients and body.
class email_message_t : public QObject
{
    Q_OBJECT

public:
    explicit email_message_t(QObject *parent = nullptr);
    // A parentless copy.
    email_message_t(const email_message_t &other);

    void setSubject(const QString &subject);
    QString getSubject() const { return m_subject; }
    void setSender(const email_address_t &sender);
    email_address_t getSender() const { return m_sender; }
    void setDestinationTO(const QList<email_address_t> &to);
    QList<email_address_t> getDestinationTO() const { return m_to; }
    void setBody(const QString &body);
    QString getBody() const { return m_body; }

    // The message as sent: headers (texts outside ASCII as encoded words,
    // line breaks in header texts removed) and the body as UTF-8 with CRLF
    // line ends.
    QByteArray toMime() const;

private:
    QString m_subject;
    email_address_t m_sender;
    QList<email_address_t> m_to;
    QString m_body;
};

} // namespace mailrelay
