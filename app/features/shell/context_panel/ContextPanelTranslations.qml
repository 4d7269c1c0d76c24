pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Shell

// The selected translations of the context verse, each under its name as
// markable text, and the menu that ticks translations in and out of the
// selection (it stays open while ticking; a second click on its button
// closes it). What shows is ContextPanelTranslationsState's.
Column {
    id: section

    // Where the markings' confirmations show; none shows nothing.
    property ToastHostState toast: null
    readonly property ContextPanelTranslationsState controller: translationsState
    readonly property color gold: Theme.kalimorGold

    spacing: 0

    ContextPanelTranslationsState {
        id: translationsState
        context: ScreenContext
    }

    RowLayout {
        width: parent.width
        spacing: 4

        ContextPanelSectionTitle {
            Layout.fillWidth: true
            text: Strings.panelTranslation
        }

        ContextPanelMiniAction {
            id: chooser

            objectName: "chooseTranslations"
            iconName: "tune"
            tooltip: Strings.chooseTranslations
            active: menuSlot.visible
            onClicked: menuSlot.toggle()

            PopupSlot {
                id: menuSlot

                host: chooser
                component: Component {
                    AppMenu {
                        id: menu

                        objectName: "translationMenu"
                        x: chooser.width - width
                        y: chooser.height + 4
                        width: 260
                        // A press on the button is left to its click, which closes the menu.
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                        Instantiator {
                            model: translationsState.choices
                            delegate: AppMenuItem {
                                id: entry

                                required property string key
                                required property string name
                                required property bool ticked

                                text: entry.name
                                checkable: true
                                checked: entry.ticked
                                // The selection decides: the last one cannot be
                                // cleared, so the tick shows what it holds.
                                onToggled: {
                                    translationsState.setTicked(entry.key, entry.checked)
                                    entry.checked = entry.ticked
                                }
                                // A change made elsewhere (the tree, the settings) shows here too.
                                onTickedChanged: entry.checked = entry.ticked
                            }
                            onObjectAdded: (index, object) => menu.insertItem(index, object)
                            onObjectRemoved: (index, object) => menu.removeItem(object)
                        }
                    }
                }
            }
        }
    }

    Item { width: 1; height: 8 }

    Repeater {
        model: translationsState.entries
        delegate: Column {
            id: entry

            required property string name
            required property string text
            required property string docKey

            width: section.width
            bottomPadding: 12

            PlainText {
                width: parent.width
                text: entry.name
                font: Qt.font({ family: Theme.fontFamily, weight: Font.ExtraBold, pointSize: Theme.pointSize(10.5),
                                letterSpacing: 0.4 })
                color: section.gold
                elide: Text.ElideRight
            }

            Item { width: 1; height: 3 }

            AnnotatedText {
                objectName: "panelTranslationText"
                width: parent.width
                text: entry.text
                docKey: entry.docKey
                font: Theme.text.bodyLarge.font
                lineHeight: 1.6
                textDirection: Qt.LeftToRight
                textAlign: "start"
                toast: section.toast
            }
        }
    }
}
