import QtQuick
import QtQuick.Controls
import Kalimor
import Kalimor.Quran

// The reader's context menu of a verse or a word: the entries VerseMenus
// built for this opening, at the pointer. A choice is handed to VerseMenus,
// which runs it once the menu has closed.
AppMenu {
    id: menu

    property VerseMenus menus: null

    // Opens on the verse (or the word at `pos`) of `block` at the global
    // pointer position `at`.
    function openVerse(surah, ayah, block, at) {
        if (menu.menus && menu.menus.openVerse(surah, ayah, block))
            menu.popupAt(at)
    }
    function openWord(surah, ayah, pos, block, at) {
        if (menu.menus && menu.menus.openWord(surah, ayah, pos, block))
            menu.popupAt(at)
    }
    function popupAt(at) {
        const p = menu.parent.mapFromGlobal(at.x, at.y)
        menu.popup(p.x, p.y)
    }

    width: 290
    surfaceColor: Theme.roles.surface
    borderColor: Theme.roles.divider
    onClosed: if (menu.menus) menu.menus.menuClosed()

    Instantiator {
        model: menu.menus ? menu.menus.entries : null
        delegate: MenuEntry {
            id: entry

            required property var model

            value: entry.model.value
            glyph: entry.model.glyph
            label: entry.model.label
            entryEnabled: entry.model.entryEnabled
            separator: entry.model.separator
            onTriggered: menu.menus.pick(entry.value)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
