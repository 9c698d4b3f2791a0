#pragma once

#include "SampleItem.h"

// A subclass, for polymorphic reading and writing.
class SampleSpecialItem : public SampleItem
{
    Q_OBJECT
    Q_PROPERTY(double extra MEMBER m_extra)
public:
    Q_INVOKABLE explicit SampleSpecialItem(QObject *parent = nullptr);

    double m_extra = 0.0;
};
