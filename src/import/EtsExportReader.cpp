#include "EtsExportReader.h"

#include "DriverStore.h"
#include "KnxDptTable.h"

#include <QFile>
#include <QFileInfo>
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

namespace {

// The index in the marker table of the last marker that occurs, -1 for none.
int lastMarker(const QStringRef &size, bool *oneByte)
{
    int found = -1;
    *oneByte = false;
    const int count = int(sizeof(sizeMarkers) / sizeof(sizeMarkers[0]));
    for (int at = size.indexOf(QLatin1Char('(')); at >= 0; at = size.indexOf(QLatin1Char('('), at + 1)) {
        const QStringRef rest = size.mid(at);
        for (int i = 0; i < count; ++i) {
            if (!rest.startsWith(sizeMarkers[i].marker))
                continue;
            found = qMax(found, i);
            if (sizeMarkers[i].placeholder == QLatin1String("1 BYTE"))
                *oneByte = true;
        }
    }
    return found;
}

void typeOfSize(const QStringRef &size, QString *type, QString *typeformat)
{
    bool oneByte = false;
    const int marker = lastMarker(size, &oneByte);
    type->clear();
    typeformat->clear();
    if (marker >= 0) {
        const SizeMarker &entry = sizeMarkers[marker];
        *type = entry.dpt >= 0 ? KnxDptTable::tag(entry.dpt) : QString(entry.placeholder);
    }
    if (oneByte)
        *typeformat = QStringLiteral("001");
}

QString nameOf(const QStringRef &path, int *parts)
{
    // Main and middle group end at the first two dots; the rest is the name.
    const int first = path.indexOf(QLatin1Char('.'));
    const int second = first < 0 ? -1 : path.indexOf(QLatin1Char('.'), first + 1);
    *parts = path.count(QLatin1Char('.')) + 1;
    if (second < 0)
        return QString();
    return path.mid(second + 1).toString();
}

bool parseRef(const QStringRef &line, EtsExportRow *row)
{
    // Four fields at least: three tabs.
    const int tab1 = line.indexOf(QLatin1Char('\t'));
    const int tab2 = tab1 < 0 ? -1 : line.indexOf(QLatin1Char('\t'), tab1 + 1);
    const int tab3 = tab2 < 0 ? -1 : line.indexOf(QLatin1Char('\t'), tab2 + 1);
    if (tab3 < 0)
        return false;
    row->name = nameOf(line.left(tab1), &row->pathParts);
    if (row->pathParts < 3) {
        qWarning().noquote() << QStringLiteral("Not possible to extract group address due Address field in OPC file is "
                                               "corrupted (too few arguments, found: %1, expected: 3")
                                    .arg(row->pathParts);
    }
    row->address = line.mid(tab1 + 1, tab2 - tab1 - 1).toString();
    typeOfSize(line.mid(tab2 + 1, tab3 - tab2 - 1), &row->type, &row->typeformat);
    return true;
}

// Whether the bytes are well-formed UTF-8 (overlong forms and surrogates
// excluded); `ascii` tells whether they are plain ASCII.
bool validUtf8(const QByteArray &bytes, bool *ascii)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    *ascii = true;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        *ascii = false;
        int extra = 0;
        unsigned int code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        const unsigned int least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

} // namespace

void EtsExportReader::sizeToType(const QString &size, QString *type, QString *typeformat)
{
    typeOfSize(QStringRef(&size), type, typeformat);
}

QString EtsExportReader::nameOfPath(const QString &path, int *parts)
{
    return nameOf(QStringRef(&path), parts);
}

bool EtsExportReader::parseLine(const QString &line, EtsExportRow *row)
{
    return parseRef(QStringRef(&line), row);
}

QString EtsExportReader::decode(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(bom);
    bool ascii = true;
    if (validUtf8(bytes, &ascii) && !ascii)
        return QString::fromUtf8(bytes.constData() + (marked ? bom.size() : 0),
                                 bytes.size() - (marked ? bom.size() : 0));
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
        if (parseRef(text.midRef(start, stop - start), &row))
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
