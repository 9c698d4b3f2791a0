#pragma once

#include <QAbstractListModel>
#include <QPair>
#include <QString>
#include <QVector>

class ScenarioActionsList;

// Everything a scenario step or a rule condition can target, one row each:
// elements with functions, thermostats through their thermo-logic elements,
// scenarios, rules and notifications. The rows are a snapshot taken by
// updateData(); names, icons and rooms are read from the stores at every
// call. Shown through an ItemPickerListFilter. GUI thread only.
class ItemPickerList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool checkForScenaryEnabled READ getCheckForScenaryEnabled WRITE setCheckForScenaryEnabled NOTIFY
                   checkForScenaryEnabledChanged)
    Q_PROPERTY(bool showRules READ getShowRules WRITE setShowRules NOTIFY showRulesChanged)
    Q_PROPERTY(bool showNotifications READ getShowNotifications WRITE setShowNotifications NOTIFY showNotificationsChanged)
    Q_PROPERTY(bool showScenary READ getShowScenary WRITE setShowScenary NOTIFY showScenaryChanged)
    Q_PROPERTY(bool showThermoLogic READ getShowThermoLogic WRITE setShowThermoLogic NOTIFY showThermoLogicChanged)

public:
    enum Roles {
        ITEM_PICKER_ID = Qt::UserRole + 1, // 257
        ITEM_PICKER_NAME,
        ITEM_PICKER_TYPE,
        ITEM_PICKER_RAW_TYPE,
        ITEM_PICKER_ICON,
        ITEM_PICKER_ELEMENT_DISABLED,
        ITEM_PICKER_ROOM,
        ITEM_PICKER_ELEMENT_ID,
        ITEM_PICKER_SORT_GROUP
    };
    Q_ENUM(Roles)

    explicit ItemPickerList(QObject *parent = nullptr);
    ItemPickerList(bool checkForScenaryEnabled, bool showRules, bool showNotifications, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool getCheckForScenaryEnabled() const { return checkForScenaryEnabled; }
    Q_INVOKABLE bool getShowRules() const { return showRules; }
    Q_INVOKABLE bool getShowNotifications() const { return showNotifications; }
    Q_INVOKABLE bool getShowScenary() const { return showScenary; }
    Q_INVOKABLE bool getShowThermoLogic() const { return showThermoLogic; }
    // Stored and signalled every time; they count at the next updateData().
    Q_INVOKABLE void setCheckForScenaryEnabled(bool value);
    Q_INVOKABLE void setShowRules(bool value);
    Q_INVOKABLE void setShowNotifications(bool value);
    Q_INVOKABLE void setShowScenary(bool value);
    Q_INVOKABLE void setShowThermoLogic(bool value);

    Q_INVOKABLE void updateData();
    Q_INVOKABLE bool isElement(int index) const;
    Q_INVOKABLE bool isScenario(int index) const;
    Q_INVOKABLE bool isRule(int index) const;
    Q_INVOKABLE bool isNotification(int index) const;
    Q_INVOKABLE bool isThermoLogic(int index) const;
    // The row's key when it is of that kind, else a null string.
    Q_INVOKABLE QString getElementKeyByIndex(int index) const;
    Q_INVOKABLE QString getScenaryKeyByIndex(int index) const;
    Q_INVOKABLE QString getRuleKeyByIndex(int index) const;
    Q_INVOKABLE QString getNotificationKeyByIndex(int index) const;
    Q_INVOKABLE QString getThermoLogicKeyByIndex(int index) const;
    // Adds a step for the row's target to the step list; nothing for a row
    // outside the list or an element that is gone.
    Q_INVOKABLE void createScenarioAction(int index, ScenarioActionsList *steps);

signals:
    void checkForScenaryEnabledChanged(bool value);
    void showRulesChanged(bool value);
    void showNotificationsChanged(bool value);
    void showScenaryChanged(bool value);
    void showThermoLogicChanged(bool value);

private:
    bool isKind(int index, const QString &kind) const;
    QString keyOfKind(int index, const QString &kind) const;

    QVector<QPair<QString, QString>> entries;
    bool checkForScenaryEnabled = false;
    bool showRules = true;
    bool showNotifications = true;
    bool showScenary = true;
    bool showThermoLogic = true;
};
