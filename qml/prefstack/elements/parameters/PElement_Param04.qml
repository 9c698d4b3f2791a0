import QtQuick 2.12

// Parameters of a shutter with position: those of a shutter.
PElement_Param03 {
}
