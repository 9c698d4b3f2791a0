#pragma once

#include <QString>

namespace comunication {
namespace brokerdiagnostic {

// One load average: the broker's 1, 5 and 15 minute values, as received.
struct diagnostic_minutes
{
    QString one_minute;
    QString five_minutes;
    QString fifteen_minutes;
};

} // namespace brokerdiagnostic
} // namespace comunication
