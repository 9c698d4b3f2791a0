#pragma once

#include "PanoramaRoom.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>

class PanoramaModelSubSubScheduler;

// The elements of one room of the panorama, in key order, each with its
// scheduler model and its collapse flag. The collapse map is the
// panorama's, shared by every room; nothing here is owned.
class PanoramaModelSubElement : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_ELEMENT_ID = Qt::UserRole, // 256
        ROLE_ELEMENT_NAME,
        ROLE_ELEMENT_AUTH,
        ROLE_MODEL_SUBSUB_SCHEDULER,
        ROLE_ELEMENT_COLLAPSED
    };
    Q_ENUM(Roles)

    PanoramaModelSubElement(const QList<PanoramaModelSubSubScheduler *> *schedulerModels,
                            const QMap<QString, PanoramaElement> *elements, QMap<QString, bool> *collapsed,
                            QObject *parent);
    PanoramaModelSubElement();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariant rowData(int row, int role) const;

private:
    const QList<PanoramaModelSubSubScheduler *> *schedulerModels;
    const QMap<QString, PanoramaElement> *elements;
    QMap<QString, bool> *collapsed;
};
