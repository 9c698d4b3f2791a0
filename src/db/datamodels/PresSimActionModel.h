#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

namespace database {
namespace presencesimulation {
namespace objects {
class psi_object_presencesimulation_minute_t;
}
} // namespace presencesimulation
} // namespace database

// The recorded actions of one hour of the presence simulation: one row per
// action, [minute key, item key, value], minutes and items in key order.
// The element roles look the item up in the element store on each read, so
// a row never holds an element.
class PresSimActionModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_MINUTE = Qt::UserRole + 1, // 257
        ROLE_ACTION_ID,
        ROLE_ACTION_VALUE,
        ROLE_ELEMENT_FUNCTION,
        ROLE_ELEMENT_ID,
        ROLE_ELEMENT_VALUE
    };
    Q_ENUM(Roles)

    using MinuteMap = QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_minute_t *>;

    Q_INVOKABLE explicit PresSimActionModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row by the actions of the minutes.
    void setActions(const MinuteMap &minutes);
    void clearRows();

    // The display label of an action: "<element> - <function>: <value>",
    // the value as the localized action word where the element's function
    // has one for it; empty when no element uses the item.
    static QString actionLabel(const QString &itemKey, const QString &value);

private:
    QList<QStringList> rows;
};
