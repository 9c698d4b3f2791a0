/*
 * Keeps the cloud token of the installation as a record field and turns a wish to change it into a
 * request instead of a local write.
 */
#include "rt_object_installation_cloud_t.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_installation_cloud_t()
{
    qRegisterMetaType<rt_object_installation_cloud_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_installation_cloud_t)

rt_object_installation_cloud_t::rt_object_installation_cloud_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_installation_cloud_t::rt_object_installation_cloud_t(
    const rt_object_installation_cloud_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_object_installation_cloud_t::getCloudApiToken() const
{
    return get(m_cloud_api_token);
}

void rt_object_installation_cloud_t::setCloud_api_token(const QString &value)
{
    set(m_cloud_api_token, value);
}

// Leaves m_cloud_api_token as it is: the token goes out as a request, and the field changes when
// setCloud_api_token is called.
void rt_object_installation_cloud_t::requestSetCloudAPIToken(const QString &token)
{
    request(QStringLiteral("cloud_api_token"), token);
}

} // namespace objects
} // namespace realtime
} // namespace database
