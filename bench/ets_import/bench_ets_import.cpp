// Imports an ETS export of 10,000 group addresses with the import rules on
// (read, merged, types given, feedback addresses linked: the first three
// steps of the application core); the baseline reads the same file and
// splits it into lines and fields. Target: at most 10 times the baseline.
#include "AppCore.h"
#include "DbMan.h"
#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "EtsExportReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int Addresses = 10000;
constexpr int Rounds = 5;
constexpr double Target = 10.0;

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
    std::printf("%-24s %10.2f ms   baseline %8.2f ms   ratio %6.2f   target <= %.0f   %s\n", what, ours, base, ratio,
                Target, ratio <= Target ? "met" : "MISSED");
    return ratio <= Target;
}

// Pairs of command and status addresses in rooms, of three sizes.
QByteArray exportText()
{
    const char *const sizes[] = {"EIS 1 'Switching' (1 Bit)", "Uncertain (1 Byte)", "EIS 5 'Value' (2 Byte)"};
    QByteArray text("Bench house.esf 13.12.2026\r\n");
    for (int i = 0; i < Addresses / 2; ++i) {
        const QByteArray room = "Raum " + QByteArray::number(i / 8) + ' ' + QByteArray::number(i % 8);
        const char *size = sizes[i % 3];
        const QByteArray group = QByteArray::number(i / 256) + '/' + QByteArray::number(i % 256);
        text += "Haus.Stockwerk " + QByteArray::number(i / 500) + '.' + room + " Kan\xe4le schalten\t1/" + group
                + '\t' + size + "\tLow\t\r\n";
        text += "Haus.Stockwerk " + QByteArray::number(i / 500) + '.' + room + " Kan\xe4le status\t2/" + group
                + '\t' + size + "\tLow\t\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.esf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(exportText()) < 0) {
            std::fprintf(stderr, "cannot write the export\n");
            return 1;
        }
    }

    AppCore core;
    EtsImportRuleModel *rules = DbMan::getInstance()->getEtsirmodel();
    EtsImportRule *rule = rules->createObject();
    rule->setCmd_keyword(QStringLiteral("schalten"));
    rule->setFb_keyword(QStringLiteral("status"));
    rules->append(rule);
    const QVariantMap conf{{QStringLiteral("file"), path},
                           {QStringLiteral("driver_key"), QStringLiteral("1")},
                           {QStringLiteral("opt_enable_imru"), true}};
    int finished = 0;
    QObject::connect(&core, &AppCore::etsImportRulesApplied, &core, [&] { ++finished; });

    // The import ends with the datapoints handed to the database; the
    // abort between rounds releases them outside the clock.
    const Cost ours = bestOf(
        Rounds, [&] { core.etsImportAbort(); },
        [&] {
            QElapsedTimer step;
            step.start();
            core.etsImportStart(conf);
            const qint64 read = step.nsecsElapsed();
            core.etsImportApplyUpdates();
            const qint64 merged = step.nsecsElapsed();
            core.etsImportApplyRules();
            if (qEnvironmentVariableIsSet("BENCH_STEPS"))
                std::printf("read %.1f ms, merge %.1f ms, rules %.1f ms\n", read / 1e6, (merged - read) / 1e6,
                            (step.nsecsElapsed() - merged) / 1e6);
        });
    core.etsImportAbort();
    if (finished != Rounds) {
        std::fprintf(stderr, "the import did not finish\n");
        return 1;
    }

    int fields = 0;
    const Cost base = bestOf(Rounds, [] {}, [&] {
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
        const Cost reader = bestOf(Rounds, [] {}, [&] {
            QVector<EtsExportRow> rows;
            EtsExportReader::readFile(path, &rows);
        });
        std::printf("reader alone %.1f ms\n", reader.wallMs);
    }
    std::printf("%d group addresses, rules on; best of %d rounds\n", Addresses, Rounds);
    const bool wall = report("import (wall)", ours.wallMs, base.wallMs);
    report("import (CPU)", ours.cpuMs, base.cpuMs);
    return wall ? 0 : 2;
}
