#pragma once

#include <QString>
#include <QVariantMap>

// One element function indexed by RoomBroadcast: how to read and command
// the element's value within a room. A value type, copied in and out of the
// tables; a fresh entry is what the defaults below say.
struct RoomFuncEntry
{
    // The element's value polarity is inverted: "0" means on, "1" off.
    bool invert = false;
    // The polarity of the element's lock item is inverted.
    bool lock_inverted = false;
    // "onoff", "updown", ...; empty for thermo-logic entries.
    QString function_key;
    // The item of the element's "lock_ui" function when it has a UI lock.
    QString lock_item_key;
    // The element's authorisation map: user key -> permission bits.
    QVariantMap auth;
    // The RoomBroadcast::RoomBroadcastEnum value of the entry.
    int kind = -1;
};
