#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QScopedPointer>
#include <QString>
#include <QTemporaryDir>

// An independent mDNS responder for tests: mdns_announcer.py on
// python3-zeroconf, announcing the services given on the loopback interface.
// Meant for a test inside a network namespace of its own (NetworkNamespace).
// Stops with the object.
class MdnsAnnouncer
{
public:
    MdnsAnnouncer();
    ~MdnsAnnouncer();

    MdnsAnnouncer(const MdnsAnnouncer &) = delete;
    MdnsAnnouncer &operator=(const MdnsAnnouncer &) = delete;

    // A service; a txt value of QJsonValue::Null leaves the key out.
    void addService(const QString &type, const QString &name, const QString &host,
                    const QStringList &addresses, const QJsonObject &txt, int port = 8883);
    // Also answers over IPv6 and with IPv6 addresses.
    void setIpv6(bool enable) { m_ipv6 = enable; }

    // Registers everything and waits until the announcer says so.
    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const;
    QString log() const;

    // A python3 that can import zeroconf; empty when there is none.
    static QString python();

private:
    QJsonArray m_services;
    bool m_ipv6 = false;
    QScopedPointer<QProcess> m_process;
    QString m_output;
};
