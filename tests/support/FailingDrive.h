#pragma once

#include <QString>

class QProcess;

// The drive of tests/support/failing-drive (FUSE) over a folder: the files
// of a backing folder, on which every file reads, writes and syncs as
// usual but a sync of a folder fails with an input/output error, as a
// failing disk's does, and a file's mode is kept or not, as `Modes` says (a
// drive that refuses modes shows every file with the drive's one mode,
// 0755, as FAT does).
// Mounted in a mount namespace of this process's own, which goes with it
// and its children; root only. The drive's process ends with the thread
// that mounted it, however that ends (killed, crashed).
class FailingDrive
{
public:
    // What the drive answers when a file's mode is changed.
    enum Modes {
        KeepsModes,
        // Refused (EPERM), as by a FAT drive mounted for another owner.
        RefusesModes,
        // Not implemented (ENOSYS), as by FAT through FUSE for the drive's
        // own owner.
        ModesNotImplemented,
        // Files keep the modes they are made with, but a change fails with
        // an input/output error, as on a failing disk.
        ModeChangeFails,
    };

    FailingDrive() = default;
    FailingDrive(const FailingDrive &) = delete;
    FailingDrive &operator=(const FailingDrive &) = delete;
    ~FailingDrive();

    // Whether one can be mounted here: root and the kernel's FUSE device.
    static bool available();
    // Mounts made from now on are this process's and its children's alone.
    static bool privateMounts();
    // Whether a drive stands at `folder`, also named through a link.
    static bool mounted(const QString &folder);

    // The files of `backing` at `folder`; false where the drive does not
    // come (its process says why on its error channel, and is ended).
    bool mount(const QString &backing, const QString &folder, Modes modes = KeepsModes);
    // Taken away, and its process with it.
    bool unmount();

private:
    QProcess *process = nullptr;
    QString at;
};
