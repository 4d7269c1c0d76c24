import QtQuick
import QtQuick.Templates as T
import Kalimor
import Kalimor.Quran

// One block of verses in the reader's layout: the verses of one surah on one
// framed page. The blocks of a surah join into one page: every block draws
// the page's sides, the first its top and the last its bottom.
Item {
    id: block

    required property MushafContent content
    required property int surah
    required property var ayahs
    required property bool isFirstBlock
    required property bool isLastBlock

    // What the block shows follows every change of what the content holds:
    // each call into the content reads `revision` first, so its binding is
    // evaluated again when the content changes.
    readonly property int revision: content ? content.revision : 0
    readonly property string layout: content ? content.layout : "arabic"
    readonly property bool wordByWord: layout === "wordByWord" || layout === "wordByWordTranslation"
    // The arabic layout's pieces: running text, split around the selected
    // word's strip when the word lies in this block.
    readonly property var arabicParts: content && layout === "arabic"
                                       ? (revision >= 0 ? content.arabicParts(surah, ayahs) : []) : []

    // The running text may paint this far into the page's side margins.
    readonly property real inkRoom: 40
    // The page: at most 760 wide, 32 from either side of the list.
    readonly property real pageWidth: Math.min(760, width - 64)
    // A block that does not end its surah keeps its verses apart from the next.
    readonly property real tailSpace: isLastBlock ? 0 : wordByWord ? 24 : layout === "translation" ? 22 : 0

    signal wordTapped(int surah, int ayah, int pos, point globalPos)
    signal wordSecondaryTapped(int surah, int ayah, int pos, point globalPos)
    signal ayahTapped(int surah, int ayah)
    signal ayahSecondaryTapped(int surah, int ayah, point globalPos)

    implicitHeight: page.height + (isLastBlock ? 44 : 0)

    // A tap on a word of the running text: the word is chosen first (by the
    // reader, on `wordTapped`), then its card opens at the tap.
    function tapFlowWord(ayah, pos, at) {
        block.wordTapped(block.surah, ayah, pos, at)
        block.showWordSignature(ayah, pos, at)
    }
    // Opens the card of the word at `pos` of `ayah` at the global point `at`,
    // closing one this block has open. The card belongs to the block: it
    // goes when the list drops the block.
    function showWordSignature(ayah, pos, at) {
        signatureEntry.active = false
        signatureEntry.request = { ayah: ayah, pos: pos, tap: T.Overlay.overlay.mapFromGlobal(at.x, at.y) }
        signatureEntry.active = true
    }

    Loader {
        id: signatureEntry
        property var request: ({ ayah: 0, pos: 0, tap: Qt.point(0, 0) })
        active: false
        sourceComponent: WordSignatureCard {
            surah: block.surah
            ayah: signatureEntry.request.ayah
            pos: signatureEntry.request.pos
            tap: signatureEntry.request.tap
        }
    }

    Rectangle {
        id: page
        x: (block.width - width) / 2
        width: block.pageWidth
        height: body.implicitHeight + (block.isFirstBlock ? 34 : 0) + (block.isLastBlock ? 42 : 0) + block.tailSpace
        color: block.content ? block.content.pageColor : "transparent"

        Rectangle { width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { visible: block.isFirstBlock; width: parent.width; height: 1; color: Theme.roles.divider }
        Rectangle {
            visible: block.isLastBlock
            y: parent.height - 1
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }

        Column {
            id: body
            x: 48
            y: block.isFirstBlock ? 34 : 0
            width: page.width - 96

            // The arabic layout's pieces. The Repeater counts them, so that a change of the content
            // that keeps their number (a tint, a recited verse, another word
            // in the same verse) keeps its items, the strip's entrance
            // included, and only their bindings follow.
            Repeater {
                model: block.arabicParts.length
                delegate: Loader {
                    id: part
                    required property int index
                    readonly property var modelData: block.arabicParts[part.index] || { strip: false, ayahs: [] }
                    width: body.width
                    sourceComponent: part.modelData.strip ? wordStrip : arabicFlow

                    Component {
                        id: arabicFlow
                        FlowText {
                            content: block.content
                            surah: block.surah
                            ayahs: part.modelData.ayahs
                            justify: true
                            x: -block.inkRoom
                            inset: block.inkRoom
                            // No width of its own: the Loader sizes it to
                            // its own width, and a second width would lay
                            // the whole text out twice while it is made.
                            height: implicitHeight
                            onWordTapped: (ayah, pos, at) => block.tapFlowWord(ayah, pos, at)
                            onWordSecondaryTapped: (ayah, pos, at) => block.wordSecondaryTapped(block.surah, ayah, pos, at)
                            onAyahTapped: ayah => block.ayahTapped(block.surah, ayah)
                            onAyahSecondaryTapped: (ayah, at) => block.ayahSecondaryTapped(block.surah, ayah, at)
                        }
                    }
                }
            }

            // The other layouts: one verse per block.
            Repeater {
                model: block.content && block.layout !== "arabic" ? block.ayahs : []
                delegate: Column {
                    id: verse
                    required property int modelData
                    readonly property int ayah: modelData
                    readonly property int selectedPos: (block.revision >= 0 ? block.content.selectedPosIn(block.surah, ayah) : -1)
                    width: body.width

                    // A Loader keeps its last size when it turns inactive
                    // (the row stays when only the layout changes): the
                    // heights follow the items explicitly.
                    Loader {
                        active: !block.wordByWord
                        width: body.width
                        height: active ? implicitHeight : 0
                        sourceComponent: FlowText {
                            content: block.content
                            surah: block.surah
                            ayahs: [verse.ayah]
                            justify: false
                            x: -block.inkRoom
                            inset: block.inkRoom
                            // No width of its own: the Loader sizes it to
                            // its own width, and a second width would lay
                            // the whole text out twice while it is made.
                            height: implicitHeight
                            onWordTapped: (ayah, pos, at) => block.tapFlowWord(ayah, pos, at)
                            onWordSecondaryTapped: (ayah, pos, at) => block.wordSecondaryTapped(block.surah, ayah, pos, at)
                            onAyahTapped: ayah => block.ayahTapped(block.surah, ayah)
                            onAyahSecondaryTapped: (ayah, at) => block.ayahSecondaryTapped(block.surah, ayah, at)
                        }
                    }
                    Loader {
                        active: block.wordByWord
                        width: body.width
                        height: active ? implicitHeight : 0
                        sourceComponent: InterlinearRow {
                            width: body.width
                            height: implicitHeight
                            cells: (block.revision >= 0 ? block.content.interlinearCells(block.surah, verse.ayah) : [])
                            ayah: verse.ayah
                            fontFamily: block.content.arabicFamily
                            textColor: block.content.textColor
                            primaryColor: block.content.primaryColor
                            glossColor: block.content.glossColor
                            roseColor: block.content.gold
                            roseActiveColor: block.content.primaryColor
                            digitColor: block.content.digitColor
                            selectedPos: verse.selectedPos
                            verseMarked: (block.revision >= 0 && block.content.ayahBackgroundColor(block.surah, verse.ayah).a > 0)
                            roseActive: (block.revision >= 0 && block.content.contextAyahIs(block.surah, verse.ayah))
                            onWordTapped: (pos, at) => block.wordTapped(block.surah, verse.ayah, pos, at)
                            onWordSecondaryTapped: (pos, at) => block.wordSecondaryTapped(block.surah, verse.ayah, pos, at)
                            onRosetteTapped: block.ayahTapped(block.surah, verse.ayah)
                            onRosetteSecondaryTapped: at => block.ayahSecondaryTapped(block.surah, verse.ayah, at)
                        }
                    }
                    Loader {
                        active: verse.selectedPos >= 0
                        width: body.width
                        height: active ? implicitHeight : 0
                        sourceComponent: wordStrip
                    }
                    Repeater {
                        model: block.layout === "translation" || block.layout === "wordByWordTranslation"
                               ? (block.revision >= 0 ? block.content.translationBlockList(block.surah, verse.ayah) : []) : []
                        delegate: TranslationParagraph {
                            required property var modelData
                            width: body.width
                            name: modelData.name
                            translation: modelData.text
                            nameColor: block.content.gold
                            fontScale: block.content.fontScale
                        }
                    }
                }
            }
        }
    }

    // The selected word's strip below its verse.
    Component {
        id: wordStrip
        InlineWordStripSlot {}
    }
}
