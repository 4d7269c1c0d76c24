import QtQuick
import QtQuick.Controls

// The root view: the page stack, whose first page waits for the databases.
Item {
    id: root

    StackView {
        id: pages
        anchors.fill: parent
        initialItem: SplashScreen {}
    }
}
