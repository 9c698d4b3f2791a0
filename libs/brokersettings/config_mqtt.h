#pragma once

#include "brokersettings_global.h"
#include "config_connect.h"
#include "config_global.h"
#include "config_security.h"

#include <QObject>
#include <QPointer>

namespace comunication::config {

// The settings tree of one MQTT connection: global, connect and security.
class BROKERSETTINGS_EXPORT config_mqtt : public QObject
{
    Q_OBJECT
    Q_PROPERTY(comunication::config::config_global *global READ globalPart WRITE setGlobalPart)
    Q_PROPERTY(comunication::config::config_connect *connect READ connectPart WRITE setConnectPart)
    Q_PROPERTY(comunication::config::config_security *security READ securityPart WRITE setSecurityPart)

public:
    // The default parts get this object's parent; without one they become
    // children of this object, so parts displaced later are still released.
    Q_INVOKABLE explicit config_mqtt(QObject *parent = nullptr);
    // Deletes the parts it points to (connect, global, security).
    ~config_mqtt() override;

    QPointer<config_global> getGlobal() const { return m_global; }
    QPointer<config_connect> getConnect() const { return m_connect; }
    QPointer<config_security> getSecurity() const { return m_security; }

    // Replace the pointer only; the displaced part is not deleted.
    void setGlobal(QPointer<config_global> const &part) { m_global = part; }
    void setConnect(QPointer<config_connect> const &part) { m_connect = part; }
    void setSecurity(QPointer<config_security> const &part) { m_security = part; }

private:
    config_global *globalPart() const { return m_global.data(); }
    config_connect *connectPart() const { return m_connect.data(); }
    config_security *securityPart() const { return m_security.data(); }
    void setGlobalPart(config_global *part) { m_global = part; }
    void setConnectPart(config_connect *part) { m_connect = part; }
    void setSecurityPart(config_security *part) { m_security = part; }

    QPointer<config_connect> m_connect;
    QPointer<config_global> m_global;
    QPointer<config_security> m_security;
};

} // namespace comunication::config
