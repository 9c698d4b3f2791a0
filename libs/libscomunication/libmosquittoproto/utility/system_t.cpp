/*
 * Fills and maintains the identity record of an endpoint: its client id, host and system details,
 * master and file hashes. The constructor either takes a client id or has calculateId build one
 * from the service type and host name. The remaining methods are called as needed and update the
 * same members. Exceptions in the host, network and hash steps are caught and logged, so callers
 * see them as an unchanged or empty result.
 */
#include "system_t.h"

#include "classlogs.h"
#include "namedvalues.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHostInfo>
#include <QMetaEnum>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>

namespace comunication {
namespace utility {

system_t::system_t(QString const &versionApp, service_t service, QString const &clientId,
                   QObject *parent)
    : QObject(parent)
    , m_type(service.getName())
    , m_versionApp(versionApp)
    , m_masterid(QLatin1String(""))
{
    // Trimming serves the test alone; an id that is not blank is stored exactly as given, with no
    // type prefix. The type must already be set here, since calculateId puts it into the id.
    if (!clientId.trimmed().isEmpty())
        m_clientid = clientId;
    else
        calculateId();
}

system_t::system_t(QObject *parent)
    : QObject(parent)
{
}

service_t system_t::getServiceType() const
{
    // Any type other than "server" counts as client, including the unset type of a default-built
    // record.
    return m_type == SERVICE_SERVER.getName() ? SERVICE_SERVER : SERVICE_CLIENT;
}

void system_t::setClientId(QString id)
{
    // "@" is stripped as well, so pass the bare id. With type "client", "my_host.lan" becomes
    // "client@myhostlan", while "client@pc" would become "client@clientpc".
    static const QRegularExpression notAllowed(QStringLiteral("[^a-zA-Z\\d\\-]"));
    id.remove(notAllowed);
    m_clientid = m_type + QLatin1Char('@') + id;
}

QString system_t::calculateId()
{
    try {
        m_os = QSysInfo::prettyProductName() + QLatin1Char('/') + QSysInfo::productType()
               + QLatin1Char('/') + QSysInfo::productVersion() + QLatin1Char('/')
               + QSysInfo::kernelType() + QLatin1Char('/') + QSysInfo::kernelVersion()
               + QLatin1Char('/') + QSysInfo::currentCpuArchitecture();
        m_hostname = QHostInfo::localHostName();
        m_versionLib = protocolVersion();
        setClientId(m_hostname);
    } catch (...) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
    // After an exception this is the id the record had before.
    return m_clientid;
}

bool system_t::checkNetwork()
{
    // Cleared first, so an earlier success does not outlast the interface that caused it.
    m_networkUp = false;
    try {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_VERBOSE, QStringLiteral("Check network"));
        const QMetaEnum types = QMetaEnum::fromType<QNetworkInterface::InterfaceType>();
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &iface : interfaces) {
            const QList<QNetworkAddressEntry> entries = iface.addressEntries();
            for (const QNetworkAddressEntry &entry : entries) {
                // Dotted notation serves as the test for IPv4.
                const QString ip = entry.ip().toString();
                if (iface.hardwareAddress() == QLatin1String("00:00:00:00:00:00")
                    || !ip.contains(QLatin1Char('.')))
                    continue;
                const auto flags = iface.flags();
                QString text;
                if (flags.testFlag(QNetworkInterface::IsUp)) {
                    text = QStringLiteral("IsUp");
                    // One address on an interface that is up is enough; later ones that are down
                    // do not reset it. The loop still goes on, so that the remaining addresses are
                    // logged.
                    m_networkUp = true;
                } else {
                    text = QStringLiteral("IsDown");
                }
                if (flags.testFlag(QNetworkInterface::IsRunning))
                    text += QStringLiteral(" | IsRunning");
                if (flags.testFlag(QNetworkInterface::IsLoopBack))
                    text += QStringLiteral(" | IsLoopBack");
                if (flags.testFlag(QNetworkInterface::IsPointToPoint))
                    text += QStringLiteral(" | IsPointToPoint");
                LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                           QString::fromLatin1(types.valueToKey(iface.type())) + QStringLiteral(" -- ")
                               + text + QStringLiteral(" > ") + iface.humanReadableName()
                               + QStringLiteral(" - ") + ip + QStringLiteral(" - ")
                               + iface.hardwareAddress());
            }
        }
    } catch (...) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
    return m_networkUp;
}

void system_t::setPublishDate(QDateTime const &date)
{
    // Kept as text, the form in which the property is published; an invalid date gives an empty
    // text.
    m_publishDate = date.toString(Qt::TextDate);
}

void system_t::setMasterId(QString const &id)
{
    const bool changed = id != m_masterid;
    // Stored before the signal, so a slot that calls getMasterId already sees the new id. Setting
    // the same id again emits nothing.
    m_masterid = id;
    if (changed)
        emit changeMasterIdEvent(id);
}

void system_t::setMaster(QString const &id, QJsonObject const &data)
{
    // The data goes in first, so slots of changeMasterIdEvent find the data that belongs to the
    // new id. With an unchanged id the data is replaced without a signal.
    m_masterData = data;
    setMasterId(id);
}

void system_t::AddHash(QString const &path)
{
    try {
        // Adding a path again replaces its hash. A file that cannot be read still gets an entry,
        // with an empty hash.
        m_hashes.insert(path, calculateHash(path));
    } catch (...) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
}

QString system_t::calculateHash(QString const &path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        // addData reads the file to its end, and the digest is returned as 32 lower-case hex
        // digits.
        QCryptographicHash hash(QCryptographicHash::Md5);
        if (!hash.addData(&file))
            return QString();
        return QString::fromLatin1(hash.result().toHex());
    } catch (...) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
        return QString();
    }
}

} // namespace utility
} // namespace comunication
