import QtQuick
import Kalimor
import Kalimor.Shell

// Wraps everything the root view shows, pages and dialogs alike: the box is
// the image of every shot of the screenshot tour. The tour runs only when the
// process starts with KALIMOR_SHOTS=1; otherwise this is only the boundary.
Item {
    id: driver

    default property alias content: box.data
    // The item the shortcut help opens over (the page stack).
    property Item navigator: null
    readonly property DebugScreenshotDriverState tour: tourState

    Item {
        id: box
        anchors.fill: parent
    }

    DebugScreenshotDriverState {
        id: tourState

        context: ScreenContext
        boundary: box
        onShortcutHelpRequested: if (driver.navigator) ShortcutsHelp.show(driver.navigator)
        onDialogCloseRequested: ShortcutsHelp.close()
    }
}
