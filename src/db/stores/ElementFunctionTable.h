#pragma once

#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// The element functions: numbers 0 to 64 (ElementStore::ElementFunctionEnum)
// and their keys, labels and units, the functions an element offers by its
// type and flags, its main function, the function the element lock acts on,
// and the arguments of the thermostat-logic functions. Labels are
// translated in the context "ElementStore". No state.
class ElementFunctionTable
{
public:
    static constexpr int FunctionCount = 65;

    // The key of a number; "unknown" for the weather numbers 32 to 37 and
    // any number outside 0 to 64.
    static QString key(int function);
    // The number of a key (exact, case-sensitive); -1 for the weather keys
    // and any other text.
    static int number(const QString &key);
    // The number of every key of the table, the weather keys included; -1
    // for any other text.
    static int mapKey(const QString &key);
    // The label; the element refines "onoff", the shutter movements and the
    // operation-mode bits. Empty outside 0 to 64.
    static QString label(int function, const database::persistent::objects::ps_object_element_t *element = nullptr);
    // Unit of a key on an element ("value": the custom slider's unit).
    static QString unit(const database::persistent::objects::ps_object_element_t *element, const QString &key);
    // The custom slider's unit, "%" for every other element.
    static QString measureUnit(const database::persistent::objects::ps_object_element_t *element);

    // The keys an element offers, in the order of the table.
    static QStringList functionsOf(const database::persistent::objects::ps_object_element_t *element);
    static QString primaryKey(const database::persistent::objects::ps_object_element_t *element);
    static QString lockUiKey(const database::persistent::objects::ps_object_element_t *element);

    // "thermo.hvac", "thermo.setpoint", "thermo.season" for the three
    // thermostat-logic keys, and back; empty for anything else.
    static QString thermoLogicArgs(const QString &key);
    static QString thermoLogicKey(const QString &args);
};
