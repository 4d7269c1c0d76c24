import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Shell

// The bar across the top of the workspace: the library toggle, the brand,
// the Quran breadcrumb, the search pill and the window's controls.
Rectangle {
    id: bar

    // The window's width, which decides what the toggles change.
    property real windowWidth: width

    signal paletteRequested()
    signal shortcutHelpRequested()
    signal settingsRequested()

    readonly property bool libraryShown: ShellGeometry.libraryShown(windowWidth, Panes.leftPaneCollapsed)
    readonly property bool panelShown: ShellGeometry.panelShown(windowWidth, Panes.contextCollapsed,
                                                                Panes.rightDrawerOpen)
    readonly property accountAvatar avatar: ShellGeometry.avatar(Account.signedIn, Account.name, Account.email)

    function toggle(target) {
        switch (target) {
        case "leftPaneCollapsed": Panes.leftPaneCollapsed = !Panes.leftPaneCollapsed; break
        case "leftDrawerOpen": Panes.leftDrawerOpen = !Panes.leftDrawerOpen; break
        case "contextCollapsed": Panes.contextCollapsed = !Panes.contextCollapsed; break
        case "rightDrawerOpen": Panes.rightDrawerOpen = !Panes.rightDrawerOpen; break
        }
    }

    implicitHeight: 54
    color: ShellGeometry.paneColor(Theme.isDark)

    // The soft shadow below the bar.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 8
        z: 5
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.barShadow }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.roles.divider
    }

    component Rule: Rectangle {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 1
        implicitHeight: 20
        color: Theme.roles.divider
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        BarIcon {
            objectName: "libraryToggle"
            iconName: bar.libraryShown ? "menu_open" : "menu"
            tooltip: bar.libraryShown ? Strings.hideLibrary : Strings.showLibrary
            onClicked: bar.toggle(ShellGeometry.libraryToggle(bar.windowWidth))
        }

        Row {
            spacing: 9
            Layout.alignment: Qt.AlignVCenter
            RosetteBadge {
                anchors.verticalCenter: parent.verticalCenter
                size: 27
                color: Theme.roles.primary
                filled: true
                PlainText {
                    text: "ك"
                    color: "white"
                    font.family: Theme.quranFontFamily
                    font.pixelSize: 13
                }
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.brandName
                font: Theme.withWeightAndSpacing(Theme.text.titleLarge.font, Theme.text.titleLarge.font.weight, -0.2)
                color: Theme.colors.text
            }
        }

        // The breadcrumb takes its natural width and gives way first when the
        // bar is short of room; the spaces either side of the pill share the rest.
        Item {
            id: crumbSlot
            Layout.preferredWidth: crumb.implicitWidth
            Layout.minimumWidth: 0
            Layout.fillHeight: true
            clip: true

            QuranBreadcrumb {
                id: crumb
                objectName: "quranBreadcrumb"
                width: parent.width
                height: parent.height
            }
        }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }

        Rectangle {
            id: pill
            objectName: "searchPill"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 460
            Layout.minimumWidth: 220
            Layout.maximumWidth: 460
            Layout.fillWidth: true
            implicitHeight: 36
            radius: 12
            color: Qt.alpha(Theme.roles.surfaceContainerHigh, pillHover.hovered ? 1 : 0.85)
            border.width: 1
            border.color: pillHover.hovered ? Qt.alpha(Theme.colors.text, 0.18) : Theme.roles.divider
            Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutQuint } }
            Behavior on border.color { ColorAnimation { duration: 160; easing.type: Easing.OutQuint } }

            HoverHandler { id: pillHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: bar.paletteRequested() }
            Accessible.role: Accessible.Button
            Accessible.name: Strings.searchPillHint

            Icon {
                id: pillIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 17
                color: Theme.colors.textMuted
            }
            PlainText {
                anchors.left: pillIcon.right
                anchors.leftMargin: 8
                anchors.right: badge.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.searchPillHint
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.text.bodyMedium.font
                color: Qt.alpha(Theme.colors.textMuted, 0.7)
            }
            KeyBadge {
                id: badge
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.quickJumpKeys
            }
        }

        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }

        Rule {}

        Rectangle {
            objectName: "quickJump"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: jumpRow.implicitWidth + 16
            implicitHeight: 30
            radius: 8
            color: jumpHover.hovered ? Qt.alpha(Theme.colors.textMuted, 0.10) : "transparent"
            border.width: 1
            border.color: Theme.roles.divider
            Row {
                id: jumpRow
                anchors.centerIn: parent
                spacing: 4
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "bolt"; size: 15; color: Theme.colors.textMuted }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.quickJumpKeys
                    font: Theme.text.labelSmall.font
                    color: Theme.colors.textMuted
                }
            }
            HoverHandler { id: jumpHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: bar.paletteRequested() }
            AppToolTip { text: Strings.quickJumpTip; visible: jumpHover.hovered }
        }

        Rule {}

        BarIcon {
            iconName: "keyboard"
            filled: false
            tooltip: Strings.shortcutHelpTip
            onClicked: bar.shortcutHelpRequested()
        }
        BarIcon {
            objectName: "readingModeButton"
            iconName: "self_improvement"
            tooltip: Strings.readingMode
            onClicked: Panes.zenMode = true
        }
        BarIcon {
            objectName: "inspectorToggle"
            iconName: "view_sidebar"
            filled: bar.panelShown
            active: bar.panelShown
            tooltip: bar.panelShown ? Strings.hidePanel : Strings.showPanel
            onClicked: bar.toggle(ShellGeometry.inspectorToggle(bar.windowWidth))
        }
        BarIcon {
            objectName: "themeButton"
            iconName: ShellGeometry.themeIcon(Theme.appTheme)
            filled: false
            tooltip: ShellGeometry.themeTooltip(Theme.appTheme)
            onClicked: Theme.appTheme = ShellGeometry.nextTheme(Theme.appTheme)
        }

        Rule {}

        // The account: the initial in a gold circle, or a person icon.
        Item {
            objectName: "accountAvatar"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 33
            implicitHeight: 33

            Rectangle {
                anchors.centerIn: parent
                width: 37
                height: 37
                radius: width / 2
                color: Qt.alpha(Theme.kalimorGold, 0.18)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                border.width: 1.3
                border.color: Theme.kalimorGold
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop { position: 0; color: Theme.kalimorGold }
                    GradientStop { position: 1; color: Qt.alpha(Theme.kalimorGold, 0.65) }
                }
            }
            PlainText {
                anchors.centerIn: parent
                visible: bar.avatar.initial.length > 0
                text: bar.avatar.initial
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: 800
            }
            Icon {
                anchors.centerIn: parent
                visible: bar.avatar.initial.length === 0
                name: "person_outline"
                size: 17
                color: "white"
            }
            HoverHandler { id: avatarHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: bar.settingsRequested() }
            AppToolTip { text: bar.avatar.tooltip; visible: avatarHover.hovered }
            Accessible.role: Accessible.Button
            Accessible.name: bar.avatar.tooltip
        }
    }
}
