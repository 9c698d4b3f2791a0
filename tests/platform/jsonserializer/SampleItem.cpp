/*
 * Counts live items in an atomic, since several threads may create them.
 */
#include "SampleItem.h"

#include <atomic>

namespace {
std::atomic<int> liveItems{0};
}

SampleItem::SampleItem(QObject *parent)
    : QObject(parent)
{
    ++liveItems;
}

SampleItem::~SampleItem()
{
    --liveItems;
}

int SampleItem::alive()
{
    return liveItems;
}
