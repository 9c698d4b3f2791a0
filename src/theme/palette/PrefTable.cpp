/*
 * Creates the cell style as a child, so table.cell.icon resolves from the start.
 */
#include "PrefTable.h"

PrefTable::PrefTable(QObject *parent)
    : QObject(parent)
{
    m_cell = new PrefTableCell(this);
}

PrefTableCell *PrefTable::cell() const
{
    return m_cell;
}

void PrefTable::setCell(PrefTableCell *value)
{
    m_cell = value;
    emit cellChanged(m_cell);
}
