#include "FailingDrive.h"

#include "TestTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The drive's process, killed as soon as the thread that started it ends:
// a test killed or crashed leaves no drive running.
class DriveProcess : public QProcess
{
public:
    DriveProcess()
        : parent(::getpid())
    {
    }

protected:
    // In the child, between fork and exec.
    void setupChildProcess() override
    {
        // A parent that ended before the signal was asked for is gone
        // already, and the child with it.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
    }

private:
    const pid_t parent;
};

// The folder as the system names the mounts over it, links resolved: the
// folder itself where it answers, else the folder it stands in (a drive
// whose process is gone answers nothing).
QString resolved(const QString &folder)
{
    const QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    const QString path = info.canonicalFilePath();
    if (!path.isEmpty())
        return path;
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return parent.isEmpty() ? info.absoluteFilePath() : QDir(parent).filePath(info.fileName());
}

// Whether a mount stands at the resolved `path`.
bool listed(const QString &path)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    // The list writes a space, tab, newline and backslash of a path as
    // octal escapes.
    QByteArray point;
    for (const char c : QFile::encodeName(path)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            point += '\\' + QByteArray::number(int(uchar(c)), 8).rightJustified(3, '0');
        else
            point += c;
    }
    // The fifth field of a line is where its mount stands.
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && fields.at(4) == point)
            return true;
    }
    return false;
}

} // namespace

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
    return listed(resolved(folder));
}

bool FailingDrive::mount(const QString &backing, const QString &folder, Modes modes)
{
    if (process || !privateMounts() || !QDir().mkpath(backing) || !QDir().mkpath(folder))
        return false;
    // Where the drive stands, as it mounts itself: through no link.
    at = resolved(folder);
    process = new DriveProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    if (modes == RefusesModes)
        arguments << QStringLiteral("--refuse-modes=EPERM");
    else if (modes == ModesNotImplemented)
        arguments << QStringLiteral("--refuse-modes=ENOSYS");
    else if (modes == ModeChangeFails)
        arguments << QStringLiteral("--refuse-modes=EIO");
    process->start(QStringLiteral(TRELMARK_FAILING_DRIVE), arguments << backing << folder);
    // Mounted, or the drive's process gave up; the limit only ends a hang.
    if (process->waitForStarted()
        && QTest::qWaitFor([&] { return listed(at) || process->state() != QProcess::Running; }, 30000)
        && listed(at))
        return true;
    // The drive did not come: its process goes, then a mount it made late.
    process->kill();
    process->waitForFinished(TestTime::scaled(30000));
    ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
    delete process;
    process = nullptr;
    return false;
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
