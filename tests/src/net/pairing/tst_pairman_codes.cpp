// PairMan without a broker: QR images of pairing offers and their decoding,
// the self-test, the CA file; the panel's pairing statuses and the pairing
// client's connection results as they arrive.
#include "Info.h"
#include "NetMan.h"
#include "PairMan.h"
#include "QrCodec.h"

#include "classlogs.h"
#include "database_t.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The round trips compare the decoded object with this one as a whole, so a missing, extra or
// altered key fails them. The key spelling "instalaltion" is part of the data and must stay the
// same in the packets below. The "ü" puts a non-ASCII character through the encoding.
const QJsonObject Offer{{"token", "482913"},
                        {"instalaltion_id", "I-4711"},
                        {"instalaltion_description", QStringLiteral("Haus Müller")},
                        {"serial_server", "SN-1"}};

// Builds the packet shape that onCommandStatusPairing() is given: the command sits beside the
// payload, not inside it. The default topic is the one on which commands are acted on; one row of
// panelStatuses_data() passes another topic to show that the same command is then ignored.
QJsonObject statusPacket(const QString &command, const QJsonObject &payload,
                         const QString &topic = QStringLiteral("status/DB/command"))
{
    return QJsonObject{{"topic", topic}, {"sender", "panel"}, {"command", command}, {"payload", payload}};
}

} // namespace

// Each test builds its own PairMan, so the pairing step and the device flag don't carry over
// between tests. The logger, NetMan's database and Info are shared by the whole process; a test
// that changes one of them has to put it back or set it up anew.
class TestPairManCodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qrImageRoundTrip();
    void imageText();
    void damagedImageGivesEmptyObject_data();
    void damagedImageGivesEmptyObject();
    void selfTestWritesAndReadsItsImage();
    void caFileCopiedOnlyWhenMissing();
    void connectionResults_data();
    void connectionResults();
    void answerWithoutCredentialsPairsNothing();
    void panelStatuses_data();
    void panelStatuses();
    void startWithoutImageFails();
};

// Runs once before the other tests. The logger has to be created here because
// damagedImageGivesEmptyObject() fetches it with getInstance(), and NetMan gets its database
// before the first PairMan is built.
void TestPairManCodes::initTestCase()
{
    auto *logs = utility::logs::classlogs::createInstance();
    logs->setVerbosityStdout(utility::logs::LOG_LEVEL_FATAL);
    NetMan::getInstance()->database = new database::database_t(
        database::definition::service_t::client, database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
        database::persistent::definition::ps_knx_mode_t::baos);
}

void TestPairManCodes::qrImageRoundTrip()
{
    PairMan pairman;
    const QImage image = pairman.create_qr_code(Offer);
    QCOMPARE(image.size(), QSize(240, 240));
    QCOMPARE(pairman.decode_qr_code(image), Offer);
    // As the page gets it: a JPEG in a data URL, read back by a scanner.
    const QString url = pairman.image_to_string(image);
    // The fixed prefix is cut off by its length, 22 characters, and the rest is base64. If
    // image_to_string() changed its prefix, the cut would fall in the wrong place and the bytes
    // would no longer load as a JPEG, so prefix and test must change together.
    QImage back;
    QVERIFY(back.loadFromData(QByteArray::fromBase64(url.mid(QStringLiteral("data:image/jpg;base64,").size()).toLatin1()),
                              "JPEG"));
    QCOMPARE(pairman.decode_qr_code(back), Offer);
    // A larger camera frame is scaled down to the decoder's 240 pixels.
    QImage frame(1200, 900, QImage::Format_RGB32);
    // A QImage built from a size has uninitialised pixels, so the white fill is needed to give the
    // code a defined, light surrounding. The 240-pixel code is then drawn 600 pixels wide, 2.5
    // times its size, with its corner at (300, 150).
    frame.fill(Qt::white);
    QPainter(&frame).drawImage(QRect(300, 150, 600, 600), image);
    QCOMPARE(pairman.decode_qr_code(frame), Offer);
}

// A null image gives an empty string rather than a data URL with nothing behind the prefix. A
// picture of any content is accepted, as the plain red 4 by 4 image shows: no QR code is needed
// for the conversion.
void TestPairManCodes::imageText()
{
    PairMan pairman;
    QCOMPARE(pairman.image_to_string(QImage()), QString());
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(pairman.image_to_string(small).startsWith(QStringLiteral("data:image/jpg;base64,")));
}

void TestPairManCodes::damagedImageGivesEmptyObject_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("line");

    PairMan pairman;
    const QImage good = pairman.create_qr_code(Offer);
    QImage torn = good;
    {
        // The bar covers x from 20 to 219 and y from 20 to 109, which destroys the upper part of
        // the code. The braces end the painter before the image is stored in a row; painting on
        // torn detaches it from good, whose pixels stay as they were.
        QPainter painter(&torn);
        painter.fillRect(QRect(20, 20, 200, 90), Qt::black);
    }
    QImage blank(240, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // An undecodable image, a blank one and a null one all end the same way: the decoder yields an
    // empty text, which then fails as JSON, hence "0 characters read" in these three rows.
    QTest::newRow("torn code") << torn << "Error conversione string to json (0 characters read)";
    QTest::newRow("no code") << blank << "Error conversione string to json (0 characters read)";
    QTest::newRow("null image") << QImage() << "Error conversione string to json (0 characters read)";
    // A readable code that is no offer: its text is not logged.
    const QImage text = QrCodec::encode(QStringLiteral("secret-123"), QSize(240, 240));
    // Here the decoder succeeds and the JSON step fails. The text "secret-123" has 10 characters,
    // and that length is all the log may tell about it.
    QTest::newRow("code without JSON") << text << "Error conversione string to json (10 characters read)";
}

// Sends the log to a file of its own and reads it back after decoding. The file is emptied for
// each row because three rows expect the same line, and a line left by an earlier row would
// otherwise satisfy a later one.
void TestPairManCodes::damagedImageGivesEmptyObject()
{
    QFETCH(QImage, image);
    QFETCH(QString, line);

    auto *logs = utility::logs::classlogs::getInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log-damaged"));
    logs->setVerbosityFile(utility::logs::LOG_LEVEL_VERBOSE);
    QVERIFY(logs->initLogFile());
    logs->emptyLogFile();

    PairMan pairman;
    QCOMPARE(pairman.decode_qr_code(image), QJsonObject());
    // Logging is stopped before the file is opened for reading, and the next row starts it again
    // with initLogFile().
    logs->stopLogging();
    QFile file(logs->logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    QVERIFY2(log.contains(line), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("secret-123")));
}

void TestPairManCodes::selfTestWritesAndReadsItsImage()
{
    PairMan pairman;
    // The expected messages have to be announced before the call that prints them, and QTest fails
    // the test if one of them doesn't arrive. The last one carries the text read back from the
    // image, so it covers the decoding as well as the writing.
    QTest::ignoreMessage(QtInfoMsg, "--------------------- Generator ---------------------");
    QTest::ignoreMessage(QtInfoMsg, "--------------------- Reader ---------------------");
    QTest::ignoreMessage(QtInfoMsg, "Load image");
    QTest::ignoreMessage(QtInfoMsg, "Data is This is a test ....");
    pairman.test_generate_qr_code();
    QVERIFY(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          + QStringLiteral("/test_qr_code.jpg")));
}

void TestPairManCodes::caFileCopiedOnlyWhenMissing()
{
    // In IDE-only mode (this product's KNX BAOS mode) the certificates are
    // elsewhere and nothing is done.
    const QString path = Info::getInstance()->getCAFilePath();
    // A file left by an earlier run would make the "not existing" checks fail, so each stage that
    // expects no file removes it first.
    QFile::remove(path);
    PairMan pairman;
    pairman.setAppOnServerDevice(false);
    Info::getInstance()->setAppIdeOnlyMode(true);
    // The mode is read back instead of taken for granted: when the getter still reports false
    // after the setter, this stage is skipped, since init_ca_file() would then take the copying
    // path.
    if (Info::getInstance()->getAppIdeOnlyMode()) {
        pairman.init_ca_file();
        QVERIFY(!QFile::exists(path));
    }
    // Info is shared by the whole process, so the mode is switched back here; the stages below
    // need it off to reach the copy.
    Info::getInstance()->setAppIdeOnlyMode(false);

    QFile::remove(path);
    // The resources carry no bundle: the copy fails, and says so.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("File not existing trying to copy again: ") + path));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Copy cert file failed: ") + path));
    pairman.init_ca_file();
    QVERIFY(!QFile::exists(path));

    // An existing file is never replaced, whatever it holds.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile own(path);
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("-----BEGIN CERTIFICATE-----\nmine\n-----END CERTIFICATE-----\n");
    // Closing writes out the buffered text, so init_ca_file() meets the finished file, and it lets
    // the same QFile be opened again for reading.
    own.close();
    pairman.init_ca_file();
    QVERIFY(own.open(QIODevice::ReadOnly));
    QVERIFY(own.readAll().contains("mine"));

    // On the panel itself nothing is done.
    QFile::remove(path);
    pairman.setAppOnServerDevice(true);
    pairman.init_ca_file();
    QVERIFY(!QFile::exists(path));
}

void TestPairManCodes::connectionResults_data()
{
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("code");

    // Code 3 has a result of its own, 4 and 5 both mean a wrong code, and the other failures fall
    // to the server error. The row with 42 covers a number that has no case of its own.
    QTest::newRow("protocol") << 1 << int(PairMan::PAIRING_RESPONSE_CODE_SERVER_ERROR);
    QTest::newRow("identifier") << 2 << int(PairMan::PAIRING_RESPONSE_CODE_SERVER_ERROR);
    QTest::newRow("unavailable") << 3 << int(PairMan::PAIRING_RESPONSE_CODE_PAIRMODE_UNAVAIL);
    QTest::newRow("bad login: wrong code") << 4 << int(PairMan::PAIRING_RESPONSE_CODE_WRONG_PIN);
    QTest::newRow("not authorised: wrong code") << 5 << int(PairMan::PAIRING_RESPONSE_CODE_WRONG_PIN);
    QTest::newRow("lost") << 7 << int(PairMan::PAIRING_RESPONSE_CODE_SERVER_ERROR);
    QTest::newRow("internal") << 14 << int(PairMan::PAIRING_RESPONSE_CODE_SERVER_ERROR);
    QTest::newRow("unknown") << 42 << int(PairMan::PAIRING_RESPONSE_CODE_SERVER_ERROR);
}

// Result 0 comes first and must emit neither signal, so the single counts afterwards belong to the
// failing result alone. The counts are read without running an event loop, which means
// onBrokerConnectionPairing() has to emit within the call.
void TestPairManCodes::connectionResults()
{
    QFETCH(int, rc);
    QFETCH(int, code);

    PairMan pairman;
    QSignalSpy failed(&pairman, &PairMan::processPairingConenctionFailed);
    QSignalSpy stop(&pairman, &PairMan::timer_send_code_stop);
    pairman.onBrokerConnectionPairing(0, 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(stop.count(), 0);
    pairman.onBrokerConnectionPairing(rc, 0);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), code);
}

void TestPairManCodes::answerWithoutCredentialsPairsNothing()
{
    PairMan pairman;
    QSignalSpy success(&pairman, &PairMan::processPairingSuccessOnDevice);
    QSignalSpy failed(&pairman, &PairMan::processPairingConenctionFailed);
    // This answer has neither a password nor an "instalaltion_id". It must end in a failure with
    // its own code, and no success may be reported with half the credentials.
    pairman.onPairingComunication("forward-bridge/local/1/pairing/response",
                                  QJsonObject{{"payload", QJsonObject{{"name", "x"}, {"username", "u"}}}});
    QCOMPARE(success.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE));

    // A complete answer without "local": local is false.
    pairman.onPairingComunication("forward-bridge/local/1/pairing/response",
                                  QJsonObject{{"payload", QJsonObject{{"name", "x"},
                                                                      {"username", "u"},
                                                                      {"password", "p"},
                                                                      {"instalaltion_id", "i"}}}});
    QCOMPARE(success.count(), 1);
    // Argument 5 of the success signal is the local flag. Argument 4 arrives as an empty string,
    // so receivers have to cope with that even after a complete answer.
    QCOMPARE(success.at(0).at(5).toBool(), false);
    QCOMPARE(success.at(0).at(4).toString(), QString());
}

void TestPairManCodes::panelStatuses_data()
{
    QTest::addColumn<QJsonObject>("packet");
    QTest::addColumn<int>("incoming");   // processIncomingPairingCode count
    QTest::addColumn<int>("expiry");     // its third argument
    QTest::addColumn<int>("failure");    // processPairingFailed's code, -99 for none
    QTest::addColumn<QString>("success"); // processPairingSuccessOnClientManager's name
    QTest::addColumn<int>("step");

    const QJsonObject start{{"start", true}, {"token", "482913"}, {"instalaltion_id", "I"},
                            {"instalaltion_description", "D"}, {"serial_server", "S"}, {"timeout", 120000}};
    // The copy is changed while start stays whole for the row above. Without a "timeout" the
    // expiry handed on is 0, where the full packet's 120000 arrives unchanged.
    QJsonObject noTimeout = start;
    noTimeout.remove("timeout");
    QTest::newRow("start") << statusPacket("start", start) << 1 << 120000 << -99 << QString()
                           << int(PairMan::PAIRING_STEP_PENDING_CODE_CONFIRMATION);
    QTest::newRow("start without timeout") << statusPacket("start", noTimeout) << 1 << 0 << -99 << QString()
                                           << int(PairMan::PAIRING_STEP_PENDING_CODE_CONFIRMATION);
    QTest::newRow("timeout") << statusPacket("timeout", {}) << 0 << 0 << int(PairMan::PAIRING_ERROR_TIMEOUT)
                             << QString() << int(PairMan::PAIRING_STEP_IDLE);
    QTest::newRow("fail") << statusPacket("fail", {}) << 0 << 0 << int(PairMan::PAIRING_ERROR_FAILED_GENERIC)
                          << QString() << int(PairMan::PAIRING_STEP_IDLE);
    QTest::newRow("success") << statusPacket("success", QJsonObject{{"description", "Tablet"}}) << 0 << 0 << -99
                             << QStringLiteral("Tablet") << int(PairMan::PAIRING_STEP_SUCCESS);
    // An unknown command leaves the step at PAIRING_STEP_REQUEST_CODE, the state that
    // request_to_start_pairing() set before the packet arrived. The next row sends a known
    // command, "timeout", on another topic; that it changes nothing either shows that the topic is
    // checked too.
    QTest::newRow("unknown command") << statusPacket("bogus", {}) << 0 << 0 << -99 << QString()
                                     << int(PairMan::PAIRING_STEP_REQUEST_CODE);
    QTest::newRow("not a command topic") << statusPacket("timeout", {}, "status/DB/realtime") << 0 << 0 << -99
                                         << QString() << int(PairMan::PAIRING_STEP_REQUEST_CODE);
}

// Starts a request as the panel, feeds one packet and compares the signals and the step with the
// row. The spies are attached after request_to_start_pairing(), so signals emitted by the request
// itself aren't counted.
void TestPairManCodes::panelStatuses()
{
    QFETCH(QJsonObject, packet);
    QFETCH(int, incoming);
    QFETCH(int, expiry);
    QFETCH(int, failure);
    QFETCH(QString, success);
    QFETCH(int, step);

    PairMan pairman;
    pairman.setAppOnServerDevice(true);
    pairman.request_to_start_pairing(true, "Tablet");
    QSignalSpy code(&pairman, &PairMan::processIncomingPairingCode);
    QSignalSpy failed(&pairman, &PairMan::processPairingFailed);
    QSignalSpy managed(&pairman, &PairMan::processPairingSuccessOnClientManager);
    QSignalSpy timerStop(&pairman, &PairMan::timer_request_to_start_pairing_stop);
    pairman.onCommandStatusPairing(packet);
    // Expected in every row, the unknown command and the foreign topic included: the arrival of a
    // status packet stops the request timer whatever becomes of the packet.
    QCOMPARE(timerStop.count(), 1);
    QCOMPARE(code.count(), incoming);
    // The arguments can be read only if the signal came, since at(0) on an empty spy is out of
    // range. For the same reason the lines below replace a missing signal with -99 or an empty
    // string, the values the rows use for "none".
    if (incoming) {
        QVERIFY(code.at(0).at(0).toString().startsWith(QStringLiteral("data:image/jpg;base64,")));
        QCOMPARE(code.at(0).at(1).toString(), QStringLiteral("482913"));
        QCOMPARE(code.at(0).at(2).toInt(), expiry);
    }
    QCOMPARE(failed.isEmpty() ? -99 : failed.at(0).at(0).toInt(), failure);
    QCOMPARE(managed.isEmpty() ? QString() : managed.at(0).at(0).toString(), success);
    QCOMPARE(pairman.getPairingStep(), step);
}

void TestPairManCodes::startWithoutImageFails()
{
    PairMan pairman;
    pairman.setAppOnServerDevice(true);
    QSignalSpy code(&pairman, &PairMan::processIncomingPairingCode);
    QSignalSpy failed(&pairman, &PairMan::processPairingFailed);
    // Far more than a 240-pixel QR code can hold.
    const QJsonObject start{{"start", true}, {"token", QString(4000, QLatin1Char('x'))}};
    pairman.onCommandStatusPairing(statusPacket("start", start));
    QCOMPARE(code.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_ERROR_FAILED_GENERIC));
    QCOMPARE(pairman.getPairingStep(), int(PairMan::PAIRING_STEP_IDLE));
}

// The class is declared in a .cpp file, so its generated moc code has to be included at the end,
// after the class is complete.
QTEST_MAIN(TestPairManCodes)
#include "tst_pairman_codes.moc"
