import QtQuick
import Kalimor
import Kalimor.Library

// The article's subject in the family overview, boxed in gold.
Item {
    id: subjectNode

    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    implicitHeight: subject.height

    Rectangle {
        id: subject

        objectName: "familySubject"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, subjectColumn.implicitWidth + 28)
        height: subjectColumn.implicitHeight + 14
        radius: 10
        color: Theme.withAlpha(Theme.kalimorGold, 0.14)
        border.width: 1
        border.color: Theme.withAlpha(Theme.kalimorGold, 0.55)

        Column {
            id: subjectColumn

            anchors.centerIn: parent

            // A long name wraps inside the box instead of running past it.
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, subject.parent.width - 28)
                visible: (subjectNode.viewState?.titleAr ?? "") !== ""
                text: subjectNode.viewState?.titleAr ?? ""
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.arabicFontFamily
                font.pixelSize: 17
                color: Theme.roles.onSurface
            }
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, subject.parent.width - 28)
                text: subjectNode.viewState?.title ?? ""
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                color: Theme.roles.onSurface
            }
        }
    }
}
