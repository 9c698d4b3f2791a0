/*
 * Gives QML callable methods that raise a row's action signals. Each one only passes its argument
 * on and stores nothing, so emitActionSwitch(true) leaves entrySwitchChecked as it was; a handler
 * has to write the property itself.
 */
#include "PrefModelElement.h"

PrefModelElement::PrefModelElement(QObject *parent)
    : QObject(parent)
{
}

PrefModelElement::~PrefModelElement() = default;

void PrefModelElement::emitActionSwitch(bool value)
{
    emit actionSwitch(value);
}

void PrefModelElement::emitActionEntryClicked()
{
    emit actionEntryClicked();
}

void PrefModelElement::emitActionEditClicked()
{
    emit actionEditClicked();
}

void PrefModelElement::emitActionDeleteClicked()
{
    emit actionDeleteClicked();
}

void PrefModelElement::emitActionTextinputChanged(const QString &value)
{
    emit actionTextinputChanged(value);
}

void PrefModelElement::emitActionThumbnailClicked()
{
    emit actionThumbnailClicked();
}

void PrefModelElement::emitFocusChanged(bool value)
{
    emit actionFocusChanged(value);
}
