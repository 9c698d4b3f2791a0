#pragma once

#include <QAbstractListModel>
#include <QMap>

namespace database {
namespace persistent {
namespace objects {
class ps_object_scheduler_t;
}
} // namespace persistent
} // namespace database

// The schedulers of one element in one room of the panorama, in key order.
// Points at the panorama's scheduler copies; owns nothing.
class PanoramaModelSubSubScheduler : public QAbstractListModel
{
    Q_OBJECT

public:
    using SchedulerMap = QMap<QString, database::persistent::objects::ps_object_scheduler_t *>;

    enum Roles {
        ROLE_NAME = Qt::UserRole, // 256
        ROLE_PERMISSION,
        ROLE_ELEMENT_ID,
        ROLE_ENABLED,
        ROLE_KEY
    };
    Q_ENUM(Roles)

    explicit PanoramaModelSubSubScheduler(const SchedulerMap *schedulers = nullptr, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariant rowData(int row, int role) const;

private:
    const SchedulerMap *schedulers;
};
