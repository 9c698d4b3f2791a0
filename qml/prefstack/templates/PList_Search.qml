import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.Info 1.0
import "qrc:/controls" as Controls

// A list page with a search box above the rows. The box starts with the
// last search of the session and stores every change of it.
PList {
    id: plistSearch

    property alias searchbox: _searchbox

    signal searchInputChanged(string key)

    mainList.anchors.topMargin: _searchStrip.height

    function _focusSearch() {
        if (_searchbox.visible
                && (Qt.platform.os === "windows" || Qt.platform.os === "linux" || Qt.platform.os === "osx"))
            _searchbox.inputField.forceActiveFocus()
    }

    onActivate: _focusSearch()
    onActiveFocusChanged: {
        if (activeFocus)
            _focusSearch()
    }

    Rectangle {
        id: _searchStrip
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: ThemeMan.heightPrefTableCell * 0.75 + 5
        color: plistSearch.color

        // The strip swallows presses, so the list beneath never takes them.
        MouseArea {
            anchors.fill: parent
        }

        Controls.CSearchbox {
            id: _searchbox

            // The number of rows the search runs over.
            property int count: 0

            function _updateCount() {
                var source = plistSearch.mainListFilter.sourceModel
                count = source ? source.rowCount() : 0
            }

            anchors.fill: parent
            anchors.topMargin: 5
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            borderWidth: 2
            textColor: ThemeMan.colorPrefTableCellTitle
            backgroundColor: ThemeMan.colorPrefTableCellBkg
            borderColor: ThemeMan.colorPrefTableCellBorder
            symbolColor: ThemeMan.colorPrefTableCellTitle

            Component.onCompleted: {
                searchInputText = Info.lastSearchKeyword
                _updateCount()
            }

            onSearchInputChanged: {
                if (Info.lastSearchKeyword !== key)
                    Info.lastSearchKeyword = key
                plistSearch.searchInputChanged(key)
            }

            Connections {
                target: plistSearch.mainListFilter
                function onSourceModelChanged() {
                    _searchbox._updateCount()
                }
            }
            Connections {
                target: plistSearch.mainListFilter.sourceModel
                ignoreUnknownSignals: true
                function onRowsInserted() {
                    _searchbox._updateCount()
                }
                function onRowsRemoved() {
                    _searchbox._updateCount()
                }
                function onModelReset() {
                    _searchbox._updateCount()
                }
            }
        }
    }
}
