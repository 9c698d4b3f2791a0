// The runtime walk: the real program with the demo data, walked the way a
// user walks the runtime view. It goes to every room of the demo through
// its home tile, in the small and the slim design, opens the detail page of
// every element type through a tap on its tile, sets values through the
// tiles and sees them come back in the item store and on the tile, and
// checks the home, favourites and plug-ins pages, the home page at three
// window sizes and the single-room mode. On every room page it visits, in
// the configuration mode, a page whose tiles fit stays put under the wheel
// and a drag, and a tile's menu opens whole inside the window.
// Any QML warning, error or binding loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes a picture of the home page at three window sizes, of every
// room and of every detail page, light and dark, and of tiles' menus.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "QueuedWork.h"
#include "RoomPageCheck.h"
#include "Theme.h"
#include "UserPref.h"

#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtTest>

#include <climits>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_room;

namespace {

QString designName(int themeId)
{
    return themeId == Theme::THEME_INDEX_DARK ? QStringLiteral("dark") : QStringLiteral("light");
}

QString folderOf(int type)
{
    switch (type) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF: return QStringLiteral("on_off");
    case ps_object_element_t::ELEMENT_TYPE_DIMMER: return QStringLiteral("dimmer");
    case ps_object_element_t::ELEMENT_TYPE_RGB: return QStringLiteral("rgb");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN: return QStringLiteral("shutter");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT: return QStringLiteral("shutter_percent");
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT: return QStringLiteral("thermostat");
    case ps_object_element_t::ELEMENT_TYPE_MUSIC: return QStringLiteral("music");
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER: return QStringLiteral("custom_slider");
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO: return QStringLiteral("scenario");
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE: return QStringLiteral("raffstore");
    case ps_object_element_t::ELEMENT_TYPE_ROOM: return QStringLiteral("room");
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON: return QStringLiteral("command_button");
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION: return QStringLiteral("presence_simulation");
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC: return QStringLiteral("thermo_logic");
    case ps_object_element_t::ELEMENT_TYPE_PLACEHOLDER: return QStringLiteral("placeholder");
    case ps_object_element_t::ELEMENT_TYPE_SCHEDULERS: return QStringLiteral("schedulers");
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE: return QStringLiteral("tunable_white");
    case ps_object_element_t::ELEMENT_TYPE_3STATE: return QStringLiteral("3state");
    default: return QString();
    }
}

} // namespace

class TestRuntimeWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestRuntimeWalk(AppCore *core)
        : m_core(core)
        , m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startupIsQuiet();
    void untouchedHomeRests();
    void pagesLoadTheirTilesWhenShown();
    void specialPages();
    void connectionInfo();
    void pinLock();
    void pinLockAnswers_data();
    void pinLockAnswers();
    void inputStaysInPanel_data();
    void inputStaysInPanel();
    void windowSizes_data();
    void windowSizes();
    void tilesInViewStayPut_data();
    void tilesInViewStayPut();
    void resizedRoomPageComesBack();
    void tileMenuLiesWhole_data();
    void tileMenuLiesWhole();
    void rooms_data();
    void rooms();
    void detailPages_data();
    void detailPages();
    void valuesThroughTiles_data();
    void valuesThroughTiles();
    void dragTileInConfigurationMode();
    void singleRoomMode();
    void homeRestsAfterTheWalk();

private:
    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    QObject *frame() const { return m_core->getAppFrame(); }
    QObject *stack() const { return frame()->findChild<QObject *>(QStringLiteral("_mainStackView")); }
    QQuickItem *tileOf(QObject *page, const QString &id) const;
    QObject *pageOfRoom(const QString &key) const;
    // The configuration mode on, with the administrator logged in (whose add
    // button floats over the view's corner), or off, logged out.
    bool setConfigurationMode(bool on);
    // The room shown at a window size in the configuration mode: its page
    // once laid out at that size.
    QQuickItem *showRoomAsAdministrator(const QString &room, const QSize &size, int tileDesign);
    // The room with the most tiles, or the fewest.
    QString roomByTiles(bool most) const;
    bool tapTile(QQuickItem *tile, QString *why = nullptr);
    void setTileDesign(int design);
    bool setMiddleValues(ps_object_element_t *element, QString *why);
    // The home page shown, the window at rest, then a window over which the
    // interface's thread wakes only for the clock.
    void homeRests();

    AppCore *m_core;
    GuiDriver m_gui;
    QStringList m_startupFaults;
};

void TestRuntimeWalk::initTestCase()
{
    m_startupFaults = GuiMessages::beginCases();
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
}

void TestRuntimeWalk::init()
{
    GuiMessages::take();
}

void TestRuntimeWalk::cleanup()
{
    QMetaObject::invokeMethod(frame(), "gotoHome");
    m_gui.waitForViewIdle();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestRuntimeWalk::cleanupTestCase()
{
    setTileDesign(UserPref::ELEMENTS_DESIGN_MODE_AUTO);
    GuiMessages::uninstall();
}

QQuickItem *TestRuntimeWalk::tileOf(QObject *page, const QString &id) const
{
    auto *grid = page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
    if (!grid)
        return nullptr;
    for (QQuickItem *tile : grid->childItems()) {
        auto *element = qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>());
        if (element && element->getId() == id)
            return tile;
    }
    return nullptr;
}

QObject *TestRuntimeWalk::pageOfRoom(const QString &key) const
{
    auto *room = qobject_cast<psoe_room *>(elements()->getElement(key));
    return room ? room->getPagePtr() : nullptr;
}

bool TestRuntimeWalk::setConfigurationMode(bool on)
{
    Info::getInstance()->setIdeConfigMode(on);
    const QString user = on ? QStringLiteral("99") : QStringLiteral("0");
    return QTest::qWaitFor([&] { return Theme::getInstance()->getCur_user() == user; });
}

QQuickItem *TestRuntimeWalk::showRoomAsAdministrator(const QString &room, const QSize &size, int tileDesign)
{
    Theme *theme = Theme::getInstance();
    if (!setConfigurationMode(true))
        return nullptr;
    setTileDesign(tileDesign);
    m_gui.window()->resize(size);
    m_core->gotoRoom(room);
    auto *page = qobject_cast<QQuickItem *>(pageOfRoom(room));
    auto *frame = page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame")) : nullptr;
    if (!frame || !QTest::qWaitFor([&] { return m_core->getCurrentRoomId() == room; }) || !m_gui.waitForViewIdle()
        || !RoomPageCheck(m_gui, page).waitInPlace())
        return nullptr;
    const qreal width = size.width() - 2 * theme->getRenderingMargins() - 2 * theme->getPageLeftRightMargins();
    const int design = tileDesign == UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM ? ps_object_element_t::ELEMENT_DESIGN_SLIM
                                                                                : ps_object_element_t::ELEMENT_DESIGN_CLASSIC;
    const bool laidOut = QTest::qWaitFor([&] {
        if (qRound(frame->width()) != qRound(width))
            return false;
        for (const QQuickItem *tile : RoomPageCheck(m_gui, page).tiles()) {
            if (tile->property("design").toInt() != design)
                return false;
        }
        return true;
    });
    // The grid places its tiles as the next frame is made.
    m_gui.waitForFrame();
    return laidOut ? page : nullptr;
}

// Scrolls the tile into its page's view and waits until it stands still
// inside the window (a page the swipe view moves to comes in with an
// animation).
// A tap on the tile's header, away from its controls.
bool TestRuntimeWalk::tapTile(QQuickItem *tile, QString *why)
{
    if (!m_gui.waitTileStill(tile, why))
        return false;
    const QPointF at = tile->mapToScene(QPointF(tile->width() / 2, 8));
    // Stamped a double click's interval after any click before (Qt Test).
    QTest::mouseClick(m_gui.window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    return true;
}

void TestRuntimeWalk::setTileDesign(int design)
{
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    if (pref)
        pref->setElements_design(design);
}

// The middle of a range stored as texts of the element's property.
static QString middleOf(const QVariant &range, int first, double low, double high)
{
    const QStringList bounds = range.toStringList();
    bool okLow = false;
    bool okHigh = false;
    const double a = bounds.value(first).toDouble(&okLow);
    const double b = bounds.value(first + 1).toDouble(&okHigh);
    return QString::number(((okLow ? a : low) + (okHigh ? b : high)) / 2);
}

// Puts the element's values in the middle of their ranges, so that a
// picture shows its controls away from their ends.
bool TestRuntimeWalk::setMiddleValues(ps_object_element_t *element, QString *why)
{
    const QVariant setpoints = element->property("setpoint_par");
    QHash<QString, QString> middle{
        {QStringLiteral("dimming"), QStringLiteral("50")},
        {QStringLiteral("volume"), QStringLiteral("50")},
        {QStringLiteral("position"), QStringLiteral("50")},
        {QStringLiteral("lam_position"), QStringLiteral("50")},
        {QStringLiteral("color_white"), QStringLiteral("50")},
        {QStringLiteral("setpoint_shared"), middleOf(setpoints, 0, 5, 35)},
        {QStringLiteral("setpoint_heating"), middleOf(setpoints, 0, 5, 35)},
        {QStringLiteral("setpoint_cooling"), middleOf(setpoints, 0, 5, 35)},
        {QStringLiteral("white_tune"), middleOf(element->property("white_tune_par"), 0, 2700, 6500)},
        // Hue 210, half saturated, full value.
        {QStringLiteral("color_rgb"), QStringLiteral("7F;BF;FF")}};
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER)
        middle.insert(QStringLiteral("value"), middleOf(QStringList{element->property("slider_minvalue").toString(),
                                                                    element->property("slider_maxvalue").toString()},
                                                        0, 0, 100));
    ItemStore *items = DbMan::getInstance()->getItem_store();
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        const QString value = middle.value(it.key());
        const QString item = it.value().toString();
        if (value.isEmpty() || item.isEmpty())
            continue;
        if (!items->request_set_value(item, value)
            || !QTest::qWaitFor([&] { return items->getRealtimeValue(item) == value; }, 5000)) {
            if (why)
                *why = QStringLiteral("%1 of %2 stays %3").arg(it.key(), element->getId(), items->getRealtimeValue(item));
            return false;
        }
    }
    return true;
}

void TestRuntimeWalk::startupIsQuiet()
{
    QVERIFY2(m_startupFaults.isEmpty(), qPrintable(m_startupFaults.join(QLatin1Char('\n'))));
    QVERIFY(m_gui.window()->contentItem()->findChildren<QObject *>(QStringLiteral("messageBox")).isEmpty());
    QCOMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
}

// True when every tile of the page shows its header and, where its type has
// one, its content.
static bool tilesLoaded(QObject *page)
{
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    if (!grid || grid->childItems().isEmpty())
        return false;
    for (QQuickItem *tile : grid->childItems()) {
        if (!tile->property("header").value<QObject *>())
            return false;
        auto *element = qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>());
        const QString folder = element ? folderOf(element->getTypeIndex()) : QString();
        if (!folder.isEmpty() && QFile::exists(QStringLiteral(":/elements/%1/Small.qml").arg(folder))
            && !tile->property("content").value<QObject *>())
            return false;
    }
    return true;
}

static bool tilesUnloaded(QObject *page)
{
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    for (QQuickItem *tile : grid->childItems()) {
        if (tile->property("header").value<QObject *>() || tile->property("content").value<QObject *>())
            return false;
    }
    return true;
}

// Untouched on the home page the interface's thread sleeps until its clock
// needs it: nothing is left to make, and no timer or animation runs unseen.
void TestRuntimeWalk::homeRests()
{
    QMetaObject::invokeMethod(frame(), "gotoHome");
    QTRY_VERIFY(m_core->isCurrentHomepage());
    QVERIFY(m_gui.waitForViewIdle());
    QVERIFY(m_gui.waitForStill());
    QString why;
    QVERIFY2(m_gui.restsUntouched(&why), qPrintable(why));
}

// The program as it starts rests; a room shown afterwards still gets its
// tiles made in the background.
void TestRuntimeWalk::untouchedHomeRests()
{
    homeRests();
    if (QTest::currentTestFailed())
        return;
    // A room that was never shown nor next to one shown.
    const QStringList rooms = m_core->getRooms();
    QVERIFY2(rooms.size() >= 5, "the demo needs a room away from home and from the last room");
    const QString room = rooms.at(rooms.size() / 2);
    QObject *page = pageOfRoom(room);
    QVERIFY(page);
    QVERIFY(!page->property("tilesActive").toBool());
    m_core->gotoRoom(room);
    QTRY_COMPARE(m_core->getCurrentRoomId(), room);
    QTRY_VERIFY(tilesLoaded(page));
}

// Every page and box the walk opened is closed again: nothing it left
// behind keeps the interface awake.
void TestRuntimeWalk::homeRestsAfterTheWalk()
{
    homeRests();
}

void TestRuntimeWalk::pagesLoadTheirTilesWhenShown()
{
    // The start is ready with the tiles in view complete, and those of the
    // page shown below the frame follow; a room page that was never shown
    // nor next to the one shown holds its tiles without their documents
    // until it is shown.
    QVERIFY(m_core->isCurrentHomepage());
    QObject *home = m_core->getSwipepages().at(2);
    QTRY_VERIFY(tilesLoaded(home));
    const QStringList rooms = m_core->getRooms();
    QVERIFY2(rooms.size() >= 3, "the demo needs a room two pages away from home");
    QObject *far = pageOfRoom(rooms.last());
    QVERIFY(far);
    QVERIFY(!far->property("tilesActive").toBool());
    QVERIFY(tilesUnloaded(far));

    m_core->gotoRoom(rooms.last());
    QTRY_COMPARE(m_core->getCurrentRoomId(), rooms.last());
    QTRY_VERIFY(far->property("tilesActive").toBool());
    QTRY_VERIFY(tilesLoaded(far));

    // Back home, the page keeps what it loaded.
    QMetaObject::invokeMethod(frame(), "gotoHome");
    QTRY_VERIFY(m_core->isCurrentHomepage());
    QVERIFY(far->property("tilesActive").toBool());
    QVERIFY(tilesLoaded(far));
}

void TestRuntimeWalk::specialPages()
{
    // The demo has no favourites and no plug-ins: home comes first.
    QVERIFY(m_core->getHomepageVisible());
    QVERIFY(!m_core->getFavoritesVisible());
    QVERIFY(!m_core->getPluginspageVisible());
    QVERIFY(m_core->isCurrentHomepage());
    QObject *header = frame()->findChild<QObject *>(QStringLiteral("btnFavorites"));
    if (header)
        QVERIFY(!header->property("visible").toBool());

    // A favourite from a detail page shows the favourites page, and its
    // removal hides it again.
    ps_object_element_t *lamp = elements()->getElement(QStringLiteral("102"));
    m_core->favoritesAdd(lamp);
    QVERIFY(m_core->getFavoritesVisible());
    QCOMPARE(m_core->getPageOffset(AppCore::PAGE_OFFSET_HOME), 1);
    QVERIFY(tileOf(m_core->getSwipepages().at(1), QStringLiteral("102")));
    m_core->gotoPage(0);
    QVERIFY(m_core->isCurrentFavoritepage());
    m_gui.shoot(QStringLiteral("favourites_light"));
    m_core->favoritesRemove(lamp);
    QVERIFY(!m_core->getFavoritesVisible());
    QTRY_VERIFY(m_core->isCurrentHomepage());
    // The page shown is the home page, also when the favourites went while
    // the view still moved.
    auto *home = qobject_cast<QQuickItem *>(m_core->getSwipepages().at(2));
    auto *view = qobject_cast<QQuickItem *>(m_core->getMainSwipeView());
    QTRY_COMPARE(home->mapToItem(view, QPointF(0, 0)).x(), 0.0);
    m_gui.shoot(QStringLiteral("home_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("home_dark"));
}

void TestRuntimeWalk::connectionInfo()
{
    // The box that explains the connection states is made when first asked
    // for, and kept.
    auto box = [this] { return m_gui.root()->findChild<QObject *>(QStringLiteral("infoboxConnection")); };
    QVERIFY(!box());
    QVERIFY(QMetaObject::invokeMethod(frame(), "showConnectionInfo"));
    QObject *first = box();
    QVERIFY(first);
    QTRY_VERIFY(first->property("opened").toBool());
    QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("CONNECTION STATUS")));
    m_gui.shoot(QStringLiteral("connection_info_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("connection_info_dark"));
    QVERIFY(QMetaObject::invokeMethod(first, "close"));
    QTRY_VERIFY(!first->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(frame(), "showConnectionInfo"));
    QCOMPARE(box(), first);
    QTRY_VERIFY(first->property("opened").toBool());
    QVERIFY(QMetaObject::invokeMethod(first, "close"));
    QTRY_VERIFY(!first->property("visible").toBool());
}

void TestRuntimeWalk::pinLock()
{
    // The PIN lock over the blurred window is made when first shown, and
    // kept.
    auto lock = [this] { return m_gui.root()->findChild<QObject *>(QStringLiteral("appPinLock")); };
    QVERIFY(!lock());
    GuiDriver::setDesign(Theme::THEME_INDEX_LIGHT);
    m_core->showPinLock(QString(), QStringLiteral("walk"));
    QObject *first = lock();
    QVERIFY(first);
    QTRY_COMPARE(first->property("opacity").toReal(), 1.0);
    QTRY_VERIFY(m_gui.windowShowsText(QStringLiteral("Enter your PIN code")));
    m_gui.shoot(QStringLiteral("pin_lock_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("pin_lock_dark"));
    QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "hidePinLock"));
    QTRY_VERIFY(!first->property("visible").toBool());
    m_core->showPinLock(QString(), QStringLiteral("walk"));
    QCOMPARE(lock(), first);
    QTRY_COMPARE(first->property("opacity").toReal(), 1.0);
    QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "hidePinLock"));
    QTRY_VERIFY(!first->property("visible").toBool());
}

void TestRuntimeWalk::pinLockAnswers_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<bool>("fromTile");
    // The login typed on the keypad; a tile's switch, for a user who may
    // not switch, typed on the keyboard.
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        QTest::newRow(qPrintable(QStringLiteral("login_keypad_%1").arg(designName(design)))) << design << false << false;
        QTest::newRow(qPrintable(QStringLiteral("tile_keyboard_%1").arg(designName(design)))) << design << true << true;
    }
}

// The login of the preferences and a guarded tile ask for a PIN: each
// digit typed, on the keypad or the keyboard, shows a dot filled in the
// design's colour, and OK with a PIN of no user shakes the dots, then
// clears them.
void TestRuntimeWalk::pinLockAnswers()
{
    QFETCH(int, design);
    QFETCH(bool, byKeys);
    QFETCH(bool, fromTile);
    GuiDriver::setDesign(design);
    QMetaObject::invokeMethod(m_gui.root(), "logout");
    if (fromTile) {
        // A user who may see the lamp but not switch it.
        Theme::getInstance()->setCurrentUserPermission(QStringLiteral("4"), 1);
        ps_object_element_t *lamp = elements()->getElement(QStringLiteral("102"));
        m_core->gotoRoom(lamp->getRooms().first());
        QVERIFY(m_gui.waitForViewIdle());
        QQuickItem *tile = tileOf(pageOfRoom(lamp->getRooms().first()), QStringLiteral("102"));
        QVERIFY(tile);
        QString why;
        QVERIFY2(m_gui.waitTileStill(tile, &why), qPrintable(why));
        QTRY_VERIFY(GuiDriver::findItem(tile, QStringLiteral("switch_onoff")));
        QVERIFY(m_gui.clickItem(GuiDriver::findItem(tile, QStringLiteral("switch_onoff"))));
    } else {
        QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
        QVERIFY(m_gui.backToFirstPage());
        QVERIFY(m_gui.clickEntry(QStringLiteral("Login")));
    }
    QObject *loader = m_gui.root()->findChild<QObject *>(QStringLiteral("pinLockLoader"));
    QVERIFY(loader);
    auto *lock = qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>());
    QVERIFY(lock);
    auto *box = GuiDriver::findItem(lock, QStringLiteral("appPinLockBox"));
    auto *row = GuiDriver::findItem(lock, QStringLiteral("pinDotRow"));
    QVERIFY(box && row);
    QTRY_VERIFY(GuiDriver::isVisibleOnScreen(box) && qFuzzyCompare(box->parentItem()->opacity(), 1.0));

    const QColor dotColor = Theme::getInstance()->property("colorPinLockInputChar").value<QColor>();
    auto dots = [row] {
        QList<QQuickItem *> shown;
        for (QQuickItem *dot : row->childItems()) {
            if (dot->objectName() == QLatin1String("pinDot") && GuiDriver::isVisibleOnScreen(dot))
                shown << dot;
        }
        return shown;
    };
    const QString digits = QStringLiteral("123");
    for (int i = 0; i < digits.size(); ++i) {
        if (byKeys)
            QTest::keyClick(m_gui.window(), Qt::Key(Qt::Key_0 + digits.at(i).digitValue()));
        else
            QVERIFY(m_gui.clickItem(GuiDriver::findItem(box, QStringLiteral("pinKey") + digits.at(i))));
        QTRY_COMPARE(dots().size(), i + 1);
    }
    // Each dot a filled circle in the colour of the design, inside the box.
    for (QQuickItem *dot : dots()) {
        QQuickItem *circle = dot->childItems().value(0);
        QVERIFY(circle);
        QCOMPARE(circle->property("color").value<QColor>(), dotColor);
        QCOMPARE(circle->property("border").value<QObject *>()->property("color").value<QColor>(), dotColor);
        QVERIFY(circle->width() > 0 && circle->height() > 0);
        const QRectF shown = circle->mapRectToItem(box, QRectF(0, 0, circle->width(), circle->height()));
        QVERIFY(QRectF(0, 0, box->width(), box->height()).contains(shown));
    }
    if (!fromTile)
        m_gui.shoot(QStringLiteral("pin_lock_digits_") + designName(design));

    // OK with a PIN that no user has: the dot row shakes, then the digits
    // are gone and the keypad takes input again.
    const qreal restX = row->x();
    auto *ok = GuiDriver::findItem(box, QStringLiteral("pinKeyOk"));
    if (byKeys)
        QTest::keyClick(m_gui.window(), Qt::Key_Return);
    else
        QVERIFY(m_gui.clickItem(ok));
    QTRY_VERIFY(qAbs(row->x() - restX) > 5);
    if (!fromTile)
        m_gui.shoot(QStringLiteral("pin_lock_wrong_") + designName(design));
    QTRY_COMPARE(dots().size(), 0);
    QTRY_VERIFY(ok->isEnabled());

    auto *cancel = GuiDriver::findItem(box, QStringLiteral("pinKeyLeft"));
    QVERIFY(m_gui.clickItem(cancel));
    QTRY_VERIFY(!lock->findChild<QQuickItem *>(QStringLiteral("appPinLock"))->isVisible());
    QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
    QVERIFY(m_gui.waitPrefsClosed());
    if (fromTile)
        QMetaObject::invokeMethod(m_gui.root(), "logout");
}

void TestRuntimeWalk::inputStaysInPanel_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("input");
    QTest::newRow("preferences_wheel") << "preferences" << "wheel";
    QTest::newRow("preferences_click") << "preferences" << "click";
    QTest::newRow("preferences_drag") << "preferences" << "drag";
    QTest::newRow("locked_view_wheel") << "locked view" << "wheel";
    QTest::newRow("notification_centre_wheel") << "notification centre" << "wheel";
    QTest::newRow("message_box_wheel") << "message box" << "wheel";
    QTest::newRow("pin_lock_wheel") << "pin lock" << "wheel";
    QTest::newRow("detail_page_wheel") << "detail page" << "wheel";
}

// A point of the item that no control of it takes input at (none of its
// mouse areas, flickables or controls), over a tile of the page behind; a
// null point when there is none.
static QPointF emptySpotOverTile(QQuickItem *item, QQuickItem *grid)
{
    auto takesInput = [](QQuickItem *i) {
        return i->inherits("QQuickMouseArea") || i->inherits("QQuickFlickable") || i->inherits("QQuickControl")
               || i->inherits("QQuickTextInput") || i->inherits("QQuickMultiPointTouchArea");
    };
    const int steps = 12;
    for (int row = 1; row < steps; ++row) {
        for (int column = 1; column < steps; ++column) {
            const QPointF at = item->mapToScene(QPointF(item->width() * column / steps, item->height() * row / steps));
            bool taken = false;
            QList<QQuickItem *> pending{item};
            while (!pending.isEmpty() && !taken) {
                QQuickItem *i = pending.takeFirst();
                if (!GuiDriver::isVisibleOnScreen(i))
                    continue;
                taken = takesInput(i) && i->contains(i->mapFromScene(at));
                pending << i->childItems();
            }
            if (taken)
                continue;
            for (QQuickItem *tile : grid->childItems()) {
                if (tile->isVisible() && tile->contains(tile->mapFromScene(at)))
                    return at;
            }
        }
    }
    return QPointF();
}

// Input over the preferences, a box, the PIN lock or a detail page reaches
// only them: the room page behind does not scroll, and the panel stays
// open. With nothing over the page, the same wheel turn at the same point
// scrolls it.
void TestRuntimeWalk::inputStaysInPanel()
{
    QFETCH(QString, over);
    QFETCH(QString, input);
    // Wide enough for the room page beside the preferences; the orientation
    // check at the end sizes the window anew.
    GuiWalk::expectScreenFit();
    QQuickWindow *window = m_gui.window();
    window->resize(1024, 600);
    QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
    QVERIFY(m_gui.waitPrefsClosed());

    // The room with the most tiles, at its top: the page behind.
    QString room;
    int most = 0;
    for (const QString &key : m_core->getRooms()) {
        auto *grid = pageOfRoom(key) ? pageOfRoom(key)->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
        if (grid && grid->childItems().size() > most) {
            most = grid->childItems().size();
            room = key;
        }
    }
    m_core->gotoRoom(room);
    QTRY_COMPARE(m_core->getCurrentRoomId(), room);
    QVERIFY(m_gui.waitForViewIdle());
    auto *page = pageOfRoom(room)->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame"));
    QVERIFY(page);
    QTRY_VERIFY2(page->property("contentHeight").toReal() > page->height() + 100, "the page behind cannot scroll");
    auto toTop = [page] {
        QMetaObject::invokeMethod(page, "cancelFlick");
        page->setProperty("contentY", 0);
        return !page->property("moving").toBool() && page->property("contentY").toReal() == 0;
    };
    QTRY_VERIFY(toTop());
    QSignalSpy flicks(page, SIGNAL(flickStarted()));
    QSignalSpy moves(page, SIGNAL(movementStarted()));

    QPointF at;
    // A message box goes when it is closed.
    QPointer<QObject> box;
    QQuickItem *lock = nullptr;
    QQuickItem *view = nullptr;
    if (over == QLatin1String("detail page")) {
        // The first tile of the page opens its element's detail page.
        auto *grid = pageOfRoom(room)->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
        QQuickItem *tile = nullptr;
        for (QQuickItem *t : grid->childItems()) {
            auto *e = qobject_cast<ps_object_element_t *>(t->property("element").value<QObject *>());
            if (e && m_core->viewObject(AppCore::detailViewSlot(e->getTypeIndex(), QStringLiteral("none")))) {
                tile = t;
                break;
            }
        }
        QVERIFY(tile);
        QString why;
        QVERIFY2(tapTile(tile, &why), qPrintable(why));
        QTRY_COMPARE(stack()->property("depth").toInt(), 2);
        QVERIFY(m_gui.waitForViewIdle());
        view = stack()->property("currentItem").value<QQuickItem *>();
        QVERIFY(view);
        at = emptySpotOverTile(view, grid);
        QVERIFY2(!at.isNull(), "the detail page has no spot free of controls over a tile");
    } else if (over == QLatin1String("preferences") || over == QLatin1String("locked view")) {
        QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
        // A page of few rows: below them the panel shows nothing.
        QVERIFY(m_gui.pushPage(QStringLiteral("app/PApp_Log")));
        QQuickItem *pref = m_gui.prefWindow();
        auto *list = qobject_cast<QQuickItem *>(m_gui.currentPage()->property("mainList").value<QObject *>());
        QVERIFY(list);
        const qreal rowsEnd = list->property("contentHeight").toReal();
        QVERIFY2(rowsEnd + 100 < list->height(), "the list leaves no room below its rows");
        if (over == QLatin1String("preferences")) {
            at = list->mapToScene(QPointF(list->width() / 2, (rowsEnd + list->height()) / 2));
        } else {
            const QRectF panel = pref->mapRectToScene(QRectF(0, 0, pref->width(), pref->height()));
            QVERIFY2(panel.right() + 100 < window->width(), "the preferences fill the window");
            at = QPointF((panel.right() + window->width()) / 2, window->height() * 0.75);
        }
    } else if (over == QLatin1String("notification centre")) {
        QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "showNotifications"));
        QObject *centre = nullptr;
        QTRY_VERIFY((centre = m_gui.root()->findChild<QObject *>(QStringLiteral("notificationCenter")))
                    && centre->property("opened").toBool());
        box = centre;
    } else if (over == QLatin1String("message box")) {
        m_core->dlgBox(QStringLiteral("Wheel"), QString(), NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK,
                       AppCore::MSG_TAG_NO_VALIDATION, false);
        QTRY_VERIFY((box = m_gui.openBox()) != nullptr);
    } else {
        m_core->showPinLock(QString(), QStringLiteral("walk"));
        QObject *loader = m_gui.root()->findChild<QObject *>(QStringLiteral("pinLockLoader"));
        QVERIFY(loader);
        lock = GuiDriver::findItem(qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>()),
                                   QStringLiteral("appPinLock"));
        QVERIFY(lock);
        QTRY_COMPARE(lock->opacity(), 1.0);
        at = QPointF(window->width() / 2.0, window->height() * 0.75);
    }
    if (box) {
        auto *content = qobject_cast<QQuickItem *>(box->property("contentItem").value<QObject *>());
        QQuickItem *shown = content ? content->parentItem() : nullptr;
        QVERIFY(shown);
        at = shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2));
    }
    QVERIFY(page->contains(page->mapFromScene(at)));
    m_gui.waitForFrame();

    const int depth = m_gui.depth();
    QObject *slideOut = m_gui.root()->property("animPrefSideOut").value<QObject *>();
    QVERIFY(slideOut);
    if (input == QLatin1String("wheel")) {
        RoomPageCheck::turnWheel(window, at);
    } else if (input == QLatin1String("click")) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    } else {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, (at - QPointF(0, 20 * step)).toPoint());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, (at - QPointF(0, 200)).toPoint());
    }
    // The input is delivered at once: a page it reached has begun to move.
    QCOMPARE(flicks.count(), 0);
    QCOMPARE(moves.count(), 0);
    m_gui.waitForFrame();
    QCOMPARE(page->property("contentY").toReal(), 0.0);
    if (over == QLatin1String("preferences") || over == QLatin1String("locked view")) {
        QVERIFY(!slideOut->property("running").toBool());
        QVERIFY(m_gui.prefsShown());
        QCOMPARE(m_gui.depth(), depth);
        QVERIFY(m_gui.backToFirstPage());
        QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
        QVERIFY(m_gui.waitPrefsClosed());
    } else if (view) {
        QCOMPARE(stack()->property("depth").toInt(), 2);
        QCOMPARE(stack()->property("currentItem").value<QQuickItem *>(), view);
        QVERIFY(QMetaObject::invokeMethod(frame(), "popTopView"));
        QTRY_VERIFY(!stack()->property("visible").toBool());
    } else if (box) {
        QVERIFY(box->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(box, "close"));
        QTRY_VERIFY(!box || !box->property("visible").toBool());
    } else {
        QVERIFY(lock->isVisible());
        QVERIFY(QMetaObject::invokeMethod(m_gui.root(), "hidePinLock"));
        QTRY_VERIFY(!lock->isVisible());
    }

    // Nothing over the page now: the same turn scrolls it, once what closed
    // has given the page back its input.
    if (input == QLatin1String("wheel")) {
        m_gui.waitForFrame();
        QTRY_VERIFY((RoomPageCheck::turnWheel(window, at), flicks.count() > 0 || moves.count() > 0));
        QTRY_VERIFY(page->property("contentY").toReal() > 0);
        QTRY_VERIFY(toTop());
    }
    QMetaObject::invokeMethod(m_gui.root(), "checkOrientation");
}

void TestRuntimeWalk::windowSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("design");
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        for (const QSize size : {QSize(800, 480), QSize(1024, 600), QSize(1920, 1080)}) {
            const QString tag = QStringLiteral("window_%1x%2_%3").arg(size.width()).arg(size.height()).arg(designName(design));
            QTest::newRow(qPrintable(tag)) << size << design;
        }
    }
}

// The home page at the panel's sizes and a large screen: the tiles fill
// the width, every title shows whole, and the page is checked as every room
// page is.
void TestRuntimeWalk::windowSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, design);
    // The orientation check at the end sizes the window anew.
    GuiWalk::expectScreenFit();
    GuiDriver::setDesign(design);
    QTRY_VERIFY(m_core->isCurrentHomepage());
    QQuickWindow *window = m_gui.window();
    window->resize(size);
    QObject *home = m_core->getSwipepages().at(2);
    auto *frame = home->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame"));
    auto *grid = home->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    QVERIFY(frame && grid);
    Theme *theme = Theme::getInstance();
    const qreal margins = 2 * theme->getRenderingMargins() + 2 * theme->getPageLeftRightMargins();
    QTRY_COMPARE(qRound(frame->width()), qRound(size.width() - margins));
    QTRY_COMPARE(qRound(grid->width()), qRound(frame->width()));
    QVERIFY(m_gui.waitForViewIdle());
    QTRY_VERIFY(tilesLoaded(home));
    for (QQuickItem *tile : grid->childItems()) {
        auto *title = tile->findChild<QQuickItem *>(QStringLiteral("headerTitle"));
        QVERIFY(title);
        QTRY_VERIFY2(!title->property("truncated").toBool(), qPrintable(title->property("text").toString()));
    }
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));
    // In the configuration mode the page stays put where its tiles fit, and
    // a tile's menu comes whole.
    QVERIFY(setConfigurationMode(true));
    const QStringList faults = RoomPageCheck(m_gui, qobject_cast<QQuickItem *>(home)).faults();
    QVERIFY(setConfigurationMode(false));
    QMetaObject::invokeMethod(m_gui.root(), "checkOrientation");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestRuntimeWalk::tilesInViewStayPut_data()
{
    QTest::addColumn<int>("tileDesign");
    QTest::newRow("small") << int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    QTest::newRow("slim") << int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM);
}

// At 1024x600 a room page whose tiles all lie in view does not move under
// the mouse wheel, a drag or a flick, in the configuration mode too, where
// the add button floats over the view's corner.
void TestRuntimeWalk::tilesInViewStayPut()
{
    QFETCH(int, tileDesign);
    // The orientation check at the end sizes the window anew.
    GuiWalk::expectScreenFit();
    QStringList fitting;
    QStringList moved;
    for (const QString &room : m_core->getRooms()) {
        QQuickItem *page = showRoomAsAdministrator(room, QSize(1024, 600), tileDesign);
        QVERIFY2(page, qPrintable(room));
        RoomPageCheck check(m_gui, page);
        if (!check.tilesFit())
            continue;
        fitting << room;
        const QString fault = check.movedByWheelAndDrag(check.tiles().first());
        if (!fault.isEmpty())
            moved << fault;
    }
    QVERIFY(setConfigurationMode(false));
    QMetaObject::invokeMethod(m_gui.root(), "checkOrientation");
    QVERIFY2(!fitting.isEmpty(), "no room's tiles fit at 1024x600");
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
}

// A room page scrolled to its end at 800x480 and then shown at 1024x600,
// where its tiles fit, comes back to its top: no tile stays under the
// header, the page does not move under the wheel or a drag, and a long
// press opens a tile's menu whole.
QString TestRuntimeWalk::roomByTiles(bool most) const
{
    QString room;
    int count = most ? -1 : INT_MAX;
    for (const QString &key : m_core->getRooms()) {
        auto *roomElement = qobject_cast<psoe_room *>(elements()->getElement(key));
        const int tiles = roomElement ? int(roomElement->getElement_list().size()) : count;
        if (most ? tiles > count : tiles < count) {
            count = tiles;
            room = key;
        }
    }
    return room;
}

void TestRuntimeWalk::resizedRoomPageComesBack()
{
    GuiWalk::expectScreenFit();
    // The room with the fewest tiles: more than fit at 800x480, all at
    // 1024x600.
    const QString room = roomByTiles(false);
    QQuickItem *page = showRoomAsAdministrator(room, QSize(800, 480), UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    QVERIFY(page);
    RoomPageCheck check(m_gui, page);
    QQuickItem *frame = check.frame();
    QVERIFY2(!check.tilesFit(), "the room's tiles fit at 800x480");
    QQuickItem *first = check.tiles().first();
    const QPointF at = check.freeSpot(first);
    QVERIFY(!at.isNull());
    QQuickWindow *window = m_gui.window();
    QTRY_VERIFY((RoomPageCheck::turnWheel(window, at), frame->property("atYEnd").toBool()));
    QTRY_VERIFY(!frame->property("moving").toBool());
    QVERIFY(frame->property("contentY").toReal() > 0);
    m_gui.shoot(QStringLiteral("room_scrolled_800x480_light"));

    QVERIFY(showRoomAsAdministrator(room, QSize(1024, 600), UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC));
    QVERIFY2(check.tilesFit(), "the room's tiles do not fit at 1024x600");
    m_gui.shoot(QStringLiteral("room_resized_light"));
    // The first tile shows whole below the header.
    QTRY_VERIFY2(check.shownArea(first).contains(first->mapRectToScene(QRectF(0, 0, first->width(), first->height()))),
                 qPrintable(QStringLiteral("the page's content stands at %1").arg(frame->property("contentY").toReal())));
    QCOMPARE(frame->property("contentY").toReal(), 0.0);
    const QString menu = check.menuFault(first, RoomPageCheck::Open::LongPress, QStringLiteral("room_resized_menu_light"));
    const QString moved = check.movedByWheelAndDrag(first);
    QVERIFY(setConfigurationMode(false));
    QMetaObject::invokeMethod(m_gui.root(), "checkOrientation");
    QVERIFY2(menu.isEmpty(), qPrintable(menu));
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
}

void TestRuntimeWalk::tileMenuLiesWhole_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("cutAtTop");
    QTest::newRow("long_press_cut_at_top") << int(RoomPageCheck::Open::LongPress) << true;
    QTest::newRow("long_press_cut_at_bottom") << int(RoomPageCheck::Open::LongPress) << false;
    QTest::newRow("right_click_cut_at_top") << int(RoomPageCheck::Open::RightClick) << true;
    QTest::newRow("right_click_cut_at_bottom") << int(RoomPageCheck::Open::RightClick) << false;
}

// The menu of a tile that the page's edge cuts, under the header or at the
// window's bottom, opens whole: the page brings the tile into view.
void TestRuntimeWalk::tileMenuLiesWhole()
{
    QFETCH(int, how);
    QFETCH(bool, cutAtTop);
    GuiWalk::expectScreenFit();
    const QString room = roomByTiles(true);
    QQuickItem *page = showRoomAsAdministrator(room, QSize(1024, 600), UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    QVERIFY(page);
    RoomPageCheck check(m_gui, page);
    QQuickItem *frame = check.frame();
    QVERIFY2(!check.tilesFit(), "the room's tiles fit at 1024x600");
    // A third of a tile of the second row hidden under the header, or of
    // the last tile below the window's bottom.
    const QList<QQuickItem *> tiles = check.tiles();
    QQuickItem *tile = tiles.last();
    for (QQuickItem *t : tiles) {
        if (cutAtTop && t->y() > 0) {
            tile = t;
            break;
        }
    }
    const qreal contentY = cutAtTop ? tile->y() + tile->height() / 3 : tile->y() + tile->height() * 2 / 3 - frame->height();
    QVERIFY(contentY > 0);
    QMetaObject::invokeMethod(frame, "cancelFlick");
    frame->setProperty("contentY", contentY);
    m_gui.waitForFrame();
    const QRectF whole = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
    QVERIFY2(!check.shownArea(tile).contains(whole), "the tile shows whole");

    const QString fault = check.menuFault(tile, RoomPageCheck::Open(how),
                                          QStringLiteral("tile_menu_%1_light").arg(QString::fromLatin1(QTest::currentDataTag())));
    QMetaObject::invokeMethod(frame, "cancelFlick");
    frame->setProperty("contentY", 0);
    QVERIFY(setConfigurationMode(false));
    QMetaObject::invokeMethod(m_gui.root(), "checkOrientation");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestRuntimeWalk::rooms_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("tileDesign");
    const QStringList rooms = elements()->getPage_stack().value(QStringLiteral("0"));
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        for (const int tiles : {int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC), int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM)}) {
            // Every room in the light small design; a sample otherwise
            // unless pictures are taken.
            const bool all = m_gui.shooting() || (design == Theme::THEME_INDEX_LIGHT
                                                      && tiles == UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
            for (int i = 0; i < rooms.size(); ++i) {
                if (!all && i > 1)
                    break;
                const QString tag = QStringLiteral("room_%1_%2_%3")
                                        .arg(rooms.at(i), designName(design),
                                             tiles == UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM ? QStringLiteral("slim")
                                                                                           : QStringLiteral("small"));
                QTest::newRow(qPrintable(tag)) << rooms.at(i) << design << tiles;
            }
        }
    }
}

void TestRuntimeWalk::rooms()
{
    QFETCH(QString, room);
    QFETCH(int, design);
    QFETCH(int, tileDesign);
    GuiDriver::setDesign(design);
    setTileDesign(tileDesign);
    QTRY_VERIFY(m_core->isCurrentHomepage());

    // The room's tile on the home page leads to its page.
    QObject *home = m_core->getSwipepages().at(2);
    QQuickItem *homeTile = tileOf(home, room);
    QVERIFY(homeTile);
    QString why;
    QVERIFY2(tapTile(homeTile, &why), qPrintable(why));
    QTRY_COMPARE(m_core->getCurrentRoomId(), room);
    QVERIFY(m_gui.waitForViewIdle());

    auto *roomElement = qobject_cast<psoe_room *>(elements()->getElement(room));
    QObject *page = pageOfRoom(room);
    QVERIFY(page);
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    QCOMPARE(grid->childItems().size(), 1 + roomElement->getElement_list().size());
    const int expected = tileDesign == UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM ? ps_object_element_t::ELEMENT_DESIGN_SLIM
                                                                         : ps_object_element_t::ELEMENT_DESIGN_CLASSIC;
    for (QQuickItem *tile : grid->childItems()) {
        auto *element = qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>());
        QVERIFY(element);
        QTRY_COMPARE(tile->property("design").toInt(), expected);
        // Every type with its documents in this build shows its content.
        const QString folder = folderOf(element->getTypeIndex());
        const QString design = expected == ps_object_element_t::ELEMENT_DESIGN_SLIM ? QStringLiteral("Slim")
                                                                                    : QStringLiteral("Small");
        if (!folder.isEmpty() && QFile::exists(QStringLiteral(":/elements/%1/%2.qml").arg(folder, design)))
            QTRY_VERIFY2(tile->property("content").value<QObject *>(), qPrintable(element->getId()));
    }
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));

    // In the configuration mode, where the add button floats over the view's
    // corner: the page stays put where its tiles fit, and a tile's menu comes
    // whole.
    QVERIFY(setConfigurationMode(true));
    const QStringList faults = RoomPageCheck(m_gui, qobject_cast<QQuickItem *>(page)).faults();
    QVERIFY(setConfigurationMode(false));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestRuntimeWalk::detailPages_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("design");
    QMap<int, QString> firstOfType;
    for (ps_object_element_t *element : elements()->getObjects_list()) {
        if (!firstOfType.contains(element->getTypeIndex()) && !element->getRooms().isEmpty())
            firstOfType.insert(element->getTypeIndex(), element->getId());
    }
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        for (auto it = firstOfType.cbegin(); it != firstOfType.cend(); ++it) {
            if (it.key() == ps_object_element_t::ELEMENT_TYPE_ROOM)
                continue;
            const QString tag = QStringLiteral("detail_%1_%2").arg(folderOf(it.key()), designName(design));
            QTest::newRow(qPrintable(tag)) << it.value() << design;
        }
    }
}

void TestRuntimeWalk::detailPages()
{
    QFETCH(QString, element);
    QFETCH(int, design);
    GuiDriver::setDesign(design);
    setTileDesign(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    ps_object_element_t *e = elements()->getElement(element);
    QVERIFY(e);
    QString why;
    QVERIFY2(setMiddleValues(e, &why), qPrintable(why));
    m_core->gotoRoom(e->getRooms().first());
    QVERIFY(m_gui.waitForViewIdle());
    QQuickItem *tile = tileOf(pageOfRoom(e->getRooms().first()), element);
    QVERIFY(tile);
    const int slot = AppCore::detailViewSlot(e->getTypeIndex(), QStringLiteral("none"));
    QObject *view = m_core->viewObject(slot);
    QVERIFY2(tapTile(tile, &why), qPrintable(why));
    if (!view) {
        // No detail page for this type (or not in this build): the tap
        // opens nothing, once what it queued has been delivered.
        QVERIFY(QueuedWork::deliver(3));
        QVERIFY(m_gui.waitForViewIdle());
        QCOMPARE(stack()->property("depth").toInt(), 1);
        return;
    }
    QTRY_COMPARE(stack()->property("depth").toInt(), 2);
    QVERIFY(m_gui.waitForViewIdle());
    QCOMPARE(stack()->property("currentItem").value<QObject *>(), view);
    QCOMPARE(view->property("element").value<QObject *>(), e);
    QCOMPARE(view->property("title").toString(), e->getName());
    // Every slider shown stands at its value, its value text inside it.
    for (QQuickItem *slider : view->findChildren<QQuickItem *>()) {
        if (!slider->isVisible() || !slider->property("sliderMinValue").isValid())
            continue;
        const qreal min = slider->property("sliderMinValue").toReal();
        const qreal max = slider->property("sliderMaxValue").toReal();
        const qreal value = slider->property("_statusValue").toReal();
        auto *handle = slider->findChild<QQuickItem *>(QStringLiteral("handle"));
        auto *label = slider->findChild<QQuickItem *>(QStringLiteral("valueLabel"));
        QVERIFY(handle && label);
        if (value < min || value > max || max <= min)
            continue;
        const qreal x = (value - min) / (max - min) * (slider->width() - handle->width());
        QTRY_VERIFY2(qAbs(handle->x() - x) < 0.5, qPrintable(QStringLiteral("%1: handle at %2 for %3, not at %4")
                                                             .arg(slider->objectName()).arg(handle->x()).arg(value).arg(x)));
        if (label->isVisible()) {
            const QRectF text = label->mapRectToItem(slider, QRectF(0, 0, label->width(), label->height()));
            QVERIFY2(QRectF(0, 0, slider->width(), slider->height()).contains(text), qPrintable(slider->objectName()));
        }
    }
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));

    // Back through the header's button.
    auto *back = view->findChild<QQuickItem *>(QStringLiteral("detailBack"));
    QVERIFY(back);
    QVERIFY(m_gui.clickItem(back));
    QTRY_COMPARE(stack()->property("depth").toInt(), 1);
    QVERIFY(m_gui.waitForViewIdle());
}

void TestRuntimeWalk::valuesThroughTiles_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("stored");
    // What the tile shows, read in the tile document's own scope.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("expected");
    // A command of the form "click:NAME" is a click on the tile's control
    // of that object name; otherwise the document's command function is
    // called with the value.
    QTest::newRow("on/off switched on") << "102" << "click:switch_onoff" << QVariant(true) << "onoff" << "1"
                                        << "status_onoff" << QVariant(true);
    QTest::newRow("on/off switched off") << "102" << "click:switch_onoff" << QVariant(false) << "onoff" << "0"
                                         << "status_onoff" << QVariant(false);
    QTest::newRow("dimmer 40") << "101" << "cmd_dimming" << QVariant(40) << "dimming" << "40"
                               << "status_dimming" << QVariant(40);
}

void TestRuntimeWalk::valuesThroughTiles()
{
    QFETCH(QString, element);
    QFETCH(QString, command);
    QFETCH(QVariant, value);
    QFETCH(QString, function);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QVariant, expected);
    ps_object_element_t *e = elements()->getElement(element);
    QVERIFY(e);
    m_core->gotoRoom(e->getRooms().first());
    QQuickItem *tile = tileOf(pageOfRoom(e->getRooms().first()), element);
    QVERIFY(tile);
    const QString folder = folderOf(e->getTypeIndex());
    QVERIFY2(QFile::exists(QStringLiteral(":/elements/%1/Small.qml").arg(folder)), qPrintable(folder));
    QTRY_VERIFY(tile->property("content").value<QObject *>());
    QObject *content = tile->property("content").value<QObject *>();

    // The administrator operates without a PIN.
    Theme::getInstance()->setCurrentUserPermission(QStringLiteral("99"), -1);
    QQmlExpression expression(qmlContext(content), content, shown);
    const QString item = e->getFunction_map().value(function).toString();
    ItemStore *items = DbMan::getInstance()->getItem_store();
    if (command.startsWith(QLatin1String("click:"))) {
        // A switch: the tile shows the other state before the click.
        QTRY_VERIFY(expression.evaluate().toString() != expected.toString());
        auto *control = content->findChild<QQuickItem *>(command.mid(6));
        QVERIFY(control);
        QVERIFY(m_gui.waitTileStill(tile));
        QVERIFY(m_gui.clickItem(control));
    } else {
        QVariant restore = value.type() == QVariant::Bool ? QVariant(!value.toBool()) : QVariant(0);
        QVERIFY(QMetaObject::invokeMethod(content, command.toLatin1().constData(), Q_ARG(QVariant, value),
                                          Q_ARG(QVariant, restore)));
    }
    QTRY_COMPARE(items->getRealtimeValue(item), stored);
    // The tile shows what came back.
    QTRY_COMPARE(expression.evaluate().toString(), expected.toString());
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    QMetaObject::invokeMethod(m_gui.root(), "logout");
}

// In the configuration mode a tile held down and dragged onto another tile
// takes that tile's place in the room, the page keeping its tiles.
void TestRuntimeWalk::dragTileInConfigurationMode()
{
    // Qt Quick's drag events need a windowing system (scripts/screens).
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("drag and drop needs a windowing system");
    Theme::getInstance()->setCurrentUserPermission(QStringLiteral("99"), -1);
    setTileDesign(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    const QString roomKey = QStringLiteral("1");
    auto *room = qobject_cast<psoe_room *>(elements()->getElement(roomKey));
    QVERIFY(room);
    const QStringList before = room->getElement_list();
    QVERIFY(before.size() >= 3);
    m_core->gotoRoom(roomKey);
    QObject *page = pageOfRoom(roomKey);
    QQuickItem *dragged = tileOf(page, before.at(0));
    QQuickItem *target = tileOf(page, before.at(1));
    QVERIFY(dragged && target);
    QVERIFY(m_gui.waitTileStill(dragged));

    // Held on its header, the tile is moved until its centre lies on the
    // target tile's centre; the drop goes by the dragged tile's centre.
    QQuickWindow *w = m_gui.window();
    const QPoint from = dragged->mapToScene(QPointF(dragged->width() / 2, 8)).toPoint();
    const QPointF centre = dragged->mapToScene(QPointF(dragged->width() / 2, dragged->height() / 2));
    const QPointF aim = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    const QPoint to = from + (aim - centre).toPoint();
    QVERIFY2(w->contentItem()->contains(to), "the drop point lies outside the window");
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    // Held until the tile is picked up.
    QTRY_VERIFY(dragged->property("dragging").toBool());
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(w, from + (to - from) * i / steps);
        m_gui.waitForFrame();
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);

    QStringList expected = before;
    expected.move(0, 1);
    QTRY_COMPARE(room->getElement_list(), expected);
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    const auto shown = [grid] {
        QStringList ids;
        for (QQuickItem *tile : grid->childItems()) {
            if (auto *element = qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>()))
                ids << element->getId();
        }
        return ids.mid(1);
    };
    QTRY_COMPARE(shown(), expected);
    QCOMPARE(tileOf(page, before.at(0)), dragged);
    m_gui.shoot(QStringLiteral("drag_light"));

    // Back to the stored order; the context menu of the long press closes.
    QMetaObject::invokeMethod(dragged, "closeContextMenu");
    psoe_room *copy = qobject_cast<psoe_room *>(elements()->createElementFrom(room));
    QVERIFY(copy);
    copy->setProperty("element_list", before);
    elements()->request_set_element(roomKey, copy, nullptr);
    copy->deleteLater();
    QTRY_COMPARE(room->getElement_list(), before);
    QMetaObject::invokeMethod(m_gui.root(), "logout");
}

void TestRuntimeWalk::singleRoomMode()
{
    m_core->setSingleRoomMode(true);
    QTRY_COMPARE(m_core->getMainSwipeView()->property("currentIndex").toInt(), 0);
    QVERIFY(m_core->isCurrentSingleRoomPage());
    // The room's page from its top, as a user comes to it.
    QObject *current = m_core->getMainSwipeView()->property("currentItem").value<QObject *>();
    QVERIFY(current);
    if (QObject *frame = current->findChild<QObject *>(QStringLiteral("Control_Page_frame")))
        frame->setProperty("contentY", 0);
    m_gui.shoot(QStringLiteral("single_room_light"));
    m_core->setSingleRoomMode(false);
    QTRY_VERIFY(m_core->isCurrentHomepage());
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestRuntimeWalk>(argc, argv, options);
}

#include "tst_runtime_walk.moc"
