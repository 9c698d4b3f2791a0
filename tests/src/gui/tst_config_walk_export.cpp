// The export, import and astronomical clock pages as a user meets them: the
// real program core on the real main window with the demo data. The walk
// exports the project through the page and its file dialog to a real file,
// changes the project, restores the file and finds the change undone; an
// export to a place that cannot be written is told in one box, after which
// the page answers and the next export is written; it
// refuses a file of another type with its box; it switches the
// astronomical clock on, is refused a latitude out of range, sets the
// position and reads sunrise and sunset on the status page. Any QML
// warning, error or binding loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk also writes a picture of each page in the light and the dark design.
#include "AppCore.h"
#include "DbMan.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"
#include "PrefModel.h"
#include "QueuedWork.h"
#include "persistent/dbs/ps_general_t.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using database::persistent::dbs::ps_general_t;

class TestConfigWalkExport : public QObject
{
    Q_OBJECT

public:
    explicit TestConfigWalkExport(AppCore *core)
        : m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void exportAndRestoreThroughThePage();
    void exportRefusedLeavesPageUsable_data();
    void exportRefusedLeavesPageUsable();
    void importRefusesAnotherFileType();
    void astroClockSwitchedAndPlaced();

private:
    bool typeInto(const QString &entryTitle, const QString &text);
    bool clickSave();
    // Exports through the page to `chosen` and closes what follows: the
    // update hint of KNX BAOS mode; false when the page does not answer.
    bool exportTo(const QString &chosen);
    ps_general_t *general() const { return DbMan::getInstance()->getGeneral(); }

    GuiDriver m_gui;
    QTemporaryDir m_files;
};

void TestConfigWalkExport::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QVERIFY(m_files.isValid());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    const QString faults = GuiMessages::takeFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestConfigWalkExport::init()
{
    // A restored project is loaded anew, which logs the user out.
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    GuiMessages::take();
}

void TestConfigWalkExport::cleanup()
{
    const bool back = m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestConfigWalkExport::cleanupTestCase()
{
    GuiMessages::uninstall();
}

bool TestConfigWalkExport::typeInto(const QString &entryTitle, const QString &text)
{
    QQuickItem *page = m_gui.currentPage();
    QQuickItem *cell = m_gui.entryCell(page, m_gui.entryRow(page, entryTitle));
    QQuickItem *field = cell ? cell->property("inputField").value<QQuickItem *>() : nullptr;
    if (!field || !GuiDriver::isVisibleOnScreen(field) || !field->isEnabled())
        return false;
    QMetaObject::invokeMethod(field, "forceActiveFocus");
    QMetaObject::invokeMethod(field, "selectAll");
    QTest::keyClick(m_gui.window(), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(m_gui.window(), c.toLatin1());
    QTest::keyClick(m_gui.window(), Qt::Key_Return);
    return QTest::qWaitFor([&] { return field->property("text").toString().startsWith(text); }, 2000);
}

bool TestConfigWalkExport::clickSave()
{
    return m_gui.clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE);
}

bool TestConfigWalkExport::exportTo(const QString &chosen)
{
    m_gui.answerFileDialog(chosen);
    if (!m_gui.clickEntry(QStringLiteral("Export")))
        return false;
    if (Info::baos_mode() && (!QTest::qWaitFor([this] { return m_gui.windowShowsText(QStringLiteral("Sofware Update")); })
                              || !m_gui.clickDialogButton(QStringLiteral("OK"))))
        return false;
    return m_gui.waitForInterface();
}

// Export to a real file through the page and its save dialog, change the
// project, restore the file through the import dialog: the change is gone.
void TestConfigWalkExport::exportAndRestoreThroughThePage()
{
    DbMan *db = DbMan::getInstance();
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    QVERIFY2(m_gui.titleIs(QStringLiteral("Export/Import")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Export configuration")));
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Reset configuration")));
    m_gui.shootDesigns(QStringLiteral("config_export_import"));

    QVERIFY(general());
    const double latitude = general()->getLatitude();

    // Saved without the suffix: the page adds it.
    const QString chosen = m_files.filePath(QStringLiteral("walk-backup"));
    const QString written = chosen + QStringLiteral(".xvq");
    QSignalSpy statuses(db, &DbMan::backupRestoreStatusChanged);
    m_gui.answerFileDialog(chosen);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty() && statuses.constLast().at(0).toInt() == DbMan::DBMAN_BACKUP_STATUS_DONE,
                             20000);
    QCOMPARE(statuses.constFirst().at(0).toInt(), int(DbMan::DBMAN_BACKUP_STATUS_STARTED));
    QFile file(written);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
    const QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(bytes.size() > 17);
    QCOMPARE(bytes.at(bytes.size() - 1), '\0');
    QVERIFY(bytes.right(13).startsWith("##FF"));
    QCOMPARE(db->getUser_pref()->getLast_filedlg_save_dir(), QDir(m_files.path()).absolutePath());

    // In KNX BAOS mode the update hint follows; it is closed with its button
    // and stays on for the next export.
    if (Info::baos_mode()) {
        QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("Sofware Update")));
        m_gui.shootDesigns(QStringLiteral("config_export_import_update_hint"));
        QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
        QCOMPARE(db->getUser_pref()->getDiscl_update_export(), false);
    }
    QVERIFY(m_gui.waitForInterface());

    // The project changes after the export.
    ps_general_t *changed = db->createGeneralFrom(general());
    changed->setLatitude(latitude + 10.0);
    db->updateGeneral(changed);
    QTRY_VERIFY(general() && qFuzzyCompare(general()->getLatitude(), latitude + 10.0));

    statuses.clear();
    m_gui.answerFileDialog(written);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty() && statuses.constLast().at(0).toInt() == DbMan::DBMAN_IMPORT_STATUS_DONE,
                             20000);
    QList<int> seen;
    for (const QList<QVariant> &status : qAsConst(statuses))
        seen << status.at(0).toInt();
    QCOMPARE(seen.mid(0, 3), (QList<int>{DbMan::DBMAN_IMPORT_STATUS_STARTED, DbMan::DBMAN_IMPORT_STATUS_READ_FILE,
                                         DbMan::DBMAN_IMPORT_STATUS_CREATING_DB}));
    for (const int failure : {9, 10, 11, 12, 13, 14, 18, 19})
        QVERIFY2(!seen.contains(failure), qPrintable(QStringLiteral("status %1").arg(failure)));
    QCOMPARE(db->getUser_pref()->getLast_filedlg_open_dir(), QDir(m_files.path()).absolutePath());

    // The restored project is the exported one.
    QTRY_VERIFY_WITH_TIMEOUT(general() && qFuzzyCompare(general()->getLatitude() + 1.0, latitude + 1.0), 20000);
    QVERIFY(m_gui.waitForInterface());
}

void TestConfigWalkExport::exportRefusedLeavesPageUsable_data()
{
    QTest::addColumn<QString>("target");
    // The cause as the box words it (in English; the system's own words
    // stand as they are).
    QTest::addColumn<QString>("cause");
    // Chosen without the file type, which the page adds: the dialog sees no
    // file it would ask to replace.
    QTest::newRow("a link in place of the file") << QStringLiteral("link")
                                                 << QStringLiteral("a symbolic link stands in its place");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder") << QStringLiteral("Is a directory");
}

// An export the chosen place refuses is told in one box with its cause; after
// it the page answers: back leaves it, and an export to a good place writes
// a whole file.
void TestConfigWalkExport::exportRefusedLeavesPageUsable()
{
    QFETCH(QString, target);
    QFETCH(QString, cause);
    const QString chosen = m_files.filePath(target) + QStringLiteral(".xvq");
    const QString earlier = m_files.filePath(QStringLiteral("earlier.xvq"));
    if (target.startsWith(QLatin1String("link"))) {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("an earlier export") == 17);
        file.close();
        QVERIFY(QFile::link(earlier, chosen));
    } else if (target.startsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkpath(chosen));
    }

    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(chosen)));
    m_gui.answerFileDialog(m_files.filePath(target));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QTRY_VERIFY(m_gui.openBox());
    const QString box = m_gui.boxText(m_gui.openBox());
    QVERIFY2(box.startsWith(m_gui.shown(QStringLiteral("File not saved")) + QStringLiteral(" / ")), qPrintable(box));
    QVERIFY2(box.contains(chosen) && box.contains(m_gui.shown(cause)), qPrintable(box));
    m_gui.shootDesigns(QStringLiteral("config_export_refused"));
    QVERIFY(m_gui.answerBox("btnOk"));
    if (Info::baos_mode())
        QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    // One box: no other follows, also once what is queued has been
    // delivered, and the page waits for nothing.
    QVERIFY(m_gui.waitForInterface());
    QVERIFY(QueuedWork::deliver());
    QVERIFY2(!m_gui.openBox(), qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(!m_gui.windowShowsText(m_gui.shown(QStringLiteral("Export failed!"))));
    if (target.startsWith(QLatin1String("link"))) {
        QVERIFY(QFileInfo(chosen).isSymLink());
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("an earlier export"));
    }

    // Back leaves the page, and the page opened again exports.
    QVERIFY(m_gui.goBack());
    QVERIFY2(m_gui.titleIs(QStringLiteral("Configuration")), qPrintable(m_gui.navTitle()));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    const QString good = m_files.filePath(target + QStringLiteral("-after"));
    QVERIFY(exportTo(good));
    QFile file(good + QStringLiteral(".xvq"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(good));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 17);
    QVERIFY(bytes.right(13).startsWith("##FF"));
}

// A file of another type is refused with its box and never restored.
void TestConfigWalkExport::importRefusesAnotherFileType()
{
    const QString notes = m_files.filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an export\n");
    file.close();

    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    QSignalSpy statuses(DbMan::getInstance(), &DbMan::backupRestoreStatusChanged);
    m_gui.answerFileDialog(notes);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QTRY_VERIFY(m_gui.windowShowsText(
        m_gui.shown(QStringLiteral("File type %1 is not supported. Please use a supported file type: %2"))
            .arg(QStringLiteral("*.txt"), QStringLiteral("*.xvq"))));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Import failed!")));
    m_gui.shootDesigns(QStringLiteral("config_export_import_unsupported"));
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QCOMPARE(statuses.count(), 0);
}

// The clock switched on and placed through its settings wizard; a latitude
// out of range is refused with its box before anything is sent; the status
// page shows sunrise and sunset for the place.
void TestConfigWalkExport::astroClockSwitchedAndPlaced()
{
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Plugins"), &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Astronomical clock"), &why), qPrintable(why));
    QVERIFY2(m_gui.titleIs(QStringLiteral("Astronomical clock")), qPrintable(m_gui.navTitle()));
    QQuickItem *menu = m_gui.currentPage();
    const int menuDepth = m_gui.depth();
    m_gui.shootDesigns(QStringLiteral("config_plugins_astroclock"));

    // The settings open as a wizard in front of the menu.
    QVERIFY(m_gui.clickEntry(QStringLiteral("Settings")));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.depth() == menuDepth + 1 && m_gui.prefsShown() && m_gui.waitForStackIdle(), 10000);
    QQuickItem *settings = m_gui.currentPage();
    QVERIFY(m_gui.isText(settings->property("headertitle").toString(), QStringLiteral("Settings")));
    QVERIFY(m_gui.waitForPrefsSettled());
    QTRY_VERIFY(m_gui.entryRow(settings, QStringLiteral("Enable astronomical clock")) >= 0);
    if (!m_gui.entryData(settings, m_gui.entryRow(settings, QStringLiteral("Enable astronomical clock")),
                         PrefModel::ROLE_SWITCH_CHECKED)
             .toBool())
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable astronomical clock"), &why), qPrintable(why));
    m_gui.shootDesigns(QStringLiteral("config_plugins_astroclock_pref"));

    const double before = general() ? general()->getLatitude() : 0.0;
    QVERIFY(typeInto(QStringLiteral("Position latitude"), QStringLiteral("91")));
    QVERIFY(typeInto(QStringLiteral("Position longitude"), QStringLiteral("8.5417")));
    QVERIFY(clickSave());
    QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("Please enter a valid latitude value in the range -90 - 90")));
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Invalid value!")));
    m_gui.shootDesigns(QStringLiteral("config_plugins_astroclock_pref_invalid"));
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QCOMPARE(m_gui.currentPage(), settings);
    QVERIFY(general());
    QCOMPARE(general()->getLatitude(), before);

    QVERIFY(typeInto(QStringLiteral("Position latitude"), QStringLiteral("47.3769")));
    QVERIFY(clickSave());
    QTRY_VERIFY_WITH_TIMEOUT(general() && general()->getEnableAstro() && qFuzzyCompare(general()->getLatitude(), 47.3769)
                                 && qFuzzyCompare(general()->getLongitude(), 8.5417),
                             10000);
    // The wizard ends; the menu comes back with its status entry open.
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() == menu && m_gui.prefsShown() && m_gui.waitForStackIdle(), 10000);
    QTRY_VERIFY(!m_gui.entryData(menu, m_gui.entryRow(menu, QStringLiteral("Status")), PrefModel::ROLE_DISABLED).toBool());

    QVERIFY2(m_gui.openEntry(QStringLiteral("Status"), &why), qPrintable(why));
    QQuickItem *status = m_gui.currentPage();
    QVERIFY(m_gui.isText(status->property("headertitle").toString(), QStringLiteral("Status")));
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d$"));
    for (const char *title : {"Sunrise", "Sunset"}) {
        QTRY_VERIFY2(time.match(m_gui.entryData(status, m_gui.entryRow(status, QLatin1String(title)),
                                                PrefModel::ROLE_SELECTION_TEXT).toString()).hasMatch(),
                     title);
    }
    QVERIFY(m_gui.entryData(status, m_gui.entryRow(status, QStringLiteral("Day length")), PrefModel::ROLE_SELECTION_TEXT)
                .toString()
                .contains(m_gui.shown(QStringLiteral("hours"))));
    QCOMPARE(m_gui.entryData(status, m_gui.entryRow(status, QStringLiteral("Latitude")), PrefModel::ROLE_SELECTION_TEXT)
                 .toString(),
             QStringLiteral("47.3769000°"));
    QCOMPARE(m_gui.prefWindow()->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_REFRESH));
    m_gui.shootDesigns(QStringLiteral("config_plugins_astroclock_status"));
    QVERIFY(m_gui.goBack());
    QCOMPARE(m_gui.prefWindow()->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_NONE));
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    options.preferences.insert(QStringLiteral("log_enabled"), true);
    return GuiWalk::run<TestConfigWalkExport>(argc, argv, options);
}

#include "tst_config_walk_export.moc"
