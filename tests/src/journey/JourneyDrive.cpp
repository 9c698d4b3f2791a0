#include "JourneyDrive.h"

#include "JourneyRun.h"
#include "TestTime.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

QProcess *JourneyDrive::failing = nullptr;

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
    static const bool made = ::unshare(CLONE_NEWNS) == 0
        && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

bool JourneyDrive::mounted(const QString &folder)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray point = ' ' + QFile::encodeName(QDir::cleanPath(folder)) + ' ';
    return mounts.readAll().contains(point);
}

bool JourneyDrive::mountFailing(const QString &backing, const QString &folder, bool refuseModes)
{
    if (failing || !privateMounts() || !QDir().mkpath(backing) || !QDir().mkpath(folder))
        return false;
    failing = new QProcess;
    failing->setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    if (refuseModes)
        arguments << QStringLiteral("--refuse-modes");
    failing->start(QStringLiteral(TRELMARK_FAILING_DRIVE), arguments << backing << folder);
    if (!failing->waitForStarted())
        return false;
    // Mounted, or the drive's process gave up (it says why on its error
    // channel); the limit only ends a hang.
    QTest::qWaitFor([&] { return mounted(folder) || failing->state() != QProcess::Running; }, 30000);
    return mounted(folder);
}

bool JourneyDrive::remountReadOnly(const QString &folder)
{
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                   nullptr)
        == 0;
}

bool JourneyDrive::unmount(const QString &folder)
{
    const bool gone = ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0;
    if (failing) {
        if (!failing->waitForFinished(TestTime::scaled(30000)))
            failing->kill();
        delete failing;
        failing = nullptr;
    }
    return gone;
}
