/*
 * Exercises a single AppCore object, partly by direct C++ calls and partly through small QML
 * documents that are compiled from text. init() builds a new core and engine for each test and
 * publishes the core to the documents, and cleanup() takes them down in the opposite order. Signal
 * spies record what the core emits, and models it returns are compared row by row with expected
 * lists. Tests that open a file dialog first set up a helper that answers it, because the call
 * returns only after the dialog has closed.
 */
#include "AppCore.h"
#include "DbMan.h"
#include "FileDialogAnswer.h"
#include "QtCatalogue.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QStorageInfo>
#include <QTemporaryDir>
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
    void qtCatalogueFollowsLanguage_data();
    void qtCatalogueFollowsLanguage();
    void boxesBeforeInterfaceAreQueued();
    void notificationText_data();
    void notificationText();
    void notificationLevel_data();
    void notificationLevel();
    void fileDialogAnswers_data();
    void fileDialogAnswers();
    void fileDialogModeRefused();
    void folderContent_data();
    void folderContent();
    void folderMissing();
    void drives();
    void scanResults();
    void saveConfiguration();

private:
    // Wraps the expression in a throwaway document and reads the result back from its property. An
    // invalid QVariant means that the document did not load or that the expression gave undefined.
    QVariant evaluate(const QString &expression);
    // The caller owns the returned object and has to delete it before cleanup() destroys the
    // engine. Null means the text did not compile or could not be created.
    QObject *load(const QByteArray &qml);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<AppCore> m_core;
};

void TestAppCoreQml::initTestCase()
{
    // Has to run before a document is loaded, since load() puts an import of Core.AppCore in front
    // of each one. The registration is global to the process, so once is enough for the engines
    // made later.
    AppCore::registerQmlTypes();
}

void TestAppCoreQml::init()
{
    // A new core for each test and each data row keeps the expected initial values valid; a
    // property changed in one row would otherwise leak into the next.
    m_core = std::make_unique<AppCore>();
    m_engine = std::make_unique<QQmlEngine>();
    // The engine does not take ownership of the core. The name must be set before documents are
    // created, because their bindings look up "appcore" at that moment.
    m_engine->rootContext()->setContextProperty(QStringLiteral("appcore"), m_core.get());
}

void TestAppCoreQml::cleanup()
{
    // The engine goes first, as its context still points to the core. The explicit order matters:
    // left to the destructor, members are destroyed in reverse order of declaration, which would
    // free the core before the engine.
    m_engine.reset();
    m_core.reset();
}

QObject *TestAppCoreQml::load(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    // The text is compiled from memory; the URL only gives it a name for error messages and a base
    // for relative paths.
    component.setData("import QtQuick 2.12\nimport Core.AppCore 1.0\n" + qml, QUrl(QStringLiteral("test.qml")));
    // Bindings are evaluated and Component.onCompleted has run by the time create() returns, so
    // callers can check properties and spies directly afterwards.
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errorString();
    return object;
}

QVariant TestAppCoreQml::evaluate(const QString &expression)
{
    // The holder keeps the document alive until its value has been copied out, then deletes it.
    std::unique_ptr<QObject> holder(load("QtObject { property var value: " + expression.toUtf8() + " }"));
    return holder ? holder->property("value") : QVariant();
}

void TestAppCoreQml::enumerations_data()
{
    // Each row picks one name out of an enumeration and fixes its number, so a value inserted or
    // moved ahead of it shows up as a failure.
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
    // A name the type does not know evaluates to undefined, which arrives as an invalid QVariant.
    // Without this check it would turn into 0 in toInt() and hide the real cause.
    QVERIFY2(result.isValid(), qPrintable(name));
    QCOMPARE(result.toInt(), value);
}

void TestAppCoreQml::propertiesNotifyOnlyOnChange_data()
{
    // "initial" has to be the value a new core starts with, and "changed" a different one, or the
    // test could not tell a real change from a repeated write.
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
    // A property without a notify signal could still be read, but bindings to it would not be
    // updated.
    QVERIFY(meta.hasNotifySignal());
    // The spy takes the signal in the text form made by the SIGNAL() macro, which is the signature
    // with the digit 2 in front. Building it from the meta property lets one test body serve
    // signals of different names.
    QSignalSpy spy(m_core.get(), QByteArray("2") + meta.notifySignal().methodSignature());
    // "seen" is a live binding to the property, while write() assigns to it from the QML side, so
    // reading, writing and notification all go through the document.
    std::unique_ptr<QObject> doc(load("QtObject { property var seen: appcore." + property.toUtf8()
                                      + "\n function write(v) { appcore." + property.toUtf8() + " = v } }"));
    QVERIFY(doc);
    QCOMPARE(doc->property("seen"), initial);

    // Writing the value already held must not emit. The second write then brings the count to
    // exactly 1, not 2.
    QMetaObject::invokeMethod(doc.get(), "write", Q_ARG(QVariant, initial));
    QCOMPARE(spy.count(), 0);
    QMetaObject::invokeMethod(doc.get(), "write", Q_ARG(QVariant, changed));
    QCOMPARE(spy.count(), 1);
    // The signal has to carry the new value as its first argument, and the binding checked next
    // must have followed it.
    QCOMPARE(spy.first().first(), changed);
    QCOMPARE(doc->property("seen"), changed);
}

void TestAppCoreQml::invokablesFromDocument()
{
    // The properties test return values, while the calls in onCompleted only have to run without
    // an interface being present; nothing is checked about their effect.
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
    // Location 0 is the first entry of the QStandardPaths enumeration, the desktop folder.
    QCOMPARE(doc->property("desktop").toString(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // No engine of its own: no main window to look into.
    QVERIFY(doc->property("root").value<QObject *>() == nullptr);
    QVERIFY(doc->property("frame").value<QObject *>() == nullptr);
    QCOMPARE(doc->property("copyWord").toString(), QStringLiteral("copy"));
    QCOMPARE(doc->property("guiStatus").toInt(), int(NetMan::APP_GUI_STATUS_UNINITIALIZED));
    // The language stays empty until one has been received through checkLanguageChangeReceived().
    QCOMPARE(doc->property("lang").toString(), QString());
}

void TestAppCoreQml::requestsReachWorkerSignals()
{
    // The spies are attached before the document is loaded, because its onCompleted handler makes
    // the requests while load() is still running.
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
    // Compares the whole argument list, so swapped parameters, such as user and password, would be
    // noticed.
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
    // Traced for the two outcomes: "fr_CH" loads fr_FR, and when it comes again as "FR_CH" a
    // second change is expected. "es_ES" falls back to English, yet coming again as "ES_ES" it
    // causes no second change.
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
    // The core keeps the language as it was received, not the catalogue it fell back to: after
    // "fr_CH" it reports fr_CH although fr_FR was loaded.
    QCOMPARE(m_core->getAppLang(), appLang);

    // Sends the same language in capitals, so the comparison inside the core has to cope with a
    // different case. The total is 2 when it loads again and stays 1 otherwise.
    m_core->checkLanguageChangeReceived(received.toUpper());
    QCOMPARE(changed.count(), reloads ? 2 : 1);
}

void TestAppCoreQml::qtCatalogueFollowsLanguage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("language");
    // The language whose words the dialog shows.
    QTest::addColumn<QString>("shown");
    // An empty "before" skips the first change, so this row goes straight from a new core to
    // German.
    QTest::newRow("German") << QString() << "de_DE" << "de_DE";
    QTest::newRow("German, then French") << "de_DE" << "fr_FR" << "fr_FR";
    QTest::newRow("French, then English") << "fr_FR" << "en_EN" << "en_EN";
    QTest::newRow("Italian, then one the program has no catalogue of") << "it_IT" << "es_ES" << "en_EN";
    QTest::newRow("English, then Italian") << "en_EN" << "it_IT" << "it_IT";
    QTest::newRow("Italian, then German by its language alone") << "it_IT" << "de" << "de_DE";
}

// Qt's own save dialog, opened through the core after a change of
// language, speaks the new language as Qt's catalogue of it has it: the
// catalogue of the language before is gone, and English (also where the
// program has no catalogue) shows Qt's English.
void TestAppCoreQml::qtCatalogueFollowsLanguage()
{
    QFETCH(QString, before);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    if (!before.isEmpty())
        m_core->checkLanguageChangeReceived(before);
    m_core->checkLanguageChangeReceived(language);
    // Serves as the reference for the expected words. It must have loaded, or there would be
    // nothing meaningful to compare the dialog with.
    const QtCatalogue qt(shown);
    QVERIFY2(qt.loaded(), qPrintable(qt.file() + QStringLiteral(" not read")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Has to exist before fileDialog() is called, because that call blocks until the dialog is
    // closed.
    FileDialogAnswer answer(QString(), FileDialogAnswer::Cancel);
    QCOMPARE(m_core->fileDialog(AppCore::FILE_DIALOG_MODE_SAVE_FILE, QStringLiteral("Save file"),
                                QStringLiteral("xvq"), QString(), dir.path(), {QStringLiteral("*.xvq")},
                                QStringLiteral("the tag")),
             QString());
    // Confirms that a dialog really appeared; an empty path alone would also be returned without
    // one.
    QVERIFY(answer.seen());
    const QMap<QString, QString> expected = qt.saveDialogWords();
    // The English words serve as a control for the other languages in the loop below.
    const QMap<QString, QString> english = QtCatalogue(QStringLiteral("en_EN")).saveDialogWords();
    for (auto word = expected.cbegin(); word != expected.cend(); ++word) {
        // An empty expected word would match a word the dialog lacks, since value() returns an
        // empty string for an unknown key.
        QVERIFY2(!word.value().isEmpty(), qPrintable(word.key()));
        QCOMPARE(answer.words().value(word.key()), word.value());
        // For a language other than English the expected word must differ from the English one.
        // Otherwise a dialog left untranslated could pass the comparison above.
        if (!qt.english())
            QVERIFY2(word.value() != english.value(word.key()), qPrintable(word.value()));
    }
}

void TestAppCoreQml::boxesBeforeInterfaceAreQueued()
{
    // No interface yet: requests wait, in order, without a crash.
    std::unique_ptr<QObject> doc(load(R"(QtObject {
        Component.onCompleted: appcore.dlgBox("text", "description", AppCore.MSG_LEVEL_ERROR,
                                              AppCore.MSG_BUTTONS_OK, 0, false, null)
    })"));
    QVERIFY(doc);
    // A new core is not ready yet, so the box requested by the document is held back and counted.
    QCOMPARE(m_core->pendingBoxCount(), 1);
    // A system message of level error ends up in the same queue, behind the box of the document.
    m_core->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 7, QStringLiteral("Unable to read installation IDs"));
    QCOMPARE(m_core->pendingBoxCount(), 2);
    // A tag without a row only writes the log line.
    m_core->dlgCallback(0, true, AppCore::MSG_BUTTONS_OK);
    QCOMPARE(m_core->pendingBoxCount(), 2);
    // With the interface (here without a main window) the queue empties.
    m_core->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
    QCOMPARE(m_core->pendingBoxCount(), 0);

    // While a database builds the interface, boxes wait for its end, also
    // when the build is given up.
    for (const int end : {int(NetMan::APP_GUI_STATUS_READY), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA)}) {
        // Going back to LOADING closes the gate again. The single error reported now is held, and
        // the count is 1 in both rounds because the status at the end of the first round emptied
        // the queue.
        m_core->setAppGuiStatus(NetMan::APP_GUI_STATUS_LOADING);
        m_core->onDbError(QStringLiteral("Not enough free object indexes available"), 1010);
        QCOMPARE(m_core->pendingBoxCount(), 1);
        m_core->setAppGuiStatus(end);
        QCOMPARE(m_core->pendingBoxCount(), 0);
    }
}

void TestAppCoreQml::notificationText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("text");
    // Twelve arguments allow two-digit placeholders; mid(0, 10) and mid(0, 9) below cut the list
    // right at the border between one and two digits.
    const QStringList twelve{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    QTest::newRow("one") << QString("Door %1 open") << QStringList{"3"} << QString("Door 3 open");
    QTest::newRow("reversed") << QString("%2 before %1") << QStringList{"a", "b"} << QString("b before a");
    QTest::newRow("repeated") << QString("%1%1") << QStringList{"x"} << QString("xx");
    // %10 has to be read as ten, giving "j". Read as %1 followed by a zero it would give "a0".
    QTest::newRow("ten") << QString("%1 %10") << QStringList(twelve.mid(0, 10)) << QString("a j");
    QTest::newRow("twelve") << QString("%12 %11 %10 %2 %1") << twelve << QString("l k j b a");
    // With nine arguments there is no tenth, so the number is shortened to %1 and the zero stays
    // as text: "a" plus "0".
    QTest::newRow("ten with nine arguments") << QString("%10") << QStringList(twelve.mid(0, 9)) << QString("a0");
    // 123 exceeds the twelve arguments, so the longest number that has one is 12. That gives "l",
    // followed by the remaining "3".
    QTest::newRow("longest number with an argument") << QString("%123") << twelve << QString("l3");
    // Inserted text is not searched again. Replacing one argument after the other with
    // QString::arg() would turn "50%2 and %2" into "50x and x".
    QTest::newRow("argument holding a placeholder") << QString("%1 and %2") << QStringList{"50%2", "x"} << QString("50%2 and x");
    QTest::newRow("argument holding an earlier placeholder") << QString("%2-%1") << QStringList{"x", "%1"} << QString("%1-x");
    QTest::newRow("no argument") << QString("%1 left") << QStringList() << QString("%1 left");
    // A placeholder whose number has no argument, not even when shortened, stays in the text as it
    // is.
    QTest::newRow("placeholder beyond the arguments") << QString("%1 %3") << QStringList{"a", "b"} << QString("a %3");
    QTest::newRow("percent zero and alone") << QString("%0 and 100%") << QStringList{"a"} << QString("%0 and 100%");
    // Numbers do not start with a zero, so %01 is plain text and not another way to write %1.
    QTest::newRow("leading zero") << QString("%01") << QStringList{"a"} << QString("%01");
    QTest::newRow("more arguments than placeholders") << QString("%1") << QStringList{"a", "b"} << QString("a");
}

void TestAppCoreQml::notificationText()
{
    QFETCH(QString, message);
    QFETCH(QStringList, args);
    QFETCH(QString, text);
    QCOMPARE(AppCore::notificationText(message, args), text);
}

void TestAppCoreQml::notificationLevel_data()
{
    // The level names are matched without regard to case. Unknown names such as "debug" and the
    // empty text fall back to the info level.
    QTest::addColumn<QString>("verbosity");
    QTest::addColumn<int>("level");
    QTest::newRow("info") << QString("info") << int(NetMan::MSG_LEVEL_INFO);
    QTest::newRow("warning") << QString("warning") << int(NetMan::MSG_LEVEL_WARNING);
    QTest::newRow("alarm") << QString("alarm") << int(NetMan::MSG_LEVEL_ALARM);
    QTest::newRow("ALARM") << QString("ALARM") << int(NetMan::MSG_LEVEL_ALARM);
    QTest::newRow("Warning") << QString("Warning") << int(NetMan::MSG_LEVEL_WARNING);
    QTest::newRow("debug") << QString("debug") << int(NetMan::MSG_LEVEL_INFO);
    QTest::newRow("empty") << QString("") << int(NetMan::MSG_LEVEL_INFO);
}

void TestAppCoreQml::notificationLevel()
{
    QFETCH(QString, verbosity);
    QFETCH(int, level);
    QCOMPARE(m_core->notificationMessageLevel(verbosity), level);
}

void TestAppCoreQml::fileDialogAnswers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accept");
    QTest::newRow("open, cancelled") << int(AppCore::FILE_DIALOG_MODE_OPEN_FILE) << false;
    QTest::newRow("open, chosen") << int(AppCore::FILE_DIALOG_MODE_OPEN_FILE) << true;
    QTest::newRow("save, chosen") << int(AppCore::FILE_DIALOG_MODE_SAVE_FILE) << true;
    QTest::newRow("folder, chosen") << int(AppCore::FILE_DIALOG_MODE_OPEN_FOLDER) << true;
    QTest::newRow("folder, cancelled") << int(AppCore::FILE_DIALOG_MODE_OPEN_FOLDER) << false;
}

void TestAppCoreQml::fileDialogAnswers()
{
    QFETCH(int, mode);
    QFETCH(bool, accept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This file has to exist on disk, since the open rows select it in the dialog.
    const QString file = dir.filePath(QStringLiteral("project.esf"));
    QFile touch(file);
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();
    // Saving picks a new name (an existing one would ask to overwrite).
    const QString chosen = mode == AppCore::FILE_DIALOG_MODE_SAVE_FILE ? dir.filePath(QStringLiteral("new.esf")) : file;
    // A cancel gives an empty path in each mode. An accepted folder dialog gives the folder
    // itself, the other modes the chosen file.
    const QString expected = !accept ? QString()
        : mode == AppCore::FILE_DIALOG_MODE_OPEN_FOLDER ? dir.path() : chosen;

    // Answers the modal dialog the way a user would.
    FileDialogAnswer answer(mode == AppCore::FILE_DIALOG_MODE_OPEN_FOLDER ? dir.path() : chosen,
                            accept ? FileDialogAnswer::Accept : FileDialogAnswer::Cancel);
    QSignalSpy accepted(m_core.get(), &AppCore::mainFileDialogAccepted);
    const QString result = m_core->fileDialog(mode, QStringLiteral("Choose"), QStringLiteral("esf"), QString(),
                                              dir.path(), {QStringLiteral("*.esf"), QStringLiteral("*.xml")},
                                              QStringLiteral("the tag"));
    QCOMPARE(result, expected);
    // The dialog must have opened in the folder passed to it, also when it is then cancelled.
    QCOMPARE(answer.folder(), dir.path());
    // The filters reach the dialog as separate patterns, joined here with a comma for the
    // comparison. They are left out of the check for folders, where no file is chosen.
    if (mode != AppCore::FILE_DIALOG_MODE_OPEN_FOLDER)
        QCOMPARE(answer.nameFilters(), QStringLiteral("*.esf,*.xml"));
    // Also a cancel reports, with an empty path.
    QCOMPARE(accepted.count(), 1);
    // The tag comes back unchanged next to the path, so a receiver can tell which request the
    // answer belongs to.
    QCOMPARE(accepted.first(), (QVariantList{QStringLiteral("the tag"), expected}));
    // A later selection from the documents' own dialog carries the same tag.
    m_core->onFileDialogSelected(QStringLiteral("/somewhere/else.esf"));
    QCOMPARE(accepted.count(), 2);
    QCOMPARE(accepted.last(), (QVariantList{QStringLiteral("the tag"), QStringLiteral("/somewhere/else.esf")}));
}

void TestAppCoreQml::fileDialogModeRefused()
{
    QSignalSpy accepted(m_core.get(), &AppCore::mainFileDialogAccepted);
    // Must be announced before the call. It also makes the message mandatory, because QtTest fails
    // the test if an announced message does not appear.
    QTest::ignoreMessage(QtCriticalMsg, "File dialog mode 3 not supported, aborting");
    QCOMPARE(m_core->fileDialog(3, QStringLiteral("Choose"), QString(), QString(), QDir::tempPath(), {},
                                QStringLiteral("t")),
             QString());
    // Unlike a cancel, a refused mode emits nothing, so a caller waiting for the signal gets only
    // the empty return value.
    QCOMPARE(accepted.count(), 0);
}

void TestAppCoreQml::folderContent_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("dirsOnly");
    QTest::addColumn<QStringList>("titles");
    // The folder "c.json" looks like a file by its name. It is listed among the folders, ahead of
    // the files, in each row.
    const QStringList folders{"a_dir", "b_dir", "c.json"};
    QTest::newRow("everything") << QStringList() << false
                                << folders + QStringList{"notes.txt", "x.json", "y.json"};
    // The blanks around the pattern have to be trimmed, or it would match none of the files.
    QTest::newRow("one filter with blanks") << QStringList{" *.json "} << false
                                            << folders + QStringList{"x.json", "y.json"};
    // A file is listed if one of the patterns matches: notes.txt by the first, y.json by the
    // second, while x.json matches neither. The folders are listed although none of the patterns
    // fits "a_dir".
    QTest::newRow("two filters") << QStringList{"*.txt", "y.*"} << false << folders + QStringList{"notes.txt", "y.json"};
    QTest::newRow("folders only") << QStringList{"*.json"} << true << folders;
}

void TestAppCoreQml::folderContent()
{
    QFETCH(QStringList, filters);
    QFETCH(bool, dirsOnly);
    QFETCH(QStringList, titles);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The entries are created out of alphabetical order, so the sorted result has to come from the
    // core and not from the order of creation.
    for (const QString folder : {"b_dir", "a_dir", "c.json"})
        QVERIFY(QDir(dir.path()).mkdir(folder));
    for (const QString name : {"y.json", "notes.txt", "x.json"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The caller takes over the model. The check at the end that it has no parent belongs to this,
    // as a parent would delete it a second time.
    std::unique_ptr<PrefModel> model(m_core->getFolderContent(dir.path(), filters, dirsOnly));
    QVERIFY(model);
    // Checks the general rules for item models and reports a breach as a test failure. It is
    // declared after the model and therefore destroyed before it.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList seen;
    for (int row = 0; row < model->count(); ++row) {
        PrefModelElement *entry = model->get(row);
        seen.append(entry->entryTitle);
        // The target is the name to append to the folder.
        QCOMPARE(entry->entryTarget, entry->entryTitle);
        // The arrow marks entries that can be entered. For "c.json" it must be set, so it has to
        // follow the real type on disk and not the file name.
        QCOMPARE(entry->entryEnableArrow, QFileInfo(dir.filePath(entry->entryTitle)).isDir());
    }
    QCOMPARE(seen, titles);
    QVERIFY(!model->parent());
}

void TestAppCoreQml::folderMissing()
{
    const QString path = QDir::tempPath() + QStringLiteral("/no-such-folder-here");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Directory %1 not existing!").arg(path)));
    // A missing folder gives an empty model instead of null, so callers can use the result without
    // a special case.
    std::unique_ptr<PrefModel> model(m_core->getFolderContent(path, {}, false));
    QVERIFY(model);
    QCOMPARE(model->count(), 0);
}

void TestAppCoreQml::drives()
{
    std::unique_ptr<PrefModel> model(m_core->getDrives());
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Builds the expected list from the volumes mounted on the machine running the test, as no
    // fixed list would fit. The order counts too: it has to be that of mountedVolumes().
    QStringList expected;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // The trailing slash is dropped, so "/" becomes an empty target while "/home" stays as it
        // is. A name can then be appended to each of them with a single slash between.
        QString root = volume.rootPath();
        if (root.endsWith(QLatin1Char('/')))
            root.chop(1);
        // Joins name and target into one text, so that a single comparison covers both and shows
        // them together on failure.
        expected.append(volume.displayName() + QLatin1Char('|') + root);
    }
    QStringList seen;
    for (int row = 0; row < model->count(); ++row) {
        PrefModelElement *entry = model->get(row);
        QCOMPARE(entry->entrySubtitle, entry->entryTarget);
        QVERIFY(entry->entryEnableArrow);
        seen.append(entry->entryTitle + QLatin1Char('|') + entry->entryTarget);
    }
    QCOMPARE(seen, expected);
}

void TestAppCoreQml::scanResults()
{
    QSignalSpy results(m_core.get(), &AppCore::processScanDevicesResult);
    // The four columns are compared below as tag, title, subtitle and target of an entry, in this
    // order.
    const QList<QStringList> rows{{"10.0.0.7", "panel-7.local", "SN0007", "Living room"},
                                  {"10.0.0.9", "panel-9.local", "SN0009", "Office"}};
    // Called by name, so the argument types are matched as text at run time; QVERIFY catches a
    // name or type that does not match. The core lives in this thread, so the slot has finished
    // when the call returns.
    QVERIFY(QMetaObject::invokeMethod(m_core.get(), "onProcessScanDevicesResult",
                                      Q_ARG(QList<QStringList>, rows), Q_ARG(bool, true)));
    QCOMPARE(results.count(), 1);
    // The core keeps ownership of the model. QPointer only watches it and turns null on deletion,
    // which the last check of this test relies on.
    QPointer<PrefModel> first = results.first().at(0).value<PrefModel *>();
    QVERIFY(first);
    QCOMPARE(results.first().at(1).toBool(), true);
    QAbstractItemModelTester tester(first.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(first->count(), 2);
    for (int row = 0; row < rows.size(); ++row) {
        PrefModelElement *entry = first->get(row);
        QCOMPARE((QStringList{entry->entryTag, entry->entryTitle, entry->entrySubtitle, entry->entryTarget}), rows.at(row));
    }

    // The next result replaces the list; the old one goes.
    QVERIFY(QMetaObject::invokeMethod(m_core.get(), "onProcessScanDevicesResult",
                                      Q_ARG(QList<QStringList>, rows.mid(1)), Q_ARG(bool, false)));
    QCOMPARE(results.count(), 2);
    QCOMPARE(results.last().at(0).value<PrefModel *>()->count(), 1);
    // Runs the event loop while it retries, so a deletion that the core only scheduled counts as
    // well.
    QTRY_VERIFY(first.isNull());
}

void TestAppCoreQml::saveConfiguration()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The instance is shared by the whole process, so the folder has to be set before the reads
    // below. The path ends in a slash because file names are appended to it directly.
    DbMan *db = DbMan::getInstance();
    db->configFolderPath = dir.path() + QStringLiteral("/conf/");
    db->readUserPref();
    db->readDevices();
    const QString userPref = db->configFolderPath + QStringLiteral("user_pref.json");
    const QString devices = db->configFolderPath + QStringLiteral("devices.json");
    // Clears files that may be there after the reads, so a file found later can only come from
    // saveConfiguration().
    QFile::remove(userPref);
    QFile::remove(devices);

    // The argument selects a single file: false writes the user preferences, true writes the
    // device list, and the other file is left alone in both cases.
    m_core->saveConfiguration(false);
    QVERIFY(QFile::exists(userPref));
    QVERIFY(!QFile::exists(devices));

    // Without this removal the preferences from the first save would still be there, and the last
    // check could not show that the second save leaves them out.
    QVERIFY(QFile::remove(userPref));
    m_core->saveConfiguration(true);
    QVERIFY(QFile::exists(devices));
    QVERIFY(!QFile::exists(userPref));
}

// A full QApplication is needed here, because the file dialogs opened through the core are
// widgets.
QTEST_MAIN(TestAppCoreQml)
#include "tst_appcore_qml.moc"
