#pragma once

#include "CtrlBackground.h"
#include "CtrlIcon.h"

#include <QObject>

// Style of the tool button.
class CtrlToolButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlBackground *bkgNormal READ bkgNormal WRITE setBkgNormal NOTIFY bkgNormalChanged)
    Q_PROPERTY(CtrlIcon *icon READ icon WRITE setIcon NOTIFY iconChanged)

public:
    explicit CtrlToolButton(QObject *parent = nullptr);

    CtrlBackground *bkgNormal() const;
    CtrlIcon *icon() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setBkgNormal(CtrlBackground *value);
    void setIcon(CtrlIcon *value);

signals:
    void bkgNormalChanged(CtrlBackground *value);
    void iconChanged(CtrlIcon *value);

private:
    CtrlBackground *m_bkgNormal = nullptr;
    CtrlIcon *m_icon = nullptr;
};
