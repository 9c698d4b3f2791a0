// The notification centre open on a client of the panel simulator: a
// notification the panel raises crosses the broker and appears in the open
// centre, newest first, with its system text; a click on it asks the panel
// to mark it read, and the row follows the panel's answer. Any QML warning
// of the centre's documents fails the test.

#include "AppCore.h"
#include "DbMan.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "NotifyStore.h"
#include "PanelSimulator.h"
#include "StoreBench.h"

#include "database_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/objects/rt_object_notify_t.h"
#include "realtime/realtime_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Guards the list below: collect may run on whichever thread logs a message, while the test thread
// reads the list at the end.
QMutex warningsLock;
QStringList warnings;
// What qInstallMessageHandler returned in initTestCase. collect passes messages on to it, and
// cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

// Keeps a message above debug and info level only if its source file or text names qrc:/main/, or
// if it reports a binding loop. Other messages are just passed on, so an unrelated network warning
// does not fail the test.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        // The context's file is null when a message carries no source location.
        const QString where = QString::fromUtf8(context.file ? context.file : "");
        if (where.contains(QStringLiteral("qrc:/main/")) || text.contains(QStringLiteral("qrc:/main/"))
            || text.contains(QStringLiteral("Binding loop"))) {
            // The lock ends with this block, so the chained handler runs without it.
            QMutexLocker locker(&warningsLock);
            warnings << text;
        }
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

QJsonObject notification(const QString &name, const QString &verbosity, const QStringList &args,
                         const QString &message, const QString &datetime, bool read)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("verbosity"), verbosity},
                       {QStringLiteral("params"), 0},
                       {QStringLiteral("args"), QJsonArray::fromStringList(args)},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("datetime"), datetime},
                       {QStringLiteral("read"), read}};
}

// The alias makes the inner item readable from C++ as the window's property "centre"; an id alone
// would not be reachable that way.
const char *scene = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import "qrc:/main"

Window {
    width: 1000
    height: 700
    visible: true
    property alias centre: centre
    NotificationCenter {
        id: centre
        width: 900
        height: 600
    }
}
)";

} // namespace

// One bench and one core serve the whole run, while the simulator, the QML engine and the window
// belong to the single test case. That case is one sequence: each stage builds on the rows and the
// connection the stage before it left.
class tst_notification_panel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void raisedOnThePanelReachesTheOpenCentre();

private:
    std::unique_ptr<StoreBench> m_bench;
    std::unique_ptr<AppCore> m_core;
};

void tst_notification_panel::initTestCase()
{
    // Installed first, so that messages from type registration and from building the bench and the
    // core are seen too.
    previousHandler = qInstallMessageHandler(collect);
    AppCore::registerQmlTypes();
    m_bench = std::make_unique<StoreBench>();
    m_core = std::make_unique<AppCore>();
}

void tst_notification_panel::cleanupTestCase()
{
    // Teardown reverses the construction order; the handler goes last, so messages from both
    // destructors still pass through collect.
    m_core.reset();
    m_bench.reset();
    qInstallMessageHandler(previousHandler);
}

void tst_notification_panel::raisedOnThePanelReachesTheOpenCentre()
{
    PanelSimulator panel(m_bench->broker()->settings(false, true, StoreBench::Installation));
    QJsonObject realtime = NetTestProject::realtime();
    // Seeds one user notification that is already read. Keys are the datetime in Unix seconds:
    // 1700000000 is 2023-11-14T22:13:20 UTC, and the one raised later, 1700000500, is 500 seconds
    // on, at 22:21:40.
    realtime.insert(QStringLiteral("notify"),
                    QJsonObject{{QStringLiteral("user"),
                                 QJsonObject{{QStringLiteral("1700000000"),
                                              notification(QStringLiteral("Door"), QStringLiteral("warning"), {},
                                                           QStringLiteral("Front door open"),
                                                           QStringLiteral("2023-11-14T22:13:20"), true)}}},
                                {QStringLiteral("system"), QJsonObject()}});
    QString error;
    QVERIFY2(panel.loadProject(NetTestProject::persistent(QStringLiteral("Panel house")), realtime, &error),
             qPrintable(error));
    QVERIFY2(panel.start(&error), qPrintable(error));

    // The spy exists before the client opens, so an early reload signal is not missed.
    QSignalSpy reload(m_bench->harness(), &NetManHarness::reloadDb);
    QVERIFY(m_bench->openClient(QStringLiteral("601")));
    QTRY_VERIFY_WITH_TIMEOUT(NetMan::getInstance()->isServerOnline(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 10000);
    m_bench->createDatabase();
    m_bench->settle();

    // Declared before the window, so the window is destroyed first even when a failed check
    // returns early. The context properties must be set before create(), which evaluates the
    // bindings.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("appcore"), m_core.get());
    engine.rootContext()->setContextProperty(QStringLiteral("dbman"), DbMan::getInstance());
    QQmlComponent component(&engine);
    component.setData(scene, QUrl(QStringLiteral("qrc:/tst_notification_panel.qml")));
    std::unique_ptr<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    auto *centre = window->property("centre").value<QObject *>();
    QVERIFY(centre);
    QVERIFY(QMetaObject::invokeMethod(centre, "open"));
    QTRY_VERIFY(centre->property("opened").toBool());
    auto *list = centre->property("list").value<QQuickItem *>();
    QVERIFY(list);
    // The seeded row alone; this baseline lets the later count of 2 stand for the raised
    // notification.
    QTRY_COMPARE(list->property("count").toInt(), 1);

    // The panel raises a system notification: it crosses the broker and is
    // the centre's newest row, with the text of its code.
    const QString key = QStringLiteral("1700000500");
    // The payload's message is empty: the text compared below comes from the code 1003 and its
    // argument 1.1.7.
    const QJsonObject raised{
        {QStringLiteral("topic"), QStringLiteral("request/DB/realtime/notify/system/") + key},
        {QStringLiteral("payload"), notification(QStringLiteral("1003"), QStringLiteral("alarm"), {QStringLiteral("1.1.7")},
                                                 QString(), QStringLiteral("2023-11-14T22:21:40"), false)}};
    // This changes the simulator's own database only; publishing the returned statuses is what
    // tells the client.
    const QList<QJsonObject> statuses = database::database_t::applyRequest(*panel.database(), raised);
    QVERIFY(!statuses.isEmpty());
    for (const QJsonObject &status : statuses)
        panel.publishStatus(status);
    QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 2, 10000);
    auto *content = list->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QQuickItem *newest = nullptr;
    // The count can change before the delegate exists, so the search is repeated until a row
    // carries the key.
    QTRY_VERIFY([&] {
        for (QQuickItem *row : content->childItems()) {
            if (row->objectName() == QLatin1String("ncDelegate") && row->property("key").toString() == key)
                newest = row;
        }
        return newest != nullptr;
    }());
    QCOMPARE(newest->property("message").toString(), QStringLiteral("KNX bus not connected: 1.1.7"));
    QCOMPARE(newest->property("isRead").toBool(), false);
    // Position 0 is the top of the list's content, above the older seeded row.
    QCOMPARE(newest->y(), 0.0);

    // A click asks the panel to mark it read; the row follows its answer.
    const int answered = panel.answeredRequests();
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    QVERIFY(quickWindow);
    QVERIFY(QTest::qWaitForWindowExposed(quickWindow));
    const QPointF at = newest->mapToScene(QPointF(newest->width() / 2, newest->height() / 2));
    QTest::mouseClick(quickWindow, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    // Compared with the number taken before the click. Waiting here ensures the panel has handled
    // a request before its database is read.
    QTRY_VERIFY_WITH_TIMEOUT(panel.answeredRequests() > answered, 10000);
    QVERIFY(panel.database()->getRealtime()->getData()->getNotify()->syslist(key)->getRead());
    QTRY_VERIFY_WITH_TIMEOUT(newest->property("isRead").toBool(), 10000);

    // The panel gone: the store sends nothing, and the row stays as it is.
    panel.stop(true);
    QTRY_VERIFY_WITH_TIMEOUT(!NetMan::getInstance()->isServerOnline(), 10000);
    // Created once the client is offline, so it counts only what the two calls below cause.
    QSignalSpy requests(NetMan::getInstance()->database->getRealtime(),
                        &database::realtime::realtime_t::onRealtimeRequest);
    DbMan::getInstance()->getNotify_store()->request_read_sys_notification(key, false);
    DbMan::getInstance()->getNotify_store()->request_reset_usr_notification();
    QCOMPARE(requests.count(), 0);
    // Still two rows: the reset did not clear the list locally either.
    QCOMPARE(list->property("count").toInt(), 2);

    // Window and client close before the check, so warnings from their teardown count. The lock
    // comes after them because collect takes the same non-recursive mutex: a matching warning
    // logged by this thread while holding it would deadlock.
    window.reset();
    m_bench->close();
    QMutexLocker locker(&warningsLock);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_notification_panel)
#include "tst_notification_panel.moc"
