#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// Kind of target of a scenario step or scheduler action.
class type_object_t
{
public:
    static const type_object_t item;
    static const type_object_t scenary;
    static const type_object_t notify;
    static const type_object_t thermo;
    static const type_object_t rules;
    static const type_object_t empty;

    constexpr type_object_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `empty` and a warning.
    static type_object_t getFromString(const QString &text);

    constexpr bool operator==(const type_object_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const type_object_t &other) const { return m_code != other.m_code; }

private:
    constexpr type_object_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 5;
    const char *m_text = "";
};

inline constexpr type_object_t type_object_t::item{0, "@item"};
inline constexpr type_object_t type_object_t::scenary{1, "@scenary"};
inline constexpr type_object_t type_object_t::notify{2, "@notify"};
inline constexpr type_object_t type_object_t::thermo{3, "@thermo"};
inline constexpr type_object_t type_object_t::rules{4, "@rules"};
inline constexpr type_object_t type_object_t::empty{5, ""};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_object_t)
