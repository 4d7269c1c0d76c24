pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Study
import Kalimor.Shell

// The selected Quran word at the end of the context panel's first page: the
// word large with its transliteration, meaning, root and lemma, its i'rab,
// the way into the word study and, for a word with a root, its occurrences
// and its root's family as lists that open. What shows is
// ContextPanelWordState's.
Rectangle {
    id: wordSection

    readonly property ContextPanelWordState controller: wordState
    readonly property bool shown: wordState.hasWord
    readonly property color gold: Theme.kalimorGold

    visible: wordSection.shown
    implicitHeight: wordSection.shown ? column.implicitHeight + 28 : 0
    radius: 12
    color: Qt.alpha(Theme.roles.surfaceContainerHighest, 0.55)
    border.width: 1
    border.color: Qt.alpha(wordSection.gold, 0.30)

    ContextPanelWordState {
        id: wordState
        context: ScreenContext
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 0

        // A positioner, not a layout: the root action comes and goes with
        // the word, and a layout left a re-shown item unplaced in this Qt.
        Item {
            Layout.fillWidth: true
            implicitHeight: actions.implicitHeight

            ContextPanelSectionTitle {
                anchors.left: parent.left
                anchors.right: actions.left
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.panelWord
            }

            Row {
                id: actions

                anchors.right: parent.right
                spacing: 2

                ContextPanelMiniAction {
                    objectName: "wordRootStudy"
                    visible: wordState.hasRootStudy
                    iconName: "open_in_new"
                    tooltip: Strings.panelOpenRootStudy
                    onClicked: wordState.openRootStudy()
                }

                ContextPanelMiniAction {
                    objectName: "wordPronounce"
                    iconName: "volume_up"
                    tooltip: Strings.pronounce
                    onClicked: wordState.pronounce()
                }

                ContextPanelMiniAction {
                    objectName: "wordClose"
                    iconName: "close"
                    tooltip: Strings.close
                    onClicked: wordState.close()
                }
            }
        }

        PlainText {
            objectName: "wordText"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: wordState.textAr
            font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(34) })
            color: Theme.roles.onSurface
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: true
        }

        PlainText {
            objectName: "wordTranslit"
            Layout.fillWidth: true
            visible: wordState.translit.length > 0
            text: wordState.translit
            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(12), italic: true })
            color: Theme.colors.textMuted
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        Item { implicitWidth: 1; implicitHeight: 10 }

        ContextPanelInfoTile {
            objectName: "wordMeaning"
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            visible: wordState.meaning.length > 0
            label: Strings.meaning
            value: wordState.meaning
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            visible: wordState.rootLetters.length > 0 || wordState.lemma.length > 0

            ContextPanelInfoTile {
                objectName: "wordRoot"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: wordState.rootLetters.length > 0
                label: Strings.root
                arabicValue: wordState.rootLetters
                accent: true
            }

            ContextPanelInfoTile {
                objectName: "wordLemma"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: wordState.lemma.length > 0
                label: Strings.panelLemma
                arabicValue: wordState.lemma
            }
        }

        Flow {
            objectName: "wordIrab"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: wordState.irabLabels.length > 0
            spacing: 5

            Repeater {
                model: wordState.irabLabels
                delegate: Rectangle {
                    id: chip

                    required property string modelData

                    implicitWidth: chipText.implicitWidth + 16
                    implicitHeight: chipText.implicitHeight + 6
                    radius: 20
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(wordSection.gold, 0.45)

                    PlainText {
                        id: chipText

                        anchors.centerIn: parent
                        text: chip.modelData
                        font: Qt.font({ family: Theme.fontFamily, weight: Font.Medium,
                                        pointSize: Theme.pointSize(10.5) })
                        color: Theme.roles.onSurface
                    }
                }
            }
        }

        StudyButton {
            Layout.fillWidth: true
            Layout.topMargin: 12
        }

        ContextPanelCollapsible {
            objectName: "wordOccurrencesHeader"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: wordState.hasRootStudy
            label: wordState.occurrencesLabel
            open: wordState.occurrencesOpen
            onTapped: wordState.toggleOccurrences()
        }

        OccurrenceList {
            Layout.fillWidth: true
            Layout.preferredHeight: height
            visible: wordState.hasRootStudy && wordState.occurrencesOpen
        }

        ContextPanelCollapsible {
            objectName: "wordLexiconHeader"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: wordState.hasRootStudy
            label: wordState.lexiconLabel
            open: wordState.lexiconOpen
            onTapped: wordState.toggleLexicon()
        }

        Column {
            objectName: "wordLexicon"
            Layout.fillWidth: true
            visible: wordState.hasRootStudy && wordState.lexiconOpen
            spacing: 4

            Repeater {
                model: wordState.family
                delegate: LexiconRow {}
            }
        }
    }

    // The way into the word study, titled by whether an article exists.
    component StudyButton: Rectangle {
        id: button

        property bool hovered: false

        objectName: "wordStudyButton"
        implicitHeight: 54
        radius: 12
        border.width: 1
        border.color: Qt.alpha(wordSection.gold, 0.45)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(wordSection.gold, button.hovered ? 0.22 : 0.16) }
            GradientStop { position: 1; color: Qt.alpha(wordSection.gold, 0.06) }
        }
        Accessible.role: Accessible.Button
        Accessible.name: wordState.studyTitle

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10

            Icon {
                name: "menu_book"
                size: 20
                color: wordSection.gold
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                PlainText {
                    objectName: "wordStudyTitle"
                    Layout.fillWidth: true
                    text: wordState.studyTitle
                    font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                    color: Theme.roles.onSurface
                    elide: Text.ElideRight
                }

                PlainText {
                    Layout.fillWidth: true
                    text: wordState.studySubtitle
                    font: Theme.text.labelSmall.font
                    color: Theme.colors.textMuted
                    elide: Text.ElideRight
                }
            }

            Icon {
                name: "open_in_new"
                size: 16
                color: wordSection.gold
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
            onHoveredChanged: button.hovered = hovered
        }
        TapHandler { onTapped: wordState.openWordStudy() }
    }

    // Every occurrence of the root (rows only while the list is open), each
    // row made as it scrolls into view; at most 320 high.
    component OccurrenceList: ListView {
        id: list

        objectName: "wordOccurrences"
        height: Math.min(320, contentHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: wordState.occurrences
        B.ScrollBar.vertical: B.ScrollBar {}
        delegate: OccurrenceRow {
            id: row

            required property bool selected

            width: list.width - 8
            highlighted: row.selected
            highlightColor: Qt.alpha(wordSection.gold, 0.10)
            referenceFont: Qt.font({ family: Theme.fontFamily, weight: Font.DemiBold, pointSize: Theme.pointSize(10) })
            referenceColor: wordSection.gold
            surahFont: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(11) })
            wordFont: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(15) })
            onClicked: wordState.openOccurrence(row.index)
        }
    }

    // One lemma of the root's family: its meaning, count and the lemma.
    component LexiconRow: Rectangle {
        id: line

        required property string lemma
        required property string gloss
        required property string countLabel

        width: parent ? parent.width : 0
        implicitHeight: 34
        radius: 6
        color: Theme.roles.surface

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8

            PlainText {
                Layout.fillWidth: true
                text: line.gloss
                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(11.5) })
                color: Theme.roles.onSurface
                elide: Text.ElideRight
            }

            PlainText {
                text: line.countLabel
                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(9.5) })
                color: Theme.colors.textMuted
            }

            PlainText {
                text: line.lemma
                font: Qt.font({ family: Theme.arabicFontFamily, weight: Font.Bold, pointSize: Theme.pointSize(16) })
                color: wordSection.gold
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
