// The schedule walk: the real program with the demo data. From an
// element's detail page the user opens its schedules, creates one with its
// validity, adds clock and astronomical tasks of several repetitions with
// actions, saves it and finds it in the panel database; an empty schedule
// is refused, an edit is dropped through the discard question; on the
// panorama (from the overview's "ALL" and from the plugin tile) a schedule
// is expanded, switched off, opened and deleted; the plugin page puts the
// panorama tile in place. Any QML warning, error or binding loop fails the
// walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes pictures of the four pages, light and dark, and of the task
// editor on a monthly task.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "NetMan.h"
#include "PanoramaModel.h"
#include "QueuedWork.h"
#include "SchedulerModel.h"
#include "SchedulerStore.h"
#include "TaskModel.h"
#include "Theme.h"

#include "database_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/persistent_t.h"
#include "persistent/ps_data_t.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scheduler_t;

class TestScheduleWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestScheduleWalk(AppCore *core)
        : m_core(core)
        , m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void overviewFromDetailPage();
    void newScheduleWithTasks();
    void emptyScheduleRefused();
    void discardAsksFirst();
    void panoramaFromOverview();
    void panoramaFromPluginTile();
    void pluginPagePlacesTheTile();
    void colourActionRests();
    void closedEditorLetsItRest();

private:
    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    SchedulerStore *store() const { return DbMan::getInstance()->getScheduler_store(); }
    QMap<QString, ps_object_scheduler_t *> stored() const
    {
        return NetMan::getInstance()->database->getPersistent()->getData()->getSchedulers()->getObjects();
    }
    QObject *frame() const { return m_core->getAppFrame(); }
    QObject *stack() const { return frame()->findChild<QObject *>(QStringLiteral("_mainStackView")); }
    QObject *view(int slot) const { return m_core->viewObject(slot); }
    QObject *overview() const { return view(AppCore::SlotScheduleOverview); }
    QObject *editor() const { return view(AppCore::SlotScheduleDetail); }
    QObject *taskEditor() const { return view(AppCore::SlotTaskDetail); }
    QObject *panorama() const { return view(AppCore::SlotSchedulePanorama); }
    int depth() const { return stack()->property("depth").toInt(); }
    QObject *current() const { return stack()->property("currentItem").value<QObject *>(); }
    bool waitIdle();
    bool waitFor(QObject *page);
    bool openOverview(const QString &key);
    bool click(QObject *page, const QString &name);
    bool clickInRow(QQuickItem *row, const char *type);
    QQuickItem *listRow(QObject *page, const QString &list, int row) const;
    // The first element row of a room row of the panorama.
    QQuickItem *firstElement(QQuickItem *group) const { return listRow(group, QStringLiteral("panoramaElements"), 0); }
    QObject *openBox() const;
    bool answerBox(const char *button);
    void setForm(const char *control, const char *property, const QVariant &value);
    // Clicks the weekday boxes (1 Monday .. 7 Sunday) into the given set.
    bool setDays(const QList<int> &days);
    bool tap(QQuickItem *item);
    // Whether the interface rests; `m_loudness` says what it still makes.
    bool rests()
    {
        m_loudness.clear();
        return m_gui.waitForQuiet(&m_loudness);
    }
    void backHome();
    // A weekly task's repetition as its row shows it: "every" and the
    // days' short names in capitals.
    QString weekly(const QStringList &days) const
    {
        QStringList names;
        for (const QString &day : days)
            names << m_gui.shown(day).toUpper();
        return m_gui.shown(QStringLiteral("every"), QStringLiteral("'weekly'")) + QLatin1Char(' ')
               + names.join(QStringLiteral(", "));
    }

    AppCore *m_core;
    GuiDriver m_gui;
    QString m_loudness;
};

void TestScheduleWalk::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY(overview() && editor() && taskEditor() && panorama());
    // The panel's own screen size, as the pictures show it.
    m_gui.window()->resize(1024, 600);
    QTRY_COMPARE(m_gui.window()->size(), QSize(1024, 600));
    // The administrator works without a PIN.
    Theme::getInstance()->setCurrentUserPermission(QStringLiteral("99"), -1);
}

void TestScheduleWalk::init()
{
    GuiMessages::take();
}

void TestScheduleWalk::cleanup()
{
    backHome();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestScheduleWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

void TestScheduleWalk::backHome()
{
    while (openBox())
        answerBox("btnOk") || answerBox("btnCancel") || answerBox("btnNo");
    // The preferences a case opened cover the views of the next.
    QVERIFY(m_gui.closePrefs());
    QMetaObject::invokeMethod(frame(), "gotoHome");
    waitIdle();
}

bool TestScheduleWalk::waitIdle()
{
    return QTest::qWaitFor([this] { return !stack()->property("busy").toBool(); }, 5000);
}

bool TestScheduleWalk::waitFor(QObject *page)
{
    return QTest::qWaitFor([&] { return current() == page; }, 5000) && waitIdle();
}

bool TestScheduleWalk::click(QObject *page, const QString &name)
{
    auto *item = page ? page->findChild<QQuickItem *>(name) : nullptr;
    return item && item->isVisible() && tap(item);
}

// A button of a list row by its type name ("CBtnDel", "CSSwitch",
// "CLblBordered").
bool TestScheduleWalk::clickInRow(QQuickItem *row, const char *type)
{
    if (!row)
        return false;
    for (QQuickItem *item : row->findChildren<QQuickItem *>()) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)) && item->isVisible())
            return tap(item);
    }
    return false;
}

// The delegate of a row of a list view of a page.
QQuickItem *TestScheduleWalk::listRow(QObject *page, const QString &list, int row) const
{
    auto *view = page ? page->findChild<QQuickItem *>(list) : nullptr;
    if (!view)
        return nullptr;
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}

// An open message box of the window, or an open dialog of the schedule
// pages (the preloaded pages are no children of the window's items).
QObject *TestScheduleWalk::openBox() const
{
    QQuickWindow *w = m_gui.window();
    if (!w)
        return nullptr;
    QList<QObject *> candidates = w->contentItem()->findChildren<QObject *>();
    for (QObject *page : {overview(), editor(), taskEditor(), panorama()})
        candidates += page->findChildren<QObject *>();
    for (QObject *o : qAsConst(candidates)) {
        if ((o->objectName() == QLatin1String("messageBox") || o->property("dlgText").isValid())
            && o->property("opened").toBool())
            return o;
    }
    return nullptr;
}

bool TestScheduleWalk::answerBox(const char *button)
{
    QPointer<QObject> box = openBox();
    QQuickItem *b = box ? box->property(button).value<QQuickItem *>() : nullptr;
    if (!b || !b->isVisible() || !m_gui.clickItem(b))
        return false;
    const bool gone = QTest::qWaitFor([&] { return openBox() == nullptr; }, 3000);
    // Its dimmed cover leaves with the closing animation.
    (void)QTest::qWaitFor([&] { return !box || !box->property("visible").toBool(); }, 3000);
    m_gui.waitForFrame();
    return gone;
}

// A picker of the task editor set as its popup would set it.
void TestScheduleWalk::setForm(const char *control, const char *property, const QVariant &value)
{
    QObject *form = taskEditor()->findChild<QObject *>(QStringLiteral("taskForm"));
    QVERIFY(form);
    QObject *picker = form->property(control).value<QObject *>();
    QVERIFY2(picker, control);
    QVERIFY(picker->setProperty(property, value));
}

// Scrolls the flickables around an item until it is in view, as a user
// would before tapping it; then taps it.
// Tapped once the window stands still, as a user taps what has stopped
// moving (a row that opens moves the rows below it).
bool TestScheduleWalk::tap(QQuickItem *item)
{
    return m_gui.waitForStill() && m_gui.tapInView(item);
}

bool TestScheduleWalk::setDays(const QList<int> &days)
{
    for (int day = 1; day <= 7; ++day) {
        auto *box = taskEditor()->findChild<QQuickItem *>(QStringLiteral("cbDay%1").arg(day));
        if (!box)
            return false;
        if (box->property("checked").toBool() == days.contains(day))
            continue;
        // A tap where the box is in view; the state as the box would set it
        // where the window leaves it no room.
        tap(box);
        if (box->property("checked").toBool() != days.contains(day))
            box->setProperty("checked", days.contains(day));
    }
    return true;
}

bool TestScheduleWalk::openOverview(const QString &key)
{
    ps_object_element_t *element = elements()->getElement(key);
    if (!element)
        return false;
    const int before = depth();
    m_core->showDetailView(QVariant::fromValue<QObject *>(element), QVariant(), QStringLiteral("none"));
    if (!QTest::qWaitFor([&] { return depth() == before + 1; }, 5000) || !waitIdle())
        return false;
    return click(current(), QStringLiteral("detailScheduler")) && waitFor(overview());
}

void TestScheduleWalk::overviewFromDetailPage()
{
    QVERIFY(openOverview(QStringLiteral("104")));
    QCOMPARE(overview()->property("element").value<QObject *>(), elements()->getElement(QStringLiteral("104")));
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("scheduleList"));
    QVERIFY(list);
    // Only the terrace shutter's own schedule.
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(overview()), QStringLiteral("Living room shutter")));
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(overview()), QStringLiteral("ALL")));
    m_gui.shootDesigns(QStringLiteral("schedule_overview"));

    // Its editor lists the three tasks with their texts.
    QVERIFY(clickInRow(listRow(overview(), QStringLiteral("scheduleList"), 0), "CLblBordered"));
    QVERIFY(waitFor(editor()));
    auto *tasks = editor()->findChild<QQuickItem *>(QStringLiteral("taskList"));
    QTRY_COMPARE(tasks->property("count").toInt(), 3);
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(editor()),
                                QStringLiteral("06:45  -  ") + weekly({"Mo", "Tu", "We", "Th", "Fr"}) + QStringLiteral("  -  ")));
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(editor()), m_gui.shown(QStringLiteral("sunset")) + QStringLiteral(" +00:15")));
    m_gui.shootDesigns(QStringLiteral("schedule_editor"));
    // Unchanged, back closes at once.
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QVERIFY(waitFor(overview()));
    QVERIFY(!openBox());
    QVERIFY(click(overview(), QStringLiteral("detailBack")));
    QTRY_COMPARE(depth(), 2);
}

void TestScheduleWalk::newScheduleWithTasks()
{
    const QStringList before = stored().keys();
    QVERIFY(openOverview(QStringLiteral("601")));
    QVERIFY(click(overview(), QStringLiteral("btnAddSchedule")));
    QVERIFY(waitFor(editor()));
    QCOMPARE(editor()->property("editModeAddNew").toBool(), true);
    auto *scheduler = qobject_cast<ps_object_scheduler_t *>(editor()->property("scheduler").value<QObject *>());
    QVERIFY(scheduler);
    QCOMPARE(scheduler->getElementId(), QStringLiteral("601"));

    auto *name = editor()->findChild<QQuickItem *>(QStringLiteral("txtScheduleName"));
    QVERIFY(m_gui.clickItem(name));
    for (const QChar c : QStringLiteral("Walk lights"))
        QTest::keyClick(m_gui.window(), c.toLatin1());

    // A clock task on Monday and Friday at 07:05 switching the lights on.
    QVERIFY(click(editor(), QStringLiteral("btnAddTask")));
    QVERIFY(waitFor(taskEditor()));
    setForm("pickTime", "hour", 7);
    setForm("pickTime", "minute", 5);
    setForm("pickRepetition", "currentIndex", 1);
    QVERIFY(setDays({1, 5}));
    QVERIFY(click(taskEditor(), QStringLiteral("btnAddAction")));
    auto *actions = taskEditor()->findChild<QQuickItem *>(QStringLiteral("actionList"));
    QTRY_COMPARE(actions->property("count").toInt(), 1);
    m_gui.shootDesigns(QStringLiteral("schedule_task_editor"));
    QVERIFY(click(taskEditor(), QStringLiteral("detailBack")));
    QVERIFY(waitFor(editor()));
    auto *tasks = editor()->findChild<QQuickItem *>(QStringLiteral("taskList"));
    QTRY_COMPARE(tasks->property("count").toInt(), 1);
    QVERIFY2(m_gui.pageShowsText(qobject_cast<QQuickItem *>(editor()),
                                 QStringLiteral("07:05  -  ") + weekly({"Mo", "Fr"}) + QStringLiteral("  -  ")
                                     + m_gui.shown(QStringLiteral("Off"))),
             qPrintable(m_gui.pageTexts(qobject_cast<QQuickItem *>(editor())).join(" | ")));

    // An astronomical task: sunset minus 30 minutes on the second Tuesday.
    QVERIFY(click(editor(), QStringLiteral("btnAddTask")));
    QVERIFY(waitFor(taskEditor()));
    QObject *form = taskEditor()->findChild<QObject *>(QStringLiteral("taskForm"));
    const bool astro = form->property("astroEnabled").toBool();
    if (astro) {
        setForm("pickType", "currentIndex", 1);
        setForm("pickAstroEvent", "currentIndex", 1);
        setForm("pickAstroTimeOffset", "sign", 1);
        setForm("pickAstroTimeOffset", "minute", 30);
    }
    setForm("pickRepetition", "currentIndex", 2);
    setForm("pickArgMonthlyType", "currentIndex", 1);
    setForm("pickArgMonthlyDay", "currentIndex", 1);
    QVERIFY(setDays({2}));
    m_gui.shootDesigns(QStringLiteral("schedule_task_editor_monthly"));
    QVERIFY(click(taskEditor(), QStringLiteral("detailBack")));
    QVERIFY(waitFor(editor()));
    QTRY_COMPARE(tasks->property("count").toInt(), 2);
    QCOMPARE(scheduler->getTaskCount(), 2);

    QVERIFY(click(editor(), QStringLiteral("detailSave")));
    QVERIFY(waitFor(overview()));
    QTRY_COMPARE(stored().size(), before.size() + 1);
    QString key;
    for (const QString &k : stored().keys())
        if (!before.contains(k))
            key = k;
    const ps_object_scheduler_t *saved = stored().value(key);
    QVERIFY(saved);
    QCOMPARE(saved->getName(), QStringLiteral("Walk lights"));
    QCOMPARE(saved->getElementId(), QStringLiteral("601"));
    QVERIFY(saved->getEnabled());
    const auto crons = saved->getCrons();
    QVERIFY(!crons.isEmpty());
    QCOMPARE(crons.first()->getPattern(), QStringLiteral("5 7 * * 1,5 *"));
    QCOMPARE(crons.first()->getValidity(), QStringLiteral("01/01 31/12"));
    QCOMPARE(crons.first()->getObjectsCRef().size(), 1);
    QCOMPARE(crons.first()->getObjectsCRef().first()->getId(), QStringLiteral("64"));
    if (astro) {
        QCOMPARE(saved->getAstro().size(), 1);
        QCOMPARE(saved->getAstro().first()->getPattern(), QStringLiteral("* * 8-14 * 2 *"));
        QCOMPARE(saved->getAstro().first()->getOffset(), -30);
        QCOMPARE(saved->getAstro().first()->getType(), QStringLiteral("sunset"));
    } else {
        QCOMPARE(crons.size(), 2);
    }
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("scheduleList"));
    QTRY_COMPARE(list->property("count").toInt(), 2);
}

void TestScheduleWalk::emptyScheduleRefused()
{
    const int before = stored().size();
    QVERIFY(openOverview(QStringLiteral("602")));
    QVERIFY(click(overview(), QStringLiteral("btnAddSchedule")));
    QVERIFY(waitFor(editor()));
    QVERIFY(click(editor(), QStringLiteral("detailSave")));
    QTRY_VERIFY(openBox());
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(openBox()->property("contentItem").value<QObject *>()),
                                QStringLiteral("At least one task is required. Please add a task."))
            || m_gui.texts().contains(openBox()->property("informativeText").toString(), QStringLiteral("At least one task is required. Please add a task."))
            || m_gui.texts().contains(openBox()->property("dlgText").toString(), QStringLiteral("At least one task is required. Please add a task.")));
    QVERIFY(answerBox("btnOk"));
    QCOMPARE(current(), editor());
    // Backing out of a new schedule always asks; Yes leaves.
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QTRY_VERIFY(openBox());
    QVERIFY(answerBox("btnYes"));
    QVERIFY(waitFor(overview()));
    QCOMPARE(stored().size(), before);
}

void TestScheduleWalk::discardAsksFirst()
{
    QVERIFY(openOverview(QStringLiteral("104")));
    QVERIFY(clickInRow(listRow(overview(), QStringLiteral("scheduleList"), 0), "CLblBordered"));
    QVERIFY(waitFor(editor()));
    auto *tasks = editor()->findChild<QQuickItem *>(QStringLiteral("taskList"));
    QTRY_COMPARE(tasks->property("count").toInt(), 3);
    QVERIFY(clickInRow(listRow(editor(), QStringLiteral("taskList"), 0), "CBtnDel"));
    QTRY_COMPARE(tasks->property("count").toInt(), 2);
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QTRY_VERIFY(openBox());
    QVERIFY(m_gui.isText(openBox()->property("dlgText").toString(), QStringLiteral("Discard Changes?")));
    // Cancel stays with the edit; Yes drops it.
    QVERIFY(answerBox("btnCancel"));
    QCOMPARE(current(), editor());
    // The dialog's dimmed cover leaves with its closing animation.
    auto *discard = editor()->findChild<QObject *>(QStringLiteral("dialogConfirmDiscard"));
    QTRY_VERIFY(!discard->property("visible").toBool());
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QTRY_VERIFY(openBox());
    QVERIFY(answerBox("btnYes"));
    QVERIFY(waitFor(overview()));
    QCOMPARE(stored().value(QStringLiteral("1"))->getTaskCount(), 3);
}

void TestScheduleWalk::panoramaFromOverview()
{
    QVERIFY(openOverview(QStringLiteral("104")));
    QVERIFY(click(overview(), QStringLiteral("btnAll")));
    QVERIFY(waitFor(panorama()));
    PanoramaModel *model = store()->getPanoramaModel();
    auto *rooms = panorama()->findChild<QQuickItem *>(QStringLiteral("panoramaRooms"));
    QTRY_COMPARE(rooms->property("count").toInt(), model->rowCount());
    QVERIFY(model->rowCount() >= 3);
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(model->rowData(row, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QVERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(panorama()), QStringLiteral("Garden")));

    // Expand the garden and its garden lights.
    int garden = -1;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->rowData(row, PanoramaModel::ROLE_ROOM_ID).toString() == QLatin1String("6"))
            garden = row;
    QVERIFY(garden >= 0);
    QQuickItem *group = listRow(panorama(), QStringLiteral("panoramaRooms"), garden);
    QVERIFY(group);
    auto *roomButton = group->findChild<QQuickItem *>(QStringLiteral("roomCollapse"));
    QVERIFY(tap(roomButton));
    QTRY_VERIFY(!model->rowData(garden, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QQuickItem *elementButton = nullptr;
    QTRY_VERIFY(firstElement(group) && (elementButton = firstElement(group)->findChild<QQuickItem *>(QStringLiteral("elementCollapse"))) != nullptr);
    QVERIFY(tap(elementButton));
    QQuickItem *schedulers = nullptr;
    QTRY_VERIFY((schedulers = firstElement(group)->findChild<QQuickItem *>(QStringLiteral("panoramaSchedulers"))) != nullptr
                && schedulers->property("count").toInt() > 0);
    QTRY_VERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(panorama()), QStringLiteral("Garden lights")));
    m_gui.shootDesigns(QStringLiteral("schedule_panorama"));

    // Switched off at once; the rebuilt panorama keeps the garden open.
    QQuickItem *first = nullptr;
    QMetaObject::invokeMethod(schedulers, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
    const QString key = first->property("scheduleName").toString() == QLatin1String("Garden lights") ? QStringLiteral("2")
                                                                                                     : QString();
    QVERIFY(!key.isEmpty());
    QVERIFY(stored().value(key)->getEnabled());
    QVERIFY(clickInRow(first, "CSSwitch"));
    QTRY_VERIFY(!stored().value(key)->getEnabled());
    // Rebuilt on the panel's notices, which come through the network
    // thread; the rows are looked up once it stands still again.
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 2));
    QVERIFY(m_gui.waitForStill());
    QTRY_VERIFY(!model->rowData(garden, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());

    // Opening it shows the editor on a copy.
    group = listRow(panorama(), QStringLiteral("panoramaRooms"), garden);
    QTRY_VERIFY(firstElement(group) && (schedulers = firstElement(group)->findChild<QQuickItem *>(QStringLiteral("panoramaSchedulers"))) != nullptr
                && schedulers->property("count").toInt() > 0);
    QMetaObject::invokeMethod(schedulers, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
    QVERIFY(clickInRow(first, "CLblBordered"));
    QVERIFY(waitFor(editor()));
    QCOMPARE(editor()->property("schedulerKey").toString(), key);
    QVERIFY(editor()->property("scheduler").value<QObject *>() != stored().value(key));
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QVERIFY(waitFor(panorama()));

    // Deleting asks; Yes removes it from the panel.
    // Shown again, the panorama starts collapsed.
    group = listRow(panorama(), QStringLiteral("panoramaRooms"), garden);
    QTRY_VERIFY(model->rowData(garden, PanoramaModel::ROLE_ROOM_COLLAPSED).toBool());
    QVERIFY(tap(group->findChild<QQuickItem *>(QStringLiteral("roomCollapse"))));
    QTRY_VERIFY(firstElement(group) && (elementButton = firstElement(group)->findChild<QQuickItem *>(QStringLiteral("elementCollapse"))) != nullptr);
    QVERIFY(tap(elementButton));
    QTRY_VERIFY((schedulers = firstElement(group)->findChild<QQuickItem *>(QStringLiteral("panoramaSchedulers"))) != nullptr
                && schedulers->property("count").toInt() > 0);
    QMetaObject::invokeMethod(schedulers, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
    QVERIFY(clickInRow(first, "CBtnDel"));
    QTRY_VERIFY(openBox());
    QVERIFY(m_gui.isText(openBox()->property("dlgText").toString(), QStringLiteral("Delete schedule?")));
    QVERIFY(answerBox("btnYes"));
    QTRY_VERIFY(!stored().contains(key));
}

void TestScheduleWalk::panoramaFromPluginTile()
{
    ps_object_element_t *tile = elements()->getElement(QStringLiteral("804"));
    QVERIFY(tile);
    QCOMPARE(tile->getTypeIndex(), int(ps_object_element_t::ELEMENT_TYPE_SCHEDULERS));
    const int before = depth();
    m_core->showDetailView(QVariant::fromValue<QObject *>(tile), QVariant(), QStringLiteral("none"));
    QVERIFY(waitFor(panorama()));
    QCOMPARE(depth(), before + 1);
    QVERIFY(panorama()->property("element").value<QObject *>());
    QVERIFY(click(panorama(), QStringLiteral("detailBack")));
    QTRY_COMPARE(depth(), before);
}

void TestScheduleWalk::pluginPagePlacesTheTile()
{
    const QString key = elements()->getPluginSchedulersKey();
    QVERIFY(m_gui.openPrefs());
    QObject *root = m_gui.root();
    QMetaObject::invokeMethod(root, "showPrefWizard", Q_ARG(QVariant, int(AppCore::PREF_MODE_WIZARD_SCHEDULER_PANORAMA)),
                              Q_ARG(QVariant, QVariantMap()));
    // On a loaded machine the wizard may open after the preferences'
    // slide has settled.
    QTRY_VERIFY(m_gui.titleIs(QStringLiteral("Schedules panorama")));
    m_gui.waitForStackIdle();
    QQuickItem *page = m_gui.currentPage();
    QVERIFY(page);
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Enable schedules panorama")));
    m_gui.shootDesigns(QStringLiteral("schedule_panorama_plugin"));
    const bool had = elements()->getElement(key) != nullptr;
    QString why;
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable schedules panorama"), &why), qPrintable(why));
    QVERIFY(QMetaObject::invokeMethod(page, "aboutToSave"));
    QTRY_COMPARE_WITH_TIMEOUT(elements()->getElement(key) != nullptr, !had, 5000);
    if (!had) {
        ps_object_element_t *made = elements()->getElement(key);
        QCOMPARE(made->getRooms(), QStringList{elements()->getPluginRoomKey()});
        QVERIFY(made->getFlag(ps_object_element_t::ELEMENT_FLAG_ENABLED | ps_object_element_t::ELEMENT_FLAG_VISIBLE));
    }
}

// A task of the LED strip with a colour action. Once the task editor
// shows it, the interface rests; its colour dialog opens on the action's
// colour; once the editor has closed, the interface rests again.
void TestScheduleWalk::colourActionRests()
{
    QVERIFY(openOverview(QStringLiteral("103")));
    QVERIFY(click(overview(), QStringLiteral("btnAddSchedule")));
    QVERIFY(waitFor(editor()));
    QVERIFY(click(editor(), QStringLiteral("btnAddTask")));
    QVERIFY(waitFor(taskEditor()));
    QVERIFY(click(taskEditor(), QStringLiteral("btnAddAction")));
    auto *actions = taskEditor()->findChild<QQuickItem *>(QStringLiteral("actionList"));
    QTRY_COMPARE(actions->property("count").toInt(), 1);
    // The action's function turned to the colour, and a colour chosen, as
    // their pickers report them.
    const auto row = [this] { return listRow(taskEditor(), QStringLiteral("actionList"), 0); };
    QTRY_VERIFY(row());
    const int types = row()->property("modelType").toList().size();
    for (int type = 0; type < types && !row()->property("colorMode").toBool(); ++type) {
        QMetaObject::invokeMethod(row(), "typePicked", Q_ARG(int, type));
        QTRY_VERIFY(row());
    }
    QVERIFY(row()->property("colorMode").toBool());
    QMetaObject::invokeMethod(row(), "colorPicked", Q_ARG(QString, QStringLiteral("FF;80;00")));
    QTRY_COMPARE(row()->property("actionValue").toString(), QStringLiteral("FF;80;00"));
    QQuickItem *button = GuiDriver::findItem(row(), QStringLiteral("btnActionColor"));
    QVERIFY(button);
    QTRY_VERIFY(GuiDriver::isVisibleOnScreen(button));
    QVERIFY2(rests(), qPrintable(m_loudness));

    // The dialog shows the action's colour; Cancel keeps it.
    QVERIFY(tap(button));
    auto *dialog = row()->findChild<QObject *>(QStringLiteral("colorDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QQuickItem *swatch =
        GuiDriver::findItem(dialog->property("contentItem").value<QQuickItem *>(), QStringLiteral("colorSwatch"));
    QVERIFY(swatch);
    QCOMPARE(swatch->property("color").value<QColor>(), QColor(0xFF, 0x80, 0x00));
    m_gui.shootDesigns(QStringLiteral("schedule_task_colour_dialog"));
    QVERIFY(m_gui.clickItem(dialog->property("btnCancel").value<QQuickItem *>()));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(row()->property("actionValue").toString(), QStringLiteral("FF;80;00"));
    m_gui.shootDesigns(QStringLiteral("schedule_task_colour_action"));
    QVERIFY2(rests(), qPrintable(m_loudness));

    QVERIFY(click(taskEditor(), QStringLiteral("detailBack")));
    QVERIFY(waitFor(editor()));
    QVERIFY2(rests(), qPrintable(m_loudness));
}

// A schedule's editor with a task, on a large screen, closed with the views
// above home; then the design changed, which lays out every list anew, the
// closed editor's too: nothing out of sight keeps the interface awake.
void TestScheduleWalk::closedEditorLetsItRest()
{
    const QSize size = m_gui.window()->size();
    m_gui.window()->resize(1920, 1080);
    QTRY_COMPARE(m_gui.window()->size(), QSize(1920, 1080));
    QVERIFY(openOverview(QStringLiteral("104")));
    QVERIFY(clickInRow(listRow(overview(), QStringLiteral("scheduleList"), 0), "CLblBordered"));
    QVERIFY(waitFor(editor()));
    QTRY_COMPARE(editor()->findChild<QQuickItem *>(QStringLiteral("taskList"))->property("count").toInt(), 3);
    QVERIFY(m_gui.waitForStill());
    backHome();
    QTRY_VERIFY(!stack()->property("visible").toBool());

    const int design = GuiDriver::runDesign();
    GuiDriver::setDesign(design == Theme::THEME_INDEX_DARK ? Theme::THEME_INDEX_LIGHT : Theme::THEME_INDEX_DARK);
    QVERIFY(m_gui.waitForStill());
    QString why;
    const bool rest = m_gui.restsUntouched(&why);
    GuiDriver::setDesign(design);
    m_gui.window()->resize(size);
    QVERIFY2(rest, qPrintable(why));
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestScheduleWalk>(argc, argv, options);
}

#include "tst_schedule_walk.moc"
