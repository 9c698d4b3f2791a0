/*
 * Declares an element that describes a slider through ten Qt properties, all announced by the one
 * elementChanged signal. Property names and getter names differ in places, for example
 * measure_unit is read by getMeasureUnit, so QML code uses the former and C++ code the latter. The
 * member defaults describe a usable slider before any setter has run.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Custom slider (type 7): a value sent within a range, with unit and icon.
class psoe_customslider : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int controls READ getControls WRITE setControls NOTIFY elementChanged)
    Q_PROPERTY(QString measure_unit READ getMeasureUnit WRITE setMeasure_unit NOTIFY elementChanged)
    Q_PROPERTY(int decimals READ getDecimals WRITE setDecimals NOTIFY elementChanged)
    Q_PROPERTY(int icon_id READ getIconId WRITE setIcon_id NOTIFY elementChanged)
    Q_PROPERTY(QString label_min READ getLabel_min WRITE setLabel_min NOTIFY elementChanged)
    Q_PROPERTY(QString label_max READ getLabel_max WRITE setLabel_max NOTIFY elementChanged)
    Q_PROPERTY(double slider_minvalue READ getMinValue WRITE setSlider_minvalue NOTIFY elementChanged)
    Q_PROPERTY(double slider_maxvalue READ getMaxValue WRITE setSlider_maxvalue NOTIFY elementChanged)
    Q_PROPERTY(double slider_tickstep READ getSliderTickStep WRITE setSlider_tickstep NOTIFY elementChanged)
    Q_PROPERTY(double slider_valuestep READ getSliderValueStep WRITE setSlider_valuestep NOTIFY elementChanged)

public:
    // The choices are separate numbers, not bits to combine: 0 stands for all controls, so compare
    // with == instead of masking.
    enum CUSTOM_SLIDER_CONTROLS {
        CUSTOM_SLIDER_CONTROLS_ALL = 0,
        CUSTOM_SLIDER_CONTROLS_SLIDER = 1,
        CUSTOM_SLIDER_CONTROLS_VALUE = 2
    };
    // Registers the enum with the meta-object system, which makes the names available to QML and
    // to QMetaEnum.
    Q_ENUM(CUSTOM_SLIDER_CONTROLS)

    Q_INVOKABLE explicit psoe_customslider(QObject *parent = nullptr);
    psoe_customslider(const psoe_customslider &other);
    ~psoe_customslider() override;

    int getTypeIndex() const override;
    // Overrides the base clone with a narrower return type, so callers that know the class need no
    // cast.
    psoe_customslider *clone() const override;

    Q_INVOKABLE int getControls() const;
    Q_INVOKABLE QString getMeasureUnit() const;
    Q_INVOKABLE int getDecimals() const;
    Q_INVOKABLE int getIconId() const;
    Q_INVOKABLE QString getLabel_min() const;
    Q_INVOKABLE QString getLabel_max() const;
    Q_INVOKABLE double getMinValue() const;
    Q_INVOKABLE double getMaxValue() const;
    Q_INVOKABLE double getSliderTickStep() const;
    Q_INVOKABLE double getSliderValueStep() const;
    // The setters are not invokable by name; QML reaches them by writing the property.
    void setControls(int controls);
    void setMeasure_unit(const QString &measure_unit);
    void setDecimals(int decimals);
    void setIcon_id(int icon_id);
    void setLabel_min(const QString &label_min);
    void setLabel_max(const QString &label_max);
    void setSlider_minvalue(double slider_minvalue);
    void setSlider_maxvalue(double slider_maxvalue);
    void setSlider_tickstep(double slider_tickstep);
    void setSlider_valuestep(double slider_valuestep);

private:
    // Kept as int to match the property type, though the default comes from the enum.
    int m_controls = CUSTOM_SLIDER_CONTROLS_ALL;
    QString m_measure_unit;
    int m_decimals = 0;
    int m_icon_id = 0;
    QString m_label_min;
    QString m_label_max;
    // The defaults fit together: from 0 to 100 a tick step of 10 gives 10 intervals, and a value
    // step of 1 gives 101 selectable values.
    double m_slider_minvalue = 0.0;
    double m_slider_maxvalue = 100.0;
    double m_slider_tickstep = 10.0;
    double m_slider_valuestep = 1.0;
};

} // namespace objects
} // namespace persistent
} // namespace database
