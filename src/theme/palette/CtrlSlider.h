/*
 * Describes a slider through a background, a fill and a handle, each exposed to QML as a nested
 * object. The fill is a bare Gradient, so it has no border or single colour of its own, while the
 * other two are full backgrounds. CtrlRgb reuses this class, so a new member here also shows up
 * there.
 */
#pragma once

#include "CtrlBackground.h"
#include "Gradient.h"

#include <QObject>

// Style of a slider.
class CtrlSlider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlBackground *bkgNormal READ bkgNormal WRITE setBkgNormal NOTIFY bkgNormalChanged)
    Q_PROPERTY(Gradient *fillNormal READ fillNormal WRITE setFillNormal NOTIFY fillNormalChanged)
    Q_PROPERTY(CtrlBackground *handleNormal READ handleNormal WRITE setHandleNormal NOTIFY handleNormalChanged)

public:
    explicit CtrlSlider(QObject *parent = nullptr);

    CtrlBackground *bkgNormal() const;
    Gradient *fillNormal() const;
    CtrlBackground *handleNormal() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setBkgNormal(CtrlBackground *value);
    void setFillNormal(Gradient *value);
    void setHandleNormal(CtrlBackground *value);

signals:
    void bkgNormalChanged(CtrlBackground *value);
    void fillNormalChanged(Gradient *value);
    void handleNormalChanged(CtrlBackground *value);

private:
    CtrlBackground *m_bkgNormal = nullptr;
    Gradient *m_fillNormal = nullptr;
    CtrlBackground *m_handleNormal = nullptr;
};
