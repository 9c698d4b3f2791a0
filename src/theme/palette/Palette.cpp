/*
 * Builds the top of the style tree and makes its classes known to QML. Constructing a Palette
 * creates the three branches, whose constructors in turn create their own children, and then
 * registers the types. Registration is static, so it can also run before any Palette exists, which
 * is needed if QML itself is to create a CorePalette.
 */
#include "Palette.h"

#include "Border.h"
#include "CtrlBackground.h"
#include "CtrlButton.h"
#include "CtrlColorPresets.h"
#include "CtrlIcon.h"
#include "CtrlRgb.h"
#include "CtrlSlider.h"
#include "CtrlSwitch.h"
#include "CtrlText.h"
#include "CtrlToolButton.h"
#include "Gradient.h"
#include "PalData.h"
#include "PrefTable.h"
#include "PrefTableCell.h"

#include <qqml.h>

Palette::Palette(QObject *parent)
    : QObject(parent)
{
    m_control = new Controls(this);
    m_category = new Categories(this);
    m_pref = new Preference(this);
    register_palette_types();
}

void Palette::register_palette_types()
{
    // Shared by all Palette objects, so a second Palette skips the registrations.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const char *uri = "Core.Palette";
    // QML sees the names given here, not the C++ ones: CtrlBackground is CPBackground and PalData
    // is CPData. Changing a string breaks QML that uses it. Each class needs a constructor
    // callable without arguments, which the default null parent provides.
    qmlRegisterType<Palette>(uri, 1, 0, "CorePalette");
    qmlRegisterType<Controls>(uri, 1, 0, "CPControls");
    qmlRegisterType<Categories>(uri, 1, 0, "CPCategories");
    qmlRegisterType<PalData>(uri, 1, 0, "CPData");
    qmlRegisterType<Gradient>(uri, 1, 0, "CPGradient");
    qmlRegisterType<Border>(uri, 1, 0, "CPBorder");
    qmlRegisterType<CtrlBackground>(uri, 1, 0, "CPBackground");
    qmlRegisterType<CtrlText>(uri, 1, 0, "CPText");
    qmlRegisterType<CtrlSwitch>(uri, 1, 0, "CPCtrlSwitch");
    qmlRegisterType<CtrlButton>(uri, 1, 0, "CPCtrlButton");
    qmlRegisterType<CtrlSlider>(uri, 1, 0, "CPCtrlSlider");
    qmlRegisterType<CtrlIcon>(uri, 1, 0, "CPCtrlIcon");
    qmlRegisterType<Preference>(uri, 1, 0, "CPPreference");
    qmlRegisterType<PrefTable>(uri, 1, 0, "CPPrefTable");
    qmlRegisterType<PrefTableCell>(uri, 1, 0, "CPPrefTableCell");
    qmlRegisterType<CtrlColorPresets>(uri, 1, 0, "CPCtrlColorPresets");
    qmlRegisterType<CtrlToolButton>(uri, 1, 0, "CPCtrlToolButton");
    qmlRegisterType<CtrlRgb>(uri, 1, 0, "CPCtrlRgb");
}

Controls *Palette::control() const
{
    return m_control;
}

Categories *Palette::category() const
{
    return m_category;
}

Preference *Palette::pref() const
{
    return m_pref;
}

void Palette::setControl(Controls *value)
{
    m_control = value;
    emit controlChanged(m_control);
}

void Palette::setCategory(Categories *value)
{
    m_category = value;
    emit categoryChanged(m_category);
}

void Palette::setPref(Preference *value)
{
    m_pref = value;
    emit prefChanged(m_pref);
}
