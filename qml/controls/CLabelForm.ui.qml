import QtQuick 2.12
import QtQuick.Controls 2.12

Label {
    id: labelForm
    opacity: enabled ? 1.0 : 0.5
}
