#pragma once

#include "CtrlSlider.h"

#include <QObject>

// Style of the RGB colour control.
class CtrlRgb : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CtrlSlider *slider READ slider WRITE setSlider NOTIFY sliderChanged)
    Q_PROPERTY(double sliderWidthFactor READ sliderWidthFactor WRITE setSliderWidthFactor NOTIFY sliderWidthFactorChanged)

public:
    explicit CtrlRgb(QObject *parent = nullptr);

    CtrlSlider *slider() const;
    double sliderWidthFactor() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setSlider(CtrlSlider *value);
    void setSliderWidthFactor(double value);

signals:
    void sliderChanged(CtrlSlider *value);
    void sliderWidthFactorChanged(double value);

private:
    CtrlSlider *m_slider = nullptr;
    double m_sliderWidthFactor = 0.0;
};
