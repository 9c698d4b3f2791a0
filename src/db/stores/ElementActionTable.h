#pragma once

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// The actions of element functions: named values (action key -> the text
// written to the function's item) that scenario steps, scheduler actions,
// presence simulation and the element lock send. Maps are ordered by the
// key text, so index-based callers count in that order. No state.
class ElementActionTable
{
public:
    using ActionMap = QMap<QString, QString>;

    // Function key -> actions, for the functions the element has: its
    // function map's keys that have actions, or for a sequence "scen_exec"
    // and for a thermo logic "virtual_idhvac" and "virtual_idsetpoint"
    // whatever its map holds.
    static QMap<QString, ActionMap> actionsOf(const database::persistent::objects::ps_object_element_t *element);
    // The actions of one function of an element; false in *known when the
    // key has no row of its own (then the map is empty too).
    static ActionMap actions(const database::persistent::objects::ps_object_element_t *element,
                             const QString &functionKey, bool *known = nullptr);
    // Numeric actions from..to by step, keys right-justified to one width
    // (so their text order is the numeric order) and followed by the unit.
    static ActionMap range(double from, double to, double step, const QString &unit);

    // The action key of a stored value of a function: colours as "#RRGGBB",
    // slider and button values as numbers, else the first key whose value
    // is the value ("" for none).
    static QString actionKeyOf(const database::persistent::objects::ps_object_element_t *element,
                               const QString &functionKey, const QString &value);

    // The label of an action key; any key not in the table comes back as it is.
    static QString label(const QString &actionKey);
    // "No Action".
    static QString noAction();

    // Decimals of a step as general-format text ("0.5": 1).
    static int decimalsOf(double step);
};
