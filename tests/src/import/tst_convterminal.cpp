// The terminal project converter on files written by the test: refusals and
// read errors, the version check, the record parsers, the project and floor
// questions, the merge of feedback addresses, the suffix tables and the
// elements each terminal function becomes, and the keys of the result.
#include "ConvTerminal.h"
#include "DriverStore.h"
#include "Info.h"
#include "TerminalTables.h"
#include "classlogs.h"
#include "database_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

// One group address of a fixture: "name=suffix", address, dpt.
struct Ga
{
    // The last "=" splits this text into name and suffix, so "A=B=ea" stands for the name "A=B"
    // with the suffix "ea".
    QString name;
    QString address;
    QString dpt = QStringLiteral("1.001");
    // The action text ends up in the datapoint's name: function "Dimmer" with action "brightness"
    // gives "Dimmer-brightness".
    QString action = QStringLiteral("act");
};
using GaList = QList<Ga>;

// Just the name is escaped here, since fixtures may put free text into it. Address, action and dpt
// go in raw and must be valid XML text as they stand.
QByteArray gaXml(const Ga &ga)
{
    QByteArray xml = "<group_address>";
    // A null address leaves the element out altogether, while an empty but non-null string would
    // still write an empty element. The merge rows use the null form to get a group address
    // without an address.
    if (!ga.address.isNull())
        xml += "<address>" + ga.address.toUtf8() + "</address>";
    xml += "<address_name>" + ga.name.toHtmlEscaped().toUtf8() + "</address_name><action>" + ga.action.toUtf8()
        + "</action><dpt_id>" + ga.dpt.toUtf8() + "</dpt_id></group_address>";
    return xml;
}

// Writes no id, so a function built here reads with id 0. The name is not escaped, and an empty
// list still gives an empty group_addresses element, which differs from leaving that element out.
QByteArray functionXml(const QString &name, int typeId, const GaList &addresses)
{
    QByteArray xml = "<function><name>" + name.toUtf8() + "</name><type_id>" + QByteArray::number(typeId)
        + "</type_id><group_addresses>";
    for (const Ga &ga : addresses)
        xml += gaXml(ga);
    return xml + "</group_addresses></function>";
}

// The description is derived from the name, "about Kitchen" for "Kitchen", so a test can tell the
// two fields apart in the result. The functions are inserted as finished XML.
QByteArray roomXml(const QString &name, const QByteArray &functions)
{
    return "<room><name>" + name.toUtf8() + "</name><description>about " + name.toUtf8()
        + "</description><type_id>2</type_id><functions>" + functions + "</functions></room>";
}

// Carries a name but no description, level or id. Tests of the fallback floor names therefore
// write their floors by hand.
QByteArray floorXml(const QString &name, const QByteArray &rooms)
{
    return "<floor><name>" + name.toUtf8() + "</name><rooms>" + rooms + "</rooms></floor>";
}

// Projects and version are inserted raw, so a caller can pass several project elements, a bare
// "<project/>" or a version that is no number.
QByteArray document(const QByteArray &projects, const QByteArray &version = "1")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><configuration><header><file><version>" + version
        + "</version></file></header><projects>" + projects + "</projects></configuration>";
}

// One project, one floor, one room holding the functions.
QByteArray singleRoom(const QByteArray &functions)
{
    // With one project and one floor the converter has nothing to ask, so a single convert()
    // reaches the end.
    return document("<project><name>P</name><floors>" + floorXml("F", roomXml("R", functions))
                    + "</floors></project>");
}

// Walks down one name at a time. A missing step yields an undefined value, whose toObject() is an
// empty object, so the walk goes on and ends empty instead of failing. An isEmpty() check on the
// result therefore also passes for a misspelt path.
QJsonObject objectAt(const QJsonObject &root, const QStringList &path)
{
    QJsonValue value = root;
    for (const QString &name : path)
        value = value.toObject().value(name);
    return value.toObject();
}

// The datapoints of the result, keyed by number written as text.
QJsonObject itemTable(const QJsonObject &data)
{
    return objectAt(data, {"items", "objects_list"});
}

// Rooms and the elements inside them sit in this one table and are told apart by their "type"
// value.
QJsonObject elementTable(const QJsonObject &data)
{
    return objectAt(data, {"elements", "objects_list"});
}

// QJsonObject hands out its keys sorted as text, so expected lists must be in that order too: "10"
// would come before "2".
QStringList keysOf(const QJsonObject &object)
{
    return object.keys();
}

// Entries that are no strings turn into empty strings and a value that is no array gives an empty
// list. Comparing with {"2", "3"} thus also proves that the keys are stored as text and not as
// numbers.
QStringList texts(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        list.append(entry.toString());
    return list;
}

// The elements of the result that are no rooms.
QJsonObject nonRooms(const QJsonObject &data)
{
    QJsonObject found;
    const QJsonObject all = elementTable(data);
    for (auto it = all.begin(); it != all.end(); ++it) {
        // 11 is the type that rooms carry in the result; keysAndPageStack checks that value on a
        // room itself.
        if (it.value().toObject().value("type").toInt() != 11)
            found.insert(it.key(), it.value());
    }
    return found;
}

} // namespace

// Needed for GaList to serve as a column type in merge_data. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace above.
Q_DECLARE_METATYPE(GaList)

class tst_ConvTerminal : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the tests through these slots and runs them in this order, so a new test must
    // be declared here to run at all. A slot ending in _data fills the rows for the slot of the
    // same name without that ending.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void construction_data();
    void construction();
    void refusedFileUntouched();
    void parseGroupAddress_data();
    void parseGroupAddress();
    void parseRecords();
    void projectQuestion();
    void floorQuestion();
    void merge_data();
    void merge();
    void pairTable_data();
    void pairTable();
    void functionTable_data();
    void functionTable();
    void elements_data();
    void elements();
    void keysAndPageStack();
    void floorsChosen_data();
    void floorsChosen();
    void datapointAndDriver();
    void missingParts();

private:
    QString write(const QByteArray &xml);
    // Converts to the end, answering the questions with the first project
    // and every floor; the progress values in `steps`.
    QJsonObject convertAll(ConvTerminal &converter, QList<int> *steps = nullptr);

    // Replaced before each test function and each data row, which also deletes the files of the
    // row before.
    std::unique_ptr<QTemporaryDir> dir;
    // Never reset, so that several fixtures within one test get different file names.
    int fileCount = 0;
};

// Runs once, before any converter exists. A failure here makes QtTest skip all the tests.
void tst_ConvTerminal::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
}

// Runs before each data row as well as before each test function. The support switch is static and
// shared by all converters, and two tests turn it off, so it has to be set again here or the rows
// after them would be refused.
void tst_ConvTerminal::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    ConvTerminal::setTerminalSupport(true);
}

void tst_ConvTerminal::cleanupTestCase()
{
    ConvTerminal::setTerminalSupport(false);
}

// QVERIFY cannot be used in a function that returns a value, as it leaves with a bare return. A
// fixture that cannot be written therefore ends the whole run.
QString tst_ConvTerminal::write(const QByteArray &xml)
{
    const QString path = dir->filePath(QStringLiteral("project%1.xml").arg(++fileCount));
    QFile file(path);
    // Comparing the count with the size also catches a short write. The file is closed when the
    // object goes out of scope, so the data is flushed before the caller hands the path to a
    // converter.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        qFatal("cannot write the fixture");
    return path;
}

// Each convert() runs until it is finished or needs an answer, and reports which through the
// progress signal. This loop supplies the answer and calls again. It relies on the signal arriving
// during the call, because the spy is read straight afterwards.
QJsonObject tst_ConvTerminal::convertAll(ConvTerminal &converter, QList<int> *steps)
{
    QSignalSpy spy(&converter, &ConvTerminal::progress);
    // Three rounds are enough for the longest course: the project question, the floor question and
    // the final run.
    for (int round = 0; round < 3; ++round) {
        converter.convert();
        const int step = spy.last().first().toInt();
        if (steps)
            steps->append(step);
        if (step == ConvTerminal::CONV_TERMINAL_PROGRESS_PROJECT_SELECTION) {
            converter.setProjectIndex(0);
        } else if (step == ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION) {
            // Selects every offered floor by its index; two floors give {0, 1}.
            QList<int> all;
            for (int i = 0; i < converter.getFloors().size(); ++i)
                all.append(i);
            converter.setFloorSel(all);
        } else {
            // Any other step, be it success or failure, is final. After a failure the data
            // returned below is empty.
            break;
        }
    }
    return converter.getConvertedData();
}

// Codes expected here: 0 for none, 1 when the file cannot be opened, 3 when the XML cannot be
// read, 1000 when the version check fails and 1001 when the import is switched off.
void tst_ConvTerminal::construction_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("special"); // "missing", "folder", "pipe"
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // "%1" is the path

    const QByteArray ok = singleRoom(QByteArray());
    QTest::newRow("readable") << ok << QString() << true << 0 << QString();
    // The file is the same readable one as in the row above, so the refusal can come from the
    // switch alone.
    QTest::newRow("switch off") << ok << QString() << false << 1001 << "Terminal import not supported";
    QTest::newRow("missing file") << QByteArray() << "missing" << true << 1
                                  << "Failed to open file \"%1\"";
    QTest::newRow("folder") << QByteArray() << "folder" << true << 1 << "Failed to open file \"%1\"";
    // Opening a pipe for reading normally waits until somebody writes to it. The row expects an
    // immediate open error, so a converter that does open the pipe shows up as a hanging test.
    QTest::newRow("pipe never read") << QByteArray() << "pipe" << true << 1
                                     << "Failed to open file \"%1\"";
    QTest::newRow("empty file") << QByteArray() << QString() << true << 3 << "Unknown error";
    // Half of a valid document ends with its elements still open, which must count as a read error
    // and not as a shorter project.
    QTest::newRow("truncated") << ok.left(ok.size() / 2) << QString() << true << 3 << "Unknown error";
    // Each entity repeats the one before ten times. From the 10 characters of "a" this grows to
    // 100 for "b" and 10,000,000 for "g", all from a few hundred bytes. The expected outcome is
    // the read error, not a project with a huge name.
    QTest::newRow("entity bomb")
        << QByteArray("<!DOCTYPE c [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
                      "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                      "<configuration><header><file><version>1</version></file></header><projects><project>"
                      "<name>&g;</name></project></projects></configuration>")
        << QString() << true << 3 << "Unknown error";
    // The version rows mark out what is accepted: "0", "1" and "1.7.3" pass, while "2", an empty
    // text and "v1" are refused with 1000. The project is empty because the version alone decides
    // here.
    QTest::newRow("version 0") << document("<project/>", "0") << QString() << true << 0 << QString();
    QTest::newRow("version 1.7.3") << document("<project/>", "1.7.3") << QString() << true << 0
                                   << QString();
    QTest::newRow("version 2") << document("<project/>", "2") << QString() << true << 1000
                               << "Unknown error";
    QTest::newRow("version empty") << document("<project/>", "") << QString() << true << 1000
                                   << "Unknown error";
    QTest::newRow("version letters") << document("<project/>", "v1") << QString() << true << 1000
                                     << "Unknown error";
    // The version is an accepted "1", but it sits below a root that is not "configuration". The
    // refusal carries the same code as a wrong version.
    QTest::newRow("other root") << QByteArray("<project><header><file><version>1</version></file></header></project>")
                                << QString() << true << 1000 << "Unknown error";
}

void tst_ConvTerminal::construction()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, special);
    QFETCH(bool, supported);
    QFETCH(int, code);
    QFETCH(QString, message);

    QString path;
    if (special == QLatin1String("missing")) {
        path = dir->filePath(QStringLiteral("nothing.xml"));
    } else if (special == QLatin1String("folder")) {
        path = dir->filePath(QStringLiteral("folder.xml"));
        // A folder whose name looks like a project file, so the ending alone cannot get it
        // accepted.
        QVERIFY(QDir().mkpath(path));
    } else if (special == QLatin1String("pipe")) {
        path = dir->filePath(QStringLiteral("pipe.xml"));
        // mkfifo returns 0 on success. Nothing ever opens the writing end.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        path = write(xml);
    }
    // Must come before the constructor, which already checks the switch and reads the file: the
    // error code is final before convert() is ever called.
    ConvTerminal::setTerminalSupport(supported);
    // Has to be registered before the message is logged. QtTest also fails the row if the
    // announced message never comes, so this checks as well that a read error is logged.
    if (code == 3)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Encountered xml reader error")));

    ConvTerminal converter(nullptr, path);
    QCOMPARE(converter.getErrorCode(), code);
    QCOMPARE(converter.property("errorCode").toInt(), code);
    // The path is filled in just where the text has a "%1", because QString::arg warns when there
    // is no place for its argument.
    QCOMPARE(converter.getLocalizedErrorMsg(code), message.contains("%1") ? message.arg(path) : message);
    // Stays empty in the failing rows too; the text for a code comes from getLocalizedErrorMsg.
    QCOMPARE(converter.getErrorMsg(), QString());

    // A failed converter answers every call with the failure and keeps no data.
    QSignalSpy spy(&converter, &ConvTerminal::progress);
    converter.convert();
    QCOMPARE(spy.count(), 1);
    // A failure in the constructor does not raise the signal, as the spy is attached afterwards
    // and must count exactly one. It is convert() that reports it.
    const int expected = code == 0 ? int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE)
                                   : int(ConvTerminal::CONV_TERMINAL_PROGRESS_CONVERSION_FAILED);
    QCOMPARE(spy.first().first().toInt(), expected);
    // The rows with a bare "<project/>" belong to the successful ones, so even a project without
    // any content must give a result that is not empty.
    QCOMPARE(converter.getConvertedData().isEmpty(), code != 0);
}

// A refused import never opens the file, whatever the path.
void tst_ConvTerminal::refusedFileUntouched()
{
    // A pipe without a writer makes a wrong open visible: the constructor would wait for good
    // instead of returning.
    const QString path = dir->filePath(QStringLiteral("pipe.xml"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ConvTerminal::setTerminalSupport(false);
    ConvTerminal refused(nullptr, path);
    QCOMPARE(refused.getErrorCode(), int(ConvTerminal::CONV_TERMINAL_ERR_NOT_SUPPORTED));
    // The path is not kept either.
    QCOMPARE(refused.getLocalizedErrorMsg(1), QStringLiteral("Failed to open file \"\""));
    // Texts can be asked for any code, whatever the converter's own state; this one was refused
    // with another code.
    QCOMPARE(refused.getLocalizedErrorMsg(1002), QStringLiteral("Terminal import failed! Converted data is empty"));
    QCOMPARE(refused.getLocalizedProcessMsg(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT),
             QStringLiteral("Terminal import done, please configure the created KNX driver."));
    QCOMPARE(refused.getLocalizedProcessMsg(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE), QString());
}

// The name is cut at its last "=", and the suffix is empty when there is none or nothing follows.
// The dpt is cut at its dots and just the first two parts are kept, so "1.001.7" gives "1" and
// "001". The sub number stays text, or its leading zeros would be lost.
void tst_ConvTerminal::parseGroupAddress_data()
{
    QTest::addColumn<QString>("addressName");
    QTest::addColumn<QString>("dptId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("dptMain");
    QTest::addColumn<QString>("dptSub");

    QTest::newRow("name and suffix") << "Light=ea" << "1.001" << "Light" << "ea" << "1" << "001";
    QTest::newRow("two equals") << "A=B=ea" << "5.001" << "A=B" << "ea" << "5" << "001";
    QTest::newRow("no equals") << "Plain.Name" << "9.001" << "Plain.Name" << "" << "9" << "001";
    QTest::newRow("equals last") << "Trailing=" << "1.001" << "Trailing" << "" << "1" << "001";
    QTest::newRow("percent suffix") << "Dim=%s" << "5.001" << "Dim" << "%s" << "5" << "001";
    QTest::newRow("dpt without dot") << "X=ea" << "9" << "X" << "ea" << "9" << "";
    QTest::newRow("dpt with two dots") << "X=ea" << "1.001.7" << "X" << "ea" << "1" << "001";
    QTest::newRow("no dpt") << "X=ea" << "" << "X" << "ea" << "" << "";
}

void tst_ConvTerminal::parseGroupAddress()
{
    QFETCH(QString, addressName);
    QFETCH(QString, dptId);
    // The parser takes a plain map of texts, so it can be tested without a file or a converter
    // object.
    const TerminalGroupAddress record = ConvTerminal::parseGroupAddress(
        {{"address_name", addressName}, {"dpt_id", dptId}, {"address", "1/2/3"}, {"action", "go"}});
    QTEST(record.name, "name");
    QTEST(record.suffix, "suffix");
    QTEST(record.dpt_main, "dptMain");
    QTEST(record.dpt_sub, "dptSub");
    QCOMPARE(record.address, QStringLiteral("1/2/3"));
    QCOMPARE(record.action, QStringLiteral("go"));
    // One record alone cannot know its partner address or its datapoint key, so the parser leaves
    // both empty.
    QVERIFY(record.feedback_address.isEmpty());
    QVERIFY(record.item_key.isEmpty());
}

// Numbers that are missing or no number read as 0; only an unfilled record
// holds -1.
void tst_ConvTerminal::parseRecords()
{
    QCOMPARE(TerminalFloor().id, -1);
    QCOMPARE(TerminalRoom().type_id, -1);
    // A level of "first" is no number and reads as 0, which cannot be told from a real level 0.
    // The missing description stays an empty text.
    const TerminalFloor floor = ConvTerminal::parseFloor({{"id", "12"}, {"name", "EG"}, {"level", "first"}});
    QCOMPARE(floor.id, 12);
    QCOMPARE(floor.name, QStringLiteral("EG"));
    QCOMPARE(floor.level, 0);
    QCOMPARE(floor.description, QString());
    const TerminalRoom room = ConvTerminal::parseRoom({{"name", "Bad"}, {"description", "d"}});
    QCOMPARE(room.id, 0);
    QCOMPARE(room.type_id, 0);
    QCOMPARE(room.description, QStringLiteral("d"));
    // The "function_for_id" entry lands in the field function_id, while "id" is the function's own
    // number.
    const TerminalFunction function = ConvTerminal::parseFunction(
        {{"id", "3"}, {"name", "F"}, {"type_id", "1085"}, {"system_id", "x"}, {"function_for_id", "9"}, {"group", "g"}});
    QCOMPARE(function.id, 3);
    QCOMPARE(function.type_id, 1085);
    QCOMPARE(function.system_id, 0);
    QCOMPARE(function.function_id, 9);
    QCOMPARE(function.group, QStringLiteral("g"));
}

// Several projects: the names are offered (name, else id, else "-") and
// nothing else happens until one is chosen.
void tst_ConvTerminal::projectQuestion()
{
    // A floor given without a project around it, so the same content can be used under the project
    // chosen from a list and under the lone project further down.
    const QByteArray floor = "<floors><floor><name>F</name><rooms>"
        + roomXml("R", functionXml("Fn", 1, {{"L=ea", "1/1/1"}})) + "</rooms></floor></floors>";
    // One project for each step of the fallback: a name, an id without a name, and an empty name
    // without an id. The last shows that an empty name counts like a missing one.
    ConvTerminal converter(nullptr, write(document("<project><name>Alpha</name></project>"
                                                    "<project><id>7</id>" + floor + "</project>"
                                                    "<project><name></name></project>")));
    QCOMPARE(converter.getErrorCode(), 0);
    QSignalSpy spy(&converter, &ConvTerminal::progress);
    converter.convert();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_PROJECT_SELECTION));
    QCOMPARE(converter.getProjects(), QStringList({"Alpha", "7", "-"}));
    // The floors depend on the project, so they are not listed before one is chosen. The index
    // stays at -1 until then.
    QVERIFY(converter.getFloors().isEmpty());
    QVERIFY(converter.getConvertedData().isEmpty());
    QCOMPARE(converter.getProjectIndex(), -1);

    // The second project has a single floor: no floor question.
    converter.setProjectIndex(1);
    // An answer alone does nothing; convert() must be called again to go on. The spy's count of 2
    // shows one signal per call. Index 1 is the project listed as "7", and its single group
    // address becomes datapoint "1".
    converter.convert();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
    QCOMPARE(keysOf(itemTable(converter.getConvertedData())), QStringList({"1"}));

    // One project given as a single element: no question; its name is its id.
    ConvTerminal single(nullptr, write(document("<project><id>42</id>" + floor + "</project>")));
    QSignalSpy singleSpy(&single, &ConvTerminal::progress);
    single.convert();
    QCOMPARE(singleSpy.count(), 1);
    QCOMPARE(singleSpy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
    // The names are filled in even when no question is asked.
    QCOMPARE(single.getProjects(), QStringList({"42"}));
}

// A list of floors asks for a choice, again after an empty one; floor
// names are name, description, level, id or "-".
void tst_ConvTerminal::floorQuestion()
{
    // Each floor drops one more of the fields used for its name. The first has both name and
    // description and must show "EG"; the third has level 3 and id 9 and must show "3".
    ConvTerminal converter(nullptr, write(document("<project><floors>"
                                                    "<floor><name>EG</name><description>x</description></floor>"
                                                    "<floor><description>Cellar</description></floor>"
                                                    "<floor><level>3</level><id>9</id></floor>"
                                                    "<floor><id>9</id></floor>"
                                                    "<floor><other>1</other></floor>"
                                                    "</floors></project>")));
    QSignalSpy spy(&converter, &ConvTerminal::progress);
    converter.convert();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION));
    QCOMPARE(converter.getFloors(), QStringList({"EG", "Cellar", "3", "9", "-"}));
    QVERIFY(converter.getProjects() == QStringList({"-"}));

    // An empty selection does not count as an answer, so the same question comes again instead of
    // an import without floors.
    converter.setFloorSel({});
    converter.convert();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION));

    // Index 2 is the floor shown as "3". None of these floors has rooms, and the conversion still
    // finishes.
    converter.setFloorSel({2});
    QCOMPARE(converter.getFloorSel(), QList<int>({2}));
    converter.convert();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
}

// A merged pair reads "1/0/1|1/0/2|1/0/2|L=ea": the command's address and description, with the
// feedback's address in both feedback and status. An address left alone reads "1/0/1|1/0/1||L=ea":
// feedback falls back to the command address and status stays empty.
void tst_ConvTerminal::merge_data()
{
    QTest::addColumn<GaList>("addresses");
    // Per datapoint in key order: command|feedback|status|description.
    QTest::addColumn<QStringList>("datapoints");
    // Function key -> key of the datapoint it names.
    QTest::addColumn<QVariantMap>("functionMap");

    QTest::newRow("command then feedback")
        << GaList{{"L=ea", "1/0/1"}, {"L=fb", "1/0/2"}} << QStringList{"1/0/1|1/0/2|1/0/2|L=ea"}
        << QVariantMap{{"onoff", "1"}};
    // The order in the file must not matter: the record with the command suffix gives command and
    // description even when it comes second.
    QTest::newRow("feedback then command")
        << GaList{{"L=fb", "1/0/2"}, {"L=ea", "1/0/1"}} << QStringList{"1/0/1|1/0/2|1/0/2|L=ea"}
        << QVariantMap{{"onoff", "1"}};
    // The whole dpt must match. Here the main number 1 is equal and the sub number alone keeps the
    // two apart.
    QTest::newRow("other dpt, no merge")
        << GaList{{"L=ea", "1/0/1", "1.001"}, {"L=fb", "1/0/2", "1.002"}}
        << QStringList{"1/0/1|1/0/1||L=ea", "1/0/2|1/0/2||L=fb"} << QVariantMap{{"onoff", "1"}};
    QTest::newRow("other name, no merge")
        << GaList{{"L=ea", "1/0/1"}, {"M=fb", "1/0/2"}} << QStringList{"1/0/1|1/0/1||L=ea", "1/0/2|1/0/2||M=fb"}
        << QVariantMap{{"onoff", "1"}};
    // Addresses that are dropped use up no key: the third entry becomes datapoint "1".
    QTest::newRow("ignored suffix and no address dropped")
        << GaList{{"L=call", "1/0/9"}, {"L=%s", QString()}, {"L=ea", "1/0/1"}} << QStringList{"1/0/1|1/0/1||L=ea"}
        << QVariantMap{{"onoff", "1"}};
    // All three stay separate and take keys 1 to 3. The two move addresses appear in the
    // datapoints but bind nothing in this function type, so the map holds "onoff" alone.
    QTest::newRow("no pair for move")
        << GaList{{"L=move", "1/0/1"}, {"L=move_fb", "1/0/2"}, {"L=ea", "1/0/3"}}
        << QStringList{"1/0/1|1/0/1||L=move", "1/0/2|1/0/2||L=move_fb", "1/0/3|1/0/3||L=ea"}
        << QVariantMap{{"onoff", "3"}};
    // "%S" still becomes a datapoint, but just "%s" is known as a dimming suffix, so the map names
    // key "2".
    QTest::newRow("suffix case counts")
        << GaList{{"L=%S", "1/0/1"}, {"L=%s", "1/0/2"}} << QStringList{"1/0/1|1/0/1||L=%S", "1/0/2|1/0/2||L=%s"}
        << QVariantMap{{"dimming", "2"}};
    // The scan goes on: the last qualifying record is the one replaced.
    QTest::newRow("two feedbacks, the later one merges")
        << GaList{{"L=fb", "1/0/1"}, {"L=fb", "1/0/2"}, {"L=ea", "1/0/3"}}
        << QStringList{"1/0/1|1/0/1||L=fb", "1/0/3|1/0/2|1/0/2|L=ea"} << QVariantMap{{"onoff", "2"}};
    // The feedback goes to 1/0/1 and not to the nearer 1/0/2. The merged record then stands where
    // the feedback was, behind 1/0/2, so it gets key "2". Both commands bind "onoff" and the later
    // one stays, hence "2".
    QTest::newRow("the first command takes a later feedback")
        << GaList{{"L=ea", "1/0/1"}, {"L=ea", "1/0/2"}, {"L=fb", "1/0/3"}}
        << QStringList{"1/0/2|1/0/2||L=ea", "1/0/1|1/0/3|1/0/3|L=ea"} << QVariantMap{{"onoff", "2"}};
    QTest::newRow("last binding wins")
        << GaList{{"A=ea", "1/0/1"}, {"B=ea", "1/0/2"}} << QStringList{"1/0/1|1/0/1||A=ea", "1/0/2|1/0/2||B=ea"}
        << QVariantMap{{"onoff", "2"}};
}

void tst_ConvTerminal::merge()
{
    QFETCH(GaList, addresses);
    QFETCH(QStringList, datapoints);
    QFETCH(QVariantMap, functionMap);

    // Type 1 knows both "onoff" and "dimming", the two keys these rows look for.
    ConvTerminal converter(nullptr, write(singleRoom(functionXml("Fn", 1, addresses))));
    const QJsonObject data = convertAll(converter);
    const QJsonObject list = itemTable(data);
    QStringList found;
    for (const QString &key : list.keys()) {
        const QJsonObject item = list.value(key).toObject();
        found.append(QStringList{item.value("command").toString(), item.value("feedback").toString(),
                                 item.value("status").toString(), item.value("description").toString()}
                         .join('|'));
    }
    // Keys count from 1 in list order; "10" sorts before "9" but the lists are short.
    QCOMPARE(found, datapoints);
    // Each row binds at least one key, so an element exists and begin() may be read. With a single
    // function there is just the one.
    const QJsonObject element = nonRooms(data).begin().value().toObject();
    QCOMPARE(element.value("function_map").toObject().toVariantMap(), functionMap);
}

// The rows come from the converter's own table, so a new pair is tested without touching this
// code. The fixed size makes the test fail when a pair is added or lost, and then the number must
// be changed on purpose.
void tst_ConvTerminal::pairTable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("feedback");
    for (const TerminalTables::SuffixPair &pair : TerminalTables::terminalSuffixPairs())
        QTest::newRow(qPrintable(pair.first)) << pair.first << pair.second;
    QCOMPARE(TerminalTables::terminalSuffixPairs().size(), 19);
}

// Every pair merges the feedback into its command, in either order.
void tst_ConvTerminal::pairTable()
{
    QFETCH(QString, command);
    QFETCH(QString, feedback);
    for (bool feedbackFirst : {false, true}) {
        // Name and dpt are equal on both sides, so the suffixes alone decide whether the two
        // merge.
        GaList list{{"N=" + command, "2/1/1", "5.010"}, {"N=" + feedback, "2/1/2", "5.010"}};
        if (feedbackFirst)
            std::reverse(list.begin(), list.end());
        // Type 0 belongs to no element. That shows that merging works on the addresses whatever
        // the function type.
        ConvTerminal converter(nullptr, write(singleRoom(functionXml("Fn", 0, list))));
        const QJsonObject found = itemTable(convertAll(converter));
        // Two addresses and one datapoint: the feedback must be gone as an entry of its own.
        QCOMPARE(found.size(), 1);
        const QJsonObject item = found.value("1").toObject();
        QCOMPARE(item.value("command").toString(), QStringLiteral("2/1/1"));
        QCOMPARE(item.value("feedback").toString(), QStringLiteral("2/1/2"));
        QCOMPARE(item.value("status").toString(), QStringLiteral("2/1/2"));
        QCOMPARE(item.value("description").toString(), "N=" + command);
        // No element for a function type outside the table.
        QVERIFY(nonRooms(convertAll(converter)).isEmpty());
    }
}

// Filled from the converter's own table like the pairs, with the size as a guard against entries
// added or lost unnoticed.
void tst_ConvTerminal::functionTable_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("functionKey");
    const QMap<QString, QString> &table = TerminalTables::terminalSuffixFunctions();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    QCOMPARE(table.size(), 25);
}

// Every suffix of the table binds its function key (an alarm switch takes
// every key); a feedback suffix binds none.
void tst_ConvTerminal::functionTable()
{
    QFETCH(QString, suffix);
    QFETCH(QString, functionKey);
    // Function type 42 is the one that accepts every key, so all rows can use it. The second
    // address has a suffix outside the table, and the exact comparison of the map below would show
    // it if it were bound.
    ConvTerminal converter(nullptr, write(singleRoom(functionXml("Fn", 42, {{"N=" + suffix, "3/1/1"},
                                                                             {"N=fb_only", "3/1/2"}}))));
    const QJsonObject data = convertAll(converter);
    // The room takes key "1" from the shared counter, so the function's element is "2".
    const QJsonObject element = nonRooms(data).value("2").toObject();
    QCOMPARE(element.value("function_map").toObject().toVariantMap(), (QVariantMap{{functionKey, "1"}}));
    // The element type is the general 0 that switch lights and sockets also have; element_type 5
    // and the flags 0x23 set it apart from those.
    QCOMPARE(element.value("type").toInt(), 0);
    QCOMPARE(element.value("element_type").toInt(), 5);
    QCOMPARE(element.value("flags").toInt(), 0x23);
    QVERIFY(TerminalTables::terminalIgnoredSuffixes() == QStringList({"call"}));
}

// The key lists are in sorted order because they are compared with QJsonObject::keys(). The
// properties name further values of the element that must match; an empty map checks none.
void tst_ConvTerminal::elements_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<int>("elementType"); // -1: no element
    QTest::addColumn<qint64>("flags");
    QTest::addColumn<QStringList>("functionKeys");
    QTest::addColumn<QVariantMap>("properties");

    QTest::newRow("switch light") << 7 << QStringList{"ea", "fb"} << 0 << qint64(3) << QStringList{"onoff"}
                                  << QVariantMap{{"element_type", 1}};
    // A dimmer takes "ea" and "%s" but leaves out "move", which the shutter rows bind to "updown".
    // Which keys are accepted thus depends on the function type.
    QTest::newRow("dimmer") << 1 << QStringList{"ea", "%s", "move"} << 1 << qint64(3)
                            << QStringList{"dimming", "onoff"} << QVariantMap();
    // Same element type 0 as the switch light, told apart by element_type 13 against 1. The
    // dimming suffix is left out.
    QTest::newRow("socket") << 5 << QStringList{"ea", "%s"} << 0 << qint64(3) << QStringList{"onoff"}
                            << QVariantMap{{"element_type", 13}};
    // Three suffixes leave a single key here, setpoint_shared, and the flags become 0xC00003. The
    // row with just a temperature keeps the plain 3, so the flags follow from what is bound.
    QTest::newRow("thermostat shared setpoint") << 3 << QStringList{"STG_H", "STG_K", "BASE"} << 5
                                                << qint64(0xC00003) << QStringList{"setpoint_shared"} << QVariantMap();
    QTest::newRow("thermostat heating, calc, mode")
        << 78 << QStringList{"Itemp", "STG_H", "Stemp", "MODE", "ValAd"} << 5 << qint64(0x1800003)
        << QStringList{"operation_mode", "setpoint_calc", "setpoint_heating", "setpoint_offset", "temperature"}
        << QVariantMap{{"opm_type", 2}};
    QTest::newRow("thermostat temperature only") << 9 << QStringList{"Itemp"} << 5 << qint64(3)
                                                 << QStringList{"temperature"} << QVariantMap();
    // With "move" and "step" this becomes element type 3; the row below has percent suffixes and
    // becomes type 4.
    QTest::newRow("shutter up/down") << 4 << QStringList{"move", "step", "ea"} << 3 << qint64(3)
                                     << QStringList{"updown", "updown_step"} << QVariantMap();
    QTest::newRow("shutter percent") << 1261 << QStringList{"move", "%mtp", "%mtlp"} << 4 << qint64(3)
                                     << QStringList{"lam_position", "position", "updown"} << QVariantMap();
    // With the three-byte colour present, red, green and blue are left out and white is kept. The
    // flags have the top bit set, and the test reads them through toInt() as a signed number:
    // 0xA0000003 becomes -1610612733. The cast to qint32 gives the expected value the same sign
    // before it is widened.
    QTest::newRow("rgb with white")
        << 1085 << QStringList{"ea_RGB_3byte", "%s_rot", "%s_grün", "%s_blau", "%s_weiß"} << 2
        << qint64(qint32(0xA0000003)) << QStringList{"color_rgb", "color_white"} << QVariantMap();
    // Without the three-byte colour the single red is kept, next to dimming and on/off, and the
    // flags change to 0x40000003.
    QTest::newRow("rgb single colours, dimming")
        << 1085 << QStringList{"%s_rot", "%s", "ea"} << 2 << qint64(0x40000003)
        << QStringList{"color_red", "dimming", "onoff"} << QVariantMap();
    // Two rows without an element for different reasons: here the function type is unknown, in the
    // next one the type is known but no suffix binds a key.
    QTest::newRow("unknown type") << 1200 << QStringList{"ea", "pause"} << -1 << qint64(0) << QStringList()
                                  << QVariantMap();
    QTest::newRow("nothing bound") << 1 << QStringList{"fb", "title"} << -1 << qint64(0) << QStringList()
                                   << QVariantMap();
}

void tst_ConvTerminal::elements()
{
    QFETCH(int, typeId);
    QFETCH(QStringList, suffixes);
    QFETCH(int, elementType);
    QFETCH(qint64, flags);
    QFETCH(QStringList, functionKeys);
    QFETCH(QVariantMap, properties);

    // Addresses run 4/0/1, 4/0/2 and so on, all with the same dpt, so a command and its feedback
    // merge. "ea" with "fb" gives one datapoint for two suffixes, which is why the count below may
    // be one short.
    GaList list;
    for (int i = 0; i < suffixes.size(); ++i)
        list.append({"N=" + suffixes.at(i), QStringLiteral("4/0/%1").arg(i + 1), "1.001"});
    ConvTerminal converter(nullptr, write(singleRoom(functionXml("Fn", typeId, list))));
    const QJsonObject data = convertAll(converter);
    // Datapoints are made whatever the function.
    QVERIFY(itemTable(data).size() >= suffixes.size() - 1);
    const QJsonObject made = nonRooms(data);
    // The room is still made and keeps key "1", but its element list must not name an element that
    // does not exist.
    if (elementType < 0) {
        QVERIFY(made.isEmpty());
        QCOMPARE(texts(elementTable(data).value("1").toObject().value("element_list")), QStringList());
        return;
    }
    // Exactly one element for one function, with key "2" behind the room's "1".
    QCOMPARE(made.keys(), QStringList({"2"}));
    const QJsonObject element = made.value("2").toObject();
    QCOMPARE(element.value("type").toInt(), elementType);
    // toInt() returns 0 for a number outside the signed 32-bit range, so this also requires large
    // flags to be stored as negative numbers.
    QCOMPARE(qint64(element.value("flags").toInt()), flags);
    QCOMPARE(element.value("function_map").toObject().keys(), functionKeys);
    QCOMPARE(element.value("name").toString(), QStringLiteral("Fn"));
    QCOMPARE(texts(element.value("rooms")), QStringList({"1"}));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QCOMPARE(element.value(it.key()).toVariant(), it.value());
}

// Rooms and elements share one counter, datapoints have their own across
// the whole import; the main page lists the rooms, the system page stays.
void tst_ConvTerminal::keysAndPageStack()
{
    // Function C has a type that makes no element but does have an address. It shows that the two
    // counters run apart: C uses up datapoint key "4" and no element key.
    const QByteArray kitchen = roomXml("Kitchen", functionXml("A", 1, {{"A=ea", "1/1/1"}, {"A=%s", "1/1/2"}})
                                                      + functionXml("B", 5, {{"B=ea", "1/1/3"}})
                                                      + functionXml("C", 1200, {{"C=ea", "1/1/4"}}));
    const QByteArray living = roomXml("Living", functionXml("D", 1, {{"D=ea", "1/1/5"}}));
    ConvTerminal converter(nullptr, write(document("<project><floors><floor><name>F</name><rooms>" + kitchen + living
                                                   + "</rooms></floor></floors></project>")));
    QList<int> steps;
    // Elements in order: Kitchen 1, A 2, B 3, Living 4, D 5. Datapoints: A's two addresses 1 and
    // 2, B 3, C 4, D 5.
    const QJsonObject data = convertAll(converter, &steps);
    // A single floor element asks nothing.
    QCOMPARE(steps, (QList<int>{ConvTerminal::CONV_TERMINAL_PROGRESS_DONE}));
    QCOMPARE(keysOf(elementTable(data)), QStringList({"1", "2", "3", "4", "5"}));
    const QJsonObject room = elementTable(data).value("1").toObject();
    QCOMPARE(room.value("type").toInt(), 11);
    QCOMPARE(room.value("name").toString(), QStringLiteral("Kitchen"));
    QCOMPARE(room.value("description").toString(), QStringLiteral("about Kitchen"));
    // A and B only; C is missing because it became no element.
    QCOMPARE(texts(room.value("element_list")), QStringList({"2", "3"}));
    QCOMPARE(room.value("flags").toInt(), 0x7C00000F);
    // Element 5 is function D, and its datapoint is also 5, as datapoint 4 went to C in the other
    // room. Keys do not start again in a new room.
    QCOMPARE(elementTable(data).value("5").toObject().value("function_map").toObject().value("onoff").toString(),
             QStringLiteral("5"));
    QCOMPARE(keysOf(itemTable(data)), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(elementTable(data).value("3").toObject().value("function_map").toObject().value("onoff").toString(),
             QStringLiteral("3"));
    const QJsonObject pages = objectAt(data, {"elements", "page_stack"});
    // Kitchen is 1 and Living is 4, because Kitchen's elements 2 and 3 are numbered in between.
    QCOMPARE(texts(pages.value("0")), QStringList({"1", "4"}));
    QVERIFY(pages.contains("sys"));

    // Repeated calls build the same result again.
    converter.convert();
    // The counters and the result must start afresh on each call. Otherwise the keys would go on
    // at 6 or entries would pile up.
    QCOMPARE(converter.getConvertedData(), data);
}

void tst_ConvTerminal::floorsChosen_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QStringList>("roomNames");
    // The selection is given as {1, 0}, but the rooms must still come out with EG first: it says
    // which floors are taken, not in what order.
    QTest::newRow("both, reversed") << QList<int>{1, 0} << QStringList{"EG.Hall", "OG.Bath"};
    QTest::newRow("upper only") << QList<int>{1} << QStringList{"OG.Bath"};
}

// Several floors: every name carries its floor, in document order.
void tst_ConvTerminal::floorsChosen()
{
    QFETCH(QList<int>, selection);
    QFETCH(QStringList, roomNames);
    ConvTerminal converter(nullptr, write(document(
        "<project><floors>" + floorXml("EG", roomXml("Hall", functionXml("Lamp", 1, {{"Lamp=ea", "1/1/1", "1.001", "on"}})))
        + floorXml("OG", roomXml("Bath", functionXml("Fan", 5, {{"Fan=ea", "1/1/2", "1.001", "run"}})))
        + "</floors></project>")));
    // This first call stops at the floor question, as there are two floors. The selection is then
    // set by hand, in the order of the row, instead of through convertAll.
    converter.convert();
    converter.setFloorSel(selection);
    converter.convert();
    const QJsonObject data = converter.getConvertedData();
    QStringList names;
    QStringList descriptions;
    const QJsonObject all = elementTable(data);
    // Goes through the page's own list, which keeps the order of the rooms; the keys of the
    // element table are sorted as text and would not prove it.
    for (const QString &key : texts(objectAt(data, {"elements", "page_stack"}).value("0"))) {
        const QJsonObject room = all.value(key).toObject();
        names.append(room.value("name").toString());
        // With several floors, an element's description holds the name of its floor.
        for (const QString &element : texts(room.value("element_list")))
            descriptions.append(all.value(element).toObject().value("description").toString());
    }
    QCOMPARE(names, roomNames);
    QStringList floorsOfRooms;
    // "EG.Hall" gives "EG", the part before the first dot.
    for (const QString &name : roomNames)
        floorsOfRooms.append(name.section('.', 0, 0));
    QCOMPARE(descriptions, floorsOfRooms);
    QStringList itemNames;
    for (const QJsonValue &item : itemTable(data))
        itemNames.append(item.toObject().value("name").toString());
    QCOMPARE(itemNames.first().section('.', 0, 0), floorsOfRooms.first());
    // A datapoint's name is built from floor, function and action: "OG", "Fan" and "run". The
    // upper floor is part of both rows, so this holds for each.
    QVERIFY(itemNames.contains(QStringLiteral("OG.Fan-run")));
}

// What a datapoint and the imported bus hold; a single floor puts no floor
// name anywhere.
void tst_ConvTerminal::datapointAndDriver()
{
    // The two addresses form a pair with the same dpt and become one datapoint. Their actions
    // differ, so the name below shows which of the two was used.
    ConvTerminal converter(nullptr, write(singleRoom(functionXml(
        "Dimmer", 1, {{"Lamp=%s", "1/2/3", "5.001", "brightness"}, {"Lamp=%fb", "1/2/4", "5.001", "state"}}))));
    const QJsonObject data = convertAll(converter);
    const QJsonObject item = itemTable(data).value("1").toObject();
    // Points to bus 1 of the KNX driver, the entry checked further down. Both must change
    // together, or the datapoints would refer to a bus that is not there.
    QCOMPARE(item.value("id_driver").toString(), QStringLiteral("drivers/driver_knx/bus/1"));
    // The action comes from the command record; the feedback's "state" appears nowhere.
    QCOMPARE(item.value("name").toString(), QStringLiteral("Dimmer-brightness"));
    QCOMPARE(item.value("description").toString(), QStringLiteral("Lamp=%s"));
    QCOMPARE(item.value("enabled").toBool(), true);
    QCOMPARE(item.value("command").toString(), QStringLiteral("1/2/3"));
    QCOMPARE(item.value("feedback").toString(), QStringLiteral("1/2/4"));
    QCOMPARE(item.value("status").toString(), QStringLiteral("1/2/4"));
    // The dpt "5.001" is split in two: the main number goes into "dtp_5" and the sub number "001"
    // becomes the typeformat.
    QCOMPARE(item.value("type").toString(), QStringLiteral("dtp_5"));
    QCOMPARE(item.value("typeformat").toString(), QStringLiteral("001"));
    // Asks the driver store for the interpreter instead of writing its name here. The check that
    // it is not empty keeps the comparison from passing with two empty texts.
    const QString interpreter =
        DriverStore::staticGetInterpreterForDpt(DriverStore::DRIVER_TYPE_KNX, QStringLiteral("dtp_5"), QStringLiteral("001"));
    QVERIFY(!interpreter.isEmpty());
    QCOMPARE(item.value("interpreter").toString(), interpreter);
    QCOMPARE(item.value("tracking").toBool(), false);
    QCOMPARE(item.value("flags").toInt(), 0);

    const QJsonObject room = elementTable(data).value("1").toObject();
    QCOMPARE(room.value("name").toString(), QStringLiteral("R"));
    QVERIFY(nonRooms(data).value("2").toObject().value("description").toString().isEmpty());

    // The bus that the datapoints name is part of the result itself, already enabled and set to
    // tunnelling.
    const QJsonObject bus = objectAt(data, {"drivers", "driver_knx", "bus", "1"});
    QCOMPARE(bus.value("type").toString(), QStringLiteral("TUNNELING"));
    QCOMPARE(bus.value("enabled").toBool(), true);
    QCOMPARE(objectAt(data, {"versions"}).value("database").toString(), database::database_t::getVersion());
    // The default data stays: users and the status-bar functions.
    QVERIFY(!objectAt(data, {"users", "objects_list"}).isEmpty());
}

// Missing parts count as one empty record: a floor without rooms gives an
// empty room, a function without addresses gives nothing.
void tst_ConvTerminal::missingParts()
{
    // The floor has no rooms element at all. It is read as one room without any fields, so the
    // result holds one room with an empty name.
    ConvTerminal converter(nullptr, write(document("<project><floors><floor><name>F</name></floor></floors></project>"
                                                   "")));
    QSignalSpy spy(&converter, &ConvTerminal::progress);
    converter.convert();
    QCOMPARE(spy.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
    const QJsonObject data = converter.getConvertedData();
    QCOMPARE(keysOf(elementTable(data)), QStringList({"1"}));
    QCOMPARE(elementTable(data).value("1").toObject().value("name").toString(), QString());
    QVERIFY(itemTable(data).isEmpty());

    // Two ways to have no addresses: the first function has an empty group_addresses element, the
    // second lacks it along with its type. Neither may leave a datapoint or an element, so the
    // room "R" is all that remains.
    ConvTerminal empty(nullptr, write(singleRoom(functionXml("Fn", 1, {}) + "<function><name>G</name></function>")));
    const QJsonObject emptyData = convertAll(empty);
    QVERIFY(itemTable(emptyData).isEmpty());
    QCOMPARE(keysOf(elementTable(emptyData)), QStringList({"1"}));
}

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated
// meta-object code has to be included at the end, after the class.
QTEST_MAIN(tst_ConvTerminal)
#include "tst_convterminal.moc"
