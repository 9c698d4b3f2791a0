#pragma once

#include "diagnostic_minutes.h"
#include "relaywire_global.h"

namespace comunication {
namespace brokerdiagnostic {

// Load averages of dropped, received and sent publications.
class RELAYWIRE_EXPORT diagnostic_avarage_publish
{
public:
    diagnostic_avarage_publish();
    ~diagnostic_avarage_publish();

    diagnostic_minutes dropped;
    diagnostic_minutes received;
    diagnostic_minutes sent;
};

} // namespace brokerdiagnostic
} // namespace comunication
