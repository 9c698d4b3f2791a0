#pragma once

#include <QString>
#include <QVariantMap>

// The words in which the interface shows elements: type names, thermostat
// fan and operation-mode types and states, switch and shutter words, tile
// designs and the colour steps of the tunable-white slider. Translated in
// the context "ElementStore"; numbers no table lists give the empty text
// or "-" as each function says. No state: callable from anywhere.
class ElementLabels
{
public:
    // Label of an element type number; "Unknown" for any number not listed.
    static QString elementType(int type);

    // Thermostat fan type (0 to 5) and operation-mode type (0 to 4, 100);
    // empty for other numbers.
    static QString fanType(int type);
    static QString opmType(int type);
    // State of the operation-mode datapoint (0 to 4) for an opm type; "-"
    // for a state the type does not have, empty for an unknown type.
    static QString opmStatus(int type, int status);
    // State of the fan datapoint (128 to 131: automatic 0 to 3) for a fan
    // type; "-" for a state the type does not have, empty for an unknown type.
    static QString fanStatus(int type, int status);
    // Switch state by the display type of an on/off element.
    static QString onOffStatus(bool status, int type);
    // Three-state switch: 3 on, 2 off, anything else auto.
    static QString onOffAutoStatus(int status);

    // Shutter words; display types 1 to 4 open and close, others move up
    // and down.
    static QString shutterUpDown(int type);
    static QString shutterUpDownStep(int type);
    static QString shutterPos(int type);
    static QString shutterCmdUp(int type);
    static QString shutterCmdDown(int type);

    // 0 "CLASSIC", 1 "SLIM", empty otherwise.
    static QString elementsDesign(int mode);
    static QString singleRoomDefaultName();

    // Colour stops "0.0", "0.1", ... of the colour-temperature slider from
    // min to max kelvin (at most ten steps, the last one at max); empty
    // unless max - min is at least 10.
    static QVariantMap tunableWhiteGradient(int min, int max);
};
