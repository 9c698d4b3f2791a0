/*
 * Supplies the defaulted constructor and destructor of the message counter record.
 */
#include "diagnostic_messages.h"

namespace comunication {
namespace brokerdiagnostic {

diagnostic_messages::diagnostic_messages() = default;
diagnostic_messages::~diagnostic_messages() = default;

} // namespace brokerdiagnostic
} // namespace comunication
