/*
 * Supplies the library's version text as a fixed string.
 */
#include "skylink_global.h"

namespace skylink {
QString libraryVersion()
{
    return QStringLiteral("1.7.13");
}
}
