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
{
    scanTimer->setSingleShot(true);
    resolveTimer->setSingleShot(true);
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
    releaseScan();
    scanServer = new mdns::MdnsServer();
    scanCache = new mdns::MdnsCache();
    if (!scanServer->isListening())
        qWarning("Device scan without mDNS socket: %s", qUtf8Printable(scanServer->errorString()));
    devices.clear();
    scanTimer->start();
    browser = new mdns::MdnsBrowser(scanServer, Info::getAppProductScanServiceType().toUtf8(), scanCache, this);
    connect(browser, &mdns::MdnsBrowser::serviceAdded, this, &NetBon::onServiceAdded, Qt::DirectConnection);
}

void NetBon::onServiceAdded(const mdns::MdnsService &service)
{
    const QMap<QByteArray, QByteArray> attributes = service.attributes();
    const QHostAddress address = service.preferredAddress();
    QString host = QString::fromUtf8(service.hostname());
    host.remove(QStringLiteral(".local."));
    devices.append({address.isNull() ? QString() : address.toString(), host,
                    txtText(attributes.value("serial")), txtText(attributes.value("description"))});
    emit processScanDevicesResult(devices, true);
}

QString NetBon::txtText(const QByteArray &value)
{
    const int nul = value.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? value : value.left(nul));
}

void NetBon::scanTimeout()
{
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
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    emit processResolvedDeviceAddress(address.toString());
    resolveTimer->stop();
}

void NetBon::resolveTimeout()
{
    qCritical("Resolving device failed due timeout reached, returning empty address");
    emit processResolvedDeviceAddress(QString());
    releaseResolution();
}
