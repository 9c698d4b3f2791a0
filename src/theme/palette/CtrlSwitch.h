/*
 * Offers QML two alternative backgrounds and a text style for the switch. No mode is stored here,
 * so a change of mode raises no signal from this class. A binding on a nested value, such as the
 * text colour, depends on both textChanged here and colorChanged in CtrlText.
 */
#pragma once

#include "CtrlBackground.h"
#include "CtrlText.h"

#include <QObject>

// Style of the element switch.
class CtrlSwitch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlBackground *bkgNormal READ bkgNormal WRITE setBkgNormal NOTIFY bkgNormalChanged)
    Q_PROPERTY(CtrlBackground *bkgTextMode READ bkgTextMode WRITE setBkgTextMode NOTIFY bkgTextModeChanged)
    Q_PROPERTY(CtrlText *text READ text WRITE setText NOTIFY textChanged)

public:
    explicit CtrlSwitch(QObject *parent = nullptr);

    CtrlBackground *bkgNormal() const;
    CtrlBackground *bkgTextMode() const;
    CtrlText *text() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setBkgNormal(CtrlBackground *value);
    void setBkgTextMode(CtrlBackground *value);
    void setText(CtrlText *value);

signals:
    void bkgNormalChanged(CtrlBackground *value);
    void bkgTextModeChanged(CtrlBackground *value);
    void textChanged(CtrlText *value);

private:
    CtrlBackground *m_bkgNormal = nullptr;
    CtrlBackground *m_bkgTextMode = nullptr;
    CtrlText *m_text = nullptr;
};
