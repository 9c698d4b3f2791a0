/*
 * Creates the table style, whose constructor builds the cell and icon below it.
 */
#include "Preference.h"

Preference::Preference(QObject *parent)
    : QObject(parent)
{
    m_table = new PrefTable(this);
}

PrefTable *Preference::table() const
{
    return m_table;
}

void Preference::setTable(PrefTable *value)
{
    m_table = value;
    emit tableChanged(m_table);
}
