#include "EtsExportReader.h"

#include "DriverStore.h"
#include "KnxDptTable.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QtDebug>

namespace {

struct SizeMarker
{
    QLatin1String marker;
    int dpt; // KnxDtpEnum, or -1 for a size placeholder
    QLatin1String placeholder;
};

// Later markers win over earlier ones.
const SizeMarker sizeMarkers[] = {
    {QLatin1String("(1 Bit)"), DriverStore::KNX_DPT_1, QLatin1String()},
    {QLatin1String("(4 Bit)"), DriverStore::KNX_DPT_3, QLatin1String()},
    {QLatin1String("(2 Bit)"), DriverStore::KNX_DPT_2, QLatin1String()},
    {QLatin1String("(1 Byte)"), -1, QLatin1String("1 BYTE")},
    {QLatin1String("(2 Byte)"), -1, QLatin1String("2 BYTE")},
    {QLatin1String("(3 Byte)"), -1, QLatin1String("3 BYTE")},
    {QLatin1String("(4 Byte)"), -1, QLatin1String("4 BYTE")},
    {QLatin1String("(14 Byte)"), DriverStore::KNX_DPT_16, QLatin1String()},
};

bool aborted(const std::atomic_bool *abort)
{
    return abort && abort->load(std::memory_order_relaxed);
}

} // namespace

void EtsExportReader::sizeToType(const QString &size, QString *type, QString *typeformat)
{
    type->clear();
    typeformat->clear();
    for (const SizeMarker &entry : sizeMarkers) {
        if (!size.contains(entry.marker))
            continue;
        *type = entry.dpt >= 0 ? KnxDptTable::tag(entry.dpt) : QString(entry.placeholder);
    }
    if (size.contains(QLatin1String("(1 Byte)")))
        *typeformat = QStringLiteral("001");
}

QString EtsExportReader::nameOfPath(const QString &path, int *parts)
{
    // Main and middle group end at the first two dots; the rest is the name.
    const int first = path.indexOf(QLatin1Char('.'));
    const int second = first < 0 ? -1 : path.indexOf(QLatin1Char('.'), first + 1);
    *parts = path.count(QLatin1Char('.')) + 1;
    if (second < 0)
        return QString();
    return path.mid(second + 1);
}

bool EtsExportReader::parseLine(const QString &line, EtsExportRow *row)
{
    const QVector<QStringRef> fields = line.splitRef(QLatin1Char('\t'), Qt::KeepEmptyParts);
    if (fields.size() < 4)
        return false;
    row->name = nameOfPath(fields.at(0).toString(), &row->pathParts);
    if (row->pathParts < 3) {
        qWarning().noquote() << QStringLiteral("Not possible to extract group address due Address field in OPC file is "
                                               "corrupted (too few arguments, found: %1, expected: 3")
                                    .arg(row->pathParts);
    }
    row->address = fields.at(1).toString();
    sizeToType(fields.at(2).toString(), &row->type, &row->typeformat);
    return true;
}

QString EtsExportReader::decode(const QByteArray &bytes)
{
    QByteArray data = bytes;
    static const QByteArray bom("\xEF\xBB\xBF");
    if (data.startsWith(bom))
        data.remove(0, bom.size());
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    return QString::fromLatin1(bytes);
}

QVector<EtsExportRow> EtsExportReader::parseText(const QString &text, const std::atomic_bool *abort)
{
    QVector<EtsExportRow> rows;
    int start = text.indexOf(QLatin1Char('\n'));
    if (start < 0)
        return rows;
    ++start;
    const int size = text.size();
    while (start < size && !aborted(abort)) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = size;
        int stop = end;
        if (stop > start && text.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        EtsExportRow row;
        if (parseLine(text.mid(start, stop - start), &row))
            rows.append(row);
        start = end + 1;
    }
    return rows;
}

EtsExportReader::Result EtsExportReader::readFile(const QString &path, QVector<EtsExportRow> *rows,
                                                  const std::atomic_bool *abort, std::atomic<qint64> *bytesRead,
                                                  qint64 *bytesTotal)
{
    rows->clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return ReadNotFound;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return ReadNotOpened;
    if (bytesTotal)
        *bytesTotal = file.size();
    QByteArray bytes;
    bytes.reserve(int(qMin<qint64>(file.size(), 256 * 1024 * 1024)));
    while (!file.atEnd()) {
        if (aborted(abort))
            return ReadAborted;
        const QByteArray chunk = file.read(ChunkSize);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return ReadFailed;
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
        if (bytesRead)
            bytesRead->store(bytes.size(), std::memory_order_relaxed);
    }
    if (file.error() != QFileDevice::NoError)
        return ReadFailed;
    *rows = parseText(decode(bytes), abort);
    return aborted(abort) ? ReadAborted : ReadOk;
}
