// The sequence walk: the real program with the demo data. From an
// element's detail page the user opens the sequences acting on it, adds a
// sequence with steps of every target kind picked from the drawer, chooses
// function, action, colour and delay, reorders by dragging, saves, and
// finds it in the overview and the panel database; opens it again, drops
// an edit through the discard question, deletes a sequence, and opens a
// sequence element's own sequence straight in the editor. Any QML warning,
// error or binding loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes pictures of the overview and the editor, light and dark.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Scenario.h"
#include "ScenarioAction.h"
#include "ScenarioActionsList.h"
#include "ScenaryStore.h"
#include "Theme.h"

#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::psoe_room;

class TestSequenceWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestSequenceWalk(AppCore *core)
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
    void newSequenceWithEveryKind();
    void discardAsksFirst();
    void deleteAsksFirst();
    void sequenceElementOpensEditor();
    void colourEditorRests_data();
    void colourEditorRests();

private:
    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    ScenaryStore *scenarios() const { return DbMan::getInstance()->getScenary_store(); }
    QObject *frame() const { return m_core->getAppFrame(); }
    QObject *stack() const { return frame()->findChild<QObject *>(QStringLiteral("_mainStackView")); }
    QObject *overview() const { return m_core->viewObject(AppCore::SlotScenarioOverview); }
    QObject *editor() const { return m_core->viewObject(AppCore::SlotScenarioActionList); }
    int depth() const { return stack()->property("depth").toInt(); }
    QObject *current() const { return stack()->property("currentItem").value<QObject *>(); }
    bool waitIdle();
    bool openDetail(const QString &key);
    bool openOverview(const QString &key);
    // The sequence of that name from the overview's list, as its row opens it.
    bool openSequence(const QString &name);
    // A step picked in the drawer, as the add button and a row do.
    bool addStep(const QString &rawType, const QString &id);
    // Whether the interface rests; `m_loudness` says what it still makes.
    bool rests();
    bool click(QObject *page, const QString &name);
    QObject *openBox() const;
    bool answerBox(const char *button);
    QQuickItem *stepTile(int visualIndex) const;
    int pickerRow(const QString &rawType, const QString &id) const;
    void backHome();

    AppCore *m_core;
    GuiDriver m_gui;
    QString m_loudness;
};

void TestSequenceWalk::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY(overview());
    QVERIFY(editor());
    // The administrator works without a PIN.
    Theme::getInstance()->setCurrentUserPermission(QStringLiteral("99"), -1);
}

void TestSequenceWalk::init()
{
    GuiMessages::take();
}

void TestSequenceWalk::cleanup()
{
    backHome();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestSequenceWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

void TestSequenceWalk::backHome()
{
    while (openBox())
        answerBox("btnOk") || answerBox("btnCancel") || answerBox("btnNo");
    if (QObject *discard = editor() ? editor()->findChild<QObject *>(QStringLiteral("sequenceDiscardDialog")) : nullptr) {
        if (discard->property("opened").toBool())
            QMetaObject::invokeMethod(discard, "close");
    }
    QMetaObject::invokeMethod(frame(), "gotoHome");
    waitIdle();
}

bool TestSequenceWalk::waitIdle()
{
    return QTest::qWaitFor([this] { return !stack()->property("busy").toBool(); }, 5000);
}

bool TestSequenceWalk::click(QObject *page, const QString &name)
{
    auto *item = page ? page->findChild<QQuickItem *>(name) : nullptr;
    return item && item->isVisible() && m_gui.clickItem(item);
}

// The element's detail page, as a tap on its tile opens it.
bool TestSequenceWalk::openDetail(const QString &key)
{
    ps_object_element_t *element = elements()->getElement(key);
    if (!element)
        return false;
    const int before = depth();
    m_core->showDetailView(QVariant::fromValue<QObject *>(element), QVariant(), QStringLiteral("none"));
    return QTest::qWaitFor([&] { return depth() == before + 1; }, 5000) && waitIdle();
}

// The detail page's sequence button.
bool TestSequenceWalk::openOverview(const QString &key)
{
    if (!openDetail(key))
        return false;
    const int before = depth();
    QObject *detail = current();
    if (!click(detail, QStringLiteral("detailScenario")))
        return false;

    return QTest::qWaitFor([&] { return depth() == before + 1; }, 5000) && waitIdle();
}

QObject *TestSequenceWalk::openBox() const
{
    QQuickWindow *w = m_gui.window();
    if (!w)
        return nullptr;
    for (QObject *o : w->contentItem()->findChildren<QObject *>()) {
        if (o->objectName() == QLatin1String("messageBox") && o->property("opened").toBool())
            return o;
    }
    for (QObject *o : w->contentItem()->findChildren<QObject *>()) {
        if (o->property("dlgText").isValid() && o->property("opened").toBool()
            && o->objectName() != QLatin1String("sequenceDiscardDialog"))
            return o;
    }
    return nullptr;
}

bool TestSequenceWalk::answerBox(const char *button)
{
    QPointer<QObject> box = openBox();
    QQuickItem *b = box ? box->property(button).value<QQuickItem *>() : nullptr;
    if (!b || !b->isVisible() || !m_gui.clickItem(b))
        return false;
    const bool gone = QTest::qWaitFor([&] { return openBox() == nullptr; }, 3000);
    // Its dimmed cover takes clicks until the closing animation is over.
    (void)QTest::qWaitFor([&] { return !box || !box->property("visible").toBool(); }, 3000);
    m_gui.waitForFrame();
    return gone;
}

QQuickItem *TestSequenceWalk::stepTile(int visualIndex) const
{
    return GuiDriver::findItem(qobject_cast<QQuickItem *>(editor()), QStringLiteral("sequenceStep%1").arg(visualIndex));
}

int TestSequenceWalk::pickerRow(const QString &rawType, const QString &id) const
{
    auto *picker = editor()->findChild<QObject *>(QStringLiteral("sequencePicker"));
    auto *model = picker ? picker->property("model").value<QAbstractItemModel *>() : nullptr;
    if (!model)
        return -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole + 4).toString() == rawType && index.data(Qt::UserRole + 1).toString() == id)
            return row;
    }
    return -1;
}

void TestSequenceWalk::overviewFromDetailPage()
{
    QVERIFY(openOverview(QStringLiteral("101")));
    QCOMPARE(current(), overview());
    QCOMPARE(overview()->property("element").value<QObject *>(), elements()->getElement(QStringLiteral("101")));
    QVERIFY(m_gui.isText(overview()->property("title").toString(), QStringLiteral("Sequences")));
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("sequenceList"));
    QVERIFY(list);
    // The demo's three sequences all switch the ceiling light.
    QTRY_COMPARE(list->property("count").toInt(), 3);
    // The rows are made after the count.
    QTRY_VERIFY(m_gui.pageShowsText(qobject_cast<QQuickItem *>(overview()), QStringLiteral("Living room Evening")));
    m_gui.shoot(QStringLiteral("sequence_overview_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("sequence_overview_dark"));
    GuiDriver::setDesign(GuiDriver::runDesign());
    // Back to the detail page.
    QVERIFY(click(overview(), QStringLiteral("detailBack")));
    QTRY_COMPARE(depth(), 2);
}

void TestSequenceWalk::newSequenceWithEveryKind()
{
    QVERIFY(openOverview(QStringLiteral("101")));
    const int stored = scenarios()->getObjectsList().size();
    QVERIFY(click(overview(), QStringLiteral("sequenceAdd")));
    QTRY_COMPARE(current(), editor());
    QVERIFY(waitIdle());
    auto *scenario = qobject_cast<Scenario *>(editor()->property("scenario").value<QObject *>());
    QVERIFY(scenario);
    QCOMPARE(scenario->getStepCount(), 0);
    const QString id = scenario->getScenarioID();
    QCOMPARE(editor()->property("auto_close_logout").toBool(), false);

    // Saving without a name is refused with a message.
    QVERIFY(click(editor(), QStringLiteral("detailSave")));
    QTRY_VERIFY(openBox());
    const QString nameRequired = QStringLiteral("Please enter a name for the sequence.");
    QVERIFY(m_gui.isText(openBox()->property("informativeText").toString(), nameRequired)
            || m_gui.isText(openBox()->property("dlgText").toString(), nameRequired));
    QVERIFY(answerBox("btnOk"));
    QCOMPARE(current(), editor());

    auto *name = editor()->findChild<QQuickItem *>(QStringLiteral("sequenceName"));
    QVERIFY(name);
    QVERIFY(m_gui.clickItem(name));
    name->forceActiveFocus();
    for (const QChar c : QStringLiteral("Walk sequence"))
        QTest::keyClick(m_gui.window(), c.toLatin1());
    QTRY_COMPARE(scenario->getName(), QStringLiteral("Walk sequence"));

    // Steps of every kind picked in the drawer: an element, a colour
    // element, a sequence (one without element: the others are not enabled
    // for sequences), a notification and a thermo logic.
    auto *picker = editor()->findChild<QObject *>(QStringLiteral("sequencePicker"));
    QVERIFY(picker);
    const QList<QPair<QString, QString>> picks{{"@item", "101"}, {"@item", "103"}, {"@scenary", "3"},
                                               {"@notify", "1"}, {"@thermo", "2"}};
    for (const auto &pick : picks) {
        QVERIFY(click(editor(), QStringLiteral("sequenceAddStep")));
        QTRY_VERIFY(picker->property("opened").toBool());
        const int row = pickerRow(pick.first, pick.second);
        QVERIFY2(row >= 0, qPrintable(pick.first + pick.second));
        auto *list = picker->findChild<QQuickItem *>(QStringLiteral("pickerList"));
        QQuickItem *rowItem = GuiDriver::findItem(list, QStringLiteral("pickerRow%1").arg(row));
        if (rowItem && rowItem->isVisible() && m_gui.clickItem(rowItem)) {
            // clicked like a user
        } else {
            QMetaObject::invokeMethod(picker, "itemClicked", Q_ARG(int, row));
        }
        QTRY_VERIFY(!picker->property("visible").toBool());
    }
    auto *steps = qobject_cast<ScenarioActionsList *>(editor()->property("steps").value<QObject *>());
    QVERIFY(steps);
    QCOMPARE(steps->rowCount(), 5);
    QCOMPARE(scenario->getStepCount(), 5);
    m_gui.shoot(QStringLiteral("sequence_editor_light"));
    GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
    m_gui.shoot(QStringLiteral("sequence_editor_dark"));
    GuiDriver::setDesign(Theme::THEME_INDEX_LIGHT);

    // Function, action, colour and delay as the pickers report them.
    QQuickItem *light = stepTile(0);
    QVERIFY(light);
    QMetaObject::invokeMethod(light, "functionChosen", Q_ARG(QString, QStringLiteral("onoff")));
    QMetaObject::invokeMethod(light, "actionChosen", Q_ARG(QString, QStringLiteral("on")));
    QMetaObject::invokeMethod(light, "delayChosen", Q_ARG(int, 1500));
    QCOMPARE(steps->getStepAtIndex(0)->getValue(), QStringLiteral("1"));
    QCOMPARE(steps->getStepAtIndex(0)->getDelay(), 1500);
    QTRY_COMPARE(light->property("delayText").toString(), QStringLiteral("1.5s"));
    QQuickItem *strip = stepTile(1);
    QMetaObject::invokeMethod(strip, "functionChosen", Q_ARG(QString, QStringLiteral("color_rgb")));
    // A colour missing a part is refused with a message; a whole one is taken.
    QMetaObject::invokeMethod(strip, "colourChosen", Q_ARG(QString, QStringLiteral("FF;80")));
    QTRY_VERIFY(openBox());
    QVERIFY(answerBox("btnOk"));
    QMetaObject::invokeMethod(strip, "colourChosen", Q_ARG(QString, QStringLiteral("FF;80;00")));
    QCOMPARE(steps->getStepAtIndex(1)->getValue(), QStringLiteral("FF;80;00"));
    QTRY_COMPARE(strip->property("actionText").toString(), QStringLiteral("#FF8000"));

    // Reordering: the first step's handle dragged below the second step.
    QVERIFY(light->findChild<QQuickItem *>(QStringLiteral("stepDragArea")));
    const QPointF below = light->mapFromItem(strip, QPointF(strip->width() / 2, strip->height() - 4));
    QMetaObject::invokeMethod(light, "dragStarted");
    QMetaObject::invokeMethod(light, "dragMoved", Q_ARG(qreal, below.x()), Q_ARG(qreal, below.y()));
    QMetaObject::invokeMethod(light, "dragFinished");
    QTRY_COMPARE(steps->getStepAtIndex(0)->getOrder(), 2);
    QCOMPARE(steps->getStepAtIndex(1)->getOrder(), 1);

    // Saved, the editor closes onto the overview.
    QVERIFY(click(editor(), QStringLiteral("detailSave")));
    QTRY_COMPARE(current(), overview());
    QTRY_COMPARE(scenarios()->getObjectsList().size(), stored + 1);
    ps_object_scenary_t *record = scenarios()->getScenaryByKey(id);
    QVERIFY(record);
    QCOMPARE(record->getName(), QStringLiteral("Walk sequence"));
    QCOMPARE(record->getObjects().size(), 5);
    QCOMPARE(record->getObjects().value(QStringLiteral("1"))->getOrder(), 2);
    QCOMPARE(record->getObjects().value(QStringLiteral("1"))->getDelay(), 1500);
    QCOMPARE(record->getObjects().value(QStringLiteral("2"))->getValue(), QStringLiteral("FF;80;00"));
    QCOMPARE(record->getObjects().value(QStringLiteral("5"))->getType(), QStringLiteral("@thermo"));
    QTRY_VERIFY(elements()->getElementByScenaryId(id));
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("sequenceList"));
    QTRY_COMPARE(list->property("count").toInt(), 4);
}

void TestSequenceWalk::discardAsksFirst()
{
    QVERIFY(openOverview(QStringLiteral("101")));
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("sequenceList"));
    QTRY_VERIFY(list->property("count").toInt() > 0);
    // The row of a sequence with its element ("Evening").
    QQuickItem *row = nullptr;
    for (int i = 0; i < list->property("count").toInt() && !row; ++i) {
        QQuickItem *candidate = GuiDriver::findItem(list, QStringLiteral("sequenceRow%1").arg(i));
        if (candidate && candidate->property("name").toString() == QLatin1String("Evening")) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
            QVERIFY(m_gui.waitTileStill(candidate));
            row = GuiDriver::findItem(candidate, QStringLiteral("sequenceRowLabel"));
        }
    }
    QVERIFY(row);
    QVERIFY(m_gui.clickItem(row));
    QTRY_COMPARE(current(), editor());
    QVERIFY(waitIdle());
    auto *scenario = qobject_cast<Scenario *>(editor()->property("scenario").value<QObject *>());
    QVERIFY(scenario);
    const QString id = scenario->getScenarioID();
    const QString stored = scenarios()->getScenaryNameByKey(id);
    scenario->setName(stored + QStringLiteral(" changed"));
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    auto *discard = editor()->findChild<QObject *>(QStringLiteral("sequenceDiscardDialog"));
    QTRY_VERIFY(discard->property("opened").toBool());
    m_gui.shoot(QStringLiteral("sequence_discard_light"));
    // Cancel keeps the page; Yes closes it and drops the edit.
    QVERIFY(m_gui.clickItem(discard->property("btnCancel").value<QQuickItem *>()));
    QTRY_VERIFY(!discard->property("opened").toBool());
    // Its dimmed cover takes clicks until the closing animation is over.
    QTRY_VERIFY(!discard->property("visible").toBool());
    QCOMPARE(current(), editor());
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QTRY_VERIFY(discard->property("opened").toBool());
    QVERIFY(m_gui.clickItem(discard->property("btnYes").value<QQuickItem *>()));
    QTRY_COMPARE(current(), overview());
    // The edit goes with the page, once it has left.
    QVERIFY(waitIdle());
    QCOMPARE(scenario->getName(), stored);
    QCOMPARE(scenarios()->getScenaryNameByKey(id), stored);
}

bool TestSequenceWalk::openSequence(const QString &name)
{
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("sequenceList"));
    if (!list || !QTest::qWaitFor([&] { return list->property("count").toInt() > 0; }, 5000))
        return false;
    QQuickItem *row = nullptr;
    for (int i = 0; i < list->property("count").toInt() && !row; ++i) {
        QQuickItem *candidate = GuiDriver::findItem(list, QStringLiteral("sequenceRow%1").arg(i));
        if (candidate && candidate->property("name").toString() == name) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
            if (!m_gui.waitTileStill(candidate))
                return false;
            row = GuiDriver::findItem(candidate, QStringLiteral("sequenceRowLabel"));
        }
    }
    return row && m_gui.clickItem(row) && QTest::qWaitFor([this] { return current() == editor(); }, 5000)
           && waitIdle();
}

bool TestSequenceWalk::addStep(const QString &rawType, const QString &id)
{
    auto *picker = editor()->findChild<QObject *>(QStringLiteral("sequencePicker"));
    if (!picker || !click(editor(), QStringLiteral("sequenceAddStep"))
        || !QTest::qWaitFor([&] { return picker->property("opened").toBool(); }, 5000))
        return false;
    const int row = pickerRow(rawType, id);
    if (row < 0)
        return false;
    auto *list = picker->findChild<QQuickItem *>(QStringLiteral("pickerList"));
    QQuickItem *rowItem = GuiDriver::findItem(list, QStringLiteral("pickerRow%1").arg(row));
    // Clicked where the row is in view; as its click where the list leaves
    // it out of view.
    if (!rowItem || !rowItem->isVisible() || !m_gui.clickItem(rowItem))
        QMetaObject::invokeMethod(picker, "itemClicked", Q_ARG(int, row));
    return QTest::qWaitFor([&] { return !picker->property("visible").toBool(); }, 5000);
}

bool TestSequenceWalk::rests()
{
    m_loudness.clear();
    return m_gui.waitForQuiet(&m_loudness);
}

// A sequence with a colour step in the editor: "Evening" with its LED
// strip, and "Good night" (a sequence element's own) once a colour step is
// added. Once the editor has opened and again once it has closed, the
// interface rests; then each click shows its page before the next click.
void TestSequenceWalk::colourEditorRests_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("addColour");
    QTest::newRow("Evening") << QStringLiteral("101") << QStringLiteral("Evening") << false;
    QTest::newRow("Good night with a colour step") << QStringLiteral("305") << QString() << true;
}

void TestSequenceWalk::colourEditorRests()
{
    QFETCH(QString, element);
    QFETCH(QString, sequence);
    QFETCH(bool, addColour);
    QVERIFY(openOverview(element));
    if (!sequence.isEmpty())
        QVERIFY(openSequence(sequence));
    QCOMPARE(current(), editor());
    auto *steps = qobject_cast<ScenarioActionsList *>(editor()->property("steps").value<QObject *>());
    QVERIFY(steps);
    if (addColour) {
        QVERIFY(addStep(QStringLiteral("@item"), QStringLiteral("103")));
        QQuickItem *strip = stepTile(steps->rowCount() - 1);
        QVERIFY(strip);
        QMetaObject::invokeMethod(strip, "functionChosen", Q_ARG(QString, QStringLiteral("color_rgb")));
        QMetaObject::invokeMethod(strip, "colourChosen", Q_ARG(QString, QStringLiteral("FF;80;00")));
        QTRY_COMPARE(strip->property("actionText").toString(), QStringLiteral("#FF8000"));
    }
    // A step shows a colour.
    QPointer<QQuickItem> colour;
    for (int i = 0; i < steps->rowCount() && !colour; ++i) {
        QQuickItem *tile = stepTile(i);
        if (tile && tile->property("actionText").toString().startsWith(QLatin1Char('#')))
            colour = tile;
    }
    QVERIFY(colour);
    QVERIFY2(rests(), qPrintable(m_loudness));

    // Its colour popup opens on the step's colour and closes by a press
    // outside, leaving the step as it was.
    if (!colour->property("tablet").toBool()) {
        QVERIFY(m_gui.waitTileStill(colour));
        QVERIFY(m_gui.clickItem(colour->findChild<QQuickItem *>(QStringLiteral("stepDragArea"))));
        QTRY_VERIFY(colour->property("expanded").toBool());
    }
    QQuickItem *button = GuiDriver::findItem(colour, QStringLiteral("stepColour"));
    QVERIFY(button);
    QVERIFY(m_gui.waitForStill());
    QVERIFY(m_gui.tapInView(button));
    auto *popup = button->property("popup").value<QObject *>();
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem *swatch =
        GuiDriver::findItem(popup->property("contentItem").value<QQuickItem *>(), QStringLiteral("colorSwatch"));
    QVERIFY(swatch);
    const QString shown = colour->property("actionText").toString();
    QCOMPARE(swatch->property("color").value<QColor>().name().toUpper(), shown.left(7));
    m_gui.shootDesigns(QStringLiteral("sequence_colour_popup"));
    QTest::mouseClick(m_gui.window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, m_gui.window()->height() - 2));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QCOMPARE(colour->property("actionText").toString(), shown);
    QVERIFY2(rests(), qPrintable(m_loudness));

    // Closed (an added step dropped through the discard question).
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    auto *discard = editor()->findChild<QObject *>(QStringLiteral("sequenceDiscardDialog"));
    if (addColour) {
        QTRY_VERIFY(discard->property("opened").toBool());
        QVERIFY(m_gui.clickItem(discard->property("btnYes").value<QQuickItem *>()));
    }
    QTRY_VERIFY(current() != editor());
    QVERIFY(waitIdle());
    // The closed editor keeps no step: neither the one shown nor one made
    // anew as the edit is dropped.
    QTRY_VERIFY(!colour);
    const auto keptSteps = [this] {
        int kept = 0;
        QList<QQuickItem *> pending{editor()->findChild<QQuickItem *>(QStringLiteral("sequenceSteps"))};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item)
                continue;
            kept += QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SQStepTile"));
            pending << item->childItems();
        }
        return kept;
    };
    QTRY_COMPARE(keptSteps(), 0);
    QVERIFY2(rests(), qPrintable(m_loudness));

    // Each click's page stands on the screen before the next click: back to
    // the detail page (or home), a tile's detail page, and back.
    for (int click = 0; click < 2; ++click) {
        QObject *page = current();
        QVERIFY(this->click(page, QStringLiteral("detailBack")));
        QTRY_VERIFY(current() != page);
        QVERIFY(waitIdle());
        QVERIFY(m_gui.waitForStill());
        QVERIFY2(rests(), qPrintable(m_loudness));
        if (depth() <= 1)
            break;
    }
    QVERIFY(openDetail(QStringLiteral("101")));
    QVERIFY(m_gui.waitForStill());
    QVERIFY(GuiDriver::isOpaqueOnScreen(qobject_cast<QQuickItem *>(current())));
    QVERIFY2(rests(), qPrintable(m_loudness));
}

void TestSequenceWalk::deleteAsksFirst()
{
    QVERIFY(openOverview(QStringLiteral("101")));
    auto *list = overview()->findChild<QQuickItem *>(QStringLiteral("sequenceList"));
    QTRY_VERIFY(list->property("count").toInt() > 0);
    const int rows = list->property("count").toInt();
    const int stored = scenarios()->getObjectsList().size();
    QQuickItem *remove = GuiDriver::findItem(list, QStringLiteral("sequenceRowDelete"));
    QVERIFY(remove);
    QVERIFY(m_gui.clickItem(remove));
    QTRY_VERIFY(openBox());
    QVERIFY(answerBox("btnNo"));
    QCOMPARE(list->property("count").toInt(), rows);
    QVERIFY(m_gui.clickItem(remove));
    QTRY_VERIFY(openBox());
    QVERIFY(answerBox("btnYes"));
    QTRY_COMPARE(scenarios()->getObjectsList().size(), stored - 1);
    QTRY_COMPARE(list->property("count").toInt(), rows - 1);
}

void TestSequenceWalk::sequenceElementOpensEditor()
{
    // "Good night" is a sequence element: its detail page opens its own
    // sequence in the editor.
    QVERIFY(openOverview(QStringLiteral("305")));
    QCOMPARE(current(), editor());
    QCOMPARE(editor()->property("auto_close_logout").toBool(), true);
    auto *scenario = qobject_cast<Scenario *>(editor()->property("scenario").value<QObject *>());
    QVERIFY(scenario);
    QCOMPARE(scenario->getScenarioID(), QStringLiteral("2"));
    QVERIFY(scenario->getStepCount() > 0);
    QVERIFY(!scenario->changesAvailable());
    // Nothing changed: back closes at once.
    QVERIFY(click(editor(), QStringLiteral("detailBack")));
    QTRY_COMPARE(depth(), 2);
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    return GuiWalk::run<TestSequenceWalk>(argc, argv, options);
}

#include "tst_sequence_walk.moc"
