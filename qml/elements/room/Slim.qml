import QtQuick 2.12
import Core.Theme 1.0

// Slim room tile: picture, main functions and temperature in a low band.
Base {
    id: slim

    RoomFace {
        base: slim
        buttonSize: Math.max(20, Math.min(slim.height * 0.5, slim.width / 6, 44))
        fontPixelSize: Math.max(10, Math.min(ThemeMan.fontPixelSizeGeneral, buttonSize * 0.45))
    }
}
