#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariantMap>

// The sequence overview's view of a ScenarioList: searches room and name,
// hides sequences whose element lacks flags or that the user may not use,
// and sorts by room and name in the locale's order. GUI thread only.
class ScenarioListFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ getFilter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int elementFlagFilter READ getElementFlagFilter WRITE setElementFlagFilter NOTIFY elementFlagFilterChanged)
    Q_PROPERTY(int userPermissionFilter READ getUserPermissionFilter WRITE setUserPermissionFilter NOTIFY
                   userPermissionFilterChanged)
    Q_PROPERTY(QString userKey READ getUserKey WRITE setUserKey NOTIFY userKeyChanged)

public:
    explicit ScenarioListFilter(QObject *parent = nullptr);

    QString getFilter() const { return filter; }
    int getElementFlagFilter() const { return elementFlagFilter; }
    int getUserPermissionFilter() const { return userPermissionFilter; }
    QString getUserKey() const { return userKey; }

    // The source row of a row of this view; -1 for a row it does not have.
    Q_INVOKABLE int getModelIndex(int row) const;

public slots:
    void setFilter(QString value);
    void setElementFlagFilter(int value);
    void setUserPermissionFilter(int value);
    void setUserKey(QString value);

signals:
    void filterChanged(QString filter);
    void elementFlagFilterChanged(int elementFlagFilter);
    void userPermissionFilterChanged(int userPermissionFilter);
    void userKeyChanged(QString userKey);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool userPermitted(const QVariantMap &auth, int permission) const;

    QString filter;
    int elementFlagFilter = 0;
    int userPermissionFilter = 0;
    QString userKey;
};
