/*
 * Converts the smart button state to and from text, with stop standing in for unknown words.
 */
#include "definition/type_smartbutton_state_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_smartbutton_state_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_smartbutton_state_t type_smartbutton_state_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const type_smartbutton_state_t values[] = {
        type_smartbutton_state_t::recindex,
        type_smartbutton_state_t::stop
    };
    for (const type_smartbutton_state_t &value : values) {
        // The whole word must match: "recindex" gives code 0, while "rec" or "recindex 1" gives
        // stop.
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_smartbutton_state_t::stop.ToString());
    return type_smartbutton_state_t::stop;
}

} // namespace definition
} // namespace database
