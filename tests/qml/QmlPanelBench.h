#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

class NetManHarness;

// The panel behind the documents under test (context property
// "panelbench"): NetMan with the demo project on a network thread of its
// own, linked to the database manager as the application core links it, so
// a document's dbman.item_store and dbman.element_store are the real stores
// over a real database that answers its own requests. Every request packet
// that leaves the database is kept, so a test sees what a command sent.
// Nothing runs until a test opens it.
class QmlPanelBench : public QObject
{
    Q_OBJECT

public:
    explicit QmlPanelBench(QObject *parent = nullptr);
    ~QmlPanelBench() override;

    // NetMan on the demo project (offline service), then the stores linked;
    // false when it does not come up. Opening again reopens.
    Q_INVOKABLE bool openDemo();
    // Unlinks the stores and shuts NetMan down.
    Q_INVOKABLE void close();
    // Lets queued work of both threads run (NetManHarness::settle).
    Q_INVOKABLE void settle();

    // The item value requests since the last clear, in order: objects
    // {"item": key, "value": text}.
    Q_INVOKABLE QVariantList valueRequests() const;
    // Every request packet since the last clear ({"topic", "payload"}).
    Q_INVOKABLE QVariantList requests() const;
    // Forgets the requests so far, also those still on their way.
    Q_INVOKABLE void clearRequests();

private:
    std::unique_ptr<NetManHarness> m_harness;
    QList<QJsonObject> m_requests;
};
