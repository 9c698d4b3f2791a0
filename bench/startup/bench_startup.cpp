// Cold start of the program until its interface is ready, with the demo
// data and with the maximal project as the local project, beside the start
// of an empty Qt Quick window in the same run. Every start is a new process
// with a fresh data folder.
#include "MaximalProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 5;
constexpr int TimeoutMs = 120000;
const QByteArray ReadyLine = "APP_GUI_STATUS_READY";

QProcessEnvironment environmentFor(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner);
    return env;
}

// Milliseconds from the start of the process until it prints `marker`; -1
// when it does not within the time limit. The process is ended afterwards.
double timeUntil(const QString &program, const QString &home, const QByteArray &marker, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environmentFor(home));
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    QByteArray seen;
    double ms = -1;
    while (timer.elapsed() < TimeoutMs) {
        if (seen.contains(marker)) {
            ms = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
        if (process.state() == QProcess::NotRunning && !process.bytesAvailable())
            break;
        process.waitForReadyRead(5);
        seen += process.readAll();
    }
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    seen += process.readAll();
    if (output)
        *output = seen;
    return ms;
}

// The configuration folder that the program made below `home`.
QString findConfigFolder(const QString &home)
{
    QDirIterator it(home + QStringLiteral("/data"), QStringList{QStringLiteral("conf")}, QDir::Dirs,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

bool writeUserPref(const QString &confFolder, bool demo)
{
    const QString path = confFolder + QStringLiteral("/user_pref.json");
    QJsonObject pref;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly))
        pref = QJsonDocument::fromJson(in.readAll()).object();
    pref.insert(QStringLiteral("demo_mode"), demo);
    QSaveFile out(path);
    const QByteArray text = QJsonDocument(pref).toJson();
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Prepares a data folder: one start to create the folders, then the
// preferences and (for the maximal project) the local project.
bool prepare(const QString &home, bool demo, QByteArray *output)
{
    if (timeUntil(QStringLiteral(TRELMARK_PROGRAM), home, ReadyLine, output) < 0)
        return false;
    const QString conf = findConfigFolder(home);
    if (conf.isEmpty() || !writeUserPref(conf, demo))
        return false;
    if (!demo) {
        QString error;
        if (!QDir(conf).mkpath(QStringLiteral("0"))
            || !MaximalProject::writeFiles(conf + QStringLiteral("/0"), &error))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    // "--prepare FOLDER [demo]" only makes a data folder for profiling one
    // start by hand (HOME and the XDG folders below FOLDER, as here).
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--prepare")) {
        QDir().mkpath(args.at(2));
        QByteArray output;
        const bool demo = args.size() >= 4 && args.at(3) == QLatin1String("demo");
        if (!prepare(args.at(2), demo, &output)) {
            std::fprintf(stderr, "preparing the data folder failed\n%s\n", output.constData());
            return 1;
        }
        return 0;
    }

    // The three starts take turns in each round, so that a change in the
    // machine's load during the run weighs on all three alike.
    std::vector<double> empty;
    std::vector<double> times[2];
    for (int i = 0; i < Rounds; ++i) {
        {
            QTemporaryDir home;
            const double ms = timeUntil(QStringLiteral(TRELMARK_EMPTY_WINDOW), home.path(), "ready", nullptr);
            if (ms < 0) {
                std::fprintf(stderr, "empty window did not start\n");
                return 1;
            }
            empty.push_back(ms);
        }
        for (const bool demo : {true, false}) {
            const char *name = demo ? "demo data" : "maximal project";
            QTemporaryDir home;
            QByteArray output;
            if (!prepare(home.path(), demo, &output)) {
                std::fprintf(stderr, "%s: preparing the data folder failed\n%s\n", name, output.constData());
                return 1;
            }
            const double ms = timeUntil(QStringLiteral(TRELMARK_PROGRAM), home.path(), ReadyLine, &output);
            if (ms < 0) {
                std::fprintf(stderr, "%s: the program did not reach ready\n%s\n", name, output.constData());
                return 1;
            }
            times[demo ? 0 : 1].push_back(ms);
        }
    }
    const double baseline = median(empty);
    std::printf("empty Qt Quick window:  %8.1f ms (median of %d)\n", baseline, Rounds);

    int failures = 0;
    for (const bool demo : {true, false}) {
        const char *name = demo ? "demo data" : "maximal project";
        const double ms = median(times[demo ? 0 : 1]);
        const double ratio = ms / baseline;
        std::printf("start to ready, %-16s %8.1f ms (median of %d)  ratio %.2f  (target <= 3.50)%s\n", name, ms,
                    Rounds, ratio, ratio <= 3.5 ? "" : "  ABOVE TARGET");
        failures += ratio > 3.5;
    }
    return failures ? 2 : 0;
}
