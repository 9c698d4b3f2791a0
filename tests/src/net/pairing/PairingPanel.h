#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class MosquittoBroker;
class QTimer;

namespace comunication {
class protoserver_t;
}
namespace database {
class database_t;
}

// The panel's side of pairing, as a test peer: the panel's database server
// that answers the tool's "pairing" command requests, and its broker, which
// takes a pairing code as a login only while that code is open.
//
// The broker gets a TLS listener on the pairing port (8883) whose password
// file this peer keeps: an opened code becomes a login (user and password
// the code) and is withdrawn again once used, stopped or run out; a client
// paired through it gets a login of its own there. The server role answers
// a pairing request for the open code with fresh credentials on the code's
// response topic and reports the outcome to the tool's database as the
// panel's command statuses ("start", "success", "timeout", "stop").
//
// The peer runs on a thread of its own, as a panel is a process of its own:
// its log lines carry that thread's id (logThreadId) and can be told apart
// from the tool's. Its public functions may be called from any thread.
class PairingPanel : public QObject
{
    Q_OBJECT

public:
    enum Mode {
        Answer, // answers a pairing request
        Silent  // takes the code as a login but never answers
    };

    PairingPanel();
    ~PairingPanel() override;

    // For the broker's options: the line that takes in the pairing listener.
    QString brokerConfig() const;
    // Writes the pairing listener's configuration for the broker, which
    // must be made and not yet started.
    bool prepare(const MosquittoBroker &broker, QString *error);
    // Connects the server role. After the broker started.
    bool start(const MosquittoBroker &broker, QString *error);

    // The tool's database on the panel: its command requests reach this
    // peer, and the peer's statuses are applied to it, both queued as over
    // the network.
    void attach(database::database_t *toolDatabase);
    void detach();

    void setMode(Mode mode);
    // How long an opened code stays valid.
    void setCodeLifetime(int ms);
    QString openCode() const;
    // A code (open, or just used and not yet withdrawn) is a broker login.
    bool codeLoginOpen() const;
    QString installationId() const { return QStringLiteral("I-4711"); }
    // Every secret handed out so far: codes, user names, passwords.
    QStringList secrets() const;
    // The id the log writes for the peer's thread.
    qint64 logThreadId() const { return m_threadId; }

private:
    // On the peer's thread.
    void onCommandRequest(const QJsonObject &request);
    void onPairingRequest(const QString &topic, const QJsonObject &request);
    void answerPairing(const QJsonObject &request);
    void closeCode();
    void withdrawLogin();
    void report(const QJsonObject &status);
    bool setLogin(const QString &user, const QString &password);
    bool removeLogin(const QString &user);
    void reloadBroker();
    template <class F>
    void onPeerThread(F function) const;

    QThread m_thread;
    QTemporaryDir m_dir;
    QString m_brokerLog;
    std::unique_ptr<database::database_t> m_serverDatabase;
    comunication::protoserver_t *m_server = nullptr;
    QTimer *m_lifetime = nullptr;
    database::database_t *m_tool = nullptr;
    QMetaObject::Connection m_toolConnection;
    Mode m_mode = Answer;
    QString m_code;
    QString m_login;
    QString m_clientName;
    int m_clients = 0;
    QStringList m_secrets;
    qint64 m_threadId = 0;
};
