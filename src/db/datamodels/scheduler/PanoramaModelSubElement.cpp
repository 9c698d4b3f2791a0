/*
 * Presents a room's element map as rows by stepping to the row-th key, and pairs each with the
 * scheduler model at the same position of a separate list. The two must therefore be built in the
 * same order and stay unchanged while the model is in use. The collapse flags are read and written
 * through a map shared from outside.
 */
#include "PanoramaModelSubElement.h"

#include "PanoramaModelSubSubScheduler.h"

PanoramaModelSubElement::PanoramaModelSubElement(const QList<PanoramaModelSubSubScheduler *> *schedulerModels,
                                                 const QMap<QString, PanoramaElement> *elements,
                                                 QMap<QString, bool> *collapsed, QObject *parent)
    : QAbstractListModel(parent)
    , schedulerModels(schedulerModels)
    , elements(elements)
    , collapsed(collapsed)
{
}

// Gives an empty model: with null pointers rowCount is 0, and reads and writes are turned away.
PanoramaModelSubElement::PanoramaModelSubElement()
    : PanoramaModelSubElement(nullptr, nullptr, nullptr, nullptr)
{
}

int PanoramaModelSubElement::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !elements)
        return 0;
    return elements->size();
}

QVariant PanoramaModelSubElement::data(const QModelIndex &index, int role) const
{
    // Both sizes are checked because the row indexes the map and the list alike.
    if (!schedulerModels || !elements || !collapsed || !index.isValid() || index.row() >= elements->size()
        || index.row() >= schedulerModels->size())
        return QVariant();
    const auto it = elements->cbegin() + index.row();
    switch (role) {
    case ROLE_ELEMENT_ID:
        return it.key();
    case ROLE_ELEMENT_NAME:
        return it.value().name;
    case ROLE_ELEMENT_AUTH:
        return it.value().auth;
    case ROLE_MODEL_SUBSUB_SCHEDULER:
        return QVariant::fromValue(schedulerModels->at(index.row()));
    case ROLE_ELEMENT_COLLAPSED:
        // An element without an entry counts as collapsed.
        return !collapsed->contains(it.key()) || collapsed->value(it.key());
    default:
        return QVariant();
    }
}

bool PanoramaModelSubElement::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ROLE_ELEMENT_COLLAPSED || !elements || !collapsed || !index.isValid()
        || index.row() >= elements->size())
        return false;
    // Stored by element key, not by row, so an element listed in two rooms has one flag for both,
    // and the flag still fits after rows move.
    collapsed->insert((elements->cbegin() + index.row()).key(), value.toBool());
    emit dataChanged(index, index, {ROLE_ELEMENT_COLLAPSED});
    return true;
}

QHash<int, QByteArray> PanoramaModelSubElement::roleNames() const
{
    static const QHash<int, QByteArray> names{{ROLE_ELEMENT_ID, "element_id"},
                                              {ROLE_ELEMENT_NAME, "element_name"},
                                              {ROLE_ELEMENT_AUTH, "element_auth"},
                                              {ROLE_MODEL_SUBSUB_SCHEDULER, "model_subsub_scheduler"},
                                              {ROLE_ELEMENT_COLLAPSED, "element_collapsed"}};
    return names;
}

// A row out of range becomes an invalid index and so an invalid QVariant.
QVariant PanoramaModelSubElement::rowData(int row, int role) const
{
    return data(index(row, 0), role);
}
