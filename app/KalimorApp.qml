import QtQuick
import QtQuick.Controls
import Kalimor
import Kalimor.Shell
import Kalimor.Account

// The root view: the page stack, whose first page is the home view (splash,
// database error, then the shell or the first-run flow).
Item {
    id: root

    // Behind every page, so that page transitions never show a bare window.
    Rectangle {
        anchors.fill: parent
        color: Theme.colors.background
    }

    // Everything shown, pages and dialogs alike, sits inside the screenshot
    // driver; the page stack is the one the tour navigates.
    DebugScreenshotDriver {
        anchors.fill: parent
        navigator: pages

        StackView {
            id: pages
            objectName: "debugNavigatorKey"
            anchors.fill: parent
            focus: true
            initialItem: BootstrapPage {}
        }
    }
}
