import QtQuick 2.12

Text {
    id: textForm
}
