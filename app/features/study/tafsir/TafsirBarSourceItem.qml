pragma ComponentBehavior: Bound
import QtQuick
import Kalimor
import Kalimor.Study

// A radio entry per tafsir: choosing the one shown changes nothing.
AppMenuItem {
    id: source

    required property var modelData
    // The tab's state, given by the bar.
    property TafsirTabScreenState screenState: null

    text: source.modelData.title
    iconName: source.modelData.current ? "radio_button_checked" : "radio_button_unchecked"
    // The choice rebuilds the list of entries, this one too, and an entry
    // taken out of its menu no longer closes it: close it first.
    onTriggered: {
        source.menu?.dismiss()
        if (!source.modelData.current)
            source.screenState.chooseTafsir(source.modelData.key)
    }
}
