pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Quran

// The content of a Quran tab: the header bar, the reader filling the height
// between, and the bottom translation panel. The reader is keyed by the tab
// id: another id makes a fresh reader with its own scroll position.
Item {
    id: tab

    // The workspace tab's id, and the surah its reader opens at.
    property string tabId
    property int surah: 1
    // Where the markings' confirmations show; none shows nothing.
    property ToastHostState toast: null

    // Opens the Quran navigator (the header's navigation pill).
    function openNavigator() {
        navigator.open()
    }

    // Made at its first opening: most tabs are read without it.
    PopupSlot {
        id: navigator

        host: tab
        component: Component {
            QuranNavigator {
                objectName: "quranNavigator"
                toast: tab.toast
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QuranHeader {
            id: header
            Layout.fillWidth: true
            toast: tab.toast
            Layout.preferredHeight: 40
            onNavigatorRequested: tab.openNavigator()
        }

        // A model of the one id: a new id replaces the reader.
        Repeater {
            model: [tab.tabId]
            onItemAdded: (index, item) => header.reader = item.state

            delegate: MushafView {
                required property string modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                tabId: modelData
                surah: tab.surah
                toast: tab.toast
            }
        }

        BottomTranslationPanel {
            objectName: "bottomTranslationPanel"
            Layout.fillWidth: true
            toast: tab.toast
        }
    }
}
