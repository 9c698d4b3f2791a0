// Imports ETS exports of 1,000, 10,000 and 100,000 group addresses with
// the import rules on (read, merged, types given, feedback addresses
// linked: the first three steps of the application core). The exports are
// laid out as ETS writes them (group address at the end of the group path,
// name in the second field); BENCH_NAME_IN_PATH set gives the older layout
// (name in the path, group address in the second field). Group addresses
// have 16 bits: beyond 65,536 lines they repeat. The baseline
// reads the same file and splits it into lines and fields. Target: at
// most 10 times the baseline at every size. Peak memory of the import is
// measured in a child process of this program: the most heap the import
// holds beyond what the core held before it. The child imports a small
// export first (three pairs, one of each size), so that tables made once
// for any import are not counted. Target: at most 4 times the file's
// size. The rise of the child's VmHWM above a core that never imported is
// printed beside it.
//
// The linking of one long name: a command datapoint whose name holds the
// command word 100,000, 200,000 and 400,000 times (3.2 MB at the most)
// and its partner, linked by the rule; the baseline counts the command
// word in the same name. The work must grow as the name does: target, the
// ratio to the baseline at 400,000 at most 2 times that at 100,000 (a
// quadratic strip makes it 4 times). `--long-names` runs only this part.
#include "AppCore.h"
#include "DbMan.h"
#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "EtsExportReader.h"
#include "EtsImportLinker.h"
#include "HeapCount.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int Sizes[] = {1000, 10000, 100000};
constexpr int Occurrences[] = {100000, 200000, 400000};
constexpr double GrowthTarget = 2.0;
constexpr double Target = 10.0;
constexpr double MemoryTarget = 4.0;

struct Cost
{
    double wallMs = -1;
    double cpuMs = -1;
};

Cost bestOf(int rounds, const std::function<void()> &prepare, const std::function<void()> &work)
{
    Cost best;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        work();
        const double wall = timer.nsecsElapsed() / 1e6;
        const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (best.wallMs < 0 || wall < best.wallMs)
            best.wallMs = wall;
        if (best.cpuMs < 0 || cpu < best.cpuMs)
            best.cpuMs = cpu;
    }
    return best;
}

bool report(const char *what, double ours, double base)
{
    const double ratio = base > 0 ? ours / base : 0;
    std::printf("  %-14s %10.2f ms   baseline %8.2f ms   ratio %6.2f   target <= %.0f   %s\n", what, ours, base, ratio,
                Target, ratio <= Target ? "met" : "MISSED");
    return ratio <= Target;
}

// A three-level group address of a number (its low 16 bits).
QByteArray groupAddress(int number)
{
    return QByteArray::number((number >> 11) & 31) + '/' + QByteArray::number((number >> 8) & 7) + '/'
        + QByteArray::number(number & 255);
}

// Pairs of command and status addresses in rooms, of three sizes.
QByteArray exportText(int addresses)
{
    static const bool nameInPath = qEnvironmentVariableIsSet("BENCH_NAME_IN_PATH");
    const char *const sizes[] = {"EIS 1 'Switching' (1 Bit)", "Uncertain (1 Byte)", "EIS 5 'Value' (2 Byte)"};
    QByteArray text("Bench house.esf 13.12.2026\r\n");
    const auto line = [&](const QByteArray &groups, const QByteArray &name, const QByteArray &address, const char *size) {
        if (nameInPath)
            text += groups + '.' + name + '\t' + address;
        else
            text += groups + '.' + address + '\t' + name;
        text += '\t' + QByteArray(size) + "\tLow\t\r\n";
    };
    for (int i = 0; i < addresses / 2; ++i) {
        const QByteArray room = "Raum " + QByteArray::number(i / 8) + ' ' + QByteArray::number(i % 8);
        const QByteArray groups = "Haus.Stockwerk " + QByteArray::number(i / 500);
        const char *size = sizes[i % 3];
        line(groups, room + " Kan\xe4le schalten", groupAddress(2 * i), size);
        line(groups, room + " Kan\xe4le status", groupAddress(2 * i + 1), size);
    }
    return text;
}

bool writeExport(const QString &path, int addresses)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(exportText(addresses)) >= 0;
}

// The application core with one rule linking "schalten" to "status".
std::unique_ptr<AppCore> makeCore()
{
    auto core = std::make_unique<AppCore>();
    EtsImportRuleModel *rules = DbMan::getInstance()->getEtsirmodel();
    EtsImportRule *rule = rules->createObject();
    rule->setCmd_keyword(QStringLiteral("schalten"));
    rule->setFb_keyword(QStringLiteral("status"));
    rules->append(rule);
    return core;
}

QVariantMap confOf(const QString &path)
{
    return {{QStringLiteral("file"), path},
            {QStringLiteral("driver_key"), QStringLiteral("1")},
            {QStringLiteral("opt_enable_imru"), true}};
}

void runImport(AppCore &core, const QVariantMap &conf)
{
    core.etsImportStart(conf);
    core.etsImportApplyUpdates();
    core.etsImportApplyRules();
}

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Child process: starts the core and prints its VmHWM and, after the small
// export, the peak heap of the import of the file in KiB. Mode "idle"
// imports nothing.
int child(const QString &mode, const QString &path)
{
    std::unique_ptr<AppCore> core = makeCore();
    int finished = 0;
    QObject::connect(core.get(), &AppCore::etsImportRulesApplied, core.get(), [&] { ++finished; });
    long long heap = 0;
    if (mode == QLatin1String("import")) {
        runImport(*core, confOf(QFileInfo(path).dir().filePath(QStringLiteral("small.esf"))));
        core->etsImportAbort();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HeapCount::resetPeak();
        const long long before = HeapCount::live();
        runImport(*core, confOf(path));
        heap = HeapCount::peak() - before;
        if (finished != 2)
            return 1;
    } else if (mode != QLatin1String("idle")) {
        return 2;
    }
    std::printf("%ld %lld\n", peakKiB(), heap / 1024);
    return 0;
}

struct Peak
{
    long vmHwmKiB = -1;
    long long heapKiB = -1;
};

Peak childPeak(const QString &mode, const QString &path)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), mode, path});
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return Peak();
    // The figures are the last line; the core logs before it.
    const QList<QByteArray> figures =
        process.readAllStandardOutput().trimmed().split('\n').last().trimmed().split(' ');
    Peak peak;
    peak.vmHwmKiB = figures.value(0).toLong();
    peak.heapKiB = figures.value(1).toLongLong();
    return peak;
}

// The linker on one name holding the command word `occurrences` times.
bool longNames()
{
    using database::persistent::objects::ps_object_item_t;
    const QString word = QStringLiteral("schalten");
    EtsImportRule rule;
    rule.setCmd_keyword(word);
    rule.setFb_keyword(QStringLiteral("status"));
    std::printf("one long name: the command word n times\n");
    double first = -1;
    double last = -1;
    for (const int occurrences : Occurrences) {
        const QString name = QStringLiteral("Licht ") + word.repeated(occurrences);
        ps_object_item_t partner;
        partner.setName(QStringLiteral("Licht status"));
        partner.setCommand(QStringLiteral("1/1/2"));
        partner.setType(QStringLiteral("dtp_1"));
        ps_object_item_t command;
        command.setCommand(QStringLiteral("1/1/1"));
        command.setType(QStringLiteral("dtp_1"));
        const EtsImportLinker::ItemMap items{{QStringLiteral("1"), &partner}, {QStringLiteral("2"), &command}};
        int linked = 0;
        const Cost ours = bestOf(
            3, [&] { command.setName(name); command.setStatus(QString()); },
            [&] { linked = EtsImportLinker::apply(items, {&rule}, true); });
        int counted = 0;
        const Cost base = bestOf(3, [] {}, [&] { counted = name.count(word); });
        if (linked != 1 || counted != occurrences) {
            std::fprintf(stderr, "the long name was not linked\n");
            return false;
        }
        const double ratio = ours.cpuMs / qMax(base.cpuMs, 0.001);
        std::printf("  %7d times (%.1f M characters)  link %9.2f ms   baseline %7.2f ms   ratio %7.2f\n", occurrences,
                    name.size() / 1e6, ours.cpuMs, base.cpuMs, ratio);
        if (first < 0)
            first = ratio;
        last = ratio;
    }
    const double growth = last / first;
    std::printf("  ratio at 400,000 / ratio at 100,000: %.2f   target <= %.0f   %s\n", growth, GrowthTarget,
                growth <= GrowthTarget ? "met" : "MISSED");
    return growth <= GrowthTarget;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--peak"))
        return child(args.at(2), args.at(3));
    if (args.contains(QStringLiteral("--long-names")))
        return longNames() ? 0 : 2;

    QTemporaryDir dir;
    if (!writeExport(dir.filePath(QStringLiteral("small.esf")), 6)) {
        std::fprintf(stderr, "cannot write the export\n");
        return 1;
    }
    std::unique_ptr<AppCore> core = makeCore();
    int finished = 0;
    QObject::connect(core.get(), &AppCore::etsImportRulesApplied, core.get(), [&] { ++finished; });

    bool met = longNames();
    std::printf("%s; rules on; best of several rounds\n",
                qEnvironmentVariableIsSet("BENCH_NAME_IN_PATH") ? "name in the group path"
                                                                : "group address in the group path, as ETS writes it");
    for (const int addresses : Sizes) {
        const QString path = dir.filePath(QStringLiteral("bench-%1.esf").arg(addresses));
        if (!writeExport(path, addresses)) {
            std::fprintf(stderr, "cannot write the export\n");
            return 1;
        }
        const int rounds = addresses >= 100000 ? 3 : 5;
        const QVariantMap conf = confOf(path);

        // The import ends with the datapoints handed to the database; the
        // abort between rounds releases them outside the clock.
        finished = 0;
        const Cost ours = bestOf(
            rounds,
            [&] {
                core->etsImportAbort();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            },
            [&] {
                QElapsedTimer step;
                step.start();
                core->etsImportStart(conf);
                const qint64 read = step.nsecsElapsed();
                core->etsImportApplyUpdates();
                const qint64 merged = step.nsecsElapsed();
                core->etsImportApplyRules();
                if (qEnvironmentVariableIsSet("BENCH_STEPS"))
                    std::printf("  read %.1f ms, merge %.1f ms, rules %.1f ms\n", read / 1e6, (merged - read) / 1e6,
                                (step.nsecsElapsed() - merged) / 1e6);
            });
        core->etsImportAbort();
        if (finished != rounds) {
            std::fprintf(stderr, "the import did not finish\n");
            return 1;
        }

        int fields = 0;
        const Cost base = bestOf(rounds, [] {}, [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QString text = QString::fromLatin1(file.readAll());
            for (const QStringRef &line : text.splitRef(QLatin1Char('\n')))
                fields += line.split(QLatin1Char('\t')).size();
        });
        if (fields == 0) {
            std::fprintf(stderr, "the baseline read nothing\n");
            return 1;
        }
        if (qEnvironmentVariableIsSet("BENCH_STEPS")) {
            const Cost reader = bestOf(rounds, [] {}, [&] {
                QVector<EtsExportRow> rows;
                EtsExportReader::readFile(path, &rows);
            });
            std::printf("  reader alone %.1f ms\n", reader.wallMs);
        }

        std::printf("%d group addresses\n", addresses);
        met = report("import (wall)", ours.wallMs, base.wallMs) && met;
        report("import (CPU)", ours.cpuMs, base.cpuMs);

        const Peak idle = childPeak(QStringLiteral("idle"), path);
        const Peak imported = childPeak(QStringLiteral("import"), path);
        if (idle.vmHwmKiB < 0 || imported.vmHwmKiB < 0) {
            std::fprintf(stderr, "peak memory not measured\n");
            return 1;
        }
        const double kib = double(QFileInfo(path).size()) / 1024.0;
        if (!HeapCount::counting()) {
            std::printf("  peak heap not counted under a sanitizer\n");
            continue;
        }
        const double times = double(imported.heapKiB) / kib;
        std::printf("  peak heap %lld KiB, file %.0f KiB: %.2f x   target <= %.0f   %s   "
                    "(VmHWM %ld KiB above the idle core: %.2f x)\n",
                    imported.heapKiB, kib, times, MemoryTarget, times <= MemoryTarget ? "met" : "MISSED",
                    imported.vmHwmKiB - idle.vmHwmKiB, (imported.vmHwmKiB - idle.vmHwmKiB) / kib);
        met = times <= MemoryTarget && met;
    }
    return met ? 0 : 2;
}
