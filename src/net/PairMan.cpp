/*
 * Drives pairing attempts from the first request to a reported outcome, as state recorded in
 * pairingStep and signals to the outside. On the client side, send_pairing_code builds a client on
 * its own thread, and that client's queued signals come back to the handlers, which end in success
 * or a failure code. On the panel side, a request goes to the database server and its status
 * commands come back through onCommandStatusPairing. A timer guards each side against silence. The
 * old client has to be released before its settings and masked code are replaced, and signals are
 * connected before a request goes out.
 */
#include "PairMan.h"

#include "Info.h"
#include "NetMan.h"
#include "QrCodec.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "command/cmd_data_t.h"
#include "database_t.h"
#include "definition/cmd_status_pairing_t.h"
#include "protoclientpairing_t.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

using namespace utility::logs;
using database::definition::cmd_status_pairing_t;

namespace {

constexpr int ThreadEndMs = 2000;
// Unique lets the init methods run repeatedly without a slot being called twice for one signal.
// Queued makes the slot run later in the receiver's thread, which matters for the pairing client,
// whose thread is not this object's. Or-ing the two enum values needs the cast back to
// ConnectionType that connect expects.
constexpr auto QueuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);

const QString Topic = QStringLiteral("topic");
const QString Payload = QStringLiteral("payload");

} // namespace

PairMan::PairMan(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<comunication::protoclientpairing_t *>("comunication::protoclientpairing_t*");

    // The start signals carry no interval, so the argument-free QTimer::start they are connected
    // to relies on the values set here.
    timerRequestToStartPairing.setInterval(RequestToStartPairingMs);
    timerSendCode.setInterval(SendCodeMs);
    using StartFn = void (QTimer::*)();
    // Timers are started and stopped by signal, so both happen in the timer's own thread, as
    // QTimer requires, and only once its event loop runs. Stops and starts take effect in the
    // order they were emitted.
    connect(this, &PairMan::timer_request_to_start_pairing_start, &timerRequestToStartPairing,
            static_cast<StartFn>(&QTimer::start), QueuedUnique);
    connect(this, &PairMan::timer_request_to_start_pairing_stop, &timerRequestToStartPairing, &QTimer::stop,
            QueuedUnique);
    connect(this, &PairMan::timer_send_code_start, &timerSendCode, static_cast<StartFn>(&QTimer::start),
            QueuedUnique);
    connect(this, &PairMan::timer_send_code_stop, &timerSendCode, &QTimer::stop, QueuedUnique);
    // Neither timer is single-shot, so the handler has to stop it or it would fire again after
    // another interval. The direct connection runs the handler inside the timeout itself.
    connect(&timerRequestToStartPairing, &QTimer::timeout, this, &PairMan::onTimerRequestToStartPairing,
            Qt::DirectConnection);
    connect(&timerSendCode, &QTimer::timeout, this, &PairMan::onTimerSendCode, Qt::DirectConnection);
}

PairMan::~PairMan()
{
    // The client goes first, because it may log its code until its thread ends; the masks are
    // therefore dropped last. An empty code passed to maskCode removes the old mask and adds none.
    releasePairingClient();
    delete pairingSettings;
    maskCode(clientCode, QString());
    maskCode(panelCode, QString());
}

comunication::config::brokersettings *PairMan::getPairingSettings() const
{
    return pairingSettings.data();
}

bool PairMan::isAppOnServerDevice() const
{
    // A value given to setAppOnServerDevice wins, even when it is false; without one NetMan is
    // asked again on each call.
    return serverDevice.has_value() ? *serverDevice : NetMan::getInstance()->isAppOnServerDevice();
}

// Swaps the masked text of one side. With slot "A" and code "B", B is masked first, then A is
// released, and the slot becomes B, so there is no moment with neither masked.
void PairMan::maskCode(QString &slot, const QString &code)
{
    // An unchanged code has to stop here: adding and then removing the same text could leave it
    // unmasked while it is still in use. Two empty values also end here.
    if (slot == code)
        return;
    if (!code.isEmpty())
        classlogs::addMaskedText(code);
    if (!slot.isEmpty())
        classlogs::removeMaskedText(slot);
    slot = code;
}

// Records the step and logs its enum name, for example 5 as PAIRING_STEP_FAILED. No signal goes
// out, so callers that want the outside to know must emit one themselves.
void PairMan::setPairingStep(int step)
{
    pairingStep = step;
    const QMetaEnum steps = QMetaEnum::fromType<PairingStep>();
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Pairing status changed: ") + QString::fromLatin1(steps.valueToKey(step)));
}

// Ends a panel-side attempt. The signal goes out first, so a directly connected receiver still
// reads the step the caller set, such as FAILED; afterwards the server events are disconnected and
// the step rests at IDLE.
void PairMan::failPairing(int error)
{
    emit processPairingFailed(error);
    init_event_status_token(false);
    setPairingStep(PAIRING_STEP_IDLE);
}

// ---- client side --------------------------------------------------------------------------

void PairMan::releasePairingClient()
{
    // Client and thread are set together and cleared together, so without a client there is no
    // thread to end either.
    if (!protoclientpairing)
        return;
    init_event_request_status_token(false, protoclientpairing);
    comunication::protoclientpairing_t *client = protoclientpairing;
    QThread *thread = pairingThread;
    // Cleared before the wait below, so getPairingClient gives null instead of a client that is on
    // its way out.
    protoclientpairing = nullptr;
    pairingThread = nullptr;
    if (thread && thread->isRunning()) {
        // The client goes on its own thread; the thread ends once it is gone.
        connect(client, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
        // Posted only after destroyed is connected to quit; the other way round the client could
        // be gone before the connection exists and the thread would keep running. That connection
        // is direct because the caller is about to block in wait and could not deliver a queued
        // quit.
        client->deleteLater();
        // The caller is blocked here for up to 2000 ms, and for up to 2000 ms more if the client
        // is too busy to be deleted and the thread has to be told to quit directly.
        if (!thread->wait(ThreadEndMs)) {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Pairing client thread did not end in time"));
            thread->quit();
            thread->wait(ThreadEndMs);
        }
    } else {
        // Without a running thread no event loop would carry out a deleteLater, so the client is
        // deleted on the spot.
        delete client;
    }
    if (thread)
        thread->deleteLater();
}

void PairMan::send_pairing_code(QString _token, QString _host, bool _localconnection)
{
    // The previous client ends first: its last lines may still name its code.
    releasePairingClient();
    // The new code is masked before the client receives it, so lines the client logs from its
    // start on are covered.
    maskCode(clientCode, _token);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Sending pairing code to ") + _host);

    // The settings stay in a member after the client is built because onBrokerConnectionPairing
    // takes the host and port for its log lines from them.
    delete pairingSettings;
    auto *settings = new comunication::config::brokersettings();
    pairingSettings = settings;
    if (auto *mqtt = settings->getMqtt().data()) {
        // The connection is asked for explicitly further down, once the client sits on its thread
        // and its signals are connected.
        mqtt->getGlobal()->setAutoconnect(false);
        mqtt->getGlobal()->setLogging(false);
        mqtt->getGlobal()->setInterval(3);
        mqtt->getGlobal()->setPort(PairingPort);
        mqtt->getGlobal()->setInstallation_id(QString());
        mqtt->getGlobal()->setHost(_host);
        mqtt->getConnect()->setCleansession(true);
        // The code is the whole login, which is why onBrokerConnectionPairing reports a refused
        // login as a wrong PIN.
        mqtt->getConnect()->setUsername(_token);
        mqtt->getConnect()->setPassword(_token);
        mqtt->getConnect()->setKeepalive(30);
        mqtt->getSecurity()->setTls_enable(true);
        // The broker's certificate is checked against the CA file and must
        // name the address the user gave.
        mqtt->getSecurity()->setTls_insecure(false);
        // init_ca_file places the certificate at this same path. It is not called from here, so
        // the file has to be in place beforehand.
        mqtt->getSecurity()->setCa_file(Info::getInstance()->getCAFilePath());
    }

    // The client takes the settings in serialized form, so they have to be complete at this point.
    protoclientpairing =
        new comunication::protoclientpairing_t(Info::getAppInfoVersion(), settings->serialize(), false);
    // Connected before the thread starts, so that no early broker result or answer is missed.
    init_event_request_status_token(true, protoclientpairing);
    pairingThread = new QThread();
    // Queued calls run in the thread an object belongs to when they are posted, so the move has to
    // come before the calls below. The thread has no parent; releasePairingClient ends it and
    // disposes of it.
    protoclientpairing->moveToThread(pairingThread);
    pairingThread->start(QThread::InheritPriority);

    // In this order on the client's thread; nothing waits in between.
    QMetaObject::invokeMethod(protoclientpairing, "connect", Qt::QueuedConnection, Q_ARG(QString, QString()),
                              Q_ARG(bool, false));
    // Has an effect only on the panel itself; on other devices init_event_status_token returns at
    // once.
    init_event_status_token(true);
    // Slots called by name are matched with their argument types at run time, not by the compiler.
    // Renaming one in the client or changing a parameter type needs the same change here.
    QMetaObject::invokeMethod(protoclientpairing, "subscribe_pairing", Qt::QueuedConnection,
                              Q_ARG(bool, _localconnection), Q_ARG(QString, _token));
    const QJsonObject request{{QStringLiteral("token"), _token}};
    QMetaObject::invokeMethod(protoclientpairing, "publish_pairing", Qt::QueuedConnection,
                              Q_ARG(QJsonObject, request));

    // Covers the whole exchange, not just the connection: if the broker accepts after 3 s but no
    // answer has come by 10 s, onTimerSendCode fails the attempt. A timer still running from an
    // earlier attempt is restarted.
    emit timer_send_code_start();
    setPairingStep(PAIRING_STEP_REQUEST_CODE);
}

void PairMan::do_compatibility_checks(QString _host, bool _localconnection)
{
    Q_UNUSED(_host)
    Q_UNUSED(_localconnection)
}

// Connects or disconnects the handlers of one client. The client is passed in rather than taken
// from the member; a null one is logged and ignored.
void PairMan::init_event_request_status_token(bool _init, comunication::protoclientpairing_t *client)
{
    if (!client) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unable to init event pairing client not inizialize"));
        return;
    }
    using C = comunication::protoclientpairing_t;
    if (_init) {
        connect(client, &C::onPairingComunication, this, &PairMan::onPairingComunication, QueuedUnique);
        connect(client, &C::onSendPairingCodePublished, this, &PairMan::onSendPairingCodePublished, QueuedUnique);
        connect(client, &C::onBrokerConnection, this, &PairMan::onBrokerConnectionPairing, QueuedUnique);
    } else {
        // Mirrors the list above: a signal added there has to be added here too, or a released
        // client could still reach this object.
        disconnect(client, &C::onPairingComunication, this, &PairMan::onPairingComunication);
        disconnect(client, &C::onSendPairingCodePublished, this, &PairMan::onSendPairingCodePublished);
        disconnect(client, &C::onBrokerConnection, this, &PairMan::onBrokerConnectionPairing);
    }
}

// Handles the client's connection result, where 0 is success and other values are failures. Each
// failure gets a log text and a PairingResponseCode for the user interface.
void PairMan::onBrokerConnectionPairing(int rc, int flags)
{
    Q_UNUSED(flags)
    QString host;
    int port = 0;
    // Used for the log only; without settings the place reads ":0".
    if (pairingSettings && pairingSettings->getMqtt()) {
        host = pairingSettings->getMqtt()->getGlobal()->getHost();
        port = pairingSettings->getMqtt()->getGlobal()->getPort();
    }
    const QString where = host + QLatin1Char(':') + QString::number(port);
    const QString prefix = QStringLiteral("(") + QString::number(rc);
    // Being connected is not yet being paired, so the step stays as it is and the send timer keeps
    // running until the credentials arrive.
    if (rc == 0) {
        LOG_ASYNCH(LOG_LEVEL_INFO, prefix + QStringLiteral(") Connected to broker to ") + where);
        return;
    }
    // Stopped so that an attempt reported as failed here is not reported again as a timeout.
    emit timer_send_code_stop();
    QString text;
    // Stands for the cases that set no code of their own: 1, 2, 7, 14 and unknown values give 500,
    // while 3 gives 103 and both 4 and 5 give 101.
    int code = PAIRING_RESPONSE_CODE_SERVER_ERROR;
    switch (rc) {
    case 1:
        text = QStringLiteral(") Connection Refused: unacceptable protocol version to ");
        break;
    case 2:
        text = QStringLiteral(") Connection Refused: identifier rejected to ");
        break;
    case 3:
        text = QStringLiteral(") Connection Refused: broker unavailable to ");
        code = PAIRING_RESPONSE_CODE_PAIRMODE_UNAVAIL;
        break;
    case 4:
        // The broker refused the code itself: a wrong code, or one that
        // has been used or has run out.
        text = QStringLiteral(") Connection Refused: bad user name or password to ");
        code = PAIRING_RESPONSE_CODE_WRONG_PIN;
        break;
    case 5:
        text = QStringLiteral(") Connection Refused: not authorised ");
        code = PAIRING_RESPONSE_CODE_WRONG_PIN;
        break;
    case 7:
        text = QStringLiteral(") Connection lost connection ");
        break;
    case 14:
        text = QStringLiteral(") Connection internal error (maby broker is down or wrong port) ");
        break;
    default:
        text = QStringLiteral(") Connection Refused: unknown reason ");
        break;
    }
    LOG_ASYNCH(LOG_LEVEL_ERROR, prefix + text + where);
    // Set before the signal, so a directly connected receiver reads FAILED. Unlike failPairing,
    // the client side does not go back to IDLE afterwards.
    setPairingStep(PAIRING_STEP_FAILED);
    emit processPairingConenctionFailed(code);
}

void PairMan::onPairingComunication(QString _topic, QJsonObject _packet)
{
    Q_UNUSED(_topic)
    emit timer_send_code_stop();
    // The packet holds the credentials: only that it came is logged.
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Pairing answer received"));
    // A missing key or a value of the wrong type turns into an empty object or string, so the
    // check below catches malformed answers as well as incomplete ones.
    const QJsonObject payload = _packet.value(Payload).toObject();
    // The key has to match the sender's spelling letter for letter; otherwise the id is empty and
    // the answer counts as a failure. The panel's offer uses the same spelling.
    const QString installationId = payload.value(QStringLiteral("instalaltion_id")).toString();
    const QString name = payload.value(QStringLiteral("name")).toString();
    const QString password = payload.value(QStringLiteral("password")).toString();
    const QString username = payload.value(QStringLiteral("username")).toString();
    const QString ip = payload.value(QStringLiteral("ip")).toString();
    const bool local = payload.value(QStringLiteral("local")).toBool(false);
    // Name, ip and local may be missing and are passed on as they are. A user name and password
    // with an empty id still fail, with code 2.
    if (username.isEmpty() || password.isEmpty() || installationId.isEmpty()) {
        // An answer without credentials pairs nothing.
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Pairing answer without complete credentials"));
        setPairingStep(PAIRING_STEP_FAILED);
        emit processPairingConenctionFailed(PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE);
        return;
    }
    setPairingStep(PAIRING_STEP_SUCCESS);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Send to gui success .... "));
    // The client is not released on success; it lives on until the next send_pairing_code or the
    // destructor.
    emit processPairingSuccessOnDevice(name, username, password, installationId, ip, local);
}

void PairMan::onSendPairingCodePublished(QString _topic, QJsonObject _payload)
{
    // The payload is kept out of the log because the published request carries the pairing code.
    Q_UNUSED(_payload)
    LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Publisched code ") + _topic);
}

void PairMan::onTimerSendCode()
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Timeout send code to server ..."));
    // This direct call stops the repeating timer at once. The signal after it tells outside
    // listeners, and its queued stop is posted before the failure is reported, so a retry started
    // from that report posts its start later and keeps its timer.
    timerSendCode.stop();
    emit timer_send_code_stop();
    // TIMEOUT is replaced by FAILED a moment later without a signal in between, so it serves the
    // log; a receiver of the failure reads FAILED.
    setPairingStep(PAIRING_STEP_TIMEOUT);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("[PairMan] Send to server new code - TIMEOUT"));
    setPairingStep(PAIRING_STEP_FAILED);
    // The value is 0, which no PairingResponseCode uses, so receivers can tell a timeout from the
    // broker's refusals although both arrive through one signal.
    emit processPairingConenctionFailed(PAIRING_ERROR_TIMEOUT);
}

// ---- panel side ---------------------------------------------------------------------------

void PairMan::request_to_start_pairing(bool _start, QString _name)
{
    // Away from the panel the request is refused with error 5 and the recorded step is left alone.
    if (!isAppOnServerDevice()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("[PairMan] Pairing can only be started/stopped from the device sevrer"));
        emit processPairingFailed(PAIRING_ERROR_NOT_ENABLE_TO_PAIRING);
        return;
    }
    database::database_t *db = NetMan::getInstance()->database;
    if (!db) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("[PairMan] Error database is nullptr"));
        return;
    }
    if (_start) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("[PairMan] Request to start pairing"));
        setPairingStep(PAIRING_STEP_REQUEST_CODE);
        // Listening begins before the request goes out below, so the server's status command finds
        // the slot connected.
        init_event_status_token(true);
    } else {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("[PairMan] Request to stop pairing"));
        // The step rests at IDLE; ABORTED is set just before it to leave a trace in the log.
        setPairingStep(PAIRING_STEP_ABORTED);
        setPairingStep(PAIRING_STEP_IDLE);
    }
    db->getCommand()->requestStartPairing(_start, _name);
    // A stop waits for the server's status command just as a start does. If none arrives within
    // 5000 ms, onTimerRequestToStartPairing reports a timeout.
    emit timer_request_to_start_pairing_start();
}

// Subscribes to or leaves the server's status commands and NetMan's connection changes. Both sides
// call it without checking first, since it does nothing away from the panel.
void PairMan::init_event_status_token(bool _init)
{
    if (!isAppOnServerDevice())
        return;
    NetMan *net = NetMan::getInstance();
    if (_init) {
        if (!net->database) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unable to init event from database becouse not inizializate"));
            return;
        }
        connect(net->database->getCommand(), &database::command::cmd_data_t::onCommandStatusPairing, this,
                &PairMan::onCommandStatusPairing, QueuedUnique);
        // Watched together with the commands, because a lost connection to the server would
        // otherwise leave the attempt waiting for a status that cannot come.
        connect(net, &NetMan::connectStatusChanged, this, &PairMan::connectStatusChanged, QueuedUnique);
        return;
    }
    if (net->database)
        disconnect(net->database->getCommand(), &database::command::cmd_data_t::onCommandStatusPairing, this,
                   &PairMan::onCommandStatusPairing);
    disconnect(net, &NetMan::connectStatusChanged, this, &PairMan::connectStatusChanged);
}

// Turns the server's status commands into steps and signals. Commands that end in failPairing also
// end the subscription; success, init and stop keep it, so later commands still arrive.
void PairMan::onCommandStatusPairing(QJsonObject _packet)
{
    // Any packet counts as a sign of life from the server, so the timer stops before the topic and
    // command are looked at.
    timerRequestToStartPairing.stop();
    emit timer_request_to_start_pairing_stop();
    const QString topic = _packet.value(Topic).toString();
    const QString sender = _packet.value(QStringLiteral("sender")).toString();
    const QJsonValue payloadValue = _packet.value(Payload);
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Receive command from : ") + sender);
    // Only the last part of the topic decides: "a/b/command" passes, "a/command/" ends in an empty
    // part and does not. Keeping empty parts also means an empty topic still yields one part, so
    // last() has something to return.
    if (topic.split(QLatin1Char('/'), Qt::KeepEmptyParts, Qt::CaseSensitive).last() != QLatin1String("command"))
        return;
    const QString command = _packet.value(QStringLiteral("command")).toString();
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Receive command: ") + command);
    const QJsonObject payload = payloadValue.toObject();

    if (command == cmd_status_pairing_t::start.ToString()) {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("[PairMan] Incoming new pairing aborted - START"));
        const bool start = payload.value(QStringLiteral("start")).toBool();
        const QString token = payload.value(QStringLiteral("token")).toString();
        const QString installationId = payload.value(QStringLiteral("instalaltion_id")).toString();
        const QString description = payload.value(QStringLiteral("instalaltion_description")).toString();
        const QString serial = payload.value(QStringLiteral("serial_server")).toString();
        // Passed on without conversion; a missing or non-numeric value becomes 0.
        const int timeout = payload.value(QStringLiteral("timeout")).toInt(0);
        maskCode(panelCode, token);
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("[PairMan] Incoming new pairing token"));
        setPairingStep(start ? PAIRING_STEP_PENDING_CODE_CONFIRMATION : PAIRING_STEP_ABORTED);
        // This is the content of the QR image, so its keys are what a reader gets back from
        // decode_qr_code. The timeout is not part of it and goes out with the signal only.
        const QJsonObject offer{{QStringLiteral("token"), token},
                                {QStringLiteral("instalaltion_id"), installationId},
                                {QStringLiteral("instalaltion_description"), description},
                                {QStringLiteral("serial_server"), serial}};
        const QString image = image_to_string(create_qr_code(offer));
        // A failed encoding gives a null image, which image_to_string turns into an empty string,
        // so this one check covers both encoding and JPEG saving.
        if (image.isEmpty()) {
            setPairingStep(PAIRING_STEP_FAILED);
            failPairing(PAIRING_ERROR_FAILED_GENERIC);
            return;
        }
        emit processIncomingPairingCode(image, token, timeout);
    } else if (command == cmd_status_pairing_t::timeout.ToString()) {
        // The log shows TIMEOUT, FAILED and then IDLE, the last one set by failPairing after it
        // has emitted the error.
        setPairingStep(PAIRING_STEP_TIMEOUT);
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("[PairMan] Incoming new pairing aborted - TIMEOUT"));
        setPairingStep(PAIRING_STEP_FAILED);
        failPairing(PAIRING_ERROR_TIMEOUT);
    } else if (command == cmd_status_pairing_t::fail.ToString()) {
        setPairingStep(PAIRING_STEP_FAILED);
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("[PairMan] Incoming new pairing - FAILED"));
        setPairingStep(PAIRING_STEP_FAILED);
        failPairing(PAIRING_ERROR_FAILED_GENERIC);
    } else if (command == cmd_status_pairing_t::success.ToString()) {
        setPairingStep(PAIRING_STEP_SUCCESS);
        emit processPairingSuccessOnClientManager(payload.value(QStringLiteral("description")).toString());
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("[PairMan] Incoming new pairing - SUCCESS"));
    } else if (command == cmd_status_pairing_t::init.ToString()) {
        setPairingStep(PAIRING_STEP_REQUEST_CODE);
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("[PairMan] Incoming new pairing - INIT"));
    } else if (command == cmd_status_pairing_t::stop.ToString()) {
        setPairingStep(PAIRING_STEP_IDLE);
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("[PairMan] Incoming new pairing - STOP"));
    } else {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("[PairMan] Unknown command for topic ") + topic);
    }
}

// Works from a list of good states: 6, 8, 9 and 10 leave the attempt alone, and any other status
// fails it with error 3, including one that might only be passing.
void PairMan::connectStatusChanged(int status)
{
    switch (status) {
    case 6:  // connected locally
    case 8:  // connected through the cloud
    case 9:  // locally, with the cloud connected
    case 10: // locally, with the cloud disconnected
        return;
    default:
        failPairing(PAIRING_ERROR_FAILED_GENERIC);
    }
}

void PairMan::onTimerRequestToStartPairing()
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Timeout request code to server ..."));
    // Stopped directly as well as by signal, for the same reason as in onTimerSendCode; here
    // failPairing then reports the timeout and returns the step to IDLE.
    timerRequestToStartPairing.stop();
    emit timer_request_to_start_pairing_stop();
    setPairingStep(PAIRING_STEP_TIMEOUT);
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("[PairMan] Request to server new code - TIMEOUT"));
    setPairingStep(PAIRING_STEP_FAILED);
    failPairing(PAIRING_ERROR_TIMEOUT);
}

// ---- codes and certificates ---------------------------------------------------------------

QImage PairMan::create_qr_code(QJsonObject _data)
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Generate qr image ... "));
    // The compact form drops line breaks and indentation, which leaves less text to fit into a
    // code of fixed image size.
    const QString text = QString::fromUtf8(QJsonDocument(_data).toJson(QJsonDocument::Compact));
    const QImage image = QrCodec::encode(text, QSize(QrSize, QrSize), QrCodec::ErrorCorrectionMedium, true);
    // A failure is only logged here and the null image is returned, so callers have to check for
    // it.
    if (image.isNull())
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Error to generate image"));
    return image;
}

QString PairMan::image_to_string(QImage _image)
{
    if (_image.isNull())
        return QString();
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!_image.save(&buffer, "JPEG"))
        return QString();
    // Base64 is plain ASCII, so Latin-1 converts it without loss. A JPEG starts with the bytes FF
    // D8 FF, so the encoded part begins with "/9j/".
    return QStringLiteral("data:image/jpg;base64,") + QString::fromLatin1(bytes.toBase64());
}

QJsonObject PairMan::decode_qr_code(QImage _image)
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Decode qr image ... "));
    const QrCodec::Result result = QrCodec::decode(_image, QrCodec::FormatQrCode, QSize(QrSize, QrSize));
    QJsonParseError error{};
    // An image without a readable code gives empty text, which is a parse error too and ends in
    // the empty object below.
    const QJsonDocument document = QJsonDocument::fromJson(result.text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        // What was read may be a code: only its length is logged.
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Error conversione string to json (%1 characters read)")
                                        .arg(result.text.size()));
        return QJsonObject();
    }
    // Valid JSON that is not an object, such as an array, also comes back as an empty object, so
    // callers cannot tell it from a failed read.
    return document.object();
}

void PairMan::test_generate_qr_code()
{
#ifdef Q_OS_ANDROID
    const QString file = QStringLiteral("file:///sdcard/test_qr_code.jpg");
#else
    const QString file = QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                             + QStringLiteral("/test_qr_code.jpg"))
                             .toString();
#endif
    // Saving and loading need a plain path: on Android the URL above becomes
    // /sdcard/test_qr_code.jpg.
    const QString path = QUrl(file).toLocalFile();

    qInfo("--------------------- Generator ---------------------");
    const QImage image = QrCodec::encode(QStringLiteral("This is a test ...."), QSize(QrSize, QrSize),
                                         QrCodec::ErrorCorrectionMedium, true);
    if (image.isNull())
        qInfo("Error to generate image");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.isNull() || !image.save(path))
        qInfo("Error to save image");

    qInfo("--------------------- Reader ---------------------");
    qInfo("Load image");
    // Reads the image back from disk, so the round trip includes the JPEG compression and not just
    // the encoder and decoder.
    const QrCodec::Result result = QrCodec::decode(QImage(path), QrCodec::FormatQrCode, QSize(QrSize, QrSize));
    qInfo().noquote() << QStringLiteral("Data is ") + result.text;
}

void PairMan::init_ca_file()
{
    if (isAppOnServerDevice() || Info::getInstance()->getAppIdeOnlyMode())
        return;
    const QString path = Info::getInstance()->getCAFilePath();
    // An existing file is kept whatever it contains; a changed certificate in the resources does
    // not replace it.
    if (QFileInfo::exists(path))
        return;
    qWarning().noquote() << QStringLiteral("File not existing trying to copy again: ") + path;
    // QFile::copy does not create missing directories, so the target directory has to be made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(Info::getResourceCAFilePath(), path);
    if (!QFileInfo::exists(path))
        qCritical().noquote() << QStringLiteral("Copy cert file failed: ") + path;
}
