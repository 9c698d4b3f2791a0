/*
 * Implements the accessors that plain MEMBER properties cannot cover. Each item setter passes its
 * old and new contents to adopt() before it overwrites the field, because the field is the only
 * record of what has to be deleted. The group is created once as a child and is only changed in
 * place.
 */
#include "SampleSettings.h"

SampleSettings::SampleSettings(QObject *parent)
    : QObject(parent)
    , m_global(new SampleGroup(this))
{
}

SampleSettings::Options SampleSettings::options() const
{
    return m_options;
}

void SampleSettings::setOptions(Options options)
{
    m_options = options;
}

SampleItem *SampleSettings::item() const
{
    return m_item;
}

void SampleSettings::setItem(SampleItem *item)
{
    adopt({m_item}, {item});
    m_item = item;
}

QList<SampleItem *> SampleSettings::items() const
{
    return m_items;
}

void SampleSettings::setItems(const QList<SampleItem *> &items)
{
    adopt(m_items, items);
    m_items = items;
}

QMap<QString, SampleItem *> SampleSettings::itemMap() const
{
    return m_itemMap;
}

void SampleSettings::setItemMap(const QMap<QString, SampleItem *> &items)
{
    adopt(m_itemMap.values(), items.values());
    m_itemMap = items;
}

QHash<QString, SampleItem *> SampleSettings::itemHash() const
{
    return m_itemHash;
}

void SampleSettings::setItemHash(const QHash<QString, SampleItem *> &items)
{
    adopt(m_itemHash.values(), items.values());
    m_itemHash = items;
}

SampleGroup *SampleSettings::global() const
{
    return m_global;
}

// Takes the new items as children and deletes the replaced ones.
void SampleSettings::adopt(const QList<SampleItem *> &before, const QList<SampleItem *> &after)
{
    // A null entry is allowed: setItem(nullptr) arrives here as a list holding one null.
    for (SampleItem *item : after) {
        if (item)
            item->setParent(this);
    }
    // An item present in both lists survives, so setting the same item again is harmless.
    for (SampleItem *item : before) {
        if (item && !after.contains(item))
            delete item;
    }
}
