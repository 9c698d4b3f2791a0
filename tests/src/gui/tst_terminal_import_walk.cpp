// The terminal branch of the export and import page as a user meets it: the
// real program core on the real main window with the demo data. The product
// ships without terminal import, and picking a terminal project answers with
// its "not supported" box. With the import switched on (as the tests build
// it) and a panel in KNX mode, the page asks for the floors of the project
// made for the tests, converts the ticked ones and restores the result: the
// rooms of the project are the panel's, and the driver hint follows. A
// cancelled floor question ends the import without a trace, and an
// unreadable file ends it with its box. Any QML warning, error or binding
// loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk also writes a picture of the floor question in the light and the
// dark design.
#include "AppCore.h"
#include "ConvTerminal.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "Info.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "Theme.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

// Preloaded documents that later work brings (as in the page walk).
const QStringList laterDocuments{
    QStringLiteral("qrc:/elements/templates/Rendering.qml"),
    QStringLiteral("qrc:/elements/templates/Room.qml"),
    QStringLiteral("qrc:/scheduler/SCSchedulePanorama.qml"),
    QStringLiteral("qrc:/scheduler/SCScheduleOverview.qml"),
    QStringLiteral("qrc:/scheduler/SCScheduleDetail.qml"),
    QStringLiteral("qrc:/scheduler/SCTaskDetail.qml"),
    QStringLiteral("qrc:/sequence/SQOverview.qml"),
    QStringLiteral("qrc:/sequence/SQActionlist.qml"),
};

// Messages of the test's surroundings, not of the program.
const QStringList surroundings{
    QStringLiteral("due to small screen"),
    QStringLiteral("This plugin does not support propagateSizeHints()"),
};

bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Every visible item of the window, popups included.
QList<QQuickItem *> visibleItems(QQuickWindow *window)
{
    QList<QQuickItem *> items;
    if (!window)
        return items;
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.0)
            continue;
        items << item;
        pending << item->childItems();
    }
    return items;
}

} // namespace

class TestTerminalImportWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestTerminalImportWalk(AppCore *core)
        : m_core(core)
        , m_gui(core)
        , m_screens(qEnvironmentVariable("TRELMARK_SCREENS_DIR"))
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void productSaysNotSupported();
    void unreadableFileEndsWithItsBox();
    void cancelledFloorQuestionLeavesNoTrace();
    void floorsChosenAndRestored();

private:
    void loginAdministrator();
    void openPage();
    // A copy of the test project whose name ends as terminal projects do.
    QString terminalFile(const QString &name, const QByteArray &content = QByteArray());
    void answerFileDialog(const QString &path);
    bool clickEntry(const QString &title);
    bool windowShowsText(const QString &text) const;
    QQuickItem *visibleNamed(const QString &name) const;
    bool clickDialogButton(const QString &label);
    void shoot(const QString &name);

    AppCore *m_core;
    GuiDriver m_gui;
    QString m_screens;
    QTemporaryDir m_files;
    QString m_dialogAnswer;
};

void TestTerminalImportWalk::initTestCase()
{
    GuiMessages::take();
    QVERIFY(m_files.isValid());
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_gui.waitForPrefWindow(), "the preferences window did not load");
    loginAdministrator();
    const QStringList faults = GuiMessages::faults(GuiMessages::take());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTerminalImportWalk::init()
{
    loginAdministrator();
    GuiMessages::take();
}

void TestTerminalImportWalk::loginAdministrator()
{
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_gui.waitForPrefWindow(), "the preferences window did not load");
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    Theme *theme = Theme::getInstance();
    if (theme->getCur_user() == QLatin1String("99"))
        return;
    const QString mode = QStringLiteral("Configuration mode");
    QString why;
    QQuickItem *page = m_gui.currentPage();
    if (m_gui.entryData(page, m_gui.entryRow(page, mode), PrefModel::ROLE_SWITCH_CHECKED).toBool())
        QVERIFY2(m_gui.toggleEntrySwitch(mode, &why), qPrintable(why));
    QVERIFY2(m_gui.toggleEntrySwitch(mode, &why), qPrintable(why));
    QTRY_COMPARE(theme->getCur_user(), QStringLiteral("99"));
}

void TestTerminalImportWalk::cleanup()
{
    m_dialogAnswer.clear();
    ConvTerminal::setTerminalSupport(false);
    const bool back = m_gui.backToFirstPage();
    GuiDriver::setDesign(Theme::THEME_INDEX_LIGHT);
    m_gui.waitForFrame();
    const QStringList faults = GuiMessages::faults(GuiMessages::take());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestTerminalImportWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

void TestTerminalImportWalk::openPage()
{
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    QCOMPARE(m_gui.navTitle(), QStringLiteral("Export/Import"));
}

QString TestTerminalImportWalk::terminalFile(const QString &name, const QByteArray &content)
{
    const QString path = m_files.filePath(name + QLatin1Char('.') + Info::getAppTerminalSuffix());
    QFile::remove(path);
    if (content.isNull()) {
        if (!QFile::copy(QFINDTESTDATA("../import/data/terminal/project.xml"), path))
            qFatal("cannot copy the test project");
    } else {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the test file");
    }
    return path;
}

void TestTerminalImportWalk::answerFileDialog(const QString &path)
{
    m_dialogAnswer = path;
    auto *poll = new QTimer(this);
    poll->setInterval(50);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        dialog->selectFile(m_dialogAnswer);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start();
    QTimer::singleShot(15000, poll, [poll] { poll->deleteLater(); });
}

bool TestTerminalImportWalk::clickEntry(const QString &title)
{
    QQuickItem *page = m_gui.currentPage();
    const int row = m_gui.entryRow(page, title);
    return row >= 0 && m_gui.clickItem(m_gui.entryCell(page, row));
}

bool TestTerminalImportWalk::windowShowsText(const QString &text) const
{
    for (QQuickItem *item : visibleItems(m_gui.window())) {
        const QVariant shown = item->property("text");
        if (shown.userType() == QMetaType::QString && shown.toString().contains(text))
            return true;
    }
    return false;
}

QQuickItem *TestTerminalImportWalk::visibleNamed(const QString &name) const
{
    for (QQuickItem *item : visibleItems(m_gui.window())) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

bool TestTerminalImportWalk::clickDialogButton(const QString &label)
{
    QQuickItem *button = nullptr;
    const bool found = waitUntil([&] {
        for (QQuickItem *item : visibleItems(m_gui.window())) {
            if (item->metaObject()->indexOfSignal("clicked()") < 0 || !item->isEnabled())
                continue;
            if (item->property("text").toString().compare(label, Qt::CaseInsensitive) == 0) {
                button = item;
                return true;
            }
        }
        return false;
    });
    if (!found || !m_gui.clickItem(button))
        return false;
    return waitUntil([&] { return !visibleItems(m_gui.window()).contains(button); });
}

void TestTerminalImportWalk::shoot(const QString &name)
{
    if (m_screens.isEmpty())
        return;
    QVERIFY(QDir().mkpath(m_screens));
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        GuiDriver::setDesign(design);
        QTest::qWait(300);
        const QImage image = m_gui.grab();
        const QString file = m_screens + QLatin1Char('/') + name
                             + (design == Theme::THEME_INDEX_DARK ? QStringLiteral("_dark") : QStringLiteral("_light"))
                             + QStringLiteral(".png");
        QVERIFY2(!image.isNull() && image.save(file), qPrintable(name));
    }
    GuiDriver::setDesign(Theme::THEME_INDEX_LIGHT);
    QTest::qWait(300);
}

// As shipped: the file is refused with the product's text, nothing restored.
void TestTerminalImportWalk::productSaysNotSupported()
{
    QVERIFY(!Info::getAppTerminalSupport());
    openPage();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    answerFileDialog(terminalFile(QStringLiteral("haus")));
    QVERIFY(clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(windowShowsText(QStringLiteral("Terminal import not supported")));
    shoot(QStringLiteral("config_export_import_terminal_refused"));
    QVERIFY(clickDialogButton(QStringLiteral("OK")));
    QCOMPARE(statuses.count(), 0);
    QTRY_COMPARE(DbMan::getInstance()->getCterminal(), nullptr);
}

void TestTerminalImportWalk::unreadableFileEndsWithItsBox()
{
    ConvTerminal::setTerminalSupport(true);
    openPage();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    answerFileDialog(terminalFile(QStringLiteral("broken"), QByteArray("<configuration><header>")));
    QVERIFY(clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(windowShowsText(QStringLiteral("Unknown error")));
    QVERIFY(windowShowsText(QStringLiteral("Import failed!")));
    QVERIFY(clickDialogButton(QStringLiteral("OK")));
    QCOMPARE(statuses.count(), 0);
    QTRY_COMPARE(DbMan::getInstance()->getCterminal(), nullptr);
    // The reader's own message is the only line the import leaves.
    const QStringList faults = GuiMessages::faults(GuiMessages::take());
    for (const QString &fault : faults)
        QVERIFY2(fault.contains(QStringLiteral("Encountered xml reader error")), qPrintable(fault));
}

// Two projects: the first is chosen, then the floor question is cancelled.
void TestTerminalImportWalk::cancelledFloorQuestionLeavesNoTrace()
{
    ConvTerminal::setTerminalSupport(true);
    openPage();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    const QByteArray floors = "<floors><floor><name>Ground</name></floor><floor><name>Attic</name></floor></floors>";
    answerFileDialog(terminalFile(QStringLiteral("two"),
                                  "<configuration><header><file><version>1</version></file></header><projects>"
                                  "<project><name>Alpha</name>" + floors + "</project>"
                                  "<project><name>Beta</name>" + floors + "</project></projects></configuration>"));
    QVERIFY(clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(visibleNamed(QStringLiteral("terminalProjectTumbler")));
    QVERIFY(windowShowsText(QStringLiteral("Project selection")));
    QVERIFY(windowShowsText(QStringLiteral("Alpha")));
    shoot(QStringLiteral("config_export_import_terminal_projects"));
    QVERIFY(clickDialogButton(QStringLiteral("OK")));
    QTRY_VERIFY(visibleNamed(QStringLiteral("terminalFloorList")));
    QVERIFY(windowShowsText(QStringLiteral("Floor selection")));
    QVERIFY(windowShowsText(QStringLiteral("Attic")));
    QCOMPARE(DbMan::getInstance()->getCterminal()->getProjectIndex(), 0);
    // OK waits for a ticked floor.
    QVERIFY(clickDialogButton(QStringLiteral("Cancel")));
    QTRY_COMPARE(DbMan::getInstance()->getCterminal(), nullptr);
    QCOMPARE(statuses.count(), 0);
}

void TestTerminalImportWalk::floorsChosenAndRestored()
{
    ConvTerminal::setTerminalSupport(true);
    DbMan *db = DbMan::getInstance();
    openPage();
    QSignalSpy statuses(db, &DbMan::backupRestoreStatusChanged);
    answerFileDialog(terminalFile(QStringLiteral("haus")));
    QVERIFY(clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(visibleNamed(QStringLiteral("terminalFloorList")));
    QVERIFY(windowShowsText(QStringLiteral("EG")));
    QVERIFY(windowShowsText(QStringLiteral("OG")));
    shoot(QStringLiteral("config_export_import_terminal_floors"));

    for (const char *name : {"terminalFloor_0", "terminalFloor_1"}) {
        QQuickItem *row = visibleNamed(QLatin1String(name));
        QVERIFY(row);
        QQuickItem *label = row->findChild<QQuickItem *>(QStringLiteral("label"));
        QVERIFY(label);
        QVERIFY(m_gui.clickItem(label));
        QTRY_VERIFY(row->property("checked").toBool());
    }
    QVERIFY(clickDialogButton(QStringLiteral("OK")));
    QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty()
                                 && statuses.constLast().at(0).toInt() == DbMan::DBMAN_RESTORE_STATUS_DONE,
                             20000);
    QCOMPARE(statuses.constFirst().at(0).toInt(), int(DbMan::DBMAN_RESTORE_STATUS_STARTED));
    QTRY_COMPARE(db->getCterminal(), nullptr);

    // The project's rooms are the panel's now.
    QTRY_VERIFY_WITH_TIMEOUT(db->getElement_store()->getRoom(QStringLiteral("9"))
                                 && db->getElement_store()->getRoom(QStringLiteral("9"))->getName()
                                        == QLatin1String("OG.Bath"),
                             20000);
    QVERIFY(m_gui.waitForInterface());
    QTRY_VERIFY_WITH_TIMEOUT(windowShowsText(QStringLiteral("please configure the created KNX driver")), 20000);
    QVERIFY(clickDialogButton(QStringLiteral("OK")));
}

int main(int argc, char **argv)
{
    QStringList testArguments;
    for (int i = 0; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);

    if (!GuiDriver::writeUserPref({{QStringLiteral("demo_mode"), true},
                                   {QStringLiteral("discl_update"), true},
                                   {QStringLiteral("language"), QStringLiteral("en_EN")},
                                   {QStringLiteral("log_enabled"), true},
                                   {QStringLiteral("theme"), 0}})) {
        std::fprintf(stderr, "cannot write the user preferences\n");
        return 1;
    }

    GuiMessages::setTolerated(laterDocuments + surroundings);
    GuiMessages::install();

    auto *core = new AppCore();
    TestTerminalImportWalk walk(core);
    int result = 1;
    bool started = false;
    QObject::connect(core, &AppCore::appGuiStatusChanged, core, [&](int status) {
        if (started)
            return;
        if (status == NetMan::APP_GUI_STATUS_UNINITIALIZED) {
            QTimer::singleShot(180000, core, [&] {
                if (!started) {
                    std::fprintf(stderr, "the interface did not become ready\n");
                    QCoreApplication::exit(1);
                }
            });
        }
        if (status != NetMan::APP_GUI_STATUS_READY)
            return;
        started = true;
        QTimer::singleShot(0, core, [&] {
            result = QTest::qExec(&walk, testArguments);
            QCoreApplication::exit(result);
        });
    });
    const int exitCode = core->exec(argc, argv);
    delete core->application();

    const QStringList shutdown = GuiMessages::faults(GuiMessages::take());
    if (!shutdown.isEmpty()) {
        std::fprintf(stderr, "FAIL: messages while closing:\n%s\n", qPrintable(shutdown.join(QLatin1Char('\n'))));
        return 1;
    }
    return started ? exitCode : 1;
}

#include "tst_terminal_import_walk.moc"
