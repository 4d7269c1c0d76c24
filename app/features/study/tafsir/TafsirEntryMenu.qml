pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kalimor
import Kalimor.Reading
import Kalimor.Study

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

    // An entry of the shared look, named for the tests by its action.
    component Entry: MenuEntry {
        id: entry

        objectName: entry.separator ? "" : "entry_" + entry.value
        onTriggered: menu.chosen = entry.value
    }
}
