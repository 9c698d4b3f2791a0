import QtQuick 2.12

// Header of a small tile: 60 high, margins 10, icon 50 x 50.
TileHeader {
    height: 60
    margins: 10
    iconSize: 50
}
