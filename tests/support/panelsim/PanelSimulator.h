#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace comunication {
class protoserver_t;
}
namespace database {
class database_t;
}

// A panel for tests and for people: the server role of the protocol and a
// panel database in server service. It presents itself as master, sends its
// whole database to every client that announces itself ready, and answers
// each database request with database_t::applyRequest, publishing the
// statuses to all clients, as a panel does.
//
// Lives on the thread it is created on; the broker traffic is handled by that
// thread's event loop.
class PanelSimulator : public QObject
{
    Q_OBJECT

public:
    // brokerSettings: the "comunication.json" form (global, connect, security).
    explicit PanelSimulator(const QJsonObject &brokerSettings,
                            const QString &serverId = QStringLiteral("panelsim"),
                            QObject *parent = nullptr);
    ~PanelSimulator() override;

    // Replaces the panel's data (persistent JSON, realtime JSON may be empty).
    // False with the reason when the library cannot load it.
    bool loadProject(const QJsonObject &persistent, const QJsonObject &realtime, QString *error = nullptr);
    // A project file: {"persistent": {...}, "realtime": {...}} or a bare
    // persistent database.
    bool loadProjectFile(const QString &path, QString *error = nullptr);

    // The "versions" the panel reports with its whole database; empty texts
    // report the library's own.
    void setReportedVersions(const QString &database, const QString &comunication);

    // Connects and waits (at most timeoutMs) until the panel has presented
    // itself. False with the reason on failure.
    bool start(QString *error = nullptr, int timeoutMs = 10000);
    // Leaves the broker: with its last will (clients see the panel go
    // offline) or without.
    void stop(bool lastWill = true);
    bool isConnected() const;

    QString serverId() const;
    database::database_t *database() const;
    comunication::protoserver_t *server() const;
    int answeredRequests() const { return m_answered; }

    // A panel that stays connected but answers nothing: while held, requests
    // are kept; releasing answers the kept ones in the order they came.
    void holdAnswers(bool hold);
    int heldRequests() const { return m_held.size(); }

    // Sends the whole persistent and realtime database to one client (or
    // "all"), as after a client's ready announcement.
    void publishDatabase(const QString &destination = QStringLiteral("all"));
    // Publishes a status packet {"topic": "status/DB/…", "payload": …} as is.
    void publishStatus(QJsonObject status, const QString &destination = QStringLiteral("all"));

signals:
    void clientReady(const QString &clientId);
    void requestAnswered(const QString &topic);

private:
    void answer(const QJsonObject &request);
    void onClientReady(const QJsonObject &packet);
    QJsonObject persistentPayload() const;

    std::unique_ptr<database::database_t> m_database;
    comunication::protoserver_t *m_server = nullptr;
    QString m_reportedDatabase;
    QString m_reportedComunication;
    int m_answered = 0;
    bool m_presented = false;
    bool m_holding = false;
    QList<QJsonObject> m_held;
};
