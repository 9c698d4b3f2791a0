// Date/time synchronisation and the bus as an installer sets them on a first
// start: the synchronisation switched on with its three send intervals on
// its configuration page, where an interval above 9999 minutes is refused
// with its box whichever way it came and is never cut down; the panel's own
// clock datapoints made for it; the bus's start-up read set in the bus
// editor. After each step the page and the database file on disk show it;
// after a restart on the same folder they still do.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

namespace {

// Pages and rows are found by the text on screen, so these must match the interface letter for
// letter. The page's title has a small "s" in "synchronization", while the row that opens it, in
// openSyncPage, has a capital one.
const QString SyncTitle = QStringLiteral("Date/time synchronization");
const QString EnableRow = QStringLiteral("Enable date/time synchronization");
const QString TimeRow = QStringLiteral("Send time interval [min]");
const QString DateRow = QStringLiteral("Send date interval [min]");
const QString DateTimeRow = QStringLiteral("Send date-time interval [min]");
const QString RefusedTitle = QStringLiteral("Invalid value!");
// Compared whole, joined to the title as "title / text", so the quotes and the full stop count.
const QString RefusedText = QStringLiteral("Max. allowed time interval(s) \"9999\" min.");

// The intervals the first start leaves, by row and by stored field.
struct Interval
{
    QString row;
    QString field;
    // Stored as a JSON number: toInt() on a stored string would give 0 and the checks would fail.
    int minutes;
};
// One list drives both the typing in intervalsSaved and the check after the restart, so the two
// cannot drift apart. 9999 is the greatest interval the page accepts and tests that the limit
// itself is allowed.
const QList<Interval> FinalIntervals{{TimeRow, QStringLiteral("time_to_write"), 45},
                                     {DateRow, QStringLiteral("date_to_write"), 1440},
                                     {DateTimeRow, QStringLiteral("datetime_to_write"), 9999}};

// The panel's clock datapoints: clock field, name, data type.
struct ClockPoint
{
    QString field;
    QString name;
    QString type;
};
// Used both to check that the datapoints were made and to check that switching off removes them.
const QList<ClockPoint> ClockPoints{{QStringLiteral("id_item_time"), QStringLiteral("SYSTEM.Time"), QStringLiteral("dtp_10")},
                                    {QStringLiteral("id_item_date"), QStringLiteral("SYSTEM.Date"), QStringLiteral("dtp_11")},
                                    {QStringLiteral("id_item_datetime"), QStringLiteral("SYSTEM.Date/Time"),
                                     QStringLiteral("dtp_19")}};

const QString BaosBusId = QStringLiteral("drivers/driver_baos/bus/1");

// Gives an empty object when the project holds no such entry; its values then read as false, 0 or
// an empty string. A check for one of those values proves something only once the object is known
// to be there. Callers poll it inside waitFor, so its result is not kept between calls.
QJsonObject storedClock()
{
    return StoredProject::at(QStringLiteral("drivers/driver_clock")).toObject();
}

QJsonObject storedBaosBus()
{
    return StoredProject::at(QStringLiteral("drivers/driver_baos/bus/1")).toObject();
}

const QString ExportFile = QStringLiteral("clock-project.xvq");
// Made from the first export by writeForeignExport. Both files lie in the shared folder, as the
// phase that writes them and the phase that imports one run on different homes.
const QString ForeignFile = QStringLiteral("clock-project-foreign.xvq");

QString sharedFile(const QString &name)
{
    return JourneyRun::sharedFolder() + QLatin1Char('/') + name;
}

// Another tool's export of the same project: the file's sections (each a
// little-endian length and its bytes) as they are, the project section's
// clock given a send interval of 10000 minutes.
bool writeForeignExport(const QString &from, const QString &to, QString *why)
{
    // Walks the sections one by one, copies each to the output and rewrites only the first that
    // holds "drivers". On failure the reason is left in why.
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("no export file ") + from;
        return false;
    }
    const QByteArray bytes = in.readAll();
    QByteArray out;
    // Keeps the change to a single section and, if still false at the end, tells that no project
    // section was found.
    bool changed = false;
    // A round needs at least the four bytes of a length, so an empty file gives no round and fails
    // at the check of changed below.
    for (int at = 0; at + 4 <= bytes.size();) {
        // Read as unsigned bytes: a plain char of 0x80 or more could be negative and would spoil
        // the bits of the others.
        const auto *size = reinterpret_cast<const uchar *>(bytes.constData() + at);
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x100 = 300. The top byte is
        // shifted as unsigned; if its highest bit is set, the length turns negative and the next
        // check refuses it.
        const int length = int(size[0] | size[1] << 8 | size[2] << 16 | uint(size[3]) << 24);
        if (length < 0 || at + 4 + length > bytes.size()) {
            *why = QStringLiteral("the export file's sections do not add up");
            return false;
        }
        QByteArray section = bytes.mid(at + 4, length);
        at += 4 + length;
        // A section starting with "##" is not unpacked, and one that holds no JSON object gives an
        // empty object as well. Neither has "drivers", so both are copied byte for byte.
        QJsonObject json = section.startsWith("##") ? QJsonObject() : QJsonDocument::fromJson(qUncompress(section)).object();
        if (!changed && json.contains(QStringLiteral("drivers"))) {
            QJsonObject drivers = json.value(QStringLiteral("drivers")).toObject();
            QJsonObject clock = drivers.value(QStringLiteral("driver_clock")).toObject();
            clock.insert(QStringLiteral("time_to_write"), 10000);
            // The JSON objects are copies, so the changed clock has to go back into the drivers
            // and the drivers into the document; without both inserts the output would keep the
            // old interval.
            drivers.insert(QStringLiteral("driver_clock"), clock);
            json.insert(QStringLiteral("drivers"), drivers);
            // qCompress writes the form that qUncompress above reads; the level affects only size
            // and time.
            section = qCompress(QJsonDocument(json).toJson(), 9);
            changed = true;
        }
        // Taken after the change, since the repacked section seldom has its old length. 300 is
        // written as 2C 01 00 00, the reverse of the reading above.
        const int n = section.size();
        out.append(char(n & 0xff)).append(char(n >> 8 & 0xff)).append(char(n >> 16 & 0xff)).append(char(n >> 24 & 0xff));
        out.append(section);
    }
    QFile file(to);
    // The order matters: with nothing changed the target is not even opened, so a file already
    // there is not emptied.
    if (!changed || !file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        *why = QStringLiteral("the foreign export was not written");
        return false;
    }
    return true;
}

} // namespace

// Drives the interface through m_gui and checks each step twice, on the page and in the stored
// project. The slots build on each other: what one saves is the starting point of the next, so
// their order in main is part of the test. Every editing step opens its page, edits, then either
// saves and waits for the page to close, or meets a refusal and checks that the stored values
// stayed as they were.
class JourneyDateTime : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyDateTime(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:

    // First phase, in this order. The intervals need the synchronisation switched on, and the
    // export needs all settings saved. Qt Test finds the _data slots by name, so main does not
    // list them.
    void synchronisationSwitchedOn();
    void intervalsSaved_data();
    void intervalsSaved();
    void fiveDigitsNotTaken_data();
    void fiveDigitsNotTaken();
    void clockDatapointsMade();
    void busStartupReadRefused_data();
    void busStartupReadRefused();
    void busStartupReadSaved();
    void projectExported();

    // Runs in a phase of its own on the first phase's home and changes nothing; it only reads back
    // what was saved.
    void settingsAfterRestart();

    // Third phase, on another home. Switching off comes last because it needs the datapoints that
    // came with the imported project.
    void importedIntervalAboveMaximumRefused();
    void switchedOffDropsDatapoints();

private:
    // The open functions start from the first preferences page and on failure return false with
    // the reason in why.
    bool openSyncPage(QString *why);
    bool openBusEditor(QString *why);
    bool openExportImport(QString *why);
    bool saveAndWaitForWizardEnd();
    QString fieldText(const QString &row);
    bool switchChecked(const QString &row) const;
    bool rowDisabled(const QString &row) const;
    bool pasteIntoEntry(const QString &row, const QString &text);
    // Types the keys over the field's text and ends with Return, whatever
    // the field takes.
    bool typeKeys(const QString &row, const QString &text);
    // The clock page as the first start leaves it, and the file.
    void expectFinalClock();
    void expectFinalBus();

    // Depth of the list from which the page under test was opened, set by openSyncPage and
    // openBusEditor. saveAndWaitForWizardEnd needs it, so one of the two must have run before.
    int m_pluginsDepth = 0;
};

// Configuration, Plugins, "Date/time Synchronization".
bool JourneyDateTime::openSyncPage(QString *why)
{
    if (!m_gui.openPrefs()) {
        *why = QStringLiteral("the settings button does not open the preferences");
        return false;
    }
    // An earlier step may have left a page open, as intervalsSaved does; the entries below are
    // looked up from the first page on.
    m_gui.backToFirstPage();
    if (!m_gui.openEntry(QStringLiteral("Configuration"), why) || !m_gui.openEntry(QStringLiteral("Plugins"), why))
        return false;
    // Read before the click, as the click adds a page: with the list at depth 3 the
    // synchronisation page is awaited at depth 4.
    m_pluginsDepth = m_gui.depth();
    if (!m_gui.clickEntry(QStringLiteral("Date/time Synchronization"))) {
        *why = QStringLiteral("no row \"Date/time Synchronization\" among the plugins: ") + m_gui.rowTitles();
        return false;
    }
    // Depth and title are both awaited, since the depth alone would accept any page the row opens.
    if (!JourneyDriver::waitUntil([&] { return m_gui.depth() == m_pluginsDepth + 1 && m_gui.navTitle() == SyncTitle; })
        || !m_gui.waitForStackIdle()) {
        *why = QStringLiteral("the row opens \"%1\", not the synchronisation page").arg(m_gui.navTitle());
        return false;
    }
    m_gui.waitForFrame();
    return true;
}

// Configuration, Drivers, KNX, the bus row: in the configuration mode its
// editor.
bool JourneyDateTime::openBusEditor(QString *why)
{
    if (!m_gui.openPrefs()) {
        *why = QStringLiteral("the settings button does not open the preferences");
        return false;
    }
    m_gui.backToFirstPage();
    if (!m_gui.openEntry(QStringLiteral("Configuration"), why) || !m_gui.openEntry(QStringLiteral("Drivers"), why)
        || !m_gui.openEntry(QStringLiteral("KNX"), why))
        return false;
    // Holds the depth of the bus list here, despite its name, so that the same save function
    // serves both editors.
    m_pluginsDepth = m_gui.depth();
    QQuickItem *list = m_gui.currentPage();
    // The row is clicked by its index 0 and not by a title, so exactly one bus is required; with
    // two, the wrong one could be edited unnoticed.
    if (!m_gui.pageRows(list) || m_gui.pageRows(list)->rowCount() != 1) {
        *why = QStringLiteral("the bus list shows not one bus: ") + m_gui.rowTitles();
        return false;
    }
    if (!m_gui.clickItem(m_gui.entryCell(list, 0))
        || !JourneyDriver::waitUntil([&] { return m_gui.depth() == m_pluginsDepth + 1; }) || !m_gui.waitForStackIdle()) {
        *why = QStringLiteral("the bus row opens no page");
        return false;
    }
    // Checked apart from the depth, so that a wrong page is reported with its title rather than as
    // no page at all.
    if (m_gui.navTitle() != QLatin1String("KNX driver")) {
        *why = QStringLiteral("the bus row opens \"%1\", not the bus editor").arg(m_gui.navTitle());
        return false;
    }
    m_gui.waitForFrame();
    return true;
}

// For saves the page accepts. Where a refusal is expected the page stays open, and the tests call
// clickSave alone.
bool JourneyDateTime::saveAndWaitForWizardEnd()
{
    return m_gui.clickSave() && m_gui.waitForWizardEnd(m_pluginsDepth);
}

// A missing row or field gives a marker text instead of an empty string, so it cannot pass for an
// empty field and shows up in the failure message.
QString JourneyDateTime::fieldText(const QString &row)
{
    QQuickItem *cell = m_gui.cellOf(row);
    QQuickItem *field = cell ? cell->property("inputField").value<QQuickItem *>() : nullptr;
    return field ? field->property("text").toString() : QStringLiteral("<no field>");
}

// Reads the state from the row's data, not from the drawn switch.
bool JourneyDateTime::switchChecked(const QString &row) const
{
    QQuickItem *page = m_gui.currentPage();
    return m_gui.entryData(page, m_gui.entryRow(page, row), PrefModel::ROLE_SWITCH_CHECKED).toBool();
}

bool JourneyDateTime::rowDisabled(const QString &row) const
{
    QQuickItem *page = m_gui.currentPage();
    return m_gui.entryData(page, m_gui.entryRow(page, row), PrefModel::ROLE_DISABLED).toBool();
}

bool JourneyDateTime::typeKeys(const QString &row, const QString &text)
{
    QQuickItem *cell = m_gui.cellOf(row);
    QQuickItem *field = cell ? cell->property("inputField").value<QQuickItem *>() : nullptr;
    // The keys below go to the window and reach whichever item has the focus, so nothing is typed
    // before the field has it.
    if (!field || !m_gui.clickItem(field) || !JourneyDriver::waitUntil([&] { return field->hasActiveFocus(); }, 2000))
        return false;
    // The old text goes first; otherwise its digits would count towards what the field still
    // takes.
    QTest::keyClick(m_gui.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_gui.window(), Qt::Key_Backspace);
    // One key event per character, so the field decides on each digit by itself. The text must be
    // Latin-1, as toLatin1() gives 0 for other characters.
    for (const QChar c : text)
        QTest::keyClick(m_gui.window(), c.toLatin1());
    QTest::keyClick(m_gui.window(), Qt::Key_Return);
    m_gui.waitForFrame();
    return true;
}

// Puts the text on the clipboard and pastes it over the field's text, as
// Ctrl+A and Ctrl+V do; Return ends the edit.
bool JourneyDateTime::pasteIntoEntry(const QString &row, const QString &text)
{
    QQuickItem *cell = m_gui.cellOf(row);
    QQuickItem *field = cell ? cell->property("inputField").value<QQuickItem *>() : nullptr;
    if (!field || !m_gui.clickItem(field))
        return false;
    if (!JourneyDriver::waitUntil([&] { return field->hasActiveFocus(); }, 2000))
        return false;
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(m_gui.window(), Qt::Key_A, Qt::ControlModifier);
    // The paste arrives as one piece over the selected text, unlike the single keys of typeKeys:
    // the field takes or refuses it whole, and on refusal the old text stays.
    QTest::keyClick(m_gui.window(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_gui.window(), Qt::Key_Return);
    m_gui.waitForFrame();
    return true;
}

// The first start's empty project: the synchronisation is off, its rows
// follow the switch.
void JourneyDateTime::synchronisationSwitchedOn()
{
    // Must come first: with no clock entry at all, "enabled" would read as false and the next
    // check would pass for nothing.
    QVERIFY(!storedClock().isEmpty());
    QCOMPARE(storedClock().value(QStringLiteral("enabled")).toBool(), false);
    QString why;
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    QVERIFY(!switchChecked(EnableRow));
    QVERIFY(rowDisabled(TimeRow));
    QVERIFY(rowDisabled(QStringLiteral("Synchronization mode")));
    // In the BAOS mode the panel makes its own datapoints: no rows to pick them.
    const int pointRow = m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Time datapoint"));
    // The row may be absent or present but hidden; both count as not offered.
    QVERIFY(pointRow < 0 || !m_gui.entryData(m_gui.currentPage(), pointRow, PrefModel::ROLE_VISIBLE).toBool());

    // The click flips the switch, whatever its state, so the check above that it is off is needed
    // for this to switch it on.
    QVERIFY2(m_gui.toggleEntrySwitch(EnableRow, &why), qPrintable(why));
    // Waits for the rows to follow the switch; once the first has, the others are expected to have
    // followed too.
    QTRY_VERIFY(!rowDisabled(TimeRow));
    QVERIFY(!rowDisabled(DateRow));
    QVERIFY(!rowDisabled(DateTimeRow));
    QVERIFY(m_gui.pageShowsText(m_gui.currentPage(), QStringLiteral("--> bus")));
    QVERIFY(saveAndWaitForWizardEnd());
    // Polled, as the file may be written later than the page closes.
    QVERIFY2(StoredProject::waitFor([] { return storedClock().value(QStringLiteral("enabled")).toBool(); }),
             "the switched on synchronisation is not stored");
}

void JourneyDateTime::intervalsSaved_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");

    // The field's key names the data row. The number travels as text, as it is typed, and is
    // turned back for the comparison with the file.
    for (const Interval &interval : FinalIntervals)
        QTest::newRow(qPrintable(interval.field)) << interval.row << interval.field << QString::number(interval.minutes);
}

// Each interval typed in, saved, shown again and stored.
void JourneyDateTime::intervalsSaved()
{
    QFETCH(QString, row);
    QFETCH(QString, field);
    QFETCH(QString, typed);

    QString why;
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    // Relies on synchronisationSwitchedOn having been saved; with the switch off the rows are
    // disabled.
    QVERIFY(switchChecked(EnableRow));
    QVERIFY(m_gui.typeIntoEntry(row, typed));
    QVERIFY(saveAndWaitForWizardEnd());
    QVERIFY2(StoredProject::waitFor([&] { return storedClock().value(field).toInt() == typed.toInt(); }),
             qPrintable(QStringLiteral("stored %1: %2").arg(field).arg(storedClock().value(field).toInt())));
    // No refusal box may be open, which matters most for 9999, the limit itself.
    QVERIFY(!m_gui.openBox());
    // Opened anew so that the text comes from the saved setting and not from the field just typed
    // into. The page stays open; the next step goes back to the first page by itself.
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    QCOMPARE(fieldText(row), typed);
}

void JourneyDateTime::fiveDigitsNotTaken_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("row");

    QTest::newRow("typed") << "typed" << TimeRow;
    QTest::newRow("pasted") << "pasted" << DateRow;
}

// Five digits never reach the field: typed, the fifth is not taken;
// pasted, the paste is not taken. Left without saving, nothing changes.
void JourneyDateTime::fiveDigitsNotTaken()
{
    QFETCH(QString, road);
    QFETCH(QString, row);

    // The whole clock entry is kept, so a change to any of its fields is noticed, not only to the
    // interval.
    const QJsonObject stored = storedClock();
    QString why;
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    const QString before = fieldText(row);
    if (road == QLatin1String("typed")) {
        QVERIFY(typeKeys(row, QStringLiteral("10000")));
        // The keys 1, 0, 0, 0 are taken and the last 0 is dropped. The typed 1000 is a valid
        // interval, so only leaving without saving keeps it out of the file.
        QCOMPARE(fieldText(row), QStringLiteral("1000"));
    } else {
        QVERIFY(pasteIntoEntry(row, QStringLiteral("10000")));
        // After intervalsSaved this is 1440; the refused paste leaves it although it was selected.
        QCOMPARE(fieldText(row), before);
    }
    QVERIFY(m_gui.goBack());
    // A pending write must be finished first, or a late change would slip past the comparison.
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(storedClock(), stored);
}

// The clock's datapoints as the panel made them for the switched on
// synchronisation: its own names and types, the BAOS bus, an object index
// each; saving again keeps them.
void JourneyDateTime::clockDatapointsMade()
{
    const QJsonObject clock = storedClock();
    QSet<QString> indexes;
    for (const ClockPoint &point : ClockPoints) {
        const QString key = clock.value(point.field).toString();
        QVERIFY2(!key.isEmpty(), qPrintable(point.field));
        // The clock holds only the keys of its datapoints; the datapoints themselves lie in the
        // project's object list under those keys.
        const QJsonObject item = StoredProject::at(QStringLiteral("items/objects_list/") + key).toObject();
        QCOMPARE(item.value(QStringLiteral("name")).toString(), point.name);
        QCOMPARE(item.value(QStringLiteral("type")).toString(), point.type);
        QCOMPARE(item.value(QStringLiteral("typeformat")).toString(), QStringLiteral("001"));
        QCOMPARE(item.value(QStringLiteral("id_driver")).toString(), BaosBusId);
        QCOMPARE(item.value(QStringLiteral("flags")).toInt(), 12);
        const int index = item.value(QStringLiteral("command")).toString().toInt();
        // The index is stored as text. A text that is no number converts to 0 and so falls outside
        // 1 to 1000.
        QVERIFY2(index >= 1 && index <= 1000, qPrintable(item.value(QStringLiteral("command")).toString()));
        QCOMPARE(item.value(QStringLiteral("feedback")).toString(), item.value(QStringLiteral("command")).toString());
        QCOMPARE(item.value(QStringLiteral("status")).toString(), QString());
        indexes << item.value(QStringLiteral("command")).toString();
    }
    // A set drops duplicates: if two datapoints shared an index, it would hold 2 entries instead
    // of 3.
    QCOMPARE(indexes.size(), ClockPoints.size());

    // The complete list is kept, so that a second set of datapoints or a renumbering on the next
    // save shows up.
    const QJsonObject items = StoredProject::at(QStringLiteral("items/objects_list")).toObject();
    QString why;
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    QVERIFY(saveAndWaitForWizardEnd());
    // No change is expected here, so polling for the old state would succeed at once and prove
    // nothing; the write has to be waited for.
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(storedClock(), clock);
    QCOMPARE(StoredProject::at(QStringLiteral("items/objects_list")).toObject(), items);
}

void JourneyDateTime::busStartupReadRefused_data()
{
    QTest::addColumn<QString>("typed");

    // 199 is the value just below the limit; the other two are texts without any number.
    QTest::newRow("199") << "199";
    QTest::newRow("no number") << "abc";
    QTest::newRow("empty") << "";
}

// The bus editor refuses a start-up read interval below 200 ms, or none,
// with its box and stays; nothing is stored.
void JourneyDateTime::busStartupReadRefused()
{
    QFETCH(QString, typed);

    const QJsonObject stored = storedBaosBus();
    QString why;
    QVERIFY2(openBusEditor(&why), qPrintable(why));
    // Read first, as the click flips the switch: if it were already on, an unconditional click
    // would turn it off.
    if (!switchChecked(QStringLiteral("Enable startup read")))
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable startup read"), &why), qPrintable(why));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Status read interval [ms]"), typed));
    QVERIFY(m_gui.clickSave());
    QTRY_VERIFY(m_gui.openBox());
    QCOMPARE(m_gui.boxText(m_gui.openBox()), QStringLiteral("Invalid status read interval! / Enter a value >= 200ms"));
    QVERIFY(m_gui.answerBox("btnOk"));
    // The editor is left open with the refused text in it; the next opening starts again from the
    // first page.
    QCOMPARE(m_gui.navTitle(), QStringLiteral("KNX driver"));
    QCOMPARE(storedBaosBus(), stored);
}

// The lowest interval the editor takes.
void JourneyDateTime::busStartupReadSaved()
{
    // If 200 were already stored, expectFinalBus would pass even if the save did nothing.
    QVERIFY(storedBaosBus().value(QStringLiteral("init_loop_interval")).toString() != QLatin1String("200"));
    QString why;
    QVERIFY2(openBusEditor(&why), qPrintable(why));
    if (!switchChecked(QStringLiteral("Enable startup read")))
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Enable startup read"), &why), qPrintable(why));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Status read interval [ms]"), QStringLiteral("200")));
    QVERIFY(saveAndWaitForWizardEnd());
    expectFinalBus();
}

bool JourneyDateTime::openExportImport(QString *why)
{
    if (!m_gui.openPrefs()) {
        *why = QStringLiteral("the settings button does not open the preferences");
        return false;
    }
    m_gui.backToFirstPage();
    return m_gui.openEntry(QStringLiteral("Configuration"), why) && m_gui.openEntry(QStringLiteral("Export/Import"), why);
}

// The project exported through its page, for the next phases.
void JourneyDateTime::projectExported()
{
    QString why;
    QVERIFY2(openExportImport(&why), qPrintable(why));
    const QString path = sharedFile(ExportFile);
    // The answer is given before the click, so that it is ready when the export asks for a file.
    m_gui.answerFileDialog(path);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QVERIFY2(JourneyDriver::waitUntil([&] { return QFile::exists(path); }, 20000), qPrintable(path));
    // The update hint of the BAOS mode follows the export.
    if (JourneyDriver::waitUntil([&] { return m_gui.windowShowsText(QStringLiteral("Sofware Update")); }, 5000))
        QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QVERIFY(m_gui.waitForInterface());
    // Done once the interface is back, as it reads the exported file in full; the result waits in
    // the shared folder for the import.
    QVERIFY2(writeForeignExport(path, sharedFile(ForeignFile), &why), qPrintable(why));
}

// A project from elsewhere whose time interval is 10000 minutes, imported
// through the page: the synchronisation page shows the interval as it
// came and refuses to save it with its box; nothing is cut to 9999. A
// valid interval then saves.
void JourneyDateTime::importedIntervalAboveMaximumRefused()
{
    QString why;
    QVERIFY2(openExportImport(&why), qPrintable(why));
    m_gui.answerFileDialog(sharedFile(ForeignFile));
    // Set up before the click, so that no status change of the reload is missed.
    QSignalSpy interfaceStatus(m_gui.core(), &AppCore::appGuiStatusChanged);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QVERIFY2(StoredProject::waitFor([] { return storedClock().value(QStringLiteral("time_to_write")).toInt() == 10000; },
                                    30000),
             qPrintable(QString::fromUtf8(QJsonDocument(storedClock()).toJson(QJsonDocument::Compact))));
    // The file is written before the project loads anew: the interface is
    // back once it has loaded.
    QVERIFY(JourneyDriver::waitUntil([&] { return JourneyDriver::reloadSeen(interfaceStatus); }, 30000));
    QVERIFY(m_gui.waitForInterface());
    m_gui.leavePrefs();

    QVERIFY2(openSyncPage(&why), qPrintable(why));
    // The field shows a loaded value with all five digits, though it takes no more than four from
    // typing, as fiveDigitsNotTaken shows.
    QCOMPARE(fieldText(TimeRow), QStringLiteral("10000"));
    QVERIFY(m_gui.clickSave());
    QTRY_VERIFY(m_gui.openBox());
    QCOMPARE(m_gui.boxText(m_gui.openBox()), RefusedTitle + QStringLiteral(" / ") + RefusedText);
    QVERIFY(m_gui.answerBox("btnOk"));
    QCOMPARE(m_gui.navTitle(), SyncTitle);
    QCOMPARE(fieldText(TimeRow), QStringLiteral("10000"));
    // Only after a pending write does the unchanged 10000 show that the refused save stored
    // nothing, neither 9999 nor another value.
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(storedClock().value(QStringLiteral("time_to_write")).toInt(), 10000);

    QVERIFY(m_gui.typeIntoEntry(TimeRow, QStringLiteral("120")));
    QVERIFY(saveAndWaitForWizardEnd());
    QVERIFY(!m_gui.openBox());
    QVERIFY2(StoredProject::waitFor([] { return storedClock().value(QStringLiteral("time_to_write")).toInt() == 120; }),
             qPrintable(QString::fromUtf8(QJsonDocument(storedClock()).toJson(QJsonDocument::Compact))));
}

// Switched off, the synchronisation takes its datapoints with it.
void JourneyDateTime::switchedOffDropsDatapoints()
{
    // Collected before switching off, since the clock's fields are emptied by it and the keys
    // could not be read afterwards.
    QStringList keys;
    for (const ClockPoint &point : ClockPoints)
        keys << storedClock().value(point.field).toString();
    // An empty key would name no datapoint, and the last loop would then prove nothing about it.
    QVERIFY(!keys.contains(QString()));
    QString why;
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    QVERIFY2(m_gui.toggleEntrySwitch(EnableRow, &why), qPrintable(why));
    QTRY_VERIFY(rowDisabled(TimeRow));
    QVERIFY(saveAndWaitForWizardEnd());
    QVERIFY2(StoredProject::waitFor([&] {
                 const QJsonObject clock = storedClock();
                 for (const ClockPoint &point : ClockPoints) {
                     if (!clock.value(point.field).toString().isEmpty())
                         return false;
                 }
                 return !clock.value(QStringLiteral("enabled")).toBool();
             }),
             qPrintable(QString::fromUtf8(QJsonDocument(storedClock()).toJson(QJsonDocument::Compact))));
    // Looked up without another wait, so this relies on the datapoints leaving the file together
    // with the clock's fields.
    for (const QString &key : keys)
        QVERIFY2(StoredProject::at(QStringLiteral("items/objects_list/") + key).isUndefined(), qPrintable(key));
}

void JourneyDateTime::expectFinalClock()
{
    QVERIFY2(StoredProject::waitFor([] {
                 // One reading per poll, so that the three intervals and the switch are judged on
                 // the same state of the file.
                 const QJsonObject clock = storedClock();
                 for (const Interval &interval : FinalIntervals) {
                     if (clock.value(interval.field).toInt() != interval.minutes)
                         return false;
                 }
                 return clock.value(QStringLiteral("enabled")).toBool();
             }),
             qPrintable(QString::fromUtf8(QJsonDocument(storedClock()).toJson(QJsonDocument::Compact))));
    QCOMPARE(storedClock().value(QStringLiteral("mode")).toInt(), 0);
    QString why;
    QVERIFY2(openSyncPage(&why), qPrintable(why));
    QVERIFY(switchChecked(EnableRow));
    for (const Interval &interval : FinalIntervals) {
        QCOMPARE(fieldText(interval.row), QString::number(interval.minutes));
        QVERIFY(!rowDisabled(interval.row));
    }
    // Leaves without saving, so that the check itself changes nothing.
    QVERIFY(m_gui.goBack());
}

// Serves right after the save and again after the restart, so both are held to the same values.
void JourneyDateTime::expectFinalBus()
{
    QVERIFY2(StoredProject::waitFor([] {
                 // This interval is stored as text, unlike the clock's intervals, hence the
                 // comparison with a string.
                 return storedBaosBus().value(QStringLiteral("init_loop_interval")).toString() == QLatin1String("200");
             }),
             qPrintable(QString::fromUtf8(QJsonDocument(storedBaosBus()).toJson(QJsonDocument::Compact))));
    QCOMPARE(storedBaosBus().value(QStringLiteral("type")).toString(), QStringLiteral("USB"));
    QString why;
    QVERIFY2(openBusEditor(&why), qPrintable(why));
    QVERIFY(switchChecked(QStringLiteral("Enable startup read")));
    QCOMPARE(fieldText(QStringLiteral("Status read interval [ms]")), QStringLiteral("200"));
    QVERIFY(m_gui.goBack());
}

void JourneyDateTime::settingsAfterRestart()
{
    // A failed check returns only from the helper it stands in, so the bus is still checked when
    // the clock fails.
    expectFinalClock();
    expectFinalBus();
}

int main(int argc, char **argv)
{
    // The first two phases share a home, which makes the second a restart on the same data; the
    // third has its own and gets the project only through the exported file. The slots are named
    // by strings, so a renamed slot has to be renamed here too.
    return JourneyRun::run<JourneyDateTime>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"synchronisationSwitchedOn", "intervalsSaved", "fiveDigitsNotTaken", "clockDatapointsMade",
           "busStartupReadRefused", "busStartupReadSaved", "projectExported"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"settingsAfterRestart"}},
         {QStringLiteral("imported project"), JourneyRun::SecondHome, {"importedIntervalAboveMaximumRefused", "switchedOffDropsDatapoints"}}});
}

#include "tst_journey_datetime.moc"
