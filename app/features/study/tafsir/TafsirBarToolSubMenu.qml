pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// A submenu of the tools menu, with the icon its entry shows.
AppMenu {
    property string glyph
    cascade: true
}
