// The real main window (main.qml with runtime.qml, Header.qml and the
// preferences window) hosted by the application core on the demo project:
// boxes asked for before the interface, the system notification popup, the
// message levels, the loading-screen locks, the preference panel and its
// wizards, the window size, login and automatic logout, and the PIN lock.
// Every QML warning fails the test unless the test announced it.

#include "AppCore.h"
#include "DbMan.h"
#include "Info.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "QueuedWork.h"
#include "Theme.h"
#include "UserPref.h"
#include "UserStore.h"
#include "UserModel.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_users_t.h"
#include "persistent/objects/ps_object_user_t.h"
#include "persistent/persistent_t.h"
#include "persistent/ps_data_t.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QScreen>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using database::persistent::objects::ps_object_user_t;

namespace {

// Held wherever the handler, init(), expect() and cleanup() touch the lists below, because Qt
// calls a message handler on whichever thread logs.
QMutex messagesLock;
// Warnings and worse that matched no announced text when they arrived. cleanup() fails the test if
// one is left here.
QStringList unexpectedMessages;
// Parts of messages a test may provoke. An entry isn't used up by a match, so it covers repeated
// messages until init() replaces the list.
QStringList expectedMessages;
// Messages of every type since the last init(), so a test can check that a line was or was not
// logged.
QStringList seenMessages;
// The handler that was active before; it still gets every message and is put back by
// cleanupTestCase().
QtMessageHandler previousHandler = nullptr;

// Sorts each message as it arrives. Matching happens here and not at the end of the test, so a
// text must be announced with expect() before the action that logs it.
void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The inner block ends the lock before the message is passed on, so the previous handler
        // runs without it and may take its time or log itself.
        QMutexLocker locker(&messagesLock);
        seenMessages.append(message);
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            bool expected = false;
            for (const QString &text : qAsConst(expectedMessages))
                expected = expected || message.contains(text);
            if (!expected)
                unexpectedMessages.append(message);
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The object a box or the PIN lock answers to.
class AnswerProbe : public QObject
{
    Q_OBJECT
public:
    // One entry per answer, as {tag, accepted, code}, so a test can compare how many answers came
    // as well as their content.
    QList<QVariantList> answers;
    // One line per call, the function name followed by its recorded arguments. Comparing the whole
    // list checks names, arguments and order at once.
    QStringList calls;

    // Q_INVOKABLE puts the functions of this probe into its meta-object, which is how QML finds
    // them by name.
    Q_INVOKABLE void dlgCallback(int tag, bool accepted, int code) { answers.append({tag, accepted, code}); }
    Q_INVOKABLE void didCodeInput(QVariant code, QObject *inputBox, QVariant tag, QVariant permission, QVariant auth)
    {
        Q_UNUSED(inputBox)
        Q_UNUSED(permission)
        Q_UNUSED(auth)
        calls.append(QStringLiteral("didCodeInput %1 %2").arg(code.toString(), tag.toString()));
    }
    // The tag comes before the box here, while the code functions take it after the box.
    Q_INVOKABLE void canceledCodeInput(QVariant tag, QObject *inputBox)
    {
        Q_UNUSED(inputBox)
        calls.append(QStringLiteral("canceledCodeInput %1").arg(tag.toString()));
    }
    Q_INVOKABLE void didPairingCodeInput(QVariant code, QObject *inputBox, QVariant tag)
    {
        Q_UNUSED(inputBox)
        calls.append(QStringLiteral("didPairingCodeInput %1 %2").arg(code.toString(), tag.toString()));
    }
    // This callback gets no tag, so its line in the list is the bare function name.
    Q_INVOKABLE void canceledPairingCodeInput(QObject *inputBox)
    {
        Q_UNUSED(inputBox)
        calls.append(QStringLiteral("canceledPairingCodeInput"));
    }
};

// One core, one window and one demo project serve all tests, and Qt Test runs the slots in the
// order they are declared. Each test therefore has to leave the theme, timers and favourites as
// the next ones need them; cleanup() only closes what is open on the screen and checks the
// messages.
class TestAppCoreWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Has to stay the first test: it examines the boxes asked for in initTestCase(), and cleanup()
    // closes every box after each test.
    void boxesAskedForEarlyShowInOrder();
    void boxTitlesAndLogChannels_data();
    void boxTitlesAndLogChannels();
    void boxAnswerReachesCallback();
    void nativeBoxAnswers();
    void systemNotifications_data();
    void systemNotifications();
    void loadingScreenLocks_data();
    void loadingScreenLocks();
    void loadingScreenDescription();
    void migrationProgress();
    void windowFitsScreen_data();
    void windowFitsScreen();
    void preferencesWidth_data();
    void preferencesWidth();
    void pageColumns_data();
    void pageColumns();
    void settingsButtonTogglesPreferences();
    void navigationButtonsFollowCore();
    void prefWizardNesting();
    void prefWizardPagesExist();
    void pinLogin();
    void automaticLogout();
    void temporaryLogin();
    void configurationModeLogsIn();
    void pinLockModes_data();
    void pinLockModes();
    void pinLockCallbacks();
    void favouriteShowsFavouritesButton();
    void updateDisclaimerStoresChoice();
    void detailViewStack();

private:
    QVariant call(QObject *target, const char *function, const QVariantList &args = {});
    QObject *child(const char *name) const;
    QList<QObject *> boxes() const;
    void closeBoxes();
    void expect(const QString &text);
    // Qt::Key_0 to Qt::Key_9 are consecutive, so '7' becomes Key_0 + 7, which is Key_7. Only
    // digits may be passed, as digitValue() is -1 for other characters.
    void typeDigits(const QString &digits)
    {
        for (const QChar c : digits)
            QTest::keyClick(m_window, Qt::Key(Qt::Key_0 + c.digitValue()), Qt::NoModifier);
    }
    // The key of the current user as text, for example "2" for Mark. After a logout it is "0".
    QString currentUser() const { return Theme::getInstance()->getCur_user(); }

    std::unique_ptr<NetManHarness> m_harness;
    std::unique_ptr<AppCore> m_core;
    // Holds the configuration folder. It is removed with the test object, after cleanupTestCase()
    // has released the core and the harness.
    std::unique_ptr<QTemporaryDir> m_root;
    // A member and not a local, because the box that answers to it is asked for in initTestCase()
    // and answered only in the first test.
    AnswerProbe m_earlyProbe;
    // Taken from the core's root object in initTestCase(). The test doesn't delete it and must not
    // use it after the core is reset.
    QQuickWindow *m_window = nullptr;
    QObject *m_frame = nullptr;
};

// Calls a function written in QML, which Qt exposes with QVariant parameters and a QVariant
// result. Up to seven arguments are passed on. Unused places stay default QGenericArguments, whose
// null names end the argument list, so three arguments look up a function with exactly three
// parameters.
QVariant TestAppCoreWindow::call(QObject *target, const char *function, const QVariantList &args)
{
    QVariant result;
    // Q_ARG keeps only a pointer to its value, so the copies need to live in this array until
    // invokeMethod has returned.
    QVariant a[7];
    for (int i = 0; i < args.size() && i < 7; ++i)
        a[i] = args.at(i);
    QGenericArgument g[7];
    for (int i = 0; i < args.size() && i < 7; ++i)
        g[i] = Q_ARG(QVariant, a[i]);
    // The direct connection runs the function before invokeMethod returns, which is what makes the
    // result available here.
    const bool ok = QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result),
                                              g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    // Ends the program on a wrong name or argument count. Otherwise the caller would get an
    // invalid QVariant, which reads as false, 0 or an empty string and could let a check pass.
    if (!ok)
        qFatal("Cannot call %s with %d arguments", function, int(args.size()));
    return result;
}

// Searches the whole object tree of the window by object name. The result is null if there is no
// such object, which initTestCase() uses to show that the PIN lock isn't made yet.
QObject *TestAppCoreWindow::child(const char *name) const
{
    return m_window->findChild<QObject *>(QLatin1String(name));
}

// Searches anew on every call, so a box that has been deleted is missing from the next list. Lists
// taken earlier keep the old pointers.
QList<QObject *> TestAppCoreWindow::boxes() const
{
    // In the order they were made: the window's content item holds them.
    return m_window->contentItem()->findChildren<QObject *>(QStringLiteral("messageBox"));
}

// Used after each test, when the probe a box may answer to was a local of the test function and is
// already gone. That is why the callback is cleared before the box is closed.
void TestAppCoreWindow::closeBoxes()
{
    for (QObject *box : boxes()) {
        box->setProperty("callback", QVariant());
        QMetaObject::invokeMethod(box, "close");
    }
    // A closed box is removed only later, when the event loop runs, so the empty list has to be
    // waited for.
    QTRY_VERIFY(boxes().isEmpty());
}

// Lets warnings containing this text pass until the next init(). It only permits the message; a
// test that requires it also has to look in seenMessages.
void TestAppCoreWindow::expect(const QString &text)
{
    QMutexLocker locker(&messagesLock);
    expectedMessages.append(text);
}

// Builds the whole program in the order the steps depend on each other: message handler, log,
// core, configuration folder, demo project, early boxes, and the main window last. If a check
// fails here, Qt Test skips the test functions but still runs cleanupTestCase().
void TestAppCoreWindow::initTestCase()
{
    // Installed before anything else, so the messages of the log, the core and the QML engine all
    // pass through it.
    previousHandler = qInstallMessageHandler(collectMessages);
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());

    // The core first: its resources hold the demo project.
    m_core = std::make_unique<AppCore>();

    // QTemporaryDir replaces the XXXXXX with a unique ending, so preferences stored by one run
    // don't meet those of another.
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/root-XXXXXX"));
    QVERIFY(m_root->isValid());
    DbMan *db = DbMan::getInstance();
    // Ends in a slash because file names are appended directly, as updateDisclaimerStoresChoice()
    // does with user_pref.json.
    db->configFolderPath = m_root->path() + QStringLiteral("/conf/");
    QDir().mkpath(db->configFolderPath);
    // Comes after the path is set and the folder made, so that the preferences belong to the
    // temporary folder.
    db->readUserPref();

    // The demo project, as the program loads it in demo mode.
    m_harness = std::make_unique<NetManHarness>();
    // Connected before the signal below is emitted, so no status change can be missed.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"),
                                   Info::getResourceDemoFolder(), false, QString(), false, QString());
    // Waits for the wanted status or a higher one. A higher one ends the wait at once, and the
    // comparison below then shows its value instead of a plain timeout.
    QVERIFY(QTest::qWaitFor([&] { return !status.isEmpty() && status.last().first().toInt() >= NetMan::NET_MAN_STATUS_INITIALIZED; },
                            10000));
    QCOMPARE(status.last().first().toInt(), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    db->createDatabase();

    // The demo's users Anna (1) and Mark (2) log in with their PINs.
    UserStore *store = db->getUser_store();
    // Polls for both users, since their data may arrive after the status change. pinLogin() and
    // automaticLogout() depend on these two PINs leading to these two keys.
    QVERIFY(QTest::qWaitFor([&] {
        return store->getUserKeyByHash(DbMan::createStringHash(QStringLiteral("1357"))) == QLatin1String("2")
            && store->getUserKeyByHash(DbMan::createStringHash(QStringLiteral("2580"))) == QLatin1String("1");
    }, 5000));

    // Boxes asked for before the interface exists wait for it, in order.
    m_core->dlgBox(QStringLiteral("first early box"), QString(), NetMan::MSG_LEVEL_INFO, AppCore::MSG_BUTTONS_OK, 0,
                   false);
    // A box of warning level is also written to the log as a warning, which would count as
    // unexpected without this.
    expect(QStringLiteral("second early box"));
    m_core->dlgBox(QStringLiteral("second early box"), QStringLiteral("with a description"),
                   NetMan::MSG_LEVEL_WARNING, AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO, 7, false,
                   &m_earlyProbe);
    expect(QStringLiteral("third early box"));
    // The third box takes another way in: a system message with code 7, which the core turns into
    // a box of its own wording.
    m_core->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 7, QStringLiteral("third early box"));
    QCOMPARE(m_core->pendingBoxCount(), 3);

    // Expected at start-up on the offscreen screen (800 x 600): the window
    // is shrunk to it.
    expect(QStringLiteral("Resizing default height / width"));
    QVERIFY(m_core->loadMainWindow());
    // The cast gives null if the root object isn't a window, and the check below stops the set-up
    // there.
    m_window = qobject_cast<QQuickWindow *>(m_core->getRoot());
    QVERIFY(m_window);
    m_core->createGui();
    m_frame = m_core->getAppFrame();
    QVERIFY(m_frame);
    // Creating the interface has handed the three waiting boxes over to the window; the first test
    // looks at them there.
    QCOMPARE(m_core->pendingBoxCount(), 0);
    // The PIN lock and the update hint are made when first shown.
    QVERIFY(!child("appPinLock"));
    QVERIFY(!child("disclaimerUpdate"));
    // No rooms come here: the preferences window loads a second after the
    // main window all the same.
    QTRY_VERIFY_WITH_TIMEOUT(m_core->getPrefWindow(), 10000);
    // The loading screen from the start-up would otherwise still cover the window and keep the
    // main loader disabled.
    m_core->hideLoadingScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Takes things down against the order of use: first the core with its window, then the network
// side, whose shutdown is given time to settle before the harness is destroyed.
void TestAppCoreWindow::cleanupTestCase()
{
    m_core.reset();
    // The harness is null if initTestCase() failed before making it.
    if (m_harness) {
        emit m_harness->net_shutdown();
        m_harness->settle();
    }
    m_harness.reset();
    // Comes last, so that messages logged during the teardown still pass through the collector.
    qInstallMessageHandler(previousHandler);
}

// Runs before each test and each data row, so messages from an earlier row can't satisfy or fail a
// later one.
void TestAppCoreWindow::init()
{
    QMutexLocker locker(&messagesLock);
    unexpectedMessages.clear();
    seenMessages.clear();
    // Allowed in every test, because the window is fitted to the screen again during several of
    // them and logs this whenever the screen is too small.
    expectedMessages = QStringList{QStringLiteral("Resizing default height / width")};
}

// Brings the window back to rest, also after a failed test, and only then checks the messages.
// Warnings caused by closing things therefore still fail the test that opened them.
void TestAppCoreWindow::cleanup()
{
    closeBoxes();
    call(m_window, "hidePinLock");
    if (QObject *prefs = child("prefLoader")) {
        if (prefs->property("visible").toBool()) {
            call(m_window, "hidePrefs");
            // The panel slides out before it hides, so its end has to be waited for; the next test
            // expects it hidden.
            QTRY_VERIFY(!prefs->property("visible").toBool());
        }
    }
    if (QObject *lock = child("appPinLock"))
        QTRY_VERIFY(!lock->property("visible").toBool());
    // Hides with the lock the screen holds at the moment. A hide without a lock id would leave a
    // locked screen standing.
    m_core->hideLoadingScreen(child("loadingScreen")->property("lockId").toInt());
    // Taken only after the waits above. They run the event loop, and a message logged on this
    // thread while it holds the lock would block in collectMessages(), as the mutex isn't
    // recursive.
    QMutexLocker locker(&messagesLock);
    QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(QLatin1Char('\n'))));
}

void TestAppCoreWindow::boxesAskedForEarlyShowInOrder()
{
    // initTestCase asked for three boxes before the interface existed.
    const QList<QObject *> shown = boxes();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0)->property("dlgText").toString(), QStringLiteral("first early box"));
    QCOMPARE(shown.at(0)->property("title").toString(), QStringLiteral("INFO"));
    QCOMPARE(shown.at(1)->property("dlgText").toString(), QStringLiteral("second early box"));
    QCOMPARE(shown.at(1)->property("informativeText").toString(), QStringLiteral("with a description"));
    QCOMPARE(shown.at(1)->property("tag").toInt(), 7);
    QCOMPARE(shown.at(1)->property("standardButtons").toInt(), int(AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO));
    // Code 7 has no text of its own, so the box names the code and puts the message in brackets.
    QCOMPARE(shown.at(2)->property("dlgText").toString(), QStringLiteral("Unknown error: 7 (third early box)"));
    QCOMPARE(shown.at(2)->property("title").toString(), QStringLiteral("ERROR"));

    // The early callback still gets its answer.
    QMetaObject::invokeMethod(shown.at(1), "dlgResult", Q_ARG(bool, false), Q_ARG(int, AppCore::MSG_BUTTONS_NO));
    QCOMPARE(m_earlyProbe.answers.size(), 1);
    QCOMPARE(m_earlyProbe.answers.first(), (QVariantList{7, false, int(AppCore::MSG_BUTTONS_NO)}));

    // Once the interface exists a box opens at once.
    m_core->dlgBox(QStringLiteral("late box"), QString(), NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK, 0, false);
    // Checked without waiting, to show that the box was not queued. The answered box was not
    // closed either, so the three early ones and this one make four.
    QCOMPARE(boxes().size(), 4);
    // A neutral box has no title, unlike the INFO and ERROR boxes above.
    QCOMPARE(boxes().last()->property("title").toString(), QString());
}

// In the channel column, -1 means that no log line is expected; any other value means that there
// should be one.
void TestAppCoreWindow::boxTitlesAndLogChannels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("channel"); // -1 none, else the QtMsgType
    QTest::addColumn<bool>("timestampHidden");
    QTest::newRow("neutral") << int(NetMan::MSG_LEVEL_NEUTRAL) << QString() << -1 << false;
    QTest::newRow("info") << int(NetMan::MSG_LEVEL_INFO) << QString("INFO") << int(QtInfoMsg) << false;
    QTest::newRow("warning") << int(NetMan::MSG_LEVEL_WARNING) << QString("WARNING") << int(QtWarningMsg) << false;
    QTest::newRow("alarm") << int(NetMan::MSG_LEVEL_ALARM) << QString("ALARM") << int(QtCriticalMsg) << false;
    QTest::newRow("error") << int(NetMan::MSG_LEVEL_ERROR) << QString("ERROR") << int(QtCriticalMsg) << false;
    // The only level that hides the time stamp. The test also uses that column to choose which
    // width to expect.
    QTest::newRow("safety hint") << int(NetMan::MSG_LEVEL_SAFETY_HINT) << QString("SAFETY HINT!") << int(QtWarningMsg) << true;
    // A level outside the known ones behaves like a neutral box: no title and nothing in the log.
    QTest::newRow("unknown level") << 17 << QString() << -1 << false;
}

void TestAppCoreWindow::boxTitlesAndLogChannels()
{
    QFETCH(int, level);
    QFETCH(QString, title);
    QFETCH(int, channel);
    QFETCH(bool, timestampHidden);
    // The level is part of the text, so a line found in the log can only come from this row's box.
    const QString text = QStringLiteral("Box of level %1").arg(level);
    expect(text);
    m_core->dlgBox(text, QStringLiteral("details"), level, AppCore::MSG_BUTTONS_OK, 0, false);
    QCOMPARE(boxes().size(), 1);
    QObject *box = boxes().first();
    QCOMPARE(box->property("title").toString(), title);
    QCOMPARE(box->property("forceTimestampHidden").toBool(), timestampHidden);
    QTRY_VERIFY(box->property("opened").toBool());
    // QStringList::contains() compares whole messages, so the line must be exactly the text, a
    // full stop, a space and the details, for example "Box of level 17. details".
    const bool logged = seenMessages.contains(text + QStringLiteral(". details"));
    QCOMPARE(logged, channel >= 0);

    // A safety hint takes three quarters of the runtime view with more
    // than one column, an ordinary box the width of one column and 40.
    const qreal runtimeWidth = m_frame->property("width").toReal();
    const int columns = Theme::getInstance()->getPageColumns();
    const qreal width = box->property("width").toReal();
    // With three columns on a view 900 wide, a safety hint is 0.75 * 900 = 675 and an ordinary box
    // 900 / 3 + 40 = 340. With a single column both are 900 - 40 = 860.
    if (timestampHidden)
        QCOMPARE(width, columns > 1 ? 0.75 * runtimeWidth : runtimeWidth - 40);
    else
        QCOMPARE(width, columns > 1 ? runtimeWidth / columns + 40 : runtimeWidth - 40);
}

// Plays the buttons by calling dlgResult() on the box, which delivers tag, acceptance and button
// code to the probe at once.
void TestAppCoreWindow::boxAnswerReachesCallback()
{
    AnswerProbe probe;
    m_core->dlgBox(QStringLiteral("question"), QString(), NetMan::MSG_LEVEL_NEUTRAL,
                   AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO, 3, false, &probe);
    // value(0) gives null for an empty list, so a missing box fails the check below instead of
    // reading past the end.
    QObject *box = boxes().value(0);
    QVERIFY(box);
    QTRY_VERIFY(box->property("opened").toBool());
    QMetaObject::invokeMethod(box, "dlgResult", Q_ARG(bool, true), Q_ARG(int, AppCore::MSG_BUTTONS_YES));
    QCOMPARE(probe.answers, (QList<QVariantList>{{3, true, int(AppCore::MSG_BUTTONS_YES)}}));
    // Answered once; the box closes and goes.
    QMetaObject::invokeMethod(box, "dlgResult", Q_ARG(bool, true), Q_ARG(int, AppCore::MSG_BUTTONS_YES));
    QCOMPARE(probe.answers.size(), 1);
    QMetaObject::invokeMethod(box, "close");
    QTRY_VERIFY(boxes().isEmpty());
}

// Calls modalBox() of the window directly with true as the sixth argument, where the other tests
// pass false through dlgBox(). The resulting object has a "text" property instead of "dlgText".
void TestAppCoreWindow::nativeBoxAnswers()
{
    AnswerProbe probe;
    // The platform's dialog on the offscreen platform.
    expect(QStringLiteral("propagateSizeHints"));
    const QVariant made = call(m_window, "modalBox",
                               {QStringLiteral("native question"), QStringLiteral("native details"),
                                int(NetMan::MSG_LEVEL_NEUTRAL), int(AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO), 5,
                                true, QVariant::fromValue<QObject *>(&probe)});
    // QPointer turns null when the object is deleted, which the last line uses to see that the box
    // has removed itself after the answer.
    QPointer<QObject> box = made.value<QObject *>();
    QVERIFY(box);
    QCOMPARE(box->property("text").toString(), QStringLiteral("native question"));
    QCOMPARE(box->property("informativeText").toString(), QStringLiteral("native details"));
    // The No button, as the platform's dialog reports it.
    QQmlExpression click(qmlContext(box), box, QStringLiteral("click(%1)").arg(int(AppCore::MSG_BUTTONS_NO)));
    click.evaluate();
    QVERIFY(!click.hasError());
    QTRY_COMPARE(probe.answers.size(), 1);
    QCOMPARE(probe.answers.first(), (QVariantList{5, false, int(AppCore::MSG_BUTTONS_NO)}));
    QTRY_VERIFY(box.isNull());
}

// Each row is a notification as JSON. If "shown" is false the title and text are not compared.
void TestAppCoreWindow::systemNotifications_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("alarm") << QByteArray(R"({"name":"Fire","verbosity":"alarm","message":"Fire in %1","args":["kitchen"]})")
                           << true << QString("ALARM") << QString("Fire in kitchen");
    // A system code shows its own text with the arguments, not the message.
    QTest::newRow("system code") << QByteArray(R"({"name":"1003","verbosity":"alarm","message":"bus down","args":["1.1.7"]})")
                                 << true << QString("ALARM") << QString("KNX bus not connected: 1.1.7");
    // The arguments must go in together. Filling them in one after the other would put "%2" in the
    // first place and then replace it by "IP", while the expected text keeps "%2" as the address.
    QTest::newRow("system code, argument holding a placeholder")
        << QByteArray(R"({"name":"1001","verbosity":"warning","message":"x","args":["%2","IP"]})") << true
        << QString("WARNING")
        << QString("KNX Interface with address %2 of type IP not available. Please check your driver configuration.");
    // A name that isn't a known code falls back to the message of the notification, with its
    // placeholders filled.
    QTest::newRow("unknown code keeps the message")
        << QByteArray(R"({"name":"9999","verbosity":"info","message":"Panel says %1","args":["hi"]})") << true
        << QString("INFO") << QString("Panel says hi");
    QTest::newRow("ALARM any case") << QByteArray(R"({"verbosity":"ALARM","message":"Water"})") << true << QString("ALARM") << QString("Water");
    // Placeholders go by number and not by position: %2 is "b" although it comes first in the
    // message.
    QTest::newRow("warning") << QByteArray(R"({"verbosity":"warning","message":"%2 before %1","args":["a","b"]})")
                             << true << QString("WARNING") << QString("b before a");
    QTest::newRow("info") << QByteArray(R"({"verbosity":"info","message":"Backup done"})") << true << QString("INFO") << QString("Backup done");
    // A verbosity that isn't known is shown as INFO and not dropped.
    QTest::newRow("unknown verbosity") << QByteArray(R"({"verbosity":"debug","message":"Trace"})") << true << QString("INFO") << QString("Trace");
    // %10 has to be read as the tenth argument, "j", and not as %1 followed by a zero, which would
    // give "a0". %12 is likewise "l".
    QTest::newRow("ten placeholders")
        << QByteArray(R"({"verbosity":"info","message":"%1-%10-%12","args":["a","b","c","d","e","f","g","h","i","j","k","l"]})")
        << true << QString("INFO") << QString("a-j-l");
    QTest::newRow("argument holding a placeholder")
        << QByteArray(R"({"verbosity":"info","message":"%1 and %2","args":["50%2","x"]})") << true << QString("INFO")
        << QString("50%2 and x");
    // A notification already marked as read opens no box, even at alarm level.
    QTest::newRow("read") << QByteArray(R"({"verbosity":"alarm","message":"Old","read":true})") << false << QString()
                          << QString();
    // "args" is a string here where a list is needed, so the record can't be read and an error box
    // takes its place.
    QTest::newRow("not a record") << QByteArray(R"({"verbosity":"alarm","message":"Bad","args":"kitchen"})") << true
                                  << QString("ERROR") << QString("Unknown system error");
}

void TestAppCoreWindow::systemNotifications()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, shown);
    QFETCH(QString, title);
    QFETCH(QString, text);
    expect(text);
    // Announced for all rows, although only the last one leads to the error box.
    expect(QStringLiteral("Not possible to deserialize system notification"));
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // Invoked by name through the meta-object. The core was made on this thread, so the call has
    // finished when it returns and the boxes can be counted at once.
    QVERIFY(QMetaObject::invokeMethod(m_core.get(), "onProcessNetManSystemNotification", Q_ARG(QJsonObject, object)));
    QCOMPARE(boxes().size(), shown ? 1 : 0);
    if (!shown)
        return;
    QObject *box = boxes().first();
    QCOMPARE(box->property("title").toString(), title);
    QCOMPARE(box->property("dlgText").toString(), text);
    // The error box carries the complete record as compact JSON in its details, so that the user
    // can still see what was sent.
    if (title == QLatin1String("ERROR"))
        QCOMPARE(box->property("informativeText").toString(),
                 QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

// The rows follow one rule. The first show with an id takes the lock, and while it is held only a
// hide with the same id hides the screen. With no lock held, any hide works.
void TestAppCoreWindow::loadingScreenLocks_data()
{
    // Steps: "+id" shows, "-id" hides, with the lock id (-1 none).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("lock");
    // The first character is the action and the rest the id, so "+-1" shows without a lock and
    // "--1" hides without one.
    QTest::newRow("show and hide without lock") << QStringList{"+-1", "--1"} << false << -1;
    QTest::newRow("lock taken") << QStringList{"+103"} << true << 103;
    QTest::newRow("hide without lock leaves a lock") << QStringList{"+103", "--1"} << true << 103;
    QTest::newRow("hide of another lock leaves it") << QStringList{"+103", "-102"} << true << 103;
    // The show with 102 comes while 103 holds the lock and changes nothing, so a single hide by
    // 103 is enough to clear the screen.
    QTest::newRow("show of another lock leaves it") << QStringList{"+103", "+102", "-103"} << false << -1;
    QTest::newRow("own hide releases") << QStringList{"+103", "-103", "+-1"} << true << -1;
    // A screen shown without a lock can still be locked by a later show.
    QTest::newRow("show without lock then lock") << QStringList{"+-1", "+104"} << true << 104;
    QTest::newRow("hide without lock when none held") << QStringList{"+-1", "-104"} << false << -1;
}

void TestAppCoreWindow::loadingScreenLocks()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, visible);
    QFETCH(int, lock);
    QObject *screen = child("loadingScreen");
    QVERIFY(screen);
    // Hides with whatever lock is held, so every row starts from a hidden, unlocked screen.
    m_core->hideLoadingScreen(screen->property("lockId").toInt());
    for (const QString &step : steps) {
        const int id = step.mid(1).toInt();
        if (step.startsWith(QLatin1Char('+')))
            m_core->showLoadingScreen(id);
        else
            m_core->hideLoadingScreen(id);
    }
    QCOMPARE(screen->property("visible").toBool(), visible);
    QCOMPARE(screen->property("lockId").toInt(), lock);
    // Both loaders are disabled while the screen shows.
    QCOMPARE(child("mainLoader")->property("enabled").toBool(), !visible);
    // Hides with the expected lock id, which also proves that this id really is the one that
    // releases the screen.
    m_core->hideLoadingScreen(lock);
    QVERIFY(!screen->property("visible").toBool());
}

// The text belongs to the visible screen: set while it is hidden it is ignored, and hiding clears
// it, so an old description can't show up the next time.
void TestAppCoreWindow::loadingScreenDescription()
{
    QObject *label = child("loadingScreenLabel");
    m_core->setLoadingScreenDescription(QStringLiteral("hidden screen"));
    QCOMPARE(label->property("text").toString(), QString());
    m_core->showLoadingScreen(AppCore::LSLID_LOCK_COPY_ROOM);
    m_core->setLoadingScreenDescription(QStringLiteral("Copying room"));
    QCOMPARE(label->property("text").toString(), QStringLiteral("Copying room"));
    m_core->hideLoadingScreen(AppCore::LSLID_LOCK_COPY_ROOM);
    QCOMPARE(label->property("text").toString(), QString());
}

// Emits the database manager's own signal instead of migrating anything. The first argument tells
// whether the migration is under way, the last is its result.
void TestAppCoreWindow::migrationProgress()
{
    DbMan *db = DbMan::getInstance();
    QObject *screen = child("loadingScreen");
    QObject *label = child("loadingScreenLabel");
    emit db->processMigration(true, QStringLiteral("persistent"), QStringLiteral("1.2"), QStringLiteral("2.0"), 0);
    QVERIFY(screen->property("visible").toBool());
    QCOMPARE(label->property("text").toString(), QStringLiteral("Database migration in progress: persistent 1.2 --> 2.0"));

    expect(QStringLiteral("Database migration failed with error: -3"));
    // The end with a negative result clears the label and opens a box whose message is in the
    // details, with the main text left empty.
    emit db->processMigration(false, QStringLiteral("persistent"), QStringLiteral("1.2"), QStringLiteral("2.0"), -3);
    QCOMPARE(label->property("text").toString(), QString());
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->property("dlgText").toString(), QString());
    QCOMPARE(boxes().first()->property("informativeText").toString(),
             QStringLiteral("Database migration failed with error: -3"));
    m_core->hideLoadingScreen();
}

// The window keeps its 1024 : 600 shape and is shrunk until both sides fit into the screen less
// the margin of 85.
void TestAppCoreWindow::windowFitsScreen_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QSize>("size");
    // Main size 1024 x 600, margin 85.
    QTest::newRow("large screen") << 1920 << 1080 << QSize(1024, 600);
    // 1109 - 85 = 1024 and 685 - 85 = 600, the smallest screen that needs no shrinking.
    QTest::newRow("exactly enough") << 1109 << 685 << QSize(1024, 600);
    // The width decides: 1000 - 85 = 915, and 915 * 600 / 1024 = 536.1, rounded to 536.
    QTest::newRow("narrow screen") << 1000 << 800 << QSize(915, 536);
    // The height decides: 600 - 85 = 515, and 515 * 1024 / 600 = 878.9, rounded to 879.
    QTest::newRow("low screen") << 1280 << 600 << QSize(879, 515);
    // Both sides are too small. The free area is 715 x 415; a width of 715 would need a height of
    // 419, so the height decides: 415 * 1024 / 600 = 708.3.
    QTest::newRow("small screen") << 800 << 500 << QSize(708, 415);
}

void TestAppCoreWindow::windowFitsScreen()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(QSize, size);
    const QSizeF fitted = call(m_window, "fitToScreen", {screenWidth, screenHeight}).toSizeF();
    // fitToScreen() returns fractions; toSize() rounds them to the nearest whole pixel.
    QCOMPARE(fitted.toSize(), size);
    // The line names the height before the width, hence 600/1024. It is expected only in the rows
    // that shrink the window.
    const bool logged = std::any_of(seenMessages.cbegin(), seenMessages.cend(), [](const QString &m) {
        return m.startsWith(QLatin1String("Resizing default height / width (600/1024) to "));
    });
    QCOMPARE(logged, size != QSize(1024, 600));

    // The real screen: the window has its fitted size, centred, and the
    // orientation follows the runtime view's width and height.
    const QRect screen = m_window->screen()->geometry();
    // On a screen of 800 x 600 this gives 715 x 419, and the centred window starts at (800 - 715)
    // / 2 = 42 from the left edge of the screen.
    const QSize real = call(m_window, "fitToScreen", {screen.width(), screen.height()}).toSizeF().toSize();
    call(m_window, "checkOrientation");
    QCOMPARE(m_window->size(), real);
    QCOMPARE(m_window->x(), screen.x() + qMax(0, (screen.width() - real.width()) / 2));
    // Holds the expected mode, whichever it is. Portrait needs both a width under the threshold
    // and a height at least equal to the width; a narrow window that is wider than high stays
    // landscape.
    const int portrait = real.width() < Theme::getInstance()->getSwitchOrientationThreshold()
            && real.width() <= real.height()
        ? Theme::ORIENTATION_PORTRAIT
        : Theme::ORIENTATION_LANDSCAPE;
    QCOMPARE(Theme::getInstance()->getOrientationMode(), portrait);
    QCOMPARE(m_window->title(), QStringLiteral("%1x%2").arg(real.width()).arg(real.height()));
}

void TestAppCoreWindow::preferencesWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("panelWidth");
    // Portrait minimum 320, preferences minimum 500.
    QTest::newRow("wide window") << 1000 << false << 500;
    QTest::newRow("narrow window") << 700 << false << 700;
    QTest::newRow("full screen") << 1000 << true << 1000;
}

void TestAppCoreWindow::preferencesWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(bool, fullScreen);
    QFETCH(int, panelWidth);
    Theme *theme = Theme::getInstance();
    m_window->setWidth(windowWidth);
    QObject *prefs = child("prefLoader");
    call(m_window, "showPrefs");
    QVERIFY(prefs->property("visible").toBool());
    // The panel slides in from the side, and x reaches 0 when it has arrived.
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    // Each row needs to start with the flag off, which is why it is reset at the end of this
    // function.
    QVERIFY(!theme->getPrefFullScreen());
    if (fullScreen) {
        // The title's double click: the flag, then showPrefs widens.
        theme->setPrefFullScreen(true);
        call(m_window, "showPrefs");
    }
    QTRY_COMPARE(prefs->property("width").toInt(), panelWidth);
    // The runtime view keeps the whole width and is locked meanwhile.
    QCOMPARE(child("mainLoader")->property("width").toInt(), windowWidth);
    QTRY_VERIFY(m_frame->property("lockRuntime").toBool());
    call(m_window, "hidePrefs");
    QTRY_VERIFY(!prefs->property("visible").toBool());
    QVERIFY(!m_frame->property("lockRuntime").toBool());
    // Reset only after the panel has gone, so the change doesn't act on a visible panel. Theme is
    // a singleton, and the flag would stay set for later tests.
    theme->setPrefFullScreen(false);
    call(m_window, "checkOrientation");
}

// All rows agree with this: the usable width is the window less 20, the minimum width gives the
// most columns that fit, and the maximum width gives an upper limit that is never below three. The
// smaller of the two counts.
void TestAppCoreWindow::pageColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("columns");
    // Playground width = window width; margins 10 on each side.
    QTest::newRow("four fit, three by maximum") << 1000 << 200 << 300 << 3;
    // 980 / 400 would limit the page to two columns; the limit is raised to three, and four would
    // fit.
    QTest::newRow("maximum raised to three") << 1000 << 200 << 400 << 3;
    QTest::newRow("three fit") << 800 << 250 << 300 << 3;
    // 680 / 300 lets only two columns fit, and the limit of three doesn't add any.
    QTest::newRow("two fit") << 700 << 300 << 400 << 2;
    QTest::newRow("one fits") << 500 << 300 << 400 << 1;
    // 1600 / 200 allows eight columns and 1600 / 300 limits them to five, so the limit may go
    // above three.
    QTest::newRow("many by maximum") << 1620 << 200 << 300 << 5;
}

void TestAppCoreWindow::pageColumns()
{
    QFETCH(int, width);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, columns);
    Theme *theme = Theme::getInstance();
    // The theme is shared with the other tests, so its values are kept here and put back at the
    // end; box widths, for instance, depend on the column count.
    const double margins = theme->getPageLeftRightMargins();
    const int minimum = theme->getRenderingMinWidth();
    const int maximum = theme->getRenderingMaxWidth();
    theme->setPageLeftRightMargins(10);
    theme->setRenderingMinWidth(minWidth);
    theme->setRenderingMaxWidth(maxWidth);
    m_window->setWidth(width);
    // The QML layout follows the window with a delay, and the columns are worked out from the
    // playground's width, so it has to be up to date first.
    QTRY_COMPARE(child("playground")->property("width").toInt(), width);
    call(m_frame, "checkPageColumns");
    QCOMPARE(theme->getPageColumns(), columns);
    theme->setPageLeftRightMargins(margins);
    theme->setRenderingMinWidth(minimum);
    theme->setRenderingMaxWidth(maximum);
    call(m_window, "checkOrientation");
    call(m_frame, "checkPageColumns");
}

void TestAppCoreWindow::settingsButtonTogglesPreferences()
{
    // Wide enough that the panel leaves part of the runtime view free.
    m_window->setWidth(1000);
    QObject *prefs = child("prefLoader");
    auto *settings = qobject_cast<QQuickItem *>(child("btnSettings"));
    QVERIFY(settings);
    QVERIFY(settings->isVisible());
    // Mouse events take window coordinates, so the button's centre is mapped from the item to the
    // scene.
    const QPointF centre = settings->mapToScene(QPointF(settings->width() / 2, settings->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_VERIFY(prefs->property("visible").toBool());
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QTRY_VERIFY(m_frame->property("lockRuntime").toBool());
    // The runtime's shield closes the ordinary preferences.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(m_window->width() - 5, m_window->height() - 5));
    QTRY_VERIFY(!prefs->property("visible").toBool());
    QVERIFY(!m_frame->property("lockRuntime").toBool());
    call(m_window, "checkOrientation");
}

void TestAppCoreWindow::navigationButtonsFollowCore()
{
    QObject *favourites = child("btnFavorites");
    QObject *plugins = child("btnPlugins");
    QObject *home = child("btnHome");
    // Without the notification centre its button is disabled; the state
    // icon is offered once the connection states exist.
    QObject *notifications = child("btnNotifications");
    QVERIFY(notifications->property("visible").toBool());
    // The button is always shown, but it can be used only if the page it opens is part of the
    // built-in resources.
    QCOMPARE(notifications->property("controlEnabled").toBool(), QFile::exists(QStringLiteral(":/main/NotificationCenter.qml")));
    QCOMPARE(child("connectivityIcon")->parent()->property("visible").toBool(),
             m_core->databaseManager()->getConnectivity() != nullptr);
    QVERIFY(!favourites->property("visible").toBool());
    m_core->setFavoritesVisible(true);
    m_core->setPluginspageVisible(true);
    QVERIFY(favourites->property("visible").toBool());
    QVERIFY(plugins->property("visible").toBool());
    m_core->setHomepageVisible(false);
    QVERIFY(!home->property("visible").toBool());
    // With a single room the home button shows although the home page is switched off. Back in
    // multi-room mode the page has to be switched on again, as done below.
    m_core->setRoomMode(AppCore::ROOM_MODE_SINGLEROOM);
    QVERIFY(home->property("visible").toBool());
    m_core->setRoomMode(AppCore::ROOM_MODE_MULTIROOM);
    m_core->setHomepageVisible(true);
    m_core->setFavoritesVisible(false);
    m_core->setPluginspageVisible(false);
    QVERIFY(!favourites->property("visible").toBool());
}

// The preferences are one stack of pages that wizards share. Each running wizard adds an entry to
// prefStackExitDepth, one more than the depth at which it started, and ending it brings the stack
// back to that depth.
void TestAppCoreWindow::prefWizardNesting()
{
    QObject *prefs = child("prefLoader");
    QObject *pref = m_core->getPrefWindow();
    // The index counts from 0, so the depth is one more.
    const auto depth = [&] { return call(pref, "prefStackCurrentIndex").toInt() + 1; };
    const auto exits = [&] { return pref->property("prefStackExitDepth").toList(); };

    // The ordinary preferences, one page deep.
    call(m_window, "showPrefs");
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QVERIFY(call(pref, "prefStackPush", {QStringLiteral("PAbout"), true, QVariantMap()}).value<QObject *>());
    QCOMPARE(depth(), 2);

    // A wizard over them: out first, then in with the wizard.
    call(m_window, "showPrefWizard", {int(AppCore::PREF_MODE_WIZARD_BASIC), QVariantMap()});
    QVERIFY(m_frame->property("lockRuntime").toBool());
    // The wizard started at depth 2, so its entry is 3. It is waited for because the panel slides
    // out before it comes back with the wizard.
    QTRY_COMPARE(exits(), (QVariantList{3}));
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QVERIFY(prefs->property("visible").toBool());
    QCOMPARE(pref->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_SAVE));
    QCOMPARE(pref->property("prefWizardMode").toInt(), int(AppCore::PREF_MODE_WIZARD_BASIC));
    // The wizard's own next page.
    QVERIFY(call(pref, "prefStackPush", {QStringLiteral("app/PApp"), true, QVariantMap()}).value<QObject *>());
    QCOMPARE(depth(), 3);

    // A wizard from a page of that wizard nests.
    call(m_window, "showPrefWizard", {int(AppCore::PREF_MODE_WIZARD_ADVANCED), QVariantMap()});
    // The second wizard started at depth 3 and adds a 4; the entry of the outer one stays below
    // it.
    QTRY_COMPARE(exits(), (QVariantList{3, 4}));
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QVERIFY(call(pref, "prefStackPush", {QStringLiteral("PAbout"), true, QVariantMap()}).value<QObject *>());
    QCOMPARE(depth(), 4);

    // The inner wizard ends: back on the outer wizard's page.
    call(pref, "prefStackPopWizard");
    // Only the newest entry goes. The page pushed at depth 4 is dropped, and the outer wizard goes
    // on at depth 3.
    QTRY_COMPARE(exits(), (QVariantList{3}));
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QVERIFY(prefs->property("visible").toBool());
    QCOMPARE(depth(), 3);
    QVERIFY(m_frame->property("lockRuntime").toBool());

    // The outer wizard ends: the ordinary preferences where they were.
    call(pref, "prefStackPopWizard");
    // With the last entry gone, the stack is back at depth 2 with the page that was open before
    // the first wizard.
    QTRY_COMPARE(exits(), QVariantList());
    QTRY_VERIFY(prefs->property("visible").toBool());
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QCOMPARE(depth(), 2);
    QCOMPARE(pref->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_NONE));
    QCOMPARE(pref->property("prefWizardMode").toInt(), int(AppCore::PREF_MODE_STANDARD));

    // Closing them unlocks the runtime view.
    call(m_window, "hidePrefs");
    QTRY_VERIFY(!prefs->property("visible").toBool());
    QVERIFY(!m_frame->property("lockRuntime").toBool());
    // Returns to the first page, so the next wizard starts at depth 1 and gets the entry 2.
    call(pref, "showInitialPage");

    // A wizard from the runtime view (panel hidden) ends with the panel gone.
    call(m_window, "showPrefWizard", {int(AppCore::PREF_MODE_WIZARD_BASIC), QVariantMap()});
    QTRY_COMPARE(prefs->property("x").toInt(), 0);
    QCOMPARE(exits(), (QVariantList{2}));
    call(pref, "prefStackPopWizard");
    QTRY_VERIFY(!prefs->property("visible").toBool());
    // Gone for good, once what the slide's end queued has been delivered.
    QVERIFY(QueuedWork::deliver(3));
    QVERIFY(!prefs->property("visible").toBool());
    QCOMPARE(exits(), QVariantList());
    QVERIFY(!m_frame->property("lockRuntime").toBool());
}

void TestAppCoreWindow::prefWizardPagesExist()
{
    // Every wizard mode finds its page in the build.
    const QMetaEnum modes = AppCore::staticMetaObject.enumerator(AppCore::staticMetaObject.indexOfEnumerator("PrefMenuMode"));
    QVERIFY(modes.isValid());
    for (int i = 0; i < modes.keyCount(); ++i) {
        if (!QByteArray(modes.key(i)).startsWith("PREF_MODE_WIZARD_"))
            continue;
        // A mode without a page of its own opens none.
        const QString page = call(m_window, "prefWizardPage", {modes.value(i)}).toString();
        // The enum's name serves as the failure text and tells which mode lacks its page.
        QVERIFY2(page.isEmpty() || QFile::exists(QStringLiteral(":/prefstack/%1.qml").arg(page)), modes.key(i));
    }
}

// Goes through the login as a user would, with key presses: first a wrong PIN, then Mark's. The
// window itself is the callback, so its own login code is tested too.
void TestAppCoreWindow::pinLogin()
{
    call(m_window, "logout");
    QCOMPARE(currentUser(), QStringLiteral("0"));

    // The main list's login: the main window is the callback.
    m_core->showPinLock(QString(), QStringLiteral("prefLogin"), m_window);
    QObject *lock = child("appPinLock");
    QObject *box = child("appPinLockBox");
    QVERIFY(lock && box);
    QTRY_COMPARE(lock->property("opacity").toReal(), 1.0);
    QCOMPARE(lock->property("inputTitle").toString(), QStringLiteral("Enter your PIN code"));
    QCOMPARE(lock->property("mode").toInt(), 0);
    // Key presses are handled by the item with the focus, and a window has one only while it is
    // active.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));

    // A wrong PIN: refused (the box shakes to its end), no user, the box
    // stays, no timer.
    QSignalSpy refused(box, SIGNAL(mismatchAnimationDone()));
    typeDigits(QStringLiteral("9999"));
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(refused.wait(TestTime::scaled(5000)));
    // Work queued by the refusal is delivered first, so that a late login or a closing lock would
    // show in the checks below.
    QVERIFY(QueuedWork::deliver());
    QVERIFY(lock->property("visible").toBool());
    QCOMPARE(currentUser(), QStringLiteral("0"));
    QVERIFY(!child("timerLogout")->property("running").toBool());

    // Mark's PIN: Mark is current, the box closes, the logout timer runs.
    QTRY_VERIFY(box->property("_keysEnabled").toBool());
    typeDigits(QStringLiteral("1357"));
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE(currentUser(), QStringLiteral("2"));
    QVERIFY(child("timerLogout")->property("running").toBool());
    QTRY_VERIFY(!lock->property("visible").toBool());
    // A closed lock keeps no callback, so it doesn't refer to an object that may be gone later.
    QCOMPARE(lock->property("callback").value<QObject *>(), nullptr);

    // A typed PIN never reaches a log line.
    for (const QString &message : qAsConst(seenMessages)) {
        QVERIFY2(!message.contains(QLatin1String("1357")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("9999")), qPrintable(message));
    }
    call(m_window, "logout");
}

// The preferences are opened first, because the logout has to close them too. The login calls the
// window's callback directly with Anna's PIN, without the lock.
void TestAppCoreWindow::automaticLogout()
{
    call(m_window, "showPrefs");
    QTRY_COMPARE(child("prefLoader")->property("x").toInt(), 0);
    // Each wait below is under half the interval, however slow the machine.
    m_window->setProperty("autologoutInterval", TestTime::scaled(1500));
    call(m_window, "didCodeInput", {QStringLiteral("2580"), QVariant(), QString(), 0, QVariantList()});
    QCOMPARE(currentUser(), QStringLiteral("1"));

    // Each release in the window restarts the count: together longer than
    // the interval, each shorter.
    for (int i = 0; i < 3; ++i) {
        // Three waits of 700 make 2100, more than the interval of 1500. If a release didn't
        // restart the count, the user would be logged out by the third round.
        QTest::qWait(TestTime::scaled(700));
        emit m_core->globalMouseDown(1, 1);
        QCOMPARE(currentUser(), QStringLiteral("1"));
    }
    // Without one the user is logged out and the preferences close.
    QTRY_COMPARE(currentUser(), QStringLiteral("0"));
    QTRY_VERIFY(!child("prefLoader")->property("visible").toBool());
    // Long again, so that no later test is logged out while it runs.
    m_window->setProperty("autologoutInterval", 900000);
}

void TestAppCoreWindow::temporaryLogin()
{
    // Short, so that the logout below happens within the normal waiting time. It has to be set
    // before the login starts the timer.
    m_window->setProperty("autologoutTemporary", 300);
    m_core->tempLoginWithUser(QStringLiteral("3"));
    QCOMPARE(currentUser(), QStringLiteral("3"));
    QVERIFY(child("timerLogoutTemporary")->property("running").toBool());
    // When the time is up nobody is logged in, so the key is "0" again.
    QTRY_COMPARE(currentUser(), QStringLiteral("0"));
    // A key without a user changes nothing.
    m_core->tempLoginWithUser(QStringLiteral("42"));
    QCOMPARE(currentUser(), QStringLiteral("0"));
    QVERIFY(!child("timerLogoutTemporary")->property("running").toBool());
    m_window->setProperty("autologoutTemporary", 10000);
}

void TestAppCoreWindow::configurationModeLogsIn()
{
    Info *info = Info::getInstance();
    const bool before = info->getIdeConfigMode();
    // Switched off first, so that the next line is a real change whatever the mode was before.
    info->setIdeConfigMode(false);
    info->setIdeConfigMode(true);
    QCOMPARE(currentUser(), QStringLiteral("99"));
    QCOMPARE(Theme::getInstance()->getCur_perm(), -1);
    // The administrator sees the add button.
    QVERIFY(child("mainAdminAddButton")->property("visible").toBool());
    info->setIdeConfigMode(false);
    QCOMPARE(currentUser(), QStringLiteral("0"));
    QVERIFY(!child("mainAdminAddButton")->property("visible").toBool());
    info->setIdeConfigMode(before);
}

// The scan button is offered in the two modes that allow scanning, 2 and 3. Which of them it is
// decides whether the scanner or the PIN box is up first.
void TestAppCoreWindow::pinLockModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pinBox");
    QTest::addColumn<bool>("scanButton");
    QTest::addColumn<bool>("scanner");
    QTest::newRow("PIN") << 0 << true << false << false;
    QTest::newRow("pairing code") << 1 << true << false << false;
    QTest::newRow("pairing code or scan") << 3 << true << true << false;
    QTest::newRow("pairing scan or code") << 2 << false << true << true;
}

void TestAppCoreWindow::pinLockModes()
{
    QFETCH(int, mode);
    QFETCH(bool, pinBox);
    QFETCH(bool, scanButton);
    QFETCH(bool, scanner);
    QVERIFY(QFile::exists(QStringLiteral(":/controls/pin/PINBarcodeScan.qml")));
    // The scanner's own icons and camera, which this machine may lack.
    if (scanner) {
        expect(QStringLiteral("PINBarcodeScan"));
        expect(QStringLiteral("_ico_insert_keycode"));
        expect(QStringLiteral("_ico_rotate_90_ccw"));
        expect(QStringLiteral("camera"));
        expect(QStringLiteral("Camera"));
    }
    // Calls the window directly in order to pass the mode as the last argument. The core's call in
    // pinLogin() passes none and gets mode 0.
    call(m_window, "showPinLock", {QStringLiteral("Pair"), QStringLiteral("pairing"), QVariant(), 0, QVariantList(), mode});
    QObject *lock = child("appPinLock");
    QTRY_COMPARE(lock->property("opacity").toReal(), 1.0);
    QCOMPARE(lock->property("inputTitle").toString(), QStringLiteral("Pair"));
    QCOMPARE(child("appPinLockBox")->property("visible").toBool(), pinBox);
    QCOMPARE(child("btnBarcodeScan")->property("visible").toBool(), scanButton);
    QCOMPARE(child("barcodeBox")->property("visible").toBool(), scanner);
    QCOMPARE(child("appPinLockBox")->property("pinInputMode").toInt(), int(Theme::PIN_INPUT_ANYLENGTH));
    call(m_window, "hidePinLock");
    QTRY_VERIFY(!lock->property("visible").toBool());
    // Hiding the lock has to hide the scanner as well, or it would still be up when the lock is
    // next shown.
    QVERIFY(!child("barcodeBox")->property("visible").toBool());
}

// Triggers the box's signals by name, without typing, and reads from the probe which callbacks the
// lock chose for PIN and for pairing.
void TestAppCoreWindow::pinLockCallbacks()
{
    AnswerProbe probe;

    // PIN authentication.
    m_core->showPinLock(QStringLiteral("Confirm"), QStringLiteral("t1"), &probe, 32);
    QObject *box = child("appPinLockBox");
    QObject *lock = child("appPinLock");
    QVERIFY(box && lock);
    QTRY_COMPARE(lock->property("opacity").toReal(), 1.0);
    QMetaObject::invokeMethod(box, "inputDone", Q_ARG(QString, QStringLiteral("4711")));
    QMetaObject::invokeMethod(box, "abortPinInput");
    QTRY_VERIFY(!lock->property("visible").toBool());
    // Finishing the input doesn't end the lock by itself here: the abort that follows still
    // reaches the callback, in second place.
    QCOMPARE(probe.calls, (QStringList{"didCodeInput 4711 t1", "canceledCodeInput t1"}));

    // Pairing code: white space removed, the pairing callbacks.
    probe.calls.clear();
    call(m_window, "showPinLock", {QString(), QStringLiteral("t2"), QVariant::fromValue<QObject *>(&probe), 0,
                                   QVariantList(), 1});
    QTRY_COMPARE(lock->property("opacity").toReal(), 1.0);
    // Spaces and the tab are removed within the code as well as at its ends, so " 12 34\t56 "
    // arrives as "123456".
    QMetaObject::invokeMethod(box, "inputDone", Q_ARG(QString, QStringLiteral(" 12 34\t56 ")));
    QMetaObject::invokeMethod(box, "abortPinInput");
    QTRY_VERIFY(!lock->property("visible").toBool());
    QCOMPARE(probe.calls, (QStringList{"didPairingCodeInput 123456 t2", "canceledPairingCodeInput"}));

    // A callback without the functions is skipped.
    QObject plain;
    m_core->showPinLock(QString(), 0, &plain);
    QTRY_COMPARE(lock->property("opacity").toReal(), 1.0);
    QMetaObject::invokeMethod(box, "inputDone", Q_ARG(QString, QStringLiteral("1")));
    QMetaObject::invokeMethod(box, "abortPinInput");
    QTRY_VERIFY(!lock->property("visible").toBool());
}

// The favourites are emptied at the start and the end, so the test depends on no earlier content
// and leaves none behind.
void TestAppCoreWindow::favouriteShowsFavouritesButton()
{
    DbMan *db = DbMan::getInstance();
    if (!db->getFavorites())
        db->readFavorites();
    QVERIFY(db->getFavorites());
    db->getFavorites()->setElement_list(QStringList());
    m_core->setFavoritesVisible(false);
    QObject element;
    // Stands in for an interface element: the core takes the key to store from its "id" property.
    element.setProperty("id", QStringLiteral("12"));
    m_core->favoritesAdd(&element);
    QCOMPARE(db->getFavorites()->getElement_list(), QStringList{QStringLiteral("12")});
    QVERIFY(child("btnFavorites")->property("visible").toBool());

    // At the limit the box says so and nothing changes.
    QStringList full;
    // Filled up to the limit the program reports, so the test still holds if that number changes.
    for (int i = 0; i < Info::getLimitFavorites(); ++i)
        full.append(QString::number(i));
    db->getFavorites()->setElement_list(full);
    m_core->favoritesAdd(&element);
    QCOMPARE(db->getFavorites()->getElement_list().size(), Info::getLimitFavorites());
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->property("dlgText").toString(),
             QStringLiteral("Max. amount of %1 favorites already reached!").arg(Info::getLimitFavorites()));
    db->getFavorites()->setElement_list(QStringList());
    m_core->setFavoritesVisible(false);
}

// The stored value means "dismissed" while the switch means "show again", so one is the opposite
// of the other.
void TestAppCoreWindow::updateDisclaimerStoresChoice()
{
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    QVERIFY(pref);
    pref->setDiscl_update(false);
    call(m_window, "showSoftwareUpdateDisclaimer");
    QObject *disclaimer = child("disclaimerUpdate");
    QVERIFY(disclaimer);
    QTRY_VERIFY(disclaimer->property("opened").toBool());
    // The switch shows "show again".
    QVERIFY(disclaimer->property("checked").toBool());
    QVERIFY(!disclaimer->property("url").toString().isEmpty());

    // Switched off and confirmed: stored as dismissed.
    const QString file = DbMan::getInstance()->configFolderPath + QStringLiteral("user_pref.json");
    // Removed first, so that a file found afterwards can only have been written by accept().
    QFile::remove(file);
    disclaimer->setProperty("checked", false);
    QVERIFY(QMetaObject::invokeMethod(disclaimer, "accept", Q_ARG(bool, false)));
    QVERIFY(pref->getDiscl_update());
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(QJsonDocument::fromJson(stored.readAll()).object().value(QStringLiteral("discl_update")).toBool());

    // Confirmed unchanged: nothing written.
    stored.close();
    // Removed once more. The second confirmation changes nothing, so the file must not come back.
    QFile::remove(file);
    QVERIFY(QMetaObject::invokeMethod(disclaimer, "accept", Q_ARG(bool, false)));
    QVERIFY(!QFile::exists(file));
    QMetaObject::invokeMethod(disclaimer, "close");
    QTRY_VERIFY(!disclaimer->property("visible").toBool());
    pref->setDiscl_update(false);
}

// The stack always keeps one base page. Depth 1 therefore means that no detail view is open and
// the stack is hidden, and depth 2 that one view is shown.
void TestAppCoreWindow::detailViewStack()
{
    QObject *stack = child("_mainStackView");
    QVERIFY(stack);
    QVERIFY(!stack->property("visible").toBool());
    QQmlComponent component(qmlEngine(m_window));
    // A small view written inline that counts how often it is told to let go of its connections.
    component.setData("import QtQuick 2.12\nItem { property int disconnects: 0\n"
                      "function _disconnectEvents() { disconnects++ } }", QUrl());
    QObject *view = component.create();
    QVERIFY(view);
    call(m_frame, "showDetailView", {QVariant::fromValue(view)});
    QVERIFY(stack->property("visible").toBool());
    QCOMPARE(stack->property("depth").toInt(), 2);
    // The stack is busy while it animates a change; going home is tried only after that.
    QTRY_VERIFY(!stack->property("busy").toBool());

    // Back home: the view lets go of its connections and the stack hides.
    call(m_frame, "gotoHome");
    // Exactly one call, made before gotoHome returns, although the view leaves the stack only
    // later.
    QCOMPARE(view->property("disconnects").toInt(), 1);
    QTRY_COMPARE(stack->property("depth").toInt(), 1);
    QTRY_VERIFY(!stack->property("visible").toBool());

    // A view without the function is named in the log on a reload.
    QQmlComponent plain(qmlEngine(m_window));
    plain.setData("import QtQuick 2.12\nItem {}", QUrl());
    QObject *other = plain.create();
    call(m_frame, "showDetailView", {QVariant::fromValue(other)});
    QTRY_VERIFY(!stack->property("busy").toBool());
    // Announced before the reload that logs it, and looked for afterwards, because announcing
    // alone would not prove that it came.
    expect(QStringLiteral("Function _disconnectEvents missing for"));
    m_core->reloadDb();
    QTRY_COMPARE(stack->property("depth").toInt(), 1);
    // Emptied at once, it hides at once: nothing covers the room pages.
    QTRY_VERIFY(!stack->property("visible").toBool());
    const bool named = std::any_of(seenMessages.cbegin(), seenMessages.cend(), [](const QString &m) {
        return m.contains(QLatin1String("Function _disconnectEvents missing for"));
    });
    QVERIFY(named);
    // Hides the loading screen with the id of the reload's lock, as a hide without it would leave
    // a locked screen.
    m_core->hideLoadingScreen(AppCore::LSLID_LOCK_RELOAD_DATA);
}

// Provides main() with the application object and runs the slots. The moc output is included below
// because classes with Q_OBJECT are declared in this .cpp file and not in a header.
QTEST_MAIN(TestAppCoreWindow)
#include "tst_appcore_window.moc"
