/*
 * Defines the defaulted constructor and destructor out of line; the two records are plain members.
 */
#include "diagnostic_average_bytes.h"

namespace comunication {
namespace brokerdiagnostic {

diagnostic_average_bytes::diagnostic_average_bytes() = default;
diagnostic_average_bytes::~diagnostic_average_bytes() = default;

} // namespace brokerdiagnostic
} // namespace comunication
