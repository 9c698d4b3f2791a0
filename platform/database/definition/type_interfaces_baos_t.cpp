/*
 * Converts the BAOS interface keyword to and from text.
 */
#include "definition/type_interfaces_baos_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_interfaces_baos_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_interfaces_baos_t type_interfaces_baos_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // With a single entry the result is USB whatever the text; the search decides whether the
    // warning is logged. A further interface needs its entry here before its text can be
    // recognised.
    static const type_interfaces_baos_t values[] = {
        type_interfaces_baos_t::USB
    };
    for (const type_interfaces_baos_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_interfaces_baos_t::USB.ToString());
    return type_interfaces_baos_t::USB;
}

} // namespace definition
} // namespace database
