#pragma once

#include "PrefTableCell.h"

#include <QObject>

// Styles of the preference tables.
class PrefTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PrefTableCell *cell READ cell WRITE setCell NOTIFY cellChanged)

public:
    explicit PrefTable(QObject *parent = nullptr);

    PrefTableCell *cell() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setCell(PrefTableCell *value);

signals:
    void cellChanged(PrefTableCell *value);

private:
    PrefTableCell *m_cell = nullptr;
};
