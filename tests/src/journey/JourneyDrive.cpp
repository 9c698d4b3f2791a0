/*
 * Puts drives over folders and takes them away with the mount calls of Linux. The static `failing`
 * holds the one failing drive from mountFailing until unmount or unmountAll deletes it.
 */
#include "JourneyDrive.h"

#include "JourneyRun.h"

#include <QFile>

#include <sys/mount.h>

FailingDrive *JourneyDrive::failing = nullptr;

bool JourneyDrive::canMount()
{
    return JourneyRun::conductedAsRoot();
}

bool JourneyDrive::canMountFailing()
{
    return canMount() && QFile::exists(QStringLiteral("/dev/fuse"));
}

bool JourneyDrive::privateMounts()
{
    return FailingDrive::privateMounts();
}

bool JourneyDrive::mounted(const QString &folder)
{
    return FailingDrive::mounted(folder);
}

bool JourneyDrive::mountFailing(const QString &backing, const QString &folder, FailingDrive::Modes modes)
{
    // A second failing drive is refused while one stands, so the pointer to the first is not lost.
    if (failing)
        return false;
    failing = new FailingDrive;
    if (failing->mount(backing, folder, modes))
        return true;
    delete failing;
    failing = nullptr;
    return false;
}

bool JourneyDrive::remountReadOnly(const QString &folder)
{
    // MS_BIND beside MS_REMOUNT changes the flags of this mount point alone, not of the file
    // system under it.
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                   nullptr)
        == 0;
}

bool JourneyDrive::remountWritable(const QString &folder)
{
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_BIND, nullptr) == 0;
}

bool JourneyDrive::unmount(const QString &folder)
{
    if (failing) {
        // The failing drive stands at `folder`.
        const bool gone = failing->unmount();
        delete failing;
        failing = nullptr;
        return gone;
    }
    // MNT_DETACH takes the folder's mount away at once, even while files on it are still open.
    return ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0;
}

void JourneyDrive::unmountAll()
{
    // Taken away as it goes.
    delete failing;
    failing = nullptr;
}
