#include "AppCore.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// AppCore as the documents see it: the type "AppCore" of "Core.AppCore" 1.0
// with its own and NetMan's enumerations, and the context property
// "appcore" with its properties, signals and invokables.
class TestAppCoreQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void enumerations_data();
    void enumerations();
    void propertiesNotifyOnlyOnChange_data();
    void propertiesNotifyOnlyOnChange();
    void invokablesFromDocument();
    void requestsReachWorkerSignals();
    void languageFallbacks_data();
    void languageFallbacks();
    void boxesBeforeInterfaceAreDropped();

private:
    QVariant evaluate(const QString &expression);
    QObject *load(const QByteArray &qml);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<AppCore> m_core;
};

void TestAppCoreQml::initTestCase()
{
    AppCore::registerQmlTypes();
}

void TestAppCoreQml::init()
{
    m_core = std::make_unique<AppCore>();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("appcore"), m_core.get());
}

void TestAppCoreQml::cleanup()
{
    m_engine.reset();
    m_core.reset();
}

QObject *TestAppCoreQml::load(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick 2.12\nimport Core.AppCore 1.0\n" + qml, QUrl(QStringLiteral("test.qml")));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errorString();
    return object;
}

QVariant TestAppCoreQml::evaluate(const QString &expression)
{
    std::unique_ptr<QObject> holder(load("QtObject { property var value: " + expression.toUtf8() + " }"));
    return holder ? holder->property("value") : QVariant();
}

void TestAppCoreQml::enumerations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    // Own enumerations.
    QTest::newRow("PrefMenuMode") << "PREF_MODE_WIZARD_SCHEDULER_PANORAMA" << 28;
    QTest::newRow("DlgBoxMessageTag") << "MSG_TAG_INCOMPATIBLE_DB_RESET" << 4;
    QTest::newRow("DlgBoxButton") << "MSG_BUTTONS_CANCEL" << 4194304;
    QTest::newRow("PrefNavBarBackBtnType") << "PREF_NAVBAR_BACKBTN_NONE" << 3;
    QTest::newRow("NetManSync") << "NETMAN_SYNC_WAIT_NETMAN_DATA" << 5;
    QTest::newRow("NotificationTypeEnum") << "NOTIFICATION_TYPE_SOUND_ALERT" << 8;
    QTest::newRow("PageOffsetEnum") << "PAGE_OFFSET_ROOMS" << 3;
    QTest::newRow("LoadingScreenLockId") << "LSLID_NOLOCK" << -1;
    QTest::newRow("FileDialogMode") << "FILE_DIALOG_MODE_OPEN_FOLDER" << 2;
    // NetMan's, reachable through AppCore.
    QTest::newRow("NetManMessageLevel") << "MSG_LEVEL_INFO" << 1;
    QTest::newRow("AppGuiStatus") << "APP_GUI_STATUS_READY" << 5;
    QTest::newRow("NetManStatus") << "NET_MAN_STATUS_UNINITIALIZED" << -1;
    QTest::newRow("NetManMode") << "NET_MAN_MODE_OFFLINE" << 1;
    QTest::newRow("BrokerErrorEnum") << "BROKER_ERROR_LOST_CONNECTION" << 7;
}

void TestAppCoreQml::enumerations()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    const QVariant result = evaluate(QStringLiteral("AppCore.") + name);
    QVERIFY2(result.isValid(), qPrintable(name));
    QCOMPARE(result.toInt(), value);
}

void TestAppCoreQml::propertiesNotifyOnlyOnChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("changed");
    QTest::newRow("favoritesVisible") << "favoritesVisible" << QVariant(false) << QVariant(true);
    QTest::newRow("homepageVisible") << "homepageVisible" << QVariant(true) << QVariant(false);
    QTest::newRow("pluginspageVisible") << "pluginspageVisible" << QVariant(false) << QVariant(true);
    QTest::newRow("pluginPresSimEnabled") << "pluginPresSimEnabled" << QVariant(false) << QVariant(true);
    QTest::newRow("roomMode") << "roomMode" << QVariant(0) << QVariant(1);
    QTest::newRow("netManMode") << "netManMode" << QVariant(0) << QVariant(1);
}

void TestAppCoreQml::propertiesNotifyOnlyOnChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, changed);

    const QMetaProperty meta = m_core->metaObject()->property(m_core->metaObject()->indexOfProperty(qPrintable(property)));
    QVERIFY(meta.hasNotifySignal());
    QSignalSpy spy(m_core.get(), QByteArray("2") + meta.notifySignal().methodSignature());
    std::unique_ptr<QObject> doc(load("QtObject { property var seen: appcore." + property.toUtf8()
                                      + "\n function write(v) { appcore." + property.toUtf8() + " = v } }"));
    QVERIFY(doc);
    QCOMPARE(doc->property("seen"), initial);

    QMetaObject::invokeMethod(doc.get(), "write", Q_ARG(QVariant, initial));
    QCOMPARE(spy.count(), 0);
    QMetaObject::invokeMethod(doc.get(), "write", Q_ARG(QVariant, changed));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first(), changed);
    QCOMPARE(doc->property("seen"), changed);
}

void TestAppCoreQml::invokablesFromDocument()
{
    std::unique_ptr<QObject> doc(load(R"(QtObject {
        property bool debug: appcore.appIsDebug()
        property string master: appcore.getMasterPassword()
        property string desktop: appcore.getStandardLocation(0)
        property var root: appcore.getRoot()
        property var frame: appcore.getAppFrame()
        property string copyWord: appcore.getLocalizedCopyString()
        property int guiStatus: appcore.appGuiStatus
        property string lang: appcore.appLang
        Component.onCompleted: {
            appcore.showLoadingScreen()
            appcore.hideLoadingScreen(AppCore.LSLID_LOCK_COPY_ROOM)
            appcore.showNavigationBar(false, 600)
            appcore.startScreenCleaner()
            appcore.showLauncherPref(0, false)
            appcore.onMainSwipeViewCurrentIndexChanged(3)
        }
    })"));
    QVERIFY(doc);
    QCOMPARE(doc->property("debug").toBool(), false);
    QCOMPARE(doc->property("master").toString(), QString());
    QCOMPARE(doc->property("desktop").toString(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // No engine of its own: no main window to look into.
    QVERIFY(doc->property("root").value<QObject *>() == nullptr);
    QVERIFY(doc->property("frame").value<QObject *>() == nullptr);
    QCOMPARE(doc->property("copyWord").toString(), QStringLiteral("copy"));
    QCOMPARE(doc->property("guiStatus").toInt(), int(NetMan::APP_GUI_STATUS_UNINITIALIZED));
    QCOMPARE(doc->property("lang").toString(), QString());
}

void TestAppCoreQml::requestsReachWorkerSignals()
{
    QSignalSpy scan(m_core.get(), &AppCore::nbRequestScanDevice);
    QSignalSpy abort(m_core.get(), &AppCore::nbRequestScanDeviceAbort);
    QSignalSpy token(m_core.get(), &AppCore::pmRequestCloudToken);
    QSignalSpy index(m_core.get(), &AppCore::mainSwipeViewCurrentIndexChanged);
    std::unique_ptr<QObject> doc(load(R"(QtObject {
        Component.onCompleted: {
            appcore.startDeviceScan(4000)
            appcore.stopDeviceScan()
            appcore.requestCloudToken("user", "secret", "inst-1", "Home")
            appcore.onMainSwipeViewCurrentIndexChanged(2)
        }
    })"));
    QVERIFY(doc);
    QCOMPARE(scan.count(), 1);
    QCOMPARE(scan.first().first().toInt(), 4000);
    QCOMPARE(abort.count(), 1);
    QCOMPARE(token.count(), 1);
    QCOMPARE(token.first(), QVariantList({QStringLiteral("user"), QStringLiteral("secret"),
                                          QStringLiteral("inst-1"), QStringLiteral("Home")}));
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.first().first().toInt(), 2);
}

void TestAppCoreQml::languageFallbacks_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("appLang");
    // Whether the same text received again loads again: only when its
    // normalised form differs from the language asked for.
    QTest::addColumn<bool>("reloads");
    QTest::newRow("exact") << "it_IT" << "it_IT" << "it_IT" << false;
    QTest::newRow("country without catalogue") << "fr_CH" << "fr_FR" << "fr_CH" << true;
    QTest::newRow("language only") << "de" << "de_DE" << "de" << true;
    QTest::newRow("no catalogue") << "es_ES" << "en_EN" << "es_ES" << false;
}

void TestAppCoreQml::languageFallbacks()
{
    QFETCH(QString, received);
    QFETCH(QString, catalogue);
    QFETCH(QString, appLang);
    QFETCH(bool, reloads);
    QSignalSpy changed(m_core.get(), &AppCore::languageChanged);
    m_core->checkLanguageChangeReceived(received);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), catalogue);
    QCOMPARE(m_core->getAppLang(), appLang);

    m_core->checkLanguageChangeReceived(received.toUpper());
    QCOMPARE(changed.count(), reloads ? 2 : 1);
}

void TestAppCoreQml::boxesBeforeInterfaceAreDropped()
{
    // No interface, no main window: requests are dropped without a crash.
    std::unique_ptr<QObject> doc(load(R"(QtObject {
        Component.onCompleted: appcore.dlgBox("text", "description", AppCore.MSG_LEVEL_ERROR,
                                              AppCore.MSG_BUTTONS_OK, 0, false, null)
    })"));
    QVERIFY(doc);
    m_core->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 7, QStringLiteral("Unable to read installation IDs"));
    m_core->dlgCallback(0, true, AppCore::MSG_BUTTONS_OK);
}

QTEST_MAIN(TestAppCoreQml)
#include "tst_appcore_qml.moc"
