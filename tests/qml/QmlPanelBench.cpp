/*
 * Brings NetMan and the database manager up on the demo project and records the packets they
 * publish. openDemo waits for NetMan before it creates the database, and close takes both down in
 * reverse order. Packets gather in m_requests, which the two query methods read without emptying.
 */
#include "QmlPanelBench.h"
#include "TestTime.h"

#include "DbMan.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "QueuedWork.h"

#include <QJsonValue>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString ValueRequestInfix = QStringLiteral("/items/");
const QString ValueRequestSuffix = QStringLiteral("/value");

} // namespace

QmlPanelBench::QmlPanelBench(QObject *parent)
    : QObject(parent)
{
}

QmlPanelBench::~QmlPanelBench()
{
    close();
}

bool QmlPanelBench::openDemo()
{
    close();
    // The harness outlives close(), so the connection is made once; a second one would record each
    // packet twice after reopening.
    if (!m_harness) {
        m_harness = std::make_unique<NetManHarness>();
        connect(m_harness.get(), &NetManHarness::onPublish, this,
                [this](const QJsonObject &packet) { m_requests.append(packet); });
    }
    // The spy has to exist before the signal below, or an early status would be lost.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"),
                                   QStringLiteral(":/conf/demo"), false, QStringLiteral("127.0.0.1"), true,
                                   QString());
    // -100 stands for "no status yet" and must stay below NET_MAN_STATUS_INITIALIZED, or the wait
    // would end at once.
    const auto last = [&status] { return status.isEmpty() ? -100 : status.last().first().toInt(); };
    // The wait ends at any status from INITIALIZED upwards, but only that exact one counts as
    // success.
    if (!QTest::qWaitFor([&] { return last() >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 60000)
        || last() != NetMan::NET_MAN_STATUS_INITIALIZED)
        return false;
    DbMan *dbman = DbMan::getInstance();
    dbman->projectIndex = QStringLiteral("1");
    dbman->createDatabase();
    // The favourites file, as the program reads it for a panel.
    dbman->readFavorites();
    // Requests caused by opening are delivered first and then dropped, so a test starts with an
    // empty list.
    settle();
    m_requests.clear();
    return true;
}

void QmlPanelBench::close()
{
    if (!m_harness)
        return;
    DbMan::getInstance()->resetDatabase();
    emit m_harness->net_shutdown();
    m_harness->settle();
}

void QmlPanelBench::settle()
{
    if (m_harness)
        m_harness->settle();
    else
        QVERIFY(QueuedWork::deliver(3));
}

QVariantList QmlPanelBench::valueRequests() const
{
    QVariantList list;
    for (const QJsonObject &packet : m_requests) {
        const QString topic = packet.value(QStringLiteral("topic")).toString();
        const int at = topic.lastIndexOf(ValueRequestInfix);
        if (at < 0 || !topic.endsWith(ValueRequestSuffix))
            continue;
        // In "a/items/12/value" the infix starts at 1, so the key starts at 8 and is 16 - 6 - 8 =
        // 2 characters long: "12".
        const int start = at + ValueRequestInfix.size();
        const QString key = topic.mid(start, topic.size() - ValueRequestSuffix.size() - start);
        const QJsonValue payload = packet.value(QStringLiteral("payload"));
        list.append(QVariantMap{{QStringLiteral("item"), key},
                                {QStringLiteral("value"), payload.toVariant().toString()}});
    }
    return list;
}

QVariantList QmlPanelBench::requests() const
{
    QVariantList list;
    for (const QJsonObject &packet : m_requests)
        list.append(packet.toVariantMap());
    return list;
}

void QmlPanelBench::clearRequests()
{
    // Requests still on their way from the network thread belong to before.
    if (m_harness)
        m_harness->settle();
    m_requests.clear();
}
