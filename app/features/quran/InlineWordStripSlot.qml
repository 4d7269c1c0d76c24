import QtQuick

// Where the selected word's strip stands below its verse, inside the block.
// It takes no room until the strip's view is put here.
Item {
    implicitHeight: 0
}
