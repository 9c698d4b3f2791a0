/*
 * Hands out two fixed version strings, one for the library and one for the panel protocol.
 */
#include "relaywire_global.h"

namespace comunication {
QString libraryVersion()
{
    return QStringLiteral("1.7.13");
}

QString protocolVersion()
{
    return QStringLiteral("1.1.3");
}
}
