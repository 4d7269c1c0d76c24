pragma ComponentBehavior: Bound
import QtQuick
import Kalimor
import Kalimor.Study

// An entry per tafsir but the one shown: opens it beside this tab.
AppMenuItem {
    id: other

    required property var modelData
    // The tab's state, given by the bar.
    property TafsirTabScreenState screenState: null

    visible: !other.modelData.current
    height: other.visible ? implicitHeight : 0
    text: other.modelData.title
    onTriggered: other.screenState.compareWith(other.modelData.key)
}
