#pragma once

#include <QString>
#include <QtGlobal>

#if defined(SKYLINK_LIBRARY)
#define SKYLINK_EXPORT Q_DECL_EXPORT
#else
#define SKYLINK_EXPORT Q_DECL_IMPORT
#endif

namespace skylink {
// Version of the library, the same as the product's.
SKYLINK_EXPORT QString libraryVersion();
}
