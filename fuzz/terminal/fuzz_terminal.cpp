// Arbitrary bytes as a terminal project file, converted to the end: the
// first byte picks the project, the second the floors (as bits). Nothing may
// crash or hang; every call of convert tells exactly one step; a converter
// that failed to read stays failed and converts nothing; a finished
// conversion is a database whose references hold: every element's rooms and
// datapoints exist, every room lists elements that exist, the main page
// lists rooms, and every datapoint belongs to the imported bus.
#include "ConvTerminal.h"
#include "classlogs.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Aborts rather than exits, so that the fuzzer or the replay run sees a crash on this very input;
// callers rely on it not returning.
void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_terminal: %s\n", what);
    std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Gives data[name]["objects_list"]. A level that is missing or not an object reads as an empty
// object, so loops over the result simply do not run.
QJsonObject table(const QJsonObject &data, const char *name)
{
    return data.value(QLatin1String(name)).toObject().value(QStringLiteral("objects_list")).toObject();
}

// Follows every reference between the tables by key. It only looks at keys and types and changes
// nothing; the first broken reference ends the process.
void checkDatabase(const QJsonObject &data)
{
    const QJsonObject items = table(data, "items");
    const QJsonObject elements = table(data, "elements");
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it.value().toObject().value(QStringLiteral("id_driver")).toString()
            != QLatin1String("drivers/driver_knx/bus/1"))
            fail("datapoint of another driver");
    }
    for (auto it = elements.begin(); it != elements.end(); ++it) {
        const QJsonObject element = it.value().toObject();
        // Type 11 marks a room. A room points to elements through "element_list" and needs no
        // functions, so the checks further down are skipped for it.
        if (element.value(QStringLiteral("type")).toInt() == 11) {
            for (const QJsonValue &key : element.value(QStringLiteral("element_list")).toArray()) {
                if (!elements.contains(key.toString()))
                    fail("room lists a missing element");
            }
            continue;
        }
        const QJsonObject functions = element.value(QStringLiteral("function_map")).toObject();
        if (functions.isEmpty())
            fail("element without functions");
        // Iterating a QJsonObject this way yields its values, here the datapoint keys, not the
        // function names.
        for (const QJsonValue &item : functions) {
            if (!items.contains(item.toString()))
                fail("function bound to a missing datapoint");
        }
        for (const QJsonValue &room : element.value(QStringLiteral("rooms")).toArray()) {
            // A missing key reads as an undefined value whose toInt() is 0, so one comparison
            // catches both an absent room and an element that is not a room.
            if (elements.value(room.toString()).toObject().value(QStringLiteral("type")).toInt() != 11)
                fail("element in a missing room");
        }
    }
    const QJsonObject pages = data.value(QStringLiteral("elements")).toObject().value(QStringLiteral("page_stack")).toObject();
    for (const QJsonValue &room : pages.value(QStringLiteral("0")).toArray()) {
        if (elements.value(room.toString()).toObject().value(QStringLiteral("type")).toInt() != 11)
            fail("main page lists something other than a room");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Runs once, at the first input; the application object and the folder then serve all later
    // inputs of the process.
    static QTemporaryDir *const dir = [] {
        // The minimal platform keeps the system font configuration out.
        qputenv("QT_QPA_PLATFORM", "minimal");
        // QGuiApplication keeps references to argc and argv, so they must outlive this lambda and
        // are static.
        static int argc = 1;
        static char name[] = "fuzz_terminal";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        qInstallMessageHandler(quiet);
        ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
        ConvTerminal::setTerminalSupport(true);
        return new QTemporaryDir;
    }();
    if (!dir->isValid())
        fail("no temporary folder");
    // Two bytes are the choices, the rest is the file; a size of exactly 2 gives an empty file.
    if (size < 2 || size > size_t(std::numeric_limits<int>::max()))
        return 0;

    // Each input reuses the same path, so Truncate is needed to drop the tail of a longer earlier
    // one.
    const QString path = dir->filePath(QStringLiteral("input.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data) + 2, qint64(size - 2)) != qint64(size - 2))
        fail("cannot write the input");
    // Flushes the buffered bytes; the converter opens the path itself and would otherwise see a
    // short file.
    file.close();

    ConvTerminal converter(nullptr, path);
    const int code = converter.getErrorCode();
    if (code != 0 && code != 3 && code != 1000)
        fail("unexpected error code");
    QList<int> steps;
    // Connected without a context object, so the lambda runs directly inside the emitting call and
    // the count is up to date when convert() returns.
    QObject::connect(&converter, &ConvTerminal::progress, [&steps](int step) { steps.append(step); });
    // The bound stops a converter that keeps asking; a project question, a floor question and the
    // finish take three calls.
    for (int round = 0; round < 4; ++round) {
        const int before = steps.size();
        converter.convert();
        if (steps.size() != before + 1)
            fail("convert told other than one step");
        const int step = steps.last();
        // With a read error one call is enough: it must report failure and leave the converted
        // data empty.
        if (code != 0) {
            if (step != ConvTerminal::CONV_TERMINAL_PROGRESS_CONVERSION_FAILED || !converter.getConvertedData().isEmpty())
                fail("a failed converter converted");
            break;
        }
        if (step == ConvTerminal::CONV_TERMINAL_PROGRESS_PROJECT_SELECTION) {
            if (converter.getProjects().size() < 2)
                fail("project question without a choice");
            // The remainder keeps the index in range: byte 7 with 3 projects picks index 1. The
            // check above rules out a division by zero.
            converter.setProjectIndex(data[0] % converter.getProjects().size());
        } else if (step == ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION) {
            QList<int> chosen;
            // One bit for each of the first eight floors: byte 5 (binary 101) picks floors 0 and
            // 2, if there are that many.
            for (int i = 0; i < converter.getFloors().size() && i < 8; ++i) {
                if (data[1] & (1u << i))
                    chosen.append(i);
            }
            // A byte of 0, or one with bits only beyond the last floor, would give an empty
            // answer; floor 0 stands in.
            if (chosen.isEmpty())
                chosen.append(0);
            converter.setFloorSel(chosen);
        } else if (step == ConvTerminal::CONV_TERMINAL_PROGRESS_DONE) {
            checkDatabase(converter.getConvertedData());
            break;
        } else {
            // Also reached by a failure step, since a converter that read its file without error
            // must not fail later.
            fail("unexpected step");
        }
    }
    return 0;
}
