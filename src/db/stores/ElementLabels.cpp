/*
 * Turns the numeric types and states of elements into translated texts for display, and builds the
 * colour gradient of a tunable-white range. Constant tables hold each text untranslated beside its
 * number; a lookup helper finds the row, and the translation happens only when a method is called,
 * so a language change shows on the next call. Other labels come from short branches that
 * translate directly. There is no changing state and no required call order, but translators must
 * be installed before a call, or the English source text is returned.
 */
#include "ElementLabels.h"

#include "persistent/objects/elements/psoe_tunablewhite.h"

#include <QCoreApplication>
#include <QList>

namespace {

// Must equal the first argument of the QT_TRANSLATE_NOOP3 entries below. The macro drops that
// argument when it expands and lupdate files the text under it, so a different name here would
// make the lookups miss and show the English text.
const char *const Context = "ElementStore";

// A text with its disambiguation, kept untranslated until it is shown.
struct Text
{
    // The order of the two fields matters: QT_TRANSLATE_NOOP3 expands to a braced pair of source
    // text and disambiguation, which initialises this struct directly.
    const char *source;
    // Part of the lookup key, not just a note to translators. Any edit, even to spelling or
    // punctuation, stops the entry from matching the catalogue until the catalogue is updated too.
    const char *comment;
};

// The tables are filled at program start, before a translator can be installed, so the translation
// has to wait until this call. Qt returns the source text when it finds no translation, so a label
// from a table row does not come out empty.
QString show(const Text &text)
{
    return QCoreApplication::translate(Context, text.source, text.comment);
}

// Only elementType() falls back on this text. The fan and operation-mode lookups give an empty
// string for a number they do not know.
const Text UnknownType = QT_TRANSLATE_NOOP3("ElementStore", "Unknown",
                                            "Preferences::ElementsList::Element::Label - Element type 'unknown'");

// Row of a table that maps one number to one text. The field must keep the name "type", because
// findType() reads it from whichever row type it is given.
struct TypeText
{
    int type;
    Text text;
};

// Numbers 10 and 15 have no row, so they read "Unknown" like any other number not listed. Rows are
// found by their number and not by their position, so the gaps do no harm and a new row may go
// anywhere.
const TypeText ElementTypes[] = {
    {0, QT_TRANSLATE_NOOP3("ElementStore", "On/off", "Preferences::ElementsList::Element::Label - Element type 'on/off'")},
    {1, QT_TRANSLATE_NOOP3("ElementStore", "Dimmer", "Preferences::ElementsList::Element::Label - Element type 'light dimmer'")},
    {2, QT_TRANSLATE_NOOP3("ElementStore", "RGB(W)", "Preferences::ElementsList::Element::Label - Element type 'RGB(W)'")},
    {3, QT_TRANSLATE_NOOP3("ElementStore", "Shutter up/down",
                           "Preferences::ElementsList::Element::Label - Element type 'shutter up/down'")},
    {4, QT_TRANSLATE_NOOP3("ElementStore", "Shutter percent",
                           "Preferences::ElementsList::Element::Label - Element type 'shutter percent'")},
    {5, QT_TRANSLATE_NOOP3("ElementStore", "Thermostat", "Preferences::ElementsList::Element::Label - Element type 'thermostat'")},
    {6, QT_TRANSLATE_NOOP3("ElementStore", "Music", "Preferences::ElementsList::Element::Label - Element type 'multiroom music'")},
    {7, QT_TRANSLATE_NOOP3("ElementStore", "Custom slider",
                           "Preferences::ElementsList::Element::Label - Element type 'custom slider'")},
    {8, QT_TRANSLATE_NOOP3("ElementStore", "Sequence", "Preferences::ElementsList::Element::Label - Element type 'sequence'")},
    {9, QT_TRANSLATE_NOOP3("ElementStore", "Venetian blinds",
                           "Preferences::ElementsList::Element::Label - Element type 'raffstore'")},
    {11, QT_TRANSLATE_NOOP3("ElementStore", "Room", "Preferences::ElementsList::Element::Label - Element type 'room'")},
    {12, QT_TRANSLATE_NOOP3("ElementStore", "Page", "Preferences::ElementsList::Element::Label - Element type 'page'")},
    {13, QT_TRANSLATE_NOOP3("ElementStore", "Command button",
                            "Preferences::ElementsList::Element::Label - Element type 'command button'")},
    {14, QT_TRANSLATE_NOOP3("ElementStore", "Presence simulation",
                            "Preferences::ElementsList::Element::Label - Element type 'presence simulation'")},
    {16, QT_TRANSLATE_NOOP3("ElementStore", "KNX scene", "Preferences::ElementsList::Element::Label - Element type 'knx scene'")},
    {17, QT_TRANSLATE_NOOP3("ElementStore", "Thermostat logic",
                            "Preferences::ElementsList::Element::Label - Element type 'thermostat logic'")},
    {18, QT_TRANSLATE_NOOP3("ElementStore", "Placeholder", "Preferences::ElementsList::Element::Label - Element type 'placeholder'")},
    {19, QT_TRANSLATE_NOOP3("ElementStore", "Schedules panorama",
                            "Preferences::ElementsList::Element::Label - Element type 'schedulers panorama'")},
    {20, QT_TRANSLATE_NOOP3("ElementStore", "Tunable white",
                            "Preferences::ElementsList::Element::Label - Element type 'tunable white'")},
    {21, QT_TRANSLATE_NOOP3("ElementStore", "Forced guidance",
                            "Preferences::ElementsList::Element::Label - Element type 'priority control'")},
};

// The same numbers select the rows of FanStates, so a fan type added here also needs its states
// there, with a -1 row. Without them fanStatus() returns an empty string for the new type.
const TypeText FanTypes[] = {
    {0, QT_TRANSLATE_NOOP3("ElementStore", "None", "Preferences::ElementsList::Element::Label - Fan type 'none'")},
    {1, QT_TRANSLATE_NOOP3("ElementStore", "On/Off (status only)",
                           "Preferences::ElementsList::Element::Label - Fan type 'on/off status only'")},
    {2, QT_TRANSLATE_NOOP3("ElementStore", "Off/speed 1-3 (status only)",
                           "Preferences::ElementsList::Element::Label - Fan type 'off/speed 1-3 status only'")},
    {3, QT_TRANSLATE_NOOP3("ElementStore", "Auto/[Man On/Off]",
                           "Preferences::ElementsList::Element::Label - Fan type 'auto/man on/off'")},
    {4, QT_TRANSLATE_NOOP3("ElementStore", "Auto/[Man Off/Speed 1-3]",
                           "Preferences::ElementsList::Element::Label - Fan type 'auto/man off/speed 1-3'")},
    {5, QT_TRANSLATE_NOOP3("ElementStore", "Auto/Man", "Preferences::ElementsList::Element::Label - Fan type 'auto/man switch'")},
};

// The closing quote of 'none' is missing in the catalogue's text.
const TypeText OpmTypes[] = {
    {0, QT_TRANSLATE_NOOP3("ElementStore", "None",
                           "Preferences::ElementsList::Element::Label - Thermostat operation mode type 'none")},
    {1, QT_TRANSLATE_NOOP3("ElementStore", "AUTO-COM-PRE-ECO-OFF",
                           "Preferences::ElementsList::Element::Label - Thermostat operation mode type 'AUTO-COM-PRE-ECO-OFF'")},
    {2, QT_TRANSLATE_NOOP3("ElementStore", "COM-PRE-ECO-OFF",
                           "Preferences::ElementsList::Element::Label - Thermostat operation mode type 'COM-PRE-ECO-OFF'")},
    {3, QT_TRANSLATE_NOOP3("ElementStore", "COM-STBY-NIGHT-FROST",
                           "Preferences::ElementsList::Element::Label - Thermostat operation mode type 'COM-STBY-NIGHT-FROST'")},
    {4, QT_TRANSLATE_NOOP3("ElementStore", "ON-OFF",
                           "Preferences::ElementsList::Element::Label - Thermostat operation mode type 'ON-OFF'")},
    {100, QT_TRANSLATE_NOOP3("ElementStore", "COM-STBY-NIGHT-FROST ANALOGUE RTH",
                             "Preferences::ElementsList::Element::Label - Thermostat operation mode type "
                             "'COM-STBY-NIGHT-FROST analogue rooom thermostat'")},
};

// One row per (type, state); a state a type lacks falls on the type's "-".
struct StateText
{
    // Groups the rows; the same state number can mean different things in different groups. In
    // OpmStates, state 3 is "ECO" for type 2 but "NIGHT" for type 3.
    int type;
    int state; // -1: every state the type lacks
    Text text;
};

// Type 2 has no row for state 0, since it has no AUTO, and so shows "-" there, while type 1 shows
// "AUTO". Type 100 has no rows of its own; opmStatus() sends it to those of type 3.
const StateText OpmStates[] = {
    {0, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Thermostat operation mode 'none' unknown status")},
    {1, 0, QT_TRANSLATE_NOOP3("ElementStore", "AUTO",
                              "Visualization::Element::Label - Thermostat operation mode 'AUTO-COM-PRE-ECO-OFF' status 0")},
    {1, 1, QT_TRANSLATE_NOOP3("ElementStore", "COM",
                              "Visualization::Element::Label - Thermostat operation mode 'AUTO-COM-PRE-ECO-OFF' status 1")},
    {1, 2, QT_TRANSLATE_NOOP3("ElementStore", "PRE",
                              "Visualization::Element::Label - Thermostat operation mode 'AUTO-COM-PRE-ECO-OFF' status 2")},
    {1, 3, QT_TRANSLATE_NOOP3("ElementStore", "ECO",
                              "Visualization::Element::Label - Thermostat operation mode 'AUTO-COM-PRE-ECO-OFF' status 3")},
    {1, 4, QT_TRANSLATE_NOOP3("ElementStore", "OFF",
                              "Visualization::Element::Label - Thermostat operation mode 'AUTO-COM-PRE-ECO-OFF' status 4")},
    {1, -1, QT_TRANSLATE_NOOP3("ElementStore", "-",
                               "Visualization::Element::Label - Thermostat operation mode 'AUTO-COM-PRE-ECO-OFF' unknown status")},
    {2, 1, QT_TRANSLATE_NOOP3("ElementStore", "COM", "Visualization::Element::Label - Thermostat operation mode 'COM-PRE-ECO-OFF' status 1")},
    {2, 2, QT_TRANSLATE_NOOP3("ElementStore", "PRE", "Visualization::Element::Label - Thermostat operation mode 'COM-PRE-ECO-OFF' status 2")},
    {2, 3, QT_TRANSLATE_NOOP3("ElementStore", "ECO", "Visualization::Element::Label - Thermostat operation mode 'COM-PRE-ECO-OFF' status 3")},
    {2, 4, QT_TRANSLATE_NOOP3("ElementStore", "OFF", "Visualization::Element::Label - Thermostat operation mode 'COM-PRE-ECO-OFF' status 4")},
    {2, -1, QT_TRANSLATE_NOOP3("ElementStore", "-",
                               "Visualization::Element::Label - Thermostat operation mode 'COM-PRE-ECO-OFF' unknown status")},
    {3, 1, QT_TRANSLATE_NOOP3("ElementStore", "COM",
                              "Visualization::Element::Label - Thermostat operation mode 'COM-STBY-NIGHT-FROST' status 1")},
    {3, 2, QT_TRANSLATE_NOOP3("ElementStore", "STBY",
                              "Visualization::Element::Label - Thermostat operation mode 'COM-STBY-NIGHT-FROST' status 2")},
    {3, 3, QT_TRANSLATE_NOOP3("ElementStore", "NIGHT",
                              "Visualization::Element::Label - Thermostat operation mode 'COM-STBY-NIGHT-FROST' status 3")},
    {3, 4, QT_TRANSLATE_NOOP3("ElementStore", "FROST",
                              "Visualization::Element::Label - Thermostat operation mode 'COM-STBY-NIGHT-FROST' status 4")},
    {3, -1, QT_TRANSLATE_NOOP3("ElementStore", "-",
                               "Visualization::Element::Label - Thermostat operation mode 'COM-STBY-NIGHT-FROST' unknown status")},
    {4, 1, QT_TRANSLATE_NOOP3("ElementStore", "ON", "Visualization::Element::Label - Thermostat operation mode 'ON-OFF' status 1")},
    {4, 4, QT_TRANSLATE_NOOP3("ElementStore", "OFF", "Visualization::Element::Label - Thermostat operation mode 'ON-OFF' status 0")},
    {4, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Thermostat operation mode 'ON-OFF' unknown status")},
};

// Values from 128 up repeat the low values with 128 added. For types 3 to 5 this separates AUTO
// from MAN: on type 4, 1 is "MAN 1" and 129 (128 + 1) is "AUTO 1". For types 1 and 2 both forms
// give the same word. The whole number is compared and no bits are masked, so each accepted value
// needs its own row; 130 on type 3 gives "-".
const StateText FanStates[] = {
    {0, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Fan mode 'AUTO-MAN' unknown status")},
    {1, 0, QT_TRANSLATE_NOOP3("ElementStore", "OFF", "Visualization::Element::Label - Fan mode 'ON-OFF' status 'OFF'")},
    {1, 128, QT_TRANSLATE_NOOP3("ElementStore", "OFF", "Visualization::Element::Label - Fan mode 'ON-OFF' status 'OFF'")},
    {1, 1, QT_TRANSLATE_NOOP3("ElementStore", "ON", "Visualization::Element::Label - Fan mode 'ON-OFF' status 'ON'")},
    {1, 129, QT_TRANSLATE_NOOP3("ElementStore", "ON", "Visualization::Element::Label - Fan mode 'ON-OFF' status 'ON'")},
    {1, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Fan mode 'ON-OFF' unknown status")},
    {2, 0, QT_TRANSLATE_NOOP3("ElementStore", "AUTO", "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO'")},
    {2, 128, QT_TRANSLATE_NOOP3("ElementStore", "AUTO", "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO'")},
    {2, 1, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 1", "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO SPEED 1'")},
    {2, 129, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 1",
                                "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO SPEED 1'")},
    {2, 2, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 2", "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO SPEED 2'")},
    {2, 130, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 2",
                                "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO SPEED 2'")},
    {2, 3, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 3", "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO SPEED 3'")},
    {2, 131, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 3",
                                "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' status 'AUTO SPEED 3'")},
    {2, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Fan mode 'OFF-SPEED1-3' unknown status")},
    {3, 0, QT_TRANSLATE_NOOP3("ElementStore", "MAN OFF", "Visualization::Element::Label - Fan mode 'AUTO-MAN_ON-OFF' status 'MAN OFF'")},
    {3, 1, QT_TRANSLATE_NOOP3("ElementStore", "MAN ON", "Visualization::Element::Label - Fan mode 'AUTO-MAN_ON-OFF' status 'MAN ON'")},
    {3, 128, QT_TRANSLATE_NOOP3("ElementStore", "AUTO OFF",
                                "Visualization::Element::Label - Fan mode 'AUTO-MAN_ON-OFF' status 'AUTO OFF'")},
    {3, 129, QT_TRANSLATE_NOOP3("ElementStore", "AUTO ON", "Visualization::Element::Label - Fan mode 'AUTO-MAN_ON-OFF' status 'AUTO ON'")},
    {3, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Fan mode 'AUTO-MAN_ON-OFF' unknown status")},
    {4, 0, QT_TRANSLATE_NOOP3("ElementStore", "MAN OFF",
                              "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'MAN OFF'")},
    {4, 1, QT_TRANSLATE_NOOP3("ElementStore", "MAN 1",
                              "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'MAN SPEED 1'")},
    {4, 2, QT_TRANSLATE_NOOP3("ElementStore", "MAN 2",
                              "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'MAN SPEED 2'")},
    {4, 3, QT_TRANSLATE_NOOP3("ElementStore", "MAN 3",
                              "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'MAN SPEED 3'")},
    {4, 128, QT_TRANSLATE_NOOP3("ElementStore", "AUTO OFF",
                                "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'AUTO OFF'")},
    {4, 129, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 1",
                                "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'AUTO SPEED 1'")},
    {4, 130, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 2",
                                "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'AUTO SPEED 2'")},
    {4, 131, QT_TRANSLATE_NOOP3("ElementStore", "AUTO 3",
                                "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' status 'AUTO SPEED 3'")},
    {4, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Fan mode 'AUTO-MAN_OFF-SPEED1-3' unknown status")},
    {5, 0, QT_TRANSLATE_NOOP3("ElementStore", "MAN", "Visualization::Element::Label - Fan mode 'AUTO-MAN' status 'MAN'")},
    {5, 128, QT_TRANSLATE_NOOP3("ElementStore", "AUTO", "Visualization::Element::Label - Fan mode 'AUTO-MAN' status 'AUTO'")},
    {5, -1, QT_TRANSLATE_NOOP3("ElementStore", "-", "Visualization::Element::Label - Fan mode 'AUTO-MAN' unknown status")},
};

// Switch words by display type: the label for true, then for false.
struct SwitchText
{
    // Display type of a switch, numbered separately from the element types: 2 is presence here but
    // "RGB(W)" in ElementTypes.
    int type;
    Text on;
    Text off;
};

// Which word goes with true depends on the type. Types 3, 6, 8, 15 and 17 read "Close" for true,
// whereas type 7 reads "Open" for true, so do not copy a row without checking its order. Types
// without a row, such as 0, 1 and 9 to 14, use the On/Off pair below.
const SwitchText SwitchTypes[] = {
    {2, QT_TRANSLATE_NOOP3("ElementStore", "In", "Visualization::Element::Switch::Label - Type 'presence' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Out", "Visualization::Element::Switch::Label - Type 'presence' status 0")},
    {3, QT_TRANSLATE_NOOP3("ElementStore", "Close", "Visualization::Element::Switch::Label - Type 'door' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Open", "Visualization::Element::Switch::Label - Type 'door' status 0")},
    {4, QT_TRANSLATE_NOOP3("ElementStore", "Lock", "Visualization::Element::Switch::Label - Type 'padlock' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Unlock", "Visualization::Element::Switch::Label - Type 'padlock' status 0")},
    {5, QT_TRANSLATE_NOOP3("ElementStore", "Alarm", "Visualization::Element::Switch::Label - Type 'alarm' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Ok", "Visualization::Element::Switch::Label - Type 'alarm' status 0")},
    {6, QT_TRANSLATE_NOOP3("ElementStore", "Close", "Visualization::Element::Switch::Label - Type 'window' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Open", "Visualization::Element::Switch::Label - Type 'window' status 0")},
    {7, QT_TRANSLATE_NOOP3("ElementStore", "Open", "Visualization::Element::Switch::Label - Type 'doorlock' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Close", "Visualization::Element::Switch::Label - Type 'doorlock' status 0")},
    {8, QT_TRANSLATE_NOOP3("ElementStore", "Close", "Visualization::Element::Switch::Label - Type 'garage' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Open", "Visualization::Element::Switch::Label - Type 'garage' status 0")},
    {15, QT_TRANSLATE_NOOP3("ElementStore", "Close", "Visualization::Element::Switch::Label - Type 'window roof' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Open", "Visualization::Element::Switch::Label - Type 'window roof' status 0")},
    {16, QT_TRANSLATE_NOOP3("ElementStore", "Day", "Visualization::Element::Switch::Label - Type 'day/night' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Night", "Visualization::Element::Switch::Label - Type 'day/night' status 0")},
    {17, QT_TRANSLATE_NOOP3("ElementStore", "Close", "Visualization::Element::Switch::Label - Type 'up/down' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Open", "Visualization::Element::Switch::Label - Type 'up/down' status 0")},
    {18, QT_TRANSLATE_NOOP3("ElementStore", "Rain", "Visualization::Element::Switch::Label - Type 'rain/no rain' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "No rain", "Visualization::Element::Switch::Label - Type 'rain/not rain' status 0")},
    {19, QT_TRANSLATE_NOOP3("ElementStore", "Wind", "Visualization::Element::Switch::Label - Type 'wind/no wind' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "No wind", "Visualization::Element::Switch::Label - Type 'wind/no wind' status 0")},
    {200, QT_TRANSLATE_NOOP3("ElementStore", "White", "Visualization::Element::Switch::Label - Type 'rgb white' status 1"),
     QT_TRANSLATE_NOOP3("ElementStore", "Colour", "Visualization::Element::Switch::Label - Type 'rgb color' status 0")},
};

// The pair for every display type that has no row in SwitchTypes.
const Text SwitchOn = QT_TRANSLATE_NOOP3("ElementStore", "On", "Visualization::Element::Switch::Label - Default label for status 1");
const Text SwitchOff = QT_TRANSLATE_NOOP3("ElementStore", "Off", "Visualization::Element::Switch::Label - Default label for status 0");

// Works for any table whose rows have a "type" field; the array size is deduced, so a table can
// grow without a separate count. It suits tables with one row per type, as it stops at the first
// match; the state tables repeat their types and go through stateOf().
template<class Row, std::size_t N>
const Row *findType(const Row (&rows)[N], int type)
{
    // Iterates by reference because the address of the row is returned. It points into a constant
    // table that lives as long as the program, so the caller neither frees it nor has to copy it.
    for (const Row &row : rows) {
        if (row.type == type)
            return &row;
    }
    // Callers must test for this before reading the row; each of them picks its own fallback text
    // or an empty string.
    return nullptr;
}

// The row of a state of a type: the exact state, else the type's "-".
template<std::size_t N>
QString stateOf(const StateText (&rows)[N], int type, int state)
{
    // Remembers the "-" row while the search goes on, so that row may stand before or after the
    // exact states of its type.
    const StateText *fallback = nullptr;
    for (const StateText &row : rows) {
        if (row.type != type)
            continue;
        // Tested before the -1 check so that an exact state wins and ends the search. A caller
        // that passes -1 itself matches the "-" row here and gets the same text as for an unknown
        // state.
        if (row.state == state)
            return show(row.text);
        if (row.state == -1)
            fallback = &row;
    }
    // Two different failures end here. A known type with an unlisted state gives "-", as with type
    // 1 and state 7 in OpmStates; a type without any rows leaves the pointer null and gives an
    // empty string.
    return fallback ? show(fallback->text) : QString();
}

// Decides between the open/close and the up/down wording for the shutter labels that have both, so
// the movement, step and command labels of one type agree. Zero, negative numbers and anything
// above 4 mean up/down.
bool opensAndCloses(int type)
{
    return type >= 1 && type <= 4;
}

} // namespace

QString ElementLabels::elementType(int type)
{
    // Gives a readable text for any number, so callers need no check for an empty label: 9 gives
    // "Venetian blinds", 10 gives "Unknown".
    const TypeText *row = findType(ElementTypes, type);
    return show(row ? row->text : UnknownType);
}

QString ElementLabels::fanType(int type)
{
    const TypeText *row = findType(FanTypes, type);
    // An empty result marks an unknown fan type, which differs from type 0, whose label is the
    // word "None".
    return row ? show(row->text) : QString();
}

QString ElementLabels::opmType(int type)
{
    // Type 100 has its own row here and so its own label, although opmStatus() treats it as type
    // 3.
    const TypeText *row = findType(OpmTypes, type);
    return row ? show(row->text) : QString();
}

// The type must be one of the numbers in OpmTypes, as the meaning of a status depends on it. For
// example, type 100 with status 2 is looked up as type 3 and gives "STBY"; type 2 with status 2
// gives "PRE".
QString ElementLabels::opmStatus(int type, int status)
{
    // The analogue room thermostat shares the states of type 3.
    return stateOf(OpmStates, type == 100 ? 3 : type, status);
}

QString ElementLabels::fanStatus(int type, int status)
{
    // The status is passed on whole, including the 128 offset, because FanStates lists both forms.
    // Type 5 with 128 gives "AUTO", with 0 "MAN", and with 1 "-".
    return stateOf(FanStates, type, status);
}

QString ElementLabels::onOffStatus(bool status, int type)
{
    // A row for the type replaces both words together: type 3 with false gives "Open", while type
    // 9 has no row and gives "Off".
    if (const SwitchText *row = findType(SwitchTypes, type))
        return show(status ? row->on : row->off);
    return show(status ? SwitchOn : SwitchOff);
}

// Takes a number where onOffStatus() takes a bool, because there is a third answer, and has no
// display type, so the words are fixed.
QString ElementLabels::onOffAutoStatus(int status)
{
    // The values tested are 3 for on and 2 for off. The status numbers inside the disambiguation
    // texts are only part of the translation key and do not describe these cases.
    switch (status) {
    case 3:
        return QCoreApplication::translate("ElementStore", "On",
                                           "Visualization::Element::SwitchAutoMan::Label - Default label for status 1");
    case 2:
        return QCoreApplication::translate("ElementStore", "Off",
                                           "Visualization::Element::SwitchAutoMan::Label - Default label for status 0");
    // Catches every other value, 0, 1 and negative numbers included, so an unexpected status reads
    // "Auto" and not an empty label.
    default:
        return QCoreApplication::translate("ElementStore", "Auto",
                                           "Visualization::Element::SwitchAutoMan::Label - Default label for status 2");
    }
}

QString ElementLabels::shutterUpDown(int type)
{
    // Types 1 to 4 get "Open/Close", all others "Up/Down". The literals stand directly in the
    // translate() call, where lupdate can find them, so they need no table entry or macro.
    if (opensAndCloses(type))
        return QCoreApplication::translate("ElementStore", "Open/Close",
                                           "Visualization::Element::Label - Element function Movement control open/close");
    return QCoreApplication::translate("ElementStore", "Up/Down",
                                       "Visualization::Element::Label - Element function Movement control up/down");
}

// Must branch on the same test as shutterUpDown(), or the step label of a shutter would use
// different words from its movement label.
QString ElementLabels::shutterUpDownStep(int type)
{
    if (opensAndCloses(type))
        return QCoreApplication::translate("ElementStore", "Open/Close step",
                                           "Visualization::Element::Label - Element function Movement control open/close step");
    return QCoreApplication::translate("ElementStore", "Up/Down step",
                                       "Visualization::Element::Label - Element function Movement control up/down step");
}

QString ElementLabels::shutterPos(int type)
{
    // The label is the same for all shutter types; the macro only keeps the compiler from warning
    // about the unused parameter.
    Q_UNUSED(type)
    return QCoreApplication::translate("ElementStore", "Position",
                                       "Visualization::Element::Label - Element function Movement control position");
}

// The lower-case texts are catalogue entries of their own, separate from "Open" and "Close" in
// SwitchTypes, since the lookup is case-sensitive. The repeated words in the disambiguation for
// "up" also belong to the key and have to match the catalogue.
QString ElementLabels::shutterCmdUp(int type)
{
    if (opensAndCloses(type))
        return QCoreApplication::translate("ElementStore", "open",
                                           "Visualization::Element::Label - Element function Movement control open");
    return QCoreApplication::translate("ElementStore", "up",
                                       "Visualization::Element::Label - Element function Movement control Movement control up");
}

// Counterpart of shutterCmdUp(): for the same type the two give either "open" and "close" or "up"
// and "down", never a mix.
QString ElementLabels::shutterCmdDown(int type)
{
    if (opensAndCloses(type))
        return QCoreApplication::translate("ElementStore", "close",
                                           "Visualization::Element::Label - Element function Movement control close");
    return QCoreApplication::translate("ElementStore", "down",
                                       "Visualization::Element::Label - Element function Movement control down");
}

QString ElementLabels::elementsDesign(int mode)
{
    // Only 0 and 1 have a name. Any other mode gives an empty string, so a new design needs a case
    // here before it can show a label.
    switch (mode) {
    case 0:
        return QCoreApplication::translate("ElementStore", "CLASSIC", "Preferences::RoomList::Room::Menu::Label - CLASSIC design");
    case 1:
        return QCoreApplication::translate("ElementStore", "SLIM", "Preferences::RoomList::Room::Menu::Label - SLIM design");
    default:
        return QString();
    }
}

QString ElementLabels::singleRoomDefaultName()
{
    // Has the same source text as element type 11, but a different disambiguation, so the two can
    // be translated differently.
    return QCoreApplication::translate("ElementStore", "Room",
                                       "Preferences::Configuration::Visualization::Design::Label - Single room default name");
}

// Samples the range from min to max in kelvin and maps each position, as text with one decimal, to
// the hex colour there. For 2700 to 6500 the step is 380, which gives eleven stops: "0.0" for
// 2700, "0.1" for 3080 and so on up to "1.0" for 6500. The map sorts its keys as text, which for
// these keys is also their numeric order.
QVariantMap ElementLabels::tunableWhiteGradient(int min, int max)
{
    QVariantMap stops;
    // A range narrower than 10 would make the step 0 and the loop below endless, and a reversed
    // one would leave the list empty for last(). Both return an empty map, which callers must
    // expect. The difference is taken in 64 bits because two int limits far apart could overflow
    // an int.
    if (min >= max || qint64(max) - qint64(min) < 10)
        return stops;
    // Integer division drops the remainder, so the samples can stop short of max; the last one is
    // corrected after the loop.
    const int step = int((qint64(max) - qint64(min)) / 10);
    QList<int> kelvins;
    // The counter is 64 bits wide because the final increment goes past max, which would overflow
    // an int when max is close to its limit. A range of 100 or more has a step larger than any
    // remainder and so gives exactly eleven samples.
    for (qint64 k = min; k <= max; k += step)
        kelvins.append(int(k));
    // Moves the last sample to the end of the range without adding a stop. For 2000 to 6005 the
    // step is 400 and the loop ends at 6000, which becomes 6005. The list holds at least min at
    // this point, so last() is valid.
    if (kelvins.last() != max)
        kelvins.last() = max;
    float position = 0.0f;
    // qAsConst keeps the range-based loop from detaching the Qt container, which could otherwise
    // copy the list.
    for (int kelvin : qAsConst(kelvins)) {
        // Rounding to one decimal hides the small error that builds up from adding 0.1f, so the
        // keys stay "0.3" or "1.0". QString::number() ignores the locale and writes a point as the
        // decimal sign in every language, so code that reads the keys can rely on it.
        stops.insert(QString::number(double(position), 'f', 1),
                     database::persistent::objects::psoe_tunablewhite::kelvinToRgbHex(kelvin));
        position += 0.1f;
    }
    return stops;
}
