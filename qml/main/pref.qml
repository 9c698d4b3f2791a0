import QtQuick 2.12

// Preferences window; its pages join with the preference documents.
Item {
    objectName: "prefWindow"
}
