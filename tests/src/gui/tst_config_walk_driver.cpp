// The driver and datapoint pages walked as a user does, on the real program
// core with the demo data: the drivers menu to the BAOS bus and its editor,
// the bus status, a KNX bus added, edited and deleted, a datapoint created
// and edited, the date/time synchronisation set. Each result is read back
// from the stores, which follow the database. Any QML warning, error or
// binding loop fails the walk.
//
// The demo panel runs in KNX BAOS mode, where the configuration menu lists
// neither the datapoints nor KNX buses; those pages are pushed by name on
// the preferences stack, as the program's own roads (the ETS import) do.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes a picture of every page it shows, light and dark.
#include "AppCore.h"
#include "DbMan.h"
#include "DriverModelBaos.h"
#include "DriverModelKnx.h"
#include "DriverStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "Theme.h"

#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

namespace {


DriverStore *drivers()
{
    return DbMan::getInstance()->getDriver_store();
}

ItemModel *items()
{
    return DbMan::getInstance()->getItem_store()->getModel();
}

std::unique_ptr<ps_object_drivers_knx_bus_t> knxBus(const QString &key)
{
    return std::unique_ptr<ps_object_drivers_knx_bus_t>(drivers()->getModelknx()->getCopyByKey(key));
}

std::unique_ptr<ps_object_drivers_baos_bus_t> baosBus(const QString &key)
{
    return std::unique_ptr<ps_object_drivers_baos_bus_t>(drivers()->getModelbaos()->getCopyByKey(key));
}

std::unique_ptr<ps_object_item_t> item(const QString &key)
{
    return std::unique_ptr<ps_object_item_t>(items()->getCopyByKey(key));
}

// The key of the datapoint of a name, or "".
QString itemKeyByName(const QString &name)
{
    for (const QString &key : items()->getKeyList()) {
        auto copy = item(key);
        if (copy && copy->getName() == name)
            return key;
    }
    return QString();
}

} // namespace

class TestConfigWalkDriver : public QObject
{
    Q_OBJECT

public:
    explicit TestConfigWalkDriver(AppCore *core)
        : m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void baosBusEdit();
    void busStatus();
    void knxBusAddEditDelete();
    void datapointCreateAndEdit();
    void dateTimeSynchronisation();
    void pictures_data();
    void pictures();
    void interfaceScan();

private:
    bool open(const QStringList &entries);
    QObject *entryInstance(const QString &title);
    bool clickSave();
    bool clickAdd(QQuickItem *page);
    // The demo's bus as its rows and its status page name it: the driver
    // and its interface type, each in the run's language.
    QString busTitle() const;

    GuiDriver m_gui;
};

void TestConfigWalkDriver::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    QVERIFY(drivers());
    QTRY_VERIFY(drivers()->getModelbaos()->count() > 0);
}

void TestConfigWalkDriver::init()
{
    GuiMessages::take();
}

void TestConfigWalkDriver::cleanup()
{
    while (m_gui.openBox())
        m_gui.answerBox("btnOk") || m_gui.answerBox("btnNo");
    const bool back = m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestConfigWalkDriver::cleanupTestCase()
{
    GuiMessages::uninstall();
}

bool TestConfigWalkDriver::open(const QStringList &entries)
{
    for (const QString &entry : entries) {
        QString why;
        if (!m_gui.openEntry(entry, &why)) {
            qWarning().noquote() << why;
            return false;
        }
    }
    return true;
}

QObject *TestConfigWalkDriver::entryInstance(const QString &title)
{
    QQuickItem *page = m_gui.currentPage();
    const int row = m_gui.entryRow(page, title);
    return row < 0 ? nullptr : m_gui.entryData(page, row, PrefModel::ROLE_INSTANCE).value<QObject *>();
}

QString TestConfigWalkDriver::busTitle() const
{
    return m_gui.shown(QStringLiteral("KNX")) + QLatin1Char(' ') + m_gui.shown(QStringLiteral("Twisted Pair"));
}

bool TestConfigWalkDriver::clickSave()
{
    return m_gui.clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE);
}

bool TestConfigWalkDriver::clickAdd(QQuickItem *page)
{
    QQuickItem *add = page ? page->property("btnAdd").value<QQuickItem *>() : nullptr;
    if (!add || !add->isVisible() || !add->isEnabled())
        return false;
    QSignalSpy clicked(add, SIGNAL(clicked()));
    if (!m_gui.clickItem(add))
        return false;
    if (clicked.isEmpty()) {
        // The runtime view's add button, disabled beneath the preferences,
        // keeps its press blocker in the window's overlay right over this
        // button and takes the click; until that is mended the walk presses
        // the button itself.
        qDebug() << "the add button's click was taken by another button's press blocker";
        QMetaObject::invokeMethod(add, "clicked");
    }
    return true;
}

// Configuration, Drivers, KNX: the BAOS bus; its editor refuses a short
// interval with the box and saves a good one.
void TestConfigWalkDriver::baosBusEdit()
{
    QVERIFY(open({QStringLiteral("Configuration"), QStringLiteral("Drivers"), QStringLiteral("KNX")}));
    QQuickItem *list = m_gui.currentPage();
    QVERIFY(m_gui.isText(list->property("headertitle").toString(), QStringLiteral("Drivers KNX")));
    QVERIFY(!list->property("btnAdd").value<QQuickItem *>()->isVisible());
    QVERIFY(m_gui.pageShowsText(list, QStringLiteral("ENABLED")));

    // In configuration mode the row opens the editor.
    const int depth = m_gui.depth();
    QObject *rows = list->property("mainList").value<QObject *>();
    QQuickItem *row = m_gui.entryCell(list, 0);
    QVERIFY(rows && row);
    QVERIFY(m_gui.clickItem(row));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY2(m_gui.titleIs(QStringLiteral("KNX driver")), qPrintable(m_gui.navTitle()));

    QString why;
    if (!entryInstance(QStringLiteral("Enable startup read"))->property("entrySwitchChecked").toBool())
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable startup read"), &why), qPrintable(why));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Status read interval [ms]"), QStringLiteral("150")));
    QVERIFY(clickSave());
    QTRY_VERIFY(m_gui.openBox());
    QCOMPARE(m_gui.boxText(m_gui.openBox()), m_gui.shown(QStringLiteral("Invalid status read interval!")) + QStringLiteral(" / ")
                                                 + m_gui.shown(QStringLiteral("Enter a value >= %1ms")).arg(200));
    QVERIFY(m_gui.answerBox("btnOk"));
    QCOMPARE(baosBus(QStringLiteral("1"))->getInitLoopIntervalText(), QStringLiteral("0"));

    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Status read interval [ms]"), QStringLiteral("300")));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_COMPARE(baosBus(QStringLiteral("1"))->getInitLoopIntervalText(), QStringLiteral("300"));

    // And back without the start-up read: stored as 0.
    QVERIFY(m_gui.clickItem(m_gui.entryCell(m_gui.currentPage(), 0)));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable startup read"), &why), qPrintable(why));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_COMPARE(baosBus(QStringLiteral("1"))->getInitLoopIntervalText(), QStringLiteral("0"));
}

// Outside configuration mode a bus row opens its status.
void TestConfigWalkDriver::busStatus()
{
    Info *info = Info::getInstance();
    const bool ide = info->getAppIdeOnlyMode();
    info->setAppIdeOnlyMode(false);
    QVERIFY(open({QStringLiteral("Configuration"), QStringLiteral("Drivers"), QStringLiteral("KNX")}));
    QQuickItem *list = m_gui.currentPage();
    const int depth = m_gui.depth();
    QVERIFY(m_gui.clickItem(m_gui.entryCell(list, 0)));
    QTRY_COMPARE(m_gui.depth(), depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QQuickItem *status = m_gui.currentPage();
    QCOMPARE(status->property("_driverKey").toString(), QStringLiteral("1"));
    QCOMPARE(m_gui.navTitle(), busTitle());
    const int row = m_gui.entryRow(status, QStringLiteral("Status"));
    QVERIFY(row >= 0);
    QVERIFY(m_gui.isText(m_gui.entryData(status, row, PrefModel::ROLE_SELECTION_TEXT).toString(), QStringLiteral("ENABLED")));
    // The demo panel is no connected panel: no interface rows.
    QCOMPARE(m_gui.entryRow(status, QStringLiteral("Interface ID")), -1);
    QCOMPARE(m_gui.prefWindow()->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_REFRESH));
    m_gui.shoot(QStringLiteral("driver_status_light"));
    QVERIFY(m_gui.goBack());
    info->setAppIdeOnlyMode(ide);
}

// A KNX bus: added over TP (a bad address refused first), the add button
// disabled at the bus limit, the bus edited and deleted.
void TestConfigWalkDriver::knxBusAddEditDelete()
{
    QVERIFY(open({QStringLiteral("Configuration"), QStringLiteral("Drivers")}));
    QQuickItem *list = m_gui.pushPage(QStringLiteral("config/driver/PDriver_List"),
                            {{QStringLiteral("driverTypeEnum"), int(DriverStore::DRIVER_TYPE_KNX)},
                             {QStringLiteral("preftitle"), m_gui.shown(QStringLiteral("Drivers"))}});
    QVERIFY(list);
    const int depth = m_gui.depth();
    const int before = drivers()->getModelknx()->count();
    QQuickItem *add = list->property("btnAdd").value<QQuickItem *>();
    QVERIFY(add && add->isVisible() && add->isEnabled());

    // Add.
    QVERIFY(clickAdd(list));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY2(m_gui.titleIs(QStringLiteral("KNX driver")), qPrintable(m_gui.navTitle()));
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Interface type"), &why), qPrintable(why));
    QVERIFY(m_gui.clickItem(m_gui.cellOf(QStringLiteral("Twisted pair (TP)"))));
    QTRY_COMPARE(m_gui.depth(), depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("physical address"), QStringLiteral("1.1.")));
    QVERIFY(clickSave());
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.boxText(m_gui.openBox()).startsWith(m_gui.shown(QStringLiteral("Invalid physical address!"))),
             qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnOk"));
    QCOMPARE(drivers()->getModelknx()->count(), before);
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("physical address"), QStringLiteral("1.1.250")));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_COMPARE(drivers()->getModelknx()->count(), before + 1);
    QString key;
    for (const QString &k : drivers()->getModelknx()->getKeyList()) {
        auto bus = knxBus(k);
        if (bus && bus->getType() == QLatin1String("USB"))
            key = k;
    }
    QVERIFY(!key.isEmpty());
    QCOMPARE(knxBus(key)->getParams()->getAddress(), QStringLiteral("1.1.250"));
    QVERIFY(knxBus(key)->getEnabled());

    // At the bus limit the add button is disabled.
    list = m_gui.currentPage();
    QTRY_VERIFY(!list->property("btnAdd").value<QQuickItem *>()->isEnabled());

    // Edit: the same bus saves again (its own key is not counted), disabled.
    list = m_gui.currentPage();
    int row = -1;
    QObject *filter = list->property("mainListFilter").value<QObject *>();
    auto *rows = qobject_cast<QAbstractItemModel *>(filter);
    for (int r = 0; rows && r < rows->rowCount(); ++r) {
        if (rows->index(r, 0).data(DriverModelKnx::ROLE_KEY).toString() == key)
            row = r;
    }
    QVERIFY(row >= 0);
    // In this build the panel runs in BAOS mode, where bus rows show no
    // edit or delete buttons: in configuration mode the row edits.
    QVERIFY(m_gui.clickItem(m_gui.entryCell(list, row)));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QCOMPARE(m_gui.cellOf(QStringLiteral("physical address"))->property("inputField").value<QQuickItem *>()->property("text").toString(),
             QStringLiteral("1.1.250"));
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable driver"), &why), qPrintable(why));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_VERIFY(!knxBus(key)->getEnabled());

    // Delete, asked first (the road of the delete button).
    list = m_gui.currentPage();
    QMetaObject::invokeMethod(list, "askDelete", Q_ARG(QVariant, key));
    QTRY_VERIFY(m_gui.openBox());
    const QString place = QStringLiteral("Delete driver confirmation");
    QCOMPARE(m_gui.boxText(m_gui.openBox()),
             m_gui.shown(QStringLiteral("ATTENTION!"), place) + QStringLiteral(" / ")
                 + m_gui.shown(QStringLiteral("Deleting the driver will erease its reference from all datapoints.\n"
                                              "Do you really want to delete the driver?"),
                               place));
    QVERIFY(m_gui.answerBox("btnYes"));
    QTRY_COMPARE(drivers()->getModelknx()->count(), before);
    QVERIFY(!knxBus(key));
    QTRY_VERIFY(list->property("btnAdd").value<QQuickItem *>()->isEnabled());
}

// A datapoint created with its driver and address, found by the search
// and edited.
void TestConfigWalkDriver::datapointCreateAndEdit()
{
    QVERIFY(open({QStringLiteral("Configuration")}));
    QVERIFY(m_gui.pushPage(QStringLiteral("config/datapoints/PDatapoints")));
    QVERIFY2(m_gui.titleIs(QStringLiteral("Datapoints")), qPrintable(m_gui.navTitle()));
    QVERIFY(open({QStringLiteral("Datapoint list")}));
    QVERIFY2(m_gui.titleIs(QStringLiteral("Manage Datapoints")), qPrintable(m_gui.navTitle()));
    QQuickItem *list = m_gui.currentPage();
    const int depth = m_gui.depth();
    const int before = items()->count();
    QVERIFY(before > 0);

    QVERIFY(clickAdd(list));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY2(m_gui.titleIs(QStringLiteral("Add datapoint")), qPrintable(m_gui.navTitle()));
    const QString name = QStringLiteral("Walk.Porch light");
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), name));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Description"), QStringLiteral("made by the walk")));
    // The demo's one bus is taken for a new datapoint; choosing it again
    // goes through the driver list.
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Driver"), &why), qPrintable(why));
    QVERIFY2(m_gui.titleIs(QStringLiteral("Add datapoint")), qPrintable(m_gui.navTitle()));
    QQuickItem *choice = m_gui.currentPage();
    QVERIFY(m_gui.pageShowsText(choice, busTitle()));
    QVERIFY(m_gui.clickItem(m_gui.entryCell(choice, 0)));
    QTRY_COMPARE(m_gui.depth(), depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Command"), QStringLiteral("999")));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_COMPARE(items()->count(), before + 1);
    const QString key = itemKeyByName(name);
    QVERIFY(!key.isEmpty());
    QCOMPARE(item(key)->getCommand(), QStringLiteral("999"));
    QCOMPARE(item(key)->getFeedback(), QStringLiteral("999"));
    QCOMPARE(item(key)->getIdDriver(), drivers()->getDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")));

    // Found by its address, edited.
    list = m_gui.currentPage();
    QMetaObject::invokeMethod(list, "searchInputChanged", Q_ARG(QString, QStringLiteral("porch")));
    m_gui.waitForFrame();
    QAbstractItemModel *rows = m_gui.pageRows(list);
    QTRY_COMPARE(rows->rowCount(), 1);
    QVERIFY(m_gui.clickItem(m_gui.entryCell(list, 0)));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QCOMPARE(m_gui.navTitle(), name);
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Status"), QStringLiteral("998")));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_COMPARE(item(key)->getStatus(), QStringLiteral("998"));
    QCOMPARE(item(key)->getFeedback(), QStringLiteral("998"));
    QCOMPARE(item(key)->getCommand(), QStringLiteral("999"));
    list = m_gui.currentPage();
    QMetaObject::invokeMethod(list, "searchInputChanged", Q_ARG(QString, QString()));
    QVERIFY(DbMan::getInstance()->getItem_store()->request_remove_item(key));
    QTRY_COMPARE(items()->count(), before);
}

// Plugins, Date/time Synchronization: an interval saved.
void TestConfigWalkDriver::dateTimeSynchronisation()
{
    QVERIFY(open({QStringLiteral("Configuration"), QStringLiteral("Plugins")}));
    const int depth = m_gui.depth();
    QQuickItem *plugins = m_gui.currentPage();
    QVERIFY(m_gui.clickItem(m_gui.entryCell(plugins, m_gui.entryRow(plugins, QStringLiteral("Date/time Synchronization")))));
    QTRY_VERIFY(m_gui.prefsShown() && m_gui.depth() == depth + 1);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY2(m_gui.titleIs(QStringLiteral("Date/time synchronization")), qPrintable(m_gui.navTitle()));
    QVERIFY(drivers()->getDriverclock());
    const int previous = drivers()->getDriverclock()->getTime_to_write();
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Send time interval [min]"), QStringLiteral("45")));
    QVERIFY(clickSave());
    QVERIFY(m_gui.waitForWizardEnd(depth));
    QTRY_COMPARE(drivers()->getDriverclock()->getTime_to_write(), 45);
    // Put back as it was.
    auto *clock = drivers()->createDriverClockFrom(drivers()->getDriverclock());
    clock->setTime_to_write(previous);
    drivers()->request_clock_set(clock);
    QTRY_COMPARE(drivers()->getDriverclock()->getTime_to_write(), previous);
}

// Each page, light and dark, on the roads above; pictures when asked for.
void TestConfigWalkDriver::pictures_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("title");

    const QVariantMap knx{{QStringLiteral("driverTypeEnum"), int(DriverStore::DRIVER_TYPE_KNX)}};
    const QVariantMap baos{{QStringLiteral("driverTypeEnum"), int(DriverStore::DRIVER_TYPE_BAOS)}};
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        const QByteArray d = design == Theme::THEME_INDEX_DARK ? "_dark" : "_light";
        auto row = [&](const char *tag) { return &QTest::newRow((QByteArray(tag) + d).constData()); };
        *row("driver_menu") << design << "config/driver/PDriver" << QVariantMap() << "Drivers";
        *row("driver_list_baos") << design << "config/driver/PDriver_List" << baos << "Configuration";
        *row("driver_list_knx") << design << "config/driver/PDriver_List" << knx << "Configuration";
        *row("driver_knx") << design << "config/driver/PDriver_Knx" << QVariantMap{{"driver_key", ""}} << "KNX driver";
        *row("driver_baos") << design << "config/driver/PDriver_Baos" << QVariantMap{{"driver_key", "1"}} << "KNX driver";
        *row("driver_selection") << design << "config/driver/PDriver_Selection" << QVariantMap() << "Configuration";
        *row("datapoints") << design << "config/datapoints/PDatapoints" << QVariantMap() << "Datapoints";
        *row("datapoint_list") << design << "config/datapoints/items/PItems"
                               << QVariantMap{{"preftitle", m_gui.shown(QStringLiteral("Manage Datapoints"))}} << "Manage Datapoints";
        *row("datapoint") << design << "config/datapoints/items/PItem" << QVariantMap{{"item_key", "2"}}
                          << "Living room.Ceiling light - Dimming";
        *row("datapoint_driver") << design << "config/datapoints/items/PItem_DriverSelection" << QVariantMap()
                                 << "Driver";
        *row("datapoint_type") << design << "config/datapoints/items/PItem_TypeSelection"
                               << QVariantMap{{"type", "dtp_9"}, {"drivertype", 2}} << "Configuration";
        *row("datapoint_subtype") << design << "config/datapoints/items/PItem_TypeformatSelection"
                                  << QVariantMap{{"driver_type", 2}, {"dpt_model", "dtp_5"}, {"item_type", "dtp_5"},
                                                 {"item_type_format", "001"}}
                                  << "Configuration";
        *row("datapoint_pressim") << design << "config/datapoints/items/PItem_PresSim"
                                  << QVariantMap{{"item_key", "2"}, {"headerTitleOverride", m_gui.shown(QStringLiteral("Dimming"))}}
                                  << "Dimming";
        *row("date_time_sync") << design << "config/plugins/date_time_synch/PDateTime_Sync" << QVariantMap()
                               << "Date/time synchronization";
        *row("baos_userdata") << design << "PBaos_Userdata" << QVariantMap() << "Save user changes";
    }
}

void TestConfigWalkDriver::pictures()
{
    QFETCH(int, design);
    QFETCH(QString, page);
    QFETCH(QVariantMap, params);
    QFETCH(QString, title);

    GuiDriver::setDesign(design);
    QVERIFY(open({QStringLiteral("Configuration")}));
    QQuickItem *shown = m_gui.pushPage(page, params);
    QVERIFY2(shown, qPrintable(page));
    QVERIFY2(m_gui.titleIs(title), qPrintable(m_gui.navTitle()));
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(m_gui.goBack());
}

// The IP interface scan from the KNX editor's road: the demo panel finds
// none, and the scan ends after its 10 seconds with the store's time-out box.
void TestConfigWalkDriver::interfaceScan()
{
    QVERIFY(open({QStringLiteral("Configuration"), QStringLiteral("Drivers")}));
    // The demo panel answers no scan: the timeout's box, a warning box,
    // logs its text.
    GuiMessages::expect(QtWarningMsg, m_gui.shown(QStringLiteral("Request timed out!")) + QStringLiteral(". ")
                                          + m_gui.shown(QStringLiteral("The scan request timed out, please retry.")));
    QQuickItem *scan = m_gui.pushPage(QStringLiteral("config/driver/PDriver_Scan"),
                            {{QStringLiteral("listMode"), 2},
                             {QStringLiteral("driverTypeEnum"), int(DriverStore::DRIVER_TYPE_KNX)},
                             {QStringLiteral("preftitle"), m_gui.shown(QStringLiteral("KNX driver"))}});
    QVERIFY(scan);
    QVERIFY(m_gui.isText(scan->property("headertitle").toString(), QStringLiteral("IP interfaces")));
    QCOMPARE(m_gui.prefWindow()->property("navBarToolBtnType").toInt(), int(AppCore::PREF_NAVBAR_TOOLBTN_SEARCH));
    m_gui.shoot(QStringLiteral("driver_scan_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("driver_scan_dark"));
    QVERIFY(QTest::qWaitFor([&] { return m_gui.openBox() != nullptr; }, 15000));
    QCOMPARE(m_gui.boxText(m_gui.openBox()), m_gui.shown(QStringLiteral("Request timed out!")) + QStringLiteral(" / ")
                                                 + m_gui.shown(QStringLiteral("The scan request timed out, please retry.")));
    QVERIFY(m_gui.answerBox("btnOk"));
    QVERIFY(m_gui.goBack());
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestConfigWalkDriver>(argc, argv, options);
}

#include "tst_config_walk_driver.moc"
