/*
 * Runs the NetMan singleton on a thread of its own while a harness lives, and records what it
 * signals. Construction wires the signals both ways, then moves NetMan over and starts the thread;
 * destruction shuts NetMan down, brings it back and stops the thread, in that order. What NetMan
 * emits is queued to the harness's thread, logged in `events` and emitted again under its own
 * name.
 */
#include "NetManHarness.h"

#include "NetMan.h"
#include "QueuedWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSaveFile>
#include <QTest>

#include <functional>

NetManHarness::NetManHarness()
{
    NetMan *manager = NetMan::getInstance();
    m_network.setObjectName(QStringLiteral("network"));

    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(this, &NetManHarness::net_initialize, manager, &NetMan::initialize, queued);
    connect(this, SIGNAL(net_uninitialize()), manager, SLOT(uninitialize()), queued);
    connect(this, SIGNAL(net_reinitialize()), manager, SLOT(reinitialize()), queued);
    // Emitting this waits until the slot has run, so it must come from another thread than
    // NetMan's, else it deadlocks.
    connect(this, SIGNAL(net_shutdown()), manager, SLOT(shutdown()), Qt::BlockingQueuedConnection);
    connect(this, &NetManHarness::appGuiStatusChanged, manager, &NetMan::onStatusGuiChanged, queued);
    connect(this, &NetManHarness::requestDownloadOfflineProg, manager, &NetMan::onRequestDownloadOfflineProg, queued);
    connect(this, &NetManHarness::requestWaitForDischargeOfflineProgData, manager,
            &NetMan::onRequestWaitForDischargeOfflineProgData, queued);
    connect(this, &NetManHarness::dbRequestPauseConnection, manager, &NetMan::onPauseConnection,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(this, &NetManHarness::dbRequestResumeConnection, manager, &NetMan::onResumeConnection,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));

    // Every signal of NetMan to the one of the same signature here.
    const QMetaObject *source = manager->metaObject();
    const QMetaMethod noteMethod = metaObject()->method(metaObject()->indexOfMethod("note()"));
    // Starting after QObject's own methods leaves out destroyed and objectNameChanged. A signal
    // with no counterpart here is passed over silently.
    for (int i = QObject::staticMetaObject.methodCount(); i < source->methodCount(); ++i) {
        const QMetaMethod signal = source->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const int mine = metaObject()->indexOfSignal(signal.methodSignature().constData());
        if (mine < 0)
            continue;
        const QByteArray name = signal.name();
        // The lambdas below log these three with an argument; note() as well would enter each
        // twice.
        if (name != "netmanStatusChanged" && name != "connectStatusChanged" && name != "netManSystemMsg")
            connect(manager, signal, this, noteMethod, queued);
        connect(manager, signal, this, metaObject()->method(mine), queued);
    }
    connect(this, &NetManHarness::netmanStatusChanged, this,
            [this](int value) { events.append(QStringLiteral("netmanStatusChanged %1").arg(value)); });
    connect(this, &NetManHarness::connectStatusChanged, this,
            [this](int value) { events.append(QStringLiteral("connectStatusChanged %1").arg(value)); });
    // The entry holds the second argument, the error code; level and description are dropped.
    connect(this, &NetManHarness::netManSystemMsg, this,
            [this](int, int code, QString) { events.append(QStringLiteral("netManSystemMsg %1").arg(code)); });

    // Queued calls go to the thread the receiver lives in when the signal is emitted, so the
    // connections made above follow NetMan.
    manager->moveToThread(&m_network);
    m_network.start();
}

// An object can be pushed to another thread only from the one it lives in, so the move back runs
// on the network thread, before that thread quits.
NetManHarness::~NetManHarness()
{
    emit net_shutdown();
    // The singleton stays; it comes back to this thread for good.
    onNetworkThread([this] { NetMan::getInstance()->moveToThread(thread()); });
    m_network.quit();
    m_network.wait();
}

NetMan *NetManHarness::netman() const
{
    return NetMan::getInstance();
}

void NetManHarness::onNetworkThread(const std::function<void()> &function)
{
    QMetaObject::invokeMethod(NetMan::getInstance(), function, Qt::BlockingQueuedConnection);
}

// A failed QVERIFY returns from here only; the caller goes on.
void NetManHarness::settle()
{
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 3));
}

// The added space makes the name match whole: "connectStatusChanged" finds "connectStatusChanged
// 1", but no longer name that starts alike.
QStringList NetManHarness::eventsOf(const QString &name) const
{
    QStringList found;
    for (const QString &event : events) {
        if (event == name || event.startsWith(name + QLatin1Char(' ')))
            found.append(event);
    }
    return found;
}

bool NetManHarness::writeSettings(const QString &folder, const QJsonObject &settings)
{
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(folder + QStringLiteral("/comunication.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(settings).toJson(QJsonDocument::Indented));
    return file.commit();
}

// sender() and the signal index are valid only while a signal runs this slot, so a direct call
// would fail.
void NetManHarness::note()
{
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    events.append(QString::fromLatin1(signal.name()));
}
