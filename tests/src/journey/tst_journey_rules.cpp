// Rules, a notification and the sequence button as an installer sets them up
// on a first start: a room with two switches made through the wizards, a
// rule made with the mouse alone (every drop-down opened and its entry
// clicked, the target picked in the drawer), a notification made through
// its editor, and the sequence button switched on, off and on again, which
// makes and removes its two BAOS datapoints. After each step the window
// and the database file on disk show it; after a restart they still do.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSet>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

namespace {

// These names are typed into the wizards and later used to find tiles, stored elements and picker
// rows, so they have to differ from each other.
const QString Room = QStringLiteral("Garage");
const QString Lamp = QStringLiteral("Garage lamp");
const QString Socket = QStringLiteral("Garage socket");
// RuleName and NotifyText are typed key by key through QChar::toLatin1(), which gives 0 for a
// character outside Latin-1, so both have to stay within that set.
const QString RuleName = QStringLiteral("Socket follows lamp");
const QString NotifyName = QStringLiteral("Side door left open");
const QString NotifyText = QStringLiteral("The side door has been open for ten minutes.");

// The two names are not typed by the test. expectSequenceButton() searches the stored items for
// them and expects two hits when the button is on and none when it is off.
const QString ListenerName = QStringLiteral("SYSTEM.Sequence button");
const QString LedName = QStringLiteral("SYSTEM.Sequence button LED");

// Notification parameter bits: popup and sound.
constexpr int PopupBit = 1;
// The stored value is compared as a whole: 1 | 8 gives 9, so an additional bit in the record fails
// the check as much as a missing one.
constexpr int SoundBit = 8;

// The stored datapoints, keyed by item key. toObject() turns a missing or different value into an
// empty object, so loops over the result just find nothing.
QJsonObject items()
{
    return StoredProject::at(QStringLiteral("items/objects_list")).toObject();
}

// The sequence button's record. Its fields id_item_listen_index and id_item_rgb hold the keys of
// its two datapoints in items(), not object indexes.
QJsonObject smartbutton()
{
    return StoredProject::at(QStringLiteral("smartbutton")).toObject();
}

// The BAOS object indexes the stored items use (command and status).
QSet<int> usedIndexes()
{
    QSet<int> used;
    const QJsonObject all = items();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        for (const char *field : {"command", "status"}) {
            const int index = it.value().toObject().value(QLatin1String(field)).toString().toInt();
            // The indexes are stored as text. An empty or non-numeric field converts to 0 and is
            // dropped here, which matters because the sequence button's items leave one of the two
            // fields empty.
            if (index > 0)
                used.insert(index);
        }
    }
    return used;
}

// The lowest `count` indexes no stored item uses.
QList<int> lowestFree(const QSet<int> &used, int count)
{
    QList<int> free;
    // Counts up from 1 and skips what is taken: with 1, 2 and 4 in use and a count of 2 the result
    // is 3 and 5. The limit of 1000 ends the search, so the list can be shorter than asked for.
    for (int index = 1; free.size() < count && index <= 1000; ++index) {
        if (!used.contains(index))
            free << index;
    }
    return free;
}

// The key of the stored item that an element's function uses, read from the
// element's record.
QString itemOfElement(const QString &name, const QString &function)
{
    // value(0) takes the first match and does not read past the end when there is none. With two
    // elements of the same name the result would depend on their stored order.
    const QString key = StoredProject::elementsNamed(name).value(0);
    // function_map leads from a function such as "onoff" to an item key. A function without an
    // item gives an empty string, which makeRoomAndSwitches() uses as its sign to go on waiting.
    return StoredProject::element(key).value(QStringLiteral("function_map")).toObject().value(function).toString();
}

// The rule's choices in the editor, in a user's order: the part of the rule
// (none: the page), the control and what is clicked there (for a target
// field the element picked in the drawer; nothing: the control itself).
struct RuleChoice
{
    // Part and control are object names, looked up with child(). A null part stands for the page
    // itself, so it has to be tested before it is made into a string.
    const char *part;
    const char *control;
    QString choice;
};

// One table serves both directions: ruleWithTheMouse() clicks its way through it and
// expectRuleEditor() compares the reopened editor with it. expectRule() spells out the stored form
// by hand, so a changed choice here needs a change there too.
QList<RuleChoice> ruleChoices()
{
    // The order counts. "ruleAddCondition" has to come before the rows of "ruleIf1", because the
    // second condition is waited for by name as soon as its first row is reached.
    return {
        {nullptr, "ruleType", QStringLiteral("on value change")},
        // If the lamp is on ...
        {"ruleIf0", "ruleTarget", Lamp},
        {"ruleIf0", "ruleFunction", QStringLiteral("On/Off")},
        {"ruleIf0", "ruleOperator", QStringLiteral("=")},
        {"ruleIf0", "ruleAction", QStringLiteral("On")},
        // ... or the socket is off (below on) ...
        {nullptr, "ruleAddCondition", QString()},
        {"ruleIf1", "ruleConcatenator", QStringLiteral("OR")},
        {"ruleIf1", "ruleTarget", Socket},
        {"ruleIf1", "ruleFunction", QStringLiteral("On/Off")},
        {"ruleIf1", "ruleOperator", QStringLiteral("<")},
        {"ruleIf1", "ruleAction", QStringLiteral("On")},
        // ... then the socket goes off.
        {"ruleThen", "ruleTarget", Socket},
        {"ruleThen", "ruleFunction", QStringLiteral("On/Off")},
        {"ruleThen", "ruleAction", QStringLiteral("Off")},
    };
}

// What the first start leaves for the restart to compare with.
QString handOverPath()
{
    // Written by handOverToRestart() and read by allStillThereAfterRestart(), so both phases have
    // to arrive at the same folder.
    return JourneyRun::sharedFolder() + QStringLiteral("/rules-journey.json");
}

// The rule, the notification and the sequence button with its two
// datapoints, as stored.
QJsonObject storedSetup()
{
    // The button's record is read first because it names the datapoints to collect. The items of
    // the lamp and the socket are not part of the result; expectRule() covers them through the
    // rule's text.
    const QJsonObject sb = smartbutton();
    const QJsonObject all = items();
    QJsonObject datapoints;
    for (const char *field : {"id_item_listen_index", "id_item_rgb"}) {
        const QString key = sb.value(QLatin1String(field)).toString();
        // The item is stored under its own key, so a restart that gave the datapoints new keys
        // would show up in the comparison. A key without an item yields an undefined value, for
        // which insert() keeps no entry.
        datapoints.insert(key, all.value(key));
    }
    return QJsonObject{{QStringLiteral("rules"), StoredProject::at(QStringLiteral("rules/objects_list"))},
                       {QStringLiteral("notify"), StoredProject::at(QStringLiteral("notify/objects_list"))},
                       {QStringLiteral("smartbutton"), sb},
                       {QStringLiteral("datapoints"), datapoints}};
}

} // namespace

// The slots form one story and are no independent tests: the rule needs the elements made before
// it, and the sequence button's rows need the state the previous row left. The expect functions
// open the page they check themselves and leave the preferences open there, so a following step
// has to navigate from wherever it finds the window.
class JourneyRules : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyRules(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:

    void makeRoomAndSwitches();
    void ruleWithTheMouse();
    void notificationThroughItsEditor();
    void sequenceButton_data();
    void sequenceButton();
    // Has to run after the last row of sequenceButton(), because it records whatever is stored at
    // that moment and the restart expects the button to be on.
    void handOverToRestart();

    void allStillThereAfterRestart();

private:
    // The preferences on their first page, then the entries in turn.
    bool openPrefsAt(const QStringList &entries, QString *why);
    // An item of the tree below `parent` by its object name (repeaters'
    // items hang only in the item tree).
    QQuickItem *child(QQuickItem *parent, const QString &name) const;
    // The titles of the rows a list page shows.
    QStringList listedTitles(QQuickItem *page) const;
    // The list page's add button.
    bool clickListAdd(QQuickItem *list, const QString &expectedTitle);

    // The wheel turned over the page until the item is in view, as a user
    // scrolls.
    bool scrollIntoView(QQuickItem *item, QString *why);
    // Does the scrolling and the click in one step and accepts a null item, which it reports
    // through `why`. Results of child() can therefore be passed on unchecked.
    bool clickInEditor(QQuickItem *item, QString *why);
    // Opens a drop-down with a click and clicks its entry showing `text`.
    bool chooseWithMouse(QQuickItem *combo, const QString &text, QString *why);
    // Opens the picker drawer from a condition's target field and clicks
    // the row of `name`.
    bool pickTarget(QQuickItem *condition, const QString &name, QString *why);

    // The sequence button's page through the plugins menu.
    bool openSequenceButton(QString *why);
    // An empty `indexes` skips the comparison of object indexes; the switched-off row passes it
    // that way.
    void expectSequenceButton(bool on, const QList<int> &indexes);

    void expectRule();
    void expectNotification();
    // The rule's editor, opened by the edit button of its row, shows its
    // parts as they were chosen.
    void expectRuleEditor();

};

// ---- helpers ------------------------------------------------------------------

bool JourneyRules::openPrefsAt(const QStringList &entries, QString *why)
{
    // Works from the home page as well as from deep inside the preferences, since an open
    // preferences window is kept and not opened again.
    if (!m_gui.prefsShown() && !m_gui.openPrefs()) {
        *why = QStringLiteral("the settings button does not open the preferences");
        return false;
    }
    // The entries are a path from the first page. Without going back first, a call made from the
    // rules list would look for "Configuration" on the wrong page.
    if (!m_gui.backToFirstPage()) {
        *why = QStringLiteral("the back button does not lead to the first page");
        return false;
    }
    // The first entry that does not open ends the walk, with the reason left in `why` by
    // openEntry().
    for (const QString &entry : entries) {
        if (!m_gui.openEntry(entry, why))
            return false;
    }
    return true;
}

// Returns the first item with the name, or null. Since a null parent also gives null, calls can be
// nested, as with the scroll bar inside the flickable, and one check at the end is enough.
QQuickItem *JourneyRules::child(QQuickItem *parent, const QString &name) const
{
    if (!parent)
        return nullptr;
    // The direct children are compared before any of them is searched in depth, so a match right
    // below the parent wins over one hidden deeper in an earlier sibling.
    const QList<QQuickItem *> children = parent->childItems();
    for (QQuickItem *item : children) {
        if (item->objectName() == name)
            return item;
    }
    for (QQuickItem *item : children) {
        if (QQuickItem *found = child(item, name))
            return found;
    }
    return nullptr;
}

QStringList JourneyRules::listedTitles(QQuickItem *page) const
{
    QStringList titles;
    // The rows hang two levels down: the page's mainList, then that list's contentItem. A missing
    // link on the way gives an empty result and no crash.
    auto *list = page ? page->property("mainList").value<QQuickItem *>() : nullptr;
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return titles;
    QList<QQuickItem *> cells = content->childItems();
    // childItems() does not promise the order seen on screen, so the cells are sorted from top to
    // bottom by their y position before the titles are compared.
    std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    for (QQuickItem *cell : qAsConst(cells)) {
        // Rows, not the header above them.
        const QVariant title = cell->property("title");
        // Hidden cells are left out, and a cell counts as a row when it has both a title and a
        // tcIndex property.
        if (cell->isVisible() && title.isValid() && cell->property("tcIndex").isValid())
            titles << title.toString();
    }
    return titles;
}

bool JourneyRules::clickListAdd(QQuickItem *list, const QString &expectedTitle)
{
    auto *add = list ? list->property("btnAdd").value<QQuickItem *>() : nullptr;
    // There is no `why` here: a missing button, a disabled one and a failed click all return
    // false, and the caller supplies the message.
    if (!add || !add->isEnabled() || !m_gui.clickItem(add))
        return false;
    // Waits for the new page's title and then for the page stack to come to rest. Callers read
    // currentPage() right afterwards, and without this wait they could still get the list in place
    // of the editor.
    return JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == expectedTitle; })
           && m_gui.waitForStackIdle();
}

bool JourneyRules::scrollIntoView(QQuickItem *item, QString *why)
{
    QQuickItem *flick = nullptr;
    // Climbs from the parent and stops at the nearest flickable, so with nested ones the inner one
    // is scrolled. The class is tested by name because QQuickFlickable is not part of Qt's public
    // API. A null item skips the loop and ends in the error below.
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up && !flick; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            flick = up;
    }
    if (!flick) {
        *why = QStringLiteral("the item lies on no scrolled page");
        return false;
    }
    // Both rectangles are taken in scene coordinates so that they can be compared. The whole item
    // has to lie inside the view; one that is taller than the view can never pass.
    const auto inView = [&] {
        const QRectF shown = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return shown.contains(at);
    };
    // The wheel is turned over the middle of the view, a point that stays put while the content
    // moves below it.
    const QPointF over = flick->mapToScene(QPointF(flick->width() / 2, flick->height() / 2));
    // An item already in view gets no wheel event. The limit of 40 turns ends the loop for an item
    // that cannot be reached, such as one beyond the end of the content.
    for (int turn = 0; turn < 40 && !inView(); ++turn) {
        // Measured again on each turn, because the item's place in the scene changes with every
        // notch.
        const QRectF shown = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // One notch of the wheel, towards the item.
        const int notch = at.bottom() > shown.bottom() ? -120 : 120;
        // The pixel delta is left empty and the angle delta carries the movement, as with an
        // ordinary mouse wheel, where 120 is one notch.
        QWheelEvent wheel(over, flick->window()->mapToGlobal(over.toPoint()), QPoint(), QPoint(0, notch),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_gui.window(), &wheel);
        // The content may glide on after a notch. Measuring before it rests would give a position
        // that is already out of date and could send the wheel too far.
        JourneyDriver::waitUntil([&] { return !flick->property("moving").toBool(); }, 2000);
        m_gui.waitForFrame();
    }
    if (!inView()) {
        *why = QStringLiteral("the wheel does not bring \"%1\" into view").arg(item->objectName());
        return false;
    }
    return true;
}

bool JourneyRules::clickInEditor(QQuickItem *item, QString *why)
{
    if (!item) {
        *why = QStringLiteral("no such control on the rule page");
        return false;
    }
    // A click goes to a position in the window, so an item outside the visible part of the page
    // would miss it.
    if (!scrollIntoView(item, why))
        return false;
    if (!m_gui.clickItem(item)) {
        *why = QStringLiteral("\"%1\" cannot be clicked").arg(item->objectName());
        return false;
    }
    return true;
}

bool JourneyRules::chooseWithMouse(QQuickItem *combo, const QString &text, QString *why)
{
    if (!clickInEditor(combo, why))
        return false;
    QObject *popup = combo->property("popup").value<QObject *>();
    // "opened" turns true once the popup has finished its opening transition, whereas "visible" is
    // true from its start; clicking an entry earlier could hit a list still in motion.
    if (!popup || !JourneyDriver::waitUntil([&] { return popup->property("opened").toBool(); }, 3000)) {
        *why = QStringLiteral("a click on \"%1\" opens no list").arg(combo->objectName());
        return false;
    }
    // The popup's contentItem is the list, and that list's own contentItem is the parent of the
    // entries, hence the two steps.
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *entry = nullptr;
    QStringList offered;
    // Polled because the entries may appear after the popup. The result of the wait is ignored;
    // `entry` tells whether it was found.
    JourneyDriver::waitUntil(
        [&] {
            // Cleared on each try, so a failure message lists what the last look found and not the
            // same entries many times over.
            offered.clear();
            for (QQuickItem *row : content ? content->childItems() : QList<QQuickItem *>()) {
                if (row->objectName() != QLatin1String("comboEntry") || !row->isVisible())
                    continue;
                const QString shown = row->property("contentItem").value<QQuickItem *>()->property("text").toString();
                offered << shown;
                // The text has to match in full, so "On" does not pick "On/Off". The loop runs on
                // after a match to keep the list of offered entries complete.
                if (shown == text)
                    entry = row;
            }
            return entry != nullptr;
        },
        2000);
    if (!entry) {
        *why = QStringLiteral("the list of \"%1\" offers no \"%2\" (%3)")
                   .arg(combo->objectName(), text, offered.join(QStringLiteral(", ")));
        return false;
    }
    m_gui.waitForFrame();
    if (!m_gui.clickItem(entry)) {
        *why = QStringLiteral("the entry \"%1\" cannot be clicked").arg(text);
        return false;
    }
    // Two things prove the choice: the list is gone and the closed box shows the text. A popup
    // that closes without taking the entry fails on the second, unless the text was already
    // chosen.
    const bool taken = JourneyDriver::waitUntil(
        [&] { return !popup->property("visible").toBool() && combo->property("displayText").toString() == text; },
        3000);
    if (!taken)
        *why = QStringLiteral("a click on \"%1\" leaves \"%2\" showing \"%3\"")
                   .arg(text, combo->objectName(), combo->property("displayText").toString());
    return taken;
}

bool JourneyRules::pickTarget(QQuickItem *condition, const QString &name, QString *why)
{
    QQuickItem *page = m_gui.currentPage();
    // findChild() searches the QObject tree. The picker is handled as a plain QObject because
    // child() walks the item tree and would not find an object that is no item.
    auto *picker = page ? page->findChild<QObject *>(QStringLiteral("rulePicker")) : nullptr;
    if (!picker) {
        *why = QStringLiteral("the rule page has no picker");
        return false;
    }
    if (!clickInEditor(child(condition, QStringLiteral("ruleTarget")), why))
        return false;
    // The drawer's position runs from 0 (closed) to 1 (fully open). Waiting for 1 keeps the click
    // below from aiming at a row that is still sliding.
    if (!JourneyDriver::waitUntil([&] { return picker->property("position").toReal() >= 1.0; }, 3000)) {
        *why = QStringLiteral("the target field opens no picker");
        return false;
    }
    auto *list = picker->findChild<QQuickItem *>(QStringLiteral("pickerList"));
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *row = nullptr;
    QStringList offered;
    JourneyDriver::waitUntil(
        [&] {
            offered.clear();
            for (QQuickItem *item : content ? content->childItems() : QList<QQuickItem *>()) {
                // Rows are recognised by the start of their object name, since the names may go on
                // after "pickerRow".
                if (!item->objectName().startsWith(QLatin1String("pickerRow")) || !item->isVisible())
                    continue;
                offered << item->property("name").toString();
                if (item->property("name").toString() == name)
                    row = item;
            }
            return row != nullptr;
        },
        3000);
    if (!row) {
        *why = QStringLiteral("the picker offers no \"%1\" (%2)").arg(name, offered.join(QStringLiteral(", ")));
        return false;
    }
    m_gui.waitForFrame();
    // The picker has to disappear before the next control is clicked, otherwise it could lie over
    // the page and take that click.
    if (!m_gui.clickItem(row)
        || !JourneyDriver::waitUntil([&] { return !picker->property("visible").toBool(); }, 3000)) {
        *why = QStringLiteral("a click on \"%1\" does not close the picker").arg(name);
        return false;
    }
    QQuickItem *target = child(condition, QStringLiteral("ruleTarget"));
    // Contains and not equals, because the field puts the room before the element's name. The
    // field is looked up afresh after the pick.
    if (!target || !target->property("text").toString().contains(name)) {
        *why = QStringLiteral("the target field shows \"%1\", not \"%2\"")
                   .arg(target ? target->property("text").toString() : QString(), name);
        return false;
    }
    return true;
}

bool JourneyRules::openSequenceButton(QString *why)
{
    if (!openPrefsAt({QStringLiteral("Configuration"), QStringLiteral("Plugins")}, why))
        return false;
    // On failure the message lists the rows that are there, which tells a missing plugin entry
    // from a wrong page.
    if (!m_gui.clickEntry(QStringLiteral("Sequence button"))) {
        *why = QStringLiteral("no entry \"Sequence button\" among the plugins (%1)").arg(m_gui.rowTitles());
        return false;
    }
    // The title alone is not enough: the page also has to contain the switch that the callers read
    // and toggle right after this returns.
    const bool open = JourneyDriver::waitUntil([&] {
        return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("Sequence button")
               && m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Enable sequence button")) >= 0;
    }) && m_gui.waitForStackIdle();
    if (!open)
        *why = QStringLiteral("the entry \"Sequence button\" opens no page of its own");
    return open;
}

// ---- the first start ----------------------------------------------------------

// A room and, on its page, two on/off elements through the + button's
// wizard; in BAOS mode each gets its datapoints.
void JourneyRules::makeRoomAndSwitches()
{
    QVERIFY(m_gui.gotoHome());
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add room")), "the + button of the home page opens no room wizard");
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), Room));
    QVERIFY(m_gui.clickSave());
    QVERIFY(m_gui.waitPrefsClosed());
    // The list is compared as a whole, so this step needs a project without rooms to start from.
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), QStringList{Room}, 10000);

    // Lamp before socket, because the room page is expected to show the tiles in the order they
    // were made.
    for (const QString &name : {Lamp, Socket}) {
        QString why;
        QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
        QVERIFY2(m_gui.clickAdd(QStringLiteral("Add Element")), "the + button of a room opens no element wizard");
        QVERIFY2(m_gui.openEntry(QStringLiteral("Type"), &why), qPrintable(why));
        QVERIFY2(m_gui.chooseEntry(QStringLiteral("On/off"), &why), qPrintable(why));
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), name));
        QVERIFY(m_gui.clickSave());
        QVERIFY2(m_gui.waitPrefsClosed(), "the element wizard stays open after its save");
        // The wizard closing does not prove that the file is written. expectRule() later builds
        // its expected text from these two item keys, so both have to exist before the rule is
        // made.
        QVERIFY2(StoredProject::waitFor([&] { return !itemOfElement(name, QStringLiteral("onoff")).isEmpty(); }),
                 qPrintable(QStringLiteral("no datapoint stored for \"%1\"").arg(name)));
    }
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    // The room's own name comes first in the tiles of its page, followed by the two elements.
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.tileNames(m_gui.currentRuntimePage()), (QStringList{Room, Lamp, Socket}),
                              10000);
}

// A rule made with the mouse alone: name typed, type, targets, functions,
// operators, AND/OR and actions all chosen by clicks.
void JourneyRules::ruleWithTheMouse()
{
    QString why;
    QVERIFY2(openPrefsAt({QStringLiteral("Configuration"), QStringLiteral("Rules")}, &why), qPrintable(why));
    QQuickItem *list = m_gui.currentPage();
    QVERIFY2(clickListAdd(list, QStringLiteral("New rule")), "the add button of the rules opens no rule editor");
    QQuickItem *page = m_gui.currentPage();

    // Where the then part lies below the view, the page shows that there is
    // more below.
    QQuickItem *flick = child(page, QStringLiteral("ruleFlick"));
    QQuickItem *bar = child(flick, QStringLiteral("ruleScrollBar"));
    QVERIFY(flick && bar);
    m_gui.waitForFrame();
    const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
    QQuickItem *thenPart = child(page, QStringLiteral("ruleThen"));
    // Applies when the then part is not completely in view. In a window tall enough for the whole
    // editor the scroll bar is not tested at all.
    if (!view.contains(thenPart->mapRectToScene(QRectF(0, 0, thenPart->width(), thenPart->height())))) {
        // The scroll bar's handle, shown and less than the whole height.
        const auto shown = [&] {
            QQuickItem *handle = bar->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *up = handle; up; up = up->parentItem()) {
                // isVisible() already takes the parents into account, but opacity() is the item's
                // own value. One transparent parent would hide the handle, so the whole chain is
                // checked.
                if (!up->isVisible() || up->opacity() <= 0.0)
                    return false;
            }
            // "size" is the visible share of the content: 600 of 900 pixels gives about 0.67, and
            // 1.0 would mean that there is nothing to scroll.
            return handle && handle->height() > 0 && bar->property("size").toReal() < 1.0;
        };
        QVERIFY2(JourneyDriver::waitUntil(shown, 2000),
                 "the then part lies below the view and nothing shows that the page goes on");
    }

    // The name: clicked into and typed.
    QVERIFY2(clickInEditor(child(page, QStringLiteral("ruleName")), &why), qPrintable(why));
    for (const QChar c : RuleName)
        QTest::keyClick(m_gui.window(), c.toLatin1());

    for (const RuleChoice &choice : ruleChoices()) {
        QQuickItem *part = nullptr;
        // The second condition comes into being through the click on "ruleAddCondition", so its
        // part may take a moment to appear. The control is looked up after the wait, when the part
        // exists.
        QVERIFY(JourneyDriver::waitUntil([&] {
            part = choice.part ? child(page, QLatin1String(choice.part)) : page;
            return part != nullptr;
        }));
        QQuickItem *control = child(part, QLatin1String(choice.control));
        // The empty choice is tested first because it means a plain click. A target field opens
        // the drawer, and the remaining controls are drop-downs.
        if (choice.choice.isEmpty())
            QVERIFY2(clickInEditor(control, &why), qPrintable(why));
        else if (QLatin1String(choice.control) == QLatin1String("ruleTarget"))
            QVERIFY2(pickTarget(part, choice.choice, &why), qPrintable(why));
        else
            QVERIFY2(chooseWithMouse(control, choice.choice, &why), qPrintable(why));
    }

    QVERIFY(m_gui.clickSave());
    // The save counts as done when the editor is no longer the current page, whether the list came
    // back or the preferences closed. If it stays, the text of an open message box goes into the
    // failure.
    const bool closed = JourneyDriver::waitUntil([&] { return m_gui.currentPage() != page || !m_gui.prefsShown(); });
    QVERIFY2(closed, qPrintable(QStringLiteral("the rule editor stays open: ") + m_gui.boxText(m_gui.openBox())));
    expectRule();
}

// A notification with its name, level, message and parameters, made in
// its editor.
void JourneyRules::notificationThroughItsEditor()
{
    QString why;
    QVERIFY2(openPrefsAt({QStringLiteral("Configuration"), QStringLiteral("Notifications")}, &why), qPrintable(why));
    QQuickItem *main = m_gui.currentPage();
    // The notifications are off on a new project: switched on first.
    if (!m_gui.entryData(main, m_gui.entryRow(main, QStringLiteral("Enabled")), PrefModel::ROLE_SWITCH_CHECKED).toBool())
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enabled"), &why), qPrintable(why));
    // The switch has no save button here, so the stored value is awaited before the test goes
    // deeper into the pages.
    QVERIFY(StoredProject::waitFor([] { return StoredProject::at(QStringLiteral("notify/enabled")).toBool(); }));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Notifications"), &why), qPrintable(why));
    QQuickItem *list = m_gui.currentPage();
    QVERIFY2(clickListAdd(list, QStringLiteral("New notification")), "the add button opens no notification editor");
    QQuickItem *page = m_gui.currentPage();

    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), NotifyName));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Type"), &why), qPrintable(why));
    QVERIFY2(m_gui.chooseEntry(QStringLiteral("warning"), &why), qPrintable(why));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("warning")));
    // Toggling, not setting: the two switches have to be off in a new notification for the stored
    // bits to come out as popup and sound.
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Popup"), &why), qPrintable(why));
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Sound"), &why), qPrintable(why));

    QQuickItem *message = child(page, QStringLiteral("notificationMessage"));
    QVERIFY2(message, "the notification editor shows no message field");
    QVERIFY2(scrollIntoView(message, &why), qPrintable(why));
    QVERIFY(m_gui.clickItem(message));
    // Key events go to the item with the active focus. Typing before the field has it would lose
    // the first characters or send them elsewhere.
    QVERIFY(JourneyDriver::waitUntil([&] { return message->hasActiveFocus(); }, 2000));
    for (const QChar c : NotifyText)
        QTest::keyClick(m_gui.window(), c.toLatin1());
    // Checked before the save, so that lost keys are reported here and not later as a wrong stored
    // message.
    QCOMPARE(message->property("text").toString(), NotifyText);

    QVERIFY(m_gui.clickSave());
    const bool closed = JourneyDriver::waitUntil([&] { return m_gui.currentPage() != page || !m_gui.prefsShown(); });
    QVERIFY2(closed, qPrintable(QStringLiteral("the notification editor stays open: ") + m_gui.boxText(m_gui.openBox())));
    expectNotification();
}

void JourneyRules::sequenceButton_data()
{
    QTest::addColumn<bool>("on");
    // The rows build on each other: each one needs the opposite state before it, starting from
    // off. The last one leaves the button on for the restart.
    QTest::newRow("switched on") << true;
    QTest::newRow("switched off") << false;
    QTest::newRow("switched on again") << true;
}

// Switched on and saved, the sequence button makes its two datapoints on
// the lowest free object indexes; switched off, it removes them.
void JourneyRules::sequenceButton()
{
    QFETCH(bool, on);
    const QJsonObject before = smartbutton();
    const QString oldListener = before.value(QStringLiteral("id_item_listen_index")).toString();
    const QString oldLed = before.value(QStringLiteral("id_item_rgb")).toString();
    // Worked out before the button is saved, because afterwards its own datapoints occupy these
    // indexes. With 1 to 4 in use the result is 5 and 6; switching off frees them, and the third
    // row expects 5 and 6 again.
    const QList<int> expected = on ? lowestFree(usedIndexes(), 2) : QList<int>();

    QString why;
    QVERIFY2(openSequenceButton(&why), qPrintable(why));
    QQuickItem *page = m_gui.currentPage();
    const QString title = QStringLiteral("Enable sequence button");
    // Confirms the starting state, since the next step toggles: from a switch already in the
    // wanted position it would go the wrong way.
    QCOMPARE(m_gui.entryData(page, m_gui.entryRow(page, title), PrefModel::ROLE_SWITCH_CHECKED).toBool(), !on);
    QVERIFY2(m_gui.toggleEntrySwitch(title, &why), qPrintable(why));
    QVERIFY(m_gui.clickSave());
    QVERIFY2(JourneyDriver::waitUntil([&] { return m_gui.currentPage() != page || !m_gui.prefsShown(); }),
             qPrintable(QStringLiteral("the sequence button page stays open: ") + m_gui.boxText(m_gui.openBox())));

    expectSequenceButton(on, expected);
    if (!on) {
        // The datapoints it had are gone.
        QVERIFY(!oldListener.isEmpty() && !oldLed.isEmpty());
        QVERIFY(!items().contains(oldListener));
        QVERIFY(!items().contains(oldLed));
    }
}

// The rule as the list shows it and the file stores it.
void JourneyRules::expectRule()
{
    QString why;
    QVERIFY2(openPrefsAt({QStringLiteral("Configuration"), QStringLiteral("Rules")}, &why), qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(m_gui.currentPage()), QStringList{RuleName}, 10000);

    const QString lamp = itemOfElement(Lamp, QStringLiteral("onoff"));
    const QString socket = itemOfElement(Socket, QStringLiteral("onoff"));
    QVERIFY(!lamp.isEmpty() && !socket.isEmpty());
    QJsonObject rule;
    QVERIFY2(StoredProject::waitFor([&] {
                 const QJsonObject rules = StoredProject::at(QStringLiteral("rules/objects_list")).toObject();
                 // Rules are stored under keys the test does not know, so the single entry is
                 // taken whatever its key. No rule or more than one leaves `rule` empty, and the
                 // wait goes on until it times out.
                 rule = rules.size() == 1 ? rules.constBegin().value().toObject() : QJsonObject();
                 return !rule.isEmpty();
             }),
             "no rule stored");
    QCOMPARE(rule.value(QStringLiteral("name")).toString(), RuleName);
    QCOMPARE(rule.value(QStringLiteral("enabled")).toBool(), true);
    QCOMPARE(rule.value(QStringLiteral("type")).toString(), QStringLiteral("onchange"));
    // On is stored as 1 and OR as |. With the item keys A for the lamp and B for the socket the
    // text has to be "@item[A]=1 | @item[B]<1", where "<1" is the form of "below on".
    QCOMPARE(rule.value(QStringLiteral("when_")).toString(),
             QStringLiteral("@item[%1]=1 | @item[%2]<1").arg(lamp, socket));
    QCOMPARE(rule.value(QStringLiteral("then_")).toString(), QStringLiteral("@item[%1]=0").arg(socket));
    // A missing field also reads as an empty string, so this accepts a rule without an else part
    // in either form.
    QCOMPARE(rule.value(QStringLiteral("else_")).toString(), QString());
}

void JourneyRules::expectRuleEditor()
{
    QString why;
    QVERIFY2(openPrefsAt({QStringLiteral("Configuration"), QStringLiteral("Rules")}, &why), qPrintable(why));
    QQuickItem *list = m_gui.currentPage();
    QAbstractItemModel *rows = m_gui.pageRows(list);
    // With one row in the model, row 0 below can be no other rule.
    QVERIFY(rows && rows->rowCount() == 1);
    // A right click slides the row's buttons out.
    QQuickItem *cell = m_gui.entryCell(list, 0);
    QVERIFY(cell);
    QTest::mouseClick(m_gui.window(), Qt::RightButton, Qt::NoModifier,
                      cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    QQuickItem *edit = child(cell, QStringLiteral("editButton"));
    QVERIFY(edit);
    // The row has to have moved left by more than a fifth of its width: at 400 pixels wide, x
    // below -80. The edit button's visibility alone would not show that it is uncovered.
    QVERIFY(JourneyDriver::waitUntil([&] { return edit->isVisible() && cell->x() < -cell->width() / 5; }, 3000));
    // The button still moves with the sliding row; a click aimed at its place from a moment ago
    // could miss.
    QVERIFY(m_gui.waitTileStill(edit));
    QVERIFY(m_gui.clickItem(edit));
    QVERIFY(JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == RuleName; }));
    QVERIFY(m_gui.waitForStackIdle());
    QQuickItem *page = m_gui.currentPage();

    for (const RuleChoice &e : ruleChoices()) {
        // The add button has no choice to show. That it worked is proven by the rows of "ruleIf1",
        // which need the second condition to be there.
        if (e.choice.isEmpty())
            continue;
        QQuickItem *part = e.part ? child(page, QLatin1String(e.part)) : page;
        QQuickItem *control = child(part, QLatin1String(e.control));
        QVERIFY2(control, e.control);
        // Drop-downs have a displayText, plain fields just a text; asking for the property first
        // lets one line read both kinds.
        const QString shown = control->property(control->property("displayText").isValid() ? "displayText" : "text").toString();
        // A target shows its room before its name.
        QVERIFY2(shown.endsWith(e.choice),
                 qPrintable(QStringLiteral("%1 %2 shows \"%3\", not \"%4\"")
                                .arg(QLatin1String(e.part ? e.part : ""), QLatin1String(e.control), shown, e.choice)));
    }
    // Conditions are numbered from 0, so "ruleIf0" and "ruleIf1" without a "ruleIf2" means exactly
    // the two that were made.
    QVERIFY(!child(page, QStringLiteral("ruleIf2")));
    QVERIFY(child(page, QStringLiteral("ruleEnabled"))->property("checked").toBool());
}

// The notification as the list shows it and the file stores it.
void JourneyRules::expectNotification()
{
    QString why;
    // "Notifications" appears twice on purpose: the first opens the section with the main switch,
    // the second the list inside it.
    QVERIFY2(openPrefsAt({QStringLiteral("Configuration"), QStringLiteral("Notifications"), QStringLiteral("Notifications")},
                         &why),
             qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(listedTitles(m_gui.currentPage()), QStringList{NotifyName}, 10000);
    QJsonObject notify;
    QVERIFY2(StoredProject::waitFor([&] {
                 const QJsonObject all = StoredProject::at(QStringLiteral("notify/objects_list")).toObject();
                 notify = all.size() == 1 ? all.constBegin().value().toObject() : QJsonObject();
                 return !notify.isEmpty();
             }),
             "no notification stored");
    QCOMPARE(notify.value(QStringLiteral("name")).toString(), NotifyName);
    QCOMPARE(notify.value(QStringLiteral("message")).toString(), NotifyText);
    QCOMPARE(notify.value(QStringLiteral("verbosity")).toString(), QStringLiteral("warning"));
    QCOMPARE(notify.value(QStringLiteral("enabled")).toBool(), true);
    QCOMPARE(notify.value(QStringLiteral("params")).toInt(), PopupBit | SoundBit);
    // toArray() gives an empty array for a missing field too, so the check says that no mail
    // receiver is stored, in whichever form.
    QCOMPARE(notify.value(QStringLiteral("emaildst")).toArray(), QJsonArray());
    QVERIFY(StoredProject::at(QStringLiteral("notify/enabled")).toBool());
}

// The sequence button's switch on its page, its record and its datapoints
// in the file; `indexes` are the listener's status and the LED's command
// object indexes.
void JourneyRules::expectSequenceButton(bool on, const QList<int> &indexes)
{
    QVERIFY2(StoredProject::waitFor([&] {
                 const QJsonObject sb = smartbutton();
                 return sb.value(QStringLiteral("enabled")).toBool() == on
                        && sb.value(QStringLiteral("id_item_listen_index")).toString().isEmpty() != on
                        && sb.value(QStringLiteral("id_item_rgb")).toString().isEmpty() != on;
             }),
             qPrintable(QStringLiteral("stored sequence button: ")
                        + QString::fromUtf8(QJsonDocument(smartbutton()).toJson(QJsonDocument::Compact))));
    const QJsonObject sb = smartbutton();
    QStringList named;
    const QJsonObject all = items();
    // Searches all items by name and does not rely on the record's keys, so a datapoint left
    // behind after switching off, or made twice, is found even when the record no longer points to
    // it.
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const QString name = it.value().toObject().value(QStringLiteral("name")).toString();
        if (name == ListenerName || name == LedName)
            named << it.key();
    }
    if (!on) {
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QStringLiteral(", "))));
    } else {
        const QString listenerKey = sb.value(QStringLiteral("id_item_listen_index")).toString();
        const QString ledKey = sb.value(QStringLiteral("id_item_rgb")).toString();
        QCOMPARE(named.size(), 2);
        // Together with the count of two this ties both sides: the named items are exactly the
        // ones the record refers to, and not one item used for both roles.
        QVERIFY(named.contains(listenerKey) && named.contains(ledKey) && listenerKey != ledKey);
        const QJsonObject listener = all.value(listenerKey).toObject();
        const QJsonObject led = all.value(ledKey).toObject();
        QCOMPARE(listener.value(QStringLiteral("name")).toString(), ListenerName);
        QCOMPARE(listener.value(QStringLiteral("type")).toString(), QStringLiteral("dtp_18"));
        QCOMPARE(listener.value(QStringLiteral("typeformat")).toString(), QStringLiteral("001"));
        QCOMPARE(listener.value(QStringLiteral("flags")).toInt(), 32);
        // The listener has an index in its status and none in its command; for the LED it is the
        // other way round. usedIndexes() has to read both fields for that reason.
        QCOMPARE(listener.value(QStringLiteral("command")).toString(), QString());
        QCOMPARE(led.value(QStringLiteral("name")).toString(), LedName);
        QCOMPARE(led.value(QStringLiteral("type")).toString(), QStringLiteral("dtp_232"));
        QCOMPARE(led.value(QStringLiteral("typeformat")).toString(), QStringLiteral("600"));
        QCOMPARE(led.value(QStringLiteral("flags")).toInt(), 0);
        QCOMPARE(led.value(QStringLiteral("status")).toString(), QString());
        if (!indexes.isEmpty()) {
            // The first index belongs to the listener's status, the second to the LED's command.
            // For 5 and 6 the file has to hold the texts "5" and "6".
            QCOMPARE(listener.value(QStringLiteral("status")).toString(), QString::number(indexes.value(0)));
            QCOMPARE(led.value(QStringLiteral("command")).toString(), QString::number(indexes.value(1)));
        }
    }

    // The page shows the switch as stored.
    QString why;
    QVERIFY2(openSequenceButton(&why), qPrintable(why));
    QQuickItem *page = m_gui.currentPage();
    QCOMPARE(m_gui.entryData(page, m_gui.entryRow(page, QStringLiteral("Enable sequence button")),
                             PrefModel::ROLE_SWITCH_CHECKED)
                 .toBool(),
             on);
}

void JourneyRules::handOverToRestart()
{
    // QSaveFile writes to a temporary file and puts it in place with commit(). A failed write
    // therefore leaves no half-written file for the restart to read.
    QSaveFile file(handOverPath());
    const QByteArray text = QJsonDocument(storedSetup()).toJson();
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(text) == text.size() && file.commit());
}

// ---- after a restart ------------------------------------------------------------

// The rule, the notification and the sequence button with its datapoints,
// shown and stored as the first start left them.
void JourneyRules::allStillThereAfterRestart()
{
    QFile file(handOverPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject before = QJsonDocument::fromJson(file.readAll()).object();
    // Text that is no valid JSON object also ends up empty here, so this catches a damaged file as
    // well as a missing setup.
    QVERIFY(!before.isEmpty());
    // Compared before a page is opened, so the result shows what the restart itself did to the
    // file and not what visiting the editors might add. QJsonObject compares by content, not by
    // the order of writing.
    QCOMPARE(storedSetup(), before);

    expectRule();
    expectRuleEditor();
    expectNotification();
    const QJsonObject datapoints = before.value(QStringLiteral("datapoints")).toObject();
    const QJsonObject sb = before.value(QStringLiteral("smartbutton")).toObject();
    // Follows the record to the datapoint: the field gives the item key, the key gives the item,
    // and its address field gives the index as a number. A break in that chain ends as 0, which
    // then fails against the stored text.
    const auto index = [&](const char *field, const char *address) {
        return datapoints.value(sb.value(QLatin1String(field)).toString()).toObject().value(QLatin1String(address)).toString().toInt();
    };
    // On, because that was the last row of the first start, with the indexes in the order
    // expectSequenceButton() expects: listener status, then LED command.
    expectSequenceButton(true, {index("id_item_listen_index", "status"), index("id_item_rgb", "command")});
}

int main(int argc, char **argv)
{
    // The slots are given by name as text, so renaming one means changing it here too. Their order
    // is the order of the story, with the handover last in the first phase; sequenceButton stands
    // for all three of its data rows.
    return JourneyRun::run<JourneyRules>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"makeRoomAndSwitches", "ruleWithTheMouse", "notificationThroughItsEditor", "sequenceButton",
           "handOverToRestart"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"allStillThereAfterRestart"}}});
}

#include "tst_journey_rules.moc"
