#pragma once

#include "PrefTable.h"

#include <QObject>

// Styles of the preferences window.
class Preference : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PrefTable *table READ table WRITE setTable NOTIFY tableChanged)

public:
    explicit Preference(QObject *parent = nullptr);

    PrefTable *table() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setTable(PrefTable *value);

signals:
    void tableChanged(PrefTable *value);

private:
    PrefTable *m_table = nullptr;
};
