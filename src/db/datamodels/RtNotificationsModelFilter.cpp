/*
 * Decides which notification rows a view shows and in what order, by reading them through the
 * roles of RtNotificationsModel. Each setter stores one criterion, announces it and calls
 * invalidateFilter(), which makes the proxy run filterAcceptsRow() over the source rows again. A
 * row must pass the type, verbosity and read tests together. The named show methods call a setter
 * with a fixed value, while lessThan() alone settles the order.
 */
#include "RtNotificationsModelFilter.h"

#include "RtNotificationsModel.h"

#include "definition/type_notification_verbosity_t.h"

using database::definition::type_notification_verbosity_t;

// sort() stays in force for rows that arrive later, since a proxy keeps its order dynamically by
// default. Ascending is right for newest first because lessThan() is reversed.
RtNotificationsModelFilter::RtNotificationsModelFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Sorting is on as soon as a source model is set.
    sort(0, Qt::AscendingOrder);
}

void RtNotificationsModelFilter::setTypeFilter(int value)
{
    // An unchanged value ends here without a signal, so a two-way property binding cannot go round
    // in circles.
    if (typeFilter == value)
        return;
    typeFilter = value;
    // The field is written first, so a directly connected slot reads the new value from the
    // getter. The rows are still those of the old filter until the next step.
    emit typeFilterChanged(value);
    invalidateFilter();
}

void RtNotificationsModelFilter::setVerbosityFilter(int value)
{
    if (verbosityFilter == value)
        return;
    verbosityFilter = value;
    emit verbosityFilterChanged(value);
    invalidateFilter();
}

void RtNotificationsModelFilter::setReadFilter(int value)
{
    if (readFilter == value)
        return;
    readFilter = value;
    emit readFilterChanged(value);
    invalidateFilter();
}

void RtNotificationsModelFilter::resetFilter()
{
    // Each setter whose value really changes refilters by itself. From type 1, verbosity 3, read
    // 0, two setters refilter and the closing call adds a third pass.
    setTypeFilter(TYPEFILTER_ALL);
    setVerbosityFilter(VERBOSITYFILTER_ALL);
    setReadFilter(READFILTER_ALL);
    invalidateFilter();
}

void RtNotificationsModelFilter::readFilterShowAll()
{
    setReadFilter(READFILTER_ALL);
    // Refilters even when the setter returned early on an equal value, so choosing the same filter
    // again re-reads the rows. The other show methods do the same.
    invalidateFilter();
}

void RtNotificationsModelFilter::readFilterShowOnlyNew()
{
    setReadFilter(READFILTER_NEW);
    invalidateFilter();
}

void RtNotificationsModelFilter::readFilterShowOnlyRead()
{
    setReadFilter(READFILTER_READ);
    invalidateFilter();
}

void RtNotificationsModelFilter::typeFilterShowAll()
{
    setTypeFilter(TYPEFILTER_ALL);
    invalidateFilter();
}

void RtNotificationsModelFilter::typeFilterShowSystem()
{
    setTypeFilter(TYPEFILTER_SYSTEM);
    invalidateFilter();
}

void RtNotificationsModelFilter::typeFilterShowUser()
{
    setTypeFilter(TYPEFILTER_USER);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowAll()
{
    setVerbosityFilter(VERBOSITYFILTER_ALL);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowInformation()
{
    setVerbosityFilter(VERBOSITYFILTER_INFORMATION);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowWarning()
{
    setVerbosityFilter(VERBOSITYFILTER_WARNING);
    invalidateFilter();
}

void RtNotificationsModelFilter::verbosityFilterShowAlarm()
{
    setVerbosityFilter(VERBOSITYFILTER_ALARM);
    invalidateFilter();
}

bool RtNotificationsModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex row = source->index(sourceRow, 0, sourceParent);

    if (typeFilter != TYPEFILTER_ALL) {
        const QVariant type = source->data(row, RtNotificationsModel::ROLE_TYPE);
        // A row whose notification can no longer be read is dropped, but only while a criterion is
        // active. With all three at 0 nothing is read and the row passes.
        if (!type.isValid())
            return false;
        if (typeFilter == TYPEFILTER_SYSTEM && type.toString() != QLatin1String("system"))
            return false;
        if (typeFilter == TYPEFILTER_USER && type.toString() != QLatin1String("user"))
            return false;
    }

    if (verbosityFilter != VERBOSITYFILTER_ALL) {
        const QVariant verbosity = source->data(row, RtNotificationsModel::ROLE_VERBOSITY);
        if (!verbosity.isValid())
            return false;
        const QString word = verbosity.toString();
        // Each value keeps exactly one verbosity and is no threshold: the warning filter hides
        // alarms too. The words must equal the text the source gives for ROLE_VERBOSITY.
        if (verbosityFilter == VERBOSITYFILTER_ALARM && word != type_notification_verbosity_t::alarm.ToString())
            return false;
        if (verbosityFilter == VERBOSITYFILTER_WARNING && word != type_notification_verbosity_t::warning.ToString())
            return false;
        if (verbosityFilter == VERBOSITYFILTER_INFORMATION && word != type_notification_verbosity_t::info.ToString())
            return false;
    }

    if (readFilter != READFILTER_ALL) {
        const QVariant read = source->data(row, RtNotificationsModel::ROLE_READ);
        if (!read.isValid())
            return false;
        // New means that the read flag is false.
        if (readFilter == READFILTER_NEW && read.toBool())
            return false;
        if (readFilter == READFILTER_READ && !read.toBool())
            return false;
    }
    return true;
}

// Receives source indexes and puts the larger time stamp first: left 1700000200 against right
// 1700000100 gives true, so left comes earlier. Comparing numbers and not text keeps 1000 newer
// than 999.
bool RtNotificationsModelFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(RtNotificationsModel::ROLE_UNIXTIMESTAMP);
    const QVariant b = right.data(RtNotificationsModel::ROLE_UNIXTIMESTAMP);
    if (!a.isValid() || !b.isValid())
        return false;
    return a.toULongLong() > b.toULongLong();
}
