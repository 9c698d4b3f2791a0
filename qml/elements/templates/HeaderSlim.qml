import QtQuick 2.12

// Header of a slim tile: 40 high, margins 9, icon 30 x 30.
TileHeader {
    height: 40
    margins: 9
    iconSize: 30
}
