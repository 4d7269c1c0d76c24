import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The search tab: the field, the exact-phrase switch and the six scopes
// above a status line, and below them the start screen, the grouped hits or
// the "no hits" notice. The query, the searches and the rows live in
// SearchScreenState; every text of a hit and every echoed query is shown
// as plain text. Not `ComponentBehavior: Bound`: Qt 6.4's Loader makes a
// row's parts in a context of its own, which a bound component refuses.
Rectangle {
    id: screen

    // The tab's stored query; empty for a tab opened without one.
    property string query
    readonly property SearchScreenState screenState: search
    readonly property color primary: Theme.roles.primary
    readonly property color divider: Theme.roles.divider
    // The tint of the active chip and of pressed tiles (the house's 12 %, 15 % when dark).
    readonly property real activeAlpha: Theme.isDark ? 0.15 : 0.12

    color: Theme.colors.background

    SearchScreenState {
        id: search
        context: ScreenContext
        query: screen.query
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The search bar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: bar.implicitHeight + 24
            color: Theme.roles.surface

            Flow {
                id: bar

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 8

                Rectangle {
                    objectName: "searchFieldFrame"
                    width: Math.min(420, bar.width)
                    height: 32
                    radius: 16
                    color: Theme.colors.background
                    border.color: field.activeFocus ? Qt.alpha(screen.primary, 0.6) : screen.divider

                    Icon {
                        anchors.left: parent.left
                        anchors.leftMargin: 11
                        anchors.verticalCenter: parent.verticalCenter
                        name: "search"
                        size: 17
                        color: Theme.colors.textMuted
                    }

                    B.TextField {
                        id: field

                        objectName: "searchField"
                        anchors.fill: parent
                        leftPadding: 34
                        rightPadding: 12
                        topPadding: 0
                        bottomPadding: 0
                        verticalAlignment: TextInput.AlignVCenter
                        background: null
                        text: search.text
                        font: Theme.text.bodyMedium.font
                        color: Theme.colors.text
                        placeholderText: Strings.searchFieldHint
                        placeholderTextColor: Qt.alpha(Theme.colors.textMuted, 0.7)
                        selectionColor: Theme.roles.primaryContainer
                        selectedTextColor: Theme.colors.text
                        onTextEdited: search.edit(field.text)
                        onAccepted: search.submit(field.text)
                    }
                }

                Chip {
                    objectName: "exactChip"
                    label: Strings.exactPhrase
                    selected: search.exact
                    onTapped: search.setExact(!search.exact)
                }

                // Keeps the switch apart from the scopes.
                Item {
                    width: 6
                    height: 32
                }

                Repeater {
                    model: search.scopes
                    delegate: Chip {
                        required property string key
                        required label
                        required selected

                        objectName: "scopeChip"
                        onTapped: search.setScope(key)
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: screen.divider
            }
        }

        PlainText {
            objectName: "searchStatus"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 6
            text: search.status
            font: Theme.text.labelMedium.font
            color: Theme.text.labelMedium.color
            elide: Text.ElideRight
        }

        // Whatever a body holds stays below the bar and the status line.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            StartState {
                objectName: "searchStart"
                anchors.fill: parent
                visible: search.showStart
            }

            NoResults {
                objectName: "searchNoResults"
                anchors.fill: parent
                visible: search.showNoResults
            }

            ListView {
                id: results

                objectName: "searchResults"
                anchors.fill: parent
                anchors.leftMargin: 12
                visible: search.showResults
                clip: true
                bottomMargin: 24
                boundsBehavior: Flickable.StopAtBounds
                model: search.rows
                B.ScrollBar.vertical: B.ScrollBar {}
                delegate: ResultRow {}
            }
        }
    }

    // A filter chip: highlighted in the primary colour while selected.
    component Chip: Rectangle {
        id: chip

        property string label
        property bool selected
        property string icon
        property color iconColor: Theme.kalimorGold
        signal tapped()

        implicitWidth: chipRow.implicitWidth + 26
        implicitHeight: 32
        width: implicitWidth
        height: implicitHeight
        radius: height / 2
        color: chip.selected ? Qt.alpha(screen.primary, screen.activeAlpha)
                             : chipArea.containsMouse ? Theme.roles.hover : "transparent"
        border.color: chip.selected ? Qt.alpha(screen.primary, 0.55) : screen.divider
        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }

        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: 6

            Icon {
                visible: chip.icon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: chip.icon
                size: 15
                color: chip.iconColor
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                font: Theme.text.labelLarge.font
                color: chip.selected ? screen.primary : Theme.colors.text
            }
        }

        MouseArea {
            id: chipArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.tapped()
        }
    }

    // One row of the results: a group header, a hit or a word.
    component ResultRow: Item {
        id: row

        required property int index
        required property string rowType
        required property string title
        required property string text
        required property string textAr
        required property bool inGroup
        required property string icon
        required property string kindLabel
        required property color tint

        width: ListView.view.width
        height: loader.height

        Loader {
            id: loader

            width: Math.min(row.width - 24, 960)
            sourceComponent: row.rowType === "header" ? headerRow : row.rowType === "hit" ? hitRow : wordRow
        }

        Component {
            id: headerRow

            Item {
                objectName: "searchGroupHeader"
                implicitHeight: 40

                PlainText {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    text: row.title
                    font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.text.labelSmall.font.family,
                                                               pointSize: Theme.pointSize(10) }), Font.Bold, 1.0)
                    color: Theme.colors.textMuted
                }
            }
        }

        Component {
            id: hitRow

            Tile {
                objectName: "searchHitTile"
                rowIndex: row.index
                implicitHeight: hitContent.implicitHeight + 20

                Icon {
                    id: hitIcon

                    x: 12
                    y: 13
                    name: row.icon
                    size: 15
                    color: row.tint
                }

                ColumnLayout {
                    id: hitContent

                    anchors.left: hitIcon.right
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 12
                    anchors.rightMargin: 14
                    anchors.topMargin: 10
                    spacing: 3

                    RowLayout {
                        visible: !row.inGroup
                        Layout.fillWidth: true
                        spacing: 8

                        PlainText {
                            text: row.kindLabel
                            font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.text.labelSmall.font.family,
                                                                       pointSize: Theme.pointSize(8.5) }),
                                                             Font.ExtraBold, 0.8)
                            color: row.tint
                        }

                        PlainText {
                            objectName: "searchHitTitle"
                            Layout.fillWidth: true
                            text: row.title
                            font: Theme.text.titleMedium.font
                            color: Theme.text.titleMedium.color
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }

                    PlainText {
                        objectName: "searchHitSnippet"
                        Layout.fillWidth: true
                        text: row.text
                        font: Theme.scriptFont(row.text, Theme.text.bodyMedium.font)
                        horizontalAlignment: Theme.scriptAlignment(row.text)
                        color: Theme.colors.text
                        lineHeight: 1.45
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Component {
            id: wordRow

            Tile {
                objectName: "searchWordTile"
                rowIndex: row.index
                implicitHeight: 44

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 14
                    spacing: 10

                    PlainText {
                        Layout.preferredWidth: 52
                        text: row.title
                        font: Theme.text.labelSmall.font
                        color: Theme.text.labelSmall.color
                    }

                    PlainText {
                        Layout.fillWidth: true
                        text: row.text
                        font: Theme.text.bodyMedium.font
                        color: Theme.colors.text
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }

                    PlainText {
                        text: row.textAr
                        font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(17) })
                        color: Theme.colors.text
                        horizontalAlignment: Text.AlignRight
                        // The font's line box is far taller than its marks:
                        // a fixed height keeps the rows even.
                        Layout.preferredHeight: 34
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    // A result tile: a rounded highlight under the pointer and while pressed;
    // a click opens the row's place.
    component Tile: Rectangle {
        id: tile

        // The row of the results that the tile opens.
        property int rowIndex: -1

        radius: 10
        color: tileArea.pressed ? Qt.alpha(screen.primary, screen.activeAlpha)
                                : tileArea.containsMouse ? Theme.roles.hover : "transparent"
        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }

        MouseArea {
            id: tileArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: search.open(tile.rowIndex)
        }
    }

    // Before a query of two characters: what can be searched, and five
    // examples that search at once.
    component StartState: Item {
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 460)
            spacing: 0

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "search"
                size: 44
                color: Qt.alpha(screen.primary, 0.55)
            }

            Item { width: 1; height: 14 }

            PlainText {
                width: parent.width
                text: Strings.searchEmptyTitle
                font: Theme.text.titleLarge.font
                color: Theme.text.titleLarge.color
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 8 }

            PlainText {
                width: parent.width
                text: Strings.searchEmptyBody
                font: Theme.text.bodyMedium.font
                color: Theme.colors.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 18 }

            Flow {
                // As wide as the chips in one row when they fit, so that
                // they stand centred (a little wider than the text above);
                // they wrap in a narrow pane.
                width: Math.min(screen.width - 48, measure.implicitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Repeater {
                    model: search.examples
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
                    model: search.examples
                    delegate: ExampleChip {}
                }
            }
        }
    }

    component ExampleChip: Chip {
        required property string key
        required label
        required icon

        objectName: "exampleChip"
        onTapped: search.chooseExample(key)
    }

    // Nothing found for a query of two characters or more.
    component NoResults: Item {
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 380)
            spacing: 0

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "search_off"
                size: 40
                color: Theme.colors.textMuted
            }

            Item { width: 1; height: 12 }

            PlainText {
                objectName: "searchNoResultsTitle"
                width: parent.width
                text: search.noResultsTitle
                font: Theme.text.titleMedium.font
                color: Theme.text.titleMedium.color
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }

            Item { width: 1; height: 6 }

            PlainText {
                width: parent.width
                text: Strings.searchNoHitsHint
                font: Theme.text.bodySmall.font
                color: Theme.colors.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
