#pragma once

#include "FailingDrive.h"

#include <QString>

// A drive of a journey's own over a folder of the program's: a file system
// mounted in a mount namespace of the conductor's, which only root may
// make, and which goes with the conductor and its phases. Made in a phase's
// `before`, taken away in its `after`, or by the conductor as it ends
// however the journey ends; the failing drive's process dies with the
// conductor. A folder may be named through a link.
class JourneyDrive
{
public:
    // Whether the drives can be made here: a conductor that runs as root,
    // and for the failing drive the kernel's FUSE device.
    static bool canMount();
    static bool canMountFailing();

    // Mounts made from now on are the conductor's and its phases' alone.
    static bool privateMounts();
    static bool mounted(const QString &folder);

    // The files of `backing` on the failing drive at `folder`
    // (FailingDrive), which answers a mode change as `modes` says.
    static bool mountFailing(const QString &backing, const QString &folder,
                             FailingDrive::Modes modes = FailingDrive::KeepsModes);
    // The drive at `folder` made read-only, as a system does with a drive
    // that met an error (a phase may do it while the program runs).
    static bool remountReadOnly(const QString &folder);
    // The drive at `folder` writable again, as the user mends it.
    static bool remountWritable(const QString &folder);
    // Takes the drive at `folder` away, and the failing drive's process
    // with it; false when it cannot.
    static bool unmount(const QString &folder);
    // Takes the failing drive away where it still stands, and its process
    // with it: the conductor's end. The other drives go with its mount
    // namespace.
    static void unmountAll();

private:
    static FailingDrive *failing;
};
