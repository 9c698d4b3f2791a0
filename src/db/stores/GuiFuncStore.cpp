/*
 * Holds the function records in a map and turns incoming item values into temperature signals.
 * itemValueUpdated looks up the records under "1" and "2", tests each with shows and emits the
 * signal of those that match. Records enter through setGuifunction, so before it has run no
 * temperature is announced.
 */
#include "GuiFuncStore.h"

#include <QQmlEngine>

namespace {

const QString ItemBinding = QStringLiteral("@item");

bool shows(GuiFunc *function, const QString &itemKey)
{
    return function && function->getEnabled() && function->getId() == itemKey && function->getType() == ItemBinding;
}

} // namespace

GuiFuncStore::GuiFuncStore(QObject *parent)
    : QObject(parent)
{
}

void GuiFuncStore::setGuifunction(const map_guifunc &value)
{
    // The map holds pointers, so this compares which records are held, not what is in them.
    if (guifunction == value)
        return;
    for (GuiFunc *function : value) {
        // QObject allows a parent only from the same thread, and a record that already has one
        // stays with it.
        if (function && !function->parent() && function->thread() == thread())
            function->setParent(this);
    }
    guifunction = value;
    emit guifunctionChanged(guifunction);
}

GuiFunc *GuiFuncStore::getInstanceByKey(QString key)
{
    GuiFunc *function = guifunction.value(key, nullptr);
    // An object without a parent that an invokable method returns would pass to the QML engine,
    // whose garbage collector could delete it while the map still points at it.
    if (function)
        QQmlEngine::setObjectOwnership(function, QQmlEngine::CppOwnership);
    return function;
}

GuiFunc *GuiFuncStore::createGuiFunc()
{
    auto *function = new GuiFunc(this);
    QQmlEngine::setObjectOwnership(function, QQmlEngine::CppOwnership);
    return function;
}

QVariantMap GuiFuncStore::createMapGuiFunc()
{
    return QVariantMap();
}

QString GuiFuncStore::getLocalizedGuiFuncName(int guiFuncEnum)
{
    switch (guiFuncEnum) {
    case GUI_FUNCTIONS_TEMPERATURE_OUTDOOR:
        return tr("Outdoor temperature", "Preferences::Configuration::Visualization::Design::Label - Outdoor temperature");
    case GUI_FUNCTIONS_TEMPERATURE_INDOOR:
        return tr("Indoor temperature", "Preferences::Configuration::Visualization::Design::Label - Indoor temperature");
    default:
        return QStringLiteral("Unknown");
    }
}

QString GuiFuncStore::getGuiFuncKey(int guiFuncEnum)
{
    switch (guiFuncEnum) {
    case GUI_FUNCTIONS_TEMPERATURE_OUTDOOR:
        return QStringLiteral("visu_temp_out");
    case GUI_FUNCTIONS_TEMPERATURE_INDOOR:
        return QStringLiteral("visu_temp_in");
    default:
        return QStringLiteral("visu_unknown_func");
    }
}

QString GuiFuncStore::getLocalizedPrefix(int guiFuncEnum)
{
    switch (guiFuncEnum) {
    case GUI_FUNCTIONS_TEMPERATURE_OUTDOOR:
        return tr("STATUSBAR", "Preferences::Configuration::Visualization::Design::Label - BAOS Prefix for status bar "
                               "outdoor temperature");
    case GUI_FUNCTIONS_TEMPERATURE_INDOOR:
        return tr("STATUSBAR", "Preferences::Configuration::Visualization::Design::Label - BAOS Prefix for status bar "
                               "intdoor temperature");
    default:
        return QString();
    }
}

void GuiFuncStore::itemValueUpdated(QString item_key, QString item_value)
{
    // The value passes through float, and text that is not a number gives 0.
    const double value = double(item_value.toFloat());
    // Two separate tests, as both functions may be bound to the same item and one value then
    // raises both signals.
    if (shows(getInstanceByKey(QString::number(GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)), item_key))
        emit mainOutdoorTemperatureChanged(value);
    if (shows(getInstanceByKey(QString::number(GUI_FUNCTIONS_TEMPERATURE_INDOOR)), item_key))
        emit mainIndoorTemperatureChanged(value);
}
