/*
 * Builds the page object with its translated title and keeps the element list and the tile design
 * that setters write.
 */
#include "Favorites.h"

Favorites::Favorites(QObject *parent)
    : QObject(parent)
    , name(tr("Favorites", "Visualization::Label - favorite page title"))
{
}

int Favorites::getFavoritesCount() const
{
    return element_list.size();
}

void Favorites::setElement_list(const QStringList &value)
{
    // The order of the keys counts: the same keys rearranged are stored and signalled.
    if (element_list == value)
        return;
    element_list = value;
    emit element_listChanged(element_list);
}

void Favorites::setDesign(int value)
{
    design = value;
    emit designChanged(design);
}
