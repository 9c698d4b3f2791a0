/*
 * Lets QML steer row filtering through properties and invokable calls. Property setters store and
 * signal only on a real change. Some run the filter again at once, while those for the role map,
 * its AND/OR flag and the exact flag leave the rows alone until the filter next runs, so set these
 * first and then call update(). Row tests are const in Qt, which is why the caches they fill are
 * mutable.
 */
#ifndef DATAMODELFILTER_H
#define DATAMODELFILTER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

// Filter and sort model in front of a list view. FILTER_MODEL_PREFMODEL
// hides settings rows that are invisible or need a permission the current
// user lacks; FILTER_MODEL_DEFAULT filters any list model by a map of role
// names to patterns. A pattern that is no valid regular expression is
// matched as plain text.
class DataModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QByteArray filterRole READ filterRoleName WRITE setFilterRoleName NOTIFY filterRoleChanged)
    Q_PROPERTY(QVariant filterValue READ filterValue WRITE setFilterValue NOTIFY filterValueChanged)
    Q_PROPERTY(QString filterItemClass READ filterItemClass WRITE setFilterItemClass NOTIFY filterItemClassChanged)
    Q_PROPERTY(int filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(QVariantMap filterMultiRoles READ filterMultiRoles WRITE setFilterMultiRoles NOTIFY filterMultiRolesChanged)
    Q_PROPERTY(bool filterMultiRolesAndOr READ filterMultiRolesAndOr WRITE setFilterMultiRolesAndOr NOTIFY filterMultiRolesAndOrChanged)
    Q_PROPERTY(bool exactMatch READ exactMatch WRITE setExactMatch NOTIFY exactMatchChanged)
    Q_PROPERTY(int filterPermission READ filterPermission WRITE setFilterPermission NOTIFY filterPermissionChanged)

public:
    // Values other than FILTER_MODEL_PREFMODEL all take the default path.
    enum FilterModeEnum { FILTER_MODEL_DEFAULT = 0, FILTER_MODEL_PREFMODEL = 1 };
    Q_ENUM(FilterModeEnum)

    explicit DataModelFilter(QObject *parent = nullptr);
    ~DataModelFilter() override;

    QByteArray filterRoleName() const { return m_filterRole; }
    void setFilterRoleName(const QByteArray &role);
    QVariant filterValue() const { return m_filterValue; }
    void setFilterValue(const QVariant &value);
    QString filterItemClass() const { return m_filterItemClass; }
    void setFilterItemClass(const QString &className);
    int filterMode() const { return m_filterMode; }
    void setFilterMode(int mode);
    QVariantMap filterMultiRoles() const { return m_filterMultiRoles; }
    void setFilterMultiRoles(const QVariantMap &roles);
    bool filterMultiRolesAndOr() const { return m_filterMultiRolesAndOr; }
    void setFilterMultiRolesAndOr(bool orMode);
    bool exactMatch() const { return m_exactMatch; }
    void setExactMatch(bool exact);
    int filterPermission() const { return m_filterPermission; }
    void setFilterPermission(int permission);

    // Filters and sorts again with the current settings, for use after setters or insertFilter(),
    // which only store.
    Q_INVOKABLE void update();
    // Replaces an entry with the same role text. The role may join several names, as in
    // "name/serial", and the expression several patterns, as in "kitchen,hall".
    Q_INVOKABLE void insertFilter(const QString &role, const QString &expression);
    // Takes the whole key as inserted: "name" does not remove an entry stored under "name/serial".
    Q_INVOKABLE void removeFilter(const QString &role);
    Q_INVOKABLE void clearFilter();
    using QSortFilterProxyModel::sortColumn;
    // Always sorts ascending. This overload would hide the base class's sortColumn() getter
    // without the using line above.
    Q_INVOKABLE void sortColumn(int column);
    Q_INVOKABLE int mapRowIndexFromSource(int column, int row) const;
    // Counts rows as shown, after filtering and sorting, and reads column 0; a row out of range
    // gives an invalid value.
    Q_INVOKABLE QVariant rowData(int row, int role) const;
    Q_INVOKABLE QVariant rowData(int row) const;

signals:
    void filterRoleChanged();
    void filterValueChanged();
    void filterItemClassChanged(QString value);
    void filterModeChanged();
    void filterMultiRolesChanged(QVariantMap);
    void filterMultiRolesAndOrChanged(bool);
    void exactMatchChanged(bool);
    void filterPermissionChanged(int);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    // One entry of filterMultiRoles, ready to match.
    struct Entry
    {
        // Names from the key, split at "/"; they are alternatives, not joint conditions.
        QList<QByteArray> roles;
        QStringList texts;
        // One for each text, in the same order, but empty while exactMatch is on.
        QVector<QRegularExpression> expressions;
    };

    bool acceptsPrefModelRow(const QModelIndex &index) const;
    bool acceptsDefaultRow(const QModelIndex &index) const;
    bool entryMatches(const Entry &entry, const QModelIndex &index) const;
    bool matchesOwnExpression(const QString &text) const;
    int roleNumber(const QByteArray &name) const;
    void prepareEntries() const;
    void dropPreparedEntries();
    void watchSourceModel();

    QByteArray m_filterRole;
    QVariant m_filterValue;
    QString m_filterItemClass;
    int m_filterMode = FILTER_MODEL_PREFMODEL;
    QVariantMap m_filterMultiRoles;
    // True joins the entries with OR, false with AND.
    bool m_filterMultiRolesAndOr = false;
    bool m_exactMatch = false;
    // As a bit mask, -1 has all bits set, so no row is hidden for its permission until another
    // value is set.
    int m_filterPermission = -1;

    // Derived state, rebuilt on demand.
    mutable QHash<QByteArray, int> m_roleNumbers;
    // Cleared when the source changes or is about to be reset, so a stale number is not used for a
    // new set of role names.
    mutable bool m_roleNumbersValid = false;
    mutable QVector<Entry> m_entries;
    // Whoever changes the role map or the exact flag must clear this through
    // dropPreparedEntries().
    mutable bool m_entriesValid = false;
    QMetaObject::Connection m_sourceResetConnection;
};

#endif // DATAMODELFILTER_H
