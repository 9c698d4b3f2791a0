#pragma once

#include <QString>
#include <QtGlobal>

#if defined(RELAYWIRE_LIBRARY)
#define RELAYWIRE_EXPORT Q_DECL_EXPORT
#else
#define RELAYWIRE_EXPORT Q_DECL_IMPORT
#endif

namespace comunication {
// Version of the library, the same as the product's.
RELAYWIRE_EXPORT QString libraryVersion();
// Version of the panel protocol that this library speaks ("1.1.3").
RELAYWIRE_EXPORT QString protocolVersion();
}
