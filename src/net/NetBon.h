#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace mdns {
class MdnsBrowser;
class MdnsCache;
class MdnsResolver;
class MdnsServer;
class MdnsService;
} // namespace mdns

// Finds the panels on the local network by mDNS and resolves a panel's host
// name to its IPv4 address. A process-wide singleton that the application
// core moves to a discovery thread of its own and reaches through queued
// connections only; the mDNS objects are made on that thread.
//
// A scan reports, on every newly found panel and once more at its end, the
// whole list found so far; each row holds the host address, the host name
// without ".local.", and the TXT values "serial" and "description" (empty
// when missing). A scan and a resolution may run at the same time.
class NetBon : public QObject
{
    Q_OBJECT

public:
    static NetBon *getInstance();
    ~NetBon() override;

    // The rows of the current (or last) scan.
    QList<QStringList> foundDevices() const { return devices; }

public slots:
    void scanForDevices(int timeout);
    void scanForDevicesAbort();
    void resolveDeviceAddress(QString name, int timeout);
    void scanTimeout();
    void resolveTimeout();

signals:
    void processScanDevicesResult(QList<QStringList> list, bool running);
    void processResolvedDeviceAddress(QString address);

private slots:
    void onServiceAdded(const mdns::MdnsService &service);
    void onResolved(const QHostAddress &address);

private:
    explicit NetBon(QObject *parent = nullptr);

    void releaseScan();
    void releaseResolution();
    // A TXT value as text: UTF-8 up to its first zero byte.
    static QString txtText(const QByteArray &value);

    QTimer *scanTimer = nullptr;
    QTimer *resolveTimer = nullptr;
    mdns::MdnsServer *scanServer = nullptr;
    mdns::MdnsCache *scanCache = nullptr;
    mdns::MdnsBrowser *browser = nullptr;
    mdns::MdnsServer *resolveServer = nullptr;
    mdns::MdnsResolver *resolver = nullptr;
    QList<QStringList> devices;
};
