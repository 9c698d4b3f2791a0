// Sequences and schedules as an installer makes them on a first start: a
// room with a sequence element and two switchable elements made with the
// element wizard; the sequence's steps picked in its editor from the
// element's detail page, with their action and delay, and saved; a schedule
// with a weekly task made from the clock button of the dimmer and of the
// sequence, its time, repetition, days and action chosen on the pickers,
// and found in the overview and, both under their element, on the panorama. After each step the pages and the database
// file on disk show it; after a restart on the same folder they still do.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "PrefModel.h"
#include "StoredProject.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTime>
#include <QWheelEvent>
#include <QtTest>

namespace {

// These names are typed into the wizards and later used to find tiles, picker rows and stored
// records again, so they must stay unique within the project. Both starts use the same constants.
// They stand above Plans because objects of one source file are initialised in the order they are
// defined, and Plans copies two of them.
const QString Room = QStringLiteral("Living");
const QString Sequence = QStringLiteral("Evening");
const QString Dimmer = QStringLiteral("Ceiling");
const QString Socket = QStringLiteral("Socket");
// A schedule made from an element's clock button: one weekly task, its
// time and days, the action as its pickers name it, the task as its row in
// the schedule editor shows it, and what is stored: the cron pattern and
// the action's value.
struct Plan
{
    // Must be the name of an element that addElements makes with scheduling on. Comparing it with
    // Sequence also decides in expectSchedule whether the stored action has to point at a sequence
    // record or at a datapoint.
    QString element;
    QString schedule;
    int hour;
    int minute;
    // Day numbers from 1 to 7, Monday first. They match the numbered day boxes of the task form
    // and the weekday field of the cron pattern, so 1 and 5 read as MO and FR in the task's row.
    QList<int> days;
    QString type;
    QString argument;
    QString taskText;
    // Six fields in the order minute, hour, day, month, weekday, year, joined by single spaces as
    // expectSchedule joins them.
    QString pattern;
    QString value;
};
// In the first plan, hour 7, minute 5 and days 1 and 5 give the row text "07:05  -  every MO, FR
// -  on" and the pattern "5 7 * * 1,5 *", where the minute comes first and has no leading zero.
// The derived texts are written out by hand, so a changed time or day has to be changed in all of
// them. The number of plans is also the number of elements showsOnPanorama expects in the room.
const QList<Plan> Plans{{Dimmer, QStringLiteral("Mornings"), 7, 5, {1, 5}, QStringLiteral("On/Off"), QStringLiteral("on"),
                         QStringLiteral("07:05  -  every MO, FR  -  on"), QStringLiteral("5 7 * * 1,5 *"), QStringLiteral("1")},
                        {Sequence, QStringLiteral("Evenings"), 19, 30, {6, 7}, QStringLiteral("Sequence"),
                         QStringLiteral("play"), QStringLiteral("19:30  -  every SA, SU  -  play"),
                         QStringLiteral("30 19 * * 6,7 *"), QStringLiteral("1")}};


// Looks among the QObject children first and leaves what that misses to the driver's own search.
// Visual items need not be QObject children of the page that shows them. A null page gives null,
// so callers can pass current() unchecked.
QQuickItem *itemOf(QObject *page, const QString &name)
{
    if (!page)
        return nullptr;
    if (auto *found = page->findChild<QQuickItem *>(name))
        return found;
    return GuiDriver::findItem(qobject_cast<QQuickItem *>(page), name);
}

// An object is printed as an object and everything else as an array, so a missing value comes out
// as "[]". QJsonObject keeps its keys sorted, which makes two such texts comparable whatever order
// the keys were written in.
QString compact(const QJsonValue &value)
{
    return QString::fromUtf8(value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                              : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

QString sharedFile(const QString &name)
{
    return JourneyRun::sharedFolder() + QLatin1Char('/') + name;
}

// A file that is absent or does not parse gives an empty object, which then fails the comparison
// in the restart slots.
QJsonObject readShared(const QString &name)
{
    QFile file(sharedFile(name));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Opening with WriteOnly empties an existing file, so the last write of a name is the one the
// second start reads.
bool writeShared(const QString &name, const QJsonObject &json)
{
    QFile file(sharedFile(name));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(json).toJson()) > 0;
}

} // namespace

// Each slot builds on what earlier ones left in the project: the room, then its elements, then the
// sequence's steps, then the schedules. The two restart slots read what the first start saved.
// Nothing is carried over in members. Slots find their data again by name in the stored project,
// or in the JSON files of the shared folder.
class JourneySchedules : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneySchedules(AppCore *core)
        : JourneyCase(core)
        , m_core(core)
    {
    }

private slots:
    // Qt Test calls this after each test function and after each data row, also when the row has
    // failed.
    void cleanup();

    void makeRoom();
    void addElements_data();
    void addElements();
    void sequenceStepsFromEditor();
    void scheduleFromClockButton_data();
    void scheduleFromClockButton();
    void scheduleOnPanorama();

    void sequenceAfterRestart();
    void scheduleAfterRestart();

private:
    QObject *mainStack() const { return m_gui.mainStack(); }
    // Null while there is no main stack or no page on it. The value changes with each page opened
    // or closed, so the slots keep it in a local variable when they need one particular page for
    // longer.
    QObject *current() const { return mainStack() ? mainStack()->property("currentItem").value<QObject *>() : nullptr; }
    int stackDepth() const { return m_gui.runtimeDepth(); }
    bool waitForPage(const QString &objectName);
    bool tap(QQuickItem *item);
    bool tapIn(QObject *page, const QString &name);
    // The detail page of an element of the room, as a tap on its tile opens it.
    bool openDetail(const QString &name, QString *why);
    // The runtime pages closed back to the room's page.
    void backToRoom();
    // Opens a picker's popup, turns its tumblers with the mouse wheel to
    // the wanted rows and confirms with OK.
    bool pick(QQuickItem *picker, const QList<QPair<QQuickItem *, int>> &turns, QString *why);
    bool pickRow(QQuickItem *picker, int row, QString *why);
    bool wheelTo(QQuickItem *tumbler, int index);

    // The first stored element of that name, or an empty key when there is none yet.
    QString elementKey(const QString &name) const { return StoredProject::elementsNamed(name).value(0); }
    QString scenarioId() const;
    QJsonObject storedScenario() const;
    QJsonObject storedSchedules() const { return StoredProject::at(QStringLiteral("schedulers/objects_list")).toObject(); }
    // The steps of the editor as its tiles show them, in their order.
    QStringList shownSteps();
    void expectSequence();
    // The stored scheduler of the plan's element, and the check of it.
    QJsonObject storedScheduleOf(const Plan &plan) const;
    void expectSchedule(const Plan &plan);
    bool showsOnPanorama(QString *why);

    AppCore *m_core;
};

void JourneySchedules::cleanup()
{
    // The preference pages go first and the runtime pages after them, so the next slot or row does
    // not start on a half-finished editor. The faults are asked for last, once the pages are
    // closed.
    m_gui.leavePrefs();
    backToRoom();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

bool JourneySchedules::waitForPage(const QString &objectName)
{
    // Waits for the page by its object name and then for the view to come to rest, because a page
    // can already be the current one while it is still sliding in. A wrong page or no page within
    // five seconds gives false.
    return JourneyDriver::waitUntil([&] { return current() && current()->objectName() == objectName; }, 5000)
        && m_gui.waitForViewIdle();
}

// Scrolls the flickables around an item until it is in view, as a user
// would, then clicks it.
// Tapped once the window stands still, as a user taps what has stopped
// moving (a row that opens moves the rows below it).
bool JourneySchedules::tap(QQuickItem *item)
{
    return m_gui.waitForStill() && m_gui.tapInView(item);
}

bool JourneySchedules::tapIn(QObject *page, const QString &name)
{
    QQuickItem *item = itemOf(page, name);
    // Does not wait for the item: a missing or hidden one gives false at once. Callers therefore
    // wait for the page, or for the part of it that holds the item, before they tap.
    return item && item->isVisible() && tap(item);
}

// An open dialog of a runtime page (its discard question).
static QObject *openDialogOf(QObject *page)
{
    if (!page)
        return nullptr;
    // Dialogs are told from other children by having a dlgText property at all, whatever its text,
    // and by being open. An invalid QVariant means that the object has no such property.
    for (QObject *o : page->findChildren<QObject *>()) {
        if (o->property("dlgText").isValid() && o->property("opened").toBool())
            return o;
    }
    return nullptr;
}

void JourneySchedules::backToRoom()
{
    // Message boxes are closed first, since they would take the taps meant for the page below. The
    // short circuit tries OK, then Cancel, then No, and stops at the first that works. The limit
    // of five keeps a box that cannot be answered from holding the test for ever.
    for (int i = 0; i < 5 && m_gui.openBox(); ++i)
        m_gui.answerBox("btnOk") || m_gui.answerBox("btnCancel") || m_gui.answerBox("btnNo");
    // A depth of 1 is the page at the bottom of the stack and stays. Each round closes one page,
    // and the limit of six ends the loop when a page refuses to go.
    for (int i = 0; i < 6 && stackDepth() > 1; ++i) {
        // The page may be deleted as it is popped. The QPointer then turns null, which still
        // differs from the new current page, so the waits below end as they should.
        QPointer<QObject> page = current();
        if (!tapIn(page, QStringLiteral("detailBack")))
            break;
        // A discard question answered yes.
        JourneyDriver::waitUntil([&] { return current() != page || openDialogOf(page); }, 3000);
        // If the page is still there, its discard question is what ended the wait, and yes drops
        // the unsaved edits. When the page has closed, or no dialog came up, nothing is clicked.
        if (QObject *dialog = current() == page ? openDialogOf(page) : nullptr)
            m_gui.clickItem(dialog->property("btnYes").value<QQuickItem *>());
        // Returns at once when the page closed without a question. After a yes it waits for the
        // page to go, so the next round does not tap the same back button again.
        JourneyDriver::waitUntil([&] { return current() != page; }, 3000);
        m_gui.waitForViewIdle();
    }
}

bool JourneySchedules::openDetail(const QString &name, QString *why)
{
    backToRoom();
    // The way over the home page is taken only if the room is not already showing. The page is
    // recognised by its title.
    QObject *page = m_gui.currentRuntimePage();
    if (!page || page->property("pageTitle").toString() != Room) {
        if (!m_gui.gotoRoomByTile(Room, why))
            return false;
    }
    return m_gui.openDetail(name, why);
}

bool JourneySchedules::wheelTo(QQuickItem *tumbler, int index)
{
    // A null tumbler counts as empty and fails here. So does an index of -1, which is what indexOf
    // gives for a text the picker does not offer. That is why callers can pass the result of
    // indexOf straight on.
    const int count = tumbler ? tumbler->property("count").toInt() : 0;
    if (count <= 0 || index < 0 || index >= count)
        return false;
    const QPointF centre = tumbler->mapToScene(QPointF(tumbler->width() / 2, tumbler->height() / 2));
    // No more notches than the tumbler has rows, so a wheel that does not react ends the loop
    // instead of running for ever. The row is read again before each notch.
    for (int step = 0; step < count && tumbler->property("currentIndex").toInt() != index; ++step) {
        // Forward by a notch down, the shorter way round.
        const int forward = (index - tumbler->property("currentIndex").toInt() + count) % count;
        // Treats the rows as a ring. With 24 rows, going from 22 to 2 gives (2 - 22 + 24) % 24 =
        // 4, at most 12, so four notches of -120 go forward. From 2 to 23 it gives 21, more than
        // 12, so three notches of +120 go back. In Qt, 120 is one notch of a common mouse wheel.
        const QPoint angle(0, forward <= count / 2 ? -120 : 120);
        QWheelEvent wheel(centre, m_gui.window()->mapToGlobal(centre.toPoint()), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Read just before the event is sent, as the wait below compares against it. sendEvent
        // delivers at once, but the tumbler may still need time to turn to its next row.
        const int before = tumbler->property("currentIndex").toInt();
        QGuiApplication::sendEvent(m_gui.window(), &wheel);
        // The next notch once this one has turned it.
        JourneyDriver::waitUntil([&] { return tumbler->property("currentIndex").toInt() != before; }, 2000);
    }
    // The last word on success. It also covers a tumbler that stood on the wanted row from the
    // start, where the loop sent nothing.
    return JourneyDriver::waitUntil([&] { return tumbler->property("currentIndex").toInt() == index; }, 2000);
}

bool JourneySchedules::pick(QQuickItem *picker, const QList<QPair<QQuickItem *, int>> &turns, QString *why)
{
    // A row made anew by the choice takes its picker with it.
    QPointer<QObject> popup = picker ? picker->property("popup").value<QObject *>() : nullptr;
    // Copied while the picker is sure to exist, because the message after the OK may be needed
    // when the picker itself is already gone.
    const QString name = picker ? picker->objectName() : QString();
    // The order matters: without a popup nothing is tapped, and the tumblers are turned only once
    // the popup reports itself open.
    if (!popup || !tap(picker)
        || !JourneyDriver::waitUntil([&] { return popup->property("opened").toBool(); }, 3000)) {
        *why = QStringLiteral("the picker %1 opens no popup").arg(picker ? picker->objectName() : QString());
        return false;
    }
    // The tumblers are turned one after the other within the same open popup, and the first that
    // misses its row ends the choice without an OK.
    for (const auto &turn : turns) {
        if (!wheelTo(turn.first, turn.second)) {
            *why = QStringLiteral("the wheel does not turn %1 of %2 to row %3")
                       .arg(turn.first ? turn.first->objectName() : QStringLiteral("a tumbler"), picker->objectName())
                       .arg(turn.second);
            return false;
        }
    }
    QQuickItem *ok = popup->property("btnOk").value<QQuickItem *>();
    // A popup that has been destroyed counts as closed, just like a hidden one. The QPointer is
    // what makes that test possible.
    if (!m_gui.clickItem(ok)
        || !JourneyDriver::waitUntil([&] { return !popup || !popup->property("visible").toBool(); }, 3000)) {
        *why = QStringLiteral("the OK of the picker %1 does not close it").arg(name);
        return false;
    }
    m_gui.waitForFrame();
    return true;
}

// For pickers whose popup has one tumbler as its whole content. The time picker has two, so its
// caller hands them to pick() itself. A null picker or popup is passed on and reported there.
bool JourneySchedules::pickRow(QQuickItem *picker, int row, QString *why)
{
    QObject *popup = picker ? picker->property("popup").value<QObject *>() : nullptr;
    QQuickItem *tumbler = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    return pick(picker, {{tumbler, row}}, why);
}

// The link from the sequence's element to the record that holds its steps. Empty until the element
// is stored with it.
QString JourneySchedules::scenarioId() const
{
    return StoredProject::element(elementKey(Sequence)).value(QStringLiteral("scenario_id")).toString();
}

// Looked up anew on each call, so it can be polled from within waitFor while the application is
// still saving.
QJsonObject JourneySchedules::storedScenario() const
{
    return StoredProject::at(QStringLiteral("scenary/objects_list/") + scenarioId()).toObject();
}

// ---- the first start ------------------------------------------------------------

void JourneySchedules::makeRoom()
{
    QVERIFY(m_gui.gotoHome());
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add room")), "the + button of the home page opens no room wizard");
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), Room));
    QVERIFY(m_gui.clickSave());
    QVERIFY(m_gui.waitPrefsClosed());
    // Compares the whole list, so the start must come up with no room of its own and the new one
    // must appear exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), QStringList{Room}, 10000);
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(Room).size() == 1; }));
}

void JourneySchedules::addElements_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("typeIndex");
    // Whether to switch scheduling on. The elements named in Plans need it for their clock button.
    // The socket goes without, and the panorama is then expected to list the other two elements
    // only.
    QTest::addColumn<bool>("scheduling");

    // The number is the type as it is stored, beside the name under which the wizard lists it. The
    // value 8 also marks the sequence in the checks of addElements.
    QTest::newRow("sequence, scheduled") << "Sequence" << Sequence << 8 << true;
    QTest::newRow("dimmer, scheduled") << "Dimmer" << Dimmer << 1 << true;
    QTest::newRow("on/off") << "On/off" << Socket << 0 << false;
}

// With the + button of the room's page: type, name and, for the dimmer,
// scheduling switched on in its generic settings.
void JourneySchedules::addElements()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, typeIndex);
    QFETCH(bool, scheduling);

    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add Element")), qPrintable(m_gui.navTitle()));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Type"), &why), qPrintable(why));
    QVERIFY2(m_gui.chooseEntry(type, &why), qPrintable(why));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), name));
    // The switch sits on a page of its own, so the test has to go back to the wizard's first page
    // before it can save. A sequence takes this way as well as the dimmer.
    if (scheduling) {
        QVERIFY2(m_gui.openEntry(QStringLiteral("Generic"), &why), qPrintable(why));
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable scheduling"), &why), qPrintable(why));
        QVERIFY(m_gui.goBack());
    }
    QVERIFY(m_gui.clickSave());
    // If the wizard stays open, the failure shows the text of the message box that is in the way.
    QVERIFY2(m_gui.waitPrefsClosed(), qPrintable(m_gui.boxText(m_gui.openBox())));

    QTRY_VERIFY_WITH_TIMEOUT(m_gui.tileNames(m_gui.currentRuntimePage()).contains(name), 10000);
    // The tile can show before the project is written, so the stored element is waited for
    // separately. Its key is looked up only after that.
    QVERIFY(StoredProject::waitFor([&] { return StoredProject::elementsNamed(name).size() == 1; }));
    const QJsonObject stored = StoredProject::element(elementKey(name));
    QCOMPARE(stored.value(QStringLiteral("type")).toInt(), typeIndex);
    // A sequence has no datapoint of its own; the others switch theirs.
    QVERIFY2(typeIndex == 8 || stored.value(QStringLiteral("function_map")).toObject().contains(QStringLiteral("onoff")),
             qPrintable(compact(stored)));
    // The scheduling flag (4) as chosen.
    QCOMPARE((stored.value(QStringLiteral("flags")).toInt() & 4) != 0, scheduling);
    // The sequence needs a record besides its element. The editor opened in the next slot and the
    // schedule's action both refer to it, so a missing one is reported here, where it should have
    // been made.
    if (typeIndex == 8)
        QVERIFY2(StoredProject::waitFor([this] { return !storedScenario().isEmpty(); }), "the sequence has no record");
}

QStringList JourneySchedules::shownSteps()
{
    QStringList steps;
    QObject *editor = current();
    // Tiles are numbered from 0 without gaps, so the first missing number ends the list. A page
    // that is no sequence editor yields an empty list.
    for (int i = 0; i < 10; ++i) {
        QQuickItem *tile = GuiDriver::findItem(qobject_cast<QQuickItem *>(editor), QStringLiteral("sequenceStep%1").arg(i));
        if (!tile)
            break;
        // One line per step, such as "Ceiling On/Off on 2s": element, function, action, delay.
        steps << QStringLiteral("%1 %2 %3 %4")
                     .arg(tile->property("parentName").toString(), tile->property("functionText").toString(),
                          tile->property("actionText").toString(), tile->property("delayText").toString());
    }
    return steps;
}

// The sequence element's own detail page leads straight to its editor,
// where two steps are picked in the drawer: the dimmer switched on after
// two seconds, then the socket.
void JourneySchedules::sequenceStepsFromEditor()
{
    QString why;
    QVERIFY2(openDetail(Sequence, &why), qPrintable(why));
    QVERIFY2(tapIn(current(), QStringLiteral("detailScenario")), "the sequence's detail page shows no sequence button");
    QVERIFY(waitForPage(QStringLiteral("sequenceEditor")));
    QObject *editor = current();
    // The editor opens on the record made with the element: it bears the element's name and has no
    // steps yet.
    QCOMPARE(itemOf(editor, QStringLiteral("sequenceName"))->property("text").toString(), Sequence);
    QVERIFY(shownSteps().isEmpty());

    auto *drawer = editor->findChild<QObject *>(QStringLiteral("sequencePicker"));
    QVERIFY(drawer);
    // The order of picking becomes the order of the steps, which expectSequence checks as 1 for
    // the dimmer and 2 for the socket.
    for (const QString &target : {Dimmer, Socket}) {
        QVERIFY(tapIn(editor, QStringLiteral("sequenceAddStep")));
        QTRY_VERIFY(drawer->property("opened").toBool());
        QQuickItem *list = drawer->findChild<QQuickItem *>(QStringLiteral("pickerList"));
        QQuickItem *row = nullptr;
        // A number without a row is passed over and does not end the search. Rows are matched by
        // the name they show, as their position depends on what the drawer lists.
        for (int i = 0; i < 20 && !row; ++i) {
            QQuickItem *candidate = GuiDriver::findItem(list, QStringLiteral("pickerRow%1").arg(i));
            if (candidate && candidate->property("name").toString() == target)
                row = candidate;
        }
        QVERIFY2(row, qPrintable(QStringLiteral("the drawer lists no \"%1\"").arg(target)));
        QVERIFY(m_gui.clickItem(row));
        // The drawer has to be out of the way before the next round taps the add button of the
        // page behind it.
        QTRY_VERIFY(!drawer->property("visible").toBool());
    }
    QTRY_COMPARE(shownSteps().size(), 2);

    // The dimmer's step: its on/off function and "on" on its pickers, 2 s
    // on its delay picker.
    QQuickItem *first = GuiDriver::findItem(qobject_cast<QQuickItem *>(editor), QStringLiteral("sequenceStep0"));
    QCOMPARE(first->property("parentName").toString(), Dimmer);
    // On a narrow window the newest step is the open one: a tap on the
    // dimmer's line opens its controls.
    if (!GuiDriver::findItem(first, QStringLiteral("stepBody"))->isVisible())
        QVERIFY(tapIn(first, QStringLiteral("stepLine")));
    QTRY_VERIFY(GuiDriver::findItem(first, QStringLiteral("stepBody"))->isVisible());
    QQuickItem *function = GuiDriver::findItem(first, QStringLiteral("stepFunction"));
    QVERIFY2(pickRow(function, function->property("model").toStringList().indexOf(QStringLiteral("On/Off")), &why),
             qPrintable(why));
    // The function is chosen before the action because the list of actions follows from it. The
    // test waits for the new function's "on" to be offered before it looks up its row.
    QTRY_COMPARE(first->property("functionText").toString(), QStringLiteral("On/Off"));
    QQuickItem *action = GuiDriver::findItem(first, QStringLiteral("stepAction"));
    QTRY_VERIFY(action->property("model").toStringList().contains(QStringLiteral("on")));
    QVERIFY2(pickRow(action, action->property("model").toStringList().indexOf(QStringLiteral("on")), &why),
             qPrintable(why));
    QQuickItem *delay = GuiDriver::findItem(first, QStringLiteral("stepDelay"));
    QVERIFY2(pickRow(delay, delay->property("model").toStringList().indexOf(QStringLiteral("2s")), &why), qPrintable(why));
    QTRY_COMPARE(first->property("actionText").toString(), QStringLiteral("on"));
    QTRY_COMPARE(first->property("delayText").toString(), QStringLiteral("2s"));
    // Taken once action and delay both show the chosen values. The same list is expected when the
    // editor is opened again and after the restart.
    const QStringList shown = shownSteps();

    QVERIFY(tapIn(editor, QStringLiteral("detailSave")));
    // A save that succeeds closes the editor. If it stays, the message box gives the reason for
    // the failure.
    QVERIFY2(JourneyDriver::waitUntil([&] { return current() != editor; }), qPrintable(m_gui.boxText(m_gui.openBox())));
    expectSequence();
    // Opened again, the editor shows the saved steps.
    QVERIFY(tapIn(current(), QStringLiteral("detailScenario")));
    QVERIFY(waitForPage(QStringLiteral("sequenceEditor")));
    QTRY_COMPARE(shownSteps(), shown);
    // Leaves the shown steps in the shared folder for sequenceAfterRestart, which runs in the
    // second start and has no access to this slot's variables. The editor stays open here and
    // cleanup closes it.
    writeShared(QStringLiteral("steps.json"), QJsonObject{{QStringLiteral("shown"), QJsonArray::fromStringList(shown)}});
}

void JourneySchedules::expectSequence()
{
    const QJsonObject dimmerFunctions = StoredProject::element(elementKey(Dimmer)).value(QStringLiteral("function_map")).toObject();
    const QJsonObject socketFunctions = StoredProject::element(elementKey(Socket)).value(QStringLiteral("function_map")).toObject();
    // Waits for both steps to reach the file before anything is compared, since saving may finish
    // after the editor has closed.
    QVERIFY2(StoredProject::waitFor([this] {
                 return storedScenario().value(QStringLiteral("objects_list")).toObject().size() == 2;
             }),
             qPrintable(compact(storedScenario())));
    const QJsonObject scenario = storedScenario();
    QCOMPARE(scenario.value(QStringLiteral("name")).toString(), Sequence);
    const QJsonObject steps = scenario.value(QStringLiteral("objects_list")).toObject();
    QJsonObject dimmerStep, socketStep;
    // The keys of the stored object say nothing about the sequence's order, so the steps are told
    // apart by their order field. Number 1 is taken as the dimmer's, and the other must then prove
    // to be number 2.
    for (const QJsonValue &step : steps)
        (step.toObject().value(QStringLiteral("order")).toInt() == 1 ? dimmerStep : socketStep) = step.toObject();
    QCOMPARE(dimmerStep.value(QStringLiteral("type")).toString(), QStringLiteral("@item"));
    // A step points at the datapoint behind the element's on/off function and not at the element
    // itself.
    QCOMPARE(dimmerStep.value(QStringLiteral("id")).toString(), dimmerFunctions.value(QStringLiteral("onoff")).toString());
    QCOMPARE(dimmerStep.value(QStringLiteral("value")).toString(), QStringLiteral("1"));
    // The "2s" of the picker is stored in milliseconds.
    QCOMPARE(dimmerStep.value(QStringLiteral("delay")).toInt(), 2000);
    QCOMPARE(socketStep.value(QStringLiteral("order")).toInt(), 2);
    QCOMPARE(socketStep.value(QStringLiteral("type")).toString(), QStringLiteral("@item"));
    QCOMPARE(socketStep.value(QStringLiteral("id")).toString(), socketFunctions.value(QStringLiteral("onoff")).toString());
    // The socket's step was added but never edited, so its value "0" and the delay of 100 are what
    // the editor stores for an untouched step.
    QCOMPARE(socketStep.value(QStringLiteral("value")).toString(), QStringLiteral("0"));
    QCOMPARE(socketStep.value(QStringLiteral("delay")).toInt(), 100);
}

// The delegate of a row of a list view.
static QQuickItem *listRow(QQuickItem *view, int row)
{
    // itemAtIndex is a method of the QML ListView, so it is reached through the meta object. The
    // result stays null for a null view and for a row whose delegate has not been created, and
    // callers that poll rely on that.
    QQuickItem *item = nullptr;
    if (view)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}

void JourneySchedules::scheduleFromClockButton_data()
{
    QTest::addColumn<int>("plan");

    // The data column carries the plan's index, and the element's name becomes the name of the row
    // in the test log.
    for (int i = 0; i < Plans.size(); ++i)
        QTest::newRow(qPrintable(Plans.at(i).element)) << i;
}

// An element's clock button: a schedule named in its editor with one
// weekly task, the time, repetition and action turned on the pickers'
// wheels, the days ticked.
void JourneySchedules::scheduleFromClockButton()
{
    QFETCH(int, plan);
    const Plan &p = Plans.at(plan);

    QString why;
    QVERIFY2(openDetail(p.element, &why), qPrintable(why));
    QVERIFY2(tapIn(current(), QStringLiteral("detailScheduler")), "the detail page shows no clock button");
    QVERIFY(waitForPage(QStringLiteral("scheduleOverview")));
    QObject *overview = current();
    QQuickItem *schedules = itemOf(overview, QStringLiteral("scheduleList"));
    QVERIFY(schedules);
    // Holds for the second plan too, although the first one's schedule is stored by then: the
    // overview lists the schedules of the element it was opened from.
    QCOMPARE(schedules->property("count").toInt(), 0);

    QVERIFY(tapIn(overview, QStringLiteral("btnAddSchedule")));
    QVERIFY(waitForPage(QStringLiteral("scheduleDetail")));
    QObject *editor = current();
    QQuickItem *name = itemOf(editor, QStringLiteral("txtScheduleName"));
    QVERIFY(tap(name));
    // Key events go to the item that has the focus, so letters typed before this would be lost.
    QTRY_VERIFY(name->hasActiveFocus());
    // Each character is sent as a Latin-1 key, so the schedule names in Plans have to keep to that
    // set.
    for (const QChar c : p.schedule)
        QTest::keyClick(m_gui.window(), c.toLatin1());
    QCOMPARE(name->property("text").toString(), p.schedule);

    QVERIFY(tapIn(editor, QStringLiteral("btnAddTask")));
    QVERIFY(waitForPage(QStringLiteral("taskDetail")));
    QObject *task = current();
    QObject *form = task->findChild<QObject *>(QStringLiteral("taskForm"));
    QVERIFY(form);
    // The form offers its controls as properties, so they are fetched by property name rather than
    // by object name.
    auto control = [form](const char *name) { return form->property(name).value<QQuickItem *>(); };
    QQuickItem *time = control("pickTime");
    // Hours and minutes count from 0, so the value serves directly as the tumbler's row: 7 and 5
    // give "07:05".
    QVERIFY2(pick(time,
                  {{time->property("hourTumbler").value<QQuickItem *>(), p.hour},
                   {time->property("minuteTumbler").value<QQuickItem *>(), p.minute}},
                  &why),
             qPrintable(why));
    QCOMPARE(time->property("text").toString(), QTime(p.hour, p.minute).toString(QStringLiteral("hh:mm")));
    QQuickItem *repetition = control("pickRepetition");
    QVERIFY2(pickRow(repetition, repetition->property("model").toStringList().indexOf(QStringLiteral("weekly")), &why),
             qPrintable(why));
    QCOMPARE(repetition->property("text").toString(), QStringLiteral("weekly"));
    // The day boxes show only for a weekly task, so the repetition has to be chosen before them.
    QTRY_VERIFY(control("grpArgWeekday")->isVisible());
    for (int day = 1; day <= 7; ++day) {
        QQuickItem *box = control(qPrintable(QStringLiteral("cbDay%1").arg(day)));
        // A tap toggles the box, so only those that differ from the plan are tapped. With days 1
        // and 5, a clear box 3 is left alone and a clear box 5 is tapped. This works whichever
        // days the form ticks by itself.
        if (box->property("checked").toBool() != p.days.contains(day))
            QVERIFY(tap(box));
        QTRY_COMPARE(box->property("checked").toBool(), p.days.contains(day));
    }

    QVERIFY(tapIn(task, QStringLiteral("btnAddAction")));
    QQuickItem *actions = itemOf(task, QStringLiteral("actionList"));
    QTRY_COMPARE(actions->property("count").toInt(), 1);
    QQuickItem *type = GuiDriver::findItem(listRow(actions, 0), QStringLiteral("pickActionType"));
    QVERIFY(type);
    const QStringList types = type->property("model").toStringList();
    QVERIFY2(pickRow(type, types.indexOf(p.type), &why), qPrintable(why));
    // The row is looked up afresh, since choosing a type may rebuild it and leave the earlier
    // pointers dangling. The same holds for the argument's picker below.
    QTRY_COMPARE(GuiDriver::findItem(listRow(actions, 0), QStringLiteral("pickActionType"))->property("text").toString(), p.type);
    QQuickItem *argument = GuiDriver::findItem(listRow(actions, 0), QStringLiteral("pickActionArgument"));
    QVERIFY(argument);
    // The arguments offered depend on the type, so this list is read only after the type has been
    // set. If the wanted one is missing, the failure names those on offer.
    const int at = argument->property("model").toStringList().indexOf(p.argument);
    QVERIFY2(at >= 0, qPrintable(argument->property("model").toStringList().join(QStringLiteral(", "))));
    QVERIFY2(pickRow(argument, at, &why), qPrintable(why));
    QTRY_COMPARE(GuiDriver::findItem(listRow(actions, 0), QStringLiteral("pickActionArgument"))->property("text").toString(),
                 p.argument);

    // Back writes the task into the schedule under edit; nothing is stored yet.
    const QJsonObject before = storedSchedules();
    QVERIFY(tapIn(task, QStringLiteral("detailBack")));
    QVERIFY(waitForPage(QStringLiteral("scheduleDetail")));
    QTRY_COMPARE(itemOf(editor, QStringLiteral("taskList"))->property("count").toInt(), 1);
    QVERIFY2(m_gui.pageShowsText(qobject_cast<QQuickItem *>(editor), p.taskText),
             qPrintable(m_gui.pageTexts(qobject_cast<QQuickItem *>(editor)).join(QStringLiteral(" | "))));
    // Only the save of the schedule may change the project; going back from the task must leave
    // the stored schedules as they were.
    QCOMPARE(storedSchedules(), before);

    QVERIFY(tapIn(editor, QStringLiteral("detailSave")));
    QVERIFY2(waitForPage(QStringLiteral("scheduleOverview")), qPrintable(m_gui.boxText(m_gui.openBox())));
    // The list found before the editor was opened is used again, which relies on the overview
    // staying alive beneath the editor on the stack.
    QTRY_COMPARE(schedules->property("count").toInt(), 1);
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(overview), p.schedule));
    expectSchedule(p);
    // Written after each plan over the previous file, so the last row leaves both schedules in it.
    // The sequence records go in as well, because the restart must leave them unchanged too.
    writeShared(QStringLiteral("stored.json"),
                QJsonObject{{QStringLiteral("schedulers"), storedSchedules()},
                            {QStringLiteral("scenary"), StoredProject::at(QStringLiteral("scenary")).toObject()}});
}

// Expanded room by room and element by element, the panorama lists each
// schedule under its element.
bool JourneySchedules::showsOnPanorama(QString *why)
{
    // Expects the panorama to be the current page already, with its rooms still folded: a tap on
    // an open room would close it again.
    QObject *panorama = current();
    QQuickItem *rooms = itemOf(panorama, QStringLiteral("panoramaRooms"));
    if (!rooms || !JourneyDriver::waitUntil([&] { return rooms->property("count").toInt() > 0; }, 5000)) {
        *why = QStringLiteral("the panorama lists no room");
        return false;
    }
    QQuickItem *group = nullptr;
    for (int i = 0; i < rooms->property("count").toInt() && !group; ++i) {
        QQuickItem *row = listRow(rooms, i);
        if (row && m_gui.pageShowsText(row, Room))
            group = row;
    }
    if (!group || !tap(group->findChild<QQuickItem *>(QStringLiteral("roomCollapse")))) {
        *why = QStringLiteral("the panorama shows no room \"%1\" to open").arg(Room);
        return false;
    }
    // Its rows are made as the room opens.
    QQuickItem *elements = nullptr;
    // Looks the inner list up on each try, as it may not exist right after the tap. The count must
    // match exactly and each row must be visible, otherwise the taps that follow could hit rows
    // that are still unfolding.
    if (!JourneyDriver::waitUntil([&] {
            elements = group->findChild<QQuickItem *>(QStringLiteral("panoramaElements"));
            if (!elements || elements->property("count").toInt() != Plans.size())
                return false;
            for (int i = 0; i < Plans.size(); ++i) {
                if (!listRow(elements, i) || !listRow(elements, i)->isVisible())
                    return false;
            }
            return true;
        }, 5000)) {
        *why = QStringLiteral("the room \"%1\" of the panorama does not list %2 elements").arg(Room).arg(Plans.size());
        return false;
    }
    for (const Plan &plan : Plans) {
        QQuickItem *element = nullptr;
        // Matched by the text shown, so the order of the elements on the panorama does not matter.
        for (int i = 0; i < elements->property("count").toInt() && !element; ++i) {
            QQuickItem *row = listRow(elements, i);
            if (row && m_gui.pageShowsText(row, plan.element))
                element = row;
        }
        if (!element || !tap(element->findChild<QQuickItem *>(QStringLiteral("elementCollapse")))) {
            *why = QStringLiteral("the room \"%1\" of the panorama shows no \"%2\" to open").arg(Room, plan.element);
            return false;
        }
        QQuickItem *list = nullptr;
        const bool listed = JourneyDriver::waitUntil([&] {
            list = element->findChild<QQuickItem *>(QStringLiteral("panoramaSchedulers"));
            // The conditions run from left to right, so the row is read only once the list exists
            // and holds exactly one entry. An entry under the wrong element fails by its name.
            return list && list->property("count").toInt() == 1 && listRow(list, 0)
                && listRow(list, 0)->property("scheduleName").toString() == plan.schedule && listRow(list, 0)->isVisible();
        }, 5000);
        if (!listed) {
            *why = QStringLiteral("the row of \"%1\" on the panorama does not list \"%2\"").arg(plan.element, plan.schedule);
            return false;
        }
    }
    return true;
}

// "ALL" on the overview leads to the panorama.
void JourneySchedules::scheduleOnPanorama()
{
    QString why;
    // The dimmer is only the way in. The panorama shows the schedules of both elements, whichever
    // overview it was reached from.
    QVERIFY2(openDetail(Dimmer, &why), qPrintable(why));
    QVERIFY(tapIn(current(), QStringLiteral("detailScheduler")));
    QVERIFY(waitForPage(QStringLiteral("scheduleOverview")));
    QVERIFY(tapIn(current(), QStringLiteral("btnAll")));
    QVERIFY(waitForPage(QStringLiteral("schedulePanorama")));
    QVERIFY2(showsOnPanorama(&why), qPrintable(why));
}

QJsonObject JourneySchedules::storedScheduleOf(const Plan &plan) const
{
    const QString key = elementKey(plan.element);
    // Schedules are stored under keys of their own, so the owner is found through element_id. An
    // empty object stands for "none yet", which expectSchedule polls on.
    for (const QJsonValue &scheduler : storedSchedules()) {
        if (scheduler.toObject().value(QStringLiteral("element_id")).toString() == key)
            return scheduler.toObject();
    }
    return QJsonObject();
}

void JourneySchedules::expectSchedule(const Plan &plan)
{
    QVERIFY2(StoredProject::waitFor([&] { return !storedScheduleOf(plan).isEmpty(); }), qPrintable(compact(storedSchedules())));
    const QJsonObject scheduler = storedScheduleOf(plan);
    QCOMPARE(scheduler.value(QStringLiteral("name")).toString(), plan.schedule);
    QCOMPARE(scheduler.value(QStringLiteral("enabled")).toBool(), true);
    // One weekly task makes exactly one cron entry and no astro entry. Its key is not known
    // beforehand, so the only entry is taken.
    const QJsonObject crons = scheduler.value(QStringLiteral("crons")).toObject();
    QCOMPARE(crons.size(), 1);
    QVERIFY(scheduler.value(QStringLiteral("astros")).toObject().isEmpty());
    const QJsonObject cron = crons.begin().value().toObject();
    QStringList pattern;
    // This order gives the layout of Plan's pattern: 19:30 on days 6 and 7 becomes "30 19 * * 6,7
    // *". A missing field adds an empty string and fails the comparison.
    for (const char *field : {"minute", "hour", "day", "month", "weekday", "year"})
        pattern << cron.value(QLatin1String(field)).toString();
    QCOMPARE(pattern.join(QLatin1Char(' ')), plan.pattern);
    // No step of this test chooses a validity, so this is the value a new task is stored with.
    QCOMPARE(cron.value(QStringLiteral("validity")).toString(), QStringLiteral("01/01 31/12"));
    const QJsonObject actions = cron.value(QStringLiteral("objects_list")).toObject();
    QCOMPARE(actions.size(), 1);
    const QJsonObject action = actions.begin().value().toObject();
    // The dimmer's on/off datapoint; the sequence's own record.
    const QString target = plan.element == Sequence
        ? scenarioId()
        : StoredProject::element(elementKey(plan.element)).value(QStringLiteral("function_map")).toObject()
              .value(QStringLiteral("onoff")).toString();
    QCOMPARE(action.value(QStringLiteral("type")).toString(),
             plan.element == Sequence ? QStringLiteral("@scenary") : QStringLiteral("@item"));
    QCOMPARE(action.value(QStringLiteral("id")).toString(), target);
    QCOMPARE(action.value(QStringLiteral("value")).toString(), plan.value);
}

// ---- after the restart -----------------------------------------------------------

void JourneySchedules::sequenceAfterRestart()
{
    // The file is checked before any page is opened, so a difference here comes from the first
    // save or from the start itself and not from the editor.
    expectSequence();
    QString why;
    QVERIFY2(openDetail(Sequence, &why), qPrintable(why));
    QVERIFY(tapIn(current(), QStringLiteral("detailScenario")));
    QVERIFY(waitForPage(QStringLiteral("sequenceEditor")));
    QStringList shown;
    for (const QJsonValue &v : readShared(QStringLiteral("steps.json")).value(QStringLiteral("shown")).toArray())
        shown << v.toString();
    QTRY_COMPARE(shownSteps(), shown);
}

void JourneySchedules::scheduleAfterRestart()
{
    for (const Plan &plan : Plans)
        expectSchedule(plan);
    const QJsonObject before = readShared(QStringLiteral("stored.json"));
    // Compares the complete stored trees with those of the first start, so a restart that adds,
    // drops or rewrites any entry is noticed, beyond the fields expectSchedule looks at.
    QCOMPARE(compact(storedSchedules()), compact(before.value(QStringLiteral("schedulers"))));
    QCOMPARE(compact(StoredProject::at(QStringLiteral("scenary"))), compact(before.value(QStringLiteral("scenary"))));

    QString why;
    for (const Plan &plan : Plans) {
        QVERIFY2(openDetail(plan.element, &why), qPrintable(why));
        QVERIFY(tapIn(current(), QStringLiteral("detailScheduler")));
        QVERIFY(waitForPage(QStringLiteral("scheduleOverview")));
        QObject *overview = current();
        QTRY_COMPARE(itemOf(overview, QStringLiteral("scheduleList"))->property("count").toInt(), 1);
        QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(overview), plan.schedule));
        // Its editor shows the task as it was made.
        QQuickItem *row = listRow(itemOf(overview, QStringLiteral("scheduleList")), 0);
        // The label has no object name to go by, so it is found by its class. QML appends a
        // generated suffix to the class name of a component, hence the comparison of the beginning
        // only. With several visible matches the last one is taken.
        QQuickItem *label = nullptr;
        for (QQuickItem *item : row->findChildren<QQuickItem *>()) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("CLblBordered")) && item->isVisible())
                label = item;
        }
        QVERIFY(tap(label));
        QVERIFY(waitForPage(QStringLiteral("scheduleDetail")));
        QObject *editor = current();
        QTRY_COMPARE(itemOf(editor, QStringLiteral("taskList"))->property("count").toInt(), 1);
        QCOMPARE(itemOf(editor, QStringLiteral("txtScheduleName"))->property("text").toString(), plan.schedule);
        QVERIFY2(m_gui.pageShowsText(qobject_cast<QQuickItem *>(editor), plan.taskText),
                 qPrintable(m_gui.pageTexts(qobject_cast<QQuickItem *>(editor)).join(QStringLiteral(" | "))));
        // Nothing was changed, so going back must lead straight to the overview without a discard
        // question. The last round leaves that overview open, and the tap on "btnAll" after the
        // loop relies on it.
        QVERIFY(tapIn(editor, QStringLiteral("detailBack")));
        QVERIFY(waitForPage(QStringLiteral("scheduleOverview")));
    }
    QVERIFY(tapIn(current(), QStringLiteral("btnAll")));
    QVERIFY(waitForPage(QStringLiteral("schedulePanorama")));
    QVERIFY2(showsOnPanorama(&why), qPrintable(why));
}

// Two starts: the first makes everything and the second checks it on the same data. The slots of
// each are listed in the order in which they depend on each other, by names that must match the
// slots of the class.
int main(int argc, char **argv)
{
    return JourneyRun::run<JourneySchedules>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"makeRoom", "addElements", "sequenceStepsFromEditor", "scheduleFromClockButton", "scheduleOnPanorama"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"sequenceAfterRestart", "scheduleAfterRestart"}}});
}

#include "tst_journey_schedules.moc"
