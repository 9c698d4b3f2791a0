/*
 * Gives the rule's properties their write side. One macro expands into the setters, each of which
 * compares, stores and then emits the change signal. The signal name is pasted together from the
 * member name, so a member and its signal have to be renamed together. No value is checked for
 * range or content.
 */
#include "EtsImportRule.h"

EtsImportRule::EtsImportRule(QObject *parent)
    : QObject(parent)
{
}

// Stores and emits the change signal only when the value differs.
#define ETSIMPORTRULE_SETTER(Name, member, Type)                                                   \
    void EtsImportRule::Name(Type value)                                                           \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(member);                                                              \
    }

// On a new object setType(0) does nothing, because type already starts at 0; setType(1) stores 1
// and then emits typeChanged(1). The member is assigned before the signal goes out, so a slot that
// reads the property back gets the new value.
ETSIMPORTRULE_SETTER(setType, type, int)
ETSIMPORTRULE_SETTER(setName, name, const QString &)
ETSIMPORTRULE_SETTER(setKeyword, keyword, const QString &)
ETSIMPORTRULE_SETTER(setCmd_keyword, cmd_keyword, const QString &)
ETSIMPORTRULE_SETTER(setFb_keyword, fb_keyword, const QString &)
ETSIMPORTRULE_SETTER(setAddr_level, addr_level, int)
ETSIMPORTRULE_SETTER(setCmd_addr, cmd_addr, const QString &)
ETSIMPORTRULE_SETTER(setFb_addr, fb_addr, const QString &)
ETSIMPORTRULE_SETTER(setEnabled, enabled, bool)
ETSIMPORTRULE_SETTER(setAddr_enabled, addr_enabled, bool)
ETSIMPORTRULE_SETTER(setName_enabled, name_enabled, bool)

#undef ETSIMPORTRULE_SETTER
