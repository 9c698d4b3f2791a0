/*
 * Only links the record to its parent; defaults are set in-class.
 */
#include "SampleRecord.h"

SampleRecord::SampleRecord(QObject *parent)
    : QObject(parent)
{
}
