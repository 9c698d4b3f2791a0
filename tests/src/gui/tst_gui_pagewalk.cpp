// The page walk: the real program core on the real main window with the
// demo data. It opens the preferences through the header, opens every page
// through the entries a user clicks (and a few by keyboard), checks each
// page's title and a text it shows, and goes back. On the home page and
// every room of the runtime view a page whose tiles fit stays put and a
// tile's menu opens whole. It runs in every language and design (see
// CMakeLists.txt), where a raw value or an untranslated text on the screen
// fails it. Any QML warning, error or binding loop fails the walk. Qt's own
// file dialog, opened by the export, speaks the run's language too.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk also writes one picture of the main window and of every page, and
// one of the export's file dialog.
#include "AppCore.h"
#include "DbMan.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"
#include "PipeWaitGuard.h"
#include "PrefModel.h"
#include "QtCatalogue.h"
#include "QueuedWork.h"
#include "RoomPageCheck.h"
#include "Theme.h"
#include "UserPref.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString designName(int themeId)
{
    return themeId == Theme::THEME_INDEX_DARK ? QStringLiteral("dark") : QStringLiteral("light");
}

} // namespace

class TestGuiPageWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestGuiPageWalk(AppCore *core)
        : m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startupIsQuiet();
    void walk_data();
    void walk();
    void ruleEditor_data();
    void ruleEditor();
    void disabledInDemo_data();
    void disabledInDemo();
    void resourcesRefreshFromToolButton();
    void roomPages();
    void iconsFolderChosen();
    void exportDialogInLanguage();
    void restsOnceClosed();

private:
    void setDeveloperOptions(bool on);
    // The design of the run; both for the pictures.
    QList<int> designs() const
    {
        if (m_gui.shooting())
            return {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)};
        return {GuiDriver::runDesign()};
    }

    GuiDriver m_gui;
    bool m_devOptions = false;
    QStringList m_startupFaults;
};

void TestGuiPageWalk::initTestCase()
{
    m_startupFaults = GuiMessages::beginCases();
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_gui.waitForPrefWindow(), "the preferences window did not load");
    m_gui.shootDesigns(QStringLiteral("main"));
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    QVERIFY2(m_gui.titleIs(QStringLiteral("Settings")), qPrintable(m_gui.navTitle()));

    // The demo data starts without a login.
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    // The preferences lie over the locked runtime view: of the add buttons
    // only their own pages' show.
    auto *runtimeAdd = m_gui.root()->findChild<QQuickItem *>(QStringLiteral("mainAdminAddButton"));
    QVERIFY(runtimeAdd);
    QVERIFY(!runtimeAdd->isVisible());
    QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "hidePrefs"));
    QTRY_VERIFY(!m_gui.prefsShown());
    QTRY_VERIFY(runtimeAdd->isVisible());
    m_gui.shootDesigns(QStringLiteral("main_administrator"));
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences again");
    QVERIFY(!runtimeAdd->isVisible());
}

void TestGuiPageWalk::init()
{
    GuiMessages::take();
}

void TestGuiPageWalk::cleanup()
{
    const bool back = m_gui.backToFirstPage();
    if (m_devOptions)
        setDeveloperOptions(false);
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestGuiPageWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

void TestGuiPageWalk::startupIsQuiet()
{
    QVERIFY2(m_startupFaults.isEmpty(), qPrintable(m_startupFaults.join(QLatin1Char('\n'))));
}

// The developer options stay hidden unless unlocked on the about page; the
// walk unlocks them in the stored preferences as the unlock does.
void TestGuiPageWalk::setDeveloperOptions(bool on)
{
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    if (!pref)
        return;
    pref->setDev_enabled(on);
    m_devOptions = on;
}

void TestGuiPageWalk::walk_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<bool>("devOptions");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString app = Info::getAppInfoAppname();
    const QString local = QStringLiteral("Local App preferences");
    const QString about = m_gui.shown(QStringLiteral("About %1")).arg(app);
    const QString aboutTitle = m_gui.shown(QStringLiteral("%1 - Info")).arg(app);
    const QString version = m_gui.shown(QStringLiteral("Version")) + QLatin1Char(' ') + Info::getAppInfoVersion();
    const QString resourcesText = Info::baos_mode() ? QStringLiteral("Main memory") : QStringLiteral("Datapoints");

    for (const int design : designs()) {
        const QByteArray d = designName(design).toLatin1();
        auto row = [&](const char *tag) { return &QTest::newRow((QByteArray(tag) + "_" + d).constData()); };

        *row("settings") << design << QStringList() << false << false << "Settings" << "Configuration";
        *row("about") << design << QStringList{about} << false << false << aboutTitle << version;
        *row("app") << design << QStringList{local} << false << false << local << "Design";
        *row("app_design") << design << QStringList{local, "Design"} << false << false << local << "Dark";
        *row("config") << design << QStringList{"Configuration"} << false << false << "Configuration" << "Resources";
        *row("config_resources") << design << QStringList{"Configuration", "Resources"} << false << false
                                 << "Resources" << resourcesText;
        *row("config_plugins") << design << QStringList{"Configuration", "Plugins"} << false << false << "Plugins"
                               << "Astronomical clock";
        *row("config_plugins_astroclock") << design << QStringList{"Configuration", "Plugins", "Astronomical clock"}
                                          << false << false << "Astronomical clock" << "Settings";
        *row("config_visu") << design << QStringList{"Configuration", "Visualisation"} << false << false
                            << "Visualisation" << "Design";
        *row("config_drivers") << design << QStringList{"Configuration", "Drivers"} << false << false << "Drivers"
                               << "KNX";
        *row("config_notifications") << design << QStringList{"Configuration", "Notifications"} << false << false
                                     << "Notifications" << "Notifications sound duration";
        *row("config_users") << design << QStringList{"Configuration", "User management"} << false << false
                             << "User management" << "Permission matrix";
        *row("config_users_list") << design << QStringList{"Configuration", "User management", "Users"} << false
                                  << false << "Users" << "Administrator";
        *row("config_export_import") << design << QStringList{"Configuration", "Export/Import"} << false << false
                                     << "Export/Import" << "Export configuration";
        *row("config_rules") << design << QStringList{"Configuration", "Rules"} << false << false << "Rules"
                             << "Awning in";
        *row("app_language") << design << QStringList{local, "Language"} << false << false << local << "German";
        *row("app_gridlayout") << design << QStringList{local, "Grid layout"} << false << false << local << "SLIM";
        *row("app_orientation") << design << QStringList{local, "Orientation"} << false << false << local
                                << "Portrait";
        *row("app_log") << design << QStringList{local, "Log"} << false << false << local << "Enable logging";
        *row("app_log_level") << design << QStringList{local, "Log", "Log level"} << false << false << local
                              << "Debug";
        *row("app_dev") << design << QStringList{local, "Developer options"} << false << true << local
                        << "Cloud url";
        *row("app_dev_icons") << design << QStringList{local, "Developer options", "Icons directory"} << false
                              << true << local << "Internal";
        *row("keys_app_log") << design << QStringList{local, "Log"} << true << false << local << "Delete logs";
        *row("keys_config_resources") << design << QStringList{"Configuration", "Resources"} << true << false
                                      << "Resources" << resourcesText;
    }
}

void TestGuiPageWalk::walk()
{
    QFETCH(int, design);
    QFETCH(QStringList, entries);
    QFETCH(bool, byKeys);
    QFETCH(bool, devOptions);
    QFETCH(QString, title);
    QFETCH(QString, text);

    GuiDriver::setDesign(design);
    if (devOptions)
        setDeveloperOptions(true);
    QCOMPARE(m_gui.depth(), 1);

    for (const QString &entry : qAsConst(entries)) {
        QString why;
        const bool opened = byKeys ? m_gui.openEntryByKeys(entry, &why) : m_gui.openEntry(entry, &why);
        QVERIFY2(opened, qPrintable(why));
    }
    QCOMPARE(m_gui.depth(), entries.size() + 1);
    QVERIFY2(m_gui.titleIs(title), qPrintable(m_gui.navTitle()));
    QVERIFY2(m_gui.pageShowsText(m_gui.currentPage(), text),
             qPrintable(QStringLiteral("\"%1\" not among: %2").arg(text, m_gui.pageTexts(m_gui.currentPage()).join(" | "))));
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));

    // Back the way the user came: the button, or Escape after keys.
    for (int i = entries.size(); i > 0; --i) {
        QVERIFY2(m_gui.goBack(byKeys), qPrintable(QStringLiteral("back from level %1").arg(i)));
        QCOMPARE(m_gui.depth(), i);
    }
    QVERIFY2(m_gui.titleIs(QStringLiteral("Settings")), qPrintable(m_gui.navTitle()));
}

void TestGuiPageWalk::ruleEditor_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("rule");
    for (const int design : designs()) {
        const QByteArray d = designName(design).toLatin1();
        auto row = [&](const char *tag) { return &QTest::newRow((QByteArray(tag) + "_" + d).constData()); };
        *row("config_rule") << design << QStringLiteral("Ventilation with the light or the towel warmer");
        *row("config_rule_no_else") << design << QStringLiteral("Awning in");
        *row("config_rule_new") << design << QString();
    }
}

// The editor of a rule of the demo opened by the edit button of its row
// (one with two conditions, a then and an else; one without an else), and
// of a new rule opened by the add button: no box shows a raw value, before
// a target is chosen either.
void TestGuiPageWalk::ruleEditor()
{
    QFETCH(int, design);
    QFETCH(QString, rule);
    GuiDriver::setDesign(design);
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Rules"), &why), qPrintable(why));
    QQuickItem *list = m_gui.currentPage();
    QAbstractItemModel *rows = m_gui.pageRows(list);
    QVERIFY(rows);
    if (rule.isEmpty()) {
        auto *add = list->property("btnAdd").value<QQuickItem *>();
        QVERIFY(add && add->isEnabled());
        QVERIFY(m_gui.clickItem(add));
        QTRY_VERIFY(m_gui.titleIs(QStringLiteral("New rule")));
    } else {
        const int nameRole = rows->roleNames().key("name", -1);
        int row = -1;
        for (int i = 0; i < rows->rowCount() && row < 0; ++i) {
            if (rows->index(i, 0).data(nameRole).toString() == rule)
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(rule));
        // The last row comes up above the add button, over the list's footer.
        QObject *view = list->property("mainList").value<QObject *>();
        QVERIFY(view);
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
        // A right click slides the row's buttons out.
        QQuickItem *cell = m_gui.entryCell(list, row);
        QVERIFY(cell);
        QTest::mouseClick(m_gui.window(), Qt::RightButton, Qt::NoModifier,
                          cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
        auto *edit = cell->findChild<QQuickItem *>(QStringLiteral("editButton"));
        QVERIFY(edit);
        QTRY_VERIFY(edit->isVisible() && cell->x() < -cell->width() / 5);
        QVERIFY(m_gui.clickItem(edit));
        QTRY_COMPARE(m_gui.navTitle(), rule);
    }
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Enabled")));
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));
    // The then and else parts, further down the editor.
    if (m_gui.shooting()) {
        QQuickItem *flick = GuiDriver::findItem(m_gui.currentPage(), QStringLiteral("ruleFlick"));
        QQuickItem *then = GuiDriver::findItem(m_gui.currentPage(), QStringLiteral("ruleThen"));
        QVERIFY(flick && then);
        const qreal top = then->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        const qreal most = qMax(0.0, flick->property("contentHeight").toReal() - flick->height());
        flick->setProperty("contentY", qBound(0.0, top - 20, most));
        m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("_then_else"));
    }
}

// Entries disabled in demo mode are listed, and a click on them does
// nothing.
void TestGuiPageWalk::disabledInDemo_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("entry");

    QTest::newRow("devices") << QStringList() << "Devices";
}

void TestGuiPageWalk::disabledInDemo()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, entry);

    for (const QString &step : qAsConst(entries)) {
        QString why;
        QVERIFY2(m_gui.openEntry(step, &why), qPrintable(why));
    }
    QQuickItem *page = m_gui.currentPage();
    const int row = m_gui.entryRow(page, entry);
    QVERIFY2(row >= 0, qPrintable(entry + QStringLiteral(" is not listed")));
    QVERIFY(m_gui.entryData(page, row, PrefModel::ROLE_DISABLED).toBool());

    const int depth = m_gui.depth();
    QVERIFY(m_gui.clickItem(m_gui.entryCell(page, row)));
    // Nothing opens, once what the click queued has been delivered.
    QVERIFY(QueuedWork::deliver(3));
    QVERIFY(m_gui.waitForStackIdle());
    QCOMPARE(m_gui.depth(), depth);
    QCOMPARE(m_gui.currentPage(), page);
}

// The resources page offers the refresh button, which reads the counts again.
void TestGuiPageWalk::resourcesRefreshFromToolButton()
{
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Resources"), &why), qPrintable(why));
    QQuickItem *pref = m_gui.prefWindow();
    QCOMPARE(pref->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_REFRESH));
    GuiMessages::take();
    QVERIFY(m_gui.clickTool(AppCore::PREF_NAVBAR_TOOLBTN_REFRESH));
    bool reloaded = false;
    for (const GuiMessages::Message &m : GuiMessages::take())
        reloaded = reloaded || m.text.contains(QStringLiteral("Reload data limits page"));
    QVERIFY(reloaded);
    QVERIFY(m_gui.goBack());
    QCOMPARE(pref->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_NONE));
}

// The home page and every room of the runtime view, the preferences closed,
// for the administrator: a page whose tiles fit stays put under the wheel
// and a drag, and a tile's menu opens whole inside the window.
void TestGuiPageWalk::roomPages()
{
    AppCore *core = m_gui.core();
    QObject *runtime = core->getAppFrame();
    QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
    QVERIFY(m_gui.waitPrefsClosed());
    QStringList faults;
    for (const QString &room : QStringList{QString()} + core->getRooms()) {
        if (room.isEmpty()) {
            QMetaObject::invokeMethod(runtime, "gotoHome");
            QTRY_VERIFY(core->isCurrentHomepage());
        } else {
            core->gotoRoom(room);
            QTRY_COMPARE(core->getCurrentRoomId(), room);
        }
        QVERIFY(m_gui.waitForViewIdle());
        auto *page = core->getMainSwipeView()->property("currentItem").value<QQuickItem *>();
        QVERIFY(page);
        faults << RoomPageCheck(m_gui, page).faults();
    }
    QMetaObject::invokeMethod(runtime, "gotoHome");
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences again");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A folder of icons chosen on the developer's page, as the file dialog
// gives it: a copy of the built-in icons is used, every icon shown from it.
// The same folder once it holds a named pipe where an icon is read: the
// program never waits on it, keeps its own icons and logs why. The
// built-in icons chosen again.
void TestGuiPageWalk::iconsFolderChosen()
{
    setDeveloperOptions(true);
    QTemporaryDir icons;
    QVERIFY(icons.isValid());
    const QDir builtIns(QStringLiteral(":/design/icons/png"));
    for (const QString &name : builtIns.entryList(QDir::Files))
        QVERIFY(QFile::copy(builtIns.filePath(name), icons.filePath(name)));
    QString why;
    for (const QString &entry :
         {QStringLiteral("Local App preferences"), QStringLiteral("Developer options"), QStringLiteral("Icons directory")})
        QVERIFY2(m_gui.openEntry(entry, &why), qPrintable(why));
    const int depth = m_gui.depth();
    Theme *theme = Theme::getInstance();
    const QString builtIn = theme->getIconPath();
    const auto choose = [&](const QString &entry, const QString &folder) {
        if (!folder.isEmpty())
            m_gui.answerFileDialog(folder);
        QVERIFY(m_gui.clickEntry(m_gui.shown(entry)));
        QTRY_COMPARE(m_gui.depth(), depth - 1);
        QVERIFY(m_gui.waitForStackIdle());
        QVERIFY(m_gui.waitForStill());
    };

    choose(QStringLiteral("Custom"), icons.path());
    QCOMPARE(theme->getIconPath(), QStringLiteral("file://") + icons.path() + QLatin1Char('/'));
    QCOMPARE(theme->getSourcePrefNavBarBack(), theme->getIconPath() + QStringLiteral("ico_pref_back"));

    const QString pipe = icons.filePath(QStringLiteral("ico_pref_back.png"));
    QVERIFY(QFile::remove(pipe) && PipeWaitGuard::makePipe(pipe));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Icons directory"), &why), qPrintable(why));
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Icons folder .* not used, %1 in it is not a file$")
                                                             .arg(QRegularExpression::escape(pipe))));
    {
        // A program that waits on the pipe is let go, and fails here.
        PipeWaitGuard guard(pipe);
        choose(QStringLiteral("Custom"), icons.path());
        guard.stop();
        QVERIFY2(guard.released() == 0, "the program waited in open() on the pipe until the test wrote to it");
    }
    QCOMPARE(theme->getIconPath(), builtIn);
    QCOMPARE(theme->getSourcePrefNavBarBack(), builtIn + QStringLiteral("ico_pref_back"));
    QVERIFY(PipeWaitGuard::isPipe(pipe));

    QVERIFY2(m_gui.openEntry(QStringLiteral("Icons directory"), &why), qPrintable(why));
    choose(QStringLiteral("Internal"), QString());
    QCOMPARE(DbMan::getInstance()->getUser_pref()->getDev_design_icons_root_dir(), QString());
    QCOMPARE(theme->getIconPath(), builtIn);
}

// Export on the export and import page opens Qt's file dialog in the run's
// language: its labels and buttons say what Qt's own catalogue of that
// language says, and not Qt's English (which they say in English).
// Cancelled, it exports nothing: no box, no loading screen, the page stays,
// and its next export writes the file.
void TestGuiPageWalk::exportDialogInLanguage()
{
    const QtCatalogue qt(GuiDriver::runLanguage());
    QVERIFY2(qt.loaded(), qPrintable(qt.file() + QStringLiteral(" not read")));
    const QMap<QString, QString> expected = qt.saveDialogWords();
    const QMap<QString, QString> english = QtCatalogue(QStringLiteral("en_EN")).saveDialogWords();

    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    QQuickItem *page = m_gui.currentPage();
    const int depth = m_gui.depth();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    m_gui.cancelFileDialog(QStringLiteral("config_export_dialog"));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    const FileDialogAnswer *answer = m_gui.fileDialogAnswer();
    QVERIFY(answer);
    QTRY_VERIFY(answer->seen() && !QApplication::activeModalWidget());

    QStringList faults;
    for (auto word = expected.cbegin(); word != expected.cend(); ++word) {
        const QString shown = answer->words().value(word.key());
        if (word.value().isEmpty())
            faults << QStringLiteral("%1: no text in %2").arg(word.key(), qt.file());
        else if (shown != word.value())
            faults << QStringLiteral("%1 shows \"%2\", Qt's catalogue says \"%3\"")
                          .arg(word.key(), shown, word.value());
        else if (!qt.english() && shown == english.value(word.key()))
            faults << QStringLiteral("%1 shows Qt's English \"%2\"").arg(word.key(), shown);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // Nothing exported, once what the cancel queued has been delivered; no
    // box and, at once, no loading screen over the page.
    QVERIFY(QueuedWork::deliver(3));
    QCOMPARE(statuses.count(), 0);
    QVERIFY2(!m_gui.openBox(), qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY2(m_gui.waitForInterface(0), "a loading screen covers the page");
    QCOMPARE(m_gui.depth(), depth);
    QCOMPARE(m_gui.currentPage(), page);

    // The page's next export writes the file.
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString chosen = files.filePath(QStringLiteral("walk-export"));
    m_gui.answerFileDialog(chosen);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty() && statuses.constLast().at(0).toInt() == DbMan::DBMAN_BACKUP_STATUS_DONE,
                             20000);
    QCOMPARE(statuses.constFirst().at(0).toInt(), int(DbMan::DBMAN_BACKUP_STATUS_STARTED));
    QVERIFY2(QFileInfo(chosen + QLatin1Char('.') + Info::getAppConfFileSuffixExport()).size() > 0, qPrintable(chosen));
    if (Info::baos_mode()) {
        QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("Sofware Update")));
        QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    }
    QVERIFY(m_gui.waitForInterface());
}

// Every page the walk opened is closed with the preferences: none of them
// keeps the interface awake from out of sight.
void TestGuiPageWalk::restsOnceClosed()
{
    QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
    QVERIFY(m_gui.waitPrefsClosed());
    QMetaObject::invokeMethod(m_gui.core()->getAppFrame(), "gotoHome");
    QTRY_VERIFY(m_gui.core()->isCurrentHomepage());
    QVERIFY(m_gui.waitForViewIdle());
    QVERIFY(m_gui.waitForStill());
    QString why;
    QVERIFY2(m_gui.restsUntouched(&why), qPrintable(why));
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences again");
}

int main(int argc, char **argv)
{
    // With local logging on, which the log pages show.
    GuiWalk::Options options;
    options.preferences.insert(QStringLiteral("log_enabled"), true);
    return GuiWalk::run<TestGuiPageWalk>(argc, argv, options);
}

#include "tst_gui_pagewalk.moc"
