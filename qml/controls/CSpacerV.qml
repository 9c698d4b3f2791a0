import QtQuick 2.12
import QtQuick.Layouts 1.3

// Empty filler that takes the height of its layout cell.
Item {
    Layout.fillHeight: true
}
