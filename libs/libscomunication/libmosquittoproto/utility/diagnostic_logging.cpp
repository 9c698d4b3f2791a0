/*
 * Supplies the defaulted constructor and destructor of the log line holder.
 */
#include "diagnostic_logging.h"

namespace comunication {
namespace brokerdiagnostic {

diagnostic_logging::diagnostic_logging() = default;
diagnostic_logging::~diagnostic_logging() = default;

} // namespace brokerdiagnostic
} // namespace comunication
