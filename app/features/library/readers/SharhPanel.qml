pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Reading
import Kalimor.Library

// The commentary beside the forty-hadith collection: the head with the
// work's title and the hadith it explains, then its paragraphs, each
// markable. Its size stays fixed whatever the reader's font scale.
Rectangle {
    id: panel

    // The number of the hadith explained.
    property int hadithNo: 0
    property ToastHostState toast: null

    signal closeRequested()

    readonly property SharhPanelState panelState: sharh

    implicitWidth: 420
    color: Theme.roles.surfaceContainerHighest

    SharhPanelState {
        id: sharh
        context: ScreenContext
        hadithNo: panel.hadithNo
        onHadithNoChanged: list.positionViewAtBeginning()
    }

    Rectangle {
        width: 1
        height: parent.height
        color: Theme.roles.divider
    }

    Item {
        id: head

        x: 1
        width: parent.width - 1
        implicitHeight: headText.implicitHeight + 16 + 14

        Column {
            id: headText

            x: 20
            y: 16
            width: parent.width - 20 - 12 - close.width - 8
            spacing: 2

            PlainText {
                objectName: "sharhTitle"
                width: parent.width
                text: sharh.title
                font: Theme.text.titleMedium.font
                color: Theme.text.titleMedium.color
                elide: Text.ElideRight
            }

            PlainText {
                objectName: "sharhByline"
                width: parent.width
                text: sharh.byline
                font: Theme.text.bodySmall.font
                color: Theme.text.bodySmall.color
                elide: Text.ElideRight
            }
        }

        IconButton {
            id: close

            objectName: "sharhClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: headText.verticalCenter
            name: "close"
            iconSize: 18
            tooltip: Strings.close
            onClicked: panel.closeRequested()
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }
    }

    PlainText {
        objectName: "sharhEmpty"
        visible: sharh.empty
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        x: 1
        width: parent.width - 1
        text: Strings.noCommentary
        font: Theme.text.bodySmall.font
        color: Theme.text.bodySmall.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    ListView {
        id: list

        objectName: "sharhParagraphs"
        visible: !sharh.empty
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        x: 1
        width: parent.width - 1
        clip: true
        topMargin: 20
        bottomMargin: 40
        boundsBehavior: Flickable.StopAtBounds
        model: sharh.paragraphs
        B.ScrollBar.vertical: B.ScrollBar {}

        delegate: Item {
            id: paragraph

            required property string content
            required property string docKey

            width: ListView.view.width
            implicitHeight: body.height + 16

            AnnotatedText {
                id: body

                objectName: "sharhParagraph"
                x: 22
                width: parent.width - 44
                height: implicitHeight - trailingSpace
                text: paragraph.content
                docKey: paragraph.docKey
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(17.5) })
                color: Theme.roles.onSurface
                lineHeight: 2.0
                textDirection: Qt.RightToLeft
                textAlign: "start"
                toast: panel.toast
            }
        }
    }
}
