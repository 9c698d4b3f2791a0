#include "JourneyRun.h"

#include "Info.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const PhaseVariable = "TRELMARK_JOURNEY_PHASE";
const char *const SharedVariable = "TRELMARK_JOURNEY_SHARED";
const char *const RootVariable = "TRELMARK_JOURNEY_CONDUCTED_AS_ROOT";

// Another home: the folders run-isolated gives a test, made anew.
QProcessEnvironment otherHome(QProcessEnvironment env, const QString &root)
{
    const struct {
        const char *variable;
        const char *folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_CACHE_HOME", "cache"}};
    for (const auto &f : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(f.folder);
        QDir().mkpath(path);
        env.insert(QLatin1String(f.variable), path);
    }
    return env;
}

// The program's data folder in a home: its own names below the XDG data
// folder, as QStandardPaths gives it.
QString dataRootIn(const QProcessEnvironment &env)
{
    QString data = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (data.isEmpty())
        data = env.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    return QStringLiteral("%1/%2/%3/").arg(data, Info::getAppInfoCompany(),
                                          Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
}

// An ordinary user of the journey's own: the first user and group number
// from 2000 on that no account of the system has.
struct OrdinaryUser
{
    uid_t uid = 0;
    gid_t gid = 0;
};

OrdinaryUser freeUser()
{
    OrdinaryUser user;
    for (uid_t id = 2000; id < 60000; ++id) {
        if (!::getpwuid(id) && !::getgrgid(id)) {
            user.uid = id;
            user.gid = id;
            break;
        }
    }
    return user;
}

QStringList asUser(const OrdinaryUser &user)
{
    return QStringList{QStringLiteral("--reuid=%1").arg(user.uid), QStringLiteral("--regid=%1").arg(user.gid),
                       QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

// Whether the user may start the program: every folder above it open to
// them, the program and what it loads readable.
bool mayStart(const OrdinaryUser &user, const QString &program)
{
    QProcess probe;
    probe.start(QStringLiteral("setpriv"),
                asUser(user) + QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                           QStringLiteral("test -r \"$0\" && test -x \"$0\""), program});
    return probe.waitForFinished(-1) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Gives `folder` and what it holds (links themselves, not what they point
// to) to `uid`, where root or `other` owns them; false at the first that
// cannot be given.
bool handOver(const QString &folder, uid_t uid, gid_t gid, uid_t other, QString *why)
{
    const auto give = [&](const QString &path) {
        const QByteArray name = QFile::encodeName(path);
        struct stat info;
        if (::lstat(name.constData(), &info) != 0 || info.st_uid == uid || (info.st_uid != 0 && info.st_uid != other))
            return true;
        if (::lchown(name.constData(), uid, gid) == 0)
            return true;
        *why = QStringLiteral("%1 cannot be given to %2: %3").arg(path).arg(uid).arg(QString::fromLocal8Bit(::strerror(errno)));
        return false;
    };
    if (folder.isEmpty() || !QFileInfo::exists(folder))
        return true;
    if (!give(folder))
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!give(it.next()))
            return false;
    }
    return true;
}

int conduct(int argc, char **argv, const QList<JourneyRun::Phase> &phases, const JourneyRun::Peers &peers)
{
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    QStringList passed = QCoreApplication::arguments().mid(1);
    const QString base = QDir::tempPath() + QStringLiteral("/journey");
    QDir(base).removeRecursively();
    const QString shared = base + QStringLiteral("/shared");
    if (!QDir().mkpath(shared)) {
        std::fprintf(stderr, "FAIL: cannot make the shared folder %s\n", qPrintable(shared));
        return 1;
    }
    // For the peers and the phases' `before` functions too.
    qputenv(SharedVariable, shared.toLocal8Bit());
    std::unique_ptr<QObject> peersAlive;
    if (peers) {
        QString why;
        peersAlive = peers(shared, &why);
        if (!peersAlive) {
            std::fprintf(stderr, "FAIL: the journey's peers did not start: %s\n", qPrintable(why));
            return 1;
        }
    }
    const QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
    const bool withUser = std::any_of(phases.cbegin(), phases.cend(),
                                      [](const JourneyRun::Phase &phase) { return phase.ordinaryUser; });
    OrdinaryUser user;
    bool userMayStart = false;
    // The folder run-isolated gave the test, which holds its homes and its
    // temporary folder: only these are handed over.
    const QString testRoot = qEnvironmentVariable("TRELMARK_TEST_ROOT");
    if (withUser && ::geteuid() == 0 && !testRoot.isEmpty()) {
        user = freeUser();
        userMayStart = user.uid != 0 && mayStart(user, program);
    }
    for (const JourneyRun::Phase &phase : phases) {
        QProcessEnvironment env = inherited;
        if (phase.home == JourneyRun::SecondHome)
            env = otherHome(inherited, base + QStringLiteral("/second"));
        else if (phase.home == JourneyRun::ThirdHome)
            env = otherHome(inherited, base + QStringLiteral("/third"));
        env.insert(QLatin1String(PhaseVariable), phase.name);
        for (const QString &setting : phase.environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        env.insert(QLatin1String(SharedVariable), shared);
        env.insert(QLatin1String(RootVariable), ::geteuid() == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        const char *homes[] = {"first", "second", "third"};
        std::printf("=== journey phase \"%s\" (%s home): %s\n", qPrintable(phase.name), homes[phase.home],
                    qPrintable(phase.functions.join(QStringLiteral(", "))));
        std::fflush(stdout);
        if (phase.before && !phase.before(dataRootIn(env))) {
            std::fprintf(stderr, "FAIL: the files before phase \"%s\" cannot be made\n", qPrintable(phase.name));
            return 1;
        }
        const bool ownUser = phase.ordinaryUser && userMayStart;
        if (phase.ordinaryUser && !ownUser)
            std::printf("=== journey phase \"%s\" runs as root without its rights over files: %s\n",
                        qPrintable(phase.name),
                        ::geteuid() != 0      ? "only root may start it as another user"
                        : testRoot.isEmpty() ? "the test has no folder of its own to hand over (run-isolated)"
                                              : "another user may not start the program where it stands");
        if (withUser && userMayStart) {
            QString why;
            if (!handOver(testRoot, ownUser ? user.uid : 0, ownUser ? user.gid : 0, user.uid, &why)) {
                std::fprintf(stderr, "FAIL: the home of phase \"%s\": %s\n", qPrintable(phase.name), qPrintable(why));
                return 1;
            }
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        if (ownUser) {
            child.start(QStringLiteral("setpriv"), asUser(user) + QStringList{program} + passed + phase.functions);
        } else if ((phase.ordinaryRights || phase.ordinaryUser) && ::geteuid() == 0) {
            // setpriv (util-linux) drops them from the bounding set, so the
            // program never has them.
            child.start(QStringLiteral("setpriv"),
                        QStringList{QStringLiteral("--bounding-set=-dac_override,-dac_read_search,-fowner"),
                                    QStringLiteral("--"), program}
                            + passed + phase.functions);
        } else {
            child.start(program, passed + phase.functions);
        }
        if (!child.waitForStarted(-1)) {
            std::fprintf(stderr, "FAIL: phase \"%s\" did not start: %s\n", qPrintable(phase.name),
                         qPrintable(child.errorString()));
            return 1;
        }
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "FAIL: phase \"%s\" ended with %s %d\n", qPrintable(phase.name),
                         child.exitStatus() == QProcess::NormalExit ? "exit code" : "crash, status",
                         child.exitCode());
            return 1;
        }
        const QString left = phase.after ? phase.after(dataRootIn(env)) : QString();
        if (!left.isEmpty()) {
            std::fprintf(stderr, "FAIL: after phase \"%s\": %s\n", qPrintable(phase.name), qPrintable(left));
            return 1;
        }
    }
    return 0;
}

} // namespace

GuiWalk::Options JourneyRun::journeyOptions()
{
    GuiWalk::Options options;
    options.preferences.clear();
    return options;
}

QString JourneyRun::sharedFolder()
{
    return qEnvironmentVariable(SharedVariable);
}

QString JourneyRun::currentPhase()
{
    return qEnvironmentVariable(PhaseVariable);
}

bool JourneyRun::conductedAsRoot()
{
    return currentPhase().isEmpty() ? ::geteuid() == 0 : qEnvironmentVariable(RootVariable) == QLatin1String("1");
}

bool JourneyRun::giveToOtherUser(const QString &path)
{
    const passwd *other = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    return other && ::lchown(QFile::encodeName(path).constData(), other->pw_uid, other->pw_gid) == 0;
}

int JourneyRun::run(int argc, char **argv, const QList<Phase> &phases, const GuiWalk::Options &options,
                    const std::function<std::unique_ptr<QObject>(AppCore *)> &makeWalk, const Peers &peers)
{
    const QString name = currentPhase();
    if (name.isEmpty())
        return conduct(argc, argv, phases, peers);
    for (const Phase &phase : phases) {
        if (phase.name != name)
            continue;
        // The conductor gave the phase's functions as arguments.
        return GuiWalk::run(argc, argv, options, makeWalk);
    }
    std::fprintf(stderr, "FAIL: no journey phase \"%s\"\n", qPrintable(name));
    return 1;
}
