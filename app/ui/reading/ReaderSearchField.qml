import QtQuick
import QtQuick.Layouts
import Kalimor

// A search field for the open document: magnifier, text, and while the text
// is not blank the hit counter and the arrows to the previous and next hit.
// The owner keeps the text, runs the search and passes the hits back in;
// ReaderSearchState decides what is shown.
Rectangle {
    id: field

    property alias text: input.text
    property string hint
    property int matchCount: 0
    // 1-based; 0 without hits.
    property int matchPosition: 0

    // Every edit, with the new text.
    signal changed(string text)
    signal previous()
    // The down arrow and Enter.
    signal next()

    implicitWidth: 220
    implicitHeight: 28
    radius: 8
    color: Theme.roles.surface
    border.width: 1
    border.color: Theme.roles.divider

    ReaderSearchState {
        id: search
        text: input.text
        matchCount: field.matchCount
        matchPosition: field.matchPosition
    }

    component NavIcon: Rectangle {
        id: nav
        required property string icon
        signal tap()
        implicitWidth: 15
        implicitHeight: 15
        radius: 4
        color: ControlTint.background(Theme.roles, true, navHover.hovered, navTap.pressed, false)

        Icon {
            anchors.centerIn: parent
            name: nav.icon
            size: 15
            color: Theme.roles.onSurfaceVariant
        }
        HoverHandler { id: navHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { id: navTap; onTapped: nav.tap() }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Icon {
            Layout.leftMargin: 8
            Layout.rightMargin: 5
            name: "search"
            size: 13
            color: Theme.roles.onSurfaceVariant
        }

        TextInput {
            id: input
            objectName: "input"
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font: Theme.text.bodyMedium.font
            color: Theme.roles.onSurface
            selectionColor: Theme.roles.primaryContainer
            selectedTextColor: Theme.roles.onPrimaryContainer
            selectByMouse: true
            onTextEdited: field.changed(text)
            onAccepted: field.next()

            PlainText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: search.hintVisible
                text: field.hint
                font: Theme.text.bodyMedium.font
                color: Theme.roles.onSurfaceVariant
                opacity: 0.6
                elide: Text.ElideRight
            }
        }

        PlainText {
            objectName: "counter"
            // Arabic text stands at the input's right edge: keep it off the count.
            Layout.leftMargin: 6
            Layout.rightMargin: 2
            visible: search.controlsVisible
            text: search.counterText
            // The small label role, at 10 instead of its own size. (Tabular
            // figures would keep the width steady while stepping, but Qt 6.4
            // cannot select OpenType features.)
            font.family: Theme.text.labelSmall.font.family
            font.weight: Theme.text.labelSmall.font.weight
            font.letterSpacing: Theme.text.labelSmall.font.letterSpacing
            font.pixelSize: 10
            color: search.noMatches ? Theme.roles.error : Theme.roles.onSurfaceVariant
        }

        NavIcon {
            objectName: "previousHit"
            visible: search.controlsVisible
            icon: "keyboard_arrow_up"
            onTap: field.previous()
        }

        NavIcon {
            objectName: "nextHit"
            Layout.rightMargin: 2
            visible: search.controlsVisible
            icon: "keyboard_arrow_down"
            onTap: field.next()
        }
    }
}
