/*
 * Groups two backgrounds and a label style behind QML properties, so that a button can bind to
 * nested values such as the label's font. The property signals cover replacement of a nested
 * object, while edits within it are signalled by the nested object itself.
 */
#pragma once

#include "CtrlBackground.h"
#include "CtrlText.h"

#include <QObject>

// Style of the round buttons.
class CtrlButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlBackground *bkgNormal READ bkgNormal WRITE setBkgNormal NOTIFY bkgNormalChanged)
    Q_PROPERTY(CtrlBackground *bkgInnerNormal READ bkgInnerNormal WRITE setBkgInnerNormal NOTIFY bkgInnerNormalChanged)
    Q_PROPERTY(CtrlText *label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit CtrlButton(QObject *parent = nullptr);

    CtrlBackground *bkgNormal() const;
    CtrlBackground *bkgInnerNormal() const;
    CtrlText *label() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setBkgNormal(CtrlBackground *value);
    void setBkgInnerNormal(CtrlBackground *value);
    void setLabel(CtrlText *value);

signals:
    void bkgNormalChanged(CtrlBackground *value);
    void bkgInnerNormalChanged(CtrlBackground *value);
    void labelChanged(CtrlText *value);

private:
    // Null only until the constructor body fills them; later a setter may store null again, so
    // readers should allow for it.
    CtrlBackground *m_bkgNormal = nullptr;
    CtrlBackground *m_bkgInnerNormal = nullptr;
    CtrlText *m_label = nullptr;
};
