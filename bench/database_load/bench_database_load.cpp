// Loads, saves and hashes the maximal project through the panel database
// and, as the baseline, parses, serialises and hashes the same file with a
// plain QJsonDocument in the same run. Peak memory (VmHWM) is measured in
// child processes of this program, one per kind of work, against a child
// that only starts the library.
#include "MaximalProject.h"
#include "ProjectBuilder.h"

#include "database_t.h"
#include "migration/migration_t.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

using database::database_t;

namespace {

constexpr int Rounds = 10;

std::unique_ptr<database_t> makeDatabase()
{
    return std::make_unique<database_t>(database::definition::service_t::offline,
                                        database::definition::type_brand_t::KAVORI,
                                        database::persistent::definition::ps_knx_mode_t::baos);
}

// Best wall time of several rounds, in milliseconds.
double bestOf(const std::function<void()> &prepare, const std::function<void()> &work)
{
    // Negative means no round has been timed yet, so the first one is always taken.
    double best = -1;
    for (int i = 0; i < Rounds; ++i) {
        // Runs before the timer starts, so setting up and freeing the last round's data is not
        // charged to the work.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

// An unreadable file and text that does not parse both give an empty object, which child() takes
// as a failure.
QJsonObject plainRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool plainWrite(const QString &path, const QJsonObject &json)
{
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    // The order matters: a short write fails the size comparison, and commit() then never replaces
    // the target with a partial file.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// The kernel's line looks like "VmHWM:   20480 kB": cutting the six characters of the label,
// trimming and taking the first word gives 20480. Without /proc or without that line the result is
// -1.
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

// Child process: does one kind of work on the file and prints its VmHWM.
int child(const QString &mode, const QString &path)
{
    // Made in every mode, "idle" and "plain" included, so that subtracting the idle child's peak
    // removes the cost of starting the library from the other figures.
    auto db = makeDatabase();
    int errors = 0;
    if (mode == QLatin1String("plain")) {
        if (plainRead(path).isEmpty())
            return 1;
    } else if (mode == QLatin1String("load")) {
        if (!db->getPersistent()->loadFromJson(db->getPersistent()->readFromFile(path), errors))
            return 1;
    } else if (mode == QLatin1String("loadsave")) {
        // Evaluated left to right: the save and the hash work on the tables the load has just
        // filled. The output lands beside the input, in the parent's temporary directory, and goes
        // away with it.
        if (!db->getPersistent()->loadFromJson(db->getPersistent()->readFromFile(path), errors)
            || !db->getPersistent()->saveToFile(path + QLatin1String(".out"))
            || db->getPersistent()->getHash().isEmpty())
            return 1;
    } else if (mode != QLatin1String("idle")) {
        return 2;
    }
    // VmHWM never falls when memory is freed, so reading it last still catches the highest point.
    // For the same reason each kind of work needs a process of its own.
    std::printf("%ld\n", peakKiB());
    return errors == 0 ? 0 : 1;
}

// A start that fails, a run beyond 120 s and a non-zero exit code all give -1, which main()
// reports as not measured.
long childPeak(const QString &mode, const QString &path)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--peak"), mode, path});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    return process.readAllStandardOutput().trimmed().toLong();
}

// A missed target is only printed; it does not change the exit code of the program.
void line(const char *what, double library, double plain, double target)
{
    const double ratio = library / plain;
    std::printf("%-6s library %9.2f ms   plain QJsonDocument %8.2f ms   ratio %5.2f  (target <= %.0f) %s\n",
                what, library, plain, ratio, target, ratio <= target ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four arguments are the program, "--peak", the mode and the path. This comes before the
    // project is written, so a child works on its parent's file and makes none of its own.
    if (args.size() == 4 && args.at(1) == QLatin1String("--peak"))
        return child(args.at(2), args.at(3));

    QTemporaryDir dir;
    QString error;
    if (!dir.isValid() || !MaximalProject::writeFiles(dir.path(), &error)) {
        std::fprintf(stderr, "cannot write the maximal project: %s\n", qPrintable(error));
        return 1;
    }
    const QString path = dir.filePath(QString::fromLatin1(ProjectBuilder::PersistentFile));
    const QString realtimePath = dir.filePath(QString::fromLatin1(ProjectBuilder::RealtimeFile));
    const QString copy = dir.filePath(QStringLiteral("copy.json"));
    const qint64 size = QFileInfo(path).size();
    std::printf("maximal project: %lld bytes persistent, %lld bytes realtime; best of %d rounds\n",
                size, QFileInfo(realtimePath).size(), Rounds);

    // Load: file to tables in a new database, against file to a JSON object.
    // Both sides free their parsed JSON outside the timing (the program
    // drops it after the load is announced).
    std::unique_ptr<database_t> db;
    // These live outside the lambdas so that a round's result survives its timing and is freed by
    // the next prepare step.
    QJsonObject read;
    QJsonObject plain;
    int errors = 0;
    const double loadLibrary = bestOf([&] {
        // A new database for each round, so that every timed load fills empty tables; replacing
        // the pointer also frees the previous one off the clock.
        db = makeDatabase();
        read = QJsonObject();
    }, [&] {
        read = db->getPersistent()->readFromFile(path);
        db->getPersistent()->loadFromJson(read, errors);
    });
    read = QJsonObject();
    const double loadPlain = bestOf([&] { plain = QJsonObject(); }, [&] { plain = plainRead(path); });
    // The load times compare only if both sides ended with the same content. The save and hash
    // baselines below also start from this same object.
    if (errors != 0 || db->getPersistent()->getJdata() != plain) {
        std::fprintf(stderr, "the library did not load the file as it is (%d errors)\n", errors);
        return 1;
    }
    // Loads into the database that already holds this content, and unlike the first load it frees
    // the parsed JSON within the timing.
    const double reloadLibrary = bestOf([] {}, [&] {
        db->getPersistent()->loadFromJson(db->getPersistent()->readFromFile(path), errors);
    });

    // Save: tables to an indented file, against a JSON object to the same.
    const double saveLibrary = bestOf([] {}, [&] { db->getPersistent()->saveToFile(copy); });
    const double savePlain = bestOf([] {}, [&] { plainWrite(copy, plain); });

    // Hash: SHA-1 of the compact text.
    QString hash;
    QByteArray plainHash;
    const double hashLibrary = bestOf([] {}, [&] { hash = db->getPersistent()->getHash(); });
    const double hashPlain = bestOf([] {}, [&] {
        // Hex text, because the library's hash is compared with it as a string. Equal hashes also
        // show that both sides serialise the project to the same compact text.
        plainHash = QCryptographicHash::hash(QJsonDocument(plain).toJson(QJsonDocument::Compact),
                                             QCryptographicHash::Sha1)
                        .toHex();
    });
    if (hash.toLatin1() != plainHash) {
        std::fprintf(stderr, "the hashes differ\n");
        return 1;
    }

    // Realtime part, for the record.
    std::unique_ptr<database_t> rt;
    const double realtimeLibrary = bestOf([&] { rt = makeDatabase(); }, [&] {
        // The persistent part's reader only turns the file into a JSON object here; the path is
        // that of the realtime file.
        rt->getRealtime()->loadFromJson(rt->getPersistent()->readFromFile(realtimePath),
                                        database::migration::migration_t::currentMajor(), errors);
    });
    const double realtimePlain = bestOf([] {}, [&] { plainRead(realtimePath); });

    line("load", loadLibrary, loadPlain, 2);
    line("rtload", realtimeLibrary, realtimePlain, 3);
    line("save", saveLibrary, savePlain, 3);
    line("hash", hashLibrary, hashPlain, 3);
    std::printf("reload of the same content %.2f ms\n", reloadLibrary);

    const long idle = childPeak(QStringLiteral("idle"), path);
    const long parsed = childPeak(QStringLiteral("plain"), path);
    const long loaded = childPeak(QStringLiteral("load"), path);
    const long cycled = childPeak(QStringLiteral("loadsave"), path);
    if (idle < 0 || parsed < 0 || loaded < 0 || cycled < 0) {
        std::fprintf(stderr, "peak memory not measured\n");
        return 1;
    }
    // The kernel's kB are units of 1024 bytes, so the file size is brought to the same unit. With
    // a file of 4000 KiB, an idle peak of 20000 and a load peak of 32000, the load costs 12000
    // KiB, or 3.00 x.
    const double kib = double(size) / 1024.0;
    std::printf("peak memory (VmHWM) above a started library (%ld KiB), relative to the file (%.0f KiB):\n",
                idle, kib);
    std::printf("  plain QJsonDocument parse %7ld KiB  %5.2f x\n", parsed - idle, (parsed - idle) / kib);
    std::printf("  library load              %7ld KiB  %5.2f x  (target <= 4) %s\n", loaded - idle,
                (loaded - idle) / kib, (loaded - idle) / kib <= 4 ? "ok" : "MISSED");
    std::printf("  library load, save, hash  %7ld KiB  %5.2f x\n", cycled - idle, (cycled - idle) / kib);
    return 0;
}
