pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor
import Kalimor.Library

// A work's cover on its shelf: a gradient of the shelf's colour with the
// Arabic title and the badge, the title and the author below; it rises
// under the pointer.
Item {
    id: cover

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // How long a change under the pointer takes.
    property int hoverMs

    property string kind
    property int bookId
    property string tafsirKey
    property string title
    property string titleAr
    property string authorLine
    property string badge
    property color accent: Theme.roles.primary

    property bool hovered: coverHover.hovered
    property real lift: hovered ? 1 : 0

    width: 128
    height: 236

    Behavior on lift { NumberAnimation { duration: cover.hoverMs; easing.type: Easing.OutQuart } }

    // On the cover's resting place, not on the column that rises: a
    // pointer near its lower edge would otherwise lose it, let it fall
    // back and find it again, over and over.
    HoverHandler { id: coverHover }

    PressableScale {
        id: coverPress

        objectName: "bookCover"
        y: 8 - 6 * cover.lift
        width: 128
        height: coverColumn.implicitHeight
        onTapped: cover.kind === "tafsir" ? cover.home?.openTafsir(cover.tafsirKey) : cover.home?.openBook(cover.bookId)

        // The cover lies in the column below, at its top-left corner.
        SoftShadow {
            x: block.x
            y: block.y
            width: block.width
            height: block.height
            dx: 3 + 2 * cover.lift
            dy: 5 + 4 * cover.lift
            blur: 9 + 9 * cover.lift
            strength: (Theme.isDark ? 0.35 + 0.20 * cover.lift : 0.12 + 0.13 * cover.lift) / 4
            radius: 6 + spread
        }

        ColumnLayout {
            id: coverColumn

            width: 128
            spacing: 0

            // The cover: a diagonal gradient of the accent, the spine
            // and the frame with the Arabic title and the badge.
            Item {
                id: block

                Layout.preferredWidth: 128
                Layout.preferredHeight: 164

                Shape {
                    anchors.fill: parent
                    antialiasing: true

                    ShapePath {
                        strokeWidth: -1
                        fillGradient: LinearGradient {
                            x1: 0; y1: 0; x2: 128; y2: 164
                            GradientStop { position: 0; color: Qt.tint(cover.accent, Qt.rgba(1, 1, 1, 0.08)) }
                            GradientStop { position: 1; color: Qt.tint(cover.accent, Qt.rgba(0, 0, 0, 0.38)) }
                        }
                        startX: 3; startY: 0
                        PathLine { x: 120; y: 0 }
                        PathArc { x: 128; y: 8; radiusX: 8; radiusY: 8 }
                        PathLine { x: 128; y: 156 }
                        PathArc { x: 120; y: 164; radiusX: 8; radiusY: 8 }
                        PathLine { x: 3; y: 164 }
                        PathArc { x: 0; y: 161; radiusX: 3; radiusY: 3 }
                        PathLine { x: 0; y: 3 }
                        PathArc { x: 3; y: 0; radiusX: 3; radiusY: 3 }
                    }
                }

                Rectangle {
                    x: 7
                    width: 1.5
                    height: parent.height
                    color: Qt.rgba(0, 0, 0, 0.28)
                }

                Rectangle {
                    id: frame

                    anchors.fill: parent
                    anchors.leftMargin: 15
                    anchors.topMargin: 9
                    anchors.rightMargin: 9
                    anchors.bottomMargin: 9
                    radius: 4
                    color: "transparent"
                    border.width: 0.8
                    border.color: Qt.rgba(1, 1, 1, 0.35)

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 0

                        PlainText {
                            objectName: "coverArabic"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            text: cover.titleAr
                            font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(17), weight: Font.Bold })
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 17 * 1.7
                            color: "white"
                            wrapMode: Text.Wrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                                }
                        Rectangle {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 26
                            Layout.preferredHeight: 1
                            color: Qt.rgba(1, 1, 1, 0.5)
                        }
                        PlainText {
                            objectName: "coverBadge"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 7
                            Layout.maximumWidth: parent.width
                            text: cover.badge
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(7.5),
                                            weight: Font.ExtraBold, letterSpacing: 1.0 })
                            color: Qt.rgba(1, 1, 1, 0.85)
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            PlainText {
                objectName: "coverTitle"
                Layout.fillWidth: true
                Layout.topMargin: 9
                text: cover.title
                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(12.5), weight: Font.DemiBold })
                lineHeightMode: Text.FixedHeight
                lineHeight: 12.5 * 1.25
                color: Theme.roles.onSurface
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            PlainText {
                objectName: "coverAuthor"
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: cover.authorLine
                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(9.5), weight: Font.DemiBold })
                color: Theme.roles.onSurfaceVariant
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
