pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Study

// A root-study tab: one root's letters and counts, the family of lemmas
// formed from it, and every occurrence in Quran order, filtered by gloss,
// transliteration, surah name or "surah:verse". The lists and the filter
// live in RootStudyScreenState; the occurrence rows are made as they scroll
// into view.
Rectangle {
    id: screen

    // The root in Buckwalter transliteration.
    property string root
    readonly property RootStudyScreenState controller: study
    readonly property color gold: Theme.kalimorGold
    readonly property color divider: Theme.roles.divider

    color: Theme.colors.background

    RootStudyScreenState {
        id: study
        context: ScreenContext
        root: screen.root
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 28

            RowLayout {
                id: header

                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 14
                anchors.topMargin: 14
                anchors.bottomMargin: 14
                spacing: 14

                Rectangle {
                    objectName: "rootStudyRootBox"
                    implicitWidth: Math.max(rootText.implicitWidth + 32, 48)
                    implicitHeight: rootText.implicitHeight + 16
                    radius: 8
                    color: "transparent"
                    border.color: Theme.withAlpha(screen.gold, 0.5)

                    PlainText {
                        id: rootText

                        anchors.centerIn: parent
                        text: study.rootLetters
                        font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(24), weight: Font.Bold })
                        color: screen.gold
                        horizontalAlignment: Text.AlignRight
                    }
                }

                ColumnLayout {
                    spacing: 2

                    PlainText {
                        text: Strings.rootStudyTitle
                        font: Theme.text.titleLarge.font
                        color: Theme.text.titleLarge.color
                    }

                    PlainText {
                        objectName: "rootStudyCounts"
                        text: study.countsLabel
                        font: Theme.text.labelSmall.font
                        color: Theme.colors.textMuted
                    }
                }

                Item { Layout.fillWidth: true }

                B.TextField {
                    id: filterField

                    objectName: "rootStudyFilter"
                    Layout.preferredWidth: 220
                    Layout.preferredHeight: 28
                    leftPadding: 28
                    rightPadding: 8
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    placeholderText: Strings.rootStudyFilterHint
                    placeholderTextColor: Theme.colors.textFaint
                    font: Theme.text.bodySmall.font
                    color: Theme.roles.onSurface
                    selectionColor: Theme.roles.primaryContainer
                    selectedTextColor: Theme.roles.onSurface
                    onTextEdited: study.setFilter(filterField.text)

                    background: Rectangle {
                        radius: 8
                        color: Theme.roles.surface
                        border.color: filterField.activeFocus ? Theme.roles.primary : screen.divider
                    }

                    Icon {
                        anchors.left: parent.left
                        anchors.leftMargin: 9
                        anchors.verticalCenter: parent.verticalCenter
                        name: "search"
                        size: 13
                        color: Theme.colors.textMuted
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.withAlpha(screen.gold, 0.4)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Flickable {
                id: familyFlick

                Layout.preferredWidth: 280
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: familyColumn.implicitHeight + 28
                boundsBehavior: Flickable.StopAtBounds
                B.ScrollBar.vertical: B.ScrollBar {}

                Column {
                    id: familyColumn

                    x: 14
                    y: 14
                    width: familyFlick.width - 28
                    spacing: 5

                    PlainText {
                        text: Strings.rootStudyFamily
                        font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.text.labelSmall.font.family,
                                                                    pointSize: Theme.pointSize(9) }),
                                                         Theme.text.labelSmall.font.weight, 1.0)
                        color: Theme.colors.textMuted
                        bottomPadding: 3
                    }

                    Repeater {
                        model: study.family
                        delegate: FamilyBox { width: familyColumn.width }
                    }
                }
            }

            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: screen.divider
            }

            ListView {
                id: occurrenceList

                objectName: "rootStudyOccurrences"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                leftMargin: 20
                rightMargin: 20
                topMargin: 14
                bottomMargin: 40
                boundsBehavior: Flickable.StopAtBounds
                model: study.occurrences
                B.ScrollBar.vertical: B.ScrollBar {}
                delegate: OccurrenceRow {
                    id: row

                    required property string gloss

                    width: occurrenceList.width - 40
                    implicitHeight: 42
                    radius: 8
                    inset: 8
                    gap: 8
                    referenceWidth: 56
                    showsGloss: true
                    glossText: row.gloss
                    glossFont: Qt.font({ family: Theme.text.bodyMedium.font.family, pointSize: Theme.pointSize(12.5) })
                    onClicked: study.openOccurrence(row.index)
                }
            }
        }
    }

    // One lemma of the root with its gloss and frequency; not clickable.
    component FamilyBox: Rectangle {
        id: box

        required property string lemma
        required property string gloss
        required property string countLabel

        implicitHeight: Math.max(lemmaText.implicitHeight, glossText.implicitHeight) + 16
        radius: 8
        color: Theme.roles.surface
        border.color: screen.divider

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 6

            PlainText {
                id: glossText

                Layout.fillWidth: true
                text: box.gloss
                font: Qt.font({ family: Theme.text.bodySmall.font.family, pointSize: Theme.pointSize(11.5) })
                color: Theme.roles.onSurface
                elide: Text.ElideRight
            }

            PlainText {
                text: box.countLabel
                font: Qt.font({ family: Theme.text.labelSmall.font.family, pointSize: Theme.pointSize(9.5) })
                color: Theme.colors.textMuted
            }

            PlainText {
                id: lemmaText

                text: box.lemma
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(17), weight: Font.Bold })
                color: Theme.roles.onSurface
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
