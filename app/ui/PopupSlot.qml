import QtQuick

// A menu or dialog made at its first opening and kept after it: a screen
// declares its popups here and pays for them only once they are asked for.
// `component` makes the popup; `host` is the item it is made in, its parent
// unless the popup names another (as dialogs on the overlay do).
QtObject {
    id: slot

    property Component component: null
    property Item host: null
    // The popup once made; null before.
    property var popup: null
    readonly property bool visible: slot.popup !== null && slot.popup.visible

    // The popup, made now if it was not yet.
    function ensure() {
        if (slot.popup === null && slot.component !== null && slot.host !== null) {
            slot.popup = slot.component.createObject(slot.host)
        }
        return slot.popup
    }

    function open() {
        const p = slot.ensure()
        if (p)
            p.open()
    }

    function close() {
        if (slot.popup)
            slot.popup.close()
    }

    function toggle() {
        if (slot.visible)
            slot.close()
        else
            slot.open()
    }
}
