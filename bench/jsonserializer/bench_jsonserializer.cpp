// Serialises and deserialises 1000 ten-field records through JsonSerializer
// and, as the baseline, through hand-written QJsonObject code.
#include "JsonSerializer.h"
#include "SampleRecord.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <cstdio>
#include <functional>

using jsonserializer::JsonSerializer;

namespace {

constexpr int Records = 1000;
constexpr int Rounds = 20;

// The records are allocated with new and belong to the caller, who frees them with qDeleteAll.
QList<SampleRecord *> makeRecords()
{
    QList<SampleRecord *> records;
    // A fixed UTC start gives the same timestamps on each run, untouched by the local time zone or
    // daylight saving.
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < Records; ++i) {
        auto *record = new SampleRecord;
        record->m_id = i;
        record->m_name = QStringLiteral("Light %1").arg(i);
        record->m_room = QStringLiteral("Room %1").arg(i % 20);
        // Splits the index into a high and a low part: record 300 becomes 1/1/44.
        record->m_address = QStringLiteral("1/%1/%2").arg(i / 256).arg(i % 256);
        record->m_enabled = i % 2 == 0;
        // Odd indexes give fractions, such as 1.5 for record 3, so both whole and fractional
        // numbers are written.
        record->m_value = i * 0.5;
        record->m_minimum = -i;
        record->m_maximum = i * 10;
        record->m_unit = QStringLiteral("lx");
        record->m_updated = base.addSecs(i);
        records.append(record);
    }
    return records;
}

// Keys and value forms have to match what JsonSerializer writes for a SampleRecord, because main
// compares the two results before timing anything. A property added to the record needs an entry
// here and in plainRead.
QByteArray plainWrite(const QList<SampleRecord *> &records)
{
    QJsonArray array;
    for (const SampleRecord *r : records) {
        array.append(QJsonObject{
            {QStringLiteral("id"), r->m_id},
            {QStringLiteral("name"), r->m_name},
            {QStringLiteral("room"), r->m_room},
            {QStringLiteral("address"), r->m_address},
            {QStringLiteral("enabled"), r->m_enabled},
            {QStringLiteral("value"), r->m_value},
            {QStringLiteral("minimum"), r->m_minimum},
            {QStringLiteral("maximum"), r->m_maximum},
            {QStringLiteral("unit"), r->m_unit},
            {QStringLiteral("updated"), r->m_updated.toString(Qt::ISODateWithMs)},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Returns new records owned by the caller. Text that does not parse, or is not an array, gives an
// empty list.
QList<SampleRecord *> plainRead(const QByteArray &text)
{
    QList<SampleRecord *> records;
    const QJsonArray array = QJsonDocument::fromJson(text).array();
    for (const QJsonValue &value : array) {
        // An element that is not an object turns into an empty one, so its record gets zeros,
        // false and empty strings.
        const QJsonObject o = value.toObject();
        auto *r = new SampleRecord;
        r->m_id = o.value(QStringLiteral("id")).toInt();
        r->m_name = o.value(QStringLiteral("name")).toString();
        r->m_room = o.value(QStringLiteral("room")).toString();
        r->m_address = o.value(QStringLiteral("address")).toString();
        r->m_enabled = o.value(QStringLiteral("enabled")).toBool();
        r->m_value = o.value(QStringLiteral("value")).toDouble();
        r->m_minimum = o.value(QStringLiteral("minimum")).toInt();
        r->m_maximum = o.value(QStringLiteral("maximum")).toInt();
        r->m_unit = o.value(QStringLiteral("unit")).toString();
        // ISODate also accepts the milliseconds that plainWrite puts in with ISODateWithMs.
        r->m_updated = QDateTime::fromString(o.value(QStringLiteral("updated")).toString(),
                                             Qt::ISODate);
        records.append(r);
    }
    return records;
}

// Best time of several rounds, in milliseconds.
double bestOf(const std::function<void()> &work)
{
    // Kept in whole nanoseconds, with -1 for no round yet, and turned into milliseconds only on
    // return.
    qint64 best = -1;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 elapsed = timer.nsecsElapsed();
        if (best < 0 || elapsed < best)
            best = elapsed;
    }
    return best / 1e6;
}

void report(const char *what, double ours, double baseline)
{
    // A baseline of zero prints a ratio of 0.00 instead of dividing by it; otherwise 6 ms against
    // 3 ms gives 2.00.
    std::printf("%-12s JsonSerializer %8.3f ms   plain QJsonObject %8.3f ms   ratio %.2f\n", what,
                ours, baseline, baseline > 0 ? ours / baseline : 0.0);
}

} // namespace

int main()
{
    JsonSerializer::registerListConverters<SampleRecord *>();
    JsonSerializer serializer;
    const QList<SampleRecord *> records = makeRecords();
    // The variant holds a list of the same pointers, not copies of the records, so they must stay
    // alive until the last serialisation.
    const QVariant value = QVariant::fromValue(records);
    const int listType = qMetaTypeId<QList<SampleRecord *>>();

    const QByteArray ours = serializer.serializeTo(value, QJsonDocument::Compact);
    const QByteArray plain = plainWrite(records);
    // Comparing the parsed documents ignores key order and spacing but catches a missing property
    // or a differently written value, which would make the timings unfair.
    if (QJsonDocument::fromJson(ours) != QJsonDocument::fromJson(plain)) {
        std::fprintf(stderr, "the two forms differ\n");
        return 1;
    }

    const double writeOurs = bestOf([&] { serializer.serializeTo(value, QJsonDocument::Compact); });
    const double writePlain = bestOf([&] { plainWrite(records); });
    const double readOurs = bestOf([&] {
        // Each round builds 1000 new records, so they are deleted inside the timed work. The plain
        // read does the same, which puts the cost of freeing on both sides and keeps memory from
        // growing over the rounds.
        qDeleteAll(serializer.deserializeFrom(ours, listType).value<QList<SampleRecord *>>());
    });
    // Parses plainWrite's own text, which the check above found equal in content to the
    // serializer's.
    const double readPlain = bestOf([&] { qDeleteAll(plainRead(plain)); });

    std::printf("%d records of 10 properties, best of %d rounds\n", Records, Rounds);
    report("serialise", writeOurs, writePlain);
    report("deserialise", readOurs, readPlain);
    // Freed only here, as both write timings read these records.
    qDeleteAll(records);
    return 0;
}
