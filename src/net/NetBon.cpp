/*
 * Keeps a live table of the services an mDNS browser announces and passes it on as rate-limited
 * lists, and separately looks up single host names. Browser signals change rows, scanChanged
 * either reports at once or arms a timer, and scanTimeout sends the final list and frees the
 * scan's objects. Scan and resolution each have their own server and timer, so ending one leaves
 * the other running.
 */
#include "NetBon.h"

#include "Info.h"
#include "MdnsBrowser.h"
#include "MdnsCache.h"
#include "MdnsMessage.h"
#include "MdnsResolver.h"
#include "MdnsServer.h"
#include "MdnsService.h"

#include <QHostAddress>
#include <QMetaType>
#include <QTimer>

NetBon *NetBon::getInstance()
{
    static NetBon *instance = new NetBon();
    return instance;
}

NetBon::NetBon(QObject *parent)
    : QObject(parent)
    , scanTimer(new QTimer(this))
    , resolveTimer(new QTimer(this))
    , reportTimer(new QTimer(this))
{
    // The timers are children of this object, so they move with it to another thread.
    scanTimer->setSingleShot(true);
    resolveTimer->setSingleShot(true);
    reportTimer->setSingleShot(true);
    // Never before the time saved up for a report.
    reportTimer->setTimerType(Qt::PreciseTimer);
    connect(reportTimer, &QTimer::timeout, this, &NetBon::reportScan);
    connect(scanTimer, &QTimer::timeout, this, &NetBon::scanTimeout, Qt::QueuedConnection);
    connect(resolveTimer, &QTimer::timeout, this, &NetBon::resolveTimeout, Qt::QueuedConnection);
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    qRegisterMetaType<mdns::MdnsMessage>("Message");
}

NetBon::~NetBon()
{
    releaseScan();
    releaseResolution();
}

void NetBon::releaseScan()
{
    // The browser goes first, since it was given pointers to the cache and the server deleted
    // after it.
    delete browser;
    browser = nullptr;
    delete scanCache;
    scanCache = nullptr;
    delete scanServer;
    scanServer = nullptr;
}

void NetBon::releaseResolution()
{
    delete resolver;
    resolver = nullptr;
    delete resolveServer;
    resolveServer = nullptr;
}

void NetBon::scanForDevices(int timeout)
{
    scanTimer->setInterval(timeout);
    // A scan still running is dropped without a final report; its timer is started afresh below.
    releaseScan();
    scanServer = new mdns::MdnsServer();
    scanCache = new mdns::MdnsCache();
    if (!scanServer->isListening())
        qWarning("Device scan without mDNS socket: %s", qUtf8Printable(scanServer->errorString()));
    rows.clear();
    rowOrder.clear();
    devices.clear();
    reportTimer->stop();
    reportClock.start();
    // Starts with the full burst saved up: 8 times 500 is 4000 ms, and each report costs 500.
    reportBudgetMs = ResultBurst * ResultIntervalMs;
    reportBudgetAt = 0;
    scanTimer->start();
    browser = new mdns::MdnsBrowser(scanServer, Info::getAppProductScanServiceType().toUtf8(), scanCache, this);
    connect(browser, &mdns::MdnsBrowser::serviceAdded, this, &NetBon::onServiceAdded, Qt::DirectConnection);
    connect(browser, &mdns::MdnsBrowser::serviceUpdated, this, &NetBon::onServiceUpdated, Qt::DirectConnection);
    connect(browser, &mdns::MdnsBrowser::serviceRemoved, this, &NetBon::onServiceRemoved, Qt::DirectConnection);
}

QStringList NetBon::rowOf(const mdns::MdnsService &service)
{
    const QMap<QByteArray, QByteArray> attributes = service.attributes();
    const QHostAddress address = service.preferredAddress();
    QString host = QString::fromUtf8(service.hostname());
    host.remove(QStringLiteral(".local."));
    return {address.isNull() ? QString() : address.toString(), host, txtText(attributes.value("serial")),
            txtText(attributes.value("description"))};
}

void NetBon::setRow(const mdns::MdnsService &service)
{
    // DNS names compare without regard to letter case, so two spellings of one name share a row.
    const QByteArray key = service.name().toLower();
    auto row = rows.find(key);
    if (row == rows.end())
        row = rows.insert(key, Row{{}, rowOrder.insert(rowOrder.end(), key)});
    row->texts = rowOf(service);
    scanChanged();
}

void NetBon::onServiceAdded(const mdns::MdnsService &service)
{
    setRow(service);
}

void NetBon::onServiceUpdated(const mdns::MdnsService &service)
{
    setRow(service);
}

void NetBon::onServiceRemoved(const mdns::MdnsService &service)
{
    const auto row = rows.find(service.name().toLower());
    if (row == rows.end())
        return;
    // The list entry goes first because its iterator is stored in the row erased next. The
    // iterators held by the other rows stay valid, as std::list guarantees.
    rowOrder.erase(row->place);
    rows.erase(row);
    scanChanged();
}

void NetBon::scanChanged()
{
    // A report already due takes this change along.
    if (reportTimer->isActive())
        return;
    // Right after a burst that used everything up, a change 120 ms later finds 120 ms saved, so
    // the timer is set to the missing 380 ms.
    saveUpReportTime();
    if (reportBudgetMs >= ResultIntervalMs)
        reportScan();
    else
        reportTimer->start(int(ResultIntervalMs - reportBudgetMs));
}

void NetBon::saveUpReportTime()
{
    const qint64 now = reportClock.elapsed();
    // The cap keeps a long quiet time from paying for more than one burst.
    reportBudgetMs = qMin<qint64>(ResultBurst * ResultIntervalMs, reportBudgetMs + now - reportBudgetAt);
    reportBudgetAt = now;
}

void NetBon::collectRows()
{
    devices.clear();
    devices.reserve(int(rowOrder.size()));
    for (const QByteArray &key : rowOrder)
        devices.append(rows.value(key).texts);
}

void NetBon::reportScan()
{
    saveUpReportTime();
    reportBudgetMs -= ResultIntervalMs;
    collectRows();
    emit processScanDevicesResult(devices, true);
}

QString NetBon::txtText(const QByteArray &value)
{
    const int nul = value.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? value : value.left(nul));
}

void NetBon::scanTimeout()
{
    // Stopped so that no list marked as running follows the final one.
    reportTimer->stop();
    // Without a browser, as on an abort after the scan has ended, the last list is sent again
    // unchanged.
    if (browser)
        collectRows();
    emit processScanDevicesResult(devices, false);
    releaseScan();
}

void NetBon::scanForDevicesAbort()
{
    scanTimer->stop();
    scanTimeout();
}

void NetBon::resolveDeviceAddress(QString name, int timeout)
{
    resolveTimer->setInterval(timeout);
    const QString hostname = QStringLiteral("%1.local.").arg(name);
    resolveTimer->start();
    releaseResolution();
    resolveServer = new mdns::MdnsServer();
    resolver = new mdns::MdnsResolver(resolveServer, hostname.toUtf8(), nullptr, this);
    connect(resolver, &mdns::MdnsResolver::resolved, this, &NetBon::onResolved, Qt::DirectConnection);
}

void NetBon::onResolved(const QHostAddress &address)
{
    qInfo().noquote() << QStringLiteral("Resolved address ") + address.toString();
    // Any other kind of address leaves the timer running, so an IPv4 answer can still arrive
    // before the time-out.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    emit processResolvedDeviceAddress(address.toString());
    // The resolver is not deleted here because this slot runs inside its own signal; a later
    // resolution or the destructor frees it.
    resolveTimer->stop();
}

void NetBon::resolveTimeout()
{
    qCritical("Resolving device failed due timeout reached, returning empty address");
    emit processResolvedDeviceAddress(QString());
    releaseResolution();
}
