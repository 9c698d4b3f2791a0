#pragma once

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class DbMan;
class MosquittoBroker;
class NetManHarness;

// What the stores' tests share: NetMan with its panel database on a
// network thread of its own (as the program runs it), a broker, a folder
// of panel projects, and the database manager linked to the database the
// way the application core links it after a load.
class StoreBench
{
public:
    static const QString Installation;

    StoreBench();
    ~StoreBench();

    NetManHarness *harness() const { return m_harness.get(); }
    MosquittoBroker *broker() const { return m_broker.get(); }
    QString root() const { return m_root.path(); }

    // NetMan on an offline local project (the files written first when
    // given; an empty folder otherwise), then DbMan::createDatabase.
    bool openLocal(const QString &index, const QJsonObject &persistent = QJsonObject(),
                   const QJsonObject &realtime = QJsonObject());
    bool openDemo();
    // NetMan as a client of the panel of the broker (autoconnect).
    bool openClient(const QString &index);
    // DbMan::resetDatabase, then NetMan shut down.
    void close();

    // DbMan::createDatabase as the application core calls it after a load.
    // Unless the BAOS check is on, it runs without the BAOS check and
    // repair (the stores' small projects are no clean BAOS databases;
    // that run has tests of its own): the other checks run as usual.
    void createDatabase();
    void setBaosCheck(bool on) { m_baosCheck = on; }

    // The log file so far (logging stops); and emptied.
    static QString logText();
    static void clearLog();

    // Lets queued work of both threads run (NetManHarness::settle).
    void settle();

private:
    bool initialize(int mode, bool demo, const QString &index, const QString &root);

    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    QTemporaryDir m_root;
    bool m_baosCheck = false;
};
