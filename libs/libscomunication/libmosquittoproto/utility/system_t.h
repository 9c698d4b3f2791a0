/*
 * Describes one MQTT endpoint as a QObject whose properties are bound directly to private members,
 * so that the record can be turned into JSON by property name. Setters and calculateId fill those
 * members, and the getters read the same ones. Members without a property, such as the network
 * flag and the hashes, stay out of that JSON. A change of master is announced by a signal.
 */
#pragma once

#include "relaywire_global.h"
#include "service_t.h"

#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

// Enough here, because the type is used only as a reference parameter.
class QDateTime;

namespace comunication {
namespace utility {

// Identity and presentation record of one MQTT endpoint. Its stored
// properties, as JSON, are the endpoint's presentation and last will.
class RELAYWIRE_EXPORT system_t : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clientid MEMBER m_clientid)
    Q_PROPERTY(QString os MEMBER m_os)
    Q_PROPERTY(QString type MEMBER m_type)
    Q_PROPERTY(QString versionLib MEMBER m_versionLib)
    Q_PROPERTY(QString versionApp MEMBER m_versionApp)
    Q_PROPERTY(QString hostname MEMBER m_hostname)
    Q_PROPERTY(QString publishDate MEMBER m_publishDate)
    Q_PROPERTY(bool connected MEMBER m_connected)
    Q_PROPERTY(QString brokerip MEMBER m_brokerip)
    Q_PROPERTY(QString masterid MEMBER m_masterid)
    Q_PROPERTY(QJsonObject masterData MEMBER m_masterData)

public:
    // A blank clientId makes the record compute its own (calculateId).
    Q_INVOKABLE system_t(QString const &versionApp, comunication::utility::service_t service,
                         QString const &clientId, QObject *parent = nullptr);
    // Leaves the identity texts unset and computes no client id.
    Q_INVOKABLE explicit system_t(QObject *parent = nullptr);

    QString getClientid() const { return m_clientid; }
    QString getOs() const { return m_os; }
    QString getType() const { return m_type; }
    QString getTypeStr() const { return m_type; }
    QString getVersionLib() const { return m_versionLib; }
    QString getVersionApp() const { return m_versionApp; }
    QString getHostname() const { return m_hostname; }
    QString getPublishDate() const { return m_publishDate; }
    QString getBrokerip() const { return m_brokerip; }
    QString getMasterId() const { return m_masterid; }
    bool getConnected() const { return m_connected; }
    QJsonObject getMasterData() const { return m_masterData; }
    service_t getServiceType() const;
    QString getId_prefix() const { return m_idPrefix; }

    // type + "@" + the id without anything but letters, digits and "-".
    void setClientId(QString id);
    // Refreshes the system, host and library details along with the id, and returns the id.
    QString calculateId();
    // True when an interface with a hardware address and an IPv4 address is up.
    bool checkNetwork();

    void setBrokerip(QString const &ip) { m_brokerip = ip; }
    void setConnected(bool connected) { m_connected = connected; }
    void setPublishDate(QDateTime const &date);
    void setMasterId(QString const &id);
    // Use this rather than two separate calls when id and data change together: the data is in
    // place before the signal goes out.
    void setMaster(QString const &id, QJsonObject const &data);
    void setMasterData(QJsonObject const &data) { m_masterData = data; }

    void AddHash(QString const &path);
    QString calculateHash(QString const &path);
    QMap<QString, QString> getHash() const { return m_hashes; }

signals:
    // Comes from setMasterId alone; writing the "masterid" property changes the member without a
    // signal.
    void changeMasterIdEvent(QString _masterid);

private:
    // Handed out by getId_prefix; setClientId does not put it into the client id.
    QString m_idPrefix = QStringLiteral("zentra-");
    // Writing the "clientid" property stores the text as it is, without the filter and type prefix
    // of setClientId.
    QString m_clientid;
    QString m_os;
    QString m_type;
    QString m_versionLib;
    QString m_versionApp;
    QString m_hostname;
    QString m_publishDate;
    bool m_connected = false;
    QString m_brokerip;
    QString m_masterid;
    QJsonObject m_masterData;
    // Result of the latest checkNetwork call.
    bool m_networkUp = false;
    // File path to MD5 hex text.
    QMap<QString, QString> m_hashes;
};

} // namespace utility
} // namespace comunication

// Lets QVariant and the meta-object system carry a service_t, which the invokable constructor
// takes by value.
Q_DECLARE_METATYPE(comunication::utility::service_t)
