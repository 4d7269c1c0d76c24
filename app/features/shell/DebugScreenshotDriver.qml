import QtQuick

// Wraps everything the root view shows. The scripted screenshot tour will run
// from here; until then it only shows its content.
Item {
    id: driver

    default property alias content: box.data

    Item {
        id: box
        anchors.fill: parent
    }
}
