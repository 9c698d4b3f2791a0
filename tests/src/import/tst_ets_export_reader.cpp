// The ETS OPC export reader: size texts, group paths, group addresses,
// lines and whole files in both layouts, both encodings and all line ends,
// with or without a header, the layout of a file decided from its lines or
// left uncertain, lines without a group address, and files that cannot be
// read.

#include "EtsExportReader.h"
#include "PipeWaitGuard.h"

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
    void groupAddresses_data();
    void groupAddresses();
    void lines_data();
    void lines();
    void files_data();
    void files();
    void realFiles_data();
    void realFiles();
    void manySkippedLines();
    void unreadable_data();
    void unreadable();
    void abortStops();
    void fileAndMemoryAgree_data();
    void fileAndMemoryAgree();
    void layouts_data();
    void layouts();
    void lineBreakAcrossChunks_data();
    void lineBreakAcrossChunks();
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

void tst_ets_export_reader::groupAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical"); // "" for no group address
    QTest::newRow("three levels") << "1/2/3" << "1/2/3";
    QTest::newRow("three levels, highest") << "31/7/255" << "31/7/255";
    QTest::newRow("three levels, lowest") << "0/0/0" << "0/0/0";
    QTest::newRow("main too large") << "32/0/0" << "";
    QTest::newRow("middle too large") << "0/8/0" << "";
    QTest::newRow("sub too large") << "0/0/256" << "";
    QTest::newRow("two levels, highest") << "31/2047" << "31/2047";
    QTest::newRow("two levels, sub too large") << "0/2048" << "";
    QTest::newRow("two levels, main too large") << "32/0" << "";
    QTest::newRow("free, highest") << "65535" << "65535";
    QTest::newRow("free, too large") << "65536" << "";
    QTest::newRow("far too large") << "99999999999999999999" << "";
    QTest::newRow("leading zeros") << "01/002/0003" << "1/2/3";
    QTest::newRow("zero parts") << "00/000/00" << "0/0/0";
    QTest::newRow("four levels") << "1/2/3/4" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("empty part") << "1//3" << "";
    QTest::newRow("trailing slash") << "1/2/" << "";
    QTest::newRow("blank") << " 1/2/3" << "";
    QTest::newRow("sign") << "+1/2/3" << "";
    QTest::newRow("dots") << "1.2.3" << "";
    QTest::newRow("text") << "Kitchen light" << "";
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661/\u0662/\u0663") << "";
}

void tst_ets_export_reader::groupAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    QString got = QStringLiteral("x");
    QCOMPARE(EtsExportReader::isGroupAddress(text, &got), !canonical.isEmpty());
    if (!canonical.isEmpty())
        QCOMPARE(got, canonical);
}

void tst_ets_export_reader::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("row");
    QTest::newRow("four fields") << "A.B.C\t1/2/3\tEIS 1 (1 Bit)\tLow" << true << "C|1/2/3|dtp_1|";
    QTest::newRow("more fields") << "A.B.C\t1/2/3\t(1 Byte)\tLow\t\tx" << true << "C|1/2/3|1 BYTE|001";
    QTest::newRow("three fields") << "A.B.C\t1/2/3\t(1 Bit)" << false << "";
    QTest::newRow("empty line") << "" << false << "";
    QTest::newRow("short path") << "A.B\t1/2/3\t(1 Bit)\t" << true << "|1/2/3|dtp_1|";
    QTest::newRow("two levels, free") << "A.B.C\t5/1000\t(1 Bit)\t" << true << "C|5/1000|dtp_1|";
    QTest::newRow("leading zeros") << "A.B.C\t01/02/003\t(1 Bit)\t" << true << "C|1/2/3|dtp_1|";
    // No group address in either layout: never a datapoint.
    QTest::newRow("empty fields") << "A.B.C\t\t\t" << false << "";
    QTest::newRow("text for address") << "A.B.C\tnot an address\t(2 Byte)\t" << false << "";
    QTest::newRow("address out of range") << "A.B.C\t1/8/1\t(1 Bit)\t" << false << "";
    // As ETS writes it: the group address ends the group path, the name follows.
    QTest::newRow("address in path") << "Lights.Ground floor.0/0/1\tKitchen light\tEIS 1 'Switching' (1 Bit)\tLow\t"
                                     << true << "Kitchen light|0/0/1|dtp_1|";
    QTest::newRow("address in path, dots in groups")
        << QString::fromUtf8("Haus.EG.K\u00fcche.1/1/1\tLicht. Decke\tUncertain (1 Byte)\tLow\t") << true
        << "Licht. Decke|1/1/1|1 BYTE|001";
    QTest::newRow("address in path, no groups") << "1/2\tLicht\t(1 Bit)\t" << true << "Licht|1/2|dtp_1|";
    QTest::newRow("address in path, free") << "A.B.4711\tLicht\t(1 Bit)\t" << true << "Licht|4711|dtp_1|";
    QTest::newRow("address in path, no name") << "A.B.1/1/1\t\t(1 Bit)\t" << true << "|1/1/1|dtp_1|";
    // Both fields read as group addresses: the older layout stands.
    QTest::newRow("both fields addresses") << "A.B.1/1/1\t2/2/2\t(1 Bit)\t" << true << "1/1/1|2/2/2|dtp_1|";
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
    QTest::newRow("latin-1, CR LF") << "ets_latin1.esf" << 16;
    QTest::newRow("utf-8, LF") << "ets_utf8.esf" << 16;
    QTest::newRow("header only") << "ets_header_only.esf" << 0;
}

// Both encodings give the same rows, umlauts included; odd rows are
// skipped, a short group path gives an empty name.
void tst_ets_export_reader::files()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    if (count > 0) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too few arguments, found: 2")));
        QTest::ignoreMessage(QtWarningMsg, "ETS export line 18 skipped: fewer than four fields");
        QTest::ignoreMessage(QtWarningMsg, "ETS export line 20 skipped: \"\" is no KNX group address");
    }
    QVector<EtsExportRow> rows;
    std::atomic<qint64> read{0};
    qint64 total = 0;
    EtsExportReader::Summary summary;
    summary.layout = EtsExportReader::AddressInPath;
    QCOMPARE(EtsExportReader::readFile(fixture(file), &rows, nullptr, &read, &total, &summary), EtsExportReader::ReadOk);
    QCOMPARE(rows.size(), count);
    QCOMPARE(read.load(), total);
    QCOMPARE(summary.layout, EtsExportReader::NameInPath);
    QCOMPARE(summary.skipped, count > 0 ? 2 : 0);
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
}

void tst_ets_export_reader::realFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("latin-1, CR LF") << "ets_real_latin1.esf";
    QTest::newRow("utf-8, CR LF") << "ets_real_utf8.esf";
}

// Exports as ETS writes them, in both encodings: the name from the second
// field, the group address from the end of the group path whatever dots
// the groups hold, all size texts; a line whose name is itself a number
// is read as the others. Lines without a valid group address are left out
// and logged by their number; an empty line is no skipped line.
void tst_ets_export_reader::realFiles()
{
    QFETCH(QString, file);
    QTest::ignoreMessage(QtWarningMsg, "ETS export line 16 skipped: \"32/0/1\" is no KNX group address");
    QTest::ignoreMessage(QtWarningMsg, "ETS export line 17 skipped: \"1/8/1\" is no KNX group address");
    QTest::ignoreMessage(QtWarningMsg, "ETS export line 18 skipped: \"Ohne Adresse\" is no KNX group address");
    QTest::ignoreMessage(QtWarningMsg, "ETS export line 19 skipped: fewer than four fields");
    QVector<EtsExportRow> rows;
    EtsExportReader::Summary summary;
    QCOMPARE(EtsExportReader::readFile(fixture(file), &rows, nullptr, nullptr, nullptr, &summary),
             EtsExportReader::ReadOk);
    QCOMPARE(summary.layout, EtsExportReader::AddressInPath);
    QCOMPARE(summary.skipped, 4);
    QStringList texts;
    for (const EtsExportRow &row : rows)
        texts << rowText(row);
    QCOMPARE(texts, QStringList({QStringLiteral("Licht Küche schalten|1/1/1|dtp_1|"),
                                 QStringLiteral("Licht Küche status|1/1/2|dtp_1|"),
                                 QStringLiteral("Dimmen Küche|1/1/3|dtp_3|"),
                                 QStringLiteral("Helligkeit Küche|1/1/4|1 BYTE|001"),
                                 QStringLiteral("Steckdose Küche schalten|1/1/5|dtp_1|"),
                                 QStringLiteral("Steckdose Küche status|1/1/6|dtp_1|"),
                                 QStringLiteral("Jalousie Bad Position|2/3/10|1 BYTE|001"),
                                 QStringLiteral("Temp. Bad Ist|3/1/1|2 BYTE|"),
                                 QStringLiteral("Temp. Bad Soll|3/1/2|2 BYTE|"),
                                 QStringLiteral("Störung Text|4/0/1|dtp_16|"),
                                 QStringLiteral("Zählerstand Strom|4/0/2|4 BYTE|"),
                                 QStringLiteral("Alles aus|5/1000|dtp_1|"),
                                 QStringLiteral("Szene Nacht|12345|1 BYTE|001"),
                                 QStringLiteral("1|4/1/1|1 BYTE|001")}));
}

// A file of many bad lines: every one is counted, the log names the first
// ones and sums up the rest in one line.
void tst_ets_export_reader::manySkippedLines()
{
    const int bad = EtsExportReader::LoggedSkips + 50;
    QByteArray bytes("header\r\n");
    for (int i = 0; i < bad; ++i)
        bytes += "H.M.Name\tno address\t(1 Bit)\t\r\n";
    bytes += "H.M.Name\t1/1/1\t(1 Bit)\t\r\n";
    for (int i = 0; i < EtsExportReader::LoggedSkips; ++i)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("ETS export line %1 skipped: \"no address\" is no "
                                                                     "KNX group address")
                                                          .arg(i + 2)));
    QTest::ignoreMessage(QtWarningMsg, "ETS export: 50 more lines skipped");
    EtsExportReader::Summary summary;
    const QVector<EtsExportRow> rows = EtsExportReader::parseText(EtsExportReader::decode(bytes), nullptr, &summary);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(summary.skipped, bad);
}

void tst_ets_export_reader::unreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("empty path") << "empty" << int(EtsExportReader::ReadNotFound);
    QTest::newRow("missing") << "missing" << int(EtsExportReader::ReadNotFound);
    QTest::newRow("folder") << "folder" << int(EtsExportReader::ReadNotOpened);
    QTest::newRow("no read right") << "unreadable" << int(EtsExportReader::ReadNotOpened);
    QTest::newRow("a named pipe") << "pipe" << int(EtsExportReader::ReadNotOpened);
    QTest::newRow("a link to a device") << "device" << int(EtsExportReader::ReadNotOpened);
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
    } else if (kind == QLatin1String("pipe")) {
        path = dir.filePath(QStringLiteral("pipe.esf"));
        QVERIFY(PipeWaitGuard::makePipe(path));
    } else if (kind == QLatin1String("device")) {
        path = dir.filePath(QStringLiteral("device.esf"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    QVector<EtsExportRow> rows{EtsExportRow()};
    PipeWaitGuard guard(path);
    const int read = int(EtsExportReader::readFile(path, &rows));
    guard.stop();
    QVERIFY2(guard.released() == 0, "the reader waited in open() on the pipe until the test wrote to it");
    QCOMPARE(read, FETCHED(int, result));
    QVERIFY(rows.isEmpty());
}

// A large export stops at the abort flag, before or while splitting.
void tst_ets_export_reader::abortStops()
{
    QString text = QStringLiteral("header\n");
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("H.M.Name %1\t%1\t(1 Bit)\t\n").arg(i);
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
    QTest::addColumn<int>("skipped");
    // A zero byte in a Latin-1 export is a character: the rows after it stay.
    const char zero[] = "header\nH.M.Li\0cht\t1/1/1\t(1 Bit)\t\nH.M.K\xfc"
                        "che\t1/1/2\t(1 Bit)\t\n";
    QTest::newRow("zero byte, latin-1")
        << QByteArray(zero, int(sizeof(zero)) - 1)
        << QStringList{QStringLiteral("Li") + QChar(0) + QStringLiteral("cht|1/1/1|dtp_1|"),
                       QStringLiteral("Küche|1/1/2|dtp_1|")}
        << 0;
    // A byte order mark inside a UTF-8 export is a character as well, also
    // where it opens a name; only the file's own mark is left out. Before a
    // group address it makes the address none.
    QTest::newRow("byte order marks, utf-8")
        << QByteArray("\xEF\xBB\xBFheader\n\xEF\xBB\xBFH.M.\xEF\xBB\xBFLicht\t1/1/1\t(1 Bit)\t\nH.M.K\xC3\xBC"
                      "che\t1/1/2\t(1 Bit)\t\nH.M.Flur\t\xEF\xBB\xBF"
                      "1/1/3\t(1 Bit)\t\n")
        << QStringList{QChar(0xFEFF) + QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("Küche|1/1/2|dtp_1|")}
        << 1;
    QTest::newRow("byte order mark opens the name, address in path")
        << QByteArray("header\nH.M.1/1/1\t\xEF\xBB\xBFLicht\t(1 Bit)\t\nH.M.1/1/2\tK\xC3\xBC"
                      "che\t(1 Bit)\t\n")
        << QStringList{QChar(0xFEFF) + QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("Küche|1/1/2|dtp_1|")}
        << 0;
    // The layout is the file's: a line whose name reads as a group address
    // follows the others, in either layout.
    QTest::newRow("address in path, a name is a number")
        << QByteArray("h\r\nL.EG.1/1/1\tLicht\t(1 Bit)\t\r\nL.EG.1/1/2\t7\t(1 Bit)\t\r\nL.EG.1/1/3\t2/1\t(1 Bit)\t\r\n")
        << QStringList{QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("7|1/1/2|dtp_1|"),
                       QStringLiteral("2/1|1/1/3|dtp_1|")}
        << 0;
    QTest::newRow("name in path, a name ends in a number")
        << QByteArray("h\nL.EG.Licht\t1/1/1\t(1 Bit)\t\nL.EG.Temp 1.5\t1/1/2\t(1 Bit)\t\nL.EG.Bad\t1/1/3\t(1 Bit)\t\n")
        << QStringList{QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("Temp 1.5|1/1/2|dtp_1|"),
                       QStringLiteral("Bad|1/1/3|dtp_1|")}
        << 0;
    // In a file read with the name in the path, a line of the other layout
    // has no valid address: left out, never a datapoint with a text address.
    QTest::newRow("name in path, one line of the other layout")
        << QByteArray("h\nL.EG.Licht\t1/1/1\t(1 Bit)\t\nL.EG.Bad\t1/1/3\t(1 Bit)\t\nL.EG.1/1/4\tFlur\t(1 Bit)\t\n")
        << QStringList{QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("Bad|1/1/3|dtp_1|")} << 1;
    QTest::newRow("address in path, one line of the other layout")
        << QByteArray("h\nL.EG.1/1/1\tLicht\t(1 Bit)\t\nL.EG.1/1/3\tBad\t(1 Bit)\t\nL.EG.Flur\t1/1/4\t(1 Bit)\t\n")
        << QStringList{QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("Bad|1/1/3|dtp_1|")} << 1;
    // Without a header the file's byte order mark is left out of the first
    // data line, which is read like the others.
    QTest::newRow("no header, byte order mark, utf-8")
        << QByteArray("\xEF\xBB\xBF" "1/1/1\tLicht\t(1 Bit)\t\n1/1/2\tK\xC3\xBC" "che\t(1 Bit)\t\n")
        << QStringList{QStringLiteral("Licht|1/1/1|dtp_1|"), QStringLiteral("Küche|1/1/2|dtp_1|")} << 0;
    // Latin-1 umlauts and leading zeros in the path.
    QTest::newRow("address in path, latin-1")
        << QByteArray("h\r\nHaus.EG.K\xfc" "che.01/1/001\tLicht K\xfc" "che\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n")
        << QStringList{QStringLiteral("Licht Küche|1/1/1|dtp_1|")} << 0;
}

// An export read from a file gives the rows that its bytes give in memory.
void tst_ets_export_reader::fileAndMemoryAgree()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(int, skipped);
    // Read twice, so each warning twice.
    for (int i = 0; i < 2 * skipped; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ETS export line \\d+ skipped")));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("export.esf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVector<EtsExportRow> read;
    EtsExportReader::Summary fromFileSummary, fromMemorySummary;
    QCOMPARE(EtsExportReader::readFile(file.fileName(), &read, nullptr, nullptr, nullptr, &fromFileSummary),
             EtsExportReader::ReadOk);
    const QVector<EtsExportRow> parsed =
        EtsExportReader::parseText(EtsExportReader::decode(bytes), nullptr, &fromMemorySummary);
    QCOMPARE(fromFileSummary.skipped, skipped);
    QCOMPARE(fromMemorySummary.skipped, skipped);
    QCOMPARE(fromFileSummary.layout, fromMemorySummary.layout);
    QStringList fromFile, fromMemory;
    for (const EtsExportRow &row : read)
        fromFile << rowText(row);
    for (const EtsExportRow &row : parsed)
        fromMemory << rowText(row);
    QCOMPARE(fromFile, rows);
    QCOMPARE(fromMemory, rows);
}

namespace {

const char UncertainLayout[] = "ETS export: the lines do not tell which field holds the group address; read with "
                               "the name in the group path and the group address in the second field";

QString skippedNoAddress(int line, const QString &address)
{
    return QStringLiteral("ETS export line %1 skipped: \"%2\" is no KNX group address").arg(line).arg(address);
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `count` rows of `format` with a number from 1 and a group address from
// `first` + 1; `odd` (when given) stands at index `at`.
QStringList numbered(const char *format, int count, int first, int at = -1, const QString &odd = QString())
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << QString::fromLatin1(format).arg(i).arg(first + i);
    if (at >= 0)
        rows.insert(at, odd);
    return rows;
}

} // namespace

void tst_ets_export_reader::layouts_data()
{
    QTest::addColumn<QString>("file"); // a fixture, or "" for the bytes
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("uncertain");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("warnings");
    const int nameInPath = EtsExportReader::NameInPath, addressInPath = EtsExportReader::AddressInPath;

    // Names that are numbers are free group addresses too; the group
    // address of three levels beside them tells the layout, and the line
    // whose address is missing is skipped, in both layouts.
    QTest::newRow("older layout, numbers for names, an address missing")
        << "ets_numbers_name_in_path.esf" << QByteArray() << nameInPath << false
        << QStringList{"1|4/0/1|1 BYTE|001", "2|4/0/2|1 BYTE|001", "3|4/0/3|dtp_1|"}
        << QStringList{skippedNoAddress(5, "")};
    QTest::newRow("older layout, numbers for names, an address out of range")
        << "" << QByteArray("h\nS.Z.1\t4/0/1\t(1 Bit)\t\nS.Z.2\t4/0/2\t(1 Bit)\t\nS.Z.3\t4/8/3\t(1 Bit)\t\n")
        << nameInPath << false << QStringList{"1|4/0/1|dtp_1|", "2|4/0/2|dtp_1|"}
        << QStringList{skippedNoAddress(4, "4/8/3")};
    QTest::newRow("ETS layout, numbers for names, an address out of range")
        << "ets_numbers_address_in_path.esf" << QByteArray() << addressInPath << false
        << QStringList{"1|4/0/1|1 BYTE|001", "2|4/0/2|1 BYTE|001", "3|4/0/3|dtp_1|"}
        << QStringList{skippedNoAddress(5, "4/8/4")};
    QTest::newRow("ETS layout, two levels beside a number")
        << "" << QByteArray("h\nS.Z.1/20\t5\t(1 Bit)\t\n") << addressInPath << false
        << QStringList{"5|1/20|dtp_1|"} << QStringList();
    // Each line counts once: a name that reads as a group address of three
    // levels does not outweigh the lines beside it.
    QTest::newRow("numbers and text outweigh three levels")
        << "" << QByteArray("h\nS.Z.7\tLicht\t(1 Bit)\t\nS.Z.8\tFlur\t(1 Bit)\t\nS.Z.1\t4/0/1\t(1 Bit)\t\n")
        << addressInPath << false << QStringList{"Licht|7|dtp_1|", "Flur|8|dtp_1|", "4/0/1|1|dtp_1|"}
        << QStringList();
    QTest::newRow("ETS layout, free addresses, a name like an address")
        << "ets_free_name_like_address.esf" << QByteArray() << addressInPath << false
        << numbered("Szene %1|%2|1 BYTE|001", 14, 100, 8, "1/2|116|1 BYTE|001") << QStringList();
    QTest::newRow("ETS layout, free addresses, one line of the older layout")
        << "ets_free_one_older_line.esf" << QByteArray() << addressInPath << false
        << numbered("Kanal %1|%2|dtp_1|", 15, 200) << QStringList{skippedNoAddress(10, "Licht Bad")};
    // An empty name is a name; only an empty group address damages a line.
    QTest::newRow("ETS layout, no names")
        << "ets_no_names.esf" << QByteArray() << addressInPath << false
        << QStringList{"|1/1/1|dtp_1|", "|1/1/2|dtp_1|", "|3/1/1|2 BYTE|"} << QStringList();
    // A line that reads in one layout only because a field is empty may as
    // well be a line of the other with its group address missing: beside a
    // bare number it tells nothing, and it never outweighs a group address
    // of levels.
    QTest::newRow("numbers in both fields, the last address missing")
        << "ets_empty_address_last.esf" << QByteArray() << nameInPath << true
        << numbered("%1|%2|1 BYTE|001", 3, 100) << QStringList{UncertainLayout, skippedNoAddress(5, "")};
    QTest::newRow("numbers in both fields, dotted names, the last address missing")
        << "ets_empty_address_dotted_names.esf" << QByteArray() << nameInPath << true
        << numbered("Raum.%1|%2|1 BYTE|001", 2, 200) << QStringList{UncertainLayout, skippedNoAddress(4, "")};
    QTest::newRow("numbers in both fields, an address missing, one out of range")
        << "ets_empty_address_out_of_range.esf" << QByteArray() << nameInPath << true
        << numbered("%1|%2|1 BYTE|001", 3, 100)
        << QStringList{UncertainLayout, skippedNoAddress(5, ""), skippedNoAddress(6, "99999")};
    QTest::newRow("three levels, then two addresses missing")
        << "ets_empty_addresses_after_levels.esf" << QByteArray() << nameInPath << false
        << QStringList{"1|4/0/1|1 BYTE|001"} << QStringList{skippedNoAddress(3, ""), skippedNoAddress(4, "")};
    // The same in the ETS layout, the last group address missing in the
    // path: not told either.
    QTest::newRow("ETS layout, numbers in both fields, the last address missing")
        << "ets_empty_path_address_last.esf" << QByteArray() << nameInPath << true
        << numbered("%2|%1|1 BYTE|001", 3, 100, 3, "|4|1 BYTE|001") << QStringList{UncertainLayout};
    // A file that cannot be told: the older layout, with a warning.
    QTest::newRow("a line of each layout and one of numbers")
        << "ets_layout_tie.esf" << QByteArray() << nameInPath << true
        << QStringList{"Bad|1/1/2|dtp_1|", "3|7|dtp_1|"}
        << QStringList{UncertainLayout, skippedNoAddress(2, "Flur")};
    QTest::newRow("numbers in both fields")
        << "" << QByteArray("h\nS.Z.1\t2\t(1 Bit)\t\nS.Z.3\t4\t(1 Bit)\t\n") << nameInPath << true
        << QStringList{"1|2|dtp_1|", "3|4|dtp_1|"} << QStringList{UncertainLayout};
    // Nothing to tell where no line has a group address in its path.
    QTest::newRow("no address in any path")
        << "" << QByteArray("h\nS.Z.Licht\t\t(1 Bit)\t\nS.Z.Flur\tx\t(1 Bit)\t\n") << nameInPath << false
        << QStringList() << QStringList{skippedNoAddress(2, ""), skippedNoAddress(3, "x")};
    // Without a header the first line is a data line like the others.
    QTest::newRow("no header") << "ets_no_header.esf" << QByteArray() << addressInPath << false
                               << QStringList{"Licht Flur|1/1/1|dtp_1|", "Licht Bad|1/1/2|dtp_1|",
                                              "Temp. Bad Ist|3/1/1|2 BYTE|"}
                               << QStringList();
    QTest::newRow("no header, the first line without address")
        << "" << QByteArray("S.Z.Licht\t\t(1 Bit)\t\nS.Z.Bad\t1/1/2\t(1 Bit)\t\n") << nameInPath << false
        << QStringList{"Bad|1/1/2|dtp_1|"} << QStringList{skippedNoAddress(1, "")};
    // Lines that end in a CR alone, as ETS writes them, or mixed.
    QTest::newRow("CR line ends, latin-1")
        << "ets_cr_only.esf" << QByteArray() << addressInPath << false
        << QStringList{QStringLiteral("Licht Küche schalten|1/1/1|dtp_1|"),
                       QStringLiteral("Licht Küche status|1/1/2|dtp_1|"), "Temp. Bad Ist|3/1/1|2 BYTE|"}
        << QStringList{skippedNoAddress(5, "1/8/1")};
    QTest::newRow("mixed line ends")
        << ""
        << QByteArray("h\rS.Z.Licht\t1/1/1\t(1 Bit)\t\r\nS.Z.Flur\t1/1/2\t(1 Bit)\t\n\rS.Z.Bad\t1/8/3\t(1 Bit)\t\r")
        << nameInPath << false << QStringList{"Licht|1/1/1|dtp_1|", "Flur|1/1/2|dtp_1|"}
        << QStringList{skippedNoAddress(5, "1/8/3")};
}

// Files in either layout, read from the file and from memory: the layout
// is never the swapped one, a damaged line is skipped and counted, a file
// that cannot be told is read in the older layout and says so.
void tst_ets_export_reader::layouts()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, warnings);
    QTemporaryDir dir;
    QString path = file.isEmpty() ? QString() : fixture(file);
    if (file.isEmpty()) {
        path = dir.filePath(QStringLiteral("export.esf"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    } else {
        bytes = fixtureBytes(file);
        QVERIFY(!bytes.isEmpty());
    }
    int skipped = 0;
    for (int i = 0; i < 2; ++i) {
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    }
    for (const QString &warning : warnings)
        skipped += warning.startsWith(QLatin1String("ETS export line "));

    QVector<EtsExportRow> read;
    EtsExportReader::Summary fromFile, fromMemory;
    fromFile.layoutUncertain = !FETCHED(bool, uncertain);
    fromMemory.layoutUncertain = !FETCHED(bool, uncertain);
    QCOMPARE(EtsExportReader::readFile(path, &read, nullptr, nullptr, nullptr, &fromFile), EtsExportReader::ReadOk);
    const QVector<EtsExportRow> parsed =
        EtsExportReader::parseText(EtsExportReader::decode(bytes), nullptr, &fromMemory);
    QStringList fileRows, memoryRows;
    for (const EtsExportRow &row : read)
        fileRows << rowText(row);
    for (const EtsExportRow &row : parsed)
        memoryRows << rowText(row);
    QCOMPARE(fileRows, rows);
    QCOMPARE(memoryRows, rows);
    for (const EtsExportReader::Summary &summary : {fromFile, fromMemory}) {
        QCOMPARE(int(summary.layout), FETCHED(int, layout));
        QCOMPARE(summary.layoutUncertain, FETCHED(bool, uncertain));
        QCOMPARE(summary.skipped, skipped);
    }
}

void tst_ets_export_reader::lineBreakAcrossChunks_data()
{
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF") << QByteArray("\n");
}

// A line break that falls on the end of a chunk read: every line keeps its
// number, a CR LF split between two chunks is one line break.
void tst_ets_export_reader::lineBreakAcrossChunks()
{
    QFETCH(QByteArray, lineBreak);
    QByteArray bytes = "header" + lineBreak;
    int lines = 1;
    const QByteArray line = "H.M.Name\t1/1/1\t(1 Bit)\t";
    // Lines up to one whose break opens on the last byte of the first
    // chunk (a CR LF with its CR last).
    while (bytes.size() + 2 * (line.size() + lineBreak.size()) < EtsExportReader::ChunkSize) {
        bytes += line + lineBreak;
        ++lines;
    }
    const int fill = int(EtsExportReader::ChunkSize) - 1 - bytes.size() - line.size();
    bytes += "H.M.Name" + QByteArray(fill, 'x') + line.mid(8) + lineBreak;
    ++lines;
    QVERIFY(bytes.size() >= EtsExportReader::ChunkSize);
    QCOMPARE(bytes.at(int(EtsExportReader::ChunkSize) - 1), lineBreak.at(0));
    bytes += "H.M.Name\t1/9/1\t(1 Bit)\t" + lineBreak + "H.M.Name\t1/1/2\t(1 Bit)\t" + lineBreak;
    lines += 2;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(skippedNoAddress(lines - 1, "1/9/1")));
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("export.esf")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    QVector<EtsExportRow> rows;
    EtsExportReader::Summary summary;
    QCOMPARE(EtsExportReader::readFile(out.fileName(), &rows, nullptr, nullptr, nullptr, &summary),
             EtsExportReader::ReadOk);
    QCOMPARE(rows.size(), lines - 2);
    QCOMPARE(summary.skipped, 1);
    QCOMPARE(rowText(rows.last()), QStringLiteral("Name|1/1/2|dtp_1|"));
}

QTEST_GUILESS_MAIN(tst_ets_export_reader)
#include "tst_ets_export_reader.moc"
