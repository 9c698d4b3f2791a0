/*
 * Supplies the library's version text as one fixed string.
 */
#include "brokersettings_global.h"

namespace comunication::config {
QString libraryVersion()
{
    return QStringLiteral("1.7.13");
}
}
