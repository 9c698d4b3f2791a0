/*
 * Turns a scheduler time pattern into its kind, weekday flags and display text. The methods that
 * take a whole pattern split it anew and expect six parts, so calls share no state and can come in
 * any order. getRepetition() derives the kind from which date fields are free, getMonthlyType()
 * divides the monthly kind, and getRepetitionDescription() builds its sentence from both, with
 * helpers for weekdays and week numbers. Another number of parts leads to a default answer or the
 * invalid text.
 */
#include "CronTab.h"

#include <QLocale>
#include <QStringList>

namespace {

// Positions in the split pattern, so the order must stay that of the text; FieldCount comes out as
// 6.
enum Field { Minute = 0, Hour, DayOfMonth, Month, DayOfWeek, Year, FieldCount };

const QString Free = QStringLiteral("*");

// Empty parts are kept: "0 8 * *  *" has an empty day-of-week field.
QStringList splitPattern(const QString &pattern)
{
    // Every space separates, so a doubled one adds a part: "0  8 * * * *" gives seven parts and
    // fails the callers' size checks.
    return pattern.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

// Each of these seven-day blocks holds every weekday exactly once, so 8-14 with weekday 2 means
// the second Tuesday. The ranges must stay the same as in getWeekNr().
bool isWeekRange(const QString &dayOfMonth)
{
    return dayOfMonth == QLatin1String("1-7") || dayOfMonth == QLatin1String("8-14")
           || dayOfMonth == QLatin1String("15-21") || dayOfMonth == QLatin1String("22-28");
}

QString monthName(const QString &monthField)
{
    bool ok = false;
    int month = monthField.toInt(&ok, 10);
    // Text that is no number counts as month 1, while a number outside 1 to 12 gives an empty
    // name.
    if (!ok)
        month = 1;
    if (month < 1 || month > 12)
        return QString();
    return QLocale().monthName(month, QLocale::LongFormat);
}

} // namespace

CronTab::CronTab(QObject *parent)
    : QObject(parent)
{
}

CronTab::~CronTab() = default;

// The order of the tests matters, since later ones rely on earlier ones having failed. "0 8 * *
// 1,3 *" is weekly, "0 8 15 * * *" monthly, "0 8 24 12 * *" yearly, and the last one with 2030 as
// its year is once.
int CronTab::getRepetition(const QString &pattern)
{
    const QStringList fields = splitPattern(pattern);
    if (fields.size() != FieldCount)
        return CRON_DAILY;

    const QString &dom = fields.at(DayOfMonth);
    const QString &month = fields.at(Month);
    const QString &dow = fields.at(DayOfWeek);
    const QString &year = fields.at(Year);

    // Needs a free day of month: in "0 8 1-7 * 1 *" the weekday only narrows the day range, and
    // the pattern goes on to monthly. An empty weekday field is not "*", so it counts as weekly.
    if (dow != Free && dom == Free)
        return CRON_WEEKLY;
    if (dom != Free && month == Free)
        return CRON_MONTHLY;
    if (month != Free && year == Free)
        return CRON_YEARLY;
    if (month != Free && year != Free)
        return CRON_ONCE;
    // Reached with day, month and weekday all free; a fixed year alone still counts as daily.
    return CRON_DAILY;
}

int CronTab::getMonthlyType(const QString &pattern)
{
    const QStringList fields = splitPattern(pattern);
    // The weekday field is not looked at, so days 1-7 with weekday "*" also count as
    // MONTHLY_WEEKDAY.
    if (fields.size() == FieldCount && fields.at(Month) == Free && isWeekRange(fields.at(DayOfMonth)))
        return MONTHLY_WEEKDAY;
    return MONTHLY_DAY;
}

// The second argument of tr() is part of the key a translation is found by. Editing it detaches
// existing translations; it also lets the same word "every" be translated differently for each
// kind.
QString CronTab::getRepetitionDescription(const QString &pattern)
{
    const QStringList fields = splitPattern(pattern);
    // Checked here because getRepetition() answers CRON_DAILY for a malformed pattern, which would
    // then read as a daily task.
    if (fields.size() != FieldCount)
        return QObject::tr("invalid pattern",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary invalid pattern");

    const QString &dom = fields.at(DayOfMonth);
    const QString &dow = fields.at(DayOfWeek);

    switch (getRepetition(pattern)) {
    case CRON_WEEKLY:
        return QObject::tr("every",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary repetition 'weekly'")
               + QLatin1Char(' ') + getWeekdayDescription(dow, true);
    case CRON_MONTHLY: {
        const QString ofEveryMonth =
            QObject::tr("of every month",
                        "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                        "Task summary repetition 'every day of month' post description");
        // Before translation, "0 8 8-14 * 2 *" reads "every 2nd TU of every month", and "0 8 15 *
        // * *" takes the path below and reads "every 15. day of every month".
        if (getMonthlyType(pattern) == MONTHLY_WEEKDAY)
            return QObject::tr("every",
                               "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                               "Task summary repetition 'every weekday of month'")
                   + QLatin1Char(' ') + getWeekNr(dom) + QLatin1Char(' ') + getWeekdayDescription(dow, true)
                   + QLatin1Char(' ') + ofEveryMonth;
        return QObject::tr("every",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary repetition 'every day of month'")
               + QLatin1Char(' ') + dom + QStringLiteral(". ")
               + QObject::tr("day",
                             "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                             "Task summary repetition 'day' of month")
               + QLatin1Char(' ') + ofEveryMonth;
    }
    case CRON_YEARLY:
        return QObject::tr("every",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary repetition 'every year'")
               + QLatin1Char(' ') + dom + QLatin1Char('.') + monthName(fields.at(Month));
    case CRON_ONCE:
        return QObject::tr("once",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary repetition 'once'")
               + QLatin1Char(' ') + dom + QLatin1Char('.') + monthName(fields.at(Month)) + QLatin1Char(' ')
               + fields.at(Year);
    default:
        return QObject::tr("daily",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary repetition 'daily'");
    }
}

// Takes the weekday field alone, not a whole pattern. List items are compared whole, so "3,1"
// gives "Mo, We"; if no item is a known day number, the text is empty.
QString CronTab::getWeekdayDescription(const QString &weekdayStr, bool allUpper)
{
    const QStringList days = weekdayStr.split(QLatin1Char(','), Qt::KeepEmptyParts);
    const bool all = weekdayStr == Free;
    const QString separator = QStringLiteral(", ");

    // Monday to Sunday, whatever the order of the list.
    QString text;
    if (all || days.contains(QStringLiteral("1")))
        text += QObject::tr("Mo",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Monday'")
                + separator;
    if (all || days.contains(QStringLiteral("2")))
        text += QObject::tr("Tu",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Tuesday'")
                + separator;
    if (all || days.contains(QStringLiteral("3")))
        text += QObject::tr("We",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Wednesday'")
                + separator;
    if (all || days.contains(QStringLiteral("4")))
        text += QObject::tr("Th",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Thursday'")
                + separator;
    if (all || days.contains(QStringLiteral("5")))
        text += QObject::tr("Fr",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Friday'")
                + separator;
    if (all || days.contains(QStringLiteral("6")))
        text += QObject::tr("Sa",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Saturday'")
                + separator;
    // Sunday may be written as 0 or 7, and the joint test adds it once even for "0,7". As the last
    // day it needs no separator.
    if (all || days.contains(QStringLiteral("0")) || days.contains(QStringLiteral("7")))
        text += QObject::tr("Su",
                            "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                            "Task summary weekday 'Sunday'");

    // Applies when Sunday is absent: "Mo, We, " loses its last two characters.
    if (text.endsWith(separator))
        text.chop(separator.size());
    return allUpper ? text.toUpper() : text;
}

QString CronTab::getWeekNr(const QString &dayStr)
{
    if (dayStr == QLatin1String("1-7"))
        return QObject::tr("1st",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary weekday 1st occurrence in month");
    if (dayStr == QLatin1String("8-14"))
        return QObject::tr("2nd",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary weekday 2nd occurrence in month");
    if (dayStr == QLatin1String("15-21"))
        return QObject::tr("3rd",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary weekday 3rd occurrence in month");
    if (dayStr == QLatin1String("22-28"))
        return QObject::tr("4th",
                           "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - "
                           "Task summary weekday 4th occurrence in month");
    return QStringLiteral("(?)");
}

// The result has seven booleans with Sunday first, unlike the Monday-first text: "1,7" gives true,
// true and then five times false.
QVariantList CronTab::getWeekdayList(const QString &pattern)
{
    const QStringList fields = splitPattern(pattern);
    // Without a weekday limit, and likewise for a malformed pattern, all days are on. An empty
    // weekday field goes on and gives seven times false.
    if (fields.size() != FieldCount || fields.at(DayOfWeek) == Free)
        return QVariantList{true, true, true, true, true, true, true};

    const QStringList days = fields.at(DayOfWeek).split(QLatin1Char(','), Qt::KeepEmptyParts);
    QVariantList list;
    list.append(days.contains(QStringLiteral("0")) || days.contains(QStringLiteral("7")));
    for (int day = 1; day <= 6; ++day)
        list.append(days.contains(QString::number(day)));
    return list;
}
