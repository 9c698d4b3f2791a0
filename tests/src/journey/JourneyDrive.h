#pragma once

#include <QString>

class QProcess;

// A drive of a journey's own over a folder of the program's: a file system
// mounted in a mount namespace of the conductor's, which only root may
// make, and which goes with the conductor and its phases. Made in a phase's
// `before`, taken away in its `after`.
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

    // The files of `backing` on a drive at `folder` whose folder syncs fail
    // with an input/output error, as a failing disk's do
    // (tests/support/failing-drive); with `refuseModes` no file's mode can
    // be changed, as on a FAT drive mounted for another owner.
    static bool mountFailing(const QString &backing, const QString &folder, bool refuseModes = false);
    // The drive at `folder` made read-only, as a system does with a drive
    // that met an error (a phase may do it while the program runs).
    static bool remountReadOnly(const QString &folder);
    // Takes the drive at `folder` away, and the failing drive's process
    // with it; false when it cannot.
    static bool unmount(const QString &folder);

private:
    static QProcess *failing;
};
