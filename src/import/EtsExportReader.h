#ifndef ETSEXPORTREADER_H
#define ETSEXPORTREADER_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>

class EtsImportTable;

// One group address of an ETS OPC export (*.esf): a TAB-separated line of
// group path, group address and size text.
struct EtsExportRow
{
    QString name;       // the group address name (third part of the path, kept whole)
    QString address;    // the group address as written in the file
    QString type;       // DPT tag or size placeholder ("1 BYTE" .. "4 BYTE"), "" when unknown
    QString typeformat; // "001" for one-byte objects, "" otherwise
};

// Reads ETS OPC exports. Thread-free: the file is read and split on any
// thread, into rows or into an import table.
class EtsExportReader
{
public:
    enum Result { ReadOk = 0, ReadNotFound, ReadNotOpened, ReadFailed, ReadAborted };

    // Bytes read between two progress updates.
    static constexpr qint64 ChunkSize = 64 * 1024;

    // Type and typeformat of a size text ("... (1 Bit)").
    static void sizeToType(const QString &size, QString *type, QString *typeformat);
    // The name within a group path "main.middle.name"; a name holding "."
    // stays whole. Fewer than three parts give "".
    static QString nameOfPath(const QString &path, int *parts);
    // One data line; false for a line of fewer than four fields.
    static bool parseLine(const QString &line, EtsExportRow *row);
    // The text of an export: UTF-8 when the bytes are valid UTF-8 (byte
    // order mark removed), Latin-1 otherwise.
    static QString decode(const QByteArray &bytes);
    // Every row of an export's text; the first line is the header.
    static QVector<EtsExportRow> parseText(const QString &text, const std::atomic_bool *abort = nullptr);

    // Reads a whole file into the table: a row per group address, keyed 1,
    // 2, ... in the order of the file. `bytesRead` follows the reading;
    // `abort` stops it at the next chunk or line.
    static Result readTable(const QString &path, EtsImportTable *table, const std::atomic_bool *abort = nullptr,
                            std::atomic<qint64> *bytesRead = nullptr, qint64 *bytesTotal = nullptr);
    // Reads and splits a whole file. `bytesRead` and `bytesTotal` follow
    // the reading; `abort` stops it at the next chunk or line.
    static Result readFile(const QString &path, QVector<EtsExportRow> *rows, const std::atomic_bool *abort = nullptr,
                           std::atomic<qint64> *bytesRead = nullptr, qint64 *bytesTotal = nullptr);
};

#endif // ETSEXPORTREADER_H
