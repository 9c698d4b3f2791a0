/*
 * Hands the parent to QObject, whose destructor deletes its children.
 */
#include "SampleGroup.h"

SampleGroup::SampleGroup(QObject *parent)
    : QObject(parent)
{
}
