/*
 * Exposes six style objects, one for each kind of control, as properties that QML can read, assign
 * and bind to. Each property joins a getter, a setter and a change signal around one stored
 * pointer. The signals here report only that a whole style object was swapped; a change inside a
 * style is announced by that style's own signals, so a listener may need both.
 */
#pragma once

#include "CtrlButton.h"
#include "CtrlColorPresets.h"
#include "CtrlRgb.h"
#include "CtrlSlider.h"
#include "CtrlSwitch.h"
#include "CtrlToolButton.h"

#include <QObject>

// Styles of the shared controls.
class Controls : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlSwitch *ctrlSwitch READ ctrlSwitch WRITE setCtrlSwitch NOTIFY ctrlSwitchChanged)
    Q_PROPERTY(CtrlButton *ctrlButton READ ctrlButton WRITE setCtrlButton NOTIFY ctrlButtonChanged)
    Q_PROPERTY(CtrlSlider *ctrlSlider READ ctrlSlider WRITE setCtrlSlider NOTIFY ctrlSliderChanged)
    Q_PROPERTY(CtrlColorPresets *ctrlColorPresets READ ctrlColorPresets WRITE setCtrlColorPresets NOTIFY ctrlColorPresetsChanged)
    Q_PROPERTY(CtrlToolButton *ctrlToolButton READ ctrlToolButton WRITE setCtrlToolButton NOTIFY ctrlToolButtonChanged)
    Q_PROPERTY(CtrlRgb *ctrlRgb READ ctrlRgb WRITE setCtrlRgb NOTIFY ctrlRgbChanged)

public:
    explicit Controls(QObject *parent = nullptr);

    CtrlSwitch *ctrlSwitch() const;
    CtrlButton *ctrlButton() const;
    CtrlSlider *ctrlSlider() const;
    CtrlColorPresets *ctrlColorPresets() const;
    CtrlToolButton *ctrlToolButton() const;
    CtrlRgb *ctrlRgb() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setCtrlSwitch(CtrlSwitch *value);
    void setCtrlButton(CtrlButton *value);
    void setCtrlSlider(CtrlSlider *value);
    void setCtrlColorPresets(CtrlColorPresets *value);
    void setCtrlToolButton(CtrlToolButton *value);
    void setCtrlRgb(CtrlRgb *value);

signals:
    // The signal carries the pointer just stored, which is null if the setter was given null.
    void ctrlSwitchChanged(CtrlSwitch *value);
    void ctrlButtonChanged(CtrlButton *value);
    void ctrlSliderChanged(CtrlSlider *value);
    void ctrlColorPresetsChanged(CtrlColorPresets *value);
    void ctrlToolButtonChanged(CtrlToolButton *value);
    void ctrlRgbChanged(CtrlRgb *value);

private:
    // These plain pointers do not clear themselves when their target is deleted, so an assigned
    // object must outlive its use here.
    CtrlSwitch *m_ctrlSwitch = nullptr;
    CtrlButton *m_ctrlButton = nullptr;
    CtrlSlider *m_ctrlSlider = nullptr;
    CtrlColorPresets *m_ctrlColorPresets = nullptr;
    CtrlToolButton *m_ctrlToolButton = nullptr;
    CtrlRgb *m_ctrlRgb = nullptr;
};
