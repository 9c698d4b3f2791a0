#pragma once

#include <QString>
#include <QtGlobal>

#if defined(BROKERSETTINGS_LIBRARY)
#define BROKERSETTINGS_EXPORT Q_DECL_EXPORT
#else
#define BROKERSETTINGS_EXPORT Q_DECL_IMPORT
#endif

namespace comunication::config {
// Version of the library, the same as the product's.
BROKERSETTINGS_EXPORT QString libraryVersion();
}
