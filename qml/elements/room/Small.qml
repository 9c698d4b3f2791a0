import QtQuick 2.12
import Core.Theme 1.0

// Small room tile: picture, main functions and temperature.
Base {
    id: small

    RoomFace {
        base: small
        buttonSize: Math.max(24, Math.min(small.height * 0.38, small.width / 5.5, 56))
        fontPixelSize: Math.max(12, Math.min(ThemeMan.fontPixelSizeGeneral, buttonSize * 0.4))
    }
}
