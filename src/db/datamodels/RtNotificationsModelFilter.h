/*
 * Three independent integer criteria, all starting at 0 for no restriction, narrow one list, and a
 * row shows when it meets all of them. QML changes them through the properties or through the
 * argument-free show methods.
 */
#pragma once

#include <QSortFilterProxyModel>

// The notification centre's view of the realtime notifications: newest
// first (by the row's time stamp), filtered by type, verbosity and read
// state. A filter value outside its enum lets every row pass.
class RtNotificationsModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int typeFilter READ getTypeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(int verbosityFilter READ getVerbosityFilter WRITE setVerbosityFilter NOTIFY verbosityFilterChanged)
    Q_PROPERTY(int readFilter READ getReadFilter WRITE setReadFilter NOTIFY readFilterChanged)

public:
    // The properties are plain ints, so these numbers are the values that QML assigns and
    // compares.
    enum TypeFilter { TYPEFILTER_ALL = 0, TYPEFILTER_SYSTEM = 1, TYPEFILTER_USER = 2 };
    Q_ENUM(TypeFilter)
    enum VerbosityFilter {
        // The numbering belongs to the filter alone; filterAcceptsRow() maps each number to a
        // verbosity word.
        VERBOSITYFILTER_ALL = 0,
        VERBOSITYFILTER_ALARM = 1,
        VERBOSITYFILTER_WARNING = 2,
        VERBOSITYFILTER_INFORMATION = 3
    };
    Q_ENUM(VerbosityFilter)
    enum ReadFilter { READFILTER_ALL = 0, READFILTER_NEW = 1, READFILTER_READ = 2 };
    Q_ENUM(ReadFilter)

    explicit RtNotificationsModelFilter(QObject *parent = nullptr);

    int getTypeFilter() const { return typeFilter; }
    void setTypeFilter(int value);
    int getVerbosityFilter() const { return verbosityFilter; }
    void setVerbosityFilter(int value);
    int getReadFilter() const { return readFilter; }
    void setReadFilter(int value);

    // Sets all three criteria back to 0; the show methods below change one and leave the other two
    // as they are.
    Q_INVOKABLE void resetFilter();
    Q_INVOKABLE void readFilterShowAll();
    Q_INVOKABLE void readFilterShowOnlyNew();
    Q_INVOKABLE void readFilterShowOnlyRead();
    Q_INVOKABLE void typeFilterShowAll();
    Q_INVOKABLE void typeFilterShowSystem();
    Q_INVOKABLE void typeFilterShowUser();
    Q_INVOKABLE void verbosityFilterShowAll();
    Q_INVOKABLE void verbosityFilterShowInformation();
    Q_INVOKABLE void verbosityFilterShowWarning();
    Q_INVOKABLE void verbosityFilterShowAlarm();

signals:
    // The signals carry the new value and come only on a real change, before the rows are filtered
    // again.
    void typeFilterChanged(int typeFilter);
    void verbosityFilterChanged(int verbosityFilter);
    void readFilterChanged(int readFilter);

protected:
    // The base class calls both overrides with positions in the source model, not in the filtered
    // view.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int typeFilter = TYPEFILTER_ALL;
    int verbosityFilter = VERBOSITYFILTER_ALL;
    int readFilter = READFILTER_ALL;
};
