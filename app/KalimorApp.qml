import QtQuick
import QtQuick.Controls
import Kalimor

// The root view: the page stack, whose first page waits for the databases.
Item {
    id: root

    // Behind every page, so that page transitions never show a bare window.
    Rectangle {
        anchors.fill: parent
        color: Theme.colors.background
    }

    StackView {
        id: pages
        anchors.fill: parent
        initialItem: SplashScreen {}
    }
}
