import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.0
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import "qrc:/controls" as Controls

// A list page: the rows of a PrefModel, filtered by the current user's
// permission, each drawn by a table cell that hands its actions to the
// row's element.
PBase {
    id: plist

    property PrefModel mainListModel: PrefModel {}
    readonly property string pref_permission_role: "entryPermission"
    property bool thumbnail_disable_colorization: false
    property string listEditButtonLabel: qsTr("EDIT", "Preferences::List::Entry::Button - Edit button label")
    // The title of the section header above the rows.
    property string headertitle: ""

    property alias mainList: _mainList
    property alias mainListFilter: _mainListFilter
    property alias btnAdd: _btnAdd

    // Runs the filter again. The rows of the page's own model are filtered
    // again through their data, so the shown cells stay and take the new
    // values; a list over any other model is filtered anew.
    function updatePermissions() {
        if (mainListModel && _mainListFilter.sourceModel === mainListModel && _mainListFilter.dynamicSortFilter)
            mainListModel.updateData()
        else
            _mainListFilter.update()
    }

    // The navigation bar's title.
    function setTitle(text) {
        var w = prefWindow()
        if (w)
            w.setTitle(text)
    }

    // Whether a row is drawn as selected; a page may decide otherwise.
    function entryIsSelected(cell) {
        return cell.entrySelected
    }

    // A click on a row: its element's action.
    function entryClicked(cell) {
        if (cell.entryInstance)
            cell.entryInstance.emitActionEntryClicked()
    }

    // Return, Enter or Space on the current row: what a click or a tap on
    // its switch or input does.
    function _activateCurrent() {
        var cell = _mainList.currentItem
        if (!cell || cell.entryDisabled || cell.entryDisableClickAction)
            return
        if (cell.entryEnableInputField) {
            cell.inputField.forceActiveFocus()
        } else if (cell.entryEnableSwitch) {
            if (cell.entryInstance)
                cell.entryInstance.emitActionSwitch(!cell.switchChecked)
        } else {
            entryClicked(cell)
        }
    }

    function _takeKeyboard() {
        if (visible && StackView.status === StackView.Active)
            _mainList.forceActiveFocus()
    }

    Component.onCompleted: updatePermissions()
    onActivate: _takeKeyboard()
    onVisibleChanged: _takeKeyboard()

    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            plist.updatePermissions()
        }
    }

    Connections {
        target: Info
        enabled: plist.visible
        function onAdminOnPanelChanged() {
            plist.updatePermissions()
        }
        function onAdminOnSmartDeviceChanged() {
            plist.updatePermissions()
        }
        function onIdeConfigModeChanged() {
            plist.updatePermissions()
        }
    }

    Connections {
        target: appcore
        enabled: plist.visible
        ignoreUnknownSignals: true
        function onLanguageChanged(lang) {
            if (_mainList.model === _mainListFilter)
                plist.updatePermissions()
            else
                _mainList.forceLayout()
        }
    }

    DataModelFilter {
        id: _mainListFilter
        sourceModel: plist.mainListModel
        filterMode: DataModelFilter.FILTER_MODEL_PREFMODEL
        filterRole: plist.pref_permission_role
        filterPermission: ThemeMan.cur_perm
    }

    ListView {
        id: _mainList
        anchors.fill: parent
        clip: true
        model: _mainListFilter
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        keyNavigationEnabled: true
        currentIndex: -1
        // Cells are made when they come into view, never ahead of it in the
        // background: a page may be gone before such a cell is done.
        cacheBuffer: 0
        ScrollBar.vertical: ScrollBar {
            active: true
            visible: _mainList.contentHeight > _mainList.height
        }

        Keys.onReturnPressed: plist._activateCurrent()
        Keys.onEnterPressed: plist._activateCurrent()
        Keys.onSpacePressed: plist._activateCurrent()

        header: Controls.CTableSector {
            width: ListView.view ? ListView.view.width : 0
            title: plist.headertitle
        }
        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            height: _btnAdd.height
        }

        remove: Transition {
            NumberAnimation {
                property: "x"
                to: _mainList.width
                duration: 200
            }
        }

        delegate: Controls.CTableCell {
            id: cell

            required property int index
            required property string entryTitle
            required property string entrySubtitle
            required property string entryTarget
            required property int entryPermission
            required property string entryInputPlaceholder
            required property bool entryEnableArrow
            required property bool entryEnableSwitch
            required property bool entryEnableInputField
            required property bool entryEnableIcon
            required property bool entryEnableThumbnail
            required property string entryThumbnailPic
            required property int entryThumbnailFillMode
            required property string entryIconPic
            required property int entryIconFillMode
            required property string entryInputFieldText
            required property string entryInputFieldTextValidator
            required property string entrySection
            required property bool entrySwitchChecked
            required property bool entryDisabled
            required property bool entryVisible
            required property bool entryEnableSelectionText
            required property string entrySelectionText
            required property string entryTag
            required property string entryProperty
            required property bool entryChecked
            required property bool entrySelected
            required property int entryNumber
            required property bool entryEnableEdit
            required property bool entryDisableClickAction
            required property var entryInstance

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            title: entryTitle
            subtitle: entrySubtitle
            leftIconControl: entryEnableIcon
            leftIconPic: entryIconPic
            leftIconFillMode: entryIconFillMode
            leftIconPicColor: ThemeMan.colorPrefTableCellTitle
            arrow: entryEnableArrow
            selectionControl: entryEnableSelectionText
            selectionText: entrySelectionText
            disabled: entryDisabled
            visible: entryVisible
            switchControl: entryEnableSwitch
            setSwitchChecked: entrySwitchChecked
            thumbnailControl: entryEnableThumbnail
            thumbnailPic: entryThumbnailPic
            thumbnailFillMode: entryThumbnailFillMode
            thumbnailColor: plist.thumbnail_disable_colorization ? "transparent" : ThemeMan.colorPrefTableCellTitle
            inputFieldControl: entryEnableInputField
            inputFieldPlaceholder: entryInputPlaceholder
            inputField.text: entryInputFieldText
            setInputFieldTextValidator: entryInputFieldTextValidator
            selected: plist.entryIsSelected(cell)
            tag: entryTag
            editControl: entryEnableEdit
            editButtonLabel: plist.listEditButtonLabel
            disableClickAction: entryDisableClickAction

            onEntryClicked: plist.entryClicked(cell)
            onSwitchChanged: {
                if (entryInstance)
                    entryInstance.emitActionSwitch(switchStatus)
            }
            onInputFieldTextChanged: {
                if (entryInstance)
                    entryInstance.emitActionTextinputChanged(inputText)
            }
            onEditClicked: {
                if (entryInstance)
                    entryInstance.emitActionEditClicked()
            }
            onThumbnailClicked: {
                if (entryInstance)
                    entryInstance.emitActionThumbnailClicked()
            }
            onInputFocusChanged: {
                if (entryInstance)
                    entryInstance.emitFocusChanged(value)
            }

            // The keyboard's place in the list.
            Rectangle {
                anchors.fill: parent
                z: 1
                color: "transparent"
                border.width: 2
                border.color: ThemeMan.colorPrefTableCellTitle
                visible: cell.ListView.isCurrentItem && _mainList.activeFocus
            }
        }
    }

    Controls.CBtnAdd {
        id: _btnAdd
        readonly property real sideLength: ThemeMan.pageColumns > 1 ? ThemeMan.btnSize : ThemeMan.btnSize * 0.65
        visible: false
        width: sideLength
        height: sideLength
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 + ThemeMan.offsetMainBottom
        backgroundColor: ThemeMan.colorPrefToolBtnAdd
        borderColor: ThemeMan.colorPrefToolBtnAddBorder
        symbolColor: ThemeMan.colorPrefToolBtnAddIcon
        borderWidth: 1
    }
}
