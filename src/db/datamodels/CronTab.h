#ifndef CRONTAB_H
#define CRONTAB_H

#include <QObject>
#include <QString>
#include <QVariantList>

// Reads the six-field time pattern of a scheduler task
// ("minute hour day-of-month month day-of-week year", "*" for free):
// its repetition kind, the monthly form, the weekdays it names and the
// one-line text shown in the task lists. Keeps no state.
class CronTab : public QObject
{
    Q_OBJECT

public:
    enum Repetition {
        CRON_DAILY = 0,
        CRON_WEEKLY = 1,
        CRON_MONTHLY = 2,
        CRON_YEARLY = 3,
        CRON_ONCE = 4
    };
    Q_ENUM(Repetition)

    enum MonthlyType {
        MONTHLY_DAY = 0,
        MONTHLY_WEEKDAY = 1
    };
    Q_ENUM(MonthlyType)

    explicit CronTab(QObject *parent = nullptr);
    ~CronTab() override;

    Q_INVOKABLE int getRepetition(const QString &pattern);
    Q_INVOKABLE int getMonthlyType(const QString &pattern);
    Q_INVOKABLE QString getRepetitionDescription(const QString &pattern);
    Q_INVOKABLE QString getWeekdayDescription(const QString &weekdayStr, bool allUpper);
    Q_INVOKABLE QString getWeekNr(const QString &dayStr);
    Q_INVOKABLE QVariantList getWeekdayList(const QString &pattern);
};

#endif // CRONTAB_H
