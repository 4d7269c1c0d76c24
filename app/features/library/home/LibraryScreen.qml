pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor
import Kalimor.Library

// The library home: the greeting and the number of works, the Quran card,
// the verse of the day, the verse bookmarks, the works read last and one
// shelf of covers per category. What it shows and does is
// LibraryScreenState's; every card opens a tab.
Rectangle {
    id: screen

    // The home's tab, so that the screen reads anew when it is shown again.
    property string tabId
    // Where the share confirmation shows; none: no toast.
    property ToastHostState toast: null

    readonly property LibraryScreenState screenState: home
    readonly property color gold: Theme.kalimorGold
    readonly property color muted: Theme.roles.onSurfaceVariant
    readonly property real margin: 36
    readonly property int hoverMs: 160


    color: Theme.colors.background

    LibraryScreenState {
        id: home
        context: ScreenContext
        tabId: screen.tabId
        toast: screen.toast
    }

    Flickable {
        id: flick

        objectName: "libraryPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        B.ScrollBar.vertical: B.ScrollBar {}

        ColumnLayout {
            id: page

            width: flick.width
            spacing: 0

            Header {
                Layout.fillWidth: true
                Layout.leftMargin: screen.margin
                Layout.rightMargin: screen.margin
                Layout.topMargin: 34
            }

            QuranHero {
                Layout.fillWidth: true
                Layout.leftMargin: screen.margin
                Layout.rightMargin: screen.margin
                Layout.topMargin: 26
            }

            DailyVerse {
                Layout.fillWidth: true
                Layout.leftMargin: screen.margin
                Layout.rightMargin: screen.margin
                Layout.topMargin: 18
            }

            BookmarkShelf {
                Layout.fillWidth: true
                Layout.topMargin: 26
                visible: home.bookmarks.count > 0
            }

            ContinueShelf {
                Layout.fillWidth: true
                Layout.topMargin: 22
                visible: home.continueBooks.count > 0
            }

            Repeater {
                model: home.shelves

                CategoryShelf {
                    Layout.fillWidth: true
                    Layout.topMargin: 30
                }
            }

            Item {
                Layout.preferredHeight: 44
            }
        }
    }

    // ---- Header ---------------------------------------------------------------

    component Header: RowLayout {
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            PlainText {
                objectName: "homeGreeting"
                Layout.fillWidth: true
                text: home.greeting
                font: Theme.withWeightAndSpacing(Theme.text.labelMedium.font, Font.Bold, 0.3)
                color: screen.gold
                elide: Text.ElideRight
            }
            PlainText {
                Layout.fillWidth: true
                text: "Bibliothek"
                font: Qt.font({ family: Theme.serifFontFamily, pixelSize: 36, weight: Font.DemiBold })
                color: Theme.roles.onSurface
            }
            PlainText {
                objectName: "homeWorksLine"
                Layout.fillWidth: true
                text: home.worksLine
                font: Theme.text.bodyMedium.font
                color: screen.muted
                wrapMode: Text.Wrap
            }
        }

        PlainText {
            Layout.alignment: Qt.AlignBottom
            text: "كاليمور"
            font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(34) })
            color: screen.gold
            opacity: 0.55
            horizontalAlignment: Text.AlignRight
        }
    }

    // ---- Shared parts ---------------------------------------------------------------

    // A filled button in the soft accent colour: an icon and a bold label.
    component TonalButton: B.AbstractButton {
        id: tonal

        property string glyph
        property color accent: Theme.roles.primary

        implicitHeight: 38
        implicitWidth: Math.min(tonalRow.implicitWidth + 32, 360)
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: tonal.text

        contentItem: Item {
            RowLayout {
                id: tonalRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, tonal.width - 32)
                spacing: 8

                Icon {
                    name: tonal.glyph
                    size: 17
                    color: tonal.accent
                }
                PlainText {
                    Layout.fillWidth: true
                    text: tonal.text
                    font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                    color: tonal.accent
                    elide: Text.ElideRight
                }
            }
        }

        background: Rectangle {
            radius: 11
            color: Theme.withAlpha(tonal.accent, Theme.isDark ? 0.20 : 0.13)

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: tonal.accent
                opacity: tonal.down ? 0.16 : tonal.hovered ? 0.08 : 0
            }
        }
    }

    // A button without a fill: an icon and a label in the primary colour,
    // tinted with it under the pointer.
    component HomeTextButton: TextButton {
        ink: Theme.roles.primary
        inkTint: true
        iconSize: 17
        labelFont: Theme.withWeight(Theme.text.labelLarge.font, Font.DemiBold)
        radius: 11
        implicitHeight: 38
        leftPadding: 12
        rightPadding: 12
        spacing: 7
    }

    // A shelf's caption: an icon, the label in small capitals and an optional count.
    component ShelfCaption: RowLayout {
        id: caption

        property string glyph: "bookmark"
        property string label
        property string count

        spacing: 7

        Icon {
            name: caption.glyph
            size: 13
            color: screen.gold
        }
        PlainText {
            text: caption.label
            font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 1.8)
            color: screen.muted
        }
        PlainText {
            visible: caption.count.length > 0
            text: caption.count
            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10), weight: Font.Bold })
            color: screen.gold
        }
    }

    // ---- The Quran card -------------------------------------------------------------

    component QuranHero: PressableScale {
        id: hero

        property bool hovered: heroHover.hovered
        property real lift: hovered ? 1 : 0

        objectName: "quranHero"
        implicitHeight: heroCard.implicitHeight
        onTapped: home.openQuran()

        Behavior on lift { NumberAnimation { duration: screen.hoverMs; easing.type: Easing.OutQuart } }

        HoverHandler { id: heroHover }

        SoftShadow {
            anchors.fill: heroCard
            dy: 5 + 5 * hero.lift
            blur: 14 + 12 * hero.lift
            strength: (Theme.isDark ? 0.45 : 0.10 + 0.06 * hero.lift) / 4
            radius: heroCard.radius + spread
        }

        Rectangle {
            id: heroCard

            width: hero.width
            implicitHeight: heroRow.implicitHeight + 56
            radius: 20
            border.width: 1
            border.color: Theme.withAlpha(screen.gold, 0.4 + 0.3 * hero.lift)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.roles.surface }
                GradientStop { position: 1; color: Qt.tint(Theme.roles.surface, Theme.withAlpha(Theme.roles.primary, Theme.isDark ? 0.16 : 0.10)) }
            }

            RowLayout {
                id: heroRow

                anchors.fill: parent
                anchors.margins: 28
                spacing: 24

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 6

                    PlainText {
                        text: "DER EDLE KORAN"
                        font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 2.2)
                        color: screen.gold
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: Strings.quranTitle
                        font: Qt.font({ family: Theme.serifFontFamily, pixelSize: 30, weight: Font.DemiBold })
                        color: Theme.roles.onSurface
                        elide: Text.ElideRight
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: "114 Suren · Wort-für-Wort-Analyse · Übersetzungen · Tafsir · Rezitation"
                        font: Theme.text.bodyMedium.font
                        color: screen.muted
                        wrapMode: Text.Wrap
                    }
                    Flow {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        spacing: 8

                        TonalButton {
                            objectName: "continueQuranButton"
                            glyph: "menu_book"
                            text: home.continueQuranLabel
                            onClicked: home.openQuran()
                        }
                        HomeTextButton {
                            objectName: "rootAnalysisButton"
                            iconName: "account_tree"
                            text: "Wurzel-Analyse"
                            onClicked: home.openRoots()
                        }
                    }
                }

                ColumnLayout {
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                    spacing: 2

                    PlainText {
                        Layout.alignment: Qt.AlignRight
                        text: "ٱلْقُرْآنُ ٱلْكَرِيمُ"
                        font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(44) })
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 44 * 1.3
                        color: Theme.roles.onSurface
                        horizontalAlignment: Text.AlignRight
                    }
                    PlainText {
                        Layout.alignment: Qt.AlignRight
                        text: "بِسْمِ ٱللَّهِ ٱلرَّحْمَـٰنِ ٱلرَّحِيمِ"
                        font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(15) })
                        color: screen.gold
                        opacity: 0.8
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
    }

    // ---- The verse of the day -----------------------------------------------------

    component DailyVerse: Rectangle {
        objectName: "dailyVerse"
        implicitHeight: dailyColumn.implicitHeight + 48
        radius: 18
        color: Theme.roles.surface
        border.width: 1
        border.color: Theme.roles.divider

        ColumnLayout {
            id: dailyColumn

            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Icon {
                    name: "wb_twilight"
                    size: 17
                    color: screen.gold
                }
                PlainText {
                    Layout.fillWidth: true
                    text: "VERS DES TAGES"
                    font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 2.0)
                    color: screen.gold
                }
                Rectangle {
                    implicitWidth: chipText.implicitWidth + 22
                    implicitHeight: chipText.implicitHeight + 10
                    radius: height / 2
                    color: Theme.withAlpha(screen.gold, Theme.isDark ? 0.16 : 0.12)

                    PlainText {
                        id: chipText
                        objectName: "dailyReference"
                        anchors.centerIn: parent
                        text: home.dailyReference
                        font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                        color: screen.gold
                    }
                }
            }

            // Line heights are fixed in pixels: the Arabic faces bring tall
            // line heights of their own, which a proportional one multiplies.
            PlainText {
                objectName: "dailyArabic"
                Layout.fillWidth: true
                Layout.topMargin: 16
                visible: home.dailyArabic.length > 0
                text: home.dailyArabic
                font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(26) })
                lineHeightMode: Text.FixedHeight
                lineHeight: 26 * 1.95
                color: Theme.roles.onSurface
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignRight
            }

            PlainText {
                objectName: "dailyTranslation"
                Layout.fillWidth: true
                Layout.topMargin: 10
                visible: home.dailyTranslation.length > 0
                text: home.dailyTranslation
                font: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(15.5) })
                lineHeightMode: Text.FixedHeight
                lineHeight: 15.5 * 1.7
                color: Theme.roles.onSurface
                wrapMode: Text.Wrap
            }

            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 14
                spacing: 8

                TonalButton {
                    objectName: "dailyOpenButton"
                    glyph: "menu_book"
                    text: "Im Koran lesen"
                    onClicked: home.openDailyVerse()
                }
                HomeTextButton {
                    objectName: "dailyShareButton"
                    iconName: "content_copy"
                    text: "Teilen"
                    onClicked: home.shareDailyVerse()
                }
            }
        }
    }

    // ---- Bookmarks ------------------------------------------------------------------

    component BookmarkShelf: ColumnLayout {
        objectName: "bookmarkShelf"
        spacing: 8

        ShelfCaption {
            Layout.leftMargin: screen.margin
            label: "LESEZEICHEN"
            count: String(home.bookmarks.count)
        }

        ListView {
            objectName: "bookmarkRow"
            Layout.fillWidth: true
            // The cards are 78 high; the rest is room for their shadows.
            Layout.preferredHeight: 78 + 18
            orientation: ListView.Horizontal
            spacing: 12
            leftMargin: screen.margin
            rightMargin: screen.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: home.bookmarks
            delegate: BookmarkCard {}
        }
    }

    component BookmarkCard: Item {
        id: bookmark

        required property int surah
        required property int ayah
        required property string line
        required property string translation

        property bool hovered: bookmarkHover.hovered
        property real lift: hovered ? 1 : 0

        width: 256
        height: ListView.view ? ListView.view.height : 96

        Behavior on lift { NumberAnimation { duration: screen.hoverMs; easing.type: Easing.OutQuart } }

        PressableScale {
            id: bookmarkPress

            objectName: "bookmarkCard"
            y: 4
            width: parent.width
            height: 78
            onTapped: home.openVerse(bookmark.surah, bookmark.ayah)

            HoverHandler { id: bookmarkHover }

            SoftShadow {
                anchors.fill: bookmarkFace
                dy: 3 + 2 * bookmark.lift
                blur: 7 + 7 * bookmark.lift
                strength: (Theme.isDark ? 0.40 : 0.07 + 0.05 * bookmark.lift) / 4
                radius: bookmarkFace.radius + spread
            }

            Rectangle {
                id: bookmarkFace

                width: bookmarkPress.width
                height: bookmarkPress.height
                radius: 14
                color: Theme.roles.surface
                border.width: 1
                border.color: bookmark.hovered ? Theme.withAlpha(screen.gold, 0.5) : Theme.roles.divider

                Behavior on border.color { ColorAnimation { duration: screen.hoverMs; easing.type: Easing.OutQuart } }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 10
                    spacing: 10

                    Icon {
                        name: "bookmark"
                        size: 15
                        color: screen.gold
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 3

                        PlainText {
                            Layout.fillWidth: true
                            text: bookmark.line
                            font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                            elide: Text.ElideRight
                        }
                        PlainText {
                            Layout.fillWidth: true
                            visible: bookmark.translation.length > 0
                            text: bookmark.translation
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10) })
                            color: screen.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    IconButton {
                        objectName: "removeBookmarkButton"
                        Layout.alignment: Qt.AlignTop
                        // Its place is kept, so the lines beside it do not
                        // shorten when the pointer arrives.
                        opacity: bookmark.hovered ? 1 : 0
                        enabled: bookmark.hovered
                        name: "close"
                        size: 22
                        iconSize: 14
                        tooltip: Strings.removeBookmark
                        onClicked: home.removeBookmark(bookmark.surah, bookmark.ayah)
                    }
                }
            }
        }
    }

    // ---- Continue reading -----------------------------------------------------------

    component ContinueShelf: ColumnLayout {
        objectName: "continueShelf"
        spacing: 8

        ShelfCaption {
            Layout.leftMargin: screen.margin
            label: "Weiterlesen"
        }

        ListView {
            objectName: "continueRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 64 + 18
            orientation: ListView.Horizontal
            spacing: 12
            leftMargin: screen.margin
            rightMargin: screen.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: home.continueBooks
            delegate: ContinueCard {}
        }
    }

    component ContinueCard: Item {
        id: work

        required property int bookId
        required property string title
        required property string author
        required property string category

        readonly property color accent: Theme.categoryColorOr(work.category, Theme.roles.primary)
        property bool hovered: workHover.hovered
        property real lift: hovered ? 1 : 0

        width: 230
        height: ListView.view ? ListView.view.height : 82

        Behavior on lift { NumberAnimation { duration: screen.hoverMs; easing.type: Easing.OutQuart } }

        PressableScale {
            id: workPress

            objectName: "continueCard"
            y: 4
            width: parent.width
            height: 64
            onTapped: home.openBook(work.bookId)

            HoverHandler { id: workHover }

            SoftShadow {
                anchors.fill: workFace
                dy: 3 + 2 * work.lift
                blur: 7 + 7 * work.lift
                strength: (Theme.isDark ? 0.40 : 0.07 + 0.05 * work.lift) / 4
                radius: workFace.radius + spread
            }

            Rectangle {
                id: workFace

                width: workPress.width
                height: workPress.height
                radius: 14
                color: Theme.roles.surface
                border.width: 1
                border.color: work.hovered ? Theme.withAlpha(work.accent, 0.55) : Theme.roles.divider

                Behavior on border.color { ColorAnimation { duration: screen.hoverMs; easing.type: Easing.OutQuart } }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 11

                    Rectangle {
                        Layout.preferredWidth: 4
                        Layout.preferredHeight: 36
                        radius: 2
                        color: work.accent
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        PlainText {
                            Layout.fillWidth: true
                            text: work.title
                            font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        PlainText {
                            Layout.fillWidth: true
                            text: work.author
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(9.5) })
                            color: screen.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Icon {
                        name: "arrow_forward"
                        size: 15
                        color: work.hovered ? work.accent : Theme.withAlpha(screen.muted, 0.5)
                    }
                }
            }
        }
    }

    // ---- Category shelves -----------------------------------------------------------

    component CategoryShelf: ColumnLayout {
        id: shelf

        required property string slug
        required property string name
        required property int count
        required property BookCoverList covers

        readonly property color accent: Theme.categoryColorOr(shelf.slug, Theme.roles.primary)

        objectName: "categoryShelf"
        spacing: 6

        RowLayout {
            Layout.leftMargin: screen.margin
            Layout.rightMargin: screen.margin
            spacing: 10

            Rectangle {
                Layout.preferredWidth: 7
                Layout.preferredHeight: 7
                rotation: 45
                color: shelf.accent
            }
            PlainText {
                objectName: "shelfName"
                text: shelf.name
                font: Theme.text.headlineMedium.font
                color: Theme.text.headlineMedium.color
            }
            Rectangle {
                implicitWidth: countText.implicitWidth + 14
                implicitHeight: countText.implicitHeight + 4
                radius: 10
                color: Theme.withAlpha(shelf.accent, 0.10)

                PlainText {
                    id: countText
                    objectName: "shelfCount"
                    anchors.centerIn: parent
                    text: String(shelf.count)
                    font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10), weight: Font.Bold })
                    color: shelf.accent
                }
            }
        }

        ListView {
            objectName: "coverRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 236
            orientation: ListView.Horizontal
            spacing: 18
            leftMargin: screen.margin
            rightMargin: screen.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: shelf.covers
            delegate: BookCover {
                accent: shelf.accent
            }
        }

        // The board the covers stand on, with its shadow.
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: screen.margin - 6
            Layout.rightMargin: 32
            Layout.topMargin: -2
            Layout.preferredHeight: 7

            SoftShadow {
                anchors.fill: board
                dy: 4
                blur: 8
                strength: (Theme.isDark ? 0.5 : 0.15) / 4
                radius: 2 + spread
            }
            Rectangle {
                id: board
                anchors.fill: parent
                radius: 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.roles.surfaceContainerHighest }
                    GradientStop { position: 1; color: Theme.paperShade }
                }
            }
        }
    }

    component BookCover: Item {
        id: cover

        required property string kind
        required property int bookId
        required property string tafsirKey
        required property string title
        required property string titleAr
        required property string authorLine
        required property string badge
        property color accent: Theme.roles.primary

        property bool hovered: coverHover.hovered
        property real lift: hovered ? 1 : 0

        width: 128
        height: 236

        Behavior on lift { NumberAnimation { duration: screen.hoverMs; easing.type: Easing.OutQuart } }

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
            onTapped: cover.kind === "tafsir" ? home.openTafsir(cover.tafsirKey) : home.openBook(cover.bookId)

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
                    color: screen.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
