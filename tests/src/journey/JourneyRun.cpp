#include "JourneyRun.h"

#include "Info.h"
#include "JourneyDrive.h"
#include "TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const PhaseVariable = "TRELMARK_JOURNEY_PHASE";
const char *const SharedVariable = "TRELMARK_JOURNEY_SHARED";
const char *const RootVariable = "TRELMARK_JOURNEY_CONDUCTED_AS_ROOT";
// Why the phases of an ordinary user run as root, empty where they do not.
const char *const RefusalVariable = "TRELMARK_JOURNEY_ORDINARY_USER_REFUSAL";
// The program's end of the line to the conductor (a file descriptor).
const char *const AskVariable = "TRELMARK_JOURNEY_ASK_FD";

// Why the phases of an ordinary user run as root, as the conductor found.
QString conductorsRefusal;

// One line from `fd`, without its newline; false at the line's end.
bool readLine(int fd, QByteArray *line)
{
    line->clear();
    for (;;) {
        char c;
        const ssize_t got = ::read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        if (c == '\n')
            return true;
        line->append(c);
    }
}

bool writeLine(int fd, QByteArray line)
{
    line.replace('\n', ' ').append('\n');
    for (qint64 done = 0; done < line.size();) {
        const ssize_t put = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

// Waits for the phase's program to end, doing what it asks over `line`
// meanwhile, with the program's data folder; the answer is empty when it
// is done, else why not.
void waitAnswering(QProcess &child, int line, const JourneyRun::Phase &phase, const QString &dataRoot)
{
    QEventLoop loop;
    QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QSocketNotifier asked(line, QSocketNotifier::Read);
    QObject::connect(&asked, &QSocketNotifier::activated, [&] {
        QByteArray name;
        if (!readLine(line, &name)) {
            asked.setEnabled(false);
            return;
        }
        const auto request = phase.requests.constFind(QString::fromUtf8(name));
        const QString why = request == phase.requests.cend()
            ? QStringLiteral("phase \"%1\" has no request \"%2\"").arg(phase.name, QString::fromUtf8(name))
            : (*request)(dataRoot);
        if (!writeLine(line, why.toUtf8()))
            asked.setEnabled(false);
    });
    if (child.state() != QProcess::NotRunning)
        loop.exec();
}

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

int conduct(int argc, char **argv, const QList<JourneyRun::Phase> &phases, const JourneyRun::Peers &peers)
{
    QCoreApplication app(argc, argv);
    // However the journey ends here, no drive of its stays behind.
    const auto drivesGone = qScopeGuard([] { JourneyDrive::unmountAll(); });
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
    // The folder run-isolated made and marked for the test, which holds its
    // homes and its temporary folder: only it is handed over. Why the
    // phases of an ordinary user run as root instead, if they do.
    const TestFolder testRoot = TestFolder::ofThisTest();
    QString asRoot;
    if (withUser) {
        asRoot = ::geteuid() != 0 ? QStringLiteral("only root may start it as another user") : testRoot.refusal();
        if (asRoot.isEmpty()) {
            user = freeUser();
            userMayStart = user.uid != 0 && mayStart(user, program);
            if (!userMayStart)
                asRoot = QStringLiteral("another user may not start the program where it stands");
        }
    }
    // For the phases' `before`, `ready` and `after` functions too.
    conductorsRefusal = asRoot;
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
        env.insert(QLatin1String(RefusalVariable), asRoot);
        const char *homes[] = {"first", "second", "third"};
        std::printf("=== journey phase \"%s\" (%s home): %s\n", qPrintable(phase.name), homes[phase.home],
                    qPrintable(phase.functions.join(QStringLiteral(", "))));
        // Said before anything of the phase is made, which may fail.
        const bool ownUser = phase.ordinaryUser && userMayStart;
        if (phase.ordinaryUser && !ownUser)
            std::printf("=== journey phase \"%s\" runs as root without its rights over files: %s\n",
                        qPrintable(phase.name), qPrintable(asRoot));
        std::fflush(stdout);
        if (phase.before && !phase.before(dataRootIn(env))) {
            std::fprintf(stderr, "FAIL: the files before phase \"%s\" cannot be made\n", qPrintable(phase.name));
            return 1;
        }
        if (withUser && userMayStart) {
            QString why;
            if (!testRoot.handOver(ownUser ? user.uid : 0, ownUser ? user.gid : 0, user.uid, &why)) {
                std::fprintf(stderr, "FAIL: the home of phase \"%s\": %s\n", qPrintable(phase.name), qPrintable(why));
                return 1;
            }
        }
        if (phase.ready && !phase.ready(dataRootIn(env))) {
            std::fprintf(stderr, "FAIL: the files of phase \"%s\" cannot be made ready\n", qPrintable(phase.name));
            return 1;
        }
        // The line over which the phase asks for its requests: the
        // program's end is inherited by the program alone.
        int line[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, line) != 0) {
            std::fprintf(stderr, "FAIL: no line to phase \"%s\": %s\n", qPrintable(phase.name), std::strerror(errno));
            return 1;
        }
        env.insert(QLatin1String(AskVariable), QString::number(line[1]));
        ::fcntl(line[1], F_SETFD, 0);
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
        const bool started = child.waitForStarted(-1);
        ::close(line[1]);
        if (!started) {
            ::close(line[0]);
            std::fprintf(stderr, "FAIL: phase \"%s\" did not start: %s\n", qPrintable(phase.name),
                         qPrintable(child.errorString()));
            return 1;
        }
        waitAnswering(child, line[0], phase, dataRootIn(env));
        ::close(line[0]);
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

QString JourneyRun::ordinaryUserRefusal()
{
    return currentPhase().isEmpty() ? conductorsRefusal : qEnvironmentVariable(RefusalVariable);
}

QString JourneyRun::ask(const QString &request)
{
    bool given = false;
    const int line = qEnvironmentVariableIntValue(AskVariable, &given);
    if (!given)
        return QStringLiteral("no conductor to ask");
    QByteArray answer;
    if (!writeLine(line, request.toUtf8()) || !readLine(line, &answer))
        return QStringLiteral("the conductor does not answer");
    return QString::fromUtf8(answer);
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
