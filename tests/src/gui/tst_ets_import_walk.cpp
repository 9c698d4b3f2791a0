// The ETS import as a user runs it, on the real program core with the demo
// data: the entry page with its validation boxes, the file dialog, the bus
// choice, the options and the rule editor; the whole import wizard, with a
// type chosen on the type pages, into the panel's datapoints, ending with
// the count of lines skipped; closing the wizard asks first; an
// unreadable file, and a named pipe chosen in the file dialog, end it with
// its box; a file whose layout cannot be told
// is imported with a warning. Any QML warning, error or binding loop fails
// the walk.
//
// The demo panel runs in KNX BAOS mode, where the configuration menu lists
// no datapoints: the entry page is pushed by name on the configuration
// menu, as the program's own road for a file handed to it does (that road
// needs a chosen device, which the demo has not).
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes a picture of every page it shows, light and dark.
#include "AppCore.h"
#include "DbMan.h"
#include "DriverModelKnx.h"
#include "DriverStore.h"
#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "PipeWaitGuard.h"
#include "PrefModel.h"
#include "Theme.h"

#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

namespace {

const QString EntryPage = QStringLiteral("config/datapoints/ets_import/PEtsImport");

DbMan *dbman()
{
    return DbMan::getInstance();
}

DriverStore *drivers()
{
    return dbman()->getDriver_store();
}

ItemModel *items()
{
    return dbman()->getItem_store()->getModel();
}

std::unique_ptr<ps_object_item_t> itemByName(const QString &name)
{
    for (const QString &key : items()->getStoreKeys()) {
        std::unique_ptr<ps_object_item_t> copy(ItemModel::copyOfItem(key));
        if (copy && copy->getName() == name)
            return copy;
    }
    return nullptr;
}

QString fixture(const QString &name)
{
    return QStringLiteral(TRELMARK_ETS_DATA "/") + name;
}

} // namespace

class TestEtsImportWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestEtsImportWalk(AppCore *core)
        : m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entryPageOptionsAndRules();
    void wholeImportWithTypeChoice();
    void closingAsksAndUnreadableFileEnds();
    void namedPipeEndsWithItsBox();
    void uncertainLayoutIsShown();

private:
    bool clickTool(int type);
    // Pushes the entry page afresh on the configuration menu.
    QQuickItem *openEntryPage();
    // From the entry page on to the tasks page with an import of the file;
    // the depth of the entry page, or -1.
    int openTasksPage(const QString &file, bool rules);
    QString stateText(const QString &title);

    GuiDriver m_gui;
    QTemporaryDir m_files;
    QString m_busKey;
};

void TestEtsImportWalk::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QVERIFY(m_files.isValid());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    // The KNX bus the imported datapoints go to (its pages have a walk of
    // their own).
    QVERIFY(drivers());
    drivers()->request_knx_set_enable(true);
    const auto bus = std::make_unique<ps_object_drivers_knx_bus_t>();
    bus->setType(QStringLiteral("USB"));
    bus->setEnabled(true);
    bus->getParams()->setName(QStringLiteral("Walk bus"));
    bus->getParams()->setAddress(QStringLiteral("1.1.250"));
    m_busKey = drivers()->request_knx_add_bus(bus.get());
    QVERIFY(!m_busKey.isEmpty());
    QTRY_VERIFY(drivers()->getModelknx()->count() > 0);
}

void TestEtsImportWalk::init()
{
    GuiMessages::take();
}

void TestEtsImportWalk::cleanup()
{
    while (m_gui.openBox())
        m_gui.answerBox("btnOk") || m_gui.answerBox("btnNo");
    const bool back = m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestEtsImportWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

QQuickItem *TestEtsImportWalk::openEntryPage()
{
    QString why;
    if (!m_gui.openEntry(QStringLiteral("Configuration"), &why)) {
        qWarning().noquote() << why;
        return nullptr;
    }
    return m_gui.pushPage(EntryPage);
}

int TestEtsImportWalk::openTasksPage(const QString &file, bool rules)
{
    QVariantMap conf = dbman()->getEtsimportconf();
    conf.insert(QStringLiteral("file"), file);
    conf.insert(QStringLiteral("driver_key"), m_busKey);
    conf.insert(QStringLiteral("opt_enable_imru"), rules);
    dbman()->setEtsimportconf(conf);
    if (!openEntryPage() || !m_gui.titleIs(QStringLiteral("ETS Import"))) {
        qWarning().noquote() << "the entry page shows" << m_gui.navTitle();
        return -1;
    }
    const int depth = m_gui.depth();
    if (!clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT)) {
        qWarning("Next cannot be clicked on the entry page");
        return -1;
    }
    if (!QTest::qWaitFor([&] { return m_gui.prefsShown() && m_gui.depth() == depth + 1; })
        || !m_gui.waitForStackIdle()) {
        qWarning().noquote() << "Next leads to no tasks page:" << m_gui.navTitle() << "at depth" << m_gui.depth();
        return -1;
    }
    return depth;
}

QString TestEtsImportWalk::stateText(const QString &title)
{
    QQuickItem *row = m_gui.cellOf(title);
    return row ? row->property("selectionText").toString() : QString();
}

bool TestEtsImportWalk::clickTool(int type)
{
    return m_gui.clickTool(type);
}

// The entry page with no file and no bus: Next names what is missing; the
// file comes through the file dialog, the bus from the driver list; a file
// gone meanwhile is named too. The options keep "update" and "remove" off
// while "delete" is on; a rule without keywords is refused, one with them
// joins the list. Every choice is stored.
void TestEtsImportWalk::entryPageOptionsAndRules()
{
    dbman()->setEtsimportconf(QVariantMap());
    dbman()->getEtsirmodel()->clear();
    QQuickItem *page = openEntryPage();
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("ETS Import")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.isText(stateText(QStringLiteral("KNX driver")), QStringLiteral("Choose driver")));
    const QVariantMap opened = dbman()->getEtsimportconf();
    m_gui.shootDesigns(QStringLiteral("ets_import_entry"));

    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("File selection required!"))), qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnOk"));

    const QString chosen = m_files.filePath(QStringLiteral("haus.esf"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("ets_latin1.esf")), chosen));
    m_gui.answerFileDialog(chosen);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Select ETS OPC-Export file")));
    QTRY_COMPARE(dbman()->getEtsimportconf().value(QStringLiteral("file")).toString(), chosen);
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), chosen));

    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("Driver required!"))), qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnOk"));

    const int depth = m_gui.depth();
    QVERIFY(m_gui.clickEntry(QStringLiteral("KNX driver")));
    QTRY_COMPARE(m_gui.depth(), depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    m_gui.shootDesigns(QStringLiteral("ets_import_driver"));
    QQuickItem *busRow = m_gui.entryCell(m_gui.currentPage(), 0);
    QVERIFY(busRow && m_gui.clickItem(busRow));
    QTRY_COMPARE(m_gui.depth(), depth);
    QVERIFY(m_gui.waitForStackIdle());
    QTRY_COMPARE(dbman()->getEtsimportconf().value(QStringLiteral("driver_key")).toString(), m_busKey);
    QVERIFY(!m_gui.isText(stateText(QStringLiteral("KNX driver")), QStringLiteral("Choose driver")));

    QVERIFY(QFile::remove(chosen));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("Import file not found!"))), qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnOk"));
    QCOMPARE(m_gui.depth(), depth);

    // Options.
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Options"), &why), qPrintable(why));
    m_gui.shootDesigns(QStringLiteral("ets_import_options"));
    QQuickItem *options = m_gui.currentPage();
    const auto switched = [&](const QString &title) {
        return m_gui.entryData(options, m_gui.entryRow(options, title), PrefModel::ROLE_SWITCH_CHECKED).toBool();
    };
    const auto disabled = [&](const QString &title) {
        return m_gui.entryData(options, m_gui.entryRow(options, title), PrefModel::ROLE_DISABLED).toBool();
    };
    QVERIFY(!switched(QStringLiteral("Delete existing")));
    QVERIFY(switched(QStringLiteral("Append new")));
    QVERIFY(switched(QStringLiteral("Update existing")));
    QVERIFY(!switched(QStringLiteral("Remove missing")));
    QVERIFY(!switched(QStringLiteral("Apply import rules")));
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Delete existing"), &why), qPrintable(why));
    QTRY_VERIFY(!switched(QStringLiteral("Update existing")) && disabled(QStringLiteral("Update existing")));
    QVERIFY(disabled(QStringLiteral("Remove missing")));
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Delete existing"), &why), qPrintable(why));
    QTRY_VERIFY(!disabled(QStringLiteral("Update existing")));
    QVERIFY(!switched(QStringLiteral("Update existing")) && !switched(QStringLiteral("Remove missing")));
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Update existing"), &why), qPrintable(why));
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Apply import rules"), &why), qPrintable(why));
    QVERIFY(m_gui.goBack());
    QTRY_VERIFY(dbman()->getEtsimportconf().value(QStringLiteral("opt_enable_imru")).toBool());
    QVERIFY(dbman()->getEtsimportconf().value(QStringLiteral("opt_update_ex")).toBool());
    QVERIFY(!dbman()->getEtsimportconf().value(QStringLiteral("opt_delete_ex")).toBool());
    Q_UNUSED(opened)

    // Rules: add one, refused without keywords first.
    QVERIFY2(m_gui.openEntry(QStringLiteral("Import rules"), &why), qPrintable(why));
    QQuickItem *rules = m_gui.currentPage();
    const int rulesDepth = m_gui.depth();
    QQuickItem *add = rules->property("btnAdd").value<QQuickItem *>();
    QVERIFY(add && add->isVisible());
    QVERIFY(m_gui.clickItem(add));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == rulesDepth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY2(m_gui.titleIs(QStringLiteral("New rule")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.isText(stateText(QStringLiteral("Type")), QStringLiteral("Link status feedback")));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), QStringLiteral("Status")));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("Command and/or feedback input required!"))),
             qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnOk"));
    QCOMPARE(dbman()->getEtsirmodel()->count(), 0);
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Command keyword"), QStringLiteral("schalten")));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Feedback keyword"), QStringLiteral("status")));
    m_gui.shootDesigns(QStringLiteral("ets_import_rule"));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE));
    QVERIFY(m_gui.waitForWizardEnd(rulesDepth));
    QCOMPARE(dbman()->getEtsirmodel()->count(), 1);
    QCOMPARE(dbman()->getEtsirmodel()->get(0)->getCmd_keyword(), QStringLiteral("schalten"));
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Status")));
    m_gui.shootDesigns(QStringLiteral("ets_import_rules"));
}

// From the entry page with file, bus and rule chosen, the wizard reads,
// merges, asks for the types (one chosen with a subtype on the size's
// list, which offers only that size), links by the rule and hands the
// datapoints to the panel.
void TestEtsImportWalk::wholeImportWithTypeChoice()
{
    if (dbman()->getEtsirmodel()->count() == 0) {
        EtsImportRule *rule = dbman()->getEtsirmodel()->createObject();
        rule->setCmd_keyword(QStringLiteral("schalten"));
        rule->setFb_keyword(QStringLiteral("status"));
        dbman()->getEtsirmodel()->append(rule);
    }
    const int before = items()->getStoreKeys().size();
    const int depth = openTasksPage(fixture(QStringLiteral("ets_latin1.esf")), true);
    QVERIFY(depth >= 0);
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Tasks")));
    QVERIFY(m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Finalize")) >= 0);
    QVERIFY(m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Apply import rules")) >= 0);
    QCOMPARE(m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Delete existing")), -1);
    m_gui.shootDesigns(QStringLiteral("ets_import_tasks"));

    // The file's row with a group path of two parts, and its two lines
    // that give no datapoint.
    GuiMessages::expect(QtWarningMsg, QStringLiteral("Not possible to extract group address due Address field in OPC "
                                                     "file is corrupted (too few arguments, found: 2, expected: 3"));
    GuiMessages::expect(QtWarningMsg, QStringLiteral("ETS export line 18 skipped: fewer than four fields"));
    GuiMessages::expect(QtWarningMsg, QStringLiteral("ETS export line 20 skipped: \"\" is no KNX group address"));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.depth() == depth + 2, 20000);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Choose datapoint type")));
    QVERIFY(m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Szene Abend")) >= 0);
    m_gui.shootDesigns(QStringLiteral("ets_import_types"));

    QVERIFY(m_gui.clickEntry(QStringLiteral("Szene Abend")));
    QTRY_COMPARE(m_gui.depth(), depth + 3);
    QVERIFY(m_gui.waitForStackIdle());
    // Only the one-byte types.
    QAbstractItemModel *sizes = m_gui.pageRows(m_gui.currentPage());
    QVERIFY(sizes);
    QStringList tags;
    for (int r = 0; r < sizes->rowCount(); ++r)
        tags << sizes->index(r, 0).data(PrefModel::ROLE_TAG).toString();
    QCOMPARE(tags, QStringList({"dtp_4", "dtp_5", "dtp_6"}));
    m_gui.shootDesigns(QStringLiteral("ets_import_size"));
    QQuickItem *dpt5 = m_gui.entryCell(m_gui.currentPage(), 1);
    QVERIFY(dpt5 && m_gui.clickItem(dpt5));
    QTRY_COMPARE(m_gui.depth(), depth + 4);
    QVERIFY(m_gui.waitForStackIdle());
    const QString label = drivers()->getLocalizedKnxDptName(QStringLiteral("dtp_5"), QStringLiteral("010"));
    QVERIFY(m_gui.clickEntry(label));
    QTRY_COMPARE(m_gui.depth(), depth + 2);
    QVERIFY(m_gui.waitForStackIdle());
    QTRY_COMPARE(stateText(QStringLiteral("Szene Abend")), label);

    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.depth() == depth + 1, 10000);
    // Done: the last step tells how many lines of the file were skipped.
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.prefWindow()->property("navBarToolBtnType").toInt(),
                              int(AppCore::PREF_NAVBAR_TOOLBTN_SAVE), 20000);
    QQuickItem *skipped = m_gui.cellOf(QStringLiteral("Lines skipped"));
    QVERIFY(skipped && skipped->isVisible());
    QCOMPARE(skipped->property("selectionText").toString(), QStringLiteral("2"));
    // The file tells its layout.
    QQuickItem *layout = m_gui.cellOf(QStringLiteral("File layout uncertain"));
    QVERIFY(!layout || !layout->isVisible());
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE));
    m_gui.shootDesigns(QStringLiteral("ets_import_done"));
    QVERIFY(m_gui.waitForWizardEnd(depth));

    QTRY_COMPARE(items()->getStoreKeys().size(), before + 16);
    const auto evening = itemByName(QStringLiteral("Szene Abend"));
    QVERIFY(evening);
    QCOMPARE(evening->getType(), QStringLiteral("dtp_5"));
    QCOMPARE(evening->getTypeFormat(), QStringLiteral("010"));
    QCOMPARE(evening->getIdDriver(), drivers()->getDriverId(DriverStore::DRIVER_TYPE_KNX, m_busKey));
    const auto light = itemByName(QStringLiteral("Licht Küche status"));
    const auto command = itemByName(QStringLiteral("Temp. Bad Ist"));
    QVERIFY(light && command);
    QCOMPARE(command->getType(), QStringLiteral("dtp_9"));
    // KNX datapoints on a BAOS panel: the item model reports their group
    // addresses at each reload.
    int reports = 0;
    const QString faults = m_gui.takeFaultsBesideGroupAddressReports(&reports);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(reports > 0);
}

// Close before the end asks; No stays, Yes ends the wizard. A file that
// cannot be read ends the wizard with its box, nothing changed.
void TestEtsImportWalk::closingAsksAndUnreadableFileEnds()
{
    QVariantMap conf = dbman()->getEtsimportconf();
    conf.insert(QStringLiteral("file"), fixture(QStringLiteral("ets_utf8.esf")));
    conf.insert(QStringLiteral("driver_key"), m_busKey);
    dbman()->setEtsimportconf(conf);
    QVERIFY(openEntryPage());
    const int depth = m_gui.depth();
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());

    QMetaObject::invokeMethod(m_gui.prefWindow(), "abortClosePref", Q_ARG(QVariant, false));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("Do you really want to abort?"))), qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnNo"));
    QCOMPARE(m_gui.depth(), depth + 1);
    QMetaObject::invokeMethod(m_gui.prefWindow(), "abortClosePref", Q_ARG(QVariant, false));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY(m_gui.answerBox("btnYes"));
    QVERIFY(m_gui.waitForWizardEnd(depth));

    const int before = items()->getStoreKeys().size();
    conf.insert(QStringLiteral("file"), m_files.path());
    dbman()->setEtsimportconf(conf);
    QVERIFY(m_gui.goBack());
    QVERIFY(m_gui.pushPage(EntryPage));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("File not readable!"))), qPrintable(m_gui.boxText(m_gui.openBox())));
    m_gui.shootDesigns(QStringLiteral("ets_import_unreadable"));
    QVERIFY(m_gui.answerBox("btnOk"));
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QCOMPARE(items()->getStoreKeys().size(), before);
}

// A named pipe nothing writes, chosen in the file dialog: the import does
// not wait on it, ends with the box of a file not readable, nothing
// changed, and the page takes the next choice.
void TestEtsImportWalk::namedPipeEndsWithItsBox()
{
    const QString pipe = m_files.filePath(QStringLiteral("pipe.esf"));
    QVERIFY(PipeWaitGuard::makePipe(pipe));
    QVariantMap conf = dbman()->getEtsimportconf();
    conf.insert(QStringLiteral("driver_key"), m_busKey);
    dbman()->setEtsimportconf(conf);
    QVERIFY(openEntryPage());
    const int depth = m_gui.depth();
    m_gui.answerFileDialog(pipe);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Select ETS OPC-Export file")));
    QTRY_COMPARE(dbman()->getEtsimportconf().value(QStringLiteral("file")).toString(), pipe);

    const int before = items()->getStoreKeys().size();
    // An import that waits on the pipe is let go, and fails here.
    PipeWaitGuard guard(pipe);
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY(m_gui.openBox());
    guard.stop();
    QVERIFY2(guard.released() == 0, "the import waited in open() on the pipe until the test wrote to it");
    QCOMPARE(m_gui.boxText(m_gui.openBox()),
             m_gui.shown(QStringLiteral("File not readable!")) + QStringLiteral(" / ")
                 + m_gui.shown(QStringLiteral("The selected file cannot be read, please select a valid OPC-Export "
                                              "file exported from ETS (*.esf)")));
    m_gui.shootDesigns(QStringLiteral("ets_import_pipe"));
    QVERIFY(m_gui.answerBox("btnOk"));
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QVERIFY(!m_gui.openBox());
    QCOMPARE(items()->getStoreKeys().size(), before);
    QVERIFY(PipeWaitGuard::isPipe(pipe));

    const QString chosen = fixture(QStringLiteral("ets_utf8.esf"));
    m_gui.answerFileDialog(chosen);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Select ETS OPC-Export file")));
    QTRY_COMPARE(dbman()->getEtsimportconf().value(QStringLiteral("file")).toString(), chosen);
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), chosen));
}

// An export whose lines do not tell which field holds the group address:
// the wizard reads it with the name in the group path, says so once the
// file is read and again at the end, beside the line it skipped.
void TestEtsImportWalk::uncertainLayoutIsShown()
{
    const int depth = openTasksPage(fixture(QStringLiteral("ets_layout_tie.esf")), false);
    QVERIFY(depth >= 0);
    QQuickItem *tasks = m_gui.currentPage();
    QQuickItem *layout = m_gui.cellOf(QStringLiteral("File layout uncertain"));
    QVERIFY(!layout || !layout->isVisible());

    GuiMessages::expect(QtWarningMsg, QStringLiteral("ETS export: the lines do not tell which field holds the group "
                                                     "address; read with the name in the group path and the group "
                                                     "address in the second field"));
    GuiMessages::expect(QtWarningMsg, QStringLiteral("ETS export line 2 skipped: \"Flur\" is no KNX group address"));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    // The panel's datapoints that the file's addresses meet ask for a type.
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.depth() == depth + 2, 20000);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Choose datapoint type")));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_NEXT));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.depth() == depth + 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.prefWindow()->property("navBarToolBtnType").toInt(),
                              int(AppCore::PREF_NAVBAR_TOOLBTN_SAVE), 20000);
    QCOMPARE(m_gui.currentPage(), tasks);
    layout = m_gui.cellOf(QStringLiteral("File layout uncertain"));
    QVERIFY(layout && layout->isVisible());
    QVERIFY2(m_gui.isText(layout->property("subtitle").toString(),
                          QStringLiteral("Names read from the group path, group addresses from the second field")),
             qPrintable(layout->property("subtitle").toString()));
    QQuickItem *skipped = m_gui.cellOf(QStringLiteral("Lines skipped"));
    QVERIFY(skipped && skipped->isVisible());
    QCOMPARE(skipped->property("selectionText").toString(), QStringLiteral("1"));
    m_gui.shootDesigns(QStringLiteral("ets_import_uncertain"));
    QVERIFY(clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE));
    QVERIFY(m_gui.waitForWizardEnd(depth));

    const auto bath = itemByName(QStringLiteral("Bad"));
    const auto scene = itemByName(QStringLiteral("3"));
    QVERIFY(bath && scene);
    QCOMPARE(bath->getCommand(), QStringLiteral("1/1/2"));
    QCOMPARE(scene->getCommand(), QStringLiteral("7"));
    QVERIFY(!itemByName(QStringLiteral("Flur")));
    int reports = 0;
    const QString faults = m_gui.takeFaultsBesideGroupAddressReports(&reports);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestEtsImportWalk>(argc, argv, options);
}

#include "tst_ets_import_walk.moc"
