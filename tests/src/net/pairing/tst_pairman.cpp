// Pairing end to end through a real broker, both sides: the panel-side
// PairMan asks the panel for a code, the client-side PairMan pairs with it
// over the broker's TLS pairing listener, by the typed code and by the QR
// image; wrong and used codes, time-outs on both sides; the credentials
// stored and usable; no code, token or credential in the log. In a network
// namespace of the test's own, where the pairing port 8883 is free.
#include "Device.h"
#include "DeviceStore.h"
#include "Info.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetworkNamespace.h"
#include "PairMan.h"
#include "PairingPanel.h"
#include "QueuedWork.h"

#include "brokersettings.h"
#include "classlogs.h"
#include "command/cmd_data_t.h"
#include "database_t.h"
#include "protoclient_t.h"
#include "protoclientpairing_t.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using utility::logs::classlogs;

namespace {

// Each attempt uses a new socket and takes up to 300 ms. The result is false when nothing accepts
// within the timeout.
bool waitAccepting(quint16 port, int timeoutMs)
{
    return QTest::qWaitFor(
        [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(300);
        },
        timeoutMs);
}

// A null image comes back for another prefix or for data that does not decode. The URL says "jpg",
// but Qt's name for the format is "JPEG".
QImage imageOfDataUrl(const QString &url)
{
    const QString prefix = QStringLiteral("data:image/jpg;base64,");
    if (!url.startsWith(prefix))
        return QImage();
    QImage image;
    image.loadFromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "JPEG");
    return image;
}

} // namespace

class TestPairMan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pairsByCodeAndStoresUsableCredentials();
    void pairsByQrImage();
    void wrongCodeIsRefused();
    void noAnswerEndsInTimeout();
    void codeRunsOutOnThePanel();
    void panelServerSilentEndsInTimeout();
    void awayFromThePanelNothingStarts();
    void leavingTheConnectedStatesFailsThePairing();
    void secondAttemptReplacesTheFirst();
    void noSecretInTheLog();

private:
    // Opens a code on the panel side; the data URL and token it announces.
    bool openCode(QString *dataUrl, QString *token, int *expiry = nullptr);

    std::unique_ptr<MosquittoBroker> broker;
    std::unique_ptr<PairingPanel> panel;
    std::unique_ptr<PairMan> panelSide;
    std::unique_ptr<PairMan> clientSide;
    QStringList secrets;
};

void TestPairMan::initTestCase()
{
    // Skipping here skips the whole class. The broker, the panel and both PairMan pointers then
    // stay null.
    if (!NetworkNamespace::entered())
        QSKIP(qPrintable(NetworkNamespace::skipMessage()));

    auto *logs = classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(utility::logs::LOG_LEVEL_VERBOSE);
    logs->setVerbosityStdout(utility::logs::LOG_LEVEL_FATAL);
    QVERIFY(logs->initLogFile());

    // The panel comes first because the broker's options need its include line. prepare() in turn
    // needs the broker's folder, and the broker must find the finished files when it starts.
    panel = std::make_unique<PairingPanel>();
    MosquittoBroker::Options options;
    options.extraConfig = panel->brokerConfig();
    broker = std::make_unique<MosquittoBroker>(options);
    QString error;
    QVERIFY2(panel->prepare(*broker, &error), qPrintable(error));
    QVERIFY2(broker->start(&error), qPrintable(error));
    // The pairing listener is a second port of the broker, so it is probed on its own before a
    // test relies on it.
    QVERIFY2(waitAccepting(PairMan::PairingPort, 10000), qPrintable(broker->log()));
    QVERIFY2(panel->start(*broker, &error), qPrintable(error));

    // The tool's CA file holds the CA that signed the panel's certificate.
    const QString caFile = Info::getInstance()->getCAFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(caFile).absolutePath()));
    // QFile::copy() does not overwrite and fails if a CA file is already there.
    QVERIFY(QFile::copy(broker->caFile(), caFile));

    // The tool's database on the panel, answered by the panel's server.
    NetMan::getInstance()->database = new database::database_t(
        database::definition::service_t::client, database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
        database::persistent::definition::ps_knx_mode_t::baos);
    panel->attach(NetMan::getInstance()->database);
}

void TestPairMan::init()
{
    // Nothing to set up when initTestCase() ended before it made the broker.
    if (!broker)
        return;
    panelSide = std::make_unique<PairMan>();
    panelSide->setAppOnServerDevice(true);
    clientSide = std::make_unique<PairMan>();
    clientSide->setAppOnServerDevice(false);
    // Undoes what single tests change: the Silent mode, the 1500 ms lifetime and the detached
    // panel.
    panel->setMode(PairingPanel::Answer);
    panel->setCodeLifetime(120000);
    panel->attach(NetMan::getInstance()->database);
}

void TestPairMan::cleanup()
{
    // The panel's list grows over the run, so the same entries are added again after each test.
    // That makes no difference to the search in the log.
    if (panelSide)
        secrets << panel->secrets();
    clientSide.reset();
    panelSide.reset();
}

void TestPairMan::cleanupTestCase()
{
    // The panel goes first, so its server is taken down while the broker still runs.
    panel.reset();
    broker.reset();
}

bool TestPairMan::openCode(QString *dataUrl, QString *token, int *expiry)
{
    // The spy has to exist before the request, or a quick answer would be lost.
    QSignalSpy incoming(panelSide.get(), &PairMan::processIncomingPairingCode);
    panelSide->request_to_start_pairing(true, QStringLiteral("Tablet"));
    // The signal carries the QR image as a data URL, the token and the expiry in milliseconds, in
    // this order. A panel that does not answer makes the function return false.
    if (!incoming.wait(TestTime::scaled(5000)))
        return false;
    *dataUrl = incoming.at(0).at(0).toString();
    *token = incoming.at(0).at(1).toString();
    if (expiry)
        *expiry = incoming.at(0).at(2).toInt();
    return !token->isEmpty();
}

void TestPairMan::pairsByCodeAndStoresUsableCredentials()
{
    QString dataUrl, token;
    int expiry = -1;
    QVERIFY(openCode(&dataUrl, &token, &expiry));
    QVERIFY(dataUrl.startsWith(QStringLiteral("data:image/jpg;base64,")));
    // The tool shows the very code that the panel has open; both sides must agree before a client
    // can use it.
    QCOMPARE(token, panel->openCode());
    // The same 120000 ms that init() gives the panel as the lifetime of a code.
    QCOMPARE(expiry, 120000);
    QCOMPARE(panelSide->getPairingStep(), int(PairMan::PAIRING_STEP_PENDING_CODE_CONFIRMATION));

    // Success is announced on both sides by different paths: the client gets the credentials from
    // the broker, the panel side hears of it as a status in its database.
    QSignalSpy onDevice(clientSide.get(), &PairMan::processPairingSuccessOnDevice);
    QSignalSpy onManager(panelSide.get(), &PairMan::processPairingSuccessOnClientManager);
    QSignalSpy failed(clientSide.get(), &PairMan::processPairingConenctionFailed);
    clientSide->send_pairing_code(token, QStringLiteral("127.0.0.1"), true);
    // The pairing client's settings: the code as login, secure TLS to the pairing port.
    const QJsonObject settings = clientSide->getPairingSettings()->serialize();
    QCOMPARE(settings.value("global").toObject().value("port").toInt(), 8883);
    QCOMPARE(settings.value("global").toObject().value("host").toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settings.value("connect").toObject().value("keepalive").toInt(), 30);
    QCOMPARE(settings.value("connect").toObject().value("username").toString(), token);
    QCOMPARE(settings.value("security").toObject().value("tls_enable").toBool(), true);
    QCOMPARE(settings.value("security").toObject().value("tls_insecure").toBool(), false);

    // The number -99 in the message means that no failure was signalled either, so the pairing
    // simply did not finish in time.
    QVERIFY2(onDevice.wait(TestTime::scaled(8000)), qPrintable(QStringLiteral("failed with %1").arg(
                                       failed.isEmpty() ? -99 : failed.at(0).at(0).toInt())));
    // The arguments are the name, user name, password, installation id, address and the local
    // flag.
    const QList<QVariant> answer = onDevice.at(0);
    QCOMPARE(answer.at(0).toString(), QStringLiteral("Tablet"));
    const QString username = answer.at(1).toString();
    const QString password = answer.at(2).toString();
    QVERIFY(!username.isEmpty() && !password.isEmpty());
    QCOMPARE(answer.at(3).toString(), panel->installationId());
    QCOMPARE(answer.at(4).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(answer.at(5).toBool(), true);
    // Polled, because the panel's status crosses from the peer's thread through a queued call and
    // may arrive after the client's answer.
    QTRY_COMPARE(onManager.count(), 1);
    QCOMPARE(onManager.at(0).at(0).toString(), QStringLiteral("Tablet"));
    QCOMPARE(failed.count(), 0);

    // The device page stores them; the stored settings reach the broker.
    DeviceStore store;
    std::unique_ptr<Device> device(store.getModel()->createObject());
    device->setName("Panel");
    device->setIpaddress("127.0.0.1");
    const QString key = store.request_add_object(device.get(), false);
    // Changes are made on a copy and handed back under the same key, so the store itself takes
    // them over. The test owns both the created object and the copy.
    std::unique_ptr<Device> copy(store.getModel()->getCopyByKey(key));
    copy->setPairingUserName(username);
    copy->setPairingPassword(password);
    copy->setPairingInstallationId(answer.at(3).toString());
    store.request_set_object(key, copy.get(), false);
    store.request_set_pairing(key, true);
    QVERIFY(store.getDevices().value(key)->getPaired());
    const QString file = Device::folderOfIndex(key) + QStringLiteral("/comunication.json");
    QFile settingsFile(file);
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QJsonObject stored = QJsonDocument::fromJson(settingsFile.readAll()).object();
    // The owner's bits are masked out and nothing may remain: the file holds credentials, so group
    // and others must have no rights. Qt reports the current user's rights in bits of their own,
    // hence the User flags beside the Owner flags.
    QCOMPARE(QFileInfo(file).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    // As the network manager connects: to the panel's address.
    QJsonObject global = stored.value("global").toObject();
    global.insert("host", "127.0.0.1");
    stored.insert("global", global);
    comunication::protoclient_t tool(QStringLiteral("1.0.0"), stored, QStringLiteral("tool"), false);
    QSignalSpy toolConnected(&tool, &comunication::protoclient_t::onBrokerConnection);
    tool.connect(QString(), true);
    QVERIFY(toolConnected.wait(TestTime::scaled(8000)));
    // 0 is the broker's acceptance: the credentials received in pairing work as a normal login.
    QCOMPARE(toolConnected.at(0).at(0).toInt(), 0);

    // A used code is a login no more.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->codeLoginOpen(), 5000);
    // A new spy, so that the result of this second attempt stands at index 0.
    QSignalSpy usedFailed(clientSide.get(), &PairMan::processPairingConenctionFailed);
    clientSide->send_pairing_code(token, QStringLiteral("127.0.0.1"), true);
    QVERIFY(usedFailed.wait(TestTime::scaled(8000)));
    // The broker's refusal of the login is what the client reports as a wrong PIN.
    QCOMPARE(usedFailed.at(0).at(0).toInt(), int(PairMan::PAIRING_RESPONSE_CODE_WRONG_PIN));
}

void TestPairMan::pairsByQrImage()
{
    QString dataUrl, token;
    QVERIFY(openCode(&dataUrl, &token));
    const QImage image = imageOfDataUrl(dataUrl);
    // The image must decode at its full size; a null image would fail here already.
    QCOMPARE(image.size(), QSize(PairMan::QrSize, PairMan::QrSize));
    const QJsonObject offer = clientSide->decode_qr_code(image);
    QCOMPARE(offer.value("token").toString(), token);
    // The keys are compared in exactly this spelling, which the QR content uses.
    QVERIFY(offer.contains("instalaltion_id"));
    QVERIFY(offer.contains("instalaltion_description"));
    QVERIFY(offer.contains("serial_server"));

    QSignalSpy onDevice(clientSide.get(), &PairMan::processPairingSuccessOnDevice);
    // The token comes from the decoded image, not from the signal, so this pairing depends on what
    // the QR code carries.
    clientSide->send_pairing_code(offer.value("token").toString(), QStringLiteral("127.0.0.1"), true);
    QVERIFY(onDevice.wait(TestTime::scaled(8000)));
    QCOMPARE(onDevice.at(0).at(3).toString(), panel->installationId());
}

void TestPairMan::wrongCodeIsRefused()
{
    QString dataUrl, token;
    QVERIFY(openCode(&dataUrl, &token));
    // Makes sure the wrong code differs from the real one: if the token happens to be 123456,
    // 654321 is sent, otherwise 123456.
    const QString wrong = token == QLatin1String("123456") ? QStringLiteral("654321") : QStringLiteral("123456");
    QSignalSpy failed(clientSide.get(), &PairMan::processPairingConenctionFailed);
    QSignalSpy onDevice(clientSide.get(), &PairMan::processPairingSuccessOnDevice);
    clientSide->send_pairing_code(wrong, QStringLiteral("127.0.0.1"), true);
    QVERIFY(failed.wait(TestTime::scaled(8000)));
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_RESPONSE_CODE_WRONG_PIN));
    // The code stays open for the right one.
    QCOMPARE(panel->openCode(), token);
    // Waiting for the failure first gives this check its worth: the attempt is over, and no
    // success came with it.
    QCOMPARE(onDevice.count(), 0);

    // Stopping pairing on the panel closes the code.
    panelSide->request_to_start_pairing(false, QString());
    // Polled, since the stop request reaches the panel queued on another thread.
    QTRY_VERIFY(panel->openCode().isEmpty());
    QCOMPARE(panelSide->getPairingStep(), int(PairMan::PAIRING_STEP_IDLE));
}

void TestPairMan::noAnswerEndsInTimeout()
{
    // Set before the code is opened, because the panel decides at that moment whether it listens
    // for requests.
    panel->setMode(PairingPanel::Silent);
    QString dataUrl, token;
    QVERIFY(openCode(&dataUrl, &token));
    QSignalSpy failed(clientSide.get(), &PairMan::processPairingConenctionFailed);
    QElapsedTimer clock;
    clock.start();
    clientSide->send_pairing_code(token, QStringLiteral("127.0.0.1"), true);
    // The 3000 ms on top leave room for the connection and a late timer.
    QVERIFY(failed.wait(PairMan::SendCodeMs + 3000));
    // The reason first, so that an early failure of another kind says so.
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_ERROR_TIMEOUT));
    // A coarse timer: within 5 % of its interval.
    QVERIFY2(clock.elapsed() >= PairMan::SendCodeMs * 0.95 - 50, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(clientSide->getPairingStep(), int(PairMan::PAIRING_STEP_FAILED));
    // Once, not again on the repeating timer: looked for past its next
    // interval.
    QTest::qWait(TestTime::window(500, PairMan::SendCodeMs));
    QCOMPARE(failed.count(), 1);
    // Closes the code that is still open on the panel, so it does not reach into the next test.
    panelSide->request_to_start_pairing(false, QString());
}

void TestPairMan::codeRunsOutOnThePanel()
{
    // Set before opening, as the countdown starts with the code. 1500 ms run out well inside the 5
    // seconds waited for below.
    panel->setCodeLifetime(1500);
    QString dataUrl, token;
    QVERIFY(openCode(&dataUrl, &token));
    QSignalSpy failed(panelSide.get(), &PairMan::processPairingFailed);
    QVERIFY(failed.wait(TestTime::scaled(5000)));
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_ERROR_TIMEOUT));
    // A code that runs out leads back to idle, unlike the client's time-out, which ends in the
    // failed step.
    QCOMPARE(panelSide->getPairingStep(), int(PairMan::PAIRING_STEP_IDLE));

    // The code that ran out no longer opens the broker.
    QSignalSpy refused(clientSide.get(), &PairMan::processPairingConenctionFailed);
    // The panel withdraws the login and reloads the broker before it reports the time-out, so no
    // further waiting is needed here.
    clientSide->send_pairing_code(token, QStringLiteral("127.0.0.1"), true);
    QVERIFY(refused.wait(TestTime::scaled(8000)));
    QCOMPARE(refused.at(0).at(0).toInt(), int(PairMan::PAIRING_RESPONSE_CODE_WRONG_PIN));
}

void TestPairMan::panelServerSilentEndsInTimeout()
{
    // With the panel detached, the request is sent but nobody answers it. init() attaches the
    // panel again for the next test.
    panel->detach();
    QSignalSpy failed(panelSide.get(), &PairMan::processPairingFailed);
    QElapsedTimer clock;
    clock.start();
    panelSide->request_to_start_pairing(true, QStringLiteral("Tablet"));
    QVERIFY(failed.wait(PairMan::RequestToStartPairingMs + 3000));
    // The lower bound tells a real time-out from an early failure, and the message gives the code
    // and the time it took.
    QVERIFY2(clock.elapsed() >= PairMan::RequestToStartPairingMs * 0.95 - 50,
             qPrintable(QStringLiteral("failed with %1 after %2 ms").arg(failed.at(0).at(0).toInt()).arg(clock.elapsed())));
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_ERROR_TIMEOUT));
    // Once, not again on the repeating timer: looked for past its next
    // interval.
    QTest::qWait(TestTime::window(500, PairMan::RequestToStartPairingMs));
    QCOMPARE(failed.count(), 1);
}

void TestPairMan::awayFromThePanelNothingStarts()
{
    QSignalSpy failed(clientSide.get(), &PairMan::processPairingFailed);
    // Watches the commands that leave for the panel, to show that the refused request never got
    // that far.
    QSignalSpy requests(NetMan::getInstance()->database->getCommand(),
                        &database::command::cmd_data_t::onCommandRequest);
    clientSide->request_to_start_pairing(true, QStringLiteral("Tablet"));
    // Checked without waiting: the refusal is signalled inside the call itself.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_ERROR_NOT_ENABLE_TO_PAIRING));
    QCOMPARE(requests.count(), 0);
}

void TestPairMan::leavingTheConnectedStatesFailsThePairing()
{
    QString dataUrl, token;
    QVERIFY(openCode(&dataUrl, &token));
    QSignalSpy failed(panelSide.get(), &PairMan::processPairingFailed);
    // The states reach the pairing manager queued: each check follows
    // their delivery.
    // Connected states keep it going; any other ends it.
    for (int status : {6, 8, 9, 10})
        emit NetMan::getInstance()->connectStatusChanged(status);
    // Without this delivery the count below would be 0 just because the states had not arrived
    // yet.
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(failed.count(), 0);
    emit NetMan::getInstance()->connectStatusChanged(5);
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(PairMan::PAIRING_ERROR_FAILED_GENERIC));
    // The panel-side connections are gone with the failure.
    emit NetMan::getInstance()->connectStatusChanged(5);
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(failed.count(), 1);
    // The failure was on the tool's side; the panel still has its code open, and this request
    // closes it.
    panelSide->request_to_start_pairing(false, QString());
}

void TestPairMan::secondAttemptReplacesTheFirst()
{
    // Without an answer the first attempt stays pending, so the second one meets it still running.
    panel->setMode(PairingPanel::Silent);
    QString dataUrl, token;
    QVERIFY(openCode(&dataUrl, &token));
    clientSide->send_pairing_code(token, QStringLiteral("127.0.0.1"), true);
    // A QPointer turns null when its object is deleted, which makes the end of the first client
    // visible.
    QPointer<comunication::protoclientpairing_t> first = clientSide->getPairingClient();
    QVERIFY(first);
    clientSide->send_pairing_code(token, QStringLiteral("127.0.0.1"), false);
    // Checked right after the call, with no event loop in between: the old client must be deleted
    // at once, not by a deferred delete.
    QVERIFY(first.isNull());
    QVERIFY(clientSide->getPairingClient());
    QVERIFY(clientSide->getPairingClient() != first.data());
    panelSide->request_to_start_pairing(false, QString());
}

void TestPairMan::noSecretInTheLog()
{
    // Logging is stopped before the file is read, so no line is added during the search. A file
    // that cannot be opened gives an empty text, which fails the next check.
    const QString log = [] {
        auto *logs = classlogs::getInstance();
        logs->stopLogging();
        QFile file(logs->logFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    // These two checks keep the search from passing on an empty or unrelated log: pairing steps
    // were logged, and masked values appear in it.
    QVERIFY(log.contains(QStringLiteral("Pairing status changed: PAIRING_STEP_REQUEST_CODE")));
    QVERIFY(log.contains(QStringLiteral("***")));
    // The secrets come from the cleanup() of the earlier tests, so this test cannot pass when run
    // alone.
    QVERIFY(secrets.size() >= 6);
    // The tool's lines: not those of the panel, a process of its own.
    const QString panelThread = QStringLiteral("] [%1] [").arg(panel->logThreadId());
    int toolLines = 0;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        if (line.contains(panelThread))
            continue;
        ++toolLines;
        // The message shows the length of the secret and the line with the secret replaced, so a
        // failing run does not print it either. qAsConst keeps the loop from detaching the list.
        for (const QString &secret : qAsConst(secrets))
            QVERIFY2(!line.contains(secret), qPrintable(QStringLiteral("a secret of %1 characters in: %2")
                                                            .arg(secret.size())
                                                            .arg(QString(line).replace(secret, "<secret>"))));
    }
    // Guards the filter above: if it dropped nearly the whole log, the loop would have had little
    // to check.
    QVERIFY(toolLines > 50);
}

TRELMARK_NETNS_TEST_MAIN_APP(TestPairMan)
#include "tst_pairman.moc"
