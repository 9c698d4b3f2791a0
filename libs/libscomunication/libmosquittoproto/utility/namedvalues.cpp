/*
 * Defines the shared named constants for services, destinations and topic segments. They are built
 * during static initialization, so static initializers in other source files must not read them:
 * the order between source files is not fixed.
 */
#include "namedvalues.h"

namespace comunication {
namespace utility {

const service_t SERVICE_SERVER(QStringLiteral("server"));
const service_t SERVICE_CLIENT(QStringLiteral("client"));

const destination_t DESTINATION_IDSERVER(QStringLiteral("@idserver"));
const destination_t DESTINATION_OWN_SERVER(QStringLiteral("own_server"));
const destination_t DESTINATION_ALL(QStringLiteral("all"));
const destination_t DESTINATION_ALL_SERVERS(QStringLiteral("all_servers"));
const destination_t DESTINATION_ALL_CLIENTS(QStringLiteral("all_clients"));

// "+" and "#" are the MQTT wildcards for one level and for all remaining levels.
const segment_t SEGMENT_ANY(QStringLiteral("+"));
const segment_t SEGMENT_ALL_LEVELS(QStringLiteral("#"));
const segment_t SEGMENT_ALL(QStringLiteral("all"));
const segment_t SEGMENT_ALL_CLIENTS(QStringLiteral("all_clients"));
const segment_t SEGMENT_IDSERVER(QStringLiteral("@idserver"));
const segment_t SEGMENT_IDCLIENT(QStringLiteral("@idclient"));

} // namespace utility
} // namespace comunication
