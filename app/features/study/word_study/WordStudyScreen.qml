pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Study

// The word study: one Arabic word with its meaning, its dictionary article,
// the family of lemmas of its root and the root's occurrences, with ways into
// the root study and the reader. What it shows and what a click does live in
// WordStudyScreenState; every text from the databases is plain text.
Rectangle {
    id: screen

    // The tab's word and root (Buckwalter; empty for none).
    property string word
    property string root
    readonly property WordStudyScreenState controller: study
    readonly property color gold: Theme.kalimorGold
    readonly property color primary: Theme.roles.primary
    readonly property color muted: Theme.colors.textMuted


    color: Theme.colors.background

    WordStudyScreenState {
        id: study
        context: ScreenContext
        word: screen.word
        root: screen.root
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header band: title, the word, and the way to the root study.
        Item {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 18 + 14

            RowLayout {
                id: header
                x: 28
                y: 18
                width: parent.width - 28 - 24
                spacing: 0

                PlainText {
                    objectName: "wordStudyTitle"
                    Layout.maximumWidth: header.width * 0.5
                    text: study.title
                    font: Theme.withWeight(Theme.text.headlineMedium.font, 800)
                    color: Theme.text.headlineMedium.color
                    elide: Text.ElideRight
                }
                PlainText {
                    Layout.leftMargin: 14
                    text: study.word
                    font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(30) })
                    color: Theme.colors.text
                    horizontalAlignment: Text.AlignRight
                }
                Item { Layout.fillWidth: true }
                RootChip {
                    visible: study.showsRootChip
                    onClicked: study.openRootStudy()
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.withAlpha(screen.gold, 0.40)
            }
        }

        Flickable {
            id: flick

            objectName: "wordStudyFlick"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: page.implicitHeight + 24 + 48
            boundsBehavior: Flickable.StopAtBounds
            B.ScrollBar.vertical: B.ScrollBar {}

            Column {
                id: page

                width: Math.min(920, flick.width - 56)
                x: (flick.width - width) / 2
                y: 24

                PlainText {
                    objectName: "wordStudySense"
                    visible: study.senseGloss.length > 0
                    width: page.width
                    bottomPadding: 4
                    text: study.senseGloss
                    font: Qt.font({ family: Theme.text.titleMedium.font.family,
                                    pointSize: Theme.text.titleMedium.font.pointSize,
                                    weight: Theme.text.titleMedium.font.weight, italic: true })
                    color: screen.muted
                    wrapMode: Text.Wrap
                }

                EmptyArticle {
                    visible: !study.hasArticle
                    width: page.width
                }

                Item {
                    width: 1
                    height: 8
                    visible: study.hasArticle
                }
                ArticleBlocks {
                    objectName: "wordStudyArticle"
                    width: page.width
                    visible: study.hasArticle
                    blocks: study.articleBlocks
                }

                // The root family.
                Column {
                    width: page.width
                    visible: study.family.count > 0
                    topPadding: 28

                    SectionHeader {
                        width: page.width
                        icon: "account_tree"
                        label: Strings.wordStudyFamily
                        tint: screen.gold
                    }
                    Item { width: 1; height: 10 }
                    Flow {
                        width: page.width
                        spacing: 8

                        Repeater {
                            model: study.family
                            delegate: FamilyChip {}
                        }
                    }
                }

                // The first occurrences of the root.
                Column {
                    width: page.width
                    visible: study.occurrences.count > 0
                    topPadding: 28

                    SectionHeader {
                        width: page.width
                        icon: "format_list_numbered"
                        label: study.occurrencesHeader
                        tint: screen.primary
                    }
                    Item { width: 1; height: 8 }
                    Repeater {
                        model: study.occurrences
                        delegate: OccRow { width: page.width }
                    }

                    Item {
                        width: 1
                        height: 10
                        visible: study.showsOpenAll
                    }
                    B.AbstractButton {
                        id: openAll

                        objectName: "wordStudyOpenAll"
                        visible: study.showsOpenAll
                        hoverEnabled: true
                        leftPadding: 10
                        rightPadding: 12
                        topPadding: 7
                        bottomPadding: 7
                        text: study.openAllLabel
                        Accessible.role: Accessible.Button
                        Accessible.name: openAll.text
                        onClicked: study.openRootStudy()

                        contentItem: Row {
                            spacing: 8
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "open_in_new"
                                size: 15
                                color: screen.primary
                            }
                            PlainText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: openAll.text
                                font: Theme.text.labelLarge.font
                                color: screen.primary
                            }
                        }
                        background: Rectangle {
                            radius: 8
                            color: openAll.hovered ? Theme.roles.hover : "transparent"
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
    }

    // No article for the word yet: say so, and point to what follows.
    component EmptyArticle: Column {
        topPadding: 24
        bottomPadding: 24
        spacing: 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "menu_book"
            size: 30
            color: Theme.withAlpha(screen.muted, 0.5)
        }
        Item { width: 1; height: 10 }
        PlainText {
            objectName: "wordStudyNoArticle"
            width: parent.width
            text: study.noArticleText
            font: Theme.text.titleSmall.font
            color: Theme.colors.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 4 }
        PlainText {
            width: parent.width
            text: Strings.wordStudyNoArticleHint
            font: Theme.text.bodySmall.font
            color: screen.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // "WURZEL" and the root's letters; opens the root study.
    component RootChip: B.AbstractButton {
        id: chip

        objectName: "wordStudyRootChip"
        hoverEnabled: true
        leftPadding: 14
        rightPadding: 14
        topPadding: 8
        bottomPadding: 8
        Accessible.role: Accessible.Button
        Accessible.name: Strings.wordStudyOpenRootStudy

        contentItem: Row {
            spacing: 8
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.root
                font: Qt.font({ family: Theme.text.labelSmall.font.family, pointSize: Theme.pointSize(8.5),
                                weight: Theme.text.labelSmall.font.weight, letterSpacing: 1.5 })
                color: screen.gold
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: study.rootLetters
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(18), bold: true, letterSpacing: 1 })
                color: screen.gold
            }
        }
        background: Rectangle {
            radius: 8
            color: chip.hovered ? Theme.withAlpha(screen.gold, 0.08) : "transparent"
            border.color: Theme.withAlpha(screen.gold, 0.50)
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        AppToolTip {
            text: Strings.wordStudyOpenRootStudy
            visible: chip.hovered
        }
    }

    component SectionHeader: RowLayout {
        id: section

        property string icon
        property string label
        property color tint

        spacing: 0

        Icon {
            name: section.icon
            size: 16
            color: section.tint
        }
        PlainText {
            Layout.leftMargin: 8
            text: section.label
            font: Theme.withWeightAndSpacing(Theme.text.labelMedium.font, 800, 1.1)
            color: section.tint
        }
        Rectangle {
            Layout.leftMargin: 10
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.withAlpha(section.tint, 0.30)
        }
    }

    // One lemma of the root: the lemma, its gloss and how often it occurs.
    component FamilyChip: Rectangle {
        id: family

        required property string lemma
        required property string gloss
        required property string countLabel

        implicitWidth: chipRow.implicitWidth + 24
        implicitHeight: chipRow.implicitHeight + 16
        radius: 8
        color: Theme.colors.surface
        border.color: Theme.roles.divider

        Row {
            id: chipRow
            x: 12
            y: 8
            spacing: 0

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: family.lemma
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(18), bold: true })
                color: Theme.colors.text
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 8
                width: Math.min(implicitWidth, 180 + 8)
                text: family.gloss
                font: Theme.text.bodySmall.font
                color: Theme.colors.text
                elide: Text.ElideRight
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 6
                text: family.countLabel
                font: Theme.text.labelSmall.font
                color: screen.muted
            }
        }
    }

    // One occurrence: reference, surah, gloss and the word; opens the reader.
    component OccRow: B.AbstractButton {
        id: occ

        required property int index
        required property string reference
        required property string surahName
        required property string gloss
        required property string textAr

        objectName: "wordStudyOccRow"
        hoverEnabled: true
        leftPadding: 8
        rightPadding: 8
        topPadding: 7
        bottomPadding: 7
        Accessible.role: Accessible.Button
        Accessible.name: occ.reference + " " + occ.surahName
        onClicked: study.openOccurrence(occ.index)

        contentItem: RowLayout {
            spacing: 0

            PlainText {
                Layout.preferredWidth: 60
                text: occ.reference
                font: Theme.text.labelMedium.font
                color: Theme.colors.text
            }
            PlainText {
                Layout.preferredWidth: 130
                Layout.maximumWidth: 130
                text: occ.surahName
                font: Theme.text.bodySmall.font
                color: screen.muted
                elide: Text.ElideRight
            }
            PlainText {
                Layout.fillWidth: true
                text: occ.gloss
                font: Theme.text.bodyMedium.font
                color: Theme.colors.text
                elide: Text.ElideRight
            }
            PlainText {
                Layout.leftMargin: 10
                text: occ.textAr
                font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(20) })
                // The font's own line spacing would make each row twice as
                // tall: the word stands centred in a lower box instead.
                Layout.preferredHeight: 34
                verticalAlignment: Text.AlignVCenter
                color: Theme.colors.text
                horizontalAlignment: Text.AlignRight
            }
        }
        background: Rectangle {
            radius: 8
            color: occ.down ? Theme.roles.highlight : (occ.hovered ? Theme.roles.hover : "transparent")
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
