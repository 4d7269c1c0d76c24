import QtQuick
import Kalimor

// The workspace shell. Its screens come later; for now it is an empty page
// that already keeps the saved workspace current while it is shown.
Rectangle {
    id: shell

    property double persistenceSet: 0

    color: Theme.colors.background

    Component.onCompleted: shell.persistenceSet = Bootstrap.shellBuilt()
    Component.onDestruction: Bootstrap.shellTornDown(shell.persistenceSet)
}
