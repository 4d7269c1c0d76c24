import QtQuick
import Kalimor
import Kalimor.Library

// The family overview: its generations, the subject and the lines
// between them, top to bottom.
EncyclopediaPanel {
    id: familyCard

    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    objectName: "familyCard"
    icon: "account_tree"
    title: Strings.encFamily

    Column {
        width: parent.width
        topPadding: 14
        bottomPadding: 6

        Repeater {
            model: familyCard.viewState?.family ?? null

            Item {
                id: piece

                required property string kind
                required property string label
                required property var nodes

                objectName: "familyPiece"
                width: parent.width
                height: pieceLoader.height

                Loader {
                    id: pieceLoader
                    width: parent.width
                    sourceComponent: piece.kind === "generation" ? generationPiece
                                   : piece.kind === "connector" ? connectorPiece
                                   : piece.kind === "gap" ? gapPiece : subjectPiece
                }

                Component {
                    id: generationPiece
                    EncyclopediaFamilyGeneration {
                        label: piece.label
                        nodes: piece.nodes
                        accent: familyCard.accent
                        viewState: familyCard.viewState
                    }
                }
                Component {
                    id: connectorPiece
                    EncyclopediaFamilyConnector {}
                }
                Component {
                    id: gapPiece
                    Item { implicitHeight: 8 }
                }
                Component {
                    id: subjectPiece
                    EncyclopediaFamilySubject {
                        viewState: familyCard.viewState
                    }
                }
            }
        }
    }
}
