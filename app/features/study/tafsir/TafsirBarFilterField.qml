pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Study

// The filter text of the state, edited here: it always follows the state,
// so the bar's field and the dialog's show the same filter, and a jump
// that clears the filter clears the field even while it has the focus.
B.TextField {
    id: field

    // The tab's state, given by the bar.
    property TafsirTabScreenState screenState: null
    property color tafsirColor
    property string hint
    property bool outlined: false

    function focusField() {
        field.forceActiveFocus()
        field.selectAll()
    }

    leftPadding: 28
    rightPadding: 8
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    placeholderText: field.hint
    placeholderTextColor: Theme.colors.textFaint
    font: Theme.text.bodySmall.font
    color: Theme.roles.onSurface
    selectionColor: Theme.roles.primaryContainer
    selectedTextColor: Theme.roles.onSurface
    onTextEdited: field.screenState?.setFilterText(field.text)

    Binding {
        target: field
        property: "text"
        value: field.screenState ? field.screenState.filterText : ""
        restoreMode: Binding.RestoreNone
    }

    Icon {
        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 13
        color: Theme.roles.onSurfaceVariant
    }

    background: Rectangle {
        radius: 8
        color: Theme.roles.surface
        border.color: field.activeFocus ? field.tafsirColor : Theme.roles.divider
    }
}
