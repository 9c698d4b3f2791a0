#include "JourneyRun.h"

#include "Info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

#include <pwd.h>
#include <unistd.h>

namespace {

const char *const PhaseVariable = "TRELMARK_JOURNEY_PHASE";
const char *const SharedVariable = "TRELMARK_JOURNEY_SHARED";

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
        const char *homes[] = {"first", "second", "third"};
        std::printf("=== journey phase \"%s\" (%s home): %s\n", qPrintable(phase.name), homes[phase.home],
                    qPrintable(phase.functions.join(QStringLiteral(", "))));
        std::fflush(stdout);
        if (phase.before && !phase.before(dataRootIn(env))) {
            std::fprintf(stderr, "FAIL: the files before phase \"%s\" cannot be made\n", qPrintable(phase.name));
            return 1;
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        if (phase.ordinaryRights && ::geteuid() == 0) {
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
