// The presence-simulation walk: the real program with the demo data. The
// element's tile and detail page switch the simulation between play and
// record; the settings lead to the playback switches and to the recorded
// week, which is walked down to an hour, edited and deleted level by
// level; the plugin page switches the simulation on and off. Any QML
// warning, error or binding loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes a picture of every page, light and dark.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "PresSimActionModel.h"
#include "PrefModel.h"
#include "PresSimModel.h"
#include "QueuedWork.h"
#include "Theme.h"
#include "UserPref.h"

#include "database_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_user_t.h"
#include "presencesimulation/psi_data_t.h"

#include <QGuiApplication>
#include <QMutexLocker>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_user_t;
using database::persistent::objects::psoe_room;

namespace {

// Changes reach the panel database through the network thread; on a
// machine loaded by a whole parallel test run that took over ten seconds.
constexpr int PanelWaitMs = 30000;

const QString Element = QStringLiteral("605");
const QString Room = QStringLiteral("6");

QString designName(int themeId)
{
    return themeId == Theme::THEME_INDEX_DARK ? QStringLiteral("dark") : QStringLiteral("light");
}

QString panelState()
{
    auto *persistent = NetMan::getInstance()->database->getPersistent();
    QMutexLocker lock(persistent->dataLock());
    return persistent->getData()->getPresencesimulation()->getState();
}

// The entries of a level (a record's map of days, hours, minutes or actions).
QJsonObject entries(const QJsonObject &level)
{
    for (const char *map : {"days", "hours", "minutes", "actions"}) {
        if (level.contains(QLatin1String(map)))
            return level.value(QLatin1String(map)).toObject();
    }
    return level;
}

// The actions of a record, as "day/hour/minute/item=value" in order.
QStringList actionsOf(database::presencesimulation::psi_data_t *part)
{
    if (!part)
        return {};
    QMutexLocker lock(part->dataLock());
    QStringList record;
    const QJsonObject week = entries(part->toJson().value(QStringLiteral("week")).toObject());
    for (auto day = week.begin(); day != week.end(); ++day) {
        const QJsonObject hours = entries(day.value().toObject());
        for (auto hour = hours.begin(); hour != hours.end(); ++hour) {
            const QJsonObject minutes = entries(hour.value().toObject());
            for (auto minute = minutes.begin(); minute != minutes.end(); ++minute) {
                const QJsonObject actions = entries(minute.value().toObject());
                for (auto action = actions.begin(); action != actions.end(); ++action)
                    record << QStringLiteral("%1/%2/%3/%4=%5")
                                  .arg(day.key(), hour.key(), minute.key(), action.key(),
                                       action.value().toString());
            }
        }
    }
    record.sort();
    return record;
}

// What the panel database has recorded.
QStringList panelRecord()
{
    return actionsOf(NetMan::getInstance()->database->getPresenceSimulation());
}

int panelActions()
{
    return panelRecord().size();
}

} // namespace

class TestPresenceWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestPresenceWalk(AppCore *core)
        : m_core(core)
        , m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void tilesSwitchPlayAndRecord_data();
    void tilesSwitchPlayAndRecord();
    void detailAndSettings_data();
    void detailAndSettings();
    void losingTheRightClosesSettings();
    void playbackSwitches();
    void recordedWeek();
    void levelsLeftInOneTurn_data();
    void levelsLeftInOneTurn();
    void editorChecksAndMoves();
    void withoutAdministration();
    void pluginPage();

private:
    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    PresSimModel *model() const { return DbMan::getInstance()->getPresence_simulation(); }
    ps_object_element_t *element() const { return elements()->getElement(Element); }
    QObject *frame() const { return m_core->getAppFrame(); }
    QObject *stack() const { return frame()->findChild<QObject *>(QStringLiteral("_mainStackView")); }
    QQuickItem *top() const { return stack()->property("currentItem").value<QQuickItem *>(); }
    QQuickItem *child(QQuickItem *page, const QString &name) const;
    QQuickItem *tile() const;
    bool click(QQuickItem *item);
    // A click on the play/record button; where the small test window shows
    // it only in part, its own click handler.
    bool press(QQuickItem *button);
    QObject *messageBox() const;
    bool answerBox(const char *button);
    // Cancels the open PIN box as its cancel button does.
    bool cancelPin();
    // The plugin page through the preferences: Configuration, Plugins.
    bool openPlugin();
    QObject *openView(const QString &name, const QStringList &parameters = QStringList());
    void setUser(const QString &key, int permission);
    void setState(const QString &state);
    void record(const QStringList &actions);
    void closeAll();

    AppCore *m_core;
    GuiDriver m_gui;
    QStringList m_startupFaults;
};

void TestPresenceWalk::initTestCase()
{
    m_startupFaults = GuiMessages::beginCases();
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_startupFaults.isEmpty(), qPrintable(m_startupFaults.join(QLatin1Char('\n'))));
    QVERIFY(element());
    QVERIFY(model());
}

void TestPresenceWalk::init()
{
    GuiMessages::take();
    setUser(QStringLiteral("99"), -1);
}

void TestPresenceWalk::cleanup()
{
    closeAll();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestPresenceWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

// A visible item of that name below the page, in the object tree or the
// item tree (list delegates hang in the latter only).
QQuickItem *TestPresenceWalk::child(QQuickItem *page, const QString &name) const
{
    if (!page)
        return nullptr;
    for (QQuickItem *item : page->findChildren<QQuickItem *>(name)) {
        if (item->isVisible())
            return item;
    }
    QList<QQuickItem *> todo = page->childItems();
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->objectName() == name)
            return item;
        todo += item->childItems();
    }
    return nullptr;
}

QQuickItem *TestPresenceWalk::tile() const
{
    auto *room = qobject_cast<psoe_room *>(elements()->getElement(Room));
    QObject *page = room ? room->getPagePtr() : nullptr;
    auto *grid = page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
    if (!grid)
        return nullptr;
    for (QQuickItem *t : grid->childItems()) {
        auto *e = qobject_cast<ps_object_element_t *>(t->property("element").value<QObject *>());
        if (e && e->getId() == Element)
            return t;
    }
    return nullptr;
}

// Scrolls the tile into its page's view and waits until it stands still
// inside the window.
bool TestPresenceWalk::press(QQuickItem *button)
{
    if (!button)
        return false;
    if (m_gui.clickItem(button))
        return true;
    return QMetaObject::invokeMethod(button, "_click");
}

bool TestPresenceWalk::click(QQuickItem *item)
{
    if (!item)
        return false;
    // A row of the record page's own stack waits for its push to end.
    QObject *inner = top() ? top()->findChild<QObject *>(QStringLiteral("recordStack")) : nullptr;
    if (inner)
        (void)QTest::qWaitFor([inner] { return !inner->property("busy").toBool(); }, 5000);
    const bool clicked = m_gui.clickItem(item);
    m_gui.waitForViewIdle();
    if (inner)
        (void)QTest::qWaitFor([inner] { return !inner->property("busy").toBool(); }, 5000);
    return clicked;
}

QObject *TestPresenceWalk::messageBox() const
{
    QObject *main = m_gui.root();
    if (!main)
        return nullptr;
    for (QObject *box : main->findChildren<QObject *>(QStringLiteral("messageBox"))) {
        if (box->property("visible").toBool())
            return box;
    }
    return nullptr;
}

bool TestPresenceWalk::answerBox(const char *button)
{
    if (!QTest::qWaitFor([this] { return messageBox() != nullptr; }, 5000))
        return false;
    QPointer<QObject> box = messageBox();
    auto *b = box->property(button).value<QQuickItem *>();
    if (!b || !m_gui.clickItem(b))
        return false;
    return QTest::qWaitFor([this] { return messageBox() == nullptr; }, 5000);
}

bool TestPresenceWalk::cancelPin()
{
    QObject *pin = m_gui.root()->findChild<QObject *>(QStringLiteral("appPinLock"));
    if (!pin || !QTest::qWaitFor([pin] { return pin->property("visible").toBool(); }, 3000))
        return false;
    QMetaObject::invokeMethod(pin, "abort");
    return QTest::qWaitFor([pin] { return !pin->property("visible").toBool(); }, 3000);
}

bool TestPresenceWalk::openPlugin()
{
    if (!m_gui.prefsShown() && !m_gui.openPrefs())
        return false;
    m_gui.backToFirstPage();
    QString why;
    // The configuration pages are the installer's: the configuration mode.
    QQuickItem *main = m_gui.currentPage();
    const int modeRow = m_gui.entryRow(main, QStringLiteral("Configuration mode"));
    if (modeRow >= 0 && !m_gui.entryData(main, modeRow, PrefModel::ROLE_SWITCH_CHECKED).toBool()
        && !m_gui.toggleEntrySwitch(QStringLiteral("Configuration mode"), &why)) {
        qWarning().noquote() << why;
        return false;
    }
    setUser(QStringLiteral("99"), -1);
    for (const QString &entry : {QStringLiteral("Configuration"), QStringLiteral("Plugins")}) {
        if (!m_gui.openEntry(entry, &why)) {
            qWarning().noquote() << why;
            return false;
        }
    }
    const int depth = m_gui.depth();
    QQuickItem *plugins = m_gui.currentPage();
    if (!m_gui.clickItem(m_gui.entryCell(plugins, m_gui.entryRow(plugins, QStringLiteral("Presence simulation")))))
        return false;
    return QTest::qWaitFor([&] { return m_gui.depth() == depth + 1; }, 5000) && m_gui.waitForStackIdle();
}

// Opens a presence-simulation view the way its page does.
QObject *TestPresenceWalk::openView(const QString &name, const QStringList &parameters)
{
    const QVariant view = m_core->showDetailView(QVariant::fromValue<QObject *>(element()),
                                                 QVariant::fromValue<QObject *>(top()), name, parameters);
    m_gui.waitForViewIdle();
    return view.value<QObject *>();
}

void TestPresenceWalk::setUser(const QString &key, int permission)
{
    // The views follow the permission's delayed announcement.
    QSignalSpy announced(Theme::getInstance(), &Theme_t::cur_permChangedDelayed);
    Theme::getInstance()->setCurrentUserPermission(key, permission);
    QVERIFY(announced.wait(TestTime::scaled(5000)));
}

void TestPresenceWalk::setState(const QString &state)
{
    std::unique_ptr<database::persistent::dbs::ps_presencesimulation_t> copy(model()->createPsiFrom(model()->getPref()));
    copy->setState(state);
    DbMan::getInstance()->updatePresenceSimulation(copy.get());
    QTRY_COMPARE_WITH_TIMEOUT(model()->getPref()->getState(), state, PanelWaitMs);
}

// "day/hour/minute/item=value", through the manager's requests.
void TestPresenceWalk::record(const QStringList &actions)
{
    DbMan *dbman = DbMan::getInstance();
    dbman->requestPresenceSimulationDataDelete();
    // The panel and the interface may still hold these very actions from
    // before: the record counts once both show the delete (requests apply
    // in order, and the interface follows the panel in order).
    QTRY_COMPARE_WITH_TIMEOUT(panelActions(), 0, PanelWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(actionsOf(model()->getPsidata()), QStringList(), PanelWaitMs);
    for (const QString &action : actions) {
        const QStringList parts = action.split(QLatin1Char('='));
        const QStringList path = parts.at(0).split(QLatin1Char('/'));
        dbman->requestPresenceSimulationDataSetAction(path.at(0).toUInt(), path.at(1).toUInt(), path.at(2).toUInt(),
                                                      path.at(3), parts.at(1));
    }
    QStringList expected = actions;
    expected.sort();
    QTRY_COMPARE_WITH_TIMEOUT(panelRecord(), expected, PanelWaitMs);
    // And the interface has it, as a user opening the record would see it.
    QTRY_COMPARE_WITH_TIMEOUT(actionsOf(model()->getPsidata()), expected, PanelWaitMs);
}

void TestPresenceWalk::closeAll()
{
    while (messageBox())
        answerBox("btnNo") || answerBox("btnOk");
    for (int i = 0; i < 8 && stack()->property("depth").toInt() > 1; ++i) {
        QQuickItem *back = child(top(), QStringLiteral("detailBack"));
        if (!back || !click(back))
            QMetaObject::invokeMethod(frame(), "popTopView");
        m_gui.waitForViewIdle();
    }
    QMetaObject::invokeMethod(frame(), "gotoHome");
    m_gui.waitForViewIdle();
}

void TestPresenceWalk::tilesSwitchPlayAndRecord_data()
{
    QTest::addColumn<int>("tileDesign");
    QTest::newRow("small") << int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    QTest::newRow("slim") << int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM);
}

// The tile shows play while recording or stopped and asks for play; it
// shows record while playing and asks for record.
void TestPresenceWalk::tilesSwitchPlayAndRecord()
{
    QFETCH(int, tileDesign);
    DbMan::getInstance()->getUser_pref()->setElements_design(tileDesign);
    setState(QStringLiteral("stop"));
    m_core->gotoRoom(Room);
    QVERIFY(m_gui.waitForViewIdle());
    QQuickItem *t = tile();
    QVERIFY(t);
    QTRY_VERIFY(t->property("content").value<QObject *>());
    auto *content = t->property("content").value<QQuickItem *>();
    QQuickItem *button = nullptr;
    QTRY_VERIFY((button = child(content, QStringLiteral("btn_play_rec"))) != nullptr);
    QCOMPARE(button->property("btnGenericStatus").toBool(), false);

    QString why;
    QVERIFY2(m_gui.waitTileStill(t, &why), qPrintable(why));
    QVERIFY(press(button));
    QTRY_COMPARE_WITH_TIMEOUT(panelState(), QStringLiteral("play"), PanelWaitMs);
    QTRY_COMPARE(button->property("btnGenericStatus").toBool(), true);
    m_gui.shoot(QStringLiteral("presence_tile_playing_") + QString::fromLatin1(QTest::currentDataTag()));

    QVERIFY(press(button));
    QTRY_COMPARE_WITH_TIMEOUT(panelState(), QStringLiteral("rec"), PanelWaitMs);
    QTRY_COMPARE(button->property("btnGenericStatus").toBool(), false);

    // A user without the operation permission is asked for a PIN; nothing
    // is requested when the entry is cancelled.
    setUser(QStringLiteral("4"), 0);
    QVERIFY(press(button));
    QObject *pin = m_gui.root()->findChild<QObject *>(QStringLiteral("appPinLock"));
    QVERIFY(pin);
    QTRY_VERIFY(pin->property("visible").toBool());
    QCOMPARE(panelState(), QStringLiteral("rec"));
    QVERIFY(cancelPin());
    QCOMPARE(panelState(), QStringLiteral("rec"));
    QCOMPARE(button->property("btnGenericStatus").toBool(), false);
    DbMan::getInstance()->getUser_pref()->setElements_design(UserPref::ELEMENTS_DESIGN_MODE_AUTO);
}

void TestPresenceWalk::detailAndSettings_data()
{
    QTest::addColumn<int>("design");
    QTest::newRow("light") << int(Theme::THEME_INDEX_LIGHT);
    QTest::newRow("dark") << int(Theme::THEME_INDEX_DARK);
}

// The detail page plays and records and dims the action table unless it
// plays; its settings button opens the settings, whose record tile needs a
// connected panel.
void TestPresenceWalk::detailAndSettings()
{
    QFETCH(int, design);
    GuiDriver::setDesign(design);
    setState(QStringLiteral("rec"));
    QObject *view = openView(QStringLiteral("Detail"));
    QVERIFY(view);
    QTRY_COMPARE(top(), view);
    QQuickItem *page = top();
    QQuickItem *button = child(page, QStringLiteral("btn_play_rec"));
    QQuickItem *table = child(page, QStringLiteral("actionTable"));
    QVERIFY(button && table);
    QVERIFY(!table->isEnabled());
    QCOMPARE(table->opacity(), 0.2);
    QVERIFY(click(button));
    QTRY_COMPARE_WITH_TIMEOUT(model()->getStatusEnum(), 1, PanelWaitMs);
    QTRY_VERIFY(table->isEnabled());
    // The demo's running simulation: its last and next actions as lines.
    QQuickItem *next = child(page, QStringLiteral("nextActions"));
    QVERIFY(next);
    QTRY_COMPARE_WITH_TIMEOUT(next->property("count").toInt(), 2, 5000);
    m_gui.shoot(QStringLiteral("presence_detail_") + designName(design));

    QVERIFY(click(child(page, QStringLiteral("detailSettings"))));
    QTRY_COMPARE(top(), m_core->viewObject(AppCore::SlotPsiSettings));
    QQuickItem *settings = top();
    QVERIFY(m_gui.pageShowsText(settings, QStringLiteral("Playback")));
    QQuickItem *recordTile = child(settings, QStringLiteral("tile_psi_record"));
    QVERIFY(recordTile);
    // The demo has no panel: the record tile is dimmed and does nothing.
    QVERIFY(!recordTile->isEnabled());
    QCOMPARE(recordTile->opacity(), 0.25);
    m_gui.shoot(QStringLiteral("presence_settings_") + designName(design));
    QVERIFY(click(child(settings, QStringLiteral("tile_psi_playback"))));
    QTRY_COMPARE(top(), m_core->viewObject(AppCore::SlotPsiPlayback));
    m_gui.shoot(QStringLiteral("presence_playback_") + designName(design));
}

// A user change that takes the presence-simulation right away closes the
// pages opened from the detail page; the detail page stays.
void TestPresenceWalk::losingTheRightClosesSettings()
{
    QObject *view = openView(QStringLiteral("Detail"));
    QVERIFY(view);
    QTRY_COMPARE(top(), view);
    QQuickItem *page = top();
    QVERIFY(click(child(page, QStringLiteral("detailSettings"))));
    QTRY_COMPARE(top(), m_core->viewObject(AppCore::SlotPsiSettings));
    QVERIFY(click(child(top(), QStringLiteral("tile_psi_playback"))));
    QTRY_COMPARE(top(), m_core->viewObject(AppCore::SlotPsiPlayback));

    // Another right change keeps them.
    setUser(QStringLiteral("3"), 1 | 2 | 16);
    QCOMPARE(top(), m_core->viewObject(AppCore::SlotPsiPlayback));
    setUser(QStringLiteral("3"), 7);
    QTRY_COMPARE(top(), page);
    m_gui.waitForViewIdle();
    QVERIFY(page->isVisible());
}

// One card per element with functions that play; a switch sends the
// item's play flag; a refused PIN puts the switch back.
void TestPresenceWalk::playbackSwitches()
{
    QObject *view = openView(QStringLiteral("DetailSettingsElements"));
    QTRY_COMPARE(top(), view);
    QQuickItem *page = top();
    auto *list = child(page, QStringLiteral("playbackList"));
    QVERIFY(list);
    int expected = 0;
    for (ps_object_element_t *e : elements()->getObjects_list())
        expected += elements()->getPresenceSimulationFunctionMap(e).isEmpty() ? 0 : 1;
    QVERIFY(expected > 0);
    QTRY_COMPARE(list->property("count").toInt(), expected);
    // The first card: Ceiling light, dimming and on/off.
    QQuickItem *card = child(page, QStringLiteral("card_Ceiling light"));
    QVERIFY(card);
    QQuickItem *sw = child(card, QStringLiteral("switch_onoff"));
    QVERIFY(sw);
    QTRY_COMPARE(sw->property("_state").toBool(), true);

    // A user without the presence-simulation permission: the cards are
    // dimmed and take no click.
    setUser(QStringLiteral("4"), 1);
    QTRY_VERIFY(!card->isEnabled());
    QCOMPARE(card->opacity(), 0.3);
    QVERIFY(click(sw));
    QCOMPARE(sw->property("_state").toBool(), true);
    QVERIFY(std::unique_ptr<ps_object_item_t>(ItemModel::copyOfItem(QStringLiteral("1")))
                ->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION));

    // Granted: the item's play flag goes off; the element keeps its other
    // function on the list.
    setUser(QStringLiteral("99"), -1);
    QTRY_VERIFY(card->isEnabled());
    QTRY_COMPARE(card->opacity(), 1.0);
    QVERIFY(m_gui.waitForViewIdle());
    // A tap, through the switch's own handling where the test window does
    // not show the switch.
    const QPointF centre = sw->mapToScene(QPointF(sw->width() / 2, sw->height() / 2));
    if (centre.x() < m_gui.window()->width() && centre.y() < m_gui.window()->height())
        QVERIFY(click(sw));
    else
        QVERIFY(QMetaObject::invokeMethod(sw, "_moveTo", Q_ARG(QVariant, false)));
    QTRY_VERIFY_WITH_TIMEOUT(!std::unique_ptr<ps_object_item_t>(ItemModel::copyOfItem(QStringLiteral("1")))
                                  ->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION),
                             PanelWaitMs);
    m_gui.shoot(QStringLiteral("presence_playback_switched_light"));
    // And back on.
    std::unique_ptr<ps_object_item_t> item(ItemModel::copyOfItem(QStringLiteral("1")));
    item->setFlags(item->getFlags() | ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION);
    DbMan::getInstance()->getItem_store()->request_set_item(QStringLiteral("1"), item.get());
    QTRY_VERIFY_WITH_TIMEOUT(std::unique_ptr<ps_object_item_t>(ItemModel::copyOfItem(QStringLiteral("1")))
                                 ->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION),
                             PanelWaitMs);
}

// The recorded week walked down to an hour and deleted level by level,
// each after a confirmation; declining sends nothing.
void TestPresenceWalk::recordedWeek()
{
    record({"1/7/5/1=1", "1/7/40/3=0", "1/9/0/64=1", "3/20/15/64=0"});
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        GuiDriver::setDesign(design);
        QObject *view = openView(QStringLiteral("DetailSettingsData"));
        QTRY_COMPARE(top(), view);
        QQuickItem *page = top();
        QTRY_VERIFY(child(page, QStringLiteral("weekRow1")));
        QVERIFY(m_gui.isText(page->property("levelTitle").toString(), QStringLiteral("Week")));
        QVERIFY(child(page, QStringLiteral("deleteAllData")));
        m_gui.shoot(QStringLiteral("presence_week_") + designName(design));

        QVERIFY(click(child(page, QStringLiteral("weekRow0"))));
        QTRY_COMPARE(model()->getCurrentWeekday(), 1);
        QTRY_VERIFY(child(page, QStringLiteral("dayRow1")));
        QCOMPARE(page->property("levelTitle").toString(), DbMan::getInstance()->getLocalizedWeekday(1));
        QVERIFY(!child(page, QStringLiteral("deleteAllData")));
        m_gui.shoot(QStringLiteral("presence_day_") + designName(design));

        QVERIFY(click(child(page, QStringLiteral("dayRow0"))));
        QTRY_COMPARE(model()->getCurrentHour(), 7);
        QTRY_VERIFY(child(page, QStringLiteral("actionRow1")));
        QCOMPARE(page->property("levelTitle").toString(),
                 DbMan::getInstance()->getLocalizedWeekday(1) + QStringLiteral(": 07:00-07:59"));
        m_gui.shoot(QStringLiteral("presence_hour_") + designName(design));

        // Back to the week resets the choice.
        QVERIFY(click(child(page, QStringLiteral("levelBack"))));
        QVERIFY(click(child(page, QStringLiteral("levelBack"))));
        QTRY_COMPARE(model()->getCurrentWeekday(), -1);
        QCOMPARE(model()->getCurrentHour(), -1);
        closeAll();
    }
    GuiDriver::setDesign(GuiDriver::runDesign());

    QObject *view = openView(QStringLiteral("DetailSettingsData"));
    QTRY_COMPARE(top(), view);
    QQuickItem *page = top();
    QTRY_VERIFY(child(page, QStringLiteral("weekRow0")));
    QVERIFY(click(child(page, QStringLiteral("weekRow0"))));
    QTRY_VERIFY(child(page, QStringLiteral("dayRow1")));
    QVERIFY(click(child(page, QStringLiteral("dayRow0"))));
    QTRY_VERIFY(child(page, QStringLiteral("actionRow1")));

    // Declined: nothing leaves.
    QSignalSpy deleteAction(DbMan::getInstance(), &DbMan::dbRequestPresenceSimulationDataDeleteAction);
    QVERIFY(click(child(page, QStringLiteral("deleteAction0"))));
    QTRY_VERIFY(messageBox());
    QVERIFY(messageBox()->property("dlgText").toString().startsWith(
        m_gui.shown(QStringLiteral("Do you really want to delete action")) + QStringLiteral(" \"")));
    m_gui.shoot(QStringLiteral("presence_delete_action_light"));
    QVERIFY(answerBox("btnNo"));
    QCOMPARE(deleteAction.count(), 0);
    QCOMPARE(page->property("_updateMin").toInt(), -1);

    // Confirmed (minutes in text order: 07:40 is the first row): 07:40 goes,
    // then 07:05, the last of the hour: back to the day.
    QVERIFY(click(child(page, QStringLiteral("deleteAction0"))));
    QVERIFY(answerBox("btnYes"));
    QCOMPARE(deleteAction.count(), 1);
    QCOMPARE(deleteAction.at(0), (QList<QVariant>{1u, 7u, 40u, QStringLiteral("3")}));
    QTRY_COMPARE_WITH_TIMEOUT(panelRecord(), (QStringList{"1/7/5/1=1", "1/9/0/64=1", "3/20/15/64=0"}), PanelWaitMs);
    QTRY_VERIFY(!child(page, QStringLiteral("actionRow1")));
    QVERIFY(click(child(page, QStringLiteral("deleteAction0"))));
    QVERIFY(answerBox("btnYes"));
    QTRY_COMPARE_WITH_TIMEOUT(model()->getCurrentHour(), -1, PanelWaitMs);
    QTRY_COMPARE(page->property("levelTitle").toString(), DbMan::getInstance()->getLocalizedWeekday(1));
    QCOMPARE(model()->getActions()->rowCount(), 0);

    // The hour 09, the last of Monday: back to the week.
    QTRY_VERIFY(child(page, QStringLiteral("deleteHour0")));
    QVERIFY(click(child(page, QStringLiteral("deleteHour0"))));
    QTRY_VERIFY(messageBox());
    QCOMPARE(messageBox()->property("informativeText").toString(),
             page->property("_msgDeleteInvalidEmpty").toString());
    QVERIFY(answerBox("btnYes"));
    QTRY_COMPARE_WITH_TIMEOUT(model()->getCurrentWeekday(), -1, PanelWaitMs);
    QTRY_VERIFY(m_gui.isText(page->property("levelTitle").toString(), QStringLiteral("Week")));

    // Wednesday through its row, then everything.
    QTRY_VERIFY(child(page, QStringLiteral("deleteDay0")));
    QVERIFY(click(child(page, QStringLiteral("deleteDay0"))));
    QVERIFY(answerBox("btnYes"));
    QTRY_COMPARE_WITH_TIMEOUT(panelActions(), 0, PanelWaitMs);
    record({"2/8/0/1=1"});
    QTRY_VERIFY(child(page, QStringLiteral("weekRow0")));
    QVERIFY(click(child(page, QStringLiteral("deleteAllData"))));
    QVERIFY(answerBox("btnYes"));
    QTRY_COMPARE_WITH_TIMEOUT(panelActions(), 0, PanelWaitMs);
    QTRY_VERIFY(!child(page, QStringLiteral("weekRow0")));
}

void TestPresenceWalk::levelsLeftInOneTurn_data()
{
    QTest::addColumn<QStringList>("opened");
    // Tapped in one turn, before the record's stack has drawn a frame; none
    // for the record closed and opened again.
    QTest::addColumn<QStringList>("tapped");
    // The level the record ends on: 1 the week, 2 the day.
    QTest::addColumn<int>("depth");

    QTest::newRow("two levels back") << QStringList{"weekRow0", "dayRow0"} << QStringList{"levelBack", "levelBack"}
                                     << 1;
    QTest::newRow("back as a day slides in") << QStringList() << QStringList{"weekRow0", "levelBack"} << 1;
    QTest::newRow("back as an hour slides in") << QStringList{"weekRow0"} << QStringList{"dayRow0", "levelBack"} << 2;
    QTest::newRow("opened again after leaving it on an hour") << QStringList{"weekRow0", "dayRow0"} << QStringList()
                                                              << 1;
}

// The record ends on one level, in its place, and its first row opens the
// next level by a click.
void TestPresenceWalk::levelsLeftInOneTurn()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, tapped);
    QFETCH(int, depth);
    record({"1/7/5/1=1", "1/9/0/64=1"});
    QObject *view = openView(QStringLiteral("DetailSettingsData"));
    QTRY_COMPARE(top(), view);
    QQuickItem *page = top();
    QObject *inner = page->findChild<QObject *>(QStringLiteral("recordStack"));
    QVERIFY(inner);
    QTRY_VERIFY(child(page, QStringLiteral("weekRow0")));
    for (const QString &row : qAsConst(opened)) {
        QTRY_VERIFY(child(page, row));
        QVERIFY(click(child(page, row)));
    }
    QVERIFY(m_gui.waitForViewIdle());
    if (!opened.isEmpty())
        QVERIFY(QTest::qWaitFor([inner] { return !inner->property("busy").toBool(); }, 5000));
    // Opened, the record stands still: a tap is taken at once.
    QVERIFY2(!inner->property("busy").toBool(), "the record still moves");

    for (const QString &name : qAsConst(tapped)) {
        QQuickItem *button = child(page, name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY(m_gui.clickInTurn(button));
        QVERIFY2(inner->property("busy").toBool(), "the tap moves no level");
    }
    if (tapped.isEmpty()) {
        closeAll();
        QCOMPARE(openView(QStringLiteral("DetailSettingsData")), view);
        QVERIFY(m_gui.waitForViewIdle());
    }

    QVERIFY2(QTest::qWaitFor([inner] { return !inner->property("busy").toBool(); }, 5000),
             "the record's stack stays busy");
    QCOMPARE(inner->property("depth").toInt(), depth);
    // The level stands in its place, not where a slide left it.
    auto *level = inner->property("currentItem").value<QQuickItem *>();
    QVERIFY(level && level->isVisible());
    QCOMPARE(level->position(), QPointF(0, 0));
    const QString title = page->property("levelTitle").toString();
    if (depth == 1)
        QVERIFY2(m_gui.isText(title, QStringLiteral("Week")), qPrintable(title));
    else
        QCOMPARE(title, DbMan::getInstance()->getLocalizedWeekday(1));

    const QString row = depth == 1 ? QStringLiteral("weekRow0") : QStringLiteral("dayRow0");
    const QString next = depth == 1 ? QStringLiteral("dayRow1") : QStringLiteral("actionRow0");
    QVERIFY(click(child(page, row)));
    QCOMPARE(inner->property("depth").toInt(), depth + 1);
    QTRY_VERIFY(child(page, next));
    QVERIFY(GuiDriver::isVisibleOnScreen(child(page, next)));
    QCOMPARE(inner->property("currentItem").value<QQuickItem *>()->position(), QPointF(0, 0));
    if (tapped.isEmpty())
        m_gui.shoot(QStringLiteral("presence_record_opened_again_light"));
}

// Saving checks day, time and action in that order; an action moved to
// another minute is deleted at its old place, then set at the new one.
void TestPresenceWalk::editorChecksAndMoves()
{
    record({"1/7/5/1=1"});
    QObject *data = openView(QStringLiteral("DetailSettingsData"));
    QTRY_COMPARE(top(), data);

    // The add button on the week list: no day yet.
    QVERIFY(click(child(top(), QStringLiteral("addAction"))));
    QTRY_COMPARE(top(), m_core->viewObject(AppCore::SlotPsiDataEdit));
    QQuickItem *editor = top();
    QVERIFY(m_gui.isText(editor->property("title").toString(), QStringLiteral("Add action")));
    QCOMPARE(editor->property("_action_day").toInt(), -1);
    m_gui.shoot(QStringLiteral("presence_edit_add_light"));
    QVERIFY(click(child(editor, QStringLiteral("detailSave"))));
    QTRY_VERIFY(messageBox());
    QVERIFY(m_gui.isText(messageBox()->property("dlgText").toString(), QStringLiteral("Invalid value!")));
    QCOMPARE(messageBox()->property("informativeText").toString(),
             QStringLiteral("\"%1\"").arg(editor->property("_labelWeekDay").toString()));
    QVERIFY(answerBox("btnOk"));
    QCOMPARE(top(), editor);
    QVERIFY(click(child(editor, QStringLiteral("detailBack"))));
    QTRY_COMPARE(top(), data);

    // An existing action: the lamp at Monday 07:05.
    const QStringList params{DbMan::getInstance()->getLocalizedWeekday(1) + QStringLiteral(" 07:05 Ceiling light"), "1", "7", "5",
                             "1", "1", "101"};
    QObject *edit = openView(QStringLiteral("DetailSettingsEdit"), params);
    QTRY_COMPARE(top(), edit);
    editor = top();
    QVERIFY(m_gui.isText(editor->property("title").toString(), QStringLiteral("Edit action")));
    QTRY_VERIFY(editor->property("_action_element").value<QObject *>());
    QVERIFY(!editor->property("_functionKeys").toStringList().isEmpty());
    m_gui.shoot(QStringLiteral("presence_edit_action_light"));

    // Another element clears function and value: "Action" is refused.
    QVERIFY(QMetaObject::invokeMethod(editor, "chooseElement", Q_ARG(QVariant, QStringLiteral("102"))));
    QCOMPARE(editor->property("_action_id").toString(), QString());
    QVERIFY(click(child(editor, QStringLiteral("detailSave"))));
    QTRY_VERIFY(messageBox());
    QCOMPARE(messageBox()->property("informativeText").toString(),
             QStringLiteral("\"%1\"").arg(editor->property("_labelAction").toString()));
    QVERIFY(answerBox("btnOk"));
    QCOMPARE(top(), editor);

    // Back to the lamp's on/off at 07:05 with value 0: only the set leaves.
    QSignalSpy deleted(DbMan::getInstance(), &DbMan::dbRequestPresenceSimulationDataDeleteAction);
    QSignalSpy set(DbMan::getInstance(), &DbMan::dbRequestPresenceSimulationDataSetAction);
    QVERIFY(QMetaObject::invokeMethod(editor, "chooseElement", Q_ARG(QVariant, QStringLiteral("101"))));
    const QStringList keys = editor->property("_functionKeys").toStringList();
    QVERIFY(QMetaObject::invokeMethod(editor, "chooseFunction", Q_ARG(QVariant, keys.indexOf(QStringLiteral("onoff")))));
    QCOMPARE(editor->property("_action_id").toString(), QStringLiteral("1"));
    QVERIFY(QMetaObject::invokeMethod(editor, "chooseAction", Q_ARG(QVariant, 0)));
    QVERIFY(!editor->property("_action_value").toString().isEmpty());
    QVERIFY(click(child(editor, QStringLiteral("detailSave"))));
    QTRY_COMPARE(top(), data);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(set.count(), 1);

    // Moved to 07:30: the old one goes first.
    edit = openView(QStringLiteral("DetailSettingsEdit"), params);
    QTRY_COMPARE(top(), edit);
    editor = top();
    editor->setProperty("_action_min", 30);
    QVERIFY(click(child(editor, QStringLiteral("detailSave"))));
    QTRY_COMPARE(top(), data);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0), (QList<QVariant>{1u, 7u, 5u, QStringLiteral("1")}));
    QCOMPARE(set.count(), 2);
    QCOMPARE(set.at(1), (QList<QVariant>{1u, 7u, 30u, QStringLiteral("1"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(panelRecord(), QStringList{QStringLiteral("1/7/30/1=1")}, PanelWaitMs);
    // The editor leaves nothing behind.
    QCOMPARE(editor->property("_action_element").value<QObject *>(), nullptr);
}

// Without the preferences administration: no delete, add or delete-all
// buttons, and a click on an action opens no editor.
void TestPresenceWalk::withoutAdministration()
{
    record({"1/7/5/1=1"});
    setUser(QStringLiteral("3"), 7);
    QObject *view = openView(QStringLiteral("DetailSettingsData"));
    QTRY_COMPARE(top(), view);
    QQuickItem *page = top();
    QTRY_VERIFY(child(page, QStringLiteral("weekRow0")));
    QVERIFY(!child(page, QStringLiteral("deleteAllData")));
    QVERIFY(!child(page, QStringLiteral("addAction")));
    QVERIFY(!child(page, QStringLiteral("deleteDay0")));
    QVERIFY(click(child(page, QStringLiteral("weekRow0"))));
    QTRY_VERIFY(child(page, QStringLiteral("dayRow0")));
    QVERIFY(click(child(page, QStringLiteral("dayRow0"))));
    QTRY_VERIFY(child(page, QStringLiteral("actionRow0")));
    QVERIFY(click(child(page, QStringLiteral("actionRow0"))));
    // Nothing opens, once what the click queued has been delivered.
    QVERIFY(QueuedWork::deliver(3));
    QVERIFY(m_gui.waitForViewIdle());
    QCOMPARE(top(), page);
    m_gui.shoot(QStringLiteral("presence_hour_no_admin_light"));
}

// The plugin page: on records, also over a playing simulation it keeps
// playing; off stops. Turning it on shows the safety hint.
void TestPresenceWalk::pluginPage()
{
    setState(QStringLiteral("play"));
    QVERIFY(openPlugin());
    QVERIFY2(m_gui.titleIs(QStringLiteral("Presence simulation")), qPrintable(m_gui.navTitle()));
    QQuickItem *page = m_gui.currentPage();
    QCOMPARE(page->property("_enable").toBool(), true);
    m_gui.shoot(QStringLiteral("presence_plugin_light"));

    // Saved on: the playing simulation is left playing, once the save has
    // been through the network thread.
    QVERIFY(QMetaObject::invokeMethod(page, "aboutToSave"));
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 2));
    QCOMPARE(panelState(), QStringLiteral("play"));

    QVERIFY(openPlugin());
    page = m_gui.currentPage();
    QString why;
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable presence simulation"), &why), qPrintable(why));
    QCOMPARE(page->property("_enable").toBool(), false);
    QVERIFY(!messageBox());
    QVERIFY(QMetaObject::invokeMethod(page, "aboutToSave"));
    QTRY_COMPARE_WITH_TIMEOUT(panelState(), QStringLiteral("stop"), PanelWaitMs);

    QVERIFY(openPlugin());
    page = m_gui.currentPage();
    QCOMPARE(page->property("_enable").toBool(), false);
    // The safety hint's box logs its text, a warning after an empty title.
    GuiMessages::expect(QtWarningMsg, QStringLiteral(". ") + page->property("_warning").toString());
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable presence simulation"), &why), qPrintable(why));
    QTRY_VERIFY(messageBox());
    QCOMPARE(messageBox()->property("informativeText").toString(), page->property("_warning").toString());
    m_gui.shoot(QStringLiteral("presence_plugin_hint_light"));
    QVERIFY(answerBox("btnOk"));
    QVERIFY(QMetaObject::invokeMethod(page, "aboutToSave"));
    QTRY_COMPARE_WITH_TIMEOUT(panelState(), QStringLiteral("rec"), PanelWaitMs);
    setState(QStringLiteral("stop"));
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestPresenceWalk>(argc, argv, options);
}

#include "tst_presence_walk.moc"
