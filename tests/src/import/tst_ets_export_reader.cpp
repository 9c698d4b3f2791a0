// The ETS OPC export reader: size texts, group paths, lines and whole files
// in both encodings, odd rows, and files that cannot be read.

#include "EtsExportReader.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <unistd.h>

// A column of the current data row, as an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TRELMARK_ETS_DATA "/") + name;
}

QString rowText(const EtsExportRow &row)
{
    return QStringList({row.name, row.address, row.type, row.typeformat}).join(QLatin1Char('|'));
}

} // namespace

class tst_ets_export_reader : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void paths_data();
    void paths();
    void lines_data();
    void lines();
    void files_data();
    void files();
    void unreadable_data();
    void unreadable();
    void abortStops();
    void fileAndMemoryAgree_data();
    void fileAndMemoryAgree();
};

void tst_ets_export_reader::sizes_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typeformat");
    QTest::newRow("1 bit") << "EIS 1 'Switching' (1 Bit)" << "dtp_1" << "";
    QTest::newRow("2 bit") << "(2 Bit)" << "dtp_2" << "";
    QTest::newRow("4 bit") << "EIS 2 'Dimming' (4 Bit)" << "dtp_3" << "";
    QTest::newRow("1 byte") << "Uncertain (1 Byte)" << "1 BYTE" << "001";
    QTest::newRow("2 byte") << "(2 Byte)" << "2 BYTE" << "";
    QTest::newRow("3 byte") << "(3 Byte)" << "3 BYTE" << "";
    QTest::newRow("4 byte") << "(4 Byte)" << "4 BYTE" << "";
    QTest::newRow("14 byte") << "EIS 15 'Text' (14 Byte)" << "dtp_16" << "";
    QTest::newRow("no marker") << "uncertain" << "" << "";
    QTest::newRow("marker case") << "(1 bit)" << "" << "";
    // A later marker of the table wins; "(1 Byte)" still gives the format.
    QTest::newRow("two markers") << "(1 Byte) (14 Byte)" << "dtp_16" << "001";
    QTest::newRow("bit before byte") << "(1 Bit)(2 Byte)" << "2 BYTE" << "";
}

void tst_ets_export_reader::sizes()
{
    QFETCH(QString, size);
    QFETCH(QString, type);
    QFETCH(QString, typeformat);
    QString gotType = QStringLiteral("x"), gotFormat = QStringLiteral("x");
    EtsExportReader::sizeToType(size, &gotType, &gotFormat);
    QCOMPARE(gotType, type);
    QCOMPARE(gotFormat, typeformat);
}

void tst_ets_export_reader::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("parts");
    QTest::newRow("three parts") << "A.B.C" << "C" << 3;
    QTest::newRow("name with dots kept whole") << "Heizung.OG.Temp. Bad 1.2" << "Temp. Bad 1.2" << 5;
    QTest::newRow("four parts") << "A.B.C.D" << "C.D" << 4;
    QTest::newRow("two parts") << "A.B" << "" << 2;
    QTest::newRow("one part") << "Alles" << "" << 1;
    QTest::newRow("empty parts") << ".." << "" << 3;
    QTest::newRow("empty name") << "A.B." << "" << 3;
}

void tst_ets_export_reader::paths()
{
    QFETCH(QString, path);
    int parts = -1;
    QCOMPARE(EtsExportReader::nameOfPath(path, &parts), FETCHED(QString, name));
    QCOMPARE(parts, FETCHED(int, parts));
}

void tst_ets_export_reader::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("row");
    QTest::newRow("four fields") << "A.B.C\t1/2/3\tEIS 1 (1 Bit)\tLow" << true << "C|1/2/3|dtp_1|";
    QTest::newRow("more fields") << "A.B.C\t1/2/3\t(1 Byte)\tLow\t\tx" << true << "C|1/2/3|1 BYTE|001";
    QTest::newRow("empty fields count") << "A.B.C\t\t\t" << true << "C|||";
    QTest::newRow("three fields") << "A.B.C\t1/2/3\t(1 Bit)" << false << "";
    QTest::newRow("empty line") << "" << false << "";
    QTest::newRow("address unchecked") << "A.B.C\tnot an address\t(2 Byte)\t" << true << "C|not an address|2 BYTE|";
    QTest::newRow("short path") << "A.B\t1/2/3\t(1 Bit)\t" << true << "|1/2/3|dtp_1|";
}

void tst_ets_export_reader::lines()
{
    QFETCH(QString, line);
    QFETCH(bool, kept);
    if (line.startsWith(QLatin1String("A.B\t")))
        QTest::ignoreMessage(QtWarningMsg,
                             "Not possible to extract group address due Address field in OPC file is corrupted "
                             "(too few arguments, found: 2, expected: 3");
    EtsExportRow row;
    QCOMPARE(EtsExportReader::parseLine(line, &row), kept);
    if (kept)
        QCOMPARE(rowText(row), FETCHED(QString, row));
}

void tst_ets_export_reader::files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::newRow("latin-1, CR LF") << "ets_latin1.esf" << 17;
    QTest::newRow("utf-8, LF") << "ets_utf8.esf" << 17;
    QTest::newRow("header only") << "ets_header_only.esf" << 0;
}

// Both encodings give the same rows, umlauts included; odd rows are
// skipped, a short group path gives an empty name.
void tst_ets_export_reader::files()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    if (count > 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too few arguments, found: 2")));
    QVector<EtsExportRow> rows;
    std::atomic<qint64> read{0};
    qint64 total = 0;
    QCOMPARE(EtsExportReader::readFile(fixture(file), &rows, nullptr, &read, &total), EtsExportReader::ReadOk);
    QCOMPARE(rows.size(), count);
    QCOMPARE(read.load(), total);
    if (count == 0)
        return;
    QCOMPARE(rowText(rows.at(0)), QStringLiteral("Licht Küche schalten|1/1/1|dtp_1|"));
    QCOMPARE(rowText(rows.at(2)), QStringLiteral("Dimmer Flur Wert|1/1/3|1 BYTE|001"));
    // The same name in another middle group stays a datapoint of its own.
    QCOMPARE(rowText(rows.at(4)), QStringLiteral("Licht Küche schalten|1/2/1|dtp_1|"));
    QCOMPARE(rowText(rows.at(5)), QStringLiteral("Temp. Bad Ist|2/1/1|2 BYTE|"));
    QCOMPARE(rowText(rows.at(7)), QStringLiteral("Dimmen Bad|3/1/2|dtp_3|"));
    QCOMPARE(rowText(rows.at(11)), QStringLiteral("Zählerstand|5/0/3|4 BYTE|"));
    QCOMPARE(rowText(rows.at(12)), QStringLiteral("Störung Text|6/0/1|dtp_16|"));
    QCOMPARE(rowText(rows.at(13)), QStringLiteral("|7/0/1|dtp_1|"));
    QCOMPARE(rowText(rows.at(14)), QStringLiteral("Priorität|7/0/2|dtp_2|"));
    QCOMPARE(rowText(rows.at(15)), QStringLiteral("Unbekannt|7/0/3||"));
    QCOMPARE(rowText(rows.at(16)), QStringLiteral("Leerfelder|||"));
}

void tst_ets_export_reader::unreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("empty path") << "empty" << int(EtsExportReader::ReadNotFound);
    QTest::newRow("missing") << "missing" << int(EtsExportReader::ReadNotFound);
    QTest::newRow("folder") << "folder" << int(EtsExportReader::ReadNotOpened);
    QTest::newRow("no read right") << "unreadable" << int(EtsExportReader::ReadNotOpened);
}

void tst_ets_export_reader::unreadable()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path;
    if (kind == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("gone.esf"));
    } else if (kind == QLatin1String("folder")) {
        path = dir.filePath(QStringLiteral("folder.esf"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.esf")));
    } else if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("read rights do not bind the super user");
        path = dir.filePath(QStringLiteral("locked.esf"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("ets_latin1.esf")), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    QVector<EtsExportRow> rows{EtsExportRow()};
    QCOMPARE(int(EtsExportReader::readFile(path, &rows)), FETCHED(int, result));
    QVERIFY(rows.isEmpty());
}

// A large export stops at the abort flag, before or while splitting.
void tst_ets_export_reader::abortStops()
{
    QString text = QStringLiteral("header\n");
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("H.M.Name %1\t1/1/%1\t(1 Bit)\t\n").arg(i);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("large.esf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
    file.close();
    std::atomic_bool stop{true};
    QVector<EtsExportRow> rows;
    QCOMPARE(EtsExportReader::readFile(file.fileName(), &rows, &stop), EtsExportReader::ReadAborted);
    QCOMPARE(EtsExportReader::parseText(text, &stop).size(), 0);
    stop = false;
    QCOMPARE(EtsExportReader::readFile(file.fileName(), &rows, &stop), EtsExportReader::ReadOk);
    QCOMPARE(rows.size(), 20000);
}

void tst_ets_export_reader::fileAndMemoryAgree_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    // A zero byte in a Latin-1 export is a character: the rows after it stay.
    const char zero[] = "header\nH.M.Li\0cht\t1/1/1\t(1 Bit)\t\nH.M.K\xfc"
                        "che\t1/1/2\t(1 Bit)\t\n";
    QTest::newRow("zero byte, latin-1")
        << QByteArray(zero, int(sizeof(zero)) - 1)
        << QStringList{QStringLiteral("Li") + QChar(0) + QStringLiteral("cht|1/1/1|dtp_1|"),
                       QStringLiteral("Küche|1/1/2|dtp_1|")};
    // A byte order mark inside a UTF-8 export is a character as well, also
    // where it opens a field; only the file's own mark is left out.
    QTest::newRow("byte order marks, utf-8")
        << QByteArray("\xEF\xBB\xBFheader\n\xEF\xBB\xBFH.M.Licht\t\xEF\xBB\xBF"
                      "1/1/1\t(1 Bit)\t\nH.M.K\xC3\xBC"
                      "che\t1/1/2\t(1 Bit)\t\n")
        << QStringList{QStringLiteral("Licht|") + QChar(0xFEFF) + QStringLiteral("1/1/1|dtp_1|"),
                       QStringLiteral("Küche|1/1/2|dtp_1|")};
}

// An export read from a file gives the rows that its bytes give in memory.
void tst_ets_export_reader::fileAndMemoryAgree()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("export.esf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVector<EtsExportRow> read;
    QCOMPARE(EtsExportReader::readFile(file.fileName(), &read), EtsExportReader::ReadOk);
    const QVector<EtsExportRow> parsed = EtsExportReader::parseText(EtsExportReader::decode(bytes));
    QStringList fromFile, fromMemory;
    for (const EtsExportRow &row : read)
        fromFile << rowText(row);
    for (const EtsExportRow &row : parsed)
        fromMemory << rowText(row);
    QCOMPARE(fromFile, rows);
    QCOMPARE(fromMemory, rows);
}

QTEST_GUILESS_MAIN(tst_ets_export_reader)
#include "tst_ets_export_reader.moc"
