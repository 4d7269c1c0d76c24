pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kalimor

// The context menu of a tafsir entry, at the pointer: seven actions on the
// entry's verse. The choice runs once the menu has closed (so a tab it
// opens, or the note dialog, keeps the focus); every action but the note is
// the state's `entryAction`, the note opens the quick-note dialog, and only
// while the entry it was opened on is still shown.
AppMenu {
    id: menu

    property TafsirTabScreenState screenState: null
    // The verse the menu is open for, and the entry it was opened on.
    property int ayah: 0
    property Item block: null
    property string chosen

    // Opens for `ayah` of the entry `entry` at the global pointer position `at`.
    function openAt(ayah, entry, at) {
        menu.ayah = ayah
        menu.block = entry
        menu.chosen = ""
        const p = menu.parent.mapFromGlobal(at.x, at.y)
        menu.popup(p.x, p.y)
    }

    objectName: "tafsirEntryMenu"
    width: 260
    surfaceColor: Theme.roles.surface
    borderColor: Theme.roles.divider

    onClosed: {
        if (menu.chosen === "note") {
            if (menu.block)
                QuickNote.show(menu.block, menu.screenState.surah, menu.ayah)
        } else if (menu.chosen.length > 0 && menu.screenState) {
            menu.screenState.entryAction(menu.chosen, menu.ayah)
        }
        menu.chosen = ""
    }

    Entry { value: "mushaf"; glyph: "auto_stories"; label: Strings.tafsirOpenInMushaf }
    Entry { value: "translation"; glyph: "translate"; label: Strings.toTranslation }
    Entry { separator: true }
    Entry {
        value: "recite"
        glyph: "play_arrow"
        label: Strings.reciteFromHere
        entryEnabled: menu.screenState !== null && menu.screenState.surah >= 1 && menu.screenState.surah <= 114
    }
    Entry { value: "highlight"; glyph: "highlight"; label: Strings.tafsirHighlightVerse }
    Entry { value: "note"; glyph: "edit_note"; label: Strings.tafsirNoteVerse }
    Entry { separator: true }
    Entry { value: "copy"; glyph: "content_copy"; label: Strings.copyVerse }
    Entry { value: "copyTafsir"; glyph: "notes"; label: Strings.tafsirCopy }

    // An entry 36 high (icon, gap, label), or a separator line 6 high; the
    // look of the reader's verse menu.
    component Entry: AppMenuItem {
        id: entry

        property string value
        property string glyph
        property string label
        property bool entryEnabled: true
        property bool separator: false

        objectName: entry.separator ? "" : "entry_" + entry.value
        text: entry.label
        enabled: entry.entryEnabled && !entry.separator
        topPadding: 0
        bottomPadding: 0
        font: Theme.text.bodyMedium.font
        onTriggered: menu.chosen = entry.value

        contentItem: Item {
            implicitWidth: row.implicitWidth
            implicitHeight: entry.separator ? 6 : 36

            Rectangle {
                visible: entry.separator
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Theme.roles.divider
            }

            Row {
                id: row
                visible: !entry.separator
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 10

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: entry.glyph
                    size: 15
                    color: Qt.rgba(Theme.roles.onSurfaceVariant.r, Theme.roles.onSurfaceVariant.g,
                                   Theme.roles.onSurfaceVariant.b, entry.enabled ? 1 : 0.35)
                }

                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - 25
                    text: entry.label
                    font: entry.font
                    color: ControlTint.foreground(Theme.roles, Theme.roles.onSurface, entry.enabled, false)
                    elide: Text.ElideRight
                }
            }
        }

        background: Rectangle {
            implicitWidth: 200
            implicitHeight: entry.separator ? 6 : 36
            radius: 6
            color: entry.separator
                   ? "transparent"
                   : ControlTint.background(Theme.roles, entry.enabled, entry.highlighted, entry.down, false)
        }
    }
}
