/*
 * Creates the two averages held by pointer together with the load record and deletes them with it.
 */
#include "diagnostic_load.h"

namespace comunication {
namespace brokerdiagnostic {

diagnostic_load::diagnostic_load()
    : bytes(new diagnostic_average_bytes())
    , publish(new diagnostic_avarage_publish())
{
}

diagnostic_load::~diagnostic_load()
{
    delete bytes;
    delete publish;
}

} // namespace brokerdiagnostic
} // namespace comunication
