/*
 * Checks how ConvUtility turns an XML file into a JSON tree and how its helpers look values up in
 * that tree. Fixtures are written to a temporary folder, read back through readXmlFile and
 * compared as compact JSON text with an expected tree that carries an error code. Code 0 comes
 * with the tree that was read, 1 with a path that gives no file to read and 3 with an XML error;
 * the last two leave no content beside the code. The lookup tests give getValueByPath and toArray
 * ready-made JSON, and walkTerminalFile joins all three calls in one walk.
 */
#include "ConvUtility.h"
#include "PipeWaitGuard.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Filter = ConvUtility::XmlFilter;

namespace {

// The filter of the terminal project file.
Filter terminalFilter()
{
    // A key is read under any parent that was itself accepted, while a listed name is read only
    // inside the element that lists it: "level" is kept in a floor but skipped in a room. An empty
    // list leaves only the keys readable inside that element.
    return {
        {"configuration", {}},
        {"header", {}},
        {"projects", {}},
        {"floors", {}},
        {"rooms", {}},
        {"functions", {}},
        {"group_addresses", {}},
        {"file", {"version", "created", "hash", "language_id"}},
        {"terminal", {"version", "instance", "hash"}},
        {"project", {"id", "name", "description", "type_id", "version", "created", "changed",
                     "system_id", "number"}},
        {"floor", {"id", "name", "level", "description"}},
        {"room", {"id", "name", "description", "type_id"}},
        {"function", {"id", "name", "type_id", "system_id", "function_for_id", "group"}},
        {"group_address", {"address", "address_name", "action", "dpt_id", "dpt_name"}},
    };
}

// A broken fixture is a mistake in the test, so qFatal ends the program rather than let an empty
// object pass as the expectation. An array at the top is refused as well, because object() would
// turn it into {}.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture JSON: %s", text);
    return doc.object();
}

// The code stands beside the root element, on success too: withCode({}, 1) gives
// {"error":{"code":1}}. The tree is taken by value, so the caller's object stays unchanged.
QJsonObject withCode(QJsonObject tree, int code)
{
    tree.insert("error", QJsonObject{{"code", code}});
    return tree;
}

// The outer element counts as a level, so the result is depth + 1 levels deep: nested("r", "a", 2)
// opens r, a, a and closes them again.
QByteArray nested(const QByteArray &outer, const QByteArray &name, int depth)
{
    QByteArray xml = "<" + outer + ">";
    for (int i = 0; i < depth; ++i)
        xml += "<" + name + ">";
    for (int i = 0; i < depth; ++i)
        xml += "</" + name + ">";
    return xml + "</" + outer + ">";
}

// QJsonObject keeps its keys sorted, so equal trees give equal text whatever order their members
// were inserted in. The order inside arrays still counts.
QString toText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// Qt Test runs the private slots. One that ends in _data fills the table for the slot it is named
// after, which then runs once per row and fetches the columns with QFETCH; column names and types
// have to agree on both sides.
class tst_ConvUtility : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readXmlFile_data();
    void readXmlFile();
    void xmlErrors_data();
    void xmlErrors();
    void openErrors_data();
    void openErrors();
    void externalEntityNotRead();
    void manyRecordsInOrder();

    void getValueByPath_data();
    void getValueByPath();
    void toArray_data();
    void toArray();
    void walkTerminalFile();

private:
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("project.xml"));

    // Null until the first init(), so write() works only from within a test.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Qt Test calls this again for each data row, so no row finds the files of another. reset()
// deletes the previous QTemporaryDir and its folder with it, and a failed check here keeps the
// test function from running.
void tst_ConvUtility::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// QVERIFY returns without a value and cannot be used in a function that returns a QString, hence
// qFatal. The QFile closes on return, which flushes the bytes before the caller reads the path.
// Writing the same name again replaces the earlier file.
QString tst_ConvUtility::write(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

void tst_ConvUtility::readXmlFile_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QJsonObject>("tree");

    // A filter without entries accepts every element.
    const Filter all;
    QTest::newRow("text, empty and root")
        << QByteArray("<a><b>1</b><c/></a>") << all << json(R"({"a":{"b":"1","c":null}})");
    QTest::newRow("empty root") << QByteArray("<a></a>") << all << json(R"({"a":null})");
    QTest::newRow("numbers stay text")
        << QByteArray("<a><n> 42 </n><f>1.5</f></a>") << all << json(R"({"a":{"n":" 42 ","f":"1.5"}})");
    QTest::newRow("white space only is null")
        << QByteArray("<a><b>  \n\t </b></a>") << all << json(R"({"a":{"b":null}})");
    QTest::newRow("entities and CDATA are text")
        << QByteArray("<a><b>x &amp; y &#65;</b><c><![CDATA[<d>]]></c></a>") << all
        << json(R"({"a":{"b":"x & y A","c":"<d>"}})");
    QTest::newRow("text around CDATA and comments is one text")
        << QByteArray("<a><b>ab<![CDATA[cd]]>ef<!-- c -->gh</b></a>") << all << json(R"({"a":{"b":"abcdefgh"}})");

    // The second object under one name turns the member into an array, and later ones are
    // appended. The x between them does not break the series.
    QTest::newRow("repeated objects in document order")
        << QByteArray("<r><p><i>1</i></p><x/><p><i>2</i></p><p><i>3</i></p></r>") << all
        << json(R"({"r":{"x":null,"p":[{"i":"1"},{"i":"2"},{"i":"3"}]}})");
    // Only objects are gathered into an array; a text or null that comes later replaces whatever
    // stood under the name, even a whole array. When an object follows a text or null, the earlier
    // value keeps its place but is reduced to {}.
    QTest::newRow("repeated text keeps the last")
        << QByteArray("<r><t>one</t><t>two</t></r>") << all << json(R"({"r":{"t":"two"}})");
    QTest::newRow("text then object")
        << QByteArray("<r><p>txt</p><p><i>1</i></p></r>") << all
        << json(R"({"r":{"p":[{},{"i":"1"}]}})");
    QTest::newRow("null then object")
        << QByteArray("<r><p/><p><i>1</i></p></r>") << all << json(R"({"r":{"p":[{},{"i":"1"}]}})");
    QTest::newRow("array then text replaces")
        << QByteArray("<r><p><i>1</i></p><p><i>2</i></p><p>t</p></r>") << all
        << json(R"({"r":{"p":"t"}})");
    QTest::newRow("array then null replaces")
        << QByteArray("<r><p><i>1</i></p><p><i>2</i></p><p/></r>") << all << json(R"({"r":{"p":null}})");
    QTest::newRow("repeated under different parents")
        << QByteArray("<r><a><p><i>1</i></p></a><b><p><i>2</i></p></b></r>") << all
        << json(R"({"r":{"a":{"p":{"i":"1"}},"b":{"p":{"i":"2"}}}})");

    // Text and children of one element are not both kept. Which one is left depends on their order
    // and on the kind of child: empty text, the tail, or the object with the child.
    QTest::newRow("mixed content before an empty child")
        << QByteArray("<r><a>hello<b/></a></r>") << all << json(R"({"r":{"a":""}})");
    QTest::newRow("mixed content after a child")
        << QByteArray("<r><a><b>x</b>tail</a></r>") << all << json(R"({"r":{"a":"tail"}})");
    QTest::newRow("text taken by a text child")
        << QByteArray("<r><a>head<b>x</b></a></r>") << all << json(R"({"r":{"a":{"b":"x"}}})");

    QTest::newRow("attributes ignored")
        << QByteArray("<r k=\"v\"><a id=\"1\">t</a><e x=\"y\"/></r>") << all
        << json(R"({"r":{"a":"t","e":null}})");
    QTest::newRow("namespace prefix dropped")
        << QByteArray("<n:r xmlns:n=\"urn:x\"><n:a>1</n:a><b xmlns=\"urn:y\">2</b></n:r>") << all
        << json(R"({"r":{"a":"1","b":"2"}})");
    QTest::newRow("declaration, doctype, comments, PIs ignored")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r>\n<!-- c -->\n"
                      "<r><?pi data?><a><!-- c -->1</a><b><!-- only --></b></r>\n<!-- end -->\n")
        << all << json(R"({"r":{"a":"1","b":null}})");
    // The loop runs MaxDepth - 1 times and wraps the null once per "a" element. With a limit of 3
    // it would give {"a":{"a":null}}, and r around it makes the third level, the last one allowed.
    QJsonValue deepest(QJsonValue::Null);
    for (int i = 1; i < ConvUtility::MaxDepth; ++i)
        deepest = QJsonObject{{"a", deepest}};
    QTest::newRow("deepest nesting read")
        << nested("r", "a", ConvUtility::MaxDepth - 1) << all << QJsonObject{{"r", deepest}};
    // The expected literal is split after \xbc because the c of "che" is a hex digit and would be
    // taken into the escape.
    QTest::newRow("UTF-8 text")
        << QByteArray("<r><a>Küche \xe2\x82\xac</a></r>") << all
        << json("{\"r\":{\"a\":\"K\xc3\xbc" "che \xe2\x82\xac\"}}");

    const Filter rootOnly{{"r", {}}};
    // Skipped children still make their parent an object, so r is {} here, while an element with
    // no content at all reads as null.
    QTest::newRow("children all skipped is an object")
        << QByteArray("<r><x>1</x><y><z/></y></r>") << rootOnly << json(R"({"r":{}})");
    // Skipping covers the whole subtree: the r inside x is a key but is not reached. The result
    // has no member but the error code, which is still 0.
    QTest::newRow("root not accepted")
        << QByteArray("<x><r>1</r></x>") << rootOnly << json(R"({})");
    QTest::newRow("skipped element hides keys")
        << QByteArray("<r><x><r>in</r></x><r>out</r></r>") << rootOnly << json(R"({"r":{"r":"out"}})");

    const Filter file{{"file", {"version"}}};
    // A list is not consulted directly below the root. With file as the root its version is
    // skipped; the next row puts a second file around it and version is read.
    QTest::newRow("list needs two open elements")
        << QByteArray("<file><version>1</version></file>") << file << json(R"({"file":{}})");
    QTest::newRow("list under an inner key")
        << QByteArray("<file><file><version>1</version><other>2</other></file></file>") << file
        << json(R"({"file":{"file":{"version":"1"}}})");
    QTest::newRow("names are case-sensitive")
        << QByteArray("<file><file><Version>1</Version></file></file>") << file
        << json(R"({"file":{"file":{}}})");

    // The version inside comment must not replace the one read before it, and the projects inside
    // junk must not appear beside the real one; both lie below a skipped element.
    QTest::newRow("terminal filter")
        << QByteArray("<configuration><header><file><version>1</version>"
                      "<comment><version>2</version><project/></comment>"
                      "<language_id>de</language_id></file></header>"
                      "<junk><projects/></junk><projects><project><id>7</id><notes>n</notes>"
                      "</project></projects></configuration>")
        << terminalFilter()
        << json(R"({"configuration":{"header":{"file":{"version":"1","language_id":"de"}},)"
                R"("projects":{"project":{"id":"7"}}}})");
}

void tst_ConvUtility::readXmlFile()
{
    QFETCH(QByteArray, xml);
    QFETCH(Filter, filter);
    QFETCH(QJsonObject, tree);

    const QJsonObject result = ConvUtility::readXmlFile(write(xml), filter);
    QCOMPARE(toText(result), toText(withCode(tree, 0)));
}

void tst_ConvUtility::xmlErrors_data()
{
    // The message column is a pattern for the rest of the log line: an error number, then the
    // accepted elements still open at that point, outermost first. For the truncated input that is
    // r alone, since a has already closed.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QString>("message");

    const Filter all;
    // For rows where the number and the open elements are left unpinned.
    const QString any = QStringLiteral("\\d+ while procesing token: .*");
    QTest::newRow("empty file") << QByteArray() << all << QString("4 while procesing token: ");
    QTest::newRow("truncated")
        << QByteArray("<r><a>1</a>") << all << QString("4 while procesing token: r");
    QTest::newRow("mismatched end tag")
        << QByteArray("<r><a><b></a></b></r>") << all << QString("3 while procesing token: r, a, b");
    QTest::newRow("content before the error is dropped")
        << QByteArray("<r><a>1</a></r><second/>") << all << any;
    // Skipped elements are still parsed, so a wrong end tag below x fails the whole read, but x
    // and y are absent from the list of open elements.
    QTest::newRow("error inside a skipped element")
        << QByteArray("<r><x><y></x></r>") << Filter{{"r", {}}} << QString("3 while procesing token: r");
    QTest::newRow("undeclared prefix") << QByteArray("<r><n:a/></r>") << all << any;
    QTest::newRow("text only") << QByteArray("just text") << all << any;
    // The length is passed because the data starts with a zero byte, at which a plain C string
    // would end: four bytes plus the four of the r element make 8.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<r/>", 8) << all << any;

    // Each entity refers ten times to the one before, so a0 has 10 characters, a1 has 100 and a9
    // would have 10 to the power of 10. The read has to end in an error instead of expanding it.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i)
        laughs += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">")
                      .arg(i)
                      .arg(i - 1)
                      .toLatin1();
    laughs += "]><r><a>&a9;</a></r>";
    QTest::newRow("entity expansion bomb") << laughs << all << any;

    // One level more than the deepest row that is read: r and MaxDepth elements below it.
    const int tooDeep = ConvUtility::MaxDepth + 1;
    QTest::newRow("nesting too deep")
        << nested("r", "a", tooDeep - 1) << all << QString("2 while procesing token: r(, a)+");
    // Skipped levels count towards the limit too, although the message names only r.
    QTest::newRow("nesting too deep under a skipped element")
        << nested("r", "x", tooDeep - 1) << Filter{{"r", {}}} << QString("2 while procesing token: r");
    // Far beyond the limit the result must be the same error; a crash here would end the whole
    // test program.
    QTest::newRow("very deep nesting")
        << nested("r", "a", 200000) << all << QString("2 while procesing token: r(, a)+");
}

void tst_ConvUtility::xmlErrors()
{
    QFETCH(QByteArray, xml);
    QFETCH(Filter, filter);
    QFETCH(QString, message);

    // Has to be set up before the read. It also makes the test fail if the message does not come,
    // and the anchors make the pattern cover the whole line.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("^Encountered xml reader error " + message + "$"));
    const QJsonObject result = ConvUtility::readXmlFile(write(xml), filter);
    // Content read before the error is not handed out, only the code.
    QCOMPARE(toText(result), toText(withCode({}, 3)));
}

void tst_ConvUtility::openErrors_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << QString("missing.xml");
    QTest::newRow("folder") << QString(".");
    QTest::newRow("empty path") << QString();
    // Nothing a file is read from, and not waited on.
    QTest::newRow("a named pipe") << QString("pipe.xml");
    // /dev/null opens without trouble and reads as empty, which would give code 3 like the empty
    // file. Code 1 shows that the path was turned down before any parsing.
    QTest::newRow("a link to a device") << QString("device.xml");
}

void tst_ConvUtility::openErrors()
{
    QFETCH(QString, name);

    // filePath() with an empty name would give the folder itself and so repeat the folder row.
    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);
    if (name == QLatin1String("pipe.xml"))
        QVERIFY(PipeWaitGuard::makePipe(path));
    else if (name == QLatin1String("device.xml"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    // Opening a pipe for reading blocks while nobody has it open for writing, so the guard must be
    // in place before the read. It is stopped before released() is asked, and a count other than 0
    // means the reader hung in open().
    PipeWaitGuard guard(path);
    const QJsonObject result = ConvUtility::readXmlFile(path, terminalFilter());
    guard.stop();
    QVERIFY2(guard.released() == 0, "the reader waited in open() on the pipe until the test wrote to it");
    QCOMPARE(toText(result), toText(withCode({}, 1)));
}

void tst_ConvUtility::externalEntityNotRead()
{
    // The reader never loads external entities: the reference reads as nothing.
    const QString secret = write("SECRET", "secret.txt");
    // Two references to the same file, one by absolute URL and one relative to the XML file, which
    // lies in the same folder.
    const QByteArray xml = "<!DOCTYPE r [<!ENTITY ext SYSTEM \"" + QUrl::fromLocalFile(secret).toEncoded()
        + "\"><!ENTITY rel SYSTEM \"secret.txt\">]><r><a>&ext;</a><b>x&rel;</b></r>";
    const QJsonObject result = ConvUtility::readXmlFile(write(xml), {});
    // An unread entity is not an error: the code stays 0, a is left without text and becomes null,
    // and b keeps its own "x".
    QCOMPARE(toText(result), toText(withCode(json(R"({"r":{"a":null,"b":"x"}})"), 0)));
}

void tst_ConvUtility::manyRecordsInOrder()
{
    // Many repeated records keep their order.
    const int count = 100000;
    QByteArray xml = "<r><list>";
    for (int i = 0; i < count; ++i)
        xml += "<p><i>" + QByteArray::number(i) + "</i><n>name</n></p>";
    xml += "</list></r>";

    const QJsonObject result = ConvUtility::readXmlFile(write(xml), {});
    const QJsonValue list = ConvUtility::getValueByPath({"r", "list", "p"}, result);
    // Checked first because toArray() on any other kind of value gives an empty array and would
    // hide what was really found.
    QVERIFY(list.isArray());
    const QJsonArray records = list.toArray();
    QCOMPARE(records.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(records.at(i).toObject().value("i").toString(), QString::number(i));
    // The default of -1 keeps a missing code from passing as 0.
    QCOMPARE(result.value("error").toObject().value("code").toInt(-1), 0);
}

void tst_ConvUtility::getValueByPath_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("value");

    const QJsonValue undefined(QJsonValue::Undefined);
    QTest::newRow("empty path") << QStringList() << undefined;
    QTest::newRow("top member") << QStringList{"s"} << QJsonValue("text");
    QTest::newRow("nested text") << QStringList{"a", "b", "c"} << QJsonValue("deep");
    QTest::newRow("nested object") << QStringList{"a", "b"} << QJsonValue(QJsonObject{{"c", "deep"}});
    // A null that is present is returned as null, which sets it apart from a missing member,
    // reported as undefined.
    QTest::newRow("null at the end") << QStringList{"a", "n"} << QJsonValue(QJsonValue::Null);
    QTest::newRow("array at the end") << QStringList{"list"}
                                       << QJsonValue(QJsonArray{QJsonObject{{"x", "1"}}, QJsonObject{}});
    QTest::newRow("missing at the end") << QStringList{"a", "missing"} << undefined;
    QTest::newRow("missing on the way") << QStringList{"missing", "b"} << undefined;
    QTest::newRow("through text") << QStringList{"s", "b"} << undefined;
    QTest::newRow("through null") << QStringList{"a", "n", "b"} << undefined;
    // Arrays are not entered, even though the first entry here has an "x". Callers have to go
    // through toArray and look into each item.
    QTest::newRow("through an array") << QStringList{"list", "x"} << undefined;
    QTest::newRow("case-sensitive") << QStringList{"A"} << undefined;
}

void tst_ConvUtility::getValueByPath()
{
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);

    const QJsonObject object = json(R"({"s":"text","a":{"b":{"c":"deep"},"n":null},)"
                                    R"("list":[{"x":"1"},{}]})");
    const QJsonValue found = ConvUtility::getValueByPath(path, object);
    // Comparing the types first makes a null in place of undefined, or the reverse, show up as a
    // mismatch of types.
    QCOMPARE(found.type(), value.type());
    QCOMPARE(found, value);
}

void tst_ConvUtility::toArray_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QJsonArray>("array");

    const QJsonArray two{QJsonObject{{"a", "1"}}, QJsonObject{{"a", "2"}}};
    QTest::newRow("array unchanged") << QJsonValue(two) << two;
    QTest::newRow("empty array unchanged") << QJsonValue(QJsonArray()) << QJsonArray();
    QTest::newRow("object") << QJsonValue(QJsonObject{{"a", "1"}}) << QJsonArray{QJsonObject{{"a", "1"}}};
    QTest::newRow("text") << QJsonValue("t") << QJsonArray{"t"};
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QJsonArray{QJsonValue(QJsonValue::Null)};
    // A QJsonArray cannot hold undefined and stores null instead, so a missing value also gives
    // one item, not an empty array.
    QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined)
                               << QJsonArray{QJsonValue(QJsonValue::Null)};
}

void tst_ConvUtility::toArray()
{
    QFETCH(QJsonValue, value);
    QFETCH(QJsonArray, array);

    const QJsonArray result = ConvUtility::toArray(value);
    QCOMPARE(result, array);
    for (const QJsonValue &item : result)
        QVERIFY(!item.isUndefined());
}

void tst_ConvUtility::walkTerminalFile()
{
    // One project, then two projects: the same walk over toArray reads both.
    const QByteArray one = "<configuration><projects><project><name>P1</name><floors>"
                           "<floor><name>F1</name></floor></floors></project></projects></configuration>";
    const QByteArray two = "<configuration><projects><project><name>P1</name></project>"
                           "<project><name>P2</name></project></projects></configuration>";
    // The same path finds an object when the file has one project and an array when it has two;
    // toArray evens this out.
    const QStringList projectsPath{"configuration", "projects", "project"};

    const QJsonObject single = ConvUtility::readXmlFile(write(one, "one.xml"), terminalFilter());
    const QJsonArray singleProjects = ConvUtility::toArray(ConvUtility::getValueByPath(projectsPath, single));
    QCOMPARE(singleProjects.size(), 1);
    const QJsonObject project = singleProjects.at(0).toObject();
    QCOMPARE(ConvUtility::getValueByPath({"name"}, project), QJsonValue("P1"));
    const QJsonArray floors = ConvUtility::toArray(ConvUtility::getValueByPath({"floors", "floor"}, project));
    QCOMPARE(floors.size(), 1);
    QCOMPARE(floors.at(0).toObject().value("name"), QJsonValue("F1"));
    const QJsonArray rooms = ConvUtility::toArray(
        ConvUtility::getValueByPath({"rooms", "room"}, floors.at(0).toObject()));
    // The floor has no rooms, yet the array has one null item. A loop over it runs once, with an
    // item whose toObject() is empty.
    QCOMPARE(rooms, QJsonArray{QJsonValue(QJsonValue::Null)});

    const QJsonObject both = ConvUtility::readXmlFile(write(two, "two.xml"), terminalFilter());
    const QJsonArray projects = ConvUtility::toArray(ConvUtility::getValueByPath(projectsPath, both));
    QCOMPARE(projects.size(), 2);
    QCOMPARE(projects.at(1).toObject().value("name"), QJsonValue("P2"));
    // With two projects the path would have to pass through an array, so the name is not found.
    // With one project the same path would reach it.
    QVERIFY(ConvUtility::getValueByPath(projectsPath + QStringList{"name"}, both).isUndefined());
}

// Runs under a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_ConvUtility)
#include "tst_convutility.moc"
