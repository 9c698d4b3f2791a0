/*
 * Declares a proxy model driven by properties: a setter changes one criterion, and the base class
 * asks the two protected overrides which rows to keep and how to order them. The criteria add up,
 * so a row has to pass all that are active. The defaults of false, empty and 0 switch their tests
 * off, which leaves a view that only sorts the rows having a raw type. userKey serves two tests,
 * the hidden-room rule of the flag filter and the permission filter.
 */
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The target picker's view of an ItemPickerList: hides kinds of targets and
// the scenario or rule being edited, searches room and name, keeps elements
// with given flags or given user permissions, and sorts by section, room and
// name in the locale's order. GUI thread only.
class ItemPickerListFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool hideElements READ getHideElements WRITE setHideElements NOTIFY hideElementsChanged)
    Q_PROPERTY(bool hideScenarios READ getHideScenarios WRITE setHideScenarios NOTIFY hideScenariosChanged)
    Q_PROPERTY(bool hideRules READ getHideRules WRITE setHideRules NOTIFY hideRulesChanged)
    Q_PROPERTY(bool hideNotifications READ getHideNotifications WRITE setHideNotifications NOTIFY hideNotificationsChanged)
    Q_PROPERTY(bool hidePsiDisabled READ getHidePsiDisabled WRITE setHidePsiDisabled NOTIFY hidePsiDisabledChanged)
    Q_PROPERTY(QString filter READ getFilter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString excludedScenarioKey READ getExcludedScenarioKey WRITE setExcludedScenarioKey NOTIFY excludedScenarioKeyChanged)
    Q_PROPERTY(QString excludedRuleKey READ getExcludedRuleKey WRITE setExcludedRuleKey NOTIFY excludedRuleKeyChanged)
    Q_PROPERTY(int elementFlagFilter READ getElementFlagFilter WRITE setElementFlagFilter NOTIFY elementFlagFilterChanged)
    Q_PROPERTY(int userPermissionFilter READ getUserPermissionFilter WRITE setUserPermissionFilter NOTIFY userPermissionFilterChanged)
    Q_PROPERTY(QString userKey READ getUserKey WRITE setUserKey NOTIFY userKeyChanged)

public:
    // Turns sorting on at once, so the owner only has to set a source model.
    explicit ItemPickerListFilter(QObject *parent = nullptr);

    bool getHideElements() const { return hideElements; }
    bool getHideScenarios() const { return hideScenarios; }
    bool getHideRules() const { return hideRules; }
    bool getHideNotifications() const { return hideNotifications; }
    bool getHidePsiDisabled() const { return hidePsiDisabled; }
    QString getFilter() const { return filter; }
    QString getExcludedScenarioKey() const { return excludedScenarioKey; }
    QString getExcludedRuleKey() const { return excludedRuleKey; }
    int getElementFlagFilter() const { return elementFlagFilter; }
    int getUserPermissionFilter() const { return userPermissionFilter; }
    QString getUserKey() const { return userKey; }

    // The source row of a row of this view; -1 for a row it does not have.
    Q_INVOKABLE int getModelIndex(int row) const;

public slots:
    // Covers thermostat rows as well as element rows.
    void setHideElements(bool value);
    // Takes effect at the next filtering (the pages invalidate on opening).
    void setHideScenarios(bool value);
    void setHideRules(bool value);
    void setHideNotifications(bool value);
    void setHidePsiDisabled(bool value);
    // Matches any part of the text, ignoring case; an empty string ends the search.
    void setFilter(QString value);
    // Hides the one scenario row with this key; a null string excludes nothing.
    void setExcludedScenarioKey(QString value);
    void setExcludedRuleKey(QString value);
    // A bit mask of which all bits are required; 0 turns the test off. Rules and notifications are
    // not affected.
    void setElementFlagFilter(int value);
    // A bit mask checked for the user in userKey; with no user set, a mask other than 0 rejects
    // every row whose element is found.
    void setUserPermissionFilter(int value);
    // Filters again even while the permission mask is 0, since the key also decides whether hidden
    // rooms matter.
    void setUserKey(QString value);

signals:
    void hideElementsChanged(bool value);
    void hideScenariosChanged(bool value);
    void hideRulesChanged(bool value);
    void hideNotificationsChanged(bool value);
    void hidePsiDisabledChanged(bool value);
    void filterChanged(QString value);
    void excludedScenarioKeyChanged(QString value);
    void excludedRuleKeyChanged(QString value);
    void elementFlagFilterChanged(int value);
    void userPermissionFilterChanged(int value);
    void userKeyChanged(QString value);

protected:
    // Returns false without a source model or for a row without a raw type.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // Clears the visible bit when the element's first room is hidden, except for the
    // administrator.
    int effectiveFlags(int flags, const QStringList &rooms) const;
    bool userPermitted(const QVariantMap &auth, int mask) const;
    // Adds the view right on the first room to userPermitted's test of the element.
    bool elementPermitted(const QVariantMap &auth, const QStringList &rooms, int mask) const;

    bool hideElements = false;
    bool hideScenarios = false;
    bool hideRules = false;
    bool hideNotifications = false;
    bool hidePsiDisabled = false;
    QString filter;
    QString excludedScenarioKey;
    QString excludedRuleKey;
    // Both masks start at 0, which skips the element lookups of their tests.
    int elementFlagFilter = 0;
    int userPermissionFilter = 0;
    QString userKey;
};
