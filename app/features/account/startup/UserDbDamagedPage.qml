pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalimor
import Kalimor.Account

// The page of a damaged user database: what happened, where the untouched
// copy lies (selectable, to be found in a file manager), and the two ways
// on. Once the fresh database is made, what it carried and the way into the
// program.
Rectangle {
    id: page

    color: Theme.colors.background

    component PageButton: AbstractButton {
        id: button
        property bool primary: false
        Accessible.name: text
        implicitHeight: contentItem.implicitHeight + 24
        implicitWidth: contentItem.implicitWidth + 40
        background: Rectangle {
            radius: 10
            color: button.primary ? Theme.roles.primary : "transparent"
            border.color: button.primary ? Theme.roles.primary : Theme.roles.outline
            border.width: 1
            opacity: button.down ? 0.8 : 1
        }
        contentItem: Text {
            text: button.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.text.labelLarge.font
            color: button.primary ? Theme.roles.onPrimary : Theme.colors.text
        }
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        FocusFrame { radius: 12 }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    component BodyText: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.text.bodyMedium.font
        color: Theme.colors.text
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 600)
        spacing: 16

        // The error mark, 40 across, as on the error page.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: "transparent"
            border.color: Bootstrap.recovered ? Theme.roles.primary : Theme.roles.error
            border.width: 3

            Text {
                anchors.centerIn: parent
                text: Bootstrap.recovered ? "✓" : "!"
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.bold: true
                color: Bootstrap.recovered ? Theme.roles.primary : Theme.roles.error
            }
        }

        Text {
            objectName: "userDbDamagedTitle"
            Layout.fillWidth: true
            text: Bootstrap.recovered ? Strings.userDbRecoveredTitle : Strings.userDbDamagedTitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.text.titleLarge.font
            color: Theme.colors.text
        }

        BodyText {
            visible: !Bootstrap.recovered
            text: Strings.userDbDamagedBody
        }

        SelectableText {
            objectName: "damagedCopyPath"
            Layout.fillWidth: true
            text: Bootstrap.damagedCopyPath
        }

        BodyText {
            objectName: "userDbRecoveryNote"
            text: Bootstrap.recovered ? Bootstrap.salvageSummary : Strings.userDbDamagedAdvice
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            spacing: 12

            PageButton {
                objectName: "quitButton"
                visible: !Bootstrap.recovered
                text: Strings.quitApp
                onClicked: Bootstrap.quitApp()
            }
            PageButton {
                objectName: "startWithNewDbButton"
                visible: !Bootstrap.recovered
                primary: true
                focus: true
                text: Strings.startWithNewDb
                onClicked: Bootstrap.startWithNewDatabase()
            }
            PageButton {
                objectName: "continueStartButton"
                visible: Bootstrap.recovered
                primary: true
                focus: Bootstrap.recovered
                text: Strings.continueStart
                onClicked: Bootstrap.continueStart()
            }
        }
    }
}
