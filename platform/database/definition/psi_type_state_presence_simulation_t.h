/*
 * Holds a presence simulation state as a code and a word that travel together through copies.
 * Values come from the named constants or from getFromString, since the constructor taking both
 * fields is private. Equality rests on the code, and the word serves for text exchange.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace database {
namespace definition {

// State of the presence simulation.
class psi_type_state_presence_simulation_t
{
public:
    static const psi_type_state_presence_simulation_t rec;
    static const psi_type_state_presence_simulation_t play;
    static const psi_type_state_presence_simulation_t stop;

    // Gives a value equal to stop, matching what getFromString returns for unknown text.
    constexpr psi_type_state_presence_simulation_t() = default;

    QString ToString() const;
    constexpr int getCode() const { return m_code; }

    // Trims the text and matches the value texts exactly; any other text
    // gives `stop` and a warning.
    static psi_type_state_presence_simulation_t getFromString(const QString &text);

    constexpr bool operator==(const psi_type_state_presence_simulation_t &other) const { return m_code == other.m_code; }
    constexpr bool operator!=(const psi_type_state_presence_simulation_t &other) const { return m_code != other.m_code; }

private:
    constexpr psi_type_state_presence_simulation_t(int code, const char *text) : m_code(code), m_text(text) {}

    int m_code = 2;
    // Points at a string literal, which lives as long as the program, so copies can share it
    // without ownership.
    const char *m_text = "stop";
};

inline constexpr psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::rec{0, "rec"};
inline constexpr psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::play{1, "play"};
inline constexpr psi_type_state_presence_simulation_t psi_type_state_presence_simulation_t::stop{2, "stop"};

} // namespace definition
} // namespace database

// Stands outside the namespaces because the macro specialises a Qt template; it lets QVariant hold
// the type.
Q_DECLARE_METATYPE(database::definition::psi_type_state_presence_simulation_t)
