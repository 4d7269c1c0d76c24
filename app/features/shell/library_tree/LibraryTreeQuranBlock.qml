import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// The Quran's block: every surah in a list of its own, in a box of fixed height.
Item {
    id: block

    // The tree's state, given by the tree.
    property LibraryTreeState treeState: null
    // The tree's tints, given by the tree.
    property color primary
    property color activeTint
    property color hoverTint
    property color noTint

    implicitHeight: block.treeState ? block.treeState.quranBlockHeight : 0

    ListView {
        objectName: "quranSurahList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: block.treeState ? block.treeState.quranSurahs : null
        B.ScrollBar.vertical: B.ScrollBar {}
        delegate: Item {
            id: surahRow

            required property int index
            required property int number
            required property string title
            required property string nameAr
            required property bool active

            width: ListView.view.width
            implicitHeight: surahLeafInBlock.implicitHeight
            height: implicitHeight

            LibraryTreeSurahLeaf {
                id: surahLeafInBlock

                primary: block.primary
                activeTint: block.activeTint
                hoverTint: block.hoverTint
                noTint: block.noTint
                objectName: "surah_" + surahRow.number
                width: surahRow.width
                number: surahRow.number
                nameDe: surahRow.title
                nameAr: surahRow.nameAr
                active: surahRow.active
                onTapped: block.treeState.activateSurah(surahRow.index)
            }
        }
    }
}
