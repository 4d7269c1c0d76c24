import QtQuick
import QtQuick.Controls
import Kalimor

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
        delegate: Entry {
            onTriggered: menu.menus.pick(value)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }

    // An entry 36 high (icon, gap, label), or a separator line 6 high.
    component Entry: AppMenuItem {
        id: entry

        required property string value
        required property string glyph
        required property string label
        required property bool entryEnabled
        required property bool separator

        text: entry.label
        enabled: entry.entryEnabled && !entry.separator
        topPadding: 0
        bottomPadding: 0
        font: Theme.text.bodyMedium.font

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
