// Views that close together, on the demo panel: a tap in the turn the
// automatic logout takes the user's rights away. Two views close in one
// turn (the top one by its back, the one below it by the lost right), or a
// view closes while it still slides in. The same in the preferences, and a
// back tapped twice there. Each ends still on the view that stays, and the
// pages take clicks again: on the runtime view a tile opened by a click
// shows its detail page, in the preferences an entry opens its page. An
// element locked closes the views over its own detail page, not those of
// another element after its page was closed. A language chosen is applied
// and stored however its list closes: by the choice, by the automatic
// logout right after the tap, or, with the preferences closed as it slides
// out, by the automatic logout that later takes the page below it first;
// the program starts again in it.
#include "AppCore.h"
#include "DbMan.h"
#include "Info.h"
#include "ItemStore.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "QueuedWork.h"
#include "TestTime.h"
#include "Theme.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The language stored in the user preferences on disk.
QString storedLanguage()
{
    QFile file(GuiDriver::dataRoot() + QStringLiteral("conf/user_pref.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("language")).toString();
}

} // namespace

class JourneyViews : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyViews(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void demoSwitchedOn();
    void viewsCloseInOneTurn_data();
    void viewsCloseInOneTurn();
    void prefsCloseInOneTurn_data();
    void prefsCloseInOneTurn();
    void prefsBackWhileClosed();
    void lockClosesItsOwnViews_data();
    void lockClosesItsOwnViews();
    void languageChosen_data();
    void languageChosen();
    void languageKept();

private:
    QQuickItem *topView() const;
    // A button of the view on top, by its name, else the text it shows.
    QQuickItem *button(const QString &name) const;
    // The element's detail page opened by a tap on its tile in its room,
    // then the views its buttons open, one over the other; the
    // administrator logged in.
    void openViews(const QString &room, const QString &element, const QStringList &buttons);
    // The administrator's login, as the configuration mode's switch runs
    // it, and the logout, as the first page's Login entry and the automatic
    // logout run it: at once, in the caller's turn, then its announcement
    // waited for.
    void loginAdministrator();
    void logout();
    // The stack still with `depth` views, the top one in its place.
    void stillAt(int depth);
    // Back from the detail page, then another tile of the room opens its
    // detail page.
    void tileTakesClick(const QString &element);
    // Back from the only view: the stack hides, the pages take input.
    void back();
    bool stackHidden() const;
};

QQuickItem *JourneyViews::topView() const
{
    return m_gui.mainStack()->property("currentItem").value<QQuickItem *>();
}

QQuickItem *JourneyViews::button(const QString &name) const
{
    if (QQuickItem *named = GuiDriver::findItem(topView(), name))
        return named;
    QList<QQuickItem *> pending{topView()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->property("text").toString() == name && GuiDriver::isVisibleOnScreen(item))
            return item;
        pending += item->childItems();
    }
    return nullptr;
}

void JourneyViews::openViews(const QString &room, const QString &element, const QStringList &buttons)
{
    loginAdministrator();
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(room, &why), qPrintable(why));
    QVERIFY2(m_gui.openDetail(element, &why), qPrintable(why));
    for (const QString &name : buttons) {
        const int depth = m_gui.runtimeDepth();
        // A list's rows come once the view has its data.
        QVERIFY2(JourneyDriver::waitUntil([&] { return button(name) != nullptr; }), qPrintable(name));
        QVERIFY2(m_gui.tapInView(button(name)), qPrintable(name));
        QVERIFY(JourneyDriver::waitUntil([&] { return m_gui.runtimeDepth() == depth + 1; }));
        QVERIFY(m_gui.waitForViewIdle());
    }
}

// The views follow a change of user at once; the room pages once it is
// announced a moment later, which a user never acts before: waited for.
void JourneyViews::loginAdministrator()
{
    QSignalSpy announced(Theme::getInstance(), &Theme_t::cur_permChangedDelayed);
    QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "loginWithUser", Q_ARG(QVariant, QStringLiteral("99")),
                                      Q_ARG(QVariant, QVariant())));
    QVERIFY(announced.wait(TestTime::scaled(5000)));
}

void JourneyViews::logout()
{
    QSignalSpy announced(Theme::getInstance(), &Theme_t::cur_permChangedDelayed);
    QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "logout"));
    QVERIFY(announced.wait(TestTime::scaled(5000)));
}

void JourneyViews::stillAt(int depth)
{
    QObject *stack = m_gui.mainStack();
    QVERIFY2(JourneyDriver::waitUntil([&] { return !stack->property("busy").toBool(); }), "the views' stack stays busy");
    QCOMPARE(m_gui.runtimeDepth(), depth);
    QVERIFY(m_gui.waitForViewIdle());
    QQuickItem *view = topView();
    QVERIFY(GuiDriver::isVisibleOnScreen(view));
    QCOMPARE(view->position(), QPointF(0, 0));
}

bool JourneyViews::stackHidden() const
{
    return !m_gui.mainStack()->property("visible").toBool();
}

void JourneyViews::back()
{
    QVERIFY(m_gui.clickItem(button(QStringLiteral("detailBack"))));
    QVERIFY2(JourneyDriver::waitUntil([this] { return stackHidden(); }), "the views' stack stays shown");
}

void JourneyViews::tileTakesClick(const QString &element)
{
    back();
    QCOMPARE(m_gui.runtimeDepth(), 1);
    QString why;
    QVERIFY2(m_gui.openDetail(element, &why), qPrintable(why));
    stillAt(2);
    back();
}

void JourneyViews::demoSwitchedOn()
{
    QString why;
    QVERIFY2(m_gui.switchDemo(true, &why), qPrintable(why));
}

void JourneyViews::viewsCloseInOneTurn_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("element");
    // The views opened over the element's detail page first.
    QTest::addColumn<QStringList>("opened");
    // The button tapped in the turn the logout runs.
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<QString>("other");

    // The view on top closes by its back, the one below it by the lost
    // right.
    QTest::newRow("back on the sequence editor") << "Living room" << "Ceiling light"
                                                 << QStringList{"detailScenario", "Living room Evening"} << "detailBack"
                                                 << "Reading lamp";
    QTest::newRow("back on the presence playback") << "Garden" << "Holiday presence"
                                                   << QStringList{"detailSettings", "tile_psi_playback"} << "detailBack"
                                                   << "Garden lights";
    // The view opened closes as it slides in.
    QTest::newRow("schedules opened") << "Living room" << "Terrace shutter" << QStringList() << "detailScheduler"
                                      << "Ceiling light";
    QTest::newRow("sequences opened") << "Living room" << "Ceiling light" << QStringList() << "detailScenario"
                                      << "Reading lamp";
    QTest::newRow("presence settings opened") << "Garden" << "Holiday presence" << QStringList() << "detailSettings"
                                              << "Garden lights";
}

// A tap on a view's button in the turn the automatic logout takes the
// user's right to the views over the detail page: they close, the detail
// page stays.
void JourneyViews::viewsCloseInOneTurn()
{
    QFETCH(QString, room);
    QFETCH(QString, element);
    QFETCH(QStringList, opened);
    QFETCH(QString, tapped);
    QFETCH(QString, other);
    openViews(room, element, opened);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(m_gui.clickInTurn(button(tapped)));
    QVERIFY2(m_gui.mainStack()->property("busy").toBool(), "the tap moves no view");
    logout();

    stillAt(2);
    if (!QTest::currentTestFailed())
        tileTakesClick(other);
}

void JourneyViews::prefsCloseInOneTurn_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("tapped");
    // Beside the tap in the same turn: a second tap, or the logout.
    QTest::addColumn<bool>("twice");

    QTest::newRow("back tapped twice") << QStringList{"Configuration", "Export/Import"} << QString() << true;
    QTest::newRow("page opened as the user is logged out") << QStringList() << "Configuration" << false;
}

// The preferences end on their first page, and an entry opens its page.
void JourneyViews::prefsCloseInOneTurn()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, tapped);
    QFETCH(bool, twice);
    loginAdministrator();
    QString why;
    QVERIFY2(m_gui.openPrefsPage(entries, &why), qPrintable(why));

    const int depth = m_gui.depth();
    QObject *stack = m_gui.prefStack();
    QQuickItem *tap = tapped.isEmpty() ? m_gui.prefWindow()->findChild<QQuickItem *>(QStringLiteral("_prefNavBarBack"))
                                       : m_gui.entryCell(m_gui.currentPage(), m_gui.entryRow(m_gui.currentPage(), tapped));
    QVERIFY(m_gui.clickInTurn(tap));
    QVERIFY2(stack->property("busy").toBool(), "the tap moves no page");
    QVERIFY(m_gui.depth() != depth);
    if (twice)
        QVERIFY(m_gui.clickInTurn(tap));
    else
        logout();

    QVERIFY2(m_gui.waitForStackIdle(), "the preferences' stack stays busy");
    QCOMPARE(m_gui.depth(), 1);
    QQuickItem *page = m_gui.currentPage();
    QVERIFY(GuiDriver::isVisibleOnScreen(page));
    QCOMPARE(page->position(), QPointF(0, 0));
    loginAdministrator();
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QCOMPARE(m_gui.depth(), 2);
}

// The preferences closed on a page by the settings button (a window wide
// enough to leave it free): the logout takes them back to their first page
// out of sight, at once. Opened again, an entry opens its page by a click.
void JourneyViews::prefsBackWhileClosed()
{
    const QSize size = m_gui.window()->size();
    m_gui.window()->resize(1920, 1080);
    loginAdministrator();
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why),
             qPrintable(why));
    QVERIFY(m_gui.closePrefs());
    QCOMPARE(m_gui.depth(), 3);
    logout();
    QCOMPARE(m_gui.depth(), 1);
    QVERIFY2(!m_gui.prefStack()->property("busy").toBool(), "the closed preferences still move");

    loginAdministrator();
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    QCOMPARE(m_gui.depth(), 1);
    QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
    QCOMPARE(m_gui.depth(), 2);
    QVERIFY(m_gui.closePrefs());
    m_gui.window()->resize(size);
}

void JourneyViews::lockClosesItsOwnViews_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("depth");

    // The bathroom's towel warmer has a lock; the ceiling light's detail
    // page is another view than the towel warmer's.
    QTest::newRow("its own page shown") << "Towel warmer" << 1;
    QTest::newRow("another element's page shown after its own") << "Ceiling light" << 2;
}

// The towel warmer's lock item goes to locked, as a value from the bus
// comes, while the page shown is its own or, after its own was closed,
// another element's.
void JourneyViews::lockClosesItsOwnViews()
{
    QFETCH(QString, shown);
    QFETCH(int, depth);
    const QString locked = QStringLiteral("Towel warmer");
    const QString lockItem = QStringLiteral("52");
    ItemStore *items = m_gui.core()->databaseManager()->getItem_store();
    QVERIFY(items->request_set_value(lockItem, QStringLiteral("1")));
    QVERIFY(JourneyDriver::waitUntil([&] { return items->getRealtimeValue(lockItem) == QLatin1String("1"); }));
    loginAdministrator();
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(QStringLiteral("Bathroom"), &why), qPrintable(why));
    QVERIFY2(m_gui.openDetail(locked, &why), qPrintable(why));
    if (shown != locked) {
        back();
        QVERIFY2(m_gui.openDetail(shown, &why), qPrintable(why));
    }
    stillAt(2);

    QVERIFY(items->request_set_value(lockItem, QStringLiteral("0")));
    QVERIFY(JourneyDriver::waitUntil([&] { return items->getRealtimeValue(lockItem) == QLatin1String("0"); }));
    // What the lock closes, it closes from the value's notice.
    QVERIFY(QueuedWork::deliver(2));
    if (depth == 1) {
        QVERIFY(JourneyDriver::waitUntil([this] { return stackHidden(); }));
        QCOMPARE(m_gui.runtimeDepth(), 1);
        QVERIFY(items->request_set_value(lockItem, QStringLiteral("1")));
        return;
    }
    stillAt(depth);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(items->request_set_value(lockItem, QStringLiteral("1")));
    back();
}

void JourneyViews::languageChosen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    // What follows the tap on the language: nothing, the automatic logout,
    // or the settings button in the same turn and the automatic logout
    // once the preferences are closed.
    QTest::addColumn<QString>("then");

    QTest::newRow("list closed by the choice") << "French" << "fr_FR" << "";
    QTest::newRow("automatic logout as the list closes") << "Italian" << "it_IT" << "logout";
    QTest::newRow("preferences closed as the list closes, then the automatic logout")
        << "German" << "de_DE" << "settings and logout";
}

// Anna, logged in by her PIN, chooses a language on the application page's
// list, and the list slides out. It ends there; or the automatic logout
// comes right after the tap; or in the same turn the header's settings
// button closes the preferences (a window wide enough to leave it free),
// the list's slide waits to be shown again, and the automatic logout takes
// the preferences back to their first page out of sight, the application
// page before the list. However the list closes, the pages then speak the
// language chosen, and the preferences on disk hold it.
void JourneyViews::languageChosen()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, then);
    const QSize size = m_gui.window()->size();
    m_gui.window()->resize(1920, 1080);
    QObject *window = m_gui.root();
    const QVariant interval = window->property("autologoutInterval");
    const auto restore = qScopeGuard([&] {
        window->setProperty("autologoutInterval", interval);
        m_gui.window()->resize(size);
    });
    QString why;
    // The configuration mode off: its administrator goes, the PIN logs in.
    QVERIFY2(m_gui.openPrefs() && m_gui.backToFirstPage(), "the preferences do not open at their first page");
    if (Info::getInstance()->getIdeConfigMode())
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Configuration mode"), &why), qPrintable(why));
    if (Theme::getInstance()->getCur_user() != QLatin1String("0"))
        logout();
    QVERIFY2(m_gui.loginWithPin(QStringLiteral("2580"), QStringLiteral("1"), &why), qPrintable(why));
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Local App preferences"), QStringLiteral("Language")}, &why),
             qPrintable(why));
    QQuickItem *list = m_gui.currentPage();
    QQuickItem *row = m_gui.entryCell(list, m_gui.entryRow(list, language));
    QVERIFY2(row, qPrintable(language));
    QObject *header = window->findChild<QObject *>(QStringLiteral("mainHeader"));
    auto *settings = header ? QQmlProperty::read(header, QStringLiteral("btnSettings")).value<QQuickItem *>() : nullptr;
    QVERIFY(settings);
    QVERIFY(m_gui.waitForStill());

    QSignalSpy announced(Theme::getInstance(), &Theme_t::cur_permChangedDelayed);
    if (then == QLatin1String("logout")) {
        // Every tap starts the automatic logout's time again: after this one
        // it ends at the next turn.
        QVERIFY(window->setProperty("autologoutInterval", 1));
        QVERIFY(m_gui.clickInTurn(row));
        QVERIFY2(m_gui.prefStack()->property("busy").toBool(), "the tap moves no page");
    } else if (then == QLatin1String("settings and logout")) {
        QVERIFY(m_gui.clickInTurn(row));
        QVERIFY2(m_gui.prefStack()->property("busy").toBool(), "the tap moves no page");
        QVERIFY(m_gui.clickInTurn(settings));
        QVERIFY2(m_gui.waitPrefsGone(), "the settings button leaves the preferences open");
        QVERIFY(window->setProperty("autologoutInterval", 1));
    } else {
        QVERIFY2(m_gui.chooseEntry(language, &why), qPrintable(why));
        QCOMPARE(m_gui.depth(), 2);
    }
    if (!then.isEmpty()) {
        QVERIFY(announced.wait(TestTime::scaled(5000)));
        QCOMPARE(Theme::getInstance()->getCur_user(), QStringLiteral("0"));
        QVERIFY2(m_gui.waitPrefsGone(), "the logout leaves the preferences open");
        QVERIFY2(m_gui.waitForStackIdle(), "the preferences' stack stays busy");
        QCOMPARE(m_gui.depth(), 1);
    }

    QVERIFY2(JourneyDriver::waitUntil([&] { return m_gui.core()->getAppLang() == code; }),
             qPrintable(m_gui.core()->getAppLang()));
    QVERIFY2(JourneyDriver::waitUntil([&] { return storedLanguage() == code; }), qPrintable(storedLanguage()));
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    QVERIFY2(m_gui.waitForStackIdle(), "the preferences' stack stays busy");
    QVERIFY2(m_gui.backToFirstPage(), "the preferences do not go back to their first page");
    QVERIFY2(m_gui.titleIs(QStringLiteral("Settings")) && m_gui.navTitle() != QLatin1String("Settings"),
             qPrintable(m_gui.navTitle()));
    m_gui.checkShownTexts();
}

// Started again, the program speaks the language chosen last.
void JourneyViews::languageKept()
{
    QCOMPARE(storedLanguage(), QStringLiteral("de_DE"));
    QCOMPARE(m_gui.core()->getAppLang(), QStringLiteral("de_DE"));
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    QVERIFY2(m_gui.backToFirstPage(), "the preferences do not go back to their first page");
    QVERIFY2(m_gui.titleIs(QStringLiteral("Settings")) && m_gui.navTitle() != QLatin1String("Settings"),
             qPrintable(m_gui.navTitle()));
    m_gui.checkShownTexts();
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyViews>(
        argc, argv,
        {{QStringLiteral("views closing together"), JourneyRun::FirstHome,
          {"demoSwitchedOn", "viewsCloseInOneTurn", "prefsCloseInOneTurn", "prefsBackWhileClosed", "lockClosesItsOwnViews",
           "languageChosen"}},
         {QStringLiteral("language kept"), JourneyRun::FirstHome, {"languageKept"}}});
}

#include "tst_journey_views.moc"
