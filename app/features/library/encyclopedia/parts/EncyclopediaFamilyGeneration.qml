import QtQuick
import Kalimor
import Kalimor.Library

// One generation of the family overview: its label over its members.
Column {
    id: generation

    // Taken by the fixed slug, whatever the book's own category.
    property color accent: Theme.categoryColor("encyclopedia")
    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    property string label
    property var nodes: []

    objectName: "familyGeneration"
    spacing: 6

    PlainText {
        objectName: "familyGenerationLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: generation.label
        font.family: Theme.fontFamily
        font.pixelSize: 9
        font.weight: Font.Bold
        font.letterSpacing: 1.0
        color: generation.accent
    }

    // Wrapping rows, centred as a block.
    Item {
        width: parent.width
        height: nodeFlow.implicitHeight

        Flow {
            id: nodeFlow

            x: (parent.width - childrenRect.width) / 2
            width: parent.width
            spacing: 7

            Repeater {
                model: generation.nodes

                EncyclopediaFamilyNode {
                    required property var modelData
                    maxWidth: nodeFlow.width
                    valueAr: modelData.valueAr
                    name: modelData.name
                    viewState: generation.viewState
                }
            }
        }
    }
}
