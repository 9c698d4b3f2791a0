#pragma once

#include "CtrlIcon.h"

#include <QObject>

// Style of a preference table cell.
class PrefTableCell : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlIcon *icon READ icon WRITE setIcon NOTIFY iconChanged)

public:
    explicit PrefTableCell(QObject *parent = nullptr);

    CtrlIcon *icon() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setIcon(CtrlIcon *value);

signals:
    void iconChanged(CtrlIcon *value);

private:
    CtrlIcon *m_icon = nullptr;
};
