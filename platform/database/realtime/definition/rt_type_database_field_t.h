/*
 * Defines a closed set of constants that behave like an enum with a text for each value. The
 * constructor that takes a code and a text is private, so outside code can only copy the constants
 * or default-construct a value. Codes decide equality and texts serve conversion, so each constant
 * needs a code and a text of its own.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {
}
namespace realtime {
namespace definition {

// Code inside database::realtime names the library-wide value types as
// "definition::…"; they stay visible through this namespace.
using namespace database::definition;

// Top-level sections of the realtime data; their texts are the entries of
// a "change_list".
class rt_type_database_field_t
{
public:
    // Only declared here because the class is still incomplete; a constexpr member of its own type
    // must be defined after the closing brace.
    static const rt_type_database_field_t items;
    static const rt_type_database_field_t installation;
    static const rt_type_database_field_t notify;
    static const rt_type_database_field_t scenary;
    static const rt_type_database_field_t smartbutton;
    static const rt_type_database_field_t thermo;
    static const rt_type_database_field_t system;
    static const rt_type_database_field_t astronomical;
    static const rt_type_database_field_t drivers;
    static const rt_type_database_field_t presencesimulation;
    static const rt_type_database_field_t schedulers;
    static const rt_type_database_field_t rules;
    static const rt_type_database_field_t storage;

    constexpr rt_type_database_field_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `items` and a warning.
    static rt_type_database_field_t getFromString(const QString &text);

    // The text is not compared, so two constants with the same code would count as equal.
    constexpr bool operator==(const rt_type_database_field_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const rt_type_database_field_t &other) const { return m_code != other.m_code; }

private:
    constexpr rt_type_database_field_t(int code, const char *text) : m_code(code), m_text(text) {}

    // These two defaults must match the items constant below; otherwise a default-built value
    // would compare equal to one section and print another.
    int m_code = 0;
    const char *m_text = "items";
};

// inline lets several source files include these definitions without breaking the one-definition
// rule, and constexpr makes them ready before any dynamic initialisation.
inline constexpr rt_type_database_field_t rt_type_database_field_t::items{0, "items"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::installation{1, "installation"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::notify{2, "notify"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::scenary{3, "scenary"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::smartbutton{4, "smartbutton"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::thermo{5, "thermo"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::system{6, "system"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::astronomical{7, "astronomical"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::drivers{8, "drivers"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::presencesimulation{9, "presencesimulation"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::schedulers{10, "schedulers"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::rules{11, "rules"};
inline constexpr rt_type_database_field_t rt_type_database_field_t::storage{12, "storage"};

} // namespace definition
} // namespace realtime
} // namespace database

// Must stand at global scope, after the complete class; it lets a QVariant hold these values.
Q_DECLARE_METATYPE(database::realtime::definition::rt_type_database_field_t)
