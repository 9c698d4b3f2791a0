/*
 * Holds the preset grid's style as two backgrounds and two borders, each reachable from QML as a
 * property. The selected and dimming entries are bare borders with no colour or gradient beside
 * them, unlike the two CtrlBackground entries. Assigning a property replaces the whole nested
 * object, so values set on the former one do not carry over.
 */
#pragma once

#include "Border.h"
#include "CtrlBackground.h"

#include <QObject>

// Style of the colour preset grid.
class CtrlColorPresets : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlBackground *bkgNormal READ bkgNormal WRITE setBkgNormal NOTIFY bkgNormalChanged)
    Q_PROPERTY(Border *selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(Border *dimming READ dimming WRITE setDimming NOTIFY dimmingChanged)
    Q_PROPERTY(CtrlBackground *white READ white WRITE setWhite NOTIFY whiteChanged)

public:
    explicit CtrlColorPresets(QObject *parent = nullptr);

    CtrlBackground *bkgNormal() const;
    Border *selected() const;
    Border *dimming() const;
    CtrlBackground *white() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setBkgNormal(CtrlBackground *value);
    void setSelected(Border *value);
    void setDimming(Border *value);
    void setWhite(CtrlBackground *value);

signals:
    void bkgNormalChanged(CtrlBackground *value);
    void selectedChanged(Border *value);
    void dimmingChanged(Border *value);
    void whiteChanged(CtrlBackground *value);

private:
    // The constructor fills all four; the setters accept any pointer, null included, without a
    // check.
    CtrlBackground *m_bkgNormal = nullptr;
    Border *m_selected = nullptr;
    Border *m_dimming = nullptr;
    CtrlBackground *m_white = nullptr;
};
