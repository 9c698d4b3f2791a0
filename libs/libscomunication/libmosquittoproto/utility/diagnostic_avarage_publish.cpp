/*
 * Defines the defaulted constructor and destructor out of line; the three records are plain
 * members.
 */
#include "diagnostic_avarage_publish.h"

namespace comunication {
namespace brokerdiagnostic {

diagnostic_avarage_publish::diagnostic_avarage_publish() = default;
diagnostic_avarage_publish::~diagnostic_avarage_publish() = default;

} // namespace brokerdiagnostic
} // namespace comunication
