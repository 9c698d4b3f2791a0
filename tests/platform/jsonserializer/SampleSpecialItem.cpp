/*
 * Forwards the parent to SampleItem, which counts this instance too.
 */
#include "SampleSpecialItem.h"

SampleSpecialItem::SampleSpecialItem(QObject *parent)
    : SampleItem(parent)
{
}
