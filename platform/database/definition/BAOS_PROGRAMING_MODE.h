#pragma once

namespace database {
namespace definition {

// Programming mode of a BAOS interface, as sent to the panel.
enum BAOS_PROGRAMING_MODE : int {
    BAOS_PROGRAMING_MODE_DISABLED = 0,
    BAOS_PROGRAMING_MODE_ENABLED = 1
};

} // namespace definition
} // namespace database
