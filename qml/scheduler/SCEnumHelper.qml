import QtQuick 2.12

// The repetition and monthly kinds of a task pattern, as plain numbers.
QtObject {
    readonly property int _CRON_DAILY: 0
    readonly property int _CRON_WEEKLY: 1
    readonly property int _CRON_MONTHLY: 2
    readonly property int _CRON_YEARLY: 3
    readonly property int _CRON_ONCE: 4
    readonly property int _MONTHLY_DAY: 0
    readonly property int _MONTHLY_WEEKDAY: 1
}
