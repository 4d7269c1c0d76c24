import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading

// One hadith: the pill with its number, the grade, the commentary button
// in the forty, the Arabic text and the preferred translation. A flash
// tints the frame in place, fading in and out.
Item {
    id: block

    property string numberLabel
    property string grade
    property string arabic
    property string arabicKey
    property string translation
    property string translationKey
    property string translationTag
    property bool flashing: false
    // The reader's font scale; the texts' sizes follow it.
    property real fontScale: 1
    // The forty-hadith collection has a commentary for each of its hadiths.
    property bool hasSharh: false
    property color categoryColor: Theme.roles.primary
    property ToastHostState toast: null

    signal sharhRequested()

    implicitHeight: frame.height + 6

    Rectangle {
        id: frame

        objectName: "hadithFrame"
        width: Math.min(760, parent.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: blockColumn.implicitHeight + 24
        radius: 12
        color: block.flashing ? Theme.withAlpha(block.categoryColor, 0.08) : "transparent"
        border.width: 1
        border.color: block.flashing ? Theme.withAlpha(block.categoryColor, 0.40) : "transparent"

        Behavior on color {
            ColorAnimation { duration: 240; easing.type: Easing.OutQuart }
        }
        Behavior on border.color {
            ColorAnimation { duration: 240; easing.type: Easing.OutQuart }
        }

        Column {
            id: blockColumn

            x: 14
            y: 12
            width: parent.width - 28
            spacing: 0

            RowLayout {
                width: parent.width
                spacing: 0

                Rectangle {
                    objectName: "hadithPill"
                    implicitWidth: pillRow.implicitWidth + 20
                    implicitHeight: pillRow.implicitHeight + 8
                    radius: height / 2
                    color: Theme.withAlpha(block.categoryColor, 0.10)
                    border.color: Theme.withAlpha(block.categoryColor, 0.35)

                    Row {
                        id: pillRow

                        anchors.centerIn: parent
                        spacing: 7

                        Rectangle {
                            width: 5
                            height: 5
                            rotation: 45
                            anchors.verticalCenter: parent.verticalCenter
                            color: block.categoryColor
                        }

                        PlainText {
                            objectName: "hadithNumber"
                            text: block.numberLabel
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(11),
                                            weight: Font.ExtraBold, letterSpacing: 0.3 })
                            color: block.categoryColor
                        }
                    }
                }

                PlainText {
                    objectName: "hadithGrade"
                    Layout.leftMargin: 10
                    Layout.fillWidth: true
                    visible: block.grade.length > 0
                    text: block.grade
                    font: Theme.text.labelSmall.font
                    color: Theme.text.labelSmall.color
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Item { Layout.fillWidth: true; visible: block.grade.length === 0 }

                B.AbstractButton {
                    id: sharhButton

                    objectName: "sharhButton"
                    visible: block.hasSharh
                    hoverEnabled: true
                    padding: 4
                    leftPadding: 8
                    rightPadding: 8
                    onClicked: block.sharhRequested()
                    Accessible.name: Strings.sharh

                    contentItem: Row {
                        spacing: 6

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "menu_book"
                            size: 15
                            color: Theme.roles.secondary
                        }

                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Strings.sharh
                            font: Theme.text.labelMedium.font
                            color: Theme.roles.secondary
                        }
                    }

                    background: Rectangle {
                        radius: 8
                        color: sharhButton.hovered ? Theme.roles.hover : "transparent"
                    }
                }
            }

            Item { width: 1; height: 12 }

            AnnotatedText {
                id: arabicText

                objectName: "hadithArabic"
                width: parent.width
                height: implicitHeight - trailingSpace
                text: block.arabic
                docKey: block.arabicKey
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(20 * block.fontScale) })
                color: Theme.roles.onSurface
                lineHeight: 2.0
                textDirection: Qt.RightToLeft
                textAlign: "right"
                toast: block.toast
            }

            Item { visible: block.translation.length > 0; width: 1; height: 10 }

            Item {
                visible: block.translation.length > 0
                width: parent.width
                implicitHeight: translationColumn.implicitHeight
                height: implicitHeight

                Rectangle {
                    width: 2.5
                    height: parent.height
                    color: Theme.withAlpha(block.categoryColor, 0.45)
                }

                Column {
                    id: translationColumn

                    x: 2.5 + 14
                    width: parent.width - x
                    spacing: 6

                    Rectangle {
                        objectName: "translationTag"
                        implicitWidth: tagText.implicitWidth + 12
                        implicitHeight: tagText.implicitHeight + 3
                        radius: 4
                        color: Theme.withAlpha(block.categoryColor, 0.12)

                        PlainText {
                            id: tagText

                            anchors.centerIn: parent
                            text: block.translationTag
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(7.5),
                                            weight: Font.ExtraBold, letterSpacing: 0.8 })
                            color: block.categoryColor
                        }
                    }

                    AnnotatedText {
                        id: translationText

                        objectName: "hadithTranslation"
                        width: parent.width
                        height: implicitHeight - trailingSpace
                        text: block.translation
                        docKey: block.translationKey
                        font: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(15 * block.fontScale) })
                        color: Theme.colors.textMuted
                        lineHeight: 1.72
                        textDirection: Qt.LeftToRight
                        textAlign: "start"
                        toast: block.toast
                    }
                }
            }

            Item { width: 1; height: 18 }

            OrnamentDivider {
                width: 90
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.withAlpha(Theme.colors.textMuted, 0.40)
            }
        }
    }
}
