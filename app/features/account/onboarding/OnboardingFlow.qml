pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor
import Kalimor.Account

// The first-run flow: the brand panel from 880 px on, the current step in a
// centred column, and the step dots. The step logic, the sign-in form and the
// preferences live in OnboardingFlowState, AccountStepForm and PrefsStepChoices.
Rectangle {
    id: page

    readonly property color gold: Theme.kalimorGold
    readonly property color textColor: Theme.colors.text
    readonly property color mutedColor: Theme.colors.textMuted

    color: Theme.paper

    OnboardingFlowState {
        id: flow
        context: ScreenContext
        // The first step appears at once; every later one with the transition.
        onStepChanged: page.showStep()
    }

    function showStep() {
        if (steps.depth === 0)
            steps.push(page.stepComponent(flow.step), {}, StackView.Immediate)
        else
            steps.replace(steps.currentItem, page.stepComponent(flow.step))
    }

    Component.onCompleted: if (steps.depth === 0) page.showStep()

    function stepComponent(step: int): Component {
        return [welcomeStep, tourStep, accountStep, prefsStep][step]
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        BrandPanel {
            visible: flow.showsBrandPanel(page.width)
            Layout.preferredWidth: 380
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            StackView {
                id: steps
                // The current step's own focus goes to the keyboard.
                focus: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                replaceEnter: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuart }
                        NumberAnimation { property: "slide"; from: 0.03; to: 0; duration: 200; easing.type: Easing.OutQuart }
                    }
                }
                replaceExit: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.OutQuart }
                        NumberAnimation { property: "slide"; from: 0; to: 0.03; duration: 200; easing.type: Easing.OutQuart }
                    }
                }
            }

            StepDots {
                Layout.alignment: Qt.AlignHCenter
                current: flow.step
            }

            Item { Layout.preferredHeight: 24 }
        }
    }

    Component { id: welcomeStep; WelcomeStep { onAdvance: flow.next() } }
    Component { id: tourStep; TourStep { onAdvance: flow.next() } }
    Component { id: accountStep; AccountStep { onAdvance: flow.next() } }
    Component { id: prefsStep; PrefsStep {} }

    // One step: centred, scrollable, at most 440 wide, inset 40 / 32, and
    // moved down by `slide` of its height while it comes or goes. A focus
    // scope, so that the field marked `focus` takes the keyboard when the
    // step becomes current.
    component StepFrame: FocusScope {
        id: frame
        default property alias content: column.data
        property real slide: 0

        transform: Translate { y: frame.slide * frame.height }

        FocusScroller { flickable: flick }

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, column.implicitHeight + 64)
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                width: Math.min(440, flick.width - 80)
                x: (flick.width - width) / 2
                y: Math.max(32, (flick.contentHeight - implicitHeight) / 2)
                spacing: 0
            }
        }
    }

    component Eyebrow: RowLayout {
        property alias text: label.text
        spacing: 8
        Rectangle { implicitWidth: 18; implicitHeight: 2; color: page.gold }
        Text {
            id: label
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.ExtraBold
            font.letterSpacing: 2.2
            color: page.gold
        }
    }

    component Heading: Text {
        property real size: 28
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Theme.serifFontFamily
        font.pointSize: Theme.pointSize(size)
        font.bold: true
        lineHeight: 1.2
        color: page.textColor
    }

    component Prose: Text {
        property real size: 14
        property real lh: 1.6
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Theme.serifFontFamily
        font.pointSize: Theme.pointSize(size)
        lineHeight: lh
        color: page.mutedColor
    }

    component Gap: Item {
        property real size
        Layout.preferredHeight: size
        Layout.preferredWidth: size
    }

    component PrimaryButton: AbstractButton {
        id: button
        property bool busy: false
        Layout.fillWidth: true
        enabled: !busy
        Accessible.name: text
        implicitHeight: label.implicitHeight + 30
        background: Rectangle {
            radius: 12
            color: button.busy ? Theme.withAlpha(page.gold, 0.6) : page.gold
        }
        contentItem: Item {
            Text {
                id: label
                anchors.centerIn: parent
                visible: !button.busy
                text: button.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
                color: Theme.onGold
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: button.busy
                running: button.busy
                implicitWidth: 18
                implicitHeight: 18
            }
        }
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        FocusFrame { radius: 14 }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    component StepDots: Row {
        property int current: 0
        Repeater {
            model: 4
            Item {
                required property int index
                width: dot.width + 8
                height: 7
                Rectangle {
                    id: dot
                    x: 4
                    width: parent.index === current ? 22 : 7
                    height: 7
                    radius: 4
                    color: parent.index === current ? page.gold
                           : Theme.withAlpha(page.mutedColor, 0.35)
                    Behavior on width { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
                    Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                }
            }
        }
    }

    component BrandPanel: Item {
        id: brand
        // From the top-left to the bottom-right corner, dark in both themes.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0; y1: 0
                    x2: brand.width; y2: brand.height
                    GradientStop { position: 0; color: Theme.brandDeep }
                    GradientStop { position: 1; color: Theme.brandWarm }
                }
                startX: 0; startY: 0
                PathLine { x: brand.width; y: 0 }
                PathLine { x: brand.width; y: brand.height }
                PathLine { x: 0; y: brand.height }
                PathLine { x: 0; y: 0 }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 18
            radius: 18
            color: "transparent"
            border.width: 1
            border.color: Theme.withAlpha(page.gold, 0.3)
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 44
            spacing: 0
            Item { Layout.fillHeight: true }
            Text {
                text: "ٱلْقُرْآنُ وَٱلْكاليمور"
                textFormat: Text.PlainText
                font.family: Theme.quranFontFamily
                font.pixelSize: 34
                lineHeight: 1.5
                color: page.gold
            }
            Gap { size: 18 }
            Text {
                text: "Kalimor"
                textFormat: Text.PlainText
                font.family: Theme.serifFontFamily
                font.pixelSize: 40
                font.bold: true
                color: Theme.brandTitle
            }
            Gap { size: 12 }
            Text {
                Layout.fillWidth: true
                text: "Koran, Tafsir, Hadith und eine ganze Bibliothek — an einem Ort, schön zu lesen."
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.family: Theme.serifFontFamily
                font.pixelSize: 15
                lineHeight: 1.7
                color: Theme.brandText
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                spacing: 10
                Rectangle { implicitWidth: 7; implicitHeight: 7; rotation: 45; color: page.gold }
                Text {
                    text: "Bismillāh"
                    textFormat: Text.PlainText
                    font.family: Theme.serifFontFamily
                    font.pixelSize: 13
                    font.italic: true
                    color: Theme.withAlpha(page.gold, 0.8)
                }
            }
        }
    }

    component WelcomeStep: StepFrame {
        id: welcome
        signal advance()
        Eyebrow { text: "WILLKOMMEN" }
        Gap { size: 14 }
        Heading { size: 30; text: "Friede sei mit dir." }
        Gap { size: 14 }
        Prose {
            size: 15.5
            lh: 1.75
            color: Theme.withAlpha(page.textColor, 0.9)
            text: "In wenigen Schritten richten wir Kalimor für dich ein — dein Konto, deine Sprache und die Schrift, die dir am besten gefällt. Das dauert keine Minute."
        }
        Gap { size: 28 }
        Repeater {
            model: [
                { icon: "menu_book", text: "Koran mit Übersetzung & Rezitation" },
                { icon: "auto_stories", text: "Tafsir, Hadith und Bibliothek" },
                { icon: "edit_note", text: "Notizen, Lesezeichen & Markierungen" }
            ]
            RowLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: index > 0 ? 12 : 0
                spacing: 12
                Icon { name: parent.modelData.icon; filled: false; size: 17; color: page.gold }
                Text {
                    Layout.fillWidth: true
                    text: parent.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.family: Theme.serifFontFamily
                    font.pointSize: Theme.pointSize(14.5)
                    color: Theme.withAlpha(page.textColor, 0.88)
                }
            }
        }
        Gap { size: 24 }
        PrimaryButton { text: "Los geht's"; onClicked: welcome.advance() }
    }

    component TourStep: StepFrame {
        id: tour
        signal advance()
        Eyebrow { text: "RUNDGANG" }
        Gap { size: 14 }
        Heading { text: "So findest du dich zurecht" }
        Gap { size: 6 }
        Prose { text: "Ein kurzer Überblick — alles ist später jederzeit erreichbar." }
        Gap { size: 22 }
        Repeater {
            model: [
                { icon: "tab", title: "Arbeitsbereich mit Tabs", text: "Öffne Koran, Tafsir, Hadith und Bücher in beliebig vielen Tabs nebeneinander." },
                { icon: "account_tree", title: "Bibliothek im Seitenbaum", text: "Alle 114 Suren und die ganze Bibliothek links — ein Klick genügt." },
                { icon: "bolt", title: "Schnellsprung mit Ctrl+K", text: "Tippe „Bakara 255\" oder „2:255\" und springe sofort zum Vers." },
                { icon: "view_sidebar", title: "Kontext-Panel rechts", text: "Übersetzung, Tafsir und Wortanalyse zum gewählten Vers — immer zur Hand." },
                { icon: "vertical_split", title: "Geteilte Ansicht", text: "Ziehe einen Tab nach rechts oder per Rechtsklick — bis zu vier Spalten." },
                { icon: "zoom_in", title: "Zoom & Lesemodus", text: "Mit Ctrl+ / Ctrl− größer und kleiner; der Lesemodus blendet alles aus." }
            ]
            RowLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: index > 0 ? 12 : 0
                spacing: 14
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 38
                    implicitHeight: 38
                    radius: 8
                    color: Theme.withAlpha(page.gold, 0.12)
                    border.width: 1
                    border.color: Theme.withAlpha(page.gold, 0.3)
                    Icon {
                        anchors.centerIn: parent
                        name: parent.parent.modelData.icon
                        filled: name === "tab" || name === "bolt" || name === "vertical_split" || name === "zoom_in"
                        size: 18
                        color: page.gold
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: parent.parent.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.family: Theme.serifFontFamily
                        font.pixelSize: 15
                        font.bold: true
                        color: page.textColor
                    }
                    Prose { size: 13; lh: 1.5; text: parent.parent.modelData.text }
                }
            }
        }
        Gap { size: 14 }
        PrimaryButton { text: "Weiter"; onClicked: tour.advance() }
    }

    component Field: ColumnLayout {
        id: field
        property alias label: caption.text
        property alias icon: glyph.name
        property alias input: edit
        property alias hint: edit.placeholderText
        property bool hidden: false
        signal submitted()
        Layout.fillWidth: true
        spacing: 6
        Text {
            id: caption
            textFormat: Text.PlainText
            font: Theme.withWeight(Theme.text.labelSmall.font, Font.Bold)
            color: page.mutedColor
        }
        TextField {
            id: edit
            Layout.fillWidth: true
            font: Theme.text.bodyLarge.font
            color: page.textColor
            placeholderTextColor: Theme.withAlpha(page.mutedColor, 0.7)
            echoMode: field.hidden ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            selectByMouse: true
            leftPadding: 44
            rightPadding: 12
            topPadding: 13
            bottomPadding: 13
            onAccepted: field.submitted()
            // Reached by the keyboard (the step's start, Tab), the field's text
            // is selected, so that typing replaces the pre-filled value.
            onActiveFocusChanged: if (activeFocus && focusReason !== Qt.MouseFocusReason) edit.selectAll()
            background: Rectangle {
                radius: 8
                color: Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
                border.width: edit.activeFocus ? 1.4 : 1
                border.color: edit.activeFocus ? page.gold : Theme.colors.line
                Icon {
                    id: glyph
                    filled: false
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    size: 17
                    color: page.mutedColor
                }
            }
        }
    }

    component AccountStep: StepFrame {
        id: step
        signal advance()

        AccountStepForm {
            id: form
            context: ScreenContext
            onAdvanced: step.advance()
        }

        Eyebrow { text: "KONTO" }
        Gap { size: 14 }
        Heading { text: "Anmelden" }
        Gap { size: 6 }
        Prose { text: "Melde dich mit deiner E-Mail-Adresse an." }
        Gap { size: 20 }
        Rectangle {
            visible: form.demoHintVisible
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            implicitHeight: hintRow.implicitHeight + 20
            radius: 12
            color: Theme.colors.accentContainer
            border.width: 1
            border.color: Theme.withAlpha(Theme.colors.accent, 0.3)
            RowLayout {
                id: hintRow
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 10
                Icon { name: "verified_user"; filled: false; size: 16; color: Theme.colors.accent }
                Text {
                    Layout.fillWidth: true
                    text: "Demo-Testkonto ist vorausgefüllt — einfach auf „Anmelden\" tippen."
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.withWeight(Theme.text.bodySmall.font, Font.DemiBold)
                    color: Theme.colors.accent
                }
            }
        }
        Field {
            id: emailField
            label: "E-Mail"
            icon: "alternate_email"
            hint: form.emailHint
            input.text: form.email
            input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            input.onTextEdited: form.email = emailField.input.text
            // The keyboard starts here when the step appears.
            input.focus: true
            onSubmitted: form.submit()
        }
        Gap { size: 12 }
        Field {
            id: passwordField
            label: "Passwort"
            icon: "lock"
            hint: "••••••"
            hidden: true
            input.text: form.password
            input.onTextEdited: form.password = passwordField.input.text
            onSubmitted: form.submit()
        }
        RowLayout {
            visible: form.errorMessage.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 8
            Icon { Layout.alignment: Qt.AlignTop; name: "error"; filled: false; size: 15; color: Theme.roles.error }
            Text {
                Layout.fillWidth: true
                text: form.errorMessage
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.text.bodySmall.font
                color: Theme.roles.error
            }
        }
        Gap { size: 22 }
        PrimaryButton { text: "Anmelden"; busy: form.busy; onClicked: form.submit() }
        Gap { size: 10 }
        Text {
            Layout.fillWidth: true
            text: form.footnote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.text.labelSmall.font
            color: Theme.withAlpha(page.mutedColor, 0.8)
        }
    }

    component PrefLabel: Text {
        Layout.fillWidth: true
        Layout.topMargin: 22
        Layout.bottomMargin: 8
        textFormat: Text.PlainText
        font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
        color: page.textColor
    }

    component ChoiceChip: AbstractButton {
        id: chip
        property bool picked: false
        property bool arabicLabel: false
        Accessible.name: text
        checkable: false
        leftPadding: 16
        rightPadding: 16
        topPadding: 9
        bottomPadding: 9
        contentItem: Text {
            text: chip.text
            textFormat: Text.PlainText
            font.family: chip.arabicLabel ? Theme.arabicFontFamily : Theme.fontFamily
            font.pointSize: Theme.pointSize(13.5)
            font.weight: chip.picked ? Font.Bold : Font.Medium
            color: chip.picked ? page.textColor : page.mutedColor
        }
        background: Rectangle {
            radius: 8
            color: chip.picked ? Theme.withAlpha(page.gold, 0.15)
                                 : Theme.withAlpha(Theme.colors.surfaceHigh, 0.4)
            border.width: chip.picked ? 1.4 : 1
            border.color: chip.picked ? Theme.withAlpha(page.gold, 0.6) : Theme.colors.line
            Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }
        Keys.onReturnPressed: chip.clicked()
        Keys.onEnterPressed: chip.clicked()
        FocusFrame {}
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    // A wrapping row of chips over one choice group.
    component ChipGroup: Flow {
        id: group
        property alias model: repeater.model
        property string chipName
        signal chosen(string key)
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            id: repeater
            ChoiceChip {
                required property string key
                required property string label
                required property bool selected
                required property bool arabic
                objectName: group.chipName
                text: label
                picked: selected
                arabicLabel: arabic
                onClicked: group.chosen(key)
            }
        }
    }

    component PrefsStep: StepFrame {
        PrefsStepChoices {
            id: prefs
            context: ScreenContext
        }

        Eyebrow { text: "EINSTELLUNGEN" }
        Gap { size: 14 }
        Heading { size: 26; text: "Ganz nach deinem Geschmack" }
        Gap { size: 6 }
        Prose { lh: 1.0; text: "Du kannst all das später jederzeit ändern." }
        Item { Layout.preferredHeight: 2 }

        PrefLabel { text: "Sprache" }
        ChipGroup { model: prefs.languages; onChosen: key => prefs.chooseLanguage(key) }

        PrefLabel { text: "Arabische Schrift" }
        Repeater {
            model: prefs.scripts
            AbstractButton {
                id: card
                required property string key
                required property string label
                required property string detail
                required property bool selected
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: index > 0 ? 8 : 0
                Accessible.name: label
                leftPadding: 16
                rightPadding: 16
                topPadding: 12
                bottomPadding: 14
                onClicked: prefs.chooseScript(key)
                Keys.onReturnPressed: card.clicked()
                Keys.onEnterPressed: card.clicked()
                FocusFrame { radius: 14 }
                background: Rectangle {
                    radius: 12
                    color: card.selected ? Theme.withAlpha(page.gold, 0.10)
                                         : Theme.withAlpha(Theme.colors.surfaceHigh, 0.35)
                    border.width: card.selected ? 1.4 : 1
                    border.color: card.selected ? Theme.withAlpha(page.gold, 0.6) : Theme.colors.line
                    Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                }
                contentItem: ColumnLayout {
                    spacing: 8
                    RowLayout {
                        spacing: 9
                        Icon {
                            name: card.selected ? "radio_button_checked" : "radio_button_unchecked"
                            size: 16
                            color: card.selected ? page.gold : page.mutedColor
                        }
                        Text {
                            text: card.label
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pointSize: Theme.pointSize(12.5)
                            font.weight: card.selected ? Font.Bold : Font.DemiBold
                            color: page.textColor
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: "بِسْمِ ٱللَّهِ ٱلرَّحْمَـٰنِ ٱلرَّحِيمِ"
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignRight
                        font.family: card.detail
                        font.pixelSize: 22
                        lineHeight: 1.8
                        color: page.textColor
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        PrefLabel { text: "Erscheinungsbild" }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: prefs.themes
                AbstractButton {
                    id: tile
                    required property string key
                    required property string label
                    required property string detail
                    required property bool selected
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Accessible.name: label
                    topPadding: 16
                    bottomPadding: 16
                    onClicked: prefs.chooseTheme(key)
                    Keys.onReturnPressed: tile.clicked()
                    Keys.onEnterPressed: tile.clicked()
                    FocusFrame { radius: 14 }
                    background: Rectangle {
                        radius: 12
                        color: tile.selected ? Theme.withAlpha(page.gold, 0.12)
                                             : Theme.withAlpha(Theme.colors.surfaceHigh, 0.35)
                        border.width: tile.selected ? 1.4 : 1
                        border.color: tile.selected ? Theme.withAlpha(page.gold, 0.6) : Theme.colors.line
                        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                    }
                    contentItem: ColumnLayout {
                        spacing: 7
                        Icon {
                            Layout.alignment: Qt.AlignHCenter
                            name: tile.detail
                            filled: false
                            size: 20
                            color: tile.selected ? page.gold : page.mutedColor
                        }
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: tile.label
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pointSize: Theme.pointSize(12.5)
                            font.weight: tile.selected ? Font.Bold : Font.Medium
                            color: tile.selected ? page.textColor : page.mutedColor
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }

        PrefLabel { text: "Übersetzung" }
        ChipGroup { model: prefs.translations; chipName: "translationChip"; onChosen: key => prefs.chooseTranslation(key) }

        PrefLabel { text: "Tafsir-Quelle" }
        ChipGroup { model: prefs.tafsirs; onChosen: key => prefs.chooseTafsir(key) }

        PrefLabel { text: "Leseansicht" }
        ChipGroup { model: prefs.layouts; onChosen: key => prefs.chooseLayout(key) }

        PrefLabel { text: "Schriftgröße" }
        ChipGroup { model: prefs.fontSizes; onChosen: key => prefs.chooseFontSize(key) }

        Gap { size: 28 }
        PrimaryButton { text: "Kalimor öffnen"; onClicked: prefs.finish() }
        Gap { size: 10 }
        AbstractButton {
            id: skip
            Layout.alignment: Qt.AlignHCenter
            text: "Überspringen"
            Accessible.name: text
            padding: 8
            onClicked: prefs.skip()
            Keys.onReturnPressed: skip.clicked()
            Keys.onEnterPressed: skip.clicked()
            FocusFrame {}
            contentItem: Text {
                text: skip.text
                textFormat: Text.PlainText
                font: Theme.text.labelLarge.font
                color: page.mutedColor
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
