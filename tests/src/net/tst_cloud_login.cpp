// The cloud login page against the local cloud service: the page asks the
// application core for a token, the core's cloud worker (on its own thread,
// wired as at start-up) logs in and asks the service, the page stores the
// token and shows the connection state; a refused login and the checks of
// the page's inputs. Neither the password nor the token reaches the log.
#include "AppCore.h"
#include "CloudMan.h"
#include "CloudServer.h"
#include "CloudStore.h"
#include "DbMan.h"
#include "Info.h"
#include "classlogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

// The page, the core and the store live on the test's thread, the CloudMan on m_thread, and queued
// signals join the two. Server, core, worker and engine are built once; the page is built anew for
// each test. QtTest runs the slots in the order of their declaration, and that order matters here:
// secretsNeverLogged() needs the token that loginStoresTheToken() kept, and it stops the log.
class TestCloudLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void loginStoresTheToken();
    void refusedLoginShowsNotConnected();
    void inputsCheckedBeforeAnyRequest_data();
    void inputsCheckedBeforeAnyRequest();
    void switchedOffWhenAlreadyOff();
    void secretsNeverLogged();

private:
    QObject *page() const { return m_page.get(); }
    void fill(const QString &user, const QString &password, const QString &description);

    std::unique_ptr<CloudServer> m_server;
    QTemporaryDir m_bin;
    std::unique_ptr<AppCore> m_core;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_page;
    // A plain pointer, like the worker below: the worker has to be deleted on its own thread and
    // the thread only after it has ended, an order that cleanupTestCase() carries out by hand.
    QThread *m_thread = nullptr;
    CloudMan *m_cloudman = nullptr;
    CloudStore *m_store = nullptr;
    // The token last sent to the database, emptied before each test. m_issued keeps a copy that
    // init() doesn't touch, for the log check at the end.
    QString m_token;
    QString m_issued;
};

void TestCloudLogin::initTestCase()
{
    auto *logs = utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(utility::logs::LOG_LEVEL_VERBOSE);
    logs->setVerbosityStdout(utility::logs::LOG_LEVEL_FATAL);
    QVERIFY(logs->initLogFile());

    QString error;
    m_server = std::make_unique<CloudServer>(CloudServer::Options{false, CloudServer::Certificate::Valid});
    QVERIFY2(m_server->start(&error), qPrintable(error));
    // On the maker's device the service address comes from "config get ...".
    QVERIFY(m_bin.isValid());
    QSaveFile script(m_bin.filePath(QStringLiteral("config")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script prints the service address inside double quotes, followed by a newline. The port
    // is known only once the server has started, so the script can't be written earlier.
    script.write("#!/bin/sh\necho '\"" + m_server->baseUrl().toUtf8() + "\"'\n");
    QVERIFY(script.commit());
    QVERIFY(QFile::setPermissions(script.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The temporary directory goes in front of the old PATH, so this "config" is found before any
    // installed one, while the shell and other commands stay reachable.
    qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    Info::getInstance()->setIsBrandDevice(true);

    AppCore::registerQmlTypes();
    m_core = std::make_unique<AppCore>();
    // The cloud worker as the application core wires it at start-up.
    m_thread = new QThread();
    m_cloudman = new CloudMan();
    // The connection is queued, so getCloudToken() runs on the thread the worker lives on when the
    // signal is emitted. Connecting before moveToThread() is therefore fine.
    connect(m_core.get(), &AppCore::pmRequestCloudToken, m_cloudman, &CloudMan::getCloudToken, Qt::QueuedConnection);
    // Connections made with SIGNAL and SLOT are matched by name at run time, and a mismatch merely
    // returns false. Without the check, a renamed slot would show up only as a login that never
    // ends.
    QVERIFY(connect(m_cloudman, SIGNAL(processCloudTokenSuccess(QString)), m_core.get(),
                    SLOT(onProcessCloudTokenSuccess(QString)), Qt::QueuedConnection));
    QVERIFY(connect(m_cloudman, SIGNAL(processCloudTokenFailed(int)), m_core.get(),
                    SLOT(onProcessCloudTokenFailed(int)), Qt::QueuedConnection));
    m_cloudman->moveToThread(m_thread);
    m_thread->start();

    DbMan *dbman = DbMan::getInstance();
    m_store = dbman->getCloud_store();
    QVERIFY(m_store);
    connect(dbman, &DbMan::dbRequestSetCloudApiToken, this, [this](QString token) { m_token = token; });
    m_engine = std::make_unique<QQmlEngine>();
    // Context properties don't take ownership, so the core has to outlive the engine and the page;
    // cleanupTestCase() drops page and engine while the core still exists.
    m_engine->rootContext()->setContextProperty(QStringLiteral("appcore"), m_core.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
}

// Puts the server, the store and the installation data back to a known state, then builds the
// page. The store must be set before the page's own init function is called, as
// loginStoresTheToken() expects the page to show the installation's id and description.
void TestCloudLogin::init()
{
    QVERIFY(m_server->reset());
    m_token.clear();
    m_store->setStatus(CloudStore::NOT_CONNECTED);
    m_store->setEnabled(false);
    m_store->setToken(QString());
    DbMan::getInstance()->setInstallationid(CloudServer::installationId());
    DbMan::getInstance()->setInstallationdescription(QStringLiteral("Haus Berg"));
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/prefstack/config/cloud/PCloud_Login.qml")));
    m_page.reset(component.create());
    QVERIFY2(m_page, qPrintable(component.errorString()));
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "init"));
}

void TestCloudLogin::cleanup()
{
    // The page is null when init() failed to create it, and cleanup() still runs then.
    if (m_page)
        QMetaObject::invokeMethod(m_page.get(), "uninit");
    m_page.reset();
}

void TestCloudLogin::cleanupTestCase()
{
    m_page.reset();
    m_engine.reset();
    if (m_thread) {
        // The deletion is posted before quit(), so the worker is deleted on its own thread, at the
        // latest when that thread finishes. The thread object may be deleted only after wait()
        // succeeded; if it doesn't, QVERIFY leaves the function before the delete.
        m_cloudman->deleteLater();
        m_thread->quit();
        QVERIFY(m_thread->wait(10000));
        delete m_thread;
    }
    Info::getInstance()->setIsBrandDevice(false);
}

// Stands in for the user's typing. The names must match the page's properties exactly, because
// setProperty() with an unknown name quietly adds a dynamic property and the page would see no
// input.
void TestCloudLogin::fill(const QString &user, const QString &password, const QString &description)
{
    page()->setProperty("_cloud_enabled", true);
    page()->setProperty("_cloud_username", user);
    page()->setProperty("_cloud_password", password);
    page()->setProperty("_installation_description", description);
}

void TestCloudLogin::loginStoresTheToken()
{
    QCOMPARE(page()->property("_installation_id").toString(), CloudServer::installationId());
    QCOMPARE(page()->property("_installation_description").toString(), QStringLiteral("Haus Berg"));
    fill(CloudServer::user(), CloudServer::password(), QStringLiteral("Haus Berg"));
    QSignalSpy enable(DbMan::getInstance(), &DbMan::dbRequestSetEnableCloud);
    QVERIFY(QMetaObject::invokeMethod(page(), "aboutToSave"));
    // The worker's answer reaches the core through a queued connection, so it can't change the
    // status before the event loop runs. That makes the intermediate state certain here; the loop
    // turns only in the QTRY line below.
    QCOMPARE(m_store->getStatus(), int(CloudStore::CONNECTING));
    QCOMPARE(page()->property("messageTxt").toString(), QStringLiteral("Connecting..."));
    // The store was off: switching on is asked for first.
    QCOMPARE(enable.count(), 1);
    QCOMPARE(enable.at(0).at(0).toBool(), true);

    QTRY_COMPARE_WITH_TIMEOUT(m_store->getStatus(), int(CloudStore::CONNECTION_SUCCESSFUL), 30000);
    // The token the service made for the installation.
    QVERIFY(m_token.startsWith(QStringLiteral("api-")));
    m_issued = m_token;
    QCOMPARE(page()->property("messageTxt").toString(), QStringLiteral("You are connected!"));
    // The inputs are emptied once the token is there.
    QCOMPARE(page()->property("_cloud_username").toString(), QString());
    QCOMPARE(page()->property("_cloud_password").toString(), QString());

    QStringList calls;
    for (const QJsonValue &value : m_server->requests())
        calls << value.toObject().value("path").toString();
    QCOMPARE(calls, (QStringList{"/auth/login", "/installation/gen_api_token"}));
}

void TestCloudLogin::refusedLoginShowsNotConnected()
{
    fill(CloudServer::user(), QStringLiteral("wrong"), QStringLiteral("Haus Berg"));
    QVERIFY(QMetaObject::invokeMethod(page(), "aboutToSave"));
    QCOMPARE(m_store->getStatus(), int(CloudStore::CONNECTING));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Cloud login failed! 0")));
    QTRY_COMPARE_WITH_TIMEOUT(m_store->getStatus(), int(CloudStore::NOT_CONNECTED), 30000);
    // init() emptied m_token, so this shows that the refused login sent no token to the database.
    QVERIFY(m_token.isEmpty());
}

void TestCloudLogin::inputsCheckedBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("description");

    // Each row leaves out exactly one of the three inputs, so a missing check can't hide behind
    // another one.
    QTest::newRow("no user") << "" << "p" << "d";
    QTest::newRow("no password") << "u" << "" << "d";
    QTest::newRow("no identification") << "u" << "p" << "";
}

void TestCloudLogin::inputsCheckedBeforeAnyRequest()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, description);

    fill(user, password, description);
    // Both signals are watched where they are emitted, and the checks run within aboutToSave(), so
    // no waiting is needed. The page asks to be switched on here while the store is off, yet
    // incomplete inputs must hold back that request as well.
    QSignalSpy requests(m_core.get(), &AppCore::pmRequestCloudToken);
    QSignalSpy enable(DbMan::getInstance(), &DbMan::dbRequestSetEnableCloud);
    QVERIFY(QMetaObject::invokeMethod(page(), "aboutToSave"));
    QCOMPARE(requests.count(), 0);
    QCOMPARE(enable.count(), 0);
    QCOMPARE(m_store->getStatus(), int(CloudStore::NOT_CONNECTED));
}

void TestCloudLogin::switchedOffWhenAlreadyOff()
{
    page()->setProperty("_cloud_enabled", false);
    QSignalSpy enable(DbMan::getInstance(), &DbMan::dbRequestSetEnableCloud);
    QVERIFY(QMetaObject::invokeMethod(page(), "aboutToSave"));
    // init() left the store disabled, so there is no change to ask the database for. The status
    // still moves to DISCONNECTING, with an empty message text.
    QCOMPARE(enable.count(), 0);
    QCOMPARE(m_store->getStatus(), int(CloudStore::DISCONNECTING));
    QCOMPARE(page()->property("messageTxt").toString(), QString());
}

void TestCloudLogin::secretsNeverLogged()
{
    auto *logs = utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // Finding the token message first proves that the log was being written; without it the
    // absence of the secrets would say nothing.
    QVERIFY(log.contains(QStringLiteral("New cloud api token received")));
    // contains() with an empty string is true for any log, so an empty m_issued would turn the
    // next check into a misleading failure.
    QVERIFY(!m_issued.isEmpty());
    QVERIFY(!log.contains(m_issued));
    QVERIFY(!log.contains(CloudServer::password()));
}

QTEST_MAIN(TestCloudLogin)
#include "tst_cloud_login.moc"
