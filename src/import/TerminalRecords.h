#ifndef TERMINALRECORDS_H
#define TERMINALRECORDS_H

#include <QString>

// Records of a terminal project file, filled from one record element each
// (ConvTerminal's parse functions). Integers read as base-10 numbers (0 when
// missing or no number); -1 only in a record that was never filled.

struct TerminalFloor
{
    int id = -1;
    QString name;
    int level = -1;
    QString description;
};

struct TerminalRoom
{
    int id = -1;
    QString name;
    QString description;
    int type_id = -1;
};

struct TerminalFunction
{
    int id = -1;
    QString name;
    int type_id = -1;
    int system_id = -1;
    int function_id = -1;
    QString group;
};

// "address_name" is a name, "=" and a suffix; the conversion fills
// feedback_address (a merged feedback address) and item_key.
struct TerminalGroupAddress
{
    QString name;
    QString address;
    QString feedback_address;
    QString item_key;
    QString suffix;
    QString action;
    QString dpt_main;
    QString dpt_sub;
};

#endif // TERMINALRECORDS_H
