#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <list>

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
// A scan reports, on every change of the panels found and once more at its
// end, the whole list of the panels announced now: one row for each service
// the browser reports, changed when it changes and gone when it goes (a
// goodbye, or put out by newer ones at the browser's bound), so the list
// never holds more than the browser follows. Each row holds the host address,
// the host name without ".local.", and the TXT values "serial" and
// "description" (empty when missing). The changes while a scan runs are
// reported in a burst of at most ResultBurst lists, then at most one list
// every ResultIntervalMs, whatever a flood of services brings; the end of a
// scan is reported at once. A scan and a resolution may run at the same time.
class NetBon : public QObject
{
    Q_OBJECT

public:
    static constexpr int ResultBurst = 8;
    static constexpr int ResultIntervalMs = 500;

    static NetBon *getInstance();
    ~NetBon() override;

    // The rows of the current (or last) scan, as last reported.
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
    void onServiceUpdated(const mdns::MdnsService &service);
    void onServiceRemoved(const mdns::MdnsService &service);
    void onResolved(const QHostAddress &address);
    void reportScan();

private:
    explicit NetBon(QObject *parent = nullptr);

    struct Row
    {
        QStringList texts;
        std::list<QByteArray>::iterator place;
    };

    void releaseScan();
    void releaseResolution();
    void setRow(const mdns::MdnsService &service);
    // Reports the rows now or, past the burst, once the interval allows.
    void scanChanged();
    void saveUpReportTime();
    // devices from the rows, in the order found.
    void collectRows();
    static QStringList rowOf(const mdns::MdnsService &service);
    // A TXT value as text: UTF-8 up to its first zero byte.
    static QString txtText(const QByteArray &value);

    QTimer *scanTimer = nullptr;
    QTimer *resolveTimer = nullptr;
    mdns::MdnsServer *scanServer = nullptr;
    mdns::MdnsCache *scanCache = nullptr;
    mdns::MdnsBrowser *browser = nullptr;
    mdns::MdnsServer *resolveServer = nullptr;
    mdns::MdnsResolver *resolver = nullptr;
    // The rows by lower-case service instance name, and the names in the
    // order found.
    QHash<QByteArray, Row> rows;
    std::list<QByteArray> rowOrder;
    QList<QStringList> devices;
    // Reports of a running scan: the time saved up for them, in
    // milliseconds, at most ResultBurst intervals.
    QTimer *reportTimer = nullptr;
    QElapsedTimer reportClock;
    qint64 reportBudgetMs = 0;
    qint64 reportBudgetAt = 0;
};
