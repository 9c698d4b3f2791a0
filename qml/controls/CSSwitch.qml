import QtQuick 2.12
import Core.Theme 1.0

// Plain round switch of the presence-simulation page and the schedule list.
CSSwitchForm {
    checkedColor: ThemeMan.colorRtSimpleSwitchChecked
    checkedBorderColor: ThemeMan.colorRtSimpleSwitchCheckedBorder
    uncheckedColor: ThemeMan.colorRtSimpleSwitchUnchecked
    uncheckedBorderColor: ThemeMan.colorRtSimpleSwitchUncheckedBorder
    indicatorColor: ThemeMan.colorRtSimpleSwitchIndicator
    indicatorBorderColor: ThemeMan.colorRtSimpleSwitchIndicatorBorder
    borderWidth: ThemeMan.sizeRtSimpleSwitchBorder
    indicatorBorderWidth: ThemeMan.sizeRtSimpleSwitchIndicatorBorder
}
