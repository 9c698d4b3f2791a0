#ifndef ETSEXPORTREADER_H
#define ETSEXPORTREADER_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>

class EtsImportTable;

// One group address of an ETS OPC export (*.esf): a TAB-separated line of
// group path, name or group address, and size text.
struct EtsExportRow
{
    QString name;       // the group address name
    QString address;    // the group address, "1/2/3", "1/2" or "3" without leading zeros
    QString type;       // DPT tag or size placeholder ("1 BYTE" .. "4 BYTE"), "" when unknown
    QString typeformat; // "001" for one-byte objects, "" otherwise
};

// Reads ETS OPC exports. Thread-free: the file is read and split on any
// thread, into rows or into an import table.
class EtsExportReader
{
public:
    enum Result { ReadOk = 0, ReadNotFound, ReadNotOpened, ReadFailed, ReadAborted };

    // Where a line holds the name and the group address. ETS writes the
    // group address as the last part of the group path and the name in the
    // second field; older exports have the name as the path's third part
    // and the group address in the second field. A file is read in one
    // layout, the one more of its lines read in: each line counts once, for
    // the layout whose group address field reads more as one. A group
    // address of two or three levels reads most, text not at all; a bare
    // number may be a name and an empty field a missing group address, so
    // a line of the two tells nothing, nor does a line without a valid
    // group address. A file whose lines are even is read with the name in
    // the path.
    enum Layout { NameInPath = 0, AddressInPath };

    // What a read found besides its rows.
    struct Summary
    {
        Layout layout = NameInPath;
        // The lines did not tell the layout, and some of them would have
        // given a datapoint in the other one.
        bool layoutUncertain = false;
        // Data lines that gave no datapoint: no valid group address, or
        // fewer than four fields. Empty lines and the header are not
        // counted.
        int skipped = 0;
    };

    // Skipped lines are logged one by one up to this many, the rest in one line.
    static constexpr int LoggedSkips = 100;

    // Bytes read between two progress updates.
    static constexpr qint64 ChunkSize = 64 * 1024;

    // Type and typeformat of a size text ("... (1 Bit)").
    static void sizeToType(const QString &size, QString *type, QString *typeformat);
    // The name within a group path "main.middle.name"; a name holding "."
    // stays whole. Fewer than three parts give "".
    static QString nameOfPath(const QString &path, int *parts);
    // Whether a text is a KNX group address: "a/b/c" (a 0-31, b 0-7, c
    // 0-255), "a/b" (a 0-31, b 0-2047) or "n" (0-65535), in decimal digits.
    // `canonical` receives it without leading zeros.
    static bool isGroupAddress(const QString &text, QString *canonical = nullptr);
    // One data line, in the layout its own fields suggest; false for a
    // line of fewer than four fields or without a valid group address.
    static bool parseLine(const QString &line, EtsExportRow *row);
    // The text of an export: UTF-8 when the bytes are valid UTF-8 (byte
    // order mark removed), Latin-1 otherwise.
    static QString decode(const QByteArray &bytes);
    // Every row of an export's text. The first line is the header unless it
    // has four fields: then it is a data line like the others. Lines end at
    // a LF, a CR LF or a lone CR.
    static QVector<EtsExportRow> parseText(const QString &text, const std::atomic_bool *abort = nullptr,
                                           Summary *summary = nullptr);

    // Reads a whole file into the table: a row per group address, keyed 1,
    // 2, ... in the order of the file. `bytesRead` follows the reading;
    // `abort` stops it at the next chunk or line.
    static Result readTable(const QString &path, EtsImportTable *table, const std::atomic_bool *abort = nullptr,
                            std::atomic<qint64> *bytesRead = nullptr, qint64 *bytesTotal = nullptr,
                            Summary *summary = nullptr);
    // Reads and splits a whole file. `bytesRead` and `bytesTotal` follow
    // the reading; `abort` stops it at the next chunk or line.
    static Result readFile(const QString &path, QVector<EtsExportRow> *rows, const std::atomic_bool *abort = nullptr,
                           std::atomic<qint64> *bytesRead = nullptr, qint64 *bytesTotal = nullptr,
                           Summary *summary = nullptr);
};

#endif // ETSEXPORTREADER_H
