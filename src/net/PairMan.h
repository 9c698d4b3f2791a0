#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>

class QThread;

namespace comunication {
class protoclientpairing_t;
namespace config {
class brokersettings;
}
} // namespace comunication

// Pairing of the tool with a panel, both sides.
//
// Client side (the tool on a desktop): send_pairing_code connects a pairing
// client, on a thread of its own, to the panel's broker with the pairing
// code as user name and password, asks for credentials and reports them
// (processPairingSuccessOnDevice) or why there are none
// (processPairingConenctionFailed).
//
// Panel side (the tool on the panel itself): request_to_start_pairing asks
// the panel's database server to open pairing for a new client; the code it
// announces comes back as a QR image (processIncomingPairingCode), the
// outcome as processPairingSuccessOnClientManager or processPairingFailed.
//
// Besides: QR images of pairing offers and their decoding, and the CA file
// that pairing and paired connections check the broker's certificate with.
// Pairing codes, tokens and credentials never reach a log line: codes in
// use are masked in every line of the log.
class PairMan : public QObject
{
    Q_OBJECT

public:
    enum PairingStep {
        PAIRING_STEP_UNKNOWN = -1,
        PAIRING_STEP_IDLE = 0,
        PAIRING_STEP_REQUEST_CODE = 1,
        PAIRING_STEP_PENDING_CODE_CONFIRMATION = 2,
        PAIRING_STEP_CHECK_PAIRING_RESULT = 3,
        PAIRING_STEP_ABORTED = 4,
        PAIRING_STEP_FAILED = 5,
        PAIRING_STEP_TIMEOUT = 6,
        PAIRING_STEP_SUCCESS = 7,
        PAIRING_STEP_RESPONSE_TIMEOUT = 8
    };
    Q_ENUM(PairingStep)

    enum PairingError {
        PAIRING_ERROR_UNKNOWN = -1,
        PAIRING_ERROR_TIMEOUT = 0,
        PAIRING_ERROR_FAILED_REQUEST_CODE = 1,
        PAIRING_ERROR_FAILED_TIMEOUT_WAIT_RESPONSE = 2,
        PAIRING_ERROR_FAILED_GENERIC = 3,
        PAIRING_ERROR_FAILED_DELETE_USER = 4,
        PAIRING_ERROR_NOT_ENABLE_TO_PAIRING = 5,
        PAIRING_ERROR_INCOMPATIBLE_SERVER_VERSION = 6
    };
    Q_ENUM(PairingError)

    enum PairingResponseCode {
        PAIRING_RESPONSE_CODE_UNKNOWN = -1,
        PAIRING_RESPONSE_CODE_WRONG_PIN = 101,
        PAIRING_RESPONSE_CODE_PAIRMODE_UNAVAIL = 103,
        PAIRING_RESPONSE_CODE_ACCESS_DENIED = 401,
        PAIRING_RESPONSE_CODE_SERVER_ERROR = 500,
        PAIRING_RESPONSE_CODE_USER_NOT_FOUND = 4,
        PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE = 2
    };
    Q_ENUM(PairingResponseCode)

    // Size of a pairing QR image.
    static constexpr int QrSize = 240;
    static constexpr int RequestToStartPairingMs = 5000;
    static constexpr int SendCodeMs = 10000;
    static constexpr int PairingPort = 8883;

    explicit PairMan(QObject *parent = nullptr);
    ~PairMan() override;

    // The recorded step (a PairingStep).
    int getPairingStep() const { return pairingStep; }
    // Whether the tool runs on the panel itself. NetMan decides unless a
    // host that knows better (or a test) says so here.
    void setAppOnServerDevice(bool value) { serverDevice = value; }
    bool isAppOnServerDevice() const;
    // The settings of the current pairing client; null before the first.
    comunication::config::brokersettings *getPairingSettings() const;
    comunication::protoclientpairing_t *getPairingClient() const { return protoclientpairing; }

signals:
    void processError(QString description, int err);
    void timer_request_to_start_pairing_start();
    void timer_request_to_start_pairing_stop();
    void timer_send_code_start();
    void timer_send_code_stop();
    // Panel side: a new code, its QR image as a data URL, and the server's
    // "timeout" as it came.
    void processIncomingPairingCode(QString qr_code, QString token, int expirey);
    // Panel side: a PairingError.
    void processPairingFailed(int error_code);
    // Client side: PAIRING_ERROR_TIMEOUT or a PairingResponseCode.
    void processPairingConenctionFailed(int error_code);
    void processPairingSuccessOnClientManager(QString name);
    void processPairingSuccessOnDevice(QString name, QString username, QString password,
                                       QString installation_id, QString ip, bool local);

public slots:
    void init_event_status_token(bool _init);
    void onCommandStatusPairing(QJsonObject _packet);
    void request_to_start_pairing(bool _start, QString _name);
    void send_pairing_code(QString _token, QString _host, bool _localconnection);
    void do_compatibility_checks(QString _host, bool _localconnection);
    void init_event_request_status_token(bool _init, comunication::protoclientpairing_t *protoclientpairing);
    void onPairingComunication(QString _topic, QJsonObject _packet);
    void onSendPairingCodePublished(QString _topic, QJsonObject _payload);
    void onBrokerConnectionPairing(int rc, int flags);
    void connectStatusChanged(int status);

    QImage create_qr_code(QJsonObject _data);
    QString image_to_string(QImage _image);
    QJsonObject decode_qr_code(QImage _image);
    void test_generate_qr_code();
    void init_ca_file();

private:
    void setPairingStep(int step);
    void failPairing(int error);
    void onTimerRequestToStartPairing();
    void onTimerSendCode();
    void releasePairingClient();
    // The code in use on each side is masked in the log until the next one
    // replaces it (the pairing client keeps using it after the answer).
    void maskCode(QString &slot, const QString &code);

    int pairingStep = PAIRING_STEP_UNKNOWN;
    comunication::protoclientpairing_t *protoclientpairing = nullptr;
    QPointer<comunication::config::brokersettings> pairingSettings;
    QThread *pairingThread = nullptr;
    QTimer timerRequestToStartPairing;
    QTimer timerSendCode;
    std::optional<bool> serverDevice;
    QString clientCode;
    QString panelCode;
};
