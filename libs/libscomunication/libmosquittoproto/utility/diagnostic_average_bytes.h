#pragma once

#include "diagnostic_minutes.h"
#include "relaywire_global.h"

namespace comunication {
namespace brokerdiagnostic {

// Load averages of received and sent bytes.
class RELAYWIRE_EXPORT diagnostic_average_bytes
{
public:
    diagnostic_average_bytes();
    ~diagnostic_average_bytes();

    diagnostic_minutes received;
    diagnostic_minutes sent;
};

} // namespace brokerdiagnostic
} // namespace comunication
