pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A fixed space between the parts of a step.
Item {
    property real size
    Layout.preferredHeight: size
    Layout.preferredWidth: size
}
