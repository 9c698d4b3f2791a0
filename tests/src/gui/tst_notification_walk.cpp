// The notification centre walked on the real program with the demo data:
// opened from the header's notification button, its rows newest first with
// the system texts, the filter buttons of the wide bar and of the narrow
// drawer, a row read and unread by a click, all marked read, everything
// deleted down to the empty hint, closed by Escape with its filters kept,
// and closed over the schedules panorama, which stays shown. Any QML
// warning, error or binding loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes pictures of the centre, wide and narrow, light and dark.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "NotifyStore.h"
#include "RtNotificationsModel.h"
#include "RtNotificationsModelFilter.h"
#include "TestTime.h"
#include "Theme.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

namespace {

} // namespace

class TestNotificationWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestNotificationWalk(AppCore *core)
        : m_core(core)
        , m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensFromTheHeader();
    void wideFilterButtons_data();
    void wideFilterButtons();
    void wideButtonsNamed_data();
    void wideButtonsNamed();
    void narrowDrawer();
    void rowClickTogglesRead();
    void escapeKeepsFilters();
    void markAllAndDeleteAll();
    void closedOverThePanorama_data();
    void closedOverThePanorama();

private:
    QObject *frame() const { return m_core->getAppFrame(); }
    QObject *centre() const;
    RtNotificationsModelFilter *filter() const;
    QQuickItem *named(const QString &name) const;
    QList<QQuickItem *> rows() const;
    QStringList shownKeys() const;
    QQuickItem *rowOf(const QString &key) const;
    // Scrolls the row of the key into the list's view and clicks it.
    bool clickRow(const QString &key);
    bool openByHeader();
    void closeCentre();

    AppCore *m_core;
    GuiDriver m_gui;
    QStringList m_startupFaults;
};

QObject *TestNotificationWalk::centre() const
{
    QObject *loader = frame() ? frame()->findChild<QObject *>(QStringLiteral("notificationsDialog")) : nullptr;
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

RtNotificationsModelFilter *TestNotificationWalk::filter() const
{
    QObject *c = centre();
    return c ? qobject_cast<RtNotificationsModelFilter *>(c->property("notificationsModelFilter").value<QObject *>())
             : nullptr;
}

// An item of the window by its name, searched in the visual tree: the
// centre and its drawer lie on the window's overlay.
QQuickItem *TestNotificationWalk::named(const QString &name) const
{
    QList<QQuickItem *> pending;
    if (m_gui.window())
        pending << m_gui.window()->contentItem();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

QList<QQuickItem *> TestNotificationWalk::rows() const
{
    QObject *c = centre();
    auto *list = c ? c->property("list").value<QQuickItem *>() : nullptr;
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    QList<QQuickItem *> out;
    if (!content)
        return out;
    for (QQuickItem *row : content->childItems()) {
        if (row->objectName() == QLatin1String("ncDelegate") && row->isVisible())
            out << row;
    }
    std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return out;
}

QStringList TestNotificationWalk::shownKeys() const
{
    QStringList keys;
    for (QQuickItem *row : rows())
        keys << row->property("type").toString() + QLatin1Char('_') + row->property("key").toString();
    return keys;
}

QQuickItem *TestNotificationWalk::rowOf(const QString &key) const
{
    for (QQuickItem *row : rows()) {
        if (row->property("type").toString() + QLatin1Char('_') + row->property("key").toString() == key)
            return row;
    }
    return nullptr;
}

bool TestNotificationWalk::clickRow(const QString &key)
{
    QQuickItem *row = rowOf(key);
    auto *list = centre()->property("list").value<QQuickItem *>();
    if (!row || !list)
        return false;
    const qreal most = qMax(0.0, list->property("contentHeight").toReal() - list->height());
    list->setProperty("contentY", qBound(0.0, row->y(), most));
    m_gui.waitForFrame();
    row = rowOf(key);
    return row && m_gui.clickItem(row);
}

bool TestNotificationWalk::openByHeader()
{
    QQuickItem *button = frame()->findChild<QQuickItem *>(QStringLiteral("btnNotifications"));
    if (!button || !m_gui.clickItem(button))
        return false;
    return QTest::qWaitFor([this] { return centre() && centre()->property("opened").toBool(); }, 5000);
}

void TestNotificationWalk::closeCentre()
{
    if (centre() && centre()->property("visible").toBool()) {
        QMetaObject::invokeMethod(centre(), "close");
        (void)QTest::qWaitFor([this] { return !centre()->property("visible").toBool(); }, 5000);
    }
}

void TestNotificationWalk::initTestCase()
{
    m_startupFaults = GuiMessages::beginCases();
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_startupFaults.isEmpty(), qPrintable(m_startupFaults.join(QLatin1Char('\n'))));
    // The centre is made when first opened.
    QVERIFY(!centre());
    // Wide bar unless a case asks otherwise.
    if (Theme::getInstance()->getPageColumns() < 2)
        Theme::getInstance()->setPageColumns(2);
}

void TestNotificationWalk::init()
{
    GuiMessages::take();
}

void TestNotificationWalk::cleanup()
{
    closeCentre();
    if (Theme::getInstance()->getPageColumns() < 2)
        Theme::getInstance()->setPageColumns(2);
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestNotificationWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

// The header's button opens the centre over the runtime view: the demo's
// three notifications, newest first, the system one with its code's text.
void TestNotificationWalk::opensFromTheHeader()
{
    QVERIFY(openByHeader());
    QTRY_COMPARE(shownKeys(), QStringList({"user_1730659330", "system_1730444400", "user_1727677200"}));
    QCOMPARE(rowOf(QStringLiteral("user_1730659330"))->property("message").toString(), QStringLiteral("The garage door is open."));
    const QString system = m_gui.shown(QStringLiteral("KNX Interface with address %1 of type %2 not available. Please "
                                                      "check your driver configuration."));
    QVERIFY(rowOf(QStringLiteral("system_1730444400"))->property("message").toString().startsWith(
        system.left(system.indexOf(QLatin1String("%1"))) + QStringLiteral("1.7.13")));
    QVERIFY(!rowOf(QStringLiteral("user_1730659330"))->property("dateText").toString().isEmpty());
    QVERIFY(!named(QStringLiteral("ncEmptyHint"))->isVisible());
    QVERIFY(named(QStringLiteral("ncHeaderWide"))->isVisible());
    m_gui.shoot(QStringLiteral("notifications_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("notifications_dark"));
}

void TestNotificationWalk::wideFilterButtons_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("pressedIn");
    QTest::newRow("system") << QStringList{"system"} << QStringList{"system_1730444400"} << QStringList{"system"};
    QTest::newRow("user") << QStringList{"user"} << QStringList{"user_1730659330", "user_1727677200"} << QStringList{"user"};
    QTest::newRow("system then user") << QStringList{"system", "user"} << QStringList{"user_1730659330", "user_1727677200"}
                                      << QStringList{"user"};
    QTest::newRow("pressed twice shows all") << QStringList{"system", "system"}
                                             << QStringList{"user_1730659330", "system_1730444400", "user_1727677200"} << QStringList();
    QTest::newRow("warning") << QStringList{"warning"} << QStringList{"user_1730659330"} << QStringList{"warning"};
    QTest::newRow("information, unread") << QStringList{"info", "unread"} << QStringList() << QStringList{"info", "unread"};
    QTest::newRow("read information") << QStringList{"info", "read"} << QStringList{"system_1730444400", "user_1727677200"}
                                      << QStringList{"info", "read"};
    QTest::newRow("alarm") << QStringList{"alarm"} << QStringList() << QStringList{"alarm"};
}

void TestNotificationWalk::wideFilterButtons()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, pressedIn);
    QVERIFY(openByHeader());
    filter()->resetFilter();
    for (const QString &name : buttons)
        QVERIFY2(m_gui.clickItem(named(QStringLiteral("ncWideBtn_") + name)), qPrintable(name));
    QTRY_COMPARE(shownKeys(), keys);
    // Two filters on: the type and the read state.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("read information"))
        m_gui.shootDesigns(QStringLiteral("notifications_filtered"));
    for (const QString name : {"system", "user", "alarm", "warning", "info", "unread", "read"})
        QCOMPARE(named(QStringLiteral("ncWideBtn_") + name)->property("checked").toBool(), pressedIn.contains(name));
    // Nothing left: only the hint.
    QCOMPARE(named(QStringLiteral("ncEmptyHint"))->isVisible(), keys.isEmpty());
    if (keys.isEmpty())
        QVERIFY(m_gui.isText(named(QStringLiteral("ncEmptyHint"))->property("text").toString(),
                             QStringLiteral("No notifications to display...")));
    filter()->resetFilter();
}

void TestNotificationWalk::wideButtonsNamed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("filter");
    QTest::newRow("system") << QStringLiteral("system") << QStringLiteral("System") << true;
    QTest::newRow("user") << QStringLiteral("user") << QStringLiteral("User") << true;
    QTest::newRow("alarm") << QStringLiteral("alarm") << QStringLiteral("Error") << true;
    QTest::newRow("warning") << QStringLiteral("warning") << QStringLiteral("Warning") << true;
    QTest::newRow("info") << QStringLiteral("info") << QStringLiteral("Information") << true;
    QTest::newRow("unread") << QStringLiteral("unread") << QStringLiteral("Unread") << true;
    QTest::newRow("read") << QStringLiteral("read") << QStringLiteral("Read") << true;
    QTest::newRow("mark all as read") << QStringLiteral("readall") << QStringLiteral("Mark all as read") << false;
    QTest::newRow("delete all") << QStringLiteral("deleteall") << QStringLiteral("Delete all") << false;
}

// The icon-only buttons of the wide bar tell their name to a screen reader
// and in a tooltip; a filter button tells whether it is pressed in.
void TestNotificationWalk::wideButtonsNamed()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(bool, filter);
    label = m_gui.shown(label);
    QVERIFY(openByHeader());
    this->filter()->resetFilter();
    QQuickItem *item = named(QStringLiteral("ncWideBtn_") + button);
    QVERIFY(item && item->isVisible());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), label);
    QCOMPARE(bool(accessible->state().checkable), filter);
    QVERIFY(!accessible->state().checked);

    const auto tooltipShown = [&] {
        for (QQuickItem *shown : m_gui.visibleItems()) {
            if (shown != item && shown->property("text").toString() == label)
                return true;
        }
        return false;
    };
    QVERIFY(!tooltipShown());
    QTest::mouseMove(m_gui.window(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    QTRY_VERIFY(tooltipShown());
    if (filter) {
        QVERIFY(m_gui.clickItem(item));
        QTRY_VERIFY(accessible->state().checked);
        QVERIFY(m_gui.clickItem(item));
        QTRY_VERIFY(!accessible->state().checked);
    }
    QTest::mouseMove(m_gui.window(), QPoint(1, 1));
}

// One page column: the filter button opens the drawer of labelled buttons;
// each action closes it again.
void TestNotificationWalk::narrowDrawer()
{
    Theme *theme = Theme::getInstance();
    const int columns = theme->getPageColumns();
    theme->setPageColumns(1);
    QVERIFY(openByHeader());
    filter()->resetFilter();
    QTRY_VERIFY(named(QStringLiteral("ncHeaderNarrow"))->isVisible());
    QVERIFY(!named(QStringLiteral("ncHeaderWide"))->isVisible());
    QObject *drawer = centre()->findChild<QObject *>(QStringLiteral("ncDrawer"));
    if (!drawer)
        drawer = named(QStringLiteral("ncHeader"))->findChild<QObject *>(QStringLiteral("ncDrawer"));
    QVERIFY(drawer);

    const auto press = [&](const QString &name) {
        if (!m_gui.clickItem(named(QStringLiteral("ncBtnFilter"))))
            return false;
        if (!QTest::qWaitFor([&] { return drawer->property("opened").toBool(); }, 5000))
            return false;
        QQuickItem *button = named(QStringLiteral("ncDrawerBtn_") + name);
        if (!button)
            button = named(name);
        if (!m_gui.clickItem(button))
            return false;
        return QTest::qWaitFor([&] { return !drawer->property("visible").toBool(); }, 5000);
    };

    QVERIFY(press(QStringLiteral("alarm")));
    QCOMPARE(filter()->getVerbosityFilter(), int(RtNotificationsModelFilter::VERBOSITYFILTER_ALARM));
    // Warning while Error is pressed in: only warnings, only Warning pressed.
    QVERIFY(press(QStringLiteral("warning")));
    QCOMPARE(filter()->getVerbosityFilter(), int(RtNotificationsModelFilter::VERBOSITYFILTER_WARNING));
    QTRY_COMPARE(shownKeys(), QStringList{"user_1730659330"});
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncBtnFilter"))));
    QTRY_VERIFY(drawer->property("opened").toBool());
    QVERIFY(named(QStringLiteral("ncDrawerBtn_warning"))->property("checked").toBool());
    QVERIFY(!named(QStringLiteral("ncDrawerBtn_alarm"))->property("checked").toBool());
    m_gui.shoot(QStringLiteral("notifications_drawer_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("notifications_drawer_dark"));
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncDrawerBtn_warning"))));
    QTRY_VERIFY(!drawer->property("visible").toBool());
    // Pressed again: every verbosity.
    QCOMPARE(filter()->getVerbosityFilter(), int(RtNotificationsModelFilter::VERBOSITYFILTER_ALL));
    QTRY_COMPARE(shownKeys(), QStringList({"user_1730659330", "system_1730444400", "user_1727677200"}));
    GuiDriver::setDesign(Theme::THEME_INDEX_LIGHT);
    m_gui.shoot(QStringLiteral("notifications_narrow_light"));

    // The close button of the narrow bar.
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncBtnCloseNarrow"))));
    QTRY_VERIFY(!centre()->property("visible").toBool());
    theme->setPageColumns(columns);
}

// A click asks for the other read state; the row follows the answer.
void TestNotificationWalk::rowClickTogglesRead()
{
    QVERIFY(openByHeader());
    filter()->resetFilter();
    QTRY_VERIFY(rowOf(QStringLiteral("user_1730659330")));
    // The list settles after the filter change before the row is clicked.
    QVERIFY(m_gui.waitTileStill(rowOf(QStringLiteral("user_1730659330"))));
    QQuickItem *garage = rowOf(QStringLiteral("user_1730659330"));
    QCOMPARE(garage->property("isRead").toBool(), false);
    // The rows may be made anew while the model follows the panel.
    const auto isRead = [this] {
        QQuickItem *row = rowOf(QStringLiteral("user_1730659330"));
        return row ? int(row->property("isRead").toBool()) : -1;
    };
    QVERIFY(clickRow(QStringLiteral("user_1730659330")));
    QVERIFY(centre()->property("visible").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(isRead(), 1, 5000);
    QVERIFY(!DbMan::getInstance()->getNotify_store()->hasUnreadUserNotifications());
    QVERIFY(clickRow(QStringLiteral("user_1730659330")));
    QTRY_COMPARE_WITH_TIMEOUT(isRead(), 0, 5000);
    QVERIFY(DbMan::getInstance()->getNotify_store()->hasUnreadUserNotifications());
}

// Escape closes the centre; it comes back with the same filters.
void TestNotificationWalk::escapeKeepsFilters()
{
    QVERIFY(openByHeader());
    filter()->resetFilter();
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncWideBtn_user"))));
    QTRY_COMPARE(filter()->getTypeFilter(), int(RtNotificationsModelFilter::TYPEFILTER_USER));
    // Keys reach the popup of the active window (on a bare X server the
    // window is not activated by itself).
    m_gui.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_gui.window()));
    QVERIFY(m_gui.pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!centre()->property("visible").toBool());
    // Also by the runtime view's function.
    QVERIFY(QMetaObject::invokeMethod(frame(), "showNotificationsPopup"));
    QTRY_VERIFY(centre()->property("opened").toBool());
    QCOMPARE(filter()->getTypeFilter(), int(RtNotificationsModelFilter::TYPEFILTER_USER));
    QTRY_COMPARE(shownKeys(), QStringList({"user_1730659330", "user_1727677200"}));
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncBtnCloseWide"))));
    QTRY_VERIFY(!centre()->property("visible").toBool());
    filter()->resetFilter();
}

// The two actions of the bar: every row read, then no rows and the hint.
void TestNotificationWalk::markAllAndDeleteAll()
{
    QVERIFY(openByHeader());
    filter()->resetFilter();
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncWideBtn_readall"))));
    // User and system notifications are marked apart, each by its own change.
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    QTRY_VERIFY_WITH_TIMEOUT(!store->hasUnreadUserNotifications() && !store->hasUnreadSysNotifications(), 5000);
    const auto allRowsRead = [this] {
        const QList<QQuickItem *> shown = rows();
        return !shown.isEmpty() && std::all_of(shown.cbegin(), shown.cend(), [](QQuickItem *row) {
            return row->property("isRead").toBool();
        });
    };
    QTRY_VERIFY(allRowsRead());
    QVERIFY(m_gui.clickItem(named(QStringLiteral("ncWideBtn_deleteall"))));
    QTRY_COMPARE_WITH_TIMEOUT(DbMan::getInstance()->getNotify_store()->getRtModel()->count(), 0, 5000);
    QTRY_VERIFY(rows().isEmpty());
    QVERIFY(named(QStringLiteral("ncEmptyHint"))->isVisible());
    m_gui.shoot(QStringLiteral("notifications_empty_light"));
}

void TestNotificationWalk::closedOverThePanorama_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("press outside") << QStringLiteral("outside");
}

// The panorama stays on the runtime view, shown and in place, when the
// centre opened over it closes again.
void TestNotificationWalk::closedOverThePanorama()
{
    QFETCH(QString, how);
    QObject *stack = frame()->findChild<QObject *>(QStringLiteral("_mainStackView"));
    QVERIFY(stack);
    QObject *tile = DbMan::getInstance()->getElement_store()->getElement(QStringLiteral("804"));
    QVERIFY(tile);
    m_core->showDetailView(QVariant::fromValue<QObject *>(tile), QVariant(), QStringLiteral("none"));
    auto *panorama = qobject_cast<QQuickItem *>(m_core->viewObject(AppCore::SlotSchedulePanorama));
    QVERIFY(panorama);
    QTRY_VERIFY(stack->property("currentItem").value<QObject *>() == panorama && !stack->property("busy").toBool());
    const auto shown = [&] {
        return stack->property("visible").toBool() && stack->property("currentItem").value<QObject *>() == panorama
               && panorama->isVisible() && qFuzzyCompare(panorama->opacity(), 1.0) && qFuzzyIsNull(panorama->y())
               && qFuzzyIsNull(panorama->x()) && panorama->height() > 0;
    };
    QVERIFY(shown());

    QVERIFY(openByHeader());
    if (how == QLatin1String("button")) {
        QVERIFY(m_gui.clickItem(named(QStringLiteral("ncBtnCloseWide"))));
    } else if (how == QLatin1String("escape")) {
        m_gui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_gui.window()));
        QVERIFY(m_gui.pressKey(Qt::Key_Escape));
    } else {
        // The header's strip beside the centre.
        QTest::mouseClick(m_gui.window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    QTRY_VERIFY(!centre()->property("visible").toBool());
    QVERIFY(m_gui.waitForViewIdle());
    QVERIFY2(shown(), qPrintable(QStringLiteral("stack visible %1, depth %2, panorama visible %3 at %4,%5")
                                     .arg(stack->property("visible").toBool())
                                     .arg(stack->property("depth").toInt())
                                     .arg(panorama->isVisible())
                                     .arg(panorama->x())
                                     .arg(panorama->y())));
    QVERIFY(m_gui.pageShowsText(panorama, QStringLiteral("Garden")));

    QMetaObject::invokeMethod(frame(), "popTopView");
    QTRY_VERIFY(!stack->property("visible").toBool());
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestNotificationWalk>(argc, argv, options);
}

#include "tst_notification_walk.moc"
