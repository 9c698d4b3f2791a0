#pragma once

#include "relaywire_global.h"

#include <QList>
#include <QString>

namespace comunication {
namespace brokerdiagnostic {

// The broker's log lines, as received.
class RELAYWIRE_EXPORT diagnostic_logging
{
public:
    diagnostic_logging();
    ~diagnostic_logging();

    QList<QString> logs;
};

} // namespace brokerdiagnostic
} // namespace comunication
