/*
 * Tests the broker settings class from outside: its defaults, its conversion to and from JSON, its
 * reading of files and strings, its log output and the lifetime of the object tree it hands out. A
 * message handler collects log lines in `captured`, which is emptied before each test function and
 * each data row. The expected JSON comes from defaults(), written out by hand, and with() derives
 * variants that differ in one key. Functions ending in _data supply the rows for the test of the
 * same name.
 */
#include "brokersettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

using comunication::config::brokersettings;
using comunication::config::config_mqtt;

namespace {

struct Captured
{
    QtMsgType type;
    QString text;
};

// Filled by the message handler without a lock, so messages must not come from two threads at
// once. The worker in treeFreedWithTheSettings builds its settings while the test thread is
// blocked.
QList<Captured> captured;
QtMessageHandler previous = nullptr;

// Records the message and passes it on to the handler that was installed before, so it still
// reaches the normal test output.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    captured.append({type, text});
    if (previous)
        previous(type, context, text);
}

// One message of exactly this type that contains the text is enough; how often it occurs is not
// checked.
bool logged(QtMsgType type, QString const &part)
{
    for (const Captured &c : qAsConst(captured)) {
        if (c.type == type && c.text.contains(part))
            return true;
    }
    return false;
}

// The baseline of expected values: 4 keys in connect, 6 in global and 5 in security make the
// fifteen of the first test. A new setting has to be added here as well.
QJsonObject defaults()
{
    return QJsonDocument::fromJson(R"({
        "connect": {"cleansession": true, "keepalive": 10, "password": "", "username": ""},
        "global": {"autoconnect": true, "host": "127.0.0.1", "installation_id": "",
                   "interval": 3, "logging": false, "port": 1883},
        "security": {"ca_file": "", "client_cert_file": "", "client_key_file": "",
                     "tls_enable": false, "tls_insecure": false}})")
        .object();
}

// Returns the defaults with one key replaced: with("global", "port", 8883) differs from them only
// in the port.
QJsonObject with(QString const &part, QString const &key, QJsonValue const &value)
{
    QJsonObject all = defaults();
    // toObject returns a copy, so the edited section has to be inserted again below or the change
    // would be lost.
    QJsonObject section = all.value(part).toObject();
    section.insert(key, value);
    all.insert(part, section);
    return all;
}

// The QFile goes out of scope on return, which flushes and closes it, so the content is on disk
// before a test reads the path.
QString writeFile(QTemporaryDir const &dir, QString const &name, QByteArray const &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

class tst_brokersettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests and keeps the former handler for forwarding.
    void initTestCase() { previous = qInstallMessageHandler(capture); }
    // Qt Test calls this before each test function and again for each data row, so a row never
    // sees messages of an earlier one.
    void init() { captured.clear(); }

    void defaultsAreTheFifteenKeys_data();
    void defaultsAreTheFifteenKeys();
    void serializeRoundTrip();
    void deserialize_data();
    void deserialize();
    void refusedInputKeepsSettings_data();
    void refusedInputKeepsSettings();
    void earlierTreeStaysValid();
    void treeFreedWithTheSettings_data();
    void treeFreedWithTheSettings();
    void readFromFile_data();
    void readFromFile();
    void readFromString_data();
    void readFromString();
    void malformedFileGivesDefaults_data();
    void malformedFileGivesDefaults();
    void printMasksCredentials();
    void pointerTypesRegistered();
};

// Makes one row for each key of the baseline, named like "global/port", so a wrong default is
// reported by its name.
void tst_brokersettings::defaultsAreTheFifteenKeys_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    const QJsonObject all = defaults();
    for (auto part = all.begin(); part != all.end(); ++part) {
        const QJsonObject section = part.value().toObject();
        for (auto key = section.begin(); key != section.end(); ++key)
            QTest::newRow(qPrintable(part.key() + QLatin1Char('/') + key.key()))
                << part.key() << key.key() << key.value();
    }
}

void tst_brokersettings::defaultsAreTheFifteenKeys()
{
    QFETCH(QString, part);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    brokersettings settings;
    const QJsonObject json = settings.serialize();
    // QJsonObject returns its keys sorted, hence the alphabetical list. Comparing whole key lists
    // here and in the next line also reveals surplus keys, which comparing single values would
    // miss.
    QCOMPARE(json.keys(), (QStringList{"connect", "global", "security"}));
    QCOMPARE(json.value(part).toObject().keys(), defaults().value(part).toObject().keys());
    QCOMPARE(json.value(part).toObject().value(key), value);
    // The list was emptied before this row, so the message must come from constructing the
    // settings above.
    QVERIFY(logged(QtInfoMsg, QStringLiteral("Init mosquitto configuration ...")));
}

void tst_brokersettings::serializeRoundTrip()
{
    brokersettings first;
    auto mqtt = first.getMqtt();
    // The non-ASCII letter checks that text survives the round trip. The values set here differ
    // from the defaults, so a key that got lost would show up as a difference.
    mqtt->getGlobal()->setHost(QStringLiteral("pänel.local"));
    mqtt->getGlobal()->setPort(8883);
    mqtt->getGlobal()->setInstallation_id(QStringLiteral("inst-42"));
    mqtt->getGlobal()->setAutoconnect(false);
    mqtt->getConnect()->setKeepalive(60);
    mqtt->getConnect()->setUsername(QStringLiteral("user"));
    mqtt->getConnect()->setPassword(QStringLiteral("pw"));
    mqtt->getSecurity()->setTls_enable(true);
    mqtt->getSecurity()->setCa_file(QStringLiteral("CAs.pem"));
    const QJsonObject json = first.serialize();

    brokersettings second;
    second.deserialize(json);
    QCOMPARE(second.serialize(), json);
    QCOMPARE(second.getMqtt()->getGlobal()->getHost(), QStringLiteral("pänel.local"));
    QCOMPARE(second.getMqtt()->getConnect()->getKeepalive(), 60);
    QVERIFY(second.getMqtt()->getSecurity()->getTls_enable());
}

// Pairs an input with the full settings expected afterwards. Missing keys and null values end up
// at the defaults, and unknown keys are passed over both at the top level and inside a section.
void tst_brokersettings::deserialize_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QJsonObject>("expected");
    QTest::newRow("empty object") << QByteArray("{}") << defaults();
    QTest::newRow("only global port")
        << QByteArray(R"({"global": {"port": 8883}})") << with("global", "port", 8883);
    QTest::newRow("unknown keys ignored")
        << QByteArray(R"({"mqtt": 1, "global": {"colour": "red", "host": "h"}})")
        << with("global", "host", "h");
    QTest::newRow("null part keeps defaults")
        << QByteArray(R"({"global": null, "connect": {"keepalive": 30}})")
        << with("connect", "keepalive", 30);
    QTest::newRow("null strings written empty")
        << QByteArray(R"({"connect": {"username": null, "password": null}})") << defaults();
}

void tst_brokersettings::deserialize()
{
    QFETCH(QByteArray, input);
    QFETCH(QJsonObject, expected);
    brokersettings settings;
    // Port 1 differs from the default 1883. Rows that give no port still expect 1883, which proves
    // that deserialize starts from the defaults instead of merging into the current values.
    settings.getMqtt()->getGlobal()->setPort(1);
    settings.deserialize(QJsonDocument::fromJson(input).object());
    QCOMPARE(settings.serialize(), expected);
    QVERIFY(!logged(QtCriticalMsg, QStringLiteral("Error to deserialize")));
}

// Each row holds one value of an unsuitable type. Unlike null, which is accepted, such a value
// makes deserialize refuse the whole input.
void tst_brokersettings::refusedInputKeepsSettings_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("text for a number") << QByteArray(R"({"global": {"port": "abc"}})");
    QTest::newRow("part not an object") << QByteArray(R"({"security": 5})");
    QTest::newRow("array for a string") << QByteArray(R"({"global": {"host": [1]}})");
    QTest::newRow("fraction for an int") << QByteArray(R"({"connect": {"keepalive": 1.5}})");
}

void tst_brokersettings::refusedInputKeepsSettings()
{
    QFETCH(QByteArray, input);
    brokersettings settings;
    settings.getMqtt()->getGlobal()->setHost(QStringLiteral("kept"));
    const QJsonObject before = settings.serialize();
    settings.deserialize(QJsonDocument::fromJson(input).object());
    QCOMPARE(settings.serialize(), before);
    QVERIFY(logged(QtCriticalMsg, QStringLiteral("Error to deserialize: ")));
}

void tst_brokersettings::earlierTreeStaysValid()
{
    brokersettings settings;
    // A QPointer turns null when its object is destroyed, so the checks below can show that the
    // old tree is still alive without touching freed memory.
    QPointer<config_mqtt> old = settings.getMqtt();
    QPointer<comunication::config::config_global> oldGlobal = old->getGlobal();
    settings.deserialize(QJsonDocument::fromJson(R"({"global": {"port": 8883}})").object());
    QVERIFY(old);
    QVERIFY(oldGlobal);
    QCOMPARE(old->getGlobal()->getPort(), 1883);
    QVERIFY(settings.getMqtt() != old);
    QCOMPARE(settings.getMqtt()->getGlobal()->getPort(), 8883);
    // A second replacement checks that the first tree outlives more than the one step that
    // replaced it.
    settings.deserialize(QJsonObject{{"global", QJsonObject{{"port", 1}}}});
    QVERIFY(old);
    QCOMPARE(settings.getMqtt()->getGlobal()->getPort(), 1);
}

// The situations in which the settings are deleted. The first two stay on the test's own thread;
// in the other two the tree belongs to a worker thread.
enum class Ending { LoopRunning, NoLoopHere, TreeThreadRunning, TreeThreadEnded };
// Lets the enum travel through QVariant, which QFETCH uses to get a column's value.
Q_DECLARE_METATYPE(Ending)

void tst_brokersettings::treeFreedWithTheSettings_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("deferred");
    QTest::newRow("event loop running") << Ending::LoopRunning << true;
    QTest::newRow("no event loop running") << Ending::NoLoopHere << false;
    QTest::newRow("tree's thread running") << Ending::TreeThreadRunning << true;
    QTest::newRow("tree's thread ended") << Ending::TreeThreadEnded << false;
}

// The tree read from a file goes with the settings: deferred while an event
// loop will still run for it, at once where none will.
void tst_brokersettings::treeFreedWithTheSettings()
{
    QFETCH(Ending, ending);
    QFETCH(bool, deferred);
    const QJsonObject input{{"global", QJsonObject{{"port", 8883}}}};
    QPointer<config_mqtt> tree;
    // Sampled directly after the delete: true means the tree's destruction was put off, false that
    // it happened at once.
    bool aliveAfterDelete = false;

    if (ending == Ending::LoopRunning || ending == Ending::NoLoopHere) {
        // Shared by both rows of this branch, so that they differ only in whether an event loop is
        // running around it.
        const auto run = [&] {
            auto *settings = new brokersettings;
            settings->deserialize(input);
            tree = settings->getMqtt();
            delete settings;
            aliveAfterDelete = !tree.isNull();
        };
        // The test main never enters an event loop of its own, so a direct call has none running
        // around it.
        if (ending == Ending::NoLoopHere) {
            run();
        } else {
            QEventLoop loop;
            // The zero timer fires only once loop.exec is running, so the settings are deleted
            // inside a live event loop, which then quits.
            QTimer::singleShot(0, &loop, [&] {
                run();
                loop.quit();
            });
            loop.exec();
        }
        QVERIFY(tree.isNull() || deferred);
        // Carries out deletions still queued when the loop quit, so the tree is gone by the final
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        QThread worker;
        worker.start();
        QObject context;
        // The functor passed to invokeMethod runs in the thread of its context object; moving this
        // object to the worker is what makes the code below run there.
        context.moveToThread(&worker);
        brokersettings *settings = nullptr;
        // Building and filling the settings in the worker makes the tree belong to that thread,
        // which line by line differs from the branch above. The blocking connection keeps the test
        // thread waiting until `settings` is set.
        QMetaObject::invokeMethod(
            &context,
            [&] {
                settings = new brokersettings;
                settings->deserialize(input);
            },
            Qt::BlockingQueuedConnection);
        tree = settings->getMqtt();
        QCOMPARE(tree->thread(), &worker);
        // The running thread is held until the settings are gone.
        QSemaphore gate;
        // After quit and wait no event loop will run for the tree any more, so a queued deletion
        // would never be carried out and an immediate one is expected.
        if (ending == Ending::TreeThreadEnded) {
            worker.quit();
            QVERIFY(worker.wait(TestTime::scaled(5000)));
        } else {
            // The semaphore starts at zero, so the worker stops in this call and cannot delete the
            // tree before aliveAfterDelete has been read.
            QMetaObject::invokeMethod(&context, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        }
        delete settings;
        aliveAfterDelete = !tree.isNull();
        // Lets a held worker return to its event loop, where the pending deletion runs;
        // QTRY_VERIFY waits for that. If the thread has already ended, nobody is waiting and the
        // permit goes unused.
        gate.release();
        QTRY_VERIFY(tree.isNull());
        // A QThread must not be destroyed while running, and the worker must be finished before
        // `gate` and `context` go out of scope.
        worker.quit();
        QVERIFY(worker.wait(TestTime::scaled(5000)));
    }
    QCOMPARE(aliveAfterDelete, deferred);
    QVERIFY(tree.isNull());
}

void tst_brokersettings::readFromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<bool>("warns");
    // A missing file is silent, whereas an empty one is a parse error with a warning. An array is
    // valid JSON, so it gives an empty object without a warning.
    QTest::newRow("no file") << QByteArray() << false << QJsonObject() << false;
    QTest::newRow("empty file") << QByteArray() << true << QJsonObject() << true;
    QTest::newRow("array") << QByteArray("[1, 2]") << true << QJsonObject() << false;
    QTest::newRow("object") << QByteArray(R"({"global": {"port": 1}})") << true
                            << QJsonObject{{"global", QJsonObject{{"port", 1}}}} << false;
    // The explicit length is needed because QByteArray would otherwise stop at the first NUL. The
    // 17 bytes are 8 of JSON, the NUL, 7 of text and the literal's own terminator.
    QTest::newRow("text after a NUL ignored")
        << QByteArray("{\"a\": 1}\0garbage", 17) << true << QJsonObject{{"a", 1}} << false;
    QTest::newRow("truncated") << QByteArray(R"({"global": {"port": )") << true << QJsonObject()
                               << true;
}

void tst_brokersettings::readFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(QJsonObject, expected);
    QFETCH(bool, warns);
    QTemporaryDir dir;
    const QString path = create ? writeFile(dir, QStringLiteral("comunication.json"), content)
                                : dir.filePath(QStringLiteral("missing.json"));
    brokersettings settings;
    // Drops what the constructor logged, so the count below covers readFromFile alone.
    captured.clear();
    QCOMPARE(settings.readFromFile(path), expected);
    QCOMPARE(logged(QtWarningMsg, QStringLiteral("Error parsing file")), warns);
    QCOMPARE(captured.size(), warns ? 1 : 0);
}

void tst_brokersettings::readFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonObject>("expected");
    QTest::newRow("not json") << QStringLiteral("port = 1883") << QJsonObject();
    QTest::newRow("empty") << QString() << QJsonObject();
    QTest::newRow("array") << QStringLiteral("[{}]") << QJsonObject();
    QTest::newRow("object") << QStringLiteral(R"({"x": "ü"})") << QJsonObject{{"x", "ü"}};
}

// Text that is not a JSON object gives an empty object as with a file, but nothing may be logged,
// not even for input that does not parse.
void tst_brokersettings::readFromString()
{
    QFETCH(QString, text);
    QFETCH(QJsonObject, expected);
    brokersettings settings;
    captured.clear();
    QCOMPARE(settings.readFromString(text), expected);
    QVERIFY(captured.isEmpty());
}

// The flag tells which stage turns the content down: the parser with a warning, or deserialize
// with an error when the JSON is valid but its types are wrong.
void tst_brokersettings::malformedFileGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("parseWarning");
    QTest::newRow("truncated") << QByteArray(R"({"connect": {"keepalive": 1)") << true;
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << true;
    QTest::newRow("wrong types") << QByteArray(R"({"connect": "x", "global": [], "security": 1})")
                                 << false;
    // 20000 open brackets go far beyond the nesting depth that Qt's JSON parser accepts, so it
    // must report an error instead of recursing on.
    QTest::newRow("deep nesting") << QByteArray(20000, '[') << true;
}

void tst_brokersettings::malformedFileGivesDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, parseWarning);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("comunication.json"), content);
    brokersettings settings;
    // After a parse error deserialize receives an empty object, which is valid and yields the
    // defaults; for wrong types it refuses the input and the new object keeps its defaults.
    settings.deserialize(settings.readFromFile(path));
    QCOMPARE(settings.serialize(), defaults());
    QCOMPARE(logged(QtWarningMsg, QStringLiteral("Error parsing file")), parseWarning);
    QCOMPARE(logged(QtCriticalMsg, QStringLiteral("Error to deserialize")), !parseWarning);
}

// The percent signs in the test values check that they are neither taken for placeholders nor for
// format codes on the way to the log.
void tst_brokersettings::printMasksCredentials()
{
    brokersettings settings;
    settings.getMqtt()->getConnect()->setPassword(QStringLiteral("S3cret%pw"));
    settings.getMqtt()->getConnect()->setUsername(QStringLiteral("installer"));
    settings.getMqtt()->getGlobal()->setInstallation_id(QStringLiteral("id%1%s"));
    captured.clear();
    settings.print();
    QCOMPARE(captured.size(), 1);
    const QString line = captured.first().text;
    QCOMPARE(captured.first().type, QtInfoMsg);
    QVERIFY(line.contains(QStringLiteral("\"id%1%s\"")));
    QVERIFY(!line.contains(QStringLiteral("S3cret")));
    QVERIFY(!line.contains(QStringLiteral("installer")));
    // The password set above has nine characters and the mask has eight, so the mask does not give
    // away the length.
    QVERIFY(line.contains(QStringLiteral("\"password\": \"********\"")));

    // The given-object form masks too, and leaves empty values empty.
    captured.clear();
    QJsonObject other = defaults();
    other.insert("connect", QJsonObject{{"password", "abc%def"}, {"username", ""}});
    settings.print(other);
    QVERIFY(!captured.first().text.contains(QStringLiteral("abc%def")));
    QVERIFY(captured.first().text.contains(QStringLiteral("\"username\": \"\"")));
    // The settings themselves keep the secret.
    QCOMPARE(settings.serialize().value("connect").toObject().value("password").toString(),
             QStringLiteral("S3cret%pw"));
}

// Looks the pointer types up by name after a settings object has been built. The names have to
// match in full, with namespace and asterisk, and a failing one is printed.
void tst_brokersettings::pointerTypesRegistered()
{
    brokersettings settings;
    for (const char *name :
         {"comunication::config::config_mqtt*", "comunication::config::config_global*",
          "comunication::config::config_connect*", "comunication::config::config_security*"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// Creates a QCoreApplication, so no display is needed, and runs the tests without calling exec;
// the row "no event loop running" depends on that.
QTEST_GUILESS_MAIN(tst_brokersettings)
#include "tst_brokersettings.moc"
