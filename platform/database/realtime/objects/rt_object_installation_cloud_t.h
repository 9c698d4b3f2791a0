/*
 * Declares a one-field record whose stored token and whose request to change it are kept apart.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// Cloud settings of the installation.
class rt_object_installation_cloud_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString cloud_api_token READ getCloudApiToken WRITE setCloud_api_token)

public:
    Q_INVOKABLE explicit rt_object_installation_cloud_t(QObject *parent = nullptr);
    rt_object_installation_cloud_t(const rt_object_installation_cloud_t &other);

    Q_INVOKABLE QString getCloudApiToken() const;
    void setCloud_api_token(const QString &value);

    // Invokable so that QML and other meta-object callers can ask for a new token; the call itself
    // does not write the field.
    Q_INVOKABLE void requestSetCloudAPIToken(const QString &token);

private:
    QString m_cloud_api_token;
};

} // namespace objects
} // namespace realtime
} // namespace database
