#include "FailingDrive.h"

#include "TestTime.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

FailingDrive::~FailingDrive()
{
    if (process)
        unmount();
}

bool FailingDrive::available()
{
    return ::geteuid() == 0 && QFile::exists(QStringLiteral("/dev/fuse"));
}

bool FailingDrive::privateMounts()
{
    static const bool made = ::unshare(CLONE_NEWNS) == 0
        && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

bool FailingDrive::mounted(const QString &folder)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray point = ' ' + QFile::encodeName(QDir::cleanPath(folder)) + ' ';
    return mounts.readAll().contains(point);
}

bool FailingDrive::mount(const QString &backing, const QString &folder, Modes modes)
{
    if (process || !privateMounts() || !QDir().mkpath(backing) || !QDir().mkpath(folder))
        return false;
    at = folder;
    process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    if (modes == RefusesModes)
        arguments << QStringLiteral("--refuse-modes=EPERM");
    else if (modes == ModesNotImplemented)
        arguments << QStringLiteral("--refuse-modes=ENOSYS");
    else if (modes == ModeChangeFails)
        arguments << QStringLiteral("--refuse-modes=EIO");
    process->start(QStringLiteral(TRELMARK_FAILING_DRIVE), arguments << backing << folder);
    if (!process->waitForStarted())
        return false;
    // Mounted, or the drive's process gave up; the limit only ends a hang.
    const bool ended = QTest::qWaitFor([&] { return mounted(folder) || process->state() != QProcess::Running; },
                                       30000);
    return ended && mounted(folder);
}

bool FailingDrive::unmount()
{
    if (!process)
        return false;
    const bool gone = ::umount2(QFile::encodeName(at).constData(), MNT_DETACH) == 0;
    if (!process->waitForFinished(TestTime::scaled(30000)))
        process->kill();
    delete process;
    process = nullptr;
    return gone;
}
