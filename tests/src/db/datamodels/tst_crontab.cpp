// CronTab reads the six-field time pattern of scheduler tasks: repetition
// kind, monthly form, weekdays and the one-line task text, for cron and
// astro tasks alike; malformed patterns fall back instead of failing.
#include "CronTab.h"
#include "DbMan.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// translate() demands this start and cuts it off, so that the keys in texts() hold just the part
// that differs.
const QString CommentPrefix =
    QStringLiteral("Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - ");

// Answers only for context "QObject" and the exact comment of each text,
// so a text with the wrong context or comment stays untranslated.
class GermanTaskTranslator : public QTranslator
{
public:
    // A null string means "no translation here": Qt then asks the next translator and at last
    // shows the source text. That makes a wrong context or comment visible as English text in the
    // compared result.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n)
        const QString comment = QString::fromUtf8(disambiguation);
        if (qstrcmp(context, "QObject") != 0 || !comment.startsWith(CommentPrefix))
            return QString();
        // The comment is part of the key because the source text alone is ambiguous: "every" has
        // four German forms here. With the comment ending in "Task summary repetition 'weekly'"
        // the key is "every|Task summary repetition 'weekly'" and the result "jeden".
        const QString key = QString::fromUtf8(sourceText) + QLatin1Char('|') + comment.mid(CommentPrefix.size());
        return texts().value(key);
    }

    // A QTranslator without a loaded file calls itself empty, and installTranslator() returns
    // false for an empty one, which would stop translatedTexts() at its first check.
    bool isEmpty() const override { return false; }

private:
    static QHash<QString, QString> texts()
    {
        return {
            {QStringLiteral("invalid pattern|Task summary invalid pattern"), QStringLiteral("ungültiges Muster")},
            {QStringLiteral("daily|Task summary repetition 'daily'"), QStringLiteral("täglich")},
            {QStringLiteral("every|Task summary repetition 'weekly'"), QStringLiteral("jeden")},
            {QStringLiteral("every|Task summary repetition 'every weekday of month'"), QStringLiteral("an jedem")},
            {QStringLiteral("every|Task summary repetition 'every day of month'"), QStringLiteral("am")},
            {QStringLiteral("every|Task summary repetition 'every year'"), QStringLiteral("jährlich am")},
            {QStringLiteral("of every month|Task summary repetition 'every day of month' post description"),
             QStringLiteral("jedes Monats")},
            {QStringLiteral("day|Task summary repetition 'day' of month"), QStringLiteral("Tag")},
            {QStringLiteral("once|Task summary repetition 'once'"), QStringLiteral("einmalig am")},
            {QStringLiteral("Mo|Task summary weekday 'Monday'"), QStringLiteral("Mo")},
            {QStringLiteral("Tu|Task summary weekday 'Tuesday'"), QStringLiteral("Di")},
            {QStringLiteral("We|Task summary weekday 'Wednesday'"), QStringLiteral("Mi")},
            {QStringLiteral("Th|Task summary weekday 'Thursday'"), QStringLiteral("Do")},
            {QStringLiteral("Fr|Task summary weekday 'Friday'"), QStringLiteral("Fr")},
            {QStringLiteral("Sa|Task summary weekday 'Saturday'"), QStringLiteral("Sa")},
            {QStringLiteral("Su|Task summary weekday 'Sunday'"), QStringLiteral("So")},
            {QStringLiteral("1st|Task summary weekday 1st occurrence in month"), QStringLiteral("1.")},
            {QStringLiteral("2nd|Task summary weekday 2nd occurrence in month"), QStringLiteral("2.")},
            {QStringLiteral("3rd|Task summary weekday 3rd occurrence in month"), QStringLiteral("3.")},
            {QStringLiteral("4th|Task summary weekday 4th occurrence in month"), QStringLiteral("4.")},
        };
    }
};

// Seven booleans, Sunday first, written as "0"/"1" characters.
QString daysOf(const QVariantList &list)
{
    // Position 0 is Sunday and position 6 Saturday, so "0101010" reads as Monday, Wednesday and
    // Friday.
    QString text;
    for (const QVariant &day : list)
        text += day.toBool() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The bindings run while the object is created, so a method that QML can't call, or an enum value
// it can't see, shows up in the properties read by qmlEnumsAndCalls().
const QByteArray QmlDocument = R"(
import QtQml 2.15
import Core.Models 1.0

QtObject {
    property CronTab tab: CronTab {}
    property int weekly: CronTab.CRON_WEEKLY
    property int once: CronTab.CRON_ONCE
    property int monthlyWeekday: CronTab.MONTHLY_WEEKDAY
    property int repetition: tab.getRepetition("0 8 8-14 * 2 *")
    property int monthlyType: tab.getMonthlyType("0 8 8-14 * 2 *")
    property string description: tab.getRepetitionDescription("30 7 * * 1,3,5 *")
    property string days: tab.getWeekdayDescription("7,1", false)
    property string weekNr: tab.getWeekNr("22-28")
    property var weekdays: tab.getWeekdayList("0 8 * * 7,1 *")
}
)";

} // namespace

class TestCronTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pattern_data();
    void pattern();
    void weekdayDescription_data();
    void weekdayDescription();
    void weekNr_data();
    void weekNr();
    void translatedTexts_data();
    void translatedTexts();
    void qmlEnumsAndCalls();

private:
    // Shared by the tests that call CronTab from C++. The expected values of a row assume that
    // earlier calls leave nothing behind.
    CronTab cron;
};

void TestCronTab::initTestCase()
{
    // Month names follow the default locale, so it is fixed here; otherwise "24.December" would
    // depend on the language of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCronTab::cleanup()
{
    // QtTest runs this after each data row, also after a failed one, so the German locale set by
    // translatedTexts() doesn't reach later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCronTab::pattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("repetition");
    QTest::addColumn<int>("monthlyType");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("weekdays"); // Sunday first

    // Plain int copies of the enum values, since the type of a value streamed into a row has to
    // match its column, declared as int.
    const int daily = CronTab::CRON_DAILY;
    const int weekly = CronTab::CRON_WEEKLY;
    const int monthly = CronTab::CRON_MONTHLY;
    const int yearly = CronTab::CRON_YEARLY;
    const int once = CronTab::CRON_ONCE;
    const int day = CronTab::MONTHLY_DAY;
    const int weekday = CronTab::MONTHLY_WEEKDAY;
    const QString all = QStringLiteral("1111111");
    const QString invalid = QStringLiteral("invalid pattern");

    // Cron tasks.
    QTest::newRow("weekly list") << "30 7 * * 1,3,5 *" << weekly << day << "every MO, WE, FR" << "0101010";
    // Sunday may be written as 0 or as 7; both set the first flag.
    QTest::newRow("weekly sunday as 0") << "0 6 * * 0 *" << weekly << day << "every SU" << "1000000";
    // The text runs from Monday to Sunday whatever the order in the pattern, and the repeated 3
    // counts once. The flags start with Sunday, so the same days give "1101000".
    QTest::newRow("weekly unsorted, repeated") << "0 6 * * 7,3,1,3 *" << weekly << day << "every MO, WE, SU"
                                               << "1101000";
    // A full list of days is still weekly; it takes a "*" in the weekday field to make the task
    // daily.
    QTest::newRow("weekly every day") << "0 6 * * 1,2,3,4,5,6,7 *" << weekly << day
                                      << "every MO, TU, WE, TH, FR, SA, SU" << all;
    // With a free day field, a set weekday decides for weekly before month or year are considered.
    // The 5 for May, and the 2021 in the next row, leave no trace in the text.
    QTest::newRow("weekly before month") << "0 8 * 5 1 *" << weekly << day << "every MO" << "0100000";
    QTest::newRow("weekly before month and year") << "0 8 * 5 1 2021" << weekly << day << "every MO" << "0100000";
    // The two blanks enclose an empty fifth field, so there are still six. Empty is not "*", hence
    // weekly, but without a day: the text ends after "every " and no flag is set.
    QTest::newRow("weekly empty day list") << "0 8 * *  *" << weekly << day << "every " << "0000000";
    // Seven days in a row contain each weekday exactly once, so the range 1-7 joined with weekday
    // 5 means the first Friday. The ranges 8-14, 15-21 and 22-28 give the 2nd to 4th in the same
    // way.
    QTest::newRow("monthly 1st weekdays") << "0 8 1-7 * 1,5 *" << monthly << weekday
                                          << "every 1st MO, FR of every month" << "0100010";
    QTest::newRow("monthly 2nd weekday") << "0 8 8-14 * 2 *" << monthly << weekday << "every 2nd TU of every month"
                                         << "0010000";
    QTest::newRow("monthly 3rd weekday") << "0 8 15-21 * 6 *" << monthly << weekday
                                         << "every 3rd SA of every month" << "0000001";
    QTest::newRow("monthly 4th weekday") << "0 8 22-28 * 7 *" << monthly << weekday
                                         << "every 4th SU of every month" << "1000000";
    QTest::newRow("monthly day") << "0 8 15 * * *" << monthly << day << "every 15. day of every month" << all;
    // 29-31 is none of the four week ranges, so the monthly form falls back to the day and the
    // range is printed as it stands. Monday is missing from the text but still set in the flags.
    QTest::newRow("monthly other range") << "0 8 29-31 * 1 *" << monthly << day
                                         << "every 29-31. day of every month" << "0100000";
    QTest::newRow("yearly") << "0 8 24 12 * *" << yearly << day << "every 24.December" << all;
    QTest::newRow("yearly free day") << "0 8 * 5 * *" << yearly << day << "every *.May" << all;
    // With both day and month set the task is yearly, even where the day is a week range. The
    // weekday then shows in the flags but not in the text, and the monthly form stays at the day.
    QTest::newRow("yearly week range") << "0 8 1-7 5 1 *" << yearly << day << "every 1-7.May" << "0100000";
    // A number outside 1 to 12 has no month name, so the text stops after the dot.
    QTest::newRow("yearly month 13") << "0 8 24 13 * *" << yearly << day << "every 24." << all;
    QTest::newRow("yearly month 0") << "0 8 24 0 * *" << yearly << day << "every 24." << all;
    // A month that isn't a number at all gives January, unlike the numbers 0 and 13, which give no
    // name.
    QTest::newRow("yearly month not a number") << "0 8 24 May * *" << yearly << day << "every 24.January" << all;
    QTest::newRow("once") << "0 8 24 12 * 2021" << once << day << "once 24.December 2021" << all;
    QTest::newRow("once free day") << "0 8 * 2 * 2030" << once << day << "once *.February 2030" << all;
    QTest::newRow("daily") << "0 8 * * * *" << daily << day << "daily" << all;
    // A year alone doesn't make a task "once": with day, month and weekday free it stays daily.
    QTest::newRow("daily with year") << "0 8 * * * 2021" << daily << day << "daily" << all;

    // Astro tasks: minute and hour are free and play no part.
    QTest::newRow("astro daily") << "* * * * * *" << daily << day << "daily" << all;
    QTest::newRow("astro weekly") << "* * * * 1,2,3,4,5 *" << weekly << day << "every MO, TU, WE, TH, FR"
                                  << "0111110";
    QTest::newRow("astro monthly weekday") << "* * 8-14 * 3 *" << monthly << weekday
                                           << "every 2nd WE of every month" << "0001000";
    QTest::newRow("astro monthly day") << "* * 1 * * *" << monthly << day << "every 1. day of every month" << all;
    QTest::newRow("astro yearly") << "* * 1 1 * *" << yearly << day << "every 1.January" << all;
    QTest::newRow("astro once") << "* * 31 10 * 2030" << once << day << "once 31.October 2030" << all;

    // Malformed input from the panel database.
    QTest::newRow("four fields") << "0 8 * *" << daily << day << invalid << all;
    // Exactly six fields are needed. Other counts give daily, the day form and all seven flags, so
    // the text "invalid pattern" is what tells them from a real daily task.
    QTest::newRow("seven fields") << "0 8 8-14 * 2 * 1" << daily << day << invalid << all;
    QTest::newRow("empty") << "" << daily << day << invalid << all;
    // The pattern is split at every single blank and not trimmed: the blank in front adds an empty
    // field, which makes seven. A blank at the end or a doubled one does the same.
    QTest::newRow("leading blank") << " 0 8 8-14 * 2 *" << daily << day << invalid << all;
    QTest::newRow("trailing blank") << "0 8 8-14 * 2 * " << daily << day << invalid << all;
    QTest::newRow("double blank") << "0  8 * * 1 *" << daily << day << invalid << all;
    // Tabs don't separate fields, so this is one single field.
    QTest::newRow("tabs") << "0\t8\t*\t*\t1\t*" << daily << day << invalid << all;
    QTest::newRow("garbage") << "@@@ \xc3\xa9" << daily << day << invalid << all;
    // Five blanks enclose six empty fields, so the count is right. None of them is "*", so the
    // year counts as set and gives "once"; the empty month is not a number and becomes January,
    // while day and year print as nothing.
    QTest::newRow("six empty fields") << "     " << once << day << "once .January " << "0000000";
    // Weekdays are understood as numbers only. The field is set, so the task is weekly, but
    // neither name yields a day.
    QTest::newRow("day names") << "0 8 * * MON,sun *" << weekly << day << "every " << "0000000";
    // The range 8-14 is enough for the weekday form; the unknown "x" leaves an empty day list
    // between the two blanks.
    QTest::newRow("unknown weekday in monthly") << "0 8 8-14 * x *" << monthly << weekday << "every 2nd  of every month"
                                      << "0000000";
    QTest::newRow("days out of range") << "0 8 * * 8,9,-1 *" << weekly << day << "every " << "0000000";
}

void TestCronTab::pattern()
{
    QFETCH(QString, pattern);
    QFETCH(int, repetition);
    QFETCH(int, monthlyType);
    QFETCH(QString, description);
    QFETCH(QString, weekdays);

    QCOMPARE(cron.getRepetition(pattern), repetition);
    QCOMPARE(cron.getMonthlyType(pattern), monthlyType);
    QCOMPARE(cron.getRepetitionDescription(pattern), description);
    const QVariantList list = cron.getWeekdayList(pattern);
    QCOMPARE(list.size(), 7);
    // The type is checked on its own because toBool() in daysOf() would accept numbers as well and
    // hide a wrong type.
    for (const QVariant &dayValue : list)
        QCOMPARE(dayValue.userType(), int(QMetaType::Bool));
    QCOMPARE(daysOf(list), weekdays);
}

void TestCronTab::weekdayDescription_data()
{
    QTest::addColumn<QString>("weekdayStr");
    QTest::addColumn<bool>("allUpper");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sunday 7 and monday") << "7,1" << false << "Mo, Su";
    QTest::newRow("sunday 0 upper") << "0" << true << "SU";
    // 0 and 7 are the same day, so Sunday is listed once.
    QTest::newRow("sunday 0 and 7 once") << "0,7" << false << "Su";
    QTest::newRow("all days") << "*" << false << "Mo, Tu, We, Th, Fr, Sa, Su";
    QTest::newRow("all days upper") << "*" << true << "MO, TU, WE, TH, FR, SA, SU";
    QTest::newRow("weekdays without sunday") << "5,6,4" << false << "Th, Fr, Sa";
    QTest::newRow("repeated day") << "3,3,3" << true << "WE";
    QTest::newRow("empty part") << "1,,2" << false << "Mo, Tu";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("out of range") << "8,9,-1,10" << false << "";
    // Parts are not trimmed: " 1" and "2 " both match no day, and nothing is left.
    QTest::newRow("blank in part") << " 1,2 " << false << "";
    // "*" means all days only when it is the whole text; inside a list it is an unknown part and
    // is skipped, which leaves Monday.
    QTest::newRow("star inside list") << "*,1" << false << "Mo";
}

void TestCronTab::weekdayDescription()
{
    QFETCH(QString, weekdayStr);
    QFETCH(bool, allUpper);
    QFETCH(QString, expected);

    QCOMPARE(cron.getWeekdayDescription(weekdayStr, allUpper), expected);
}

void TestCronTab::weekNr_data()
{
    QTest::addColumn<QString>("dayStr");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1st") << "1-7" << "1st";
    QTest::newRow("2nd") << "8-14" << "2nd";
    QTest::newRow("3rd") << "15-21" << "3rd";
    QTest::newRow("4th") << "22-28" << "4th";
    QTest::newRow("29-31") << "29-31" << "(?)";
    // The text must equal one of the four ranges. 8 lies within 8-14 and still gives "(?)", as
    // does the range with a blank inside.
    QTest::newRow("single day") << "8" << "(?)";
    QTest::newRow("free") << "*" << "(?)";
    QTest::newRow("empty") << "" << "(?)";
    QTest::newRow("blank inside") << "8 -14" << "(?)";
}

void TestCronTab::weekNr()
{
    QFETCH(QString, dayStr);
    QFETCH(QString, expected);

    QCOMPARE(cron.getWeekNr(dayStr), expected);
}

void TestCronTab::translatedTexts_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // The translator knows just "Mi", so "MI" shows that the day names are put in capitals after
    // translation, not before.
    QTest::newRow("weekly") << "30 7 * * 1,3,7 *" << "jeden MO, MI, SO";
    QTest::newRow("monthly weekday") << "0 8 8-14 * 2 *" << "an jedem 2. DI jedes Monats";
    QTest::newRow("monthly day") << "0 8 15 * * *" << "am 15. Tag jedes Monats";
    QTest::newRow("yearly") << "0 8 24 12 * *" << "jährlich am 24.Dezember";
    // "März" isn't in the translator's table; month names come from the default locale, which is
    // why the test switches both.
    QTest::newRow("once") << "0 8 24 3 * 2021" << "einmalig am 24.März 2021";
    QTest::newRow("daily") << "0 8 * * * *" << "täglich";
    QTest::newRow("invalid") << "0 8 * *" << "ungültiges Muster";
}

void TestCronTab::translatedTexts()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    GermanTaskTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Both texts are built while translator and locale are German and compared after the
    // translator is removed, as a failing QCOMPARE returns at once. The locale is left to
    // cleanup().
    const QString description = cron.getRepetitionDescription(pattern);
    const QString days = cron.getWeekdayDescription(QStringLiteral("*"), false);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(description, expected);
    QCOMPARE(days, QStringLiteral("Mo, Di, Mi, Do, Fr, Sa, So"));
}

void TestCronTab::qmlEnumsAndCalls()
{
    // Has to come before the component is compiled, since the document's import of Core.Models is
    // resolved then.
    DbMan::registerQmlTypes();

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The text comes from QmlDocument, so Test.qml needn't exist; its URL serves as the base for
    // relative paths and as the name in error messages.
    component.setData(QmlDocument, QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("Test.qml"))));
    // create() gives null if the document fails to compile, and the next line then prints the
    // reasons. The caller owns the object; declared after the engine, it is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));

    QCOMPARE(object->property("weekly").toInt(), int(CronTab::CRON_WEEKLY));
    QCOMPARE(object->property("once").toInt(), int(CronTab::CRON_ONCE));
    QCOMPARE(object->property("monthlyWeekday").toInt(), int(CronTab::MONTHLY_WEEKDAY));
    QCOMPARE(object->property("repetition").toInt(), int(CronTab::CRON_MONTHLY));
    QCOMPARE(object->property("monthlyType").toInt(), int(CronTab::MONTHLY_WEEKDAY));
    QCOMPARE(object->property("description").toString(), QStringLiteral("every MO, WE, FR"));
    QCOMPARE(object->property("days").toString(), QStringLiteral("Mo, Su"));
    QCOMPARE(object->property("weekNr").toString(), QStringLiteral("4th"));
    // "7,1" is Sunday and Monday, the first two flags.
    QCOMPARE(daysOf(object->property("weekdays").toList()), QStringLiteral("1100000"));
}

// Supplies main() with an application object, which installTranslator() and the QML engine need.
// The moc file follows because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestCronTab)
#include "tst_crontab.moc"
