#include "EtsExportReader.h"

#include "ChosenFile.h"
#include "DriverStore.h"
#include "EtsImportTable.h"
#include "KnxDptTable.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QtDebug>

#include <cstring>
#include <limits>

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
constexpr int MarkerCount = int(sizeof(sizeMarkers) / sizeof(sizeMarkers[0]));
constexpr int OneByteMarker = 3;

bool aborted(const std::atomic_bool *abort)
{
    return abort && abort->load(std::memory_order_relaxed);
}

// A line as code units: decoded text, or the bytes of the file. The
// characters the reader looks for are ASCII, which both encodings of an
// export keep as single bytes, so positions found in the bytes are those
// of the same characters in the text.
struct TextLine
{
    const QChar *units;
    int size;
    ushort at(int i) const { return units[i].unicode(); }
};

struct ByteLine
{
    const uchar *units;
    int size;
    ushort at(int i) const { return units[i]; }
};

// The parts of one data line, as positions in it.
struct LineFields
{
    int pathEnd = 0;    // the group path is [0, pathEnd)
    int lastPartAt = 0; // its part after the last "."
    int secondAt = 0;   // the second field
    int secondSize = 0;
    int nameAt = 0;
    int nameSize = 0;
    int pathParts = 0;
    int addressAt = 0;
    int addressSize = 0;
    bool addressPlain = true; // the group address has no leading zeros
    int marker = -1;          // the last size marker that occurs, -1 for none
    bool oneByte = false;     // "(1 Byte)" occurs
};

template<class Line>
int indexOf(const Line &line, ushort ch, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (line.at(i) == ch)
            return i;
    }
    return -1;
}

int indexOf(const ByteLine &line, ushort ch, int from, int to)
{
    if (from >= to)
        return -1;
    const void *found = std::memchr(line.units + from, ch, size_t(to - from));
    return found ? int(static_cast<const uchar *>(found) - line.units) : -1;
}

template<class Line>
bool markerAt(const Line &line, int at, int end, QLatin1String marker)
{
    if (end - at < marker.size())
        return false;
    for (int i = 0; i < marker.size(); ++i) {
        if (line.at(at + i) != ushort(uchar(marker.at(i).toLatin1())))
            return false;
    }
    return true;
}

// Main and middle group end at the first two dots of the path; the rest is
// the name, kept whole. The part after the last dot is where ETS writes
// the group address.
template<class Line>
void splitPath(const Line &line, int end, LineFields *fields)
{
    int dots = 0;
    int second = -1;
    int last = -1;
    for (int i = indexOf(line, '.', 0, end); i >= 0; i = indexOf(line, '.', i + 1, end)) {
        if (++dots == 2)
            second = i;
        last = i;
    }
    fields->pathParts = dots + 1;
    fields->nameAt = second < 0 ? 0 : second + 1;
    fields->nameSize = second < 0 ? 0 : end - second - 1;
    fields->lastPartAt = last + 1;
}

// What [from, to) is as a group address: one of three levels (main 0-31,
// middle 0-7, sub 0-255) or two levels (main 0-31, sub 0-2047), a free one
// (0-65535), a broken one (decimal digits and "/" that make no group
// address), text, or empty. `plain`: written without leading zeros.
enum AddressKind { AddressEmpty, AddressText, AddressBroken, AddressFree, AddressLevelled };

template<class Line>
AddressKind addressKind(const Line &line, int from, int to, bool *plain = nullptr)
{
    if (from >= to)
        return AddressEmpty;
    uint parts[3] = {0, 0, 0};
    int count = 0;
    uint value = 0;
    int digits = 0;
    bool zeros = false;
    bool broken = false;
    for (int i = from; i <= to; ++i) {
        if (i == to || line.at(i) == '/') {
            if (digits == 0 || count == 3)
                broken = true;
            else
                parts[count++] = value;
            value = 0;
            digits = 0;
            continue;
        }
        const ushort c = line.at(i);
        if (c < '0' || c > '9')
            return AddressText;
        if (digits > 0 && value == 0)
            zeros = true;
        // Beyond 65535 it is broken; the rest is still read for text.
        if (value <= 65535)
            value = value * 10 + (c - '0');
        ++digits;
        if (value > 65535)
            broken = true;
    }
    if (broken)
        return AddressBroken;
    static const uint limits[3][3] = {{65535, 0, 0}, {31, 2047, 0}, {31, 7, 255}};
    for (int i = 0; i < count; ++i) {
        if (parts[i] > limits[count - 1][i])
            return AddressBroken;
    }
    if (plain)
        *plain = !zeros;
    return count == 1 ? AddressFree : AddressLevelled;
}

// Whether [from, to) is a valid group address.
template<class Line>
bool groupAddressAt(const Line &line, int from, int to, bool *plain = nullptr)
{
    return addressKind(line, from, to, plain) >= AddressFree;
}

// A group address of [from, to) without leading zeros.
template<class Line>
QString plainAddress(const Line &line, int from, int to)
{
    QString text;
    text.reserve(to - from);
    bool leading = true;
    for (int i = from; i < to; ++i) {
        const ushort c = line.at(i);
        if (c == '/') {
            if (leading)
                text += QLatin1Char('0');
            text += QLatin1Char('/');
            leading = true;
        } else if (!leading || c != '0') {
            text += QChar(c);
            leading = false;
        }
    }
    if (leading)
        text += QLatin1Char('0');
    return text;
}

using Layout = EtsExportReader::Layout;

// What a line says of its file's layout, from what the last part of its
// group path and its second field are: 1 for the group address in the path
// (at the end of the group path), -1 for the name in the path (the group
// address in the second field), 0 for neither. Every line counts once, for
// the layout whose group address field reads more as one: a group address
// of two or three levels reads most, text not at all. A bare number and an
// empty field read alike: the number may be a name, the empty field a
// missing group address as well as an empty name, so a line of the two
// tells nothing. Nor does a line without a valid group address: it is the
// line that is damaged, not the layout.
int layoutVote(AddressKind inPath, AddressKind inSecond)
{
    const bool reads = inPath >= AddressFree || inSecond >= AddressFree;
    if (!reads || inPath == AddressBroken || inSecond == AddressBroken)
        return 0;
    const auto strength = [](AddressKind kind) {
        return kind == AddressLevelled ? 2 : (kind == AddressText ? 0 : 1);
    };
    const int difference = strength(inPath) - strength(inSecond);
    return (difference > 0) - (difference < 0);
}

template<class Line>
AddressKind kindInPath(const Line &line, const LineFields &fields)
{
    return addressKind(line, fields.lastPartAt, fields.pathEnd);
}

template<class Line>
AddressKind kindInSecond(const Line &line, const LineFields &fields)
{
    return addressKind(line, fields.secondAt, fields.secondAt + fields.secondSize);
}

// The layout of a file from the votes of its lines: the group address in
// the path when more lines say so than the other way, else the name in the
// path. A file whose lines are even, while some would give a datapoint
// with the group address in the path, is uncertain. Also the room the
// texts of either layout take.
struct LayoutCount
{
    qint64 votes = 0;
    bool addressInPathReads = false;
    qint64 charsAddressInPath = 0;
    qint64 charsNameInPath = 0;

    template<class Line>
    void add(const Line &line, const LineFields &fields)
    {
        const AddressKind inPath = kindInPath(line, fields);
        votes += layoutVote(inPath, kindInSecond(line, fields));
        addressInPathReads = addressInPathReads || inPath >= AddressFree;
        charsAddressInPath += fields.secondSize + fields.pathEnd - fields.lastPartAt;
        charsNameInPath += fields.nameSize + fields.secondSize;
    }
    Layout layout() const { return votes > 0 ? EtsExportReader::AddressInPath : EtsExportReader::NameInPath; }
    bool uncertain() const { return votes == 0 && addressInPathReads; }
    qint64 chars() const { return layout() == EtsExportReader::AddressInPath ? charsAddressInPath : charsNameInPath; }

    void warnIfUncertain() const
    {
        if (uncertain())
            qWarning().noquote() << QStringLiteral("ETS export: the lines do not tell which field holds the group "
                                                   "address; read with the name in the group path and the group "
                                                   "address in the second field");
    }
};

// Name and group address of a line in a layout; false when the group
// address is none.
template<class Line>
bool placeFields(const Line &line, Layout layout, LineFields *fields)
{
    if (layout == EtsExportReader::AddressInPath) {
        fields->nameAt = fields->secondAt;
        fields->nameSize = fields->secondSize;
        fields->addressAt = fields->lastPartAt;
        fields->addressSize = fields->pathEnd - fields->lastPartAt;
    } else {
        fields->addressAt = fields->secondAt;
        fields->addressSize = fields->secondSize;
    }
    return groupAddressAt(line, fields->addressAt, fields->addressAt + fields->addressSize, &fields->addressPlain);
}

// Logs the data lines left out, the first ones by number, the rest counted.
class SkipLog
{
public:
    int count() const { return skipped; }

    // A line of fewer than four fields; an empty one, or the first one (the
    // header), is no data line.
    void tooFewFields(int number, int size)
    {
        if (size == 0 || number == 1)
            return;
        if (++skipped <= EtsExportReader::LoggedSkips)
            qWarning().noquote() << QStringLiteral("ETS export line %1 skipped: fewer than four fields").arg(number);
    }

    void noAddress(int number, const QString &address)
    {
        if (++skipped > EtsExportReader::LoggedSkips)
            return;
        constexpr int Shown = 40;
        const QString shown = address.size() > Shown ? address.left(Shown) + QStringLiteral("...") : address;
        qWarning().noquote()
            << QStringLiteral("ETS export line %1 skipped: \"%2\" is no KNX group address").arg(number).arg(shown);
    }

    void finish() const
    {
        if (skipped > EtsExportReader::LoggedSkips)
            qWarning().noquote() << QStringLiteral("ETS export: %1 more lines skipped")
                                        .arg(skipped - EtsExportReader::LoggedSkips);
    }

private:
    int skipped = 0;
};

template<class Line>
void findMarker(const Line &line, int from, int end, LineFields *fields)
{
    fields->marker = -1;
    fields->oneByte = false;
    for (int at = indexOf(line, '(', from, end); at >= 0; at = indexOf(line, '(', at + 1, end)) {
        for (int i = 0; i < MarkerCount; ++i) {
            if (!markerAt(line, at, end, sizeMarkers[i].marker))
                continue;
            fields->marker = qMax(fields->marker, i);
            if (i == OneByteMarker)
                fields->oneByte = true;
        }
    }
}

void warnOfShortPath(const LineFields &fields)
{
    if (fields.pathParts >= 3)
        return;
    qWarning().noquote() << QStringLiteral("Not possible to extract group address due Address field in OPC file is "
                                           "corrupted (too few arguments, found: %1, expected: 3")
                                .arg(fields.pathParts);
}

// Four fields at least: three tabs. False for a shorter line. Without
// `sizes` the size marker is not looked for.
template<class Line>
bool splitLine(const Line &line, LineFields *fields, bool sizes = true)
{
    const int tab1 = indexOf(line, '\t', 0, line.size);
    const int tab2 = tab1 < 0 ? -1 : indexOf(line, '\t', tab1 + 1, line.size);
    const int tab3 = tab2 < 0 ? -1 : indexOf(line, '\t', tab2 + 1, line.size);
    if (tab3 < 0)
        return false;
    splitPath(line, tab1, fields);
    fields->pathEnd = tab1;
    fields->secondAt = tab1 + 1;
    fields->secondSize = tab2 - tab1 - 1;
    if (sizes)
        findMarker(line, tab2 + 1, tab3, fields);
    return true;
}

QString typeOfMarker(int marker)
{
    if (marker < 0)
        return QString();
    const SizeMarker &entry = sizeMarkers[marker];
    return entry.dpt >= 0 ? KnxDptTable::tag(entry.dpt) : QString(entry.placeholder);
}

QString typeformatOf(bool oneByte)
{
    return oneByte ? QStringLiteral("001") : QString();
}

// The row of a line split into its fields, in a layout; false when it
// has no valid group address (`skips` then logs it under its number).
bool rowOf(const QStringRef &text, LineFields &fields, Layout layout, EtsExportRow *row, SkipLog *skips = nullptr,
           int number = 0)
{
    const TextLine line{text.unicode(), text.size()};
    if (!placeFields(line, layout, &fields)) {
        if (skips)
            skips->noAddress(number, text.mid(fields.addressAt, fields.addressSize).toString());
        return false;
    }
    if (layout == EtsExportReader::NameInPath)
        warnOfShortPath(fields);
    row->name = text.mid(fields.nameAt, fields.nameSize).toString();
    row->address = fields.addressPlain ? text.mid(fields.addressAt, fields.addressSize).toString()
                                       : plainAddress(line, fields.addressAt, fields.addressAt + fields.addressSize);
    row->type = typeOfMarker(fields.marker);
    row->typeformat = typeformatOf(fields.oneByte);
    return true;
}

// Where the line that starts at `from` ends: at a LF, a CR LF or a lone
// CR, as ETS and other tools end their lines.
int lineBreakAt(const QString &text, int from)
{
    const QChar *units = text.constData();
    const int size = text.size();
    for (int i = from; i < size; ++i) {
        const ushort c = units[i].unicode();
        if (c == '\n' || c == '\r')
            return i;
    }
    return size;
}

// Where the next line starts after a line break at `at`.
int afterBreak(const QString &text, int at)
{
    const bool crLf = text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n');
    return at + (crLf ? 2 : 1);
}

// Hands over the lines of a text, without the line break, with their
// line numbers from 1.
template<class Visit>
void forEachTextLine(const QString &text, const std::atomic_bool *abort, Visit visit)
{
    const int size = text.size();
    int end = lineBreakAt(text, 0);
    int number = 1;
    if (aborted(abort))
        return;
    visit(text.leftRef(end), number);
    while (end < size && !aborted(abort)) {
        const int start = afterBreak(text, end);
        if (start >= size)
            break;
        end = lineBreakAt(text, start);
        visit(text.midRef(start, end - start), ++number);
    }
}

// Whether the bytes are well-formed UTF-8 (overlong forms and surrogates
// excluded); `ascii` tells whether they are plain ASCII.
bool validUtf8(const char *data, int size, bool *ascii)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    *ascii = true;
    while (p < end) {
        // Eight plain bytes at a time.
        if (end - p >= 8) {
            quint64 eight;
            std::memcpy(&eight, p, sizeof(eight));
            if ((eight & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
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

const QByteArray &byteOrderMark()
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return bom;
}

// UTF-8 bytes as text with every U+FEFF kept. QString::fromUtf8 drops one
// at the start of the bytes, so a field decoded on its own would lose a
// character that the same field keeps inside a whole text.
QString fromUtf8Whole(const char *data, int size)
{
    static QTextCodec *const utf8 = QTextCodec::codecForMib(106);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return utf8->toUnicode(data, size, &state);
}

// The rows of an export's bytes, decoded field by field.
class TableFiller
{
public:
    TableFiller(EtsImportTable *table, bool utf8, Layout layout)
        : table(table)
        , utf8(utf8)
        , layout(layout)
    {
        for (int i = 0; i < MarkerCount; ++i)
            types[i] = table->shared(typeOfMarker(i));
        oneByte = table->shared(typeformatOf(true));
    }

    void addLine(const uchar *units, int size, int number)
    {
        const ByteLine line{units, size};
        LineFields fields;
        if (!splitLine(line, &fields)) {
            skips.tooFewFields(number, size);
            return;
        }
        if (!placeFields(line, layout, &fields)) {
            skips.noAddress(number, decoded(units + fields.addressAt, fields.addressSize));
            return;
        }
        if (layout == EtsExportReader::NameInPath)
            warnOfShortPath(fields);
        EtsImportTable::Row row;
        row.key = table->rowCount() + 1;
        row.fields[EtsImportTable::Name] = text(units + fields.nameAt, fields.nameSize);
        row.fields[EtsImportTable::Command] =
            fields.addressPlain
            ? text(units + fields.addressAt, fields.addressSize)
            : table->append(plainAddress(line, fields.addressAt, fields.addressAt + fields.addressSize));
        if (fields.marker >= 0)
            row.fields[EtsImportTable::Type] = types[fields.marker];
        if (fields.oneByte)
            row.fields[EtsImportTable::Typeformat] = oneByte;
        table->addRow(row);
    }

    const SkipLog &skipped() const { return skips; }

private:
    // Bytes of the file as text: UTF-8 only where a byte is not ASCII.
    QString decoded(const uchar *bytes, int size) const
    {
        const char *chars = reinterpret_cast<const char *>(bytes);
        if (utf8) {
            for (int i = 0; i < size; ++i) {
                if (bytes[i] >= 0x80)
                    return fromUtf8Whole(chars, size);
            }
        }
        return QString::fromLatin1(chars, size);
    }

    EtsImportTable::Span text(const uchar *bytes, int size)
    {
        const char *chars = reinterpret_cast<const char *>(bytes);
        if (utf8) {
            for (int i = 0; i < size; ++i) {
                if (bytes[i] >= 0x80)
                    return table->append(fromUtf8Whole(chars, size));
            }
        }
        return table->append(QLatin1String(chars, size));
    }

    EtsImportTable *table;
    bool utf8;
    Layout layout;
    EtsImportTable::Span types[MarkerCount];
    EtsImportTable::Span oneByte;
    SkipLog skips;
};

// Reads a file in chunks and hands over its lines, without the line
// break; `progress` receives the bytes read.
template<class Visit, class Progress>
EtsExportReader::Result forEachLine(QFile *file, const std::atomic_bool *abort, Visit visit, Progress progress)
{
    if (!file->seek(0))
        return EtsExportReader::ReadFailed;
    QByteArray chunk;
    QByteArray carry;
    qint64 done = 0;
    // The last chunk ended in a CR: a LF that opens the next one ends no line.
    bool afterCr = false;
    const auto hand = [&visit](const char *data, int size) { visit(reinterpret_cast<const uchar *>(data), size); };
    while (!file->atEnd()) {
        if (aborted(abort))
            return EtsExportReader::ReadAborted;
        chunk = file->read(EtsExportReader::ChunkSize);
        if (chunk.isEmpty() && file->error() != QFileDevice::NoError)
            return EtsExportReader::ReadFailed;
        if (chunk.isEmpty())
            break;
        done += chunk.size();
        progress(done);
        const char *data = chunk.constData();
        const int size = chunk.size();
        int start = afterCr && data[0] == '\n' ? 1 : 0;
        afterCr = false;
        // Lines end at a LF, a CR LF or a lone CR. The next LF is kept while
        // it lies ahead, so that a file of CRs alone is not searched anew
        // for every line.
        int lf = -1;
        while (start < size) {
            if (lf < start) {
                const auto *found = static_cast<const char *>(std::memchr(data + start, '\n', size_t(size - start)));
                lf = found ? int(found - data) : size;
            }
            const auto *cr = static_cast<const char *>(std::memchr(data + start, '\r', size_t(lf - start)));
            if (!cr && lf == size) {
                carry.append(data + start, size - start);
                break;
            }
            const int end = cr ? int(cr - data) : lf;
            if (carry.isEmpty()) {
                hand(data + start, end - start);
            } else {
                carry.append(data + start, end - start);
                hand(carry.constData(), carry.size());
                carry.clear();
            }
            start = end + 1;
            if (cr && start < size && data[start] == '\n')
                ++start;
            else if (cr && start == size)
                afterCr = true;
            if (aborted(abort))
                return EtsExportReader::ReadAborted;
        }
    }
    if (file->error() != QFileDevice::NoError)
        return EtsExportReader::ReadFailed;
    // A last line without line break.
    if (!carry.isEmpty())
        hand(carry.constData(), carry.size());
    return EtsExportReader::ReadOk;
}

} // namespace

void EtsExportReader::sizeToType(const QString &size, QString *type, QString *typeformat)
{
    const TextLine line{size.unicode(), size.size()};
    LineFields fields;
    findMarker(line, 0, line.size, &fields);
    *type = typeOfMarker(fields.marker);
    *typeformat = typeformatOf(fields.oneByte);
}

QString EtsExportReader::nameOfPath(const QString &path, int *parts)
{
    const TextLine line{path.unicode(), path.size()};
    LineFields fields;
    splitPath(line, line.size, &fields);
    *parts = fields.pathParts;
    return fields.pathParts < 3 ? QString() : path.mid(fields.nameAt, fields.nameSize);
}

bool EtsExportReader::isGroupAddress(const QString &text, QString *canonical)
{
    const TextLine line{text.unicode(), text.size()};
    bool plain = true;
    if (!groupAddressAt(line, 0, line.size, &plain))
        return false;
    if (canonical)
        *canonical = plain ? text : plainAddress(line, 0, line.size);
    return true;
}

bool EtsExportReader::parseLine(const QString &line, EtsExportRow *row)
{
    const TextLine units{line.unicode(), line.size()};
    LineFields fields;
    if (!splitLine(units, &fields))
        return false;
    // A file of this one line.
    LayoutCount count;
    count.add(units, fields);
    return rowOf(QStringRef(&line), fields, count.layout(), row);
}

QString EtsExportReader::decode(const QByteArray &bytes)
{
    const QByteArray &bom = byteOrderMark();
    const bool marked = bytes.startsWith(bom);
    bool ascii = true;
    if (validUtf8(bytes.constData(), bytes.size(), &ascii) && !ascii)
        return fromUtf8Whole(bytes.constData() + (marked ? bom.size() : 0), bytes.size() - (marked ? bom.size() : 0));
    // With its size: a zero byte is a character, not the end of the text.
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

QVector<EtsExportRow> EtsExportReader::parseText(const QString &text, const std::atomic_bool *abort,
                                                 Summary *summary)
{
    // First the layout, from every line; then the rows.
    LayoutCount count;
    forEachTextLine(text, abort, [&](const QStringRef &ref, int) {
        LineFields fields;
        if (splitLine(TextLine{ref.unicode(), ref.size()}, &fields, false))
            count.add(TextLine{ref.unicode(), ref.size()}, fields);
    });
    const Layout layout = count.layout();
    count.warnIfUncertain();
    QVector<EtsExportRow> rows;
    SkipLog skips;
    forEachTextLine(text, abort, [&](const QStringRef &ref, int number) {
        LineFields fields;
        if (!splitLine(TextLine{ref.unicode(), ref.size()}, &fields)) {
            skips.tooFewFields(number, ref.size());
            return;
        }
        EtsExportRow row;
        if (rowOf(ref, fields, layout, &row, &skips, number))
            rows.append(row);
    });
    skips.finish();
    if (summary) {
        summary->layout = layout;
        summary->layoutUncertain = count.uncertain();
        summary->skipped = skips.count();
    }
    return rows;
}

EtsExportReader::Result EtsExportReader::readTable(const QString &path, EtsImportTable *table,
                                                   const std::atomic_bool *abort, std::atomic<qint64> *bytesRead,
                                                   qint64 *bytesTotal, Summary *summary)
{
    table->clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return ReadNotFound;
    QFile file;
    ::utility::files::FileFailure failure;
    if (!::utility::files::ChosenFile::openToRead(&file, path, QIODevice::ReadOnly, &failure))
        return ReadNotOpened;
    const qint64 total = file.size();
    if (bytesTotal)
        *bytesTotal = total;
    // The file is read twice and never held whole: first for its encoding,
    // its layout and the room its rows take, then into the table. Each pass
    // is half of the progress.
    const auto progress = [bytesRead, total](qint64 base) {
        return [bytesRead, total, base](qint64 done) {
            if (bytesRead)
                bytesRead->store((base + done) / 2, std::memory_order_relaxed);
        };
    };

    // UTF-8 when the bytes are valid UTF-8 (byte order mark left out),
    // Latin-1 otherwise. The first line, the header unless it is a data
    // line, is counted once the encoding tells whether the mark opens it.
    bool valid = true;
    bool ascii = true;
    int rows = 0;
    LayoutCount count;
    const auto countLine = [&](const uchar *units, int size) {
        LineFields fields;
        const ByteLine line{units, size};
        if (!splitLine(line, &fields, false))
            return;
        ++rows;
        count.add(line, fields);
    };
    QByteArray first;
    int number = 0;
    Result result = forEachLine(
        &file, abort,
        [&](const uchar *units, int size) {
            bool plain = true;
            if (valid && !validUtf8(reinterpret_cast<const char *>(units), size, &plain))
                valid = false;
            ascii = ascii && plain;
            if (++number == 1)
                first = QByteArray(reinterpret_cast<const char *>(units), size);
            else
                countLine(units, size);
        },
        progress(0));
    if (result != ReadOk)
        return result;
    const bool utf8 = valid && !ascii;
    const int mark = utf8 && first.startsWith(byteOrderMark()) ? byteOrderMark().size() : 0;
    countLine(reinterpret_cast<const uchar *>(first.constData()) + mark, first.size() - mark);
    if (count.chars() > std::numeric_limits<int>::max() / 2)
        return ReadFailed;

    count.warnIfUncertain();
    table->reserveText(int(count.chars()) + 64);
    table->reserveRows(rows);
    TableFiller filler(table, utf8, count.layout());
    number = 0;
    result = forEachLine(
        &file, abort,
        [&](const uchar *units, int size) {
            const int from = ++number == 1 ? mark : 0;
            filler.addLine(units + from, size - from, number);
        },
        progress(total));
    if (result != ReadOk)
        return result;
    filler.skipped().finish();
    if (summary) {
        summary->layout = count.layout();
        summary->layoutUncertain = count.uncertain();
        summary->skipped = filler.skipped().count();
    }
    if (bytesRead)
        bytesRead->store(total, std::memory_order_relaxed);
    return aborted(abort) ? ReadAborted : ReadOk;
}

EtsExportReader::Result EtsExportReader::readFile(const QString &path, QVector<EtsExportRow> *rows,
                                                  const std::atomic_bool *abort, std::atomic<qint64> *bytesRead,
                                                  qint64 *bytesTotal, Summary *summary)
{
    rows->clear();
    EtsImportTable table;
    const Result result = readTable(path, &table, abort, bytesRead, bytesTotal, summary);
    if (result != ReadOk)
        return result;
    rows->reserve(table.rowCount());
    for (int i = 0; i < table.rowCount(); ++i) {
        EtsExportRow row;
        row.name = table.fieldText(i, EtsImportTable::Name);
        row.address = table.fieldText(i, EtsImportTable::Command);
        row.type = table.fieldText(i, EtsImportTable::Type);
        row.typeformat = table.fieldText(i, EtsImportTable::Typeformat);
        rows->append(row);
    }
    return ReadOk;
}
