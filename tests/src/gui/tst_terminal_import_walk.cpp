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
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {


} // namespace

class TestTerminalImportWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestTerminalImportWalk(AppCore *core)
        : m_gui(core)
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
    void openPage();
    // A copy of the test project whose name ends as terminal projects do.
    QString terminalFile(const QString &name, const QByteArray &content = QByteArray());
    QQuickItem *visibleNamed(const QString &name) const;

    GuiDriver m_gui;
    QTemporaryDir m_files;
};

void TestTerminalImportWalk::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QVERIFY(m_files.isValid());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    const QString faults = GuiMessages::takeFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestTerminalImportWalk::init()
{
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    GuiMessages::take();
}

void TestTerminalImportWalk::cleanup()
{
    ConvTerminal::setTerminalSupport(false);
    const bool back = m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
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
    QVERIFY2(m_gui.titleIs(QStringLiteral("Export/Import")), qPrintable(m_gui.navTitle()));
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

QQuickItem *TestTerminalImportWalk::visibleNamed(const QString &name) const
{
    for (QQuickItem *item : m_gui.visibleItems()) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// As shipped: the file is refused with the product's text, nothing restored.
void TestTerminalImportWalk::productSaysNotSupported()
{
    QVERIFY(!Info::getAppTerminalSupport());
    openPage();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    m_gui.answerFileDialog(terminalFile(QStringLiteral("haus")));
    // The refusal is an error box, which logs its text as one.
    GuiMessages::expect(QtCriticalMsg, m_gui.shown(QStringLiteral("Import failed!")) + QStringLiteral(". ")
                                           + m_gui.shown(QStringLiteral("Terminal import not supported")));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("Terminal import not supported")));
    m_gui.shootDesigns(QStringLiteral("config_export_import_terminal_refused"));
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QCOMPARE(statuses.count(), 0);
    QTRY_COMPARE(DbMan::getInstance()->getCterminal(), nullptr);
}

void TestTerminalImportWalk::unreadableFileEndsWithItsBox()
{
    ConvTerminal::setTerminalSupport(true);
    openPage();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    m_gui.answerFileDialog(terminalFile(QStringLiteral("broken"), QByteArray("<configuration><header>")));
    // The reader's own message and the error box's text.
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QStringLiteral(
                                           "^Encountered xml reader error \\d+ while procesing token: configuration, header$")));
    GuiMessages::expect(QtCriticalMsg, m_gui.shown(QStringLiteral("Import failed!")) + QStringLiteral(". ")
                                           + m_gui.shown(QStringLiteral("Unknown error")));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("Unknown error")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Import failed!")));
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QCOMPARE(statuses.count(), 0);
    QTRY_COMPARE(DbMan::getInstance()->getCterminal(), nullptr);
}

// Two projects: the first is chosen, then the floor question is cancelled.
void TestTerminalImportWalk::cancelledFloorQuestionLeavesNoTrace()
{
    ConvTerminal::setTerminalSupport(true);
    openPage();
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    const QByteArray floors = "<floors><floor><name>Ground</name></floor><floor><name>Attic</name></floor></floors>";
    m_gui.answerFileDialog(terminalFile(QStringLiteral("two"),
                                  "<configuration><header><file><version>1</version></file></header><projects>"
                                  "<project><name>Alpha</name>" + floors + "</project>"
                                  "<project><name>Beta</name>" + floors + "</project></projects></configuration>"));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(visibleNamed(QStringLiteral("terminalProjectTumbler")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Project selection")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Alpha")));
    m_gui.shootDesigns(QStringLiteral("config_export_import_terminal_projects"));
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QTRY_VERIFY(visibleNamed(QStringLiteral("terminalFloorList")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Floor selection")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Attic")));
    QCOMPARE(DbMan::getInstance()->getCterminal()->getProjectIndex(), 0);
    // OK waits for a ticked floor.
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("Cancel")));
    QTRY_COMPARE(DbMan::getInstance()->getCterminal(), nullptr);
    QCOMPARE(statuses.count(), 0);
}

void TestTerminalImportWalk::floorsChosenAndRestored()
{
    ConvTerminal::setTerminalSupport(true);
    DbMan *db = DbMan::getInstance();
    openPage();
    QSignalSpy statuses(db, &DbMan::backupRestoreStatusChanged);
    m_gui.answerFileDialog(terminalFile(QStringLiteral("haus")));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(visibleNamed(QStringLiteral("terminalFloorList")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("EG")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("OG")));
    m_gui.shootDesigns(QStringLiteral("config_export_import_terminal_floors"));

    for (const char *name : {"terminalFloor_0", "terminalFloor_1"}) {
        QQuickItem *row = visibleNamed(QLatin1String(name));
        QVERIFY(row);
        QQuickItem *label = row->findChild<QQuickItem *>(QStringLiteral("label"));
        QVERIFY(label);
        QVERIFY(m_gui.clickItem(label));
        QTRY_VERIFY(row->property("checked").toBool());
    }
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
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
    QTRY_VERIFY_WITH_TIMEOUT(
        m_gui.windowShowsText(QStringLiteral("Terminal import done, please configure the created KNX driver.")), 20000);
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    // KNX datapoints on a BAOS panel: the item model reports their group
    // addresses at each reload.
    int reports = 0;
    const QString faults = m_gui.takeFaultsBesideGroupAddressReports(&reports);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(reports > 0);
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    options.preferences.insert(QStringLiteral("log_enabled"), true);
    return GuiWalk::run<TestTerminalImportWalk>(argc, argv, options);
}

#include "tst_terminal_import_walk.moc"
