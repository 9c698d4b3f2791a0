#pragma once

#include "PanoramaRoom.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>

class PanoramaModelSubElement;
class PanoramaModelSubSubScheduler;

// The rooms of the schedules panorama: every scheduler of the panel under
// each room of its element, with a model of the room's elements and, per
// element, a model of its schedulers. The collapse flags of rooms and
// elements survive rebuilds. Built by the first refresh (the panorama page
// asks for it when shown); from then on it follows the panel's changes. A rebuild retires the previous lower models
// and scheduler copies and releases them once control returns to the event
// loop, so that a view still holding one never reads freed data. GUI
// thread only.
class PanoramaModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_ROOM_ID = Qt::UserRole, // 256
        ROLE_ROOM_NAME,
        ROLE_MODEL_SUB_ELEMENT,
        ROLE_ROOM_COLLAPSED
    };
    Q_ENUM(Roles)

    explicit PanoramaModel(QObject *parent = nullptr);
    ~PanoramaModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public slots:
    void dataChangedFromOutside(QJsonObject packet);

public:
    Q_INVOKABLE QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariant rowData(int row, int role) const;
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void collapseAll();

private:
    struct RoomModels
    {
        PanoramaModelSubElement *elementModel = nullptr;
        QList<PanoramaModelSubSubScheduler *> schedulerModels;
    };
    // One rebuild: the scheduler copies by room and the models over them.
    struct Build
    {
        ~Build();
        QMap<QString, PanoramaRoom> rooms;
        QList<RoomModels *> rows;
    };

    static void collect(QMap<QString, PanoramaRoom> &rooms);
    void dropRetired();

    Build *current = nullptr;
    // Set by the first refresh: from then on changes of the panel rebuild.
    bool shown = false;
    bool refreshQueued = false;
    QList<Build *> retired;
    QMap<QString, bool> roomCollapsed;
    QMap<QString, bool> elementCollapsed;
};
