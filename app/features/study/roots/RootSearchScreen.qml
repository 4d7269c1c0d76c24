pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Study

// The root-analysis tab: a root typed in Arabic letters or in Buckwalter
// transliteration, the matching roots with their frequency, and the picked
// root's count and first occurrences, each leading into the reader. The
// query, the pick and the lists live in RootSearchScreenState; the field
// keeps its own text and starts empty whenever the screen is made.
Rectangle {
    id: screen

    readonly property RootSearchScreenState controller: search
    readonly property color primary: Theme.roles.primary
    readonly property color divider: Theme.roles.divider

    color: Theme.colors.background

    RootSearchScreenState {
        id: search
        context: ScreenContext
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 36
        anchors.topMargin: 36
        anchors.rightMargin: 36
        spacing: 0

        PlainText {
            Layout.fillWidth: true
            text: Strings.rootAnalysis
            font: Theme.text.displaySmall.font
            color: Theme.text.displaySmall.color
        }

        PlainText {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: Strings.rootSearchSub
            font: Theme.text.bodyMedium.font
            color: Theme.colors.textMuted
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            Layout.topMargin: 22
            implicitHeight: 54
            radius: 12
            color: Theme.roles.surface
            border.color: field.activeFocus ? Theme.withAlpha(screen.primary, 0.6)
                                            : screen.divider

            // Right to left: the icon at the start stands on the right.
            Icon {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 20
                color: Theme.colors.textMuted
            }

            B.TextField {
                id: field

                objectName: "rootQueryField"
                anchors.fill: parent
                leftPadding: 16
                rightPadding: 46
                topPadding: 0
                bottomPadding: 0
                background: null
                horizontalAlignment: TextInput.AlignRight
                verticalAlignment: TextInput.AlignVCenter
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(22) })
                color: Theme.roles.onSurface
                selectionColor: Theme.roles.primaryContainer
                selectedTextColor: Theme.roles.onSurface
                onTextEdited: search.setQuery(field.text)

                PlainText {
                    anchors.right: parent.right
                    anchors.rightMargin: field.rightPadding
                    anchors.verticalCenter: parent.verticalCenter
                    visible: field.text.length === 0
                    text: Strings.rootSearchHint
                    font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(18) })
                    color: Theme.roles.onSurface
                    opacity: 0.5
                    horizontalAlignment: Text.AlignRight
                }
            }
        }

        // Anchored rather than a RowLayout: a layout made while the column
        // was hidden did not give it room again once it showed.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20

            Item {
                id: resultsColumn

                objectName: "rootResultsColumn"
                width: 280
                height: parent.height
                visible: search.showResults

                PlainText {
                    objectName: "noRootFound"
                    y: 20
                    visible: search.results.count === 0
                    text: Strings.noRootFound
                    font: Theme.text.bodySmall.font
                    color: Theme.colors.textMuted
                }

                ListView {
                    anchors.fill: parent
                    visible: search.results.count > 0
                    clip: true
                    spacing: 6
                    boundsBehavior: Flickable.StopAtBounds
                    model: search.results
                    B.ScrollBar.vertical: B.ScrollBar {}
                    delegate: ResultRow { width: ListView.view.width }
                }
            }

            Item {
                anchors.fill: parent
                anchors.leftMargin: resultsColumn.visible ? resultsColumn.width + 24 : 0

                RootExamples {
                    objectName: "rootEmptyState"
                    anchors.fill: parent
                    visible: !search.hasPick
                }

                ColumnLayout {
                    anchors.fill: parent
                    visible: search.hasPick
                    spacing: 10

                    PlainText {
                        objectName: "rootOccurrencesHeading"
                        Layout.fillWidth: true
                        text: search.occurrencesHeading
                        font: Theme.text.titleLarge.font
                        color: Theme.text.titleLarge.color
                    }

                    ListView {
                        objectName: "rootOccurrenceList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        spacing: 6
                        bottomMargin: 40
                        boundsBehavior: Flickable.StopAtBounds
                        model: search.occurrences
                        B.ScrollBar.vertical: B.ScrollBar {}
                        delegate: OccurrenceRow {
                            id: occurrence

                            width: ListView.view.width - 12
                            implicitHeight: 58
                            radius: 10
                            restColor: Theme.roles.surface
                            border.color: screen.divider
                            inset: 16
                            gap: 12
                            referenceWidth: 64
                            wordHeight: 38
                            referenceFont: Theme.text.labelMedium.font
                            referenceColor: screen.primary
                            wordFont: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(22) })
                            onClicked: search.openOccurrence(occurrence.index)
                        }
                    }

                    // The list stops at its first occurrences: say so under it.
                    PlainText {
                        objectName: "rootMoreOccurrences"
                        Layout.fillWidth: true
                        Layout.bottomMargin: 12
                        visible: search.moreOccurrencesHint.length > 0
                        text: search.moreOccurrencesHint
                        font: Theme.text.bodySmall.font
                        color: Theme.colors.textMuted
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // One matching root: its letters and how often it occurs; the picked
    // root is marked in the primary colour.
    component ResultRow: Rectangle {
        id: row

        required property int index
        required property string rootBw
        required property string letters
        required property string countLabel
        required property bool picked

        implicitHeight: rowContent.implicitHeight + 24
        radius: 11
        color: row.picked ? Theme.withAlpha(screen.primary, 0.13)
                          : rowArea.containsMouse ? Theme.roles.hover : Theme.roles.surface
        border.color: row.picked ? Theme.withAlpha(screen.primary, 0.45) : screen.divider

        RowLayout {
            id: rowContent

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            // Right to left: the letters at the start, the count at the far end.
            LayoutMirroring.enabled: true

            PlainText {
                Layout.fillWidth: true
                text: row.letters
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(21), weight: Font.Bold })
                color: row.picked ? screen.primary : Theme.roles.onSurface
                horizontalAlignment: Text.AlignRight
            }

            PlainText {
                text: row.countLabel
                font: Theme.text.labelMedium.font
                color: Theme.colors.textMuted
            }
        }

        MouseArea {
            id: rowArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: search.pick(row.rootBw)
        }
    }

    // While no root is picked: an invitation to search and five example
    // roots to start from.
    component RootExamples: Item {
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width, 420)
            spacing: 0

            PlainText {
                width: parent.width
                text: Strings.rootExampleLetters
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(42) })
                color: Theme.withAlpha(screen.primary, 0.3)
                horizontalAlignment: Text.AlignHCenter
            }

            Item { width: 1; height: 14 }

            PlainText {
                width: parent.width
                text: Strings.rootEmptyHint
                font: Theme.text.bodyMedium.font
                color: Theme.colors.textMuted
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.3
            }

            Item { width: 1; height: 18 }

            Flow {
                // As wide as the chips in one row when they fit, so that
                // they stand centred; they wrap in a narrow pane.
                width: Math.min(parent.width, measure.implicitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                layoutDirection: Qt.RightToLeft

                Repeater {
                    model: search.exampleRoots
                    delegate: ExampleChip {}
                }
            }

            // The chips' one-row width; never shown.
            Row {
                id: measure

                height: 0
                opacity: 0
                enabled: false
                spacing: 8

                Repeater {
                    model: search.exampleRoots
                    delegate: ExampleChip {}
                }
            }
        }
    }

    component ExampleChip: Rectangle {
        id: chip

        required property string modelData

        implicitWidth: chipText.implicitWidth + 28
        implicitHeight: chipText.implicitHeight + 10
        width: implicitWidth
        height: implicitHeight
        radius: height / 2
        color: chipArea.containsMouse ? Theme.roles.hover : Theme.roles.surface
        border.color: screen.divider

        PlainText {
            id: chipText

            anchors.centerIn: parent
            text: chip.modelData
            font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(17) })
            color: screen.primary
        }

        MouseArea {
            id: chipArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: search.chooseExample(chip.modelData)
        }
    }
}
