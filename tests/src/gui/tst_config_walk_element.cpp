// The element wizard and the design pages, walked on the real main window
// with the demo data: an element of each type is added the way a user does
// it (the add button's wizard, the type list, the name typed in, the
// parameters set, the save button), and what reaches the database is
// compared with what was entered. A refused input shows its box and reaches
// nothing. The design is opened from the configuration menu and saved.
// Any QML warning, error or binding loop fails the walk.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "QueuedWork.h"
#include "Theme.h"

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_scenario.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

using database::persistent::objects::ps_object_element_t;
namespace elements = database::persistent::objects;

namespace {


// Only the dark id gives "dark" and every other id gives "light". The result is used as the last
// part of picture names, for example design_grid_layout_dark.
QString designName(int themeId)
{
    return themeId == Theme::THEME_INDEX_DARK ? QStringLiteral("dark") : QStringLiteral("light");
}

} // namespace

// Each data-driven case works in the same order: keys of the store are noted, the wizard is
// opened, rows are filled in by title, save is pressed, and the store is read again. The parameter
// input differs per element type, so it travels through the data table as a Step, which receives
// the running test object and uses its row helpers. All cases share one main window and one
// database, so elements saved by earlier rows stay in the store, and a case must compare with its
// own snapshot and not with a fixed count.
class TestConfigWalkElement : public QObject
{
    Q_OBJECT

public:
    explicit TestConfigWalkElement(AppCore *core)
        : m_gui(core)
    {
    }

    // A step of the wizard on the element page, after type and name.
    using Step = std::function<void(TestConfigWalkElement *)>;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a slot with the _data slot of the same name, calls that one first to fill the
    // table, and then runs the test slot once per row. Renaming one without the other breaks the
    // pair, and the QFETCH calls then find no data.
    void elementWizard_data();
    void elementWizard();
    void refusedInputReachesNothing_data();
    void refusedInputReachesNothing();
    void subPagesOpen();
    void designSaved();
    void singleRoomDialogCancelled();
    void wizardAfterThePanel_data();
    void wizardAfterThePanel();

public:
    // These helpers report by their return value instead of using QVERIFY themselves, because a
    // failing QVERIFY only returns from the function it stands in. The caller has to wrap each
    // call in QVERIFY, otherwise a failed click goes unnoticed and the walk runs on from the wrong
    // page.
    bool openEntry(const QString &title);
    bool chooseEntry(const QString &title);
    bool typeInto(const QString &title, const QString &text);
    bool back();

private:
    bool openElementWizard();
    bool pressSave();
    QStringList elementKeys() const;
    ps_object_element_t *element(const QString &key) const;
    QObject *messageBox() const;
    bool waitPrefsClosed();

    GuiDriver m_gui;
};

// Needed for addColumn and QFETCH to carry a Step. The declaration must stand at global scope,
// after the class that defines the alias and before the first use of the column type.
Q_DECLARE_METATYPE(TestConfigWalkElement::Step)

void TestConfigWalkElement::initTestCase()
{
    // A message that is already there when the cases begin fails the whole run, since Qt Test runs
    // no test function after a failed initTestCase.
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    // Checked once here because elementKeys, element and the cases use the store without testing
    // the pointer again.
    QVERIFY(DbMan::getInstance()->getElement_store());
}

void TestConfigWalkElement::init()
{
    GuiMessages::take();
}

// Runs after every row, also after one that failed halfway, so it can't assume which page, box or
// panel is open. It brings the window back to the first page of the panel, and that is the state
// the next row starts from.
void TestConfigWalkElement::cleanup()
{
    // A box left open by a failed case goes first.
    if (QObject *box = messageBox())
        QMetaObject::invokeMethod(box, "close");
    // The result is ignored on purpose: a panel that would not close is still shown, so the test
    // below skips openPrefs and the return to the first page works on that panel.
    waitPrefsClosed();
    if (!m_gui.prefsShown())
        m_gui.openPrefs();
    // Both results are fetched before either is checked. A failing QVERIFY2 returns at once, so a
    // check placed between the two calls could leave endCase uncalled for this case.
    const bool back = m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestConfigWalkElement::cleanupTestCase()
{
    GuiMessages::uninstall();
}

bool TestConfigWalkElement::openEntry(const QString &title)
{
    // The reason goes to the log, because the QVERIFY around the call in a case prints only the
    // expression that failed.
    QString why;
    const bool opened = m_gui.openEntry(title, &why);
    if (!opened)
        qWarning("%s", qPrintable(why));
    return opened;
}

// A row of a selection list: the list closes with the choice.
bool TestConfigWalkElement::chooseEntry(const QString &title)
{
    QQuickItem *page = m_gui.currentPage();
    const int row = m_gui.entryRow(page, title);
    if (row < 0)
        return false;
    // Has to be read before the click, since the list may already be closing when the click
    // returns. A list at depth 3 must end at depth 2. The result of the wait is dropped because
    // the return line tests the same condition again, and only then waits for the stack to come to
    // rest.
    const int before = m_gui.depth();
    if (!m_gui.clickItem(m_gui.entryCell(page, row)))
        return false;
    (void)QTest::qWaitFor([&] { return m_gui.depth() == before - 1; }, 5000);
    return m_gui.depth() == before - 1 && m_gui.waitForStackIdle();
}

// Types a text into the input of a row and leaves it with Return.
bool TestConfigWalkElement::typeInto(const QString &title, const QString &text)
{
    QQuickItem *page = m_gui.currentPage();
    const int row = m_gui.entryRow(page, title);
    QQuickItem *cell = m_gui.entryCell(page, row);
    // Null when the row has no cell or the cell has no inputField property, as with a row that
    // only opens another page. Both end in false below, without a key being sent.
    QQuickItem *input = cell ? cell->property("inputField").value<QQuickItem *>() : nullptr;
    if (!input || !m_gui.clickItem(input))
        return false;
    (void)QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 2000);
    // Select all and delete first, or the new text would be added to the value the field already
    // holds: typing 80 into a field with 100 must give 80 and not a mix of both.
    QTest::keyClick(m_gui.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_gui.window(), Qt::Key_Backspace);
    // toLatin1 gives a null character for anything outside Latin-1, so the texts of the tables
    // have to stay within that set.
    for (const QChar c : text)
        QTest::keyClick(m_gui.window(), c.toLatin1());
    QTest::keyClick(m_gui.window(), Qt::Key_Return);
    // The text must match exactly. A field that rejects or reformats the input makes this false
    // after two seconds, so a true result also means that the field itself accepted the text.
    return QTest::qWaitFor([&] { return input->property("text").toString() == text; }, 2000);
}

bool TestConfigWalkElement::back()
{
    return m_gui.goBack();
}

// The add button's wizard, opened the way the main window opens it.
bool TestConfigWalkElement::openElementWizard()
{
    QObject *main = m_gui.root();
    if (!main)
        return false;
    // The wizard must not be requested while the panel is still on its way out. That overlap has a
    // case of its own in wizardAfterThePanel, and here it would only blur what the other cases
    // test.
    if (!waitPrefsClosed())
        return false;
    // Functions declared in QML take their untyped parameters as QVariant, and invokeMethod looks
    // the method up by argument types. Passing the mode as a plain int would not match.
    QMetaObject::invokeMethod(main, "showPrefWizard", Q_ARG(QVariant, int(AppCore::PREF_MODE_WIZARD_ELEMENT)),
                              Q_ARG(QVariant, QVariantMap()));
    (void)QTest::qWaitFor([&] { return m_gui.prefsShown() && m_gui.titleIs(QStringLiteral("Add Element")); }, 10000);
    // The title is tested again after the panel has settled, because the result of the wait above
    // was dropped; a timeout there ends in false here.
    return m_gui.waitForPrefsSettled() && m_gui.titleIs(QStringLiteral("Add Element"));
}

// Slid out completely, closed the way the cancel button of the first page
// closes it when still shown after a while.
bool TestConfigWalkElement::waitPrefsClosed()
{
    // Waits up to a second for the panel to leave by itself, and only then asks the window to hide
    // it and allows five more. A true result therefore says that the panel is gone, not who closed
    // it.
    if (m_gui.waitPrefsClosed(1000))
        return true;
    if (QObject *main = m_gui.root())
        QMetaObject::invokeMethod(main, "hidePrefs");
    return m_gui.waitPrefsClosed(5000);
}

bool TestConfigWalkElement::pressSave()
{
    return m_gui.clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE);
}

QStringList TestConfigWalkElement::elementKeys() const
{
    // The list is returned by value, so a snapshot taken before a walk keeps its content while the
    // store changes.
    return DbMan::getInstance()->getElement_store()->getObjects_list().keys();
}

ps_object_element_t *TestConfigWalkElement::element(const QString &key) const
{
    // The pointer is the store's own entry and must not be deleted here. An unknown key gives
    // null.
    return DbMan::getInstance()->getElement_store()->getObjects_list().value(key, nullptr);
}

QObject *TestConfigWalkElement::messageBox() const
{
    QObject *main = m_gui.root();
    if (!main)
        return nullptr;
    // Several objects can carry this name, and a box stays in the object tree while hidden. Only a
    // visible one counts, so null means that no box is open, and the cases can wait for null to
    // see a box close.
    for (QObject *box : main->findChildren<QObject *>(QStringLiteral("messageBox"))) {
        if (box->property("visible").toBool())
            return box;
    }
    return nullptr;
}

void TestConfigWalkElement::elementWizard_data()
{
    // The type column is the number the wizard's type has, classType the one the saved element
    // reports through getTypeIndex. They are equal in each row except the KNX scene, which is 16
    // in the wizard and is saved as class 8.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Step>("parameters");
    QTest::addColumn<int>("classType");
    QTest::addColumn<QVariantMap>("expected");

    // An empty std::function converts to false, so elementWizard skips the parameter part for
    // these rows.
    const Step none;
    // A step has to end on the element page, because the walk goes on from there. Here the choice
    // already closes the type list, so a single back() leaves the Parameter page.
    QTest::newRow("onoff") << 0 << "On/off" << "Walk lamp"
                            << Step([](TestConfigWalkElement *t) {
                                   QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                   QVERIFY(t->openEntry(QStringLiteral("Control type")));
                                   QVERIFY(t->chooseEntry(QStringLiteral("Socket on/off")));
                                   QVERIFY(t->back());
                               })
                            << 0 << QVariantMap{{"element_type", int(elements::psoe_onoff::ELEMENT_ONOFF_TYPE_SOCKET)}};
    QTest::newRow("dimmer") << 1 << "Dimmer" << "Walk dimmer" << none << 1 << QVariantMap();
    // No step runs for this row, so the expected 0 is a value that gets saved without the user
    // having set it.
    QTest::newRow("forced guidance") << 21 << "Forced guidance" << "Walk guidance" << none << 21
                                     << QVariantMap{{"element_type", 0}};
    QTest::newRow("shutter") << 3 << "Shutter up/down" << "Walk shutter" << none << 3 << QVariantMap();
    QTest::newRow("shutter percent") << 4 << "Shutter percent" << "Walk shutter percent" << none << 4 << QVariantMap();
    QTest::newRow("venetian blinds") << 9 << "Venetian blinds" << "Walk blinds" << none << 9 << QVariantMap();
    QTest::newRow("rgb") << 2 << "RGB(W)" << "Walk colour" << none << 2 << QVariantMap();
    // Only the second of the four strings is typed. The other three, 2000, 100 and 100, are
    // expected to arrive as the wizard filled them in, so this row also notices an input that
    // lands in the wrong place of the list.
    QTest::newRow("tunable white") << 20 << "Tunable white" << "Walk white"
                                   << Step([](TestConfigWalkElement *t) {
                                          QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                          QVERIFY(t->typeInto(QStringLiteral("Colour temperature max. value"),
                                                              QStringLiteral("6500")));
                                          QVERIFY(t->back());
                                      })
                                   << 20 << QVariantMap{{"white_tune_par", QStringList{"2000", "6500", "100", "100"}}};
    QTest::newRow("thermostat") << 5 << "Thermostat" << "Walk thermostat" << none << 5
                                << QVariantMap{{"opm_type", 2}};
    // 63 is the highest scene number that passes: refusedInputReachesNothing has the row with 64.
    // The number is expected as text, while the slider's maximum below is expected as a double.
    QTest::newRow("knx scene") << 16 << "KNX scene" << "Walk scene"
                               << Step([](TestConfigWalkElement *t) {
                                      QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                      QVERIFY(t->typeInto(QStringLiteral("Scene number"), QStringLiteral("63")));
                                      QVERIFY(t->back());
                                  })
                               << 8 << QVariantMap{{"knx_nr", "63"}};
    QTest::newRow("custom slider") << 7 << "Custom slider" << "Walk slider"
                                   << Step([](TestConfigWalkElement *t) {
                                          QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                          QVERIFY(t->typeInto(QStringLiteral("Max. value"), QStringLiteral("80")));
                                          QVERIFY(t->back());
                                      })
                                   << 7 << QVariantMap{{"slider_maxvalue", 80.0}};
    QTest::newRow("music") << 6 << "Music" << "Walk music" << none << 6 << QVariantMap();
    QTest::newRow("command button") << 13 << "Command button" << "Walk button"
                                    << Step([](TestConfigWalkElement *t) {
                                           QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                           // The row for the datapoint type is walked only in this
                                           // mode, and it comes before the value. 200 fits the
                                           // chosen type, which is one unsigned byte with a range
                                           // of 0 to 255.
                                           if (Info::baos_mode()) {
                                               QVERIFY(t->openEntry(QStringLiteral("Datapoint type")));
                                               QVERIFY(t->chooseEntry(QStringLiteral("DPT5.010 counter pulses")));
                                           }
                                           QVERIFY(t->typeInto(QStringLiteral("Value when pressed"), QStringLiteral("200")));
                                           QVERIFY(t->back());
                                       })
                                    << 13 << QVariantMap{{"press", "200"}};
    QTest::newRow("placeholder") << 18 << "Placeholder" << "Walk placeholder" << none << 18 << QVariantMap();
}

void TestConfigWalkElement::elementWizard()
{
    QFETCH(int, type);
    QFETCH(QString, typeLabel);
    QFETCH(QString, name);
    QFETCH(Step, parameters);
    QFETCH(int, classType);
    QFETCH(QVariantMap, expected);

    const QStringList before = elementKeys();
    QVERIFY(openElementWizard());
    QVERIFY(openEntry(QStringLiteral("Type")));
    // The type list carries the same title as the page it was opened from, so a different title
    // here means that the click led somewhere else.
    QVERIFY2(m_gui.titleIs(QStringLiteral("Add Element")), qPrintable(m_gui.navTitle()));
    QVERIFY2(chooseEntry(typeLabel), qPrintable(typeLabel));
    // After the choice the element page is current again, and its type row must show the label
    // that was picked.
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), typeLabel));
    QVERIFY(typeInto(QStringLiteral("Name"), name));
    QVERIFY(typeInto(QStringLiteral("Description"), QStringLiteral("walked")));
    if (parameters) {
        parameters(this);
        // A failed QVERIFY inside a step leaves only the lambda. Without this test the walk would
        // go on and save a half-entered element, and the later failures would hide the first one.
        if (QTest::currentTestFailed())
            return;
    }
    // Spaces are replaced for the picture's name: the row "forced guidance" gives
    // element_forced_guidance.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_gui.shoot(QStringLiteral("element_") + tag);
    // The parameter page, as the pictures show it.
    if (m_gui.shooting() && m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Parameter")) >= 0) {
        QVERIFY(openEntry(QStringLiteral("Parameter")));
        m_gui.shoot(QStringLiteral("element_param_") + tag);
        QVERIFY(back());
    }
    QVERIFY(pressSave());
    // The text argument is evaluated on success too, when there is no box, so it has to test the
    // pointer before reading the property.
    QVERIFY2(!messageBox(), qPrintable(messageBox() ? messageBox()->property("dlgText").toString() : QString()));

    // The new element in the database, as entered.
    QString key;
    // The expression is evaluated again and again until it is true or ten seconds have passed,
    // because the element may reach the store some time after the save. A key counts when it was
    // not in the snapshot and its element bears the typed name; the lambda leaves it in key for
    // the checks below.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString &k : elementKeys()) {
                if (!before.contains(k) && element(k) && element(k)->getName() == name)
                    key = k;
            }
            return !key.isEmpty();
        }(),
        10000);
    ps_object_element_t *e = element(key);
    QCOMPARE(e->getTypeIndex(), classType);
    QCOMPARE(e->getDescription(), QStringLiteral("walked"));
    QVERIFY(DbMan::getFlag(e->getFlags(), ps_object_element_t::ELEMENT_FLAG_ENABLED | ps_object_element_t::ELEMENT_FLAG_VISIBLE));
    // The flag bit counts only together with class 8. For any other class the left side is false
    // whatever the bit holds, and so is the right side. For the KNX scene both must be true, which
    // ties the saved scenario to the wizard type 16.
    QCOMPARE(DbMan::getFlag(e->getFlags(), int(elements::psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) && classType == 8,
             type == 16);
    // The keys are names of Qt properties of the element. A name the element does not have gives
    // an invalid QVariant and so fails the comparison, while an empty map checks nothing here.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(e->property(qPrintable(it.key())), it.value());
    // The functions kept are those the element offers.
    const QStringList offered = DbMan::getInstance()->getElement_store()->getElementFunctionList(e);
    for (const QString &function : e->getFunction_map().keys())
        QVERIFY2(offered.contains(function), qPrintable(function));
    QVERIFY(waitPrefsClosed());
}

void TestConfigWalkElement::refusedInputReachesNothing_data()
{
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Step>("parameters");
    QTest::addColumn<QString>("boxText");

    // With an empty name the Name row is not touched at all, so the refusal concerns the value the
    // wizard itself starts with.
    QTest::newRow("no name") << "Dimmer" << "" << Step() << "Element name is required!";
    // One above the accepted 63. The field takes the text, as typeInto confirms, so the refusal
    // comes from the save and not from the input.
    QTest::newRow("knx scene 64") << "KNX scene" << "Walk refused scene"
                                  << Step([](TestConfigWalkElement *t) {
                                         QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                         QVERIFY(t->typeInto(QStringLiteral("Scene number"), QStringLiteral("64")));
                                         QVERIFY(t->back());
                                     })
                                  << "Invalid value for KNX scene!";
    // Counted from zero, a maximum of 1000 in steps of 5 gives the 200 ticks of the row's name. In
    // the mode with datapoint types a 16-bit type is chosen first, so that 1000 lies within its
    // range and the tick step is what gets refused.
    QTest::newRow("slider 200 ticks") << "Custom slider" << "Walk refused slider"
                                      << Step([](TestConfigWalkElement *t) {
                                             QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                             if (Info::baos_mode()) {
                                                 QVERIFY(t->openEntry(QStringLiteral("Datapoint type")));
                                                 QVERIFY(t->chooseEntry(QStringLiteral("DPT7.001 0..65535")));
                                             }
                                             QVERIFY(t->typeInto(QStringLiteral("Max. value"), QStringLiteral("1000")));
                                             QVERIFY(t->typeInto(QStringLiteral("Tick step"), QStringLiteral("5")));
                                             QVERIFY(t->back());
                                         })
                                      << "Invalid tick step value!";
    // Either way no value is entered for the button. Where datapoint types are offered one is
    // chosen first, so that the missing action is what the save complains about.
    QTest::newRow("command button without values") << "Command button" << "Walk refused button"
                                                    << Step([](TestConfigWalkElement *t) {
                                                           if (!Info::baos_mode())
                                                               return;
                                                           QVERIFY(t->openEntry(QStringLiteral("Parameter")));
                                                           QVERIFY(t->openEntry(QStringLiteral("Datapoint type")));
                                                           QVERIFY(t->chooseEntry(QStringLiteral("DPT5.010 counter pulses")));
                                                           QVERIFY(t->back());
                                                       })
                                                    << "No action defined!";
}

void TestConfigWalkElement::refusedInputReachesNothing()
{
    QFETCH(QString, typeLabel);
    QFETCH(QString, name);
    QFETCH(Step, parameters);
    QFETCH(QString, boxText);

    const QStringList before = elementKeys();
    QVERIFY(openElementWizard());
    QVERIFY(openEntry(QStringLiteral("Type")));
    QVERIFY(chooseEntry(typeLabel));
    if (!name.isEmpty())
        QVERIFY(typeInto(QStringLiteral("Name"), name));
    if (parameters) {
        parameters(this);
        if (QTest::currentTestFailed())
            return;
    }
    // Taken once the step is back on the element page and before the save, so that the comparison
    // after the box shows whether the refused save moved the wizard to another page.
    const int depth = m_gui.depth();
    QVERIFY(pressSave());
    QTRY_VERIFY_WITH_TIMEOUT(messageBox() != nullptr, 5000);
    QVERIFY2(m_gui.isText(messageBox()->property("dlgText").toString(), boxText),
             qPrintable(messageBox()->property("dlgText").toString()));
    m_gui.shoot(QStringLiteral("element_refused_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QObject *box = messageBox();
    // The button is reached through a property of the box. Its pointer is checked before the cast,
    // as a missing property gives null.
    QObject *ok = box->property("btnOk").value<QObject *>();
    QVERIFY(ok);
    QVERIFY(m_gui.clickItem(qobject_cast<QQuickItem *>(ok)));
    // Null here means hidden: messageBox() passes over boxes that are not visible.
    QTRY_VERIFY_WITH_TIMEOUT(messageBox() == nullptr, 5000);
    // The wizard stays open with the input, and nothing was stored.
    QCOMPARE(m_gui.depth(), depth);
    QVERIFY(m_gui.prefsShown());
    // Once what the wizard queued has been through the network thread.
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 2));
    // The order matters: compared before the round trip, an element still waiting in the queue
    // would not be in the store yet and the check would pass too early.
    QCOMPARE(elementKeys(), before);
}

// Every sub-page of the element page opens from its row.
void TestConfigWalkElement::subPagesOpen()
{
    QVERIFY(openElementWizard());
    QVERIFY(openEntry(QStringLiteral("Type")));
    QVERIFY(chooseEntry(QStringLiteral("On/off")));
    // Each entry is a path of rows to open one after the other, followed by a text that must be on
    // the last page. Permissions lies one page below Generic, so its path has two rows.
    const struct {
        QStringList entries;
        QString text;
    } walks[] = {
        {{QStringLiteral("Parameter")}, QStringLiteral("Invert colourization")},
        {{QStringLiteral("Generic")}, QStringLiteral("Enable scheduling")},
        {{QStringLiteral("Generic"), QStringLiteral("Permissions")}, QStringLiteral("Override default permissions")},
        {{QStringLiteral("Lock")}, QStringLiteral("Invert lock value")},
    };
    for (const auto &walk : walks) {
        for (const QString &step : walk.entries)
            QVERIFY2(openEntry(step), qPrintable(step));
        QVERIFY2(m_gui.pageShowsText(m_gui.currentPage(), walk.text), qPrintable(walk.text));
        m_gui.shoot(QStringLiteral("element_sub_") + walk.entries.join(QLatin1Char('_')).toLower());
        // One back() for each row opened, so that the next path starts from the element page
        // again.
        for (int i = 0; i < walk.entries.size(); ++i)
            QVERIFY(back());
    }
    // The element page in the dark design.
    if (m_gui.shooting()) {
        GuiDriver::setDesign(Theme::THEME_INDEX_DARK);
        m_gui.shoot(QStringLiteral("element_dark"));
        QVERIFY(openEntry(QStringLiteral("Parameter")));
        m_gui.shoot(QStringLiteral("element_param_dark"));
        QVERIFY(back());
        // Restores the design the run was started with, or the rest of the case would go on in the
        // dark one.
        GuiDriver::setDesign(GuiDriver::runDesign());
    }
    // The lock behaviour, once the lock is on.
    QVERIFY(openEntry(QStringLiteral("Lock")));
    QString why;
    // The lock is switched on before its behaviour row is opened. The two back() calls further
    // down leave first the behaviour page and then the lock page.
    QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable lock"), &why), qPrintable(why));
    QVERIFY(openEntry(QStringLiteral("Lock behaviour")));
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("No Action")));
    QVERIFY(back());
    QVERIFY(back());
    // Leaving without a save stores nothing.
    const QStringList before = elementKeys();
    // On the first page of the wizard, back() leaves the wizard itself.
    QVERIFY(back());
    QVERIFY(waitPrefsClosed());
    // Once what the pages queued has been through the network thread.
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 2));
    QCOMPARE(elementKeys(), before);
}

// The design opens from the configuration menu; a save stores the options.
void TestConfigWalkElement::designSaved()
{
    // Each pass flips the date option once, so after two passes it has its first value again:
    // shown, hidden, shown.
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        GuiDriver::setDesign(design);
        if (!m_gui.prefsShown())
            QVERIFY(m_gui.openPrefs());
        // The second pass finds the panel on the Visualisation page, where the first one ended,
        // and has to return to the start of the menu.
        QVERIFY(m_gui.backToFirstPage());
        QVERIFY(openEntry(QStringLiteral("Configuration")));
        QVERIFY(openEntry(QStringLiteral("Visualisation")));
        QVERIFY2(m_gui.titleIs(QStringLiteral("Visualisation")), qPrintable(m_gui.navTitle()));
        m_gui.shoot(QStringLiteral("visu_") + designName(design));
        QQuickItem *page = m_gui.currentPage();
        // The row is clicked directly instead of going through openEntry, and what is then waited
        // for is the panel being shown with the new title.
        QVERIFY(m_gui.clickItem(m_gui.entryCell(page, m_gui.entryRow(page, QStringLiteral("Design")))));
        QTRY_VERIFY_WITH_TIMEOUT(m_gui.prefsShown() && m_gui.titleIs(QStringLiteral("Design")), 10000);
        QVERIFY(m_gui.waitForStackIdle());
        m_gui.shoot(QStringLiteral("design_") + designName(design));
        QVERIFY(openEntry(QStringLiteral("Grid layout")));
        QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Default for new room")));
        m_gui.shoot(QStringLiteral("design_grid_layout_") + designName(design));
        QVERIFY(back());
        QVERIFY(openEntry(QStringLiteral("Outdoor temperature")));
        QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("Enable")));
        m_gui.shoot(QStringLiteral("design_outdoor_") + designName(design));
        QVERIFY(back());

        ElementStore *store = DbMan::getInstance()->getElement_store();
        // The stored flag means hidden, so it is inverted here and in the comparison below.
        const bool dateShown = !store->getOptionFlag(ElementStore::OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME);
        QString why;
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Show date/time"), &why), qPrintable(why));
        QVERIFY(pressSave());
        // Polled, because the option may change in the store only some time after the save button
        // was pressed.
        QTRY_COMPARE_WITH_TIMEOUT(!store->getOptionFlag(ElementStore::OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME), !dateShown,
                                  10000);
        const QVariantMap designMap = store->getOption(QStringLiteral("design")).toMap();
        QStringList keys = designMap.keys();
        // Sorted so that the comparison does not depend on the order of the map. The whole list is
        // compared, so a lost key fails as well as an added one. The extra parentheses keep the
        // commas within the braces from splitting the macro's arguments.
        keys.sort();
        QCOMPARE(keys, (QStringList{QString(), "default", "favorites", "home", "plugins"}));
        // The wizard closes and the menu it came from is back.
        QTRY_VERIFY_WITH_TIMEOUT(m_gui.prefsShown() && m_gui.titleIs(QStringLiteral("Visualisation")), 10000);
        QVERIFY(m_gui.waitForStackIdle());
    }
}

// Single-room mode with the demo's rooms asks which room to keep; a
// cancelled dialog saves nothing and deletes no room.
void TestConfigWalkElement::singleRoomDialogCancelled()
{
    ElementStore *store = DbMan::getInstance()->getElement_store();
    const QStringList rooms = store->getRoomsList();
    // With fewer than two rooms there is no choice to make, so the case is skipped and not failed.
    if (rooms.size() < 2)
        QSKIP("the demo project has fewer than two rooms");
    // Copies of the rooms and of all options, compared as a whole at the end, so that any change
    // made by the cancelled save shows up.
    const QVariantMap options = store->getOptions();
    QVERIFY(m_gui.openPrefs());
    QVERIFY(m_gui.backToFirstPage());
    QVERIFY(openEntry(QStringLiteral("Configuration")));
    QVERIFY(openEntry(QStringLiteral("Visualisation")));
    QQuickItem *page = m_gui.currentPage();
    QVERIFY(m_gui.clickItem(m_gui.entryCell(page, m_gui.entryRow(page, QStringLiteral("Design")))));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.prefsShown() && m_gui.titleIs(QStringLiteral("Design")), 10000);
    // The panel slides in before it takes clicks.
    QVERIFY(m_gui.waitForPrefsSettled());
    // The switch of the page's last row, as its tap reports it (the row may
    // lie below the small test screen).
    QQuickItem *design = m_gui.currentPage();
    const int row = m_gui.entryRow(design, QStringLiteral("Single room"));
    QObject *entry = m_gui.entryData(design, row, PrefModel::ROLE_INSTANCE).value<QObject *>();
    // Null when the row was not found, which would otherwise show only as a failed call on the
    // next line.
    QVERIFY(entry);
    QVERIFY(QMetaObject::invokeMethod(entry, "emitActionSwitch", Q_ARG(bool, true)));
    // The save must wait until the model itself reports the switch as on, otherwise it could run
    // with the old value and no dialog would be asked for.
    QTRY_VERIFY(m_gui.entryData(design, row, PrefModel::ROLE_SWITCH_CHECKED).toBool());
    QVERIFY(pressSave());
    QObject *dialog = nullptr;
    // Hidden dialogs of the same name are passed over. The lambda stores the visible one in
    // dialog, which the following lines use.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QObject *d : m_gui.root()->findChildren<QObject *>(QStringLiteral("singleRoomDialog"))) {
                if (d->property("visible").toBool())
                    dialog = d;
            }
            return dialog != nullptr;
        }(),
        5000);
    // One action for each room and one more for a new room, which comes first: three rooms give
    // four actions.
    QCOMPARE(dialog->property("action_model").toStringList().size(), rooms.size() + 1);
    QVERIFY(m_gui.isText(dialog->property("action_model").toStringList().first(), QStringLiteral("Create new empty room")));
    m_gui.shoot(QStringLiteral("design_single_room_dialog"));
    QVERIFY(m_gui.clickItem(qobject_cast<QQuickItem *>(dialog->property("btnCancel").value<QObject *>())));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 5000);
    QVERIFY(m_gui.waitForPrefsSettled());
    // Cancelling the dialog leaves the Design page open, so the user can still change the switch.
    QVERIFY2(m_gui.titleIs(QStringLiteral("Design")), qPrintable(m_gui.navTitle()));
    QCOMPARE(store->getRoomsList(), rooms);
    QCOMPARE(store->getOptions(), options);
}

// The add button pressed while the panel is shown, or just after its cancel
// button (the panel still sliding out): the wizard opens once the panel is
// out, and when the wizard is cancelled the panel comes back only if it was
// not being closed.
void TestConfigWalkElement::wizardAfterThePanel_data()
{
    // The first column says whether the panel is told to hide before the wizard is requested, the
    // second whether the panel is expected again once the wizard is cancelled.
    QTest::addColumn<bool>("closing");
    QTest::addColumn<bool>("panelBack");

    QTest::newRow("panel shown") << false << true;
    QTest::newRow("panel closing") << true << false;
}

void TestConfigWalkElement::wizardAfterThePanel()
{
    QFETCH(bool, closing);
    QFETCH(bool, panelBack);

    QVERIFY(m_gui.openPrefs());
    QVERIFY(m_gui.backToFirstPage());
    QObject *main = m_gui.root();
    // No wait may be put between this call and the next one. The case needs the wizard request to
    // arrive while the panel is still sliding out.
    if (closing)
        QVERIFY(QMetaObject::invokeMethod(main, "hidePrefs"));
    QVERIFY(QMetaObject::invokeMethod(main, "showPrefWizard", Q_ARG(QVariant, int(AppCore::PREF_MODE_WIZARD_ELEMENT)),
                                      Q_ARG(QVariant, QVariantMap())));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.prefsShown() && m_gui.titleIs(QStringLiteral("Add Element")), 10000);
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(back());
    if (panelBack) {
        QTRY_VERIFY_WITH_TIMEOUT(m_gui.prefsShown() && m_gui.depth() == 1, 10000);
        // The depth alone does not tell the panel from the wizard, since the wizard's first page
        // could also be at depth 1. The title does.
        QVERIFY(!m_gui.titleIs(QStringLiteral("Add Element")));
    } else {
        // This is the driver's wait and not the helper of this class. The helper calls hidePrefs
        // after a second, and would hide a panel that had wrongly come back.
        QVERIFY(m_gui.waitPrefsClosed());
        // It stays closed: no wizard opens after the slide, once what the
        // slide's end queued has been delivered.
        QVERIFY(m_gui.waitForPrefsSettled());
        // Delivered between two waits: the first lets the slide end and queue its work, the second
        // lets anything started by that work come to rest. Only then does a panel that is gone
        // prove that it stays gone.
        QVERIFY(QueuedWork::deliver(3));
        QVERIFY(m_gui.waitForPrefsSettled());
        QVERIFY(m_gui.prefsGone());
    }
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    // Set in the options before the run starts, as run() gets them along with the command line.
    options.preferences.insert(QStringLiteral("log_enabled"), true);
    return GuiWalk::run<TestConfigWalkElement>(argc, argv, options);
}

#include "tst_config_walk_element.moc"
